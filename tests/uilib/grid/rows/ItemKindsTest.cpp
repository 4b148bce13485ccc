// The check, colour and date-time items' own editing: toggling, colour texts and their editor,
// date-time texts in the user's formats and the date-time editor.

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

namespace item_kinds_test
{
using namespace gridtest;

// Adds one shortcut to the grid: making a cell current from a row pointer and a column.
class KindsGrid : public CZUVIGridCtrl
{
public:
    // The position is built from the row's id as it stands at the call, so lay the grid out first,
    // as Put does.
    void MakeCurrent(CZUVIGridRow* pRow, int nColumn) { SetCurSel(CZUVIGridItemPos(pRow->GetRowId(), nColumn)); }
};

// A colour item whose drawing flag and value a test may set.
class ColorItem : public CZUVIGridColorItem
{
public:
    void SetDrawing(BOOL bDrawing) { m_bDrawing = bDrawing; }
    // Goes through StoreValue instead of SetColor, so a test can start from a value that SetColor
    // would not leave behind, such as a text.
    void ForceValue(const COleVariant& value) { StoreValue(value); }
    // Null while no popup is open, and also when m_pPopup is of another class.
    CColorPopup* GetPopup() const { return DYNAMIC_DOWNCAST(CColorPopup, m_pPopup); }
};

// The screen centre of the bar's cell that shows a colour; (0, 0) when none does.
CPoint CellOf(CZUVIColorBar& bar, COLORREF color)
{
    for (int i = 0; i < bar.GetButtonCount(); ++i)
    {
        // The cast gives null for a button of another class, and the next check passes over it.
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, bar.GetButton(i));
        // The automatic and "other" buttons are passed over even if their m_Color matches, so the
        // point found belongs to a plain colour cell.
        if (pButton == nullptr || pButton->m_bIsAutomatic || pButton->m_bIsOther || pButton->m_Color != color)
            continue;
        // The button's rectangle is in the bar's client coordinates, while the caller clicks at
        // screen points, hence the conversion.
        CPoint point = pButton->Rect().CenterPoint();
        bar.ClientToScreen(&point);
        return point;
    }
    return CPoint();
}

// One grid with a single row of two text cells. A test swaps the item it needs into that row with
// Put, opens its editor with Open, and reads the notifications counted by the host.
class ItemKindsTest : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_grid, 2);
        m_pRow = AddTextRow(m_grid, {L"a", L"b"});
        Relayout();
    }

    // Places a new item in the row and makes its cell current. The layout is redone in between, so
    // the item has its rectangle before a test clicks in it or opens its editor. The tests never
    // delete the item, and a second Put into the same column replaces the first, so only the
    // latest pointer for a column is used.
    template <class T>
    T* Put(T* pItem, int nColumn = 1)
    {
        m_pRow->ReplaceItem(nColumn, pItem);
        Relayout();
        m_grid.MakeCurrent(m_pRow, nColumn);
        return pItem;
    }

    // Rows as wide as the two columns.
    void Relayout()
    {
        m_grid.GetColumnsInfo().SetTotalWidth(200);
        m_grid.AdjustLayout();
    }

    // Starts the edit as F2 would and returns the editor window. EditItem is given only the row,
    // so pItem must be the item Put last, whose cell is the current one. Null means either that
    // the grid refused the edit or that the item has no editor window.
    CWnd* Open(CZUVIGridItem* pItem)
    {
        m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginF2);
        if (!m_grid.EditItem(m_pRow))
            return nullptr;
        return pItem->GetInPlaceWnd();
    }

    // The result holds whole seconds only; a fraction of a second in the date does not show in the
    // milliseconds.
    static SYSTEMTIME TimeOf(DATE date)
    {
        SYSTEMTIME st{};
        ::VariantTimeToSystemTime(date, &st);
        return st;
    }

    // The expected text comes from Windows with the user's own locale, so the tests hold under any
    // regional settings. The buffer starts zeroed, so a failed call yields an empty text.
    static CString DatePart(const SYSTEMTIME& st)
    {
        wchar_t buffer[100] = {};
        ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, 100);
        return buffer;
    }

    // TIME_NOSECONDS leaves the seconds out; 0 gives the user's full time format.
    static CString TimePart(const SYSTEMTIME& st, DWORD dwFlags)
    {
        wchar_t buffer[100] = {};
        ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwFlags, &st, nullptr, buffer, 100);
        return buffer;
    }

    KindsGrid m_grid;
    // The row added in SetUp; Put changes its items, but the row itself stays the same throughout
    // a test.
    CZUVIGridRow* m_pRow = nullptr;
};
}  // namespace item_kinds_test

