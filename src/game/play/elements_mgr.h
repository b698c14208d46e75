#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/play/element_create_control.h"
#include "game/play/element_display.h"
#include "game/play/elements_data.h"

namespace zindora {

class Element;

/// The play scene's keeper of the pieces: it makes the level's pieces, splits them into waves,
/// drops one wave at a time on the board, removes fused and destroyed pieces, drops the next
/// wave when the board is empty and says when the last piece has gone.
class ElementsMgr : public Component {
public:
    static void Declare(Declaration<ElementsMgr>& declare);
    [[nodiscard]] static ElementsMgr* I() { return _instance.Get(); }

    /// The board node every piece is made under.
    Ref<Node> parentNode;
    /// Where the combo's stars start from.
    Ref<Node> starNode;

    /// (Re)builds the board; `completed` runs once, when the first wave has landed.
    void Init(Callback<> completed);
    /// Removes shown pieces: a fuse, a destroy, the question block.
    void RemoveElements(std::span<Element* const> elements);
    /// Turns one free ordinary triple into three pieces of `assimilationElementId`.
    bool AssimilateElements(int assimilationElementId);
    /// Three new pieces of each id dropped onto the board, joining the current wave.
    void FillElements(std::span<const int> ids);
    /// One piece of `id` shown at once at a world position and local angles; null when none is made.
    Element* DisplayInFixedPosition(int id, Vec3 position, Vec3 angle);

    /// Whether the level's first wave, or its resumed board, is on the table.
    [[nodiscard]] bool IsShown() const { return _shown; }

    [[nodiscard]] ElementsData& Data() { return _data; }
    [[nodiscard]] const ElementsData& Data() const { return _data; }
    /// The first level's lesson pieces, for the tutorial hand.
    [[nodiscard]] const std::vector<Element*>& GuideElements() const { return _guideElements; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void CreateCompleted_(std::span<Element* const> elements);
    void WaveDivision_(std::span<Element* const> elements);
    void DisplayElements_();
    void Completed_();
    /// Rebuilds the board of the level record instead of making and dropping the pieces.
    void Replay_();

    static inline Ref<ElementsMgr> _instance;
    ElementsData _data;
    ElementCreateControl _createControl;
    FallFromSkyDisplay _fallFromSky;
    FirstLevelDisplay _firstLevel;
    Callback<> _completed;
    std::vector<Element*> _guideElements;
    bool _shown = false;
};

}  // namespace zindora
