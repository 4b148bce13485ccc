/*
 * Streams the chosen rows of the email table through a buffer into a temporary file and renames it
 * when nothing has failed. ExportEmailTable controls the steps, WriteRows filters and formats the
 * rows, and CCheckedFile remembers write errors until Close reports them. Progress leaves through
 * a counter and a list of text lines that the caller can read meanwhile.
 */
#include "app/ui/EmailTableExport.h"

#include "app/engine/EngineGlobals.h"

#include <windows.h>

#include <cstdio>

namespace
{
// Rows are gathered to 65536 bytes before a write, which spares a system call for each short line.
constexpr size_t kFlushSize = 1 << 16;
// Every row up to this counter gets a progress line, then every multiple of it.
constexpr int kProgressStep = 200;

// Whatever is neither valid nor invalid falls under the unchecked choice.
bool IsChosen(int status, const SExportChoice& choice)
{
    if (IsValidStatus(status))
        return choice.valid;
    if (IsInvalidStatus(status))
        return choice.invalid;
    return choice.unchecked;
}

// A format with one placeholder ignores the second number, as the closing line of the export does.
std::string FormatLine(const char* format, int first, int second)
{
    char text[128] = {};
    std::snprintf(text, sizeof(text), format, first, second);
    return text;
}

// A file handle whose every write is checked; the first failure sticks.
class CCheckedFile
{
public:
    // Share mode 0 keeps others from opening the file meanwhile; CREATE_ALWAYS empties a leftover
    // of an interrupted export.
    explicit CCheckedFile(const std::wstring& path)
        : m_handle(
              ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~CCheckedFile() { Close(); }
    CCheckedFile(const CCheckedFile&) = delete;
    CCheckedFile& operator=(const CCheckedFile&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

    void Append(const std::string& bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() >= kFlushSize)
            Flush();
    }

    // Flushes and closes; false when any write or the close failed.
    bool Close()
    {
        // A second call returns false even after a successful first one, so the result must be
        // taken from the first; the destructor ignores it.
        if (!IsOpen())
            return false;
        Flush();
        // CloseHandle stands first in the condition so that the handle is closed even when an
        // earlier write failed.
        m_ok = ::CloseHandle(m_handle) != FALSE && m_ok;
        m_handle = INVALID_HANDLE_VALUE;
        return m_ok;
    }

private:
    void Flush()
    {
        DWORD written = 0;
        // WriteFile can succeed with fewer bytes than asked for, so the count is compared too.
        if (!m_buffer.empty() &&
            (::WriteFile(m_handle, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &written, nullptr) == FALSE ||
             written != m_buffer.size()))
            m_ok = false;
        // Emptied after a failure as well: the buffer stays small, and m_ok already keeps the
        // error.
        m_buffer.clear();
    }

    HANDLE m_handle;
    std::string m_buffer;
    bool m_ok = true;
};

int WriteRows(CCheckedFile& file, const SExportChoice& choice, int total, SExportProgress& progress)
{
    const char* ending = choice.fileType == kExportText ? "\r\n" : "\n";
    int written = 0;
    g_EmailTable.ForEach(
        [&](std::string_view address, int status)
        {
            // Counted before the filter, so skipped rows move the progress too.
            ++progress.rowsPassed;
            if (!IsChosen(status, choice))
                return;
            ++written;
            // With a step of 200, rows 1 to 199 each push a line, then rows 399, 599 and so on.
            if (written < kProgressStep - 1 || (written + 1) % kProgressStep == 0)
                progress.lines.Push(FormatLine("%d/%d email addresses have been exported...", written, total));
            std::string line(address);
            if (choice.status)
                line.append(",").append(StatusTextUtf8(status));
            file.Append(line.append(ending));
        });
    return written;
}
}  // namespace

SExportResult ExportEmailTable(const std::wstring& targetPath, const SExportChoice& choice, int total,
                               SExportProgress& progress)
{
    // In the target's own folder, and so normally on the same volume, where the move is a rename
    // and not a copy.
    const std::wstring tempPath = targetPath + L".part";
    SExportResult result;
    {
        CCheckedFile file(tempPath);
        if (!file.IsOpen())
            return result;
        // The text file starts with the UTF-8 byte order mark; the CSV file goes without.
        if (choice.fileType == kExportText)
            file.Append("\xEF\xBB\xBF");
        result.written = WriteRows(file, choice, total, progress);
        // Closed explicitly, because the result is needed and the file cannot be renamed while
        // this handle is open.
        result.ok = file.Close();
    }
    // The move is tried only after a clean close; until then an existing target is untouched.
    result.ok = result.ok && ::MoveFileExW(tempPath.c_str(), targetPath.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    if (!result.ok)
        ::DeleteFileW(tempPath.c_str());
    else
        progress.lines.Push(FormatLine("%d email addresses have been exported...", result.written, 0));
    return result;
}
