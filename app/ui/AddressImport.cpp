/*
 * Turns a file the user picks into e-mail addresses and gives them to the mail list, which is left
 * alone when none are found. ImportFile chooses the reader by extension: text is read on the
 * calling thread, while workbooks and documents are read by driving Excel or Word from a thread of
 * their own. Meanwhile the calling thread keeps dispatching window messages, so a flag turns away
 * a second import started from one of them. The import thread fills a shared job, and the caller
 * takes its addresses only after the job's event is set.
 */
#include "app/ui/AddressImport.h"

#include "platform/office/DispatchIds.h"

#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/AddressExtractor.h"
#include "app/ui/AutomationClient.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcApp.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// A new workbook or document extension must also be added to the lists in ImportFile, or the file
// would be read as plain text.
const wchar_t kImportFileFilter[] = L"Email files (*.txt;*.csv;*.xls;*.xlsx;*.xlsm;*.doc;*.docx;*.docm)"
                                    L"|*.txt;*.csv;*.xls;*.xlsx;*.xlsm;*.doc;*.docx;*.docm|";

namespace
{
const wchar_t kExcelMissing[] =
    L"Unable to create the Excel application, please check whether installed the Microsoft Office!\r\n\r\nIf you "
    L"have installed the Office, please close this program and run again!";
const wchar_t kWordMissing[] =
    L"Unable to create the Word application, please check whether installed the Microsoft Office!\r\n\r\nIf you "
    L"have installed the Office, please close this program and run again!";
const wchar_t kExcelOpenFailed[] = L"Unable to open the selected excel file!";
const wchar_t kWordOpenFailed[] = L"Unable to open the selected word file!";

// A server that stops answering gives up the import after this long; the window keeps answering
// meanwhile.
constexpr auto kAutomationTimeout = std::chrono::minutes(5);

// The same numbers the stand-in answers: Office's own numbering of its members.
namespace excel = office::excel;
namespace word = office::word;

// kOpenFailed also covers a time-out and a document whose text could not be read.
enum class AutomationResult
{
    kDone,
    kNotInstalled,
    kOpenFailed,
};

using AutomationWork = std::function<AutomationResult(CFoundAddresses&)>;

// What the import thread hands back; shared, so that a thread given up on still has it.
struct AutomationJob
{
    // Manual reset and initially unset: once signalled it stays so, and a wait that begins after
    // the thread has finished still returns at once.
    AutomationJob() : finished(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    // Runs when the last holder lets go, so a thread that finishes after the time-out still has a
    // valid event to set.
    ~AutomationJob() { ::CloseHandle(finished); }
    AutomationJob(const AutomationJob&) = delete;
    AutomationJob& operator=(const AutomationJob&) = delete;

    HANDLE finished;
    AutomationResult result = AutomationResult::kOpenFailed;
    CFoundAddresses addresses;
};

// Empties the whole queue, because MsgWaitForMultipleObjects wakes for newly arrived input and not
// for messages an earlier peek left behind.
void PumpMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Runs the automation calls in a thread of their own while this thread keeps its windows
// answering. A server that hangs past the time-out is given up on: the result is a failed open.
AutomationResult RunAutomation(AutomationWork work, CFoundAddresses& addresses)
{
    // The thread gets its own reference to the job and never touches the caller's addresses, which
    // may be gone by the time a late thread ends.
    auto job = std::make_shared<AutomationJob>();
    std::thread(
        [job, work = std::move(work)]
        {
            ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            // The office objects are locals of work and so are released before CoUninitialize.
            // Result and addresses are written before the event is set and read after it, which
            // makes a lock unnecessary.
            job->result = CallBorder(AutomationResult::kOpenFailed, [&] { return work(job->addresses); });
            ::CoUninitialize();
            ::SetEvent(job->finished);
        })
        .detach();
    // Fixed once before the loop, so that waking for messages does not extend the wait: after two
    // minutes of them, the next wait lasts at most 180000 ms.
    const auto deadline = std::chrono::steady_clock::now() + kAutomationTimeout;
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Less than a millisecond left is rounded down to 0 and counts as expired. The caller's
        // addresses stay as they were, and the detached thread runs on with its job.
        if (left.count() <= 0)
            return AutomationResult::kOpenFailed;
        // WAIT_OBJECT_0 means the event; waiting messages give WAIT_OBJECT_0 + 1. A time-out also
        // goes round once more and is caught by the test above.
        const DWORD woken = ::MsgWaitForMultipleObjects(1, &job->finished, FALSE, DWORD(left.count()), QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0)
            break;
        PumpMessages();
    }
    // Replaces what the caller had, even when the result is a failure.
    addresses = std::move(job->addresses);
    return job->result;
}

bool ReportAutomation(AutomationResult result, bool showErrors, const wchar_t* missing, const wchar_t* openFailed)
{
    if (result == AutomationResult::kDone)
        return true;
    // Without showErrors the return value is the sole sign of failure.
    if (showErrors)
        AfxMessageBox(result == AutomationResult::kNotInstalled ? missing : openFailed, MB_OK);
    return false;
}

// A BSTR argument that frees itself.
class CStringArgument
{
public:
    explicit CStringArgument(const std::wstring& text)
    {
        ::VariantInit(&m_value);
        m_value.vt = VT_BSTR;
        // The BSTR is a copy, so text need not outlive the constructor.
        m_value.bstrVal = ::SysAllocString(text.c_str());
    }
    ~CStringArgument() { ::VariantClear(&m_value); }
    // A copy would hold the same BSTR, and both destructors would free it.
    CStringArgument(const CStringArgument&) = delete;
    CStringArgument& operator=(const CStringArgument&) = delete;
    VARIANT& Get() { return m_value; }

private:
    VARIANT m_value;
};

void ExtractFromCell(const VARIANT& cell, CFoundAddresses& addresses)
{
    // Numbers, dates and error values are passed over. Cells are searched one at a time, so an
    // address split over two cells is not joined.
    if (cell.vt == VT_BSTR && cell.bstrVal != nullptr)
        ExtractEmails(WideToUtf8String(cell.bstrVal), addresses);
}

// A used range of one cell answers a plain value, a larger one a two-dimensional array.
void ExtractFromRangeValue(const VARIANT& value, CFoundAddresses& addresses)
{
    if ((value.vt & VT_ARRAY) == 0)
    {
        ExtractFromCell(value, addresses);
        return;
    }
    // A by-reference variant holds a pointer to the array pointer and needs one more step. The
    // array still belongs to value and is not freed here.
    SAFEARRAY* cells = (value.vt & VT_BYREF) != 0 ? *value.pparray : value.parray;
    if (cells == nullptr || ::SafeArrayGetDim(cells) != 2)
        return;
    // The last indices start below the first, so the loops do not run if the bounds cannot be
    // read. The array's own bounds are used because Excel counts from 1: three rows by two columns
    // give rows 1 to 3 and columns 1 to 2.
    LONG firstRow = 0, lastRow = -1, firstColumn = 0, lastColumn = -1;
    ::SafeArrayGetLBound(cells, 1, &firstRow);
    ::SafeArrayGetUBound(cells, 1, &lastRow);
    ::SafeArrayGetLBound(cells, 2, &firstColumn);
    ::SafeArrayGetUBound(cells, 2, &lastColumn);
    for (LONG row = firstRow; row <= lastRow; ++row)
        for (LONG column = firstColumn; column <= lastColumn; ++column)
        {
            // The first dimension is the row. Going along each row before the next keeps the
            // addresses in reading order.
            LONG indices[2] = {row, column};
            CVariantValue cell;
            if (SUCCEEDED(::SafeArrayGetElement(cells, indices, &cell)))
                ExtractFromCell(cell.Get(), addresses);
        }
}

int ReadCount(const CDispatchObject& collection)
{
    CVariantValue count;
    // The count is converted because a server may answer with another number type; a failure gives
    // 0, so the loop over the sheets does not start.
    if (FAILED(collection.Call(excel::kCount, DISPATCH_PROPERTYGET, {}, &count)) ||
        FAILED(::VariantChangeType(&count, &count, 0, VT_I4)))
        return 0;
    return count.Get().lVal;
}

// An empty sheet ends the workbook's import, as later sheets are taken for unused.
void ExtractFromSheets(const CDispatchObject& sheets, CFoundAddresses& addresses)
{
    // Sheets are numbered from 1, and the count is asked for again before each round.
    for (short number = 1; number <= ReadCount(sheets); ++number)
    {
        CDispatchObject sheet = sheets.GetObject(excel::kItem, DISPATCH_PROPERTYGET, {ShortArgument(number)});
        CDispatchObject range = sheet.GetObject(excel::kUsedRange, DISPATCH_PROPERTYGET);
        CVariantValue value;
        // If sheet 1 is filled, sheet 2 empty and sheet 3 filled, only sheet 1 is read. A sheet
        // whose value cannot be fetched ends the loop in the same way.
        if (FAILED(range.Call(excel::kValue2, DISPATCH_PROPERTYGET, {}, &value)) || value.Get().vt == VT_EMPTY ||
            value.Get().vt == VT_NULL)
            break;
        ExtractFromRangeValue(value.Get(), addresses);
        CVariantValue cleared;
        // Empties the sheet in the opened workbook only: ReadWorkbook opens it read-only and
        // closes it without saving, so the file keeps its cells.
        range.Call(excel::kClear, DISPATCH_METHOD, {}, &cleared);
    }
}

AutomationResult ReadWorkbook(const std::wstring& path, CFoundAddresses& addresses)
{
    CDispatchObject application = CDispatchObject::Create(L"Excel.Application");
    if (!application)
        return AutomationResult::kNotInstalled;
    // A prompt from Excel would wait for an answer and hold up the import until the time-out.
    application.PutPropertyByName(L"DisplayAlerts", BoolArgument(false));
    CDispatchObject workbooks = application.GetObject(excel::kWorkbooks, DISPATCH_PROPERTYGET);
    CStringArgument file(path);
    // Arguments go by position, so each one left out still needs this value in its place.
    const VARIANT omitted = OmittedArgument();
    // File name, update links, read-only, then the options left to the program.
    CDispatchObject workbook =
        workbooks.GetObject(excel::kOpen, DISPATCH_METHOD,
                            {file.Get(), omitted, BoolArgument(true), omitted, omitted, omitted, omitted, omitted,
                             omitted, omitted, omitted, omitted, omitted, omitted, omitted});
    if (!workbook)
    {
        // Excel is already running at this point and has to be told to quit on this path too.
        application.Call(excel::kQuit, DISPATCH_METHOD, {});
        return AutomationResult::kOpenFailed;
    }
    {
        // The inner block ends the life of sheets before the workbook is closed.
        CDispatchObject sheets = workbook.GetObject(excel::kWorksheets, DISPATCH_PROPERTYGET);
        ExtractFromSheets(sheets, addresses);
    }
    // The 0 declines saving, which discards the cleared sheets without a question.
    workbook.Call(excel::kClose, DISPATCH_METHOD, {ShortArgument(0), omitted, omitted});
    workbooks.Call(excel::kClose, DISPATCH_METHOD, {});
    application.Call(excel::kQuit, DISPATCH_METHOD, {});
    // Also the result when no address was found; ImportListFile deals with an empty outcome.
    return AutomationResult::kDone;
}

AutomationResult ReadDocument(const std::wstring& path, CFoundAddresses& addresses)
{
    CDispatchObject application = CDispatchObject::Create(L"Word.Application");
    if (!application)
        return AutomationResult::kNotInstalled;
    application.PutProperty(word::kVisible, ShortArgument(0));
    application.PutPropertyByName(L"DisplayAlerts", ShortArgument(0));
    CDispatchObject documents = application.GetObject(word::kDocuments, DISPATCH_PROPERTYGET);
    CStringArgument file(path);
    // Word takes its arguments by reference, so these values are named variables that last until
    // the calls return.
    VARIANT no = ShortArgument(0);
    VARIANT yes = ShortArgument(1);
    VARIANT omitted[9] = {OmittedArgument(), OmittedArgument(), OmittedArgument(), OmittedArgument(), OmittedArgument(),
                          OmittedArgument(), OmittedArgument(), OmittedArgument(), OmittedArgument()};
    // File name, confirm conversions, read-only, add to recent files, then eight left to the program.
    CDispatchObject document = documents.GetObject(
        word::kOpen, DISPATCH_METHOD,
        {ByReference(file.Get()), ByReference(no), ByReference(yes), ByReference(no), ByReference(omitted[0]),
         ByReference(omitted[1]), ByReference(omitted[2]), ByReference(omitted[3]), ByReference(omitted[4]),
         ByReference(omitted[5]), ByReference(omitted[6]), ByReference(omitted[7])});
    // Stays a failure until the text has really been read, so a document that opens but gives no
    // text is reported like one that does not open.
    AutomationResult result = AutomationResult::kOpenFailed;
    if (document)
    {
        // With start and end left out the range spans the main text, which is then searched in one
        // piece.
        CDispatchObject range =
            document.GetObject(word::kRange, DISPATCH_METHOD, {ByReference(omitted[0]), ByReference(omitted[1])});
        CVariantValue text;
        if (SUCCEEDED(range.Call(word::kText, DISPATCH_PROPERTYGET, {}, &text)) && text.Get().vt == VT_BSTR)
        {
            ExtractEmails(WideToUtf8String(text.Get().bstrVal), addresses);
            result = AutomationResult::kDone;
        }
    }
    // Reached whether or not the document opened. There is no separate close, so quitting also
    // ends the open document.
    application.Call(word::kQuit, DISPATCH_METHOD,
                     {ByReference(omitted[0]), ByReference(omitted[1]), ByReference(omitted[2])});
    return result;
}

std::wstring LowerCaseExtension(const CString& path)
{
    std::wstring name(path.GetString());
    const size_t separator = name.find_last_of(L"\\/");
    const size_t dot = name.rfind(L'.');
    // A dot before the last separator belongs to a folder: "C:\data.old\list" has no extension,
    // while "C:\in\List.XLSX" gives ".xlsx".
    if (dot == std::wstring::npos || (separator != std::wstring::npos && dot < separator))
        return {};
    std::wstring extension = name.substr(dot);
    for (wchar_t& c : extension)
        c = static_cast<wchar_t>(::towlower(c));
    return extension;
}

// The comparison is exact, so candidates must be lower case and include the dot, as
// LowerCaseExtension returns them.
bool IsOneOf(const std::wstring& extension, std::initializer_list<const wchar_t*> extensions)
{
    for (const wchar_t* candidate : extensions)
        if (extension == candidate)
            return true;
    return false;
}

// format must hold exactly one %s, which receives the path.
void ShowPathMessage(const wchar_t* format, const CString& path)
{
    CString text;
    text.Format(format, path.GetString());
    ZUVIMessageBox(text);
}

// Says why a path is no file to read, before an office reader runs.
bool CheckIsFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesW(path);
    // Must come before the folder test: the failure value has all bits set and would otherwise
    // pass for a folder.
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        ShowPathMessage(L"The selected file was not found:\r\n%s", path);
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        ShowPathMessage(L"The selected path is a folder, not a file:\r\n%s", path);
        return false;
    }
    return true;
}

