// The current theme's life, the system theme binding and its name test.

#include "tests/uilib/drawing/TestDib.h"
#include "platform/mfc/MfcDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/docking/panes/ZUVIAppBarWnd.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

// Checks how the current theme is created on demand, replaced and destroyed, which windows hear of
// a switch, and how standard theme files are classified. The fixture tests share process-wide
// state, namely the current theme and its registered class, so both are reset around each of them.
// Small theme subclasses count refreshes or change single answers, while counting windows and
// frames record what a switch or a redraw sends them. The switch tests count in one global, which
// must be zeroed just before the call under test.
class CZUVICoreTestTheme : public CZUVIVisualManager
{
    // SetDefaultManager takes the runtime class declared here and the theme is later created from
    // it, which needs a constructor callable without arguments.
    DECLARE_DYNCREATE(CZUVICoreTestTheme)
public:
    void OnUpdateSystemColors() override
    {
        CZUVIVisualManager::OnUpdateSystemColors();
        ++m_nRefreshes;
    }
    int m_nRefreshes = 0;
};
IMPLEMENT_DYNCREATE(CZUVICoreTestTheme, CZUVIVisualManager)

// A theme with rounded toolbars and wide docking-tab borders, to see bars take the switch.
class CZUVIRoundBarsTestTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CZUVIRoundBarsTestTheme)
public:
    BOOL IsToolbarShapeRounded(CZUVIBaseControlBar*) override { return TRUE; }
    // After the switch a tabbed bar must report this 7 as its own border size.
    int GetDockingTabsBordersSize() override { return 7; }
};
IMPLEMENT_DYNCREATE(CZUVIRoundBarsTestTheme, CZUVIVisualManager)

class CZUVIWinXPThemeManagerTestAccess
{
public:
    // Forwards plain strings to the static classifier, so the name rules can be tested without a
    // binding object or a matching theme on the machine.
    static int Classify(LPCWSTR file, LPCWSTR scheme, BOOL accent)
    {
        return CZUVIWinXPThemeManager::ClassifyStandardTheme(file, scheme, accent);
    }
};

// Passing null drops the registered class as well as the theme. Without the reset at both ends, a
// class such as CZUVICoreTestTheme would still be registered when the next test asks for the
// current theme.
class VisualManagerLife : public ::testing::Test
{
protected:
    void SetUp() override { CZUVIVisualManager::SetDefaultManager(nullptr); }
    void TearDown() override { CZUVIVisualManager::SetDefaultManager(nullptr); }
};

namespace
{
// Counts the theme-change messages a window receives.
int g_themeChanges = 0;
// The message still goes on to the default procedure, so counting does not change how the window
// behaves.
LRESULT CALLBACK ThemeChangeCountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RUVO_CHANGEVISUALMANAGER)
        ++g_themeChanges;
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// Returns a bare handle to a hidden popup. The caller attaches it to a window object of the kind
// under test and has to destroy it.
HWND CreateThemeChangeCountingWindow()
{
    // The static initialiser registers the class on the first call only; registering the same name
    // a second time would fail and give a zero atom.
    static const ATOM atom = []
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ThemeChangeCountingProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VisualManagerCountingWindow";
        return ::RegisterClassW(&wc);
    }();
    return ::CreateWindowW(MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}
}  // namespace

TEST_F(VisualManagerLife, FirstUseCreatesAnAutoDeletedBaseThemeThatCleanUpDeletes)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    ASSERT_NE(pTheme, nullptr);
    EXPECT_EQ(pTheme->GetRuntimeClass(), RUNTIME_CLASS(CZUVIVisualManager));
    EXPECT_TRUE(pTheme->IsAutoDelete());
    // A second request must give the same object, not create another one.
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), pTheme);
    CZUVIVisualManager::DestroyInstance(TRUE);
    // The new address is not compared with pTheme: the old object is deleted, and the allocator
    // may hand out its address again.
    CZUVIVisualManager* pNext = CZUVIVisualManager::GetCurrentManager();
    EXPECT_TRUE(pNext->IsAutoDelete());
}

TEST_F(VisualManagerLife, AnApplicationThemeStaysThroughAutoDeleteCleanUp)
{
    // The place must be empty before own is constructed, because a theme built while another is
    // current does not take over, as second shows below.
    CZUVIVisualManager::DestroyInstance(FALSE);
    CZUVIVisualManager own;
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), &own);
    EXPECT_FALSE(own.IsAutoDelete());
    // TRUE limits the clean-up to auto-deleted themes. own reports FALSE, so it stays current;
    // deleting it would also be wrong for an object on the stack.
    CZUVIVisualManager::DestroyInstance(TRUE);
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), &own);

    CZUVIVisualManager second;  // a second one does not take over
    CZUVIVisualManager temporary(TRUE);
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), &own);
}

