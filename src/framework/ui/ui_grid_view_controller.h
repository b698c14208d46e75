#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "engine/scene/template_ref.h"

namespace zindora {

class Node;

/// What a recycling grid asks of the screen that fills it: the card album's grids.
class UIGridViewController {
public:
    virtual ~UIGridViewController() = default;

    /// The template each item is made from.
    [[nodiscard]] virtual TemplateRef GetItemTemplate() const = 0;
    /// Fills the item for that index; the grid waits for the routine, or a frame without one,
    /// before it loads the next item.
    virtual std::optional<Routine> OnItemShown(Node& item, int index) = 0;
    [[nodiscard]] virtual int GetItemCount() const = 0;
};

}  // namespace zindora
