/*
 * Runs the HUD: which of its elements are usable, and when it steps aside for other windows. A
 * table of rules links each kind of element to a flag; opening the HUD applies the whole table,
 * while a flag that arrives later updates just its own element. Separately, the window events
 * maintain a list of the windows that cover the HUD, and it returns when the last of them is gone.
 * Init has to come before Open, as it collects the elements that the rules work on.
 */
#include "screens/hud/main_window.h"

#include "core/loading/level_system.h"
#include "core/state/game_flags.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "screens/hud/currency_window.h"
#include "ui/windows/windows_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tillside {

class TaskWindowBase;

REGISTER_COMPONENT(MainWindow);

namespace {

constexpr float BottomRowSeconds = 0.15f;

// The state before the flag is set: usable, visible but greyed, or not visible at all.
enum class Gate {
    Open,
    Grey,
    Hidden,
    // Hidden too, but opening the HUD doesn't bring it back: only the flag's arrival does.
    HiddenUntilAnnounced,
};

// How an element looks until its flag is set. A kind without a rule is always locked.
struct ElementRule {
    GamePlayElement Element;
    Gate Before;
    GameFlag Flag = GameFlag::None;
};

// Each flag but None stands in one row only, because OnFlagSet looks up a single row and would
// miss a second element. EventButton is open from the start, so its flag matters only there.
constexpr auto Rules = std::to_array<ElementRule>({
    {GamePlayElement::SettingButtons, Gate::Open},
    {GamePlayElement::CharacterCards, Gate::Open},
    {GamePlayElement::EventLeaveButton, Gate::Open},
    {GamePlayElement::Event1LeaderboardButton, Gate::Open},
    {GamePlayElement::Event2LeaderboardButton, Gate::Open},
    {GamePlayElement::ContactsButton, Gate::Open},
    {GamePlayElement::GalleryButton, Gate::Open},
    {GamePlayElement::EventButton, Gate::Open, GameFlag::GameEventAvailable},
    {GamePlayElement::PhoneButton, Gate::Grey, GameFlag::PhoneUsageUnlocked},
    {GamePlayElement::InventoryButton, Gate::Grey, GameFlag::InventoryButtonUnlocked},
    {GamePlayElement::ChangeLocationButton, Gate::Grey, GameFlag::ChangeLocationButtonUnlocked},
    {GamePlayElement::Merge2MiniGameButton, Gate::Grey, GameFlag::MiniGameButtonUnlocked},
    {GamePlayElement::StoreButton, Gate::Grey, GameFlag::StoreOpened},
    {GamePlayElement::DailyRewards, Gate::Grey, GameFlag::DailyRewardsUnlocked},
    {GamePlayElement::SecondaryUpgradesButton, Gate::Grey, GameFlag::SecondaryUpgradesUnlocked},
    {GamePlayElement::MailButton, Gate::Grey, GameFlag::MailBoxUnlocked},
    {GamePlayElement::EventStoreButton, Gate::Grey, GameFlag::EventStoreUnlocked},
    {GamePlayElement::ProfitUpgradesButton, Gate::HiddenUntilAnnounced, GameFlag::ProfitUpgradesUnlocked},
    {GamePlayElement::TargetingOrderButton, Gate::Hidden, GameFlag::TargetingOrderUnlocked},
    {GamePlayElement::BattlePass, Gate::Hidden, GameFlag::BattlePassUnlocked},
    {GamePlayElement::PiggyBank, Gate::Hidden, GameFlag::PiggyBankUnlocked},
    {GamePlayElement::ChainOffer, Gate::Hidden, GameFlag::ChainOfferUnlocked},
});

// A timed pack's button follows its own offer, which the level has set up by the time that the HUD opens.
bool FollowsItsOwnOffer(const BaseGamePlayElement& element) {
    return element.GetType() == GamePlayElement::InAppPackButton;
}

// Without their flags, the store button is only greyed and the battle pass is greyed and hidden.
// With its flag set, the battle pass is activated with Hide and so comes back, whereas
// ProfitUpgradesButton is activated without it and stays hidden if it was.
void ApplyRule(BaseGamePlayElement& element, const GameFlags& flags) {
    // This has to come first: such an element has no rule, and the branch for missing rules would
    // lock it.
    if (FollowsItsOwnOffer(element))
        return;
    const ElementRule* rule = FindBy(Rules, &ElementRule::Element, element.GetType());
    if (!rule)
        element.SetActive(false, {.Grey = true});
    else if (rule->Before == Gate::Open || flags.Has(rule->Flag))
        element.SetActive(true, {.Hide = rule->Before == Gate::Hidden});
    else
        element.SetActive(false, {.Grey = true, .Hide = rule->Before != Gate::Grey});
}

// Asked both when a window opens and when it closes, so that a window which never pushed the HUD
// aside doesn't bring it back either.
bool SharesScreenWithHud(BaseWindow& window) {
    return window.Is<ICurrencyWindow>() || window.Is<MainWindow>() || window.Is<TaskWindowBase>();
}

} // namespace

MainWindow::MainWindow() = default;

// Gives the first element of the type, or null if the template has none, which callers have to
// check.
BaseGamePlayElement* MainWindow::GetGamePlayElement(GamePlayElement type) const {
    for (BaseGamePlayElement* element : _elements) {
        if (element->GetType() == type)
            return element;
    }
    return nullptr;
}