// One import at a time: the wait for an office program lets the user reach the commands again.
bool g_importRunning = false;
}  // namespace

bool ImportTextFile(const CString& path, bool showErrors, CFoundAddresses& addresses)
{
    std::string text;
    if (!ReadTextFile(path, text, false))
    {
        if (showErrors)
            ZUVIMessageBox(L"Can't open selected file!");
        return false;
    }
    // Adds to addresses, whereas the Excel and Word imports assign theirs over it. A file without
    // addresses still counts as read.
    ExtractEmails(text, addresses);
    return true;
}

bool ImportExcel(const CString& path, bool showErrors, CFoundAddresses& addresses)
{
    // The path is copied into the work, since a thread given up on can outlive the caller's
    // string.
    const AutomationResult result = RunAutomation([file = std::wstring(path.GetString())](CFoundAddresses& found)
                                                  { return ReadWorkbook(file, found); },
                                                  addresses);
    return ReportAutomation(result, showErrors, kExcelMissing, kExcelOpenFailed);
}

bool ImportWord(const CString& path, bool showErrors, CFoundAddresses& addresses)
{
    const AutomationResult result = RunAutomation([file = std::wstring(path.GetString())](CFoundAddresses& found)
                                                  { return ReadDocument(file, found); },
                                                  addresses);
    return ReportAutomation(result, showErrors, kWordMissing, kWordOpenFailed);
}

