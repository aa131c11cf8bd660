#include "engine/stage/camera.h"

#include "engine/base/app_state.h"
#include "engine/effects/particles.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/stage/sort_group.h"
#include "engine/stage/world_sprite.h"

#include <algorithm>
#include <span>
#include <tuple>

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
        std::ranges::sort(_entries, {}, &Entry::SortKey);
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
            if (const auto cover = drawn.GetCover(_paints.back())) {
                _covers.push_back(*cover);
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

        std::tuple<SortLayer, float, size_t, size_t> SortKey() const {
            return {Owner.Layer, -Owner.FootY, Owner.Number, Number};
        }
    };

    Unit NewUnit(SortLayer layer, float footY) { return {layer, layer == SortLayer::Standing ? footY : 0, _units++}; }

    void Collect(const Node& node, std::optional<Unit> unit) {
        if (!node.IsActive() || _drawnApart(node))
            return;
        const SortGroup* group = node.Get<SortGroup>();
        const bool leadsGroup = group && group->IsRunning();
        if (leadsGroup)
            unit = NewUnit(group->GetLayer(), group->GetFootY());

        for (const auto& component : node.GetComponents()) {
            if (auto* graphic = component->AsGraphic(); graphic && graphic->IsRunning())
                _entries.push_back({leadsGroup ? *unit : UnitOf(*graphic, unit), _entries.size(), graphic});
        }
        for (const auto& child : node.GetChildren())
            Collect(*child, unit);
    }

    Unit UnitOf(const Graphic& graphic, const std::optional<Unit>& groupAbove) {
        if (dynamic_cast<const Particles*>(&graphic))
            return NewUnit(SortLayer::Particles, 0);
        return groupAbove ? *groupAbove : NewUnit(SortLayer::Standing, graphic.GetNode().LocalToWorld().Origin.Y);
    }

    std::vector<Entry> _entries;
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
