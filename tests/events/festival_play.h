#pragma once

#include "core/loading/level_system.h"
#include "events/festival.h"
#include "support/play.h"
#include "ui/windows/windows_system.h"

#include <string>

namespace tillside {

// A test that plays the harbour festival, which runs for two days from ten minutes ago, entered from the main level.
class FestivalPlay : public Play {
protected:
    static constexpr std::string_view FestivalScene = "Event1Level";
    static constexpr std::string_view LeaveButton = festival::Leave;

    void SetUp() override {
        Play::SetUp();
        world.Server.ScheduleEvents({{festival::Name, TimeSpan::FromMinutes(-10), TimeSpan::FromDays(2)}});
    }

    // As a player does: the HUD's event button, then the event window's way in.
    void Enter() {
        game.Get<WindowsSystem>().CloseAllWindows();
        game.WaitFor(festival::Button);
        game.RunFor(1.5f);
        game.Tap(festival::Button);
        game.WaitFor(festival::Action);
        game.Tap(festival::Action);
        WaitUntilPlayingIn(FestivalScene);
    }
    void Leave() {
        const std::string event = SceneName();
        game.Tap(LeaveButton);
        ASSERT_TRUE(game.RunUntil([&] { return SceneName() != event && game.IsPlaying(); }, 30));
    }

    void WaitUntilPlayingIn(std::string_view scene) {
        ASSERT_TRUE(game.RunUntil([&] { return SceneName() == scene && game.IsPlaying(); }, 30));
        game.WaitFor(LeaveButton);
    }
    std::string SceneName() const { return game.Get<LevelSystem>().GetSceneName(); }
    bool IsInTheFestival() const { return SceneName() == FestivalScene; }
};

} // namespace tillside
