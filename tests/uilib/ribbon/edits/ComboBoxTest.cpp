// Ribbon combo boxes: the item list's order and look-ups, the font and font-size lists, and a real
// combo box in a ribbon panel that drops its list on a click, takes a choice and completes typing.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/bars/menus/ZUVIDropDownList.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"

namespace combo_box_test
{
// Checks ribbon combo boxes at two levels. The plain tests build a combo without any window and
// look at its items, selection and comparisons. The two fixtures put combos in a panel of a host
// bar, drive them with the mouse and keyboard, and then compare the combo's own state with the
// commands and messages the frame has recorded. Input takes effect only as messages are pumped, so
// these tests wait for a popup to appear or go before they look at the outcome.
constexpr UINT kCmdList = 0x8701;
constexpr UINT kCmdEditable = 0x8702;
constexpr UINT kCmdFontSize = 0x8703;
constexpr UINT kCmdCalculator = 0x8704;

// Joins the items with single blanks, so that one comparison checks both their content and their
// order. No item used with it contains a blank itself.
CString Items(const CZUVIRibbonComboBox& combo)
{
    CString all;
    for (int i = 0; i < combo.GetCount(); i++)
        all += (i > 0 ? L" " : L"") + CString(combo.GetItem(i));
    return all;
}
}  // namespace combo_box_test

using namespace combo_box_test;

TEST(RibbonComboItems, SortOrderAndCaseInsensitiveDuplicates)
{
    const struct
    {
        int nSort;
        const wchar_t* pszExpected;
    } cases[] = {
        {CZUVIRibbonComboBox::SortNone, L"b a c"},
        {CZUVIRibbonComboBox::SortAscending, L"a b c"},
        {CZUVIRibbonComboBox::SortDescending, L"c b a"},
    };
    for (const auto& c : cases)
    {
        CZUVIRibbonComboBox combo(kCmdList, FALSE, 80, nullptr, -1, c.nSort);
        // The item data is the code of the item's own letter, so data left behind by sorting would
        // show up as a mismatch.
        for (const wchar_t* psz : {L"b", L"a", L"c"})
            combo.AddItem(psz, DWORD_PTR(psz[0]));
        EXPECT_EQ(CString(c.pszExpected), Items(combo)) << "sort " << c.nSort;
        // The result is 2 in all three orders, although "b" stands at 0, 1 and 1: it is the index
        // of the last item, not of the equal one.
        EXPECT_EQ(2, combo.AddItem(L"B")) << "an equal item in another case adds nothing";
        EXPECT_EQ(3, combo.GetCount());
        EXPECT_EQ(DWORD_PTR(L'a'), combo.GetItemData(combo.FindItemExact(L"A"))) << "data moves with its text";
    }
}

