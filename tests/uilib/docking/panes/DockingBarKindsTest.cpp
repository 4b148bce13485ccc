// The bar kinds built on the control bar: the non-client helper, the docking wrapper, the dialog
// bar with its scrolling content, the ribbon dialog bar and the rebar's band bars.
#include "tests/uilib/docking/DockingTestResources.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVIControlBarImpl.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/docking/panes/ZUVIRibbonDialogBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

namespace docking_bar_kinds_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;

constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\DockingBarKinds\\";

// A bar that leaves its non-client area to the helper, as toolbars do.
class CNonClientBar : public CZUVIControlBar
{
public:
    // Held by value and given the bar it works for, so helper and bar live equally long.
    CZUVIControlBarImpl impl{this};

protected:
    // Both messages are answered here, before the message map is reached, so the base bar's own
    // non-client handling never runs for this class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCCALCSIZE)
        {
            // With wParam FALSE lParam points to a plain RECT. The cast still holds because the
            // structure begins with rgrc[0], but only that first rectangle may then be used.
            impl.CalcNcSize(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
            return 0;
        }
        if (message == WM_NCPAINT)
        {
            impl.DrawNcArea();
            return 0;
        }
        return CZUVIControlBar::WindowProc(message, wParam, lParam);
    }
};

class DockingBarKinds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, dockingtest::kTestsKey);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 460)));
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, dockingtest::kTestsKey);
    }

    CRect ClientInFrame(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        m_frame.ScreenToClient(rect);
        return rect;
    }

    // Constructed before the frame and destroyed after it.
    CWinApp m_app{L"DockingBarKinds"};
    CDockingTestFrame m_frame;
};

TEST_F(DockingBarKinds, TheNonClientHelperReservesBordersAndAGripperOnlyInADockBar)
{
    CNonClientBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(10, 10, 210, 40), 700,
                                              Bar::AlignTop | Bar::BorderAny | Bar::StyleGripper));
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // From a 200 by 30 window this leaves 200 - 14 - 7 = 179 by 30 - 6 = 24. The gripper's 7
    // pixels are reserved although no dock bar holds the bar yet; only the gripper rectangle
    // depends on one.
    EXPECT_EQ(rectClient.Size(), CSize(200 - (1 + 6 + 7) - (1 + 6), 30 - 2 * (1 + 2)));

    CRect rectGripper;
    bar.impl.GetGripperRect(rectGripper);
    EXPECT_TRUE(rectGripper.IsRectEmpty());  // no dock bar holds it

    CZUVIControlBar dockBar;
    ASSERT_TRUE(dockingtest::CreateControlBar(dockBar, m_frame, CRect(0, 0, 400, 60), 701));
    // This sets only the dock bar pointer; the bar remains a child window of the frame.
    bar.SetParentDockBar(&dockBar);
    bar.impl.GetGripperRect(rectGripper);
    // Window coordinates: from the window's left edge to one pixel before the client area.
    EXPECT_EQ(rectGripper, CRect(0, 0, 1 + 6 + 7 - 1, 30));
    // TRUE asks for client coordinates. The client area starts at 14, 3 in the window, so 0, 0,
    // 13, 30 becomes -14, -3, -1, 27.
    bar.impl.GetGripperRect(rectGripper, TRUE);
    EXPECT_EQ(rectGripper, CRect(-(1 + 6 + 7), -(1 + 2), -1, 30 - (1 + 2)));
    // Cleared first, so that the bar holds no pointer to a dock bar that is about to go.
    bar.SetParentDockBar(nullptr);
    bar.DestroyWindow();
    dockBar.DestroyWindow();
}

