#pragma once

#include "core/state/game_param_factory.h"
#include "engine/storage/preferences.h"
#include "online/saves/save_system.h"
#include "online/server/server_system.h"
#include "support/play.h"

namespace tillside {

inline Launch OverSockets() {
    Launch launch = PastTutorial();
    launch.RealSockets = true;
    return launch;
}

// The running game, with a number that stands for the player's progress. It is kept twice: in the snapshot, and in a
// record of the level.
class OnlinePlay : public Play {
protected:
    static constexpr GameParamOwnerType Owner = GameParamOwnerType::X2Cash;

    static void SetProgress(GameDriver& device, int value) {
        auto& params = device.Get<GameParamFactory>();
        params.CreateParam(Owner, GameParamType::Counter, 0, {.Global = true}).SetValue(value);
        params.CreateParam(Owner, GameParamType::Level).SetValue(value);
    }
    static double ProgressOf(GameDriver& device) {
        const auto& params = device.Get<GameParamFactory>();
        EXPECT_EQ(params.GetParamValue(Owner, GameParamType::Counter),
                  params.GetParamValue(Owner, GameParamType::Level));
        return params.GetParamValue(Owner, GameParamType::Counter);
    }

    // A player who has played, and closed the game.
    void PlayOnce(Launch launch, int progress) {
        game.Start(std::move(launch));
        SetProgress(game, progress);
        game.Close();
    }

    void Upload() {
        game.Get<ISaveSystem>().SaveToCloud();
        ASSERT_TRUE(game.RunUntil([this] { return !game.Get<ServerSystem>().IsUploading(); }, 60));
    }
    size_t Uploads(std::string_view route = "POST /api/snapshot") const {
        return world.Server.GetRequests(route).size();
    }

    // The device's store, while the game is not running.
    std::string StorePath() const { return game.GetDataPath() + "/preferences.db"; }
    std::string Stored(std::string_view key) const { return Preferences(StorePath()).GetString(key); }
    void Store(std::string_view key, std::string text) const {
        Preferences store(StorePath());
        store.SetString(key, std::move(text));
        store.Flush();
    }
};

} // namespace tillside
