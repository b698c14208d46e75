#pragma once

#include <string>

#include "data/player/field.h"

namespace zindora {

/// A text field kept out of the saved values: the access token goes to the `TokenVault` together
/// with the user id field it belongs to, and reads back only for that user.
class SecretField : public Field<std::string> {
public:
    SecretField(AbsDataModel* model, std::string name, DBValueType flags, const Field<std::string>& userid)
        : Field<std::string>(model, std::move(name), flags), _userid(userid) {}

    SecretField& operator=(const std::string& value) {
        Set(value);
        return *this;
    }

    void WriteLocal(KeyValueStore& store, const std::string& key) const override;
    bool ReadLocal(const KeyValueStore& store, const std::string& key) override;
    void DeleteLocal(KeyValueStore& store, const std::string& key) const override;

private:
    const Field<std::string>& _userid;
};

}  // namespace zindora
