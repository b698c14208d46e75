#pragma once

namespace zindora {
class Node;
}  // namespace zindora

namespace zindora::test {

inline constexpr int kSampleRows = 200;

/// The test screen: a dialog with a title, a name field, a list of `kSampleRows` rows (a heading
/// before every ten) and two buttons, instantiated under `parent`.
Node& BuildSampleScreen(Node& parent);

/// The text that the sample's list shows on a row.
const char* SampleRowText(Node& row);

}  // namespace zindora::test
