// The Office 2003 theme's parts that follow the visual-styles theme (pixel for pixel what that
// theme draws, with the styles and without them), the hot and pressed tints it answers, its outline
// buttons, the text colour of an Outlook-bar button at rest on the expanded bar, and a real slider
// whose hot thumb takes the hot tint.

#include "Office2003TestSupport.h"
#include "WinXPTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/ZUVIOutlineNode.h"
#include "uilib/controls/ZUVISliderCtrl.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace office2003slots
{
using Theme = CZUVIVisualManager2003;
using winxptest::WinXPPaperTest;

struct SharedCase
{
    const char* name;
    std::function<void(CZUVIVisualManager&, CDC&)> draw;
};

const CRect kPart(4, 4, 40, 30);

const SharedCase kSharedCases[] = {
    {"status bar progress", [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawStatusBarProgress(&dc, nullptr, kPart, 100, 40, RGB(0, 0, 200), kNoColor, RGB(0, 0, 0), FALSE); }},
    {"progress control", [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawProgressBarBorder(&dc, nullptr, kPart, CRect(6, 6, 20, 28), FALSE); }},
    {"open expanding box",
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawExpandingBox(&dc, CRect(4, 4, 13, 13), TRUE, 0); }},
    {"closed expanding box",
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawExpandingBox(&dc, CRect(4, 4, 13, 13), FALSE, 0); }},
    {"checked check box",
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawCheckBoxEx(&dc, CRect(4, 4, 17, 17), 1, FALSE, FALSE, TRUE); }},
    {"hot radio button",
     [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawRadioButton(&dc, CRect(4, 4, 17, 17), TRUE, TRUE, FALSE, TRUE); }},
    {"control border", [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawControlBorder(&dc, kPart, nullptr, FALSE); }},
    {"themed combo drop button", [](CZUVIVisualManager& t, CDC& dc) { t.DrawComboDropButtonThemed(&dc, kPart); }},
    {"themed combo border", [](CZUVIVisualManager& t, CDC& dc) { t.DrawComboBorderThemed(&dc, kPart); }},
    {"framed box", [](CZUVIVisualManager& t, CDC& dc) { t.OnDrawFramedBox(nullptr, &dc, kPart); }},
    {"colour bar",
     [](CZUVIVisualManager& t, CDC& dc) { t.OnFillColorBar(nullptr, &dc, kPart, RGB(200, 60, 40), 0.4); }},
    {"ribbon progress bar", [](CZUVIVisualManager& t, CDC& dc)
     { t.OnDrawRibbonProgressBar(&dc, nullptr, kPart, CRect(4, 4, 20, 30), FALSE); }},
};

// Named for the run with Wine's light style forced on, which runs it again with the style's parts.
TEST_F(WinXPPaperTest, WithStylesOffice2003DrawsTheSharedPartsAsTheVisualStylesThemeDoes)
{
    winxptest::Theme visualStyles(TRUE);
    Theme office2003(TRUE);
    for (const SharedCase& c : kSharedCases)
    {
        SCOPED_TRACE(c.name);
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        c.draw(visualStyles, xpSheet.Cdc());
        c.draw(office2003, sheet.Cdc());
        EXPECT_EQ(Differences(), 0);
    }
}

class Office2003SlotsTest : public office2003test::Office2003PaperTest<60, 40>
{
protected:
    Office2003SlotsTest() { UseScheme(Theme::SchemeBlue); }
};

// A pressed edit button shows the pressed tint, a hot one the hot tint; the Office XP theme answers
// its own pair.
TEST_F(Office2003SlotsTest, ActiveCaptionGradientTellsPressedFromHot)
{
    theme.m_clrHighlightGradientDark = RGB(250, 200, 100);
    theme.m_clrHighlightDnGradientDark = RGB(240, 120, 40);
    EXPECT_EQ(theme.GetActiveCaptionGradientColor(FALSE), RGB(250, 200, 100));
    EXPECT_EQ(theme.GetActiveCaptionGradientColor(TRUE), RGB(240, 120, 40));

    CZUVIVisualManagerXP xp(TRUE);
    EXPECT_EQ(xp.GetActiveCaptionGradientColor(FALSE), xp.m_clrHighlight);
    EXPECT_EQ(xp.GetActiveCaptionGradientColor(TRUE), xp.m_clrHighlightDn);
}

// A slider that tells where its thumb lies.
class CThumbSlider : public CZUVISliderCtrl
{
public:
    CRect Thumb() const { return CalcLayout().thumb; }
};

// A real slider's thumb under the mouse is filled with the hot tint the theme answers.
TEST(Office2003Slider, AHotThumbTakesTheThemesHotTint)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2003));
    struct BaseThemeAfter
    {
        ~BaseThemeAfter() { CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager)); }
    } baseThemeAfter;
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2003, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    // The classic thumb, which the theme fills itself.
    pTheme->CloseThemeHandles();
    constexpr COLORREF kHot = RGB(250, 200, 100);
    pTheme->m_clrHighlightGradientDark = kHot;
    editstest::MoveMouse(CPoint(2, 2));
    editstest::CHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 400, 200), RGB(240, 224, 208)));
    CThumbSlider slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(20, 20, 220, 60), &host, 310));
    slider.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    slider.SetRange(0, 100);
    slider.SetPos(50);
    editstest::PumpFor(60);
    const CPoint centre = slider.Thumb().CenterPoint();
    EXPECT_FALSE(ColorNear(editstest::WindowPixel(slider, centre.x, centre.y), kHot, 8));

    CPoint ptScreen = centre;
    slider.ClientToScreen(&ptScreen);
    editstest::MoveMouse(ptScreen);
    editstest::MoveMouse(ptScreen + CSize(1, 0));
    ASSERT_TRUE(slider.IsThumbHot());
    EXPECT_TRUE(ColorNear(editstest::WindowPixel(slider, centre.x, centre.y), kHot, 8));
    editstest::MoveMouse(CPoint(2, 2));
    host.DestroyWindow();
    pTheme->RefreshThemeHandles();
}

TEST_F(Office2003SlotsTest, OutlineButtonsAreTheNodesOwnThemedButton)
{
    const CRect rect(10, 10, 21, 21);
    theme.OnDrawTextEditorOutlineButton(&dc, rect, nullptr);
    DibDC expected(60, 40);
    expected.Fill(kThemePaper);
    CZUVIOutlineBaseNode::DrawOutlineButton(&expected.Cdc(), rect, TRUE);
    EXPECT_TRUE(SamePixels(dib, expected));

    expected.Fill(kThemePaper);
    CZUVIOutlineBaseNode::DrawOutlineButton(&expected.Cdc(), rect, FALSE);
    EXPECT_FALSE(SamePixels(dib, expected)) << "the plain button differs from the themed one";
}

TEST_F(Office2003SlotsTest, AnOutlookButtonAtRestOnTheExpandedBarReadsInTheHighlightColour)
{
    const CRect rect(4, 4, 40, 30);
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, FALSE, FALSE, TRUE), ZUVIGlobalData.barHighlightColor);
    CZUVIVisualManagerXP xp(TRUE);
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, FALSE, FALSE, FALSE),
              xp.OnDrawOutlookBarButton(&dc, rect, nullptr, FALSE, FALSE, FALSE));
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, TRUE, FALSE, TRUE),
              xp.OnDrawOutlookBarButton(&dc, rect, nullptr, TRUE, FALSE, TRUE))
        << "a hot button keeps the Office XP answer";
}
}  // namespace office2003slots
