#pragma once
// The library's property page: the platform page with the dialog machinery of the library's dialogs
// (themed controls, layout, tooltips, clickable items, background), cooperating with the library's
// sheet: it reports its activation so the sheet's navigation follows, leaves room for the sheet's
// page header and paints it, and carries the icon, category and badge the navigation shows.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcPropertySheet.h"
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

class CZUVIPopupMenu;
class CZUVIPropSheetCategory;
class CZUVIPropertySheet;
class CZUVIToolBarImages;

class CZUVIPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CZUVIPropertyPage)
    friend class CZUVIPropertySheet;
    friend class CZUVIPropSheetCategory;

public:
    // Private message: repaint the header.
    static constexpr UINT MsgRedrawHeader = WM_USER + 1003;

    CZUVIPropertyPage();
    explicit CZUVIPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CZUVIPropertyPage() override;

    virtual BOOL IsVisualManagerStyle() const { return m_Impl.IsVisualManagerStyle(); }
    virtual void AdjustControlsLayout() { m_Impl.AdjustControlsLayout(); }
    // The sheet's clip-children flag; TRUE outside a library sheet.
    virtual BOOL UseClipChildren() const;

    void EnableVisualManagerStyle(BOOL bEnable = TRUE, const CList<UINT, UINT>* pExcludedIDs = nullptr);
    void EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = nullptr)
    {
        m_Impl.EnableLayout(bEnable, pLayoutClass, FALSE);
    }
    void SetActiveMenu(CZUVIPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }
    // Only before the window exists: the page draws its themed group boxes on its background.
    void SetGroupBoxesDrawnByParent(BOOL bDrawn)
    {
        if (GetSafeHwnd() == nullptr)
            m_Impl.SetGroupBoxesOnBackground(bDrawn);
    }
    CZUVIDlgImpl& GetDlgImpl() { return m_Impl; }

    const CRect& GetHeaderRect() const { return m_rectHeader; }
    void SetIcon(HICON hIcon);
    HICON GetIcon() const { return m_hIcon; }
    void SetIconIndex(int nIcon, int nSelectedIcon = -1)
    {
        m_nIcon = nIcon;
        m_nSelIconNum = nSelectedIcon;
    }
    void SetBadge(int nNumber, COLORREF clrBadge = 0xFF000000)
    {
        m_nBadgeNumber = nNumber;
        m_clrBadge = clrBadge;
    }
    int GetBadgeNumber() const { return m_nBadgeNumber; }
    // The image drawn in the header (and on behind the backstage page list); not owned.
    void SetSideImage(CZUVIToolBarImages* pImage) { m_pSideImage = pImage; }
    // Where a backstage sheet's watermark (the side image) lies, in this page's coordinates.
    void SetImageRect(const CRect& rect) { m_rectImage = rect; }
    const CRect& GetImageRect() const { return m_rectImage; }
    COLORREF GetBadgeColor() const { return m_clrBadge; }
    BOOL IsWhiteBackground() const { return m_bIsWhiteBackground; }
    // A wizard page or a white page paints its own background, not the theme's.
    BOOL HasOwnBackground() const { return m_bIsWizardLook5 || m_bIsWhiteBackground; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CZUVIPropertySheet* GetLibrarySheet() const;
    void MakeRoomForHeader(int dy);
    void UpdateHeaderRect();
    void EraseThemed(CDC* pDC, const CRect& client);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnDestroy();
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnRedrawHeader(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIDlgImpl m_Impl;
    CZUVIPropSheetCategory* m_pCategory = nullptr;
    int m_nIcon = -1;
    HICON m_hIcon = nullptr;
    int m_nSelIconNum = -1;
    HTREEITEM m_hTreeNode = nullptr;
    BOOL m_bIsWizardLook5 = FALSE;
    BOOL m_bIsWhiteBackground = FALSE;
    CRect m_rectHeader;
    CRect m_rectImage;
    CZUVIToolBarImages* m_pSideImage = nullptr;
    int m_nBadgeNumber = 0;
    COLORREF m_clrBadge = 0xFF000000;
};
