// The Office 2003 theme's parts that follow the visual-styles theme (pixel for pixel what that
// theme draws, with the styles and without them), the hot and pressed tints it answers, its outline
// buttons, the text colour of an Outlook-bar button at rest on the expanded bar, a real slider whose
// hot thumb takes the hot tint, a real edit whose held button takes the pressed one, and real check
// boxes, radio buttons, progress bars and edit frames that show the shared parts as the visual-styles
// theme does.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "tests/uilib/themes/WinXPTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVIOutlineNode.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// The base theme in force again when a test that installed another ends.
struct BaseThemeAfter
{
    ~BaseThemeAfter() { CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager)); }
};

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
    const BaseThemeAfter baseThemeAfter;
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

// A real edit's browse button held down under the real mouse is filled with the pressed tint the
// theme answers; at rest it shows neither tint.
TEST(Office2003Edit, AHeldBrowseButtonTakesTheThemesPressedTint)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2003));
    const BaseThemeAfter baseThemeAfter;
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2003, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    constexpr COLORREF kHot = RGB(250, 200, 100);
    constexpr COLORREF kPressed = RGB(240, 120, 40);
    pTheme->m_clrHighlightGradientDark = kHot;
    pTheme->m_clrHighlightDnGradientDark = kPressed;
    editstest::MoveMouse(CPoint(2, 2));
    editstest::CHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 400, 200), RGB(240, 224, 208)));
    CZUVIEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, 312));
    edit.EnableFileBrowseButton();
    edit.EnableThemedGlyphs(TRUE);
    editstest::PumpFor(60);
    const CRect button = edit.GetButtonRect();
    ASSERT_FALSE(button.IsRectEmpty());
    const CPoint corner(button.left + 1, button.top + 1);
    const COLORREF clrRest = editstest::ClientPixel(edit, corner);
    EXPECT_NE(clrRest, kPressed);
    EXPECT_NE(clrRest, kHot);

    CPoint ptButton = button.CenterPoint();
    edit.ClientToScreen(&ptButton);
    editstest::Press(ptButton);
    ASSERT_TRUE(edit.IsButtonPressed());
    editstest::PumpFor(30);
    EXPECT_EQ(editstest::ClientPixel(edit, corner), kPressed);
    // let go away from the button, which runs nothing
    editstest::MoveMouse(CPoint(2, 2));
    editstest::Release(CPoint(2, 2));
    host.DestroyWindow();
}

// Office 2003 as installed, noting where a control asked it for a part it shares with the
// visual-styles theme.
class CWatched2003 : public CZUVIVisualManager2003
{
    DECLARE_DYNCREATE(CWatched2003)
public:
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        s_parts.push_back(rect);
        CZUVIVisualManager2003::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
    }
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override
    {
        s_parts.push_back(rect);
        CZUVIVisualManager2003::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
    }
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override
    {
        s_parts.push_back(rect);
        CZUVIVisualManager2003::OnDrawProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
    }
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override
    {
        s_parts.push_back(rect);
        CZUVIVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
    }

    inline static std::vector<CRect> s_parts;
};
IMPLEMENT_DYNCREATE(CWatched2003, CZUVIVisualManager2003)

// The pixels of a client rectangle as they are on the screen, or of the two-pixel frame of a
// rectangle in window coordinates.
std::vector<COLORREF> ShownPixels(CWnd& wnd, const CRect& rect, bool bFrame)
{
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            if (!bFrame)
                pixels.push_back(editstest::ClientPixel(wnd, CPoint(x, y)));
            else if (!CRect(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2).PtInRect(CPoint(x, y)))
                pixels.push_back(editstest::WindowPixel(wnd, x, y));
        }
    return pixels;
}

// Themed controls ask the theme in force for the parts Office 2003 shares with the visual-styles
// theme, and show each where they asked for it as the visual-styles theme shows it there. Named for
// the run with Wine's light style forced on, which runs it again with the style's parts.
TEST_F(WinXPPaperTest, WithStylesControlsShowOffice2003sSharedPartsAsTheVisualStylesThemeDoes)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CWatched2003));
    const BaseThemeAfter baseThemeAfter;
    editstest::MoveMouse(CPoint(2, 2));
    editstest::CHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 400, 240), RGB(240, 224, 208)));
    CZUVIButton check;
    CZUVIButton radio;
    ASSERT_TRUE(check.Create(L"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 20, 160, 44), &host, 321));
    ASSERT_TRUE(radio.Create(L"Radio", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(20, 50, 160, 74),
                             &host, 322));
    for (CZUVIButton* pButton : {&check, &radio})
    {
        pButton->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        pButton->SetCheck(BST_CHECKED);
    }
    CZUVIProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(20, 90, 220, 110), &host, 323));
    progress.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    progress.SetShine(FALSE);
    progress.SetGlide(FALSE);
    progress.SetRange(0, 100);
    progress.SetPos(40);
    CZUVIEdit edit;
    ASSERT_TRUE(
        edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(20, 120, 220, 144), &host, 324));
    edit.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);

    const struct
    {
        const char* name;
        CWnd& control;
        bool bFrame;  // the part is the window's frame
    } cases[] = {{"check box", check, false},
                 {"radio button", radio, false},
                 {"progress bar", progress, false},
                 {"edit frame", edit, true}};
    const auto repaint = [](CWnd& control)
    {
        control.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        editstest::PumpFor(50);
    };
    std::vector<CRect> parts;
    std::vector<std::vector<COLORREF>> shown;
    for (const auto& c : cases)
    {
        CWatched2003::s_parts.clear();
        repaint(c.control);
        ASSERT_FALSE(CWatched2003::s_parts.empty()) << c.name << " does not ask the theme";
        parts.push_back(CWatched2003::s_parts.back());
        shown.push_back(ShownPixels(c.control, parts.back(), c.bFrame));
    }
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIWinXPVisualManager));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        repaint(cases[i].control);
        EXPECT_EQ(ShownPixels(cases[i].control, parts[i], cases[i].bFrame), shown[i]) << cases[i].name;
    }
    host.DestroyWindow();
}
}  // namespace office2003slots
