/*
 * Composes the short sound effects from synthesised notes. Run and Strum join the notes of one
 * instrument into a single buffer, Mix lays such buffers over each other as layers and scales the
 * sum to a peak, and ComposeCues holds the recipes. Everything is rendered while ComposeCues
 * builds its list, and nothing is kept between calls.
 */
#include "cues.h"

#include "instruments.h"

#include <initializer_list>

namespace sounds {
namespace {

// Peak levels: the more often a cue is heard, the softer it is.
constexpr double Faint = 0.3;
constexpr double Soft = 0.45;
constexpr double Clear = 0.6;

// One sound within a cue.
struct Layer {
    Samples Sound;
    double Start = 0;
    // Counts only against the other layers, because Mix rescales the sum: on a lone layer, any
    // gain above zero sounds the same.
    double Gain = 1;
};

// Notes one after another, `step` seconds apart, each ringing for `length`.
Samples Run(Instrument instrument, std::initializer_list<Pitch> pitches, double step, double length) {
    Track run;
    double time = 0;
    for (const Pitch pitch : pitches) {
        // Notes overlap when `length` exceeds `step`: the four of CashTip start at 0, 0.05, 0.1
        // and 0.15 and ring for 0.26 each, so the run lasts 0.41 seconds.
        run.Add(time, instrument(pitch, length));
        time += step;
    }
    return run.GetSamples();
}

Samples Strum(Instrument instrument, std::initializer_list<Pitch> pitches, double length) {
    // Short enough for the notes to blend into one chord: the third starts 0.028 seconds after the
    // first.
    constexpr double StrumStep = 0.014;
    return Run(instrument, pitches, StrumStep, length);
}

Track Mix(double peak, std::initializer_list<Layer> layers) {
    Track mix;
    for (const Layer& layer : layers)
        mix.Add(layer.Start, layer.Sound, layer.Gain);
    // Has to follow the last Add, since the level of overlapping layers isn't known before.
    mix.Normalise(peak);
    return mix;
}

} // namespace

// Names are string views into literals, and main turns each into a file name, so a repeated name
// would overwrite the earlier cue.
std::vector<Cue> ComposeCues() {
    // Some starts continue the rhythm of a run: in BuyProfit three marimba notes come 0.055 apart,
    // so the coin at 0.165 falls where a fourth would. If such a step changes, the start has to
    // move with it.
    return {
        // The interface.
        {"Tap", Mix(Faint, {{Bloop(C5, G5, 0.05)}})},
        {"ButtonClick", Mix(Faint, {{Marimba(G5, 0.09)}, {Bloop(G4, C4, 0.04), 0, 0.6}})},
        {"OpenWindow", Mix(Faint, {{Bloop(G4, E5, 0.13)}, {Wash(C6, 0.16), 0, 0.35}})},
        {"CloseWindow", Mix(Faint, {{Bloop(C5, E4, 0.12)}, {Wash(G5, 0.14), 0, 0.35}})},

        // The shop floor.
        {"SpawnCharacter", Mix(Soft, {{Bloop(C4, C5, 0.12)}, {Run(Marimba, {E5, G5}, 0.08, 0.3), 0.09}})},
        {"FinishDelivery", Mix(Faint, {{Bell(C6, 0.45)}})},
        {"CashTip", Mix(Soft, {{Run(Coin, {E6, G6, E6, C7}, 0.05, 0.26)}})},

        // Spending.
        {"SpendSoft", Mix(Faint, {{Run(Coin, {G6, E6}, 0.045, 0.14)}})},
        {"BuyItem", Mix(Clear, {{Wash(C7, 0.07), 0, 0.6}, {Run(Coin, {G5, C6, G6}, 0.07, 0.5), 0.04}})},
        {"BuyProfit", Mix(Soft, {{Run(Marimba, {C5, E5, G5}, 0.055, 0.28)}, {Coin(C6, 0.3), 0.165, 0.7}})},
        {"BuySecondaryUpgrade", Mix(Soft, {{Run(Marimba, {D5, G5, A5}, 0.06, 0.28)}, {Bell(D6, 0.45), 0.18}})},

        // Cards and equipment.
        {"CardThrow", Mix(Faint, {{Wash(G6, 0.15)}, {Marimba(C4, 0.06), 0.11, 0.5}})},
        {"EquipItem", Mix(Soft, {{Wash(C6, 0.1), 0, 0.7}, {Run(Marimba, {G4, D5}, 0.06, 0.18), 0.06}})},
        {"Merge", Mix(Soft, {{Bloop(E4, E5, 0.09)}, {Strum(Bell, {G5, C6}, 0.32), 0.07, 0.5}})},
        {"ItemCardUpgrade", Mix(Clear, {{Run(Marimba, {G4, C5, E5, G5}, 0.055, 0.3)}, {Bell(C6, 0.55), 0.22}})},
        {"UpgradeCardCharacter",
         Mix(Clear, {{Run(Guitar, {C4, G4, C5, E5}, 0.06, 0.5)}, {Strum(Bell, {G5, C6, E6}, 0.7), 0.26, 0.6}})},
        {"NewCardCharacter", Mix(Clear, {{Run(Marimba, {G4, C5, E5, G5, E5}, 0.1, 0.35)},
                                         {Strum(Guitar, {C4, G4, E5}, 0.9), 0.54, 0.5},
                                         {Strum(Bell, {G5, C6}, 0.9), 0.54, 0.6}})},

        // Boxes and rewards.
        {"ChestOpen", Mix(Clear, {{Run(Marimba, {C3, G3}, 0.08, 0.18)},
                                  {Wash(C6, 0.45), 0.08, 0.5},
                                  {Run(Bell, {C5, E5, G5, A5, C6, E6}, 0.045, 0.55), 0.22, 0.5}})},
        {"BoxRewardSpawn", Mix(Soft, {{Bloop(G4, G5, 0.09)}, {Bell(E6, 0.3), 0.07, 0.5}})},
        {"RewardReceive", Mix(Clear, {{Run(Bell, {E5, G5, C6, E6}, 0.065, 0.5)}})},
        {"ClaimTaskReward",
         Mix(Clear, {{Run(Marimba, {E5, G5}, 0.08, 0.25)}, {Strum(Bell, {C6, E6}, 0.5), 0.16, 0.6}})},
        {"ClaimFreeHard", Mix(Soft, {{Run(Bell, {A5, C6, E6, G6, C7}, 0.045, 0.4)}})},
        {"ClaimDailyReward", Mix(Clear, {{Run(Bell, {C5, G5, E5, C6}, 0.1, 0.65)}, {Guitar(C4, 0.7), 0.3, 0.7}})},
        {"ClaimBattlePassReward",
         Mix(Clear, {{Run(Marimba, {G4, G4, C5}, 0.085, 0.25)}, {Strum(Bell, {E5, G5, C6}, 0.7), 0.28, 0.5}})},
        {"ClaimMailboxReward", Mix(Soft, {{Wash(E6, 0.14), 0, 0.6}, {Run(Bell, {A5, E6}, 0.11, 0.5), 0.1}})},
    };
}

} // namespace sounds
