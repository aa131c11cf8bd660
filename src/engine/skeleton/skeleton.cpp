/*
 * Dresses a rig's slots with the sprites of one skin, moves a playhead through one animation at a
 * time and draws the posed parts. A new look goes through Dress, which makes one Worn and one part
 * for each slot in the rig's order, so that one index serves all three. Update only moves the
 * clock and tells listeners what it passed. Draw takes the pose at the playhead's time into a Pose
 * shared through AppState, so it holds only for that one call.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/app_state.h"
#include "engine/frame/time.h"
#include "engine/skeleton/rig.h"
#include "engine/stage/world_sprite.h"

#include <utility>

namespace tillside {

REGISTER_COMPONENT(Skeleton);

namespace {

const Rig::Skin& GetSkinOf(const Rig& rig, std::string_view name) {
    const Rig::Skin* skin = name.empty() ? &rig.Skins.front() : FindNamed(rig.Skins, name);
    if (!skin)
        throw Error("the skeleton \"{}\" has no skin \"{}\"", rig.Name, name);
    return *skin;
}

Sprite GetPicture(const Rig::Skin& skin, const Rig::Attachment& attachment) {
    // A skin may give an attachment no sprite name: the picture is then empty and Draw skips the
    // slot. A name without a sprite behind it throws.
    const std::string name = skin.SpriteOf(attachment);
    if (name.empty())
        return {};
    Sprite sprite = Sprite::Find(name);
    if (!sprite)
        throw attachment.Place.Fail(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

std::optional<size_t> IndexOfSlot(const Rig* rig, std::string_view name) {
    const Rig::Slot* slot = rig ? FindNamed(rig->Slots, name) : nullptr;
    // The slot lies in the rig's own array, so its distance from the start is its index: the third
    // slot gives 2.
    return slot ? std::optional(static_cast<size_t>(slot - rig->Slots.data())) : std::nullopt;
}

} // namespace

void Skeleton::SetData(SkeletonData data, std::string_view skin) {
    // Dress may throw, so it comes first and a failure leaves the old animation playing. The
    // animation that is then cleared belongs to the old rig, which the cache in Rigs keeps alive.
    Dress(std::move(data), skin);
    ClearAnimation();
}

void Skeleton::SetSkin(std::string_view skin) {
    Dress(_data, skin);
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (const std::optional<size_t> index = IndexOfSlot(_data._rig.get(), slot)) {
        const Rig& rig = *_data._rig;
        const Rig::Attachment* found = FindNamed(rig.Slots[*index].Attachments, attachment);
        // Worn holds only a view of the name, so it gets the rig's own string and not the
        // caller's. When GetPicture throws, the slot keeps what it had.
        _worn[*index] = found ? Worn{found->Name, GetPicture(GetSkinOf(rig, _skin), *found)} : Worn{};
    }
}

std::string_view Skeleton::GetAttachment(std::string_view slot) const {
    const std::optional<size_t> index = IndexOfSlot(_data._rig.get(), slot);
    return index ? _worn[*index].Attachment : std::string_view();
}

bool Skeleton::Play(std::string_view animation, bool loop) {
    const Rig::Animation* next = _data ? FindNamed(_data._rig->Animations, animation) : nullptr;
    if (!next)
        return false;
    // The new playhead is in place before any listener is called, so GetAnimation already gives
    // the new name during OnInterrupt and OnEnd. Playing the current animation again restarts it
    // and reports it as replaced.
    if (const Timeline* replaced = std::exchange(_playhead, Playhead(*next, loop)).GetTimeline()) {
        OnInterrupt(replaced->Name);
        ReportEnd(*replaced);
    }
    OnStart(next->Name);
    return true;
}

void Skeleton::ClearAnimation() {
    if (const Timeline* cleared = std::exchange(_playhead, {}).GetTimeline())
        ReportEnd(*cleared);
}

std::string_view Skeleton::GetAnimation() const {
    const Timeline* animation = _playhead.GetTimeline();
    return animation ? std::string_view(animation->Name) : std::string_view();
}

void Skeleton::Update() {
    _playhead.Advance(_speed * (_unscaled ? Time::UnscaledDelta() : Time::Delta()));
    if (!_playhead.HasMark()) [[likely]]
        return;
    // One step can pass several marks. A mark without a cue is the end of a loop. If a listener
    // calls Play, the marks left on the old playhead go with it.
    while (const std::optional<Playhead::Mark> mark = _playhead.TakeMark()) {
        if (mark->Cue)
            OnEvent(mark->Cue->Name);
        else
            OnComplete(_playhead.GetTimeline()->Name);
    }
}

void Skeleton::Draw(DrawList& list, const Paint& paint) {
    const Color tint = paint.Tint * GetColor();
    if (!_data || tint.A <= 0)
        return;
    // The bounds are tested before posing, so a figure out of sight costs no pose.
    const Rect reach = paint.ToScreen.Apply(_data._rig->Bounds);
    if (!list.IsVisible(reach))
        return;

    const Rig& rig = *_data._rig;
    Pose& pose = AppState<Pose>();
    // Only Play puts a timeline into the playhead, and that is a Rig::Animation, which makes the
    // downcast right. It is null when nothing plays.
    pose.Take(rig, static_cast<const Rig::Animation*>(_playhead.GetTimeline()), _playhead.GetTime());
    // WidenCovers below must undo this, so the loop passes over empty slots and doesn't return
    // early.
    list.NarrowCovers(reach);
    for (size_t index = 0; index < _worn.size(); ++index) {
        const Worn& worn = _worn[index];
        if (!worn.Picture)
            continue;
        const Pose::Joint joint = pose.Of(rig.Slots[index]);
        // The joint's map applies first, then the figure's. Alphas multiply: 0.5 for the figure
        // and 0.5 for the joint give 0.25.
        const Paint part{.ToScreen = paint.ToScreen * joint.ToFigure,
                         .Tint = tint.WithAlpha(tint.A * joint.Alpha),
                         .Grey = paint.Grey,
                         .Snap = false};
        _parts[index].Draw(list, worn.Picture, worn.Shape, part);
    }
    list.WidenCovers();
}

void Skeleton::OnCreated() {
    Dress(_data, _skin);
    if (_data && !_animation.empty() && !Play(_animation))
        throw Error("the skeleton \"{}\" has no animation \"{}\"", _data.GetName(), _animation);
}

// Nothing changes unless the whole look can be had.
void Skeleton::Dress(SkeletonData data, std::string_view skinName) {
    // The lookups may throw, so the new look gathers in a local and the fields are assigned after
    // the last of them.
    std::vector<Worn> worn;
    if (data) {
        const Rig::Skin& skin = GetSkinOf(*data._rig, skinName);
        for (const Rig::Slot& slot : data._rig->Slots)
            worn.emplace_back(Rig::DefaultAttachment, GetPicture(skin, slot.Attachments.front()));
        // For an empty name this keeps the name of the skin that was chosen, which SetAttachment
        // later looks up again.
        skinName = skin.Name;
    }
    // Without data the name may be a view of _skin itself, as from OnCreated, so it is copied
    // before _skin is overwritten.
    _skin = std::string(skinName);
    _data = std::move(data);
    _worn = std::move(worn);
    _parts.resize(_worn.size());
}

// Members are filled in the order of their declaration, so Shape can read Picture, while the
// parameter has already been moved from.
Skeleton::Worn::Worn(std::string_view attachment, Sprite picture)
    : Attachment(attachment), Picture(std::move(picture)), Shape(Picture ? PivotSprite::RectOf(Picture) : Rect()) {}

void Skeleton::ReportEnd(const Timeline& animation) const {
    OnEnd(animation.Name);
    OnDispose(animation.Name);
}

} // namespace tillside
