// Grid items: formatting values into text, parsing edited text back, the type lock, copies,
// clearing, merged cells and the item kinds.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

namespace grid_item_test
{
using namespace gridtest;

// Sets the type tag directly on an empty variant and zeroes the payload, which gives a zero value
// of types such as VT_INT and VT_CY. Use it only for types whose payload is a plain value.
COleVariant Typed(VARTYPE vt)
{
    COleVariant value;
    value.vt = vt;
    // llVal spans eight bytes of the variant's union, so a narrower member such as intVal reads as
    // zero too.
    value.llVal = 0;
    return value;
}

// An item held by a row of a grid, so that it reaches the grid's boolean texts.
class ItemInGrid
{
public:
    // Builds one column and one row with a single item, then stores the value. The fresh item has
    // no type yet, so it takes the type of the value, which the tests compare with what they
    // passed in.
    explicit ItemInGrid(const COleVariant& value)
    {
        m_grid.InsertColumn(0, L"Value", 100);
        m_pRow = m_grid.CreateRow(1);
        m_grid.AddRow(m_pRow, FALSE);
        m_pRow->GetItem(0)->SetValue(value, FALSE);
    }
    CZUVIGridItem& Item() { return *m_pRow->GetItem(0); }
    CZUVIGridCtrl& Grid() { return m_grid; }

private:
    CZUVIGridCtrl m_grid;
    // Borrowed: the row is left to m_grid once it is added, so nothing here frees it.
    CZUVIGridRow* m_pRow = nullptr;
};
}  // namespace grid_item_test

using namespace grid_item_test;

TEST(GridItem, FormatsEveryValueType)
{
    CY currency{};
    // CY counts ten-thousandths, so 123450 / 10000 is the amount.
    currency.int64 = 123450;  // 12.345
    COleVariant cy;
    cy.vt = VT_CY;
    cy.cyVal = currency;
    struct Case
    {
        COleVariant value;
        const wchar_t* text;
    };
    // Real numbers show two decimals, so 2.0 gives "2.00". The 64-bit values lie beyond the 32-bit
    // range, so a cut to long or ULONG would change their text. A variant without a type formats
    // as empty text.
    const Case cases[] = {
        {COleVariant(short(-7), VT_I2), L"-7"},
        {COleVariant(long(123456), VT_I4), L"123456"},
        {COleVariant(BYTE(200)), L"200"},
        {COleVariant(2.0), L"2.00"},
        {COleVariant(1.5f), L"1.50"},
        {COleVariant(LONGLONG(-9000000000LL)), L"-9000000000"},
        {COleVariant(ULONGLONG(18000000000ULL)), L"18000000000"},
        {COleVariant(L"text"), L"text"},
        {COleVariant(short(VARIANT_TRUE), VT_BOOL), L"True"},
        {COleVariant(short(VARIANT_FALSE), VT_BOOL), L"False"},
        {COleVariant(), L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.value.vt);
        ItemInGrid cell(c.value);
        // Both sides become CString so that the characters are compared, not the pointers.
        EXPECT_EQ(CString(cell.Item().FormatItem()), CString(c.text));
        EXPECT_EQ(CString(cell.Item().GetLabel()), CString(c.text));
    }
    // Currency goes through the platform's conversion, in the user's locale.
    ItemInGrid money(cy);
    // Separators and decimals differ between locales, so only the presence of a text can be
    // checked.
    EXPECT_FALSE(money.Item().FormatItem().IsEmpty());

    // The grid's own boolean texts.
    ItemInGrid flag(COleVariant(short(VARIANT_TRUE), VT_BOOL));
    // The names are set after the value is stored, so the text has to follow the grid's current
    // names and not those in force when the value came in.
    flag.Grid().SetBooleanNames(L"Yes", L"No");
    EXPECT_EQ(flag.Item().FormatItem(), CString(L"Yes"));
}

