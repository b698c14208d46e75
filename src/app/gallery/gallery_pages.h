#pragma once

#include <span>
#include <string_view>

namespace zindora::app {

/// One picture of the gallery: a screen or dialog brought up with sample data by a few lines of a
/// drive script, from a fresh start.
struct GalleryPage {
    std::string_view name;
    std::string_view script;
};

/// Every screen and dialog the game has, in the order the contact sheet shows them. It grows with
/// the game.
[[nodiscard]] std::span<const GalleryPage> GalleryPages();

}  // namespace zindora::app
