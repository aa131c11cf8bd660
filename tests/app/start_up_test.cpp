#include "core/loading/base_component.h"
#include "core/loading/level_system.h"
#include "core/loading/loading_system.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/state/game_system.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/time.h"
#include "engine/scene/scene.h"
#include "support/play.h"

namespace tillside {
namespace {

using StartUp = Play;

TEST_F(StartUp, TheFirstChainRunsBehindTheLoadingScreenAndEndsWithMusic) {
    for (const Launch& launch : {PastTutorial(), Offline()}) {
        game.Begin(launch);
        game.Step(60);
        EXPECT_TRUE(game.IsShown("LoadingWindow"));
        EXPECT_FALSE(game.Find<AudioSource>("SoundSystem/Music").IsPlaying());
        game.RunUntilPlaying();
        game.WaitUntilGone("LoadingWindow");
        EXPECT_TRUE(game.IsShown("Level1"));
        EXPECT_TRUE(game.Find<AudioSource>("SoundSystem/Music").IsPlaying());
    }
}

} // namespace
} // namespace tillside
