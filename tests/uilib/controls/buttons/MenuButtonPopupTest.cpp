// The menu button's dialog shown in place of a menu, driven by real clicks and keys: it drops below
// (or beside) the button, a second click closes it without a click of the button, confirming hands
// the dialog's text to the button, and the button's closed look comes back however it closes.
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/buttons/ZUVIMenuButton.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PickTextDialog.h"

using namespace editstest;

namespace menu_button_popup_test
{
constexpr UINT kPopupButtonId = 1235;

// Derives from the menu button only to let the tests read its active flag.
class ProbeMenuButton : public CZUVIMenuButton
{
public:
    BOOL IsMenuActive() const { return m_bMenuIsActive; }
};

// Openers placed inside an open menu count the hooks that run after their window is gone.
class CInnerMenuButton : public CZUVIMenuButton
{
public:
    // Stays 0 if the hook never runs or runs while the window lives; each run without a window
    // adds one.
    int nHooksWithoutWindow = 0;

protected:
    void OnPrepareMenu(CZUVIDlgPopupMenu*) override { nHooksWithoutWindow += !::IsWindow(GetSafeHwnd()); }
};

class CInnerEdit : public CZUVIEdit
{
public:
    int nHooksWithoutWindow = 0;

protected:
    void OnBeforeShowPopupDialog(CWnd*) override { nHooksWithoutWindow += !::IsWindow(GetSafeHwnd()); }
};

// Holds one menu button whose popup is PickTextDialog, along with helpers that open it by a real
// click and check that all traces of an open popup are gone.
class MenuButtonPopupTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(m_button.Create(L"Pick", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(20, 20, 180, 50),
                                    &m_host, kPopupButtonId));
        // The class and the template id together describe the dialog; both have to be in place
        // before the first click.
        m_button.m_pPopupDlgClass = RUNTIME_CLASS(PickTextDialog);
        m_button.m_nPopupDlgTemplateId = PickTextDialog::kTemplateId;
        PumpFor(50);
    }
    void TearDown() override
    {
        // The button goes before the host window is torn down. One test has already destroyed it
        // by then, so this call must also cope with a button that has no window.
        m_button.DestroyWindow();
        HostedTest::TearDown();
    }

    void ClickButton()
    {
        CRect rect;
        m_button.GetWindowRect(rect);
        Click(rect.CenterPoint());
    }
    void Open()
    {
        ClickButton();
        // The dialog may appear only after further messages, so the helper polls for it. A failure
        // ends this helper only, not the calling test.
        ASSERT_TRUE(PumpUntil([this] { return m_button.GetPopupDialog() != nullptr; }));
    }
    CRect PopupRect()
    {
        CRect rect;
        // The dialog's parent is the menu window that frames it, so this is the rectangle of the
        // whole menu and not of the dialog. It needs an open dialog.
        m_button.GetPopupDialog()->GetParent()->GetWindowRect(rect);
        return rect;
    }
    CString ButtonText()
    {
        CString strText;
        m_button.GetWindowText(strText);
        return strText;
    }
    void ExpectClosedLook()
    {
        EXPECT_EQ(m_button.GetPopupDialog(), nullptr);
        EXPECT_FALSE(m_button.IsMenuActive());
        EXPECT_FALSE(m_button.IsPushed());
        EXPECT_FALSE(m_button.IsHighlighted());
        // GetCapture sees only windows of the calling thread, which is enough to show that neither
        // the button nor its menu still holds the mouse.
        EXPECT_EQ(::GetCapture(), nullptr);
    }

    ProbeMenuButton m_button;
};

}  // namespace menu_button_popup_test

using namespace menu_button_popup_test;

TEST_F(MenuButtonPopupTest, ASecondClickClosesTheDialogWithoutClickingTheButton)
{
    m_button.m_bStayPressed = TRUE;
    Open();
    EXPECT_TRUE(m_button.IsMenuActive());
    auto* pDialog = DYNAMIC_DOWNCAST(PickTextDialog, m_button.GetPopupDialog());
    ASSERT_NE(pDialog, nullptr);
    // The dialog must live as a child window inside the menu, with the keyboard focus on one of
    // its own controls, so typing works without a further click.
    EXPECT_NE(pDialog->GetStyle() & WS_CHILD, 0u);
    EXPECT_TRUE(pDialog->IsChild(CWnd::GetFocus()));
    // The plain handle is kept because the menu's object may be gone once its window is destroyed,
    // while IsWindow can still be asked about the handle.
    const HWND hFrame = pDialog->GetParent()->GetSafeHwnd();

    ClickButton();
    EXPECT_TRUE(PumpUntil([hFrame] { return !::IsWindow(hFrame); }));
    // The extra wait gives a wrong reopening by the same click time to show, before the closed
    // look is checked.
    PumpFor(200);
    ExpectClosedLook();
    // Neither opening nor closing the popup may reach the parent as a command.
    EXPECT_TRUE(m_host.commands.empty());

    // The next click opens it again.
    Open();
    EXPECT_TRUE(m_button.IsMenuActive());
}

