#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/festival/festival_mgr.h"

namespace zindora {
class Image;
class Label;
class TextVerticalGradientTwoColor;
}  // namespace zindora

namespace zindora::festival {

/// The base of the small pieces that theme an interface object: it looks up its point key among
/// the ordinary skin's rows and applies what it finds, again whenever the festival switch changes.
class OperationBase : public Component {
public:
    static void Declare(Declaration<OperationBase>& declare);

    std::string pointKey;
    /// A copy: a reload of the tables replaces their rows.
    std::optional<cfgFestivalPointInformation> PointInfo;

    virtual void Refresh() {}

protected:
    void Created() override;
    void Destroyed() override;
    /// Subscribes and applies, for creations that look up their row themselves.
    void Listen();
    void SetInfo(const cfgFestivalPointInformation* info);
};

/// A picture that shows the current festival's sprite while the skins are on, and the one it
/// started with otherwise; with `isHide` it hides during a festival that has no sprite for it.
class FestivalPicture : public OperationBase {
public:
    static void Declare(Declaration<FestivalPicture>& declare);

    bool isNativeSize = false;
    bool isHide = false;
    Ref<Image> img;
    std::string originalSpr;

    void Refresh() override;

protected:
    void Created() override;
};

/// One entry of a festival template: which festival, the key of its row, where the copy stands.
struct TemplateInfo {
    FestivalType type = FestivalType::Ordinary;
    std::string name;
    int index = 0;
};

/// Puts the current festival's template in place of `target` (or beside the object) while the
/// skins are on. Entries are written "Halloween Key 0, Christmas Key 1".
class FestivalTemplate : public OperationBase {
public:
    static void Declare(Declaration<FestivalTemplate>& declare);

    Ref<Node> target;
    std::vector<std::string> intos;
    Ref<Node> originalObj;

    void Refresh() override;

protected:
    void Created() override;

private:
    Ref<Node> _obj;
};

/// Shown exactly when the row says "1".
class HideNode : public OperationBase {
public:
    static void Declare(Declaration<HideNode>& declare);

protected:
    void Created() override;
};

/// Switches off the object's picture when it has a row.
class HideNodeImage : public OperationBase {
public:
    static void Declare(Declaration<HideNodeImage>& declare);

protected:
    void Created() override;
};

/// Recolours a text ("0|ff0000" the text, "1|..." its outline, "2|..." its drop).
class ReplaceOutlineAndShadowColor : public OperationBase {
public:
    static void Declare(Declaration<ReplaceOutlineAndShadowColor>& declare);

    Ref<Label> text;
    Ref<Label> outline;
    Ref<Label> shadow;

    void Refresh() override;
};

/// The object's picture becomes the row's sprite.
class ReplacePicture : public OperationBase {
public:
    static void Declare(Declaration<ReplacePicture>& declare);

    bool isNativeSize = false;

    void Refresh() override;
};

/// Every listed picture becomes the row's sprite.
class ReplacePictures : public OperationBase {
public:
    static void Declare(Declaration<ReplacePictures>& declare);

    std::vector<Ref<Image>> images;
    bool isNativeSize = false;

    void Refresh() override;
};

/// The row's template takes the place of `target`.
class ReplaceTemplate : public OperationBase {
public:
    static void Declare(Declaration<ReplaceTemplate>& declare);

    Ref<Node> target;
    int index = 0;

    void Refresh() override;
};

/// Two colours "top|bottom" for a text's gradient.
class ReplaceVerticalGradientTwoColor : public OperationBase {
public:
    static void Declare(Declaration<ReplaceVerticalGradientTwoColor>& declare);

    Ref<TextVerticalGradientTwoColor> twoColor;

    void Refresh() override;
};

/// Moves the object to the row's "x,y".
class ResetLocalPosition : public OperationBase {
public:
    static void Declare(Declaration<ResetLocalPosition>& declare);

    void Refresh() override;
};

/// The settings' festival switch: it names the current festival.
class ThemeToggleCtrl : public Component {
public:
    static void Declare(Declaration<ThemeToggleCtrl>& declare);

    Ref<Label> ThemeName;

    void OnThemeToggleChange(bool isOn);

protected:
    void Start() override;
};

}  // namespace zindora::festival
