#pragma once

#include "core/lifecycle/lifecycle.h"
#include "core/vocabulary/game_flag.h"
#include "core/vocabulary/places.h"
#include "core/vocabulary/reward.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <vector>

namespace tillside {

class GameFlags;
class GameParam;
class GameParamFactory;
class ICurrencySystem;
class IInAppSystem;
class IResourceBubbles;
class IRewardSystem;
class ISaveSystem;
class InApp;
class TextMessageFactory;

// Who hands out the goods of a row. It is decided by the row's kind alone.
enum class GrantedAs { ServerCurrency, LocalCurrency, RewardList, BySeller };
GrantedAs HowGranted(GameParamType kind);

// Hands out what was paid for with money.
class IInAppRewardSystem : public virtual Object {
public:
    // For the purchase flow: the goods of every kind that is not left to its seller.
    virtual void GrantByKind(InApp& bought) = 0;
    // For sellers: a list of rewards, whose boxes are stored unless they are to be opened.
    virtual void GrantPaidRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool openBoxes = false) = 0;
    // For sellers: paid hard currency, owed if the server refuses it. The player is told of a failure. True once the
    // server has booked it.
    virtual Task<bool> GrantPaidHard(double amount, GetRewardPlace place) = 0;
    // While the server has yet to answer for paid hard currency.
    virtual bool IsGranting() const = 0;
};

// Paid hard currency that the server refuses is owed to the player, and sent again whenever a level starts.
class InAppRewardSystem final : public IInAppRewardSystem, public IInitGameLogic, public IInitSceneObjects {
public:
    InAppRewardSystem();

    void GrantByKind(InApp& bought) override;
    void GrantPaidRewards(const std::vector<Reward>& rewards, GetRewardPlace place, bool openBoxes = false) override;
    Task<bool> GrantPaidHard(double amount, GetRewardPlace place) override;
    bool IsGranting() const override { return _unanswered > 0; }

    void InitGameLogic() override;
    void InitSceneObjects() override;

private:
    Task<> GrantHardPack(float amount);
    void FinishGrant();

    Task<bool> SendHard(double amount, GetRewardPlace place);
    Task<> SendOwedHard();
    void OnFlagRemove(GameFlag flag);
    void SetOwedHard(double amount);

    Inject<IInAppSystem> _inApps{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IRewardSystem> _rewards{this};
    Inject<IResourceBubbles> _bubbles{this};
    Inject<ISaveSystem> _saves{this};
    Inject<GameFlags> _flags{this};
    Inject<GameParamFactory> _params{this};
    Inject<TextMessageFactory> _messages{this};

    GameParam* _owedHard = nullptr;
    int _unanswered = 0;
};

} // namespace tillside
