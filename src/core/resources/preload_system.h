#pragma once

#include "engine/container/inject.h"

#include <future>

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
    // frame. They are opened on a thread of their own behind the loading screen, so that no frame waits for them
    // unless a video is opened before they are.
    void PrepareAvatarVideos();

private:
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    // Waited for as the system goes, so that the game never ends while a library is still being opened.
    std::future<void> _openingVideoLibraries;
};

} // namespace tillside
