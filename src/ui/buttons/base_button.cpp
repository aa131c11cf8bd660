/*
 * Turns a click into callbacks once it has passed gates that all buttons share through one Buttons
 * record. OnClick handles the wait for the server; TryClick then checks the button and its window,
 * the general block and the tutorial's allowance, in that order. An accepted click runs the
 * button's own callbacks, then the shared event, then the tutorial's press count. The remaining
 * methods paint the button's parts, and the pointer handlers keep track of the button under the
 * pointer and hold the drag block while one is pressed.
 */
#include "ui/buttons/base_button.h"

#include "core/bus/app_event_provider.h"
#include "core/media/sound_events.h"
#include "engine/base/app_state.h"
#include "engine/frame/time.h"
#include "ui/buttons/blind_effect.h"
#include "ui/input/drag_block.h"
#include "ui/windows/base_window.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(BaseButton);

namespace {

// What all buttons share. It outlives a level, so a button that is gone counts as never named.
struct Buttons {
    Event<> OnClickWhileServerSync;
    Event<> OnSyncAwaitFinished;
    Event<BaseButton&> OnAnyClicked;

    bool ServerSyncBlock = false;
    bool Blocked = false;
    Handle<BaseButton> Allowed;
    // Keeps the last button named singly, even after its allowance was used or lifted.
    Handle<BaseButton> LastAllowed;
    std::vector<Handle<BaseButton>> AllowedSeveral;
    // Clicks until the tutorial is told; 0 while nobody counts.
    int PressesToTarget = 0;

    Handle<BaseButton> UnderPointer;
    int LastInteractionFrame = 0;

    // Whether the tutorial lets this button react; if it does so by name, that allowance is used up.
    bool TakeAllowance(const BaseButton& button) {
        // Buttons that are gone leave null handles. If all the listed ones are gone the list
        // becomes empty and the gate opens, where it would otherwise refuse every button.
        std::erase(AllowedSeveral, nullptr);
        const bool listed = std::find(AllowedSeveral.begin(), AllowedSeveral.end(), &button) != AllowedSeveral.end();
        // While a single button is named the list isn't consulted. With A named and B listed, B is
        // refused; a click on A lifts the single allowance, and after it only B reacts.
        if (Allowed ? Allowed != &button : !AllowedSeveral.empty() && !listed)
            return false;
        Allowed = nullptr;
        // One click on a listed button uses up the whole list, not just its own entry.
        if (listed)
            AllowedSeveral.clear();
        return true;
    }

    void CountPress() {
        // A count of 3 goes to 2, 1 and 0, and the third press sends the event. A negative count
        // sends it on the first press, and the reset to 0 keeps it from being sent again.
        if (PressesToTarget != 0 && --PressesToTarget <= 0) {
            PressesToTarget = 0;
            AppEventProvider::TriggerEvent(AppEventType::Tutorial, GameEvents::ButtonPressedTargetTimes);
        }
    }
};

Buttons& Shared() {
    return AppState<Buttons>();
}

void PaintPart(Image* part, Color color) {
    if (part && color != Color::Clear())
        part->SetColor(color);
}

} // namespace

void BaseButton::ServerSyncBlock() {
    Shared().ServerSyncBlock = true;
}

void BaseButton::ServerSyncUnblock() {
    // Lowered before the event, so that listeners already find the gate open.
    Shared().ServerSyncBlock = false;
    Shared().OnSyncAwaitFinished();
}

bool BaseButton::IsServerSyncBlock() {
    return Shared().ServerSyncBlock;
}

Event<>& BaseButton::OnButtonClickWhileServerSync() {
    return Shared().OnClickWhileServerSync;
}

Event<>& BaseButton::OnSyncAwaitFinished() {
    return Shared().OnSyncAwaitFinished;
}

void BaseButton::BlockAll() {
    Shared().Blocked = true;
}

void BaseButton::UnlockAll() {
    Shared().Blocked = false;
}

bool BaseButton::IsBlocked() {
    return Shared().Blocked;
}

void BaseButton::SetAllowedButton(BaseButton* button) {
    Shared().Allowed = button;
    if (button)
        Shared().LastAllowed = button;
}

void BaseButton::SetMultipleAllowedButtons(const std::vector<BaseButton*>& buttons) {
    Shared().AllowedSeveral.assign(buttons.begin(), buttons.end());
}

BaseButton* BaseButton::AllowedTutorialButton() {
    return Shared().Allowed;
}

BaseButton* BaseButton::LastAllowedTutorialButton() {
    return Shared().LastAllowed;
}

void BaseButton::ClearGates() {
    // Raises OnSyncAwaitFinished even when no wait was going on.
    ServerSyncUnblock();
    UnlockAll();
    SetAllowedButton(nullptr);
    SetMultipleAllowedButtons({});
}

Event<BaseButton&>& BaseButton::AnyButtonClickedEvent() {
    return Shared().OnAnyClicked;
}

void BaseButton::SetTutorialButtonPressCount(int count) {
    Shared().PressesToTarget = count;
}

bool BaseButton::IsOver() {
    return Shared().UnderPointer;
}

int BaseButton::LastInteractionFrame() {
    return Shared().LastInteractionFrame;
}

void BaseButton::RegisterLastInteraction() {
    Shared().LastInteractionFrame = Time::Frame();
}

void BaseButton::PlaySound(GameSoundType type) {
    SoundEvents::Play(type);
}

