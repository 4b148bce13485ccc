#pragma once
// A page of tools of a toolbox: the tools laid out as a list (image and label per row) or as a grid
// of images, the hot and the selected tool, and clicks reported to the toolbox that owns the page.
// A page deletes itself when its window goes, and its tools with it.

#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>
#include <memory>
#include <vector>

class CZUVIToolBox;
class CZUVIToolBoxEx;
class CZUVIToolBoxPage;

// One tool of a page.
class CZUVIToolBoxButton : public CObject
{
    DECLARE_DYNCREATE(CZUVIToolBoxButton)

public:
    CZUVIToolBoxButton() = default;
    ~CZUVIToolBoxButton() override = default;

    virtual void OnDraw(CDC* pDC, CZUVIToolBoxPage& page);
    BOOL IsVisible(BOOL bShowDisabled) const { return m_bShown && (m_bEnabled || bShowDisabled); }

    CString m_strLabel;
    BOOL m_bHot = FALSE;
    BOOL m_bSelected = FALSE;
    CRect m_rect;
    UINT m_nID = 0;
    BOOL m_bShown = TRUE;
    BOOL m_bFocused = FALSE;
    BOOL m_bEnabled = TRUE;
    int m_iImage = -1;
};

class CZUVIToolBoxPage : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIToolBoxPage)

public:
    static constexpr int ModeGrid = 1;
    static constexpr int ModeList = 0;

    CZUVIToolBoxPage() = default;
    ~CZUVIToolBoxPage() override;

    // Appends a tool with the image index and label; answers its index.
    int AddButton(int iImage, LPCTSTR lpszLabel, BOOL bEnabled = TRUE);
    // The images of the tools: a strip of the given image size, loaded from a resource.
    BOOL LoadImages(UINT uiResID, CSize sizeImage);
    CZUVIToolBarImages& GetImages() { return m_images; }
    void SetImageSize(CSize sizeImage) { m_sizeImage = sizeImage; }
    CSize GetImageSize() const { return m_sizeImage; }
    void SetMode(int nMode) { m_nMode = nMode; }
    void SetShowDisabled(BOOL bShow) { m_bShowDisabled = bShow; }
    BOOL IsShowDisabled() const { return m_bShowDisabled; }
    void SetEmptyText(LPCTSTR lpszText) { m_strEmptyText = lpszText; }
    void SetToolBox(CZUVIToolBox* pToolBox) { m_pToolBox = pToolBox; }
    // A page hosted by a group of a tasks-pane toolbox.
    void SetToolBoxEx(CZUVIToolBoxEx* pToolBox, int nGroup)
    {
        m_pToolBoxEx = pToolBox;
        m_nGroup = nGroup;
    }
    int GetGroupIndex() const { return m_nGroup; }
    // Set by a tasks-pane host: above 0 it moves the tools up instead of the scrolled rows.
    void SetVerticalOffset(int nOffset);
    // The height that shows every visible tool.
    int GetHeightNeeded() const;
    // Shows only the tools whose lower-cased label holds the lower-cased text (all for an empty
    // text); TRUE when any tool is shown.
    BOOL ApplySearch(const CString& strLower);
    int GetFirstVisibleTool() const { return FindVisibleTool(0, 1); }
    // The first visible tool from nStart on, stepping by nStep; -1 when none.
    int FindVisibleTool(int nStart, int nStep) const;
    BOOL AreAllToolsDisabled() const;

    int GetButtonCount() const { return int(m_tools.size()); }
    CZUVIToolBoxButton* GetButton(int nIndex) const;
    int GetSelected() const { return m_nSelected; }
    int GetHot() const { return m_nHot; }
    int GetScrollRows() const { return m_nScrollRows; }
    int GetRowsBelow() const { return m_nRowsBelow; }
    // Moves the tools by rows (negative: back up); the caller re-lays the page.
    void ScrollRows(int nRows) { m_nScrollRows = std::max(0, m_nScrollRows + nRows); }
    int CellWidth() const;
    int RowHeight() const;

    // FALSE for an index past the tools; -1 clears.
    BOOL SelectTool(int nIndex, BOOL bRepaint = TRUE);
    void SetHotTool(int nIndex);
    // The tool under a client point; -1 when none.
    virtual int HitTest(CPoint point);
    // Selects the tool and tells the toolbox; FALSE for a bad index.
    virtual BOOL OnClickTool(int nIndex);
    void AdjustLayout() override;
    void RecalcToolsLayout();

    // Accessibility (ZUVIToolBoxPageAccess.cpp): the page is a list, its tools the items 1..n.
    BOOL PrepareAccChildData(int nChildId) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

protected:
    void RedrawTool(int nIndex);
    CZUVIToolBoxButton* AccTool(const VARIANT& varChild) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    std::vector<std::unique_ptr<CZUVIToolBoxButton>> m_tools;
    CSize m_sizeImage{0, 0};
    int m_nSelected = -1;
    int m_nHot = -1;
    CZUVIToolBox* m_pToolBox = nullptr;
    CZUVIToolBoxEx* m_pToolBoxEx = nullptr;
    int m_nGroup = -1;
    int m_nVertOffset = 0;
    int m_nScrollRows = 0;
    int m_nRowsBelow = 0;
    CZUVIToolBarImages m_images;
    UINT m_uiImageResID = 0;
    int m_nMode = ModeList;
    BOOL m_bShowDisabled = FALSE;
    CString m_strEmptyText;
};
