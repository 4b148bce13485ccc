// Under a theme that skins frames, a themed dialog's caption buttons become objects the dialog
// tracks: which ones exist follows the window's styles, and a real click on one posts its command.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// A minimal theme that claims to skin frames. That claim alone makes dialogs manage their own
// caption buttons, while the paint handler only counts its calls and reports the frame as not
// painted.
class FrameSkinningTheme : public CZUVIVisualManager
{
    // The library creates the theme itself from its runtime class, so the class must support
    // dynamic creation.
    DECLARE_DYNCREATE(FrameSkinningTheme)
public:
    BOOL IsFrameSkinned() override { return TRUE; }
    BOOL OnNcPaint(CWnd*, CZUVICaptionButton*, CRect) override
    {
        ++s_ncPaints;
        return FALSE;
    }
    // Static because the tests hold no pointer to the theme object the library creates; SetUp
    // resets it for each test.
    static int s_ncPaints;
};
IMPLEMENT_DYNCREATE(FrameSkinningTheme, CZUVIVisualManager)
int FrameSkinningTheme::s_ncPaints = 0;

// Records each system command and passes on all but SC_CLOSE, so the dialog is still alive for the
// checks after its close button has been clicked.
class SysCommandDialog : public CZUVIDialog
{
public:
    std::vector<UINT> m_commands;

protected:
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam)
    {
        // The system uses the low four bits of the command for itself, so they are masked off
        // before comparing: 0xF063 and 0xF060 both count as SC_CLOSE.
        m_commands.push_back(nID & 0xFFF0);
        if ((nID & 0xFFF0) != SC_CLOSE)
            CZUVIDialog::OnSysCommand(nID, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SysCommandDialog, CZUVIDialog)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class DialogFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default theme is shared by the whole process, so TearDown resets it to keep it out
        // of other tests.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(FrameSkinningTheme));
        FrameSkinningTheme::s_ncPaints = 0;
    }
    void TearDown() override { CZUVIVisualManager::SetDefaultManager(nullptr); }

    // Lists the hit codes in the dialog's own order; the expected lists are compared in that order
    // too.
    static std::vector<UINT> Hits(CZUVIDialog& dialog)
    {
        std::vector<UINT> hits;
        for (const auto& pButton : dialog.GetDlgImpl().GetCaptionButtons())
            hits.push_back(pButton->GetHit());
        return hits;
    }
};
}  // namespace

TEST_F(DialogFrame, CaptionButtonsFollowTheStyles)
{
    // The style decides the list: without a system menu there are no buttons at all, and a tool
    // window keeps only 19 despite its minimise box. The help style adds 28 on its own, but
    // nothing when a minimise box is there.
    const struct
    {
        const char* what;
        DWORD style;
        DWORD exStyle;
        std::vector<UINT> hits;
    } cases[] = {
        {"minimise box and help", WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_CONTEXTHELP, {19, 27}},
        {"help alone", WS_SYSMENU, WS_EX_CONTEXTHELP, {19, 28}},
        {"both boxes", WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, {19, 26, 27}},
        {"tool window", WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, {19}},
        {"no system menu", WS_MINIMIZEBOX, 0, {}},
    };
    for (const auto& c : cases)
    {
        DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION | c.style, 120, 50);
        CZUVIDialog dialog;
        dialog.EnableVisualManagerStyle(TRUE, TRUE);
        ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
        dialog.ModifyStyleEx(0, c.exStyle);
        // The extended style was added after the window was created, so the buttons have to be
        // worked out again before they are read.
        dialog.GetDlgImpl().UpdateCaptionButtons(FALSE, TRUE);
        // Holds for every row, even the one without a system menu: the dialog draws its caption
        // although that caption has no buttons.
        EXPECT_TRUE(dialog.GetDlgImpl().IsOwnerDrawCaption()) << c.what;
        EXPECT_EQ(Hits(dialog), c.hits) << c.what;
        dialog.DestroyWindow();
    }
}

TEST_F(DialogFrame, ADialogWithAMenuKeepsTheSystemCaption)
{
    DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, 120, 50);
    CZUVIDialog dialog;
    dialog.EnableVisualManagerStyle(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    HMENU menu = ::CreateMenu();
    ::AppendMenuW(menu, MF_STRING, 1, L"File");
    ::SetMenu(dialog.GetSafeHwnd(), menu);
    // Already false before the buttons are updated, so the answer follows the menu the window has
    // now. The update below then leaves the list empty.
    EXPECT_FALSE(dialog.GetDlgImpl().IsOwnerDrawCaption());
    dialog.GetDlgImpl().UpdateCaptionButtons(FALSE, TRUE);
    EXPECT_TRUE(Hits(dialog).empty());
    dialog.DestroyWindow();
}

