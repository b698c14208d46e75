#pragma once

#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

namespace zindora {

/// One font as the rasteriser and the shaper see it. Both read the same bytes, which live as long
/// as the faces do.
struct FontFaces {
    std::string bytes;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    /// Font units to the em.
    float unitsPerEm = 1000.0f;

    FontFaces() = default;
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;
    ~FontFaces();
};

/// The process's rasteriser, made on first use.
FT_Library Rasteriser();

}  // namespace zindora