using namespace item_kinds_test;

TEST_F(ItemKindsTest, CheckItemsToggleTwoOrThreeStatesAndReportEachChange)
{
    auto* pTwo = Put(new CZUVIGridCheckItem(FALSE), 0);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(pTwo->Toggle());
        states.push_back(pTwo->GetCheck());
        EXPECT_EQ(pTwo->GetValue().vt, VT_BOOL);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1}));
    // VARIANT_TRUE is -1, not 1, so the stored value is compared with the constant and not with
    // the check state.
    EXPECT_EQ(pTwo->GetValue().boolVal, VARIANT_TRUE);

    auto* pThree = Put(new CZUVIGridCheckItem(FALSE), 1);
    pThree->SetThreeState(TRUE);
    states.clear();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(pThree->PushChar(VK_SPACE));
        states.push_back(pThree->GetCheck());
    }
    // Each press of the space bar moves one state on: 0 to 1, 1 to 2, 2 back to 0, then 1 again.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 0, 1}));
    // A VT_BOOL has no room for a third state, so a three-state item keeps its state as a number.
    EXPECT_EQ(pThree->GetValue().vt, VT_I4);
    EXPECT_FALSE(pThree->PushChar(L'x'));
    EXPECT_EQ(pThree->GetCheck(), 1);
    // Three toggles of the first item and four key presses on the second; the refused 'x' adds
    // nothing.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 7u);

    // The switch look has two states whatever the three-state flag says.
    auto* pSwitch = Put(new CZUVIGridCheckItem(TRUE), 1);
    pSwitch->SetThreeState(TRUE);
    pSwitch->SetStyle(1);
    EXPECT_TRUE(pSwitch->Toggle());
    // From 1 a three-state item would go on to 2; the switch goes back to 0.
    EXPECT_EQ(pSwitch->GetCheck(), 0);
}

TEST_F(ItemKindsTest, DisabledOrReadOnlyCheckItemsDoNotToggle)
{
    auto* pItem = Put(new CZUVIGridCheckItem(TRUE));
    pItem->Enable(FALSE);
    EXPECT_FALSE(pItem->Toggle());
    // Enabled again first, so that the next refusal can only come from the read-only flag.
    pItem->Enable(TRUE);
    pItem->SetReadOnly(TRUE);
    EXPECT_FALSE(pItem->Toggle());
    EXPECT_EQ(pItem->GetCheck(), 1);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);
    // It never opens an editor of its own.
    EXPECT_EQ(Open(pItem), nullptr);
}

TEST_F(ItemKindsTest, ACheckItemWithoutLabelTogglesOnAPressAnywhereInTheCell)
{
    auto* pItem = Put(new CZUVIGridCheckItem(FALSE));
    // Two pixels inside the bottom right corner, since a rectangle's right and bottom edges lie
    // outside it.
    const CPoint point = pItem->GetRect().BottomRight() - CSize(2, 2);
    EXPECT_TRUE(pItem->OnClickValue(WM_LBUTTONDOWN, point));
    EXPECT_EQ(pItem->GetCheck(), 1);
    // The right button toggles just as the left one does.
    EXPECT_TRUE(pItem->OnClickValue(WM_RBUTTONDOWN, point));
    EXPECT_EQ(pItem->GetCheck(), 0);
    // Here the grid is read-only and the item is not, yet the press is refused and the state
    // stays.
    m_grid.SetReadOnly(TRUE);
    EXPECT_FALSE(pItem->OnClickValue(WM_LBUTTONDOWN, point));
    EXPECT_EQ(pItem->GetCheck(), 0);
}

TEST_F(ItemKindsTest, ColourTextsAreSixHexDigitsAndAutomaticShowsItsLabelOnlyWhileDrawing)
{
    auto* pItem = Put(new ColorItem);
    pItem->m_strAutoColor = L"Automatic";
    EXPECT_EQ(pItem->FormatItem(), L"");
    pItem->SetDrawing(TRUE);
    EXPECT_EQ(pItem->FormatItem(), L"Automatic");
    pItem->SetDrawing(FALSE);

    pItem->SetColor(RGB(255, 0, 16));
    // Red comes first in the text: 255, 0, 16 gives "ff", "00", "10". The COLORREF itself holds
    // red in its lowest byte, so printing it as one hex number would give the reverse order.
    EXPECT_EQ(pItem->FormatItem(), L"ff0010");
    EXPECT_EQ(pItem->GetValue().vt, VT_I4);
    EXPECT_EQ(COLORREF(pItem->GetValue().lVal), RGB(255, 0, 16));
}