TEST_F(MenuButtonPopupTest, TheDialogHangsFromTheEdgeTheSettingsName)
{
    struct Case
    {
        const char* name;
        BOOL bRightArrow;
        BOOL bRightAligned;
    };
    for (const Case& c : {Case{"below, left-aligned", FALSE, FALSE}, Case{"below, right-aligned", FALSE, TRUE},
                          Case{"beside", TRUE, FALSE}})
    {
        // Where the dialog fits on the monitor whichever edge it hangs from: a menu stays on it.
        m_host.SetWindowPos(nullptr, 500, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SCOPED_TRACE(c.name);
        // Each pass sets both flags anew, because all three share the one button of the fixture.
        m_button.m_bRightArrow = c.bRightArrow;
        m_button.m_bPopupDlgRightAligned = c.bRightAligned;
        Open();
        CRect rectButton;
        m_button.GetWindowRect(rectButton);
        const CRect rectPopup = PopupRect();
        if (c.bRightArrow)
            EXPECT_EQ(rectPopup.TopLeft(), CPoint(rectButton.right, rectButton.top));
        else if (c.bRightAligned)
        {
            // The menu's own right edge, not its drop shadow's, meets the button's (to the pixel a
            // menu opened at a point covers).
            const int nShadow = static_cast<CZUVIPopupMenu*>(m_button.GetPopupDialog()->GetParent())->GetShadowDepth();
            EXPECT_NEAR(rectPopup.right - nShadow, rectButton.right, 1);
            EXPECT_EQ(rectPopup.top, rectButton.bottom);
        }
        else
            EXPECT_EQ(rectPopup.TopLeft(), CPoint(rectButton.left, rectButton.bottom));
        // The popup must be closed before the next pass, otherwise that pass's click would close
        // it instead of opening it.
        Key(VK_ESCAPE);
        EXPECT_TRUE(PumpUntil([this] { return m_button.GetPopupDialog() == nullptr; }));
    }
}

TEST_F(MenuButtonPopupTest, ConfirmingHandsTheTextToTheButtonAndCancellingLeavesIt)
{
    m_button.m_bStayPressed = TRUE;
    Open();
    // The keys go to whichever window has the focus, so this also relies on the dialog having
    // taken it on opening.
    Type(L"picked");
    Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([this] { return m_button.GetPopupDialog() == nullptr; }));
    PumpFor(100);
    EXPECT_EQ(ButtonText(), CString(L"picked"));
    ExpectClosedLook();

    // The second round opens the popup again after a confirmed one; its typed text is dropped, and
    // the caption keeps the word from the first round.
    Open();
    Type(L"other");
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([this] { return m_button.GetPopupDialog() == nullptr; }));
    PumpFor(100);
    EXPECT_EQ(ButtonText(), CString(L"picked"));
    ExpectClosedLook();
    EXPECT_TRUE(m_host.commands.empty());
}

TEST_F(MenuButtonPopupTest, ClosingTheButtonClosesItsDialog)
{
    Open();
    const HWND hFrame = m_button.GetPopupDialog()->GetParent()->GetSafeHwnd();
    m_button.DestroyWindow();
    // Checked without pumping messages first: the popup must be gone by the time DestroyWindow
    // returns. The wait afterwards lets messages still queued for the closed windows run out.
    EXPECT_FALSE(::IsWindow(hFrame));
    PumpFor(100);
}

