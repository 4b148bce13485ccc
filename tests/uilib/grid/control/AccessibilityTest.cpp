// The grid as an accessibility client sees it: through the grid window's IAccessible (taken with
// WM_GETOBJECT), its rows and cells as child objects, and the focus events of the current cell.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/support/AccessibleArguments.h"
#include "tests/support/FocusEvents.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <oleacc.h>

namespace accessibility_test
{
using namespace gridtest;
using Grid = CZUVIGridCtrl;

using acctest::Child;

// A COM reference released when it goes.
template <class T>
class Ref
{
public:
    Ref() = default;
    // A copy would hold the same pointer without a reference of its own, and both destructors
    // would release it.
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref()
    {
        // A query that was refused leaves the pointer null, and there is then nothing to give
        // back.
        if (p != nullptr)
            p->Release();
    }
    // Lets a Ref stand as the out parameter of a COM call, which writes an already counted
    // reference straight into p. Nothing held before is released here, so use it on an empty Ref.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
    T* get() const { return p; }

    // Public so that a pointer that already carries a reference, such as ChildObject's result, can
    // be put in directly. The assignment adds no reference; the destructor gives back the one that
    // came with it.
    T* p = nullptr;
};

// A text answer: the text, or "<hr>" with the result when it is not S_OK.
CString Text(HRESULT (STDMETHODCALLTYPE IAccessible::*query)(VARIANT, BSTR*), IAccessible* acc, LONG nChild)
{
    // Stays null when the query hands out no string, and SysFreeString accepts null, so the
    // release below needs no check.
    BSTR text = nullptr;
    const HRESULT hr = (acc->*query)(Child(nChild), &text);
    CString result;
    // Compared with S_OK itself because S_FALSE also counts as success in COM. A query that has no
    // answer thus reads "<00000001>" for S_FALSE or "<80020003>" for DISP_E_MEMBERNOTFOUND, and a
    // test can tell both from an empty text.
    if (hr == S_OK)
        result = text;
    else
        result.Format(L"<%08lx>", static_cast<unsigned long>(hr));
    ::SysFreeString(text);
    return result;
}

CString Name(IAccessible* acc, LONG nChild)
{
    // The pointer to member picks the query, so the getters share one treatment of results and
    // strings.
    return Text(&IAccessible::get_accName, acc, nChild);
}
CString Value(IAccessible* acc, LONG nChild)
{
    return Text(&IAccessible::get_accValue, acc, nChild);
}
CString DefaultAction(IAccessible* acc, LONG nChild)
{
    return Text(&IAccessible::get_accDefaultAction, acc, nChild);
}

// A number answer; -1 when the answer is not S_OK.
LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*query)(VARIANT, VARIANT*), IAccessible* acc, LONG nChild)
{
    VARIANT result;
    ::VariantInit(&result);
    // The whole condition binds before the question mark: an answer of another type gives -1 just
    // as a refused query does. As -1 has all bits set, a masked state check that expects 0 fails
    // too when there was no state to read.
    return (acc->*query)(Child(nChild), &result) == S_OK && result.vt == VT_I4 ? result.lVal : -1;
}

LONG Role(IAccessible* acc, LONG nChild)
{
    return Number(&IAccessible::get_accRole, acc, nChild);
}
LONG State(IAccessible* acc, LONG nChild)
{
    return Number(&IAccessible::get_accState, acc, nChild);
}

CRect Location(IAccessible* acc, LONG nChild)
{
    long x = 0;
    long y = 0;
    long cx = 0;
    long cy = 0;
    // accLocation answers a left, a top, a width and a height in screen coordinates, not two
    // corners, hence the rectangle built from a point and a size. A refused query gives the
    // rectangle of four -1 values that the removal test compares with.
    if (acc->accLocation(&x, &y, &cx, &cy, Child(nChild)) != S_OK)
        return CRect(-1, -1, -1, -1);
    return CRect(CPoint(int(x), int(y)), CSize(int(cx), int(cy)));
}

// The accessible child object with the id; null when the object answers none.
IAccessible* ChildObject(IAccessible* acc, LONG nChild)
{
    IDispatch* pDispatch = nullptr;
    // Success alone is not enough: an object may answer without handing out a child, so the
    // pointer is checked as well.
    if (acc->get_accChild(Child(nChild), &pDispatch) != S_OK || pDispatch == nullptr)
        return nullptr;
    IAccessible* pChild = nullptr;
    // QueryInterface adds a reference for the new pointer, so the one on the IDispatch is released
    // separately. The caller owns the returned reference and usually puts it into a Ref.
    pDispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&pChild));
    pDispatch->Release();
    return pChild;
}

