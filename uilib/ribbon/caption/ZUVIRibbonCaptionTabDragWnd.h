#pragma once
// The picture of a document tab that follows the cursor while the tab is dragged out of its frame.

#include "platform/mfc/Mfc.h"

class CZUVIRibbonCaptionMDITab;

class CZUVIRibbonCaptionTabDragWnd : public CWnd
{
public:
    // A disabled topmost tool window at the cursor, as large as the tab plus a margin; the tab must
    // outlive the window.
    BOOL Create(CZUVIRibbonCaptionMDITab* pTab);
    // Centres the window on the cursor and shows it without activation.
    void MoveToCursor();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    void DrawTab(CDC& dc, const CRect& rectClient);

    CZUVIRibbonCaptionMDITab* m_pTab = nullptr;
};
