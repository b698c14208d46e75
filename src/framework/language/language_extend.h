#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "framework/language/language_base.h"
#include "framework/language/language_manager.h"

namespace zindora {

/// A label that dictionary entries can fill: its text, size and font (by resource path; the empty
/// path is the label's default font).
template <class L>
concept LocalisedLabel = requires(L& label, std::string_view text, float size) {
    label.SetText(text);
    label.SetFontSize(size);
    label.SetFont(text);
};

/// Sets labels from dictionary keys in code, with values formatted in. A key that the dictionary
/// lacks leaves the label as it was.
class LanguageExtend {
public:
    /// The entry's text, with the values formatted in when there are any; with none, braces stay.
    [[nodiscard]] static std::string TextOf(const LanguageData& entry, std::span<const FormatArg> args);

    template <LocalisedLabel L, class... Args>
    static void SetLKey(L& label, std::string_view key, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> all{FormatArg(args)...};
        Apply(label, key, all);
    }

    /// The same with the key that the label's `LanguageBase` holds; nothing without one.
    template <LocalisedLabel L, class... Args>
    static void SetLBy(L& label, const Args&... args) {
        if (const LanguageBase* base = BaseOf(label)) SetLKey(label, base->key, args...);
    }

    /// Keeps a key in the label's `LanguageBase` without refreshing.
    static void SetLBaseKey(const Component& label, const std::string& key) {
        if (LanguageBase* base = BaseOf(label)) base->key = key;
    }
    /// Gives the label a custom change callback in place of its own refresh.
    static void SetLEvent(const Component& label, LanguageManager::EventFunc callback) {
        if (LanguageBase* base = BaseOf(label)) base->SetEventFunc(std::move(callback));
    }
    static void ExecuteLEvent(const Component& label) {
        if (const LanguageBase* base = BaseOf(label)) base->ExecuteEventFunc();
    }

    template <LocalisedLabel L>
    static void Apply(L& label, std::string_view key, std::span<const FormatArg> args) {
        const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
        if (entry == nullptr) return;
        label.SetText(TextOf(*entry, args));
        if (entry->fontSize != -1) label.SetFontSize(static_cast<float>(entry->fontSize));
        if (entry->fontIndex != -1) {
            const auto* font = LanguageManager::Instance().font().GetFont(entry->fontIndex);
            label.SetFont(font != nullptr ? std::string_view(font->path) : std::string_view());
        }
    }

private:
    [[nodiscard]] static LanguageBase* BaseOf(const Component& label) {
        return label.GetNode().GetComponent<LanguageBase>();
    }
};

}  // namespace zindora
