// The RIBBON section of the Office 2007 style: the colours it reads, the defaults it takes from the
// sections before it, nested groups that reuse tag names, key tip colours and the context colours.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
using office2007test::LoadDocument;
using Office2007RibbonStyleTest = office2007test::Office2007StyleTest;

// Loads small style documents into the theme and checks where each ribbon colour ends up coming
// from: its own tag, a related ribbon group, an earlier section or the system. This shared BARS
// text opens several of them. Its three greys act as markers, so a result of 1 came from the
// toolbar's normal text, 2 from its highlighted text and 3 from the menu bar. Tests that load more
// than once use the same theme object, so they also depend on each load replacing the values of
// the one before.
const CString kToolBarText = L"<BARS><TOOLBAR><TextNormal>1, 1, 1</TextNormal>"
                             L"<TextHighlighted>2, 2, 2</TextHighlighted></TOOLBAR>"
                             L"<MENUBAR><TextNormal>3, 3, 3</TextNormal></MENUBAR></BARS>";

// A group's own text tag is cut with the group, whichever comes first in the text.
TEST_F(Office2007RibbonStyleTest, NestedTextColoursGoToTheirOwnGroups)
{
    // The same tag stands at three places: directly in PANEL, in BUTTONS and in CAPTION. Reading
    // the first match for every group would give 10 three times.
    ASSERT_TRUE(LoadDocument(theme, kToolBarText + L"<RIBBON><PANEL><TextNormal>10, 10, 10</TextNormal>"
                                                   L"<BUTTONS><TextNormal>20, 20, 20</TextNormal></BUTTONS>"
                                                   L"<CAPTION><TextNormal>30, 30, 30</TextNormal></CAPTION>"
                                                   L"</PANEL></RIBBON>"));
    EXPECT_EQ(theme.m_clrRibbonPanelText, RGB(10, 10, 10));
    EXPECT_EQ(theme.m_clrRibbonPanelBtnText, RGB(20, 20, 20));
    EXPECT_EQ(theme.m_clrRibbonPanelCaptionText, RGB(30, 30, 30));
    // PANEL gives no highlighted text, so the toolbar's value 2 is used.
    EXPECT_EQ(theme.m_clrRibbonPanelTextHighlighted, RGB(2, 2, 2));
    // There is no CONTEXT group, so context panels take the ordinary panel's text, 10, and not the
    // toolbar's 1.
    EXPECT_EQ(theme.m_clrRibbonContextPanelText, RGB(10, 10, 10));
    EXPECT_EQ(theme.m_clrRibbonContextPanelCaptionTextHighlighted, RGB(2, 2, 2));
}

TEST_F(Office2007RibbonStyleTest, WithoutRibbonSectionTheColoursFollowTheBarsAndTheMainPanelTheBarBackground)
{
    ASSERT_TRUE(LoadDocument(theme, kToolBarText + L"<EDIT><Selection>5, 6, 7</Selection></EDIT>"));
    EXPECT_EQ(theme.m_clrRibbonPanelBtnText, RGB(1, 1, 1));
    // Category text follows the menu bar, hence 3, while the button text above follows the
    // toolbar, hence 1.
    EXPECT_EQ(theme.m_clrRibbonCategoryText, RGB(3, 3, 3));
    // The active tab text has no section to fall back on and stays unset.
    EXPECT_EQ(theme.m_clrRibbonCategoryTextActive, kNoColor);
    EXPECT_EQ(theme.m_clrRibbonEditSelection, RGB(5, 6, 7));
    EXPECT_EQ(theme.m_clrRibbonComboBtnStart, theme.m_clrComboBtnStart);
    EXPECT_EQ(theme.m_clrRibbonMainPanelBkgnd, theme.m_clrBarBkgnd);
    // The brush has to exist even though no RIBBON section was read to supply its colour.
    EXPECT_NE(theme.m_brRibbonMainPanelBkgnd.GetSafeHandle(), nullptr);
    EXPECT_EQ(theme.m_clrCalculatorBtnText, theme.m_clrRibbonPanelText);
}

TEST_F(Office2007RibbonStyleTest, RibbonEditButtonReadsLikeTheComboButtonIntoTheRibbonColours)
{
    ASSERT_TRUE(LoadDocument(theme, L"<EDIT></EDIT><RIBBON><PANEL><EDIT><Normal>1, 2, 3</Normal><BUTTON>"
                                    L"<GradientStartNormal>4, 5, 6</GradientStartNormal>"
                                    L"<BtnBorderHighlighted>7, 8, 9</BtnBorderHighlighted></BUTTON></EDIT>"
                                    L"</PANEL></RIBBON>"));
    EXPECT_EQ(theme.m_clrRibbonEdit, RGB(1, 2, 3));
    EXPECT_EQ(theme.m_clrRibbonComboBtnStart, RGB(4, 5, 6));
    // Only the highlighted border is in the document. The pressed border follows it, just as it
    // does for an ordinary combo button.
    EXPECT_EQ(theme.m_clrRibbonComboBtnBorderPressed, RGB(7, 8, 9));
    // The tags are those of the ordinary combo button, so this makes sure that the ribbon's values
    // were not written into that button's members as well.
    EXPECT_NE(theme.m_clrComboBtnStart, RGB(4, 5, 6));
}

