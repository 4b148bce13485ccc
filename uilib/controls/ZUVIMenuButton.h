#pragma once
// A push button that drops down a menu. As a plain drop-down every click opens the menu; as a
// split button only the arrow part does and the rest clicks like an ordinary button. A chosen
// command is kept in m_nMenuResult and reported to the parent as a click of the button.

#include "uilib/controls/ZUVIButton.h"

class CZUVIMenuButton : public CZUVIButton
{
    DECLARE_DYNCREATE(CZUVIMenuButton)
public:
    CZUVIMenuButton() = default;

    // The menu opens to the right of the button, and the arrow points right.
    BOOL m_bRightArrow = FALSE;
    HMENU m_hMenu = nullptr;
    // The command chosen in the last menu; 0 when none was.
    int m_nMenuResult = 0;
    // The button keeps its pressed look while the menu is open.
    BOOL m_bStayPressed = FALSE;
    // The system shows the menu rather than the library's context-menu manager.
    BOOL m_bOSMenu = TRUE;
    // Split-button mode.
    BOOL m_bDefaultClick = FALSE;

    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CSize SizeToContent(BOOL bCalcOnly = FALSE) override;

protected:
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    virtual void OnDrawArrow(CDC* pDC, const CRect& rectArrow, UINT uiState);
    virtual void OnShowMenu();

    // The area at the right of the button that holds the arrow.
    CRect ArrowRect(const CRect& rectClient) const;
    void DrawSplitSeparator(CDC* pDC, const CRect& rectArrow);
    CPoint DropDownPoint() const;
    UINT TrackMenu(CPoint point);
    void OpenMenuFromKeyboard();

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bMenuIsActive = FALSE;
    // The current press opened (or is to open) the menu.
    BOOL m_bClickOnMenu = FALSE;
};
