/*
 * Collects the PointViews below the level's scene root in InitGameLogic and answers look-ups from
 * that list, which is empty until then. Look-ups by type go through Select, which returns a new
 * vector in the order of the list it searched. The vector holds plain pointers to the scene's own
 * points, so it mustn't outlive them.
 */
#include "world/map/points/map_points_factory.h"

#include "core/loading/level_system.h"
#include "core/tools/random.h"

namespace tillside {
namespace {

bool Passes(const PointView& point, PointFilter filter) {
    switch (filter) {
    case PointFilter::Free: return point.IsFree();
    case PointFilter::Available: return point.IsAvailable();
    case PointFilter::Usable: return point.IsUsable();
    case PointFilter::Any: break;
    }
    return true;
}

} // namespace

MapPointsFactory::MapPointsFactory() = default;

MapPointsFactory::Points MapPointsFactory::GetAllPoints(PointType type, std::span<PointView* const> among) const {
    return Select(type, PointFilter::Any, among);
}

MapPointsFactory::Points MapPointsFactory::GetAvailablePoints(PointType type, std::span<PointView* const> among) const {
    return Select(type, PointFilter::Available, among);
}

// Asks for Usable, which is stricter than PointFilter::Free: an unoccupied point that is
// unavailable is left out.
MapPointsFactory::Points MapPointsFactory::GetFreePoints(PointType type, std::span<PointView* const> among) const {
    return Select(type, PointFilter::Usable, among);
}

PointView* MapPointsFactory::GetPoint(PointType type, PointFilter filter, std::span<PointView* const> among) const {
    const Points points = Select(type, filter, among);
    return points.empty() ? nullptr : points.front();
}

PointView* MapPointsFactory::GetRandomPoint(PointType type, PointFilter filter) const {
    return Random::RandomValue(Select(type, filter, {}));
}

void MapPointsFactory::InitGameLogic() {
    // Assigning replaces the former list, so no pointers from an earlier run stay behind.
    _all = _levels->GetSceneRoot()->FindAllBelow<PointView>();
    for (PointView* point : _all)
        point->Init();
}

MapPointsFactory::Points MapPointsFactory::Select(PointType type, PointFilter filter,
                                                  std::span<PointView* const> among) const {
    Points points;
    // An empty `among` stands for the whole level, not for "no points".
    for (PointView* point : among.empty() ? _all : among) {
        if (point->GetType() == type && Passes(*point, filter))
            points.push_back(point);
    }
    return points;
}

} // namespace tillside
