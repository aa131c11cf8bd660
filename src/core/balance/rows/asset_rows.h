#pragma once

#include "engine/data/reflect.h"

#include <string>

namespace tillside {

ENUM(AssetBundleType, None = 0, LevelGraphics = 1, SkeletonData = 2, UI = 3);

ENUM(SpriteType, None = 0, ChatPhoto = 1, CharacterAvatar = 2, InAppOffer = 3, CollectionPhoto = 4, InAppPreview = 5,
     InAppHudButton = 6);

// A label of content that a level needs loaded.
struct AssetBundleConfig {
    int ID = 0;
    int TargetRegionId = 0;
    bool IsAssetRequiredOnNextLevels = false;
    AssetBundleType Type{};
    std::string Label;

    RECORD(ID, TargetRegionId, IsAssetRequiredOnNextLevels, Type, Label)
};

// A picture or a video on the storage host.
struct RemoteSpriteConfig {
    int ID = 0;
    SpriteType Type{};
    std::string SpriteEndPoint;
    std::string AnimationUri;
    int AdditionalParam = 0;

    RECORD(ID, Type, SpriteEndPoint, AnimationUri, AdditionalParam)
};

// A photo of the gallery. One with an animation is a video.
struct PhotoConfig {
    int ID = 0;
    SpriteType Type{};
    std::string PreviewSpriteName;
    std::string FullResSpriteName;
    int CharacterId = 0;
    int CollectionId = 0;
    std::string AnimationUri;

    RECORD(ID, Type, PreviewSpriteName, FullResSpriteName, CharacterId, CollectionId, AnimationUri)
};

} // namespace tillside
