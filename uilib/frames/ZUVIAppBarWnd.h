#pragma once
// A desktop application bar: a top-level window docked on a screen edge or floating. So far it
// knows its side and the border it draws through the theme.

#include "platform/mfc/Mfc.h"

class CZUVIAppBarWnd : public CWnd
{
    DECLARE_SERIAL(CZUVIAppBarWnd)

public:
    // The shell's edge numbers, and the floating state.
    static constexpr int SideLeft = 0;
    static constexpr int SideTop = 1;
    static constexpr int SideRight = 2;
    static constexpr int SideBottom = 3;
    static constexpr int SideFloating = -2;

    CZUVIAppBarWnd() = default;

    int GetSide() const { return m_nSide; }
    void SetSideValue(int nSide) { m_nSide = nSide; }

    // The widths of the border on each side: only the inner edge of a docked bar, all four edges of
    // a floating one.
    virtual void GetBorderSize(CRect& rect) const;

protected:
    int m_nSide = SideTop;
};
