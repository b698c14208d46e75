#pragma once

#include <span>
#include <string_view>

namespace zindora::server {

/// The three scripts the simulated players write in, as the game's three languages do.
enum class MateScript { Latin, Chinese, Spanish };

/// What the simulated players are called and what they say, in each script. Plain words of this
/// service, chosen so that a lone player's team reads like people.
struct MateWords {
    [[nodiscard]] static std::span<const std::string_view> Names(MateScript script);
    [[nodiscard]] static std::span<const std::string_view> Chats(MateScript script);

    struct TeamSeed {
        std::string_view name;
        std::string_view description;
        MateScript script;
        std::string_view type;
        int requiredLevel;
        int members;
    };
    /// The teams of the first start: open and closed, with and without a required level, one full.
    [[nodiscard]] static std::span<const TeamSeed> Teams();
};

}  // namespace zindora::server
