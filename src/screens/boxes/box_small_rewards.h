#pragma once

#include "core/vocabulary/quality.h"
#include "core/vocabulary/reward.h"
#include "engine/canvas/slider.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class AnimatedAvatarView;
class GameBalanceConfigs;
class GameResources;
class ICharacterCardFactory;
class IMath;
class ItemsCardSystem;
struct LevelTables;

// Whether a reward of this quality is made a fuss of.
constexpr bool IsPrecious(Quality quality) {
    return quality >= Quality::Epic;
}

// The face of a card that comes out of a box, for one kind of reward. Its parts are optional, as the kinds differ.
class BoxSmallRewardBaseItem : public BaseUIView {
public:
    GameParamType GetType() const { return _type; }

    // The reward is already granted, so the counts of copies include it. The result is the quality to celebrate, or
    // None for a reward without one.
    virtual Quality Draw(const Reward& reward) = 0;

    FIELDS(BaseUIView, _type)

protected:
    BoxSmallRewardBaseItem();

    void SetIcon(Sprite sprite);
    void SetCount(std::string_view text);
    void SetFrames(Quality quality);
    // "X3", over a bar of the copies that the next level takes.
    void SetCopies(float gained, int held, int needed);
    // Who or what came out, where the face has room to say it.
    void SetName(std::string_view text);

    Inject<GameResources> _resources{this};

private:
    Ref<Image> _icon{this, "Portrait"};
    Ref<Image> _frontFrame{this, "CardFrame"};
    Ref<Image> _backFrame{this, "CardBack"};
    OptionalRef<Text> _count{this, "Count"};
    OptionalRef<Text> _name{this, "Name"};
    OptionalRef<Slider> _progress{this, "Copies"};
    OptionalRef<Text> _progressText{this, "Copies/Value"};
    OptionalRef<Node> _sparkles{this, "Sparkles"};
    GameParamType _type{};
};

// An amount of any currency.
class BoxSmallRewardCurrency final : public BoxSmallRewardBaseItem {
public:
    Quality Draw(const Reward& reward) override;
};

// Copies of a character's card.
class BoxSmallRewardCharacterCard final : public BoxSmallRewardBaseItem {
public:
    BoxSmallRewardCharacterCard();

    Quality Draw(const Reward& reward) override;

private:
    Inject<ICharacterCardFactory> _cards{this};
    Inject<IMath> _math{this};
    OptionalRef<AnimatedAvatarView> _animatedAvatar{this, "AnimatedAvatar"};
};

// A piece of equipment.
class BoxSmallRewardInventoryItem final : public BoxSmallRewardBaseItem {
public:
    BoxSmallRewardInventoryItem();

    Quality Draw(const Reward& reward) override;

private:
    Inject<GameBalanceConfigs> _balance{this};
};

// Copies of a room's card.
class BoxSmallRewardItemCard final : public BoxSmallRewardBaseItem {
public:
    BoxSmallRewardItemCard();

    Quality Draw(const Reward& reward) override;

private:
    Inject<LevelTables> _tables{this};
    InjectOptional<ItemsCardSystem> _itemCards{this};
};

} // namespace tillside
