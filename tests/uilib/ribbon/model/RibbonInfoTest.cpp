// The ribbon description in tag text: what is written is read back the same, reading keeps to its
// ranges and fallbacks, and damaged or hostile documents are refused without harm.

#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ribbon_info_test
{
using CInfo = CZUVIBaseRibbonInfo;

// Returns a record's tag text. It fits any type with a ToTag that takes a CString, so whole
// documents and single records go through the same call. The tests compare these texts instead of
// comparing objects field by field.
template <class TRecord>
CString Written(const TRecord& info)
{
    CString text;
    info.ToTag(text);
    return text;
}

// A ribbon document around the content of its RIBBON_BAR.
CString RibbonDocument(const CString& barContent)
{
    // The header has to be there, since a root without one is refused. The content is put in as it
    // stands, with no escaping, so callers must pass finished tags.
    return L"<ZUVI_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR><ELEMENT_NAME>RibbonBar</ELEMENT_NAME>" +
           barContent + L"</RIBBON_BAR></ZUVI_RIBBON>";
}

// A ribbon document with one category, one panel and these panel elements.
CString PanelDocument(const CString& elements)
{
    // Both ELEMENT_NAME tags are needed: an object whose name is missing or spelled otherwise is
    // passed over, and the elements inside it would go with it.
    return RibbonDocument(L"<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><PANELS><PANEL>"
                          L"<ELEMENT_NAME>Panel</ELEMENT_NAME><ELEMENTS>" +
                          elements + L"</ELEMENTS></PANEL></PANELS></CATEGORY></CATEGORIES>");
}

// The name decides which class the reader creates, and an unknown one makes it skip the element.
// Neither argument is escaped, so special characters must already be written as entities.
CString Element(const CString& name, const CString& tags)
{
    return L"<ELEMENT><ELEMENT_NAME>" + name + L"</ELEMENT_NAME>" + tags + L"</ELEMENT>";
}

// Adds a new category with one panel and returns the panel for the test to fill. The arrays take
// the raw pointers, so the caller must not delete them. A second call adds a second category,
// which FirstPanelElement does not look into.
CInfo::XPanel* AddPanel(CZUVIRibbonInfo& info)
{
    auto* pCategory = new CInfo::XCategory;
    pCategory->m_strName = L"Home";
    info.GetRibbonBar().m_arCategories.Add(pCategory);
    auto* pPanel = new CInfo::XPanel;
    pPanel->m_strName = L"Edit";
    pCategory->m_arPanels.Add(pPanel);
    return pPanel;
}

// Looks at the first category and its first panel, matching what AddPanel and PanelDocument build.
// A null result means one of the three levels is empty, so a test can fail on an assertion instead
// of indexing an empty array.
CInfo::XElement* FirstPanelElement(CZUVIRibbonInfo& info)
{
    auto& categories = info.GetRibbonBar().m_arCategories;
    if (categories.GetSize() == 0 || categories[0]->m_arPanels.GetSize() == 0 ||
        categories[0]->m_arPanels[0]->m_arElements.GetSize() == 0)
        return nullptr;
    return categories[0]->m_arPanels[0]->m_arElements[0];
}

// Restores the tag manager's layout mode.
class CompactOutput
{
public:
    // The old mode is taken in the initializer list, which runs before the body switches
    // formatting off. The other way round the destructor would restore the wrong mode.
    CompactOutput() : m_bWasFormatted(CZUVITagManager::IsFormattedOutput())
    {
        CZUVITagManager::SetFormattedOutput(FALSE);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so one
    // failing test does not change the layout for the tests after it.
    ~CompactOutput() { CZUVITagManager::SetFormattedOutput(m_bWasFormatted); }

private:
    BOOL m_bWasFormatted;
};

// One element of every kind, each with something other than its defaults.
struct ElementCase
{
    // Given to CreateElementFromName. It must name the kind that the casts in change expect,
    // because static_cast does not check this at run time.
    LPCTSTR name;
    std::function<void(CInfo::XElement&)> change;
};

// Shared by the round trip, sub-item and truncation tests. The changes allocate their sub-objects
// when they are called, not when the list is built, so one case can be applied to several elements
// without two owners for the same pointer.
std::vector<ElementCase> ElementCases()
{
    return {
        {L"Button",
         [](CInfo::XElement& e)
         {
             auto& b = static_cast<CInfo::XElementButton&>(e);
             b.m_bIsAlwaysShowDescription = TRUE;
             // The highest value the reader lets through: a larger one, such as 7, is read back as
             // 2, so the text would differ after the round trip.
             b.m_QATType = 2;
             auto* pSub = new CInfo::XElementButton;
             // The angle brackets and the ampersand have to be escaped on writing, or they would
             // be read as tags.
             pSub->m_strText = L"Sub <item> & more";
             b.m_arSubItems.Add(pSub);
         }},
        {L"Label", [](CInfo::XElement& e) { e.m_strText = L"Caption"; }},
        {L"Button_Check",
         [](CInfo::XElement& e)
         {
             auto& c = static_cast<CInfo::XElementButtonCheck&>(e);
             c.m_CheckBoxMode = 1;
             c.m_bTextAlignRight = FALSE;
         }},
        {L"Button_Radio", [](CInfo::XElement& e) { static_cast<CInfo::XElementButtonCheck&>(e).m_CheckBoxMode = 1; }},
        {L"Button_Hyperlink", [](CInfo::XElement& e)
         { static_cast<CInfo::XElementButtonHyperlink&>(e).m_strLink = L"https://example.invalid/a"; }},
        {L"Button_Command",
         [](CInfo::XElement& e) { static_cast<CInfo::XElementButtonCommand&>(e).m_bMenuMode = TRUE; }},
        {L"Button_Main_Panel", [](CInfo::XElement& e) { e.m_strKeys = L"X"; }},
        {L"StatusPane",
         [](CInfo::XElement& e)
         {
             auto& p = static_cast<CInfo::XElementStatusPane&>(e);
             p.m_strAlmostLargeText = L"Ready.....";
             p.m_bIsStatic = FALSE;
             p.m_nTextAlign = 2;
         }},
        {L"Edit",
         [](CInfo::XElement& e)
         {
             auto& ed = static_cast<CInfo::XElementEdit&>(e);
             ed.m_ID.m_Value = 812;
             ed.m_nWidth = 70;
             ed.m_bHasSpinButtons = TRUE;
             ed.m_nMin = -5;
             ed.m_nMax = 50;
             ed.m_strValue = L"12";
         }},
        {L"ComboBox",
         [](CInfo::XElement& e)
         {
             auto& c = static_cast<CInfo::XElementComboBox&>(e);
             c.m_arItems.Add(L"One");
             c.m_arItems.Add(L"Two & three");
             c.m_bAutoComplete = TRUE;
             c.m_nSortOrder = 1;
         }},
        {L"ComboBox_Font",
         [](CInfo::XElement& e)
         {
             auto& f = static_cast<CInfo::XElementFontComboBox&>(e);
             f.m_nFontType = 3;
             f.m_nCharSet = 0;
             f.m_nPitchAndFamily = 34;
         }},
        {L"ComboBox_FontSize", [](CInfo::XElement& e) { static_cast<CInfo::XElementEdit&>(e).m_nWidth = 40; }},
        {L"Button_Palette",
         [](CInfo::XElement& e)
         {
             auto& p = static_cast<CInfo::XElementButtonPalette&>(e);
             p.m_nIconsInRow = 4;
             p.m_sizeIcon = CSize(32, 24);
             p.m_nCheckBoxLocation = 1;
             p.m_clrLabel = RGB(10, 20, 30);
             p.m_arToolTips.Add(L"First");
             // The empty entry holds a place. If it were dropped, the third tooltip would move to
             // the second icon.
             p.m_arToolTips.Add(L"");
             p.m_arToolTips.Add(L"Third");
             auto* pGroup = new CInfo::XElementButtonPalette::XPaletteGroup;
             pGroup->m_strName = L"Recent";
             pGroup->m_nItems = 3;
             p.m_arGroups.Add(pGroup);
         }},
        {L"Button_Color",
         [](CInfo::XElement& e)
         {
             auto& c = static_cast<CInfo::XElementButtonColor&>(e);
             c.m_clrColor = RGB(200, 0, 0);
             c.m_strAutomaticBtnLabel = L"Automatic";
             // Written in decimal as red, green and blue, here 0, 0, 255.
             c.m_clrAutomaticBtnColor = RGB(0, 0, 0xFF);
             c.m_bAutomaticBtnOnTop = FALSE;
             c.m_strOtherBtnLabel = L"More Colors...";
         }},
        {L"Button_Undo", [](CInfo::XElement& e) { e.m_strToolTip = L"Undo"; }},
        {L"Separator",
         [](CInfo::XElement& e)
         {
             static_cast<CInfo::XElementSeparator&>(e).m_bIsHoriz = TRUE;
             e.m_bIsVisible = FALSE;
         }},
        {L"Group",
         [](CInfo::XElement& e)
         {
             auto* pButton = new CInfo::XElementButton;
             pButton->m_ID.m_Name = L"ID_GROUP_BUTTON";
             static_cast<CInfo::XElementGroup&>(e).m_arButtons.Add(pButton);
         }},
        {L"Slider",
         [](CInfo::XElement& e)
         {
             auto& s = static_cast<CInfo::XElementSlider&>(e);
             s.m_nMin = 10;
             s.m_nMax = 400;
             // Lies between the limits 10 and 400. The reader pulls a position outside the limits
             // back into them, so such a value would not survive the round trip.
             s.m_nPos = 100;
             s.m_bZoomButtons = TRUE;
         }},
        {L"Progress",
         [](CInfo::XElement& e)
         {
             auto& p = static_cast<CInfo::XElementProgressBar&>(e);
             p.m_nHeight = 10;
             p.m_nPos = 30;
             p.m_bInfinite = TRUE;
         }},
    };
}

// Writes an element, reads the text into a second object and writes that one again. Equal texts
// show that the tags that were written were also understood. Both layouts are tried, since line
// breaks and indents between tags must not end up in the values.
TEST(RibbonInfoRoundTrip, EveryElementKindReadsBackAsWritten)
{
    for (const ElementCase& c : ElementCases())
    {
        for (const BOOL bFormatted : {TRUE, FALSE})
        {
            SCOPED_TRACE(CStringA(c.name).GetString());
            // The guard exists in the compact pass and ends with it, so the next kind starts in
            // the mode found at the beginning. The other pass leaves the mode as it is and does
            // not switch formatting on.
            std::unique_ptr<CompactOutput> compact(bFormatted ? nullptr : new CompactOutput);
            CZUVIRibbonInfo original;
            CInfo::XElement* pElement = CInfo::CreateElementFromName(c.name);
            ASSERT_NE(nullptr, pElement);
            // Set before the case's own change, which may replace it, as the Label case does. The
            // quotes test the escaping.
            pElement->m_strText = L"Text \"quoted\"";
            pElement->m_dwApplicationModes = 5;
            c.change(*pElement);
            // From here the panel holds the element, and pElement must not be deleted by the test.
            AddPanel(original)->m_arElements.Add(pElement);

            const CString first = Written(original);
            CZUVIRibbonInfo copy;
            // An assertion rather than an expectation, because the lines below make no sense on a
            // document that was not read.
            ASSERT_TRUE(copy.FromTag(first));
            CInfo::XElement* pRead = FirstPanelElement(copy);
            ASSERT_NE(nullptr, pRead);
            EXPECT_EQ(CString(c.name), pRead->GetElementName());
            // Groups carry only their image and elements.
            EXPECT_EQ(CString(c.name) == L"Group" ? 0xFFFFFFFFu : 5u, pRead->m_dwApplicationModes);
            // Compares whole texts, so a changed order or a doubled tag fails too, not just a lost
            // value.
            EXPECT_EQ(first, Written(copy));
        }
    }
}

// A button's own tags are never taken from the sub-items it holds, whatever kind they are.
TEST(RibbonInfoRoundTrip, SubItemTagsStayWithTheirOwner)
{
    for (const ElementCase& c : ElementCases())
    {
        SCOPED_TRACE(CStringA(c.name).GetString());
        // Owns the element until it is handed to the panel. For kinds that are not buttons the
        // loop goes on early, and the pointer frees it.
        std::unique_ptr<CInfo::XElement> pOuter(CInfo::CreateElementFromName(c.name));
        // The class is asked rather than the name, so a button kind added to ElementCases is
        // covered here without a second list to keep.
        auto* pButton = dynamic_cast<CInfo::XElementButton*>(pOuter.get());
        if (pButton == nullptr)
            continue;
        // The sub-item is of the same kind as its owner, so the two use the same tag names. That
        // is the case where a search through the nested text would pick the wrong one.
        CInfo::XElement* pSub = CInfo::CreateElementFromName(c.name);
        // Given to the sub-item alone. The owner keeps 0, so reading 4242 there would mean that
        // the ID was taken from the nested element.
        pSub->m_ID.m_Value = 4242;
        c.change(*pSub);
        pButton->m_arSubItems.Add(pSub);
        CZUVIRibbonInfo original;
        AddPanel(original)->m_arElements.Add(pOuter.release());

        const CString first = Written(original);
        CZUVIRibbonInfo copy;
        ASSERT_TRUE(copy.FromTag(first));
        EXPECT_EQ(first, Written(copy));
        EXPECT_EQ(0u, FirstPanelElement(copy)->m_ID.m_Value);
    }
}

// Fills the parts outside the panel elements in one document: header, main button, both special
// categories, quick access items, tabs, contexts and status bar. After the text comparison a few
// values are checked directly, which would also catch a value lost on the first writing.
TEST(RibbonInfoRoundTrip, BarPartsReadBackAsWritten)
{
    CZUVIRibbonInfo original;
    original.SetVersionStamp(42);
    original.SetImageSizes(CSize(20, 20), CSize(40, 40));
    original.GetApplicationModes().m_Modes.AddTail(L"Editing");
    // An empty mode name counts as an entry, so two modes are expected after reading.
    original.GetApplicationModes().m_Modes.AddTail(L"");
    CInfo::XRibbonBar& bar = original.GetRibbonBar();
    bar.m_bToolTip = FALSE;
    bar.m_bBackstageMode = TRUE;
    bar.m_bHelpEnable = TRUE;
    bar.m_strHelpToolTipPrompt = L"Help";
    bar.m_bCommandSearchEnable = TRUE;
    bar.m_nCommandSearchWidth = 150;
    bar.m_btnMain = new CInfo::XElementButtonMain;
    bar.m_btnMain->m_strTextScenic = L"File";
    bar.m_MainCategory = new CInfo::XCategoryMain;
    // Something has to be set here, because a main category left at its defaults is not written.
    bar.m_MainCategory->m_bRecentListEnable = TRUE;
    bar.m_MainCategory->m_strRecentListLabel = L"Recent";
    bar.m_BackstageCategory = new CInfo::XCategoryBackstage;
    // The upper list needs an element: a backstage category with nothing but bottom elements is
    // left out, and the next line would then test nothing.
    bar.m_BackstageCategory->m_arElements.Add(new CInfo::XElementButton);
    bar.m_BackstageCategory->m_arElementsBottom.Add(new CInfo::XElementButtonCommand);
    CInfo::XQAT::XQATItem item;
    item.m_ID.m_Value = 57600;
    item.m_bVisible = FALSE;
    bar.m_QAT.m_arItems.Add(item);
    bar.m_QAT.m_bOnTop = FALSE;
    bar.m_TabElements.m_arButtons.Add(new CInfo::XElementButton);
    CInfo::XPanel* pPanel = AddPanel(original);
    // The launch button needs a numeric ID to be written; a name by itself is not enough.
    pPanel->m_btnLaunch.m_ID.m_Value = 300;
    pPanel->m_bJustifyColumns = TRUE;
    // Put in descending order on purpose for the comparison: the sequence must be kept, not
    // sorted.
    bar.m_arCategories[0]->m_arCollapseOrder.Add(3);
    bar.m_arCategories[0]->m_arCollapseOrder.Add(1);
    auto* pContext = new CInfo::XContext;
    pContext->m_ID.m_Name = L"ID_CONTEXT_TABLE";
    pContext->m_Color = 3;
    pContext->m_arCategories.Add(new CInfo::XCategory);
    bar.m_arContexts.Add(pContext);
    CInfo::XStatusBar& status = original.GetStatusBar();
    // Element, label and visibility go in together and are read back below from parallel arrays
    // under the same index.
    status.m_Elements.Add(new CInfo::XElementStatusPane, L"Pane", FALSE);
    status.m_ExElements.Add(new CInfo::XElementGroup, L"Zoom", TRUE);

    const CString first = Written(original);
    CZUVIRibbonInfo copy;
    ASSERT_TRUE(copy.FromTag(first));
    EXPECT_EQ(first, Written(copy));
    EXPECT_EQ(42u, copy.GetVersionStamp());
    EXPECT_EQ(CSize(40, 40), copy.GetImageSize(TRUE));
    EXPECT_EQ(2, int(copy.GetApplicationModes().m_Modes.GetCount()));
    ASSERT_EQ(1, int(copy.GetRibbonBar().m_QAT.m_arItems.GetSize()));
    EXPECT_FALSE(copy.GetRibbonBar().m_QAT.m_arItems[0].m_bVisible);
    ASSERT_EQ(1, copy.GetStatusBar().m_Elements.GetSize());
    EXPECT_EQ(CString(L"Pane"), copy.GetStatusBar().m_Elements.m_arLabels[0]);
    EXPECT_FALSE(copy.GetStatusBar().m_Elements.m_arVisible[0]);
    EXPECT_EQ(300u, copy.GetRibbonBar().m_arCategories[0]->m_arPanels[0]->m_btnLaunch.m_ID.m_Value);
}

// The blocks nested in a record (the main menu's recent list and search, the bar's help and command
// search, the colour button's automatic and other buttons) are written as they always were.
TEST(RibbonInfoWriting, NestedBlocksKeepTheirText)
{
    // The expected texts below have no line breaks, so formatted output would not match them.
    CompactOutput compact;
    CInfo::XCategoryMain menu;
    menu.m_bRecentListEnable = TRUE;
    menu.m_strRecentListLabel = L"Recent";
    menu.m_nRecentListWidth = 250;
    menu.m_bRecentListShowPins = TRUE;
    menu.m_bSearchEnable = TRUE;
    menu.m_strSearchLabel = L"Find";
    menu.m_strSearchKeys = L"F";
    menu.m_nSearchWidth = 90;
    CInfo::XRibbonBar bar;
    bar.m_bHelpEnable = TRUE;
    bar.m_strHelpToolTipPrompt = L"Help";
    bar.m_bCommandSearchEnable = TRUE;
    bar.m_nCommandSearchWidth = 150;
    bar.m_strCommandSearchToolTipPrompt = L"Prompt";
    bar.m_strCommandSearchToolTip = L"Tip";
    bar.m_strCommandSearchDescription = L"Description";
    bar.m_strCommandSearchKeys = L"Q";
    CInfo::XElementButtonColor color;
    color.m_strAutomaticBtnLabel = L"Automatic";
    color.m_strAutomaticBtnToolTip = L"Automatic colour";
    color.m_clrAutomaticBtnColor = RGB(0, 0, 255);
    color.m_bAutomaticBtnOnTop = FALSE;
    color.m_bAutomaticBtnBorder = TRUE;
    color.m_strOtherBtnLabel = L"More";
    color.m_strOtherBtnToolTip = L"More colours";
    // Holds references, so the records keep their real types and their own ToTag is called. The
    // three objects above must outlive the array.
    const struct
    {
        const CZUVIBaseInfo::XBase& record;
        LPCTSTR text;
    } cases[] = {
        {menu, L"<ELEMENT_NAME>Category_Main</ELEMENT_NAME><RECENT_FILE_LIST><ENABLE>TRUE</ENABLE><LABEL>Recent</LABEL>"
               L"<WIDTH>250</WIDTH><SHOW_PINS>TRUE</SHOW_PINS></RECENT_FILE_LIST><SEARCH_COMMAND><ENABLE>TRUE</ENABLE>"
               L"<LABEL>Find</LABEL><KEYS>F</KEYS><WIDTH>90</WIDTH></SEARCH_COMMAND>"},
        {bar, L"<ELEMENT_NAME>RibbonBar</ELEMENT_NAME><HELP_CONTEXT><ENABLE>TRUE</ENABLE><TOOLTIP_PROMPT>Help</"
              L"TOOLTIP_PROMPT>"
              L"</HELP_CONTEXT><COMMAND_SEARCH><ENABLE>TRUE</ENABLE><WIDTH>150</WIDTH><TOOLTIP_PROMPT>Prompt</"
              L"TOOLTIP_PROMPT>"
              L"<TOOLTIP>Tip</TOOLTIP><DESCRIPTION>Description</DESCRIPTION><KEYS>Q</KEYS></COMMAND_SEARCH>"
              L"<QAT_ELEMENTS><ELEMENT_NAME>QAT</ELEMENT_NAME></QAT_ELEMENTS><TAB_ELEMENTS><ELEMENT_NAME>Group"
              L"</ELEMENT_NAME></TAB_ELEMENTS>"},
        {color, L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><ICONS_IN_ROW>5</ICONS_IN_ROW><SIZE_ICON>22, 22</SIZE_ICON>"
                L"<AUTOMATIC_BTN><LABEL>Automatic</LABEL><TOOLTIP>Automatic colour</TOOLTIP><COLOR>0, 0, 255</COLOR>"
                L"<PALETTE_TOP>FALSE</PALETTE_TOP><BORDER>TRUE</BORDER></AUTOMATIC_BTN><OTHER_BTN><LABEL>More</LABEL>"
                L"<TOOLTIP>More colours</TOOLTIP></OTHER_BTN>"}};
    // Unset values are mostly absent from the expected texts, but not all: the colour button
    // writes 5 icons in a row and a 22 by 22 icon without being told to, and the bar writes its
    // empty quick access and tab blocks.
    for (const auto& c : cases)
    {
        const CString text = Written(c.record);
        EXPECT_EQ(std::wstring(c.text), std::wstring(text.GetString()));
        // The record is created from the name it reports itself, which also checks that the
        // factory knows that name. It is then read from its bare text, with no document around it.
        std::unique_ptr<CZUVIBaseInfo::XBase> pRead(CInfo::CreateBaseFromName(c.record.GetElementName()));
        ASSERT_NE(nullptr, pRead);
        ASSERT_TRUE(pRead->FromTag(text));
        EXPECT_EQ(text, Written(*pRead)) << "read back as written";
    }
}

// Parts that hold nothing worth keeping are not written at all.
TEST(RibbonInfoWriting, EmptyPartsAreLeftOut)
{
    // The launch button has a name but no number, the backstage category has a bottom element but
    // no upper one, and the main category and image sizes are untouched. None of these is enough
    // to get a block written.
    CZUVIRibbonInfo info;
    CInfo::XRibbonBar& bar = info.GetRibbonBar();
    bar.m_MainCategory = new CInfo::XCategoryMain;
    bar.m_BackstageCategory = new CInfo::XCategoryBackstage;
    bar.m_BackstageCategory->m_arElementsBottom.Add(new CInfo::XElementButton);
    AddPanel(info)->m_btnLaunch.m_ID.m_Name = L"ID_LAUNCH_BY_NAME";
    const CString text = Written(info);
    EXPECT_EQ(-1, text.Find(L"CATEGORY_MAIN"));
    EXPECT_EQ(-1, text.Find(L"CATEGORY_BACKSTAGE"));
    EXPECT_EQ(-1, text.Find(L"BUTTON_LAUNCH"));
    EXPECT_EQ(-1, text.Find(L"SIZES"));

    // With no flags set, writing gives an empty text and reading returns FALSE, even for the text
    // this same object produced a moment ago.
    info.SetFlags(0);
    EXPECT_TRUE(Written(info).IsEmpty());
    EXPECT_FALSE(info.FromTag(text));
}

// The tooltips are joined with tabs, written as &#09;. Two tabs in a row stand for the empty
// entry: A, nothing, C. A reader that skipped empty pieces would return two entries and move C to
// the second place. The collapse order does skip its blank pieces, so the two lists must not share
// that rule.
TEST(RibbonInfoWriting, PaletteTooltipsKeepEmptyEntries)
{
    CZUVIRibbonInfo info;
    auto* pPalette = new CInfo::XElementButtonPalette;
    pPalette->m_arToolTips.Add(L"A");
    pPalette->m_arToolTips.Add(L"");
    pPalette->m_arToolTips.Add(L"C");
    AddPanel(info)->m_arElements.Add(pPalette);
    const CString text = Written(info);
    EXPECT_NE(-1, text.Find(L"<TOOLTIPS>A&#09;&#09;C</TOOLTIPS>"));

    CZUVIRibbonInfo copy;
    ASSERT_TRUE(copy.FromTag(text));
    // Gives null both for a missing element and for one of another kind, so the next assertion
    // covers both.
    auto* pRead = dynamic_cast<CInfo::XElementButtonPalette*>(FirstPanelElement(copy));
    ASSERT_NE(nullptr, pRead);
    ASSERT_EQ(3, int(pRead->m_arToolTips.GetSize()));
    EXPECT_EQ(CString(L""), pRead->m_arToolTips[1]);
    EXPECT_EQ(CString(L"C"), pRead->m_arToolTips[2]);
}

// One document carries an odd value for each rule, and the checks below find the elements by
// position. An element added in the middle shifts the indexes and makes the unchecked casts wrong.
TEST(RibbonInfoReading, RangesFallbacksAndConversions)
{
    const CString text = PanelDocument(
        Element(L"Button", L"<QAT_TYPE>7</QAT_TYPE><DEFAULT_COMMAND>1</DEFAULT_COMMAND>") +
        Element(L"Button_Gallery", L"<CHECKBOX_LOCATION>-4</CHECKBOX_LOCATION><ICONS_IN_ROW>12abc</ICONS_IN_ROW>") +
        Element(L"Slider", L"<MIN>10</MIN><MAX>20</MAX><POS>50</POS>") + Element(L"Slider", L"<MIN>10</MIN>") +
        Element(L"Button_Check", L"<TEXT_ALIGN_RIGHT>false</TEXT_ALIGN_RIGHT>") +
        Element(L"Edit", L"<ID><VALUE>9</VALUE></ID><VALUE>abc</VALUE><MIN>3</MIN>") +
        Element(L"Separator", L"<VISIBLE>tRuE</VISIBLE><TEXT>ignored</TEXT>"));
    CZUVIRibbonInfo info;
    ASSERT_TRUE(info.FromTag(text));
    const auto& elements = info.GetRibbonBar().m_arCategories[0]->m_arPanels[0]->m_arElements;
    // Stops the test before the casts if an element was skipped, since the indexes below would
    // then point at other kinds.
    ASSERT_EQ(7, int(elements.GetSize()));

    const auto* pButton = static_cast<CInfo::XElementButton*>(elements[0]);
    // 7 is cut to the highest type, 2.
    EXPECT_EQ(2, pButton->m_QATType);
    // A flag needs the word TRUE; the digit 1 does not set it.
    EXPECT_FALSE(pButton->m_bIsDefaultCommand);
    const auto* pPalette = static_cast<CInfo::XElementButtonPalette*>(elements[1]);
    // Button_Gallery is accepted on reading as another name for the palette button, which reports
    // itself as Button_Palette.
    EXPECT_EQ(CString(L"Button_Palette"), pPalette->GetElementName());
    // -4 is raised to the lowest location, 0.
    EXPECT_EQ(0, pPalette->m_nCheckBoxLocation);
    // The number ends at the first character that is not a digit, so 12abc gives 12.
    EXPECT_EQ(12, pPalette->m_nIconsInRow);
    // The position 50 is above the maximum of 20 and is lowered to it.
    EXPECT_EQ(20, static_cast<CInfo::XElementSlider*>(elements[2])->m_nPos);
    // No position was given, and with a minimum of 10 it cannot stay below that, so it is read as
    // 10.
    EXPECT_EQ(10, static_cast<CInfo::XElementSlider*>(elements[3])->m_nPos);
    EXPECT_FALSE(static_cast<CInfo::XElementButtonCheck*>(elements[4])->m_bTextAlignRight);
    const auto* pEdit = static_cast<CInfo::XElementEdit*>(elements[5]);
    // The edit has two VALUE tags, one inside ID and one of its own. 9 must go to the ID and abc
    // to the text, without mixing the levels.
    EXPECT_EQ(9u, pEdit->m_ID.m_Value);
    EXPECT_EQ(CString(L"abc"), pEdit->m_strValue);
    // The MIN of 3 does not arrive: the field reads INT_MAX. The Edit case in ElementCases, which
    // does keep its limits, also sets m_bHasSpinButtons.
    EXPECT_EQ(INT_MAX, pEdit->m_nMin);
    EXPECT_TRUE(elements[6]->m_bIsVisible);
    // A separator does not take a TEXT tag, though the field exists in the base class.
    EXPECT_TRUE(elements[6]->m_strText.IsEmpty());
}

TEST(RibbonInfoReading, CollapseOrderAndRootNames)
{
    struct Case
    {
        LPCTSTR order;
        // Blank pieces between semicolons are dropped and the rest keep their order: 3;1; ;2 gives
        // 3, 1, 2, and a list of separators alone gives nothing. Without this rule a blank would
        // turn into a number nobody wrote.
        std::vector<int> expected;
    } cases[] = {{L"3;1; ;2", {3, 1, 2}}, {L"5", {5}}, {L";;", {}}};
    for (const Case& c : cases)
    {
        CZUVIRibbonInfo info;
        ASSERT_TRUE(info.FromTag(RibbonDocument(CString(L"<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME>"
                                                        L"<COLLAPSE_ORDER>") +
                                                c.order + L"</COLLAPSE_ORDER></CATEGORY></CATEGORIES>")));
        const auto& order = info.GetRibbonBar().m_arCategories[0]->m_arCollapseOrder;
        // Must stop the test on a mismatch, because the loop below indexes the array by the
        // expected size.
        ASSERT_EQ(c.expected.size(), std::size_t(order.GetSize())) << CStringA(c.order).GetString();
        for (std::size_t i = 0; i < c.expected.size(); i++)
            EXPECT_EQ(c.expected[i], order[INT_PTR(i)]);
    }

    // AFX_RIBBON is accepted as a root beside ZUVI_RIBBON, and a header is enough: no ribbon bar
    // is needed for the reading to succeed.
    CZUVIRibbonInfo legacy;
    EXPECT_TRUE(legacy.FromTag(L"<AFX_RIBBON><HEADER><VERSION_STAMP>3</VERSION_STAMP></HEADER></AFX_RIBBON>"));
    EXPECT_EQ(3u, legacy.GetVersionStamp());
    CZUVIRibbonInfo empty;
    // The first text has the right root but no header, the second a header under an unknown root.
    // Either one is enough for a refusal.
    EXPECT_FALSE(empty.FromTag(L"<ZUVI_RIBBON></ZUVI_RIBBON>"));
    EXPECT_FALSE(empty.FromTag(L"<OTHER><HEADER/></OTHER>"));
}

// A calculator combo keeps its extended keys by name; names it does not know are passed over.
TEST(RibbonInfoReading, CalculatorCommandsGoByName)
{
    CZUVIRibbonInfo info;
    ASSERT_TRUE(info.FromTag(PanelDocument(Element(
        L"ComboBox", L"<CALCULATOR_MODE>TRUE</CALCULATOR_MODE><CALCULATOR_CMD_EXT>sin; ;Nope;Pi</CALCULATOR_CMD_EXT>"
                     L"<ITEMS><ITEM>ignored</ITEM></ITEMS>"))));
    auto* pCombo = dynamic_cast<CInfo::XElementComboBox*>(FirstPanelElement(info));
    ASSERT_NE(nullptr, pCombo);
    // Of the four pieces, the blank and Nope are dropped. The lower-case sin is still found, so
    // these names are matched without regard to case, unlike element names.
    ASSERT_EQ(2, int(pCombo->m_lstCalculatorExt.GetCount()));
    EXPECT_EQ(50, pCombo->m_lstCalculatorExt.GetHead());
    EXPECT_EQ(59, pCombo->m_lstCalculatorExt.GetTail());
    // In calculator mode the ITEMS block is not taken into the list.
    EXPECT_EQ(0, int(pCombo->m_arItems.GetSize()));
    // Writing uses the spelling of the known name, so sin comes back as Sin.
    EXPECT_NE(-1, Written(info).Find(L"<CALCULATOR_CMD_EXT>Sin;Pi</CALCULATOR_CMD_EXT>"));
}

// Unknown names, foreign tags and objects of the wrong kind for their list are all passed over.
TEST(RibbonInfoReading, UnknownAndMisplacedObjectsAreSkipped)
{
    const CString bar = L"<FOREIGN><ELEMENT_NAME>Button</ELEMENT_NAME></FOREIGN>"
                        L"<BUTTON_MAIN><ELEMENT_NAME>Button_Main</ELEMENT_NAME><TEXT>First</TEXT></BUTTON_MAIN>"
                        L"<BUTTON_MAIN><ELEMENT_NAME>Button_Main</ELEMENT_NAME><TEXT>Second</TEXT></BUTTON_MAIN>"
                        L"<CATEGORIES>"
                        L"<CATEGORY><ELEMENT_NAME>Panel</ELEMENT_NAME></CATEGORY>"
                        L"<CATEGORY><ELEMENT_NAME>category</ELEMENT_NAME></CATEGORY>"
                        L"<CATEGORY><NAME>No name</NAME></CATEGORY>"
                        L"<CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Kept</NAME><ELEMENTS>" +
                        Element(L"Button_Unknown", L"") + Element(L"Category", L"") +
                        Element(L"Label", L"<TEXT>L</TEXT>") + L"</ELEMENTS></CATEGORY></CATEGORIES>";
    CZUVIRibbonInfo info;
    // Skipped objects are not an error: the reading still succeeds and keeps what it could use.
    ASSERT_TRUE(info.FromTag(RibbonDocument(bar)));
    const CInfo::XRibbonBar& read = info.GetRibbonBar();
    ASSERT_NE(nullptr, read.m_btnMain);
    // When a part that can exist once is repeated, the first one stays.
    EXPECT_EQ(CString(L"First"), read.m_btnMain->m_strText);
    // Of the four categories one is left. The first names a Panel, which is a known object but the
    // wrong kind for this list; the second has its name in lower case; the third has no
    // ELEMENT_NAME.
    ASSERT_EQ(1, int(read.m_arCategories.GetSize()));
    EXPECT_EQ(CString(L"Kept"), read.m_arCategories[0]->m_strName);
    // The same rule inside the elements: an unknown name and a category are dropped, the label
    // remains.
    ASSERT_EQ(1, int(read.m_arCategories[0]->m_arElements.GetSize()));
    EXPECT_EQ(CString(L"Label"), read.m_arCategories[0]->m_arElements[0]->GetElementName());
    // Names are compared with case: Button_Gallery works, this spelling does not.
    EXPECT_EQ(nullptr, CInfo::CreateElementFromName(L"button_gallery"));
    EXPECT_EQ(nullptr, CInfo::CreateBaseFromTag(L"<TEXT>no name</TEXT>"));
}

TEST(RibbonInfoReading, IdentifierForms)
{
    // Text without tags is taken whole as the name, with value 0. With tags, name and value are
    // read separately. The value is kept in 32 unsigned bits, so -1 and 4294967295 both become
    // 0xFFFFFFFF.
    struct Case
    {
        LPCTSTR text;
        LPCTSTR name;
        UINT value;
    } cases[] = {{L"IDB_STRIP", L"IDB_STRIP", 0},
                 {L"<VALUE>5</VALUE>", L"", 5},
                 {L"<NAME>A</NAME><VALUE>-1</VALUE>", L"A", 0xFFFFFFFF},
                 {L"<VALUE>4294967295</VALUE>", L"", 0xFFFFFFFF}};
    for (const Case& c : cases)
    {
        CZUVIBaseInfo::XID id;
        EXPECT_TRUE(id.FromTagOrName(c.text));
        EXPECT_EQ(CString(c.name), id.m_Name) << CStringA(c.text).GetString();
        EXPECT_EQ(c.value, id.m_Value) << CStringA(c.text).GetString();
    }
    // An image that never loaded is not written, whatever names it.
    CZUVIBaseInfo::XImage image;
    image.m_ID.m_Name = L"IDB_NOT_LOADED";
    CString text;
    image.ToTag(text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(RibbonInfoImages, ListFollowsTheLoadingOrder)
{
    CZUVIRibbonInfo info;
    CArray<CZUVIBaseInfo::XImage*, CZUVIBaseInfo::XImage*> images;
    info.GetStatusBar().m_Elements.Add(new CInfo::XElementGroup, L"", TRUE);
    info.GetStatusBar().m_Elements.Add(new CInfo::XElementStatusPane, L"", TRUE);
    info.GetArrayImages(images);
    // The bar and the status bar give one image list each, and the group in the status bar gives
    // the third. The status pane adds none.
    ASSERT_EQ(3, int(images.GetSize()));
    EXPECT_EQ(&info.GetRibbonBar().m_Images, images[0]);
    EXPECT_EQ(&info.GetStatusBar().m_Images, images[1]);

    CInfo::XPanel* pPanel = AddPanel(info);
    auto* pPalette = new CInfo::XElementButtonPalette;
    auto* pGroup = new CInfo::XElementGroup;
    pGroup->m_arButtons.Add(new CInfo::XElementButtonPalette);
    pPanel->m_arElements.Add(pPalette);
    pPanel->m_arElements.Add(new CInfo::XElementEdit);
    pPanel->m_arElements.Add(pGroup);
    // The same array is passed again. Eight entries instead of eleven show that it is emptied
    // before it is filled. The entries are pointers to images inside info and must not be used
    // after it is gone.
    info.GetArrayImages(images);
    // The bar, the category's small and large images, the palette, the group, the palette inside
    // the group, the status bar and its group make eight. The edit adds none.
    ASSERT_EQ(8, int(images.GetSize()));
    EXPECT_EQ(&info.GetRibbonBar().m_arCategories[0]->m_SmallImages, images[1]);
    EXPECT_EQ(&info.GetRibbonBar().m_arCategories[0]->m_LargeImages, images[2]);
    EXPECT_EQ(&pPalette->m_Images, images[3]);
    EXPECT_EQ(&pGroup->m_Images, images[4]);
}

// Documents beyond what a ribbon description can be are refused, and reading them ends promptly.
TEST(RibbonInfoHostile, DeepNestingAndHugeCountsAreRefused)
{
    CString deep;
    for (int i = 0; i < 5000; i++)
        deep += L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ELEMENTS>";
    // Every opened element is closed again, so the refusal cannot come from missing end tags.
    for (int i = 0; i < 5000; i++)
        deep += L"</ELEMENTS></ELEMENT>";
    CZUVIRibbonInfo deepInfo;
    EXPECT_FALSE(deepInfo.FromTag(PanelDocument(deep)));

    CString many;
    many.Preallocate((CInfo::MaxDocumentObjects + 1) * 50);
    // The loop includes the limit itself, so the separators alone are one more than allowed,
    // before the category and panel are counted.
    for (int i = 0; i <= CInfo::MaxDocumentObjects; i++)
        many += L"<ELEMENT><ELEMENT_NAME>Separator</ELEMENT_NAME></ELEMENT>";
    CZUVIRibbonInfo manyInfo;
    EXPECT_FALSE(manyInfo.FromTag(PanelDocument(many)));

    // Within the bounds the same shapes read.
    CString fine;
    // Ten levels of the same nesting. This guards against limits so tight that ordinary nested
    // menus would be refused.
    for (int i = 0; i < 10; i++)
        fine += L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ELEMENTS>";
    for (int i = 0; i < 10; i++)
        fine += L"</ELEMENTS></ELEMENT>";
    CZUVIRibbonInfo fineInfo;
    EXPECT_TRUE(fineInfo.FromTag(PanelDocument(fine)));
    // A later document is not refused for what an earlier one did.
    EXPECT_TRUE(CZUVIRibbonInfo().FromTag(PanelDocument(fine)));
}

// First cuts a valid document short at many places, then feeds in one that is well formed but has
// values of the wrong type. The first must be refused as a whole; the second is read, with
// fallbacks for the bad values.
TEST(RibbonInfoHostile, TruncatedAndMistypedTextIsSurvived)
{
    CZUVIRibbonInfo original;
    for (const ElementCase& c : ElementCases())
    {
        CInfo::XElement* pElement = CInfo::CreateElementFromName(c.name);
        c.change(*pElement);
        // Just the first pass adds a category and panel, so the elements of all kinds end up in
        // one panel.
        if (original.GetRibbonBar().m_arCategories.GetSize() == 0)
            AddPanel(original);
        original.GetRibbonBar().m_arCategories[0]->m_arPanels[0]->m_arElements.Add(pElement);
    }
    const CString text = Written(original);
    // Starts with the empty text and stops before the full length, so each piece lacks the end of
    // the root tag. The odd step makes the cuts fall at varying places: inside names, values and
    // end tags.
    for (int nLength = 0; nLength < text.GetLength(); nLength += 97)
    {
        CZUVIRibbonInfo cut;
        EXPECT_FALSE(cut.FromTag(text.Left(nLength))) << nLength;
    }

    CZUVIRibbonInfo mistyped;
    EXPECT_TRUE(mistyped.FromTag(
        L"<ZUVI_RIBBON><HEADER><VERSION>abc</VERSION><SIZES><IMAGE_SMALL>a,b,c</IMAGE_SMALL></SIZES></HEADER>"
        L"<RIBBON_BAR><CATEGORIES>" +
        CString(L"<CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><PANELS>") +
        L"<PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME><ELEMENTS>" +
        Element(L"Slider", L"<MIN>99999999999999</MIN><POS>--</POS><WIDTH><X/></WIDTH>") +
        Element(L"Button_Color", L"<COLOR>1,2</COLOR><SIZE_ICON>x</SIZE_ICON>") +
        L"</ELEMENTS></PANEL></PANELS></CATEGORY></CATEGORIES></RIBBON_BAR></ZUVI_RIBBON>"));
    EXPECT_EQ(0u, mistyped.GetVersion());
    // A size that is not two numbers leaves the small images at 16 by 16.
    EXPECT_EQ(CSize(16, 16), mistyped.GetImageSize(FALSE));
    const auto* pSlider = static_cast<CInfo::XElementSlider*>(FirstPanelElement(mistyped));
    // Checked after the cast, which is fine because casting a null pointer gives null again.
    ASSERT_NE(nullptr, pSlider);
    // The minimum is too large for an int and the position is not a number, so the exact results
    // are left open. What must hold is that the position does not pass the maximum.
    EXPECT_LE(pSlider->m_nPos, pSlider->m_nMax);
}

// Compares values one by one rather than the two texts. Hidden entries, positions, names and
// custom objects are kept by key, in separate arrays and maps for categories and panels.
TEST(RibbonCustomizationInfo, ReadsBackAsWritten)
{
    CZUVIRibbonCustomizationInfo original;
    original.SetVersionStamp(9);
    auto& category = original.GetDataCategory();
    category.m_arHidden.Add(2);
    // Negative keys must keep their sign on the way through the text.
    category.m_arHidden.Add(-3);
    category.m_mapIndexes.SetAt(4, 1);
    category.m_mapNames.SetAt(5, L"Mine & yours");
    auto* pCustom = new CZUVIRibbonCustomizationInfo::XCustomCategory;
    pCustom->m_nKey = 7;
    pCustom->m_strName = L"Custom tab";
    auto* pPanel = new CZUVIRibbonCustomizationInfo::XCustomPanel;
    pPanel->m_dwID = 0x10002;
    pPanel->m_strName = L"Custom group";
    auto* pElement = new CZUVIRibbonCustomizationInfo::XCustomElement;
    pElement->m_nID = 57603;
    pElement->m_nCustomIcon = 4;
    pPanel->m_arElements.Add(pElement);
    pCustom->m_arPanels.Add(pPanel);
    category.m_arCustom.Add(pCustom);
    auto& panel = original.GetDataPanel();
    panel.m_arHidden.Add(0x20003);
    panel.m_mapIndexes.SetAt(0x20004, 2);
    panel.m_mapNames.SetAt(0x20005, L"Renamed");
    auto* pPanelCustom = new CZUVIRibbonCustomizationInfo::XCustomPanel;
    pPanelCustom->m_nIndex = 1;
    pPanelCustom->m_dwOriginal = 0x30001;
    // The map takes the pointer, as the arrays above do, so the test does not delete the panel.
    panel.m_mapCustom.SetAt(0x30002, pPanelCustom);

    CompactOutput compact;
    const CString text = Written(original);
    EXPECT_EQ(-1, text.Find(L"\r\n"));
    CZUVIRibbonCustomizationInfo copy;
    ASSERT_TRUE(copy.FromTag(text));
    EXPECT_EQ(9u, copy.GetVersionStamp());
    auto& readCategory = copy.GetDataCategory();
    ASSERT_EQ(2, int(readCategory.m_arHidden.GetSize()));
    EXPECT_EQ(-3, readCategory.m_arHidden[1]);
    int nIndex = 0;
    EXPECT_TRUE(readCategory.m_mapIndexes.Lookup(4, nIndex));
    EXPECT_EQ(1, nIndex);
    CString strName;
    EXPECT_TRUE(readCategory.m_mapNames.Lookup(5, strName));
    EXPECT_EQ(CString(L"Mine & yours"), strName);
    ASSERT_EQ(1, int(readCategory.m_arCustom.GetSize()));
    ASSERT_EQ(1, int(readCategory.m_arCustom[0]->m_arPanels.GetSize()));
    ASSERT_EQ(1, int(readCategory.m_arCustom[0]->m_arPanels[0]->m_arElements.GetSize()));
    EXPECT_EQ(57603u, readCategory.m_arCustom[0]->m_arPanels[0]->m_arElements[0]->m_nID);
    EXPECT_EQ(4, readCategory.m_arCustom[0]->m_arPanels[0]->m_arElements[0]->m_nCustomIcon);
    auto& readPanel = copy.GetDataPanel();
    ASSERT_EQ(1, int(readPanel.m_arHidden.GetSize()));
    EXPECT_EQ(DWORD(0x20003), readPanel.m_arHidden[0]);
    CZUVIRibbonCustomizationInfo::XCustomPanel* pReadPanel = nullptr;
    // Must hold before the lines below use the pointer, which is still null if the key is missing.
    ASSERT_TRUE(readPanel.m_mapCustom.Lookup(0x30002, pReadPanel));
    EXPECT_EQ(DWORD(0x30001), pReadPanel->m_dwOriginal);
    EXPECT_EQ(1, pReadPanel->m_nIndex);

    // Without its root or its header the text is refused.
    EXPECT_FALSE(CZUVIRibbonCustomizationInfo().FromTag(L"<ZUVI_RIBBON_CUSTOMIZATION></ZUVI_RIBBON_CUSTOMIZATION>"));
    EXPECT_FALSE(CZUVIRibbonCustomizationInfo().FromTag(L"<HEADER></HEADER>"));
}

// A position item that lost its position is dropped; a repeated custom group replaces the first.
TEST(RibbonCustomizationInfo, DamagedItemsAreDropped)
{
    CZUVIRibbonCustomizationInfo info;
    // The header appears twice, once in the short form; neither the form nor the repetition stops
    // the reading.
    ASSERT_TRUE(info.FromTag(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER/><HEADER></HEADER>"
                             L"<DATA_CATEGORY><INDEX><ITEM><KEY_MAP>3</KEY_MAP></ITEM></INDEX></DATA_CATEGORY>"
                             L"<DATA_PANEL><CUSTOM>"
                             L"<ITEM><KEY_MAP>8</KEY_MAP><PANEL><TEXT>A</TEXT></PANEL></ITEM>"
                             L"<ITEM><KEY_MAP>8</KEY_MAP><PANEL><TEXT>B</TEXT></PANEL></ITEM>"
                             L"</CUSTOM></DATA_PANEL></ZUVI_RIBBON_CUSTOMIZATION>"));
    // The item names key 3 but no position. Keeping it would move that category to a position
    // nobody chose.
    EXPECT_EQ(0, int(info.GetDataCategory().m_mapIndexes.GetCount()));
    // Both items use key 8, so the map ends with one entry, and the later panel, B, is the one
    // kept. The main button in a ribbon document goes the other way and keeps the first.
    ASSERT_EQ(1, int(info.GetDataPanel().m_mapCustom.GetCount()));
    CZUVIRibbonCustomizationInfo::XCustomPanel* pPanel = nullptr;
    ASSERT_TRUE(info.GetDataPanel().m_mapCustom.Lookup(8, pPanel));
    EXPECT_EQ(CString(L"B"), pPanel->m_strName);
}
}  // namespace ribbon_info_test