// A boolean value stays boolean and only tells whether the colour is non-zero, a number takes the
// colour itself, and a text is replaced by a number.
TEST_F(ItemKindsTest, SetColorKeepsTheValueTypeItCanAndRetypesTheRest)
{
    struct Case
    {
        COleVariant before;
        COLORREF color;
        VARTYPE vt;
        long value;
    };
    const Case cases[] = {
        {COleVariant(short(VARIANT_FALSE), VT_BOOL), RGB(1, 2, 3), VT_BOOL, long(VARIANT_TRUE)},
        {COleVariant(short(VARIANT_TRUE), VT_BOOL), 0, VT_BOOL, long(VARIANT_FALSE)},
        {COleVariant(L"text"), RGB(9, 8, 7), VT_I4, long(RGB(9, 8, 7))},
        {COleVariant(long(0), VT_I4), RGB(0, 0, 255), VT_I4, long(RGB(0, 0, 255))},
    };
    for (const Case& c : cases)
    {
        auto* pItem = Put(new ColorItem);
        pItem->ForceValue(c.before);
        pItem->SetColor(c.color);
        EXPECT_EQ(pItem->GetValue().vt, c.vt);
        // The variant's members share storage and boolVal fills only two bytes of it, so lVal must
        // not be read for a boolean.
        const long value = c.vt == VT_BOOL ? long(pItem->GetValue().boolVal) : pItem->GetValue().lVal;
        EXPECT_EQ(value, c.value);
        // Checked for the boolean cases too: RGB(1, 2, 3) comes back whole although the value
        // holds just VARIANT_TRUE.
        EXPECT_EQ(pItem->GetColor(), c.color);
    }
}

TEST_F(ItemKindsTest, TheColourEditorParsesHexTextAndShortTextMeansAutomatic)
{
    struct Case
    {
        const wchar_t* text;
        COLORREF color;
    };
    const Case cases[] = {
        {L"FF0010", RGB(255, 0, 16)},
        {L"00ff00", RGB(0, 255, 0)},
        {L"ff00", CZUVIGridColorItem::kAutomatic},
    };
    for (const Case& c : cases)
    {
        auto* pItem = Put(new ColorItem);
        // A colour that differs from all the expected ones, so each case is a real change and is
        // reported once.
        pItem->SetColor(RGB(1, 1, 1));
        // The host's count runs on over the cases and SetColor comes before this point, so only
        // the growth from here on is compared.
        const size_t nChangesBefore = m_host.Count(RUVO_GRID_ITEM_CHANGED);
        CWnd* pEditor = Open(pItem);
        ASSERT_NE(pEditor, nullptr);
        EXPECT_TRUE(pEditor->IsKindOf(RUNTIME_CLASS(CZUVIMaskEdit)));
        CString strText;
        pEditor->GetWindowText(strText);
        EXPECT_EQ(strText, L"010101");
        pEditor->SetWindowText(c.text);
        ASSERT_TRUE(m_grid.EndEditItem(TRUE));
        EXPECT_EQ(pItem->GetColor(), c.color) << c.text;
        EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), nChangesBefore + 1);
    }
    // No begin notification for a colour editor.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_BEGININPLACEEDIT), 0u);
}

