#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/player/abs_data_model.h"
#include "data/player/i_assemble_db.h"
#include "data/sync/abs_dispatch_servlet.h"
#include "data/sync/data_info.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/net/http_result.h"

namespace zindora {

/// The bookkeeping beside one player module: the local save of its fields under "<table>.<field>",
/// and its upload queue, which survives restarts under "DispatchQueueStorage.<user id>.<table>".
///
/// Changes collect in the queue's last entry until it is posted; 3 seconds after the first change
/// the drain posts one entry at a time, and a failed post is tried again after 10 seconds, then 20,
/// 40 and on. A post's completion removes the entry it posted and nothing else. Main thread only.
class AssembleTable : public Object, public IAssembleDB {
public:
    static constexpr float kSendDelay = 3.0f;
    static constexpr float kFirstRetryBase = 5.0f;

    AssembleTable(AbsDispatchServlet& owner, std::string name, std::unique_ptr<AbsDataModel> data);
    ~AssembleTable() override;

    [[nodiscard]] const std::string& GetName() const override { return _sDBName; }
    [[nodiscard]] AbsDataModel& GetData() override { return *_data; }
    void UploadDataAllToRemote() override;
    void SetData(const AbsDataModel& data) override;
    void InitLocalData() override;
    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;
    void ReadRemoteData(std::string_view body) override;
    [[nodiscard]] std::string GetRemoteDataToString(std::string_view body) override;
    void InitQueueDispatch(std::string_view userid) override;
    void DequeueEnabled() override;
    void DequeueDisable() override;
    void Write(std::string_view key, const Json& value) override;
    void Send(std::string_view key, const Json& value) override;
    void Save(std::string_view key, const Json& value) override;
    void SaveForced(std::string_view key, const Json& value) override;
    bool SetValue(std::string_view key, const Json& value) override;

    /// What the queue holds, as it is saved: for tests and the developer tools.
    [[nodiscard]] std::string QueueText() const;
    [[nodiscard]] std::size_t QueueCount() const { return _queueDispatch.size(); }
    [[nodiscard]] bool IsDraining() const { return _bOpenDequeue; }
    [[nodiscard]] bool IsPosting() const { return _curRequest.IsSet(); }
    [[nodiscard]] float RepeatSendTime() const { return _repeatSendTime; }
    [[nodiscard]] const std::string& QueueUser() const { return _sUserId; }

private:
    [[nodiscard]] std::string LocalKey(std::string_view field) const;
    [[nodiscard]] std::string QueueKey() const;
    void Cache(std::string_view key, const Json& value);
    /// Moves the cached changes into the queue and starts the send timer.
    void Send();
    void _send();
    void Dequeue_();
    void Posted(std::uint64_t generation, std::uint64_t serial, bool success);
    void PersistQueue() const;
    void WriteValue(const std::string& key, const Json& value) const;

    std::string _sUserId;
    std::string _sDBName;
    HttpRequestId _curRequest;
    AbsDispatchServlet* _pAbsDispatch;
    JsonDoc _dataCache;
    bool _bSending = false;
    /// The serial of the entry being posted or waiting for its retry; 0 for none.
    std::uint64_t _curDispatch = 0;
    std::unique_ptr<AbsDataModel> _data;
    bool _bOpenDequeue = false;
    std::vector<DataInfo> _queueDispatch;
    float _repeatSendTime = kFirstRetryBase;
    std::uint64_t _lastSerial = 0;
    /// Counts the loads of a queue, so that a post of an earlier queue touches nothing of this one.
    std::uint64_t _generation = 0;
};

/// The table of the module `T`, whose live module is `Data`.
template <class T>
class AssembleDB : public AssembleTable {
public:
    AssembleDB(AbsDispatchServlet& owner, std::string name)
        : AssembleTable(owner, std::move(name), std::make_unique<T>()),
          Data(static_cast<T&>(AssembleTable::GetData())) {}

    [[nodiscard]] std::type_index GetClsType() const override { return typeid(T); }
    [[nodiscard]] std::unique_ptr<AbsDataModel> Create() const override { return std::make_unique<T>(); }

    T& Data;
};

template <class T>
T& AbsDispatchServlet::Create(std::string name) {
    if (name.empty()) {
        name = TypeName(typeid(T));
        name = name.substr(name.rfind(':') + 1);
    }
    auto table = std::make_unique<AssembleDB<T>>(*this, std::move(name));
    T& data = table->Data;
    Register(std::move(table));
    return data;
}

}  // namespace zindora
