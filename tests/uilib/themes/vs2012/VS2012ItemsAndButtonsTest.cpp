// The Visual Studio 2012 family's disabled check list entries, the text editor's outline button and
// the fills of a tab window's own buttons.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

namespace vs2012items
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;
using ItemsPaper = PaintTest<80, 60>;

// A hidden parent for the controls a test creates.
class CHost : public CWnd
{
public:
    // The system's STATIC class needs no registration, and without WS_VISIBLE the popup never
    // shows on screen.
    CHost() { CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0); }
    // The window is destroyed here, while the object is still a CHost. Windows destroys child
    // windows along with their parent, so controls should be declared after the host and thus go
    // first.
    ~CHost() override { DestroyWindow(); }
};

TEST_F(ItemsPaper, ADisabledCheckListEntryNeverTakesTheAccent)
{
    CHost host;
    CZUVICheckListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), &host, 1));
    list.AddString(L"On");
    list.AddString(L"Off");
    list.EnableItem(1, FALSE, FALSE);
    // The two entries are drawn ten rows apart, so a fill or frame that spills over one rectangle
    // cannot colour the samples taken in the other.
    const CRect enabledRect(0, 0, 80, 20), disabledRect(0, 30, 80, 50);

    EXPECT_EQ(theme.OnFillListBoxItem(&dc, &list, 0, enabledRect, FALSE, TRUE), theme.GetAccentTextColor());
    // Both entries are drawn as selected, which leaves the disabled state as the only difference.
    // The disabled one returns no colour of its own instead of the accent's text colour.
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, &list, 1, disabledRect, FALSE, TRUE), kNoColor);
    EXPECT_EQ(At(40, 10), kAccent) << "the enabled selection is the accent's";
    EXPECT_EQ(At(40, 40), g.barFaceColor);
    EXPECT_EQ(At(0, 40), theme.m_clrHighlight) << "framed in the highlight";
    // Together with the left edge above, the last pixel inside the rectangle (column 79, row 49)
    // shows that the frame runs along the inner edge, not outside it.
    EXPECT_EQ(At(79, 49), theme.m_clrHighlight);

    // The selected drawing has to be wiped first, because the check below demands that all 80 by
    // 20 = 1600 pixels are still paper.
    dib.Fill(kThemePaper);
    theme.OnFillListBoxItem(&dc, &list, 1, disabledRect, FALSE, FALSE);
    EXPECT_EQ(Count(kThemePaperColor, disabledRect), disabledRect.Width() * disabledRect.Height())
        << "a disabled entry at rest is left alone";
}

using ItemsPaper2019 = PaintTest<80, 60, CZUVIVisualManagerVS2019>;

TEST_F(ItemsPaper2019, TheBluePaletteShowsADisabledSelectedEntryOnTheBarFace)
{
    CHost host;
    CZUVICheckListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), &host, 1));
    list.AddString(L"On");
    list.AddString(L"Off");
    list.EnableItem(1, FALSE, FALSE);
    UsePalette(VS2012::Blue);
    theme.OnFillListBoxItem(&dc, &list, 0, CRect(0, 0, 80, 20), FALSE, TRUE);
    theme.OnFillListBoxItem(&dc, &list, 1, CRect(0, 30, 80, 50), FALSE, TRUE);
    // The enabled entry acts as a control: if the bar face were used for any selected entry, the
    // check on the disabled one would prove nothing.
    EXPECT_NE(At(40, 10), g.barFaceColor) << "the enabled selection keeps its own colour";
    EXPECT_EQ(At(40, 40), g.barFaceColor);
}

TEST_F(ItemsPaper, TheOutlineButtonIsOneRecolouredBoxCentredInItsRectangle)
{
    const CRect cell(10, 10, 70, 50);
    // The box position follows from the cell of 60 by 40: (60 - 12) / 2 = 24 pixels in from the
    // left gives 34, and (40 - 14) / 2 = 13 down from the top gives 23.
    theme.OnDrawTextEditorOutlineButton(&dc, cell, nullptr);
    // a 12 x 14 box in the middle of the cell, nothing outside it
    const CRect box(34, 23, 46, 37);
    // Subtracting the paper left inside the box cancels any gaps in the picture. What remains must
    // be the whole surroundings, 2400 - 168 = 2232 pixels, so one stray pixel outside the box
    // fails.
    EXPECT_EQ(Count(kThemePaperColor, cell) - Count(kThemePaperColor, box),
              cell.Width() * cell.Height() - box.Width() * box.Height());
    EXPECT_GT(Count(g.barTextColor, box), 20) << "white strokes take the bar text colour";
    EXPECT_GT(Count(g.barLightColor, box), 20) << "the black face takes the bar light colour";

    // the picture is read and recoloured once; later buttons reuse it without leaking
    const DWORD nObjects = GdiObjectCount();
    // The count above was taken after the first drawing, so objects kept for reuse are already in
    // it and repeated drawing must add none.
    for (int i = 0; i < 5; ++i)
        theme.OnDrawTextEditorOutlineButton(&dc, cell, nullptr);
    EXPECT_EQ(GdiObjectCount(), nObjects);

    dib.Fill(kThemePaper);
    // Eight by eight is smaller than the box in both directions, so drawing at full size would run
    // past column 8 into the area counted next.
    theme.OnDrawTextEditorOutlineButton(&dc, CRect(0, 0, 8, 8), nullptr);
    EXPECT_EQ(Count(kThemePaperColor, CRect(8, 0, 80, 60)), 72 * 60) << "a small cell shrinks the box to fit";
}

