#include "engine/canvas/canvas.h"

#include "engine/base/app_state.h"
#include "engine/canvas/screen_cover.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"

#include <algorithm>
#include <ranges>

namespace tillside {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipMask);
REGISTER_COMPONENT(HitArea);

namespace {

// The running canvases from back to front; of equals, the one enabled last is in front.
class CanvasStack {
public:
    static CanvasStack& Current() { return AppState<CanvasStack>(); }

    const std::vector<Handle<Canvas>>& GetAll() const { return _canvases; }

    void Add(Canvas& canvas) {
        Remove(canvas);
        _canvases.emplace(std::ranges::upper_bound(_canvases, canvas.GetOrder(), {},
                                                   [](const Canvas* other) { return other->GetOrder(); }),
                          &canvas);
    }
    void Remove(const Canvas& canvas) {
        std::erase_if(_canvases, [&](const Canvas* other) { return !other || other == &canvas; });
    }

private:
    std::vector<Handle<Canvas>> _canvases;
};

struct CurrentWorldView {
    Canvas::WorldView View = nullptr;
};

template <class T>
T* Running(const Node& node) {
    if (!node.Holds(T::Kind))
        return nullptr;
    T* component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// A child with a canvas of its own has its own turn.
bool BelongsToParentCanvas(const Node& child) {
    return child.IsActive() && !Running<Canvas>(child);
}

float AlphaAbove(const Node& node) {
    float alpha = 1;
    for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
        if (const CanvasGroup* group = Running<CanvasGroup>(*above))
            alpha *= group->GetAlpha();
    }
    return alpha;
}

bool LetsHitsThrough(const Node& node) {
    const CanvasGroup* group = Running<CanvasGroup>(node);
    return group && !group->BlocksHits();
}

bool IsUnderOpenGroup(const Node& node) {
    const Node* parent = node.GetParent();
    return parent && (LetsHitsThrough(*parent) || IsUnderOpenGroup(*parent));
}

float OwnAlpha(const Node& node, float alpha) {
    const CanvasGroup* group = Running<CanvasGroup>(node);
    return group ? alpha * group->GetAlpha() : alpha;
}

Paint PaintOf(const Node& node, const Affine& toScreen, float alpha) {
    return {.ToScreen = toScreen * node.LocalToWorld(), .Tint = Color::White().WithAlpha(alpha)};
}

// Takes a node that is on its way to its resting scale there, about its own origin, on the screen.
Affine ToRest(const Node& node, const Affine& nodeToScreen, const Affine& toRest) {
    const float resting = node.GetRestingScale();
    const Vec3 scale = node.GetScale();
    if (resting <= 0 || scale.X == 0 || scale.Y == 0 || (scale.X == resting && scale.Y == resting))
        return toRest;
    const Affine grow{{resting / scale.X, 0}, {0, resting / scale.Y}, {}};
    return toRest * nodeToScreen * grow * nodeToScreen.Inverse();
}

Affine ToRestAbove(const Node& node, const Affine& toScreen) {
    Affine toRest;
    for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
        if (above->GetRestingScale() > 0)
            toRest = ToRest(*above, toScreen * above->LocalToWorld(), {}) * toRest;
    }
    return toRest;
}

// What the opaque graphics of later siblings hide, such as a key's face its lip, costs nothing. The covers of an
// outer level come first; those of the children of one node follow, the last child's first.
struct CanvasCovers {
    std::vector<Rect> Rects;
    // Of the rectangles up to each.
    std::vector<uint64_t> Keys;
    // How many each child that is still to be drawn added.
    std::vector<size_t> Counts;

    void Add(const Rect& cover) {
        Keys.push_back(DrawList::AddToCoversKey(Keys.empty() ? DrawList::NoCovers : Keys.back(), cover));
        Rects.push_back(cover);
    }
    void DropLast(size_t count) {
        Rects.resize(Rects.size() - count);
        Keys.resize(Rects.size());
    }
    void SetOn(DrawList& list) const { list.SetCovers(Rects, Keys.empty() ? DrawList::NoCovers : Keys.back()); }
};

