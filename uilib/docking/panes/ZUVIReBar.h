#pragma once
// A control bar whose window is the platform's rebar control; the rebar state saver keeps the order
// and sizes of its bands and its locked flag.

#include "uilib/docking/panes/ZUVIControlBar.h"

class CZUVIReBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIReBar)

public:
    CZUVIReBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                UINT nID = 0xE81D);
    // Adds a band holding the child window; FALSE when the control refuses it.
    BOOL AddBar(CWnd* pBar, LPCTSTR lpszText = nullptr);

    // Appends the library bar of every band of the rebar window to the list: all of them without a
    // class, else only bars of exactly that class.
    static void GetBandBars(CWnd* pRebar, CObList& bars, CRuntimeClass* pRTCBarType = nullptr);

    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }

protected:
    BOOL m_bLocked = FALSE;
};
