#pragma once

#include "support/game_driver.h"

namespace tillside {

// The steps that tests of the store share, all by real taps.

// From the HUD. The tabs are "Boxes", "Gems", "Boosts" and "Tokens".
void OpenStore(GameDriver& game, const std::string& tab);
void SelectStoreTab(GameDriver& game, const std::string& tab);
void CloseStore(GameDriver& game);

// Taps a buy button and waits for the portal's question.
void StartPayment(GameDriver& game, std::string_view button);
// Answers it with "Confirm" or "Cancel", and lets the server reply.
void AnswerPayment(GameDriver& game, const std::string& answer);
void Pay(GameDriver& game, std::string_view button);

// Gives the level an income.
void BuildFirstRoom(GameDriver& game);
// Opens the upgrades of the second location with so little money that the banner slides in.
void ShowCurrencyOffer(GameDriver& game);

} // namespace tillside
