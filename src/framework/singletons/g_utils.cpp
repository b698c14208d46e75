/*
 * Finds or makes nodes that outlive scenes, and reads lists of integers from text.
 */
#include "framework/singletons/g_utils.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace zindora {

Node& GUtils::GetDontDestroyObject(std::string_view name) {
    World& world = World::Get();
    Node* node = world.Find(name);
    if (node == nullptr) return world.PersistentRoot().AddChild(std::string(name));
    // A node found elsewhere in the world is moved to safety from scene changes; one already under
    // the persistent root is left where it is.
    if (!world.PersistentRoot().IsAncestorOf(*node)) world.KeepAcrossScenes(*node);
    return *node;
}

std::vector<int> GUtils::strSplit2Int(std::string_view text, char separator) {
    const auto parts = Split(text, separator);
    // Sized and zeroed up front, so the result has one entry per part even when reading stops
    // early: "3,x,5" split at commas gives 3, 0, 0.
    std::vector<int> numbers(parts.size(), 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = ParseInt(parts[i]);
        if (!number) {
            Log::Error("[strSplit2Int] invalid str:{}", text);
            break;
        }
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace zindora
