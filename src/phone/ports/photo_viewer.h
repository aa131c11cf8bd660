#pragma once

#include "core/balance/rows/asset_rows.h"
#include "core/balance/rows/character_card_rows.h"
#include "ui/windows/window_params.h"

#include <optional>

namespace tillside {

class PhotoViewerWindow;

// What the full-screen viewer shows: a photo (its video when it has one), or else a card's moving avatar.
struct PhotoViewerParams {
    std::optional<PhotoConfig> Photo;
    std::optional<CharacterCardConfig> AvatarOf;
};
WINDOW_PARAMS(PhotoViewerWindow, PhotoViewerParams);

} // namespace tillside
