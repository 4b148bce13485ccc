#pragma once
// Themes on live windows under Xvfb: an application whose workspace switches themes by id, with its
// settings under a registry key of its own, and a frame with a toolbar docked at the top. Colours are
// read back from the screen.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/core/application/ZUVIWinApp.h"

#include <gtest/gtest.h>

namespace themelive
{
// Settings under HKEY_CURRENT_USER\SOFTWARE\DapplinTests\<name>.
class CThemeTestApp : public CZUVIWinApp
{
public:
    explicit CThemeTestApp(LPCTSTR lpszName) : CZUVIWinApp(lpszName), m_strKey(L"SOFTWARE\\DapplinTests\\")
    {
        SetRegistryKey(L"DapplinTests");
        m_strKey += lpszName;
    }
    void DeleteSettings() const { ::RegDeleteTreeW(HKEY_CURRENT_USER, m_strKey); }

private:
    CString m_strKey;
};

inline COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

// Switches to each theme in turn and back to Office XP, repainting after each switch, as often as
// asked; the GDI objects the round trips left behind.
template <class Repaint>
long GdiObjectsLeftByRoundTrips(CZUVIWinApp& app, std::initializer_list<int> themes, Repaint repaint, int nTimes = 1)
{
    return GdiObjectsLeftBehind(
        [&]
        {
            for (int i = 0; i < nTimes; ++i)
                for (int nTheme : themes)
                {
                    app.SetVisualTheme(nTheme);
                    repaint();
                    app.SetVisualTheme(CZUVIWinApp::ThemeOfficeXP);
                    repaint();
                }
        });
}

// The base theme comes back and the settings go after each test.
class ToolbarFrameTest : public testing::Test
{
protected:
    explicit ToolbarFrameTest(LPCTSTR lpszAppName) : app(lpszAppName) {}
    void SetUp() override
    {
        app.DeleteSettings();
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103}));
        toolbar.SetBarStyle(toolbar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
        PumpFor(100);
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    void Repaint()
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    long GdiObjectsLeftByRoundTrips(std::initializer_list<int> themes, int nTimes = 1)
    {
        return themelive::GdiObjectsLeftByRoundTrips(
            app, themes, [this] { Repaint(); }, nTimes);
    }

    CThemeTestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
};
}  // namespace themelive
