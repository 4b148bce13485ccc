/*
 * Passes the valid addresses of the email table to a sibling program through a file.
 * ExportToSibling checks the program, the table and the data folder in turn, telling the user what
 * is lacking, and then opens a dialog with a self-contained job. WriteHandoffFile carries out such
 * a job and reports through g_HandoffStatus.
 */
#include "app/ui/SiblingHandoff.h"

#include "app/engine/EngineGlobals.h"
#include "app/services/AppConfig.h"
#include "app/ui/Dlg_Export_Pimbrel.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include <shellapi.h>

#include <filesystem>
#include <fstream>

CSyncList<std::wstring> g_HandoffStatus;

namespace
{
constexpr int kStatusStep = 200;
// The product pages of the siblings in the configuration's page list.
constexpr size_t kSenderPage = 2;
constexpr size_t kSorterPage = 3;

bool Exists(const CString& path)
{
    return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesW(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it must be ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void OpenSiblingPage(int code)
{
    if (code != kSiblingSorter && code != kSiblingSender)
        return;
    const CString& page = g_AppConfig.siblingPages[code == kSiblingSorter ? kSorterPage : kSenderPage];
    ::ShellExecuteW(nullptr, nullptr, page, nullptr, nullptr, SW_SHOWNORMAL);
}
}  // namespace

void PushHandoffStatus(const std::wstring& line)
{
    g_HandoffStatus.Push(line);
}

CString SiblingName(int code)
{
    switch (code)
    {
    case kSiblingSorter:
        return L"Wendlow";
    case kSiblingSender:
        return L"Corbish";
    default:
        return L"xx";
    }
}

// Paths are expected with forward slashes. For "C:/Apps/Main" and "Wendlow" it tries
// "C:/Apps/Main/Wendlow.exe", then "C:/Apps/Wendlow/Wendlow.exe". Without a slash in exeDir, the
// folder itself serves as the parent.
bool FindSiblingProgram(const CString& exeDir, const CString& name, CString& programPath)
{
    programPath = exeDir + L"/" + name + L".exe";
    if (Exists(programPath))
        return true;
    const int lastSlash = exeDir.ReverseFind(L'/');
    const CString parent = lastSlash < 0 ? exeDir : exeDir.Left(lastSlash);
    programPath = parent + L"/" + name + L"/" + name + L".exe";
    return Exists(programPath);
}

bool WriteHandoffFile(const SHandoffJob& job)
{
    const std::wstring exporting = L"Exporting email list to " + job.name + L"...";
    PushHandoffStatus(exporting);
    // Binary mode keeps the written "\r\n" as it is; text mode would turn it into "\r\r\n".
    std::ofstream file(std::filesystem::path(job.dataFile), std::ios::binary | std::ios::trunc);
    int written = 0;
    // The count is told after every row at each step of rows written (0 too), but once: told
    // again for every row passed, a list of few valid rows left the dialog a line per row.
    int told = -1;
    g_EmailTable.ForEach(
        [&](std::string_view address, int status)
        {
            if (IsValidStatus(status))
            {
                file << address << "\r\n";
                ++written;
            }
            // With 450 rows, all valid, lines go out at 200 and 400. Zero is told only when the
            // first row is not valid.
            if (written % kStatusStep == 0 && written != told)
            {
                PushHandoffStatus(exporting + std::to_wstring(written));
                told = written;
            }
        });
    // Closing flushes the last bytes, so the check below also catches a late write error, as well
    // as a file that never opened. It also releases the file before the sibling starts.
    file.close();
    if (!file)
    {
        ::DeleteFileW(job.dataFile.c_str());
        PushHandoffStatus(L"Failed to write " + job.dataFile);
        return false;
    }
    PushHandoffStatus(L"Open " + job.name + L" ...");
    ::ShellExecuteW(nullptr, nullptr, job.programPath.c_str(), L"", nullptr, SW_SHOW);
    return true;
}

void ExportToSibling(int code, const CString& exeDir, const CString& documentsDir)
{
    const CString name = SiblingName(code);
    CString programPath;
    // An unknown code has the name "xx"; if that is not found, the message appears but no page is
    // opened.
    if (!FindSiblingProgram(exeDir, name, programPath))
    {
        CString text;
        text.Format(L"Please install <%s> at first!", name.GetString());
        ZUVIMessageBox(text);
        OpenSiblingPage(code);
        return;
    }
    // Checked before any file is made, so a refused hand-off leaves nothing behind.
    if (g_EmailTable.Size() == 0)
    {
        ZUVIMessageBox(L"Email list is empty!");
        return;
    }
    const CString dataFolder = documentsDir + L"/" + name;
    // With an empty documentsDir the path would start at the drive's root, so that case is refused
    // before the folder is looked up.
    if (documentsDir.IsEmpty() || !IsFolder(dataFolder))
    {
        CString text;
        text.Format(L"The data folder of <%s> was not found: %s", name.GetString(), dataFolder.GetString());
        ZUVIMessageBox(text);
        return;
    }
    CDlg_Export_Pimbrel dialog(
        SHandoffJob{name.GetString(), (dataFolder + L"/wait.data").GetString(), programPath.GetString()});
    dialog.DoModal();
}
