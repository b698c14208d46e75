#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "engine/ui/row_pool.h"
#include "engine/ui/virtual_list.h"

namespace zindora {

class ScrollView;

/// A long vertical list that makes only the rows near its viewport: the team board, the mail box,
/// the ranking. It stands on a node with a vertical `ScrollView`, after it. Rows are of several
/// kinds, each made from its own template (`rowTemplates`, by kind); a row that scrolls out of view
/// goes back to the pool of its kind and is reused for the next row of that kind that comes into
/// view. `bindRow` fills a row for its index; the row's height is measured then, and the rows in
/// view stay where the player sees them while heights change.
class ListView : public Component {
public:
    static void Declare(Declaration<ListView>& declare);

    /// Starts over with these rows, one kind each.
    void SetRows(std::span<const int> kinds);
    [[nodiscard]] int Count() const { return _list.Count(); }
    /// Glides so that the row's top stands `fromTop` units below the viewport's top; 0 seconds jumps.
    void ScrollTo(int index, float fromTop = 0.0f, float seconds = 0.0f);
    /// The row shown for an index, or null when it is not made now.
    [[nodiscard]] Node* RowAt(int index) const;
    /// Rows made so far, shown or pooled: a measure of the reuse.
    [[nodiscard]] int MadeCount() const { return _made; }

    /// Fills a row, shown or reused, for its index.
    Callback<Node&, int> bindRow;

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override;

private:
    struct Shown {
        int index = 0;
        Ref<Node> row;
    };

    [[nodiscard]] ScrollView& Scroll() const;
    void Refresh();
    void Show(int index);
    void Hide(int index);
    void Place(Node& row, int index) const;

    std::vector<TemplateRef> _rowTemplates;
    float _spacing = 0.0f;
    float _paddingTop = 0.0f;
    float _paddingBottom = 0.0f;
    float _overscan = 100.0f;
    /// What a row is taken to measure before any of its kind has been made.
    float _estimatedHeight = 100.0f;

    VirtualList _list;
    RowChanges _changes;
    RowPool<Ref<Node>> _pool;
    std::vector<Shown> _shown;
    std::unordered_map<int, int> _madeOfKind;
    int _made = 0;
};

}  // namespace zindora
