/*
 * Fills, paints and opens the rows of recent and pinned paths. A row's text is its name, a line
 * break and its folder, and GetItemPath rebuilds the path from that text alone. Item data holds a
 * recent file's command, or 0 for a pinned row, and m_icons runs parallel to the rows, so adding
 * or removing a row must keep both in step. A click and the choice of the selected row meet in
 * Activate, while toggling a pin goes to the workspace and rebuilds the list.
 */
#include "uilib/ribbon/backstage/ZUVIRecentFilesListBox.h"

#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIRecentFiles.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CZUVIRecentFilesListBox, CZUVIListBox)

BEGIN_MESSAGE_MAP(CZUVIRecentFilesListBox, CZUVIListBox)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace recent_files_list_box
{
constexpr UINT kFirstRecentFileCommand = 0xE110;
constexpr UINT kOpenFileTitle = 0xF000;
constexpr UINT kAllFilesFilter = 0xF002;

struct PathParts
{
    CString folder;  // drive and directory, with the trailing separator
    CString name;    // file name and extension
};

PathParts SplitPath(LPCTSTR lpszPath)
{
    wchar_t drive[_MAX_DRIVE]{};
    wchar_t dir[_MAX_DIR]{};
    wchar_t name[_MAX_FNAME]{};
    wchar_t ext[_MAX_EXT]{};
    _wsplitpath_s(lpszPath, drive, dir, name, ext);
    return {CString(drive) + dir, CString(name) + ext};
}

CString WithoutTrailingSeparator(CString path)
{
    while (!path.IsEmpty() && (path.Right(1) == L"\\" || path.Right(1) == L"/"))
        path.Truncate(path.GetLength() - 1);
    return path;
}

CString LastComponent(const CString& path)
{
    // Without a separator both searches give -1, so Mid(0) answers the whole text: C: stays C:.
    const int nSeparator = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return path.Mid(nSeparator + 1);
}
}  // namespace recent_files_list_box

using namespace recent_files_list_box;

CZUVIRecentFilesListBox::CZUVIRecentFilesListBox()
{
    EnableItemHighlighting(TRUE);
}

CZUVIRecentFilesListBox::~CZUVIRecentFilesListBox()
{
    DestroyIcons();
}

void CZUVIRecentFilesListBox::DestroyIcons()
{
    // The list owns the icons it got from the frame; a null stands for the separator or a row
    // without an icon.
    for (HICON hIcon : m_icons)
        if (hIcon != nullptr)
            ::DestroyIcon(hIcon);
    m_icons.clear();
}

void CZUVIRecentFilesListBox::SetFoldersMode(BOOL bFolders)
{
    if (m_bFoldersMode == bFolders)
        return;
    m_bFoldersMode = bFolders;
    // Before the window exists only the mode is kept; there are no rows to rebuild yet.
    if (GetSafeHwnd() != nullptr)
        Fill();
}

// --- filling ----------------------------------------------------------------------------------------

void CZUVIRecentFilesListBox::Fill(LPCTSTR lpszSelect)
{
    CStringArray recent;
    const int nCount = ZUVIGetRecentFileCount();
    for (int i = 0; i < nCount; ++i)
        recent.Add(ZUVIGetRecentFileName(i));
    CStringArray pinned;
    // The workspace keeps files and folders apart: TRUE asks for pinned files, hence the negated
    // mode.
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        pinned.Copy(pWorkspace->GetPinnedPaths(!m_bFoldersMode));
    FillList(recent, pinned, lpszSelect);
}

// Rows hold an icon and two lines, whatever font or theme the list gets later.
int CZUVIRecentFilesListBox::CalcItemHeight()
{
    // With an icon of 32 pixels and a text height of 16 this is the larger of 36 and 40, so 40.
    return std::max(ZUVIGlobalUtils.ScaleForDpi(32) + 4, ZUVIGlobalData.textHeight * 5 / 2);
}

void CZUVIRecentFilesListBox::FillList(const CStringArray& recent, const CStringArray& pinned, LPCTSTR lpszSelect)
{
    ResetContent();
    ResetPins();
    m_separators.clear();
    m_nHotItem = -1;
    ApplyItemHeight();
    DestroyIcons();

    // Pinned rows go in first: AddItem refuses a row that is listed already, so a path both pinned
    // and recent shows once, as pinned.
    AddRows(pinned, TRUE, lpszSelect);
    if (GetCount() > 0)
    {
        AddSeparator();
        // The separator takes an empty slot in m_icons, or the icons of the rows below would move
        // up by one.
        m_icons.push_back(nullptr);
    }
    AddRows(recent, FALSE, lpszSelect);
    const int nLast = GetCount() - 1;
    // The separator is last when no recent row was added, be it that there were none or that all
    // were pinned; it then goes together with its icon slot.
    if (nLast >= 0 && IsSeparator(nLast))
    {
        DeleteString(UINT(nLast));
        m_icons.pop_back();
    }
}

