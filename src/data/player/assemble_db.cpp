/*
 * Saves changes of a player module to the local store and carries the uploaded ones to the server.
 * Cache collects a change, Send() moves it into the saved queue and starts a timer, and _send
 * opens the drain, in which Dequeue_ and Posted take turns until the queue is empty or the user is
 * logged out. _bOpenDequeue marks an open drain, waits for a retry included, and _curDispatch
 * names the entry it works on, which must not change meanwhile. InitQueueDispatch has to load the
 * user's queue before ReadRemoteData, which lays queued changes over the server's copy.
 */
#include "data/player/assemble_db.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "data/sync/delay_call_back.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace zindora {
namespace {

KeyValueStore& Store() {
    return KeyValueStore::Get();
}

/// Writes the key into the object: a dotted key makes or enters the member named by its first part.
void LayOver(Json& copy, std::string_view key, const Json& value) {
    const auto dot = key.find('.');
    if (dot == std::string_view::npos) {
        copy[std::string(key)] = value;
        return;
    }
    // For "a.b.c" this enters "a", then "b", and sets "c" there, so the neighbours of the changed
    // part keep the server's values.
    Json& member = copy[std::string(key.substr(0, dot))];
    // A member that is missing or holds anything but an object becomes an empty object, and what
    // it held is dropped.
    if (!member.is_object()) member = Json::object();
    LayOver(member, key.substr(dot + 1), value);
}

/// A key written again moves to the end, so that a later change of a part wins over an earlier
/// change of the whole and the other way round.
void PutLast(Json& object, const std::string& key, const Json& value) {
    object.erase(key);
    object[key] = value;
}

}  // namespace

AssembleTable::AssembleTable(AbsDispatchServlet& owner, std::string name, std::unique_ptr<AbsDataModel> data)
    : _sDBName(std::move(name)), _pAbsDispatch(&owner), _data(std::move(data)) {
    // The cache must be an object from the start, because PutLast erases by key first and the JSON
    // library throws when that is done on a null value.
    _dataCache.Root() = Json::object();
    _data->Asse = this;
}

AssembleTable::~AssembleTable() {
    // At exit the timer service may be destroyed before the tables. Otherwise both timers have to
    // go, since they would call into a destroyed table.
    if (DelayCallBack::Gone()) return;
    DelayCallBack::I().Stop({this, &AssembleTable::_send});
    DelayCallBack::I().Stop({this, &AssembleTable::Dequeue_});
}

std::string AssembleTable::LocalKey(std::string_view field) const {
    return _sDBName + "." + std::string(field);
}

std::string AssembleTable::QueueKey() const {
    return "DispatchQueueStorage." + _sUserId + "." + _sDBName;
}

// The store's whole numbers are 32 bits wide, so 2147483647 is saved as a number but 3000000000 as
// its JSON text, like objects, arrays and null.
void AssembleTable::WriteValue(const std::string& key, const Json& value) const {
    if (key.empty()) return;
    if (value.is_boolean()) {
        Store().SetInt(key, value.get<bool>() ? 1 : 0);
    } else if (value.is_number_integer() &&
               value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
        Store().SetInt(key, value.get<std::int32_t>());
    } else if (value.is_number_float()) {
        Store().SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        Store().SetString(key, value.get<std::string>());
    } else {
        Store().SetString(key, JsonText(value));
    }
}

// While the user is logged out a change is not queued at all; it reaches the server later only if
// something such as UploadDataAllToRemote sends the field again.
void AssembleTable::Cache(std::string_view key, const Json& value) {
    if (!_pAbsDispatch->bLogined()) return;
    PutLast(_dataCache.Root(), std::string(key), value);
}

void AssembleTable::Write(std::string_view key, const Json& value) {
    WriteValue(LocalKey(key), value);
}

void AssembleTable::Send(std::string_view key, const Json& value) {
    Cache(key, value);
    Send();
}

// For a dotted key the field is found by the part before the dot. The local save then writes the
// whole field, while the upload carries only the named part. An unknown plain name throws, but an
// unknown dotted one is ignored.
void AssembleTable::Save(std::string_view key, const Json& value) {
    const auto dot = key.find('.');
    FieldBase* field = _data->FindField(key.substr(0, dot));
    if (field == nullptr) {
        if (dot == std::string_view::npos) throw Error("the table {} has no field {}", _sDBName, key);
        return;
    }
    if (field->IsStored()) field->WriteLocal(Store(), LocalKey(field->Name()));
    if (field->IsRemote()) Cache(key, value);
    Send();
}

