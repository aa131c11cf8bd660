#pragma once

#include "core/vocabulary/characters.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/scene/ref.h"
#include "screens/widgets/video_player_ui_view.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class GameResources;
struct CharacterCardConfig;
struct LevelTables;

// A card's moving avatar: its still preview first, then the avatar's looping video from the storage host.
class AnimatedAvatarView final : public UiView {
public:
    // A character without a view setup or an avatar video hides the view.
    void ShowAnimatedAvatar(CharacterSkin skin);
    // The card's avatar when it moves; otherwise, or without a card, the view is cleared and hidden.
    void ShowCardAvatar(const CharacterCardConfig* card);
    void PlayAnimation();
    void PauseAnimation();
    // Sizes the preview and the video to the preview's shape within the view.
    void CalculateImageRatio();
    void Clear();

    Image& GetPreviewImage() const { return *_preview; }
    VideoPlayerUiView& GetVideoView() const { return *_video; }
    VideoImage& GetRenderImage() const { return _video->GetRenderImage(); }

    FIELDS(UiView, _forceHeightControl, _preventOverflowMask)

private:
    void OnResized() override;
    void OnVideoPrepared();

    Inject<GameResources> _resources{this};
    Inject<LevelTables> _tables{this};
    Ref<Image> _preview{this, "Preview"};
    Ref<VideoPlayerUiView> _video{this, "Video"};
    bool _forceHeightControl = false;
    bool _preventOverflowMask = false;
};

} // namespace tillside
