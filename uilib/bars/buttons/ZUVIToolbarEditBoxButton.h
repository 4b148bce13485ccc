#pragma once
// A command bar item that hosts a single-line edit on a horizontal toolbar. Its text (the contents)
// belongs to the button: archived with it, kept while no window exists and equal on every edit-box
// button of the same command. The theme paints the border round the edit.

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"

class CZUVIToolbarEditCtrl;

class CZUVIToolbarEditBoxButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVIToolbarEditBoxButton)
public:
    // Child, visible, automatic horizontal scroll.
    static constexpr DWORD DefaultEditStyle = 0x50000080;
    // Class-wide: edit boxes without a border of their own (themes that support it leave it out).
    static inline BOOL m_bFlatLook = TRUE;

    CZUVIToolbarEditBoxButton();
    // A width of 0 takes the default width.
    CZUVIToolbarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle = ES_AUTOHSCROLL, int iWidth = 0);
    ~CZUVIToolbarEditBoxButton() override;

    void Initialize();

    // --- overrides ---
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    void OnMove() override;
    void OnResize(int iSize) override;
    HWND GetHwnd() override;
    BOOL IsResizable() const override { return TRUE; }
    BOOL OnControlNotify(UINT nNotifyCode) override;
    void SyncWithCommandButtons() override;
    HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    BOOL DrawsThemeBorder() const override;
    void OnFontChanged() override;
    void OnShow(BOOL bShow) override;
    CRect GetInvalidateRect() const override;
    void SetStyle(UINT nStyle) override;
    BOOL SetupToolTip(CWnd* pWndParent, int nIndex, CZUVIToolTipCtrl* pToolTip, CString& strTipText) override;
    BOOL FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;

    // --- new virtual operations ---
    virtual CZUVIToolbarEditCtrl* CreateEdit(CWnd* pWndParent, const CRect& rect);
    // With bSync the change is a copy from another button of the command and stays silent.
    virtual void SetContents(const CString& strContents, BOOL bSync = FALSE);
    virtual CRect GetEditBorderRect() const;
    virtual void OnShowEdit(BOOL) {}

    void SetHot(BOOL bHot);
    const CString& GetContents() const { return m_strContents; }
    CZUVIToolbarEditCtrl* GetEditBox() const { return m_pWndEdit; }
    DWORD GetEditStyle() const { return m_dwStyle; }
    int GetWidth() const { return m_iWidth; }
    void SetContextMenuID(UINT uiID) { m_uiMenuResID = uiID; }
    UINT GetContextMenuID() const { return m_uiMenuResID; }
    void EnableCalculator(BOOL bEnable) { m_bCalculatorMode = bEnable; }
    BOOL IsCalculatorEnabled() const { return m_bCalculatorMode; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1));
    const CString& GetPrompt() const { return m_strPrompt; }
    BOOL IsSettingContents() const { return m_bChangingText; }

protected:
    void ShowEdit(BOOL bShow);

    DWORD m_dwStyle = DefaultEditStyle;
    // Made by the overridable CreateEdit, whose class may delete it with its window (the toolbar's
    // window going first).
    CWndEndOwner<CZUVIToolbarEditCtrl> m_pWndEdit;
    CString m_strContents;
    BOOL m_bChangingText = FALSE;
    int m_iWidth = 0;
    BOOL m_bIsHotEdit = FALSE;
    UINT m_uiMenuResID = 0;
    BOOL m_bCalculatorMode = FALSE;
    CString m_strPrompt;
    COLORREF m_clrPrompt = COLORREF(-1);
    int m_nVertAlign = 6;
    BOOL m_bPassThrough = FALSE;
};

// The first popup of the menu resource at the screen point, for a right-click in an edit a toolbar
// button hosts: through the context menu manager, or centred and owned by the edit's parent.
void ZUVIShowToolbarEditContextMenu(CWnd& edit, UINT uiMenuResID, CPoint ptScreen);

// The box a hosted-control button shows at the right of its customization list row, at least the
// minimum width and 10 pixels after what the row used: filled with the window colour and framed.
CRect ZUVIDrawCustomizeListBox(CDC* pDC, const CRect& rectRow, int nUsedWidth, int nMinWidth);

// The edit a toolbar edit-box button hosts.
class CZUVIToolbarEditCtrl : public CZUVIEdit
{
public:
    explicit CZUVIToolbarEditCtrl(CZUVIToolbarEditBoxButton& edit) : m_buttonEdit(edit) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL HandleKey(UINT nChar);

    CZUVIToolbarEditBoxButton& m_buttonEdit;
    BOOL m_bTracked = FALSE;
};
