#pragma once
// The frame's status bar: a row of panes, each with its own style and optional text colours.

#include "uilib/docking/ZUVIBaseControlBar.h"

#include <map>

struct CZUVIStatusBarPaneInfo
{
    static constexpr UINT StyleDisabled = 0x4000000;

    UINT nStyle = 0;
    COLORREF clrText = COLORREF(-1);  // -1: the theme's
    COLORREF clrTextDisabled = COLORREF(-1);
    CRect rect;  // in the bar's client area
    BOOL bHighlighted = FALSE;
    BOOL bPressed = FALSE;
    BOOL bChecked = FALSE;
};

class CZUVIStatusBar : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVIStatusBar)
public:
    CZUVIStatusBar() = default;
    // Pane texts (the least the print preview's page text needs): kept by pane index.
    void SetPaneText(int nIndex, LPCTSTR lpszText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;

protected:
    // Pane texts
    std::map<int, CString> m_paneTexts;
};