// Unlike Save, this asks neither for a field of that name nor for its flags: the value goes to the
// local store under the key as given, and into the upload as well.
void AssembleTable::SaveForced(std::string_view key, const Json& value) {
    WriteValue(LocalKey(key), value);
    Cache(key, value);
    Send();
}

bool AssembleTable::SetValue(std::string_view key, const Json& value) {
    FieldBase* field = _data->FindField(key);
    if (field == nullptr) return false;
    field->ReadJson(value);
    return true;
}

void AssembleTable::UploadDataAllToRemote() {
    if (_pAbsDispatch->bLogined()) {
        for (const FieldBase* field : _data->DataFields()) {
            if (!field->IsRemote()) continue;
            Json value;
            field->WriteJson(value);
            Cache(field->Name(), value);
        }
    }
    Send();
}

// Replaces only the uploaded fields; local ones keep their live values. Nothing is written to the
// store here, so a caller that wants the result kept follows with WriteLocalData.
void AssembleTable::SetData(const AbsDataModel& data) {
    const AbsDataModel& live = *_data;
    if (typeid(data) != typeid(live)) throw Error("the table {} takes only its own module", _sDBName);
    // Two modules of the same type register their fields in the same order, so equal positions
    // mean the same field.
    const auto& mine = _data->DataFields();
    const auto& theirs = data.DataFields();
    for (std::size_t index = 0; index < mine.size() && index < theirs.size(); ++index) {
        if (mine[index]->IsRemote()) mine[index]->CopyFrom(*theirs[index]);
    }
}

void AssembleTable::InitLocalData() {
    _data->InitData();
}

// A field without a saved value keeps what it holds, so InitLocalData has to run first if the
// values of an earlier load must not remain.
void AssembleTable::ReadLocalData() {
    for (FieldBase* field : _data->DataFields()) {
        const std::string key = LocalKey(field->Name());
        if (!field->ReadLocal(Store(), key))
            Log::Warning("The saved {} does not read as its field; the field keeps its start value", key);
    }
    _data->ReadLocalData();
}

// Permanent fields outlive this. The fields in memory are not touched either, only their saved
// copies.
void AssembleTable::DelLocalData() {
    for (const FieldBase* field : _data->DataFields()) {
        if (field->Flags().kStore != DBStoreType::Permanent)
            field->DeleteLocal(Store(), LocalKey(field->Name()));
    }
    _data->DelLocalData();
}

void AssembleTable::WriteLocalData() {
    for (const FieldBase* field : _data->DataFields()) {
        if (field->IsStored()) field->WriteLocal(Store(), LocalKey(field->Name()));
    }
    _data->WriteLocalData();
}

// Changes still in the queue are newer than the server's copy, so they are laid over it, oldest
// entry first. The cache needs no look, because every method that fills it ends in Send(), which
// empties it.
std::string AssembleTable::GetRemoteDataToString(std::string_view body) {
    Json copy = ParseJson(body);
    if (!copy.is_object()) throw Error("the server's copy of {} is no JSON object", _sDBName);
    Json flat = Json::object();
    for (const DataInfo& entry : _queueDispatch) {
        for (const auto& [key, value] : entry.data.Root().items()) PutLast(flat, key, value);
    }
    for (const auto& [key, value] : flat.items()) LayOver(copy, key, value);
    return JsonText(copy);
}

// Reads into a new module first, so a body that fails to parse or read throws before the live
// module changes. An uploaded field that the merged copy lacks takes the new module's start value,
// not its former live one.
void AssembleTable::ReadRemoteData(std::string_view body) {
    const Json merged = ParseJson(GetRemoteDataToString(body));
    const auto fresh = Create();
    fresh->FromJson(merged);
    SetData(*fresh);
}

