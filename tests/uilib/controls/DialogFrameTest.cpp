// Under a theme that skins frames, a themed dialog's caption buttons become objects the dialog
// tracks: which ones exist follows the window's styles, and a real click on one posts its command.

#include "DialogTestSupport.h"
#include "uilib/controls/ZUVIDialog.h"
#include "uilib/docking/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// A theme that claims the frame and counts the calls to paint it. It draws nothing itself and
// answers FALSE. The counter is static because the tests hand over only the runtime class and hold
// no pointer to the theme object.
class FrameSkinningTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(FrameSkinningTheme)
public:
    BOOL IsFrameSkinned() override { return TRUE; }
    BOOL OnNcPaint(CWnd*, CZUVICaptionButton*, CRect) override
    {
        ++s_ncPaints;
        return FALSE;
    }
    static int s_ncPaints;
};
IMPLEMENT_DYNCREATE(FrameSkinningTheme, CZUVIVisualManager)
int FrameSkinningTheme::s_ncPaints = 0;

// Records the system commands that reach the dialog, so that a test can tell which caption button
// acted.
class SysCommandDialog : public CZUVIDialog
{
public:
    std::vector<UINT> m_commands;

protected:
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam)
    {
        // Windows uses the low four bits of a system command internally, so they are masked off
        // before the value is stored or compared.
        m_commands.push_back(nID & 0xFFF0);
        // SC_CLOSE is recorded but not passed on, so the dialog is still there for the test to
        // examine and destroy.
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
    // The theme is in place before a test creates its dialog. The paint counter outlives a single
    // test, so it starts again from zero.
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(FrameSkinningTheme));
        FrameSkinningTheme::s_ncPaints = 0;
    }
    // The default manager is shared by the whole program, so the test theme must not stay behind
    // for other tests.
    void TearDown() override { CZUVIVisualManager::SetDefaultManager(nullptr); }

    // Lists the hit codes in the order in which the dialog holds its buttons. The comparisons are
    // between vectors, so that order counts too.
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
    // Code 19 is the close button and 27 the minimise button. The help style adds 28 only when
    // there is no minimise box. A tool window keeps 19 alone despite its minimise box, and without
    // a system menu there are no buttons at all.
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
        // The template builder sets no extended styles, so they are added to the finished window.
        // The buttons must then be worked out again, which the forced update does.
        dialog.ModifyStyleEx(0, c.exStyle);
        dialog.GetDlgImpl().UpdateCaptionButtons(FALSE, TRUE);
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
    // The menu arrives after creation, so the dialog has to notice it on a live window. A menu
    // attached to a window is destroyed along with it.
    HMENU menu = ::CreateMenu();
    ::AppendMenuW(menu, MF_STRING, 1, L"File");
    ::SetMenu(dialog.GetSafeHwnd(), menu);
    // The answer changes as soon as the menu is there. The buttons are checked only after an
    // update.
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
    // With the left edge at 200, the later move 200 pixels to the left of the minimise button
    // can't go below zero on the screen.
    dialog.SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOWNORMAL);
    BringToFront(dialog.GetSafeHwnd());
    // Showing the dialog must already have sent the painting of its frame through the theme.
    EXPECT_GT(FrameSkinningTheme::s_ncPaints, 0);

    // Button rectangles count from the window's top left corner, not from the client area, so
    // adding that corner gives a screen point. A code without a button gives (-1, -1).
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
    // The hit test takes a screen point and must answer with the code of the button drawn there.
    EXPECT_EQ(dialog.GetDlgImpl().OnNcHitTest(close), 19u);

    // Pressed on the minimise button, released off it: nothing.
    const CPoint minimise = buttonCentre(27);
    ::SetCursorPos(minimise.x, minimise.y);
    // The dialog gets time to handle the pointer's arrival before the button goes down.
    PumpFor(100);
    // Press and release are sent separately, because ClickAt does both at the same point.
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
    // The dialog records each system command it gets, so an empty list means that the abandoned
    // press sent none.
    EXPECT_TRUE(dialog.m_commands.empty());

    ::SetCursorPos(close.x, close.y);
    PumpFor(100);
    ClickAt(close);
    // The command is posted, so it may arrive after the click returns, and the test waits for it.
    EXPECT_TRUE(PumpUntil([&] { return !dialog.m_commands.empty(); }));
    EXPECT_EQ(dialog.m_commands, std::vector<UINT>{SC_CLOSE});
    dialog.DestroyWindow();
}