TEST_F(DialogFrame, AClickOnTheCloseButtonPostsCloseAndADragOffItPostsNothing)
{
    DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 160, 80);
    SysCommandDialog dialog;
    dialog.EnableVisualManagerStyle(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    dialog.SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOWNORMAL);
    BringToFront(dialog.GetSafeHwnd());
    EXPECT_GT(FrameSkinningTheme::s_ncPaints, 0);

    // A button's rectangle is relative to the window's top left corner, so the window's position
    // is added to get a screen point. The point (-1, -1) means that no button has this hit code.
    const auto buttonCentre = [&](UINT nHit)
    {
        for (const auto& pButton : dialog.GetDlgImpl().GetCaptionButtons())
        {
            if (pButton->GetHit() != nHit)
                continue;
            CRect window;
            dialog.GetWindowRect(window);
            return pButton->GetRect().CenterPoint() + window.TopLeft();
        }
        return CPoint(-1, -1);
    };
    const CPoint close = buttonCentre(19);
    ASSERT_NE(close, CPoint(-1, -1));
    EXPECT_EQ(dialog.GetDlgImpl().OnNcHitTest(close), 19u);

    // Pressed on the minimise button, released off it: nothing.
    const CPoint minimise = buttonCentre(27);
    ::SetCursorPos(minimise.x, minimise.y);
    // Lets the dialog handle the cursor's arrival before the press is sent.
    PumpFor(100);
    // Press and release are sent separately, since the cursor has to leave the button between
    // them.
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &press, sizeof press);
    PumpFor(50);
    ::SetCursorPos(minimise.x - 200, minimise.y + 100);
    PumpFor(50);
    INPUT release = press;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &release, sizeof release);
    PumpFor(100);
    EXPECT_TRUE(dialog.m_commands.empty());

    ::SetCursorPos(close.x, close.y);
    PumpFor(100);
    ClickAt(close);
    // The click only posts the command, so it arrives through the message loop some time after the
    // click.
    EXPECT_TRUE(PumpUntil([&] { return !dialog.m_commands.empty(); }));
    // Exactly one entry, which also shows that the abandoned press on the minimise button did not
    // send its command late.
    EXPECT_EQ(dialog.m_commands, std::vector<UINT>{SC_CLOSE});
    dialog.DestroyWindow();
}

namespace
{
// Three clearly different colours, so a single pixel tells whether the theme, the dialog's
// background or its footer painted it.
constexpr COLORREF kThemeFrame = RGB(0, 0, 0);
constexpr COLORREF kOwnBackground = RGB(230, 0, 0);
constexpr COLORREF kFooter = RGB(0, 180, 0);

// Skins frames with a one-pixel outline that bands of the client area may not cover.
class FrameInsetTheme : public FrameSkinningTheme
{
    DECLARE_DYNCREATE(FrameInsetTheme)
public:
    CSize GetNcFrameInset(CWnd*) override { return s_inset; }
    BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton*, CRect) override
    {
        CWindowDC dc(pWnd);
        CRect rect;
        pWnd->GetWindowRect(rect);
        // The window's device context starts at the window's corner, so this fills the frame from
        // (0, 0). Returning TRUE reports the frame as painted, unlike the base class.
        dc.FillSolidRect(0, 0, rect.Width(), rect.Height(), kThemeFrame);
        return TRUE;
    }
    void OnDrawDialogFooter(CDC* pDC, CDialog*, CRect rect) override { pDC->FillSolidRect(rect, kFooter); }
    // Static so that a test can change the inset of the theme object the library created. A test
    // that changes it must put back (1, 1) for the others.
    static CSize s_inset;
};
IMPLEMENT_DYNCREATE(FrameInsetTheme, FrameSkinningTheme)
CSize FrameInsetTheme::s_inset(1, 1);

// Reads through the window's device context, so x and y count from the window's corner and can
// reach the frame, which a client context cannot.
COLORREF FramePixel(CWnd& wnd, int x, int y)
{
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    const COLORREF clr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return clr;
}

// Gives the client area in the same window coordinates that FramePixel takes; left and top are
// therefore the widths of the frame on those sides.
CRect ClientInWindow(CWnd& wnd)
{
    CRect window;
    wnd.GetWindowRect(window);
    CRect client;
    wnd.GetClientRect(client);
    wnd.ClientToScreen(client);
    client.OffsetRect(-window.TopLeft());
    return client;
}
}  // namespace

