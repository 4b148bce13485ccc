// The grid's colour theme: colour entries as drawn, the brushes and pens made from the theme, the
// scroll bars' look, following the visual manager, and the fonts with what they leave behind.

#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace grid_colors_test
{
using namespace gridtest;

// A 32-bit memory DC with a white bitmap selected.
class MemoryCanvas
{
public:
    // A new memory DC starts out with a monochrome bitmap selected, so the canvas bitmap is made
    // compatible with the screen DC; made from m_dc it would hold only black and white. The white
    // fill gives every pixel a known start, so a place that nothing drew on reads as white.
    MemoryCanvas(int nWidth, int nHeight)
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, nWidth, nHeight);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, nWidth, nHeight, RGB(255, 255, 255));
    }
    // Members are destroyed in reverse order, m_bitmap before m_dc, and GDI does not delete a
    // bitmap that is still selected into a DC. Putting the old bitmap back first lets both go.
    ~MemoryCanvas() { m_dc.SelectObject(m_pOld); }
    CDC& Dc() { return m_dc; }
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

CZUVIScrollBar* Bar(CZUVIGridCtrl& grid, int nBar)
{
    // The cast is unchecked and relies on the grid making its bars as CZUVIScrollBar. A null bar
    // stays null through it, so a caller can test the result before using it.
    return static_cast<CZUVIScrollBar*>(grid.GetScrollBarCtrl(nBar));
}

LONG FontWeight(HGDIOBJ hFont)
{
    // Zeroed first because GetObjectW leaves the structure alone when the handle is bad: the
    // weight is then 0, which fails a comparison with FW_BOLD instead of reading stray memory.
    LOGFONT lf{};
    ::GetObjectW(hFont, sizeof lf, &lf);
    return lf.lfWeight;
}

class GridColorsTest : public GridFixture
{
protected:
    // Being a member of the derived fixture, the grid object is destroyed before the inherited
    // m_host that its window is a child of.
    CZUVIGridCtrl m_grid;
};
}  // namespace grid_colors_test

using namespace grid_colors_test;

TEST(GridColorEntryTest, DrawsFillGradientAndBorderOnlyWithABackground)
{
    struct Case
    {
        ZUVI_GRID_COLOR_DATA::ColorData entry;
        BOOL bNoBorder;
        BOOL bDrawn;
        COLORREF clrEdge;
        COLORREF clrInside;
    };
    const COLORREF none = kNoColor;
    const COLORREF white = RGB(255, 255, 255);
    // In each entry the first colour is the background and the last one the border. With a red
    // background and a blue border, the pixel at (0, 10) is blue and the one at (10, 10) red; with
    // bNoBorder set, the fill reaches the edge and both are red.
    const Case cases[] = {
        // A border without a background draws nothing, border included.
        {{none, none, none, 90, RGB(0, 0, 255)}, FALSE, FALSE, white, white},
        {{RGB(200, 0, 0), none, none, 90, RGB(0, 0, 255)}, FALSE, TRUE, RGB(0, 0, 255), RGB(200, 0, 0)},
        {{RGB(200, 0, 0), none, none, 90, RGB(0, 0, 255)}, TRUE, TRUE, RGB(200, 0, 0), RGB(200, 0, 0)},
    };
    for (const Case& c : cases)
    {
        // A new white canvas for each case keeps the drawing of one entry from being read as the
        // result of the next.
        MemoryCanvas canvas(20, 20);
        EXPECT_EQ(c.entry.Draw(&canvas.Dc(), CRect(0, 0, 20, 20), c.bNoBorder), c.bDrawn);
        EXPECT_EQ(canvas.Pixel(0, 10), c.clrEdge);
        EXPECT_EQ(canvas.Pixel(10, 10), c.clrInside);
    }

    // A gradient at the default 90 degrees runs from top to bottom.
    MemoryCanvas canvas(20, 40);
    const ZUVI_GRID_COLOR_DATA::ColorData gradient{RGB(0, 0, 0), none, RGB(250, 250, 250), 90, none};
    EXPECT_TRUE(gradient.Draw(&canvas.Dc(), CRect(0, 0, 20, 40)));
    const COLORREF top = canvas.Pixel(10, 1);
    const COLORREF bottom = canvas.Pixel(10, 38);
    EXPECT_NE(top, bottom);
    // Columns 2 and 17 are compared halfway down. A gradient running sideways would differ there
    // by about 15/20 of 250, far more than the tolerance of 2.
    EXPECT_TRUE(Near(canvas.Pixel(2, 20), canvas.Pixel(17, 20), 2)) << "rows are of one colour";
    // Only the lower and the higher of the two red values are checked, so the test holds whichever
    // end is the dark one. Over 40 rows from 0 to 250, row 1 lies near one end and row 38 near the
    // other, which the limits 40 and 210 allow for.
    EXPECT_EQ(std::min(GetRValue(top), GetRValue(bottom)) < 40, true);
    EXPECT_EQ(std::max(GetRValue(top), GetRValue(bottom)) > 210, true);
}

