// The breadcrumb's overflow button when the path does not fit: a double chevron in the text colour,
// pressed under a real press, and on release a menu of the hidden ancestors and the root's children
// from which a choice becomes the selection; menus opened from the keyboard, what the parent hears
// of them, the item images a library menu shows, tooltips and highlight colours.
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

#include <algorithm>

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

namespace breadcrumb_overflow_test
{
constexpr COLORREF kItemImage = RGB(0, 150, 0);
constexpr UINT kKeyboardCrumbId = 152;

// Hears of every menu before it opens (and may keep it shut) and after it closed, and draws the
// image of each of its commands while it is about to open.
class MenuWatchingCrumb : public CZUVIBreadcrumb
{
public:
    BOOL bKeepShut = FALSE;
    int nSelectionNotices = 0;
    int nShown = 0;
    int nClosed = 0;
    CPoint ptMenu;
    // The centre of each command's image; -1 where none was drawn.
    std::vector<COLORREF> images;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pNotice = reinterpret_cast<const BREADCRUMBNMMENU*>(lParam);
        if (message == WM_NOTIFY && pNotice->hdr.hwndFrom == GetSafeHwnd() &&
            pNotice->hdr.code == BCCN_SELECTIONCHANGED)
            ++nSelectionNotices;
        if (message != WM_NOTIFY || pNotice->hdr.hwndFrom != GetSafeHwnd() ||
            (pNotice->hdr.code != BCCN_MENUSHOWING && pNotice->hdr.code != BCCN_MENUCLOSED))
            return CZUVIBreadcrumb::OnChildNotify(message, wParam, lParam, pResult);
        *pResult = 0;
        if (pNotice->hdr.code == BCCN_MENUCLOSED)
        {
            ++nClosed;
            return TRUE;
        }
        ++nShown;
        ptMenu = CPoint(pNotice->x, pNotice->y);
        DrawImages(pNotice->hMenu);
        *pResult = bKeepShut;
        return TRUE;
    }

    void DrawImages(HMENU hMenu)
    {
        images.clear();
        CClientDC screen(this);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        {
            dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
            CZUVIToolbarButton button;
            button.m_nID = ::GetMenuItemID(hMenu, i);
            const BOOL bDrawn = OnDrawMenuImage(&dc, &button, CRect(0, 0, 16, 16));
            images.push_back(bDrawn ? dc.GetPixel(8, 8) : COLORREF(-1));
        }
        dc.SelectObject(pOld);
    }
};

HIMAGELIST MakeSolidImageList(COLORREF clr, int nSize = 16)
{
    HIMAGELIST hImages = ::ImageList_Create(nSize, nSize, ILC_COLOR24, 1, 1);
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, nSize, nSize);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, nSize, nSize, clr);
    dc.SelectObject(pOld);
    ::ImageList_Add(hImages, HBITMAP(bitmap.GetSafeHandle()), nullptr);
    return hImages;
}

void SetItemField(CZUVIBreadcrumb& crumb, HBREADCRUMBITEM hItem, UINT mask, int nImage, LPCWSTR lpszTooltip)
{
    BREADCRUMBITEMINFO info{};
    info.mask = mask;
    info.iImage = nImage;
    info.pszTooltip = const_cast<LPWSTR>(lpszTooltip);
    crumb.SendMessage(BCCM_SETITEM, WPARAM(hItem), LPARAM(&info));
}
}  // namespace breadcrumb_overflow_test