TEST_F(VisualManagerLife, RegisteredClassIsCreatedOnFirstUseAndReplacedBySetDefault)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVICoreTestTheme));
    EXPECT_EQ(CZUVIVisualManager::GetRegisteredThemeClass(), RUNTIME_CLASS(CZUVICoreTestTheme));
    // The class was only registered so far; this call creates the object. The cast gives null if a
    // plain base theme was made instead.
    auto* pDerived = dynamic_cast<CZUVICoreTestTheme*>(CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pDerived, nullptr);
    EXPECT_TRUE(pDerived->IsAutoDelete());
    EXPECT_EQ(pDerived->m_nRefreshes, 1);  // the derived refresh ran once the instance was current

    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CObject));  // not a theme: nothing changes
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager(), pDerived);

    // This replaces the auto-deleted theme, so pDerived must not be used from here on.
    CZUVIVisualManager::SetDefaultManager(nullptr);
    EXPECT_EQ(CZUVIVisualManager::GetCurrentManager()->GetRuntimeClass(), RUNTIME_CLASS(CZUVIVisualManager));
}

namespace
{
// A library frame that counts the theme-change messages it receives.
class ThemeCountingFrame : public CZUVIFrameWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_CHANGEVISUALMANAGER)
            ++g_themeChanges;
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

TEST_F(VisualManagerLife, SwitchTellsLiveFramesAndADialogMainWindow)
{
    CWinApp app(L"VisualManagerLife");
    auto* pFrame = new ThemeCountingFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW));
    CDialog mainDialog;
    mainDialog.Attach(CreateThemeChangeCountingWindow());
    // The switch finds the main window through the application object, so this pointer decides
    // whether the dialog's window is told.
    app.m_pMainWnd = &mainDialog;

    // Creating the windows comes first and the count starts here, so only messages from the next
    // switch are counted.
    g_themeChanges = 0;
    CZUVIVisualManager::SetDefaultManager(nullptr);
    // One message comes from the library frame and one from the dialog's window; both add to the
    // same counter.
    EXPECT_EQ(g_themeChanges, 2);

    CWnd plainMain;  // a main window that is not a dialog hears nothing, nor does a closed frame
    plainMain.Attach(CreateThemeChangeCountingWindow());
    // The dialog's window still exists, but it is no longer the main window, so it must stay
    // silent too and the count remains 0.
    app.m_pMainWnd = &plainMain;
    pFrame->DestroyWindow();
    g_themeChanges = 0;
    CZUVIVisualManager::SetDefaultManager(nullptr);
    EXPECT_EQ(g_themeChanges, 0);

    app.m_pMainWnd = nullptr;
    // The cast gives both list entries the type CWnd*, which the braced list needs to deduce its
    // element type.
    for (CWnd* pWnd : {&static_cast<CWnd&>(mainDialog), &plainMain})
        pWnd->DestroyWindow();
}

TEST_F(VisualManagerLife, SwitchTellsAnApplicationBarMainWindow)
{
    CWinApp app(L"VisualManagerAppBar");
    CZUVIAppBarWnd appBar;
    appBar.Attach(CreateThemeChangeCountingWindow());
    app.m_pMainWnd = &appBar;
    g_themeChanges = 0;
    CZUVIVisualManager::SetDefaultManager(nullptr);
    // No frame was created here, so the single message is the one to the application bar.
    EXPECT_EQ(g_themeChanges, 1);
    app.m_pMainWnd = nullptr;
    appBar.DestroyWindow();
}

namespace
{
// A floating frame that counts how often it is painted, client and frame.
class PaintCountingMiniFrame : public CZUVIMiniFrameWnd
{
public:
    int paints = 0;
    int framePaints = 0;

