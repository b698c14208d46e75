#include "framework/resources/load_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/scene/template_library.h"

namespace zindora {
namespace {

struct Loader {
    LoadMgr::PathMapping mapping;
    std::optional<std::filesystem::path> versionFolder;
};

Loader& State() {
    static Loader loader;
    return loader;
}

}  // namespace

Node* LoadMgr::LoadRes(std::string_view path, Node& parent) {
    if (!Assets::Get().Locate(std::string(path) + ".xml")) return nullptr;
    return &Instantiate(path, parent);
}

std::optional<std::string> LoadMgr::Shipped(std::string_view path) {
    return Assets::Get().Read(path);
}

std::optional<std::string> LoadMgr::LoadText(std::string_view path, std::string_view extension) {
    const std::string real = State().mapping ? State().mapping(path) : std::string(path);
    const std::string file = real + std::string(extension);
    if (const auto downloaded = GetPath(file); downloaded && std::filesystem::is_regular_file(*downloaded)) {
        if (auto text = ReadFile(*downloaded)) return text;
    }
    if (auto text = Shipped(file)) return text;
    if (real != path) return Shipped(std::string(path) + std::string(extension));
    return std::nullopt;
}

Json LoadMgr::LoadJson(std::string_view path) {
    const auto text = LoadText(path, ".json");
    return text ? ParseJson(*text) : Json();
}

void LoadMgr::SetPathMapping(PathMapping mapping) {
    State().mapping = std::move(mapping);
}

void LoadMgr::SetVersionFolder(std::filesystem::path folder) {
    State().versionFolder = std::move(folder);
}

std::optional<std::filesystem::path> LoadMgr::GetPath(std::string_view name) {
    const auto& folder = State().versionFolder;
    if (!folder) return std::nullopt;
    return ResolvedPathInside(*folder, name);
}

}  // namespace zindora
