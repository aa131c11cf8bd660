#pragma once

#include "core/media/sound_events.h"
#include "core/state/game_flags.h"
#include "economy/boxes/store_box_storage_system.h"
#include "engine/text/text.h"
#include "store/purchases/in_app_system.h"
#include "support/screen_play.h"
#include "support/store.h"
#include "ui/toasts/text_message_ui.h"
#include "ui/views/level_ui.h"

#include <gmock/gmock.h>

namespace tillside {

// A test of the store in the running game.
class StorePlay : public ScreenPlay {
protected:
    static constexpr const char* ChangeGemsRoute = "POST /api/me/params";

    double Gems() { return Balance(GameParamType::Hard); }
    double Tokens() { return Balance(GameParamType::Tokens); }
    InApp& Offer(int id) { return *Handle<InApp>(game.Get<IInAppSystem>().GetInAppById(id)); }

    // Closes the game, lets the time pass, and starts it again.
    void ComeBackAfter(TimeSpan absence) {
        game.Close();
        world.Clock.Advance(absence);
        game.Start(PastTutorial());
        game.WaitFor("ReturnToGameWindow");
        Dismiss("ReturnToGameWindow", "Continue");
    }

    // Closes the windows that come at a start, one after the other, and names them in the order that they came.
    std::vector<std::string> DismissStartWindows() {
        static constexpr std::pair<const char*, const char*> Closers[] = {
            {"ReturnToGameWindow", "Continue"}, {"OfferPackWindow", "Close"}, {"TemporaryOfferWindow", "Close"}};
        std::vector<std::string> came;
        for (int turn = 0; turn < 4; ++turn) {
            game.RunFor(2);
            for (const auto& [window, closer] : Closers) {
                const std::string button = std::string(window) + "/" + closer;
                if (game.IsShown(button)) {
                    came.emplace_back(window);
                    game.Tap(button);
                    break;
                }
            }
        }
        return came;
    }

    std::string Toast() {
        const auto* toast = game.Get<LevelUI>().GetNode().FindBelow<TextMessageUI>(Search::ActiveOnly);
        return toast ? toast->GetNode().FindBelow<Text>()->GetText() : "";
    }

    // Whether a node lies in the middle part of the screen, as a tab does that has been scrolled to.
    bool IsInView(std::string_view path) {
        const Node& node = game.Find(path);
        return node.IsActive() && std::abs(game.PixelOf(node).X - game.PixelOf(game.Find("TabFrame")).X) < 1;
    }
};

} // namespace tillside