// What a hit test answered: a child id, or (as its name) the object it handed out.
struct Hit
{
    HRESULT hr = E_FAIL;
    VARTYPE vt = VT_EMPTY;
    // Keeps -1 when the answer is an object or nothing, so it cannot be mistaken for CHILDID_SELF,
    // which is 0.
    LONG nId = -1;
    CString strObjectName;
};

// Asks one object only and does not descend into the answer, so a test can check the grid, a row
// and a cell level by level. The point is in screen coordinates.
Hit HitTestAt(IAccessible* acc, CPoint ptScreen)
{
    VARIANT result;
    ::VariantInit(&result);
    Hit hit;
    hit.hr = acc->accHitTest(ptScreen.x, ptScreen.y, &result);
    hit.vt = result.vt;
    // The type of the VARIANT tells the two kinds of answer apart: VT_I4 is a child id of the
    // asked object, VT_DISPATCH another object that can be asked in turn.
    if (result.vt == VT_I4)
        hit.nId = result.lVal;
    if (result.vt == VT_DISPATCH)
    {
        Ref<IAccessible> object;
        // The Ref holds a reference of its own, while the one inside the VARIANT is released by
        // VariantClear below.
        result.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
        hit.strObjectName = Name(object.get(), CHILDID_SELF);
    }
    ::VariantClear(&result);
    return hit;
}

using acctest::FocusEvents;

// The state of an enabled cell or row in view that is not selected; tests add further flags to it
// and compare the whole value, so an unexpected flag fails as well.
constexpr UINT kSelectable = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
// Added to kSelectable for the current cell and for the row it stands in.
constexpr UINT kSelected = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;

// Keeps one IAccessible of the grid for the length of a test; Acc fetches it at the first use and
// TearDown releases it.
class GridAccessibility : public SelectionFixture
{
protected:
    void TearDown() override
    {
        // The reference is given back before the base class takes down its part of the fixture. A
        // test that never called Acc has none.
        if (m_pAcc != nullptr)
            m_pAcc->Release();
        m_pAcc = nullptr;
        SelectionFixture::TearDown();
    }

    // The grid's own object, as a client takes it from the window.
    IAccessible* Acc()
    {
        // Fetched once and then reused. The fixture keeps the reference, so callers must not
        // release the result or put it into a Ref. If the call fails the pointer stays null.
        if (m_pAcc == nullptr)
            ::AccessibleObjectFromWindow(m_grid.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&m_pAcc));
        return m_pAcc;
    }

    // Item and row rectangles are in the grid's client coordinates, while IAccessible speaks in
    // screen coordinates. The parameter is a copy because ClientToScreen changes the rectangle in
    // place.
    CRect ScreenRect(CRect rect) const
    {
        m_grid.ClientToScreen(&rect);
        return rect;
    }

    IAccessible* m_pAcc = nullptr;
};

