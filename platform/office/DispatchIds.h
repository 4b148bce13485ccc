#pragma once
// The dispatch ids the import binds to, as the applications themselves number their members.
#include <oaidl.h>

namespace office::excel
{

constexpr DISPID kWorkbooks = 572;   // Application.Workbooks
constexpr DISPID kQuit = 302;        // Application.Quit
constexpr DISPID kOpen = 1923;       // Workbooks.Open
constexpr DISPID kClose = 277;       // Workbooks.Close, Workbook.Close
constexpr DISPID kWorksheets = 494;  // Workbook.Worksheets
constexpr DISPID kCount = 118;       // Worksheets.Count
constexpr DISPID kItem = 170;        // Worksheets.Item
constexpr DISPID kUsedRange = 412;   // Worksheet.UsedRange
constexpr DISPID kValue2 = 1388;     // Range.Value2
constexpr DISPID kClear = 111;       // Range.Clear

}  // namespace office::excel

namespace office::word
{

constexpr DISPID kVisible = 23;         // Application.Visible
constexpr DISPID kDocuments = 6;        // Application.Documents
constexpr DISPID kQuit = 1105;          // Application.Quit
constexpr DISPID kOpen = 15;            // Documents.Open
constexpr DISPID kRange = 2000;         // Document.Range
constexpr DISPID kText = DISPID_VALUE;  // Range.Text, the range's default member

}  // namespace office::word
