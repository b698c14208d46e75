#pragma once

#include <string>
#include <vector>

#include "engine/scene/component_type.h"

namespace zindora {

class MButton;

/// The chunky button's press: while a finger holds a button that is on, its face shows the
/// pressed picture (the lip gone, the face lower) and what stands on it moves down with it.
class ButtonSink : public Component {
public:
    static void Declare(Declaration<ButtonSink>& declare);

protected:
    void Created() override;

private:
    void Down(MButton& button);
    void Up(MButton& button);

    std::string pressedSprite;
    float depth = 5.0f;
    std::vector<Ref<Node>> content;
    std::string _spriteBefore;
    bool _sunk = false;
};

}  // namespace zindora
