/*
 * Both refreshes look their key up in the current dictionary and leave the node as it was when the
 * entry or the widget is missing.
 */
#include "framework/language/language_text.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/language_extend.h"

namespace zindora {

ZINDORA_COMPONENT(LanguageText);
ZINDORA_COMPONENT(LanguageImage);

void LanguageText::OnSet() {
    if (auto* label = GetComponent<Label>()) LanguageExtend::SetLBy(*label);
}

void LanguageImage::OnSet() {
    auto* image = GetComponent<Image>();
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
    if (image == nullptr || entry == nullptr) return;
    image->SetSprite("Language/Picture/" + entry->value);
    // The size comes from the picture, so the sprite is set first.
    image->SetNativeSize();
}

}  // namespace zindora
