// The Office 2007 style readers from EDIT to CALCULATOR: values read into their members, the
// defaults the document leaves to the theme, and damaged values refused, on small documents.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
using office2007test::LoadDocument;
using office2007test::Office2007StyleTest;
using Reader = BOOL (CZUVIVisualManager2007::*)(const CString&);

// Feeds the theme's section readers small documents and checks the members they fill. One test
// calls each reader directly; the others load a whole document, because many defaults come from
// other sections, such as the bars or the header. Expected values are mostly small, unusual
// colours, so that a follower's value shows which setting it was taken from. Pens hold their
// colour inside a GDI object, so it is read back through this helper, which answers kNoColor when
// there is no pen.
COLORREF StylePenColor(const CPen& pen)
{
    LOGPEN logPen{};
    // The handle is tested first, so GetLogPen is not called on a pen that was never created. A
    // missing pen and a failed query give the same answer.
    return pen.GetSafeHandle() != nullptr && pen.GetLogPen(&logPen) ? logPen.lopnColor : kNoColor;
}

using Office2007SectionsTest = Office2007StyleTest;

TEST_F(Office2007SectionsTest, EveryReaderRefusesAnEmptySectionAndAcceptsAnyOther)
{
    // Pointers to member functions let one loop run every reader on the same theme object.
    const std::pair<const char*, Reader> readers[] = {{"EDIT", &CZUVIVisualManager2007::ParseStyleEdit},
                                                      {"COMBO", &CZUVIVisualManager2007::ParseStyleCombo},
                                                      {"TASK", &CZUVIVisualManager2007::ParseStyleTask},
                                                      {"TABS", &CZUVIVisualManager2007::ParseStyleTabs},
                                                      {"HEADER", &CZUVIVisualManager2007::ParseStyleHeader},
                                                      {"RIBBON", &CZUVIVisualManager2007::ParseStyleRibbon},
                                                      {"PLANNER", &CZUVIVisualManager2007::ParseStylePlanner},
                                                      {"GRID", &CZUVIVisualManager2007::ParseStyleGrid},
                                                      {"OUTLOOK", &CZUVIVisualManager2007::ParseStyleOutlook},
                                                      {"POPUP", &CZUVIVisualManager2007::ParseStylePopup},
                                                      {"SLIDER", &CZUVIVisualManager2007::ParseStyleSlider},
                                                      {"CALCULATOR", &CZUVIVisualManager2007::ParseStyleCalculator}};
    for (const auto& [name, read] : readers)
    {
        // Only an empty text is refused. A section whose single tag no reader knows still counts
        // as read, so success says that the section was there, not that any value was found in it.
        EXPECT_FALSE((theme.*read)(CString())) << name;
        EXPECT_TRUE((theme.*read)(L"<Unknown>1</Unknown>")) << name;
    }
}

