#pragma once
// The palette toolbar behind a drop-down toolbar button, and the copy of it that drops down: a
// locked bar (images of its own, never customized) whose chosen button becomes the button's
// default command.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

class CZUVIDropDownToolBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIDropDownToolBar)

public:
    CZUVIDropDownToolBar();
    ~CZUVIDropDownToolBar() override;

    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton) override;
    // The palette lives in its button; it is never pulled off to dock elsewhere.
    BOOL AllowsDragging() const override { return FALSE; }

    // The drop-down copy shows the source's own buttons: they are listed, not copied, and let go
    // again before the copy is destroyed.
    void ShareButtonsOf(CZUVIDropDownToolBar& source);
    void ReleaseSharedButtons();
    // The hot (and pressed-looking) button while the mouse tracks over the drop-down copy.
    int GetTrackedButton() const { return m_iTracked; }

protected:
    void TrackButton(int nIndex);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_iTracked = -1;
    BOOL m_bSharesButtons = FALSE;
};
