#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/db_value.h"
#include "engine/core/json.h"

namespace zindora {

class IAssembleDB;
class KeyValueStore;
class AbsDataModel;

/// One saved field of a player table: its name (also its JSON key and, after the table's name, its
/// local key), its flags and its start value. Fields register with their module as they are built,
/// so the declaration order is the table's field order.
class FieldBase {
public:
    FieldBase(AbsDataModel* model, std::string name, DBValueType flags);
    virtual ~FieldBase() = default;
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] DBValueType Flags() const { return _flags; }
    [[nodiscard]] bool IsStored() const { return _flags.kStore != DBStoreType::None; }
    [[nodiscard]] bool IsRemote() const { return _flags.kPut == DBPutType::Remote; }

    /// Back to the start value.
    virtual void Reset() = 0;
    virtual void WriteJson(Json& out) const = 0;
    /// Throws `Error` when the value does not read as the field's type; the field is unchanged then.
    virtual void ReadJson(const Json& in) = 0;
    /// Whole numbers and fractions as such, truth values as 1 or 0, texts as they are, the rest as
    /// JSON text.
    virtual void WriteLocal(KeyValueStore& store, const std::string& key) const = 0;
    /// A missing key or a value that does not read leaves the field as it is; false for the latter.
    virtual bool ReadLocal(const KeyValueStore& store, const std::string& key) = 0;
    virtual void DeleteLocal(KeyValueStore& store, const std::string& key) const;
    /// Takes the other module's value of the same field. Throws `Error` for a field of another type.
    virtual void CopyFrom(const FieldBase& other) = 0;
    /// Sets one member of the record the field holds; false when it holds no record or no such member.
    virtual bool SetMember(std::string_view member, const Json& value);

protected:
    [[nodiscard]] AbsDataModel& Model() const { return *_model; }
    /// Through the module's table: a module that has none (a server copy being compared) saves nothing.
    void SaveAs(const std::string& key, const Json& value) const;
    void SaveWhole() const;

private:
    AbsDataModel* _model;
    std::string _name;
    DBValueType _flags;
};

/// The base of every player table's module: a plain record of saved fields. The table (`Asse`)
/// writes each changed field at once and queues the uploaded ones; a module overrides the three
/// hooks only for what it keeps under keys of its own.
class AbsDataModel {
public:
    static constexpr DBStoreType None = DBStoreType::None;
    static constexpr DBStoreType Save = DBStoreType::Save;
    static constexpr DBStoreType Permanent = DBStoreType::Permanent;
    static constexpr DBPutType Local = DBPutType::Local;
    static constexpr DBPutType Remote = DBPutType::Remote;

    AbsDataModel() = default;
    virtual ~AbsDataModel() = default;
    AbsDataModel(const AbsDataModel&) = delete;
    AbsDataModel& operator=(const AbsDataModel&) = delete;

    /// The module's table; none for a module made only to hold a server copy.
    IAssembleDB* Asse = nullptr;

    /// Every field back to its start value; a module whose start values depend on the clock adds them.
    virtual void InitData();
    virtual void ReadLocalData() {}
    virtual void DelLocalData() {}
    virtual void WriteLocalData() {}

    [[nodiscard]] const std::vector<FieldBase*>& DataFields() const { return _fields; }
    [[nodiscard]] FieldBase* FindField(std::string_view name) const;

    /// An object of every field by name.
    void ToJson(Json& out) const;
    /// Takes the fields that the object names; the others keep their values. Throws `Error` naming
    /// the field that does not read.
    void FromJson(const Json& in);

private:
    friend class FieldBase;
    std::vector<FieldBase*> _fields;
};

}  // namespace zindora
