#pragma once
// A bitmap filled from PNG data (a "PNG" resource, a file or a memory buffer) that can write
// itself out as a PNG file. Decoded pixels are a bottom-up DIB section of 24 bits, or of 32 bits
// with straight alpha.

#include "platform/mfc/Mfc.h"

class CZUVIPngImage : public CBitmap
{
    DECLARE_DYNAMIC(CZUVIPngImage)
public:
    BOOL LoadFromResource(UINT resourceId, HINSTANCE module = nullptr);
    BOOL LoadFromResource(LPCTSTR resourceName, HINSTANCE module = nullptr);
    BOOL LoadFromFile(LPCTSTR path);
    BOOL LoadFromBuffer(const BYTE* data, UINT size);
    BOOL Load(CFile& file);

    BOOL SaveToFile(LPCTSTR path);
    BOOL Save(CFile& file);
    // The bitmap as PNG bytes in a buffer the caller frees (free); 0 and no buffer when it cannot
    // be written.
    static DWORD EncodeToBuffer(HBITMAP bitmap, BYTE*& buffer);
};
