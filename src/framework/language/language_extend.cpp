/*
 * Braces in an entry count as placeholders only when values are passed along.
 */
#include "framework/language/language_extend.h"

namespace zindora {

std::string LanguageExtend::TextOf(const LanguageData& entry, std::span<const FormatArg> args) {
    return args.empty() ? entry.value : FormatWith(entry.value, args);
}

}  // namespace zindora
