// The Office 2007 style document's core readers on documents written here: the values each section
// gives and the defaults derived when a value is missing, damaged documents and geometry refused
// without touching anything outside the images, and a second scheme read over a first one giving
// exactly what it gives read fresh.

#include "tests/uilib/themes/Office2007TestSupport.h"

#include <gtest/gtest.h>

namespace office2007style
{
using office2007test::kVersionT7;
using office2007test::LoadDocument;
using office2007test::Office2007StyleTest;

const CString kFullDocument = kVersionT7 + LR"(
<GLOBALS>
  <BarFace>10, 20, 30</BarFace>
  <HighlightGradientDark>1, 2, 3</HighlightGradientDark>
  <HighlightGradientLight>4, 5, 6</HighlightGradientLight>
  <Highlight>7, 8, 9</Highlight>
  <DlgBackColor>1, 2, 3, 200</DlgBackColor>
  <TOOLTIP><ROUNDED_CORNERS>TRUE</ROUNDED_CORNERS><COLOR_FILL>250, 250, 240</COLOR_FILL></TOOLTIP>
</GLOBALS>
<MAINWND>
  <CAPTION>
    <ActiveStart>11, 12, 13</ActiveStart>
    <BORDER><SIZE>12, 12</SIZE><CORNERS>2, 2, 2, 2</CORNERS></BORDER>
    <BUTTONS><NORMAL><ConstSize>30, 20</ConstSize><IconSize>12, 12</IconSize><SIZE>12, 12</SIZE></NORMAL></BUTTONS>
  </CAPTION>
  <BORDER><SIZE>12, 12</SIZE><CORNERS>4, 4, 4, 4</CORNERS></BORDER>
  <MainClientArea>40, 50, 60</MainClientArea>
</MAINWND>
<MENU><Light>200, 201, 202</Light><BorderSize>3</BorderSize></MENU>
<BARS>
  <DEFAULT><Bkgnd>70, 80, 90</Bkgnd><GradientLight>100, 110, 120</GradientLight></DEFAULT>
  <TOOLBAR>
    <BUTTON><SIZE>12, 12</SIZE><CORNERS>3, 3, 3, 3</CORNERS></BUTTON>
    <GRIPPER><SIZE>12, 12</SIZE></GRIPPER>
    <TextNormal>1, 1, 1</TextNormal>
  </TOOLBAR>
  <SCROLLBAR><HORZ><BACK_1><SIZE>12, 12</SIZE><CORNERS>1, 1</CORNERS></BACK_1></HORZ></SCROLLBAR>
</BARS>)";

