// The container saved as a visual description and rebuilt from one.
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoLoader.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>

namespace containerload
{
CString FolderOf(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash >= 0 ? path.Left(slash) : CString();
}

CString ExecutableFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return FolderOf(path);
}

// A relative path is taken from the current folder.
CString AbsolutePath(LPCTSTR lpszPath)
{
    wchar_t full[MAX_PATH] = {};
    const DWORD length = ::GetFullPathNameW(lpszPath, MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? CString(full) : CString(lpszPath);
}
}  // namespace containerload
using namespace containerload;

void CZUVIVisualContainer::BuildFrom(const CZUVIVisualInfo& info, const CString& imageFolder)
{
    CZUVIVisualConstructor constructor(info);
    constructor.SetImageFolder(imageFolder);
    constructor.Build(*this);
    DropCache();
    SetDirtyAll(TRUE);
    AdjustLayout();
    Redraw();
}

BOOL CZUVIVisualContainer::LoadFromResource(LPCTSTR lpszResource)
{
    CZUVIVisualInfo info;
    CZUVIVisualInfoLoader loader(info);
    if (!loader.LoadFromResource(lpszResource))
        return FALSE;
    BuildFrom(info, ExecutableFolder());
    return TRUE;
}

BOOL CZUVIVisualContainer::LoadFromResourceId(UINT uiResourceId)
{
    return LoadFromResource(MAKEINTRESOURCEW(uiResourceId));
}

BOOL CZUVIVisualContainer::LoadFromFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == 0)
        return FALSE;
    CZUVIVisualInfo info;
    CZUVIVisualInfoLoader loader(info);
    if (!loader.LoadFromFile(lpszPath))
        return FALSE;
    BuildFrom(info, FolderOf(AbsolutePath(lpszPath)));
    return TRUE;
}

BOOL CZUVIVisualContainer::LoadFromBuffer(LPCTSTR lpszText)
{
    if (lpszText == nullptr)
        return FALSE;
    CZUVIVisualInfo info;
    CZUVIVisualInfoLoader loader(info);
    if (!loader.LoadFromBuffer(lpszText))
        return FALSE;
    BuildFrom(info, ExecutableFolder());
    return TRUE;
}

BOOL CZUVIVisualContainer::SaveToFile(LPCTSTR lpszPath)
{
    UpdateColorTheme();
    CZUVIVisualInfo info;
    CZUVIVisualCollector collector(info, CZUVIVisualCollector::CollectAll);
    collector.Collect(*this);
    CZUVIVisualInfoWriter writer(info);
    return writer.SaveToFile(lpszPath);
}