// An item is refused exactly when the text compares equal without case to one already there, for
// letters beyond ASCII too, whichever way it comes in and after the items are replaced or copied.
TEST(RibbonComboItems, ATextIsRefusedExactlyWhenItComparesEqualToAnItem)
{
    const struct
    {
        const wchar_t* pszItem;
        const wchar_t* pszCandidate;
    } cases[] = {
        {L"Arial", L"ARIAL"},
        {L"Arial", L"Arial "},
        {L"\u00c9t\u00e9", L"\u00e9T\u00c9"},
        {L"\u00c4", L"A"},
        {L"\u03a3", L"\u03c3"},
        {L"\u212a", L"k"},
        {L"", L""},
        {L"a", L""},
        {L"x1", L"X1"},
    };
    for (const auto& c : cases)
    {
        // The expectation is computed with CompareNoCase rather than written into the table, since
        // how letters beyond ASCII pair up is a matter of that comparison. "Arial" and "ARIAL" are
        // equal, which leaves 1 item; the trailing blank in "Arial " makes a difference, which
        // leaves 2. Two empty texts are equal as well, so an empty item is refused like any other.
        const bool bEqual = CString(c.pszItem).CompareNoCase(c.pszCandidate) == 0;
        const int nExpected = bEqual ? 1 : 2;
        CZUVIRibbonComboBox combo(kCmdList, FALSE, 80);
        combo.AddItem(c.pszItem);
        combo.AddItem(c.pszCandidate);
        EXPECT_EQ(nExpected, combo.GetCount()) << "added " << CStringA(c.pszCandidate).GetString();

        // "first" equals none of the texts in the table and only adds one to the count: 2 for an
        // equal pair, 3 for a different one.
        CZUVIRibbonComboBox inserted(kCmdList, FALSE, 80);
        inserted.AddItem(L"first");
        inserted.AddItem(c.pszItem);
        // Inserted in front of the item it may equal, so the check cannot depend on which of the
        // two comes first.
        inserted.InsertItem(0, c.pszCandidate);
        EXPECT_EQ(nExpected + 1, inserted.GetCount()) << "inserted " << CStringA(c.pszCandidate).GetString();

        CZUVIRibbonComboBox copy;
        copy.CopyFrom(combo);
        // The text is already among the copied items, so the count must stay as it was in the
        // source.
        copy.AddItem(c.pszItem);
        EXPECT_EQ(nExpected, copy.GetCount()) << "a copy refuses the same texts";

        combo.RemoveAllItems();
        // The candidate may equal an item that was just removed. It is taken all the same, so
        // removal has to clear everything the duplicate check looks at.
        combo.AddItem(c.pszCandidate);
        EXPECT_EQ(1, combo.GetCount()) << "nothing is left of the removed items";
    }
}

TEST(RibbonComboItems, SelectionLookUpsAndBadIndexes)
{
    CZUVIRibbonComboBox combo(kCmdList, TRUE, 80);
    combo.AddItem(L"one", 1);
    combo.AddItem(L"two", 2);
    // For GetItem and GetItemData the index -1 stands for the current selection, which gives null
    // while there is none.
    EXPECT_EQ(nullptr, combo.GetItem(-1)) << "nothing selected";
    // Two items allow the indexes 0 and 1. An index past the end is refused and leaves the
    // selection alone.
    EXPECT_FALSE(combo.SelectItem(2));
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_TRUE(combo.SelectItem(1));
    EXPECT_STREQ(L"two", combo.GetItem(-1));
    EXPECT_EQ(DWORD_PTR(2), combo.GetItemData(-1));
    EXPECT_EQ(CString(L"two"), combo.GetEditText());
    // A negative index is no error: it clears the selection and the edit text with it, and reports
    // success.
    EXPECT_TRUE(combo.SelectItem(-7));
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_TRUE(combo.GetEditText().IsEmpty());

    CString full;
    // FindItem matches the beginning of an item without regard to case and hands back the whole
    // text: "TW" finds "two" at 1.
    EXPECT_EQ(1, combo.FindItem(L"TW", full));
    EXPECT_EQ(CString(L"two"), full);
    EXPECT_EQ(-1, combo.FindItem(L"x", full));
}

TEST(RibbonFontSizeCombo, StandardSizesInNumericOrder)
{
    CZUVIRibbonFontSizeComboBox sizes(kCmdFontSize);
    EXPECT_EQ(CString(L"8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72"), Items(sizes));
    // New sizes go to their place by value: 13 between 12 and 14, and 100 after 72, where a
    // comparison as text would put it before 8.
    sizes.AddItem(L"13");
    sizes.AddItem(L"100");
    EXPECT_EQ(CString(L"8 9 10 11 12 13 14 16 18 20 22 24 26 28 36 48 72 100"), Items(sizes));
    // An empty text compares as equal to a size, unlike "abc" below, which counts as 0 and so
    // comes before 9.
    EXPECT_EQ(0, sizes.CompareItems(L"", L"12"));
    // Fractions count too: 12 is above 9.5, though as text "12" would come first.
    EXPECT_EQ(1, sizes.CompareItems(L"12", L"9.5"));
    EXPECT_EQ(-1, sizes.CompareItems(L"abc", L"9")) << "text that is no number reads as 0";
}

