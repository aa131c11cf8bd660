#pragma once

#include "engine/graphics/graphic.h"

namespace tillside {

// Auto slices a sprite that has borders, and otherwise fits it into the rectangle without distortion.
ENUM(ImageMode, Auto, Stretch, Fit, Cover, Sliced, Tiled);
// The side from which a partly filled image grows; Radial goes clockwise from the top.
ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

// A sprite in the node's rectangle; without one, a plain rectangle of its colour.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    // Gives the node the sprite's authored size.
    void SetNativeSize();

    float GetFill() const { return _fill; }
    void SetFill(float amount);
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey);
    // Scales the borders of a sliced sprite, or the tiles of a tiled one.
    float GetBorderScale() const { return _borderScale; }
    void SetBorderScale(float scale);

    void Draw(DrawList& list, const Paint& paint) override;
    bool KeepsItsLook() const override { return true; }
    // Only where it is marked `opaque`, since a picture may well leave parts of its rectangle clear.
    bool MayCover() const override { return _opaque; }
    Cover GetCover(const Paint& paint) const override;
    // Those marked `opaque` that run, in no order.
    static const std::vector<Handle<Image>>& GetRunningOpaque();
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    FIELDS(Graphic, _sprite, _mode, _fill, _fillFrom, _grey, _borderScale, _opaque)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ImageMode GetMode() const;
    Rect GetDrawnRect() const;
    Cover FindCover(const Paint& paint) const;
    // Of a tiled image's rectangle, what its tiles fill for certain, given how far in their sprite does.
    std::optional<Rect> TiledOpaque(const Rect& rect, const Margins& inner) const;
    void DrawWhole(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawStraightFill(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawRadialFill(DrawList& list, const Rect& rect, const Paint& paint) const;

    // All of its own that its drawing depends on, as it was when its output was kept.
    struct Look {
        Paint Painted;
        Rect Drawn;
        // The picture's own number, which no other picture ever has, so that keeping it counts no reference.
        uint64_t Shown = 0;
        ImageMode Mode = ImageMode::Auto;
        float Fill = 1;
        FillFrom From = FillFrom::Left;
        float BorderScale = 1;

        bool operator==(const Look&) const = default;
    };

    Sprite _sprite;
    ImageMode _mode = ImageMode::Auto;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    bool _grey = false;
    float _borderScale = 1;
    // Its sprite hides all of its rectangle, so that the world leaves out what lies behind it.
    bool _opaque = false;
    // A picture that stands still is sent again as it was.
    KeptDrawing<Look> _kept;
    // All of its own that its cover depends on, and the cover that it gave.
    struct CoverLook {
        Affine ToScreen;
        Rect Area;
        uint64_t Shown = 0;
        float Fill = 1;
        float BorderScale = 1;
        // As it is set: the mode that it draws in follows from that and the picture.
        ImageMode Mode = ImageMode::Auto;
        // Whether its colour and the opacity above it leave it opaque.
        bool Solid = false;

        bool operator==(const CoverLook&) const = default;
    };
    struct KeptCover {
        CoverLook Look;
        Cover Found;
    };
    // Made at the first that it is asked, which is only ever of images marked `opaque`.
    mutable std::unique_ptr<KeptCover> _cover;
};

} // namespace tillside
