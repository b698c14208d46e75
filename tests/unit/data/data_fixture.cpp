/*
 * Plays the data server without a network: posts wait in `open` until Answer completes them,
 * oldest first, while `bodies` keeps the text of each one. Login and Logout switch the tables'
 * queues together with the login state.
 */
#include "unit/data/data_fixture.h"

#include "data/sync/data_manager.h"

namespace zindora::test {

void FakeDataServer::Login(const std::string& userid) {
    _bLogined = true;
    _sUid = userid;
    for (const auto& table : DictCls()) table->InitQueueDispatch(userid);
}

void FakeDataServer::Logout() {
    for (const auto& table : DictCls()) table->DequeueDisable();
    _bLogined = false;
    _sUid.clear();
}

HttpRequestId FakeDataServer::Post(std::string_view dbname, const DataInfo& info, PostDone cbFinish) {
    const HttpRequestId id{++_lastId};
    std::string body = DataManager::PostBody(dbname, info);
    bodies.push_back(body);
    open.push_back({std::string(dbname), std::move(body), std::move(cbFinish), id});
    return id;
}

void FakeDataServer::Abort(HttpRequestId request) {
    for (Sent& sent : open) {
        // The post keeps its place in the queue; its callback still runs, with false, when its
        // turn comes.
        if (sent.id == request) sent.aborted = true;
    }
}

void FakeDataServer::Answer(bool success) {
    ASSERT_FALSE(open.empty()) << "no post is open";
    const Sent sent = open.front();
    // Taken out before the callback runs, because the callback may post again and so change
    // `open`.
    open.erase(open.begin());
    sent.done(success && !sent.aborted);
}

AssembleTable& FakeDataServer::Table(std::string_view name) const {
    auto* table = dynamic_cast<AssembleTable*>(Find(name));
    if (table == nullptr) throw Error("no table {}", name);
    return *table;
}

DataTest::DataTest() {
    DB::Init(server);
}

}  // namespace zindora::test