TEST_F(ItemKindsTest, AColourPickedInThePopupReachesTheItemAndTheEditorGoesOn)
{
    auto* pItem = Put(new ColorItem);
    pItem->m_colors = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    pItem->m_nColumnsNumber = 2;
    pItem->SetColor(RGB(255, 0, 0));
    // The clicks below go to screen points, so no other window may cover the host.
    BringToFront(m_host.GetSafeHwnd());
    CWnd* pEditor = Open(pItem);
    ASSERT_NE(pEditor, nullptr);
    CRect rectButton = pItem->GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    m_grid.ClientToScreen(rectButton);

    ClickAt(rectButton.CenterPoint());
    CColorPopup* pPopup = pItem->GetPopup();
    ASSERT_NE(pPopup, nullptr);
    // The handle is kept because the popup closes after the pick: IsWindow can still be asked
    // about a handle, while pPopup may no longer be valid.
    const HWND hPopup = pPopup->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hPopup));
    EXPECT_TRUE(pItem->IsButtonDroppedDown());
    // The editor stays while the popup has the focus.
    EXPECT_EQ(pItem->GetInPlaceWnd(), pEditor);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    CRect rectCell = pItem->GetRect();
    m_grid.ClientToScreen(rectCell);
    // The popup lines up with the cell and not with the button: one pixel in from the cell's left
    // edge and one below the button's bottom.
    EXPECT_EQ(rectPopup.left, rectCell.left + 1);
    EXPECT_EQ(rectPopup.top, rectButton.bottom + 1);

    const CPoint green = CellOf(*pPopup->GetMenuBar(), RGB(0, 255, 0));
    // CellOf answers (0, 0) when no cell shows the colour; clicking there would hit something else
    // on the screen.
    ASSERT_NE(green, CPoint());
    ClickAt(green);
    // The popup closes through messages, so they are pumped until its window is gone before the
    // item is examined.
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_EQ(pItem->GetColor(), RGB(0, 255, 0));
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
    EXPECT_FALSE(pItem->IsButtonDroppedDown());
    ASSERT_EQ(pItem->GetInPlaceWnd(), pEditor);
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"00ff00");
    EXPECT_EQ(::GetFocus(), pEditor->GetSafeHwnd());
    // With the popup gone, both the focus and the mouse capture must be back where the running
    // edit needs them: the focus in the editor, the capture with the grid.
    EXPECT_EQ(::GetCapture(), m_grid.GetSafeHwnd());

    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
    EXPECT_EQ(pItem->GetColor(), RGB(0, 255, 0));
    // The pick has already stored and reported the colour, so ending the edit with the same colour
    // must not report it a second time.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
}

TEST_F(ItemKindsTest, DateTimeTextsFollowTheFlagsAndTheUserFormats)
{
    auto* pItem = Put(new CZUVIGridDateTimeItem);
    const COleDateTime when(2024, 3, 9, 14, 5, 7);
    pItem->SetValue(COleVariant(DATE(when), VT_DATE), FALSE);
    const SYSTEMTIME st = TimeOf(DATE(when));
    struct Case
    {
        DWORD flags;
        CString text;
    };
    const Case cases[] = {
        {0, DatePart(st) + L" " + TimePart(st, TIME_NOSECONDS)},
        {CZUVIGridDateTimeItem::kShowDate, DatePart(st)},
        {CZUVIGridDateTimeItem::kShowTime, TimePart(st, TIME_NOSECONDS)},
        {CZUVIGridDateTimeItem::kShowTime | CZUVIGridDateTimeItem::kShowSeconds, TimePart(st, 0)},
    };
    for (const Case& c : cases)
    {
        // Flags of 0 give date and time without seconds, joined by one space; seconds appear only
        // when asked for.
        pItem->SetDateTimeFlags(c.flags);
        EXPECT_EQ(pItem->FormatItem(), c.text) << c.flags;
    }
}

TEST_F(ItemKindsTest, TheDateTimeEditorsMonthFollowsTheShortDateFormat)
{
    struct Case
    {
        const wchar_t* format;
        int month;
    };
    const Case cases[] = {
        {L"dd.MM.yyyy", CZUVIDateTimeCtrl::MonthNumber},
        {L"d-MMM-yy", CZUVIDateTimeCtrl::MonthAbbreviated},
        {L"MMMM d, yyyy", CZUVIDateTimeCtrl::MonthFull},
        {L"d/mmm/yy", CZUVIDateTimeCtrl::MonthNumber},
    };
    // Only capital M stands for the month in a Windows date format: three give the short name,
    // four the full one. The lower-case "mmm" is therefore no month name and falls back to the
    // number.
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIGridDateTimeItem::MonthFormatFor(c.format), c.month) << c.format;
}

