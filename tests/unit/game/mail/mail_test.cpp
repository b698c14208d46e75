/*
 * The mail box is checked from its sources to its end states. Mails come from the server's list,
 * the design table or gifts of lives; the store keeps them, and MailMgr lists, reads, claims and
 * deletes them. Each claim or delete ends in an event on the bus, which the fixture collects, so
 * tests call the manager first and then compare both the event and the mail's status. The manager,
 * the player's store and the design table outlive a single test, so the fixture sets up the
 * manager and tears it down again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/mail/email_manager.h"
#include "game/mail/mail_base.h"
#include "game/mail/mail_mgr.h"
#include "game/teams/life_energy_mail.h"
#include "game/teams/life_request_button.h"
#include "services/clock/server_date_time_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using mail::EmailManager;
using mail::EmailServerInfo;
using mail::MailData;
using mail::MailMgr;
using mail::MailPtr;
using mail::MailStatus;
using mail::MailType;

/// The mail box on the tables of a fake data server, with every completion event it sends.
class MailTest : public DataTest {
public:
    // The name is the one that {UserName} is replaced by, and the recovery limit of 5 is the cap
    // that the room for lives is measured against.
    MailTest() {
        cf_const::maxEnergyRecover = 5;
        cf_const::maxEnergyUpperLimit = 999;
        DB::Account->Name = std::string("Ana");
        MailMgr::I().Init();
        DispatcherMgr::On(MailMgr::ReceiveMailCompleteEventKey,
                          Callback<bool, bool>(Unowned([this](bool single, bool success) {
                              received.push_back({single, success});
                          })));
        DispatcherMgr::On(MailMgr::DeleteMailCompleteEventKey,
                          Callback<bool>(Unowned([this](bool success) { deleted.push_back(success); })));
    }
    ~MailTest() override {
        // The listeners capture `this`, so the bus is cleared before any member is gone.
        DispatcherMgr::Clear();
        DataCfg::cfgMails.clear();
        MailMgr::I().Destroy();
    }

    /// A system mail stored with this window (local times, "" for now) and rewards.
    static MailPtr StoreSystem(const std::string& id, const std::string& start, const std::string& end,
                               const std::string& rewards, MailStatus status = MailStatus::UnRead) {
        // Goes straight to the store, past the design table. The mail returned is looked up again
        // and isn't the local record, so a test holds the very object that the manager works on.
        MailData mail;
        mail.Id = id;
        mail.Title = "Title " + id;
        mail.StartTime = start;
        mail.EndTime = end;
        mail.Rewards = rewards;
        mail.Status = static_cast<int>(status);
        mail.Type = static_cast<int>(MailType::System);
        DB::Mail->Save(id, mail);
        return Find(id);
    }
    static MailPtr StoreEnergy(const std::string& guid) {
        teams::EnergysInfo::EnergyInfo life{guid, "u-" + guid, "Mate " + guid};
        DB::Mail->Save(guid, mail::MakeEnergyMail(life));
        return MailMgr::I().FindEnergyMail(guid);
    }
    // Searches all system mails and not the visible list, so a mail outside its window or already
    // claimed is found too.
    static MailPtr Find(const std::string& id) {
        for (const MailPtr& mail : MailMgr::I().SystemMails())
            if (mail->Id == id) return mail;
        return nullptr;
    }
    // Keeps the order of the list, so one comparison checks both which mails are there and how
    // they are sorted.
    static std::string Ids(const std::vector<MailPtr>& mails) {
        std::string ids;
        for (const MailPtr& mail : mails) ids += (ids.empty() ? "" : " ") + mail->Id;
        return ids;
    }
    /// A local date-time text this many days from now.
    static std::string Days(double days) { return FormatDateTime(DateTime::Now().AddDays(days), "G"); }

    struct Completion {
        bool single;
        bool success;
    };
    std::vector<Completion> received;
    std::vector<bool> deleted;
};

TEST_F(MailTest, ServerMailPlaceholdersAreFilledAndOthersKeptAsWritten) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // {n} turns into a line feed followed by a carriage return, in that order. An unknown name, an
    // unclosed brace or a percent sign is ordinary text and must come through unchanged.
    for (const Case& c : {
             Case{"Hi{UserName}{n}{x}", "HiAna\n\r{x}"},
             Case{"{UserName}, {UserName}!", "Ana, Ana!"},
             Case{"{}", "{}"},
             Case{"a{\n}b", "a{\n}b"},
             Case{"{n", "{n"},
             Case{"50% off {item}", "50% off {item}"},
         }) {
        EXPECT_EQ(mail::FormatEmailText(c.text), c.filled) << c.text;
    }
}

TEST_F(MailTest, AWindowReadsUpToItsFirstBrokenPart) {
    const DateTime now = DateTime::Now();
    const DateTime may1(2024, 5, 1, 0, 0, 0, 0, DateKind::Local);
    const DateTime may8(2024, 5, 8, 23, 59, 59, 0, DateKind::Local);
    struct Case {
        const char* time;
        DateTime start;
        DateTime end;
    };
    // A part that can't be read falls back to the time of the call, and so does all that follows
    // it. With 30 February as the start, the sound end is dropped as well, while a broken end
    // leaves the start as read. A third part is ignored. The comparison with `now` is exact, so
    // the clock must stand still during the test.
    for (const Case& c : {
             Case{"2024,5,1,0,0,0|2024,5,8,23,59,59", may1, may8},
             Case{"2024,5,1,0,0,0|2024,5,8,23,59,59|1999,1,1,0,0,0", may1, may8},
             Case{"2024,5,1,0,0,0", may1, now},
             Case{"2024,5,1,0,0,0|2024,5,8", may1, now},
             Case{"2024,2,30,0,0,0|2024,5,8,23,59,59", now, now},
             Case{"soon", now, now},
             Case{"", now, now},
         }) {
        DateTime start;
        DateTime end;
        mail::SystemMail::GetTime(c.time, start, end);
        EXPECT_EQ(start, c.start) << c.time;
        EXPECT_EQ(end, c.end) << c.time;
    }
}

// English is also the fallback: a language without a code of its own, such as Italian, and an
// empty name both give "en-US".
TEST_F(MailTest, EachLanguageSendsItsMailServiceCode) {
    for (const auto& [language, code] :
         std::vector<std::pair<std::string, std::string>>{{"Chinese", "zh-CN"},
                                                          {"ChineseSimplified", "zh-CN"},
                                                          {"ChineseTraditional", "zh-TW"},
                                                          {"French", "fr-FR"},
                                                          {"German", "de-DE"},
                                                          {"Japanese", "ja-JP"},
                                                          {"Korean", "ko-KR"},
                                                          {"Portuguese", "pt-PT"},
                                                          {"Russian", "ru-RU"},
                                                          {"Spanish", "es-ES"},
                                                          {"English", "en-US"},
                                                          {"Italian", "en-US"},
                                                          {"", "en-US"}}) {
        EXPECT_EQ(EmailManager::I18NOf(language), code) << language;
    }
}

TEST_F(MailTest, AServerListKeepsUnclaimedUnexpiredMailsOnceEach) {
    // The server counts seconds from the Unix epoch, while a DateTime counts ticks from an earlier
    // start, so the epoch is subtracted before dividing. The server's clock is used, as expiry is
    // judged by it.
    const std::int64_t now =
        (ServerDateTimeMgr::I().NetTimeUtc().Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    const auto info = [now](const char* id, int status, std::int64_t expiresIn, const char* addition) {
        EmailServerInfo one;
        one.emailId = id;
        one.status = status;
        one.createAt = now - 60;
        one.expireAt = now + expiresIn;
        one.title = "For {UserName}";
        one.addition = addition;
        return one;
    };
    // b and c fall out by their status. The second a is a repeat, and the first one's unread
    // status stands. d expires at this very second and is kept, e is one second past and is
    // dropped. f stays although its rewards can't be read.
    const std::vector<EmailServerInfo> list{
        info("a", 0, 100, R"({"list":[{"id":0,"count":100},{"id":2,"count":3}]})"),
        info("b", 2, 100, ""),
        info("c", -1, 100, ""),
        info("a", 1, 100, ""),
        info("d", 1, 0, R"({"list":[]})"),
        info("e", 0, -1, ""),
        info("f", 0, 100, "not json"),
    };
    const std::vector<MailPtr> mails = EmailManager::ParseServerEmailList(&list);
    EXPECT_EQ(Ids(mails), "a d f");
    EXPECT_EQ(mails[0]->Rewards, "0|100,2|3");
    EXPECT_EQ(mails[0]->Title, "For Ana");
    EXPECT_EQ(mails[0]->GetMailStatus(), MailStatus::UnRead);
    EXPECT_EQ(mails[1]->GetMailStatus(), MailStatus::Read);
    EXPECT_EQ(mails[1]->Rewards, "") << "an empty list has no rewards";
    EXPECT_EQ(mails[2]->Rewards, "") << "rewards that do not read are left out";
    EXPECT_EQ(EmailManager::ParseServerEmailList(nullptr).size(), 0U);
}

TEST_F(MailTest, AMailShowsWithinItsWindowAndExpiresOnTheFirstLookAfterIt) {
    const MailPtr early = StoreSystem("1", Days(1), Days(5), "0|10");
    const MailPtr open = StoreSystem("2", Days(-2), Days(5), "0|10");
    const MailPtr late = StoreSystem("3", Days(-5), Days(-1), "0|10");
    const MailPtr life = StoreEnergy("g1");
    // This call is also what marks the late mail as expired, so it must come before the status
    // checks below.
    EXPECT_EQ(Ids(MailMgr::I().GetMails()), "2 g1") << "oldest first; a life has no window and never expires";
    EXPECT_EQ(early->GetMailStatus(), MailStatus::UnRead) << "not yet is not expired";
    EXPECT_EQ(late->GetMailStatus(), MailStatus::Invalid);
    EXPECT_EQ(DB::Mail->GetMail("3")->GetMailStatus(), MailStatus::Invalid) << "stored so";
    EXPECT_TRUE(MailMgr::I().JudgeNewSysTemMail());
    // An expired mail can't be opened any more, and Read says so by returning false.
    EXPECT_FALSE(MailMgr::I().Read(late));
    EXPECT_TRUE(MailMgr::I().Read(open));
    EXPECT_FALSE(MailMgr::I().JudgeNewSysTemMail());
    EXPECT_TRUE(MailMgr::I().JudgeRed()) << "the life is new";
    EXPECT_EQ(Ids(MailMgr::I().GetMails()), "2 g1") << "read with rewards stays listed";
}

TEST_F(MailTest, TheStoreTheListAndTheDialogHoldOneRecord) {
    StoreSystem("1", Days(-1), Days(5), "0|10");
    const MailPtr listed = MailMgr::I().GetMails().front();
    // Compares pointers, not contents. With a copy in the list, a claim could mark one record and
    // leave another claimable.
    EXPECT_EQ(listed, Find("1"));
    MailMgr::I().Receive({listed}, true);
    EXPECT_EQ(Find("1")->GetMailStatus(), MailStatus::Received);
    EXPECT_EQ(listed->GetMailStatus(), MailStatus::Received);
    EXPECT_EQ(DB::Mail->GetMail("1")->GetMailStatus(), MailStatus::Received);
}

TEST_F(MailTest, OnlyAClaimedGiftOrAReadNoteCanBeDeleted) {
    struct Case {
        const char* rewards;
        MailStatus status;
        bool deletable;
    };
    int id = 0;
    // A mail with rewards can go only once they are claimed, and one without only once it is read.
    // Rewards made of blanks count as none. A mail already deleted is refused too, though its
    // status stays Deleted.
    for (const Case& c : {
             Case{"0|10", MailStatus::Received, true},
             Case{"0|10", MailStatus::Read, false},
             Case{"0|10", MailStatus::UnRead, false},
             Case{"", MailStatus::Read, true},
             Case{"", MailStatus::Received, false},
             Case{"", MailStatus::UnRead, false},
             Case{"  ", MailStatus::Read, true},
             Case{"0|10", MailStatus::Deleted, false},
             Case{"", MailStatus::Invalid, false},
         }) {
        const MailPtr mail = StoreSystem(std::to_string(++id), Days(-1), Days(5), c.rewards, c.status);
        // Emptied before each call, so the size check proves that a delete reports exactly once,
        // refused or not.
        deleted.clear();
        MailMgr::I().Delete(mail);
        ASSERT_EQ(deleted.size(), 1U);
        EXPECT_EQ(deleted[0], c.deletable) << c.rewards << " " << static_cast<int>(c.status);
        EXPECT_EQ(mail->GetMailStatus() == MailStatus::Deleted,
                  c.deletable || c.status == MailStatus::Deleted);
    }
    deleted.clear();
    // Without a mail the call still reports, with false, so whoever waits for the event gets an
    // answer.
    MailMgr::I().Delete(nullptr);
    EXPECT_EQ(deleted, std::vector<bool>{false});
}

TEST_F(MailTest, AClaimedMailPaysNoMore) {
    const MailPtr gift = StoreSystem("1", Days(-1), Days(5), "0|10", MailStatus::Received);
    MailMgr::I().Receive({gift}, true);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_TRUE(received[0].single);
    EXPECT_FALSE(received[0].success) << "a second claim of a claimed mail is no success";
    // An empty claim is answered as well, and as a failure.
    MailMgr::I().Receive({}, false);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_FALSE(received[1].success);
}

TEST_F(MailTest, AClaimWhoseLivesAreRefusedFailsWholeAndMarksNothing) {
    // Not logged in to the data server: the service cannot take the lives.
    const MailPtr gift = StoreSystem("1", Days(-1), Days(5), "0|10");
    const MailPtr life = StoreEnergy("g1");
    // The gift could be claimed by itself, but a claim is settled as a whole: the refused life
    // keeps the gift unread too, so both can be tried again.
    MailMgr::I().Receive({gift, life}, false);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_FALSE(received[0].single);
    EXPECT_FALSE(received[0].success);
    EXPECT_EQ(gift->GetMailStatus(), MailStatus::UnRead);
    EXPECT_EQ(life->GetMailStatus(), MailStatus::UnRead);
    EXPECT_EQ(DB::Mail->GetMail("1")->GetMailStatus(), MailStatus::UnRead);
}

TEST_F(MailTest, ALifeTakenOnTheLifeTabSettlesItsEnergyMail) {
    const MailPtr life = StoreEnergy("g1");
    EXPECT_TRUE(MailMgr::I().JudgeRed());
    // The mail is found by the life's guid. Its status changes in the object the test holds and in
    // the store alike, and a received life leaves the list.
    MailMgr::I().MarkEnergyReceived("g1");
    EXPECT_EQ(life->GetMailStatus(), MailStatus::Received);
    EXPECT_EQ(DB::Mail->EnergyMails.Find("g1")->GetMailStatus(), MailStatus::Received);
    EXPECT_FALSE(MailMgr::I().JudgeRed());
    EXPECT_EQ(Ids(MailMgr::I().GetMails()), "");
    // A guid with no mail is passed over; there is nothing to check but that the call returns.
    MailMgr::I().MarkEnergyReceived("unknown");
}

TEST_F(MailTest, LivesAreMadeIntoMailsOnceAndRoomFollowsTheCap) {
    teams::EnergysInfo info;
    // The guid tells lives apart, not the sender: both come from u1 and still make two mails. A
    // second pass finds g1 stored and leaves its received status alone.
    info.Lives.insert_or_assign("x", teams::EnergysInfo::EnergyInfo{"g1", "u1", "Bo"});
    info.Lives.insert_or_assign("y", teams::EnergysInfo::EnergyInfo{"g2", "u1", "Bo"});
    teams::EnergyMail::AnalysisEnergy(info.Lives);
    MailMgr::I().MarkEnergyReceived("g1");
    teams::EnergyMail::AnalysisEnergy(info.Lives);
    EXPECT_EQ(DB::Mail->EnergyMails.Get().size(), 2U);
    EXPECT_EQ(DB::Mail->EnergyMails.Find("g1")->GetMailStatus(), MailStatus::Received) << "not made again";
    EXPECT_EQ(DB::Mail->EnergyMails.Find("g2")->Rewards, "2|1");
    // Modify takes a difference, so this sets the energy to 3 whatever it was. The cap of 5 leaves
    // room for 2 lives. Four more make 7, above the cap, and the room is then 0 and not -2.
    DB::Bag->Modify(PropID::Energy, 3 - DB::Bag->GetProp(PropID::Energy), "test");
    EXPECT_EQ(teams::EnergyMail::GetCanReceiveEnergyMaxNum(), 2);
    DB::Bag->Modify(PropID::Energy, 4, "test");
    EXPECT_EQ(teams::EnergyMail::GetCanReceiveEnergyMaxNum(), 0);
}

TEST_F(MailTest, TheDesignTableStoresEachNewRowOnceAndKeepsAStoredOne) {
    cfgMail row;
    row.id = 7;
    row.sender = "Zindora 3D";
    row.title = "T";
    row.time = "2024,5,1,0,0,0|2099,5,8,23,59,59";
    // The blanks around the rewards are there on purpose: they are trimmed when the row is stored.
    row.rewards = " 0|5 ";
    DataCfg::cfgMails.push_back(row);
    MailMgr::I().SystemMailMgr->AnalysisConfigure();
    ASSERT_TRUE(DB::Mail->GetMail("7"));
    EXPECT_EQ(DB::Mail->GetMail("7")->Rewards, "0|5");
    // Reading the mail and changing the row's rewards show what a second pass may not touch. If it
    // wrote the row again, the mail would be unread and worth 500.
    MailMgr::I().Read(Find("7"));
    DataCfg::cfgMails.front().rewards = "0|500";
    MailMgr::I().SystemMailMgr->AnalysisConfigure();
    EXPECT_EQ(DB::Mail->GetMail("7")->Rewards, "0|5");
    EXPECT_EQ(DB::Mail->GetMail("7")->GetMailStatus(), MailStatus::Read);
}

TEST(LifeRequest, TheCountdownShowsDaysAndHoursPastADay) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. For 26 hours the text changes to days and
    // hours, "1d 02h", and drops the minutes and seconds.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {3725, "01:02:05"}, {0, "00:00:00"}, {26 * 3600, "1d 02h"}, {59, "00:00:59"}}) {
        EXPECT_EQ(teams::RequestEnergyBtn::CountdownText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace zindora::test