TEST(GridItem, TextToVarParsesIntoTheCurrentType)
{
    struct Case
    {
        COleVariant start;
        const wchar_t* text;
        BOOL bAccepted;
        const wchar_t* shown;  // the value's text afterwards
    };
    // Numbers are read from the start of the text: "12abc" gives 12, and "abc" or an empty text
    // gives 0 and still counts as accepted. A BYTE is range checked, so 256 and -1 are refused and
    // 7 stays. Only the exact text "True" sets a boolean; "true" reads as False. An item without a
    // type has nothing to parse into, and dates are refused.
    const Case cases[] = {
        {COleVariant(2.0), L"3.14159", TRUE, L"3.14"},
        {COleVariant(2.0), L"", TRUE, L"0.00"},
        {COleVariant(2.0), L"abc", TRUE, L"0.00"},
        {COleVariant(long(5), VT_I4), L"12abc", TRUE, L"12"},
        {COleVariant(long(5), VT_I4), L"", TRUE, L"0"},
        {COleVariant(BYTE(7)), L"256", FALSE, L"7"},
        {COleVariant(BYTE(7)), L"-1", FALSE, L"7"},
        {COleVariant(BYTE(7)), L"255", TRUE, L"255"},
        {COleVariant(short(VARIANT_FALSE), VT_BOOL), L"True", TRUE, L"True"},
        {COleVariant(short(VARIANT_TRUE), VT_BOOL), L"true", TRUE, L"False"},
        {COleVariant(L"old"), L"new", TRUE, L"new"},
        {COleVariant(LONGLONG(1)), L"-42", TRUE, L"-42"},
        {COleVariant(), L"12", FALSE, L""},
        {COleVariant(0.0, VT_DATE), L"12", FALSE, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.start.vt << " text " << CStringA(c.text).GetString());
        ItemInGrid cell(c.start);
        // Whether the text is accepted or refused, the item must keep this type, which is why
        // VT_INT is tested apart from the table.
        const VARTYPE vt = c.start.vt;
        EXPECT_EQ(cell.Item().TextToVar(c.text), c.bAccepted);
        EXPECT_EQ(cell.Item().GetValue().vt, vt);
        // A null text skips the check: the label of a date depends on the user's locale.
        if (c.shown != nullptr)
        {
            EXPECT_EQ(cell.Item().GetLabel(), CString(c.shown));
        }
    }
    // The exact value is kept, not its text.
    ItemInGrid number(COleVariant(2.0));
    number.Item().TextToVar(L"3.14159");
    // The label rounds to 3.14, but the stored double must keep all its digits, or each edit would
    // lose precision.
    EXPECT_DOUBLE_EQ(number.Item().GetValue().dblVal, 3.14159);
    // A VT_INT item becomes VT_I4.
    ItemInGrid integer(Typed(VT_INT));
    EXPECT_TRUE(integer.Item().TextToVar(L"9"));
    EXPECT_EQ(integer.Item().GetValue().vt, VT_I4);
    // Unparsable currency is refused and keeps the value.
    ItemInGrid money(Typed(VT_CY));
    EXPECT_FALSE(money.Item().TextToVar(L"not money"));
    EXPECT_EQ(money.Item().GetValue().vt, VT_CY);
}

TEST(GridItem, TheFirstValueFixesTheType)
{
    CZUVIGridItem item(COleVariant(long(4), VT_I4));
    // The item already holds a VT_I4, so a value of another type is ignored: neither the type nor
    // the 4 changes.
    item.SetValue(COleVariant(L"text"), FALSE);
    EXPECT_EQ(item.GetValue().vt, VT_I4);
    EXPECT_EQ(item.GetValue().lVal, 4);

    // A default item is VT_EMPTY, so its first value decides the type; later values of that same
    // type simply replace it.
    CZUVIGridItem empty;
    empty.SetValue(COleVariant(L"text"), FALSE);
    EXPECT_EQ(empty.GetValue().vt, VT_BSTR);
    EXPECT_EQ(empty.GetLabel(), CString(L"text"));
    empty.SetValue(COleVariant(L"other"), FALSE);
    EXPECT_EQ(empty.GetLabel(), CString(L"other"));

    // Only a type change, a clear or parsing a VT_INT changes the type.
    EXPECT_TRUE(item.ChangeType(VT_BSTR));
    EXPECT_EQ(item.GetLabel(), CString(L"4"));
    CZUVIGridItem words(COleVariant(L"four"));
    // "four" has no numeric form, so the conversion fails and the item stays a string. The 4 above
    // converts because each number has a text.
    EXPECT_FALSE(words.ChangeType(VT_I4));
    EXPECT_EQ(words.GetValue().vt, VT_BSTR);
}

