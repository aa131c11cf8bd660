#pragma once

#include "core/vocabulary/game_sound_type.h"
#include "engine/base/event.h"
#include "engine/canvas/clickable.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class BlindEffect;

// Every control that can be clicked. Its clicks pass gates that are shared by all buttons.
//
// Its node has a Clickable. It binds the images "Icon", "Back" and "Front" where they exist; its labels are the nodes
// that `texts` lists, or else the one named "Label".
class BaseButton : public BaseUIView, public IPointerHandler {
public:
    // The first gate: while a server answer is awaited, a click only asks for the waiting window.
    static void ServerSyncBlock();
    static void ServerSyncUnblock();
    static bool IsServerSyncBlock();
    static Event<>& OnButtonClickWhileServerSync();
    static Event<>& OnSyncAwaitFinished();

    // The second gate: no click at all.
    static void BlockAll();
    static void UnlockAll();
    static bool IsBlocked();

    // The third gate: only these react, until one is clicked. The single allowance wins; null or empty lifts each.
    static void SetAllowedButton(BaseButton* button);
    static void SetMultipleAllowedButtons(const std::vector<BaseButton*>& buttons);
    static BaseButton* AllowedTutorialButton();
    static BaseButton* LastAllowedTutorialButton();

    // Lifts all three.
    static void ClearGates();

    // Accepted clicks. The tutorial hears when `count` more have been made.
    static Event<BaseButton&>& AnyButtonClickedEvent();
    static void SetTutorialButtonPressCount(int count);

    // For the world's input, which keeps away from buttons.
    static bool IsOver();
    static int LastInteractionFrame();
    static void RegisterLastInteraction();

    // What a click does: SetCallback replaces all that was there.
    BaseButton& SetCallback(Callback<> callback);
    BaseButton& AddCallback(Callback<> callback);
    // Drops its callbacks, and every listener of the events that all buttons share.
    void Dispose();
    // A click as if by the player, through all the gates.
    void SimulateClick() { OnClick(); }
    // Makes it a button outside the game: it passes every gate, uses none up, and no tutorial hears of it.
    void IgnoreGates() { _ignoreGates = true; }

    Callback<> OnDown;
    Callback<> OnUp;
    Callback<> OnExit;
    // A click that the second or third gate turned away, so that a locked button can still say why it won't open.
    Callback<> OnRefused;

    // Whether it takes clicks. Setting it paints the button to match.
    bool IsInteractable() const { return _button->IsInteractable(); }
    void SetInteractable(bool interactable);

    // Labels and icon. What the button lacks is skipped.
    void SetText(std::string_view text) { SetText(0, text); }
    void SetText(int element, std::string_view text);
    void SetTextColor(int element, Color color);
    BaseButton& SetSprite(Sprite sprite);
    void ShowImage();
    void HideImage();
    void SetBlind(bool blind);

    // Paint only. A colour of Color::Clear() leaves its part as it is.
    void SetColors(bool interactable);
    // Whether it is painted as a button that takes clicks, as a price the player can pay is.
    bool LooksInteractable() const;
    void RestoreColors() { SetColors(true); }
    void SetUnInteractableColors() { SetColors(false); }
    // Despite its name, the look of a button that takes no clicks.
    void SetInteractableColor() { SetUnInteractableColors(); }
    void SetColors(Color image, Color back, Color front);
    void SetColorFront(Color front);
    void SetColorBack(Color back);
    Color GetInteractableColorBack() const { return _interactableColorBack; }
    Color GetInteractableColorFront() const { return _interactableColorFront; }
    Color GetUnInteractableColorBack() const { return _unInteractableColorBack; }
    Color GetUnInteractableColorFront() const { return _unInteractableColorFront; }

    static void PlaySound(GameSoundType type);
    // For a button that counts time; its window calls it.
    virtual void Tick(float /*deltaTime*/) {}

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    FIELDS(BaseUIView, _clickSound, _texts, _interactableColorBack, _interactableColorFront, _unInteractableColorBack,
           _unInteractableColorFront)

protected:
    void OnCreated() override;
    void OnDisable() override;

    virtual void OnClick();
    // A click from the second gate on, without its sound. False when it was refused.
    bool TryClick();
    void PlayClickSound() const { PlaySound(_clickSound); }
    Text* GetLabel(int element) const;

private:
    bool IsInClosingWindow() const;
    void EndOverlap();

    Ref<Clickable> _button{this, "."};
    OptionalRef<Image> _image{this, "Icon"};
    OptionalRef<Image> _back{this, "Back"};
    OptionalRef<Image> _front{this, "Front"};
    OptionalRef<Text> _label{this, "Label"};
    std::vector<Handle<Text>> _texts;
    Handle<BlindEffect> _blindEffect;

    GameSoundType _clickSound = GameSoundType::ButtonClick;
    Color _interactableColorBack;
    Color _interactableColorFront;
    Color _unInteractableColorBack;
    Color _unInteractableColorFront;

    Event<> _callbacks;
    bool _ignoreGates = false;
};

} // namespace tillside