// Under a frame that leaves room inside its outline, the dialog's own colour and its footer band go
// on into the frame's sides and bottom, up to the outline; without the frame-background switch
// the sides stay the theme's.
TEST_F(DialogFrame, OwnBackgroundAndFooterContinueIntoTheFrame)
{
    // Replaces the theme chosen by SetUp before the dialog is created; TearDown resets it as
    // usual.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(FrameInsetTheme));
    DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, 160, 80);
    CZUVIDialog dialog;
    dialog.EnableVisualManagerStyle(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    dialog.SetBackgroundColor(kOwnBackground, FALSE);
    dialog.SetFooterHeight(12);
    dialog.SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOWNORMAL);
    BringToFront(dialog.GetSafeHwnd());
    const auto redraw = [&]
    {
        // RDW_FRAME is needed to repaint the frame as well; invalidating the client area alone
        // would leave the old bands in the sides.
        dialog.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(100);
    };
    redraw();
    ASSERT_TRUE(dialog.GetDlgImpl().IsOwnerDrawCaption());
    const CRect client = ClientInWindow(dialog);
    // Column 0 is the theme's outline, so the side needs at least one more column, column 1, for a
    // band to show in.
    ASSERT_GE(client.left, 2) << "the frame is too narrow to show a band inside its outline";
    const int yMiddle = client.top + 10;
    // Four pixels above the client's bottom is well inside the 12 pixel footer, while the middle
    // line lies above it.
    const int yFooter = client.bottom - 4;

    EXPECT_EQ(FramePixel(dialog, 0, yMiddle), kThemeFrame);
    EXPECT_EQ(FramePixel(dialog, 1, yMiddle), kOwnBackground);
    EXPECT_EQ(FramePixel(dialog, client.left + 20, yMiddle), kOwnBackground);
    EXPECT_EQ(FramePixel(dialog, 1, yFooter), kFooter);
    EXPECT_EQ(FramePixel(dialog, client.left + 20, yFooter), kFooter);
    // The right edge is exclusive, so this x is already the first column of the frame's right
    // side.
    EXPECT_EQ(FramePixel(dialog, client.right, yFooter), kFooter);

    // The switch covers only the dialog's own background; the footer goes on reaching into the
    // frame, as the last check shows.
    dialog.m_bDrawBackgroundInFrame = FALSE;
    redraw();
    EXPECT_EQ(FramePixel(dialog, 1, yMiddle), kThemeFrame);
    EXPECT_EQ(FramePixel(dialog, 1, yFooter), kFooter);
    dialog.DestroyWindow();
}

// Only bands at the client's top or bottom continue into the frame, and only under a theme whose
// frame leaves room inside its outline.
TEST_F(DialogFrame, BandsInTheFrameAreTheClientsTopOrBottomUnderAFrameWithRoom)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(FrameInsetTheme));
    DialogTemplateBuilder dialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, 160, 80);
    CZUVIDialog dialog;
    dialog.EnableVisualManagerStyle(TRUE, TRUE);
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    CRect client;
    dialog.GetClientRect(client);
    // The middle band touches neither edge of the client, the empty one touches the top but has no
    // height, and for the last one a zero inset in one direction is enough to refuse it.
    const struct
    {
        const char* what;
        CRect band;
        CSize inset;
        BOOL drawn;
    } cases[] = {
        {"header", CRect(0, 0, client.right, 20), CSize(1, 1), TRUE},
        {"footer", CRect(0, client.bottom - 20, client.right, client.bottom), CSize(1, 1), TRUE},
        {"middle", CRect(0, 10, client.right, 30), CSize(1, 1), FALSE},
        {"empty", CRect(0, 0, client.right, 0), CSize(1, 1), FALSE},
        {"no room inside the outline", CRect(0, 0, client.right, 20), CSize(0, 1), FALSE},
    };
    for (const auto& c : cases)
    {
        FrameInsetTheme::s_inset = c.inset;
        // Every row passes the same area kind, even the footer, so the result depends only on
        // where the band lies and on the inset.
        EXPECT_EQ(dialog.GetDlgImpl().DrawNcArea(c.band, CZUVIDlgImpl::NcAreaHeader), c.drawn) << c.what;
    }
    // Restored before the last check, so that the refusal there can come only from the style being
    // switched off and not from the inset of the last row.
    FrameInsetTheme::s_inset = CSize(1, 1);
    dialog.EnableVisualManagerStyle(FALSE);
    EXPECT_FALSE(dialog.GetDlgImpl().DrawNcArea(CRect(0, 0, client.right, 20), CZUVIDlgImpl::NcAreaHeader));
    dialog.DestroyWindow();
}