TEST_F(Office2007RibbonStyleTest, KeyTipTextFallsBackToTheTooltipOrTheSystemInfoText)
{
    const COLORREF info = ::GetSysColor(COLOR_INFOTEXT);
    // The cases go from the weakest source to the strongest. With neither tooltip nor key tip
    // colours the system's info text and grey text are used; a tooltip colour replaces the info
    // text, and its blend with the window colour serves as the disabled text; a KEYTIP group
    // overrides both.
    const struct
    {
        const wchar_t* document;
        COLORREF text;
        COLORREF disabled;
    } cases[] = {
        {L"<RIBBON><CATEGORY></CATEGORY></RIBBON>", info, ZUVIGlobalData.grayTextColor},
        {L"<GLOBALS><TOOLTIP><COLOR_TEXT>200, 0, "
         L"0</COLOR_TEXT></TOOLTIP></GLOBALS><RIBBON><CATEGORY></CATEGORY></RIBBON>",
         RGB(200, 0, 0), CZUVIDrawManager::BlendColors(RGB(200, 0, 0), ZUVIGlobalData.windowColor, 50)},
        {L"<RIBBON><KEYTIP><TextNormal>0, 100, 0</TextNormal><TextDisabled>1, 2, 3</TextDisabled></KEYTIP>"
         L"</RIBBON>",
         RGB(0, 100, 0), RGB(1, 2, 3)},
    };
    for (const auto& c : cases)
    {
        // The document is wide text and is converted for the narrow message. The temporary string
        // lives until the statement ends, long enough to be written out.
        ASSERT_TRUE(LoadDocument(theme, c.document)) << CStringA(c.document).GetString();
        EXPECT_EQ(theme.m_clrRibbonKeyTipText, c.text) << CStringA(c.document).GetString();
        EXPECT_EQ(theme.m_clrRibbonKeyTipTextDisabled, c.disabled) << CStringA(c.document).GetString();
    }
}

TEST_F(Office2007RibbonStyleTest, EveryContextColourTakesTheSameTextColours)
{
    // CATEGORY and PANEL appear twice, empty in RIBBON and filled in CONTEXT, so the values 40 and
    // 50 must be found in the inner pair.
    ASSERT_TRUE(LoadDocument(theme, kToolBarText +
                                        L"<RIBBON><CATEGORY></CATEGORY><PANEL></PANEL><CONTEXT><CATEGORY><TAB>"
                                        L"<TextActive>40, 40, 40</TextActive></TAB></CATEGORY>"
                                        L"<PANEL><TextNormal>50, 50, 50</TextNormal></PANEL></CONTEXT>"
                                        L"</RIBBON>"));
    for (auto& category : theme.m_ctxCategory)
    {
        EXPECT_EQ(category.clrTextActive, RGB(40, 40, 40));
        // Neither CATEGORY gives a normal text, so each record falls back to the menu bar's 3.
        EXPECT_EQ(category.clrText, RGB(3, 3, 3));
        EXPECT_EQ(category.clrCaptionText, RGB(3, 3, 3));
        // The document names no images, so a record gets its text colours but no skin.
        EXPECT_EQ(category.rndBack.GetImages().GetCount(), 0);
    }
    EXPECT_EQ(theme.m_clrRibbonContextPanelText, RGB(50, 50, 50));
}

// The next scheme starts from a clean ribbon: nothing of the first document is carried over.
TEST_F(Office2007RibbonStyleTest, ReloadForgetsTheRibbonOfThePreviousDocument)
{
    ASSERT_TRUE(LoadDocument(theme, L"<RIBBON><MAIN><Bkgnd>9, 9, 9</Bkgnd></MAIN><CATEGORY><TAB>"
                                    L"<TextActive>8, 8, 8</TextActive></TAB></CATEGORY>"
                                    L"<KEYTIP><TextNormal>7, 7, 7</TextNormal></KEYTIP></RIBBON>"));
    // This document has no RIBBON at all, so any 9, 8 or 7 seen below could only be left from the
    // first load.
    ASSERT_TRUE(LoadDocument(theme, L"<GLOBALS></GLOBALS>"));
    EXPECT_EQ(theme.m_clrRibbonMainPanelBkgnd, theme.m_clrBarBkgnd);
    EXPECT_EQ(theme.m_clrRibbonCategoryTextActive, kNoColor);
    // Stays unset and does not become the system's info text: that fallback is applied when a
    // RIBBON section is present.
    EXPECT_EQ(theme.m_clrRibbonKeyTipText, kNoColor);
}
}  // namespace
