#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/sync/secret_field.h"

namespace zindora::player {

/// What a login gives the account: the token and the platform user.
struct LoginResult {
    std::string token;
    std::string email;
    std::string photoUrl;
    std::string providerId;
    std::string userId;
    std::string externalId;
    std::string displayName;
};

/// The player's account: names, the platform login and the access token.
struct IAccount : AbsDataModel {
    Field<std::string> Name{this, "name", {Save, Remote}};
    Field<std::string> Email{this, "email", {Save, Remote}};
    Field<std::string> PhotoUrl{this, "photoUrl", {Save, Remote}};
    Field<std::string> Providerid{this, "providerid", {Save, Remote}};
    Field<std::string> Uid{this, "uid", {Save, Remote}};
    Field<std::string> Userid{this, "userid", {Save, Remote}};
    Field<std::string> Deviceid{this, "deviceid", {Save, Remote}};
    SecretField Token{this, "token", {Permanent, Local}, Userid};
    Field<std::string> LoginPlatform{this, "loginPlatform", {Permanent, Local}};
    Field<std::string> DefaultName{this, "defaultName", {Save, Local}};
    /// The user id of this device's guest that a platform sign-in replaced: its upload queue stays
    /// under that id, and deleting the account erases that guest on the service too.
    Field<std::string> GuestUserid{this, "guestUserid", {Save, Local}};
};

/// The player's account and display name.
class Account : public IAccount {
public:
    /// The word that begins every generated display name.
    static constexpr const char* USERINVALIDNAME = "Player";

    /// The chosen name, else the default one, else a new default name, which is stored.
    [[nodiscard]] std::string GetName();
    /// "Player" and the digits of the Unix time without its first two.
    [[nodiscard]] static std::string DefaultName_();
    [[nodiscard]] bool IsEditorName() const { return !Name.Get().empty(); }
    /// Copies a login result, when there is one, into the account; each changed field is saved.
    void RefreshAccount(const LoginResult* login, const std::string& deviceId);
};

}  // namespace zindora::player
