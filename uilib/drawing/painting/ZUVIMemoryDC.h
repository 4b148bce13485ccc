#pragma once
// A memory device context that owns a 32-bit bottom-up DIB section of a chosen size.

#include "platform/mfc/Mfc.h"

class CMemoryDC
{
public:
    CMemoryDC() = default;
    virtual ~CMemoryDC();
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    virtual void SetSize(const SIZE& size);
    const SIZE& GetSize() const { return m_size; }
    CDC& GetDC() { return m_dc; }
    CBitmap& GetBitmap() { return m_bitmap; }

protected:
    virtual void OnSizeChanged() {}

private:
    void DeselectBitmap();

    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    SIZE m_size{};
};
