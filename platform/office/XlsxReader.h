#pragma once
#include "platform/office/WorkbookData.h"

namespace office
{

// The worksheets of an .xlsx/.xlsm package in the workbook's order, with their shared and inline texts.
WorkbookData ReadXlsxWorkbook(const std::wstring& path);

}  // namespace office