TEST(GridColorEntryTest, FullRecordFromTheBaseTakesTreeLinesFromVerticalLines)
{
    ZUVI_GRID_COLOR_DATA base;
    base.m_clrBackground = RGB(1, 2, 3);
    base.m_clrVertLine = RGB(4, 5, 6);
    base.m_SelColors.m_clrBackground = RGB(7, 8, 9);
    // Building the full record from the base copies the base's entries and gives the added ones
    // their defaults: the tree line takes the vertical line's colour, while the inactive selection
    // and the scroll bar colours stay unset. The three colours given are all different, so a
    // mixed-up copy would show.
    const CZUVIGridColors colors(base);
    EXPECT_EQ(colors.m_clrBackground, RGB(1, 2, 3));
    EXPECT_EQ(colors.m_SelColors.m_clrBackground, RGB(7, 8, 9));
    EXPECT_EQ(colors.m_clrTreeLine, RGB(4, 5, 6));
    EXPECT_EQ(colors.m_InactiveSelColors.m_clrBackground, kNoColor);
    EXPECT_EQ(colors.m_InactiveSelColors.m_nGradientAngle, 90);
    EXPECT_TRUE(colors.m_bScrollBarsThemed);
    EXPECT_EQ(colors.m_ScrollBarColors.clrBackground, kNoColor);
}

TEST_F(GridColorsTest, BrushesFollowSetColoursAndPensAlwaysExist)
{
    CreateGrid(m_grid, 2);
    // A brush exists only for a colour that is set, so code that asks for one must be ready for
    // null. The pens are returned by reference and have a handle even before a theme is given.
    EXPECT_EQ(m_grid.GetBackgroundBrush(), nullptr);
    EXPECT_EQ(m_grid.GetSelectionBrush(), nullptr);
    EXPECT_EQ(m_grid.GetGroupBrush(), nullptr);
    for (CPen* pPen :
         {&m_grid.GetHorzLinePen(), &m_grid.GetVertLinePen(), &m_grid.GetTreeLinePen(), &m_grid.GetDragMarkerPen()})
        EXPECT_NE(pPen->GetSafeHandle(), nullptr);

    CZUVIGridColors theme;
    theme.m_clrBackground = RGB(10, 20, 30);
    theme.m_SelColors.m_clrBackground = RGB(40, 50, 60);
    theme.m_clrHorzLine = RGB(70, 80, 90);
    m_grid.SetColorTheme(theme);
    ASSERT_NE(m_grid.GetBackgroundBrush(), nullptr);
    ASSERT_NE(m_grid.GetSelectionBrush(), nullptr);
    // The theme leaves the group entry unset, so its brush stays null although the other two have
    // appeared.
    EXPECT_EQ(m_grid.GetGroupBrush(), nullptr);
    LOGBRUSH lb{};
    m_grid.GetBackgroundBrush()->GetObject(sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(10, 20, 30));
    LOGPEN lp{};
    m_grid.GetHorzLinePen().GetObject(sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, RGB(70, 80, 90));
    // The sorted-column shade is the theme's background dimmed.
    EXPECT_EQ(m_grid.GetSortedColumnColor(), CZUVIDrawManager::ScaleColorChannels(RGB(10, 20, 30), .97, .97, .97));
}