// With the keyboard: the focus highlights the first part, Down opens the highlighted item's menu
// (for a root without a text part, the root itself first), the parent hears of the menu before and
// after and may keep it shut, each command draws its item's image, a choice selects the item, and
// Left, Right and Return walk the parts and select.
TEST_F(BreadcrumbOverflowTest, TheKeyboardOpensMenusTheParentHearsOfThemAndReturnSelects)
{
    MenuWatchingCrumb crumb;
    ASSERT_TRUE(crumb.Create(CRect(20, 60, 380, 84), &m_host, kKeyboardCrumbId, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    HBREADCRUMBITEM hParent = crumb.GetRootItem();
    std::vector<HBREADCRUMBITEM> path;
    for (LPCTSTR lpszText : {L"Alpha", L"Beta", L"Gamma"})
        path.push_back(hParent = crumb.InsertItem(hParent, lpszText));
    crumb.SelectItem(path.back());
    const HIMAGELIST hImages = MakeSolidImageList(kItemImage);
    crumb.SendMessage(BCCM_SETIMAGELIST, 0, LPARAM(hImages));
    SetItemField(crumb, path[0], BCCIF_IMAGE, 0, nullptr);
    // The resting pointer stays off the control, so that only the keys move the highlight.
    MoveMouse(HostToScreen(CPoint(390, 190)));
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(150);
    crumb.SetFocus();
    PumpFor(50);

    crumb.bKeepShut = TRUE;
    Key(VK_DOWN);
    PumpFor(100);
    EXPECT_EQ(crumb.nShown, 1);
    EXPECT_EQ(crumb.nClosed, 0) << "a menu kept shut never opened";
    CRect rectWindow;
    crumb.GetWindowRect(rectWindow);
    EXPECT_EQ(crumb.ptMenu.y, rectWindow.bottom + 1);
    EXPECT_EQ(crumb.images, (std::vector<COLORREF>{COLORREF(-1), COLORREF(-1), kItemImage}));

    // The pointer outside took the highlight after the menu; Right gives it back to the root.
    crumb.bKeepShut = FALSE;
    PumpFor(100);
    Key(VK_RIGHT);
    g_overflowVisit.keys = {VK_DOWN, VK_DOWN, VK_RETURN};
    m_nTimer = ::SetTimer(nullptr, 0, 100, ReadAndTypeIntoMenu);
    Key(VK_DOWN);
    PumpFor(300);
    EXPECT_EQ(g_overflowVisit.items, (std::vector<CString>{L".", L"", L"Alpha"}));
    EXPECT_EQ(crumb.nShown, 2);
    EXPECT_EQ(crumb.nClosed, 1);
    EXPECT_EQ(crumb.GetSelectedItem(), path[0]);

    // The layout is now the root and Alpha: Right goes root, Alpha, and from the last part back to
    // the first.
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_RETURN);
    PumpFor(50);
    EXPECT_EQ(crumb.GetSelectedItem(), crumb.GetRootItem());

    crumb.DestroyWindow();
    ::ImageList_Destroy(hImages);
}

// Items with a tooltip text become tools of the tooltip window the control is given; giving a
// window again switches the tooltips off. The highlight colours answer what was set and fill a
// pressed part.
TEST_F(BreadcrumbOverflowTest, TooltipsAndHighlightColoursFollowTheirMessages)
{
    // Alpha finds no room in the narrow control; Delta, the selection, always does.
    SetItemField(m_crumb, m_path[0], BCCIF_TOOLTIP, 0, L"The first");
    SetItemField(m_crumb, m_path[3], BCCIF_TOOLTIP, 0, L"The fourth");
    HWND hwndTip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                     m_host.GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(hwndTip, nullptr);
    EXPECT_EQ(m_crumb.SendMessage(BCCM_SETTOOLTIPS, WPARAM(hwndTip)), 0);
    m_crumb.RedrawWindow();
    EXPECT_EQ(::SendMessageW(hwndTip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(HWND(m_crumb.SendMessage(BCCM_GETTOOLTIPS)), hwndTip);
    EXPECT_EQ(HWND(m_crumb.SendMessage(BCCM_SETTOOLTIPS, 0)), hwndTip);
    EXPECT_EQ(::SendMessageW(hwndTip, TTM_GETTOOLCOUNT, 0, 0), 0);
    EXPECT_EQ(HWND(m_crumb.SendMessage(BCCM_GETTOOLTIPS)), nullptr);
    ::DestroyWindow(hwndTip);

    constexpr COLORREF kFill = RGB(0, 128, 0);
    constexpr COLORREF kInk = RGB(255, 255, 0);
    EXPECT_EQ(COLORREF(m_crumb.SendMessage(BCCM_SETHILITECOLOR, 0, kFill)), COLORREF(-1));
    EXPECT_EQ(COLORREF(m_crumb.SendMessage(BCCM_SETHILITETEXTCOLOR, 0, kInk)), COLORREF(-1));
    EXPECT_EQ(COLORREF(m_crumb.SendMessage(BCCM_GETHILITECOLOR)), kFill);
    EXPECT_EQ(COLORREF(m_crumb.SendMessage(BCCM_GETHILITETEXTCOLOR)), kInk);
    Press(OverflowCentre());
    PumpFor(100);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, kInk), kChevronPixels);
    EXPECT_EQ(CountWindowPixels(m_crumb, kOverflowRect, kFill),
              kOverflowRect.Width() * kOverflowRect.Height() - kChevronPixels);
    // Released off the button: no menu.
    MoveMouse(HostToScreen(CPoint(300, 150)));
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
}

// A right-to-left window counts the arrow's place from its right edge: the menu's corner is the
// mirror of the left-to-right one, and the menu hangs from it to the left.
TEST_F(BreadcrumbOverflowTest, InARightToLeftWindowTheMenuHangsLeftFromTheMirroredArrow)
{
    constexpr int kMenuIndent = 18;
    for (const bool bRtl : {false, true})
    {
        SCOPED_TRACE(bRtl ? "right to left" : "left to right");
        MenuWatchingCrumb crumb;
        ASSERT_TRUE(crumb.Create(CRect(20, 60, 380, 84), &m_host, kKeyboardCrumbId, WS_CHILD | WS_VISIBLE,
                                 bRtl ? WS_EX_LAYOUTRTL : 0));
        const HBREADCRUMBITEM hAlpha = crumb.InsertItem(crumb.GetRootItem(), L"Alpha");
        crumb.SelectItem(crumb.InsertItem(hAlpha, L"Beta"));
        PumpFor(100);
        // Alpha's arrow, in the control's own (mirrored) client coordinates.
        CRect rectClient;
        crumb.GetClientRect(rectClient);
        CRect rectArrow;
        for (int x = rectClient.left; x < rectClient.right; ++x)
        {
            BREADCRUMBHITTEST hit{};
            hit.x = x;
            hit.y = rectClient.CenterPoint().y;
            crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
            if (hit.nPart == BCHT_ITEMARROW && hit.hItem == hAlpha)
                rectArrow = rectArrow.IsRectEmpty() ? CRect(x, 0, x + 1, 1) : CRect(rectArrow.left, 0, x + 1, 1);
        }
        ASSERT_FALSE(rectArrow.IsRectEmpty());

        g_overflowVisit = OverflowMenuVisit();
        g_overflowVisit.keys = {VK_ESCAPE};
        m_nTimer = ::SetTimer(nullptr, 0, 100, ReadAndTypeIntoMenu);
        CPoint ptArrow(rectArrow.CenterPoint().x, rectClient.CenterPoint().y);
        crumb.ClientToScreen(&ptArrow);
        Click(ptArrow);
        PumpFor(300);
        EXPECT_EQ(g_overflowVisit.items, (std::vector<CString>{L"Beta"}));
        EXPECT_EQ(crumb.nClosed, 1);

        CRect rectWindow;
        crumb.GetWindowRect(rectWindow);
        const int nCorner = rectArrow.left - kMenuIndent;
        EXPECT_EQ(crumb.ptMenu.x, bRtl ? rectWindow.right - nCorner : rectWindow.left + nCorner);
        EXPECT_EQ(crumb.ptMenu.y, rectWindow.bottom + 1);
        EXPECT_EQ(g_overflowVisit.rect.top, crumb.ptMenu.y);
        EXPECT_EQ(bRtl ? g_overflowVisit.rect.right : g_overflowVisit.rect.left, crumb.ptMenu.x);
        crumb.DestroyWindow();
    }
}

// An item that stops supplying its children on demand loses the ones it had: a selection among them
// falls back to the item, and the parent hears of it.
TEST_F(BreadcrumbOverflowTest, ASelectionAmongDroppedChildrenFallsBackToTheirParentAndIsAnnounced)
{
    MenuWatchingCrumb crumb;
    ASSERT_TRUE(crumb.Create(CRect(20, 60, 380, 84), &m_host, kKeyboardCrumbId, WS_CHILD | WS_VISIBLE));
    const HBREADCRUMBITEM hAlpha = crumb.InsertItem(crumb.GetRootItem(), L"Alpha");
    auto setDynamic = [&](BOOL bDynamic)
    {
        BREADCRUMBITEMINFO info{};
        info.mask = BCCIF_DYNAMIC;
        info.bDynamic = bDynamic;
        return crumb.SendMessage(BCCM_SETITEM, WPARAM(hAlpha), LPARAM(&info));
    };
    EXPECT_TRUE(setDynamic(TRUE));
    const HBREADCRUMBITEM hBeta = crumb.InsertItem(hAlpha, L"Beta");
    crumb.SelectItem(hBeta);
    PumpFor(50);
    crumb.nSelectionNotices = 0;

    EXPECT_TRUE(setDynamic(FALSE));
    EXPECT_EQ(crumb.GetSelectedItem(), hAlpha);
    EXPECT_EQ(crumb.nSelectionNotices, 1);
    EXPECT_EQ(crumb.SendMessage(BCCM_GETSUBITEMSCOUNT, 0, LPARAM(hAlpha)), 0);
    BREADCRUMBITEMINFO gone{};
    gone.mask = BCCIF_PARENT;
    EXPECT_EQ(crumb.SendMessage(BCCM_GETITEM, WPARAM(hBeta), LPARAM(&gone)), 0);
    PumpFor(50);
    EXPECT_EQ(crumb.nSelectionNotices, 1);
    crumb.DestroyWindow();
}

namespace breadcrumb_overflow_test
{
// What the open library menu showed of each item: its image column, its height, and the screen
// colours at the column's centre and near the four corners of an image of the awaited size centred
// there. Read while the menu tracks once the display shows the awaited image (or after two seconds);
// then the menu is closed.
struct MenuItemImage
{
    CRect rectImage;
    int nHeight = 0;
    COLORREF clrCentre = 0;
    std::vector<COLORREF> corners;
};
std::vector<MenuItemImage> g_menuImages;
COLORREF g_awaitedImage = 0;
int g_nAwaitedSize = 16;
int g_menuTicks = 0;

COLORREF ScreenPixel(CPoint point)
{
    HDC hdc = ::GetDC(nullptr);
    const COLORREF clr = ::GetPixel(hdc, point.x, point.y);
    ::ReleaseDC(nullptr, hdc);
    return clr;
}

void CALLBACK ReadMenuImagesAndClose(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || !pMenu->IsWindowVisible())
        return;
    CZUVIPopupMenuBar* pBar = pMenu->GetMenuBar();
    pBar->UpdateWindow();
    std::vector<MenuItemImage> images;
    BOOL bAwaitedShown = FALSE;
    for (int i = 0; i < pMenu->GetItemCount(); ++i)
    {
        auto* pItem = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pMenu->GetItemAt(i));
        if (pItem == nullptr || pItem->IsSeparator())
            continue;
        MenuItemImage image;
        image.rectImage = pItem->GetImageRect();
        pBar->ClientToScreen(image.rectImage);
        image.nHeight = pItem->Rect().Height();
        const CPoint ptCentre = image.rectImage.CenterPoint();
        image.clrCentre = ScreenPixel(ptCentre);
        const int nReach = g_nAwaitedSize / 2 - 2;
        for (const CSize offset :
             {CSize(-nReach, -nReach), CSize(nReach, -nReach), CSize(-nReach, nReach), CSize(nReach, nReach)})
            image.corners.push_back(ScreenPixel(ptCentre + offset));
        bAwaitedShown = bAwaitedShown || image.clrCentre == g_awaitedImage;
        images.push_back(image);
    }
    if (!bAwaitedShown && ++g_menuTicks < 40)
        return;
    ::KillTimer(nullptr, nTimer);
    g_menuImages = images;
    pMenu->SendMessage(WM_CLOSE);
}
}  // namespace breadcrumb_overflow_test