TEST_F(DockingBarKinds, AWrappedPlainWindowDocksEverywhereAndFillsTheWrapper)
{
    CZUVIDockingCBWrapper wrapper;
    ASSERT_TRUE(wrapper.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 160), &m_frame, 710));
    CWnd content;
    ASSERT_TRUE(content.Create(L"STATIC", L"content", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &m_frame, 711));
    // Wrapping moves the content from the frame into the wrapper. A plain window has no docking
    // sides of its own, so the wrapper allows all of them.
    ASSERT_TRUE(wrapper.SetWrappedWindow(&content));
    EXPECT_EQ(content.GetParent(), &wrapper);
    EXPECT_EQ(wrapper.GetWrappedWindow(), &content);
    EXPECT_EQ(wrapper.GetEnabledAlignment(), Bar::AlignAny);
    wrapper.SetWindowPos(nullptr, 0, 0, 180, 120, SWP_NOMOVE | SWP_NOZORDER);
    CRect rectWrapper, rectContent;
    wrapper.GetClientRect(rectWrapper);
    content.GetClientRect(rectContent);
    EXPECT_EQ(rectContent.Size(), rectWrapper.Size());

    CZUVIDockingCBWrapper barWrapper;
    ASSERT_TRUE(barWrapper.Create(nullptr, WS_CHILD, CRect(0, 0, 100, 100), &m_frame, 712));
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 0, 50, 50), 713));
    // Set before wrapping, because the wrapper takes over the allowed sides and the recent states
    // of a wrapped bar when it receives it.
    bar.EnableDocking(Bar::AlignLeft);
    bar.SetRecentVisibleState(TRUE);
    bar.SetRecentDockState(TRUE);
    ASSERT_TRUE(barWrapper.SetWrappedWindow(&bar));
    EXPECT_EQ(barWrapper.GetEnabledAlignment(), Bar::AlignLeft);
    EXPECT_TRUE(barWrapper.GetRecentVisibleState());
    EXPECT_TRUE(barWrapper.GetRecentDockState());
    bar.DestroyWindow();
    barWrapper.DestroyWindow();
    wrapper.DestroyWindow();
}

// The wrapper keeps its caption in a key of its own, and that key decides the whole load: without
// it LoadState fails and the pane's states are not taken either, even though their keys exist.
TEST_F(DockingBarKinds, AWrapperGetsItsSavedCaptionBack)
{
    {
        CZUVIDockingCBWrapper saved;
        ASSERT_TRUE(saved.Create(nullptr, WS_CHILD, CRect(0, 0, 100, 100), &m_frame, 720));
        saved.SetWindowText(L"Output");
        ASSERT_TRUE(saved.SaveState(kProfile));
        // Seven wide characters including the terminator, 14 bytes.
        EXPECT_EQ(dockingtest::ReadRegistryBytes(CString(kProfile) + L"ZUVIDockingCBWrapper-720", L"BarName").size(),
                  sizeof L"Output");
        saved.DestroyWindow();
    }
    struct Case
    {
        const char* name;
        LPCTSTR lpszSaved;  // null: the wrapper's key is missing
        LPCTSTR lpszAfter;
        // Expected both as LoadState's result and as the sign that the pane's own keys were read.
        BOOL bPaneStateLoaded;
    };
    // An empty saved caption does not wipe the current one, yet it counts as a present key, so the
    // pane's state still loads.
    const Case cases[] = {
        {"saved caption", L"Output", L"Output", TRUE},
        {"empty saved caption", L"", L"Before", TRUE},
        {"missing key", nullptr, L"Before", FALSE},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const CString key = CString(kProfile) + L"ZUVIDockingCBWrapper-721";
        ::RegDeleteTreeW(HKEY_CURRENT_USER, key);
        // The pane's own states are there in every case.
        const DWORD dwOne = 1;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, CString(kProfile) + L"ZUVIControlBar-721", L"IsFloating", REG_DWORD,
                          &dwOne, sizeof dwOne);
        ::RegSetKeyValueW(HKEY_CURRENT_USER, CString(kProfile) + L"ZUVIBaseControlBar-721", L"IsVisible", REG_DWORD,
                          &dwOne, sizeof dwOne);
        if (test.lpszSaved != nullptr)
            ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"BarName", REG_SZ, test.lpszSaved,
                              DWORD((wcslen(test.lpszSaved) + 1) * sizeof(wchar_t)));
        CZUVIDockingCBWrapper wrapper;
        ASSERT_TRUE(wrapper.Create(nullptr, WS_CHILD, CRect(0, 0, 100, 100), &m_frame, 721));
        wrapper.SetWindowText(L"Before");
        EXPECT_EQ(wrapper.LoadState(kProfile) != FALSE, test.bPaneStateLoaded != FALSE);
        CString strText;
        wrapper.GetWindowText(strText);
        EXPECT_STREQ(strText, test.lpszAfter);
        // TRUE here with IsFloating saved as 1, and also TRUE in ControlBarStateTest with 0, so
        // this state does not tell docked from floating; m_bRecentFloatingState does.
        EXPECT_EQ(wrapper.GetRecentDockState() != FALSE, test.bPaneStateLoaded != FALSE);
        EXPECT_EQ(wrapper.m_bRecentFloatingState != FALSE, test.bPaneStateLoaded != FALSE);
        wrapper.DestroyWindow();
    }
}