TEST_F(GridColorsTest, ScrollBarsGoFlatWithThemeColoursAndBackWithout)
{
    CreateGrid(m_grid, 2);
    // This is the grid's stored style. The flat colours below override it without replacing it,
    // and it comes back as StyleNative once those colours are unset.
    m_grid.SetScrollBarsVisualStyle(FALSE);
    CZUVIGridColors flat;
    flat.m_ScrollBarColors.clrBackground = RGB(1, 100, 1);
    flat.m_ScrollBarColors.clrFace = RGB(100, 1, 1);
    m_grid.SetColorTheme(flat);
    for (int nBar : {SB_VERT, SB_HORZ})
    {
        ASSERT_NE(Bar(m_grid, nBar), nullptr);
        EXPECT_EQ(Bar(m_grid, nBar)->m_nVisualStyle, CZUVIScrollBar::StyleFlat);
        EXPECT_EQ(Bar(m_grid, nBar)->m_flatColors.clrFace, RGB(100, 1, 1));
    }

    // Not following the theme leaves every colour unset and the bars in the grid's stored style.
    m_grid.SetVisualManagerColorTheme(FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(m_grid.GetColorTheme().m_clrBackground, kNoColor);
    EXPECT_EQ(m_grid.GetColorTheme().m_ScrollBarColors.clrBackground, kNoColor);
    EXPECT_FALSE(m_grid.GetColorTheme().m_bScrollBarsThemed);
    for (int nBar : {SB_VERT, SB_HORZ})
        EXPECT_EQ(Bar(m_grid, nBar)->m_nVisualStyle, CZUVIScrollBar::StyleNative);

    m_grid.SetVisualManagerColorTheme(TRUE, TRUE, TRUE, TRUE);
    EXPECT_TRUE(m_grid.IsVisualManagerStyle());
    for (int nBar : {SB_VERT, SB_HORZ})
        EXPECT_EQ(Bar(m_grid, nBar)->m_nVisualStyle, CZUVIScrollBar::StyleThemed);
}

TEST_F(GridColorsTest, ThemeModeMessageAndSystemColourChange)
{
    CreateGrid(m_grid, 1);
    m_grid.SendMessage(RUVO_ONSETCONTROLVMMODE, 1);
    EXPECT_TRUE(m_grid.IsVisualManagerStyle());

    // A grid that follows the theme re-reads it later, through its own theme-change message.
    MSG msg;
    // Switching the mode may already have queued this message. The queue is emptied first, or a
    // leftover would satisfy the next check without the colour change doing anything.
    while (::PeekMessageW(&msg, m_grid.GetSafeHwnd(), RUVO_CHANGEVISUALMANAGER, RUVO_CHANGEVISUALMANAGER, PM_REMOVE))
    {
    }
    m_grid.SendMessage(WM_SYSCOLORCHANGE);
    // SendMessage returns after the grid has handled the colour change, so a posted message is
    // already waiting and no pumping is needed. PM_REMOVE also takes it out, which keeps it from
    // reaching the opposite check below.
    EXPECT_TRUE(
        ::PeekMessageW(&msg, m_grid.GetSafeHwnd(), RUVO_CHANGEVISUALMANAGER, RUVO_CHANGEVISUALMANAGER, PM_REMOVE));

    m_grid.SendMessage(RUVO_ONSETCONTROLVMMODE, 0);
    EXPECT_FALSE(m_grid.IsVisualManagerStyle());
    m_grid.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_FALSE(
        ::PeekMessageW(&msg, m_grid.GetSafeHwnd(), RUVO_CHANGEVISUALMANAGER, RUVO_CHANGEVISUALMANAGER, PM_REMOVE));
}

TEST_F(GridColorsTest, FontsDeriveFromTheHostFont)
{
    CreateGrid(m_grid, 1);
    // Without a host font the grid draws with the library's font.
    EXPECT_EQ(HGDIOBJ(m_grid.SendMessage(WM_GETFONT)), ZUVIGlobalData.regularFont.GetSafeHandle());

    CFont host;
    // WM_SETFONT passes a bare handle that stays the sender's property, so this font has to
    // outlive the grid window's use of it. That is why the window is destroyed at the end of the
    // test, while the font still exists.
    host.CreatePointFont(90, L"Arial");
    m_grid.SendMessage(WM_SETFONT, WPARAM(host.GetSafeHandle()), TRUE);
    // At zoom 1 no zoomed font exists and the host font is the grid's font.
    EXPECT_EQ(HGDIOBJ(m_grid.SendMessage(WM_GETFONT)), host.GetSafeHandle());
    // Both arguments give the very same CFont at zoom 1, not merely an equal one.
    EXPECT_EQ(m_grid.GetBoldFont(TRUE), m_grid.GetBoldFont(FALSE));
    EXPECT_EQ(FontWeight(m_grid.GetBoldFont()->GetSafeHandle()), FW_BOLD);
    LOGFONT lfHost{};
    LOGFONT lfUnderline{};
    host.GetLogFont(&lfHost);
    m_grid.GetUnderlineFont()->GetLogFont(&lfUnderline);
    EXPECT_TRUE(lfUnderline.lfUnderline);
    // Equal height shows that the underlined font is derived from the host font, with only the
    // underline added.
    EXPECT_EQ(lfUnderline.lfHeight, lfHost.lfHeight);
    EXPECT_EQ(FontWeight(m_grid.GetBoldUnderlineFont()->GetSafeHandle()), FW_BOLD);

    CClientDC dc(&m_grid);
    const HGDIOBJ hBefore = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    // SetDCFont returns the font that was selected before. SelectBoldFont then replaces the host
    // font, so only this first result leads back to the DC's original state.
    CFont* pOld = m_grid.SetDCFont(&dc);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), host.GetSafeHandle());
    m_grid.SelectBoldFont(&dc);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), m_grid.GetBoldFont()->GetSafeHandle());
    dc.SelectObject(pOld);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hBefore);
    m_grid.DestroyWindow();
}

