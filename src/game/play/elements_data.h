#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"

namespace zindora {

class Element;
class Node;

/// The bookkeeping of a level's pieces: every live one by model id, the waves still to come, the
/// ones shown on the board, and the counts that decide the win and feed the stage bars. Maps keep
/// the order pieces joined in, since the tip, the question block and the record walk them so.
class ElementsData {
public:
    using ById = OrderedMap<int, std::vector<Element*>>;

    void Init();
    void ResetDisplayNumber();
    void SetTotalNumber(int value);
    void AddWaveElements(std::span<Element* const> elements);
    /// The next wave, taken off the list; empty when none is left.
    std::vector<Element*> GetNewWaveElementsAndRemove();
    void AddDisplayedElements(std::span<Element* const> elements, bool isNew);
    /// The first shown piece of the kind that nothing else holds, or null.
    [[nodiscard]] Element* GetPlacedElementById(int id) const;
    [[nodiscard]] Element* GetElement(const Node& node) const;
    /// Drops shown pieces and frees their objects.
    void Remove(std::span<Element* const> elements);
    /// Whether every live piece is in the tray or on its way there.
    [[nodiscard]] bool JudgeWholePlaced() const;

    int TotalNumber = 0;
    int RemainingNumber = 0;
    int NeedClearNumber = 0;
    ById Elements;
    std::vector<ById> WaveElements;
    ById DisplayedElementsId;
    std::unordered_map<const Node*, Element*> DisplayedElementsTf;
    int DisplayedTotalNumber = 0;
    int DisplayedCollectNumber = 0;

private:
    void Clear_();
    void JoinTotalElements_(std::span<Element* const> elements);
    void RemoveFromTotalElements_(std::span<Element* const> elements);
    void CalculateNeedClearNumber_();
};

}  // namespace zindora
