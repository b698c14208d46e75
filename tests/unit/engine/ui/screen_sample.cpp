/*
 * Builds a dialog from a template and fills its list with numbered rows under group headings, in
 * blocks of eleven: one heading, then ten rows. The row kinds and the row texts are worked out
 * separately from the same index arithmetic, so the two must change together.
 */
#include "unit/engine/ui/screen_sample.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/template_library.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"

namespace zindora::test {
namespace {

constexpr int kRowKind = 0;
constexpr int kHeadingKind = 1;
constexpr int kRowsPerHeading = 10;

/// Binds the rows of the sample's list; owned by the list, as a screen's binder would be.
void BindRow(Node& row, int index) {
    auto* label = row.Find("Text")->GetComponent<Label>();
    // Index 11 gives "Group 2", and the row after it reads "Row 12", since headings use up numbers
    // too.
    if (index % (kRowsPerHeading + 1) == 0) {
        label->SetText(fmt::format("Group {}", index / (kRowsPerHeading + 1) + 1));
    } else {
        label->SetText(fmt::format("Row {}", index));
    }
}

}  // namespace

Node& BuildSampleScreen(Node& parent) {
    Node& screen = Instantiate("Templates/UiTest/Screen", parent);
    auto* list = screen.Find("Dialog/List")->GetComponent<ListView>();
    std::vector<int> kinds;
    kinds.reserve(kSampleRows);
    for (int i = 0; i < kSampleRows; ++i)
        kinds.push_back(i % (kRowsPerHeading + 1) == 0 ? kHeadingKind : kRowKind);
    list->bindRow = {list, [](Node& row, int index) { BindRow(row, index); }};
    list->SetRows(kinds);
    return screen;
}

const char* SampleRowText(Node& row) {
    return row.Find("Text")->GetComponent<Label>()->Text().c_str();
}

}  // namespace zindora::test
