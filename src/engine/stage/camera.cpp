#include "engine/stage/camera.h"

#include "engine/base/app_state.h"
#include "engine/effects/particles.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/stage/sort_group.h"
#include "engine/stage/world_sprite.h"

#include <algorithm>
#include <span>

namespace tillside {

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(SortGroup);

namespace {

struct RunningCameras {
    std::vector<Handle<Camera>> NewestLast;
};

// The world's graphics from back to front. It is filled anew for each frame, and keeps its memory.
class DrawQueue {
public:
    void Fill(bool (*drawnApart)(const Node&)) {
        _entries.clear();
        _units = 0;
        _drawnApart = drawnApart;
        for (const auto& scene : Scenes::Current().GetAll())
            Collect(scene->GetRoot(), std::nullopt);
        Sort();
    }

    void Draw(DrawList& list, const Affine& worldToScreen, std::span<const Rect> screenCovers) {
        const Affine authoredToLocal = Affine::From({}, 0, Vec2{1, 1} / AuthoredUnitsPerWorldUnit);
        // What the opaque ground hides, such as the sea under a pier, costs nothing.
        _paints.clear();
        _covers.clear();
        _coverOwners.clear();
        for (size_t index = 0; index < _entries.size(); ++index) {
            const Graphic& drawn = *_entries[index].Drawn;
            _paints.push_back({.ToScreen = worldToScreen * drawn.GetNode().LocalToWorld() * authoredToLocal});
            const Cover cover = drawn.GetCover(_paints.back());
            for (const Rect& rect : cover.GetRects()) {
                _covers.push_back(rect);
                _coverOwners.push_back(index);
            }
        }
        // And so does what is drawn later over the world.
        _covers.insert(_covers.end(), screenCovers.begin(), screenCovers.end());
        _coverOwners.resize(_covers.size(), _entries.size());
        // Each entry is drawn under the covers from one on; so the keys of those, from the last cover back.
        _coverKeys.resize(_covers.size() + 1);
        _coverKeys.back() = DrawList::NoCovers;
        for (size_t index = _covers.size(); index-- > 0;)
            _coverKeys[index] = DrawList::AddToCoversKey(_coverKeys[index + 1], _covers[index]);
        size_t nextCover = 0;
        for (size_t index = 0; index < _entries.size(); ++index) {
            while (nextCover < _coverOwners.size() && _coverOwners[nextCover] <= index)
                ++nextCover;
            list.SetCovers(std::span(_covers).subspan(nextCover), _coverKeys[nextCover]);
            _entries[index].Drawn->Draw(list, _paints[index]);
        }
        list.SetCovers({}, DrawList::NoCovers);
    }

private:
    // What is sorted as one: a group, or a graphic outside of any.
    struct Unit {
        SortLayer Layer;
        float FootY;
        size_t Number;
    };
    struct Entry {
        Unit Owner;
        size_t Number;
        Graphic* Drawn;

        bool operator<(const Entry& other) const {
            if (Owner.Layer != other.Owner.Layer)
                return Owner.Layer < other.Owner.Layer;
            if (Owner.FootY != other.Owner.FootY)
                return Owner.FootY > other.Owner.FootY;
            return Owner.Number != other.Owner.Number ? Owner.Number < other.Owner.Number : Number < other.Number;
        }
    };

    // From one frame to the next the same graphics mostly come in the same order, and only what walks moves among
    // its neighbours: so the last frame's order is repaired, and sorted anew only when too much has changed.
    void Sort() {
        if (_lastOrder.size() == _entries.size()) {
            _sorted.clear();
            for (const size_t number : _lastOrder)
                _sorted.push_back(_entries[number]);
            if (RepairOrder(_sorted))
                std::swap(_entries, _sorted);
            else
                std::sort(_entries.begin(), _entries.end());
        } else {
            std::sort(_entries.begin(), _entries.end());
        }
        _lastOrder.clear();
        for (const Entry& entry : _entries)
            _lastOrder.push_back(entry.Number);
    }

