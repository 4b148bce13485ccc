#include "uilib/bars/ZUVIToolBar.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIToolBar, CZUVIControlBar, VERSIONABLE_SCHEMA | 1)

std::vector<CZUVIToolBar*> CZUVIToolBar::s_toolbars;
CCmdUsageCount CZUVIToolBar::s_usageCount;
BOOL CZUVIToolBar::s_bShowTooltips = TRUE;
BOOL CZUVIToolBar::s_bShowShortcutKeys = TRUE;
int CZUVIToolBar::s_nMenuAnimation = 0;
BOOL CZUVIToolBar::s_bRecentlyUsedMenus = TRUE;
BOOL CZUVIToolBar::s_bMenuShadows = TRUE;
BOOL CZUVIToolBar::s_bShowAllMenusAfterDelay = TRUE;
BOOL CZUVIToolBar::s_bLargeIcons = FALSE;
CSize CZUVIToolBar::s_sizeCurButton(23, 22);
CSize CZUVIToolBar::s_sizeCurImage(16, 15);
BOOL CZUVIToolBar::s_bDrawingMode = FALSE;
BOOL CZUVIToolBar::s_bImageRegistration = TRUE;

BEGIN_MESSAGE_MAP(CZUVIToolBar, CZUVIControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const CSize kDefaultButtonSize(23, 22);
const CSize kDefaultImageSize(16, 15);
constexpr double kLargeIconsRatio = 2.0;
constexpr int kMRUWidthVersion = 0x601FF;

constexpr LPCTSTR kButtonsValue = L"Buttons";
constexpr LPCTSTR kNameValue = L"Name";
constexpr LPCTSTR kLargeIconsValue = L"LargeIcons";
constexpr LPCTSTR kMenuAnimationValue = L"MenuAnimation";
constexpr LPCTSTR kLook2000Value = L"Look2000";
constexpr LPCTSTR kCommandsUsageValue = L"CommandsUsage";

CString ToolBarSectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZToolBars", lpszProfileName);
}

CString ToolbarParametersKey(LPCTSTR lpszProfileName)
{
    return ToolBarSectionPath(lpszProfileName) + L"RUZToolbarParameters";
}

CSize ScaledForLargeIcons(CSize size, BOOL bLargeIcons)
{
    return bLargeIcons ? CSize(int(size.cx * kLargeIconsRatio), int(size.cy * kLargeIconsRatio)) : size;
}

// The DWORD parameters in their stored order, each bound to the setting it holds.
struct ToolbarParameter
{
    LPCTSTR name;
    int* value;
};
}  // namespace

CZUVIToolBar::~CZUVIToolBar()
{
    while (!m_Buttons.IsEmpty())
        delete m_Buttons.RemoveHead();
}

BOOL CZUVIToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwBarStyle |= dwStyle & (AlignAny | BorderAny | StyleGripper);
    return CWnd::Create(nullptr, nullptr, dwStyle & ~(AlignAny | BorderAny | StyleGripper) | WS_CHILD, CRect(0, 0, 0, 0),
                        pParentWnd, nID);
}

int CZUVIToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    s_toolbars.push_back(this);
    RecreateMarkerPen();
    return 0;
}

void CZUVIToolBar::OnDestroy()
{
    s_toolbars.erase(std::remove(s_toolbars.begin(), s_toolbars.end(), this), s_toolbars.end());
    CZUVIControlBar::OnDestroy();
}

void CZUVIToolBar::Serialize(CArchive& ar)
{
    // The side bits and the visibility come first, as every bar archives them.
    if (ar.IsStoring())
        ar << DWORD(m_dwBarStyle & AlignAny) << BOOL(GetSafeHwnd() != nullptr && IsWindowVisible());
    else
    {
        DWORD dwAlignment = 0;
        BOOL bVisible = FALSE;
        ar >> dwAlignment >> bVisible;
        m_dwBarStyle |= dwAlignment & AlignAny;
    }
    if (m_bLocked)
        return;

    m_Buttons.Serialize(ar);
    CString strName;
    if (ar.IsStoring())
    {
        if (GetSafeHwnd() != nullptr)
            GetWindowText(strName);
        ar << m_bTextLabels << strName << m_nMRUWidth;
        return;
    }
    ar >> m_bTextLabels >> strName;
    if (GetSafeHwnd() != nullptr)
        SetWindowText(strName);
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace != nullptr && pWorkspace->GetDataVersion() > kMRUWidthVersion)
        ar >> m_nMRUWidth;
}

CString CZUVIToolBar::StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    return BarStateKey(ToolBarSectionPath(lpszProfileName), L"RUZToolBar", nIndex, uiID);
}