TEST(RibbonFontCombo, FaceNamesStayTerminatedAndDescriptionsNameTheirKind)
{
    // Longer than a LOGFONT face name can hold: of the 45 letters 31 fit, as the last of the 32
    // places belongs to the terminator.
    const CString strLong(L'W', 45);
    const CZUVIFontDesc desc(strLong, L"", ANSI_CHARSET, 0, TRUETYPE_FONTTYPE, 0);
    LOGFONT lfBase{};
    lfBase.lfHeight = -12;
    lfBase.lfCharSet = DEFAULT_CHARSET;
    CFont font;
    ASSERT_TRUE(desc.CreateFaceFont(font, lfBase));
    LOGFONT lf{};
    font.GetLogFont(&lf);
    // wcsnlen stops at the array's end, so a missing terminator would give 32 here instead of
    // reading on.
    EXPECT_EQ(size_t(LF_FACESIZE - 1), ::wcsnlen(lf.lfFaceName, LF_FACESIZE));
    // The character set comes from the description and not from lfBase, which asks for
    // DEFAULT_CHARSET. The height is not the base's -12 either.
    EXPECT_EQ(ANSI_CHARSET, lf.lfCharSet);
    EXPECT_EQ(-16, lf.lfHeight);

    const struct
    {
        // In these rows the font type settles device and raster fonts, while a TrueType font gets
        // its image from the flags. -1 means no image.
        int nType, nFlags, nImage;
    } kinds[] = {
        {DEVICE_FONTTYPE, 0, 0},
        {RASTER_FONTTYPE, 0, -1},
        {TRUETYPE_FONTTYPE, 0, 1},
        {TRUETYPE_FONTTYPE, CZUVIFontDesc::PostScriptOpenType, 2},
        {TRUETYPE_FONTTYPE, CZUVIFontDesc::TrueTypeOpenType, 3},
        {TRUETYPE_FONTTYPE, CZUVIFontDesc::Type1, 4},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(k.nImage, CZUVIFontDesc(L"F", L"", 0, 0, k.nType, k.nFlags).GetImageIndex()) << k.nType;
    // The font type 4 is TRUETYPE_FONTTYPE. The script follows the name in brackets.
    EXPECT_EQ(CString(L"F (Greek)"), CZUVIFontDesc(L"F", L"Greek", 0, 0, 4, 0).GetFullName());
}

TEST(RibbonFontCombo, ListsTheInstalledFontsWithTheirDescriptions)
{
    CZUVIRibbonFontComboBox fonts(kCmdEditable);
    // Which fonts there are depends on the machine, so the test asks only for at least one and
    // compares the list with its own descriptions.
    ASSERT_GT(fonts.GetCount(), 0);
    for (int i = 0; i < fonts.GetCount(); i++)
    {
        const CZUVIFontDesc* pDesc = fonts.GetFontDesc(i);
        ASSERT_NE(nullptr, pDesc);
        // The item must begin with the font's name but may go on, as a full name such as "F
        // (Greek)" does. Item and description share one index.
        EXPECT_EQ(0, CString(fonts.GetItem(i)).Find(pDesc->m_strName));
    }
    EXPECT_TRUE(fonts.IsAutoComplete());
}

// ---- on a bar, with real input ----

class RibbonComboOnBar : public ribbonelementhost::ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        Handle({kCmdList, kCmdEditable});
        // FALSE makes a combo without an edit box, which can only be chosen from; m_pEditable has
        // one. The fixture deletes neither of them, as both are handed to the panel below.
        m_pList = new CZUVIRibbonComboBox(kCmdList, FALSE, 80, L"Pick");
        for (const wchar_t* psz : {L"Red", L"Green", L"Blue"})
            m_pList->AddItem(psz);
        m_pEditable = new CZUVIRibbonComboBox(kCmdEditable, TRUE, 80);
        for (const wchar_t* psz : {L"Apple", L"Arrow", L"Banana"})
            m_pEditable->AddItem(psz);
        m_pEditable->EnableAutoComplete();
        CZUVIRibbonPanel* pPanel = m_host.AddCategory(L"Home", 0, 0)->AddPanel(L"Combos");
        pPanel->Add(m_pList);
        pPanel->Add(m_pEditable);
        m_host.Place(*m_pList, CPoint(10, 10), ribbonelementhost::Mode::Intermediate);
        m_host.Place(*m_pEditable, CPoint(10, 50), ribbonelementhost::Mode::Intermediate);
        PumpFor(50);
    }

    void TearDown() override
    {
        // A test may end with its list still open. That window is destroyed while the combo and
        // its host are still there, before the base class takes them down.
        for (CZUVIRibbonComboBox* pCombo : {m_pList, m_pEditable})
        {
            if (CZUVIDropDownList* pOpen = pCombo->GetDropDownList())
                pOpen->DestroyWindow();
        }
        ElementHostTest::TearDown();
    }

    // Counts the commands instead of noting that one came, so a command sent twice fails a test.
    int Commands(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }
    CPoint Offset(const CZUVIBaseRibbonElement& element, const CRect& part) const
    {
        // ClickElement wants a point relative to the element, while its parts are given in the
        // same coordinates as GetRect. A part centred at (60, 20) in an element at (10, 10) is
        // clicked at (50, 10).
        return part.CenterPoint() - element.GetRect().TopLeft();
    }

    CZUVIRibbonComboBox* m_pList = nullptr;
    CZUVIRibbonComboBox* m_pEditable = nullptr;
};

