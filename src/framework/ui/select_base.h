#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Image;

/// A look that a panel takes while it is the chosen one: the save-comparison dialog selects a
/// panel by calling `Select` on every one under it.
class SelectBase : public Component {
public:
    static void Declare(Declaration<SelectBase>& /*declare*/) {}

    virtual void Select(bool isSelected) = 0;
};

/// Shows its node only while selected.
class SelectActivateNode : public SelectBase {
public:
    static void Declare(Declaration<SelectActivateNode>& declare) { declare.Inherit<SelectBase>(); }
    void Select(bool isSelected) override { GetNode().SetActive(isSelected); }
};

/// Rims the text of its node while selected.
class SelectAddOutline : public SelectBase {
public:
    static void Declare(Declaration<SelectAddOutline>& declare);
    void Select(bool isSelected) override;

private:
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    /// How far the rim reaches; the larger of its two parts is the rim's width.
    Vec2 distance{1.0f, -1.0f};
};

/// Shows `selectedSprite` while selected and the sprite it had before otherwise.
class SelectReplaceImage : public SelectBase {
public:
    static void Declare(Declaration<SelectReplaceImage>& declare);
    void Select(bool isSelected) override;

private:
    std::string selectedSprite;
    Ref<Image> _image;
    std::optional<std::string> _remembered;
    bool _selected = false;
};

}  // namespace zindora
