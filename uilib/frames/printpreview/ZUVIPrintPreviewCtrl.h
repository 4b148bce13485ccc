#pragma once
// The printed pages of a document view inside an ordinary child window: the view prints through
// the framework's printing steps onto a preview device context that answers as the printer, each
// page into an off-screen bitmap stretched into place; one page or a grid of pages for the zoom
// setting, with themed scroll bars that page through the document or pan over a large page.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"

class CZUVIPrintPreviewCtrl : public TZUVIInternalScrollBarWrapperWnd<CZUVIWnd>
{
    DECLARE_DYNCREATE(CZUVIPrintPreviewCtrl)
public:
    // Zoom settings below 3; 3 and above are percents.
    enum
    {
        ZoomWholePage = 0,
        ZoomPageWidth = 1,
        ZoomPageHeight = 2
    };

    CZUVIPrintPreviewCtrl();
    ~CZUVIPrintPreviewCtrl() override;

    virtual BOOL CreateControl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        LPVOID lpParam = nullptr);
    virtual CPrintInfo* CreatePrintInfo();
    // Previews the view's printing; without print info the control makes one and owns it.
    virtual void SetPrintView(CView* pPrintView, CPrintInfo* pPrintInfo = nullptr);
    virtual BOOL Prepare();
    virtual void EndPreview();

    // After printer settings changed: the view prepares the job anew on the current page.
    BOOL Refresh();
    void GotoPage(int nPage, BOOL bRedraw = TRUE);
    void SetZoom(int nZoom, BOOL bRedraw = TRUE);
    void SetMaxZoom(int nMaxZoom) { m_nMaxZoom = nMaxZoom; }

    int GetCurrentPage() const { return m_nCurrentPage; }
    // The previewed job's record: its printer, page range and flags; null before a view is set.
    CPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }
    int GetZoom() const { return m_nZoom; }
    double GetZoomFactor() const { return m_dblZoomFactor; }
    int GetMaxZoom() const { return m_nMaxZoom; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetFirstPage() const;
    // The page count when the document knows it, else 0.
    int GetPageCount() const;
    BOOL IsFreeScroll() const { return m_bFreeScroll; }
    const CRect& GetPageRect() const { return m_rectPage; }
    // The page drawn under a client point; 0 for none.
    int HitTestPage(CPoint point) const;

    void SetZoomCommand(UINT nID, BOOL bPost = FALSE)
    {
        m_nZoomCommand = nID;
        m_bPostZoomCommand = bPost;
    }
    void SetPageCommand(UINT nID, BOOL bPost = FALSE)
    {
        m_nPageCommand = nID;
        m_bPostPageCommand = bPost;
    }
    void SetColumnsRowsLimit(int nColumns, int nRows)
    {
        m_nColumnsLimit = nColumns;
        m_nRowsLimit = nRows;
    }

protected:
    virtual void OnDraw(CDC* pDC);
    virtual void OnFillBackground(CDC* pDC, const CRect& rect);
    virtual BOOL DrawPage(CDC& dc, const CRect& rect, int nPage);
    virtual void CopyPageToScreen(CDC& dcPage, CDC* pDC, const CRect& rect);
    virtual void OnZoomChanged();
    virtual void OnPageChanged();
    virtual BOOL KeepsScale() const { return FALSE; }

    BOOL IsThemedScrollBarsEnabled() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // --- layout and scrolling (ZUVIPrintPreviewCtrlLayout.cpp) ---
    BOOL IsPageCountKnown() const;
    BOOL IsPaged() const;
    int GetMinPage() const;
    int GetMaxPage() const;
    // The client less the outer margin and the page gap, with room of shown bars given back.
    CRect GetLayoutArea() const;
    void RecalcLayout(BOOL bUpdateScrollBars);
    double CalcZoomFactor(CRect& rectArea, BOOL& bHorzBar, BOOL& bVertBar) const;
    void PlacePages(CRect& rectArea, BOOL& bHorzBar, BOOL& bVertBar);
    void CreatePageBitmap();
    void UpdateScrollBars();
    void ScrollBy(int nBar, UINT nSBCode);

    // --- printing (ZUVIPrintPreviewCtrlPrint.cpp) ---
    void DeletePreviewContexts();
    void CountPages();
    void DrawPages(CDC* pDC);
    void DrawPageFrame(CDC* pDC, const CRect& rectPage, BOOL bCurrent);

    CView* m_pPrintView = nullptr;
    CPrintInfo* m_pPrintInfo = nullptr;
    BOOL m_bOwnsPrintInfo = FALSE;
    int m_nCurrentPage = 1;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nColumnsLimit = 0;
    int m_nRowsLimit = 0;
    int m_nFirstRow = 0;
    int m_nHorzOffset = 0;
    int m_nVertOffset = 0;
    int m_nZoom = ZoomWholePage;
    double m_dblZoomFactor = 0;
    int m_nMaxZoom = 100;
    UINT m_nZoomCommand = 0;
    BOOL m_bPostZoomCommand = FALSE;
    UINT m_nPageCommand = 0;
    BOOL m_bPostPageCommand = FALSE;
    CRect m_rectPage;
    CSize m_sizePage{0, 0};
    CSize m_sizePrinterPPI{0, 0};
    double m_dblScaleX = 1.0;
    double m_dblScaleY = 1.0;
    CSize m_sizeOuterMargin;
    CSize m_sizePageGap;
    CRect m_rectShadowExtents;
    CPreviewDC* m_pPreviewDC = nullptr;
    CDC m_dcPrint;
    CDC m_dcPage;
    CBitmap m_bmpPage;
    CDC m_dcMem;
    CBitmap m_bmpMem;
    BOOL m_bDirty = FALSE;
    BOOL m_bRenderAtDisplaySize = TRUE;
    BOOL m_bHorzScrollBar = FALSE;
    BOOL m_bVertScrollBar = FALSE;
    BOOL m_bFreeScroll = FALSE;
    BOOL m_bInLayout = FALSE;
    BOOL m_bFocusFrame = TRUE;
    BOOL m_bBackstageMode = FALSE;
    CZUVIControlRenderer m_ShadowRenderer;

private:
    // The zoom notification is held back while SetZoom lays out for a percent setting.
    BOOL m_bSuppressZoomNotify = FALSE;
};