TEST_F(Office2007SectionsTest, ColoursReadAndTheirFollowersTakeThemUnlessGivenTheirOwn)
{
    // Gives one colour of each related group and leaves out the rest, so that the table below can
    // tell a value that was read from one that was passed on.
    ASSERT_TRUE(LoadDocument(theme,
                             L"<COMBO><BorderHighlighted>10, 20, 30</BorderHighlighted>"
                             L"<BUTTON><BtnBorderHighlighted>40, 50, 60</BtnBorderHighlighted></BUTTON></COMBO>"
                             L"<GRID><GroupLine>1, 2, 3</GroupLine></GRID>"
                             L"<CALCULATOR><TextNumber>7, 8, 9</TextNumber></CALCULATOR>"
                             L"<HEADER><NormalStart>11, 12, 13</NormalStart><TextPressed>14, 15, 16</TextPressed>"
                             L"</HEADER><POPUP><GradientFillDark>17, 18, 19</GradientFillDark></POPUP>"));
    // The theme's members are copied into the table here, so it has to be built after the document
    // is loaded.
    const struct
    {
        const char* what;
        COLORREF actual;
        COLORREF expected;
    } cases[] = {
        {"combo hot border", theme.m_clrComboBorderHighlighted, RGB(10, 20, 30)},
        {"combo pressed border follows hot", theme.m_clrComboBorderPressed, RGB(10, 20, 30)},
        {"button pressed border follows hot", theme.m_clrComboBtnBorderPressed, RGB(40, 50, 60)},
        {"grid group line", theme.m_clrGridGroupLine, RGB(1, 2, 3)},
        {"grid sub-line follows the group line", theme.m_clrGridGroupSubLine, RGB(1, 2, 3)},
        {"calculator digits", theme.m_clrCalculatorBtnText, RGB(7, 8, 9)},
        {"calculator operations follow digits", theme.m_clrCalculatorBtnTextExt, RGB(7, 8, 9)},
        {"calculator user keys follow digits", theme.m_clrCalculatorBtnTextUser, RGB(7, 8, 9)},
        {"header start", theme.m_clrHeaderNormalStart, RGB(11, 12, 13)},
        {"header pressed text", theme.m_clrHeaderPressedText, RGB(14, 15, 16)},
        {"header hot text left unset", theme.m_clrHeaderHighlightedText, kNoColor},
        {"popup dark", theme.m_clrPopupGradientDark, RGB(17, 18, 19)},
        {"popup light from the bars", theme.m_clrPopupGradientLight, theme.m_clrBarGradientLight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST_F(Office2007SectionsTest, DamagedValuesLeaveTheirTargetsAtTheDefault)
{
    // The damage comes in several kinds: too few numbers, an empty tag, too many numbers and an
    // all-zero rectangle. BorderOuterActive is sound and stands right after a damaged neighbour,
    // to show that one bad value does not stop the reading of the next.
    ASSERT_TRUE(LoadDocument(theme, L"<EDIT><BorderNormal>1, 2</BorderNormal><Selection></Selection>"
                                    L"<BorderDisabled>1, 2, 3, 4, 5</BorderDisabled></EDIT>"
                                    L"<TABS><FLAT><BorderInnerNormal>0, 0</BorderInnerNormal>"
                                    L"<BorderOuterActive>0, 0, 255</BorderOuterActive></FLAT></TABS>"
                                    L"<SLIDER><THUMB_B><RECT>0, 0, 0, 0</RECT></THUMB_B></SLIDER>"));
    // Each refused colour falls back to the default of its own member: the window colour, the
    // highlight colour and the button shadow.
    EXPECT_EQ(theme.m_clrEditBorder, ZUVIGlobalData.windowColor);
    EXPECT_EQ(theme.m_clrEditSelection, ZUVIGlobalData.highlightColor);
    EXPECT_EQ(theme.m_clrEditBorderDisabled, ZUVIGlobalData.buttonShadowColor);
    // Index 1 is the active tab and index 0 the normal one.
    EXPECT_EQ(StylePenColor(theme.m_penTabFlatOuter[1]), RGB(0, 0, 255));
    // Two numbers make no colour, so no pen is created, not even a black one.
    EXPECT_EQ(theme.m_penTabFlatInner[0].GetSafeHandle(), nullptr);
    // An all-zero rectangle describes no image, so the thumb's skin stays empty.
    EXPECT_EQ(theme.m_rndSliderThumb[0].GetImages().GetCount(), 0);
}

TEST_F(Office2007SectionsTest, TabTextOfFlatAndThreeDimensionalTabsFollowsTheMenuBarDifferently)
{
    // The menu bar gives 1 for normal and 2 for highlighted text, which makes it visible which of
    // the two each kind of tab takes.
    ASSERT_TRUE(LoadDocument(theme, L"<BARS><MENUBAR><TextNormal>1, 1, 1</TextNormal>"
                                    L"<TextHighlighted>2, 2, 2</TextHighlighted></MENUBAR></BARS>"
                                    L"<TABS><3D><Face>3, 3, 3</Face></3D><FLAT><TextActive>4, 4, 4</TextActive></FLAT>"
                                    L"</TABS>"));
    EXPECT_EQ(theme.m_clrTab3DFace, RGB(3, 3, 3));
    EXPECT_EQ(theme.m_clrTab3DDark, CZUVIVisualManager2007::kColorNotSet);
    EXPECT_EQ(theme.m_clrTab3DTextInactive, RGB(1, 1, 1));
    // Three-dimensional tabs use the menu bar's normal text even when highlighted, although it has
    // a highlighted colour, 2.
    EXPECT_EQ(theme.m_clrTab3DTextHighlighted, RGB(1, 1, 1));
    // An inactive flat tab takes the menu bar's highlighted text, 2, where a three-dimensional one
    // takes the normal text, 1.
    EXPECT_EQ(theme.m_clrTabFlatTextInactive, RGB(2, 2, 2));
    EXPECT_EQ(theme.m_clrTabFlatTextActive, RGB(4, 4, 4));
    // The highlighted text follows the flat tab's own active text, 4, ahead of the menu bar's 2.
    EXPECT_EQ(theme.m_clrTabFlatTextHighlighted, RGB(4, 4, 4));
}

TEST_F(Office2007SectionsTest, GridWithoutColourSetOrSelectAllAreaTakesTheBarsAndHeaderColours)
{
    ASSERT_TRUE(LoadDocument(theme, L"<HEADER><PressedBorder>90, 90, 90</PressedBorder></HEADER>"
                                    L"<GRID><HEADER><NormalStart>0, 0, 0</NormalStart>"
                                    L"<NormalBorder>200, 100, 50</NormalBorder></HEADER></GRID>"));
    // Without a COLORS group the even rows take the light end of the toolbar gradient, the odd
    // rows the dark end, and the vertical lines the toolbar's bottom line.
    EXPECT_EQ(theme.m_gridColors.m_EvenColors.m_clrBackground, theme.m_clrToolBarGradientLight);
    EXPECT_EQ(theme.m_gridColors.m_OddColors.m_clrBackground, theme.m_clrToolBarGradientDark);
    EXPECT_EQ(theme.m_gridColors.m_clrVertLine, theme.m_clrToolBarBottomLine);
    // Half of the grid header's normal border in each channel: (200, 100, 50) becomes (100, 50,
    // 25).
    EXPECT_EQ(theme.m_clrGridHeaderAllNormalBackStart, RGB(100, 50, 25));
    // Comes from the PressedBorder of the separate HEADER section and is used as it is; halved
    // like the normal one it would be 45.
    EXPECT_EQ(theme.m_clrGridHeaderAllPressedBackStart, RGB(90, 90, 90));
    // The pressed header mirrors the normal one when the document gives no pressed colours.
    EXPECT_EQ(theme.m_clrGridHeaderPressedFinish, RGB(0, 0, 0));
    // The grid's own pressed border mirrors its normal border, 200, 100, 50, and does not take the
    // 90 of the HEADER section.
    EXPECT_EQ(theme.m_clrGridHeaderPressedBorder, RGB(200, 100, 50));
}

TEST_F(Office2007SectionsTest, GridSelectAllColoursEachFollowTheirPartner)
{
    // ALL_AREA gives one colour each for background, sign and pressed border, and every other
    // member of those groups has to be filled from it.
    ASSERT_TRUE(LoadDocument(theme,
                             L"<HEADER></HEADER><GRID><HEADER><NormalStart>5, 5, 5</NormalStart>"
                             L"<NormalFinish>6, 6, 6</NormalFinish><ALL_AREA><NormalBackStart>1, 1, 1</NormalBackStart>"
                             L"<NormalSignStart>2, 2, 2</NormalSignStart>"
                             L"<PressedBorderHighlighted>3, 3, 3</PressedBorderHighlighted>"
                             L"</ALL_AREA></HEADER><COLORS><ODD_COLORS><COLOR_FILL>4, 4, 4</COLOR_FILL>"
                             L"</ODD_COLORS></COLORS></GRID>"));
    EXPECT_EQ(theme.m_clrGridHeaderAllNormalBackFinish, RGB(1, 1, 1));
    // The pressed background has no tag of its own, so it takes the normal background, 1, for both
    // ends of its gradient.
    EXPECT_EQ(theme.m_clrGridHeaderAllPressedBackStart, RGB(1, 1, 1));
    EXPECT_EQ(theme.m_clrGridHeaderAllPressedBackFinish, RGB(1, 1, 1));
    EXPECT_EQ(theme.m_clrGridHeaderAllNormalSignFinish, RGB(2, 2, 2));
    EXPECT_EQ(theme.m_clrGridHeaderAllPressedSignFinish, RGB(2, 2, 2));
    // The shadow side of the pressed border copies the highlighted side, so the border becomes
    // flat in colour 3.
    EXPECT_EQ(theme.m_clrGridHeaderAllPressedBorderShadow, RGB(3, 3, 3));
    // a border the section leaves out is flat in the highlighted colour, whatever the header's gradient
    EXPECT_EQ(theme.m_clrGridHeaderAllNormalBorderHighlighted, RGB(5, 5, 5));
    EXPECT_EQ(theme.m_clrGridHeaderAllNormalBorderShadow, RGB(5, 5, 5));
    EXPECT_EQ(theme.m_gridColors.m_OddColors.m_clrBackground, RGB(4, 4, 4));
    // Once a COLORS group exists, the toolbar no longer fills the gaps: only the odd rows were
    // given, so the even rows stay unset.
    EXPECT_EQ(theme.m_gridColors.m_EvenColors.m_clrBackground, kNoColor);
}
}  // namespace
