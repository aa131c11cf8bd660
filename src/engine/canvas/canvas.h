#pragma once

#include "engine/scene/fields.h"

namespace tillside {

class DrawList;

ENUM(CanvasSpace, Screen, World);

// The top of a tree of interface, drawn and hit in tree order. A screen canvas covers the picture; a world canvas lies
// over the world and moves with it. One inside another only lifts its subtree to its own order.
class Canvas final : public Component {
public:
    CanvasSpace GetSpace() const;
    // Higher is in front.
    int GetOrder() const { return _order; }
    void SetOrder(int order);

    // For the frame loop.
    static void FitAllToScreen();
    static void DrawAll(DrawList& list, CanvasSpace space, const Affine& toScreen);

    FIELDS(Component, _space, _order)

private:
    CanvasSpace _space = CanvasSpace::Screen;
    int _order = 0;
};

// Fades its subtree as one, and can let the pointer through it.
class CanvasGroup final : public Component {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocks) { _blocksHits = blocks; }

    FIELDS(Component, _alpha, _blocksHits)

private:
    float _alpha = 1;
    bool _blocksHits = true;
};

// Its subtree is drawn and hit only inside the node's rectangle.
class ClipMask final : public Component {};

} // namespace tillside
