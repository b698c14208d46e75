#include "data/player/db.h"

#include "data/sync/data_manager.h"

namespace zindora {
namespace {

std::vector<DBSlotBase::Creator>& Creators() {
    static std::vector<DBSlotBase::Creator> creators;
    return creators;
}

}  // namespace

DBSlotBase::DBSlotBase(Creator creator) {
    Creators().push_back(std::move(creator));
}

const std::vector<DBSlotBase::Creator>& DBSlotBase::All() {
    return Creators();
}

void DB::Init() {
    Init(DataManager::I());
}

void DB::Init(AbsDispatchServlet& owner) {
    for (const auto& create : DBSlotBase::All()) create(owner);
}

}  // namespace zindora
