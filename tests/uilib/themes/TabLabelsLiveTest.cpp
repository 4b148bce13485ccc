// Tab labels on a live tab window under several themes: a label keeps a margin from its tab's left
// edge, and a theme that pads its tabs itself still shows the whole label.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

#include <array>

namespace tablabels
{
using App = CZUVIWinApp;

// No theme draws a label in pure red unless told to.
constexpr COLORREF kInk = RGB(255, 0, 0);
// A marker rather than a theme id: UseTheme catches it before anything reaches AddVisualTheme.
constexpr int kBaseTheme = -1;

struct LabelCase
{
    // Serves both as the prefix of failure messages and, with its punctuation replaced, as the
    // test's name, so two rows must not differ in punctuation alone.
    const char* name;
    int nTheme;
    int nStyle;
    BOOL bCloseOnActiveTab = FALSE;
};

class TabLabelsLiveTest : public themelive::ToolbarFrameTest, public testing::WithParamInterface<LabelCase>
{
protected:
    TabLabelsLiveTest() : ToolbarFrameTest(L"TabLabelsLiveTest") {}
    // The base look is set by its runtime class, every other one by id through the application.
    // Nothing is undone here, since the fixture's TearDown puts the base manager back.
    void UseTheme(int nTheme)
    {
        if (nTheme == kBaseTheme)
        {
            CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
            return;
        }
        app.AddVisualTheme(nTheme, 1000, nullptr, TRUE);
    }
    // The red pixels of the label alone, drawn in the tab font where nothing can cut it.
    int InkOfWholeLabel(CZUVITabWnd& tabs, const CString& label)
    {
        // The paper must stay larger than any label in the table, because this count is the
        // yardstick for the one taken inside the tab.
        DibDC paper(400, 60);
        paper.Fill(kThemePaper);
        CZUVIFontSelector font(paper.Cdc(), tabs.GetTabFont());
        CZUVITextColorSelector color(paper.Cdc(), kInk);
        CZUVIBkModeSelector mode(paper.Cdc(), TRANSPARENT);
        paper.Cdc().DrawText(label, CRect(0, 0, 400, 60), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return CountColor(paper, kInk);
    }
};

TEST_P(TabLabelsLiveTest, ALabelStandsInFromItsTabsEdgeAndIsDrawnWhole)
{
    const LabelCase& c = GetParam();
    UseTheme(c.nTheme);
    CZUVITabWnd tabs;
    ASSERT_TRUE(tabs.Create(c.nStyle, CRect(10, 40, 390, 200), &frame, 300, CZUVIBaseTabWnd::LOCATION_TOP));
    tabs.EnableAutoDestroy(FALSE);
    tabs.EnableActiveTabCloseButton(c.bCloseOnActiveTab);
    const std::array<CString, 2> labels{L"Home", L"Mail lists"};
    std::array<CWnd, 2> pages;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        // The pages take the ids 301 and 302, just after the tab window's own 300.
        ASSERT_TRUE(pages[i].Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &tabs, UINT(301 + i)));
        tabs.AddTab(&pages[i], labels[i]);
    }
    tabs.SetActiveTabTextColor(kInk);

    // Each label in turn on the active tab, which every theme draws in the active text colour.
    for (int i = 0; i < int(labels.size()); ++i)
    {
        tabs.SetActiveTab(i);
        tabs.RecalcLayout();
        CRect client;
        tabs.GetClientRect(client);
        // The paper has the size of the client area, so the tab rectangles, which are in client
        // coordinates, index its pixels directly.
        DibDC paper(client.Width(), client.Height());
        paper.Fill(kThemePaper);
        tabs.SendMessage(WM_PRINTCLIENT, WPARAM(paper.Dc()), PRF_CLIENT);

        CRect tab;
        ASSERT_TRUE(tabs.GetTabRect(i, tab));
        // INT_MAX stands for no ink found; the scan lowers it to the leftmost column holding a
        // pixel of exactly the ink colour.
        int firstInk = INT_MAX;
        for (int y = tab.top; y < tab.bottom; ++y)
            for (int x = tab.left; x < tab.right; ++x)
                if (SampleColor(paper, x, y) == kInk)
                    firstInk = std::min(firstInk, x);
        // Without this stop a missing label would pass the margin check below, as INT_MAX less the
        // tab's left edge is far above any margin.
        ASSERT_NE(firstInk, INT_MAX) << c.name << ": no label in tab " << i;
        // Where the scaled margin is 4 and the tab starts at 10, ink first found at 14 passes and
        // at 13 fails.
        EXPECT_GE(firstInk - tab.left, ZUVIGlobalUtils.ScaleForDpi(4)) << c.name << ", tab " << i;
        // Equal counts mean nothing was clipped or covered: a label cut at either side leaves
        // fewer red pixels in the tab than on the free paper.
        EXPECT_EQ(CountColor(paper, kInk, tab), InkOfWholeLabel(tabs, labels[size_t(i)]))
            << c.name << ", tab " << i << ": the label is cut";
    }
    // The window goes while the page objects are still alive, as they are declared after the tab
    // window and so are destructed before it.
    tabs.DestroyWindow();
}

constexpr int k3D = CZUVITabWnd::STYLE_3D_SCROLLED;
constexpr int kOneNote = CZUVITabWnd::STYLE_OVERLAPPED_HOT;
constexpr int kWedge = CZUVITabWnd::STYLE_OVERLAPPED;

// Each row with a trailing TRUE repeats a row of the same theme and style without the close
// button, so a failure in only one of the two points at the room the button takes.
INSTANTIATE_TEST_SUITE_P(
    Themes, TabLabelsLiveTest,
    testing::Values(
        LabelCase{"base 3-D", kBaseTheme, k3D}, LabelCase{"base 3-D with a close button", kBaseTheme, k3D, TRUE},
        LabelCase{"base one-note", kBaseTheme, kOneNote}, LabelCase{"base wedge", kBaseTheme, kWedge},
        LabelCase{"Windows 3-D", App::ThemeWindowsNative, k3D}, LabelCase{"Office XP 3-D", App::ThemeOfficeXP, k3D},
        LabelCase{"2003 3-D", App::ThemeOffice2003, k3D}, LabelCase{"2003 one-note", App::ThemeOffice2003, kOneNote},
        LabelCase{"2003 one-note with a close button", App::ThemeOffice2003, kOneNote, TRUE},
        LabelCase{"2007 3-D", App::ThemeOffice2007Blue, k3D},
        LabelCase{"2007 3-D with a close button", App::ThemeOffice2007Blue, k3D, TRUE},
        LabelCase{"2007 one-note", App::ThemeOffice2007Blue, kOneNote},
        LabelCase{"VS2005 wedge", App::ThemeVS2005, kWedge}, LabelCase{"VS2010 3-D", App::ThemeVS2010, k3D},
        LabelCase{"VS2012 3-D", App::ThemeVS2012Light, k3D}, LabelCase{"2016 3-D", App::ThemeOffice2016Colorful, k3D}),
    [](const testing::TestParamInfo<LabelCase>& info)
    {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique: "base 3-D" becomes "base_3_D".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
}  // namespace tablabels
