#pragma once

#include "engine/graphics/graphic.h"

namespace tillside {

ENUM(CanvasSpace, Screen, World);

// The top of a tree of interface, drawn and hit in tree order. A screen canvas covers the picture; a world canvas lies
// over the world and moves with it. One inside another only lifts its subtree to its own order.
class Canvas final : public Component {
public:
    static constexpr ComponentKind Kind = ComponentKind::Canvas;
    ComponentKind GetKind() const override { return Kind; }

    CanvasSpace GetSpace() const;
    // Higher is in front.
    int GetOrder() const { return _order; }
    void SetOrder(int order);

    // Between its "world" and Screen pixels; nothing for a world canvas while no world is in view.
    std::optional<Affine> ToScreen() const;
    // Where the world is seen from, which the frame supplies: between the world and Screen pixels, or nothing.
    using WorldView = std::optional<Affine> (*)();
    static void SetWorldView(WorldView view);
    // Whether a node heads a canvas, whose tree the canvases draw.
    static bool HeadsCanvas(const Node& node);
    // The node of the frontmost graphic of any canvas that takes hits there.
    static Node* HitTestAll(Vec2 pixel);

    // For the frame loop.
    static void FitAllToScreen();
    static void DrawAll(DrawList& list, CanvasSpace space, const Affine& toScreen);
    // Adds what the opaque graphics of the screen's canvases hide, in pixels, outside of any clip.
    static void AddScreenCovers(std::vector<Rect>& covers);

    FIELDS(Component, _space, _order)

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& GetOutermost() const;
    void FitToScreen();
    void FitToScreen(Vec2 screen, float scale);

    CanvasSpace _space = CanvasSpace::Screen;
    int _order = 0;
};

// Fades its subtree as one, and can let the pointer through it.
class CanvasGroup final : public Component {
public:
    static constexpr ComponentKind Kind = ComponentKind::CanvasGroup;
    ComponentKind GetKind() const override { return Kind; }

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        if (alpha != _alpha)
            NoteChange();
        _alpha = alpha;
    }
    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocks) {
        if (blocks != _blocksHits)
            NoteChange();
        _blocksHits = blocks;
    }

    FIELDS(Component, _alpha, _blocksHits)

private:
    float _alpha = 1;
    bool _blocksHits = true;
};

// Its subtree is drawn and hit only inside the node's rectangle.
class ClipMask final : public Component {
public:
    static constexpr ComponentKind Kind = ComponentKind::ClipMask;
    ComponentKind GetKind() const override { return Kind; }
};

// An invisible rectangle that takes hits.
class HitArea final : public Graphic {
public:
    HitArea() { SetTakesHits(true); }

    void Draw(DrawList&, const Paint&) override {}
    bool KeepsItsLook() const override { return true; }
};

} // namespace tillside
