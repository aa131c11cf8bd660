#pragma once

#include "core/vocabulary/characters.h"
#include "ui/windows/window_params.h"

#include <optional>
#include <variant>

namespace tillside {

class BaseContactInfoWindow;
class ChatWindow;

// The character whose messages open at once; without one the contacts show.
struct ChatWindowParams {
    std::optional<int> CardId;
};
WINDOW_PARAMS(ChatWindow, ChatWindowParams);

// The card to show, by its id or by its look (the first card that has it). A card shown by its id redraws the
// contacts when the details close, unless told not to.
struct ContactInfoParams {
    std::variant<int, CharacterSkin> Card;
    bool RefreshContacts = true;
};
WINDOW_PARAMS(BaseContactInfoWindow, ContactInfoParams);

} // namespace tillside
