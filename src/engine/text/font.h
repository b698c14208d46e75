#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zindora {

struct FontFaces;

/// A typeface read from a font file's bytes, as the asset system hands them over. Labels name one;
/// characters it lacks (Chinese in the game's rounded face) come from the fonts of its fallback
/// chain, in order. Sizes are in ems: a label multiplies them by its font size. Main thread only.
class Font {
    struct Key {};

public:
    /// Throws `Error` when the bytes are not a font that can be drawn.
    [[nodiscard]] static std::shared_ptr<Font> Load(std::string bytes, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Tells fonts apart in the glyph atlas; never reused within a run.
    [[nodiscard]] std::uint32_t Id() const { return _id; }

    /// From the baseline up to the top of the line box, and down to its bottom (a positive number).
    [[nodiscard]] float Ascent() const { return _ascent; }
    [[nodiscard]] float Descent() const { return _descent; }

    [[nodiscard]] bool HasCharacter(char32_t character) const;

    /// Thickens every stroke by this many ems on each side, so that a fallback drawn in a regular
    /// weight sits well beside the game's extra-bold face. At most a tenth of an em.
    void SetBoldness(float ems);
    [[nodiscard]] float Boldness() const { return _boldness; }

    /// Set once, while loading, before any label uses the font.
    void SetFallbacks(std::vector<std::shared_ptr<const Font>> fallbacks);
    [[nodiscard]] std::span<const std::shared_ptr<const Font>> Fallbacks() const { return _fallbacks; }

    /// The libraries' handles, for the text folder's own sources.
    [[nodiscard]] const FontFaces& Faces() const { return *_faces; }

    Font(Key /*onlyLoad*/, std::string name, std::unique_ptr<FontFaces> faces);

private:
    std::string _name;
    std::uint32_t _id = 0;
    std::unique_ptr<FontFaces> _faces;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _boldness = 0.0f;
    std::vector<std::shared_ptr<const Font>> _fallbacks;
};

}  // namespace zindora
