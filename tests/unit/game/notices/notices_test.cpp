/*
 * Checks how replies from the notice service become a login pop-up and a scrolling marquee. Each
 * test builds a reply from short codes, hands it to SetNotices, and then reads the kept login
 * notice and the marquee list from NoticeHttpMgr or asks the dialogs to create themselves. The
 * manager and the dialogs share the record of what was already shown, so the order of replies and
 * Create calls within a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/template_library.h"
#include "game/notices/notice_dialog.h"
#include "game/notices/notice_http_mgr.h"
#include "game/notices/notice_led_dialog.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using notices::NoticeDialog;
using notices::NoticeHttpMgr;
using notices::NoticeInfo;
using notices::NoticeLEDDialog;

constexpr const char* kStartup = R"(<Node name="Startup">
  <InitManager tfMainRoot="#Main" tfTopRoot="#Top"/>
  <Node name="Main"/><Node name="Top"/>
</Node>)";

/// A notice service's reply: code 0 and notices given as "L7" (login 7), "G3" (marquee 3) or "X4".
ServerDataListRoot<NoticeInfo> Reply(const std::vector<std::string>& notices, int code = 0) {
    ServerDataListRoot<NoticeInfo> reply;
    reply.code = code;
    for (const std::string& text : notices) {
        NoticeInfo info;
        // The letter is cut off before parsing, so "G10" gives 10; a code without digits after the
        // letter makes std::stoi throw.
        info.id = std::stoi(text.substr(1));
        info.category = text[0] == 'L' ? "Login" : text[0] == 'G' ? "GameLED" : "Other";
        info.content = "notice " + text;
        reply.data.push_back(info);
    }
    return reply;
}

std::vector<int> MarqueeIds() {
    std::vector<int> ids;
    for (const NoticeInfo& notice : NoticeHttpMgr::I().ayGameLED) ids.push_back(notice.id);
    return ids;
}

class NoticesTest : public EngineTest {
public:
    // The templates are written before Startup is instantiated, and one frame runs so that the
    // startup nodes are in place before a test creates a dialog.
    NoticesTest() {
        WriteAsset("_SceneTemplates/Startup.xml", kStartup);
        WriteAsset("NoticeDialog.xml", "<Node><UiRect/><NoticeDialog tfRoot=\"#\"/></Node>");
        WriteAsset("NoticeLEDDialog.xml", "<Node><UiRect/><NoticeLEDDialog/></Node>");
        GetEngine().Tree().Templates().Instantiate("_SceneTemplates/Startup", GetEngine().Tree().Root());
        Frame();
    }
};

TEST_F(NoticesTest, OnlyANewerLoginNoticeReplacesTheOneKeptAndEachPopsUpOnce) {
    NoticeHttpMgr& mgr = NoticeHttpMgr::I();
    mgr.SetNotices(Reply({"L5", "L7", "X8"}));
    ASSERT_TRUE(mgr.pNoticeInfo);
    EXPECT_EQ(mgr.pNoticeInfo->id, 7);
    EXPECT_NE(NoticeDialog::Create(), nullptr);
    EXPECT_EQ(NoticeDialog::Create(), nullptr);

    // 6 is older than the kept 7 and 7 is equal to it, so neither replaces it, and the pop-up
    // already shown for 7 stays spent.
    mgr.SetNotices(Reply({"L6", "L7"}));
    EXPECT_EQ(mgr.pNoticeInfo->id, 7);
    EXPECT_EQ(NoticeDialog::Create(), nullptr);

    // A code other than 0 discards the whole reply, even with a newer notice in it; the same 9 is
    // taken once the code is 0.
    mgr.SetNotices(Reply({"L9"}, 1));
    EXPECT_EQ(mgr.pNoticeInfo->id, 7);
    mgr.SetNotices(Reply({"L9"}));
    EXPECT_EQ(mgr.pNoticeInfo->id, 9);
    EXPECT_NE(NoticeDialog::Create(), nullptr);
}

TEST_F(NoticesTest, MarqueeNoticesComeNewestFirstAndAreNeverAddedTwice) {
    NoticeHttpMgr& mgr = NoticeHttpMgr::I();
    mgr.SetNotices(Reply({"G3", "G8", "X5", "L2"}));
    EXPECT_EQ(MarqueeIds(), (std::vector<int>{8, 3}));
    mgr.SetNotices(Reply({"G8", "G3", "G10"}));
    EXPECT_EQ(MarqueeIds(), (std::vector<int>{10, 8, 3}));
    mgr.SetNotices(Reply({"G11"}, -1));
    EXPECT_EQ(MarqueeIds(), (std::vector<int>{10, 8, 3}));
}

TEST_F(NoticesTest, AScrolledMarqueeNoticeDoesNotReturnWhenItArrivesAgain) {
    NoticeHttpMgr& mgr = NoticeHttpMgr::I();
    mgr.SetNotices(Reply({"G3", "G8"}));
    ASSERT_NE(NoticeLEDDialog::Create(), nullptr);
    Frame();
    EXPECT_EQ(NoticeLEDDialog::Current(), nullptr);
    EXPECT_EQ(NoticeLEDDialog::Create(), nullptr);

    // Only 9 is unused here, which is enough for a new dialog, while 8 and 3 stay in the list as
    // used.
    mgr.SetNotices(Reply({"G3", "G8", "G9"}));
    EXPECT_EQ(MarqueeIds(), (std::vector<int>{9, 8, 3}));
    ASSERT_NE(NoticeLEDDialog::Create(), nullptr);
    Frame();
    for (const NoticeInfo& notice : mgr.ayGameLED) EXPECT_TRUE(notice.isUsed) << notice.id;
    mgr.SetNotices(Reply({"G3", "G8", "G9"}));
    EXPECT_EQ(NoticeLEDDialog::Create(), nullptr);
}

}  // namespace
}  // namespace zindora::test
