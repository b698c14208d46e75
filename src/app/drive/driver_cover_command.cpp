#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "engine/ui/ui_system.h"

namespace zindora::app {
namespace {

/// Nodes this deep stand directly under one of the canvas's roots: a scene, a dialog, a banner.
constexpr int kLayerDepth = 4;
/// Less than this many square units of overlap is an edge that touches, not a cover.
constexpr float kTouchingArea = 4.0f;

/// The dialog, scene or banner a node belongs to: its path's first parts.
std::string_view LayerOf(std::string_view path) {
    std::size_t end = 0;
    for (int part = 0; part < kLayerDepth; ++part) {
        end = path.find('/', end == 0 ? 0 : end + 1);
        if (end == std::string_view::npos) return path;
    }
    return path.substr(0, end);
}

bool Inside(std::string_view path, std::string_view ancestor) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) && path[ancestor.size()] == '/';
}

}  // namespace

void Driver::RegisterCoverCommand() {
    _commands["uncovered"] = [this](const ScriptLine& line) {
        if (line.words.empty()) throw Error("uncovered takes the nodes to check");
        std::vector<UiNodeView> shown;
        _game->Interface().VisibleNodes(shown);
        for (const std::string& path : line.words) {
            // Drawn in tree order, so what comes later in the list lies over what came before.
            const auto self = std::ranges::find(shown, path, &UiNodeView::path);
            if (self == shown.end()) throw Error("{} is not shown", path);
            const std::string_view layer = LayerOf(path);
            for (auto later = self + 1; later != shown.end(); ++later) {
                if (Inside(later->path, path) || LayerOf(later->path) == layer) continue;
                const Rect overlap = self->rect.Intersect(later->rect);
                if (overlap.IsEmpty() || overlap.Size().x * overlap.Size().y < kTouchingArea) continue;
                throw Error("{} is covered by {}", path, later->path);
            }
        }
    };
}

}  // namespace zindora::app
