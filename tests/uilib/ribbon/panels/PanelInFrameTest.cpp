// Panels in a real ribbon: a frame narrowed until panels collapse to buttons, and widened again;
// the panels' names in their caption strips, in the themes.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"
#include "uilib/themes/office2007/ZUVIVisualManager2007.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"
#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include <algorithm>

namespace panel_in_frame_test
{
using ribbontest::CRibbonTestFrame;

// The tests here drive panels through a real ribbon frame, because collapsing and caption drawing
// depend on the window's width and on the installed theme. One test narrows and widens the frame
// and counts collapsed panels; the other installs each theme in turn, redraws, and reads pixels
// back from the window to see that the names are drawn. Every width change goes through a helper
// that also lets the frame settle, so the rectangles are read after layout. The visual manager is
// shared state and is set back at the end.
int CollapsedPanels(CZUVIRibbonCategory& category)
{
    int nCollapsed = 0;
    for (int i = 0; i < category.GetPanelCount(); i++)
        nCollapsed += category.GetPanel(i)->IsCollapsed() ? 1 : 0;
    return nCollapsed;
}

// Only the width varies; the height stays at 420 and SWP_NOMOVE makes the two zero coordinates
// irrelevant. Settling afterwards lets the new layout finish before a caller reads rectangles.
void ResizeFrame(CRibbonTestFrame& frame, int nWidth)
{
    frame.SetWindowPos(nullptr, 0, 0, nWidth, 420, SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame, 150);
}

TEST(PanelInFrame, NarrowingTheFrameCollapsesPanelsToButtonsAndWideningExpandsThem)
{
    CRibbonTestFrame frame;
    ASSERT_TRUE(frame.CreateRibbonFrame());
    CZUVIRibbonCategory& home = *frame.Home();
    CZUVIRibbonPanel* pStyles = home.AddPanel(L"Styles");
    // Six more buttons, with ids 0x8900 to 0x8905, add enough content that 320 pixels cannot show
    // every panel in full.
    for (UINT i = 0; i < 6; i++)
        pStyles->Add(new CZUVIRibbonButton(0x8900 + i, L"Style", -1, 0));
    // The panel was added after the ribbon had been created, so the layout has to be computed
    // again to include it.
    frame.Ribbon().RecalcLayout();

    ResizeFrame(frame, 760);
    ASSERT_EQ(0, CollapsedPanels(home)) << "a wide frame shows every panel";

    ResizeFrame(frame, 320);
    ASSERT_FALSE(home.GetRect().IsRectEmpty()) << "the ribbon still shows its panels";
    // Without this the loop below could skip every panel and pass without checking anything.
    ASSERT_GT(CollapsedPanels(home), 0);
    for (int i = 0; i < home.GetPanelCount(); i++)
    {
        CZUVIRibbonPanel* pPanel = home.GetPanel(i);
        if (!pPanel->IsCollapsed())
            continue;
        // A collapsed panel is nothing but its button: the button fills the panel's rectangle and
        // the elements have none.
        EXPECT_EQ(pPanel->GetRect(), pPanel->GetDefaultButton().GetRect()) << i;
        for (int j = 0; j < pPanel->GetCount(); j++)
            EXPECT_TRUE(pPanel->GetElement(j)->GetRect().IsRectEmpty()) << i << " " << j;
    }

    ResizeFrame(frame, 760);
    EXPECT_EQ(0, CollapsedPanels(home)) << "widening expands them again";
    frame.DestroyWindow();
}

// Pixels of a client rectangle of a window, as they are on the screen, that stand out from the
// rectangle's most common colour: the strokes of a text written on a plain strip.
int Strokes(CWnd& wnd, const CRect& rect)
{
    // Reading through a client DC gives what is on the screen, so the window has to be visible, in
    // front and already painted.
    CClientDC dc(&wnd);
    std::map<COLORREF, int> counts;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            counts[dc.GetPixel(x, y)]++;
    // An empty rectangle counts no pixels, and max_element would then return end(), which must not
    // be dereferenced.
    if (counts.empty())
        return 0;
    const COLORREF clrBack =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int nStrokes = 0;
    for (const auto& [clr, n] : counts)
    {
        // The distance is the sum of the three channel differences. Black on white gives 765 and
        // counts; a grey of 225 on white gives 90 and does not, so faint shading is not taken for
        // text.
        const int nDistance = std::abs(GetRValue(clr) - GetRValue(clrBack)) +
                              std::abs(GetGValue(clr) - GetGValue(clrBack)) +
                              std::abs(GetBValue(clr) - GetBValue(clrBack));
        nStrokes += nDistance > 100 ? n : 0;
    }
    return nStrokes;
}

// Every panel's name shows whole in the strip along its bottom, inside the bar's visible area, in
// every theme; the launch button is a square at the strip's right end.
TEST(PanelInFrame, PanelNamesShowWholeInTheirCaptionStripsInEveryTheme)
{
    const struct
    {
        const char* what;
        CRuntimeClass* theme;
        void (*setStyle)();
    } themes[] = {
        {"base", nullptr, [] {}},
        {"Office 2003", RUNTIME_CLASS(CZUVIVisualManager2003), [] {}},
        {"Office 2007 blue", RUNTIME_CLASS(CZUVIVisualManager2007),
         [] { CZUVIVisualManager2007::SetStyle(CZUVIVisualManager2007::VS2007_LunaBlue); }},
        {"VS 2012 light", RUNTIME_CLASS(CZUVIVisualManagerVS2012),
         [] { CZUVIVisualManagerVS2012::SetStyle(CZUVIVisualManagerVS2012::Light); }},
        {"Office 2016 colourful", RUNTIME_CLASS(CZUVIVisualManager2016),
         [] { CZUVIVisualManager2016::SetStyle(CZUVIVisualManager2016::Colorful); }},
    };
    for (const auto& t : themes)
    {
        // The style is chosen before the manager is installed, so that the frame created next is
        // built with both in place.
        t.setStyle();
        CZUVIVisualManager::SetDefaultManager(t.theme);
        CRibbonTestFrame frame;
        ASSERT_TRUE(frame.CreateRibbonFrame()) << t.what;
        CZUVIRibbonPanel& clipboard = *frame.Home()->GetPanel(0);
        // The launch button needs an id to be given a place, and it is set before RecalcAll so
        // that this layout already includes it.
        clipboard.GetLaunchButton().SetID(0x8950);
        frame.Ribbon().RecalcAll(TRUE);
        ResizeFrame(frame, 760);
        BringToFront(frame.GetSafeHwnd());
        // The redraw is immediate and covers child windows, so the pixels read below belong to the
        // current theme.
        frame.Ribbon().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
        PumpFor(100);

        CRect rectBar;
        frame.Ribbon().GetClientRect(rectBar);
        CClientDC dc(&frame.Ribbon());
        // The ribbon's own font must be selected before measuring, or the height would be that of
        // the DC's default font.
        CZUVIFontSelector font(dc, frame.Ribbon().GetFont());
        const int nTextHeight = dc.GetTextExtent(L"Clipboard").cy;
        for (int i = 0; i < frame.Home()->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel& panel = *frame.Home()->GetPanel(i);
            const CRect rectCaption = panel.GetCaptionRect();
            ASSERT_FALSE(panel.IsCollapsed()) << t.what << " " << i;
            EXPECT_GE(rectCaption.Height(), nTextHeight) << t.what << " " << i;
            EXPECT_EQ(rectCaption.bottom, panel.GetRect().bottom) << t.what << " " << i;
            EXPECT_LE(rectCaption.bottom, rectBar.bottom) << t.what << " " << i;
            // Elements must end above the strip, otherwise they would cover the name.
            for (int j = 0; j < panel.GetCount(); j++)
                EXPECT_LE(panel.GetElement(j)->GetRect().bottom, rectCaption.top) << t.what << " " << i << " " << j;
            // Both halves of the line of text are drawn: the name is not cut by the bar's edge.
            const CPoint middle = rectCaption.CenterPoint();
            // The two rectangles cover the line of text above and below the strip's middle. With a
            // strip from 100 to 120 and a text height of 13, they run from 104 to 110 and from 110
            // to 116.
            const CRect rectTop(rectCaption.left, middle.y - nTextHeight / 2, rectCaption.right, middle.y);
            const CRect rectBottom(rectCaption.left, middle.y, rectCaption.right, middle.y + nTextHeight / 2);
            EXPECT_GT(Strokes(frame.Ribbon(), rectTop), 10) << t.what << " " << i;
            EXPECT_GT(Strokes(frame.Ribbon(), rectBottom), 10) << t.what << " " << i;
        }
        const CRect rectLaunch = clipboard.GetLaunchButton().GetRect();
        CRect rectInside;
        EXPECT_FALSE(rectLaunch.IsRectEmpty()) << t.what;
        // An intersection equal to the button's own rectangle means that the button lies wholly
        // inside the strip.
        EXPECT_TRUE(rectInside.IntersectRect(rectLaunch, clipboard.GetCaptionRect()) && rectInside == rectLaunch)
            << t.what;
        EXPECT_LE(clipboard.GetCaptionRect().right - rectLaunch.right, 4) << t.what;
        // Unlike the rest of the caption, the launch button is hit even when the second argument
        // is FALSE.
        EXPECT_EQ(&clipboard.GetLaunchButton(), clipboard.HitTest(rectLaunch.CenterPoint(), FALSE)) << t.what;
        frame.DestroyWindow();
    }
    // The default manager outlives this test, so the base one is put back for the tests that run
    // later.
    CZUVIVisualManager::SetDefaultManager(nullptr);
}
}  // namespace panel_in_frame_test