void CZUVIRecentFilesListBox::AddRows(const CStringArray& paths, BOOL bPinned, LPCTSTR lpszSelect)
{
    const CString select = lpszSelect != nullptr ? lpszSelect : L"";
    for (int i = 0; i < paths.GetSize(); ++i)
    {
        // The command follows the path's place in the recent array, not its row: if the second of
        // three paths is skipped, the third still gets 0xE110 + 2 = 0xE112.
        const DWORD_PTR dwData = bPinned ? 0 : kFirstRecentFileCommand + UINT(i);
        const int nIndex = AddItem(paths[i], dwData, bPinned);
        if (nIndex >= 0 && !select.IsEmpty() && paths[i].CompareNoCase(select) == 0)
            SetCurSel(nIndex);
    }
}

int CZUVIRecentFilesListBox::AddItem(LPCTSTR lpszPath, DWORD_PTR dwData, BOOL bPinned)
{
    if (lpszPath == nullptr || *lpszPath == 0)
        return -1;
    const PathParts parts = SplitPath(lpszPath);
    CString name = parts.name;
    CString description = lpszPath;
    if (m_bFoldersMode)
    {
        // In folders mode C:\Docs\a.txt becomes the row Docs over C:\Docs\, so a second file from
        // that folder yields the same row and is refused below.
        description = WithoutTrailingSeparator(parts.folder);
        name = LastComponent(description);
    }
    const CString row = name + L"\n" + parts.folder;
    if (FindStringExact(-1, row) != LB_ERR)
        return -1;
    const int nIndex = AddString(row);
    if (nIndex < 0)
        return -1;
    SetItemData(nIndex, dwData);
    SetItemDescription(nIndex, description);
    if (bPinned)
        SetItemPinned(nIndex, TRUE, FALSE);
    // A slot is added even when the frame gives no icon, since rows and icons share their index.
    m_icons.push_back(FileIconFromFrame(m_bFoldersMode ? parts.folder.GetString() : lpszPath));
    return nIndex;
}

CWnd* CZUVIRecentFilesListBox::TopLevelFrame()
{
    return AfxGetMainWnd();
}

HICON CZUVIRecentFilesListBox::FileIconFromFrame(LPCTSTR lpszPath)
{
    CWnd* pFrame = TopLevelFrame();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return pMDIFrame->GetFileIcon(lpszPath);
    if (auto* pSDIFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return pSDIFrame->GetFileIcon(lpszPath);
    return nullptr;
}

CString CZUVIRecentFilesListBox::GetItemPath(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    CString row;
    GetText(nIndex, row);
    const int nBreak = row.Find(L'\n');
    if (nBreak < 0)
        return CString();
    const CString folder = row.Mid(nBreak + 1);
    return m_bFoldersMode ? folder : folder + row.Left(nBreak);
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIRecentFilesListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    if (IsSeparator(nIndex))
    {
        CZUVIListBox::OnDrawItem(pDC, rect, nIndex);
        return;
    }
    CRect rectText = rect;
    const HICON hIcon = nIndex >= 0 && nIndex < int(m_icons.size()) ? m_icons[size_t(nIndex)] : nullptr;
    if (hIcon != nullptr)
    {
        const int nIconSize = ZUVIGlobalUtils.ScaleForDpi(32);
        const int nTop = rect.top + std::max(0, (rect.Height() - nIconSize) / 2);
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left + 3, nTop, hIcon, nIconSize, nIconSize, 0, nullptr, DI_NORMAL);
        // With an icon of 32 pixels the picture covers 3 to 35 from the row's left, and the text
        // starts at 1 + 32 + 10 = 43.
        rectText.left = rect.left + 1 + nIconSize;
    }
    rectText.DeflateRect(10, 0);
    CString row;
    GetText(nIndex, row);
    const int nBreak = row.Find(L'\n');
    if (nBreak < 0)
    {
        pDC->DrawText(row, rectText, 0);
        return;
    }
    DrawTwoLines(pDC, rectText, row.Left(nBreak), row.Mid(nBreak + 1));
}

void CZUVIRecentFilesListBox::DrawTwoLines(CDC* pDC, const CRect& rectText, const CString& strName,
                                           const CString& strFolder)
{
    const UINT nFormat = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    const int nLineHeight = pDC->GetTextExtent(L"Wg").cy;
    // The spare height is split above, between and below the lines: 40 pixels with lines of 16
    // leave gaps of 2. Lines too tall for the row get no gap.
    const int nGap = std::max(0, (rectText.Height() - 2 * nLineHeight) / 3);
    CRect rectName(rectText.left, rectText.top + nGap, rectText.right, rectText.top + nGap + nLineHeight);
    {
        CZUVIObjectSelector bold(*pDC, ZUVIGlobalData.boldFont.GetSafeHandle());
        pDC->DrawText(strName, rectName, nFormat);
    }
    CRect rectFolder(rectText.left, rectName.bottom + nGap, rectText.right, rectName.bottom + nGap + nLineHeight);
    pDC->DrawText(strFolder, rectFolder, nFormat);
}

