// Printing through the test run's own PDF printer: the queue as Wine lists it, a 300-dpi printer DC,
// and a printed page that arrives as a PDF in the printer's output folder. PrintedPagePixels then
// reads the page's pixels (see check_printed_page.py, which knows the rectangle drawn here).
#include "tests/support/PrintedDocuments.h"
#include <windows.h>
#include <winspool.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr wchar_t kPrinter[] = L"PDF";
constexpr wchar_t kDocumentName[] = L"DapplinPrintedPage";

std::vector<std::wstring> PdfFiles(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.emplace_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

}  // namespace

TEST(Printer, ThePdfQueueIsListedWithItsCupsPort)
{
    DWORD needed = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    ASSERT_GT(needed, 0u) << "no printer at all";
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count));
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    bool listed = false;
    for (DWORD i = 0; i < count; ++i)
        if (lstrcmpW(printers[i].pPrinterName, kPrinter) == 0)
        {
            listed = true;
            EXPECT_STREQ(printers[i].pPortName, L"CUPS:PDF");
        }
    EXPECT_TRUE(listed);
}

TEST(Printer, APrintedPageBecomesAPdfInTheOutputFolder)
{
    const std::wstring folder = printtest::OutputFolder();
    ASSERT_FALSE(folder.empty()) << "the test run names the printer's output folder";
    HDC dc = CreateDCW(L"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);

    // A black rectangle over a quarter to a half of the page's width and an eighth of its height
    // from a quarter down, in page fractions so that the check does not depend on the paper size.
    const int pageWidth = GetDeviceCaps(dc, PHYSICALWIDTH), pageHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
    const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX), offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    const RECT rect{pageWidth / 4 - offsetX, pageHeight / 4 - offsetY, pageWidth / 2 - offsetX,
                    pageHeight * 3 / 8 - offsetY};

    DOCINFOW document{sizeof document, kDocumentName, nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &document), 0);
    ASSERT_GT(StartPage(dc), 0);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    // The job is converted after it is spooled: wait for the PDF, named after the document.
    bool arrived = false;
    for (int tries = 0; tries < 300 && !arrived; ++tries)
    {
        for (const std::wstring& name : PdfFiles(folder))
            arrived = arrived || name.find(kDocumentName) != std::wstring::npos;
        if (!arrived)
            Sleep(100);
    }
    EXPECT_TRUE(arrived) << "no PDF of the page in the printer's output folder";
}
