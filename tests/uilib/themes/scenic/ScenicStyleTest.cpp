// The Scenic style: what the shipped document gives the theme (colours, skins with the rows the
// drawing uses, flags), documents of another version or with damaged geometry refused without a
// crash, a second load starting from nothing, the skin dropped in poor colour, and a style module
// named from outside loading only from the program's own folder.

#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"

#include <gtest/gtest.h>

namespace scenicstyle
{
using scenictest::LoadDocument;
using scenictest::ScenicTest;
using scenictest::ShippedDocument;

// Checks the image list first, so a renderer with an empty list counts as zero rows whatever its
// GetImageCount reports.
int Rows(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() == 0 ? 0 : renderer.GetImageCount();
}

// The tests splice this in right after the opening STYLE tag. Documents that carry it load, while
// one numbered 2010 or with no VERSION at all is refused.
const CString kVersion = L"<VERSION><NUMBER>2007</NUMBER><ID_PREFIX> SCENIC_ </ID_PREFIX></VERSION>";

// The body makes no load call, so the fixture's theme must already hold the shipped style when it
// starts. What follows reads state and changes nothing.
TEST_F(ScenicTest, TheShippedStyleLoadsThroughTheColourRefresh)
{
    // Stops the test here on failure, since without a loaded style every check of prefix, skins
    // and colours below would fail for the same reason.
    ASSERT_TRUE(theme.m_bStyleLoaded);
    EXPECT_NE(theme.m_hStyleModule, nullptr);
    EXPECT_EQ(theme.m_strImagePrefix, L"SCENIC_");
    // The prefix read from the document is put in front of the bare name, so MENU_BTN becomes
    // SCENIC_MENU_BTN.
    EXPECT_EQ(theme.MakeStyleResourceId(L"MENU_BTN"), L"SCENIC_MENU_BTN");
    EXPECT_NE(theme.m_fontCaption.GetSafeHandle(), nullptr);
    EXPECT_FALSE(theme.m_bFadeInactiveImage);
    EXPECT_TRUE(theme.m_bToolTipParams);

    // Every skin the drawing picks a row of, with at least that many rows.
    const struct
    {
        const char* name;
        // A reference, so the count is taken from the theme's own renderer and not from a copy of
        // it.
        CZUVIControlRenderer& renderer;
        // A lower bound, not the exact count: the check box needs at least 12 rows, and a skin
        // with more of them passes too.
        int rows;
    } skins[] = {
        {"menu highlight", theme.m_rndMenuHighlighted[0], 1},
        {"disabled menu highlight", theme.m_rndMenuHighlighted[1], 1},
        {"checked menu image", theme.m_rndMenuItemBack, 2},
        {"popup border", theme.m_rndPopupBorder, 1},
        {"category back", theme.m_rndRibbonCategoryBack, 1},
        {"category tab", theme.m_rndRibbonCategoryTab, 3},
        {"tab separator", theme.m_rndRibbonCategoryTabSep, 1},
        {"caption quick access", theme.m_rndRibbonCaptionQA, 2},
        {"panel back", theme.m_rndRibbonPanelBack, 2},
        {"panel separator", theme.m_rndRibbonPanelBackSep, 1},
        {"check box", theme.m_rndRibbonBtnCheck, 12},
        {"radio button", theme.m_rndRibbonBtnRadio, 8},
        {"application button", theme.m_rndRibbonBtnMain, 4},
        {"split group first", theme.m_rndRibbonBtnGroupMenu[0][0], 5},
        {"group first", theme.m_rndRibbonBtnGroup[1], 5},
        {"group last", theme.m_rndRibbonBtnGroup[3], 5},
        {"small button", theme.m_rndRibbonBtnNormal[0], 4},
        {"key tip", theme.m_rndRibbonKeyTip, 1},
        {"red context tab", theme.m_RibbonContext[0].m_rndTab, 3},
        {"violet context back", theme.m_RibbonContext[6].m_rndBack, 1},
        {"violet context caption", theme.m_RibbonContext[6].m_rndCaption, 1},
    };
    for (const auto& skin : skins)
        EXPECT_GE(Rows(skin.renderer), skin.rows) << skin.name;
    // What the program's resources do not hold stays empty.
    for (CZUVIControlRenderer* pEmpty :
         {&theme.m_rndRibbonPanelQAT, &theme.m_rndRibbonMainPanelBtn, &theme.m_RibbonContext[0].m_rndPanel,
          &theme.m_RibbonContext[0].m_rndSeparator, &theme.m_RibbonContext[0].m_rndBtnDefault})
        EXPECT_EQ(Rows(*pEmpty), 0);
    EXPECT_GE(theme.m_imgMenuItemCheck.GetCount(), 1);
    EXPECT_GT(theme.m_imgRibbonPanelSeparator.GetCount(), 0);

    // Colours from the document, none of them a sentinel.
    for (COLORREF color :
         {theme.m_clrMenuText, theme.m_clrMenuTextDisabled, theme.m_clrBarGradientLight, theme.m_clrBarGradientDark,
          theme.m_clrRibbonPanelCaptionText, theme.m_clrRibbonEdit[4], theme.m_clrRibbonKeyTipText[0],
          theme.m_clrRibbonKeyTipText[1], theme.m_RibbonContext[3].m_clrCaptionText})
        EXPECT_EQ(color & 0xFF000000, 0u);
    // The sentinel check above would accept two equal colours, so the pairs that have to be told
    // apart on screen are compared here: both ends of the bar gradient, then normal and disabled
    // text.
    EXPECT_NE(theme.m_clrBarGradientLight, theme.m_clrBarGradientDark);
    EXPECT_NE(theme.m_clrMenuText, theme.m_clrMenuTextDisabled);
    EXPECT_NE(theme.m_penSeparator1.GetSafeHandle(), nullptr);
    EXPECT_NE(theme.m_penSeparator2.GetSafeHandle(), nullptr);
}

// Each case must be refused as a whole: the load returns FALSE, the loaded flag is off, and
// neither a colour nor a skin has come through.
TEST_F(ScenicTest, ADocumentOfAnotherVersionOrWithoutStyleLeavesTheThemeUnskinned)
{
    const struct
    {
        const char* name;
        // The first two cases carry a MENU colour of 1, 2, 3, so that reading on in spite of a
        // wrong or absent version would leave a trace to look for.
        const wchar_t* document;
    } cases[] = {
        {"version 2010",
         LR"(<STYLE><VERSION><NUMBER>2010</NUMBER></VERSION><MENU><Light>1, 2, 3</Light></MENU></STYLE>)"},
        {"no version", LR"(<STYLE><MENU><Light>1, 2, 3</Light></MENU></STYLE>)"},
        {"no style element", LR"(<VERSION><NUMBER>2007</NUMBER></VERSION>)"},
        {"empty style", LR"(<STYLE></STYLE>)"},
        {"truncated", LR"(<STYLE><VERSION><NUMBER>2007</NUMB)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadDocument(theme, c.document));
        EXPECT_FALSE(theme.m_bStyleLoaded);
        // Only the cases with a Light element could produce this colour; for the others the check
        // holds as long as the background has some other value.
        EXPECT_NE(theme.m_clrMenuBkgnd, RGB(1, 2, 3));
        EXPECT_EQ(Rows(theme.m_rndMenuHighlighted[0]), 0);
    }
}

// A damaged element leaves its skin empty; the rest of the document is still read.
TEST_F(ScenicTest, DamagedGeometryIsRefusedWithoutACrash)
{
    const struct
    {
        const char* name;
        // Goes inside the Highlighted element as it stands. Each fragment breaks one bound: with a
        // state 12 wide, for example, two corners of 7 need 14 pixels, and an interior reaching to
        // 30 ends far outside.
        const wchar_t* highlighted;
    } cases[] = {
        {"rectangle past the image", LR"(<RECT>0, 0, 4000, 20</RECT>)"},
        {"rectangle left of the image", LR"(<RECT>-4, 0, 8, 12</RECT>)"},
        {"corners wider than the state", LR"(<SIZE>12, 12</SIZE><CORNERS>7, 0, 7, 0</CORNERS>)"},
        {"negative sides", LR"(<SIZE>12, 12</SIZE><SIDES>-3, 0, 0, 0</SIDES>)"},
        {"interior outside the state", LR"(<SIZE>12, 12</SIZE><INTERIOR>2, 2, 30, 10</INTERIOR>)"},
        {"size never closed", LR"(<SIZE>12, 12)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The damaged fragment comes first, followed by a good text colour and a check image of
        // zero height, so one load shows both that bad elements are dropped and that reading goes
        // on after them.
        const CString document =
            L"<STYLE>" + kVersion + L"<MENU><Highlighted>" + c.highlighted +
            L"</Highlighted><TextNormal>1, 2, 3</TextNormal><ItemCheck><SIZE>12, 0</SIZE></ItemCheck>"
            L"</MENU></STYLE>";
        // Damaged geometry does not make the load fail. The result speaks for the document as a
        // whole, and a refused element shows only in its own empty skin or list.
        ASSERT_TRUE(LoadDocument(theme, document));
        EXPECT_EQ(Rows(theme.m_rndMenuHighlighted[0]), 0);
        // The size 12, 0 has no height, so no image can be cut from it and the list stays empty.
        EXPECT_EQ(theme.m_imgMenuItemCheck.GetCount(), 0);
        // This colour stands after the damaged element in the document, so finding it proves that
        // the reader got past the damage, even past a SIZE that is never closed.
        EXPECT_EQ(theme.m_clrMenuText, RGB(1, 2, 3));
    }
}

// Every member a document can fill is back at its reset value when the next document lacks it.
TEST_F(ScenicTest, ASecondDocumentStartsFromNothing)
{
    const CString shipped = ShippedDocument();
    ASSERT_FALSE(shipped.IsEmpty());
    ASSERT_TRUE(LoadDocument(theme, shipped));
    // The check box skin has to be filled first, or finding it empty after the second load would
    // prove nothing.
    ASSERT_GT(Rows(theme.m_rndRibbonBtnCheck), 0);

    // A document with only a version is still valid: it loads, and everything it does not mention
    // has to come from the reset.
    ASSERT_TRUE(LoadDocument(theme, L"<STYLE>" + kVersion + L"</STYLE>"));
    for (CZUVIControlRenderer* pRenderer :
         {&theme.m_rndRibbonBtnCheck, &theme.m_rndMenuHighlighted[0], &theme.m_rndPopupBorder,
          &theme.m_RibbonContext[2].m_rndTab, &theme.m_rndRibbonKeyTip})
        EXPECT_EQ(Rows(*pRenderer), 0);
    EXPECT_EQ(theme.m_imgMenuItemRadio.GetCount(), 0);
    // The key tip text goes back to the sentinel and not to a system colour, because this document
    // has no KEYTIP element to start the fallback tested below.
    EXPECT_EQ(theme.m_clrRibbonKeyTipText[0], kNoColor);
    EXPECT_FALSE(theme.m_bToolTipParams);
    // Menu text and edit background, unlike the key tip, have a system colour as their reset
    // value.
    EXPECT_EQ(theme.m_clrMenuText, ZUVIGlobalData.barTextColor);
    EXPECT_EQ(theme.m_clrRibbonEdit[0], ZUVIGlobalData.windowColor);
}

TEST_F(ScenicTest, KeyTipTextFallsBackToTheTooltipThenTheSystem)
{
    // KEYTIP is present but empty in both documents: the element is what asks for the colours, and
    // its lack of content is what sends the theme to the fallback.
    const CString withTooltip = L"<STYLE>" + kVersion +
                                L"<GLOBALS><TOOLTIP><COLOR_TEXT>10, 20, 30</COLOR_TEXT></TOOLTIP></GLOBALS>"
                                L"<RIBBON><KEYTIP></KEYTIP></RIBBON></STYLE>";
    ASSERT_TRUE(LoadDocument(theme, withTooltip));
    EXPECT_EQ(theme.m_clrRibbonKeyTipText[0], RGB(10, 20, 30));
    // With no colour of its own, the second text is the first one blended with the window colour
    // at 50.
    EXPECT_EQ(theme.m_clrRibbonKeyTipText[1],
              CZUVIDrawManager::BlendColors(RGB(10, 20, 30), ZUVIGlobalData.windowColor, 50));

    // Loaded over the tooltip document on the same theme, so this also shows that 10, 20, 30 is
    // not carried over from the load before.
    ASSERT_TRUE(LoadDocument(theme, L"<STYLE>" + kVersion + L"<RIBBON><KEYTIP></KEYTIP></RIBBON></STYLE>"));
    EXPECT_EQ(theme.m_clrRibbonKeyTipText[0], ::GetSysColor(COLOR_INFOTEXT));
    EXPECT_EQ(theme.m_clrRibbonKeyTipText[1], ZUVIGlobalData.grayTextColor);
}

// Without visual styles GLOBALS replaces the system's colours; a highlight needs its text colour.
TEST_F(ScenicTest, GlobalsReplaceSystemColoursOnlyWithoutVisualStyles)
{
    // The expected bar face depends on whether the machine running the test has visual styles, so
    // that is asked first and picks the branch at the end.
    const BOOL bStyled = theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeWindow) != nullptr;
    // Has to be taken before the load, which writes to the same global colours.
    const COLORREF highlightBefore = ZUVIGlobalData.highlightColor;
    // Gives Highlight but no text colour to go with it, so the highlight must be left alone while
    // BarText and BarFace are on offer as complete settings.
    const CString document = L"<STYLE>" + kVersion +
                             L"<GLOBALS><BarText>1, 1, 1</BarText><BarFace>2, 2, 2</BarFace>"
                             L"<Highlight>3, 3, 3</Highlight><HighlightNormal>4, 4, 4</HighlightNormal></GLOBALS>"
                             L"</STYLE>";
    ASSERT_TRUE(LoadDocument(theme, document));
    // Stands outside the branches because the bar text is replaced with or without visual styles.
    EXPECT_EQ(ZUVIGlobalData.barTextColor, RGB(1, 1, 1));
    EXPECT_EQ(ZUVIGlobalData.highlightColor, highlightBefore);
    if (bStyled)
        EXPECT_NE(ZUVIGlobalData.barFaceColor, RGB(2, 2, 2));
    else
    {
        EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(2, 2, 2));
        EXPECT_EQ(theme.m_clrHighlight, RGB(4, 4, 4));
        // The shadow tint is expected to equal the bar face from the document, not a value of its
        // own.
        EXPECT_EQ(theme.m_clrMenuShadowTint, RGB(2, 2, 2));
    }
}

TEST_F(ScenicTest, TheSkinIsDroppedInLowColourAndHighContrast)
{
    const struct
    {
        const char* name;
        int bits;
        BOOL highContrast;
    } cases[] = {{"8 bits per pixel", 8, FALSE}, {"high contrast", 32, TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Refreshes before the poor scheme is set, so that each round starts from a loaded skin
        // and the fallback seen below can only come from the second refresh.
        theme.OnUpdateSystemColors();
        ASSERT_TRUE(theme.m_bStyleLoaded);
        xptest::ScopedScheme poor(xptest::kClassic, c.bits, c.highContrast);
        theme.OnUpdateSystemColors();
        // The loaded flag stays, but nothing is in force: every operation falls back.
        EXPECT_EQ(theme.OnFillRibbonPanelCaptionBackground(nullptr, nullptr, CRect()), ZUVIGlobalData.barTextColor);
        // The qualified call goes round the virtual override and gives the base class's answer,
        // which the theme must now return as well.
        EXPECT_EQ(theme.GetRibbonAreaTextColor(), theme.CZUVIWinXPVisualManager::GetRibbonAreaTextColor());
    }
}

// A module named from outside loads only as a bare file name of the program's folder, and one that
// lacks the document leaves the built-in style in force.
TEST_F(ScenicTest, AStyleModuleFileIsTakenOnlyFromTheProgramFolder)
{
    const HINSTANCE builtIn = theme.m_hStyleModule;
    // Without a module to begin with, the comparisons in the loop would also hold for a theme that
    // had none to keep.
    ASSERT_NE(builtIn, nullptr);
    // Covers a climb to the parent folder, a full path, a subfolder with a forward slash, a
    // network share, an empty name, dots alone and a stream suffix. The last entry is a bare file
    // name, which gets past the path rule but must still give FALSE.
    for (LPCTSTR lpszName :
         {L"..\\ZUVIStyleScenic3051.dll", L"C:\\windows\\system32\\user32.dll", L"sub/ZUVIStyleScenic3051.dll",
          L"\\\\server\\share\\x.dll", L"", L"..", L"user32.dll:stream", L"ZUVIStyleScenic3051.dll"})
    {
        SCOPED_TRACE(CStringA(lpszName).GetString());
        EXPECT_FALSE(theme.LoadStyleModuleFile(lpszName));
        // A refused name must not cost the theme what it has: the same module handle stays and the
        // style still counts as loaded.
        EXPECT_EQ(theme.m_hStyleModule, builtIn);
        EXPECT_TRUE(theme.m_bStyleLoaded);
    }
}

// Builds its own theme instead of using the fixture, because the style has to be chosen before the
// theme is constructed.
TEST(ScenicTheme, TheFlatLookReadsNoDocumentAndLightensTheBarColours)
{
    xptest::ScopedScheme scheme{xptest::kClassic};
    // Declared ahead of both inner blocks, so the chosen style is in force for the whole life of
    // the theme built below.
    CZUVIScopedValue<int> style{CZUVIVisualManagerScenic::m_nStyle, CZUVIVisualManagerScenic::StyleWindows8};
    // The colours the visual-styles theme gives, before the flat look lightens them.
    COLORREF shadowBefore = 0;
    {
        // Constructing the base manager sets the global colours. The shadow is noted from it and
        // the object is gone before the Scenic theme is built.
        CZUVIWinXPVisualManager plain{TRUE};
        shadowBefore = ZUVIGlobalData.barShadowColor;
    }
    {
        CZUVIVisualManagerScenic theme{TRUE};
        EXPECT_FALSE(theme.m_bStyleLoaded);
        EXPECT_EQ(theme.m_hStyleModule, nullptr);
        EXPECT_EQ(theme.m_rndRibbonBtnCheck.GetImageCount(), 0);
        EXPECT_EQ(theme.m_clrMenuBkgnd, ZUVIGlobalData.barHighlightColor);
        // Compares against the value noted before, since the global itself has been overwritten:
        // the new shadow is the old one made lighter by 0.2.
        EXPECT_EQ(ZUVIGlobalData.barShadowColor, CZUVIDrawManager::ColorMakeLighter(shadowBefore, 0.2));
    }
    // The lightened colours outlive the theme in the global data, so they are read from the system
    // again before the next test uses them.
    ZUVIGlobalData.RefreshSystemColors();
}
}  // namespace scenicstyle