void AssembleTable::InitQueueDispatch(std::string_view userid) {
    _sUserId = std::string(userid);
    ++_generation;
    _queueDispatch.clear();
    const auto saved = Store().GetString(QueueKey());
    if (!saved) return;
    const auto list = TryParseJson(*saved);
    if (!list || !list->is_array()) {
        Log::Warning("The upload queue {} does not read; it stays as it is", QueueKey());
        return;
    }
    for (const Json& entry : *list) {
        try {
            DataInfo info = DataInfo::FromJson(entry);
            // Serials count on across reloads, so an entry never bears the number of an earlier
            // one, and 0 stays free to mean none.
            info.serial = ++_lastSerial;
            _queueDispatch.push_back(std::move(info));
        } catch (const Error& error) {
            Log::Warning("An entry of the upload queue {} is left out: {}", QueueKey(), error.what());
        }
    }
}

void AssembleTable::PersistQueue() const {
    Json list = Json::array();
    for (const DataInfo& entry : _queueDispatch) entry.WriteJson(list.emplace_back());
    Store().SetString(QueueKey(), JsonText(list));
}

std::string AssembleTable::QueueText() const {
    Json list = Json::array();
    for (const DataInfo& entry : _queueDispatch) entry.WriteJson(list.emplace_back());
    return JsonText(list);
}

void AssembleTable::Send() {
    Json& cache = _dataCache.Root();
    if (!cache.empty()) {
        // Merging into the entry being posted would lose the change, since Posted erases that
        // entry whole. With entry 1 on its way, a change opens entry 2, and the next change joins
        // entry 2.
        if (!_queueDispatch.empty() && _queueDispatch.back().serial != _curDispatch) {
            Json& last = _queueDispatch.back().data.Root();
            for (const auto& [key, value] : cache.items()) PutLast(last, key, value);
        } else {
            DataInfo entry;
            entry.data = _dataCache;
            entry.serial = ++_lastSerial;
            _queueDispatch.push_back(std::move(entry));
        }
        cache = Json::object();
        PersistQueue();
    }
    // The timer is not restarted by later changes, so steady saving cannot put the upload off.
    if (_bSending) return;
    _bSending = true;
    DelayCallBack::I().Start(kSendDelay, {this, &AssembleTable::_send});
}

void AssembleTable::_send() {
    _bSending = false;
    // An open drain reaches the new entry by itself after the ones before it; a second start would
    // post the front entry twice.
    if (_bOpenDequeue) return;
    Dequeue_();
}

void AssembleTable::Dequeue_() {
    DelayCallBack::I().Stop({this, &AssembleTable::Dequeue_});
    if (_queueDispatch.empty() || !_pAbsDispatch->bLogined()) {
        _bOpenDequeue = false;
        _curDispatch = 0;
        return;
    }
    _bOpenDequeue = true;
    const DataInfo& first = _queueDispatch.front();
    _curDispatch = first.serial;
    // The completion gets these numbers instead of a reference to the entry, because the queue may
    // grow or be reloaded before the post ends.
    const std::uint64_t generation = _generation;
    const std::uint64_t serial = first.serial;
    _curRequest = _pAbsDispatch->Post(_sDBName, first, {this, [this, generation, serial](bool success) {
                                                            Posted(generation, serial, success);
                                                        }});
}

void AssembleTable::Posted(std::uint64_t generation, std::uint64_t serial, bool success) {
    _curRequest = {};
    if (!success) {
        // Doubled before use: from the base of 5 the first wait is 10 seconds. The drain stays
        // open meanwhile, so the failed entry keeps its place and contents.
        _repeatSendTime *= 2.0f;
        DelayCallBack::I().Start(_repeatSendTime, {this, &AssembleTable::Dequeue_});
        return;
    }
    _repeatSendTime = kFirstRetryBase;
    if (generation == _generation && !_queueDispatch.empty() && _queueDispatch.front().serial == serial) {
        _queueDispatch.erase(_queueDispatch.begin());
        PersistQueue();
    }
    _curDispatch = 0;
    Dequeue_();
}

void AssembleTable::DequeueEnabled() {
    if (!_bOpenDequeue) Dequeue_();
}

void AssembleTable::DequeueDisable() {
    if (_curRequest.IsSet()) _pAbsDispatch->Abort(_curRequest);
    // Stopped after the abort, because a failure reported from within Abort starts the retry
    // timer.
    DelayCallBack::I().Stop({this, &AssembleTable::Dequeue_});
    // If the request is still set, its completion is yet to come, and the drain stays open so that
    // no second post starts beside it.
    if (!_curRequest.IsSet()) {
        _bOpenDequeue = false;
        _curDispatch = 0;
    }
}

}  // namespace zindora