TEST_F(GridAccessibility, TheWindowIsATableOfItsRows)
{
    // Three columns and six rows. The cell texts count from 0, as in "r4c2" for the fifth row and
    // third column, while accessible names and child ids count from 1.
    Fill(3, 6);
    IAccessible* acc = Acc();
    ASSERT_NE(acc, nullptr);

    long nCount = -1;
    EXPECT_EQ(acc->get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 6);
    // The name the grid gives before a window text is set; the text set below takes its place.
    EXPECT_EQ(Name(acc, CHILDID_SELF), L"GridControl");
    m_grid.SetWindowText(L"Addresses");
    EXPECT_EQ(Name(acc, CHILDID_SELF), L"Addresses");
    EXPECT_EQ(Role(acc, CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(State(acc, CHILDID_SELF), 0);
    EXPECT_EQ(Value(acc, CHILDID_SELF), L"<00000001>");
    BSTR text = nullptr;
    EXPECT_EQ(acc->get_accDefaultAction(Child(1), &text), DISP_E_MEMBERNOTFOUND);
    CRect rectWindow;
    m_grid.GetWindowRect(&rectWindow);
    // The grid object's place is the whole window rectangle, not only its client area.
    EXPECT_EQ(Location(acc, CHILDID_SELF), rectWindow);

    // Child k is the row at display position k - 1, as an id and as an object.
    EXPECT_EQ(Name(acc, 3), L"Row 3");
    EXPECT_EQ(Value(acc, 3), m_grid.GetRow(2)->FormatRow());
    EXPECT_EQ(Role(acc, 3), ROLE_SYSTEM_ROW);
    EXPECT_EQ(State(acc, 3), LONG(kSelectable));
    CRect rectRow = m_grid.GetRow(2)->GetRect();
    EXPECT_EQ(Location(acc, 3), ScreenRect(rectRow));
    Ref<IAccessible> row;
    row.p = ChildObject(acc, 3);
    ASSERT_NE(row.get(), nullptr);
    EXPECT_EQ(Name(row.get(), CHILDID_SELF), L"Row 3");
    // With six rows, id 7 is one past the last. Id 0 is CHILDID_SELF, which stands for the grid
    // itself and is not handed out as a child.
    EXPECT_EQ(ChildObject(acc, 7), nullptr);
    EXPECT_EQ(ChildObject(acc, 0), nullptr);

    // What is not a numeric child, or has nowhere to go, is refused.
    VARIANT notNumber;
    ::VariantInit(&notNumber);
    // A VARIANT of string type with a null string owns no memory, so it needs no clearing.
    notNumber.vt = VT_BSTR;
    notNumber.bstrVal = nullptr;
    EXPECT_EQ(acc->get_accName(notNumber, &text), E_INVALIDARG);
    IDispatch* pDispatch = nullptr;
    EXPECT_EQ(acc->get_accChild(notNumber, &pDispatch), E_INVALIDARG);
    EXPECT_EQ(acc->get_accChildCount(nullptr), E_INVALIDARG);
    EXPECT_EQ(Name(acc, 7), L"<00000001>");
}

TEST_F(GridAccessibility, ARowIsAListOfCellsAfterItsRowHeaderCell)
{
    Fill(3, 6);
    Ref<IAccessible> row;
    // Child 5 is the row at position 4, so its cells carry the texts "r4c0" to "r4c2".
    row.p = ChildObject(Acc(), 5);
    ASSERT_NE(row.get(), nullptr);

    long nCount = -1;
    row->get_accChildCount(&nCount);
    EXPECT_EQ(nCount, 3);
    EXPECT_EQ(Name(row.get(), 1), L"Row 5, Column 1");
    EXPECT_EQ(Value(row.get(), 3), L"r4c2");
    EXPECT_EQ(Role(row.get(), 1), ROLE_SYSTEM_CELL);
    EXPECT_EQ(State(row.get(), 1), LONG(kSelectable));
    EXPECT_EQ(DefaultAction(row.get(), 1), L"Select");
    // Three cells without a row header, so id 4 is one too many: the name query answers S_FALSE,
    // the default action DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(Name(row.get(), 4), L"<00000001>");
    EXPECT_EQ(DefaultAction(row.get(), 4), L"<80020003>");

    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
    // The row object taken before the header was switched on now counts four children: the ids
    // follow the grid's present layout, so a client's stored cell ids shift when the header
    // appears.
    row->get_accChildCount(&nCount);
    EXPECT_EQ(nCount, 4);
    EXPECT_EQ(Name(row.get(), 1), L"Select Row 5");
    EXPECT_EQ(Role(row.get(), 1), ROLE_SYSTEM_ROWHEADER);
    EXPECT_EQ(State(row.get(), 1), LONG(kSelectable | STATE_SYSTEM_READONLY));
    EXPECT_EQ(DefaultAction(row.get(), 1), L"Select");
    // The cell reads the row number only where the header shows numbers.
    EXPECT_EQ(Value(row.get(), 1), L"<00000001>");
    m_grid.EnableLineNumbers(TRUE);
    EXPECT_EQ(Value(row.get(), 1), L"5");
    m_grid.EnableLineNumbers(FALSE);
    // The row-header cell is no object; the cells move one id on.
    EXPECT_EQ(ChildObject(row.get(), 1), nullptr);
    EXPECT_EQ(Name(row.get(), 2), L"Row 5, Column 1");
    Ref<IAccessible> cell;
    // Id 1 is the header cell, so id 4 is the third column and reads "r4c2"; without the header
    // the same cell had id 3.
    cell.p = ChildObject(row.get(), 4);
    ASSERT_NE(cell.get(), nullptr);
    EXPECT_EQ(Value(cell.get(), CHILDID_SELF), L"r4c2");

    // The row's place spreads over the row-header column; its header cell is that column.
    const CRect rectRow = m_grid.GetRow(4)->GetRect();
    // The header rectangle supplies only the left and right edges; top and bottom come from the
    // row.
    const CRect rectHeader = m_grid.GetRowHeaderRect();
    EXPECT_EQ(Location(row.get(), CHILDID_SELF),
              ScreenRect(CRect(rectHeader.left, rectRow.top, rectRow.right, rectRow.bottom)));
    EXPECT_EQ(Location(row.get(), 1),
              ScreenRect(CRect(rectHeader.left, rectRow.top, rectHeader.right, rectRow.bottom)));

    // An ordinary row has no default action of its own; a row that may have children has.
    EXPECT_EQ(DefaultAction(row.get(), CHILDID_SELF), L"<80020003>");
    m_grid.AddRow(m_grid.CreateGroupRow(L"Customers"), FALSE);
    m_grid.AdjustLayout();
    Ref<IAccessible> group;
    // The group row is added after the six rows, so it is child 7 at position 6. It reads as
    // expanded even though it has no children yet.
    group.p = ChildObject(Acc(), 7);
    ASSERT_NE(group.get(), nullptr);
    EXPECT_EQ(DefaultAction(group.get(), CHILDID_SELF), L"Double-click");
    EXPECT_EQ(Value(group.get(), CHILDID_SELF), m_grid.GetRow(6)->GetName());
    EXPECT_EQ(State(group.get(), CHILDID_SELF), LONG(kSelectable | STATE_SYSTEM_EXPANDED));

    // Going up from a row leads to the grid's table object. get_accParent hands out a counted
    // reference, released once the Ref has its own.
    IDispatch* pParent = nullptr;
    ASSERT_EQ(row->get_accParent(&pParent), S_OK);
    Ref<IAccessible> parent;
    pParent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&parent));
    pParent->Release();
    ASSERT_NE(parent.get(), nullptr);
    EXPECT_EQ(Role(parent.get(), CHILDID_SELF), ROLE_SYSTEM_TABLE);
}