TEST_F(Office2007StyleTest, AFullDocumentGivesItsValuesAndTheDerivedDefaults)
{
    ASSERT_TRUE(LoadDocument(theme, kFullDocument));

    EXPECT_EQ(CZUVIVisualManager2007::m_strImagePrefix, L"T7_");
    EXPECT_EQ(theme.m_nType, 20);
    // GLOBALS: the bar face also tints menu shadows; pressed and checked gradients turn the hot one
    // around; a highlight without its text colour changes nothing; alpha never reaches a brush.
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(10, 20, 30));
    EXPECT_EQ(theme.m_clrMenuShadowTint, RGB(10, 20, 30));
    EXPECT_EQ(theme.m_clrHighlightDnGradientDark, RGB(4, 5, 6));
    EXPECT_EQ(theme.m_clrHighlightDnGradientLight, RGB(1, 2, 3));
    EXPECT_EQ(theme.m_clrHighlightCheckedGradientDark, RGB(1, 2, 3));
    EXPECT_EQ(theme.m_clrHighlightCheckedGradientLight, RGB(4, 5, 6));
    EXPECT_EQ(ZUVIGlobalData.highlightColor, ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(theme.m_clrDlgBackground, RGB(1, 2, 3));
    EXPECT_EQ(xptest::BrushColor(theme.m_brDlgBackground), RGB(1, 2, 3));
    EXPECT_TRUE(theme.m_bToolTipStyle);
    EXPECT_TRUE(theme.m_tooltipStyle.m_bRoundedCorners);
    EXPECT_EQ(theme.m_tooltipStyle.m_clrFill, RGB(250, 250, 240));

    // MAINWND: the application caption copies the caption when the style has none of its own; the
    // close button's own back has no image here and stays empty.
    EXPECT_EQ(theme.m_clrCaptionActiveStart, RGB(11, 12, 13));
    EXPECT_EQ(theme.m_clrCaptionActiveFinish, kNoColor);
    EXPECT_EQ(theme.m_rndMainBorderCaption.GetImageCount(), 4);
    EXPECT_EQ(theme.m_rndMainBorderAppCaption.GetImageCount(), 4);
    EXPECT_EQ(theme.m_rndMainBorderAppCaption.GetParams().m_rectCorners, CRect(2, 2, 2, 2));
    EXPECT_EQ(theme.m_szSysBtnConst[0], CSize(30, 20));
    EXPECT_EQ(theme.m_szSysBtnConst[1], CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE)));
    EXPECT_EQ(theme.m_imgSysBtnClose[0].GetCount(), 1);
    EXPECT_EQ(theme.m_imgSysBtnRestore[0].GetCount(), 0);
    EXPECT_EQ(theme.m_rndSysBtnBack[0].GetImageCount(), 4);
    EXPECT_EQ(theme.m_rndSysBtnBackClose[0].GetImageCount(), 0);
    EXPECT_EQ(theme.m_rndMainBorder.GetParams().m_rectCorners, CRect(4, 4, 4, 4));
    EXPECT_EQ(xptest::BrushColor(theme.m_brMainClientArea), RGB(40, 50, 60));

    // MENU, and the image margin that falls back to the bar background without "Rarely".
    EXPECT_EQ(theme.m_clrMenuBkgnd, RGB(200, 201, 202));
    EXPECT_EQ(theme.m_nPopupMenuBorderSize, 3);
    EXPECT_EQ(theme.m_clrMenuImageMargin, RGB(70, 80, 90));

    // BARS: one gradient colour serves both ends; menu bar and status bar text follow the toolbar's;
    // a two-number CORNERS is not a rectangle and is ignored.
    EXPECT_EQ(theme.m_clrBarGradientDark, RGB(100, 110, 120));
    EXPECT_EQ(theme.m_rndToolBarBtn.GetImageCount(), 4);
    EXPECT_EQ(theme.m_imgToolBarGripper.GetCount(), 1);
    EXPECT_EQ(theme.m_clrMenuBarBtnText, RGB(1, 1, 1));
    EXPECT_EQ(theme.m_clrStatusBarText, RGB(1, 1, 1));
    EXPECT_EQ(theme.m_rndScrollBarBack[0][0].GetImageCount(), 4);
    EXPECT_EQ(theme.m_rndScrollBarBack[0][0].GetParams().m_rectCorners, CRect(0, 0, 0, 0));
    EXPECT_EQ(theme.m_rndScrollBarBack[1][0].GetImageCount(), 0);

    // Defaults derived between the sections.
    EXPECT_EQ(theme.m_clrEditBorder, ZUVIGlobalData.windowColor);
    EXPECT_EQ(theme.m_clrComboBtnStart, theme.m_clrToolBarGradientDark);
    EXPECT_EQ(theme.m_clrTab3DTextInactive, RGB(1, 1, 1));
    EXPECT_EQ(theme.m_clrPopupGradientLight, theme.m_clrBarGradientLight);
}