// --- input ------------------------------------------------------------------------------------------

void CZUVIRecentFilesListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    // A held pin keeps the highlight where the press left it.
    if (m_nPressedItem >= 0 && IsPinHot())
    {
        Default();
        return;
    }
    CZUVIListBox::OnMouseMove(nFlags, point);
}

void CZUVIRecentFilesListBox::OnClickPin(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const BOOL bPin = !IsItemPinned(nIndex);
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr)
    {
        // Without a workspace the pin changes only in this row, and the list is not rebuilt.
        SetItemPinned(nIndex, bPin);
        return;
    }
    // Read before Fill, which rebuilds the rows and makes nIndex stale; the path then serves to
    // find the row to select.
    const CString path = GetItemPath(nIndex);
    pWorkspace->PinPath(!m_bFoldersMode, path, bPin);
    Fill(path);
}

void CZUVIRecentFilesListBox::OnClickItem(int nIndex)
{
    Activate(nIndex);
}

BOOL CZUVIRecentFilesListBox::OnChooseSelected()
{
    const int nIndex = GetCurSel();
    if (nIndex >= 0)
        Activate(nIndex);
    return TRUE;
}

void CZUVIRecentFilesListBox::Activate(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount() || IsSeparator(nIndex))
        return;
    if (m_bFoldersMode)
    {
        OpenFolder(GetItemPath(nIndex));
        return;
    }
    // A recent file is opened by posting its command to the frame; a pinned one, with data 0, is
    // opened straight by its path.
    const DWORD_PTR dwData = GetItemData(nIndex);
    if (dwData != 0)
        OpenRecentCommand(UINT(dwData));
    else
        OpenFile(GetItemPath(nIndex));
}

// --- opening ----------------------------------------------------------------------------------------

void CZUVIRecentFilesListBox::OpenRecentCommand(UINT nID)
{
    if (CWnd* pFrame = TopLevelFrame())
        pFrame->PostMessage(WM_COMMAND, WPARAM(nID), 0);
    CloseBackstage();
}

void CZUVIRecentFilesListBox::OpenFile(LPCTSTR lpszPath)
{
    CloseBackstage();
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(lpszPath);
}

void CZUVIRecentFilesListBox::OpenFolder(LPCTSTR lpszFolder)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    const DWORD dwFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    // The library's dialog and the system's take the same record.
    const auto run = [&](auto& dialog)
    {
        // The close is only posted, so the dialog's own message loop may handle it and take this
        // list away; after DoModal only pApp and the local buffer are used.
        CloseBackstage();
        OPENFILENAME& ofn = dialog.m_ofn;
        CString title;
        title.LoadString(kOpenFileTitle);
        ofn.lpstrTitle = title.IsEmpty() ? nullptr : title.GetString();
        CString filter;
        CString defaultExt;
        if (pApp->m_pDocManager != nullptr)
            for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != nullptr;)
                ZUVIGlobalUtils.AppendFilterSuffix(filter, ofn, pApp->m_pDocManager->GetNextDocTemplate(pos),
                                                   &defaultExt);
        CString allFiles;
        allFiles.LoadString(kAllFilesFilter);
        // The filter is made of pairs of text and pattern, each string ended by a null, with one
        // more null at the very end; the CString's own terminator supplies that last one.
        filter += allFiles;
        filter += L'\0';
        filter += L"*.*";
        filter += L'\0';
        ++ofn.nMaxCustFilter;
        // The record keeps bare pointers, so filter, title, defaultExt and file must live until
        // DoModal returns.
        ofn.lpstrFilter = filter.GetString();
        ofn.lpstrDefExt = defaultExt.IsEmpty() ? nullptr : defaultExt.GetString();
        ofn.lpstrInitialDir = lpszFolder;
        std::vector<wchar_t> file(MAX_PATH);
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = MAX_PATH;
        if (dialog.DoModal() == IDOK)
            pApp->OpenDocumentFile(file.data());
    };
    CZUVIWinApp* pLibraryApp = DYNAMIC_DOWNCAST(CZUVIWinApp, pApp);
    if (pLibraryApp != nullptr && pLibraryApp->m_bLibraryFileDialog)
    {
        run(*pLibraryApp->CreateFileDialog(TRUE, dwFlags, TopLevelFrame()));
        return;
    }
    CFileDialog dialog(TRUE, nullptr, nullptr, dwFlags, nullptr, TopLevelFrame());
    run(dialog);
}

// Posted: the view and this list go with the close, and the click that asks for it is still being
// handled here.
BOOL CZUVIRecentFilesListBox::CloseBackstage()
{
    for (CWnd* pParent = GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        if (pParent->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageView)))
        {
            pParent->PostMessage(WM_CLOSE);
            return TRUE;
        }
    // With no backstage view above the list nothing is closed, and the opening goes on all the
    // same.
    return FALSE;
}
