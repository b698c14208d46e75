#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/json.h"

namespace zindora {

class AbsDataModel;

/// A player table as its module and the data manager see it: the module's fields with their flags,
/// their local save, the upload queue and the merge of the server's copy.
class IAssembleDB {
public:
    virtual ~IAssembleDB() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    [[nodiscard]] virtual std::type_index GetClsType() const = 0;
    /// A new module with its start values, bound to no table.
    [[nodiscard]] virtual std::unique_ptr<AbsDataModel> Create() const = 0;
    [[nodiscard]] virtual AbsDataModel& GetData() = 0;
    /// Queues the whole value of every uploaded field.
    virtual void UploadDataAllToRemote() = 0;
    /// Takes every uploaded field of a module of the same type. Throws `Error` for another type.
    virtual void SetData(const AbsDataModel& data) = 0;
    virtual void InitLocalData() = 0;
    virtual void ReadLocalData() = 0;
    /// Deletes the local keys of every field that is not kept for good.
    virtual void DelLocalData() = 0;
    virtual void WriteLocalData() = 0;
    /// Lays the server's copy (a JSON object's text) under the live module's uploaded fields.
    /// Throws `Error` when the text is no JSON object.
    virtual void ReadRemoteData(std::string_view body) = 0;
    /// The server's copy with the queued changes laid over it, as JSON text.
    [[nodiscard]] virtual std::string GetRemoteDataToString(std::string_view body) = 0;
    virtual void InitQueueDispatch(std::string_view userid) = 0;
    virtual void DequeueEnabled() = 0;
    virtual void DequeueDisable() = 0;

    /// Writes the value under the table's name and the key; nothing else.
    virtual void Write(std::string_view key, const Json& value) = 0;
    /// Queues the change for upload only.
    virtual void Send(std::string_view key, const Json& value) = 0;
    /// The save of a changed field ("maxlv") or of one entry or member of it ("reachDatas.7").
    /// Throws `Error` for a plain key that names no field.
    virtual void Save(std::string_view key, const Json& value) = 0;
    /// Writes under the table's name and the key, and queues, whatever the flags.
    virtual void SaveForced(std::string_view key, const Json& value) = 0;
    /// Sets one field of the live module from a JSON value; false when there is no such field.
    virtual bool SetValue(std::string_view key, const Json& value) = 0;
};

}  // namespace zindora
