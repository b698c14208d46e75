#pragma once

#include <string_view>

namespace zindora {

class Node;

/// Follows a path of names from `from` as `Node::Find` does, preferring among children of one name
/// those that are shown: a list keeps the rows it pooled, hidden, beside the ones in view, and a
/// path read off the screen means the one in view. The first match when none is shown.
[[nodiscard]] Node* FindShown(const Node& from, std::string_view path);

}  // namespace zindora
