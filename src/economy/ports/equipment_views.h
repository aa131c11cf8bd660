#pragma once

#include "core/vocabulary/characters.h"
#include "engine/base/event.h"

#include <string_view>

namespace tillside {

// A character in the level, as far as it can be dressed.
class IEquipmentView : public virtual Object {
public:
    Event<> OnSkinUpdate;

    virtual bool IsSkinLoaded() const = 0;
    // An empty name clears the part.
    virtual void ChangeEquipItem(CharacterBodyPart bodyPart, std::string_view skeletonName) = 0;
};

// Finds the characters of the level.
class IEquipmentViews : public virtual Object {
public:
    // Null when nobody in the level has this skin.
    virtual IEquipmentView* FindEquipmentView(CharacterSkin skin) const = 0;
};

} // namespace tillside
