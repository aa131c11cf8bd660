#pragma once

#include <string>
#include <string_view>

namespace tillside {

// The pieces of text that the store's cards and windows share.

// A price in the portal's coins.
std::string CoinPrice(int price);
// "Label: +value", with the value picked out.
std::string BonusText(std::string_view labelToken, std::string_view value);
// A countdown: "01h 05m 09s", and "01:05:09".
std::string TimeText(double seconds);
std::string ClockText(double seconds);
// An amount of soft currency: whole below a thousand, and with one decimal from there on.
std::string SoftAmountText(double amount);

} // namespace tillside
