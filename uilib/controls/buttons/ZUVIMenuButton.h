#pragma once
// A push button that drops down a menu, or a dialog shown as a popup in its place. As a plain
// drop-down every click opens the menu; as a split button only the arrow part does and the rest
// clicks like an ordinary button. A chosen command is kept in m_nMenuResult and reported to the
// parent as a click of the button; a popup dialog talks back through its back-pointer.

#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVIDialog;
class CZUVIDlgPopupMenu;

class CZUVIMenuButton : public CZUVIButton
{
    friend class CZUVIParentMenuButtonPtr;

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
    // With a template the dialog of this class (a creatable CZUVIDialog) drops down instead of the
    // menu; the next click closes it.
    CRuntimeClass* m_pPopupDlgClass = nullptr;
    UINT m_nPopupDlgTemplateId = 0;
    // Handed to the dialog's popup: the user may resize it; it hangs from the button's right edge.
    BOOL m_bPopupDlgResizable = FALSE;
    BOOL m_bPopupDlgRightAligned = FALSE;

    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }

    // The open popup dialog, or null.
    CZUVIDialog* GetPopupDialog() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CSize SizeToContent(BOOL bCalcOnly = FALSE) override;
    // Closes the open popup dialog (its frame goes later) and gives the button its closed look.
    virtual void ClosePopupMenu();

protected:
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    // A plain drop-down shows only its arrow; a split button shows its glyph beside it.
    void DrawStdImage(CDC* pDC, const CRect& rectImage, UINT uiState) override;
    // Called with the popup of the dialog before it opens.
    virtual void OnPrepareMenu(CZUVIDlgPopupMenu*) {}
    virtual void OnDrawArrow(CDC* pDC, const CRect& rectArrow, UINT uiState);
    virtual void OnShowMenu();

    // The area at the right of the button that holds the arrow.
    CRect ArrowRect(const CRect& rectClient) const;
    void DrawSplitSeparator(CDC* pDC, const CRect& rectArrow);
    CPoint DropDownPoint(BOOL bMirrored) const;
    UINT TrackMenu(CPoint point);
    void ShowMenuHandle();
    void ShowPopupDialog();
    void OpenMenuFromKeyboard();

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL m_bMenuIsActive = FALSE;
    // The current press opened (or is to open) the menu.
    BOOL m_bClickOnMenu = FALSE;
    CZUVIDialog* m_pPopupDlg = nullptr;
};
