/*
 * Reads a skeleton file into a Rig, and works out where its bones are at one moment. RigReader
 * goes through a file in order, after the file that it extends, and looks up each bone's name
 * among those already read, to store an index. Rig::Read then adds the maps of the resting
 * placements. Pose::Take uses these indexes and maps to compute the joints, bone by bone, from
 * which a slot's place follows.
 */
#include "engine/skeleton/rig.h"

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace tillside {
namespace {

// Adds a file, and those that it extends, to a rig.
class RigReader {
public:
    explicit RigReader(Rig& rig) : _rig(rig) {}

    void ReadFile(const Asset& file) {
        _files.push_back(&file);
        const Element root = ReadXml(file);
        FieldReader fields(root);
        // The base is read whole before the parts of this file, so its bones keep their indexes,
        // its parts can be named here, and its bounds stand unless this file gives its own.
        if (const Attribute* base = fields.Take("extends"))
            ReadBase(*base);
        fields("bounds", _rig.Bounds);
        fields.CheckAllTaken();
        if (_rig.Bounds.IsEmpty())
            throw root.Place.Fail("a skeleton needs bounds");

        for (const Element& child : root.Children)
            ReadPart(child);
    }

private:
    void ReadBase(const Attribute& name) {
        const Asset* base = Rig::FindFile(name.Value);
        if (!base)
            throw name.Place.Fail(fmt::format("there is no skeleton \"{}\"", name.Value));
        // _files holds the chain of files so far, so a circle through several files is found as
        // well.
        if (std::ranges::find(_files, base) != _files.end())
            throw name.Place.Fail(fmt::format("\"{}\" extends itself", name.Value));
        ReadFile(*base);
    }

    void ReadPart(const Element& element) {
        if (element.Tag == "Bone")
            ReadBone(element, std::nullopt);
        else if (element.Tag == "Slot")
            ReadSlot(element);
        else if (element.Tag == "Skin")
            ReadSkin(element);
        else if (element.Tag == "Animation")
            ReadAnimation(element);
        else
            throw element.Place.Fail("expected <Bone>, <Slot>, <Skin> or <Animation>");
    }

    void ReadBone(const Element& element, std::optional<size_t> parent) {
        Rig::Bone bone;
        bone.Parent = parent;
        FieldReader::ReadRecord(Expect("Bone", element), bone);
        // The index that the bone is about to get. Children are read once it is in the list, so a
        // torso at 0 has its arm at 1 with parent 0, and the hand within at 2 with parent 1. An
        // index stays good when the vector grows, as a pointer would not.
        const size_t index = _rig.Bones.size();
        Append(_rig.Bones, std::move(bone), element);
        for (const Element& child : element.Children)
            ReadBone(child, index);
    }

    void ReadSlot(const Element& element) {
        Rig::Slot slot;
        std::string bone;
        Rig::Attachment usual{.Name = std::string(Rig::DefaultAttachment), .Place = element.Place};
        FieldReader fields(element);
        VisitFields(slot, fields);
        fields("bone", bone);
        fields("sprite", usual.Sprite);
        fields.CheckAllTaken();

        slot.BoneIndex = IndexOfBone(bone, element.Place);
        // The slot's own sprite comes first and holds the default name, so a child attachment of
        // that name is refused.
        slot.Attachments.push_back(std::move(usual));
        for (const Element& child : element.Children) {
            Rig::Attachment attachment{.Place = child.Place};
            FieldReader::ReadRecord(Expect("Attachment", child), attachment);
            Append(slot.Attachments, std::move(attachment), child);
        }
        Append(_rig.Slots, std::move(slot), element);
    }

    void ReadSkin(const Element& element) {
        Rig::Skin skin{.Name = std::string(element.GetValue("name"))};
        const std::string_view baseName = element.GetValue("extends");
        const Rig::Skin* base = FindNamed(_rig.Skins, baseName);
        if (base)
            skin.Values = base->Values;
        else if (!baseName.empty())
            throw element.Place.Fail(fmt::format("there is no skin \"{}\" before this one", baseName));

        for (const Attribute& value : element.Attributes) {
            if (value.Name == "extends")
                continue;
            // A skin that extends another can change values but not add any. The name passes too,
            // as the base has one, and "{name}" in a sprite stands for it.
            if (base && !base->Values.Find(value.Name))
                throw value.Place.Fail(fmt::format("the skin \"{}\" has no value \"{}\"", baseName, value.Name));
            skin.Values.Set(value);
        }
        Append(_rig.Skins, std::move(skin), element);
    }

    void ReadAnimation(const Element& element) {
        Rig::Animation animation{Timeline::Read(element), {}};
        for (const Timeline::Track& track : animation.Tracks)
            animation.BoneIndices.push_back(IndexOfBone(track.Target, track.Place));
        Append(_rig.Animations, std::move(animation), element);
    }

    size_t IndexOfBone(std::string_view name, const SourcePlace& place) const {
        const Rig::Bone* bone = FindNamed(_rig.Bones, name);
        if (!bone)
            throw place.Fail(fmt::format("there is no bone \"{}\"", name));
        return static_cast<size_t>(bone - _rig.Bones.data());
    }

    static const Element& Expect(std::string_view tag, const Element& element) {
        if (element.Tag != tag)
            throw element.Place.Fail(fmt::format("expected <{}>", tag));
        return element;
    }

    // A name can stand once in a list, and the parts of a base file count, so an extending file
    // can't replace them.
    template <class Part>
    static void Append(std::vector<Part>& parts, Part part, const Element& source) {
        if (part.Name.empty() || FindNamed(parts, part.Name))
            throw source.Place.Fail(fmt::format("<{}> needs a name of its own", source.Tag));
        parts.push_back(std::move(part));
    }

    Rig& _rig;
    std::vector<const Asset*> _files;
};

// An animation moves a bone from where the rig has it.
void Move(Rig::Placement& place, TrackProperty property, float value) {
    // Offsets add, scales multiply and alpha replaces: a bone at X 10 with a track at 3 stands at
    // 13, a scale of 2 with 1.5 becomes 3, and an alpha of 0.8 with 0.5 becomes 0.5.
    switch (property) {
    case TrackProperty::X: place.Pos.X += value; break;
    case TrackProperty::Y: place.Pos.Y += value; break;
    case TrackProperty::Rotation: place.Rotation += value; break;
    case TrackProperty::Scale: place.Scale = place.Scale * value; break;
    case TrackProperty::ScaleX: place.Scale.X *= value; break;
    case TrackProperty::ScaleY: place.Scale.Y *= value; break;
    case TrackProperty::Alpha: place.Alpha = value; break;
    }
}

} // namespace

std::string Rig::Skin::SpriteOf(const Attachment& attachment) const {
    std::string sprite = attachment.Sprite;
    for (size_t open = sprite.find('{'); open != std::string::npos; open = sprite.find('{', open)) {
        const size_t close = sprite.find('}', open);
        const std::string key = sprite.substr(open + 1, close - open - 1);
        const Attribute* value = Values.Find(key);
        if (!value || close == std::string::npos)
            throw attachment.Place.Fail(fmt::format("the skin \"{}\" has no value \"{}\"", Name, key));
        const std::string_view text = value->Value;
        if (text.empty())
            return {};
        sprite.replace(open, close + 1 - open, text);
        // Goes past the inserted text, so braces in a value are not replaced in turn. In
        // "arm_{side}" with side as "left", open is 4 and close 9; the name becomes "arm_left" and
        // open moves to 8.
        open += text.size();
    }
    return sprite;
}

const Asset* Rig::FindFile(std::string_view name) {
    return Assets::Current().FindByName("skeletons", name, ".xml");
}

Rig Rig::Read(const Asset& file) {
    Rig rig{.Name = file.Name};
    RigReader(rig).ReadFile(file);
    // A rig without skins gets one without values, which is enough for sprite names that have no
    // braces.
    if (rig.Skins.empty())
        rig.Skins.emplace_back();
    // Worked out once here; a placement changed later would need its map made again.
    for (Bone& bone : rig.Bones)
        bone.AtRest = bone.ToAffine();
    for (Slot& slot : rig.Slots)
        slot.OnBone = slot.ToAffine();
    return rig;
}

const Pose::Joint Pose::Joint::Root{};

// The animation has to be one of this rig's, as its bone indexes point into rig.Bones.
void Pose::Take(const Rig& rig, const Rig::Animation* animation, float time) {
    const size_t count = rig.Bones.size();
    // These two only grow, so one Pose can serve rigs of different sizes.
    if (_moved.size() < count) {
        _moved.resize(count, 0);
        _locals.resize(count);
    }
    _joints.resize(count);
    // Only what the animation moves is copied and moved; the rest stands as the rig has it.
    const size_t tracks = animation ? animation->Tracks.size() : 0;
    for (size_t index = 0; index < tracks; ++index) {
        const Timeline::Track& track = animation->Tracks[index];
        const size_t bone = animation->BoneIndices[index];
        // The first track of a bone starts from the rig's placement, and later ones change the
        // same copy.
        if (_moved[bone] == 0) {
            _locals[bone] = rig.Bones[bone];
            _moved[bone] = 1;
        }
        Move(_locals[bone], track.Property, track.Values.At(time));
    }

    for (size_t index = 0; index < count; ++index) {
        const Rig::Bone& bone = rig.Bones[index];
        const bool moved = _moved[index] != 0;
        const Rig::Placement& local = moved ? _locals[index] : static_cast<const Rig::Placement&>(bone);
        const Affine own = moved ? local.ToAffine() : bone.AtRest;
        // The parent's joint is ready, since parents stand earlier in the list. Alphas multiply
        // down the chain: 0.5 above and 0.8 here give 0.4.
        const Joint& above = bone.Parent ? _joints[*bone.Parent] : Joint::Root;
        _joints[index] = {above.ToFigure * own, above.Alpha * local.Alpha};
    }
    // Every flag is down again for the next pose, whatever rig it is of.
    for (size_t index = 0; index < tracks; ++index)
        _moved[animation->BoneIndices[index]] = 0;
}

} // namespace tillside
