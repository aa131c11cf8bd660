// A festival's contacts, its contact card and its gallery: the festival's own cards, tokens, boosts and photos.
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/boosts/boost.h"
#include "economy/boosts/boost_system.h"
#include "economy/cards/character_card.h"
#include "economy/cards/character_card_system.h"
#include "economy/cards/character_cards_factory.h"
#include "economy/currency/currency_system.h"
#include "economy/formulas/math.h"
#include "economy/ports/gallery_system.h"
#include "events/festival_play.h"
#include "events/ui/event_contacts_windows.h"
#include "phone/contacts/card_upgrade.h"
#include "phone/ports/phone_windows.h"
#include "progression/tasks/level_tasks.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/windows_system.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using enum GameParamType;

constexpr std::string_view Contacts = "Event1MainWindow/Top/Contacts";
constexpr std::string_view Info = "Event1ContactInfoWindow";
constexpr int Manager = 9;

// SetUp stops in level 2 of the main game, with the festival not yet entered, so a test can look
// at or change the main game before it calls Enter(). game.Get answers for the level being played:
// after Enter() or Leave() a service has to be fetched again.
class EventContacts : public FestivalPlay {
protected:
    void SetUp() override {
        FestivalPlay::SetUp();
        game.Start(PastTutorial());
        game.GoToLevel(2);
    }

    // Dereferences the factory's answer unchecked. GetById can give null for an id without a card,
    // which the tile check in the first test relies on, so pass ids that the festival has.
    CharacterCard& Card(int id) const { return *game.Get<ICharacterCardFactory>().GetById(id); }
    // Worked out from the card as it stands and the math of the level being played, so the answer
    // holds for the moment of the call. Ask again after the card has changed.
    CardUpgradeCost CostOf(int id) const { return CardUpgradeCost::Of(Card(id), game.Get<IMath>()); }
    double Tokens() const { return game.Get<ICurrencySystem>().GetCurrencyValue(GameParamType::Tokens); }
    bool IsLive(std::string_view path) const { return game.Find<BaseButton>(path).IsInteractable(); }
    // Gives the path of the tile's node, to which a test appends the child it taps. Throwing on a
    // missing tile ends the test with the card's id in the message; an empty path would fail later
    // and say less.
    std::string Tile(int id) const {
        for (CharacterCardUI* tile : game.Find("Event1ContactsWindow").FindAllBelow<CharacterCardUI>()) {
            if (tile->GetTargetCardId() == id)
                return tile->GetNode().GetPath();
        }
        throw std::runtime_error("no tile for card " + std::to_string(id));
    }
};

TEST_F(EventContacts, TheListShowsTheFestivalsCardsAndOnlyAnOwnedOneOpens) {
    Enter();
    game.Tap(Contacts);
    game.WaitFor("Event1ContactsWindow");
    // Asked for by its base type, the window has to come back as the festival's own class; the
    // cast gives null for any other.
    EXPECT_NE(dynamic_cast<EventContactsWindow*>(game.Get<WindowsSystem>().GetWindow<BaseContactsWindow>()), nullptr);
    for (CharacterCardUI* tile : game.Find("Event1ContactsWindow").FindAllBelow<CharacterCardUI>()) {
        const CharacterCard* card = game.Get<ICharacterCardFactory>().GetById(tile->GetTargetCardId());
        EXPECT_EQ(tile->GetNode().IsActive(), card != nullptr) << "tile of card " << tile->GetTargetCardId();
    }
    EXPECT_THAT(game.TextOf("Event1ContactsWindow/Bonus"), StartsWith("Crew bonus: "));
    EXPECT_THAT(game.TextOf("Event1ContactsWindow/Bonus"), HasSubstr("0%")) << "nothing owned, nothing added";

    ASSERT_EQ(Card(Manager).GetLevel(), 0);
    game.Tap(Tile(Manager) + "/Press");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown(Info)) << "a card not yet owned opens nothing";

    game.Get<ICharacterCardSystem>().AddCards(Manager, 1, GetRewardPlace::Cheats);
    // The window is already open when the copy arrives, so its tiles are refreshed by hand before
    // the second tap.
    game.Get<WindowsSystem>().GetWindow<BaseContactsWindow>()->UpdateCards();
    game.Tap(Tile(Manager) + "/Press");
    game.WaitFor(Info);
    // Addresses are compared: the window has to show the factory's own card object, not one that
    // merely has the same values.
    EXPECT_EQ(game.Get<WindowsSystem>().GetWindow<EventContactInfoWindow>()->GetShownCard(), &Card(Manager));
}