    // An insertion sort, which gives up after some moves for each entry.
    static bool RepairOrder(std::vector<Entry>& entries) {
        constexpr size_t MovesPerEntry = 4;
        size_t moves = 0;
        for (size_t index = 1; index < entries.size(); ++index) {
            if (!(entries[index] < entries[index - 1]))
                continue;
            const Entry moving = entries[index];
            size_t place = index;
            for (; place > 0 && moving < entries[place - 1]; --place)
                entries[place] = entries[place - 1];
            entries[place] = moving;
            moves += index - place;
            if (moves > MovesPerEntry * entries.size())
                return false;
        }
        return true;
    }

    Unit NewUnit(SortLayer layer, float footY) { return {layer, layer == SortLayer::Standing ? footY : 0, _units++}; }

    // Most nodes hold neither a group nor a graphic, and are passed at a glance.
    void Collect(const Node& node, std::optional<Unit> unit) {
        if (!node.IsActive() || _drawnApart(node))
            return;
        const SortGroup* group = node.Holds(SortGroup::Kind) ? node.Get<SortGroup>() : nullptr;
        const bool leadsGroup = group && group->IsRunning();
        if (leadsGroup)
            unit = NewUnit(group->GetLayer(), group->GetFootY());

        if (node.Holds(Graphic::Kind)) {
            for (const auto& component : node.GetComponents()) {
                if (auto* graphic = component->AsGraphic(); graphic && graphic->IsRunning())
                    _entries.push_back({leadsGroup ? *unit : UnitOf(*graphic, unit), _entries.size(), graphic});
            }
        }
        const Node::Children& children = node.GetChildren();
        if (children.size() > 1)
            AskForChildren(children);
        for (const auto& child : children)
            Collect(*child, unit);
    }

    // After a sleep the scene is no longer in the caches, and the walk waits for memory at each node that it reads.
    // A node's children lie apart, so what the walk reads of each is asked for before the first is read, and they
    // come in together: its components, its children and, just past those, its switch and its kinds.
    static void AskForChildren(const Node::Children& children) {
        for (const auto& child : children) {
            __builtin_prefetch(&child->GetComponents());
            __builtin_prefetch(&child->GetChildren() + 1);
        }
    }

    Unit UnitOf(const Graphic& graphic, const std::optional<Unit>& groupAbove) {
        if (dynamic_cast<const Particles*>(&graphic))
            return NewUnit(SortLayer::Particles, 0);
        return groupAbove ? *groupAbove : NewUnit(SortLayer::Standing, graphic.GetNode().LocalToWorld().Origin.Y);
    }

    std::vector<Entry> _entries;
    // The same, in the order of the last frame, and that order by number.
    std::vector<Entry> _sorted;
    std::vector<size_t> _lastOrder;
    size_t _units = 0;
    bool (*_drawnApart)(const Node&) = nullptr;
    std::vector<Paint> _paints;
    std::vector<Rect> _covers;
    // The entry that draws each cover.
    std::vector<size_t> _coverOwners;
    std::vector<uint64_t> _coverKeys;
};

} // namespace

Camera* Camera::Current() {
    const std::vector<Handle<Camera>>& cameras = AppState<RunningCameras>().NewestLast;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Rect Camera::GetView() const {
    const Vec2 screen = Screen::GetSize();
    return Rect::Around(GetNode().LocalToWorld().Origin, screen * (2 * _viewSize / screen.Y));
}

Affine Camera::WorldToScreen() const {
    const Vec2 screen = Screen::GetSize();
    const float pixelsPerUnit = screen.Y / (2 * _viewSize);
    return Affine::From(screen / 2 - GetNode().LocalToWorld().Origin * pixelsPerUnit, 0,
                        {pixelsPerUnit, pixelsPerUnit});
}

void Camera::Draw(DrawList& list, std::span<const Rect> screenCovers, bool (*drawnApart)(const Node&)) const {
    DrawQueue& queue = AppState<DrawQueue>();
    queue.Fill(drawnApart);
    queue.Draw(list, WorldToScreen(), screenCovers);
}

void Camera::OnEnable() {
    AppState<RunningCameras>().NewestLast.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(AppState<RunningCameras>().NewestLast,
                  [this](const Camera* other) { return !other || other == this; });
}

} // namespace tillside
