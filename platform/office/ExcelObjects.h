#pragma once
// The spreadsheet application's objects as the import walks them: Application, Workbooks,
// Workbook, Worksheets, Worksheet and Range. A workbook is read whole when it is opened and lives
// while any of its objects does; nothing is ever written back, so closing and quitting release
// nothing early and Range.Clear changes only what is held in memory.
#include "platform/office/AutomationObject.h"
#include "platform/office/WorkbookData.h"

#include <memory>

namespace office
{

class ExcelApplication final : public AutomationObject
{
public:
    ExcelApplication();

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;
};

class ExcelWorkbooks final : public AutomationObject
{
public:
    ExcelWorkbooks();

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;
};

class ExcelWorkbook final : public AutomationObject
{
public:
    explicit ExcelWorkbook(std::shared_ptr<WorkbookData> workbook);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;

    std::shared_ptr<WorkbookData> m_workbook;
};

class ExcelWorksheets final : public AutomationObject
{
public:
    explicit ExcelWorksheets(std::shared_ptr<WorkbookData> workbook);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;

    std::shared_ptr<WorkbookData> m_workbook;
};

class ExcelWorksheet final : public AutomationObject
{
public:
    ExcelWorksheet(std::shared_ptr<WorkbookData> workbook, std::size_t sheet);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;

    std::shared_ptr<WorkbookData> m_workbook;
    std::size_t m_sheet;
};

class ExcelRange final : public AutomationObject
{
public:
    ExcelRange(std::shared_ptr<WorkbookData> workbook, std::size_t sheet, CellArea area);

private:
    void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) override;
    // One cell as a plain value, several as a two-dimensional array (rows, columns) from 1; empty
    // when the range holds nothing.
    void ReadValue2(VARIANT& result) const;
    void Clear();

    std::shared_ptr<WorkbookData> m_workbook;
    std::size_t m_sheet;
    CellArea m_area;
};

}  // namespace office
