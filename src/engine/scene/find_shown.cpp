/*
 * Searches depth first for a node at the path that is active in the tree, and falls back to the
 * plain first-match search when there is none.
 */
#include "engine/scene/find_shown.h"

#include <span>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace zindora {
namespace {

const Node* FindShownFrom(const Node& node, std::span<const std::string_view> names) {
    if (names.empty()) return node.IsActiveInTree() ? &node : nullptr;
    if (names.front().empty()) return FindShownFrom(node, names.subspan(1));
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (child.Name() != names.front()) continue;
        // A failed branch does not end the loop: if the first of two children named "row" is
        // hidden, the second is tried.
        if (const Node* found = FindShownFrom(child, names.subspan(1))) return found;
    }
    return nullptr;
}

}  // namespace

Node* FindShown(const Node& from, std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    if (const Node* shown = FindShownFrom(from, names)) return const_cast<Node*>(shown);
    return from.Find(path);
}

}  // namespace zindora
