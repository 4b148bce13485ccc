#pragma once
// The frame's status bar: a row of panes, each with its own style and optional text colours.

#include "uilib/docking/panes/ZUVIBaseControlBar.h"

#include <map>

struct CZUVIStatusBarPaneInfo
{
    static constexpr UINT StyleDisabled = 0x4000000;
    // A pane that loses its border while its bar asks for that (SetMarkedPanesBorderless).
    static constexpr UINT StyleMarked = 0x8000000;

    UINT nStyle = 0;
    COLORREF clrText = COLORREF(-1);  // -1: the theme's
    COLORREF clrTextDisabled = COLORREF(-1);
    CRect rect;  // in the bar's client area
    BOOL bHighlighted = FALSE;
    BOOL bPressed = FALSE;
    BOOL bChecked = FALSE;
    // The pane sits in the extended (right-hand) area of a ribbon status bar.
    BOOL bExtended = FALSE;
};

class CZUVIStatusBar : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVIStatusBar)
public:
    CZUVIStatusBar() = default;
    // Pane texts (the least the print preview's page text needs): kept by pane index.
    void SetPaneText(int nIndex, LPCTSTR lpszText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // The skinned themes draw no border around panes whose style has the marked bit while this is on.
    void SetMarkedPanesBorderless(BOOL bBorderless) { m_bMarkedPanesBorderless = bBorderless; }
    BOOL AreMarkedPanesBorderless() const { return m_bMarkedPanesBorderless; }

protected:
    BOOL m_bMarkedPanesBorderless = FALSE;
    // Pane texts
    std::map<int, CString> m_paneTexts;
};