TEST_F(RibbonComboOnBar, ListComboDropsOnAnyClickAndAChoiceRunsTheCommand)
{
    ClickElement(*m_pList, Offset(*m_pList, m_pList->GetCommandRect()));
    ASSERT_TRUE(PumpUntil([&] { return m_pList->GetDropDownList() != nullptr; }));
    CZUVIDropDownList* pOpen = m_pList->GetDropDownList();
    EXPECT_TRUE(m_pList->IsDroppedDown());
    ASSERT_EQ(3, pOpen->GetCount());

    // The second row of the list.
    CRect rectList;
    pOpen->GetClientRect(rectList);
    // The three rows share the height, so the middle of the second lies at three sixths of it: 30
    // in a list 60 high.
    CPoint second(rectList.CenterPoint().x, rectList.Height() * 3 / 6);
    pOpen->ClientToScreen(&second);
    // A drag that ends where it starts is a press and a release, which is a click.
    barstest::DragWithHand(second, second);
    PumpUntil([&] { return m_pList->GetDropDownList() == nullptr; });

    EXPECT_EQ(1, m_pList->GetCurSel());
    EXPECT_EQ(CString(L"Green"), m_pList->GetEditText());
    // The frame records each registered message with its WPARAM, here 1, the index of Green.
    const auto highlighted = std::find(m_frame.registeredMessages.begin(), m_frame.registeredMessages.end(),
                                       std::make_pair(UINT(RUVO_ON_HIGHLIGHT_RIBBON_LIST_ITEM), WPARAM(1)));
    EXPECT_NE(m_frame.registeredMessages.end(), highlighted) << "the frame hears of the highlighted item";
    EXPECT_EQ(1, Commands(kCmdList));
    EXPECT_FALSE(m_pList->IsDroppedDown());
}

