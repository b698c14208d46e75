#pragma once

#include <concepts>
#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/ui/grid_view_layout.h"
#include "framework/ui/ui_grid_view_controller.h"

namespace zindora {

class ScrollView;
class UiRect;

/// The game's recycling grid: a long run of equal items (the album's cards) in lines, of which
/// only the lines around the viewport's centre are made, from a pool, as the view scrolls. It sits
/// beside the `ScrollView` of its node, which must scroll down for rows (`Horizontal`) and to the
/// right for columns (`Vertical`). Items are filled by the controller one after another, a
/// routine spread over frames, so a long list never holds up a frame.
class UIGridView : public Component {
public:
    static void Declare(Declaration<UIGridView>& declare);

    [[nodiscard]] UIGridViewController* Controller() const {
        return _controllerOwner ? _controller : nullptr;
    }
    /// A different controller throws away every item made for the one before.
    template <class C>
    requires std::derived_from<C, Component> && std::derived_from<C, UIGridViewController>
    void SetController(C& controller) {
        SetController(controller, static_cast<UIGridViewController&>(controller));
    }

    /// Works everything out again from the controller and shows the window; `resetPosition`
    /// scrolls back to the start. With the same count, line length and item size it keeps the
    /// scroll position and fills the window again from the pool.
    void ReloadContent(bool resetPosition);

    [[nodiscard]] const GridViewLayout& Layout() const { return _layout; }
    [[nodiscard]] Vec2 ItemSize() const { return _layout.itemSize; }
    [[nodiscard]] Vec2 Spacing() const { return _layout.spacing; }
    [[nodiscard]] const Padding& GetPadding() const { return _layout.padding; }
    [[nodiscard]] Event<>& OnScrollToBottom() { return _onScrollToBottom; }
    [[nodiscard]] bool IsStickBottom() const;
    [[nodiscard]] bool IsStickTop() const;

    /// The items made, shown or pooled, for tests and tools.
    [[nodiscard]] int MadeCount() const { return _madeCount; }
    /// The item shown for an index, or null.
    [[nodiscard]] Node* ShownItem(int index) const;
    [[nodiscard]] RowRange Window() const { return {_startIndex, _endIndex}; }
    [[nodiscard]] Vec2 ContentSize() const { return {ContentWidth, ContentHeight}; }

protected:
    void Created() override;
    void Start() override;
    void Update() override;
    void Disabled() override;

private:
    static constexpr float kDiffDistanceToBottom = 10.0f;

    void SetController(Component& owner, UIGridViewController& controller);
    void DestroyAllItems();
    void RecycleShown();
    void UpdateWindow(bool force);
    [[nodiscard]] int CentreLine() const;
    [[nodiscard]] Vec2 ViewportSize() const;
    void PlaceItem(Node& item, int index) const;
    void ScrollChanged(float position);
    void CheckToBottom(float position);
    Routine LoadItems();

    LayoutAxis _startAxis = LayoutAxis::Horizontal;
    GridItemFit _itemAdapter = GridItemFit::FixedSize;
    int _constraintCount = 1;
    Vec2 _itemSize{50.0f, 50.0f};
    Vec2 _spacing{};
    std::vector<int> _padding;
    bool _flipY = false;
    Event<> _onScrollToBottom;

    GridViewLayout _layout;
    Ref<ScrollView> _scroll;
    Ref<Component> _controllerOwner;
    UIGridViewController* _controller = nullptr;
    TemplateRef _itemTemplate;
    std::vector<Ref<Node>> _itemQueue;
    std::vector<Ref<Node>> _visibleItems;
    std::deque<int> _items2Load;
    int _madeCount = 0;
    int _itemCountCache = -1;
    int _constraintCountCache = -1;
    Vec2 _itemSizeCache{-1.0f, -1.0f};
    int _maxLineCount = 0;
    int _maxVisibleLineCount = 1;
    int _centerLineIndex = -1;
    int _startIndex = -1;
    int _endIndex = -1;
    bool _checkToBottom = false;
    Vec2 _lastContentSize{};
    float ContentWidth = 0.0f;
    float ContentHeight = 0.0f;
    std::vector<RoutineHandle> _loaders;
    float _lastPosition = 1.0f;
    bool _wasDragging = false;
};

}  // namespace zindora
