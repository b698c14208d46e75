/*
 * Keeps the list of a module's fields and moves whole modules to and from JSON, while single
 * changes go on to the module's table. Each field enters itself into its module's list when it is
 * built, and the bulk steps walk that list in order. SaveAs and SaveWhole hand a change to Asse.
 */
#include "data/player/abs_data_model.h"

#include <nlohmann/json.hpp>

#include "data/player/i_assemble_db.h"
#include "engine/core/error.h"
#include "engine/storage/key_value_store.h"

namespace zindora {

FieldBase::FieldBase(AbsDataModel* model, std::string name, DBValueType flags)
    : _model(model), _name(std::move(name)), _flags(flags) {
    // The module keeps this bare pointer without owning it. The base's list exists before the
    // members of a derived module are built, so a field may register from its constructor.
    _model->_fields.push_back(this);
}

void FieldBase::DeleteLocal(KeyValueStore& store, const std::string& key) const {
    store.Delete(key);
}

bool FieldBase::SetMember(std::string_view /*member*/, const Json& /*value*/) {
    return false;
}

void FieldBase::SaveAs(const std::string& key, const Json& value) const {
    if (_model->Asse != nullptr) _model->Asse->Save(key, value);
}

void FieldBase::SaveWhole() const {
    if (_model->Asse == nullptr) return;
    Json value;
    WriteJson(value);
    _model->Asse->Save(_name, value);
}

void AbsDataModel::InitData() {
    for (FieldBase* field : _fields) field->Reset();
}

FieldBase* AbsDataModel::FindField(std::string_view name) const {
    for (FieldBase* field : _fields) {
        if (field->Name() == name) return field;
    }
    return nullptr;
}

void AbsDataModel::ToJson(Json& out) const {
    out = Json::object();
    for (const FieldBase* field : _fields) field->WriteJson(out[field->Name()]);
}

// A missing or null member leaves its field alone. A throw partway leaves the fields before it
// already changed, so a caller that needs all or nothing reads into a spare module first.
void AbsDataModel::FromJson(const Json& in) {
    if (!in.is_object()) throw Error("a table's copy must be a JSON object");
    for (FieldBase* field : _fields) {
        const auto found = in.find(field->Name());
        if (found == in.end() || found->is_null()) continue;
        try {
            field->ReadJson(*found);
        } catch (const Error& error) {
            throw Error("field {}: {}", field->Name(), error.what());
        }
    }
}

}  // namespace zindora
