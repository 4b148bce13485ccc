#pragma once
#include "platform/office/WorkbookData.h"

namespace office
{

// A .csv file as a workbook of one worksheet: fields separated by commas, quoted fields that may
// hold commas, doubled quotes and line ends; a field that reads as a number becomes a number. The
// text is UTF-8 or UTF-16 by its byte-order mark, otherwise in the system's code page.
WorkbookData ReadCsvWorkbook(const std::wstring& path);

}  // namespace office