// Adds a dialog bar built from the test template, with its template size and scroll button size at
// hand, so that tests can express client sizes as the template less a chosen overflow.
class DialogBarScrolling : public DockingBarKinds
{
protected:
    void SetUp() override
    {
        DockingBarKinds::SetUp();
        // Must come before Create, which builds the dialog's controls from this template.
        m_bar.SetDialogTemplateID(IDD_DOCKING_TEST_DIALOGBAR);
        ASSERT_TRUE(m_bar.Create(nullptr, WS_CHILD | Bar::AlignLeft, CRect(0, 0, 10, 10), &m_frame, 730));
        m_bar.ShowWindow(SW_SHOWNOACTIVATE);
        m_sizeTemplate = m_bar.GetTemplateSize();
        m_nButton = CZUVIDialogBar::GetScrollButtonSize();
    }
    void TearDown() override
    {
        // The bar is a child of the frame, so it goes before the base class destroys the frame.
        m_bar.DestroyWindow();
        DockingBarKinds::TearDown();
    }

    // Gives the client area the wanted size by adding what the window has around it. If the window
    // is 110 by 130 around a client area of 104 by 108, asking for 80 by 60 sets a window of 86 by
    // 82.
    void SizeClient(int cx, int cy)
    {
        CRect rectWindow, rectClient;
        m_bar.GetWindowRect(rectWindow);
        m_bar.GetClientRect(rectClient);
        m_bar.SetWindowPos(nullptr, 0, 0, cx + rectWindow.Width() - rectClient.Width(),
                           cy + rectWindow.Height() - rectClient.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }

    CZUVIDialogBar m_bar;
    CSize m_sizeTemplate;
    int m_nButton = 0;
};

TEST_F(DialogBarScrolling, TheTemplateBuildsTheBarAndFixesItsSize)
{
    EXPECT_NE(m_bar.GetDlgItem(IDC_DOCKING_TEST_EDIT), nullptr);
    EXPECT_EQ(m_bar.GetDlgCtrlID(), 730);
    // Only lower bounds are checked, because a template is measured in dialog units and its pixel
    // size depends on the font.
    EXPECT_GT(m_sizeTemplate.cx, 100);
    EXPECT_GT(m_sizeTemplate.cy, 50);
    // Create asked for only 10 by 10, far below the template's size, yet there is nothing to
    // scroll.
    EXPECT_EQ(m_bar.GetScrollRange(), CSize(0, 0));
}

// An overflow of less than a scroll button gives no range at all. Beyond that the range is the
// whole overflow, with nothing taken off for the button: 20 pixels more than a button gives button
// + 20.
TEST_F(DialogBarScrolling, OnlyAnOverflowBeyondTheScrollButtonsGivesARange)
{
    SizeClient(m_sizeTemplate.cx - (m_nButton - 2), m_sizeTemplate.cy);
    EXPECT_EQ(m_bar.GetScrollRange(), CSize(0, 0));
    SizeClient(m_sizeTemplate.cx - (m_nButton + 20), m_sizeTemplate.cy - (m_nButton + 10));
    EXPECT_EQ(m_bar.GetScrollRange(), CSize(m_nButton + 20, m_nButton + 10));
    EXPECT_FALSE(m_bar.IsScrollable(TRUE));
    EXPECT_TRUE(m_bar.IsScrollable(FALSE));
    EXPECT_TRUE(m_bar.HasScrollRange(FALSE));
}

TEST_F(DialogBarScrolling, ScrollingMovesTheControlsAndGrowingBackReturnsThem)
{
    CWnd* pEdit = m_bar.GetDlgItem(IDC_DOCKING_TEST_EDIT);
    ASSERT_NE(pEdit, nullptr);
    CRect rectStart;
    pEdit->GetWindowRect(rectStart);
    m_bar.ScreenToClient(rectStart);
    SizeClient(m_sizeTemplate.cx - 60, m_sizeTemplate.cy - 40);
    // The low byte is the horizontal code and the high byte the vertical one.
    m_bar.ScrollByCode(MAKEWORD(7, 7));  // to the end on both axes
    const CPoint ptScrolled = m_bar.GetScrollOffset();
    EXPECT_EQ(ptScrolled, CPoint(m_bar.GetScrollRange().cx, m_bar.GetScrollRange().cy));
    CRect rectMoved;
    pEdit->GetWindowRect(rectMoved);
    m_bar.ScreenToClient(rectMoved);
    // The controls themselves are moved, against the offset: an offset of 60, 40 puts the edit 60
    // pixels further left and 40 further up.
    EXPECT_EQ(rectMoved.TopLeft(), rectStart.TopLeft() - CSize(ptScrolled.x, ptScrolled.y));

    m_bar.ScrollByCode(MAKEWORD(0, 0xFF));  // one line back, vertical untouched
    // A line is 5 pixels, so an offset of 60 goes back to 55.
    EXPECT_EQ(CPoint(m_bar.GetScrollOffset()), CPoint(ptScrolled.x - 5, ptScrolled.y));

    // At the full template size nothing overflows, so the offset must fall back to zero and take
    // the controls with it; otherwise they would stay shifted with no way to scroll them back.
    SizeClient(m_sizeTemplate.cx, m_sizeTemplate.cy);
    EXPECT_EQ(m_bar.GetScrollRange(), CSize(0, 0));
    EXPECT_EQ(CPoint(m_bar.GetScrollOffset()), CPoint(0, 0));
    pEdit->GetWindowRect(rectMoved);
    m_bar.ScreenToClient(rectMoved);
    EXPECT_EQ(rectMoved, rectStart);
}

// Anchored controls of a scrolled bar stay where the scroll put them when the bar is laid out again:
// the layout runs over the whole scrolled area.
TEST_F(DialogBarScrolling, ALayoutPassWhileScrolledKeepsTheControlsScrolled)
{
    CZUVIDialogBar bar;
    bar.SetDialogTemplateID(IDD_DOCKING_TEST_DIALOGBAR);
    // The layout is switched on before Create, which is why this test has a bar of its own instead
    // of the fixture's, already created without one.
    bar.GetDlgImpl().EnableLayout(TRUE, nullptr, FALSE);
    ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | Bar::AlignLeft, CRect(0, 0, 10, 10), &m_frame, 731));
    bar.ShowWindow(SW_SHOWNOACTIVATE);
    const auto sizeClient = [&bar](int cx, int cy)
    {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        bar.SetWindowPos(nullptr, 0, 0, cx + rectWindow.Width() - rectClient.Width(),
                         cy + rectWindow.Height() - rectClient.Height(), SWP_NOMOVE | SWP_NOZORDER);
    };
    const auto editRect = [&bar]
    {
        CRect rect;
        bar.GetDlgItem(IDC_DOCKING_TEST_EDIT)->GetWindowRect(rect);
        bar.ScreenToClient(rect);
        return rect;
    };
    const CSize sizeTemplate = bar.GetTemplateSize();
    // Brings the bar to its unscrolled size first, so that rectStart is the edit's position at
    // offset zero.
    sizeClient(sizeTemplate.cx, sizeTemplate.cy);
    const CRect rectStart = editRect();
    // Anchored to the right; the bar is never laid out narrower than its template.
    CZUVIControlsLayout* pLayout = bar.GetDlgImpl().GetLayout();
    // Without this minimum the right anchor would also pull the edit left as the bar narrows, and
    // its shift would no longer equal the scroll offset.
    pLayout->SetMinSize(sizeTemplate);
    ASSERT_TRUE(pLayout->AddAnchor(IDC_DOCKING_TEST_EDIT, CZUVIControlsLayout::Horz, CZUVIControlsLayout::None));

    sizeClient(sizeTemplate.cx - 60, sizeTemplate.cy - 40);
    bar.ScrollByCode(MAKEWORD(7, 7));
    const CSize scrolled = bar.GetScrollOffset();
    // With no horizontal offset the comparisons below would hold even if scrolling did nothing.
    ASSERT_GT(scrolled.cx, 0);
    EXPECT_EQ(editRect().TopLeft(), rectStart.TopLeft() - scrolled);
    // One pixel less on both axes forces another layout pass while scrolled. The offset is read
    // again afterwards, since the resize may change it. A layout that ignored it would put the
    // edit back at rectStart.
    sizeClient(sizeTemplate.cx - 61, sizeTemplate.cy - 41);
    EXPECT_EQ(editRect().TopLeft(), rectStart.TopLeft() - bar.GetScrollOffset());
    bar.DestroyWindow();
}

