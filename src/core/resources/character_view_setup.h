#pragma once

#include "core/vocabulary/characters.h"

namespace tillside {

// Which attachment a slot of the skeleton shows.
struct AttachmentConfig {
    std::string SlotName;
    std::string Attachment;

    RECORD(SlotName, Attachment)
};

// How a piece of equipment looks when it is worn.
struct SkeletonItemConfig {
    std::string ItemName;
    std::vector<AttachmentConfig> Attachments;

    RECORD(ItemName, Attachments)
};

// What one part of the body can wear.
struct CharacterViewBodyConfig {
    CharacterBodyPart Part{};
    SkeletonItemConfig DefaultItem;
    std::vector<SkeletonItemConfig> Attachements;

    RECORD(Part, DefaultItem, Attachements)
};

// One look of a character: the names of its skeletons as seen from the front and from behind.
struct CharacterSkinConfig {
    std::string Skin;
    std::string SkeletonFront;
    std::string SkeletonBack;
    // The skeletons' skin, when it is not the one of the look's name: so each character wears a look that a level
    // asks for by one name in a version of their own.
    std::string Look;
    // Worn only where a level asks for it by name, never among the everyday looks that the townsfolk wear.
    bool Costume = false;

    const std::string& Worn() const { return Look.empty() ? Skin : Look; }

    RECORD(Skin, SkeletonFront, SkeletonBack, Look, Costume)
};

// A look that is worn in a live event.
struct EventSkinConfig : CharacterSkinConfig {
    std::string EventSkinId;

    RECORD_EXTENDS(CharacterSkinConfig, EventSkinId)
};

// Everything about how one character is drawn.
struct CharacterViewSetup {
    CharacterSkin CharacterId{};
    // The first is the default.
    std::vector<CharacterSkinConfig> CharacterSkins;
    std::vector<EventSkinConfig> EventSkins;
    std::string AnimAvatarPreviewName;
    // On the storage host.
    std::string VideoUriEndPoint;
    float AnimationSpeed = 1;
    std::vector<CharacterViewBodyConfig> Configs;

    // A skeleton's name. The default skin stands in for one that is unknown or lacks that side; without any skin the
    // name is empty.
    std::string GetSkeletonFrontAsset(std::string_view skinName = {}) const;
    std::string GetSkeletonBackAsset(std::string_view skinName = {}) const;
    std::string GetSkeletonFrontAssetEvent(std::string_view eventName) const;
    std::string GetSkeletonBackAssetEvent(std::string_view eventName) const;

    // Null for a part that this character doesn't dress.
    const CharacterViewBodyConfig* GetBodyConfig(CharacterBodyPart part) const;

    RECORD(CharacterId, CharacterSkins, EventSkins, AnimAvatarPreviewName, VideoUriEndPoint, AnimationSpeed, Configs)
};

} // namespace tillside