TEST(GridItem, BooleanItemsAreChosenNotTyped)
{
    CZUVIGridItem flag(COleVariant(short(VARIANT_TRUE), VT_BOOL));
    EXPECT_FALSE(flag.IsAllowEdit());
    // The drop-down flag is what offers the two texts to choose from, in place of an edit box.
    EXPECT_EQ(flag.GetFlags(), CZUVIGridItem::kFlagSingleLine | CZUVIGridItem::kFlagDropDown);
    CZUVIGridItem text(COleVariant(L"x"));
    EXPECT_TRUE(text.IsAllowEdit());
    EXPECT_EQ(text.GetFlags(), CZUVIGridItem::kFlagSingleLine);
}

TEST(GridItem, CopyFromLeavesOptionsAndPlaceAlone)
{
    CZUVIGridItem source(COleVariant(L"value"), 77, L"000", L"___", L"0123");
    source.AddOption(L"source option");
    source.SetTextColor(RGB(1, 2, 3), FALSE);
    source.SetImage(4, FALSE);
    source.SetReadOnly(TRUE);
    CZUVIGridItem target;
    // Both items get an option of their own, so the copy can neither replace the target's list nor
    // add to it unnoticed.
    target.AddOption(L"kept");
    target.CopyFrom(source);
    EXPECT_EQ(target.GetLabel(), CString(L"value"));
    EXPECT_EQ(target.GetData(), DWORD_PTR(77));
    EXPECT_EQ(target.GetEditMask(), CString(L"000"));
    EXPECT_EQ(target.GetEditTemplate(), CString(L"___"));
    EXPECT_EQ(target.GetValidChars(), CString(L"0123"));
    EXPECT_EQ(target.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(target.GetImage(), 4);
    EXPECT_TRUE(target.IsReadOnly());
    ASSERT_EQ(target.GetOptionCount(), 1);
    EXPECT_EQ(target.GetOption(0), CString(L"kept"));
    // The target was never put in a row, and -1 says so; a copy must not claim a column.
    EXPECT_EQ(target.GetColumnId(), -1);
}

TEST(GridItem, ClearEmptiesValueAndSettings)
{
    // Each setting is first moved away from its cleared state, so that the checks below can tell a
    // reset from a value that was never set.
    CZUVIGridItem item(COleVariant(long(3), VT_I4), 5, L"00");
    item.AddOption(L"a", 1);
    item.SetDropDownWidth(120);
    item.SetBackgroundColor(RGB(1, 2, 3));
    item.SetTextColor(RGB(4, 5, 6), FALSE);
    item.SetImage(7, FALSE);
    EXPECT_TRUE(item.Clear(FALSE));
    // COLORREF(-1) means that no colour is set. It lies outside the values RGB can produce, so it
    // can't be mistaken for black, which is 0.
    EXPECT_EQ(item.GetBackgroundColor(), COLORREF(-1));
    EXPECT_EQ(item.GetTextColor(), COLORREF(-1));
    EXPECT_EQ(item.GetImage(), -1);
    EXPECT_EQ(item.GetValue().vt, VT_EMPTY);
    EXPECT_EQ(item.GetData(), DWORD_PTR(0));
    EXPECT_TRUE(item.GetEditMask().IsEmpty());
    EXPECT_EQ(item.GetOptionCount(), 0);
    // The width of 120 set above falls back to 50.
    EXPECT_EQ(item.GetDropDownWidth(), 50);
    EXPECT_EQ(item.GetDropDownListHeight(), 400);
    EXPECT_EQ(item.GetFlags(), DWORD(0));
    // Emptied, the item takes a value of any type again.
    item.SetValue(COleVariant(L"now text"), FALSE);
    EXPECT_EQ(item.GetValue().vt, VT_BSTR);
}

TEST(GridItem, MergedCellsShowTheMainItem)
{
    CZUVIGridCtrl grid;
    grid.InsertColumn(0, L"A", 100);
    grid.InsertColumn(1, L"B", 100);
    CZUVIGridRow* pRow = grid.CreateRow(2);
    grid.AddRow(pRow, FALSE);
    CZUVIGridItem* pMain = pRow->GetItem(0);
    CZUVIGridItem* pOther = pRow->GetItem(1);
    pMain->SetValue(COleVariant(L"main"), FALSE);
    pOther->SetValue(COleVariant(L"hidden"), FALSE);
    // An item that is not merged has no main item; it does not return itself.
    EXPECT_EQ(pMain->GetMergedMainItem(), nullptr);

    // Both items share this one record. The range is given as left, top, right, bottom, so it
    // covers columns 0 and 1 of row 0, and the item at its top left is the main one.
    auto* pMerged = new CZUVIGridMergedCells(CZUVIGridRange(0, 0, 1, 0));
    pMain->Merge(pMerged);
    pOther->Merge(pMerged);
    EXPECT_EQ(pMain->GetMergedMainItem(), pMain);
    EXPECT_EQ(pOther->GetMergedMainItem(), pMain);
    // Merging only redirects the label: pOther keeps its own value underneath, which shows again
    // once it leaves the merge.
    EXPECT_EQ(pOther->GetLabel(), CString(L"main"));
    CZUVIGridRange range;
    ASSERT_TRUE(pOther->GetMergedRange(range));
    EXPECT_EQ(range.m_nRight, 1);
    // The record goes with its last item; an unmerged item has no range.
    pOther->Merge(nullptr);
    EXPECT_FALSE(pOther->GetMergedRange(range));
    EXPECT_EQ(pOther->GetLabel(), CString(L"hidden"));
}

TEST(GridItem, ItemKindsStartWithTheirOwnValues)
{
    CZUVIGridCheckItem checked(TRUE, 9);
    EXPECT_EQ(checked.GetValue().vt, VT_BOOL);
    EXPECT_EQ(checked.GetValue().boolVal, VARIANT_TRUE);
    EXPECT_EQ(checked.GetData(), DWORD_PTR(9));
    // The state is drawn as a box, so it has no text; the caption set below is kept apart from the
    // value.
    EXPECT_TRUE(checked.FormatItem().IsEmpty());
    EXPECT_FALSE(checked.IsAllowEdit());
    EXPECT_EQ(checked.GetFlags(), CZUVIGridItem::kFlagSingleLine);
    checked.SetLabel(L"Send");
    EXPECT_EQ(checked.GetLabel(), CString(L"Send"));

    CZUVIGridColorItem color;
    EXPECT_EQ(color.GetValue().vt, VT_I4);
    EXPECT_EQ(color.GetValue().lVal, -1);
    EXPECT_EQ(color.GetColor(), CZUVIGridColorItem::kAutomatic);
    EXPECT_EQ(color.GetFlags(), DWORD(0x21));
    color.AddOption(L"kept");
    // This kind refuses to be cleared: FALSE comes back, and both the value and the options stay.
    EXPECT_FALSE(color.Clear(FALSE));
    EXPECT_EQ(color.GetValue().lVal, -1);
    EXPECT_EQ(color.GetOptionCount(), 1);

    CZUVIGridDateTimeItem date;
    EXPECT_EQ(date.GetValue().vt, VT_DATE);
    EXPECT_EQ(date.GetValue().date, 0.0);
    EXPECT_EQ(date.GetFlags(), DWORD(0x20));
    // The zero date in the user's short date and time formats.
    SYSTEMTIME zero{};
    ::VariantTimeToSystemTime(0.0, &zero);
    // The expected text is built with the same platform calls and user settings, so the test holds
    // in each locale.
    wchar_t datePart[100] = {};
    wchar_t timePart[100] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &zero, nullptr, datePart, 100);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &zero, nullptr, timePart, 100);
    EXPECT_EQ(date.GetLabel(), CString(datePart) + L" " + timePart);

    // Each kind is made from its run-time class, as per-column item classes and archives do.
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CZUVIGridCheckItem), RUNTIME_CLASS(CZUVIGridColorItem),
                                  RUNTIME_CLASS(CZUVIGridDateTimeItem), RUNTIME_CLASS(CZUVIGridItem)})
    {
        CObject* pObject = pClass->CreateObject();
        // CreateObject returns null for a class that can't be created dynamically; stop here
        // before the pointer is used.
        ASSERT_NE(pObject, nullptr);
        EXPECT_TRUE(pObject->IsKindOf(pClass));
        // Items are reference counted, so the object is released and not deleted. The cast holds
        // because all four classes are grid items.
        static_cast<CZUVIGridItem*>(pObject)->InternalRelease();
    }
}
