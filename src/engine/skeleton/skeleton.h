#pragma once

#include "engine/base/event.h"
#include "engine/effects/timeline.h"
#include "engine/graphics/graphic.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/stage/world_sprite.h"

namespace tillside {

// An animated figure of sprites on bones, with its origin on the node, in the world or on a canvas. Its clock runs
// every frame, but it is posed only when drawn. The graphic's colour and alpha are those of the whole figure.
class Skeleton final : public Graphic, public IUpdate {
public:
    // Each with the animation's name. One that is replaced is interrupted, ended and disposed before the next starts;
    // one that is cleared is only ended and disposed. Complete comes at the end of every loop.
    Event<const std::string&> OnStart;
    Event<const std::string&> OnInterrupt;
    Event<const std::string&> OnEnd;
    Event<const std::string&> OnDispose;
    Event<const std::string&> OnComplete;
    // With the name of an animation's <Event>.
    Event<const std::string&> OnEvent;

    // The look. No skin name gives the file's first skin, and an unknown one throws Error. Both forget the attachments
    // that were set; SetData also clears the animation.
    const SkeletonData& GetData() const { return _data; }
    void SetData(SkeletonData data, std::string_view skin = {});
    const std::string& GetSkin() const { return _skin; }
    void SetSkin(std::string_view skin);
    // A name that the skin doesn't have empties the slot; an unknown slot changes nothing.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    std::string_view GetAttachment(std::string_view slot) const;

    // Plays from the start. False, and nothing changes, when there is no such animation.
    bool Play(std::string_view animation, bool loop = true);
    void ClearAnimation();
    // Empty when there is none; one that has played once stays, at its last moment.
    std::string_view GetAnimation() const;
    void SetSpeed(float speed) { _speed = speed; }

    void Update() override;
    void Draw(DrawList& list, const Paint& paint) override;

    // The template's animation loops from the start.
    FIELDS(Graphic, _data, _skin, _animation, _speed, _unscaled)

private:
    // What a slot shows.
    struct Worn {
        std::string_view Attachment;
        Sprite Picture;
        // The picture's PivotSprite::RectOf.
        Rect Shape;

        Worn() = default;
        Worn(std::string_view attachment, Sprite picture);
    };

    void OnCreated() override;

    void Dress(SkeletonData data, std::string_view skinName);
    void ReportEnd(const Timeline& animation) const;

    SkeletonData _data;
    std::string _skin;
    std::string _animation;
    float _speed = 1;
    bool _unscaled = false;

    std::vector<Worn> _worn;
    // One for each slot: a part that has not moved is sent again as it was.
    std::vector<PivotSprite> _parts;
    Playhead _playhead;
};

} // namespace tillside
