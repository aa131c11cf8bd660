#pragma once

#include "engine/graphics/image.h"
#include "screens/system/game_loading_window.h"

namespace tillside {

class GameBalanceConfigs;
struct GameEventBalanceBase;

// The loading view of a live event, with the event's own picture.
class EventLoadingWindow final : public GameLoadingWindow {
public:
    EventLoadingWindow();

    void InitializeLoader(LoadingWindow& window, const EventLoadingParams* params) override;

private:
    const GameEventBalanceBase* FindBalance(const EventLoadingParams* params) const;

    Inject<GameBalanceConfigs> _balanceConfigs{this};
    Ref<Image> _loaderImage{this, "EventPicture"};
};

} // namespace tillside
