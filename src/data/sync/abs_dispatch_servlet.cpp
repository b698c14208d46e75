/*
 * Keeps the player tables in the order they were registered and runs the bulk steps over them. A
 * table's name is both its key in this registry and the member LoadRemoteData looks up in the
 * server's document.
 */
#include "data/sync/abs_dispatch_servlet.h"

#include <nlohmann/json.hpp>

#include "data/player/i_assemble_db.h"
#include "engine/core/log.h"

namespace zindora {

AbsDispatchServlet::~AbsDispatchServlet() = default;

IAssembleDB* AbsDispatchServlet::Find(std::string_view name) const {
    for (const auto& table : _dictCls) {
        if (table->GetName() == name) return table.get();
    }
    return nullptr;
}

void AbsDispatchServlet::Register(std::unique_ptr<IAssembleDB> table) {
    // Checked before the table is stored, so a duplicate leaves the registry unchanged.
    if (Find(table->GetName()) != nullptr) throw Error("a second player table named {}", table->GetName());
    _dictCls.push_back(std::move(table));
}

void AbsDispatchServlet::LoadLocalData() {
    for (const auto& table : DictCls()) table->ReadLocalData();
}

void AbsDispatchServlet::LoadRemoteData(const Json& document) {
    for (const auto& table : DictCls()) {
        // The local copy is read even for a table the document does not name.
        table->ReadLocalData();
        const auto member = document.is_object() ? document.find(table->GetName()) : document.end();
        if (!document.is_object() || member == document.end()) continue;
        try {
            // A string member is passed on as it stands; any other value is turned into JSON text
            // first.
            table->ReadRemoteData(member->is_string() ? member->get<std::string>() : JsonText(*member));
            table->WriteLocalData();
        } catch (const Error& error) {
            // One table's failure is logged and the loop goes on; its write is skipped if the read
            // threw.
            Log::Error("The server's copy of {} was not taken: {}", table->GetName(), error.what());
        }
    }
}

void AbsDispatchServlet::WriteLocalDataAll() {
    for (const auto& table : DictCls()) table->WriteLocalData();
}

void AbsDispatchServlet::DelLocalDataAll() {
    for (const auto& table : DictCls()) table->DelLocalData();
}

void AbsDispatchServlet::InitLocalDataAll() {
    for (const auto& table : DictCls()) table->InitLocalData();
}

void AbsDispatchServlet::UploadDataAllToRemote() {
    for (const auto& table : DictCls()) table->UploadDataAllToRemote();
}

}  // namespace zindora
