// The header draws every face through the theme (raised, hot under the mouse, pressed only while
// the pointer stays on the pressed item), marks the sorted columns, and still resizes its items by
// a real drag of a divider.
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace header_ctrl_test
{
// The colours all differ from each other and from the white background, so a single pixel tells
// which face was drawn.
constexpr COLORREF kHeaderFace = RGB(0, 200, 0);
constexpr COLORREF kHeaderHot = RGB(0, 0, 220);
constexpr COLORREF kHeaderPressed = RGB(230, 200, 0);
constexpr COLORREF kHeaderArrow = RGB(210, 0, 0);
constexpr UINT kHeaderId = 77;
constexpr int kItemWidth = 100;
constexpr int kHeaderHeight = 24;

// Item faces filled by their state, arrows in one colour.
class HeaderColouringTheme : public CZUVIVisualManager
{
    // The manager is installed by its runtime class, which needs dynamic creation.
    DECLARE_DYNCREATE(HeaderColouringTheme)
public:
    void OnFillHeaderCtrlBackground(CZUVIHeaderCtrl*, CDC* pDC, CRect rect) override
    {
        pDC->FillSolidRect(rect, RGB(255, 255, 255));
    }
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bPressed, BOOL bHighlighted) override
    {
        // Pressed is tested before hot, so an item that is both gets the pressed colour.
        pDC->FillSolidRect(rect, bPressed ? kHeaderPressed : bHighlighted ? kHeaderHot : kHeaderFace);
    }
    void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl*, CDC* pDC, CRect rect, BOOL) override
    {
        pDC->FillSolidRect(rect, kHeaderArrow);
    }
    BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL, int, BOOL, BOOL) override
    {
        if (s_bThemeDrawsChecks)
            pDC->FillSolidRect(rect, kThemeCheck);
        // The result tells the caller whether the box was drawn; on FALSE nothing has been painted
        // and the library's own drawing takes over through OnDrawCheckBoxEx.
        return s_bThemeDrawsChecks;
    }
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int, BOOL, BOOL, BOOL) override
    {
        pDC->FillSolidRect(rect, kLibraryCheck);
    }
    static constexpr COLORREF kThemeCheck = RGB(120, 0, 120);
    static constexpr COLORREF kLibraryCheck = RGB(0, 120, 120);
    // Static because the tests hold no pointer to the manager instance. It outlives a test, so
    // whoever sets it must put it back.
    static inline BOOL s_bThemeDrawsChecks = FALSE;
};
IMPLEMENT_DYNCREATE(HeaderColouringTheme, CZUVIVisualManager)

class HeaderCtrlTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        // The theme is in place before the header exists, so the header's first paint already uses
        // it.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(HeaderColouringTheme));
        ASSERT_TRUE(m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ,
                                    CRect(10, 10, 390, 10 + kHeaderHeight), &m_host, kHeaderId));
        ::SetCursorPos(5, 1000);
        // The cursor has just been parked away from the header, so no item starts out hot; pumping
        // lets the header settle in that state.
        PumpFor(50);
    }
    void TearDown() override
    {
        m_header.DestroyWindow();
        // Takes the colouring theme away again once the header is gone, so that later tests do not
        // draw with it.
        CZUVIVisualManager::SetDefaultManager(nullptr);
        HostedTest::TearDown();
    }

    // Each item is 100 wide and the header 380, so three items end at 300 and leave a strip
    // without items.
    void AddItems(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
        {
            HDITEMW item = {};
            item.mask = HDI_WIDTH | HDI_FORMAT;
            item.cxy = kItemWidth;
            item.fmt = HDF_LEFT;
            m_header.InsertItem(i, &item);
        }
        m_header.RedrawWindow();
        PumpFor(50);
    }

    CRect ItemRect(int nItem)
    {
        CRect rect;
        m_header.GetItemRect(nItem, rect);
        return rect;
    }
    // A point on the left part of an item, away from any sort arrow.
    CPoint ItemPoint(int nItem) { return ItemRect(nItem).TopLeft() + CSize(20, kHeaderHeight / 2); }
    CPoint ToScreen(CPoint point)
    {
        m_header.ClientToScreen(&point);
        return point;
    }

    CZUVIHeaderCtrl m_header;
};

}  // namespace header_ctrl_test

using namespace header_ctrl_test;

TEST_F(HeaderCtrlTest, AHeaderWithoutItemsIsOneFaceAndTheRestRightOfTheItemsToo)
{
    EXPECT_EQ(ClientPixel(m_header, CPoint(5, 5)), kHeaderFace);
    EXPECT_EQ(ClientPixel(m_header, CPoint(370, 12)), kHeaderFace);
    AddItems(2);
    // Two items end at 200, so x = 260 lies in the remainder, which must have the face colour and
    // not the white background.
    EXPECT_EQ(ClientPixel(m_header, CPoint(2 * kItemWidth + 60, 12)), kHeaderFace);
}

