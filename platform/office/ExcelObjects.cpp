/*
 * Answers the dispatch calls with which a client walks from the application down to a range's
 * values. Each Call switches on the member id, checks the kind of access with Require and returns
 * either a value or the next object; an unknown id raises DISP_E_MEMBERNOTFOUND. Workbooks.Open
 * reads the file into one WorkbookData, and every object below it holds the same shared pointer,
 * so a range cleared through one object is seen as cleared through the others. Worksheets and
 * ranges add a sheet index, and a range also the area it was made with.
 */
#include "platform/office/ExcelObjects.h"

#include "platform/office/DispatchIds.h"
#include "platform/office/OfficeFile.h"

#include <algorithm>

namespace office
{

namespace
{

constexpr wchar_t kExcelSource[] = L"Excel.Application";

// Fills result with the cell's value. Text is held in the workbook's texts and the cell carries
// only its index there, which is why the workbook is needed as well.
void SetCellValue(const WorkbookData& workbook, const CellValue& value, VARIANT& result)
{
    switch (value.kind)
    {
    case CellValue::Kind::Number:
        V_VT(&result) = VT_R8;
        V_R8(&result) = value.number;
        break;
    case CellValue::Kind::Text:
    {
        const std::wstring& text = workbook.texts[value.text];
        // The length is passed along, so the copy does not end at an embedded null. The type is
        // set only once the string exists; a failed allocation therefore leaves result as it was.
        BSTR string = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (string == nullptr)
            throw AutomationError(E_OUTOFMEMORY);
        V_VT(&result) = VT_BSTR;
        V_BSTR(&result) = string;
        break;
    }
    case CellValue::Kind::Boolean:
        V_VT(&result) = VT_BOOL;
        // VARIANT_TRUE is -1, so the stored number cannot be passed on as it is.
        V_BOOL(&result) = value.number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case CellValue::Kind::Error:
        V_VT(&result) = VT_ERROR;
        // Builds the SCODE form in which automation clients receive cell errors: the number 2007
        // becomes 0x800A07D7.
        V_ERROR(&result) = MAKE_SCODE(SEVERITY_ERROR, FACILITY_CONTROL, static_cast<int>(value.number));
        break;
    }
}

}  // namespace

ExcelApplication::ExcelApplication() : AutomationObject(kExcelSource) {}

void ExcelApplication::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case excel::kWorkbooks:
        Require(flags, Access::Get);
        return ReturnObject(result, new ExcelWorkbooks());
    // Quitting is accepted and does nothing; objects already handed out go on working.
    case excel::kQuit:
        Require(flags, Access::Method);
        return;
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

ExcelWorkbooks::ExcelWorkbooks() : AutomationObject(kExcelSource) {}

void ExcelWorkbooks::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case excel::kOpen:
    {
        Require(flags, Access::Method);
        // Filename and the options that follow it; the stand-in only reads, whatever they ask
        arguments.RequireAtMost(15);
        const std::wstring path = arguments.String(0);
        try
        {
            return ReturnObject(result, new ExcelWorkbook(std::make_shared<WorkbookData>(ReadWorkbook(path))));
        }
        catch (const OfficeFileError& error)
        {
            // A refused file reaches the client as an automation exception that carries the
            // reader's reason. Other exceptions are not caught here and pass on unchanged.
            throw AutomationError(DISP_E_EXCEPTION, std::string("The workbook cannot be opened: ") + error.what());
        }
    }
    case excel::kClose:
        Require(flags, Access::Method);
        return;
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

ExcelWorkbook::ExcelWorkbook(std::shared_ptr<WorkbookData> workbook)
    : AutomationObject(kExcelSource), m_workbook(std::move(workbook))
{
}

void ExcelWorkbook::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case excel::kWorksheets:
        Require(flags, Access::Get);
        return ReturnObject(result, new ExcelWorksheets(m_workbook));
    case excel::kClose:
        // SaveChanges, Filename, RouteWorkbook: nothing is ever saved
        Require(flags, Access::Method);
        arguments.RequireAtMost(3);
        return;
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

ExcelWorksheets::ExcelWorksheets(std::shared_ptr<WorkbookData> workbook)
    : AutomationObject(kExcelSource), m_workbook(std::move(workbook))
{
}

void ExcelWorksheets::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case excel::kCount:
        Require(flags, Access::Get);
        V_VT(&result) = VT_I4;
        V_I4(&result) = static_cast<LONG>(m_workbook->sheets.size());
        return;
    case excel::kItem:
    {
        Require(flags, Access::Get);
        arguments.RequireAtMost(1);
        const long number = arguments.Integer(0);
        // Items count from 1: with three sheets, 1 to 3 lead to indexes 0 to 2, while 0 and 4 are
        // refused. The lower bound keeps number - 1 from wrapping around.
        if (number < 1 || static_cast<std::size_t>(number) > m_workbook->sheets.size())
            throw AutomationError(DISP_E_BADINDEX);
        return ReturnObject(result, new ExcelWorksheet(m_workbook, static_cast<std::size_t>(number - 1)));
    }
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

// The sheet index counts from 0 and was checked by ExcelWorksheets::Call. Nothing here adds or
// removes sheets afterwards, so it is used without another check.
ExcelWorksheet::ExcelWorksheet(std::shared_ptr<WorkbookData> workbook, std::size_t sheet)
    : AutomationObject(kExcelSource), m_workbook(std::move(workbook)), m_sheet(sheet)
{
}

void ExcelWorksheet::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    if (member != excel::kUsedRange)
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    Require(flags, Access::Get);
    // The used area is worked out anew on each call, and the range keeps its own copy. Clearing
    // cells later does not shrink a range that was handed out before.
    return ReturnObject(result, new ExcelRange(m_workbook, m_sheet, UsedArea(m_workbook->sheets[m_sheet])));
}

