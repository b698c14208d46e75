/*
 * Picks the name shown for the player and copies a login result into the account's saved fields. A
 * default name is generated once and stored, so later calls return the same one until a chosen
 * name exists.
 */
#include "data/player/modules/account.h"

#include <cmath>

#include "engine/core/date_time.h"

namespace zindora::player {
namespace {

constexpr std::size_t kLongUnixText = 8;
constexpr std::size_t kDroppedDigits = 2;
constexpr const char* kFallbackName = "Player12345678";

void Update(Field<std::string>& field, const std::string& value) {
    if (field.Get() != value) field = value;
}

}  // namespace

std::string Account::GetName() {
    if (!Name.Get().empty()) return Name.Get();
    if (!DefaultName.Get().empty()) return DefaultName.Get();
    DefaultName = DefaultName_();
    return DefaultName.Get();
}

// With Unix seconds 1700001234 the text 00001234 is left, which gives Player00001234; a failure
// gives the fixed name instead.
std::string Account::DefaultName_() {
    try {
        const TimeSpan sinceEpoch = DateTime::UtcNow() - DateTime(DateTime::kUnixEpochTicks);
        std::string seconds =
            std::to_string(static_cast<std::int64_t>(std::nearbyint(sinceEpoch.TotalSeconds())));
        if (seconds.size() >= kLongUnixText) seconds = seconds.substr(kDroppedDigits);
        return USERINVALIDNAME + seconds;
    } catch (const std::exception&) {
        return kFallbackName;
    }
}

void Account::RefreshAccount(const LoginResult* login, const std::string& deviceId) {
    if (login == nullptr) return;
    // The token is kept together with the user it belongs to, so the user comes first.
    Update(Userid, login->userId);
    Token = login->token;
    Update(Email, login->email);
    Update(PhotoUrl, login->photoUrl);
    Update(Providerid, login->providerId);
    Update(Uid, login->externalId);
    // A login without a display name leaves the chosen name as it is.
    if (!login->displayName.empty()) Update(Name, login->displayName);
    Update(Deviceid, deviceId);
}

}  // namespace zindora::player
