/*
 * Holds small helpers for number and time text, folder clean-up, system description, file dialogs,
 * dialog layout and string trimming. Both delete functions walk the tree through
 * DeleteMatchingFiles and differ in the name test and in whether folders go too. Both file dialogs
 * build their filter with DialogFilter and put the current folder back through
 * CurrentFolderKeeper. InitOsTextAndTestFile runs GetOsDescription, which takes the language from
 * GetSystemLanguageName, and stores what it finds in g_AppConfig and g_ProductInfo, the state
 * shared with the rest of the program.
 */
#include "app/services/Utilities.h"

#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/TextConversions.h"

#include <commdlg.h>
#include <fmt/format.h>

#include <ctime>
#include <unordered_map>
#include <vector>

namespace
{

// Keeps the process's current folder across a file dialog, which may change it.
class CurrentFolderKeeper
{
public:
    // The folder is read at construction, so the keeper must be declared before the dialog opens;
    // its destructor then restores the folder on each way out, cancelling included.
    CurrentFolderKeeper()
    {
        wchar_t folder[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, folder);
        m_folder = folder;
    }
    ~CurrentFolderKeeper() { SetCurrentDirectoryW(m_folder); }

private:
    CString m_folder;
};

// "a|b|" filter text to the dialog's NUL-separated list.
std::wstring DialogFilter(const CString& filter)
{
    std::wstring list(filter.GetString());
    for (wchar_t& c : list)
        if (c == L'|')
            c = L'\0';
    // The list has to end with two NULs. "a|b|" already ends in one after the replacement and gets
    // a second here; for "a|b" this one and the string's own terminator make the pair.
    list += L'\0';
    return list;
}

// Each folder lists itself and its parent under these names; without the test the recursive delete
// would walk in circles and climb out of its folder.
bool IsDotEntry(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

// Built at the first call and kept for the life of the process. The regional variants of a
// language lie multiples of 1024 apart: 1031, 2055 and 3079 are German for Germany, Switzerland
// and Austria.
const std::unordered_map<LCID, const wchar_t*>& LanguageNames()
{
    static const std::unordered_map<LCID, const wchar_t*> names = {{1025, L"Arabic-Saudi Arabia"},
                                                                   {1026, L"Bulgarian"},
                                                                   {1027, L"Catalan"},
                                                                   {1028, L"Chinese-Taiwan"},
                                                                   {1029, L"Czech"},
                                                                   {1030, L"Danish"},
                                                                   {1031, L"German-Germany"},
                                                                   {1032, L"Greek"},
                                                                   {1033, L"English-United States"},
                                                                   {1035, L"Finnish"},
                                                                   {1036, L"French-France"},
                                                                   {1037, L"Hebrew"},
                                                                   {1038, L"Hungarian"},
                                                                   {1039, L"Icelandic"},
                                                                   {1040, L"Italian-Italy"},
                                                                   {1041, L"Japanese"},
                                                                   {1042, L"Korean"},
                                                                   {1043, L"Dutch-The Netherlands"},
                                                                   {1044, L"Norwegian-Bokm\u00e5l"},
                                                                   {1045, L"Polish"},
                                                                   {1046, L"Portuguese-Brazil"},
                                                                   {1047, L"Raeto-Romance"},
                                                                   {1048, L"Romanian-Romania"},
                                                                   {1049, L"Russian"},
                                                                   {1050, L"Croatian"},
                                                                   {1051, L"Slovak"},
                                                                   {1052, L"Albanian"},
                                                                   {1053, L"Swedish-Sweden"},
                                                                   {1054, L"Thai"},
                                                                   {1055, L"Turkish"},
                                                                   {1056, L"Urdu"},
                                                                   {1057, L"Indonesian"},
                                                                   {1058, L"Ukrainian"},
                                                                   {1059, L"Belarusian"},
                                                                   {1060, L"Slovenian"},
                                                                   {1061, L"Estonian"},
                                                                   {1062, L"Latvian"},
                                                                   {1063, L"Lithuanian"},
                                                                   {1065, L"Fars"},
                                                                   {1066, L"Vietnamese"},
                                                                   {1067, L"Armenian"},
                                                                   {1068, L"Azeri-Latin"},
                                                                   {1069, L"Basque"},
                                                                   {1070, L"Sorbian"},
                                                                   {1071, L"FYRO Macedonian"},
                                                                   {1072, L"Sutu"},
                                                                   {1073, L"Tsonga"},
                                                                   {1074, L"Setsuana"},
                                                                   {1076, L"Xhosa"},
                                                                   {1077, L"Zulu"},
                                                                   {1078, L"Afrikaans"},
                                                                   {1080, L"Faroese"},
                                                                   {1081, L"Hindi"},
                                                                   {1082, L"Maltese"},
                                                                   {1084, L"Gaelic-Scotland"},
                                                                   {1085, L"Yiddish"},
                                                                   {1086, L"Malay-Malaysia"},
                                                                   {1089, L"Swahili"},
                                                                   {1091, L"Uzbek\u2013Latin"},
                                                                   {1092, L"Tatar"},
                                                                   {1097, L"Tamil"},
                                                                   {1102, L"Marathi"},
                                                                   {1103, L"Sanskrit"},
                                                                   {2049, L"Arabic-Iraq"},
                                                                   {2052, L"Chinese-China"},
                                                                   {2055, L"German-Switzerland"},
                                                                   {2057, L"English-United Kingdom"},
                                                                   {2058, L"Spanish-Mexico"},
                                                                   {2060, L"French-Belgium"},
                                                                   {2064, L"Italian-Switzerland"},
                                                                   {2067, L"Dutch-Belgium"},
                                                                   {2068, L"Norwegian-Nynorsk"},
                                                                   {2070, L"Portuguese-Portugal"},
                                                                   {2072, L"Romanian-Moldova"},
                                                                   {2073, L"Russian-Moldova"},
                                                                   {2074, L"Serbian-Latin"},
                                                                   {2077, L"Swedish-Finland"},
                                                                   {2092, L"Azeri-Cyrillic"},
                                                                   {2108, L"Gaelic-Ireland"},
                                                                   {2110, L"Malay\u2013Brunei"},
                                                                   {2115, L"Uzbek-Cyrillic"},
                                                                   {3073, L"Arabic-Egypt"},
                                                                   {3076, L"Chinese-Hong Kong SAR"},
                                                                   {3079, L"German-Austria"},
                                                                   {3081, L"English-Australia"},
                                                                   {3082, L"Spanish-Spain"},
                                                                   {3084, L"French-Canada"},
                                                                   {3098, L"Serbian-Cyrillic"},
                                                                   {4097, L"Arabic-Libya"},
                                                                   {4100, L"Chinese-Singapore"},
                                                                   {4103, L"German-Luxembourg"},
                                                                   {4105, L"English-Canada"},
                                                                   {4106, L"Spanish-Guatemala"},
                                                                   {4108, L"French-Switzerland"},
                                                                   {5121, L"Arabic-Algeria"},
                                                                   {5124, L"Chinese-Macau SAR"},
                                                                   {5127, L"German-Liechtenstein"},
                                                                   {5129, L"English-New Zealand"},
                                                                   {5130, L"Spanish-Costa Rica"},
                                                                   {5132, L"French-Luxembourg"},
                                                                   {6145, L"Arabic-Morocco"},
                                                                   {6153, L"English-Ireland"},
                                                                   {6154, L"Spanish-Panama"},
                                                                   {7169, L"Arabic-Tunisia"},
                                                                   {7177, L"English-South Africa"},
                                                                   {7178, L"Spanish-Dominican Republic"},
                                                                   {8193, L"Arabic-Oman"},
                                                                   {8201, L"English-Jamaica"},
                                                                   {8202, L"Spanish-Venezuela"},
                                                                   {9217, L"Arabic-Yemen"},
                                                                   {9225, L"English-Caribbean"},
                                                                   {9226, L"Spanish-Colombia"},
                                                                   {10241, L"Arabic-Syria"},
                                                                   {10249, L"English-Belize"},
                                                                   {10250, L"Spanish-Peru"},
                                                                   {11265, L"Arabic-Jordan"},
                                                                   {11273, L"English-Trinidad"},
                                                                   {11274, L"Spanish-Argentina"},
                                                                   {12289, L"Arabic-Lebanon"},
                                                                   {12298, L"Spanish-Ecuador"},
                                                                   {13313, L"Arabic-Kuwait"},
                                                                   {13321, L"English-Phillippines"},
                                                                   {13322, L"Spanish-Chile"},
                                                                   {14337, L"Arabic-United Arab Emirates"},
                                                                   {14346, L"Spanish-Uruguay"},
                                                                   {15361, L"Arabic-Bahrain"},
                                                                   {15370, L"Spanish-Paraguay"},
                                                                   {16385, L"Arabic-Qata"},
                                                                   {16394, L"Spanish-Bolivia"},
                                                                   {17418, L"Spanish-El Salvador"},
                                                                   {18442, L"Spanish-Honduras"},
                                                                   {19466, L"Spanish-Nicaragua"},
                                                                   {20490, L"Spanish-Puerto Rico"}};
    return names;
}

}  // namespace

CString IntToWide(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

std::string IntToText(int value)
{
    return fmt::format("{0}", value);
}

// Formats the time from start to end, both in seconds since 1970. The largest unit present picks
// the form: 59 gives "00:59", 3725 gives "01:02:05" and 93784 gives "1.02:03:04".
CString FormatTimeSpan(int64_t start, int64_t end)
{
    const CString none = L"00:00";
    // A zero stands for a time that was not set.
    if (start == 0 || end == 0)
        return none;
    const time_t startTime = static_cast<time_t>(start);
    const tm* local = localtime(&startTime);
    // A start before the year 2000 in local time, or one localtime cannot convert, is taken as no
    // real time and gives the same text as an unset one.
    if (local == nullptr || local->tm_year + 1900 < 2000)
        return none;
    const int64_t span = end - start;
    const int days = static_cast<int>(span / 86400);
    // Each remainder strips the larger units first: 93784 % 86400 is 7384, which holds 2 hours,
    // and 93784 % 3600 is 184, which holds 3 minutes; 4 seconds remain.
    const int hours = static_cast<int>(span % 86400 / 3600);
    const int minutes = static_cast<int>(span % 3600 / 60);
    const int seconds = static_cast<int>(span % 60);
    CString text;
    if (days > 0)
        text.Format(L"%d.%02d:%02d:%02d", days, hours, minutes, seconds);
    else if (hours > 0)
        text.Format(L"%02d:%02d:%02d", hours, minutes, seconds);
    else
        text.Format(L"%02d:%02d", minutes, seconds);
    return text;
}

namespace
{

// Deletes every file below folder whose name the predicate takes, sub-folders included, and with
// removeFolders the emptied sub-folders too; links and junctions lead out of the tree and are never
// followed.
template <typename NameMatches>
void DeleteMatchingFiles(const CString& folder, const NameMatches& matches, bool removeFolders)
{
    WIN32_FIND_DATAW entry;
    // On Windows this pattern also takes names without a dot. A folder that is missing or cannot
    // be listed ends the walk here without an error.
    HANDLE find = FindFirstFileW(folder + L"\\*.*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do
    {
        // In a do loop, continue goes to the condition, so the search still moves on to the next
        // entry.
        if (IsDotEntry(entry.cFileName))
            continue;
        const CString path = folder + L"\\" + entry.cFileName;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            {
                // Contents go first, because RemoveDirectoryW takes only an empty folder. The
                // nested call has also closed its own search handle by then, which could otherwise
                // hold the folder back.
                DeleteMatchingFiles(path, matches, removeFolders);
                // A sub-folder that still holds something, such as a file in use or a link, simply
                // stays; the failure is not reported.
                if (removeFolders)
                    RemoveDirectoryW(path);
            }
        }
        else if (matches(CString(entry.cFileName)))
        {
            // The result is ignored, so one file that cannot be deleted does not stop the rest.
            DeleteFileW(path);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

}  // namespace

// The pattern is plain text looked for anywhere in the name, not a wildcard: "log" takes both
// "log.txt" and "catalog.db". An empty pattern takes every file and the folder itself as well.
bool DeleteFolderFiles(const CString& folder, const CString& pattern)
{
    DeleteMatchingFiles(
        folder, [&](const CString& name) { return pattern.IsEmpty() || name.Find(pattern) >= 0; }, pattern.IsEmpty());
    // With a pattern the answer is true whatever was deleted. Without one it tells whether the
    // folder itself could be removed, which fails as long as something in it survived.
    return pattern.IsEmpty() ? RemoveDirectoryW(folder) != FALSE : true;
}

// Folders stay, even when emptied. A name shorter than the suffix cannot match, since Right then
// returns the whole name; an empty suffix matches every file.
void DeleteFilesEndingWith(const CString& folder, const CString& suffix)
{
    DeleteMatchingFiles(
        folder, [&](const CString& name) { return name.Right(suffix.GetLength()) == suffix; }, false);
}

void GetSystemLanguageName(CString& name)
{
    const auto& names = LanguageNames();
    // Looks up the system's default locale, not the current user's. One that is not in the table,
    // such as 1034, gets the fallback text.
    const auto found = names.find(GetSystemDefaultLCID());
    name = found != names.end() ? found->second : L"unknow";
}

void GetOsDescription(CString& description)
{
    // Emptied first, so that each early return below leaves an empty description rather than the
    // caller's old text.
    description.Empty();
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    // The array has 513 characters, 1026 bytes, but the query may fill only 1024 of them. The last
    // character therefore stays zero and ends the text even when the registry value is stored
    // without a terminator.
    wchar_t product[513] = {};
    DWORD size = 1024;
    const LONG read = RegQueryValueExW(key, L"ProductName", nullptr, nullptr, reinterpret_cast<BYTE*>(product), &size);
    // Closed before the result is looked at, so the failing path does not leak the key.
    RegCloseKey(key);
    if (read != ERROR_SUCCESS)
        return;
    // The structure's first member must hold its size before the call, or GetVersionExW fails.
    OSVERSIONINFOW version{sizeof(version)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&version))
        return;
#pragma GCC diagnostic pop
    CString language;
    GetSystemLanguageName(language);
    // The middle part is the service pack text, which is empty when none is installed: the result
    // then reads like "Windows 10 Pro()(German-Germany)".
    description.Format(L"%s(%s)(%s)", product, version.szCSDVersion, language);
}

void InitOsTextAndTestFile()
{
    CString description;
    GetOsDescription(description);
    // WideToUtf8 leaves its output alone for an empty input, so a failed description arrives in
    // g_AppConfig as an empty text.
    CStringA utf8;
    WideToUtf8(description, utf8);
    g_AppConfig.osText = utf8.str();
    const CString testFile = g_AppConfig.exeDir + L"/emails-test.txt";
    // Without the file, testFilePath keeps the value it had.
    if (FileExists(testFile))
        g_ProductInfo.testFilePath = testFile;
}

namespace
{

// Compared without regard to case, as Windows compares file names.
bool EndsWithExtension(const CString& path, const CString& extension)
{
    // The dot is part of the comparison: for "txt", "notes.txt" passes and "mytxt" does not.
    const CString tail = L"." + extension;
    // The length is checked first; for a path shorter than the tail the pointer below would lie
    // before the start of the text.
    return path.GetLength() >= tail.GetLength() &&
           _wcsicmp(path.GetString() + path.GetLength() - tail.GetLength(), tail) == 0;
}

// The dialog asked only about the name it was given; a file under the appended name is not
// replaced without asking as well.
bool MayReplace(const CString& path)
{
    if (!FileExists(path))
        return true;
    CString question;
    question.Format(L"%s already exists.\nDo you want to replace it?", path.GetString());
    // Anything but Yes counts as a refusal, which sends ChooseSaveFile back to its dialog.
    return MessageBoxW(GetActiveWindow(), question, g_ProductInfo.productName, MB_YESNO | MB_ICONWARNING) == IDYES;
}

}  // namespace

// Asks for a file to save to until the user cancels or settles on a usable path, which then ends
// in extension. Path and name are already written in a round that the user goes on to refuse, so
// they mean something only when the result is true.
bool ChooseSaveFile(const CString& extension, CString& path, CString& name)
{
    CurrentFolderKeeper keeper;
    CString filter;
    // The extension comes without its dot: "csv" gives "csv files (*.csv)|*.csv|".
    filter.Format(L"%s files (*.%s)|*.%s|", extension, extension, extension);
    const std::wstring filterList = DialogFilter(filter);
    // Repeats only when the user declines to replace the file under the appended name. The keeper
    // lives outside the loop, so the folder is restored once, after the last round.
    for (;;)
    {
        // The dialog reads this buffer as the name to start with, so it must be empty and not
        // merely reserved; each round begins blank.
        wchar_t file[MAX_PATH] = {};
        wchar_t title[MAX_PATH] = {};
        OPENFILENAMEW dialog{sizeof(dialog)};
        dialog.hwndOwner = GetActiveWindow();
        dialog.lpstrFilter = filterList.c_str();
        dialog.lpstrFile = file;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrFileTitle = title;
        dialog.nMaxFileTitle = MAX_PATH;
        dialog.lpstrDefExt = extension;
        dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
        // False stands both for a cancelled dialog and for one that failed, for instance because
        // the chosen path does not fit the buffer.
        if (!GetSaveFileNameW(&dialog))
            return false;
        path = file;
        name = title;
        // The dialog adds its default extension to a name typed without one, but a name with
        // another extension can come back unchanged: "report.old" then becomes "report.old.csv"
        // below.
        if (EndsWithExtension(path, extension))
            return true;
        path += L"." + extension;
        if (MayReplace(path))
            return true;
    }
}

// Leaves path untouched when the user cancels or the dialog fails.
bool ChooseOpenFile(const CString& filter, CString& path)
{
    CurrentFolderKeeper keeper;
    const std::wstring filterList = DialogFilter(filter);
    wchar_t file[MAX_PATH] = {};
    OPENFILENAMEW dialog{sizeof(dialog)};
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filterList.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    // The dialog is not told to insist on an existing file, so a typed name may come back that
    // names none; the caller must be ready for the open to fail.
    dialog.Flags = OFN_EXPLORER;
    if (!GetOpenFileNameW(&dialog))
        return false;
    path = file;
    return true;
}

// Searches for the directory entry without opening the file, so a file locked by another program
// still counts. A folder of that name counts too, and wildcards in path would be matched.
bool FileExists(const CString& path)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(path, &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

CString GetProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    const int slash = folder.ReverseFind(L'\\');
    // The folder comes back without its trailing backslash, so callers add their own:
    // "C:\App\Tool.exe" gives "C:\App". A path without a backslash is returned whole.
    return slash > 0 ? folder.Left(slash) : folder;
}

// Empty pieces between separators are dropped, but the rest after the last separator is kept even
// when empty: "a,,b," split at "," gives "a", "b" and "". An empty text gives no pieces at all.
void SplitText(const std::string& separator, const std::string& text, std::vector<std::string>& pieces)
{
    pieces.clear();
    if (text.empty())
        return;
    // An empty separator would be found at start again and again without moving on, so the loop
    // below would never end.
    if (separator.empty())
    {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        if (found > start)
            pieces.push_back(text.substr(start, found - start));
    // start is at most the length of the text, where substr still returns an empty string instead
    // of throwing.
    pieces.push_back(text.substr(start));
}

// Moves a control and, where right or bottom is at least 1, resizes it to reach that edge; a
// smaller value keeps the current width or height. With left 10, a right of 110 makes it 100 wide
// and a right of 0 leaves its width alone. For an id the dialog does not have, both results stay
// as they were.
void MoveChildControl(HWND dialog, int id, int left, int top, int right, int bottom, int& resultRight,
                      int& resultBottom)
{
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr)
        return;
    RECT current;
    // These are screen coordinates, while left and top are relative to the dialog. Only
    // differences are taken from them, so no conversion is needed.
    GetWindowRect(control, &current);
    const int width = right >= 1 ? right - left : current.right - current.left;
    const int height = bottom >= 1 ? bottom - top : current.bottom - current.top;
    // SWP_NOZORDER makes the null window argument ignored and keeps the stacking order, which is
    // also the tab order; SWP_NOACTIVATE leaves the active window as it is.
    SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The edges as requested, not read back from the window, so that a caller can place the next
    // control against them.
    resultRight = left + width;
    resultBottom = top + height;
}

namespace
{
// The range from tab to carriage return is the codes 9 to 13. Unlike isspace this does not depend
// on the locale and takes bytes of 0x80 and above, so the parts of a UTF-8 character are never
// taken for a space.
bool IsSpaceByte(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

void TrimLeftSpaces(std::string& text)
{
    size_t first = 0;
    while (first < text.size() && IsSpaceByte(text[first]))
        ++first;
    // Erased in one go after counting, so the rest of the text moves only once; a text of nothing
    // but spaces becomes empty.
    text.erase(0, first);
}

void TrimRightSpaces(std::string& text)
{
    size_t end = text.size();
    // end is one past the last byte kept, and testing it against 0 first keeps the index valid for
    // an empty or all-space text.
    while (end > 0 && IsSpaceByte(text[end - 1]))
        --end;
    text.resize(end);
}

// Changes only A to Z, so the length stays the same and multi-byte UTF-8 characters are left
// intact; accented capitals keep their case.
void LowerCaseAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}
