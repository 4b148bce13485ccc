// The container saved as a visual description and rebuilt from one.
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoLoader.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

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

// What a load replaces in the container, as it stood before the load: its own settings and where
// each object it held was. A load that fails puts them back; the objects it added only the
// container can take out.
class ContainerBefore
{
public:
    explicit ContainerBefore(CZUVIVisualContainer& container);
    void RestoreSettings(CZUVIVisualContainer& container) const;
    bool Held(const CZUVIBaseVisualObject* pObject) const { return m_objectRects.count(pObject) != 0; }
    int GetColorTheme() const { return m_nColorTheme; }

private:
    struct BarBefore
    {
        explicit BarBefore(const CZUVIVisualScrollBar& bar) : colors(bar.GetColorTheme()), nStyle(bar.GetStyle()) {}
        // The style first: setting it changes the colours.
        void Restore(CZUVIVisualScrollBar& bar) const
        {
            bar.SetStyle(nStyle);
            bar.SetColorTheme(colors);
        }
        CZUVIVisualScrollBarColorTheme colors;
        int nStyle;
    };

    std::unordered_map<const CZUVIBaseVisualObject*, CZUVIRect> m_objectRects;
    CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&> m_arColorThemes;
    CStringArray m_arColorThemeNames;
    int m_nColorTheme;
    BOOL m_bScrollBars;
    BarBefore m_barVert;
    BarBefore m_barHorz;
    BOOL m_bDrawDynamicObjectsOnTop;
    CZUVIRect m_rect;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
};

ContainerBefore::ContainerBefore(CZUVIVisualContainer& container)
    : m_nColorTheme(container.GetColorTheme()), m_bScrollBars(container.IsScrollBarsEnabled()),
      m_barVert(container.GetScrollBarVert()), m_barHorz(container.GetScrollBarHorz()),
      m_bDrawDynamicObjectsOnTop(container.IsDrawDynamicObjectsOnTop()), m_rect(container.GetRect()),
      m_brFill(container.GetFillBrush()), m_brOutline(container.GetOutlineBrush())
{
    for (int i = 0; i < container.GetCount(); ++i)
        m_objectRects.emplace(container.GetAt(i), container.GetAt(i)->GetRect());
    for (int i = 0; i < container.GetColorThemeCount(); ++i)
    {
        m_arColorThemes.Add(container.GetColorThemeAt(i));
        m_arColorThemeNames.Add(container.GetColorThemeName(i));
    }
}

// The themes come back without a current one: the container alone sets its index again, without
// passing the theme's colours to the objects, which a load may not have changed.
void ContainerBefore::RestoreSettings(CZUVIVisualContainer& container) const
{
    // A load that set the container's rectangle moved the objects with it.
    for (int i = 0; i < container.GetCount(); ++i)
    {
        CZUVIBaseVisualObject* pObject = container.GetAt(i);
        const auto found = m_objectRects.find(pObject);
        if (found != m_objectRects.end() && !(pObject->GetRect() == found->second))
            pObject->SetRect(found->second, FALSE);
    }
    container.SetColorThemes(m_arColorThemes, m_arColorThemeNames);
    container.EnableScrollBars(m_bScrollBars);
    m_barVert.Restore(container.GetScrollBarVert());
    m_barHorz.Restore(container.GetScrollBarHorz());
    container.SetDrawDynamicObjectsOnTop(m_bDrawDynamicObjectsOnTop);
    container.SetRect(m_rect, FALSE);
    container.SetFillBrush(m_brFill);
    container.SetOutlineBrush(m_brOutline);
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
    // Kept from before the build begins to change the container, for a load that fails: it keeps
    // none of the objects it made (connectors first, they hold on to items) and leaves the
    // container's own as it found them.
    std::unique_ptr<ContainerBefore> pBefore;
    const auto putBack = [this](const ContainerBefore& before)
    {
        std::vector<CZUVIBaseVisualObject*> added =
            TakeObjects([&before](const CZUVIBaseVisualObject* pObject) { return !before.Held(pObject); });
        std::stable_partition(added.begin(), added.end(), IsDiagramConnector);
        for (CZUVIBaseVisualObject* pObject : added)
        {
            Unselect(pObject);
            ReleaseObject(pObject);
        }
        before.RestoreSettings(*this);
        m_nColorTheme = before.GetColorTheme();
        DropCache();
        SetDirtyAll(TRUE);
        AdjustLayout();
    };
    // The border of the load: a description that asks for more than the program has is refused
    // here rather than ending the program. The folder is made inside it too.
    try
    {
        CZUVIVisualLoadBudget budget;
        CZUVIVisualInfo info;
        CZUVIVisualInfoLoader loader(info);
        if (read(loader))
        {
            pBefore = std::make_unique<ContainerBefore>(*this);
            if (BuildFrom(info, imageFolder()))
                return TRUE;
            putBack(*pBefore);
        }
        if (CZUVIVisualLoadBudget::Refused())
            m_arLoadMessages.Add(CZUVIVisualLoadBudget::kRefusal);
        if (loader.IsTooLarge())
            m_arLoadMessages.Add(kSizeRefusal);
        return FALSE;
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
    }
    // Putting back allocates too: a second refusal leaves what it reached, the load still refused.
    try
    {
        if (pBefore != nullptr)
            putBack(*pBefore);
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
    }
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