TEST_F(GridColorsTest, AlternateRowsAreTheEvenIndexes)
{
    CreateGrid(m_grid, 1);
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(AddTextRow(m_grid, {L"x"}));
    m_grid.AdjustLayout();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_grid.OnAlternateRow(rows[size_t(i)]), i % 2 == 0) << i;
}

TEST_F(GridColorsTest, ThemesAndFontsLeaveNoGdiObjectsBehind)
{
    // The host and the font are made before the count begins, so that only objects belonging to
    // the grid's own life inside the lambda can be counted as left over.
    ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 400, 300)));
    CFont host;
    host.CreatePointFont(90, L"Arial");
    const long nLeft = GdiObjectsLeftBehind(
        [&]
        {
            CZUVIGridCtrl grid;
            grid.InsertColumn(0, L"A", 80);
            ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &m_host, kGridId));
            CZUVIGridColors theme;
            theme.m_clrBackground = RGB(1, 1, 1);
            theme.m_GroupColors.m_clrBackground = RGB(2, 2, 2);
            theme.m_SelColors.m_clrBackground = RGB(3, 3, 3);
            grid.SetColorTheme(theme);
            // The same theme is applied twice on purpose: the brushes and pens of the first round
            // have to be released when the second round replaces them.
            grid.SetColorTheme(theme);
            grid.SendMessage(WM_SETFONT, WPARAM(host.GetSafeHandle()), TRUE);
            grid.DestroyWindow();
        });
    // Only growth counts as a leak, so a fall in the number of objects is accepted as well.
    EXPECT_LE(nLeft, 0);
}

TEST_F(GridColorsTest, RemovingEveryRowOrSwitchingToVirtualModeKeepsPensBrushesAndFonts)
{
    CreateGrid(m_grid, 2);
    CZUVIGridColors theme;
    theme.m_clrBackground = RGB(10, 20, 30);
    theme.m_clrHorzLine = RGB(70, 80, 90);
    m_grid.SetColorTheme(theme);
    AddTextRow(m_grid, {L"a", L"b"});
    // The objects' types are asked for, not just their handles: GetObjectType returns 0 for a
    // deleted object, while a stale handle would still compare unequal to null. A failed ASSERT
    // leaves only this lambda, so the next step is still run.
    const auto expectDrawingObjects = [this](const char* step)
    {
        for (CPen* pPen :
             {&m_grid.GetHorzLinePen(), &m_grid.GetVertLinePen(), &m_grid.GetTreeLinePen(), &m_grid.GetDragMarkerPen()})
            EXPECT_EQ(::GetObjectType(pPen->GetSafeHandle()), DWORD(OBJ_PEN)) << step;
        LOGPEN lp{};
        m_grid.GetHorzLinePen().GetObject(sizeof lp, &lp);
        EXPECT_EQ(lp.lopnColor, RGB(70, 80, 90)) << step;
        ASSERT_NE(m_grid.GetBackgroundBrush(), nullptr) << step;
        EXPECT_EQ(::GetObjectType(m_grid.GetBackgroundBrush()->GetSafeHandle()), DWORD(OBJ_BRUSH)) << step;
        ASSERT_NE(m_grid.GetBoldFont(), nullptr) << step;
        EXPECT_EQ(FontWeight(m_grid.GetBoldFont()->GetSafeHandle()), FW_BOLD) << step;
    };
    m_grid.RemoveAll();
    expectDrawingObjects("RemoveAll");
    // This step starts from the grid that RemoveAll has already emptied, so the objects must have
    // survived both calls in a row.
    m_grid.EnableVirtualMode();
    expectDrawingObjects("EnableVirtualMode");
}