void AddCovers(const Node& child, const Affine& toScreen, float alpha, CanvasCovers& covers) {
    size_t count = 0;
    const auto mayCover = [](const auto& component) {
        const Graphic* graphic = component->AsGraphic();
        return graphic && graphic->IsRunning() && graphic->MayCover();
    };
    // Most have nothing opaque, and then their place and opacity needn't be worked out.
    if (const auto& components = child.GetComponents(); std::ranges::any_of(components, mayCover)) {
        if (const float own = OwnAlpha(child, alpha); own >= 1) {
            const Paint paint = PaintOf(child, toScreen, own);
            for (const auto& component : components) {
                if (!mayCover(component))
                    continue;
                const Cover cover = component->AsGraphic()->GetCover(paint);
                for (const Rect& rect : cover.GetRects())
                    covers.Add(rect);
                count += cover.GetRects().size();
            }
        }
    }
    covers.Counts.push_back(count);
}

// What a node's subtree drew, with what it was drawn with from above, kept so that it is sent again in one piece
// while nothing in it changed (Node::HasChangedSince): most of a screen's interface stands still from frame to frame.
// So does what the pointer finds there, which a mouse at rest looks for again and again.
struct KeptTree final : Node::Keepsake {
    Affine ToScreen;
    Affine World;
    Affine ToRest;
    float Alpha = 0;
    // The mark of the pass that last drew it anew.
    uint64_t DrawnAt = 0;
    // Whether it held a graphic that changes without telling its node, which can't be kept.
    bool Moves = false;
    DrawList::KeptBranch Output;

    bool IsDrawnWith(const Affine& toScreen, const Node& node, const Affine& toRest, float alpha) const {
        return Alpha == alpha && World == node.LocalToWorld() && ToScreen == toScreen && ToRest == toRest;
    }

    // The last look for the pointer below the node: its mark, the point, the node's place then, and what it found.
    uint64_t LookedAt = 0;
    Vec2 LookedFor;
    Affine LookedWith;
    Handle<Node> Found;

    bool HasLookedFor(Vec2 point, const Node& node) const {
        return !node.HasChangedSince(LookedAt) && LookedFor == point && LookedWith == node.LocalToWorld();
    }
};

KeptTree& KeptOf(const Node& node) {
    std::unique_ptr<Node::Keepsake>& keepsake = node.GetKeepsake();
    if (!keepsake)
        keepsake = std::make_unique<KeptTree>();
    return static_cast<KeptTree&>(*keepsake);
}

// The mark of the present pass of drawing.
struct DrawingPass {
    uint64_t Mark = 0;
};

bool DrawTree(const Node& node, DrawList& list, const Affine& toScreen, Affine toRest, float alpha,
              CanvasCovers& covers);

// True when it holds a graphic that does not keep its look.
bool DrawNode(const Node& node, DrawList& list, const Affine& toScreen, Affine toRest, float alpha,
              CanvasCovers& covers) {
    alpha = OwnAlpha(node, alpha);
    if (alpha <= 0)
        return false;

    Paint paint = PaintOf(node, toScreen, alpha);
    toRest = ToRest(node, paint.ToScreen, toRest);
    paint.ToRest = toRest;
    const bool clips = Running<ClipMask>(node) != nullptr;
    if (clips) {
        const Rect pixels = paint.ToScreen.Apply(node.GetRect());
        if (!list.IsVisible(pixels))
            return false;
        list.PushClip(pixels);
    }
    covers.SetOn(list);
    bool moves = false;
    for (const auto& component : node.GetComponents()) {
        if (auto* graphic = component->AsGraphic(); graphic && graphic->IsRunning()) {
            graphic->Draw(list, paint);
            moves = moves || !graphic->KeepsItsLook();
        }
    }
    const Node::Children& children = node.GetChildren();
    if (children.size() > 1) {
        for (const auto& child : std::views::reverse(children)) {
            if (BelongsToParentCanvas(*child))
                AddCovers(*child, toScreen, alpha, covers);
        }
    }
    for (const auto& child : children) {
        if (!BelongsToParentCanvas(*child))
            continue;
        if (children.size() > 1) {
            covers.DropLast(covers.Counts.back());
            covers.Counts.pop_back();
        }
        moves = DrawTree(*child, list, toScreen, toRest, alpha, covers) || moves;
    }
    if (clips)
        list.PopClip();
    if (moves)
        list.SpoilBranch();
    return moves;
}