// A list whose window cannot be made, early or late in its creation, has ended with it: the combo
// is not left dropped down, and the next drop opens a list.
TEST_F(RibbonComboOnBar, AListWhoseWindowCannotBeMadeLeavesTheComboClosed)
{
    // A window class may be given as an atom, and then lpszClass is no string to read, so that is
    // ruled out first. Only the 17 characters up to and including the colon are compared, so
    // whatever follows them in the class name does not matter.
    const auto isList = [](const CREATESTRUCTW& cs)
    { return !IS_INTRESOURCE(cs.lpszClass) && wcsncmp(cs.lpszClass, L"ZUVIDropDownList:", 17) == 0; };
    for (const bool bAfterLibrary : {false, true})
    {
        SCOPED_TRACE(testing::Message() << "refused " << bAfterLibrary);
        {
            // The refusal lasts until the end of this block, so it cannot disturb later windows.
            // Refused() proves that a list window was really attempted; without it the checks
            // below would also pass if nothing had happened.
            CreationRefusal refusal(isList, bAfterLibrary);
            m_pList->DropDownList();
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_FALSE(m_pList->IsDroppedDown());
        EXPECT_EQ(nullptr, m_pList->GetDropDownList());
    }
    // The same combo has now failed twice, so state left over from either attempt would show here.
    m_pList->DropDownList();
    EXPECT_NE(nullptr, m_pList->GetDropDownList());
}

TEST_F(RibbonComboOnBar, EditableComboDropsOnlyFromItsArrow)
{
    const CRect rectBox = m_pEditable->GetCommandRect();
    // A point just inside the top left corner of the text part, well away from the arrow.
    ClickElement(*m_pEditable, CPoint(rectBox.left + 3, rectBox.top + 2) - m_pEditable->GetRect().TopLeft());
    EXPECT_EQ(nullptr, m_pEditable->GetDropDownList());
    ClickElement(*m_pEditable, Offset(*m_pEditable, m_pEditable->GetMenuRect()));
    EXPECT_TRUE(PumpUntil([&] { return m_pEditable->GetDropDownList() != nullptr; }));
}

TEST_F(RibbonComboOnBar, TypingCompletesFromTheItemsAndSelectsTheTail)
{
    BringToFront(m_frame.GetSafeHwnd());
    ClickWindow(m_pEditable->GetEditCtrl()->GetSafeHwnd());
    PumpUntil([&] { return m_pEditable->IsEditFocused(); });
    // "A" alone fits both Apple and Arrow; the "R" settles it. The keys are sent without Shift, so
    // the text also takes over the item's spelling.
    SendKeys({'A', 'R'});
    PumpFor(150);
    CString text;
    m_pEditable->GetEditCtrl()->GetWindowText(text);
    EXPECT_EQ(CString(L"Arrow"), text);
    long nStart = 0;
    long nEnd = 0;
    m_pEditable->GetEditCtrl()->GetSel(nStart, nEnd);
    // The selection runs from the 2 typed letters to the end of the 5 in "Arrow", so the next key
    // replaces the part that was only suggested.
    EXPECT_EQ(2, nStart);
    EXPECT_EQ(5, nEnd);
    // The completed item is already the current one before Return is pressed.
    EXPECT_EQ(1, m_pEditable->GetCurSel());

    SendKeys({VK_RETURN});
    PumpFor(150);
    // One command in all, for the two letters and the Return together.
    EXPECT_EQ(1, Commands(kCmdEditable));
    EXPECT_EQ(CString(L"Arrow"), m_pEditable->GetEditText());
}

// ---- calculator mode ----

class RibbonComboCalculator : public ribbonelementhost::ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        Handle({kCmdCalculator});
        // The edit box is required: EnableCalculator has no effect on a combo without one.
        m_pCombo = new CZUVIRibbonComboBox(kCmdCalculator, TRUE, 80);
        m_pCombo->EnableCalculator();
        CZUVIRibbonPanel* pPanel = m_host.AddCategory(L"Home", 0, 0)->AddPanel(L"Numbers");
        pPanel->Add(m_pCombo);
        m_host.Place(*m_pCombo, CPoint(10, 10), ribbonelementhost::Mode::Intermediate);
        PumpFor(50);
    }
    void TearDown() override
    {
        if (CZUVICalculatorPopup* pPopup = m_pCombo->GetCalculatorPopup())
            pPopup->DestroyWindow();
        ElementHostTest::TearDown();
    }

    // Clicks the arrow and waits for the popup. Gives null when none appears, so the callers
    // assert the result before going on.
    CZUVICalculator* OpenCalculator()
    {
        ClickElement(*m_pCombo, m_pCombo->GetMenuRect().CenterPoint() - m_pCombo->GetRect().TopLeft());
        PumpUntil([&] { return m_pCombo->GetCalculatorPopup() != nullptr; });
        CZUVICalculatorPopup* pPopup = m_pCombo->GetCalculatorPopup();
        return pPopup != nullptr ? pPopup->GetCalculator() : nullptr;
    }

    int Commands() const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), kCmdCalculator)); }

    CZUVIRibbonComboBox* m_pCombo = nullptr;
};

