#include "data/sync/abs_dispatch_servlet.h"

#include "data/player/i_assemble_db.h"

namespace zindora {

AbsDispatchServlet::~AbsDispatchServlet() = default;

IAssembleDB* AbsDispatchServlet::Find(std::string_view name) const {
    for (const auto& table : _dictCls) {
        if (table->GetName() == name) return table.get();
    }
    return nullptr;
}

void AbsDispatchServlet::Register(std::unique_ptr<IAssembleDB> table) {
    if (Find(table->GetName()) != nullptr) throw Error("a second player table named {}", table->GetName());
    _dictCls.push_back(std::move(table));
}

}  // namespace zindora