ExcelRange::ExcelRange(std::shared_ptr<WorkbookData> workbook, std::size_t sheet, CellArea area)
    : AutomationObject(kExcelSource), m_workbook(std::move(workbook)), m_sheet(sheet), m_area(area)
{
}

void ExcelRange::Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result)
{
    switch (member)
    {
    case excel::kValue2:
        Require(flags, Access::Get);
        return ReadValue2(result);
    case excel::kClear:
        Require(flags, Access::Method);
        Clear();
        V_VT(&result) = VT_BOOL;
        V_BOOL(&result) = VARIANT_TRUE;
        return;
    default:
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
    }
}

void ExcelRange::ReadValue2(VARIANT& result) const
{
    // Result is left untouched, and must be so for an empty area, since the size arithmetic below
    // needs a first and a last cell.
    if (m_area.IsEmpty())
        return;
    const std::vector<SheetCell>& cells = m_workbook->sheets[m_sheet];
    const std::uint32_t rows = m_area.lastRow - m_area.firstRow + 1;
    const std::uint32_t columns = m_area.lastColumn - m_area.firstColumn + 1;
    // A single cell gives a plain value, not an array of one by one. If the cell has been cleared
    // since the range was made, result stays untouched.
    if (rows == 1 && columns == 1)
    {
        const auto cell =
            std::find_if(cells.begin(), cells.end(), [&](const SheetCell& c) { return m_area.Contains(c); });
        if (cell != cells.end())
            SetCellValue(*m_workbook, cell->value, result);
        return;
    }
    // the cells between the values count too (a VARIANT is 16 or 24 bytes)
    if (std::uint64_t{rows} * columns > kMaxCells)
        throw AutomationError(DISP_E_EXCEPTION, "The range holds too many cells.");

    // Each bound is a count followed by the lowest index. Rows 2 to 5 and columns 2 to 4 give {4,
    // 1} and {3, 1}.
    SAFEARRAYBOUND bounds[2] = {{rows, 1}, {columns, 1}};
    SAFEARRAY* array = ::SafeArrayCreate(VT_VARIANT, 2, bounds);
    if (array == nullptr)
        throw AutomationError(E_OUTOFMEMORY);
    // The array belongs to result before it is filled, so it stays reachable from there if the
    // loop throws.
    V_VT(&result) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&result) = array;
    // Only the stored cells are visited. SafeArrayCreate zeroes the elements, so the gaps between
    // them remain VT_EMPTY.
    for (const SheetCell& cell : cells)
    {
        if (!m_area.Contains(cell))
            continue;
        // Positions are relative to the area: with a first row of 3, a cell in row 5 gets index 3.
        LONG indices[2] = {static_cast<LONG>(cell.row - m_area.firstRow + 1),
                           static_cast<LONG>(cell.column - m_area.firstColumn + 1)};
        // Points into the array's own storage, so the value is written in place. Clearing the
        // element first lets a second entry for the same cell replace the first without leaking
        // its string.
        VARIANT* element = nullptr;
        if (FAILED(::SafeArrayPtrOfIndex(array, indices, reinterpret_cast<void**>(&element))))
            throw AutomationError(E_UNEXPECTED);
        ::VariantClear(element);
        SetCellValue(*m_workbook, cell.value, *element);
    }
}

void ExcelRange::Clear()
{
    // Changes the data shared by all objects of the workbook, so the next UsedRange no longer
    // counts these cells. The workbook's texts are kept, because removing any would shift the
    // indexes other cells hold.
    std::vector<SheetCell>& cells = m_workbook->sheets[m_sheet];
    std::erase_if(cells, [&](const SheetCell& cell) { return m_area.Contains(cell); });
}

}  // namespace office
