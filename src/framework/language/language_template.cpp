/*
 * Swaps the node's child for a copy of the template that the current dictionary names for the key.
 */
#include "framework/language/language_template.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/template_library.h"

namespace zindora {

ZINDORA_COMPONENT(LanguageTemplate);

void LanguageTemplate::Declare(Declaration<LanguageTemplate>& declare) {
    declare.Inherit<LanguageBase>();
    declare.Field("targetTransform", &LanguageTemplate::targetTransform);
}

void LanguageTemplate::OnSet() {
    const auto path = LanguageManager::Instance().GetTemplate(key);
    if (!path) return;
    if (!Assets::Get().Locate(*path + ".xml")) {
        Log::Error("no per-language template {}", *path);
        return;
    }
    // The copy is built before the old child goes, then remembered as the one that the next
    // refresh destroys.
    Node& copy = Instantiate(*path, GetNode());
    if (Node* old = targetTransform.Get()) old->DestroyNow();
    targetTransform = &copy;
}

}  // namespace zindora