// The overflow and its range remain, but IsScrollable answers FALSE for both arguments. A
// left-to-right bar that overflows on both axes answers TRUE for FALSE, as
// OnlyAnOverflowBeyondTheScrollButtonsGivesARange shows.
TEST_F(DialogBarScrolling, ARightToLeftBarNeverScrollsHorizontally)
{
    m_bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    SizeClient(m_sizeTemplate.cx - 60, m_sizeTemplate.cy - 40);
    EXPECT_FALSE(m_bar.IsScrollable(TRUE));
    EXPECT_FALSE(m_bar.IsScrollable(FALSE));
    EXPECT_TRUE(m_bar.HasScrollRange(FALSE));
}

// A control that records the keyboard-cue changes its dialog sends it.
class CCueRecorder : public CWnd
{
public:
    // In order of arrival, so the last entry is the state the control was told most recently.
    std::vector<BOOL> shown;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_ONCHANGEUNDERLINE)
            shown.push_back(BOOL(wParam));
        // The recorded message is passed on as well, so the control still behaves as it would
        // without the recorder.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Alt pressed while the pane has the focus shows its dialog's keyboard cues; the pane losing the
// focus hides them again.
TEST_F(DialogBarScrolling, AltShowsTheKeyboardCuesWhileThePaneHasTheFocusAndLosingItHidesThem)
{
    // Starting with the cues off makes the Alt key a real change. The setting is global, so it is
    // changed only for the length of this test.
    const CZUVIScopedValue cues(ZUVIGlobalData.showKeyboardCues, FALSE);
    CCueRecorder button;
    // Attaches the recorder to the button the template already created. It must be detached at the
    // end, because the button's window lives until TearDown and the recorder does not.
    ASSERT_TRUE(button.SubclassDlgItem(IDC_DOCKING_TEST_BUTTON, &m_bar));
    // Simulated keys go to the foreground window, so the frame has to be in front.
    BringToFront(m_frame.GetSafeHwnd());
    CWnd* pEdit = m_bar.GetDlgItem(IDC_DOCKING_TEST_EDIT);
    pEdit->SetFocus();
    PumpFor(30);
    ASSERT_EQ(::GetFocus(), pEdit->GetSafeHwnd());
    ASSERT_TRUE(m_bar.IsWindowVisible());
    // The frame's idle update tells the pane where the focus is.
    m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    ASSERT_TRUE(m_bar.IsActive());

    // Alt with a second key, so that its release opens no system menu.
    editstest::SendKey(VK_MENU);
    editstest::SendKey(VK_SHIFT);
    editstest::SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    editstest::SendKey(VK_MENU, KEYEVENTF_KEYUP);
    PumpFor(60);
    // Needed before the next check, because all_of is true for an empty list.
    ASSERT_FALSE(button.shown.empty());
    EXPECT_TRUE(std::all_of(button.shown.begin(), button.shown.end(), [](BOOL b) { return b != FALSE; }));

    m_frame.SetFocus();
    // The pane learns of the lost focus through this update and not from the focus change itself,
    // so the test makes the call instead of waiting for the frame to be idle.
    m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_FALSE(m_bar.IsActive());
    EXPECT_FALSE(button.shown.back());
    button.UnsubclassWindow();
}

