#pragma once

#include "engine/graphics/graphic.h"

namespace tillside {

// In the world, nodes are placed in world units and what they draw is measured in hundredths of one: sprites, the
// `size` of an Image or a Text, font sizes, skeletons and particles. So a node with a size should have no children.
constexpr float AuthoredUnitsPerWorldUnit = 100;

// A sprite drawn at its authored size around its pivot, and sent again as it was while it stands still.
class PivotSprite {
public:
    // Where it stands: at its authored size, with its pivot at the origin.
    static Rect RectOf(const Sprite& sprite);
    // Nothing when the sprite is empty or out of sight.
    void Draw(DrawList& list, const Sprite& sprite, const Paint& paint);
    // The same, for a caller that keeps the sprite's RectOf.
    void Draw(DrawList& list, const Sprite& sprite, const Rect& rect, const Paint& paint);

private:
    struct Look {
        Paint Painted;
        // The picture's own number, which no other picture ever has.
        uint64_t Shown = 0;

        bool operator==(const Look&) const = default;
    };
    KeptDrawing<Look> _kept;
};

// What an opaque graphic that sways, such as a machine at work, hides for certain from one frame to the next: what it
// has hidden in every frame since it began to move. So its cover holds still, and what lies behind it is cut the same
// way from frame to frame and sent again as it was, rather than drawn anew whenever it sways.
class SteadyCover {
public:
    // What to take as the cover, given the rectangle that it hides in this frame.
    Rect Hold(const Rect& now);
    // The same, given that it hides what it hid in the frame before.
    Rect HoldStill() {
        if (++_stillFrames >= StillFrames && AreaOf(_held) < GrownShare * AreaOf(_now))
            _held = _now;
        return _held;
    }

private:
    // Standing still this long, a cover that has grown well past what it holds, as one that pops in, hides all of
    // its rectangle again; one that only swayed keeps what it holds, so that it holds still when it sways again.
    static constexpr int StillFrames = 30;
    static constexpr float GrownShare = 0.6f;
    // Of its width and its height, what a sway takes off each side at most.
    static constexpr float SwayShare = 0.06f;

    static float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

    Rect _now;
    Rect _held;
    int _stillFrames = 0;
    bool _known = false;
};

// A sprite at its authored size, with its pivot on the node.
class WorldSprite final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetGrey(bool grey) { _grey = grey; }
    // Mirrors the picture but not the node's children.
    bool IsMirrored() const { return _mirrored; }
    void SetMirrored(bool mirrored) { _mirrored = mirrored; }

    void Draw(DrawList& list, const Paint& paint) override;
    // Only where it is marked `opaque`: then it hides its rectangle, or the part that its sprite says it fills.
    bool MayCover() const override { return _opaque; }
    Cover GetCover(const Paint& paint) const override;

    FIELDS(Graphic, _sprite, _grey, _mirrored, _opaque)

private:
    Sprite _sprite;
    bool _grey = false;
    bool _mirrored = false;
    bool _opaque = false;
    PivotSprite _drawn;
    // What its cover was last worked out from, which mostly stays the same from frame to frame.
    struct CoverLook {
        Affine ToScreen;
        uint64_t Shown = 0;
        bool Mirrored = false;

        bool operator==(const CoverLook&) const = default;
    };
    mutable std::optional<CoverLook> _coverLook;
    mutable SteadyCover _cover;
};

} // namespace tillside
