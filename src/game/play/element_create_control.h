#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "data/design/level_rows.h"
#include "engine/core/ref.h"
#include "game/play/element_type.h"

namespace zindora {

class Element;
class Node;

/// Makes the level's pieces under the board node, three of each model row, from the piece
/// template and the row's model. The `Element` objects are pooled by kind, so a level started
/// again reuses the ones the last one freed; only the 3D objects are made anew.
class ElementCreateControl {
public:
    static constexpr const char* kTemplate = "Templates/Game/Element";

    void SetParent(Node& parentNode) { _parentNode = &parentNode; }
    [[nodiscard]] Node* Parent() const { return _parentNode.Get(); }

    /// Three pieces per row, in row order.
    std::vector<Element*> SynCreate(std::span<const cfgModel> configs);
    /// Three pieces per model id (one when not `isGroup`); ids without a row are skipped.
    std::vector<Element*> SynCreate(std::span<const int> ids, bool isGroup);
    /// One piece, or null.
    Element* SynCreate(const cfgModel& config);
    Element* SynCreate(int id);

private:
    Element* Create_(const cfgModel& config);
    Element& FreeObject(ElementType type);

    Ref<Node> _parentNode;
    std::map<ElementType, std::vector<std::unique_ptr<Element>>> _pool;
};

}  // namespace zindora
