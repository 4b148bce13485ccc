#pragma once
// The shapes of one render as a back-end that places what it draws itself (GDI) puts them on the
// device: a shape's fill, its outline and both again in the alpha pass share one placing and the
// region realised from it, where each paint would place the shape and make its region anew. A
// render keeps the store while it draws and drops it before the manager that realised the placings.

#include "uilib/graphics/svg/ZUVISVGBase.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

class CZUVIGeometry;
class CZUVIGraphicsManager;

class CZUVISVGDeviceShapes
{
public:
    CZUVISVGDeviceShapes() = default;
    CZUVISVGDeviceShapes(const CZUVISVGDeviceShapes&) = delete;
    CZUVISVGDeviceShapes& operator=(const CZUVISVGDeviceShapes&) = delete;
    ~CZUVISVGDeviceShapes();

    // The shape's geometry as the manager places it under its transform, which the render's world
    // stands for; null where the manager draws geometries as they are, or once the store is full.
    CZUVIGeometry* Find(CZUVIGraphicsManager& gm, CZUVIGeometry& geometry, const ZUVISVGWorld& world);

    // Each placing keeps its region (a GDI object) until the render ends: beyond these a large
    // document's shapes are placed for each paint.
    static constexpr size_t kMaxShapes = 512;

private:
    struct Key
    {
        const CZUVIGeometry* pGeometry;
        ZUVISVGWorld world;
        bool operator==(const Key& other) const { return pGeometry == other.pGeometry && world == other.world; }
    };
    // A shape drawn under several worlds (a "use" of it) shares its bucket.
    struct KeyHash
    {
        size_t operator()(const Key& key) const { return std::hash<const CZUVIGeometry*>()(key.pGeometry); }
    };

    std::unordered_map<Key, std::unique_ptr<CZUVIGeometry>, KeyHash> m_placed;
};
