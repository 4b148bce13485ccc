// A frame for a person to look at the ends of docked toolbars: two toolbars side by side in the top
// dock row, the first too short for its buttons so that its customize button holds the rest, and a
// third docked at the left. "--theme N" picks the theme of id N. Run it with scripts/screenshot.sh.
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "tests/support/ShowcaseArguments.h"

#include <commctrl.h>
#include <shellapi.h>

namespace
{
constexpr UINT kCustomizeCommand = 300;

BOOL CreateTextBar(CZUVIToolBar& bar, CWnd* pParent, UINT nID, UINT nFirstCommand, int nButtons)
{
    if (!bar.Create(pParent, CZUVIToolBar::DefaultBarStyle, nID))
        return FALSE;
    for (int i = 0; i < nButtons; ++i)
    {
        CString text;
        text.Format(L"Item %d", i + 1);
        auto* pButton = new CZUVIToolbarButton(nFirstCommand + i, -1, text);
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
        if (bar.InsertButton(pButton) < 0)
            delete pButton;
    }
    bar.SetWindowPos(nullptr, 0, 0, 60 * nButtons, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLayout();
    bar.ShowWindow(SW_SHOWNOACTIVATE);
    bar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    bar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    return TRUE;
}

class CShowcaseFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Dapplin - toolbar ends", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 400, 300)))
            return FALSE;
        EnableDocking(CZUVIBaseControlBar::AlignAny);
        if (!CreateTextBar(m_first, this, 0xE800, 100, 9) || !CreateTextBar(m_second, this, 0xE801, 200, 2) ||
            !CreateTextBar(m_left, this, 0xE802, 300, 3))
            return FALSE;
        for (CZUVIToolBar* pBar : {&m_first, &m_second, &m_left})
            AddControlBar(pBar);
        DockControlBar(&m_first);
        DockControlBar(&m_second);
        DockControlBar(&m_left, AFX_IDW_DOCKBAR_LEFT);
        for (CZUVIToolBar* pBar : {&m_first, &m_second, &m_left})
            pBar->SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
        RecalcLayout();
        return TRUE;
    }
    void PostNcDestroy() override { ::PostQuitMessage(0); }

private:
    CZUVIToolBar m_first;
    CZUVIToolBar m_second;
    CZUVIToolBar m_left;
};
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CZUVIWinApp app(L"BarEndShowcase");
    CShowcaseFrame frame;
    if (!frame.CreateFrame())
        return 1;
    app.m_pMainWnd = &frame;
    // switched once the bars are docked, so that they lay themselves out in its metrics
    const int nTheme = ThemeFromCommandLine();
    if (nTheme >= 0)
        app.SetVisualTheme(nTheme);
    frame.RecalcLayout();
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