void MainWindow::Init() {
    _elements = GetNode().FindAllBelow<BaseGamePlayElement>();
    _flags->OnFlagSet.Add(this, &MainWindow::OnFlagSet);
    _flags->OnFlagRemove.Add(this, &MainWindow::OnFlagRemove);
    _windows->WindowOpenedEvent.Add(this, &MainWindow::AnyWindowOpened);
    _windows->WindowClosedEvent.Add(this, &MainWindow::AllWindowClosed);
    BaseWindow::Init();
}

// Mirrors Init: a subscription added there needs its removal here.
void MainWindow::ResetGameLogic() {
    _flags->OnFlagSet.Remove(this, &MainWindow::OnFlagSet);
    _flags->OnFlagRemove.Remove(this, &MainWindow::OnFlagRemove);
    _windows->WindowOpenedEvent.Remove(this, &MainWindow::AnyWindowOpened);
    _windows->WindowClosedEvent.Remove(this, &MainWindow::AllWindowClosed);
    BaseWindow::ResetGameLogic();
}

void MainWindow::UpdateLocalization() {
    // The caption is put together from a localized word and the level's number, so a change of
    // language has to write it again.
    WriteCaption();
    BaseWindow::UpdateLocalization();
}

void MainWindow::Open(const WindowParams& params) {
    // A window left over from an earlier opening would otherwise count as covering the HUD and
    // hold it back.
    _coveringWindows.clear();
    WriteCaption();
    ShowGamePlayElements();
    BaseWindow::Open(params);
}

void MainWindow::WriteCaption() {
    if (_currentLevelText)
        _currentLevelText->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("MAIN_WINDOW_LOC_TEXT"),
                                               PrettyPrint::ToCountString(_levels->GetLevelId())));
}

void MainWindow::ShowGamePlayElements() {
    for (BaseGamePlayElement* element : _elements)
        ApplyRule(*element, *_flags);
}

void MainWindow::OnFlagSet(GameFlag flag) {
    // None is ruled out first because the rows without a flag hold it too, and the lookup would
    // then match one of them.
    const ElementRule* rule = flag != GameFlag::None ? FindBy(Rules, &ElementRule::Flag, flag) : nullptr;
    // Hide is passed whatever the gate, which is what finally reveals an element that is
    // HiddenUntilAnnounced.
    if (BaseGamePlayElement* element = rule ? GetGamePlayElement(rule->Element) : nullptr)
        element->SetActive(true, {.Hide = true});
}

void MainWindow::OnFlagRemove(GameFlag flag) {
    // Only this button reacts while the HUD is open. Other elements that depend on a removed flag
    // are locked again at the next Open.
    if (flag != GameFlag::MiniGameButtonUnlocked)
        return;
    if (BaseGamePlayElement* element = GetGamePlayElement(GamePlayElement::Merge2MiniGameButton))
        element->SetActive(false, {});
}

void MainWindow::SetBottomRowAside(bool aside) {
    // The exchange stores the new state and compares it with the old one in a single step, so a
    // repeated call leaves the running slide alone. Without a bottom row the state isn't stored
    // either.
    if (!_bottomRow || aside == std::exchange(_bottomRowAside, aside))
        return;
    // Within the bottom half, which slides on its own when the HUD steps aside for a window.
    const Vec2 to{0, aside ? -_bottomRow->GetSize().Y : 0};
    // Two slides at once would pull the row to different places. The new one starts from wherever
    // the old one stopped: a row 120 high goes to -120 when aside and to 0 when back. It runs on
    // the unscaled clock, so slowed or stopped game time doesn't hold it up.
    _bottomRowTween.Kill();
    _bottomRowTween = Tweens::MoveAnchored(*_bottomRow, to, BottomRowSeconds)
                          .SetEase(Ease::SmoothStep)
                          .SetClock(TweenClock::Unscaled);
}

void MainWindow::AnyWindowOpened(BaseWindow& window) {
    if (SharesScreenWithHud(window) || window.RenderUiOnly())
        return;
    // A window is listed once, even if its opening is announced again while it's still in the
    // list.
    if (std::find(_coveringWindows.begin(), _coveringWindows.end(), &window) == _coveringWindows.end())
        _coveringWindows.emplace_back(&window);
    PlayCloseAnimation();
}

void MainWindow::AllWindowClosed(BaseWindow& window) {
    // The order matters, since IsCoveredByAnother also prunes the list. If A opens and then B,
    // closing B leaves A listed and the HUD stays aside; closing A empties the list and the HUD
    // returns. A window that ignores animations stops the test early and stays listed until a
    // later check finds it closed.
    if (!SharesScreenWithHud(window) && !window.IgnoreAnimations() && !IsCoveredByAnother(window))
        PlayOpenAnimation();
}

bool MainWindow::IsCoveredByAnother(const BaseWindow& closing) {
    // The closing window is named explicitly, so the result doesn't depend on whether it already
    // reports itself closed. Windows that no longer exist, or were closed without being pruned, go
    // at the same time; otherwise they would keep the HUD aside for good.
    std::erase_if(_coveringWindows, [&](const Handle<BaseWindow>& window) {
        return !window || window.Get() == &closing || window->IsClosed();
    });
    return !_coveringWindows.empty();
}

} // namespace tillside
