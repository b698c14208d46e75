#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/mail_data.h"

namespace zindora::player {

/// The mail box: ordinary mails stored one by one, their ids, and the energy mails.
struct IMail : AbsDataModel {
    MapField<std::string, mail::MailData> Mails{this, "mails", {None, Remote}};
    ListField<std::string> MailIds{this, "mailIds", {Save, Remote}};
    MapField<std::string, mail::MailData> EnergyMails{this, "energyMails", {Save, Local}};
};

/// The mail box. Ordinary mails are stored one by one under "Mail.mails." and their id; the list of
/// ids says which to read back.
class Mail : public IMail {
public:
    static constexpr std::string_view kMailsPrefix = "Mail.mails.";

    [[nodiscard]] std::optional<mail::MailData> GetMail(const std::string& id) const;
    /// An energy mail goes to the energy mails; an ordinary one is stored on its own; others are ignored.
    void Save(const std::string& id, const mail::MailData& mail);

    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;
};

}  // namespace zindora::player
