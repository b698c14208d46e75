#pragma once

#include <string_view>
#include <vector>

#include "data/design/progress_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/dialogs/dialog_base.h"
#include "game/medals/medal_mgr.h"

namespace zindora {
class Image;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::medals {

/// One medal of the list, with its place in its row of three.
struct MedalData {
    int index = 0;
    int cellIndex = 0;
    cfg_medal cfg;
};

/// One row of the list: up to three medals and which of them shows its description.
struct MedalGroupData {
    int groupIndex = 0;
    int cellIndexOfShowTips = -1;
    std::vector<MedalData> medalDatas;
};

/// One medal cell: its picture, the highlight, the worn mark, the red dot, and for a locked medal
/// the lock or, for the next star medal, how far the stars are.
class SelectMedalCelltem : public Component {
public:
    static void Declare(Declaration<SelectMedalCelltem>& declare);

    Ref<Image> imageIcon;
    Ref<Node> imageSelect;
    Ref<Node> imageUsed;
    Ref<Node> redObj;
    Ref<Node> tfMask;
    Ref<Node> tfProgress;
    Ref<Image> imageProgress;
    Ref<Label> textProgress;
    Ref<Node> imageLock;
    Ref<MButton> BtnClick;

    int groupIndex = 0;
    MedalData medalData;

    void UpdateUI();
    void OnClickCellItem();

protected:
    void Created() override;
};

/// One row of three cells and the description panel that opens under it.
class SelectMedalGroupItem : public Component {
public:
    static void Declare(Declaration<SelectMedalGroupItem>& declare);
    static constexpr float kHeight = 165.0f;
    static constexpr float kHeightWithTips = 274.0f;
    static constexpr float kArrowX = 150.0f;

    std::vector<Ref<SelectMedalCelltem>> items;
    Ref<Node> tfTips;
    Ref<Node> imageArrow;
    Ref<Label> textDesc;

    void Init(const MedalGroupData& group);

protected:
    void Created() override;
};

/// The list of medal rows of the kind shown, with one description open at most.
class SelectMedalScrollView : public Component {
public:
    static void Declare(Declaration<SelectMedalScrollView>& declare);

    Ref<ListView> list;
    MedalType medalType = MedalType::Normall;

    void RefreshItems();
    void ShowMedalDesc(int groupIndex, int cellIndex);

    [[nodiscard]] const std::vector<MedalGroupData>& Groups() const { return medalGroupDatas; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void BindRow(Node& row, int index);
    void ResetList();

    std::vector<MedalGroupData> medalGroupDatas;
    int iGroupCount = 0;
    int lastGroupIndexOfShowTips = -1;
    int lastCellIndexOfShowTips = -1;
};

/// Where the player browses his medals by kind, clears their red dots and chooses the one he
/// wears. Opened from the home page's medal logo.
class SelectMedalDialog : public DialogBase {
public:
    static void Declare(Declaration<SelectMedalDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/Medal/SelectMedalDialog";

    static SelectMedalDialog& Create();

    Ref<MButton> BtnSave;
    Ref<MButton> BtnDesc;
    Ref<MButton> BtnClose;
    std::vector<Ref<MButton>> tabTypeBtns;
    Ref<Node> normallyButtonRedObj;
    Ref<Node> specialButtonRedObj;
    Ref<SelectMedalScrollView> pScroll;
    Ref<Node> tfGuide;

    int iTypeIndex = 1;
    MedalType medalType = MedalType::Special;

    void OnClickTabBtn(MButton& button);
    void OnClickBtnSave();
    void OnClickBtnClose();
    void OnClickBtnDesc();
    void ShowGuide();
    void SetSelectBigButton(int index, bool refresh);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void SetRedPoint();
    void Wear();
    void Closed();
    [[nodiscard]] static bool CheckCurSelectIsNotUnlock();
};

/// The first visit's pointer at a medal.
class MedalGuideInside : public Component {
public:
    static void Declare(Declaration<MedalGuideInside>& declare);
    static inline Ref<MedalGuideInside> I;

    Ref<Node> tfNode;
    Ref<MButton> btnClick;
    Ref<MButton> btnSeclect;
    Ref<Image> imageMask;

    void Show(Node* tfTarget);
    void OnClickClose();
    void OnClickSelect();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Reveal();
    /// Puts the pointer on the middle of `target`, wherever the two hang in the interface.
    void PointAt(Node& target);

    Ref<Node> _target;
};

/// The close control of the page about medals.
class MedalDialogClick : public Component {
public:
    static void Declare(Declaration<MedalDialogClick>& declare);

    void OnClickClose(MButton& button);
};

}  // namespace zindora::medals
