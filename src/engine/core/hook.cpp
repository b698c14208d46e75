#include "engine/core/hook.h"

namespace zindora {
namespace {

/// Made by the first hook, so that it stands before any hook of any file and goes after the last.
std::vector<const HookBase*>& Registry() {
    static std::vector<const HookBase*> hooks;
    return hooks;
}

}  // namespace

HookBase::HookBase(std::string_view name, HookFill fill, std::string_view why)
    : _name(name), _fill(fill), _why(why) {
    Registry().push_back(this);
}

HookBase::~HookBase() {
    std::erase(Registry(), this);
}

const std::vector<const HookBase*>& HookBase::All() {
    return Registry();
}

}  // namespace zindora
