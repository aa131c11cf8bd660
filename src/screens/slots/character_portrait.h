#pragma once

#include "core/vocabulary/quality.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;
class ImageWithPreloaderView;
struct RemoteSpriteConfig;

// The first endpoint that holds the name without a digit after it, so that card 1 isn't card 10; else the empty text.
std::string FindRemoteEndPoint(const std::vector<RemoteSpriteConfig>& remoteSprites, std::string_view spriteName);

// A character's picture, shipped or downloaded, in a frame that can take the colours of a quality.
class CharacterPortrait final : public BaseUIView {
public:
    CharacterPortrait();

    // A picture that is neither shipped nor listed among the remote ones leaves it empty.
    void ShowPicture(const std::string& spriteName);
    void ClearPicture();
    // A quality that has no colours leaves the frame as it is.
    void SetQuality(Quality quality);

    struct QualityColors {
        tillside::Quality Quality{};
        Color Front;
        Color Back;

        RECORD(Quality, Front, Back)
    };

    FIELDS(BaseUIView, _qualityColors)

private:
    Inject<GameResources> _resources{this};
    Inject<GameBalanceConfigs> _balance{this};

    Ref<ImageWithPreloaderView> _picture{this, "Avatar"};
    Ref<Image> _frameImage{this, "Frame"};
    Ref<Image> _frameBackImage{this, "FrameBack"};
    std::vector<QualityColors> _qualityColors;
};

} // namespace tillside
