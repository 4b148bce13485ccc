// A window for a person to look at the print preview: a library frame whose view prints a
// three-page report of checked addresses, in print preview with the preview toolbar, two pages side
// by side. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewView.h"

namespace
{
// Used twice: as the last page in OnPreparePrinting and as the total in the footer. With 40 lines
// a page, the report numbers its items 1 to 120.
constexpr int kPages = 3;
constexpr int kLinesPerPage = 40;

// A report of addresses and their check results, printed at the printer's resolution.
class CReportView : public CView
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!DoPreparePrinting(pInfo))
            return FALSE;
        pInfo->SetMaxPage(kPages);
        return TRUE;
    }

    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // All distances below derive from the printer's resolution, so the layout keeps its
        // physical size. At 600 dpi the margin is 450 dots, the rule is 12 thick and a line takes
        // 120.
        const CRect rect = pInfo->m_rectDraw;
        const int nDpi = pDC->GetDeviceCaps(LOGPIXELSY);
        const int nMargin = nDpi * 3 / 4;
        CFont fontTitle, fontText;
        fontTitle.CreatePointFont(160, L"Arial", pDC);
        fontText.CreatePointFont(100, L"Arial", pDC);
        CFont* pOldFont = pDC->SelectObject(&fontTitle);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(30, 60, 120));
        pDC->TextOut(rect.left + nMargin, rect.top + nMargin, L"Address check report");
        const int nRuleY = rect.top + nMargin + nDpi / 3;
        pDC->FillSolidRect(rect.left + nMargin, nRuleY, rect.Width() - 2 * nMargin, nDpi / 50, RGB(30, 60, 120));

        pDC->SelectObject(&fontText);
        const int nLine = nDpi / 5;
        static const LPCTSTR results[] = {L"Valid", L"Valid", L"Unknown", L"Valid", L"Invalid"};
        static const COLORREF colors[] = {RGB(20, 120, 40), RGB(20, 120, 40), RGB(160, 120, 0), RGB(20, 120, 40),
                                          RGB(180, 30, 30)};
        for (int i = 0; i < kLinesPerPage; ++i)
        {
            // Pages count from 1, so page 2 starts at (2 - 1) * 40 + 0 + 1 = 41 and page 3 ends at
            // 120.
            const int nItem = int(pInfo->m_nCurPage - 1) * kLinesPerPage + i + 1;
            const int y = nRuleY + nDpi / 4 + i * nLine;
            CString strAddress;
            strAddress.Format(L"%03d   user%d@example.%s", nItem, nItem * 7 % 500, nItem % 3 == 0 ? L"org" : L"com");
            pDC->SetTextColor(RGB(0, 0, 0));
            pDC->TextOut(rect.left + nMargin, y, strAddress);
            // The same index picks colour and text, so both arrays need five entries in matching
            // order; item 4 is a red "Invalid", item 5 wraps to entry 0.
            pDC->SetTextColor(colors[nItem % 5]);
            pDC->TextOut(rect.left + rect.Width() / 2 + nMargin, y, results[nItem % 5]);
        }
        CString strFooter;
        strFooter.Format(L"Page %u of %d", pInfo->m_nCurPage, kPages);
        pDC->SetTextColor(RGB(90, 90, 90));
        pDC->TextOut(rect.left + nMargin, rect.bottom - nMargin, strFooter);
        // The fonts are locals, and GDI does not delete a font that is still selected, so the old
        // one goes back first.
        pDC->SelectObject(pOldFont);
    }

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(255, 255, 255));
    }
};

class CShowcaseFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Print preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(20, 20, 980, 720)))
            return FALSE;
        // A CView deletes itself when its window is destroyed, so the frame keeps only a plain
        // pointer.
        m_pView = new CReportView;
        // The pane id makes RecalcLayout stretch the view over the free client area, so the 10 by
        // 10 size is only a placeholder.
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST))
            return FALSE;
        SetActiveView(m_pView);
        RecalcLayout();
        if (!ZUVIPrintPreview(m_pView))
            return FALSE;
        if (CZUVIPrintPreviewView* pPreview = CZUVIPrintPreviewView::GetCurrentView())
            pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NUMPAGE);
        return TRUE;
    }

protected:
    // Leaves out the usual MFC frame's deletion of itself, so the object outlives its window;
    // closing the window ends the message loop.
    void PostNcDestroy() override { ::PostQuitMessage(0); }

private:
    CReportView* m_pView = nullptr;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
