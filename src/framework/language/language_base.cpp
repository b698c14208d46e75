#include "framework/language/language_base.h"

namespace zindora {

void LanguageBase::Declare(Declaration<LanguageBase>& declare) {
    declare.Field("key", &LanguageBase::key);
    declare.Field("bAwake", &LanguageBase::bAwake);
}

void LanguageBase::Created() {
    // Templates write a text that is a key as "@Key", so a parameter can carry either a key or a text.
    if (key.starts_with('@')) key.erase(0, 1);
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
    // A label that goes after the manager (at the very end of a run) has nothing left to leave.
    if (LanguageManager::HasInstance()) LanguageManager::Instance().RemoveEventHandler(func_event);
    func_event = nullptr;
}

}  // namespace zindora
