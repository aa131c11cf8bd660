#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/windows/base_window.h"

namespace tillside {

ENUM(TipsPosition, Left = 0, Right = 1, Up = 2, Down = 3);

// Where and how a tip is shown.
struct TipPlacement {
    TipsPosition Position = TipsPosition::Up;
    // Another parent for the bubble, which lifts it over what that one covers.
    Node* Canvas = nullptr;
    float Size = 1;
};

// A bubble that stands by a widget for a few seconds. It is never opened: get it from the manager and show it.
class BaseTipsWindow : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void HideText();

    FIELDS(BaseWindow, _timeClose)

protected:
    // The steps of showing, in this order.
    void MoveTo(const Node& target, const TipPlacement& placement);
    void KeepOnScreen(float margin, float size);
    void PopUp(Node& node, float size, float seconds);

    Ref<Node> _textContainer{this, "Tip"};
    Ref<Node> _textBg{this, "Tip/Plate"};

private:
    float _timeClose = 3;
    Handle<Node> _defaultParent;
    Tween _popUp;
};

// A tip that is one text.
class TipsWindow final : public BaseTipsWindow {
public:
    WINDOW(BaseTipsWindow)

    // A font size of 0 keeps the present one.
    void ShowTextInWorldSpace(std::string message, const Node& target, const TipPlacement& placement = {},
                              float fontSize = 0);

private:
    void FitWidthToText();

    Ref<Text> _text{this, "Message"};
};

// A tip about a thing: its picture, name and description.
class ItemTipsWindow final : public BaseTipsWindow {
public:
    WINDOW(BaseTipsWindow)

    void ShowTip(Sprite sprite, std::string_view title, std::string_view description, const Node& target,
                 const TipPlacement& placement = {});
    void Close() override { HideText(); }

private:
    Ref<Image> _icon{this, "Picture"};
    Ref<Text> _title{this, "Name"};
    Ref<Text> _description{this, "Description"};
};

} // namespace tillside
