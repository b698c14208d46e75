#pragma once

#include <memory>

namespace zindora {
class GlyphAtlas;
class Node;
}  // namespace zindora

namespace zindora::test {

inline constexpr int kSampleRows = 200;

/// The test screen: a dialog with a title, a name field, a list of `kSampleRows` rows (a heading
/// before every ten) and two buttons, instantiated under `parent`.
Node& BuildSampleScreen(Node& parent);

/// The glyph atlas for a test that cannot name it beside the renderer: both declare a `PixelRect`.
class SampleGlyphs {
public:
    SampleGlyphs();
    ~SampleGlyphs();
    SampleGlyphs(const SampleGlyphs&) = delete;
    SampleGlyphs& operator=(const SampleGlyphs&) = delete;

private:
    std::unique_ptr<GlyphAtlas> _atlas;
};

/// The text that the sample's list shows on a row.
const char* SampleRowText(Node& row);

}  // namespace zindora::test
