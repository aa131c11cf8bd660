#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class CharacterSlotUiView;
class GameParam;
class GameParamFactory;
class IBadgeFactory;
class IBoostSystem;
class ICurrencySystem;
class IManagerSlotsSystem;
class ScrollView;
class WindowsSystem;

// The phone: how the business does, who manages it, and the ways to the contacts, chats, gallery and collections.
class PhoneWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    PhoneWindow();

    void Init() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void UpdateLocalization() override;

    // What a tutorial step points at on the phone; any other number is the contacts.
    enum TutorialTarget { ChatTarget = 1, GalleryTarget = 2, CollectionTarget = 3, ManagerSlotTarget = 4 };

    // For a tutorial step: 1 the chats, 2 the gallery, 3 the collections, 4 the first manager's slot, else the
    // contacts; and the window that each opens.
    BaseButton* GetTutorialButton(int value) override;
    BaseWindow* GetTargetWindow(int value) const;

    // The overall multiplier of income: the running global boosts of equipment, all-soft and cards as fractions, the
    // global store boosts as percentages.
    float GetIncomeMultiplier() const;

protected:
    void OnClosed() override;

private:
    void RedrawLines();
    void RedrawSlots();
    void OnSlotsChanged();
    void OnSlotClicked(CharacterSlotUiView& slot);
    void OnContactsPressed();
    void OnContactsClosed(BaseWindow& window);

    Inject<WindowsSystem> _windows{this};
    Inject<GameParamFactory> _params{this};
    Inject<ICurrencySystem> _currencies{this};
    Inject<IBoostSystem> _boosts{this};
    Inject<IBadgeFactory> _badges{this};
    Inject<IManagerSlotsSystem> _managerSlots{this};

    Ref<Text> _incomeText{this, "Income"};
    Ref<Text> _incomeBoostText{this, "IncomeBoost"};
    Ref<Text> _maxOfflineText{this, "MaxOffline"};
    Ref<Text> _managersTitle{this, "ManagersTitle"};
    Refs<CharacterSlotUiView> _slots{this, "Slots"};
    Ref<ScrollView> _scroll{this, "Scroll"};
    Ref<BaseButton> _contacts{this, "Contacts"};
    Ref<BaseButton> _chat{this, "Chat"};
    Ref<BaseButton> _gallery{this, "Gallery"};
    Ref<BaseButton> _collection{this, "Collection"};

    GameParam* _experience = nullptr;
    std::string _incomeLabel;
    // "/sec" in English.
    std::string _perSecond;
    std::string _incomeBoostLabel;
    std::string _maxOfflineLabel;
};

} // namespace tillside