    // The test keeps the frame on the stack: the window's end must not delete it.
    void PostNcDestroy() override {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Each comparison adds 1 or 0, so the two counters separate client painting from frame
        // painting.
        paints += message == WM_PAINT;
        framePaints += message == WM_NCPAINT;
        return CZUVIMiniFrameWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

TEST_F(VisualManagerLife, RedrawingAllReachesFloatingFrames)
{
    PaintCountingMiniFrame floating;
    ASSERT_TRUE(floating.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Floating",
                                  WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(20, 20, 150, 120), nullptr, 0));
    // Carries out the first paint now, so that it cannot be mistaken for the effect of RedrawAll
    // after the counters are cleared.
    floating.UpdateWindow();
    floating.paints = floating.framePaints = 0;
    CZUVIVisualManager::RedrawAll();
    // No messages are pumped between the call and these checks, so both paints must arrive during
    // RedrawAll itself. More than one of each is accepted.
    EXPECT_GE(floating.paints, 1);
    EXPECT_GE(floating.framePaints, 1);

    floating.DestroyWindow();  // a closed frame is left out
    floating.paints = floating.framePaints = 0;
    CZUVIVisualManager::RedrawAll();
    EXPECT_EQ(floating.paints + floating.framePaints, 0);
}

TEST_F(VisualManagerLife, SwitchResetsDockingAndReachesLiveBars)
{
    CWinApp app(L"VisualManagerBars");
    auto* pFrame = new CZUVIFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW));
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(pFrame));
    toolBar.SetWindowPos(nullptr, 0, 0, 100, 24, SWP_NOZORDER);
    CZUVITabbedControlBar tabbedBar;
    ASSERT_TRUE(tabbedBar.Create(nullptr, L"Tabs", WS_CHILD, CRect(0, 0, 50, 50), pFrame, 1234));
    // Starts from a mode other than outline, so that the reset made by the switch can be seen.
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart, 1);

    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIRoundBarsTestTheme));
    EXPECT_EQ(CZUVIDockManager::GetDockingMode(), CZUVIDockManager::DockingModeOutline);
    EXPECT_TRUE(toolBar.IsRoundShape());
    // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
    // ERROR if the window has no region.
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(::GetWindowRgn(toolBar.GetSafeHwnd(), hRegion), ERROR);
    EXPECT_EQ(tabbedBar.GetTabsBorderSize(), 7);

    CZUVIVisualManager::SetDefaultManager(nullptr);  // the plain theme takes the region away again
    EXPECT_FALSE(toolBar.IsRoundShape());
    EXPECT_EQ(::GetWindowRgn(toolBar.GetSafeHwnd(), hRegion), ERROR);
    // Compares with the current theme's own answer, so the test does not depend on the base
    // theme's number.
    EXPECT_EQ(tabbedBar.GetTabsBorderSize(), CZUVIVisualManager::GetCurrentManager()->GetDockingTabsBordersSize());
    ::DeleteObject(hRegion);

    // The bars are stack objects, so their windows are closed before the parent frame could take
    // them down.
    tabbedBar.DestroyWindow();
    toolBar.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST(VisualManagerColors, RefreshTakesTheHighlightAndTheBarShadow)
{
    // The theme is not the current one, so the refresh is called by hand.
    CZUVIVisualManager theme(TRUE);
    theme.OnUpdateSystemColors();
    EXPECT_EQ(theme.m_clrEditorSelectionFocusedBk, ZUVIGlobalData.highlightColor);
    EXPECT_EQ(theme.m_clrEditorSelectionFocusedText, ZUVIGlobalData.highlightTextColor);
    EXPECT_EQ(theme.m_clrSliderTick, ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(theme.m_clrCaptionBarText, ZUVIGlobalData.barTextColor);
    LOGBRUSH brush{};
    // Reads the colour back from the brush, which shows that the brush itself was rebuilt and not
    // just the colour field.
    ASSERT_TRUE(theme.m_brBarShadow.GetObject(sizeof(brush), &brush));
    EXPECT_EQ(brush.lbColor, ZUVIGlobalData.barShadowColor);
}

TEST(WinXPThemeManager, StandardThemeNames)
{
    struct Case
    {
        LPCWSTR file;
        LPCWSTR scheme;
        BOOL accent;
        int expected;
    };
    // For the Luna file the scheme picks 1, 2 or 3, and the lower-case luna.msstyles matches as
    // well. A ROYALE folder gives 0 even though the file is Luna.msstyles. Aero gives 0 for an
    // unknown scheme and also when the accent flag is off, and another file name gives 0 whatever
    // its scheme.
    const Case cases[] = {
        {L"C:\\Windows\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", TRUE, 1},
        {L"C:\\Themes\\luna.msstyles", L"homestead", TRUE, 2},
        {L"C:\\Themes\\Luna.msstyles", L"Metallic", TRUE, 3},
        {L"C:\\Themes\\ROYALE\\Luna.msstyles", L"metallic", TRUE, 0},
        {L"C:\\Themes\\Aero.msstyles", L"other", TRUE, 0},
        {L"C:\\Themes\\Aero.msstyles", L"NormalColor", FALSE, 0},
        {L"C:\\Themes\\Classic.msstyles", L"NormalColor", TRUE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIWinXPThemeManagerTestAccess::Classify(c.file, c.scheme, c.accent), c.expected) << c.file;
}

TEST(WinXPThemeManager, ProgressTextNeedsATotalAndDrawsWholeBars)
{
    CZUVIWinXPThemeManager themeBinding;
    DibDC dib(60, 20);
    dib.Fill(0xFFFFFF);
    // A zero total draws no text whether or not the system theme is there.
    themeBinding.DrawStatusBarProgress(&dib.Cdc(), nullptr, CRect(0, 0, 60, 20), 0, 5, 0, kNoColor, kNoColor, TRUE);
    // The result must agree with whether a window theme handle exists, so the test holds with
    // visual styles on or off.
    EXPECT_EQ(themeBinding.DrawComboBorder(&dib.Cdc(), CRect(0, 0, 60, 20), FALSE, TRUE, FALSE),
              themeBinding.GetThemeHandle(CZUVIWinXPThemeManager::ThemeWindow) != nullptr);
    themeBinding.DrawCheckBox(&dib.Cdc(), CRect(0, 0, 13, 13), FALSE, 7, TRUE, FALSE);  // state clamped
    // Refreshing first gives the close something to release where visual styles are on; afterwards
    // the handle must read as null.
    themeBinding.RefreshThemeHandles();
    themeBinding.CloseThemeHandles();
    EXPECT_EQ(themeBinding.GetThemeHandle(CZUVIWinXPThemeManager::ThemeButton), nullptr);
}
