#pragma once

#include "engine/container/inject.h"
#include "engine/scene/ref.h"
#include "screens/cards/quality_frame.h"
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
    void SetQuality(Quality quality) { _frame->SetQuality(quality); }

private:
    Inject<GameResources> _resources{this};
    Inject<GameBalanceConfigs> _balance{this};

    Ref<ImageWithPreloaderView> _picture{this, "Avatar"};
    Ref<QualityFrame> _frame{this, "QualityFrame"};
};

} // namespace tillside
