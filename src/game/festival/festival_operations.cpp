/*
 * Themes interface objects from festival table rows. A piece finds its row at creation, keeps a
 * copy in PointInfo and calls Listen, which subscribes to UPDATE_FESTIVAL and refreshes at once;
 * later events run Refresh on the same copy. Pieces using the base Created read the ordinary
 * skin's rows, while FestivalPicture and FestivalTemplate read those of the current festival, the
 * template anew at each refresh. Without a row, a piece generally leaves its object alone.
 * ThemeToggleCtrl stands apart and only shows the festival's name.
 */
#include "game/festival/festival_operations.h"

#include <exception>

#include "engine/core/number_text.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/string_extend.h"
#include "framework/extend/util_helper.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/text_effects/text_vertical_gradient_two_color.h"

namespace zindora::festival {

ZINDORA_COMPONENT(OperationBase);
ZINDORA_COMPONENT(FestivalPicture);
ZINDORA_COMPONENT(FestivalTemplate);
ZINDORA_COMPONENT(HideNode);
ZINDORA_COMPONENT(HideNodeImage);
ZINDORA_COMPONENT(ReplaceOutlineAndShadowColor);
ZINDORA_COMPONENT(ReplacePicture);
ZINDORA_COMPONENT(ReplacePictures);
ZINDORA_COMPONENT(ReplaceTemplate);
ZINDORA_COMPONENT(ReplaceVerticalGradientTwoColor);
ZINDORA_COMPONENT(ResetLocalPosition);
ZINDORA_COMPONENT(ThemeToggleCtrl);

namespace {

/// The sprite when it is packed; an unknown one leaves the picture as it is.
bool Loads(const std::string& path) {
    return LoadMgr::LoadSprite(path) != nullptr;
}

// Dropping empty words lets an entry carry extra spaces: "Halloween  Key 0" still gives three
// words, so the key and the index keep their places.
std::vector<std::string> Words(std::string_view entry) {
    std::vector<std::string> words = StringExtend::ToStr(entry, ' ');
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

// The load test comes first, so a sprite that is not found changes neither picture nor size.
// Native size is set after the swap, since it depends on the new sprite.
void Apply(Image& image, const std::string& sprite, bool nativeSize) {
    if (!Loads(sprite)) return;
    image.SetSprite(sprite);
    if (nativeSize) image.SetNativeSize();
}

}  // namespace

void OperationBase::Declare(Declaration<OperationBase>& declare) {
    declare.Field("pointKey", &OperationBase::pointKey);
}

void OperationBase::SetInfo(const cfgFestivalPointInformation* info) {
    if (info != nullptr) {
        PointInfo = *info;
    } else {
        PointInfo.reset();
    }
}

// The row must be set before Listen, whose immediate Refresh already reads PointInfo.
void OperationBase::Created() {
    SetInfo(FestivalMgr::GetPointInfo(pointKey));
    Listen();
}

// Refresh is virtual, so this first call reaches the derived piece. Whatever its Refresh needs has
// to be ready before Listen is called.
void OperationBase::Listen() {
    DispatcherMgr::On(FestivalMgr::UPDATE_FESTIVAL, this, &OperationBase::Refresh);
    Refresh();
}

// Undoes the subscription made in Listen. The derived pieces here do not override this, so a new
// one that does must call it as well.
void OperationBase::Destroyed() {
    DispatcherMgr::Off(FestivalMgr::UPDATE_FESTIVAL, this, &OperationBase::Refresh);
}

void FestivalPicture::Declare(Declaration<FestivalPicture>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("isNativeSize", &FestivalPicture::isNativeSize);
    declare.Field("isHide", &FestivalPicture::isHide);
    declare.Field("img", &FestivalPicture::img);
}

// The base Created is not called, because it would look among the ordinary rows. The starting
// sprite is recorded before Listen, whose first Refresh may already replace it.
void FestivalPicture::Created() {
    if (!img) img = GetComponent<Image>();
    if (img) originalSpr = img->SpritePath();
    SetInfo(FestivalMgr::I().GetFestivalInfo(pointKey));
    Listen();
}

void FestivalPicture::Refresh() {
    if (!img) return;
    auto& mgr = FestivalMgr::I();
    // With no row the sprite stays as it is. Only isHide during a festival switches the picture
    // off, and this branch does not ask for the switch.
    if (!PointInfo) {
        if (mgr.HasFestival() && isHide) img->SetEnabled(false);
        return;
    }
    // This test also guards the way back: if the festival's sprite does not load, the picture was
    // never changed and needs no restoring.
    if (!Loads(PointInfo->information)) return;
    if (mgr.GetShow()) {
        img->SetEnabled(true);
        img->SetSprite(PointInfo->information);
    } else if (!originalSpr.empty()) {
        img->SetSprite(originalSpr);
    } else {
        // A picture that started without a sprite has nothing to go back to, so it is disabled;
        // the branch for active skins enables it again.
        img->SetEnabled(false);
    }
    if (isNativeSize) img->SetNativeSize();
}

void FestivalTemplate::Declare(Declaration<FestivalTemplate>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("target", &FestivalTemplate::target);
    declare.Field("intos", &FestivalTemplate::intos);
    declare.Field("originalObj", &FestivalTemplate::originalObj);
}

// The object to bring back defaults to the target, unless the template names another. No row is
// looked up here, as the key comes from the entry that Refresh selects.
void FestivalTemplate::Created() {
    if (!originalObj && target) originalObj = target;
    Listen();
}

// Finds the one entry for the current festival, then swaps template and original according to the
// switch. During Halloween, "Halloween Key 0" selects the row with point key "Key" and sibling
// index 0. With no entry for the festival, nothing is touched.
void FestivalTemplate::Refresh() {
    auto& mgr = FestivalMgr::I();
    const std::string& type = mgr.GetRealType();
    std::optional<TemplateInfo> info;
    for (const std::string& entry : intos) {
        const auto parts = Words(entry);
        if (parts.size() < 2 || parts[0] != type) continue;
        // Two entries for one festival leave the choice open, so the piece logs it and keeps its
        // present state.
        if (info) {
            Logs::Common().Error("festival template: two entries for {0}", type);
            return;
        }
        // The index is optional: a missing or unreadable third word counts as 0.
        info = TemplateInfo{.name = parts[1], .index = parts.size() > 2 ? ParseInt(parts[2]).value_or(0) : 0};
    }
    if (!info) return;
    SetInfo(mgr.GetFestivalInfo(info->name));
    // Switching off only hides the copy, so that switching on again can show it without another
    // load.
    if (!mgr.GetShow()) {
        if (originalObj) originalObj->SetActive(true);
        if (_obj) _obj->SetActive(false);
        return;
    }
    if (!PointInfo) {
        Logs::Common().Info("festival {0} has no template {1}", type, info->name);
        return;
    }
    // Loaded at the first refresh that needs it and kept in _obj. Later refreshes reuse it,
    // otherwise every switch event would add another copy.
    if (!_obj) {
        _obj = LoadMgr::LoadRes(PointInfo->information, GetNode());
        if (_obj) _obj->SetSiblingIndex(info->index);
    }
    // Without a target the template stands beside the original, which then stays visible.
    if (originalObj && target) originalObj->SetActive(false);
    if (_obj) _obj->SetActive(true);
}

void HideNode::Declare(Declaration<HideNode>& declare) {
    declare.Inherit<OperationBase>();
}

// The row is applied once, at creation. Refresh is not overridden, so a later switch event does
// not alter the visibility. Any text other than "1" hides the node, and no row leaves it as it
// was.
void HideNode::Created() {
    OperationBase::Created();
    if (PointInfo) GetNode().SetActive(PointInfo->information == "1");
}

void HideNodeImage::Declare(Declaration<HideNodeImage>& declare) {
    declare.Inherit<OperationBase>();
}

// Here the mere presence of a row counts; its text is not read. Like HideNode it acts only at
// creation.
void HideNodeImage::Created() {
    OperationBase::Created();
    if (Image* image = GetComponent<Image>(); image != nullptr && PointInfo) image->SetEnabled(false);
}

void ReplaceOutlineAndShadowColor::Declare(Declaration<ReplaceOutlineAndShadowColor>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("text", &ReplaceOutlineAndShadowColor::text);
    declare.Field("outline", &ReplaceOutlineAndShadowColor::outline);
    declare.Field("shadow", &ReplaceOutlineAndShadowColor::shadow);
}

// The information is split at commas into rows and each row at "|" into part and colour:
// "0|ff0000,1|00ff00" recolours the text and then the outline. Rows without exactly two columns
// are skipped, as are parts whose label is not set.
void ReplaceOutlineAndShadowColor::Refresh() {
    if (!PointInfo) return;
    if (!text) text = GetComponent<Label>();
    // An exception ends the whole loop: rows before the bad one stay applied, and those after it
    // are not read.
    try {
        for (const std::string& row : StringExtend::ToStr(PointInfo->information, ',')) {
            const auto columns = StringExtend::ToStr(row, '|');
            if (columns.size() != 2) continue;
            const Color color = Util::Helper::ColorFromHex(columns[1]);
            if (columns[0] == "0" && text) {
                text->SetColor(color);
            } else if (columns[0] == "1" && outline) {
                // Only the colour comes from the row. The outline keeps its present width, or gets
                // 2 if there was none; the shadow likewise keeps its offset, or gets (0, -2).
                const TextStyle style = outline->Style();
                outline->SetOutline(TextOutline{color, style.outline ? style.outline->width : 2.0f});
            } else if (columns[0] == "2" && shadow) {
                const TextStyle style = shadow->Style();
                shadow->SetShadow(TextShadow{color, style.shadow ? style.shadow->offset : Vec2{0, -2}});
            }
        }
    } catch (const std::exception& error) {
        Logs::Common().Warning("festival colours {0}: {1}", pointKey, error.what());
    }
}

void ReplacePicture::Declare(Declaration<ReplacePicture>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("isNativeSize", &ReplacePicture::isNativeSize);
}

void ReplacePicture::Refresh() {
    if (!PointInfo) return;
    if (Image* image = GetComponent<Image>()) Apply(*image, PointInfo->information, isNativeSize);
}

void ReplacePictures::Declare(Declaration<ReplacePictures>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("images", &ReplacePictures::images);
    declare.Field("isNativeSize", &ReplacePictures::isNativeSize);
}

void ReplacePictures::Refresh() {
    if (!PointInfo) return;
    for (const Ref<Image>& image : images)
        if (image) Apply(*image, PointInfo->information, isNativeSize);
}

void ReplaceTemplate::Declare(Declaration<ReplaceTemplate>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("target", &ReplaceTemplate::target);
    declare.Field("index", &ReplaceTemplate::index);
}

// The copy is loaded before the target is destroyed, so a failed load leaves the old object
// standing. The copy then becomes the target, and the next refresh replaces it instead of adding a
// second one beside it.
void ReplaceTemplate::Refresh() {
    if (!PointInfo) return;
    Node* copy = LoadMgr::LoadRes(PointInfo->information, GetNode());
    if (copy == nullptr) return;
    if (target) target->DestroyNow();
    // Set after the old target is gone, so that the index counts among the remaining siblings.
    copy->SetSiblingIndex(index);
    target = copy;
}

void ReplaceVerticalGradientTwoColor::Declare(Declaration<ReplaceVerticalGradientTwoColor>& declare) {
    declare.Inherit<OperationBase>();
    declare.Field("twoColor", &ReplaceVerticalGradientTwoColor::twoColor);
}

// "ffffff|000000" puts the first colour on top and the second at the bottom. The top is set before
// the second is converted, so if that conversion throws, only the top has changed.
void ReplaceVerticalGradientTwoColor::Refresh() {
    if (!PointInfo || !twoColor) return;
    try {
        const auto parts = StringExtend::ToStr(PointInfo->information, '|');
        if (parts.size() != 2) return;
        twoColor->SetColorTop(Util::Helper::ColorFromHex(parts[0]));
        twoColor->SetColorBottom(Util::Helper::ColorFromHex(parts[1]));
    } catch (const std::exception& error) {
        Logs::Common().Warning("festival gradient {0}: {1}", pointKey, error.what());
    }
}

void ResetLocalPosition::Declare(Declaration<ResetLocalPosition>& declare) {
    declare.Inherit<OperationBase>();
}

// For "10,-20" an object with a UiRect gets that anchored position. Any other node gets the local
// position (10, -20, 0), which also resets its depth to 0.
void ResetLocalPosition::Refresh() {
    if (!PointInfo) return;
    try {
        const Vec2 at = StringExtend::ToVector2(PointInfo->information);
        if (auto* rect = GetComponent<UiRect>()) {
            rect->SetAnchoredPosition(at);
        } else {
            GetNode().SetLocalPosition({at.x, at.y, 0});
        }
    } catch (const std::exception& error) {
        Logs::Common().Warning("festival position {0}: {1}", pointKey, error.what());
    }
}

void ThemeToggleCtrl::Declare(Declaration<ThemeToggleCtrl>& declare) {
    declare.Field("ThemeName", &ThemeToggleCtrl::ThemeName);
    declare.Handler("OnThemeToggleChange", &ThemeToggleCtrl::OnThemeToggleChange);
}

// The name is given as a language key, not as finished text. It is empty when no festival was
// chosen at boot.
void ThemeToggleCtrl::Start() {
    if (ThemeName) LanguageExtend::SetLKey(*ThemeName, FestivalMgr::I().GetFestivalNameKey());
}

void ThemeToggleCtrl::OnThemeToggleChange(bool /*isOn*/) {}

}  // namespace zindora::festival