// With the library's menus the breadcrumb's menu is a library popup, whose items ask the control for
// their images: the item with an image shows it whole, the others do not. The image column and the
// rows take the size of the control's images, small or large.
TEST_F(BreadcrumbOverflowTest, ALibraryMenuShowsTheImagesOfTheItemsAtTheirSize)
{
    // The library's menus track in the application's message loop.
    CWinApp app{L"BreadcrumbMenu"};
    CZUVIContextMenuManager manager;
    const int nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    for (const int nSize : {16, 32})
    {
        SCOPED_TRACE(nSize);
        MenuWatchingCrumb crumb;
        ASSERT_TRUE(
            crumb.Create(CRect(20, 60, 380, 84), &m_host, kKeyboardCrumbId, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        HBREADCRUMBITEM hParent = crumb.GetRootItem();
        std::vector<HBREADCRUMBITEM> path;
        for (LPCTSTR lpszText : {L"Alpha", L"Beta"})
            path.push_back(hParent = crumb.InsertItem(hParent, lpszText));
        crumb.SelectItem(path.back());
        const HIMAGELIST hImages = MakeSolidImageList(kItemImage, nSize);
        crumb.SendMessage(BCCM_SETIMAGELIST, 0, LPARAM(hImages));
        SetItemField(crumb, path[0], BCCIF_IMAGE, 0, nullptr);
        MoveMouse(HostToScreen(CPoint(390, 190)));
        BringToFront(m_host.GetSafeHwnd());
        PumpFor(150);
        crumb.SetFocus();
        PumpFor(50);

        // Down opens the root's menu: the root itself (".") and its child Alpha.
        g_menuImages.clear();
        g_awaitedImage = kItemImage;
        g_nAwaitedSize = nSize;
        g_menuTicks = 0;
        m_nTimer = ::SetTimer(nullptr, 0, 50, ReadMenuImagesAndClose);
        Key(VK_DOWN);
        PumpUntil([] { return !g_menuImages.empty(); }, 4000);
        ASSERT_EQ(g_menuImages.size(), 2u);
        EXPECT_NE(g_menuImages[0].clrCentre, kItemImage) << "the root has no image";
        const MenuItemImage& alpha = g_menuImages[1];
        EXPECT_EQ(alpha.clrCentre, kItemImage) << "Alpha shows its image";
        EXPECT_EQ(alpha.corners, std::vector<COLORREF>(4, kItemImage)) << "the image is shown whole";
        EXPECT_EQ(alpha.rectImage.Width(), nSize);
        EXPECT_GE(alpha.nHeight, nSize + 4);

        crumb.DestroyWindow();
        ::ImageList_Destroy(hImages);
        PumpFor(50);
    }
    CZUVIPopupMenu::SetAnimationKind(nSavedKind);
}
