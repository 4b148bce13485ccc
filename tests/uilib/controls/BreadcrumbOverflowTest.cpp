// The breadcrumb's overflow button when the path does not fit: a double chevron in the text colour,
// pressed under a real press, and on release a menu of the hidden ancestors and the root's children
// from which a choice becomes the selection.
#include "uilib/controls/ZUVIBreadcrumb.h"

#include "DialogTestSupport.h"
#include "EditsTestSupport.h"
#include "uilib/controls/ZUVIBreadcrumbImpl.h"

using namespace editstest;

namespace breadcrumb_overflow_test
{
constexpr UINT kBreadcrumbId = 150;
constexpr COLORREF kCrumbText = RGB(200, 0, 0);
constexpr COLORREF kCrumbBack = RGB(255, 255, 255);
// The overflow button's box within the client area: the inner margin, 15 pixels wide.
const CRect kOverflowRect(0, 1, 15, 23);
// The double chevron's strokes pixel by pixel.
constexpr int kChevronPixels = 20;

// What the timer found in the open menu before it typed the keys into it.
struct OverflowMenuVisit
{
    std::vector<WORD> keys;
    std::vector<CString> items;
    CRect rect;
};
OverflowMenuVisit g_overflowVisit;

void CALLBACK ReadAndTypeIntoMenu(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    const HWND hMenuWnd = ::FindWindowW(L"#32768", nullptr);
    if (hMenuWnd == nullptr || !::IsWindowVisible(hMenuWnd))
        return;
    ::KillTimer(nullptr, nTimer);
    ::GetWindowRect(hMenuWnd, g_overflowVisit.rect);
    const HMENU hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, 0x01E1 /* MN_GETHMENU */, 0, 0));
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        wchar_t text[64] = L"";
        ::GetMenuStringW(hMenu, UINT(i), text, 64, MF_BYPOSITION);
        g_overflowVisit.items.push_back(text);
    }
    for (WORD key : g_overflowVisit.keys)
    {
        SendKey(key);
        SendKey(key, KEYEVENTF_KEYUP);
    }
}

class BreadcrumbOverflowTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(m_crumb.Create(CRect(20, 20, 120, 44), &m_host, kBreadcrumbId, WS_CHILD | WS_VISIBLE));
        m_crumb.SendMessage(BCCM_SETTEXTCOLOR, 0, kCrumbText);
        m_crumb.SendMessage(BCCM_SETBKCOLOR, 0, kCrumbBack);
        HBREADCRUMBITEM hParent = m_crumb.GetRootItem();
        for (LPCTSTR lpszText : {L"Alpha", L"Beta", L"Gamma", L"Delta"})
            m_path.push_back(hParent = m_crumb.InsertItem(hParent, lpszText));
        m_crumb.SelectItem(m_path.back());
        g_overflowVisit = OverflowMenuVisit();
        PumpFor(100);
    }
    void TearDown() override
    {
        ::KillTimer(nullptr, m_nTimer);
        m_crumb.DestroyWindow();
        HostedTest::TearDown();
    }

    CPoint OverflowCentre()
    {
        CPoint point = kOverflowRect.CenterPoint();
        m_crumb.ClientToScreen(&point);
        return point;
    }

    CZUVIBreadcrumb m_crumb;
    std::vector<HBREADCRUMBITEM> m_path;
    UINT_PTR m_nTimer = 0;
};

}  // namespace breadcrumb_overflow_test

using namespace breadcrumb_overflow_test;

TEST_F(BreadcrumbOverflowTest, TheHiddenAncestorsLeaveADoubleChevronInTheTextColour)
{
    BREADCRUMBHITTEST hit{};
    hit.x = kOverflowRect.CenterPoint().x;
    hit.y = kOverflowRect.CenterPoint().y;
    m_crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
    ASSERT_EQ(hit.nPart, BCHT_LEFTARROW);

    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, kCrumbText), kChevronPixels);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, kCrumbBack),
              kOverflowRect.Width() * kOverflowRect.Height() - kChevronPixels);
    // On the middle row only the four tips are inked: two bold "<" side by side.
    const CPoint c = kOverflowRect.CenterPoint();
    for (int dx = -5; dx <= 3; ++dx)
    {
        SCOPED_TRACE(dx);
        const bool bTip = dx == -4 || dx == -3 || dx == 0 || dx == 1;
        EXPECT_EQ(ClientPixel(m_crumb, CPoint(c.x + dx, c.y)), bTip ? kCrumbText : kCrumbBack);
    }
}

TEST_F(BreadcrumbOverflowTest, APressShowsItPressedAndTheReleaseOffersTheHiddenAncestors)
{
    const COLORREF clrFill = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF clrInk = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    Press(OverflowCentre());
    PumpFor(100);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, clrInk), kChevronPixels);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, clrFill),
              kOverflowRect.Width() * kOverflowRect.Height() - kChevronPixels);

    g_overflowVisit.keys = {VK_DOWN, VK_DOWN, VK_RETURN};
    m_nTimer = ::SetTimer(nullptr, 0, 100, ReadAndTypeIntoMenu);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(300);

    const std::vector<CString> expected = {L"Gamma", L"Beta", L"Alpha", L".", L"", L"Alpha"};
    EXPECT_EQ(g_overflowVisit.items, expected);
    CRect rectWindow;
    m_crumb.GetWindowRect(rectWindow);
    EXPECT_NEAR(g_overflowVisit.rect.left, rectWindow.left, 2);
    EXPECT_NEAR(g_overflowVisit.rect.top, rectWindow.bottom + 1, 2);
    EXPECT_EQ(m_crumb.GetSelectedItem(), m_path[1]);
    // The resting mouse only highlights the button; once it leaves, nothing pressed is left.
    MoveMouse(HostToScreen(CPoint(200, 150)));
    PumpFor(150);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, clrFill), 0);
}

// Texts that hold the delimiter or a quote, or nothing, travel in quotes in a path (after the root's
// own text, ".") and are found again from it; the walk stops at the first component that names no
// child.
TEST_F(BreadcrumbOverflowTest, PathsQuoteTheirComponentsAndSelectWhatTheyName)
{
    const HBREADCRUMBITEM hBeta = m_path[1];
    const HBREADCRUMBITEM hOdd = m_crumb.InsertItem(hBeta, L"a\\b \"c\"");
    const HBREADCRUMBITEM hEmpty = m_crumb.InsertItem(hOdd, L"");
    EXPECT_STREQ(m_crumb.GetItemPath(hOdd), L".\\Alpha\\Beta\\\"a\\b \"\"c\"\"\"");
    EXPECT_STREQ(m_crumb.GetItemPath(hEmpty), L".\\Alpha\\Beta\\\"a\\b \"\"c\"\"\"\\\"\"");

    struct Case
    {
        const wchar_t* path;
        BOOL selected;
        HBREADCRUMBITEM item;
    };
    const Case cases[] = {
        {L"alpha\\BETA\\\"A\\B \"\"C\"\"\"", TRUE, hOdd},
        {L"Nowhere\\Beta", FALSE, hOdd},
        {L"Alpha\\Beta\\\"a\\b \"\"c\"\"\"\\Nothing\\Gamma", TRUE, hOdd},
        {L"Alpha\\\\Beta", TRUE, m_path[0]},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_crumb.SelectPathItem(c.path), c.selected) << c.path;
        EXPECT_EQ(m_crumb.GetSelectedItem(), c.item) << c.path;
    }
}
