#pragma once

#include "engine/base/geometry.h"
#include "engine/effects/timeline.h"

namespace tillside {

struct Asset;

// What a skeleton file says: bones, the slots on them from back to front, skins and animations. See docs/art.md.
struct Rig {
    // The attachment that a slot shows until another is set.
    static constexpr std::string_view DefaultAttachment = "default";

    // A place within a bone.
    struct Placement {
        Vec2 Pos;
        float Rotation = 0;
        Vec2 Scale{1, 1};
        float Alpha = 1;
        RECORD(Pos, Rotation, Scale, Alpha)

        Affine ToAffine() const { return Affine::From(Pos, Rotation, Scale); }
    };
    struct Bone : Placement {
        std::string Name;
        // Always earlier in the list.
        std::optional<size_t> Parent;
        // The placement as a map, for the poses that don't move the bone.
        Affine AtRest;
        RECORD_EXTENDS(Placement, Name)
    };
    struct Attachment {
        std::string Name;
        // A sprite's name, in which "{x}" stands for the skin's value x.
        std::string Sprite;
        SourcePlace Place;
        RECORD(Name, Sprite)
    };
    struct Slot : Placement {
        std::string Name;
        size_t BoneIndex = 0;
        std::vector<Attachment> Attachments;
        // The placement as a map.
        Affine OnBone;
        RECORD_EXTENDS(Placement, Name)
    };
    struct Skin {
        std::string Name;
        // As attributes, with those of the skin that it extends.
        Element Values;

        // Empty when a value that the attachment uses is.
        std::string SpriteOf(const Attachment& attachment) const;
    };
    struct Animation : Timeline {
        // One for each track.
        std::vector<size_t> BoneIndices;
    };

    std::string Name;
    // No pose reaches beyond it.
    Rect Bounds;
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    // Never empty.
    std::vector<Skin> Skins;
    std::vector<Animation> Animations;

    static const Asset* FindFile(std::string_view name);
    // Throws Error with file and line.
    static Rig Read(const Asset& file);
};

// Where the bones of a rig are at one moment. It can be used again and again without allocating.
class Pose {
public:
    struct Joint {
        Affine ToFigure;
        float Alpha = 1;

        // What a bone without a parent hangs from.
        static const Joint Root;
    };

    // Without an animation, the rig as it is written.
    void Take(const Rig& rig, const Rig::Animation* animation = nullptr, float time = 0);
    Joint Of(const Rig::Slot& slot) const {
        const Joint& bone = _joints[slot.BoneIndex];
        return {bone.ToFigure * slot.OnBone, bone.Alpha * slot.Alpha};
    }

private:
    // Of the bones that the animation moves, by bone; the others' are stale.
    std::vector<Rig::Placement> _locals;
    // Whether the animation moves each bone: raised while a pose is taken, and all down between.
    std::vector<uint8_t> _moved;
    std::vector<Joint> _joints;
};

// The member of a rig's list that has this name, or null.
template <class Part>
const Part* FindNamed(const std::vector<Part>& parts, std::string_view name) {
    for (const Part& part : parts) {
        if (part.Name == name)
            return &part;
    }
    return nullptr;
}

} // namespace tillside
