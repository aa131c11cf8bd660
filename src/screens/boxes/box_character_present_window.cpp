#include "screens/boxes/box_character_present_window.h"

#include "core/media/sound_events.h"
#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "economy/cards/character_card.h"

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
    _button->SetCallback({this, &BoxCharacterPresentWindow::Close});
}

bool BoxCharacterPresentWindow::CanOpen(const WindowParams& params) {
    return params.Get<CharacterCard*>(0) && BaseWindow::CanOpen(params);
}

void BoxCharacterPresentWindow::Open(const WindowParams& params) {
    const CharacterCard& card = *params.Get<CharacterCard*>(0);
    _closeButton->SetActive(false);
    _characterImage->SetSprite(_resources->GetAvatarSprite(card.GetId()));
    _nameText->SetText(PrettyPrint::ToLocalized(fmt::format("CHARACTER_NAME_{0}", card.GetId())));

    const BoxCardQualityConfig* quality = _resources->GetRareQualityConfig(card.GetConfig().Quality);
    _glow->SetColor(quality ? quality->Color : Color::White());
    _glow->SetStartSize(GetNode().GetSize() + GlowOverhang);
    BaseWindow::Open(params);
}

void BoxCharacterPresentWindow::OnOpened() {
    BaseWindow::OnOpened();
    _closeButton->SetActive(true);
    SoundEvents::Play(GameSoundType::NewCardCharacter);
}

} // namespace tillside
