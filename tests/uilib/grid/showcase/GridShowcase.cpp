// A window for a person to look at the grid: a header with a sorted column, the group-by box
// grouping by two columns (groups nested in groups), one column of each item kind (text, check,
// colour, date and time), a filter bar with one text typed, a selected block and line numbers.
// Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

namespace
{
enum Column
{
    kAddress,
    kStatus,
    kChecked,
    kColour,
    kSeen,
    kColumns
};

struct Sample
{
    LPCWSTR address;
    LPCWSTR status;
    BOOL checked;
    COLORREF colour;
    double seen;
};

// OLE dates: days since 30 December 1899.
const Sample kSamples[] = {
    {L"ana@example.com", L"Valid", TRUE, RGB(46, 139, 87), 46360.40},
    {L"bo@example.net", L"Valid", TRUE, RGB(46, 139, 87), 46361.55},
    {L"cy@example.org", L"No MX", FALSE, RGB(205, 92, 92), 46358.10},
    {L"dee@example.com", L"Mailbox full", FALSE, RGB(218, 165, 32), 46362.75},
    {L"eli@example.net", L"Valid", TRUE, RGB(46, 139, 87), 46359.30},
    {L"fay@example.org", L"No MX", FALSE, RGB(205, 92, 92), 46363.65},
};

// A check item shows no text, so its groups would read "Checked:" alone: they say Yes or No.
class CShowcaseGrid : public CZUVIGridCtrl
{
protected:
    CString GetGroupName(int nColumn, CZUVIGridItem* pItem) override
    {
        if (nColumn != kChecked)
            return CZUVIGridCtrl::GetGroupName(nColumn, pItem);
        const COleVariant& value = pItem->GetValue();
        return value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE ? L"Checked: Yes" : L"Checked: No";
    }
};

class CShowcaseFrame : public CWnd
{
public:
    BOOL CreateFrame()
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridShowcase");
        if (!CreateEx(0, strClass, L"Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 900, 520,
                      nullptr, 0))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        rect.DeflateRect(8, 8);
        if (!m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, 1))
            return FALSE;
        FillGrid();
        m_grid.SetFocus();
        return TRUE;
    }

private:
    void FillGrid()
    {
        m_grid.InsertColumn(kAddress, L"Address", 220);
        m_grid.InsertColumn(kStatus, L"Status", 130);
        m_grid.InsertColumn(kChecked, L"Checked", 80);
        m_grid.InsertColumn(kColour, L"Colour", 120);
        m_grid.InsertColumn(kSeen, L"Seen", 170);
        m_grid.SetColumnItemClass(kChecked, RUNTIME_CLASS(CZUVIGridCheckItem));
        m_grid.SetColumnItemClass(kColour, RUNTIME_CLASS(CZUVIGridColorItem));
        m_grid.SetColumnItemClass(kSeen, RUNTIME_CLASS(CZUVIGridDateTimeItem));
        m_grid.EnableRowHeader(TRUE, DWORD(-1), 32);
        m_grid.EnableLineNumbers();
        m_grid.ShowGroupByBox();
        m_grid.EnableFilterBar();
        for (const Sample& sample : kSamples)
            AddSampleRow(sample);
        m_grid.InsertGroupColumn(0, kStatus);
        m_grid.InsertGroupColumn(1, kChecked);
        m_grid.Sort(kAddress, TRUE);
        m_grid.AdjustLayout();
        if (CZUVIGridFilterEdit* pEdit = m_grid.GetFilterBarEdit(kAddress))
            pEdit->SetWindowTextW(L"example");
        // Filtering clears the selection: the block is selected after the filter text.
        m_grid.AdjustLayout();
        m_grid.SetReadOnly(TRUE);
        m_grid.SetCurSel(CZUVIGridItemPos(5, kAddress));
        m_grid.SetCurSel(CZUVIGridItemPos(6, kColour), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard);
    }

    void AddSampleRow(const Sample& sample)
    {
        CZUVIGridRow* pRow = m_grid.CreateRow(kColumns);
        pRow->GetItem(kAddress)->SetValue(COleVariant(sample.address), FALSE);
        pRow->GetItem(kStatus)->SetValue(COleVariant(sample.status), FALSE);
        pRow->GetItem(kChecked)->SetValue(COleVariant(short(sample.checked ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL),
                                          FALSE);
        static_cast<CZUVIGridColorItem*>(pRow->GetItem(kColour))->SetColor(sample.colour);
        pRow->GetItem(kSeen)->SetValue(COleVariant(COleDateTime(sample.seen)), FALSE);
        m_grid.AddRow(pRow, FALSE);
    }

    CShowcaseGrid m_grid;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