// A theme whose dialog fill has a colour of its own.
class CDialogFillTheme : public CZUVIVisualManager
{
    // The default theme is chosen by runtime class, so the class must be creatable from its
    // CRuntimeClass.
    DECLARE_DYNCREATE(CDialogFillTheme)

public:
    static constexpr COLORREF kDialogFill = RGB(10, 200, 190);
    // TRUE reports that the area has been painted; CDarkOrLightTheme returns FALSE to have the bar
    // fall back to its own colour.
    BOOL OnFillDialog(CDC* pDC, CDialog*, CRect rect) override
    {
        pDC->FillSolidRect(rect, kDialogFill);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CDialogFillTheme, CZUVIVisualManager)

// With the theme's look the dialog bar's caption area takes the theme's dialog fill (seen in the line
// under the caption, which the caption itself leaves); without it, the pane's.
TEST_F(DockingBarKinds, ADialogBarWithTheThemesLookFillsItsCaptionAreaAsADialog)
{
    // The default theme is shared by the whole process, so the standard one is set again at the
    // end.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CDialogFillTheme));
    for (const BOOL bThemeLook : {FALSE, TRUE})
    {
        CZUVIDialogBar bar;
        bar.SetDialogTemplateID(IDD_DOCKING_TEST_DIALOGBAR);
        bar.EnableVisualManagerStyle(bThemeLook);
        ASSERT_TRUE(bar.CreateEx(0, L"Dialog", &m_frame, CRect(0, 0, 240, 200), TRUE, 731,
                                 WS_CHILD | WS_VISIBLE | Bar::AlignLeft, 0x20, 0xF));
        const int nCaption = bar.GetCaptionHeight();
        // Makes sure the row sampled below, nCaption - 1, lies inside the caption area.
        ASSERT_GT(nCaption, 2);
        CRect rectWindow;
        bar.GetWindowRect(rectWindow);
        CClientDC screen(nullptr);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and
        // would yield one without colours.
        bitmap.CreateCompatibleBitmap(&screen, rectWindow.Width(), rectWindow.Height());
        CBitmap* pOld = dc.SelectObject(&bitmap);
        // White is not the theme's fill, so a pixel left unpainted cannot pass for it.
        dc.FillSolidRect(0, 0, rectWindow.Width(), rectWindow.Height(), RGB(255, 255, 255));
        bar.DrawNonClient(&dc);
        const COLORREF clrUnderCaption = dc.GetPixel(rectWindow.Width() / 2, nCaption - 1);
        // The bitmap is destroyed before the DC, being declared later, and a bitmap still selected
        // into a DC cannot be deleted.
        dc.SelectObject(pOld);
        // Checks both directions: the fill must be there with the theme's look and must be absent
        // without it.
        EXPECT_EQ(clrUnderCaption == CDialogFillTheme::kDialogFill, bThemeLook != FALSE) << bThemeLook;
        bar.DestroyWindow();
    }
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
}

// A theme that may be dark, whose bar face and dialog fill have colours of their own, and whose
// dialog fill may paint nothing.
class CDarkOrLightTheme : public CDialogFillTheme
{
    DECLARE_DYNCREATE(CDarkOrLightTheme)

public:
    static constexpr COLORREF kBarFill = RGB(200, 60, 20);
    // Static because the tests hand over only the runtime class and hold no theme object on which
    // to set a member.
    static inline BOOL s_bDark = FALSE;
    static inline BOOL s_bFillsDialog = TRUE;
    BOOL IsDarkTheme() override { return s_bDark; }
    BOOL OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect) override
    {
        // When s_bFillsDialog is FALSE the base call is skipped, so nothing is painted and the
        // result is FALSE.
        return s_bFillsDialog && CDialogFillTheme::OnFillDialog(pDC, pDialog, rect);
    }
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar*, CRect rectClient, CRect, BOOL) override
    {
        pDC->FillSolidRect(rectClient, kBarFill);
    }
};
IMPLEMENT_DYNCREATE(CDarkOrLightTheme, CDialogFillTheme)

