#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/level_rows.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class DialogShow;
class Image;
class Label;
class MButton;

/// What unlocks at which level: the table of new items and functions by level, and the kinds
/// unlocked in the current game.
class UnlockMgr {
public:
    [[nodiscard]] static UnlockMgr& Instance();

    [[nodiscard]] std::vector<cfgUnlockNewItem> GetLevelUnLockData(int level) const;
    /// Whether kinds were unlocked in this game (the level is not looked at).
    [[nodiscard]] bool HaveUnlockItem(int level) const;
    [[nodiscard]] static bool SubFunctionIsUnlock(int id);
    void ClearUnlockModeIDs() { curGameUnlockModelIDs.clear(); }

    std::map<int, std::vector<cfgUnlockNewItem>> cfgUnlockNewItemDict;
    std::vector<int> curGameUnlockModelIDs;

private:
    UnlockMgr();
};

/// The bar towards the next level that brings new toys, "3/5": in the unlock dialog, and in the
/// victory panel unless that dialog shows it instead. It fills from the last win's share to this
/// one's in a second and then says so once.
///
///     <LevelUnlockProgressCom numTxt="#Bar/Text" pro="#Bar/Fill" isVictoryPanel="false"/>
class LevelUnlockProgressCom : public Component {
public:
    static void Declare(Declaration<LevelUnlockProgressCom>& declare);

    /// A row for the level just won (the player's `Curlv` + 1) with kinds in it.
    [[nodiscard]] static bool HaveUnlock();
    /// Every unlock level is behind the player.
    [[nodiscard]] static bool UnlockAll();
    /// The bar's reading for `Curlv`: (num, den).
    [[nodiscard]] static std::pair<int, int> Progress(int curlv);

    void setEndCall(Callback<> callback) { endCall = std::move(callback); }
    /// Fills the bar at once and hands over, as the end of the fill would; only the first call counts.
    void Finish();

    Ref<Label> numTxt;
    Ref<Image> pro;
    bool isVictoryPanel = false;
    bool bHasUnlock = false;
    Callback<> endCall;

protected:
    void Created() override;
    void Destroyed() override;

private:
    Tween tw;
    /// What the bar reads once full.
    std::string fullText;
    float fullAmount = 1.0f;
};

/// The dialog that fills the bar up to the unlocking win and then gives way to the showcase. Its
/// button moves on at once for a player who does not want to wait for the bar.
class LevelUnlockProgress : public Component {
public:
    static void Declare(Declaration<LevelUnlockProgress>& declare);
    static constexpr std::string_view kTemplate = "Templates/LevelUnlockProgress";

    /// Opens the dialog when the level just won unlocks kinds; whether it did.
    static bool tryShow();

    void ClickNext();

    Ref<LevelUnlockProgressCom> com;

protected:
    void Start() override;
};

/// The showcase of new toys: they appear together, spinning, and the button moves on to the
/// victory dialog.
///
///     <UnlockNewItemsControl content="#Content3D/Pieces"/>
class UnlockNewItemsControl : public Component {
public:
    static void Declare(Declaration<UnlockNewItemsControl>& declare);
    static constexpr std::string_view kTemplate = "Templates/Unlocknewitems";
    static constexpr const char* kEffect = "Effect/3D_Unlock_new";
    /// The showcase camera's layer.
    static constexpr int kHouse3DLayer = 16;

    Ref<Node> content;
    Ref<DialogShow> pDialog;

    /// Where a kind stands in the showcase, in the pieces' units, and how many times its
    /// `unlockScale` it is drawn.
    struct Place {
        int id = 0;
        Vec3 position{};
        float grow = 1.0f;
    };

    /// The inset the toys stand on, in the pieces' units: its middle and half its width and height.
    static constexpr Vec3 kAreaMiddle{0.0f, 0.0f, 1.1f};
    static constexpr float kAreaHalfWidth = 2.0f;
    static constexpr float kAreaHalfHeight = 2.3f;
    /// Room for one toy at `unlockScale`, turning, and the most a lone toy grows.
    static constexpr float kToyRoom = 1.45f;
    static constexpr float kMaxGrow = 1.6f;

    void ClickReceive(MButton& button);
    /// The pieces the showcase shows for a row of kinds, in order, and where: a row of up to eight
    /// kinds shows eight, a shorter one six. They fill the inset in rows of two, the rows and a lone
    /// last toy centred, and grow as large as their share of the inset allows.
    [[nodiscard]] static std::vector<Place> Layout(const std::vector<int>& unlockIds);

    /// The dialog that opens after the showcase.
    static inline std::string_view victoryDialog = "Templates/VictoryDialog";

protected:
    void Start() override;

private:
    Routine ShowPiece(Place place);

    std::vector<RoutineHandle> _routines;
};

/// Turns a showcase piece about the world's axes.
class UnlockNewItem : public Component {
public:
    static void Declare(Declaration<UnlockNewItem>& declare);
    static constexpr Vec3 RotateSpeed{0.0f, 0.0f, 30.0f};

protected:
    void Update() override;
};

/// The lesson of fusing three; offered for a caller that wants it.
class FuseTeacherDialog : public Component {
public:
    static void Declare(Declaration<FuseTeacherDialog>& declare);

    Ref<DialogShow> pDialog;
    Ref<MButton> closeBtn;
    Callback<> onClose;

    void Show();
};

}  // namespace zindora