TEST_F(RibbonComboCalculator, TheCalculatorStartsFromTheTextAndItsResultBecomesTheText)
{
    EXPECT_TRUE(m_pCombo->IsCalculatorEnabled());
    m_pCombo->SetEditText(L"1,5");
    CZUVICalculator* pCalculator = OpenCalculator();
    ASSERT_NE(nullptr, pCalculator);
    EXPECT_DOUBLE_EQ(1.5, pCalculator->GetValue()) << "a comma stands for the decimal point";
    // The combo counts as dropped down for the calculator as well, though there is no list: the
    // two popups are kept apart.
    EXPECT_TRUE(m_pCombo->IsDroppedDown());
    EXPECT_EQ(nullptr, m_pCombo->GetDropDownList());

    // Return works out 1.5 * 2 and closes the popup in one step. The result is written as "3",
    // without decimals.
    SendKeys({VK_MULTIPLY, '2', VK_RETURN});
    EXPECT_TRUE(PumpUntil([&] { return m_pCombo->GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(CString(L"3"), m_pCombo->GetEditText());
    // The popup may be gone before the command has arrived, so the command gets a wait of its own.
    PumpUntil([&] { return Commands() == 1; });
    EXPECT_EQ(1, Commands()) << "the new value reaches the application as the element's command";
    EXPECT_FALSE(m_pCombo->IsDroppedDown());
}

TEST_F(RibbonComboCalculator, ASecondClickOrEscapeClosesItWithoutAValue)
{
    m_pCombo->SetEditText(L"7");
    ASSERT_NE(nullptr, OpenCalculator());
    // The 4 is entered in the calculator and dropped with it: the text stays "7" and no command is
    // sent.
    SendKeys({'4', VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return m_pCombo->GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(CString(L"7"), m_pCombo->GetEditText());
    EXPECT_EQ(0, Commands());

    // Not a double click.
    PumpFor(int(::GetDoubleClickTime()) + 100);
    ASSERT_NE(nullptr, OpenCalculator());
    // Dropping down while the calculator is open closes it, again without touching the text.
    m_pCombo->DropDownList();
    EXPECT_TRUE(PumpUntil([&] { return m_pCombo->GetCalculatorPopup() == nullptr; }));
    EXPECT_EQ(CString(L"7"), m_pCombo->GetEditText());
    EXPECT_FALSE(m_pCombo->IsDroppedDown());
}

TEST(RibbonComboItems, OnlyAComboWithAnEditBoxTakesTheCalculator)
{
    CZUVIRibbonComboBox list(kCmdCalculator, FALSE);
    list.EnableCalculator();
    EXPECT_FALSE(list.IsCalculatorEnabled());
    CZUVIRibbonComboBox editable(kCmdCalculator, TRUE);
    editable.EnableCalculator();
    CZUVIRibbonComboBox copy;
    // The copy starts without an edit box or calculator set by the test and takes the mode over
    // from its source.
    copy.CopyFrom(editable);
    EXPECT_TRUE(copy.IsCalculatorEnabled());
}
