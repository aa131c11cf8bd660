#pragma once

#include "engine/container/inject.h"

namespace tillside {

class GameBalanceConfigs;
class GameResources;

// Loads the avatars, and readies their videos, behind the loading screen, so that no list of cards has to while it
// scrolls.
class PreloadSystem final : public Object {
public:
    PreloadSystem();

    void PreloadCharacterAvatars();
    // The first moving avatar would open the video libraries in the frame that shows it, which takes longer than a
    // frame; behind the loading screen nobody sees it.
    void PrepareAvatarVideos();

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
};

} // namespace tillside
