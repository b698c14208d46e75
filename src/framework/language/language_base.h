#pragma once

#include <string>

#include "engine/scene/component_type.h"
#include "framework/language/language_manager.h"

namespace zindora {

/// Base of the components that put a dictionary text (or picture, or template) on a label: it holds
/// the key and refreshes when the language changes. A label whose text carries values (a count, a
/// name) gets a custom callback instead, and its owner writes the text again.
class LanguageBase : public Component {
public:
    static void Declare(Declaration<LanguageBase>& declare);

    /// Set in the template.
    std::string key;
    /// Refresh and register when created; cleared, the owner sets the text itself.
    bool bAwake = true;

    /// Keeps the key and refreshes.
    void SetContents(const std::string& newKey);
    /// Replaces the change callback.
    void SetEventFunc(LanguageManager::EventFunc callback);
    void ExecuteEventFunc() const { func_event(); }
    [[nodiscard]] bool HasEventFunc() const { return !func_event.IsEmpty(); }
    void RemoveFunc();

    /// Shows the current language's text of the key.
    virtual void OnSet() {}

protected:
    void Created() override;
    void Destroyed() override { RemoveFunc(); }

private:
    LanguageManager::EventFunc func_event;
};

}  // namespace zindora
