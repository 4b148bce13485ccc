#pragma once
// Print preview: a device context that answers as the printer (its attribute DC) while it draws on
// a screen DC (its output DC), so that a view prints in printer units onto the screen at a scale.

#include "platform/mfc/MfcGdi.h"

class CPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC() = default;

    void SetAttribDC(HDC hDC) override;
    void SetOutputDC(HDC hDC) override;

    // Output size against the printed page at the screen's resolution (1:1 is the page's 100 %
    // screen size).
    void SetScaleRatio(int nNumerator, int nDenominator);
    // Where the printer's device origin lands on the output, in output pixels.
    void SetTopLeftOffset(CSize sizeTopLeft);
    // Clips the output to the printer's printable area.
    void ClipToPage();
    // A printer device point in output device units.
    void PrinterDPtoScreenDP(LPPOINT lpPoint) const;

    int SetMapMode(int nMapMode) override;
    CPoint SetViewportOrg(int x, int y) override;
    CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    CSize SetViewportExt(int cx, int cy) override;
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) override;
    CSize SetWindowExt(int cx, int cy) override;
    CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) override;

protected:
    // The output follows the printer's mapping, scaled from printer pixels to output pixels.
    void MirrorMappingMode();
    CSize ScreenPerPrinter(int& nDenominatorX, int& nDenominatorY) const;

    int m_nScaleNum = 1;
    int m_nScaleDen = 1;
    CSize m_sizeTopLeft{0, 0};
};

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"

// What a frame puts away while it shows a print preview, brought back when the preview closes.
struct CPrintPreviewState
{
    HMENU hMenu = nullptr;
    HACCEL hAccelTable = nullptr;
    HWND hWndMainPane = nullptr;
    CView* pViewActiveOld = nullptr;
};

// The strip along the top of a frame that holds the preview's buttons. The frame's layout gives it
// the whole width and its default height; the buttons are the owner's own child windows.
class CDialogBar : public CWnd
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar() = default;

    BOOL Create(CWnd* pParentWnd, UINT nID);

    CSize m_sizeDefault{0, 0};

protected:
    void PostNcDestroy() override;
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

// The framework's print preview view: shows the pages of another view's print job in place of that
// view, one or two pages side by side, fitted to the window or zoomed in two steps, with the
// commands Print, Next Page, Previous Page, One Page / Two Page, Zoom In, Zoom Out and Close. Other
// code recognises a preview by this class.
class CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    enum ZoomState
    {
        ZOOM_OUT,
        ZOOM_MIDDLE,
        ZOOM_IN
    };

    CPreviewView();
    ~CPreviewView() override;

    // Starts the print view's job against the printer for the preview; FALSE when there is no printer
    // or the view refuses to print.
    BOOL SetPrintView(CView* pPrintView);

    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // How many pages stand side by side (1 or 2).
    UINT GetPagesDisplayed() const { return m_nPages; }
    int GetZoomState() const { return m_nZoomState; }
    // Where the page of the given slot (0 or 1) stands in the client area; empty when the slot shows
    // no page.
    CRect GetPageRect(UINT nSlot) const;

    CDialogBar* m_pToolBar = nullptr;
    CPrintPreviewState* m_pPreviewState = nullptr;
    CView* m_pOrigView = nullptr;

protected:
    // The page description ("Page %u", or "Pages %u-%u" for two pages) for the frame's message line.
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
    void OnDraw(CDC* pDC) override;
    // The framework's page description: part 0 formats one page number, part 1 the first and last of
    // the pages shown.
    static CString GetPageDescriptionPart(int nPart);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CView* m_pPrintView = nullptr;
    CPrintInfo* m_pPreviewInfo = nullptr;
    CPreviewDC* m_pPreviewDC = nullptr;
    CDC m_dcPrint;
    UINT m_nPages = 1;
    UINT m_nCurrentPage = 1;
    int m_nZoomState = ZOOM_OUT;

private:
    BOOL HasPage(UINT nPage);
    void SetCurrentPage(UINT nPage);
    // Screen pixels of the printed page at 100 %, and the scale the zoom state shows it at.
    CSize GetPageScreenSize() const;
    double GetZoomScale() const;
    void UpdateScrollSizes();
    void DrawPage(CDC* pDC, const CRect& rectPage, UINT nPage);
    void EndPrintJob();
    // Leaves the preview: the frame gets back what it put away, and this view goes.
    void ClosePreview();

    CSize m_sizePrinterPage{0, 0};
};