TEST_F(MenuButtonPopupTest, TheDialogFillsAMenuWhoseGripperGrowsItBothWays)
{
    m_button.m_bPopupDlgResizable = TRUE;
    // The drag ends over a window of this thread, where its messages come.
    m_host.SetWindowPos(nullptr, 0, 0, 900, 800, SWP_NOMOVE | SWP_NOZORDER);
    Open();
    CZUVIDialog* pDialog = m_button.GetPopupDialog();
    auto* pPopup = DYNAMIC_DOWNCAST(CZUVIDlgPopupMenu, pDialog->GetParent());
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pPopup);
    // The menu's own bar stays hidden, yet its content width must equal the dialog's: that is how
    // the menu gets the size of its frame.
    EXPECT_FALSE(pPopup->GetMenuBar()->IsWindowVisible());
    EXPECT_EQ(pPopup->GetMenuBar()->CalcContentSize().cx,
              [&]
              {
                  CRect rect;
                  pDialog->GetWindowRect(rect);
                  return rect.Width();
              }());

    // Gives the dialog's place in the menu's client coordinates, so the result does not depend on
    // where the menu stands on the screen and can be compared with the gripper's rectangle.
    const auto dialogInMenu = [&]
    {
        CRect rect;
        pDialog->GetWindowRect(rect);
        pPopup->ScreenToClient(rect);
        return rect;
    };
    const CRect rectGripper = pPopup->GetGripperRect();
    ASSERT_FALSE(rectGripper.IsRectEmpty());
    const CRect rectBefore = dialogInMenu();
    const int nBorder = pPopup->GetBorderSize();
    // The dialog fills the space exactly: it starts inside the border, ends level with the gripper
    // on the right, and ends where the gripper begins at the bottom.
    EXPECT_EQ(rectBefore.TopLeft(), CPoint(nBorder, nBorder));
    EXPECT_EQ(rectBefore.right, rectGripper.right);
    EXPECT_EQ(rectBefore.bottom, rectGripper.top);

    // The square at the gripper's far end drags both edges.
    CPoint ptCorner(rectGripper.right - 3, rectGripper.CenterPoint().y);
    pPopup->ClientToScreen(&ptCorner);
    Drag(ptCorner, ptCorner + CSize(30, 40));
    // Resizing may follow the drag with a delay, so the height is polled for; the next lines then
    // require growth by exactly 30 and 40 pixels, with the gripper still right below the dialog.
    ASSERT_TRUE(PumpUntil([&] { return dialogInMenu().Height() != rectBefore.Height(); }));
    const CRect rectAfter = dialogInMenu();
    EXPECT_EQ(rectAfter.Size(), rectBefore.Size() + CSize(30, 40));
    EXPECT_EQ(rectAfter.bottom, pPopup->GetGripperRect().top);
    EXPECT_EQ(m_button.GetPopupDialog(), pDialog) << "resizing keeps the menu open";
}

// A popup dialog first closes the open menu; an opener inside that menu goes with it, and then opens
// nothing and runs none of its hooks.
TEST_F(MenuButtonPopupTest, AnOpenerThatTheMenuTakesWithItWhenClosingOpensNothing)
{
    // Clicks the opener at a point in its client area and expects its window to go down with the
    // menu, leaving neither a menu nor a popup dialog open.
    const auto clickInside = [this](CWnd& opener, CPoint ptClient)
    {
        // The opener shares its place at (4, 4) with the dialog's own controls, so it is raised
        // above them; otherwise the click could land on one of those.
        opener.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        PumpFor(50);
        // Taken before the click, because the opener's object no longer knows its handle once the
        // window is destroyed.
        const HWND hOpener = opener.GetSafeHwnd();
        opener.ClientToScreen(&ptClient);
        Click(ptClient);
        EXPECT_TRUE(PumpUntil([hOpener] { return !::IsWindow(hOpener); }));
        PumpFor(100);
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
        EXPECT_EQ(m_button.GetPopupDialog(), nullptr);
    };
    {
        SCOPED_TRACE("menu button");
        Open();
        // The object is a local that outlives its window, so its counter and its popup pointer can
        // still be read after the click.
        CInnerMenuButton inner;
        ASSERT_TRUE(inner.Create(L"Inner", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(4, 4, 84, 28),
                                 m_button.GetPopupDialog(), 1301));
        inner.m_pPopupDlgClass = RUNTIME_CLASS(PickTextDialog);
        inner.m_nPopupDlgTemplateId = PickTextDialog::kTemplateId;
        clickInside(inner, CPoint(40, 12));
        EXPECT_EQ(inner.nHooksWithoutWindow, 0);
        EXPECT_EQ(inner.GetPopupDialog(), nullptr);
    }
    {
        SCOPED_TRACE("edit");
        Open();
        CInnerEdit inner;
        ASSERT_TRUE(inner.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                   CRect(4, 4, 164, 28), m_button.GetPopupDialog(), 1302));
        inner.EnablePopupDialog(RUNTIME_CLASS(PickTextDialog), PickTextDialog::kTemplateId);
        // Aims at the button inside the edit, since it is this button that opens the popup; a
        // click on the text would only place the caret.
        clickInside(inner, inner.GetButtonRect().CenterPoint());
        EXPECT_EQ(inner.nHooksWithoutWindow, 0);
        EXPECT_EQ(inner.GetPopupDialog(), nullptr);
    }
}
