#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zindora {

/// A count as the player's language writes it: coins, stars, prices in coins, rewards. Its digits
/// stand in groups of three with the separator that the language's dictionary gives ("2,450" in
/// English, "2.450" in Spanish). Every count the player reads is written through here.
[[nodiscard]] std::string CountText(std::int64_t value);

/// The grouping itself: "-1,234,567" with "," as the separator; an empty one keeps the digits together.
[[nodiscard]] std::string GroupedDigits(std::int64_t value, std::string_view separator);

}  // namespace zindora