BOOL CZUVIToolBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex, uiID)) || !registry.ValueExists(kButtonsValue))
            return FALSE;
        // A damaged archive leaves the bar with the buttons it has.
        registry.ReadObject(kButtonsValue, *this);
    }
    const BOOL bLoaded = CZUVIControlBar::LoadState(lpszProfileName, nIndex, uiID);
    AdjustLayout();
    return bLoaded;
}

BOOL CZUVIToolBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        if (registry.CreateKey(StateKey(lpszProfileName, nIndex, uiID)))
        {
            CString strName;
            if (GetSafeHwnd() != nullptr)
            {
                GetWindowText(strName);
                registry.WriteString(kNameValue, strName);
            }
            registry.WriteObject(kButtonsValue, *this);
        }
    }
    return CZUVIControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CZUVIToolBar::LoadParameters(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(ToolbarParametersKey(lpszProfileName)))
        return FALSE;
    int nMenuAnimation = 0, nLook2000 = 0;
    const ToolbarParameter parameters[] = {{L"Tooltips", &s_bShowTooltips},
                                           {L"ShortcutKeys", &s_bShowShortcutKeys},
                                           {kLargeIconsValue, &s_bLargeIcons},
                                           {kMenuAnimationValue, &nMenuAnimation},
                                           {L"RecentlyUsedMenus", &s_bRecentlyUsedMenus},
                                           {L"MenuShadows", &s_bMenuShadows},
                                           {L"ShowAllMenusAfterDelay", &s_bShowAllMenusAfterDelay},
                                           {kLook2000Value, &nLook2000}};
    const BOOL bAllRead = std::all_of(std::begin(parameters), std::end(parameters), [&registry](const ToolbarParameter& p) {
        return registry.ReadInt(p.name, *p.value);
    }) && registry.ReadObject(kCommandsUsageValue, s_usageCount);
    s_nMenuAnimation = nMenuAnimation;
    SetLargeIcons(s_bLargeIcons);
    CZUVIVisualManager::GetCurrentManager()->SetLook2000(nLook2000);
    return bAllRead;
}

BOOL CZUVIToolBar::SaveParameters(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(ToolbarParametersKey(lpszProfileName)))
        return FALSE;
    int nLook2000 = CZUVIVisualManager::GetCurrentManager()->IsLook2000();
    const ToolbarParameter parameters[] = {{L"Tooltips", &s_bShowTooltips},
                                           {L"ShortcutKeys", &s_bShowShortcutKeys},
                                           {kLargeIconsValue, &s_bLargeIcons},
                                           {kMenuAnimationValue, &s_nMenuAnimation},
                                           {L"RecentlyUsedMenus", &s_bRecentlyUsedMenus},
                                           {L"MenuShadows", &s_bMenuShadows},
                                           {L"ShowAllMenusAfterDelay", &s_bShowAllMenusAfterDelay},
                                           {kLook2000Value, &nLook2000}};
    return std::all_of(std::begin(parameters), std::end(parameters),
                       [&registry](const ToolbarParameter& p) { return registry.WriteInt(p.name, *p.value); }) &&
           registry.WriteObject(kCommandsUsageValue, s_usageCount);
}

BOOL CZUVIToolBar::LoadLargeIconsParameter(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(ToolbarParametersKey(lpszProfileName)) && registry.ReadInt(kLargeIconsValue, s_bLargeIcons);
}

void CZUVIToolBar::SetLargeIcons(BOOL bLargeIcons)
{
    s_bLargeIcons = bLargeIcons;
    s_sizeCurButton = ScaledForLargeIcons(kDefaultButtonSize, bLargeIcons);
    s_sizeCurImage = ScaledForLargeIcons(kDefaultImageSize, bLargeIcons);
    for (CZUVIToolBar* pToolBar : s_toolbars)
        pToolBar->AdjustLayout();
}

void CZUVIToolBar::AdjustLayout()
{
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIToolBar::UpdateButtonFonts()
{
    AdjustLayout();
}

void CZUVIToolBar::UpdateThemeHelper()
{
    m_bRoundShape = CZUVIVisualManager::GetCurrentManager()->IsToolbarShapeRounded(this);
    if (GetSafeHwnd() != nullptr)
    {
        CRect rect;
        GetWindowRect(rect);
        HRGN hRegion = m_bRoundShape && !IsFloating()
                           ? ::CreateRoundRectRgn(0, 0, rect.Width() + 1, rect.Height() + 1, 4, 4)
                           : nullptr;
        ::SetWindowRgn(GetSafeHwnd(), hRegion, FALSE);
    }
    if (!m_bLocked && !IsTabbed())
        AdjustLayout();
    RecreateMarkerPen();
}

void CZUVIToolBar::RecreateMarkerPen()
{
    m_penMarker.DeleteObject();
    m_clrMarker = ZUVIGlobalData.buttonTextColor;
    m_penMarker.CreatePen(PS_SOLID, 1, m_clrMarker);
}
