#pragma once
// The rectangles GDI keeps a region as, read for the callers that walk or remake them.

#include <windows.h>

#include <algorithm>
#include <vector>

struct CZUVIRegionRects
{
    std::vector<RECT> rects;
    RECT box{};

    // None for an empty region, or for one whose data passes nMaxBytes.
    static CZUVIRegionRects Read(HRGN region, DWORD nMaxBytes = MAXDWORD)
    {
        CZUVIRegionRects read;
        const DWORD nBytes = region != nullptr ? ::GetRegionData(region, 0, nullptr) : 0;
        if (nBytes < sizeof(RGNDATAHEADER) || nBytes > nMaxBytes)
            return read;
        std::vector<BYTE> data(nBytes);
        auto* pData = reinterpret_cast<RGNDATA*>(data.data());
        if (::GetRegionData(region, nBytes, pData) != nBytes)
            return read;
        const auto* pFirst = reinterpret_cast<const RECT*>(pData->Buffer);
        const DWORD nCount = std::min<DWORD>(pData->rdh.nCount, (nBytes - sizeof(RGNDATAHEADER)) / sizeof(RECT));
        read.rects.assign(pFirst, pFirst + nCount);
        read.box = pData->rdh.rcBound;
        return read;
    }

    // A region of the rectangles, which do not overlap; null when it cannot be made.
    HRGN CreateRegion() const
    {
        std::vector<BYTE> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
        auto* pData = reinterpret_cast<RGNDATA*>(data.data());
        pData->rdh = RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, DWORD(rects.size()),
                                   DWORD(rects.size() * sizeof(RECT)), box};
        std::copy(rects.begin(), rects.end(), reinterpret_cast<RECT*>(pData->Buffer));
        return ::ExtCreateRegion(nullptr, DWORD(data.size()), pData);
    }
};
