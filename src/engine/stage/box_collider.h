#pragma once

#include "engine/base/event.h"
#include "engine/scene/fields.h"

namespace tillside {

// An upright box in the world, on a named layer, that queries and triggers can find while it runs.
class BoxCollider : public Component {
public:
    // Of those that hold the point, the nearest to the viewer: lowest in Z, and then in Y.
    static BoxCollider* FindAt(Vec2 point, std::string_view layer);
    // The first that a ray along the ground enters; a box around the ray's origin doesn't count.
    static BoxCollider* CastRay(Vec2 origin, Vec2 direction, float length, std::string_view layer);

    const std::string& GetLayer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // In the node's own coordinates, which are world units.
    const Rect& GetBox() const { return _box; }
    void SetBox(const Rect& box) { _box = box; }
    Rect GetWorldBox() const { return GetNode().LocalToWorld().Apply(_box); }

    FIELDS(Component, _layer, _box)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _layer;
    Rect _box = Rect::Around({}, {1, 1});
};

// A box that tells when colliders of the layer it watches come and go. Every enter is followed by one exit, also when
// either side is switched off or the visitor is destroyed.
class BoxTrigger final : public BoxCollider, public ILateUpdate {
public:
    Event<BoxCollider&> OnEnter;
    // Null for a collider that no longer exists.
    Event<BoxCollider*> OnExit;

    void LateUpdate() override;

    FIELDS(BoxCollider, _watches)

private:
    void OnDisable() override;

    bool Holds(const BoxCollider& other) const;
    void ReportExits();

    std::string _watches;
    std::vector<Handle<BoxCollider>> _inside;
};

} // namespace tillside
