#pragma once
// A scroll button of the tasks pane shown as a window of its own (when the pane does not paint its
// scroll buttons itself): it draws the pane's background and the theme's scroll button, and hands
// mouse moves to the pane, which scrolls while the mouse rests on it.

#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVITasksPane;

class CZUVITasksPaneScrollButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVITasksPaneScrollButton)
public:
    CZUVITasksPaneScrollButton() { m_nFlatStyle = BUTTONSTYLE_NOBORDERS; }

    void DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT itemState) override;

    // The menu glyph it shows: 7 up, 0 down.
    int m_nGlyph = 0;
    BOOL m_bHighlightedByPane = FALSE;
    CZUVITasksPane* m_pOwnerPane = nullptr;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
