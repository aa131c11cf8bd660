/*
 * Builds label markup by joining tags and text. Dimmed leaves its tag open, so PriceLabel puts the
 * icon before it, outside the dimmed part.
 */
#include "ui/views/labels.h"

#include "core/text/pretty_print.h"
#include "engine/base/strings.h"

namespace tillside {

std::string Dimmed(std::string_view text) {
    return "<alpha=#65>" + std::string(text);
}

std::string SpriteTag(std::string_view spriteName) {
    return "<sprite name=" + std::string(spriteName) + ">";
}

std::string PriceSprite(GameParamType type) {
    // The sprite's name is the enum value's name in lower case.
    return SpriteTag(ToLower(EnumName(type)));
}

std::string PriceLabel(std::string_view icon, double amount, std::string_view format) {
    return SpriteTag(icon) + Dimmed(PrettyPrint::ToFormattedString(amount, format));
}

} // namespace tillside
