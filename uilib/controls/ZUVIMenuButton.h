#pragma once
// A push button with a drop-down: a press opens its menu (OnShowMenu), which derived buttons
// supply. The menu may open at the button's right side instead of below it.

#include "uilib/controls/ZUVIButton.h"

class CZUVIMenuButton : public CZUVIButton
{
    DECLARE_DYNCREATE(CZUVIMenuButton)
public:
    CZUVIMenuButton() = default;

    BOOL m_bRightArrow = FALSE;

    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }

protected:
    virtual void OnShowMenu() {}

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
