#pragma once
// The maker's reference to an OLE data source.

#include "platform/mfc/MfcOleData.h"

#include <memory>

// A source handed to OLE lives by its references, as COM requires: a drop target, possibly of another
// program, may keep one after DoDragDrop returns. This holds its maker's reference and gives it back.
struct COleDataSourceRelease
{
    void operator()(COleDataSource* pSource) const { pSource->InternalRelease(); }
};
using COleDataSourcePtr = std::unique_ptr<COleDataSource, COleDataSourceRelease>;
