// The property sheet as a child control: it is a child of its parent from the start, its pages fill
// the area below the tabs and follow its size, a tab click re-lays out the new page, its owner's
// accelerators work from inside a page, and it deletes itself with its parent.
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/backstage/ZUVIPropertySheetCtrl.h"

#include <commctrl.h>

namespace property_sheet_ctrl_test
{
using editstest::Click;
using editstest::PumpFor;

// The id of the edit that every EditPage carries. The accelerator test uses it to put the focus
// inside a page.
constexpr WORD kEditId = 300;
constexpr WORD kCmdAccelerator = 0x8901;

// A page of one edit from a template in memory.
class EditPage : public CZUVIPropertyPage
{
public:
    // PSP_DLGINDIRECT takes the dialog from pResource instead of a resource name, and PSP_USETITLE
    // takes the tab text from pszTitle. Both are raw pointers, so they point into members that
    // live as long as the page.
    explicit EditPage(LPCWSTR title) : m_title(title)
    {
        m_template.Item(L"Edit", L"", kEditId, WS_BORDER | WS_TABSTOP, 10, 10, 80, 12);
        m_psp.dwFlags |= PSP_DLGINDIRECT | PSP_USETITLE;
        m_psp.pResource = m_template.Get();
        m_psp.pszTitle = m_title;
    }

private:
    CString m_title;
    DialogTemplateBuilder m_template{WS_CHILD | DS_CONTROL, 160, 90};
};

// Counts its deletions and the commands its window receives.
class CountingSheetCtrl : public CZUVIPropertySheetCtrl
{
public:
    ~CountingSheetCtrl() override { ++s_nDeleted; }
    // Static, so that the count can still be read once the object is gone. The statics outlive a
    // test, so each test that reads the count starts from a reset.
    static inline int s_nDeleted = 0;
    static inline std::vector<UINT> s_commands;

protected:
    // Accelerators and control notifications both arrive here with their id in the low word. A
    // test therefore counts one id, not the length of the list.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        s_commands.push_back(LOWORD(wParam));
        return CZUVIPropertySheetCtrl::OnCommand(wParam, lParam);
    }
};

// The sheet is on the heap because it deletes itself when the host's window is destroyed. The host
// goes in TearDown, before the page members are destroyed, so the sheet never outlives its pages.
class PropertySheetCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CountingSheetCtrl::s_nDeleted = 0;
        CountingSheetCtrl::s_commands.clear();
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0, nullptr, HBRUSH(COLOR_WINDOW + 1)), L"Host",
                                    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(30, 30, 530, 430), nullptr, 0));
        BringToFront(m_host.GetSafeHwnd());
        m_pSheet = new CountingSheetCtrl;
        m_pSheet->AddPage(&m_first);
        m_pSheet->AddPage(&m_second);
        ASSERT_TRUE(
            m_pSheet->CreateInPlace(&m_host, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 410, 310)));
        PumpFor(100);
    }
    void TearDown() override
    {
        // A test may already have destroyed the host, which leaves its handle null.
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.DestroyWindow();
    }

    CRect ClientOf(CWnd& wnd) const
    {
        CRect rect;
        wnd.GetClientRect(rect);
        return rect;
    }
    CRect TabClientRect() const
    {
        CRect rect;
        m_pSheet->GetTabControl()->GetClientRect(rect);
        return rect;
    }
    // The page in the tab control's client coordinates.
    CRect PageInTab(CWnd& page) const
    {
        // The rectangle goes through screen coordinates, so the result holds whichever window is
        // the page's parent.
        CRect rect;
        page.GetWindowRect(rect);
        m_pSheet->GetTabControl()->ScreenToClient(rect);
        return rect;
    }

    CWnd m_host;
    EditPage m_first{L"First"};
    EditPage m_second{L"Second"};
    // Not owned here. The pointer dangles as soon as the host's window is destroyed.
    CountingSheetCtrl* m_pSheet = nullptr;
};

