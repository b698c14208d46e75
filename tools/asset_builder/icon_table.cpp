/*
 * Turns a table of icon paths and emoji code points into a sprite bundle and one PNG an icon. Each
 * statement is checked, its WebP picture read from the emoji package, decoded and brought to the
 * wanted size. The outputs are written from the same list only after every line has passed, so a
 * bad line yields no files.
 */
#include "asset_builder/icon_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "asset_builder/recipe_text.h"
#include "asset_builder/sprite_bundle.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

constexpr std::string_view kEmojiFolder = "@lobehub/fluent-emoji-3d/assets";

/// "Props/prop10": letters, digits, "_" and "-" in steps joined by "/", as resource paths are.
bool IsResourcePath(std::string_view path) {
    // The character test below lets "/" through, so these checks are what rule out empty steps.
    // Dots are refused there, which excludes ".." and extensions; ".png" is added later.
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find("//") != std::string_view::npos)
        return false;
    return std::all_of(path.begin(), path.end(), [](char c) {
        // The cast is needed because isalnum is undefined for a negative char, which bytes beyond
        // ASCII can be.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '/';
    });
}

/// "1f4a1" or "2764-fe0f-200d-1f525": code points in lower-case hex, joined by "-", as the pictures are
/// named.
bool IsCodePoints(std::string_view code) {
    // Only the form is checked: "1F4A1" fails for its capitals, while "a" passes and fails later
    // if no such picture exists.
    if (code.empty() || code.front() == '-' || code.back() == '-' ||
        code.find("--") != std::string_view::npos)
        return false;
    return std::all_of(code.begin(), code.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; });
}

PackedSprite ReadIcon(const Statement& statement, const std::filesystem::path& emoji) {
    WordReader words(statement);
    PackedSprite icon;
    icon.path = words.Word("the icon's resource path");
    if (!IsResourcePath(icon.path)) words.Fail(fmt::format("\"{}\" is not a resource path", icon.path));
    const std::string code = words.Word("the picture's code points");
    if (!IsCodePoints(code))
        words.Fail(fmt::format("\"{}\" is not code points such as 1f4a1 or 2764-fe0f", code));
    int size = IconKind::kPictureSize;
    while (!words.AtEnd()) {
        const std::string& option = words.Word("an option");
        if (option != "size") words.Fail(fmt::format("unknown option \"{}\"; an icon takes size", option));
        size = words.Count("the size in pixels", IconKind::kSmallestSize, IconKind::kPictureSize);
    }
    const std::string file = code + ".webp";
    const auto bytes = ReadFile(emoji / file);
    if (!bytes) words.Fail(fmt::format("the emoji package has no picture {}", file));
    // A decoding error knows nothing of the table, so it is raised again with the statement's line
    // and the picture's name.
    try {
        icon.picture = DecodeWebp(*bytes);
    } catch (const Error& error) {
        words.Fail(fmt::format("{}: {}", file, error.what()));
    }
    // The decoded size is compared, not assumed, so a picture already at the wanted size is kept
    // untouched.
    if (icon.picture.width != size || icon.picture.height != size)
        icon.picture = Shrink(icon.picture, size, size);
    return icon;
}

}  // namespace

std::vector<BuiltFile> IconKind::Build(const SourceFile& source) const {
    const std::filesystem::path emoji = std::filesystem::path(source.packages) / kEmojiFolder;
    std::vector<PackedSprite> icons;
    std::set<std::string, std::less<>> paths;
    for (const Statement& statement : SplitStatements(source.text)) {
        PackedSprite icon = ReadIcon(statement, emoji);
        // The set takes a copy of the path, so the icon can still be moved into the list
        // afterwards. A repeated path would otherwise produce the same PNG file twice.
        if (!paths.insert(icon.path).second)
            throw RecipeError(statement.line, fmt::format("{} is given a picture twice", icon.path));
        icons.push_back(std::move(icon));
    }
    std::vector<BuiltFile> built{{source.resource + ".sprites", WriteSpriteBundle(icons)}};
    for (const PackedSprite& icon : icons) built.push_back({icon.path + ".png", EncodePng(icon.picture)});
    return built;
}

}  // namespace zindora::build
