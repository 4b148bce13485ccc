#pragma once
// Drag or clipboard data in one format, made only when a reader asks for it, so that a test sees
// how often the data is read.

#include "platform/mfc/Mfc.h"

#include <cstring>
#include <utility>
#include <vector>

class CCountingDataSource : public COleDataSource
{
public:
    CCountingDataSource(CLIPFORMAT format, std::vector<BYTE> bytes) : m_bytes(std::move(bytes))
    {
        DelayRenderData(format);
    }
    BOOL OnRenderGlobalData(LPFORMATETC, HGLOBAL* phGlobal) override
    {
        ++renders;
        *phGlobal = ::GlobalAlloc(GMEM_MOVEABLE, m_bytes.size());
        std::memcpy(::GlobalLock(*phGlobal), m_bytes.data(), m_bytes.size());
        ::GlobalUnlock(*phGlobal);
        return TRUE;
    }
    LPDATAOBJECT Data() { return static_cast<LPDATAOBJECT>(GetInterface(&IID_IDataObject)); }

    int renders = 0;

private:
    std::vector<BYTE> m_bytes;
};