// The client area of a dialog bar with the theme's look takes the bar face in a light theme and the
// dialog fill in a dark one, where its controls take the dialog's colours; without the theme's
// look, or when the theme fills nothing, the button face.
TEST_F(DockingBarKinds, ADialogBarErasesWithTheBarFaceOrInADarkThemeTheDialogFill)
{
    // The first row has a dark theme that would fill, and still expects the button face: without
    // the theme's look the other two settings do not count. The last row differs from the third
    // only in the theme declining to fill.
    const struct
    {
        BOOL bThemeLook;
        BOOL bDark;
        BOOL bFillsDialog;
        COLORREF clrExpected;
    } cases[] = {{FALSE, TRUE, TRUE, ZUVIGlobalData.buttonFaceColor},
                 {TRUE, FALSE, TRUE, CDarkOrLightTheme::kBarFill},
                 {TRUE, TRUE, TRUE, CDialogFillTheme::kDialogFill},
                 {TRUE, TRUE, FALSE, ZUVIGlobalData.buttonFaceColor}};
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CDarkOrLightTheme));
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.bThemeLook << test.bDark << test.bFillsDialog);
        CDarkOrLightTheme::s_bDark = test.bDark;
        CDarkOrLightTheme::s_bFillsDialog = test.bFillsDialog;
        CZUVIDialogBar bar;
        bar.SetDialogTemplateID(IDD_DOCKING_TEST_DIALOGBAR);
        bar.EnableVisualManagerStyle(test.bThemeLook);
        ASSERT_TRUE(bar.CreateEx(0, L"Dialog", &m_frame, CRect(0, 0, 240, 200), TRUE, 732,
                                 WS_CHILD | WS_VISIBLE | Bar::AlignLeft, 0x20, 0xF));
        CRect rectClient;
        bar.GetClientRect(rectClient);
        CClientDC screen(nullptr);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, rectClient.Width(), rectClient.Height());
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(rectClient, RGB(255, 255, 255));
        // The bar paints into the DC given in wParam, here the memory DC, and a nonzero result
        // says the background is done.
        EXPECT_TRUE(bar.SendMessage(WM_ERASEBKGND, WPARAM(dc.GetSafeHdc())));
        // Sampled near the lower right corner of the client area.
        const COLORREF clrCorner = dc.GetPixel(rectClient.right - 2, rectClient.bottom - 2);
        dc.SelectObject(pOld);
        EXPECT_EQ(clrCorner, test.clrExpected);
        bar.DestroyWindow();
    }
    // These settings are static and would otherwise carry over into later tests that use this
    // theme.
    CDarkOrLightTheme::s_bDark = FALSE;
    CDarkOrLightTheme::s_bFillsDialog = TRUE;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
}

