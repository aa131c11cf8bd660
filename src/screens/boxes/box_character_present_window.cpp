/*
 * Shows character cards one after another in a single open window. Open presents the first card
 * or, while the window is up, queues the new one. A tap on the button takes the next card from the
 * queue, and a tap with an empty queue closes the window.
 */
#include "screens/boxes/box_character_present_window.h"

#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "economy/cards/character_card.h"
#include "economy/ports/reward_windows.h"
#include "screens/cards/card_looks.h"

#include <fmt/core.h>

namespace tillside {

REGISTER_COMPONENT(BoxCharacterPresentWindow);

namespace {

// How much larger than the screen the glow is.
constexpr Vec2 GlowOverhang{300, 300};

} // namespace

BoxCharacterPresentWindow::BoxCharacterPresentWindow() = default;

void BoxCharacterPresentWindow::Init() {
    BaseWindow::Init();
    _button->SetCallback({this, &BoxCharacterPresentWindow::OnTap});
}

bool BoxCharacterPresentWindow::CanOpen(const WindowParams& params) {
    const Handle<CharacterCard>* card = params.Find<BoxCharacterPresentWindow>();
    return card && *card && BaseWindow::CanOpen(params);
}

void BoxCharacterPresentWindow::Open(const WindowParams& params) {
    // Both dereferences rely on CanOpen, which refuses a missing or empty handle.
    const CharacterCard& card = **params.Find<BoxCharacterPresentWindow>();
    if (!IsClosed() && !IsClosing()) {
        // Only the address is kept, so the card must live until its turn.
        _waiting.push_back(&card);
        return;
    }
    // Cards left over from an earlier showing must not follow this one.
    _waiting.clear();
    _closeButton->SetActive(false);
    Present(card);
    BaseWindow::Open(params);
}

void BoxCharacterPresentWindow::OnTap() {
    if (_waiting.empty()) {
        Close();
        return;
    }
    Present(*_waiting.front());
    _waiting.pop_front();
    // OnOpened plays this only for the first card, since the window does not reopen for the rest.
    SoundEvents::Play(GameSoundType::NewCardCharacter);
}

void BoxCharacterPresentWindow::Present(const CharacterCard& card) {
    _characterImage->SetSprite(_resources->GetAvatarSprite(card.GetId()));
    _nameText->SetText(CharacterName(card.GetId()));
    DrawCardFrames(*_cardFrame, *_cardBack, card.GetConfig().Quality, *_resources);

    const BoxCardQualityConfig* quality = _resources->GetRareQualityConfig(card.GetConfig().Quality);
    _glow->SetColor(quality ? quality->Color : Color::White());
    _glow->SetStartSize(GetNode().GetSize() + GlowOverhang);
}

void BoxCharacterPresentWindow::OnOpened() {
    BaseWindow::OnOpened();
    _closeButton->SetActive(true);
    SoundEvents::Play(GameSoundType::NewCardCharacter);
}

} // namespace tillside
