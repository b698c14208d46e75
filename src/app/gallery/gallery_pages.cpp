/*
 * Holds the table of gallery pages, each a name and a script that brings the game to the state the
 * page shows. The scripts are string literals with one command to a line, and the macros stand for
 * stretches that several pages share. Neighbouring literals are joined by the compiler, so a macro
 * can be set anywhere between two pieces, provided that what comes before it ends its line with
 * \n. GalleryPages hands out the finished table as a view; nothing is put together or run here.
 */
#include "app/gallery/gallery_pages.h"

#include <array>

namespace zindora::app {

// From level four a level opens with its start dialog; a page of the board starts it as a player does.
#define ZINDORA_TAP_LEVEL_START                                                    \
    "until \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay\" 5\n" \
    "wait 1\n"                                                                     \
    "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay\"\n"

// A first win shows its new toys before the victory dialog.
#define ZINDORA_TAP_SPOT "tap \"Startup/Main Canvas/MainRoot/GameScene/Hud/Guide/Spot\"\n"

// Needed after a win on the pages that show what comes later: play_won, victory_chest and
// victory_star_double. The unlock_showcase pages leave it out, because the dialog it closes is
// their picture. The button is waited for before the tap, and the half second between them gives
// the dialog time to settle. Placed after a win that opens no new toys, it would wait for a button
// that does not come.
#define ZINDORA_TAP_UNLOCKED                                                    \
    "until \"Startup/Main Canvas/TopRoot/Unlocknewitems/Content/Receive\" 10\n" \
    "wait 0.5\n"                                                                \
    "tap \"Startup/Main Canvas/TopRoot/Unlocknewitems/Content/Receive\"\n"

// A player this far on is offered a gift pack on arriving home; pages of other screens decline it,
// and wait for the note of an achievement reached on the way to leave.
#define ZINDORA_DECLINE_GIFT                                  \
    "until \"Startup/Main Canvas/TopRoot/GiftPop/Close\" 5\n" \
    "wait 0.6\n"                                              \
    "tap \"Startup/Main Canvas/TopRoot/GiftPop/Close\"\n"     \
    "gone GiftPop 2\n"                                        \
    "gone AchiveFinishedTips 10\n"

// The player of a page read the welcome mail before, so the mail box does not pop up on arrival;
// the mail pages leave it out.
// A level past the ice-breaking offer's level starts with no hints and these coins; the offer
// stands once the level-start dialog's play is tapped.
#define ZINDORA_ICE_BREAKING(coins)                                                         \
    "set User.showElementWholeGuideStatus 3\nset User.maxlv 20\nset Bag.prop.Money " coins  \
    "\nset Bag.prop.Hint 0\nstart _SceneTemplates/Startup\nwait 0.1\nplay 21\n"             \
    "until \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay\" 10\nwait 1\n" \
    "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay\"\n"              \
    "until PropIceBreakingGiftDialog 5\nwait 1\n"

// Two layers of quoting meet here. The compiler turns \\\" into \", which the script reads as a
// quote inside its quoted value, so the first line sets the list ["1"] and the second the object
// {"Id":"1","Status":1}. The id in the list, in the key Mail.mails.1 and in the object has to be
// the same. It stands before the first wait for the home page, because the pop-up would come on
// arrival, and after a device command, as in ZINDORA_ROYAL_SEASON, so that it applies to that
// phone. mail_box_empty uses it too, since its box must have nothing waiting.
#define ZINDORA_WELCOME_READ             \
    "set Mail.mailIds \"[\\\"1\\\"]\"\n" \
    "set Mail.mails.1 \"{\\\"Id\\\":\\\"1\\\",\\\"Status\\\":1}\"\n"

// A main pass season that the save holds and the service runs, six points in; on the home page, with
// nothing popping up by itself, the player opens the pass. Each page plays on a phone of its own.
#define ZINDORA_ROYAL_SEASON(phone, festival)                                                           \
    "device " phone "\n" ZINDORA_WELCOME_READ                                                           \
    "set User.maxlv 12\nset RoyalPassActivity.issue Winter27\nset RoyalPassActivity.activityState 1\n"  \
    "set RoyalPassActivity.scores \"{\\\"Winter27\\\":6}\"\n"                                           \
    "server pass Winter27 -86400 604800\nrestart\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT             \
    "constant royalPassActivityUnlockLv 5\nconstant autoEjectDialogMaxNum 0\nscene MainScene\nwait 2\n" \
    "passlook " festival                                                                                \
    "\n"                                                                                                \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/Passes/RoyalPass\"\n" \
    "until \"Startup/Main Canvas/TopRoot/" festival "_RoyalPassActivityDialog/Close\" 5\nwait 5\n"
// Both arguments must be string literals, as they are joined to the text around them. With
// "Halloween" and "Buy/Activate" the path ends in
// TopRoot/Halloween_RoyalPassActivityDialog/Content/Buy/Activate. The button is given from Content
// downwards; Close lies beside Content, which is why ZINDORA_ROYAL_CLOSE spells out its own path.
// The dialog has to be open already, as ZINDORA_ROYAL_SEASON leaves it, and the second at the end
// lets whatever the tap opens settle before the next command or the picture.
#define ZINDORA_ROYAL_TAP(festival, button) \
    "tap \"Startup/Main Canvas/TopRoot/" festival "_RoyalPassActivityDialog/Content/" button "\"\nwait 1\n"
// The pass closed again, back on the home page.
#define ZINDORA_ROYAL_CLOSE(festival)             \
    "tap \"Startup/Main Canvas/TopRoot/" festival \
    "_RoyalPassActivityDialog/Close\"\n"          \
    "gone " festival "_RoyalPassActivityDialog 3\n"
// The offer bought at once, and the purchase handed out.
#define ZINDORA_ROYAL_BUY(festival)                    \
    ZINDORA_ROYAL_TAP(festival, "Buy/Activate")        \
    "billing ok\n"                                     \
    "tap \"Startup/Main Canvas/TopRoot/" festival      \
    "_RoyalPassActivityActivateDialog/Content/Buy\"\n" \
    "until " festival "_RoyalPassActivityBuySuccessRewardsDialog 5\nwait 1\n"
// The main pass's pages in one look, as a player reaches them: the dialog with its track, the
// offer, the help, the purchase handed out, the store's row and the failure screen's banner.
#define ZINDORA_ROYAL_PAGES(suffix, festival)                                                               \
    GalleryPage{"royal_pass" suffix, ZINDORA_ROYAL_SEASON("royal_pass" suffix, festival)},                \
        GalleryPage{"royal_pass_offer" suffix,                                                           \
                    ZINDORA_ROYAL_SEASON("royal_pass_offer" suffix, festival)                            \
                        ZINDORA_ROYAL_TAP(festival, "Buy/Activate")},                                    \
        GalleryPage{"royal_pass_help" suffix,                                                            \
                    ZINDORA_ROYAL_SEASON("royal_pass_help" suffix, festival)                             \
                        ZINDORA_ROYAL_TAP(festival, "Header/Help")},                                     \
        GalleryPage{"royal_pass_bought" suffix,                                                          \
                    ZINDORA_ROYAL_SEASON("royal_pass_bought" suffix, festival) ZINDORA_ROYAL_BUY(festival)}, \
        GalleryPage{"royal_pass_store" suffix,                                                           \
                    ZINDORA_ROYAL_SEASON("royal_pass_store" suffix, festival) ZINDORA_ROYAL_CLOSE(festival) \
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Shop\"\nuntil ShopPage 2\nwait 1\n"}, \
        GalleryPage { \
        "royal_pass_banner" suffix,                                                                         \
            ZINDORA_ROYAL_SEASON("royal_pass_banner" suffix, festival)                                      \
                ZINDORA_ROYAL_CLOSE(festival) "play 13\nlose\nuntil FailureDialog 5\nwait 1.5\n"            \
    }
// The short pass's issue starts on the first home visit once the clock is synced; its entrance
// opens the dialog.
#define ZINDORA_SHORT_PASS                                                                      \
    "set User.maxlv 70\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT                               \
    "wait 2\n"                                                                                  \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/ShortPass\"\n" \
    "until ShortBattlePassDialog 5\nwait 1.5\n"
// Follows ZINDORA_SHORT_PASS on the pages that go on elsewhere, short_pass_banner and
// short_pass_store. The wait for the dialog to be gone matters as much as the tap: a dialog still
// closing lies over the home page, and the next tap, such as the one on Shop, could land on it.
// The name given to gone has to be the dialog's node name, the same as in the path above it.
#define ZINDORA_CLOSE_SHORT_PASS                                        \
    "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassDialog/Close\"\n" \
    "gone ShortBattlePassDialog 3\n"
// The album opened from its entrance on the home page.
#define ZINDORA_OPEN_ALBUM                                                                       \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/CardSystem\"\n" \
    "until CardSystemDialog 3\nwait 1\n"

// A player on level 12 with the first page of the album full and its reward taken, and three cards
// of the second page, one of them twice.
#define ZINDORA_ALBUM_CARDS                                                                          \
    "set User.maxlv 12\nset CardSystem.isGuid 1\nset CardSystem.getRewardGroup [1]\n"                \
    "set CardSystem.cards \"{\\\"101\\\":2,\\\"102\\\":1,\\\"103\\\":1,\\\"104\\\":1,\\\"105\\\":1," \
    "\\\"106\\\":1,\\\"201\\\":2,\\\"202\\\":1,\\\"204\\\":1}\"\n"

// The service mails the player a gift, and the home page, shown again, fetches it.
#define ZINDORA_SERVER_MAIL                                                                         \
    "server mail 1000001 0|250,10|1 \"Sorry, {UserName}!\" \"We fixed a bug.{n}Here is a gift.\"\n" \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Shop\"\nwait 0.5\n"                        \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Home\"\nwait 1\n"

// Expects the home page in front with no mail box open. mail_box and mail_letter therefore close
// the box that popped up on arrival and wait for it to be gone; otherwise the wait for MailsDialog
// here would be met by the old box. The pages of a team's lives come back through Bottom/Home and
// wait for the red dot first, so that the lives have arrived before the box is opened. The wait
// ends as soon as the dialog exists, so callers add a pause of their own for its opening.
#define ZINDORA_OPEN_MAIL_BOX                                                                            \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/ToolBar/Show/Mail\"\n" \
    "until MailsDialog 2\n"

// A player joins the open team "Toy Box Heroes" and asks it for lives; two mates help.
#define ZINDORA_ASK_TEAM_FOR_LIVES                                                                           \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Team\"\n"                                           \
    "until \"Startup/Main Canvas/TopRoot/RankNameDialog/Panel/Content/Name\" 5\nwait 0.5\n"                  \
    "tap \"Startup/Main Canvas/TopRoot/RankNameDialog/Panel/Content/Name\"\ntype Sam\n"                      \
    "tap \"Startup/Main Canvas/TopRoot/RankNameDialog/Panel/Content/Ok\"\n"                                  \
    "until \"Startup/Main Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamList\" 5\ngone "              \
    "\"Startup/Main Canvas/TopRoot/TeamMask\" 5\n"                                                           \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/TeamPage/Nav/Search\"\nuntil \"Startup/Main "      \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamSearch/Card/Content/Go\" 3\n"                      \
    "tap \"Startup/Main "                                                                                    \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamSearch/Card/Content/Name\"\ntype Toy\n"            \
    "tap \"Startup/Main "                                                                                    \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamSearch/Card/Content/Go\"\ngone \"Startup/Main "    \
    "Canvas/TopRoot/TeamMask\" 5\n"                                                                          \
    "until \"Startup/Main "                                                                                  \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamSearch/Card/Content/List/Content/TeamItem/Root/"   \
    "Join\" 2\n"                                                                                             \
    "tap \"Startup/Main "                                                                                    \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamSearch/Card/Content/List/Content/TeamItem/Root/"   \
    "Join\"\n"                                                                                               \
    "until \"Startup/Main Canvas/TopRoot/TeamJoinDialog/Panel/Content/Join\" 3\nwait 1\n"                    \
    "tap \"Startup/Main Canvas/TopRoot/TeamJoinDialog/Panel/Content/Join\"\ngone TeamJoinDialog 3\n"         \
    "until \"Startup/Main "                                                                                  \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamBoard/Card/Content/Header/Ask/Button\" 5\n"        \
    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 1\n"                                              \
    "tap \"Startup/Main "                                                                                    \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamBoard/Card/Content/Header/Ask/Button\"\n"          \
    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\n"                                                      \
    "until \"Startup/Main "                                                                                  \
    "Canvas/MainRoot/MainScene/Content/TeamPage/Pages/TeamBoard/Card/Content/Header/Ask/Button/Wait/Time\" " \
    "3\n"                                                                                                    \
    "server mate help\nserver mate help\n"
// The Team tab of a named player past its level, with the first load answered.
#define ZINDORA_TEAM "Startup/Main Canvas/MainRoot/MainScene/Content/TeamPage"
// The base of ZINDORA_JOIN_TEAM and ZINDORA_LEAD_TEAM as well, so a change here reaches their
// pages too. The account is named beforehand, which spares these pages the name dialog that
// ZINDORA_ASK_TEAM_FOR_LIVES fills in by typing. Waiting for the list alone would not do: TeamMask
// can still lie over the page and catch the next tap, so its going is awaited as well.
// ZINDORA_TEAM is a bare path without quotes; the piece before it opens the quote and the piece
// after it closes it, as in until \"" ZINDORA_TEAM "/Pages/TeamList\" 5.
#define ZINDORA_OPEN_TEAM                                                 \
    ZINDORA_WELCOME_READ                                                  \
    "set User.maxlv 160\nset Account.name Ann\nset Bag.prop.Money 1500\n" \
    "until HomePage 10\n" ZINDORA_DECLINE_GIFT                            \
    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Team\"\n"        \
    "until \"" ZINDORA_TEAM                                               \
    "/Pages/TeamList\" 5\n"                                               \
    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 0.5\n"
// ...and a member of the first team listed, on its board.
#define ZINDORA_JOIN_TEAM                                                                 \
    ZINDORA_OPEN_TEAM                                                                     \
    "tap \"" ZINDORA_TEAM                                                                 \
    "/Pages/TeamList/Card/Content/List/Content/TeamItem/Root/Join\"\n"                    \
    "until \"Startup/Main Canvas/TopRoot/TeamJoinDialog/Panel/Content/Join\" 3\nwait 1\n" \
    "tap \"Startup/Main Canvas/TopRoot/TeamJoinDialog/Panel/Content/Join\"\n"             \
    "until \"" ZINDORA_TEAM "/Pages/TeamBoard\" 3\ngone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\n"
// ...or the leader of a closed team of its own, with two applications waiting.
#define ZINDORA_LEAD_TEAM                                                     \
    ZINDORA_OPEN_TEAM                                                         \
    "tap \"" ZINDORA_TEAM "/Nav/Create\"\nuntil \"" ZINDORA_TEAM              \
    "/Pages/TeamCreate\" 3\n"                                                 \
    "tap \"" ZINDORA_TEAM                                                     \
    "/Pages/TeamCreate/Card/Content/Name\"\ntype Owl House\n"                 \
    "tap \"" ZINDORA_TEAM                                                     \
    "/Pages/TeamCreate/Card/Content/Limits/Type/Right\"\n"                    \
    "tap \"" ZINDORA_TEAM                                                     \
    "/Pages/TeamCreate/Card/Content/Create\"\n"                               \
    "until \"" ZINDORA_TEAM                                                   \
    "/Pages/TeamBoard\" 5\ngone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\n" \
    "server mate apply\nwait 1\nserver mate apply\n"

// The brush-stroke game of a player who has seen its guide.
#define ZINDORA_BRUSH_GAME                                                                             \
    "set Other.parkTickets "                                                                           \
    "\"{\\\"BrushstrokeEliminate\\\":{\\\"playCount\\\":3,\\\"day\\\":1,\\\"playFirst\\\":false}}\"\n" \
    "set User.maxlv 3\nuntil HomePage 10\nwait 2\nscene GameBrushstrokeEliminateScene\n"

// Returns a view of the table, not a copy. The pages live as long as the program, so a caller may
// keep the span or the texts in it and has nothing to free. Each script starts from scratch and
// sets up what it needs, such as levels, coins or mails, before the home page is awaited, because
// much of what pops up there is decided on arrival. Where a value is changed after that, a restart
// or a fresh scene command usually follows so that it takes effect.
std::span<const GalleryPage> GalleryPages() {
    // Static, because the returned span would otherwise point into an array that ends with the
    // call. The array's length is deduced from the entries, so a page is added by writing it. Each
    // ZINDORA_ROYAL_PAGES stands for six entries: the suffix "_halloween" gives
    // royal_pass_halloween, royal_pass_offer_halloween and so on, with the page's name also naming
    // its phone. Waits are tuned to what they catch: effects_magnet stops at 9.4 s, 1.4 s into the
    // third act of 4 s. Clock steps are in seconds: 2682000 is 31 days and an hour, 26179200 is
    // 303 days and 30499200 is 353 days.
    static constexpr std::array kPages{
        GalleryPage{"msg_box", "wait 0.1\nscene DialogSamples MsgBox\nwait 1\n"},
        GalleryPage{"msg_box_two", "wait 0.1\nscene DialogSamples MsgBoxTwo\nwait 1\n"},
        GalleryPage{"retry_dialog", "wait 0.1\nscene DialogSamples Retry\nwait 1\n"},
        GalleryPage{"msg_tip", "wait 0.1\nscene DialogSamples Tip\nwait 1\n"},
        GalleryPage{"bubble_tips", "wait 0.1\nscene DialogSamples Bubble\nwait 0.6\n"},
        GalleryPage{"reward_tip", "wait 0.1\nscene DialogSamples RewardTip\nwait 0.6\n"},
        GalleryPage{"waiting_dialog", "wait 0.1\nscene DialogSamples Waiting\nwait 1\n"},
        GalleryPage{"black_cut", "wait 0.1\nscene DialogSamples BlackCut\nwait 0.45\n"},
        GalleryPage{"game_guide", "wait 0.1\nscene DialogSamples Guide\nwait 1\n"},
        GalleryPage{"ad_break_box", "wait 0.1\nscene DialogSamples AdBreak\nwait 1\n"},
        GalleryPage{"skin", "start _SceneTemplates/SkinSheet\nwait 0.5\n"},
        GalleryPage{"home", ZINDORA_WELCOME_READ
                    "set Bag.prop.Money 2450\nset User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "wait 1\n"},
        GalleryPage{"home_shop",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 0.5\ntap \"Startup/Main "
                                         "Canvas/MainRoot/MainScene/Bottom/Shop\"\nwait 1\n"},
        GalleryPage{"home_energy", ZINDORA_WELCOME_READ
                    "set Bag.prop.Energy 0\n"
                    "set User.maxlv 23\n"
                    "until HomePage 10\n" ZINDORA_DECLINE_GIFT "wait 0.5\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LevelButton\"\n"
                    "wait 1\n"},
        // The effects showcase shows each act for 4 s; each page waits into one of them.
        GalleryPage{"effects_board", "start _SceneTemplates/EffectsScene\nwait 1.85\n"},
        GalleryPage{"effects_chests", "start _SceneTemplates/EffectsScene\nwait 5.2\n"},
        GalleryPage{"effects_chest_open", "start _SceneTemplates/EffectsScene\nwait 5.75\n"},
        GalleryPage{"effects_chest_shine", "start _SceneTemplates/EffectsScene\nwait 7.6\n"},
        GalleryPage{"effects_magnet", "start _SceneTemplates/EffectsScene\nwait 9.4\n"},
        GalleryPage{"effects_wand", "start _SceneTemplates/EffectsScene\nwait 13.1\n"},
        GalleryPage{"effects_rewards", "start _SceneTemplates/EffectsScene\nwait 16.5\n"},
        GalleryPage{"play_pile", "start _SceneTemplates/Startup\nwait 0.1\nplay 3\nwait 3\n"},
        GalleryPage{"play_tray_full", "start _SceneTemplates/Startup\nwait 0.1\nplay 4\nlose\nwait 0.5\n"},
        // A won level's result, once its new toys have been taken: the victory with its buttons.
        GalleryPage{"play_won",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwin\n" ZINDORA_TAP_UNLOCKED
                    "until \"Startup/Main Canvas/TopRoot/VictoryDialog/Content/Buttons/Next\" 15\nwait 1\n"},
        // The brush-stroke game: a layer in play, a full stroke being cleared, a short one's
        // seconds on their way to the clock, and the quit box.
        GalleryPage{"brush_play", ZINDORA_WELCOME_READ ZINDORA_BRUSH_GAME "brush landed\nwait 0.5\n"},
        GalleryPage{"brush_clearing", ZINDORA_WELCOME_READ ZINDORA_BRUSH_GAME "brush layer\nwait 0.35\n"},
        GalleryPage{"brush_penalty", ZINDORA_WELCOME_READ ZINDORA_BRUSH_GAME "brush short\nwait 0.7\n"},
        GalleryPage{
            "brush_quit", ZINDORA_WELCOME_READ ZINDORA_BRUSH_GAME
            "brush landed\ntap \"Startup/Main Canvas/MainRoot/GameBrushstrokeEliminateScene/Hud/Top/Close\"\n"
            "wait 1\n"},
        // The loading screen, held by a slow login.
        GalleryPage{"loading", "server delay /connect/token 10\nwait 2\n"},
        // The home page's dialogs open once the banner of the tasks that the set level reached has gone.
        GalleryPage{"settings_dialog",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/SettingsDialog\nwait 0.6\n"},
        GalleryPage{
            "settings_languages", ZINDORA_WELCOME_READ
            "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
            "wait 3.5\ndialog Templates/SettingsDialog\nwait 0.6\n"
            "tap \"Startup/Main Canvas/TopRoot/SettingsDialog/Panel/Content/Language/Expand\"\nwait 0.3\n"},
        GalleryPage{"rank_name_dialog", ZINDORA_WELCOME_READ
                    "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT "wait 3.5\ndialog "
                    "Templates/SceneMain/RankNameDialog\nwait 0.6\n"},
        // The operators' login notice pops up at home at the start after it was published (before
        // the level from which gift packs would take the pop-up budget).
        GalleryPage{"notice_dialog", ZINDORA_WELCOME_READ
                    "server notices tests/fixtures/notices/notices.json\n"
                    "set User.maxlv 5\n"
                    "until HomePage 10\n"
                    "wait 3.5\n"
                    "restart\n"
                    "until \"Startup/Main Canvas/TopRoot/NoticeDialog/Panel/Content/Ok\" 10\n"
                    "wait 0.6\n"},
        GalleryPage{"notice_marquee",
                    "server notices tests/fixtures/notices/notices.json\n"
                    "until \"Startup/Main Canvas/TopRoot/NoticeLEDDialog\" 10\n"
                    "wait 3\n"},
        // A hint wanted in a level past the one from which the store sells packs: its three packs
        // under the coin and ad offers.
        GalleryPage{"buy_prop", ZINDORA_WELCOME_READ
                    "set Bag.prop.Hint 0\nstart _SceneTemplates/Startup\nwait 0.1\nset User.curlv 9\n"
                    "set User.maxlv 9\nset User.surHintAdNum 3\nplay 10\n" ZINDORA_TAP_LEVEL_START
                    "wait 3\ntap \"Startup/Main Canvas/MainRoot/GameScene/Hud/Props/Hint\"\n"
                    "until \"Startup/Main Canvas/TopRoot/BuyPropDialog/Close\" 3\nwait 1\n"},
        GalleryPage{"buy_prop_no_ad",
                    "set User.surFreeGoldNum 3\nwait 0.1\nscene DialogSamples BuyPropNoAd\nwait 1\n"},
        // The last hint used in a level: its refill from the store.
        GalleryPage{"buy_prop_refill", ZINDORA_WELCOME_READ
                    "set Bag.prop.Hint 1\nstart _SceneTemplates/Startup\nwait 0.1\nset User.curlv 9\n"
                    "set User.maxlv 9\nplay 10\n" ZINDORA_TAP_LEVEL_START
                    "wait 3\ntap \"Startup/Main Canvas/MainRoot/GameScene/Hud/Props/Hint\"\n"
                    "until \"Startup/Main Canvas/TopRoot/PropNotEnoughDialog/Content/Buy\" 3\nwait 1\n"},
        GalleryPage{"reward_dialog", "wait 0.1\nscene DialogSamples Reward\nwait 1.5\n"},
        GalleryPage{"reward_chest", "wait 0.1\nscene DialogSamples RewardChest\nwait 2.5\n"},
        GalleryPage{"older_reward_dialog", "wait 0.1\nscene DialogSamples OlderReward\nwait 1\n"},
        GalleryPage{"energy_dialog", "wait 0.1\nscene DialogSamples Energy\nwait 1\n"},
        GalleryPage{"home_life",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 0.5\ntap \"Startup/Main "
                                         "Canvas/MainRoot/MainScene/Bottom/Life\"\nwait 1\n"},
        // The mail box: the welcome gift popped up on arrival, then with a server mail beside it,
        // one mail opened, and the box empty.
        GalleryPage{"mail_box_welcome", "set User.maxlv 3\nuntil MailsDialog 10\nwait 1\n"},
        GalleryPage{
            "mail_box",
            "set User.maxlv 3\nuntil MailsDialog 10\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/MailsDialog/Close\"\ngone MailsDialog 2\n" ZINDORA_SERVER_MAIL
                ZINDORA_OPEN_MAIL_BOX "wait 1\n"},
        GalleryPage{
            "mail_letter",
            "set User.maxlv 3\nuntil MailsDialog 10\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/MailsDialog/Close\"\ngone MailsDialog 2\n" ZINDORA_SERVER_MAIL
                ZINDORA_OPEN_MAIL_BOX "wait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/MailsDialog/Content/List/Content/Mail1/Root\"\n"
            "wait 1\n"},
        GalleryPage{"mail_box_empty", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\nwait 1\n" ZINDORA_OPEN_MAIL_BOX "wait 1\n"},
        // A team's lives: the ask button counting down, the lives in the mail box and one opened,
        // and the life tab's list.
        GalleryPage{"team_ask_lives", ZINDORA_WELCOME_READ
                    "set User.maxlv 60\nset Bag.prop.Energy 1\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                        ZINDORA_ASK_TEAM_FOR_LIVES "wait 1\n"},
        GalleryPage{"mail_box_lives", ZINDORA_WELCOME_READ
                    "set User.maxlv 60\nset Bag.prop.Energy 1\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                        ZINDORA_ASK_TEAM_FOR_LIVES
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Home\"\n"
                    "until \"Startup/Main "
                    "Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/ToolBar/Show/Mail/RedDot\" 5\n"
                    "wait 0.5\n" ZINDORA_OPEN_MAIL_BOX "wait 1\n"},
        GalleryPage{"mail_letter_life", ZINDORA_WELCOME_READ
                    "set User.maxlv 60\nset Bag.prop.Energy 1\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                        ZINDORA_ASK_TEAM_FOR_LIVES
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Home\"\n"
                    "until \"Startup/Main "
                    "Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/ToolBar/Show/Mail/RedDot\" 5\n"
                    "wait 0.5\n" ZINDORA_OPEN_MAIL_BOX "wait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/MailsDialog/Content/List/Content/Mail0/Root\"\n"
                    "wait 1\n"},
        GalleryPage{
            "life_tab_lives", ZINDORA_WELCOME_READ
            "set User.maxlv 60\nset Bag.prop.Energy 1\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                ZINDORA_ASK_TEAM_FOR_LIVES "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Life\"\n"
            "until \"Startup/Main "
            "Canvas/MainRoot/MainScene/Content/LifePage/Card/Content/List/Content/Life1/Root/Take\" 5\n"
            "wait 1\n"},
        // The life tab when the service cannot be reached.
        GalleryPage{"life_offline", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\nwait 1\n"
                    "constant teamUnlockLv 2\nserver fail /team/GetMyTeam\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Life\"\nwait 2\n"},
        GalleryPage{"home_team",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 0.5\ntap \"Startup/Main "
                                         "Canvas/MainRoot/MainScene/Bottom/Team\"\nwait 1\n"},
        GalleryPage{"team_locked", ZINDORA_WELCOME_READ
                    "set User.maxlv 19\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Team\"\nwait 1\n"},
        GalleryPage{"team_offline", ZINDORA_WELCOME_READ
                    "set User.maxlv 23\nset Account.name Ann\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "server down\ntap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Team\"\n"
                    "until \"" ZINDORA_TEAM "/NetworkTip/Card\" 8\nwait 0.5\n"},
        GalleryPage{"team_list", ZINDORA_OPEN_TEAM "wait 0.5\n"},
        GalleryPage{"team_search", ZINDORA_OPEN_TEAM
                    "tap \"" ZINDORA_TEAM "/Nav/Search\"\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamSearch/Card/Content/Name\"\ntype Los\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamSearch/Card/Content/Go\"\n"
                    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 0.5\n"},
        GalleryPage{"team_search_none", ZINDORA_OPEN_TEAM
                    "tap \"" ZINDORA_TEAM "/Nav/Search\"\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamSearch/Card/Content/Name\"\ntype Nobody\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamSearch/Card/Content/Go\"\n"
                    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 0.5\n"},
        GalleryPage{"team_join_dialog", ZINDORA_OPEN_TEAM
                    "tap \"" ZINDORA_TEAM "/Pages/TeamList/Card/Content/List/Content/TeamItem/Root/Join\"\n"
                    "until \"Startup/Main Canvas/TopRoot/TeamJoinDialog/Panel/Content/Join\" 3\nwait 1.5\n"},
        GalleryPage{"team_create", ZINDORA_OPEN_TEAM
                    "tap \"" ZINDORA_TEAM "/Nav/Create\"\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamCreate/Card/Content/Name\"\ntype Owl House\n"
                    "tap \"" ZINDORA_TEAM "/Pages/TeamCreate/Card/Content/Limits/Level/Right\"\nwait 0.5\n"},
        GalleryPage{"team_badges", ZINDORA_OPEN_TEAM "tap \"" ZINDORA_TEAM "/Nav/Create\"\n"
                                                     "tap \"" ZINDORA_TEAM
                                                     "/Pages/TeamCreate/Card/Content/Badge\"\nwait 1\n"},
        GalleryPage{"team_board", ZINDORA_JOIN_TEAM
                    "server mate chat\nwait 1\nserver mate ask\nwait 1\n"
                    "server mate post\nwait 1\nserver mate join\nwait 1\nserver mate leave\nwait 20\n"},
        GalleryPage{"team_my_team",
                    ZINDORA_JOIN_TEAM "tap \"" ZINDORA_TEAM "/Nav/MyTeam\"\n"
                                      "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 1\n"},
        GalleryPage{"team_info_dialog", ZINDORA_JOIN_TEAM
                    "tap \"" ZINDORA_TEAM "/Nav/MyTeam\"\n"
                    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 1\n"
                    "tap \"" ZINDORA_TEAM "/Pages/MyTeam/Card/Content/Header/Info\"\nwait 1\n"},
        GalleryPage{"team_requests",
                    ZINDORA_LEAD_TEAM "tap \"" ZINDORA_TEAM "/Nav/Requests\"\n"
                                      "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 1\n"},
        GalleryPage{
            "team_edit_dialog", ZINDORA_LEAD_TEAM
            "tap \"" ZINDORA_TEAM "/Nav/MyTeam\"\n"
            "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 1\n"
            "tap \"" ZINDORA_TEAM "/Pages/MyTeam/Card/Content/Header/Info\"\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/MyTeamInfoDialog/Panel/Content/Buttons/Edit\"\nwait 1\n"},
        GalleryPage{"team_kick", ZINDORA_LEAD_TEAM
                    "tap \"" ZINDORA_TEAM "/Nav/Requests\"\n"
                    "until \"" ZINDORA_TEAM
                    "/Pages/TeamJoinRequest/Card/Content/List/Content/JoinRequestItem/Root/Yes\" 5\n"
                    "tap \"" ZINDORA_TEAM
                    "/Pages/TeamJoinRequest/Card/Content/List/Content/JoinRequestItem/Root/Yes\"\n"
                    "gone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 11\n"
                    "tap \"" ZINDORA_TEAM
                    "/Nav/MyTeam\"\ngone \"Startup/Main Canvas/TopRoot/TeamMask\" 5\nwait 16\n"
                    "tap \"" ZINDORA_TEAM "/Pages/MyTeam/Card/Content/List/Content/MemberItem/Root\"\n"
                    "until \"Startup/Main Canvas/TopRoot/TeamMemberKick/Panel/Kick\" 2\nwait 0.3\n"},
        GalleryPage{"home_rank",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 0.5\ntap \"Startup/Main "
                                         "Canvas/MainRoot/MainScene/Bottom/Rank\"\nwait 1\n"},
        // The star chest full on the home page, and opened.
        GalleryPage{"home_star_chest", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nset Chest.id 1\nset Chest.num 300\nuntil HomePage 10\n"
                    "wait 1.5\n"},
        GalleryPage{"home_star_chest_open", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nset Chest.id 1\nset Chest.num 300\nuntil HomePage 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/TopBottom/Chests/Stars\"\n"
                    "until RewardUnifyDialog 5\nwait 2\n"},
        // One account on two phones, so that both panels hold a save.
        GalleryPage{"login_comparison_dialog", ZINDORA_WELCOME_READ
                    "wait 6\n"
                    "set User.maxlv 23\n"
                    "set Bag.prop.Money 2450\n"
                    "restart\n"
                    "wait 6\n"
                    "dialog Templates/SettingsDialog\n"
                    "wait 0.6\n"
                    "tap \"Startup/Main Canvas/TopRoot/SettingsDialog/Panel/Content/Login/Buttons/Google\"\n"
                    "wait 1\n"
                    "tap \"Startup/Main Canvas/SuperRoot/SignInSheet/Content/Name\"\n"
                    "type Marta\n"
                    "tap \"Startup/Main Canvas/SuperRoot/SignInSheet/Content/SignIn\"\n"
                    "wait 6\n"
                    "device second\n"
                    "wait 6\n"
                    "set User.maxlv 4\n"
                    "restart\n"
                    "wait 6\n"
                    "dialog Templates/SettingsDialog\n"
                    "wait 0.6\n"
                    "tap \"Startup/Main Canvas/TopRoot/SettingsDialog/Panel/Content/Login/Buttons/Google\"\n"
                    "wait 1\n"
                    "tap \"Startup/Main Canvas/SuperRoot/SignInSheet/Content/Name\"\n"
                    "type Marta\n"
                    "tap \"Startup/Main Canvas/SuperRoot/SignInSheet/Content/SignIn\"\n"
                    "until \"Startup/Main Canvas/TopRoot/LoginComparisonDialog/Panel/Content/Sure\" 6\n"
                    "wait 0.6\n"},
        GalleryPage{"login_dialog",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/Login/LoginDialog\nwait 0.6\n"},
        GalleryPage{"user_detail_dialog",
                    ZINDORA_WELCOME_READ "set User.maxlv 23\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/Login/UserDetailInfoDialog\nwait 0.6\n"},
        GalleryPage{"ad_card", ZINDORA_WELCOME_READ
                    "set Bag.prop.Energy 0\n"
                    "set User.maxlv 23\n"
                    "until HomePage 10\n" ZINDORA_DECLINE_GIFT "wait 0.5\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LevelButton\"\n"
                    "wait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/EnergyDialog/Content/Ad\"\n"
                    "wait 0.5\n"},
        GalleryPage{"house_video", ZINDORA_WELCOME_READ "set User.maxlv 23\n"
                                                        "until HomePage 10\n"
                                                        "clock 301\n"
                                                        "wait 0.1\n"
                                                        "background\n"
                                                        "clock 61\n"
                                                        "wait 0.1\n"
                                                        "foreground\n"
                                                        "until AdvertisingDialog 1\n"
                                                        "wait 1.5\n"},
        GalleryPage{"ad_banner", "start _SceneTemplates/Startup\nwait 0.1\nplay 5\n" ZINDORA_TAP_LEVEL_START
                                 "ads banner on\nwait 1\n"},
        GalleryPage{"play_hud", ZINDORA_WELCOME_READ
                    "set User.curlv 9\nset User.maxlv 9\nstart _SceneTemplates/Startup\nwait 0.1\nplay "
                    "10\n" ZINDORA_TAP_LEVEL_START "wait 3\ntap 280 340\nwait 1\n"},
        GalleryPage{"play_tutorial_hand", "start _SceneTemplates/Startup\nwait 0.1\nplay 1\nwait 2.2\n"},
        GalleryPage{"play_pause_dialog", ZINDORA_WELCOME_READ
                    "set User.curlv 9\nset User.maxlv 9\nstart _SceneTemplates/Startup\nwait 0.1\nplay "
                    "10\n" ZINDORA_TAP_LEVEL_START
                    "wait 3\ntap \"Startup/Main Canvas/MainRoot/GameScene/Hud/Top/Pause\"\nwait 1\n"},
        // A play after the first, so that the guide stands aside: two cubes in the tray.
        GalleryPage{"cube_game", ZINDORA_WELCOME_READ
                    "set Other.parkTickets "
                    "\"{\\\"MagicCube\\\":{\\\"playCount\\\":3,\\\"day\\\":1,\\\"playFirst\\\":false}}\"\n"
                    "set User.maxlv 2\nuntil HomePage 10\nwait 1\nscene GameMagicCubeScene\nwait 1\n"
                    "tap 360 560\nwait 0.4\ntap 300 700\nwait 1\n"},
        GalleryPage{
            "user_level_up",
            "start _SceneTemplates/Startup\nset UserLevelReward.userScore 8\nwait 0.1\nplay 1\ntaps 6\n"
            "until UseLevelRewardDialog 5\nwait 1\n"},
        GalleryPage{"medal_reached", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nset User.sumStar 30\nuntil MedalFinishedTips 10\nwait 0.5\n"},
        GalleryPage{
            "medal_guide", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nset User.sumStar 30\nuntil HomePage 10\nwait 3.5\n"
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/Medal\"\nuntil "
            "MedalGuideInside 2\nwait 1\n"},
        GalleryPage{"medal_dialog", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nset User.sumStar 30\nset User.isFirstEnterMedal 0\nuntil HomePage 10\n"
                    "wait 3.5\ntap \"Startup/Main "
                    "Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/Medal\"\nuntil "
                    "SelectMedalDialog 2\nwait 1\n"},
        GalleryPage{
            "medal_desc", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/Medal/MedalDescDialog\nwait 0.6\n"},
        GalleryPage{"achievement_reached",
                    ZINDORA_WELCOME_READ "set User.maxlv 5\nuntil AchiveFinishedTips 10\nwait 0.5\n"},
        GalleryPage{"achievements",
                    ZINDORA_WELCOME_READ "set User.maxlv 5\nuntil HomePage 10\nwait 3.5\ntap \"Startup/Main "
                                         "Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/Tasks\"\n"
                                         "until AchiveLayer 2\nwait 1\n"},
        GalleryPage{"achievement_unfinished", ZINDORA_WELCOME_READ
                    "set User.maxlv 5\nuntil HomePage 10\nwait 3.5\ntap \"Startup/Main "
                    "Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/Tasks\"\n"
                    "until AchiveLayer 2\nwait 1\ntap \"Startup/Main "
                    "Canvas/TopRoot/AchiveLayer/Content/List/Content/Task1/Root\"\nuntil AchiveUnFinished "
                    "2\nwait 0.6\n"},
        GalleryPage{
            "festival_halloween", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nuntil HomePage 10\nclock 26179200\nrestart\nuntil HomePage 10\nwait 1\n"},
        GalleryPage{
            "festival_christmas", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nuntil HomePage 10\nclock 30499200\nrestart\nuntil HomePage 10\nwait 1\n"},
        GalleryPage{"level_start",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 7\nuntil LevelStartDialog 10\nwait 1\n"},
        GalleryPage{"level_start_magnet",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 16\nuntil LevelStartDialog 10\nwait 1\n"},
        // Both opened from the level-start dialog, as a player opens them.
        GalleryPage{"booster_help",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 12\nuntil LevelStartDialog 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/Booster/Help\"\n"
                    "until BoosterHelpDialog 5\nwait 1\n"},
        GalleryPage{"magnet_dialog",
                    "set Bag.prop.Magnet 0\nstart _SceneTemplates/Startup\nwait 0.1\nplay 16\n"
                    "until LevelStartDialog 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/Magnet/Pick\"\n"
                    "until MagnetDialog 5\nwait 1\n"},
        // The level chest that the win fills, opened over the victory, with its button.
        GalleryPage{"victory_chest",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 3\nwin\n" ZINDORA_TAP_UNLOCKED
                    "until VictoryDialog 10\nuntil RewardUnifyDialog 10\nwait 1.5\n"},
        GalleryPage{
            "victory_star_double",
            "set Chest.idLv 2\nstart _SceneTemplates/Startup\nwait 0.1\nplay 6\nwin\n" ZINDORA_TAP_UNLOCKED
            "until \"Startup/Main Canvas/TopRoot/VictoryDialog/Content/Buttons/Ad\" 10\nwait 1\n"},
        GalleryPage{"victory_reward", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/VictoryRewardDialog\nwait 0.6\n"},
        GalleryPage{
            "failure_time_out",
            "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwait 140\nuntil FailureDialog 5\nwait 1\n"},
        GalleryPage{"rate_us", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/RateUsDialog\nwait 0.6\n"},
        GalleryPage{"play_special_guide",
                    "assets tests/fixtures/board\nset User.showElementWholeGuideStatus 3\n"
                    "wait 0.1\nplay 15\nwait 2\n"},
        GalleryPage{"play_whole_guide",
                    "assets tests/fixtures/board\nwait 0.1\nplay 15\nuntil GameGuideDialog 5\nwait 1\n"},
        // The boosters at work before the first tap: the wand's flash, the magnet pulling.
        GalleryPage{
            "play_wand",
            "set Booster.curGear 3\nset User.showElementWholeGuideStatus 3\nstart _SceneTemplates/Startup\n"
            "wait 0.1\nplay 12\n" ZINDORA_TAP_LEVEL_START "wait 1.3\n"},
        GalleryPage{
            "play_magnet",
            // A player who has used props before: no achievement banner over the magnet.
            "set Achieve.reachDatas \"{\\\"UsePropNum\\\":5}\"\n"
            "set Achieve.tipsDatas \"{\\\"4\\\":true}\"\n"
            "set Bag.prop.Magnet 2\nset User.showElementWholeGuideStatus 3\nstart _SceneTemplates/Startup\n"
            "wait 0.1\nplay 16\nuntil LevelStartDialog 10\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/Magnet/Pick\"\nwait 0.3\n"
            "tap \"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay\"\nwait 1.8\n"},
        GalleryPage{"play_freeze", "start _SceneTemplates/Startup\nwait 0.1\nplay 5\n" ZINDORA_TAP_LEVEL_START
                                   "wait 3\nboard freeze 10\nwait 1\n"},
        GalleryPage{"play_fuse_burst",
                    // The lesson's spot lies over each apple in turn, whatever the window's shape.
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 1\nwait 2\n" ZINDORA_TAP_SPOT
                    "wait 0.3\n" ZINDORA_TAP_SPOT "wait 0.3\n" ZINDORA_TAP_SPOT "wait 0.42\n"},
        // The bar towards the new toys filling after the win that opens them.
        GalleryPage{"unlock_progress",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 1\ntaps 9\n"
                    "until LevelUnlockProgress 10\nwait 1.2\n"},
        GalleryPage{"unlock_showcase",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 1\nwin\n"
                    "until \"Startup/Main Canvas/TopRoot/Unlocknewitems\" 5\nwait 1\n"},
        // The showcase with one, five and eight new toys, from rows of a fixture.
        GalleryPage{"unlock_showcase_one",
                    "assets tests/fixtures/unlock\nwait 0.1\nplay 2\nwin\n"
                    "until \"Startup/Main Canvas/TopRoot/Unlocknewitems\" 5\nwait 1\n"},
        GalleryPage{"unlock_showcase_five",
                    "assets tests/fixtures/unlock\nwait 0.1\nplay 3\nwin\n"
                    "until \"Startup/Main Canvas/TopRoot/Unlocknewitems\" 5\nwait 1\n"},
        GalleryPage{"unlock_showcase_eight",
                    "assets tests/fixtures/unlock\nwait 0.1\nplay 1\nwin\n"
                    "until \"Startup/Main Canvas/TopRoot/Unlocknewitems\" 5\nwait 1\n"},
        GalleryPage{"store_dialog", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/StorePopDialog\nwait 1\n"},
        GalleryPage{"store_gift_pack",
                    ZINDORA_WELCOME_READ "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "dialog Templates/StorePopDialog\nwait 1\n"},
        GalleryPage{
            "store_more_offers", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/StorePopDialog\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/More\"\nwait 0.5\n"},
        GalleryPage{
            "billing_sheet", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nbilling ask\nuntil HomePage 10\ndialog Templates/StorePopDialog\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/Offer4/Buy\"\n"
            "until BillingSheet 3\nwait 0.5\n"},
        // The service's clock a month on, inside the shipped promotion's period.
        GalleryPage{
            "store_promotion", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nserver clock 2682000\nrestart\nuntil StoreMultipleDialog 10\nwait 1\n"},
        GalleryPage{"store_promotion_offers", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nserver clock 2682000\nrestart\nuntil StoreMultipleDialog 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/StoreMultipleDialog/Content/Go\"\nwait 1\n"},
        // The card album: its guide, its pages, a page with a card shown large, the store's boxes
        // and what a box and a full page give.
        GalleryPage{"cards_guide", ZINDORA_WELCOME_READ
                    "set User.maxlv 6\nuntil HomePage 10\nwait 0.5\n" ZINDORA_OPEN_ALBUM},
        GalleryPage{"cards_guide_second", ZINDORA_WELCOME_READ
                    "set User.maxlv 6\nuntil HomePage 10\nwait 0.5\n" ZINDORA_OPEN_ALBUM
                    "tap \"Startup/Main Canvas/TopRoot/CardSystemGuid/Content/Right\"\nwait 1\n"},
        GalleryPage{"cards_album", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
                    "until HomePage 10\n" ZINDORA_DECLINE_GIFT ZINDORA_OPEN_ALBUM},
        GalleryPage{"cards_album_locked", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\nwait 0.5\n" ZINDORA_OPEN_ALBUM},
        GalleryPage{"cards_album_off",
                    ZINDORA_WELCOME_READ "set User.maxlv 6\nuntil HomePage 10\nconstant cardSystemClose "
                                         "true\nwait 0.5\n" ZINDORA_OPEN_ALBUM},
        GalleryPage{
            "cards_page", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT ZINDORA_OPEN_ALBUM
            "tap \"Startup/Main Canvas/TopRoot/CardSystemDialog/Content/Groups/List/Content/Group2\"\n"
            "until CardSystemCardsBox 3\nwait 1\n"},
        GalleryPage{
            "cards_page_done", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT ZINDORA_OPEN_ALBUM
            "tap \"Startup/Main Canvas/TopRoot/CardSystemDialog/Content/Groups/List/Content/Group1\"\n"
            "until CardSystemCardsBox 3\nwait 1\n"},
        GalleryPage{
            "cards_card", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT ZINDORA_OPEN_ALBUM
            "tap \"Startup/Main Canvas/TopRoot/CardSystemDialog/Content/Groups/List/Content/Group2\"\n"
            "until CardSystemCardsBox 3\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/CardSystemCardsBox/Content/Cards/List/Content/Card204\"\n"
            "wait 0.6\n"},
        GalleryPage{
            "cards_page_reward", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "set CardSystem.getRewardGroup []\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT ZINDORA_OPEN_ALBUM
            "tap \"Startup/Main Canvas/TopRoot/CardSystemDialog/Content/Groups/List/Content/Group1\"\n"
            "until CardSystemCardsBox 3\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/CardSystemCardsBox/Content/Claim\"\n"
            "until RewardCardBoxDialog 3\nwait 2\n"},
        GalleryPage{
            "cards_store_boxes", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT "dialog Templates/StorePopDialog\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/More\"\nwait 0.5\n"},
        GalleryPage{
            "cards_box_reward", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT "dialog Templates/StorePopDialog\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/More\"\nwait 0.5\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/CardBoxes/CardBox1/"
            "Buttons/Free\"\nuntil RewardCardBoxDialog 3\nwait 2\n"},
        GalleryPage{
            "cards_box_countdown", ZINDORA_WELCOME_READ ZINDORA_ALBUM_CARDS
            "until HomePage 10\n" ZINDORA_DECLINE_GIFT "dialog Templates/StorePopDialog\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/More\"\nwait 0.5\n"
            "tap \"Startup/Main Canvas/TopRoot/StorePopDialog/Content/Store/List/Content/CardBoxes/CardBox1/"
            "Buttons/Free\"\nuntil RewardCardBoxDialog 3\nwait 2\n"
            "tap \"Startup/Main Canvas/TopRoot/RewardCardBoxDialog/Content/Buttons/Receive\"\n"
            "gone RewardCardBoxDialog 3\nwait 0.5\n"},
        GalleryPage{"question_block_reward",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwait 2\n"
                    "board question\nwin\nwait 0.6\n"},
        // The gift packs and the piggy bank.
        GalleryPage{"gift_pop", ZINDORA_WELCOME_READ
                    "set User.maxlv 12\nuntil \"Startup/Main Canvas/TopRoot/GiftPop/Content/Buy\" 10\n"
                    "wait 1.5\n"},
        GalleryPage{"gift_prop_dialog", ZINDORA_WELCOME_READ
                    "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Gift1\"\n"
                    "wait 1\n"},
        GalleryPage{"gift_tips", ZINDORA_WELCOME_READ
                    "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Gift1\"\n"
                    "wait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/GiftPropDialog/Content/Rows/Row2/Buy\"\n"
                    "wait 0.3\n"},
        GalleryPage{"pig_fill", ZINDORA_WELCOME_READ
                    "set User.maxlv 5\nset Other.pigBankGold 5800\nuntil HomePage 10\nplay 6\nwin\n"
                    "until EndPigBankDialog 20\nwait 0.4\n"},
        GalleryPage{
            "pig_bank", ZINDORA_WELCOME_READ
            "set User.maxlv 5\nset Other.pigBankGold 3500\nuntil HomePage 10\nuntil AchiveFinishedTips "
            "5\ngone AchiveFinishedTips 10\n"
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/ButtonPig\"\n"
            "wait 1\n"},
        GalleryPage{
            "pig_coins", ZINDORA_WELCOME_READ
            "set User.maxlv 5\nset Other.pigBankGold 6000\nuntil HomePage 10\nuntil AchiveFinishedTips "
            "5\ngone AchiveFinishedTips 10\n"
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/ButtonPig\"\n"
            "wait 1\nbilling ok\n"
            "tap \"Startup/Main Canvas/TopRoot/PigBankDialog/Content/Buy\"\n"
            "until PigAnimDialog 3\nwait 1.25\n"},
        // The calendar's gifts: the daily chest closed and open, the returning player's gift, the
        // spending tiers before a purchase, and the activity hub.
        GalleryPage{"sign_board", ZINDORA_WELCOME_READ
                    "set User.maxlv 15\nconstant showGiftButtonNum 0\nuntil HomePage 10\nscene MainScene\n"
                    "until \"Startup/Main Canvas/TopRoot/SignBoardDialog/Content/Open\" 10\nwait 1\n"},
        GalleryPage{"sign_board_open", ZINDORA_WELCOME_READ
                    "set User.maxlv 15\nconstant showGiftButtonNum 0\nuntil HomePage 10\nscene MainScene\n"
                    "until \"Startup/Main Canvas/TopRoot/SignBoardDialog/Content/Open\" 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/SignBoardDialog/Content/Open\"\nwait 1\n"},
        GalleryPage{"recall_gift", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nset Recall.satisfiedGear 2\nrestart\n"
                    "until \"Startup/Main Canvas/TopRoot/RecallDialog/Content/Open\" 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/RecallDialog/Content/Open\"\nwait 1.5\n"},
        GalleryPage{"recharge_tiers", ZINDORA_WELCOME_READ
                    "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Recharge\"\n"
                    "wait 1\n"},
        // The main pass in the ordinary look, which the game shows, and in the festivals' looks.
        ZINDORA_ROYAL_PAGES("", "Ordinary"),
        ZINDORA_ROYAL_PAGES("_halloween", "Halloween"),
        ZINDORA_ROYAL_PAGES("_christmas", "Christmas"),
        GalleryPage{"activity_hub", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nuntil HomePage 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Activity\"\n"
                    "wait 1\n"},
        // The hub's cards in the festivals' skins.
        GalleryPage{"activity_hub_halloween", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nclock 26179200\nrestart\nuntil HomePage 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Activity\"\n"
                    "wait 1\n"},
        GalleryPage{"activity_hub_christmas", ZINDORA_WELCOME_READ
                    "set User.maxlv 3\nclock 30499200\nrestart\nuntil HomePage 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Activity\"\n"
                    "wait 1\n"},
        // The calendar's help pages, each opened from its dialog's question mark.
        GalleryPage{"sign_board_help", ZINDORA_WELCOME_READ
                    "set User.maxlv 15\nconstant showGiftButtonNum 0\nuntil HomePage 10\nscene MainScene\n"
                    "until \"Startup/Main Canvas/TopRoot/SignBoardDialog/Content/Open\" 10\nwait 1\n"
                    "tap \"Startup/Main Canvas/TopRoot/SignBoardDialog/Help\"\nuntil SignBoardHelpDialog "
                    "2\nwait 1\n"},
        GalleryPage{
            "recall_help", ZINDORA_WELCOME_READ
            "set User.maxlv 3\nset Recall.satisfiedGear 2\nrestart\n"
            "until \"Startup/Main Canvas/TopRoot/RecallDialog/Content/Open\" 10\nwait 1\n"
            "tap \"Startup/Main Canvas/TopRoot/RecallDialog/Help\"\nuntil RecallHelpDialog 2\nwait 1\n"},
        GalleryPage{"recharge_help", ZINDORA_WELCOME_READ
                    "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/Recharge\"\n"
                    "wait 1\ntap \"Startup/Main Canvas/TopRoot/RechargeActivityDialog/Help\"\n"
                    "until RechargeHelpDialog 2\nwait 1\n"},
        // The road of rewards from its entrance, and its help.
        GalleryPage{
            "road_of_rewards", ZINDORA_WELCOME_READ
            "set User.maxlv 25\n"
            "set SignBoard.lastReceiveTime \"1/1/2027 12:00:00 AM\"\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/RoadToRiches\"\n"
            "until RoadToRichesDialog 2\nwait 1\n"},
        GalleryPage{
            "road_of_rewards_help", ZINDORA_WELCOME_READ
            "set User.maxlv 25\nset SignBoard.lastReceiveTime \"1/1/2027 12:00:00 AM\"\nuntil HomePage "
            "10\n" ZINDORA_DECLINE_GIFT
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/LeftEntrances/RoadToRiches\"\n"
            "until RoadToRichesDialog 2\nwait 1\ntap \"Startup/Main "
            "Canvas/TopRoot/RoadToRichesDialog/Help\"\n"
            "until RoadHelpDialog 2\nwait 1\n"},
        // The ice-breaking offer as a level starts: for coins, from the store, and leaving it.
        GalleryPage{"ice_breaking_coins", ZINDORA_WELCOME_READ ZINDORA_ICE_BREAKING("1000")},
        GalleryPage{"ice_breaking_paid", ZINDORA_WELCOME_READ ZINDORA_ICE_BREAKING("100")},
        GalleryPage{
            "ice_breaking_leave",
            ZINDORA_WELCOME_READ ZINDORA_ICE_BREAKING(
                "100") "tap \"Startup/Main Canvas/TopRoot/PropIceBreakingGiftDialog/Close\"\nwait 0.6\n"},
        // The game park's hub with both games, its three dialogs, and the collect-three bonus game.
        GalleryPage{
            "game_park_hub", ZINDORA_WELCOME_READ
            "set User.maxlv 10\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/GamePark\"\n"
            "wait 1\n"},
        GalleryPage{"game_park_guide",
                    ZINDORA_WELCOME_READ "set User.maxlv 10\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/GameParkGuideDialog\nwait 0.8\n"},
        GalleryPage{"game_park_victory",
                    ZINDORA_WELCOME_READ "set User.maxlv 10\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/GameParkVictoryDialog\nwait 0.8\n"},
        GalleryPage{"game_park_failure",
                    ZINDORA_WELCOME_READ "set User.maxlv 10\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
                                         "wait 3.5\ndialog Templates/GameParkFailureDialog\nwait 0.8\n"},
        GalleryPage{
            "lucky_prize", ZINDORA_WELCOME_READ
            "set User.maxlv 12\nuntil HomePage 10\n" ZINDORA_DECLINE_GIFT
            "tap \"Startup/Main Canvas/MainRoot/MainScene/Content/HomePage/RightEntrances/LuckyPrize\"\n"
            "wait 1\n"},
        // The short pass: its dialog, a locked golden reward's bubble, the golden track's offer, its
        // package, the help, the lost level's banner and the store's row.
        GalleryPage{"short_pass", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS},
        GalleryPage{
            "short_pass_tip", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS
            "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassDialog/Content/List/Content/Row1/Golden\"\n"
            "wait 0.3\n"},
        GalleryPage{"short_pass_activate", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS
                    "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassDialog/Content/Golden/Activate\"\n"
                    "wait 1\n"},
        GalleryPage{
            "short_pass_package", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS
            "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassDialog/Content/Golden/Activate\"\n"
            "until \"Startup/Main Canvas/TopRoot/ShortBattlePassActivateDialog/Content/Buy\" 3\n"
            "wait 0.8\nbilling ok\n"
            "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassActivateDialog/Content/Buy\"\n"
            "until \"Startup/Main Canvas/TopRoot/ShortBattlePassBuySuccessRewardsDialog/Content/Receive\" 5\n"
            "wait 1\n"},
        GalleryPage{"short_pass_help", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS
                    "tap \"Startup/Main Canvas/TopRoot/ShortBattlePassDialog/Help\"\nwait 1\n"},
        GalleryPage{"short_pass_banner", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS ZINDORA_CLOSE_SHORT_PASS
                    "play 71\nlose\nuntil FailureDialog 5\nwait 1.5\n"},
        GalleryPage{"short_pass_store", ZINDORA_WELCOME_READ ZINDORA_SHORT_PASS ZINDORA_CLOSE_SHORT_PASS
                    "tap \"Startup/Main Canvas/MainRoot/MainScene/Bottom/Shop\"\nuntil ShopPage 2\nwait 1\n"},
    };
    // The array turns into a span of const pages, a pointer and a length, so no page is copied and
    // no caller can change one. The macros are expanded where the table uses them, not where they
    // are defined, so the #undef lines have to stay below the table. A macro built from others,
    // such as ZINDORA_LEAD_TEAM from ZINDORA_OPEN_TEAM and ZINDORA_TEAM, needs all of them still
    // defined at the page that uses it.
    return kPages;
}

#undef ZINDORA_TAP_SPOT
#undef ZINDORA_ROYAL_SEASON
#undef ZINDORA_ROYAL_TAP
#undef ZINDORA_ROYAL_PAGES
#undef ZINDORA_ROYAL_CLOSE
#undef ZINDORA_ROYAL_BUY
#undef ZINDORA_TAP_LEVEL_START
#undef ZINDORA_TAP_UNLOCKED
#undef ZINDORA_DECLINE_GIFT
#undef ZINDORA_WELCOME_READ
#undef ZINDORA_BRUSH_GAME
#undef ZINDORA_ICE_BREAKING
#undef ZINDORA_SHORT_PASS
#undef ZINDORA_CLOSE_SHORT_PASS
#undef ZINDORA_SERVER_MAIL
#undef ZINDORA_OPEN_MAIL_BOX
#undef ZINDORA_ASK_TEAM_FOR_LIVES
#undef ZINDORA_TEAM
#undef ZINDORA_OPEN_TEAM
#undef ZINDORA_JOIN_TEAM
#undef ZINDORA_LEAD_TEAM

}  // namespace zindora::app
