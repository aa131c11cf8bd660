/*
 * Shows a character's picture by its sprite name, taking the shipped sprite if there is one and
 * otherwise searching the remote endpoints of the balance for that name. Whichever is found goes
 * to the same picture view as a plain string.
 */
#include "screens/cards/character_portrait.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/resources/game_resources.h"
#include "screens/widgets/image_with_preloader_view.h"

namespace tillside {

REGISTER_COMPONENT(CharacterPortrait);

namespace {

bool HoldsName(std::string_view endPoint, std::string_view name) {
    // The search goes on after a refused match, as a later one may still fit. For "Character_1" in
    // "Character_10/Character_1.png" the first match is followed by "0" and refused, the second by
    // "." and taken.
    for (size_t at = endPoint.find(name); at != std::string_view::npos; at = endPoint.find(name, at + 1)) {
        const std::string_view rest = endPoint.substr(at + name.size());
        if (rest.empty() || rest.front() < '0' || rest.front() > '9')
            return true;
    }
    return false;
}

} // namespace

std::string FindRemoteEndPoint(const std::vector<RemoteSpriteConfig>& remoteSprites, std::string_view spriteName) {
    for (const RemoteSpriteConfig& remote : remoteSprites) {
        if (HoldsName(remote.SpriteEndPoint, spriteName))
            return remote.SpriteEndPoint;
    }
    return {};
}

CharacterPortrait::CharacterPortrait() = default;

void CharacterPortrait::ShowPicture(const std::string& spriteName) {
    const std::string source = _resources->IsSpriteExist(spriteName)
                                   ? spriteName
                                   : FindRemoteEndPoint(_balance->MainGame().RemoteSprites, spriteName);
    // Clearing keeps the picture of the character shown before from standing in for this one.
    if (source.empty())
        ClearPicture();
    else
        _picture->SetSprite(source);
}

void CharacterPortrait::ClearPicture() {
    _picture->Clear();
}

} // namespace tillside
