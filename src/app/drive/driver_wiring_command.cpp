#include <ostream>
#include <string>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/hook.h"

namespace zindora::app {

void Driver::RegisterWiringCommand() {
    _commands["hooks"] = [this](const ScriptLine& line) {
        if (!line.words.empty()) throw Error("hooks takes nothing");
        // Every hook of every layer made itself known when the program started; a required one that
        // nothing has filled by now is a feature that never runs in the game.
        std::string empty;
        for (const HookBase* hook : HookBase::All()) {
            if (hook->IsFilled()) continue;
            if (hook->Fill() == HookFill::Optional) {
                _out << "hook " << hook->Name() << " waits for " << hook->Why() << "\n";
                continue;
            }
            empty += empty.empty() ? "" : ", ";
            empty += hook->Name();
        }
        if (!empty.empty()) throw Error("nothing filled the hooks {}", empty);
    };
}

}  // namespace zindora::app