TEST_F(GridAccessibility, CellsReportSelectionAvailabilityAndTheirValuePart)
{
    Fill(3, 6);
    // Row 1 gets three kinds of item, text, boolean and check box, because the role of a cell's
    // value part depends on the kind.
    m_grid.GetRow(1)->ReplaceItem(1, new CZUVIGridItem(COleVariant(short(VARIANT_TRUE), VT_BOOL)), FALSE, FALSE);
    auto* pCheck = new CZUVIGridCheckItem(TRUE);
    pCheck->SetLabel(L"Verified");
    m_grid.GetRow(1)->ReplaceItem(2, pCheck, FALSE, FALSE);
    m_grid.AdjustLayout();
    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(1, 0)));

    Ref<IAccessible> row;
    row.p = ChildObject(Acc(), 2);
    ASSERT_NE(row.get(), nullptr);
    // Selecting one cell marks its whole row selected and focused too.
    EXPECT_EQ(State(row.get(), CHILDID_SELF), LONG(kSelectable | kSelected));
    Ref<IAccessible> text;
    Ref<IAccessible> flag;
    Ref<IAccessible> check;
    text.p = ChildObject(row.get(), 1);
    flag.p = ChildObject(row.get(), 2);
    check.p = ChildObject(row.get(), 3);
    ASSERT_TRUE(text.get() != nullptr && flag.get() != nullptr && check.get() != nullptr);

    long nCount = -1;
    text->get_accChildCount(&nCount);
    // A cell object has one child with id 1, its value part. The cell stands for the place in the
    // table, the part for what is shown or edited there.
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(Name(text.get(), CHILDID_SELF), L"Row 2, Column 1");
    EXPECT_EQ(Name(text.get(), 1), L"Row 2, Column 1");
    EXPECT_EQ(Value(text.get(), 1), L"r1c0");
    EXPECT_EQ(State(text.get(), CHILDID_SELF), LONG(kSelectable | kSelected));
    // The value part is neither selectable nor selected itself.
    EXPECT_EQ(State(text.get(), 1), LONG(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED));
    EXPECT_EQ(Role(text.get(), 1), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(Role(flag.get(), 1), ROLE_SYSTEM_COMBOBOX);
    EXPECT_EQ(Name(text.get(), 2), L"<00000001>");

    m_grid.GetRow(1)->GetItem(1)->Enable(FALSE);
    m_grid.GetRow(1)->GetItem(1)->SetReadOnly(TRUE);
    // The cell reports both read-only and unavailable and remains selectable. Its value part
    // reports only unavailable and is no longer focusable.
    EXPECT_EQ(State(flag.get(), CHILDID_SELF), LONG(kSelectable | STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE));
    EXPECT_EQ(State(flag.get(), 1), LONG(STATE_SYSTEM_UNAVAILABLE));

    EXPECT_EQ(Role(check.get(), 1), ROLE_SYSTEM_CHECKBUTTON);
    // The value part takes the check box's label as its name, while the cell around it is still
    // named by row and column.
    EXPECT_EQ(Name(check.get(), 1), L"Verified");
    EXPECT_EQ(Name(check.get(), CHILDID_SELF), L"Row 2, Column 3");
    EXPECT_EQ(DefaultAction(check.get(), 1), L"Toggle");
    // The value part reads checked; its default action toggles it.
    EXPECT_NE(State(check.get(), 1) & STATE_SYSTEM_CHECKED, 0);
    // Child 1 of the check cell, its value part, is the target of the default action.
    VARIANT varValue{};
    varValue.vt = VT_I4;
    varValue.lVal = 1;
    EXPECT_EQ(check->accDoDefaultAction(varValue), S_OK);
    EXPECT_EQ(pCheck->GetCheck(), 0);
    // The mixed flag is tested along with the checked one, so a toggle that stopped at the third
    // state would fail here.
    EXPECT_EQ(State(check.get(), 1) & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED), 0);
    pCheck->SetReadOnly(TRUE);
    // A refused action answers S_FALSE, not an error, and leaves the box unchecked.
    EXPECT_EQ(check->accDoDefaultAction(varValue), S_FALSE);
    EXPECT_EQ(pCheck->GetCheck(), 0);

    IDispatch* pParent = nullptr;
    ASSERT_EQ(text->get_accParent(&pParent), S_OK);
    Ref<IAccessible> parent;
    pParent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&parent));
    pParent->Release();
    // The pointers themselves are equal: the cell's parent is the very object that the grid handed
    // out for the row, not a second one made for the call.
    EXPECT_EQ(parent.get(), row.get());
}

