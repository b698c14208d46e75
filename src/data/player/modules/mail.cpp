/*
 * Routes mails by type and keeps each ordinary mail as its own JSON record. Save adds the id to
 * MailIds, which ReadLocalData later follows to load the records, so an id missing from that list
 * is not read back. WriteLocalData makes the stored records match Mails.
 */
#include "data/player/modules/mail.h"

#include <nlohmann/json.hpp>

#include "data/player/i_assemble_db.h"
#include "engine/storage/key_value_store.h"

namespace zindora::player {

std::optional<mail::MailData> Mail::GetMail(const std::string& id) const {
    const mail::MailData* found = Mails.Find(id);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void Mail::Save(const std::string& id, const mail::MailData& mail) {
    switch (mail.GetMailType()) {
        case mail::MailType::Energy: EnergyMails.Set(id, mail); return;
        case mail::MailType::System: {
            // Saving a mail again replaces its record without listing the id twice.
            if (!MailIds.Contains(id)) MailIds.Add(id);
            Mails.Mutable().insert_or_assign(id, mail);
            // Without an assembler the mail is held in memory only, until WriteLocalData stores
            // it.
            if (Asse == nullptr) return;
            Json record;
            WriteJson(record, mail);
            Asse->SaveForced("mails." + id, record);
            return;
        }
        default: return;
    }
}

void Mail::ReadLocalData() {
    const KeyValueStore& store = KeyValueStore::Get();
    for (const std::string& id : MailIds.Get()) {
        mail::MailData record;
        if (const auto text = store.GetString(std::string(kMailsPrefix) + id))
            (void)FromJsonText(*text, record);
        // An id with no stored text still gets an entry, holding a default record.
        Mails.Mutable().insert_or_assign(id, record);
    }
}

void Mail::DelLocalData() {
    KeyValueStore& store = KeyValueStore::Get();
    for (const std::string& key : store.KeysWithPrefix(kMailsPrefix)) store.Delete(key);
}

void Mail::WriteLocalData() {
    KeyValueStore& store = KeyValueStore::Get();
    for (const std::string& key : store.KeysWithPrefix(kMailsPrefix)) {
        // Cutting the prefix from "Mail.mails.a1" leaves the id "a1"; records whose mail is no
        // longer held are deleted.
        if (!Mails.Contains(key.substr(kMailsPrefix.size()))) store.Delete(key);
    }
    for (const auto& [id, record] : Mails.Get())
        store.SetString(std::string(kMailsPrefix) + id, ToJsonText(record));
}

}  // namespace zindora::player
