/*
 * Holds the journal shared by all LifeProbes and hands the test components to ZINDORA_COMPONENT.
 */
#include "unit/engine/scene/probe.h"

#include "engine/scene/node.h"

namespace zindora::test {

std::vector<std::string>& LifeProbe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void LifeProbe::Note(std::string_view hook) {
    // Without a label, a probe on node N writes "N.Created".
    Journal().push_back((label.empty() ? GetNode().Name() : label) + "." + std::string(hook));
    // The entry is already written when react runs.
    if (react) react(*this, hook);
}

ZINDORA_COMPONENT(LifeProbe);
ZINDORA_COMPONENT(TestLabel);
ZINDORA_COMPONENT(TestButton);
ZINDORA_COMPONENT(TestDialog);

}  // namespace zindora::test