// A grid that names its rows and cells by their texts.
class CTextNamedGrid : public CSelectionGrid
{
public:
    // Set in the constructor, so the switch is on before the window exists and before a client can
    // ask for a name.
    CTextNamedGrid() { m_bAccTextsAsNames = TRUE; }
};

class GridAccessibilityTextNames : public GridFixture
{
protected:
    CTextNamedGrid m_grid;
};

TEST_F(GridAccessibilityTextNames, RowsAndCellsAreNamedByTheirTexts)
{
    CreateGrid(m_grid, 2);
    AddTextRow(m_grid, {L"ann@example.com", L"valid"});
    m_grid.AdjustLayout();
    // Declared in the test body, so it is released when the body ends, before the fixture's
    // TearDown runs.
    Ref<IAccessible> acc;
    ASSERT_EQ(::AccessibleObjectFromWindow(m_grid.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&acc)),
              S_OK);
    // With the switch on, a row's name is the formatted text that is otherwise only its value.
    EXPECT_EQ(Name(acc.get(), 1), m_grid.GetRow(0)->FormatRow());
    Ref<IAccessible> row;
    row.p = ChildObject(acc.get(), 1);
    ASSERT_NE(row.get(), nullptr);
    EXPECT_EQ(Name(row.get(), 2), L"valid");
}

TEST_F(GridAccessibility, HitTestsAndLocationsMeetAtTheSameCell)
{
    Fill(3, 6);
    // With the row header on, id 1 is the header cell, so the item in column 1 is child 3 of its
    // row.
    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
    const CZUVIGridItem* pItem = m_grid.GetRow(2)->GetItem(1);
    const CRect rectCell = ScreenRect(pItem->GetRect());
    Ref<IAccessible> row;
    row.p = ChildObject(Acc(), 3);
    ASSERT_NE(row.get(), nullptr);
    EXPECT_EQ(Location(row.get(), 3), rectCell);
    Ref<IAccessible> cell;
    cell.p = ChildObject(row.get(), 3);
    ASSERT_NE(cell.get(), nullptr);
    EXPECT_EQ(Location(cell.get(), CHILDID_SELF), rectCell);

    const CPoint ptCell = rectCell.CenterPoint();
    // The same point goes through three levels, each answering one step down: the grid gives the
    // row object, the row gives the cell object, and the cell gives id 1, its value part.
    const Hit onGrid = HitTestAt(Acc(), ptCell);
    EXPECT_EQ(onGrid.vt, VT_DISPATCH);
    EXPECT_EQ(onGrid.strObjectName, L"Row 3");
    const Hit onRow = HitTestAt(row.get(), ptCell);
    EXPECT_EQ(onRow.vt, VT_DISPATCH);
    EXPECT_EQ(onRow.strObjectName, L"Row 3, Column 2");
    const Hit onCell = HitTestAt(cell.get(), ptCell);
    EXPECT_EQ(onCell.hr, S_OK);
    EXPECT_EQ(onCell.nId, 1);
    // A point in another cell lies outside this one, which is answered with S_FALSE.
    EXPECT_EQ(HitTestAt(cell.get(), ScreenRect(m_grid.GetRow(0)->GetItem(0)->GetRect()).CenterPoint()).hr, S_FALSE);

    // The row-header column answers for its row through the grid; the row answers itself there.
    const CRect rectHeader = m_grid.GetRowHeaderRect();
    // The header column's width crossed with the cell's height gives the part of the header beside
    // row 3.
    const CPoint ptHeader =
        ScreenRect(CRect(rectHeader.left, pItem->GetRect().top, rectHeader.right, pItem->GetRect().bottom))
            .CenterPoint();
    EXPECT_EQ(HitTestAt(Acc(), ptHeader).strObjectName, L"Row 3");
    const Hit onRowHeader = HitTestAt(row.get(), ptHeader);
    EXPECT_EQ(onRowHeader.vt, VT_I4);
    // The row answers for itself here, not with child id 1, although that id names the header
    // cell.
    EXPECT_EQ(onRowHeader.nId, CHILDID_SELF);

    // Below the last row there is only the grid.
    const CRect rectList = m_grid.GetListRect();
    // Only the top left corner of this rectangle is used: a point 5 pixels inside the lower left
    // corner of the list, which six rows do not reach.
    const Hit onEmpty = HitTestAt(Acc(), ScreenRect(CRect(rectList.left + 5, rectList.bottom - 5, 0, 0)).TopLeft());
    EXPECT_EQ(onEmpty.vt, VT_I4);
    EXPECT_EQ(onEmpty.nId, CHILDID_SELF);
}

