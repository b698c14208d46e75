#include "framework/language/language_base.h"

namespace zindora {

void LanguageBase::Declare(Declaration<LanguageBase>& declare) {
    declare.Field("key", &LanguageBase::key);
    declare.Field("bAwake", &LanguageBase::bAwake);
}

void LanguageBase::Created() {
    if (!bAwake) return;
    OnSet();
    SetEventFunc({this, &LanguageBase::OnSet});
}

void LanguageBase::SetContents(const std::string& newKey) {
    key = newKey;
    OnSet();
}

void LanguageBase::SetEventFunc(LanguageManager::EventFunc callback) {
    RemoveFunc();
    func_event = std::move(callback);
    LanguageManager::Instance().AddEventHandler(func_event);
}

void LanguageBase::RemoveFunc() {
    if (func_event.IsEmpty()) return;
    LanguageManager::Instance().RemoveEventHandler(func_event);
    func_event = nullptr;
}

}  // namespace zindora
