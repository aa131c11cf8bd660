#pragma once

#include "core/lifecycle/lifecycle.h"
#include "engine/container/inject.h"
#include "world/map/points/point_view.h"

#include <span>

namespace tillside {

class LevelSystem;

// Which points a look-up accepts. A usable point is both available and free.
enum class PointFilter { Any, Free, Available, Usable };

// Finds the level's points by their type.
class MapPointsFactory final : public IInitGameLogic {
public:
    using Points = std::vector<PointView*>;

    MapPointsFactory();

    // In scene order. With `among`, only those are searched.
    const Points& GetAllPoints() const { return _all; }
    Points GetAllPoints(PointType type, std::span<PointView* const> among = {}) const;
    Points GetAvailablePoints(PointType type, std::span<PointView* const> among = {}) const;
    // Those that are available and free.
    Points GetFreePoints(PointType type, std::span<PointView* const> among = {}) const;

    // Null when none matches.
    PointView* GetPoint(PointType type, PointFilter filter = PointFilter::Any,
                        std::span<PointView* const> among = {}) const;
    PointView* GetRandomPoint(PointType type, PointFilter filter = PointFilter::Any) const;

    void InitGameLogic() override;

private:
    Points Select(PointType type, PointFilter filter, std::span<PointView* const> among) const;

    Inject<LevelSystem> _levels{this};
    Points _all;
};

} // namespace tillside