TEST_F(GridAccessibility, ARowAndCellHeldByAClientOutliveTheirRemovalQuietly)
{
    Fill(3, 6);
    Ref<IAccessible> row;
    row.p = ChildObject(Acc(), 2);
    ASSERT_NE(row.get(), nullptr);
    // Only the cell of the next row is held: its row goes for good.
    Ref<IAccessible> cell;
    {
        // The inner scope releases the row object at its end, so from there on the client holds
        // the cell alone.
        Ref<IAccessible> cellRow;
        cellRow.p = ChildObject(Acc(), 3);
        ASSERT_NE(cellRow.get(), nullptr);
        cell.p = ChildObject(cellRow.get(), 1);
        ASSERT_NE(cell.get(), nullptr);
    }

    // Looked up before the removal, since the item cannot be reached through the grid afterwards.
    // The reference held by the cell object keeps the item alive, which is why it can still be
    // read below.
    const CZUVIGridItem* pHeldItem = m_grid.GetRow(2)->GetItem(0);
    // The later row goes first: removing row 1 first would move row 2 to position 1 and the second
    // call would miss it.
    ASSERT_EQ(m_grid.RemoveRow(2, FALSE), 1);
    ASSERT_EQ(m_grid.RemoveRow(1, FALSE), 1);
    m_grid.AdjustLayout();
    EXPECT_EQ(Name(row.get(), CHILDID_SELF), L"<00000001>");
    EXPECT_EQ(Name(row.get(), 1), L"<00000001>");
    // The item has lost its parent row, and the queries below must cope with that: name, parent
    // and hit test answer S_FALSE, and the location is refused.
    EXPECT_EQ(pHeldItem->GetParentRow(), nullptr);
    EXPECT_EQ(Name(cell.get(), CHILDID_SELF), L"<00000001>");
    IDispatch* pParent = nullptr;
    EXPECT_EQ(cell->get_accParent(&pParent), S_FALSE);
    EXPECT_EQ(pParent, nullptr);
    EXPECT_EQ(Location(cell.get(), CHILDID_SELF), CRect(-1, -1, -1, -1));
    EXPECT_EQ(HitTestAt(cell.get(), CPoint(200, 200)).hr, S_FALSE);
}

TEST_F(GridAccessibility, RowsAndCellsOutOfViewAreInvisible)
{
    // Sixty rows are more than the window shows, so child 60 is out of view until the list is
    // scrolled.
    Fill(2, 60);
    CZUVIGridRow* pGroup = m_grid.CreateGroupRow(L"Archive");
    m_grid.AddRow(pGroup, FALSE);
    CZUVIGridRow* pChild = m_grid.CreateRow(2);
    pGroup->AddSubRow(pChild, FALSE);
    // Collapsed before the layout is made, so the child row gets no visible place but still has a
    // row id to ask for.
    pGroup->Expand(FALSE);
    m_grid.AdjustLayout();

    IAccessible* acc = Acc();
    // The first row is in view and must carry neither flag, the counterpart of the checks below.
    EXPECT_EQ(State(acc, 1) & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN), 0);
    // Scrolled away below the list: invisible and off screen.
    EXPECT_EQ(State(acc, 60), LONG(kSelectable | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN));
    Ref<IAccessible> farRow;
    farRow.p = ChildObject(acc, 60);
    ASSERT_NE(farRow.get(), nullptr);
    // A cell reports the same hidden state as its row when the whole row is scrolled away.
    EXPECT_EQ(State(farRow.get(), 1), LONG(kSelectable | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN));
    // Hidden under a collapsed row: only invisible.
    EXPECT_EQ(State(acc, pChild->GetRowId() + 1) & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN),
              LONG(STATE_SYSTEM_INVISIBLE));
    EXPECT_EQ(State(acc, pGroup->GetRowId() + 1) & (STATE_SYSTEM_COLLAPSED | STATE_SYSTEM_EXPANDED),
              LONG(STATE_SYSTEM_COLLAPSED));
}

