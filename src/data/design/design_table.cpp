/*
 * Keeps a process-wide list of design tables, which their constructors join, and loads a table by
 * clearing it, parsing its JSON text and handing the document to the derived `Fill`.
 */
#include "data/design/design_table.h"

#include <nlohmann/json.hpp>

#include "framework/resources/load_mgr.h"

namespace zindora {
namespace {

// A function-local static is built on first use, so tables that are themselves statics can
// register whatever order source files initialise in.
std::vector<DesignTableBase*>& Registry() {
    static std::vector<DesignTableBase*> tables;
    return tables;
}

}  // namespace

DesignTableBase::DesignTableBase(std::string name, std::function<void()> then)
    : _name(std::move(name)), _then(std::move(then)) {
    Registry().push_back(this);
}

const std::vector<DesignTableBase*>& DesignTableBase::All() {
    return Registry();
}

void DesignTableBase::Load() {
    Clear();
    const std::string path = Path();
    if (const auto text = LoadMgr::LoadText(path, ".json")) {
        JsonError error;
        const auto document = TryParseJson(*text, &error);
        if (!document) throw Error("{}.json is no JSON: {}", path, error.Describe());
        try {
            Fill(*document);
        } catch (const Error& failure) {
            throw Error("{}.json, {}", path, failure.what());
        }
    }
    // Reached with an empty table too when the resource is missing, but skipped when parsing or
    // `Fill` throws.
    if (_then) _then();
}

}  // namespace zindora