TEST_F(ItemKindsTest, TheDateTimeEditorEditsDateAndTimeWithoutSecondsByDefault)
{
    auto* pItem = Put(new CZUVIGridDateTimeItem);
    const COleDateTime when(2020, 1, 2, 3, 4, 0);
    pItem->SetValue(COleVariant(DATE(when), VT_DATE), FALSE);
    auto* pEditor = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, Open(pItem));
    ASSERT_NE(pEditor, nullptr);
    EXPECT_TRUE(pEditor->IsWindowVisible());
    EXPECT_EQ(pEditor->GetDlgCtrlID(), int(CZUVIGridCtrl::kInplaceEditId));
    EXPECT_EQ(DATE(pEditor->GetDate()), DATE(when));
    std::vector<int> parts;
    for (int i = 0; i < pEditor->GetPartCount(); ++i)
        parts.push_back(pEditor->GetPartType(i));
    // Only the presence of the parts is checked, not their order.
    for (int part : {CZUVIDateTimeCtrl::PartDay, CZUVIDateTimeCtrl::PartMonth, CZUVIDateTimeCtrl::PartYear,
                     CZUVIDateTimeCtrl::PartHour, CZUVIDateTimeCtrl::PartMinute})
        EXPECT_NE(std::find(parts.begin(), parts.end(), part), parts.end()) << part;
    EXPECT_EQ(std::find(parts.begin(), parts.end(), int(CZUVIDateTimeCtrl::PartSecond)), parts.end());
    EXPECT_FALSE(pEditor->GetDropButtonRect().IsRectEmpty());
}

TEST_F(ItemKindsTest, TheDateTimeEditorStoresItsDateAndReportsOnlyChangesOfHalfASecondOrMore)
{
    auto* pItem = Put(new CZUVIGridDateTimeItem);
    pItem->SetDateTimeFlags(CZUVIGridDateTimeItem::kShowSeconds);
    // The editor works in whole seconds: closing it unchanged keeps the fraction and reports nothing.
    const COleDateTime whole(2020, 1, 2, 3, 4, 5);
    // A DATE counts days and a day has 86400 seconds, so this adds 0.4 seconds, less than the half
    // second that counts as a change.
    const DATE withFraction = DATE(whole) + 0.4 / 86400.0;
    pItem->SetValue(COleVariant(withFraction, VT_DATE), FALSE);
    ASSERT_NE(Open(pItem), nullptr);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
    EXPECT_DOUBLE_EQ(pItem->GetValue().date, withFraction);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);

    auto* pEditor = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, Open(pItem));
    ASSERT_NE(pEditor, nullptr);
    // The stored time is 5.4 seconds past the minute and this one 6, a difference of 0.6 seconds,
    // so it is stored and reported.
    const COleDateTime later(2020, 1, 2, 3, 4, 6);
    pEditor->SetDate(later);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
    EXPECT_DOUBLE_EQ(pItem->GetValue().date, DATE(later));
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
}

TEST_F(ItemKindsTest, TheDateTimeEditorKeepsThePartsItDoesNotShow)
{
    struct Case
    {
        DWORD flags;
        // What is set in the editor, including parts it does not show, such as the year 2030 in
        // the time-only case.
        COleDateTime typed;
        // The shown parts come from the typed date and the rest from the old value. With
        // kShowTime, 11:45 is taken over while 2020-01-02 and the 15 seconds stay; with 0, only
        // those 15 seconds stay.
        COleDateTime stored;
    };
    // The value is 2020-01-02 10:30:15.
    const Case cases[] = {
        {CZUVIGridDateTimeItem::kShowTime, COleDateTime(2030, 6, 7, 11, 45, 0), COleDateTime(2020, 1, 2, 11, 45, 15)},
        {CZUVIGridDateTimeItem::kShowDate, COleDateTime(2021, 3, 4, 0, 0, 0), COleDateTime(2021, 3, 4, 10, 30, 15)},
        {0, COleDateTime(2021, 3, 4, 9, 8, 0), COleDateTime(2021, 3, 4, 9, 8, 15)},
    };
    for (const Case& c : cases)
    {
        auto* pItem = Put(new CZUVIGridDateTimeItem);
        pItem->SetDateTimeFlags(c.flags);
        pItem->SetValue(COleVariant(DATE(COleDateTime(2020, 1, 2, 10, 30, 15)), VT_DATE), FALSE);
        auto* pEditor = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, Open(pItem));
        ASSERT_NE(pEditor, nullptr);
        pEditor->SetDate(c.typed);
        ASSERT_TRUE(m_grid.EndEditItem(TRUE));
        EXPECT_DOUBLE_EQ(pItem->GetValue().date, DATE(c.stored)) << c.flags;
    }
}
