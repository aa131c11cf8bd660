/*
 * Resolves the name of the skeleton that draws a character, from a look's name or an event's. The
 * getters differ only in the table that they search and in the member pointer that picks the front
 * or the back, and they share one fallback.
 */
#include "core/resources/character_view_setup.h"

#include "core/tools/find.h"

namespace tillside {

namespace {

using Side = std::string CharacterSkinConfig::*;

// Each side falls back on its own. If the default has "a_front" and "a_back", a skin with
// "b_front" and an empty back yields "b_front" and "a_back". The default is the first of
// CharacterSkins for events as well, and if its side is empty too, so is the result.
std::string SkeletonOrDefault(const CharacterViewSetup& setup, const CharacterSkinConfig* skin, Side side) {
    if (skin && !(skin->*side).empty())
        return skin->*side;
    return setup.CharacterSkins.empty() ? std::string() : setup.CharacterSkins.front().*side;
}

std::string SkinSkeleton(const CharacterViewSetup& setup, std::string_view name, Side side) {
    // An empty name skips the search, so it goes straight to the default and can't match a row
    // whose own name is empty.
    const auto* skin = name.empty() ? nullptr : FindBy(setup.CharacterSkins, &CharacterSkinConfig::Skin, name);
    return SkeletonOrDefault(setup, skin, side);
}

std::string EventSkeleton(const CharacterViewSetup& setup, std::string_view name, Side side) {
    // The row is found by its event id, not by its Skin. It is then handed on as its base type, so
    // the same member pointers serve both tables.
    const auto* skin = name.empty() ? nullptr : FindBy(setup.EventSkins, &EventSkinConfig::EventSkinId, name);
    return SkeletonOrDefault(setup, skin, side);
}

} // namespace

std::string CharacterViewSetup::GetSkeletonFrontAsset(std::string_view skinName) const {
    return SkinSkeleton(*this, skinName, &CharacterSkinConfig::SkeletonFront);
}

std::string CharacterViewSetup::GetSkeletonBackAsset(std::string_view skinName) const {
    return SkinSkeleton(*this, skinName, &CharacterSkinConfig::SkeletonBack);
}

std::string CharacterViewSetup::GetSkeletonFrontAssetEvent(std::string_view eventName) const {
    return EventSkeleton(*this, eventName, &CharacterSkinConfig::SkeletonFront);
}

std::string CharacterViewSetup::GetSkeletonBackAssetEvent(std::string_view eventName) const {
    return EventSkeleton(*this, eventName, &CharacterSkinConfig::SkeletonBack);
}

const CharacterViewBodyConfig* CharacterViewSetup::GetBodyConfig(CharacterBodyPart part) const {
    return FindBy(Configs, &CharacterViewBodyConfig::Part, part);
}

} // namespace tillside
