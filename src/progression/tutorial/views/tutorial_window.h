#pragma once

#include "core/balance/rows/tutorial_rows.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/windows/base_window.h"

#include <optional>

namespace tillside {

class GameResources;
class Image;
class Text;
class WindowsSystem;

// The tutorial's voice: a speaker with a bubble that types itself out, and a fade from black. It shows and hides
// itself, unknown to the window manager.
class TutorialWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    TutorialWindow();

    // The player has read it all, and tapped to go on.
    Event<> OnCompleted;

    // In the text, "%1" and "%2" stand around highlighted words.
    void ShowTips(int character, TutorialSpeakerPosition position, std::string text);
    // The tutorial hears when it is over.
    void ShowOutOfFadeAnimation(float startValue, float fadeDuration);

    void Init() override;
    void Close() override;

    // Where things rest for a speaker on one side.
    struct TutorialTipsConfig {
        TutorialSpeakerPosition Position{};
        Vec2 AvatarPosition;
        // Degrees about the upright axis.
        float AvatarRotation = 0;
        Vec2 TipsPosition;
        Vec2 NamePosition;

        RECORD(Position, AvatarPosition, AvatarRotation, TipsPosition, NamePosition)
    };

    FIELDS(BaseWindow, _highlight, _configs, _avatarAnimDuration)

private:
    struct Speaker {
        int Character = 0;
        TutorialSpeakerPosition Position{};

        bool operator==(const Speaker&) const = default;
    };

    void PlayAvatarAnim(const TutorialTipsConfig& config);
    void PlayTipAnim();
    void ForceTip();
    void OnFadeFinished();

    void SetHudBottomRowAside(bool aside) const;

    Inject<GameResources> _resources{this};
    Inject<WindowsSystem> _windows{this};

    Ref<BaseButton> _button{this, "Continue"};
    Ref<Image> _blackFadeImage{this, "Fade"};
    Ref<Node> _tipsContainer{this, "Speech"};
    Ref<Image> _avatar{this, "Avatar"};
    Ref<Node> _tips{this, "Tips"};
    Ref<Node> _back{this, "TipsBack"};
    Ref<Text> _tipText{this, "TipText"};
    Ref<Node> _name{this, "NamePlate"};
    Ref<Text> _avatarNameText{this, "SpeakerName"};

    // As "#rrggbb".
    std::string _highlight;
    std::vector<TutorialTipsConfig> _configs;
    float _avatarAnimDuration = 0.5f;

    Tween _textTween;
    Tween _fadeTween;
    Sequence _avatarTween;
    int _tipChangingFrame = -1;
    std::optional<Speaker> _lastSpeaker;
};

} // namespace tillside
