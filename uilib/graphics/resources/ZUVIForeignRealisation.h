#pragma once
// One description drawn through managers that live side by side (a view and its print, two
// windows of one map): a brush, text format or stroke style realised by a manager of another root
// is released there before this one realises it for itself. Images and geometries stay where they
// were realised: some exist only as what was realised.

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

inline void ReleaseForeignRealisation(const CZUVIGraphicsManager& manager, CZUVIGraphicsResource& resource)
{
    if (resource.GetGraphicsManager() != nullptr &&
        !CZUVIGraphicsManager::IsSameRootManager(&manager, resource.GetGraphicsManager()))
        resource.Destroy(TRUE);
}