void BaseButton::OnCreated() {
    _button->OnClick.Add(this, &BaseButton::OnClick);
    // The label steps in only when no texts were listed, so that element 0 reaches it.
    if (_texts.empty() && _label)
        _texts.push_back(_label);
}

BaseButton& BaseButton::SetCallback(Callback<> callback) {
    _callbacks.Clear();
    return AddCallback(std::move(callback));
}

BaseButton& BaseButton::AddCallback(Callback<> callback) {
    _callbacks.Add(std::move(callback));
    return *this;
}

void BaseButton::Dispose() {
    _callbacks.Clear();
    Shared().OnAnyClicked.Clear();
    Shared().OnClickWhileServerSync.Clear();
    Shared().OnSyncAwaitFinished.Clear();
}

void BaseButton::OnClick() {
    // A click during the wait never gets to TryClick, so it uses up no allowance, isn't counted
    // and makes no sound.
    if (IsServerSyncBlock() && !_ignoreGates)
        Shared().OnClickWhileServerSync();
    else if (TryClick())
        PlayClickSound();
}

bool BaseButton::TryClick() {
    // These two refusals are silent: OnRefused isn't called. They also hold for a button that
    // ignores the gates.
    if (!IsInteractable() || IsInClosingWindow())
        return false;
    if (_ignoreGates) {
        _callbacks();
        return true;
    }
    // The block is tested first, so a blocked click leaves the tutorial's allowance unspent.
    if (IsBlocked() || !Shared().TakeAllowance(*this)) {
        OnRefused();
        return false;
    }
    // The allowance is already spent here, so a callback can name the next allowed button without
    // losing it again. The button is still used below, so it has to outlive its callbacks. A press
    // count set by a callback includes this very click.
    _callbacks();
    Shared().OnAnyClicked(*this);
    Shared().CountPress();
    return true;
}

// Otherwise a double tap would pay, or move on, twice.
bool BaseButton::IsInClosingWindow() const {
    // Null for a button outside any window, which is then never held back here.
    const auto* window = GetNode().FindAbove<BaseWindow>();
    return window && window->IsClosing();
}

void BaseButton::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
    SetColors(interactable);
}

Text* BaseButton::GetLabel(int element) const {
    // With two labels, 0 and 1 are valid, while -1 and 2 give null and the setters skip them.
    return element >= 0 && element < std::ssize(_texts) ? _texts[static_cast<size_t>(element)].Get() : nullptr;
}

void BaseButton::SetText(int element, std::string_view text) {
    if (Text* label = GetLabel(element))
        label->SetText(text);
}

void BaseButton::SetTextColor(int element, Color color) {
    if (Text* label = GetLabel(element))
        label->SetColor(color);
}

BaseButton& BaseButton::SetSprite(Sprite sprite) {
    if (_image)
        _image->SetSprite(std::move(sprite));
    return *this;
}

void BaseButton::ShowImage() {
    if (_image)
        _image->SetActive(true);
}

void BaseButton::HideImage() {
    if (_image)
        _image->SetActive(false);
}

void BaseButton::SetBlind(bool blind) {
    // Looked up on first use and then kept; while none is found, each call searches again.
    if (!_blindEffect)
        _blindEffect = GetNode().FindBelow<BlindEffect>();
    if (_blindEffect)
        _blindEffect->Init(blind);
}

void BaseButton::SetColors(bool interactable) {
    if (_back)
        _back->SetColor(interactable ? _interactableColorBack : _unInteractableColorBack);
    if (_front)
        _front->SetColor(interactable ? _interactableColorFront : _unInteractableColorFront);
}

bool BaseButton::LooksInteractable() const {
    // The back decides alone where it exists, then the front; a button with neither counts as
    // interactable. The colours must match exactly, so painting a part in another colour changes
    // the answer.
    if (_back)
        return _back->GetColor() == _interactableColorBack;
    return !_front || _front->GetColor() == _interactableColorFront;
}

void BaseButton::SetColors(Color image, Color back, Color front) {
    PaintPart(_image, image);
    SetColorBack(back);
    SetColorFront(front);
}

void BaseButton::SetColorFront(Color front) {
    PaintPart(_front, front);
}

void BaseButton::SetColorBack(Color back) {
    PaintPart(_back, back);
}

void BaseButton::OnPointerEnter(const PointerEvent&) {
    Shared().UnderPointer = this;
    RegisterLastInteraction();
}

void BaseButton::OnPointerExit(const PointerEvent&) {
    EndOverlap();
    OnExit();
}

void BaseButton::OnPointerDown(const PointerEvent&) {
    DragBlock::ChangeDragBlock(true, DragBlocker::Button);
    RegisterLastInteraction();
    OnDown();
}

void BaseButton::OnPointerUp(const PointerEvent&) {
    RegisterLastInteraction();
    // Released before OnUp, so the callback runs with this button's hold on dragging already
    // ended.
    DragBlock::ChangeDragBlock(false, DragBlocker::Button);
    OnUp();
}

void BaseButton::OnDisable() {
    EndOverlap();
    // A button switched off while pressed may get no pointer-up, which would leave dragging
    // blocked.
    DragBlock::ChangeDragBlock(false, DragBlocker::Button);
}

void BaseButton::EndOverlap() {
    RegisterLastInteraction();
    // The pointer may have entered another button by now, and that one's entry must stay.
    if (Shared().UnderPointer == this)
        Shared().UnderPointer = nullptr;
}

} // namespace tillside
