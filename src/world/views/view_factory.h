#pragma once

#include "engine/base/callback.h"
#include "engine/container/pool.h"

namespace tillside {

// Marks the canvas that lies over a level's world and holds its bubbles, bars and texts.
class WorldSpaceCanvas final : public Component {};

// Takes views from their pool, and remembers those that are out. A view's Clear, if it has one, runs on its return.
template <class View>
class ViewFactory : public virtual Object {
public:
    // Oldest first.
    const std::vector<View*>& GetLiveViews() const { return _live; }

    // Does nothing for a view that isn't out, or for null.
    void Remove(View* view) {
        if (std::erase(_live, view) == 0)
            return;
        if constexpr (requires { view->Clear(); })
            view->Clear();
        _pool->Despawn(*view);
    }
    void ResetBeforeLoadLevel() {
        while (!_live.empty())
            Remove(_live.front());
    }

protected:
    View& Take(Node* parent = nullptr) { return *_live.emplace_back(&_pool->Spawn(parent)); }
    // For a view that knows when it is done.
    Callback<> Remover(View& view) {
        return {this, [this, &view] { Remove(&view); }};
    }

private:
    Inject<ViewPool<View>> _pool{this};
    std::vector<View*> _live;
};

// The same for views that live on the world's canvas.
template <class View>
class WorldViewFactory : public ViewFactory<View> {
protected:
    View& Take() { return ViewFactory<View>::Take(&_worldSpaceCanvas->GetNode()); }

private:
    Inject<WorldSpaceCanvas> _worldSpaceCanvas{this};
};

} // namespace tillside
