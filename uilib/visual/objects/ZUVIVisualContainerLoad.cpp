// The container saved as a visual description and rebuilt from one.
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoLoader.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>
#include <new>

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

BOOL CZUVIVisualContainer::BuildFrom(const CZUVIVisualInfo& info, const CString& imageFolder)
{
    CZUVIVisualConstructor constructor(info);
    constructor.SetImageFolder(imageFolder);
    constructor.Build(*this);
    m_arLoadMessages.Append(constructor.GetMessages());
    if (CZUVIVisualLoadBudget::Refused())
        return FALSE;
    DropCache();
    SetDirtyAll(TRUE);
    AdjustLayout();
    Redraw();
    return TRUE;
}

BOOL CZUVIVisualContainer::LoadDescription(const std::function<BOOL(CZUVIVisualInfoLoader&)>& read,
                                           const std::function<CString()>& imageFolder)
{
    m_arLoadMessages.RemoveAll();
    // The border of the load: a description that asks for more than the program has is refused
    // here rather than ending the program. The folder is made inside it too.
    try
    {
        CZUVIVisualLoadBudget budget;
        CZUVIVisualInfo info;
        CZUVIVisualInfoLoader loader(info);
        if (read(loader) && BuildFrom(info, imageFolder()))
            return TRUE;
        if (CZUVIVisualLoadBudget::Refused())
            m_arLoadMessages.Add(CZUVIVisualLoadBudget::kRefusal);
        return FALSE;
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
    }
    // A build cut short keeps none of the objects it made.
    RemoveAll();
    m_arLoadMessages.Add(kNoMemoryRefusal);
    return FALSE;
}

BOOL CZUVIVisualContainer::LoadFromResource(LPCTSTR lpszResource)
{
    return LoadDescription([lpszResource](CZUVIVisualInfoLoader& loader)
                           { return loader.LoadFromResource(lpszResource); },
                           ExecutableFolder);
}

BOOL CZUVIVisualContainer::LoadFromResourceId(UINT uiResourceId)
{
    return LoadFromResource(MAKEINTRESOURCEW(uiResourceId));
}

BOOL CZUVIVisualContainer::LoadFromFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == 0)
        return FALSE;
    return LoadDescription([lpszPath](CZUVIVisualInfoLoader& loader) { return loader.LoadFromFile(lpszPath); },
                           [lpszPath] { return FolderOf(AbsolutePath(lpszPath)); });
}

BOOL CZUVIVisualContainer::LoadFromBuffer(LPCTSTR lpszText)
{
    if (lpszText == nullptr)
        return FALSE;
    return LoadDescription([lpszText](CZUVIVisualInfoLoader& loader) { return loader.LoadFromBuffer(lpszText); },
                           ExecutableFolder);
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
