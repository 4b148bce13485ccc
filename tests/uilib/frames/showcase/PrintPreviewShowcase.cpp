// A window for a person to look at the print preview control: a three-page report of checked
// addresses, shown two or three pages side by side with the second page current. Run it with
// scripts/screenshot.sh.
#include "uilib/frames/ZUVIPrintPreviewCtrl.h"

#include <commctrl.h>

#include <memory>

namespace
{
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
            const int nItem = int(pInfo->m_nCurPage - 1) * kLinesPerPage + i + 1;
            const int y = nRuleY + nDpi / 4 + i * nLine;
            CString strAddress;
            strAddress.Format(L"%03d   user%d@example.%s", nItem, nItem * 7 % 500, nItem % 3 == 0 ? L"org" : L"com");
            pDC->SetTextColor(RGB(0, 0, 0));
            pDC->TextOut(rect.left + nMargin, y, strAddress);
            pDC->SetTextColor(colors[nItem % 5]);
            pDC->TextOut(rect.left + rect.Width() / 2 + nMargin, y, results[nItem % 5]);
        }
        CString strFooter;
        strFooter.Format(L"Page %u of %d", pInfo->m_nCurPage, kPages);
        pDC->SetTextColor(RGB(90, 90, 90));
        pDC->TextOut(rect.left + nMargin, rect.bottom - nMargin, strFooter);
        pDC->SelectObject(pOldFont);
    }

protected:
    void OnDraw(CDC*) override {}
};

class CShowcaseWnd : public CWnd
{
public:
    BOOL CreateShowcase()
    {
        if (!CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1)),
                      L"Print preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, CRect(20, 20, 980, 720),
                      nullptr, 0))
            return FALSE;
        m_pView = new CReportView;
        if (!m_pView->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), this, 1))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        if (!m_preview.CreateControl(WS_VISIBLE | WS_BORDER, rect, this, 2))
            return FALSE;
        m_preview.SetPrintView(m_pView);
        m_preview.SetZoom(38, FALSE);
        m_preview.GotoPage(2);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE && m_preview.GetSafeHwnd() != nullptr)
            m_preview.SetWindowPos(nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        if (message == WM_DESTROY)
            ::PostQuitMessage(0);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CReportView* m_pView = nullptr;
    CZUVIPrintPreviewCtrl m_preview;
};

class CShowcaseApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        m_wnd = std::make_unique<CShowcaseWnd>();
        if (!m_wnd->CreateShowcase())
            return FALSE;
        m_wnd->SetForegroundWindow();
        m_pMainWnd = m_wnd.get();
        return TRUE;
    }

private:
    std::unique_ptr<CShowcaseWnd> m_wnd;
};

CShowcaseApp theApp;
}  // namespace