TEST_F(EventContacts, PromotingSpendsTheFestivalsTokensAndCountsForItsTasks) {
    Enter();
    auto& cards = game.Get<ICharacterCardSystem>();
    cards.AddCards(Manager, 1, GetRewardPlace::Cheats);
    const CardUpgradeCost cost = CostOf(Manager);
    ASSERT_GT(cost.Price, 0);
    // Hands over all the copies the promotion asks for, so that tokens are the one thing lacking
    // in the check below.
    cards.AddCards(Manager, cost.Cards, GetRewardPlace::Cheats);
    auto& currencies = game.Get<ICurrencySystem>();
    // Brings the purse to one below the price whatever it held before. With a price of 40 and 15
    // tokens in hand it adds 40 - 1 - 15 = 24, which leaves 39.
    currencies.AddCurrency(GameParamType::Tokens, cost.Price - 1 - Tokens(), GetRewardPlace::Cheats);

    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = Manager});
    game.WaitFor(Info);
    EXPECT_FALSE(IsLive("Event1ContactInfoWindow/Promote")) << "one token short";
    EXPECT_THAT(game.TextOf("Event1ContactInfoWindow/Promote/Price"), HasSubstr(std::to_string(cost.Price)));
    // The window is closed and opened again around the last token, so the second check does not
    // depend on an open window noticing the change.
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone(Info);

    currencies.AddCurrency(GameParamType::Tokens, 1, GetRewardPlace::Cheats);
    int counted = 0;
    Object listener;
    // The comparison adds 1 for a card upgrade and 0 for any other action, so a single promotion
    // has to leave exactly 1. The listener's address is the key by which the handler is taken off
    // again.
    game.Get<ITaskSystem>().OnTasksAction.Add(
        &listener, [&](GameEvents kind, const EventArgs&) { counted += kind == GameEvents::UpgradeCharacterCard; });
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = Manager});
    game.WaitFor(Info);
    ASSERT_TRUE(IsLive("Event1ContactInfoWindow/Promote"));
    game.Tap("Event1ContactInfoWindow/Promote");
    game.RunFor(0.3f);
    EXPECT_EQ(Card(Manager).GetLevel(), 2);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(counted, 1);
    EXPECT_THAT(game.TextOf("Event1ContactInfoWindow/LevelText"), testing::EndsWith(":2"));
    // The handler writes to counted by reference, and both it and the listener are locals of this
    // test, so the subscription must not outlive them.
    game.Get<ITaskSystem>().OnTasksAction.RemoveAll(&listener);
}

TEST_F(EventContacts, TheArrowsGoNoFurtherThanTheOwnedCardsAndACardOpenedByItsLookHasNone) {
    Enter();
    // Alone in the list: neither arrow leads anywhere.
    game.Get<ICharacterCardSystem>().AddCards(Manager, 1, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = Manager});
    game.WaitFor(Info);
    EXPECT_FALSE(IsLive("Event1ContactInfoWindow/Left"));
    EXPECT_FALSE(IsLive("Event1ContactInfoWindow/Right"));
    game.Get<WindowsSystem>().CloseAllWindows();
    game.WaitUntilGone(Info);

    // The main character's card is no contact, so it stands outside the list.
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = CharacterSkin::Character0});
    game.WaitFor(Info);
    EXPECT_EQ(game.Get<WindowsSystem>().GetWindow<EventContactInfoWindow>()->GetShownCard(), &Card(0));
    EXPECT_FALSE(IsLive("Event1ContactInfoWindow/Right")) << "no step from outside the list";

    game.Get<WindowsSystem>().CloseAllWindows();
    // The previous window has to be gone first, or the check that nothing opened would find the
    // old one still on screen.
    game.WaitUntilGone(Info);
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = CharacterSkin::Character7});
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown(Info)) << "no festival card has that look";
}

TEST_F(EventContacts, TheGalleryShowsTheFestivalsPhotosAndKeepsThemApartFromTheMainGames) {
    // Taken as a number before entering, because the gallery service asked for after Enter()
    // counts the festival's photos.
    const size_t mainPhotos = game.Get<IGallerySystem>().GetAllAvailablePhotos().size();
    game.Get<IGallerySystem>().UnlockGalleryItem(1);
    Enter();
    auto& gallery = game.Get<IGallerySystem>();
    EXPECT_EQ(gallery.GetAllAvailablePhotos().size(), 5u);
    EXPECT_NE(gallery.GetAllAvailablePhotos().size(), mainPhotos);
    EXPECT_FALSE(gallery.IsGalleryItemUnlocked(1)) << "opened in the main game only";
    gallery.UnlockGalleryItem(3);

    game.Get<ICharacterCardSystem>().AddCards(Manager, 1, GetRewardPlace::Cheats);
    game.Get<WindowsSystem>().OpenWindow<BaseContactInfoWindow>({.Card = Manager});
    game.WaitFor(Info);
    game.Tap("Event1ContactInfoWindow/OpenGallery");
    game.WaitFor("GalleryWindow");
    EXPECT_FALSE(game.IsShown(Info));

    Leave();
    EXPECT_TRUE(game.Get<IGallerySystem>().IsGalleryItemUnlocked(1));
    // Items 1 and 3 cross over: each was opened on one side and has to stay closed on the other,
    // which a shared save could not satisfy.
    EXPECT_FALSE(game.Get<IGallerySystem>().IsGalleryItemUnlocked(3)) << "opened in the festival only";
    Enter();
    EXPECT_TRUE(game.Get<IGallerySystem>().IsGalleryItemUnlocked(3)) << "kept in the festival's save";
}

} // namespace
} // namespace tillside
