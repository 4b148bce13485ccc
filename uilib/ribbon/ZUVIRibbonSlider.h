#pragma once
// A slider element with optional zoom buttons.

#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

class CZUVIRibbonSlider : public CZUVIBaseRibbonElement
{
    DECLARE_DYNAMIC(CZUVIRibbonSlider)
public:
    CZUVIRibbonSlider() = default;

    // Style bits: 0x2 vertical, 0x4 and 0x8 the sides that show ticks.
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

private:
    DWORD m_dwStyle = 0;
};