TEST_F(PropertySheetCtrlTest, PagesFillTheAreaBelowTheTabsAndFollowTheSheetsSize)
{
    EXPECT_EQ(m_pSheet->GetParent(), &m_host);
    EXPECT_NE(m_pSheet->GetStyle() & WS_CHILD, 0u);
    EXPECT_EQ(m_pSheet->GetStyle() & WS_CAPTION, 0u);
    // The client area equals the 400 by 300 window rectangle from SetUp, so the sheet has no
    // border or caption of its own.
    EXPECT_EQ(ClientOf(*m_pSheet).Size(), CSize(400, 300));
    EXPECT_NE(m_pSheet->GetExStyle() & WS_EX_CONTROLPARENT, 0u);

    // The tab control fills the sheet; the page lies below the tab row and keeps the first
    // measured margins to the tab control's edges.
    EXPECT_EQ(TabClientRect().Size(), CSize(400, 300));
    CRect rectItem;
    TabCtrl_GetItemRect(m_pSheet->GetTabControl()->GetSafeHwnd(), 0, &rectItem);
    const CRect page = PageInTab(m_first);
    EXPECT_GE(page.top, rectItem.bottom);
    // The margins depend on the system's font and theme, so they are only bounded here. The exact
    // check comes after the resize, against these measured values.
    const int nRightMargin = 400 - page.right;
    const int nBottomMargin = 300 - page.bottom;
    EXPECT_GE(nRightMargin, 0);
    EXPECT_LE(nRightMargin, 20);
    EXPECT_GE(nBottomMargin, 0);
    EXPECT_LE(nBottomMargin, 20);

    // Both sides grow by 60. The page's top left corner must stay, and its right and bottom edges
    // must move by the same 60.
    m_pSheet->SetWindowPos(nullptr, 0, 0, 460, 360, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(50);
    EXPECT_EQ(TabClientRect().Size(), CSize(460, 360));
    const CRect grown = PageInTab(m_first);
    EXPECT_EQ(grown.TopLeft(), page.TopLeft());
    EXPECT_EQ(460 - grown.right, nRightMargin);
    EXPECT_EQ(360 - grown.bottom, nBottomMargin);
}

TEST_F(PropertySheetCtrlTest, ATabClickShowsTheSecondPageLaidOutLikeTheFirst)
{
    // The size changes before the second page is ever shown, so that page has to pick up the
    // current size on activation, not the size at creation.
    m_pSheet->SetWindowPos(nullptr, 0, 0, 440, 330, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(50);
    const CRect first = PageInTab(m_first);

    CRect rectItem;
    CWnd* pTab = m_pSheet->GetTabControl();
    TabCtrl_GetItemRect(pTab->GetSafeHwnd(), 1, &rectItem);
    pTab->ClientToScreen(rectItem);
    Click(rectItem.CenterPoint());
    PumpFor(100);
    ASSERT_EQ(m_pSheet->GetActiveIndex(), 1);
    ASSERT_NE(m_second.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(m_second.IsWindowVisible());
    EXPECT_EQ(PageInTab(m_second), first);
}

TEST_F(PropertySheetCtrlTest, TheOwnersAcceleratorFiresWhileAPageHasTheFocus)
{
    // With FVIRTKEY the 'K' is a virtual key code, so it matches only while Control is down.
    ACCEL accel{FVIRTKEY | FCONTROL, 'K', kCmdAccelerator};
    HACCEL hAccel = ::CreateAcceleratorTableW(&accel, 1);
    m_pSheet->SetAccelerators(hAccel);
    // Keystrokes now go to the edit, so the sheet has to catch the accelerator before the edit
    // gets the key.
    m_first.GetDlgItem(kEditId)->SetFocus();
    PumpFor(30);
    editstest::SendKey(VK_CONTROL);
    editstest::Key('K');
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(60);
    EXPECT_EQ(std::count(CountingSheetCtrl::s_commands.begin(), CountingSheetCtrl::s_commands.end(), kCmdAccelerator),
              1);
    // The sheet lets go of the table before it is destroyed, since TearDown still sends messages
    // to the sheet.
    m_pSheet->SetAccelerators(nullptr);
    ::DestroyAcceleratorTable(hAccel);
}

TEST_F(PropertySheetCtrlTest, DestroyingTheParentDeletesTheSheetOnce)
{
    m_host.DestroyWindow();
    PumpFor(30);
    EXPECT_EQ(CountingSheetCtrl::s_nDeleted, 1);
}

// This sheet is on the stack, so automatic deletion has to be off before the host dies. The count
// stays 0 after the window is gone and becomes 1 when the inner scope ends.
TEST(PropertySheetCtrl, WithoutAutoDeleteTheOwnerKeepsTheObject)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    EditPage page(L"Only");
    CountingSheetCtrl::s_nDeleted = 0;
    {
        CountingSheetCtrl sheet;
        sheet.SetAutoDelete(FALSE);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateInPlace(&host, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200)));
        host.DestroyWindow();
        EXPECT_EQ(CountingSheetCtrl::s_nDeleted, 0);
    }
    EXPECT_EQ(CountingSheetCtrl::s_nDeleted, 1);
}
}  // namespace property_sheet_ctrl_test
