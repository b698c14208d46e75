#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zindora::server {

/// One member of a data post: the dotted name split into its parts, the table's name first, and the
/// value's text as sent. A part of digits is a member's name like any other, never an index.
struct DocumentChange {
    std::vector<std::string> path;
    std::string value;
};

/// The player's tables as the game uploads them: documents of JSON text, without a schema, changed
/// one dotted path at a time. Values keep the sender's text, so 64-bit numbers, escapes and member
/// order come back as they went.
class PlayerDocuments {
public:
    /// Levels of objects and arrays that a request, and a table with a value placed in it, may reach.
    static constexpr int kMaxNesting = 32;
    static constexpr std::size_t kMaxNameBytes = 1024;

    /// The members of a post body, in body order, or nothing with the reason in `why`: the body is
    /// not one strict JSON object, nests too deeply, or a member's name is empty, holds a NUL, is too
    /// long, or reaches too deep with its value.
    [[nodiscard]] static std::optional<std::vector<DocumentChange>> ReadChanges(std::string_view body,
                                                                                std::string& why);

    /// `document` (an object's text; anything else counts as none) with `value` at `path` below it.
    /// Objects on the way are made where missing and keep their other members; a value on the way
    /// that is no object gives way to one.
    [[nodiscard]] static std::string Place(std::string_view document, std::span<const std::string> path,
                                           std::string_view value);
};

}  // namespace zindora::server
