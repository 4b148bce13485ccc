/*
 * Asks the user for a document's file name in the library's file dialog, or passes the request to
 * the framework's manager when the application is not a library one or has not switched that
 * dialog on. The filter string is built from one template or from all registered ones, ends with
 * an all-files entry, and is handed to the dialog with the title and the name buffer.
 */
#include "uilib/core/application/ZUVIDocManager.h"

#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/core/application/ZUVIWinApp.h"

#include <string>
#include <vector>

namespace
{
constexpr wchar_t kAllFilesFilter[] = L"All Files (*.*)";

// Appends "name\0*.ext\0" for a template that names its files; the first extension found becomes
// the default one.
void AppendTemplateFilter(std::wstring& filter, DWORD& nFilters, CString& defaultExt, const CDocTemplate& docTemplate)
{
    CString name, extension;
    if (!docTemplate.GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !docTemplate.GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
        return;
    const CString bareExtension = extension.TrimLeft(L'.');
    if (defaultExt.IsEmpty())
        defaultExt = bareExtension;
    // Each filter is a pair of strings: a name and ".txt" add the name, NUL, "*.txt", NUL. The
    // NULs are pushed separately because append stops at the first one.
    filter.append(name.GetString()).push_back(L'\0');
    filter.append(L"*.").append(bareExtension.GetString()).push_back(L'\0');
    ++nFilters;
}
}  // namespace

BOOL CZUVIDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                       CDocTemplate* pTemplate)
{
    CZUVIWinApp* pApp = ZUVIGetWinApp();
    if (pApp == nullptr || !pApp->m_bLibraryFileDialog)
        return CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);

    const std::unique_ptr<CZUVIFileDialogEx> pDialog =
        pApp->CreateFileDialog(bOpenFileDialog, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
    OPENFILENAME& ofn = pDialog->m_ofn;
    ofn.Flags |= lFlags;

    std::wstring filter;
    CString defaultExt;
    if (pTemplate != nullptr)
        AppendTemplateFilter(filter, ofn.nMaxCustFilter, defaultExt, *pTemplate);
    else
    {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
            AppendTemplateFilter(filter, ofn.nMaxCustFilter, defaultExt, *GetNextDocTemplate(pos));
    }
    filter.append(kAllFilesFilter).push_back(L'\0');
    filter.append(L"*.*").push_back(L'\0');
    ++ofn.nMaxCustFilter;
    // The dialog is given pointers into filter, defaultExt, title and file, so these locals must
    // outlive DoModal and not be reallocated before it. The string's own final NUL closes the
    // filter list.
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrDefExt = defaultExt.IsEmpty() ? nullptr : defaultExt.GetString();

    CString title;
    title.LoadString(nIDSTitle);
    ofn.lpstrTitle = title.IsEmpty() ? nullptr : title.GetString();
    std::vector<wchar_t> file(MAX_PATH);
    lstrcpynW(file.data(), fileName, MAX_PATH);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = MAX_PATH;

    if (pDialog->DoModal() != IDOK)
        return FALSE;
    fileName = file.data();
    return TRUE;
}