bool ImportFile(const CString& path, CFoundAddresses& addresses)
{
    // A command dispatched while RunAutomation waits can lead back here; it gets false without a
    // message, and the running import goes on.
    if (g_importRunning)
        return false;
    const std::wstring extension = LowerCaseExtension(path);
    const bool workbook = IsOneOf(extension, {L".xls", L".xlsx", L".xlsm"});
    // Any other extension, or none, leaves both flags false and goes to the text reader.
    const bool document = IsOneOf(extension, {L".doc", L".docx", L".docm"});
    // A text file that cannot be read has its own message; an office program would only say that
    // it could not open a path that is missing or a folder.
    if ((workbook || document) && !CheckIsFile(path))
        return false;
    g_importRunning = true;
    bool imported;
    if (workbook)
        imported = ImportExcel(path, true, addresses);
    else if (document)
        imported = ImportWord(path, true, addresses);
    else
        imported = ImportTextFile(path, true, addresses);
    // Cleared after success and failure alike, or later imports would be refused.
    g_importRunning = false;
    return imported;
}

bool ImportListFile(CDlg_MailList_Local& list)
{
    CString path;
    // Cancelling the dialog ends here quietly, with the list untouched.
    if (!ChooseOpenFile(kImportFileFilter, path))
        return false;
    CFoundAddresses addresses;
    if (!ImportFile(path, addresses))
        return false;
    // Checked before ReplaceList so that a file without addresses does not wipe the present list.
    if (addresses.Empty())
    {
        ZUVIMessageBox(L"Please import email list at first!", MB_OK);
        return false;
    }
    return list.ReplaceList(std::move(addresses));
}
