#include "app/gallery/gallery_pages.h"

#include <array>

namespace zindora::app {

std::span<const GalleryPage> GalleryPages() {
    static constexpr std::array kPages{
        GalleryPage{"sample_scene", "start _SceneTemplates/SampleScene\nwait 4\n"},
        GalleryPage{"sample_dialog",
                    "start _SceneTemplates/SampleScene\n"
                    "wait 2\n"
                    "tap SampleScene/Canvas/Hud/Name\n"
                    "type Zindora\n"
                    "tap SampleScene/Canvas/Hud/Hello\n"
                    "wait 1\n"},
        GalleryPage{"msg_box", "wait 0.1\nscene DialogSamples MsgBox\nwait 1\n"},
        GalleryPage{"msg_box_two", "wait 0.1\nscene DialogSamples MsgBoxTwo\nwait 1\n"},
        GalleryPage{"retry_dialog", "wait 0.1\nscene DialogSamples Retry\nwait 1\n"},
        GalleryPage{"msg_tip", "wait 0.1\nscene DialogSamples Tip\nwait 1\n"},
        GalleryPage{"bubble_tips", "wait 0.1\nscene DialogSamples Bubble\nwait 0.6\n"},
        GalleryPage{"waiting_dialog", "wait 0.1\nscene DialogSamples Waiting\nwait 1\n"},
        GalleryPage{"black_cut", "wait 0.1\nscene DialogSamples BlackCut\nwait 0.45\n"},
        GalleryPage{"game_guide", "wait 0.1\nscene DialogSamples Guide\nwait 1\n"},
        GalleryPage{"ad_break_box", "wait 0.1\nscene DialogSamples AdBreak\nwait 1\n"},
        GalleryPage{"skin", "start _SceneTemplates/SkinSheet\nwait 0.5\n"},
        GalleryPage{"home", "set Bag.prop.Money 2450\nset User.maxlv 23\nuntil HomePage 10\nwait 1\n"},
        GalleryPage{"home_shop",
                    "set User.maxlv 23\nuntil HomePage 10\nwait 0.5\ntap \"Startup/Main "
                    "Canvas/MainRoot/MainScene/Bottom/Shop\"\nwait 1\n"},
        GalleryPage{"home_energy",
                    "set Bag.prop.Energy 0\n"
                    "set User.maxlv 23\n"
                    "until HomePage 10\n"
                    "wait 0.5\n"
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
        GalleryPage{"play_won", "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwin\n"},
        GalleryPage{"settings_dialog", "wait 0.1\ndialog Templates/SettingsDialog\nwait 0.6\n"},
        GalleryPage{"rank_name_dialog", "wait 0.1\ndialog Templates/SceneMain/RankNameDialog\nwait 0.6\n"},
        GalleryPage{"notice_dialog", "wait 0.1\ndialog NoticeDialog\nwait 0.6\n"},
        GalleryPage{"level_start",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 7\nuntil LevelStartDialog 10\nwait 1\n"},
        GalleryPage{"level_start_magnet",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 9\nuntil LevelStartDialog 10\nwait 1\n"},
        GalleryPage{"booster_help",
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/BoosterHelpDialog\nwait 0.6\n"},
        GalleryPage{"magnet_dialog",
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/MagnetDialog\nwait 0.6\n"},
        GalleryPage{"victory_chest",
                    "start _SceneTemplates/Startup\nwait 0.1\nplay 3\nwin\nuntil VictoryDialog 10\n"},
        GalleryPage{"victory_star_double",
                    "set Chest.idLv 2\nstart _SceneTemplates/Startup\nwait 0.1\nplay 6\nwin\n"
                    "until \"Startup/Main Canvas/TopRoot/VictoryDialog/Content/Buttons/Ad\" 10\nwait 1\n"},
        GalleryPage{"victory_reward",
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/VictoryRewardDialog\nwait 0.6\n"},
        GalleryPage{
            "failure_time_out",
            "start _SceneTemplates/Startup\nwait 0.1\nplay 2\nwait 140\nuntil FailureDialog 5\nwait 1\n"},
        GalleryPage{"rate_us",
                    "set User.maxlv 3\nuntil HomePage 10\ndialog Templates/RateUsDialog\nwait 0.6\n"},
    };
    return kPages;
}

}  // namespace zindora::app