// A node with children keeps what its subtree drew once it has been drawn the same way twice, and sends that again
// while the subtree and what it is drawn with stay as they were. Within a kept branch, nothing more is kept.
bool DrawTree(const Node& node, DrawList& list, const Affine& toScreen, Affine toRest, float alpha,
              CanvasCovers& covers) {
    if (node.GetChildren().empty())
        return DrawNode(node, list, toScreen, toRest, alpha, covers);
    KeptTree& kept = KeptOf(node);
    const uint64_t pass = AppState<DrawingPass>().Mark;
    const bool same = kept.IsDrawnWith(toScreen, node, toRest, alpha);
    if (same && !node.HasChangedSince(kept.DrawnAt)) {
        // Covers are set by each node as it is drawn, and those of a branch sent again were never set.
        covers.SetOn(list);
        if (list.Replay(kept.Output))
            return false;
        if (!kept.Moves && !list.IsKeepingBranch()) {
            list.BeginBranch(kept.Output);
            kept.Moves = DrawNode(node, list, toScreen, toRest, alpha, covers);
            list.EndBranch();
            kept.DrawnAt = pass;
            return kept.Moves;
        }
    }
    kept.Output.Forget();
    kept.ToScreen = toScreen;
    kept.World = node.LocalToWorld();
    kept.ToRest = toRest;
    kept.Alpha = alpha;
    kept.Moves = DrawNode(node, list, toScreen, toRest, alpha, covers);
    kept.DrawnAt = pass;
    return kept.Moves;
}

bool Covers(const Node& node, Vec2 point) {
    return node.LocalToWorld().Determinant() != 0 && node.GetRect().Contains(node.ToLocal(point));
}

bool TakesHits(const Node& node) {
    if (!node.Holds(Graphic::Kind))
        return false;
    return std::ranges::any_of(node.GetComponents(), [](const auto& component) {
        const auto* graphic = component->AsGraphic();
        return graphic && graphic->IsRunning() && graphic->TakesHits();
    });
}

// A node without children is hit where it takes hits and covers the point, whatever its mask.
Node* HitLeaf(Node& leaf, Vec2 point) {
    return !LetsHitsThrough(leaf) && TakesHits(leaf) && Covers(leaf, point) ? &leaf : nullptr;
}

Node* HitTree(Node& node, Vec2 point, uint64_t look);

Node* HitBelow(Node& node, Vec2 point, uint64_t look) {
    if (LetsHitsThrough(node) || (Running<ClipMask>(node) && !Covers(node, point)))
        return nullptr;
    const Node::Children& children = node.GetChildren();
    for (auto at = children.rbegin(); at != children.rend(); ++at) {
        Node& child = **at;
        if (!BelongsToParentCanvas(child))
            continue;
        // Half of the nodes looked at are leaves, mostly texts and pictures that take no hits.
        if (Node* hit = child.GetChildren().empty() ? HitLeaf(child, point) : HitTree(child, point, look))
            return hit;
    }
    // Most nodes take no hits, and then their place needn't be worked out.
    return TakesHits(node) && Covers(node, point) ? &node : nullptr;
}

// A subtree in which nothing changed since the last look, at the same place and point, holds what it held then: a
// resting mouse looks again only where something changed.
Node* HitTree(Node& node, Vec2 point, uint64_t look) {
    KeptTree& kept = KeptOf(node);
    if (kept.HasLookedFor(point, node))
        return kept.Found;
    Node* hit = HitBelow(node, point, look);
    kept.LookedAt = look;
    kept.LookedFor = point;
    kept.LookedWith = node.LocalToWorld();
    kept.Found = hit;
    return hit;
}

Node* HitSpace(CanvasSpace space, Vec2 pixel, uint64_t look) {
    const std::vector<Handle<Canvas>>& canvases = CanvasStack::Current().GetAll();
    for (auto at = canvases.rbegin(); at != canvases.rend(); ++at) {
        const Canvas* canvas = *at;
        if (!canvas || canvas->GetSpace() != space || IsUnderOpenGroup(canvas->GetNode()))
            continue;
        const std::optional<Affine> toScreen = canvas->ToScreen();
        if (Node* hit = toScreen ? HitTree(canvas->GetNode(), toScreen->Inverse().Apply(pixel), look) : nullptr)
            return hit;
    }
    return nullptr;
}

} // namespace

CanvasSpace Canvas::GetSpace() const {
    return GetOutermost()._space;
}

void Canvas::SetOrder(int order) {
    _order = order;
    if (IsRunning())
        CanvasStack::Current().Add(*this);
}