// Create alone sets up the ribbon and its "Main" category; the test adds nothing. When the bar is
// resized the ribbon follows to fill its client area.
TEST_F(DockingBarKinds, TheRibbonDialogBarHoldsARibbonWithItsMainCategory)
{
    CZUVIRibbonDialogBar bar;
    ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 160), &m_frame, 740));
    CZUVIRibbonBar& ribbon = bar.GetRibbon();
    ASSERT_NE(ribbon.GetSafeHwnd(), nullptr);
    EXPECT_EQ(ribbon.GetParent(), &bar);
    ASSERT_NE(bar.GetCategory(), nullptr);
    EXPECT_STREQ(bar.GetCategory()->GetTab().GetText(), L"Main");
    EXPECT_EQ(ribbon.GetCategoryCount(), 1);
    bar.SetWindowPos(nullptr, 0, 0, 260, 140, SWP_NOMOVE | SWP_NOZORDER);
    CRect rectBar, rectRibbon;
    bar.GetClientRect(rectBar);
    ribbon.GetWindowRect(rectRibbon);
    // Only the sizes are compared, because one rectangle is in client and the other in screen
    // coordinates.
    EXPECT_EQ(rectRibbon.Size(), rectBar.Size());
    bar.DestroyWindow();
}

// GetBandBars appends the library bars among the band windows, in band order. A null class takes
// them all, while the static control is left out in any case. Otherwise the class must match
// exactly, so asking for CZUVIControlBar does not bring in the toolbar.
TEST_F(DockingBarKinds, BandBarsAreTheLibraryBarsOfTheBandsByExactClass)
{
    CZUVIReBar rebar;
    ASSERT_TRUE(rebar.Create(&m_frame));
    CZUVIToolBar toolBar;
    ASSERT_TRUE(barstest::CreateTextToolBar(toolBar, rebar, CRect(0, 0, 120, 26), {101, 102}));
    CZUVIControlBar plainBar;
    ASSERT_TRUE(plainBar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 26), &rebar, 751));
    CWnd notABar;
    ASSERT_TRUE(notABar.Create(L"STATIC", L"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &rebar, 752));
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (CWnd* pWnd : {static_cast<CWnd*>(&toolBar), static_cast<CWnd*>(&plainBar), &notABar})
        ASSERT_TRUE(rebar.AddBar(pWnd));

    struct Case
    {
        const char* name;
        CRuntimeClass* pClass;
        std::vector<CObject*> expected;
    };
    const Case cases[] = {
        {"every bar", nullptr, {&toolBar, &plainBar}},
        {"exactly toolbars", RUNTIME_CLASS(CZUVIToolBar), {&toolBar}},
        {"no derived classes", RUNTIME_CLASS(CZUVIControlBar), {&plainBar}},
        {"a base of the toolbar only", RUNTIME_CLASS(CZUVIBaseToolBar), {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CObList bars;
        bars.AddTail(&rebar);  // appended after what the list holds
        CZUVIReBar::GetBandBars(&rebar, bars, test.pClass);
        // One more than expected, for the rebar placed in the list beforehand.
        ASSERT_EQ(bars.GetCount(), INT_PTR(test.expected.size() + 1));
        // Removes the rebar, provided it is still at the head. Had the bars been put in front of
        // it, it would turn up in found and fail the comparison.
        bars.RemoveHead();
        std::vector<CObject*> found;
        for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
            found.push_back(bars.GetNext(pos));
        EXPECT_EQ(found, test.expected);
    }
    // Destroys the band windows along with it, since they are its children.
    rebar.DestroyWindow();
}
}  // namespace docking_bar_kinds_test