TEST_F(GridAccessibility, ANewCurrentCellRaisesOneFocusEventWithItsId)
{
    Fill(3, 6);
    // The hook must be in place before the selection changes, or the first event would be missed.
    FocusEvents focus;
    ASSERT_TRUE(focus.IsHooked());

    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(4, 2)));
    ASSERT_TRUE(PumpUntil([&] { return !focus.events.empty(); }));
    // The id packs the column above the row bits and the row below them, on top of a base: here
    // column 2 and row 4, both counted from 0, for the cell named "Row 5, Column 3".
    const LONG nCellId = Grid::kAccCellIdBase + (2 << Grid::kAccRowBits) + 4;
    ASSERT_EQ(focus.events.size(), 1u);
    EXPECT_EQ(focus.events[0].hWnd, m_grid.GetSafeHwnd());
    EXPECT_EQ(focus.events[0].idObject, OBJID_CLIENT);
    EXPECT_EQ(focus.events[0].idChild, nCellId);
    EXPECT_EQ(Name(Acc(), nCellId), L"Row 5, Column 3");
    EXPECT_EQ(Value(Acc(), nCellId), L"r4c2");
    // Only the last focus id is answered.
    EXPECT_EQ(Name(Acc(), nCellId - 1), L"<00000001>");
    EXPECT_EQ(Role(Acc(), nCellId - 1), -1);

    ASSERT_TRUE(m_grid.SetCurSel(CZUVIGridItemPos(4, 2)));
    // Selecting the current cell again must raise nothing; the wait gives a late event time to
    // arrive before the count is checked.
    PumpFor(50);
    EXPECT_EQ(focus.events.size(), 1u);

    // A row without a current cell is named as the row.
    focus.events.clear();
    m_grid.NotifyAccessibilityFocus(m_grid.GetRow(3), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !focus.events.empty(); }));
    // kAccRowColumn stands in the column part to say that the id means the row itself, here the
    // row at position 3.
    const LONG nRowId = Grid::kAccCellIdBase + (LONG(Grid::kAccRowColumn) << Grid::kAccRowBits) + 3;
    EXPECT_EQ(focus.events[0].idChild, nRowId);
    EXPECT_EQ(Name(Acc(), nRowId), L"Row 4");

    // An item that is not in the row names the grid itself.
    focus.events.clear();
    // The item belongs to row 2, so no column of row 3 can be encoded for it.
    m_grid.NotifyAccessibilityFocus(m_grid.GetRow(3), m_grid.GetRow(2)->GetItem(0));
    ASSERT_TRUE(PumpUntil([&] { return !focus.events.empty(); }));
    EXPECT_EQ(focus.events[0].idChild, CHILDID_SELF);
}

TEST_F(GridAccessibility, ClickingACellAnnouncesItUnlessAccessibilityIsOff)
{
    Fill(3, 6);
    // Clicks only select: a click on an editable cell would open its editor, which takes the focus.
    m_grid.SetReadOnly(TRUE);
    FocusEvents focus;
    // The click is made at a screen position, so the host window has to be in front to receive it.
    BringToFront(m_host.GetSafeHwnd());
    ClickAt(ScreenRect(m_grid.GetRow(3)->GetItem(1)->GetRect()).CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return !focus.events.empty(); }));
    // The last event is the one compared, as a click may also bring focus events before the cell's
    // own.
    EXPECT_EQ(focus.events.back().idChild, Grid::kAccCellIdBase + (1 << Grid::kAccRowBits) + 3);

    focus.events.clear();
    ZUVIGlobalData.EnableAccessibilitySupport(FALSE);
    ClickAt(ScreenRect(m_grid.GetRow(1)->GetItem(0)->GetRect()).CenterPoint());
    // The switch is global and is turned back on before the checks, so that it does not stay off
    // for later tests.
    ZUVIGlobalData.EnableAccessibilitySupport(TRUE);
    // Shows that the click did arrive, so the missing event is due to the switch and not to a lost
    // click.
    EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(1)->GetItem(0));
    PumpFor(50);
    EXPECT_TRUE(focus.events.empty());
}