std::optional<Affine> Canvas::ToScreen() const {
    if (GetSpace() == CanvasSpace::Screen)
        return Affine{};
    const Canvas::WorldView view = AppState<CurrentWorldView>().View;
    return view ? view() : std::nullopt;
}

void Canvas::SetWorldView(WorldView view) {
    AppState<CurrentWorldView>().View = view;
}

bool Canvas::HeadsCanvas(const Node& node) {
    return node.Holds(Kind) && node.Get<Canvas>() != nullptr;
}

Node* Canvas::HitTestAll(Vec2 pixel) {
    const uint64_t look = Node::TakeChangeMark();
    Node* hit = HitSpace(CanvasSpace::Screen, pixel, look);
    return hit ? hit : HitSpace(CanvasSpace::World, pixel, look);
}

void Canvas::FitAllToScreen() {
    // By index: a resized component may switch a canvas.
    const std::vector<Handle<Canvas>>& canvases = CanvasStack::Current().GetAll();
    const Vec2 screen = Screen::GetSize();
    const float scale = Screen::GetCanvasScale();
    for (size_t index = 0; index < canvases.size(); ++index) {
        if (Canvas* canvas = canvases[index])
            canvas->FitToScreen(screen, scale);
    }
}

void Canvas::DrawAll(DrawList& list, CanvasSpace space, const Affine& toScreen) {
    AppState<DrawingPass>().Mark = Node::TakeChangeMark();
    const Canvas* cover = ScreenCover::FindCanvas();
    CanvasCovers& covers = AppState<CanvasCovers>();
    for (const Canvas* canvas : CanvasStack::Current().GetAll()) {
        if (canvas && canvas->GetSpace() == space && (!cover || canvas->GetOrder() >= cover->GetOrder()))
            DrawTree(canvas->GetNode(), list, toScreen, ToRestAbove(canvas->GetNode(), toScreen),
                     AlphaAbove(canvas->GetNode()), covers);
    }
    list.SetCovers({}, DrawList::NoCovers);
}

void Canvas::AddScreenCovers(std::vector<Rect>& covers) {
    // Of the opaque images, those that a screen's canvas draws whole, outside of any clip.
    constexpr auto AnyOfThem = static_cast<ComponentKind>(static_cast<uint8_t>(ComponentKind::ClipMask) |
                                                          static_cast<uint8_t>(ComponentKind::CanvasGroup) |
                                                          static_cast<uint8_t>(ComponentKind::Canvas));
    for (const Image* image : Image::GetRunningOpaque()) {
        const Node& node = image->GetNode();
        float alpha = 1;
        const Canvas* canvas = nullptr;
        for (const Node* above = &node; above && !canvas && alpha >= 1; above = above->GetParent()) {
            // Most nodes on the way up hold none of what decides it.
            if (!above->Holds(AnyOfThem))
                continue;
            if (Running<ClipMask>(*above))
                alpha = 0;
            alpha = OwnAlpha(*above, alpha);
            canvas = Running<Canvas>(*above);
        }
        if (canvas && canvas->GetSpace() == CanvasSpace::Screen && alpha >= 1 && AlphaAbove(canvas->GetNode()) >= 1) {
            const Cover cover = image->GetCover(PaintOf(node, {}, 1));
            covers.insert(covers.end(), cover.GetRects().begin(), cover.GetRects().end());
        }
    }
}

void Canvas::OnCreated() {
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    CanvasStack::Current().Add(*this);
}

void Canvas::OnDisable() {
    CanvasStack::Current().Remove(*this);
}

const Canvas& Canvas::GetOutermost() const {
    const Canvas* outermost = this;
    for (const Node* above = GetNode().GetParent(); above; above = above->GetParent()) {
        if (const Canvas* canvas = above->Holds(Kind) ? above->Get<Canvas>() : nullptr)
            outermost = canvas;
    }
    return *outermost;
}

void Canvas::FitToScreen(Vec2 screen, float scale) {
    Node& node = GetNode();
    const Vec2 size = screen / scale;
    // Asked in every frame: what fits already is the cheapest to tell.
    if ((node.GetSize() == size && node.GetScale().X == scale) || _space != CanvasSpace::Screen ||
        &GetOutermost() != this)
        return;
    node.SetScale(scale);
    node.SetAnchoredPosition(screen * node.GetPivot());
    node.SetSize(size);
}

void Canvas::FitToScreen() {
    FitToScreen(Screen::GetSize(), Screen::GetCanvasScale());
}

} // namespace tillside
