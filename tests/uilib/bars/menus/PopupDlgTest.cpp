// The content dialog of an alert window: long texts are cut, the layout follows the icon, the text
// and the link, and Enter or Escape close the alert.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

namespace popup_dlg_test
{
// Fixture that gives each test a live alert window as parent and an uncreated dialog. A test fills
// the parameters, calls CreateFromParams and then reads the result from the real child windows, so
// it checks what is shown. The dialog object outlives its window and can be created again within
// one test.
class PopupDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The alert deletes itself when its window goes.
        m_pAlert = new CZUVIPopupWindow;
        ASSERT_TRUE(m_pAlert->CreateEx(0, AfxRegisterWndClass(0), L"Alert", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                       CRect(100, 100, 500, 300), nullptr, 0));
        m_hAlert = m_pAlert->GetSafeHwnd();
    }

    void TearDown() override
    {
        // The dialog goes first, while its parent still exists. If the alert has already closed,
        // it took its child dialog along and both checks skip.
        if (m_dlg.GetSafeHwnd() != nullptr)
            m_dlg.DestroyWindow();
        if (::IsWindow(m_hAlert))
            ::DestroyWindow(m_hAlert);
    }

    // Walks the sibling chain from the first child. An index past the last child gives an empty
    // string, the same as a child without text.
    CString ChildText(int nIndex) const
    {
        CWnd* pChild = m_dlg.GetWindow(GW_CHILD);
        for (int i = 0; pChild != nullptr && i < nIndex; i++)
            pChild = pChild->GetWindow(GW_HWNDNEXT);
        CString strText;
        if (pChild != nullptr)
            pChild->GetWindowText(strText);
        return strText;
    }

    // Not owned, and dangling once the alert has closed; ask m_hAlert whether the window still
    // exists before using it.
    CZUVIPopupWindow* m_pAlert = nullptr;
    HWND m_hAlert = nullptr;
    CZUVIPopupDlg m_dlg;
};

TEST_F(PopupDlgTest, LongTextIsCutAndEndsWithDots)
{
    CZUVIPopupWndParams params;
    params.strText = CString(L'x', 600);
    params.strURL = L"More...";
    params.nURLCmdID = 501;
    ASSERT_TRUE(m_dlg.CreateFromParams(params, m_pAlert));
    const CString strShown = ChildText(0);
    // The 600 characters are cut to the first 511 and three dots follow: 511 + 3 = 514.
    EXPECT_EQ(strShown.GetLength(), 514);
    EXPECT_EQ(strShown.Left(511), CString(L'x', 511));
    EXPECT_EQ(strShown.Right(3), CString(L"..."));
    EXPECT_EQ(ChildText(1), CString(L"More..."));
    // The link control carries the command ID from the parameters, so 501 finds it.
    ASSERT_NE(m_dlg.GetDlgItem(501), nullptr);

    // Text, then the link below it, within the computed size.
    CRect rectText, rectLink;
    m_dlg.GetWindow(GW_CHILD)->GetWindowRect(rectText);
    m_dlg.GetDlgItem(501)->GetWindowRect(rectLink);
    EXPECT_GE(rectLink.top, rectText.bottom);
    const CSize size = m_dlg.GetDlgSize();
    EXPECT_GE(size.cx, rectText.Width() + 2 * ZUVIGlobalUtils.ScaleForDpi(10));
    EXPECT_GE(size.cy, rectText.Height() + rectLink.Height());
}

TEST_F(PopupDlgTest, IconPushesTheTextRightAndSetTextRelaysOut)
{
    CZUVIPopupWndParams params;
    params.hIcon = ::LoadIcon(nullptr, IDI_INFORMATION);
    params.strText = L"Checked 120 addresses";
    ASSERT_TRUE(m_dlg.CreateFromParams(params, m_pAlert));
    CWnd* pText = nullptr;
    // The icon may be a static control too, so the masked type bits tell it from the text; other
    // style bits would upset a plain comparison.
    for (CWnd* pChild = m_dlg.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if ((pChild->GetStyle() & SS_TYPEMASK) != SS_ICON)
            pText = pChild;
    ASSERT_NE(pText, nullptr);
    CRect rectText;
    pText->GetWindowRect(rectText);
    m_dlg.ScreenToClient(rectText);
    // With a margin of 10 and an icon 32 wide, the text must start at 42 or further right.
    EXPECT_GE(rectText.left, ZUVIGlobalUtils.ScaleForDpi(10) + ::GetSystemMetrics(SM_CXICON));

    const CSize sizeShort = m_dlg.GetDlgSize();
    const CSize sizeLong = m_dlg.SetText(L"Checked 120 addresses, 3 of them failed and 2 timed out");
    EXPECT_GT(sizeLong.cx, sizeShort.cx);
    EXPECT_EQ(m_dlg.GetTextSize(L""), CSize(0, 0));
}

TEST_F(PopupDlgTest, EnterAndEscapeCloseTheAlert)
{
    // Enter destroys the first alert, so the Escape round calls SetUp for a new one and creates
    // the same dialog object again.
    for (WORD nKey : {WORD(VK_RETURN), WORD(VK_ESCAPE)})
    {
        if (!::IsWindow(m_hAlert))
            SetUp();
        CZUVIPopupWndParams params;
        params.strText = L"Done";
        ASSERT_TRUE(m_dlg.CreateFromParams(params, m_pAlert));
        m_dlg.ShowWindow(SW_SHOW);
        BringToFront(m_hAlert);
        m_dlg.SetFocus();
        const HWND hwndAlert = m_hAlert;
        SendKeys({nKey});
        // Waits on the handle, because the alert object deletes itself on closing.
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndAlert); })) << nKey;
    }
}
}  // namespace popup_dlg_test