TEST_F(HeaderCtrlTest, TheItemUnderTheMouseIsHotUntilTheMouseLeaves)
{
    AddItems(3);
    MoveMouse(ToScreen(ItemPoint(1)));
    PumpFor(50);
    EXPECT_EQ(m_header.GetHotItem(), 1);
    EXPECT_EQ(ClientPixel(m_header, ItemPoint(1)), kHeaderHot);
    EXPECT_EQ(ClientPixel(m_header, ItemPoint(0)), kHeaderFace);

    // This client point is far below the 24 pixel high header.
    MoveMouse(ToScreen(CPoint(200, 150)));
    // The header learns that the mouse has left some time after the move, so the test waits for
    // the hot item to clear instead of reading it at once.
    ASSERT_TRUE(PumpUntil([this] { return m_header.GetHotItem() == -1; }));
    EXPECT_EQ(ClientPixel(m_header, ItemPoint(1)), kHeaderFace);
}

TEST_F(HeaderCtrlTest, APressedItemLooksPressedOnlyWhileThePointerStaysOnIt)
{
    AddItems(3);
    Press(ToScreen(ItemPoint(1)));
    EXPECT_EQ(ClientPixel(m_header, ItemPoint(1)), kHeaderPressed);
    MoveMouse(ToScreen(ItemPoint(2)));
    m_header.RedrawWindow();
    // With the button still down, only the absence of the pressed look is required; the plain face
    // is required after the release.
    EXPECT_NE(ClientPixel(m_header, ItemPoint(1)), kHeaderPressed);
    Release(ToScreen(ItemPoint(2)));
    EXPECT_EQ(ClientPixel(m_header, ItemPoint(1)), kHeaderFace);
}

TEST_F(HeaderCtrlTest, OnlyTheMarkedColumnShowsTheSortArrowInTheSquareAtItsRightEnd)
{
    AddItems(3);
    m_header.SetSortColumn(0);
    // Marking column 2 takes the mark from column 0, whose state falls back to 0. FALSE gives the
    // state -1.
    m_header.SetSortColumn(2, FALSE);
    PumpFor(50);
    EXPECT_EQ(m_header.GetColumnState(0), 0);
    EXPECT_EQ(m_header.GetColumnState(2), -1);
    // The square is the item less 5 pixels all round, its height less 0.134 of its side at the top
    // and at the bottom.
    const CRect rectItem = ItemRect(2);
    const int nSide = rectItem.Height() - 10;
    // With a height of 24 the side is 14 and the inset int(1.876) = 1, so the arrow starts at y =
    // 6 and its middle is at x = 300 - 5 - 7 = 288. The pixel above, at y = 5, must still be face.
    const int nInset = int(nSide * 0.134);
    const CPoint arrowTop(rectItem.right - 5 - nSide / 2, rectItem.top + 5 + nInset);
    EXPECT_EQ(ClientPixel(m_header, arrowTop), kHeaderArrow);
    EXPECT_EQ(ClientPixel(m_header, arrowTop - CSize(0, 1)), kHeaderFace);
    EXPECT_EQ(ClientPixel(m_header, CPoint(ItemRect(0).right - 5 - nSide / 2, arrowTop.y)), kHeaderFace);
}

TEST_F(HeaderCtrlTest, DraggingADividerResizesTheItem)
{
    AddItems(3);
    // The divider sits where item 0 ends, at x = 100, and is dragged to 140.
    const CPoint divider(ItemRect(0).right, kHeaderHeight / 2);
    Drag(ToScreen(divider), ToScreen(divider + CSize(40, 0)));
    PumpFor(100);
    EXPECT_NEAR(ItemRect(0).Width(), kItemWidth + 40, 2);
    // The neighbour is moved along, not narrowed.
    EXPECT_EQ(ItemRect(1).Width(), kItemWidth);
    // x = 120 lay in item 1 before the drag and lies in item 0 now, so the widened part must be
    // painted as a face too.
    EXPECT_EQ(ClientPixel(m_header, ItemRect(0).TopLeft() + CSize(kItemWidth + 20, 12)), kHeaderFace);
}

// An item's check box is the theme's own when the theme draws one, else the library's.
TEST_F(HeaderCtrlTest, ACheckBoxItemTakesTheThemesCheckBoxBeforeTheLibrarys)
{
    // The header shows check boxes only with this style; HDF_CHECKBOX on the item then asks for
    // one.
    m_header.ModifyStyle(0, HDS_CHECKBOXES);
    HDITEMW item = {};
    item.mask = HDI_WIDTH | HDI_FORMAT;
    item.cxy = kItemWidth;
    item.fmt = HDF_LEFT | HDF_CHECKBOX;
    m_header.InsertItem(0, &item);
    const CSize size = CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize();
    // The box is expected to start 2 pixels in from the item's left edge, so its middle is half
    // its width further on.
    const CPoint centre(ItemRect(0).left + 2 + size.cx / 2, kHeaderHeight / 2);
    for (const BOOL bTheme : {TRUE, FALSE})
    {
        HeaderColouringTheme::s_bThemeDrawsChecks = bTheme;
        // Changing the static flag repaints nothing by itself, so each round draws the header anew
        // before reading the pixel.
        m_header.RedrawWindow();
        EXPECT_EQ(ClientPixel(m_header, centre),
                  bTheme ? HeaderColouringTheme::kThemeCheck : HeaderColouringTheme::kLibraryCheck)
            << bTheme;
    }
    HeaderColouringTheme::s_bThemeDrawsChecks = FALSE;
}
