#pragma once

#include "events/level/event1_services.h"

namespace tillside {

using Event2GallerySystem = Event1GallerySystem;
using Event2TutorialSystem = Event1TutorialSystem;
using Event2TasksTutorialSystem = Event1TasksTutorialSystem;

// The second template's services: the first template's in all but their names, its table, the keys of its records,
// the look of its hands, the upload after each upgrade and the look of its cash effects. Its developer keys are the
// first template's.
struct Event2Services : Event1Services {
    using Balance = Event2Balance;
    static SaveKeys Keys() { return SaveKeys::ForEvent(2); }
    // The fair's hands wear its own look; everybody else their first.
    static CharacterLooks Looks() { return {.VariedTownsfolk = false, .WorkersEvent = "farm"}; }
    // A game killed right after an upgrade keeps it.
    static EventUpgradeRules UpgradeRules() { return {.UploadAfterUse = true}; }
    static constexpr const char* CashFx = "Event2CashFx";
    static constexpr const char* CashFxGroup = "Event2CashFxs";

    using GallerySystem = Event2GallerySystem;
    using TutorialSystem = Event2TutorialSystem;
    using TasksTutorialSystem = Event2TasksTutorialSystem;
    using CurrencySystem = Event2CurrencySystem;
    using MathSystem = Event2MathSystem;
    using TaskSystem = Event2TaskSystem;
    using GameTaskLogicSystem = Event2GameTaskLogicSystem;
    using StartTutorialSystem = Event2StartTutorialSystem;
};

} // namespace tillside
