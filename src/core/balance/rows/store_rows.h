#pragma once

#include "core/vocabulary/game_events.h"
#include "core/vocabulary/reward.h"

#include <string>
#include <vector>

namespace tillside {

// Something that the store sells.
struct InAppsConfig {
    int RegionId = 0; // the first level in which it is offered
    int Id = 0;
    bool Update = false; // whether its countdown runs
    bool Save = false;
    bool NonConsumable = false;
    GameParamType Type{};
    float Amount = 0;
    GameParamType PriceType{};
    int Price = 0;
    int Count = 0; // purchases allowed, with 0 for any number
    float Timer = 0;
    std::string ItemName;
    std::string ImageUrl;
    std::string Description;
    std::string PackRewards;
    bool Reset = false;
    bool HideText = false;
    std::string AnalyticToken;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    void OnParsed();

    std::string ItemIdStr() const { return std::to_string(Id); }

    RECORD(RegionId, Id, Update, Save, NonConsumable, Type, Amount, PriceType, Price, Count, Timer, ItemName, ImageUrl,
           Description, PackRewards, Reset, HideText, AnalyticToken, Rewards)
};

// Copies of a character card, on sale between two dates.
struct CharacterCardsOfferConfig {
    int OfferId = 0;
    int CardId = 0;
    int CardsAmount = 0;
    int InAppId = 0;
    std::string StartDate;
    std::string EndDate;
    // The picture that the payment shows.
    std::string TavokiStoreSprite;

    RECORD(OfferId, CardId, CardsAmount, InAppId, StartDate, EndDate, TavokiStoreSprite)
};

// The size of the piggy bank and the seconds after which it empties. Only the first row counts.
struct PiggyBankConfig {
    int MaxHardInBank = 0;
    float TimeBank = 0;

    RECORD(MaxHardInBank, TimeBank)
};

// An event that fills the piggy bank.
struct PiggyBankTaskConfig {
    GameEvents Type{};
    std::string Param1;
    int Points = 0;
    std::string InfoToken;

    RECORD(Type, Param1, Points, InfoToken)
};

ENUM(ChainOfferType, Disabled = -1, FreeReward = 0, InAppReward = 1);

// A chain of offers that runs between two dates.
struct ChainOfferConfig {
    int ID = 0;
    std::string Title;
    std::string StartDate;
    std::string EndDate;
    std::string IconName;
    std::string BannerName;

    RECORD(ID, Title, StartDate, EndDate, IconName, BannerName)
};

// One step of a chain of offers.
struct ChainOfferRewardsConfig {
    int ID = 0;      // of the chain
    int OfferID = 0; // the step, from 1
    ChainOfferType RewardType{};
    int ParamInt = 0;        // the in-app row of a paid step
    std::string ParamString; // the rewards of a free step
    std::string RewardIcons;

    // Filled from the text at import.
    std::vector<Reward> Rewards;
    std::vector<std::string> RewardIconNames;
    void OnParsed();

    RECORD(ID, OfferID, RewardType, ParamInt, ParamString, RewardIcons, Rewards, RewardIconNames)
};

} // namespace tillside
