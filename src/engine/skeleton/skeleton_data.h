#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tillside {

struct Rig;

// The bones, skins and animations of one file in "content/skeletons/". Cheap to copy; the default one is empty.
class SkeletonData {
public:
    SkeletonData() = default;

    // Both throw Error, with file and line, for a faulty file.
    static SkeletonData Find(std::string_view name); // empty when there is none
    static SkeletonData Get(std::string_view name);  // throws Error when there is none

    explicit operator bool() const { return _rig != nullptr; }
    bool operator==(const SkeletonData&) const = default;

    std::string_view GetName() const;
    bool HasSkin(std::string_view skin) const;
    bool HasSlot(std::string_view slot) const;
    bool HasAnimation(std::string_view animation) const;

private:
    friend class Skeleton;

    std::shared_ptr<const Rig> _rig;
};

// A template names a skeleton; an empty text is the empty one.
void ParseField(std::string_view text, SkeletonData& value);

} // namespace tillside