TEST_F(Office2007StyleTest, VersionDecidesWhetherTheDocumentIsReadAndNormalisesTheType)
{
    const struct
    {
        const wchar_t* version;
        BOOL loaded;
        int type;
        const wchar_t* prefix;
    } cases[] = {
        {L"<VERSION><NUMBER>2007</NUMBER><TYPE>2</TYPE><ID_PREFIX>T7_</ID_PREFIX></VERSION>", TRUE, 20, L"T7_"},
        {L"<VERSION><NUMBER>2007</NUMBER><TYPE>11</TYPE></VERSION>", TRUE, 11, L"KEPT_"},
        {L"", TRUE, 20, L"KEPT_"},
        {L"<VERSION><NUMBER>2010</NUMBER><TYPE>30</TYPE><ID_PREFIX>X_</ID_PREFIX></VERSION>", FALSE, 20, L"KEPT_"},
        {L"<VERSION><TYPE>20</TYPE></VERSION>", FALSE, 20, L"KEPT_"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        CZUVIVisualManager2007::m_strImagePrefix = L"KEPT_";
        EXPECT_EQ(LoadDocument(theme, CString(c.version) + L"<MENU><Light>1, 2, 3</Light></MENU>"), c.loaded);
        EXPECT_EQ(theme.m_nType, c.type);
        EXPECT_EQ(CZUVIVisualManager2007::m_strImagePrefix, c.prefix);
        // a rejected version stops the load before any section
        EXPECT_EQ(theme.m_clrMenuBkgnd == RGB(1, 2, 3), bool(c.loaded));
    }
}

// Each damaged document must leave its target at what a document without the value gives, and no
// colour may carry a high byte that GDI would read as a palette index.
TEST_F(Office2007StyleTest, DamagedDocumentsAreRefusedWithoutACrash)
{
    const struct
    {
        const char* name;
        const wchar_t* section;
    } cases[] = {
        {"truncated", LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></BUTT</TOOLBAR></BARS>)"},
        {"unbalanced", LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></TOOLBAR></BARS>)"},
        {"button wider than its image",
         LR"(<BARS><TOOLBAR><BUTTON><RECT>0, 0, 40, 12</RECT></BUTTON></TOOLBAR></BARS>)"},
        {"rectangle left of its image",
         LR"(<BARS><TOOLBAR><BUTTON><RECT>-4, 0, 8, 12</RECT></BUTTON></TOOLBAR></BARS>)"},
        {"corners wider than the state",
         LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE><CORNERS>7, 0, 7, 0</CORNERS></BUTTON></TOOLBAR></BARS>)"},
        {"negative sides",
         LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE><SIDES>-3, 0, 0, 0</SIDES></BUTTON></TOOLBAR></BARS>)"},
        {"interior outside the state",
         LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE><INTERIOR>2, 2, 30, 10</INTERIOR></BUTTON></TOOLBAR></BARS>)"},
        {"state of no height", LR"(<BARS><TOOLBAR><BUTTON><SIZE>12, 0</SIZE></BUTTON></TOOLBAR></BARS>)"},
        {"gripper of no height", LR"(<BARS><TOOLBAR><GRIPPER><SIZE>12, 0</SIZE></GRIPPER></TOOLBAR></BARS>)"},
        {"gripper larger than its image",
         LR"(<BARS><TOOLBAR><GRIPPER><SIZE>100, 100</SIZE></GRIPPER></TOOLBAR></BARS>)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDocument(theme, kVersionT7 + c.section));
        EXPECT_EQ(theme.m_rndToolBarBtn.GetImageCount(), 0);
        EXPECT_EQ(theme.m_rndToolBarBtn.GetImages().GetImageWell(), nullptr);
        EXPECT_EQ(theme.m_imgToolBarGripper.GetCount(), 0);
        EXPECT_EQ(theme.m_clrToolBarBtnText, ZUVIGlobalData.barTextColor);
    }
}

TEST_F(Office2007StyleTest, HugeAndNegativeColourValuesNeverCarryAHighByte)
{
    const struct
    {
        const wchar_t* value;
        COLORREF expected;
    } cases[] = {
        {L"99999999999, -5, 3", kNoColor},  // channels of any size: whatever they give, no high byte
        {L"4278190080", kNoColor},         {L"-1", kNoColor}, {L"-2", kNoColor},
        {L"16777471", kNoColor},  // 0x010000FF: a palette-relative colour
        {L"1, 2, 3, 255", RGB(1, 2, 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const CString section = CString(L"<BARS><DEFAULT><Bkgnd>") + c.value + L"</Bkgnd></DEFAULT></BARS>";
        ASSERT_TRUE(LoadDocument(theme, kVersionT7 + section));
        const COLORREF color = theme.m_clrBarBkgnd;
        if (c.expected != kNoColor)
        {
            EXPECT_EQ(color, c.expected);
        }
        EXPECT_TRUE(color == kNoColor || color == CZUVIVisualManager2007::kColorNotSet || (color >> 24) == 0)
            << std::hex << color;
        // the brushes made from it hold a plain colour or nothing
        if (theme.m_brBarBkgnd.GetSafeHandle() != nullptr)
        {
            EXPECT_EQ(xptest::BrushColor(theme.m_brBarBkgnd) >> 24, 0u);
        }
    }
}

// What a scheme's document leaves out must come from the reset, not from the scheme before it.
TEST_F(Office2007StyleTest, ASchemeReadAfterAnotherEqualsTheSameSchemeReadFresh)
{
    const CString schemeB = LR"(<VERSION><NUMBER>2007</NUMBER><ID_PREFIX>T8_</ID_PREFIX></VERSION>
<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></BUTTON></TOOLBAR></BARS>)";
    const auto snapshot = [](CZUVIVisualManager2007& t)
    {
        return std::vector<ULONG_PTR>{
            ULONG_PTR(t.m_nType),
            ULONG_PTR(t.m_nPopupMenuBorderSize),
            ULONG_PTR(t.m_rndToolBarBtn.GetImageCount()),
            ULONG_PTR(t.m_rndToolBarBtn.GetParams().m_rectCorners.left),
            ULONG_PTR(t.m_rndMainBorder.GetImageCount()),
            ULONG_PTR(t.m_rndMainBorderCaption.GetImageCount()),
            ULONG_PTR(t.m_rndMainBorderAppCaption.GetImageCount()),
            ULONG_PTR(t.m_rndSysBtnBack[0].GetImageCount()),
            ULONG_PTR(t.m_imgSysBtnClose[0].GetCount()),
            ULONG_PTR(t.m_imgToolBarGripper.GetCount()),
            ULONG_PTR(t.m_imgToolBarGripper.GetImageSize().cx),
            ULONG_PTR(t.m_rndScrollBarBack[0][0].GetImageCount()),
            t.m_clrCaptionActiveStart,
            t.m_clrMenuBkgnd,
            t.m_clrMenuImageMargin,
            t.m_clrMenuShadowTint,
            t.m_clrBarBkgnd,
            t.m_clrBarGradientDark,
            t.m_clrToolBarBtnText,
            t.m_clrDlgBackground,
            t.m_clrHighlightDnGradientDark,
            ULONG_PTR(t.m_bToolTipStyle),
            t.m_tooltipStyle.m_clrFill,
            ULONG_PTR(t.m_brMainClientArea.GetSafeHandle() != nullptr),
            ZUVIGlobalData.barFaceColor,
            ZUVIGlobalData.highlightColor,
        };
    };

    ASSERT_TRUE(LoadDocument(theme, schemeB));
    const std::vector<ULONG_PTR> fresh = snapshot(theme);
    ASSERT_TRUE(LoadDocument(theme, kFullDocument));
    ASSERT_NE(snapshot(theme), fresh);
    ASSERT_TRUE(LoadDocument(theme, schemeB));
    EXPECT_EQ(snapshot(theme), fresh);
}
}  // namespace office2007style
