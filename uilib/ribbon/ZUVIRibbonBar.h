#pragma once
// The ribbon: a bar docked at the top of a frame with the application button, the tab row and the
// panels of the active category; it can draw the frame's caption too.

#include "uilib/docking/ZUVIBaseControlBar.h"

class CZUVIRibbonBar : public CZUVIBaseControlBar
{
    DECLARE_DYNAMIC(CZUVIRibbonBar)
public:
    static constexpr DWORD StateMinimized = 0x1;

    CZUVIRibbonBar() = default;

    BOOL IsScenicLook() const { return m_bScenicLook; }
    void SetScenicLook(BOOL bSet) { m_bScenicLook = bSet; }
    DWORD GetRibbonState() const { return m_dwState; }
    void SetRibbonState(DWORD dwState) { m_dwState = dwState; }
    BOOL IsMinimized() const { return (m_dwState & StateMinimized) != 0; }
    // How strongly the tab row separates its tabs; 0 draws no separators.
    int GetTabSeparatorValue() const { return m_nTabSeparator; }
    void SetTabSeparatorValue(int nValue) { m_nTabSeparator = nValue; }
    // The caption is drawn by the bar on the frame's glass.
    BOOL IsCaptionOnGlass() const { return m_bCaptionOnGlass; }
    void SetCaptionOnGlass(BOOL bSet) { m_bCaptionOnGlass = bSet; }
    // Where the active category's panels are shown.
    CRect GetActiveCategoryRect() const { return m_rectActiveCategory; }
    void SetActiveCategoryRect(const CRect& rect) { m_rectActiveCategory = rect; }

private:
    BOOL m_bScenicLook = FALSE;
    DWORD m_dwState = 0;
    int m_nTabSeparator = 0;
    BOOL m_bCaptionOnGlass = FALSE;
    CRect m_rectActiveCategory;
};