// A tab window whose close button a test can reach.
class CButtonTabs : public CZUVITabWnd
{
public:
    using CZUVITabWnd::m_btnClose;
};

class VS2012TabButtonTest : public ItemsPaper
{
protected:
    // A tab window of the style with a plain button of its own beside its close button.
    void CreateTabs(int nStyle, BOOL bDocuments)
    {
        // An ASSERT in a helper returns only from the helper, not from the test that called it, so
        // after a failed creation the test body still runs on.
        ASSERT_TRUE(tabs.Create(nStyle, CRect(0, 0, 300, 100), &host, 2, CZUVIBaseTabWnd::LOCATION_TOP, TRUE));
        tabs.SetMDITabGroup(bDocuments);
        ASSERT_TRUE(other.Create(L"", WS_CHILD, CRect(0, 0, 20, 20), &tabs, 77));
    }
    COLORREF FillOf(CZUVIButton& button, BOOL bHot, BOOL bPushed)
    {
        // Both states are set on each call, so nothing carries over from the previous one. The
        // theme gets a fixed square to fill, and the button's real position plays no part in the
        // sample.
        button.SetHighlighted(bHot);
        button.SetPushed(bPushed);
        dib.Fill(kThemePaper);
        theme.OnFillTabButton(&dc, CRect(0, 0, 20, 20), &button);
        return At(10, 10);
    }

    // The order of these members matters: they are destroyed in reverse, so the button goes before
    // the tab window it belongs to, and the host window last.
    CHost host;
    CButtonTabs tabs;
    CZUVIButton other;
};

TEST_F(VS2012TabButtonTest, ButtonsOfTabsThatMayCarryColoursKeepToTheStripsFace)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, FALSE);
    ASSERT_TRUE(tabs.IsStyle3());
    EXPECT_EQ(FillOf(tabs.m_btnClose, TRUE, FALSE), theme.m_clrHighlight) << "a hot close button";
    EXPECT_EQ(FillOf(other, TRUE, TRUE), xptest::BrushColor(theme.m_brMenuItemPressed))
        << "any other hot button takes the pressed menu tint, pushed or not";
    EXPECT_EQ(FillOf(tabs.m_btnClose, FALSE, FALSE), g.barFaceColor);
    EXPECT_EQ(FillOf(other, FALSE, FALSE), g.barFaceColor);
}

TEST_F(VS2012TabButtonTest, DocumentAndFlatTabsTintOnlyTheHotButton)
{
    // The resting brush is a pointer to a member, so the table can name a brush without reading
    // it. It is looked up in the theme when the case runs, and a null pointer means that the bar
    // face is expected.
    const struct
    {
        int nStyle;
        BOOL bDocuments;
        CBrush VS2012::*restBrush;  // the Office XP look at rest
    } cases[] = {{CZUVITabWnd::STYLE_3D, TRUE, &VS2012::m_brTabBack}, {CZUVITabWnd::STYLE_FLAT, FALSE, nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nStyle);
        CreateTabs(c.nStyle, c.bDocuments);
        EXPECT_EQ(FillOf(other, TRUE, FALSE), theme.m_clrHighlight);
        EXPECT_EQ(FillOf(other, TRUE, TRUE), theme.m_clrHighlightDn);
        EXPECT_EQ(FillOf(other, FALSE, FALSE),
                  c.restBrush != nullptr ? xptest::BrushColor(theme.*c.restBrush) : g.barFaceColor);
        // Both windows are closed at the end of each pass, child first, because CreateTabs creates
        // them again on the same objects and a CWnd that still has a window cannot be created
        // anew.
        other.DestroyWindow();
        tabs.DestroyWindow();
    }
}

TEST_F(VS2012TabButtonTest, TheBluePaletteKeepsTheOlderLook)
{
    CreateTabs(CZUVITabWnd::STYLE_3D, FALSE);
    UsePalette(VS2012::Blue);
    // Only the pressed menu tint is ruled out. The sample is one pixel of the older look, whose
    // exact colour is left open.
    EXPECT_NE(FillOf(other, TRUE, FALSE), xptest::BrushColor(theme.m_brMenuItemPressed))
        << "the older theme's gradient, not the pressed menu tint";
}
}  // namespace vs2012items
