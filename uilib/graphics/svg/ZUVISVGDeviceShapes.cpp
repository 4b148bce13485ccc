/*
 * Looks up a geometry's placing by its address and world, and asks the manager for one only on a
 * miss.
 */
#include "uilib/graphics/svg/ZUVISVGDeviceShapes.h"

#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

CZUVISVGDeviceShapes::~CZUVISVGDeviceShapes() = default;

CZUVIGeometry* CZUVISVGDeviceShapes::Find(CZUVIGraphicsManager& gm, CZUVIGeometry& geometry, const ZUVISVGWorld& world)
{
    const Key key{&geometry, world};
    if (const auto found = m_placed.find(key); found != m_placed.end())
        return found->second.get();
    // Tested after the lookup, so a full store still serves the placings it holds.
    if (m_placed.size() >= kMaxShapes)
        return nullptr;
    std::unique_ptr<CZUVIGeometry> placed = gm.CreateDeviceGeometry(geometry);
    if (placed == nullptr)
        return nullptr;
    return m_placed.emplace(key, std::move(placed)).first->second.get();
}