TEST(GridAccessibilityIds, RowsAndCellsOfAMillionRowsByManyColumnsNeverShareAnId)
{
    // Extremes of every part of the encoding, each distinct from the others and from plain row ids.
    const LONG nLastRow = Grid::kAccMaxRows - 1;
    const std::vector<LONG> ids = {
        Grid::EncodeAccChildId(0, 0),
        Grid::EncodeAccChildId(999999, 0),
        Grid::EncodeAccChildId(999999, 2),
        Grid::EncodeAccChildId(int(nLastRow), 999),
        Grid::EncodeAccChildId(0, Grid::kAccRowColumn),
        Grid::EncodeAccChildId(999999, Grid::kAccRowColumn),
        Grid::EncodeAccChildId(int(nLastRow), Grid::kAccRowColumn),
    };
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // Plain child ids run from 1 up to the number of rows, so an encoded id must lie above the
        // highest of them for the grid to tell the two kinds apart.
        EXPECT_GT(ids[i], Grid::kAccMaxRows) << i;
        for (size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]) << i << " " << j;
    }
    // Ids of whole rows lie above those of cells: the last row in column 999 still comes before
    // row 0 in the row code.
    EXPECT_LT(Grid::EncodeAccChildId(int(nLastRow), 999), Grid::EncodeAccChildId(0, Grid::kAccRowColumn));
    // The largest id still fits a positive LONG.
    EXPECT_GT(Grid::EncodeAccChildId(int(nLastRow), Grid::kAccRowColumn), 0);
    // Positions that no id can hold.
    EXPECT_EQ(Grid::EncodeAccChildId(int(Grid::kAccMaxRows), 0), 0);
    // A position outside the encoding gives 0, which equals CHILDID_SELF, so an event carrying it
    // names the grid itself.
    EXPECT_EQ(Grid::EncodeAccChildId(0, 1001), 0);
    EXPECT_EQ(Grid::EncodeAccChildId(0, -1), 0);
}

class GridAccessibilityMillion : public GridFixture
{
protected:
    CZUVIGridCtrl m_bigGrid;
};

TEST_F(GridAccessibilityMillion, TheLastRowAndItsLastCellAreReachedByTheirIds)
{
    constexpr int kRows = 1000000;
    CZUVIGridCtrl& grid = m_bigGrid;
    CreateGrid(grid, 3);
    // The rows are added without a layout pass of their own; the single AdjustLayout after the
    // loop places them together.
    for (int nRow = 0; nRow < kRows; ++nRow)
        grid.AddRow(grid.CreateRow(3), FALSE);
    grid.GetRow(kRows - 1)->GetItem(2)->SetValue(COleVariant(L"last"), FALSE);
    grid.AdjustLayout();
    Ref<IAccessible> acc;
    ASSERT_EQ(::AccessibleObjectFromWindow(grid.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&acc)),
              S_OK);

    long nCount = 0;
    acc->get_accChildCount(&nCount);
    EXPECT_EQ(nCount, kRows);
    // At this size the plain child id of the last row is 1000000, still the position plus one.
    EXPECT_EQ(Name(acc.get(), kRows), L"Row 1000000");
    Ref<IAccessible> lastRow;
    lastRow.p = ChildObject(acc.get(), kRows);
    ASSERT_NE(lastRow.get(), nullptr);
    EXPECT_EQ(Value(lastRow.get(), 3), L"last");

    FocusEvents focus;
    ASSERT_TRUE(grid.SetCurSel(CZUVIGridItemPos(kRows - 1, 2)));
    ASSERT_TRUE(PumpUntil([&] { return !focus.events.empty(); }));
    const LONG nCellId = focus.events.back().idChild;
    // Column 2 and row 999999: the row part has to hold the largest position without running into
    // the column bits.
    EXPECT_EQ(nCellId, Grid::kAccCellIdBase + (2 << Grid::kAccRowBits) + (kRows - 1));
    // Above the largest plain row id, so the grid cannot take this cell for a row.
    EXPECT_GT(nCellId, LONG(kRows));
    EXPECT_EQ(Name(acc.get(), nCellId), L"Row 1000000, Column 3");
    EXPECT_EQ(Value(acc.get(), nCellId), L"last");

    grid.NotifyAccessibilityFocus(grid.GetRow(kRows - 1), nullptr);
    // The id is read from the grid itself, so this check does not have to wait for the event to be
    // delivered.
    EXPECT_EQ(Name(acc.get(), grid.GetAccLastFocusId()), L"Row 1000000");
}
}  // namespace accessibility_test
