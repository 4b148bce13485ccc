/*
 * Manages a toolbar's buttons and the settings that toolbars share, and stores both in the
 * registry. A bar owns its buttons from InsertButton until RemoveAllButtons deletes them. It stays
 * in s_toolbars from OnCreate to OnDestroy, which is how SetLargeIcons reaches the bars to lay out
 * again. LoadState and SaveState handle a single bar, with Serialize defining its record, while
 * LoadParameters and SaveParameters walk one table of value names and variables.
 */
#include "uilib/bars/ZUVIToolBar.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/ZUVIToolbarButton.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/drawing/ZUVIToolBarImages.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIToolBar, CZUVIBaseToolBar, VERSIONABLE_SCHEMA | 1)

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
BOOL CZUVIToolBar::s_bCustomizeMode = FALSE;
COLORREF CZUVIToolBar::s_clrTextHot = COLORREF(-1);
CZUVIToolBarImages* CZUVIToolBar::s_pUserImages = nullptr;
CZUVIToolbarButton* CZUVIToolBar::s_pHotButton = nullptr;
// The image count when the set was installed or last saved; SaveChangedUserImages compares against
// it.
int CZUVIToolBar::s_nUserImagesSavedCount = 0;
BOOL CZUVIToolBar::s_bImageRegistration = TRUE;

BEGIN_MESSAGE_MAP(CZUVIToolBar, CZUVIBaseToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const CSize kToolBarDefaultButtonSize(23, 22);
const CSize kToolBarDefaultImageSize(16, 15);
constexpr double kToolBarLargeIconsRatio = 2.0;
constexpr int kToolBarMRUWidthVersion = 0x601FF;

constexpr LPCTSTR kToolBarButtonsValue = L"Buttons";
constexpr LPCTSTR kToolBarNameValue = L"Name";
constexpr LPCTSTR kToolBarLargeIconsValue = L"LargeIcons";
constexpr LPCTSTR kToolBarCommandsUsageValue = L"CommandsUsage";

CString ToolBarSectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZToolBars", lpszProfileName);
}

CString ToolbarParametersKey(LPCTSTR lpszProfileName)
{
    return ToolBarSectionPath(lpszProfileName) + L"RUZToolbarParameters";
}

CSize ToolBarScaledForLargeIcons(CSize size, BOOL bLargeIcons)
{
    // Large icons turn a 23 x 22 button into 46 x 44 and a 16 x 15 image into 32 x 30.
    return bLargeIcons ? CSize(int(size.cx * kToolBarLargeIconsRatio), int(size.cy * kToolBarLargeIconsRatio)) : size;
}

}  // namespace

CZUVIToolBar::~CZUVIToolBar()
{
    RemoveAllButtons();
}

void CZUVIToolBar::RemoveAllButtons()
{
    while (!m_Buttons.IsEmpty())
        delete m_Buttons.RemoveHead();
}

int CZUVIToolBar::InsertButton(CZUVIToolbarButton* pButton, int nPos)
{
    const int nCount = GetButtonCount();
    // With three buttons the valid positions are 0 to 3, and -1 appends like 3 does. On a result
    // of -1 the button has not been taken and still belongs to the caller.
    if (pButton == nullptr || nPos < -1 || nPos > nCount)
        return -1;
    if (nPos == -1 || nPos == nCount)
    {
        m_Buttons.AddTail(pButton);
        nPos = nCount;
    }
    else
    {
        m_Buttons.InsertBefore(m_Buttons.FindIndex(nPos), pButton);
    }
    pButton->OnChangeParent(this);
    return nPos;
}

CZUVIToolbarButton* CZUVIToolBar::GetButton(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount())
        return nullptr;
    // FindIndex walks the list from its head, so loops over many buttons are cheaper with a
    // POSITION.
    return static_cast<CZUVIToolbarButton*>(m_Buttons.GetAt(m_Buttons.FindIndex(nIndex)));
}

int CZUVIToolBar::HitTestButton(CPoint point)
{
    int nIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // A button hidden by the layout is passed over, and the search goes on behind it. A
        // separator ends the search with -1, the same answer as empty space.
        if (pButton->Rect().PtInRect(point) && !pButton->IsHiddenByLayout())
            return pButton->IsSeparator() ? -1 : nIndex;
    }
    return -1;
}

// Made on first use: a strip reads the library's colours when it is built.
CZUVIToolBarImages& CZUVIToolBar::GetImages()
{
    static CZUVIToolBarImages images;
    return images;
}

CZUVIToolBarImages& CZUVIToolBar::GetLargeImages()
{
    static CZUVIToolBarImages images;
    return images;
}

// An override can point the reference at another strip for this button; the base keeps the
// caller's choice.
void CZUVIToolBar::OnSelectButtonImages(CZUVIToolbarButton*, CZUVIToolBarImages*&) {}

BOOL CZUVIToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The low word and the gripper bit are the bar's own style; the rest is the window's.
    constexpr DWORD kBarStyleBits = 0x0040FFFF;
    // A style of 0x50402004 splits into 0x00402004 for the bar and 0x50000000 for the window. The
    // bar's bits are added to those already set.
    m_dwBarStyle |= dwStyle & kBarStyleBits;
    return CWnd::Create(nullptr, nullptr, (dwStyle & ~kBarStyleBits) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CZUVIToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // On failure the bar must not enter the list, because its window will not exist.
    if (CZUVIControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    s_toolbars.push_back(this);
    RecreateMarkerPen();
    return 0;
}

void CZUVIToolBar::OnDestroy()
{
    // Taken out before the window goes, so a loop over the list doesn't reach a bar without one.
    s_toolbars.erase(std::remove(s_toolbars.begin(), s_toolbars.end(), this), s_toolbars.end());
    CZUVIControlBar::OnDestroy();
}

void CZUVIToolBar::Serialize(CArchive& ar)
{
    CZUVIBaseToolBar::Serialize(ar);
    // A locked bar stores nothing beyond the base class's data, so an archive has to be read with
    // the same lock state it was written with.
    if (m_bLocked)
        return;

    // Reading a list appends to it, so the old buttons are deleted first.
    if (!ar.IsStoring())
        RemoveAllButtons();
    m_Buttons.Serialize(ar);
    CString strName;
    if (ar.IsStoring())
    {
        // Without a window an empty name is written, which keeps the order of the fields the same.
        if (GetSafeHwnd() != nullptr)
            GetWindowText(strName);
        ar << m_bTextLabels << strName << m_nMRUWidth;
        return;
    }
    ar >> m_bTextLabels >> strName;
    if (GetSafeHwnd() != nullptr)
        SetWindowText(strName);
    // The width is the last field and is read just from workspace data newer than the constant.
    // Otherwise, or without a workspace, m_nMRUWidth keeps its value.
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace != nullptr && pWorkspace->GetDataVersion() > kToolBarMRUWidthVersion)
        ar >> m_nMRUWidth;
}

CString CZUVIToolBar::StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    return BarStateKey(ToolBarSectionPath(lpszProfileName), L"RUZToolBar", nIndex, uiID);
}

BOOL CZUVIToolBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        // The inner block ends the provider's life before the base class loads its own part.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        // Without a saved record the bar returns FALSE with its buttons untouched.
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex, uiID)) || !registry.ValueExists(kToolBarButtonsValue))
            return FALSE;
        // A damaged archive still lets the bar's docked and floating places load.
        registry.ReadObject(kToolBarButtonsValue, *this);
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
        // If the key can't be created the buttons are not written, but the base class still saves
        // its part, and its result is the one returned.
        if (registry.CreateKey(StateKey(lpszProfileName, nIndex, uiID)))
        {
            CString strName;
            if (GetSafeHwnd() != nullptr)
            {
                GetWindowText(strName);
                registry.WriteString(kToolBarNameValue, strName);
            }
            registry.WriteObject(kToolBarButtonsValue, *this);
        }
    }
    return CZUVIControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

std::array<CZUVIToolBar::Parameter, 8> CZUVIToolBar::ParameterTable(int& nMenuAnimation, int& nLook2000)
{
    // The table holds addresses, so the two locals passed in must live as long as it does.
    // Look2000 needs a local because the visual manager keeps that setting.
    return {{{L"Tooltips", &s_bShowTooltips},
             {L"ShortcutKeys", &s_bShowShortcutKeys},
             {kToolBarLargeIconsValue, &s_bLargeIcons},
             {L"MenuAnimation", &nMenuAnimation},
             {L"RecentlyUsedMenus", &s_bRecentlyUsedMenus},
             {L"MenuShadows", &s_bMenuShadows},
             {L"ShowAllMenusAfterDelay", &s_bShowAllMenusAfterDelay},
             {L"Look2000", &nLook2000}}};
}

BOOL CZUVIToolBar::LoadParameters(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(ToolbarParametersKey(lpszProfileName)))
        return FALSE;
    int nMenuAnimation = 0, nLook2000 = 0;
    const auto parameters = ParameterTable(nMenuAnimation, nLook2000);
    // Reading stops at the first value that fails. If "MenuShadows" is missing, the five settings
    // before it are taken, and the later static ones keep what they had.
    const BOOL bAllRead = std::all_of(parameters.begin(), parameters.end(),
                                      [&registry](const Parameter& p) { return registry.ReadInt(p.name, *p.value); }) &&
                          registry.ReadObject(kToolBarCommandsUsageValue, s_usageCount);
    // Both locals are applied even after a failed read; one that was not reached is still 0.
    s_nMenuAnimation = nMenuAnimation;
    // The table wrote just the flag; this call derives the button and image sizes from it and lays
    // out the bars.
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
    int nMenuAnimation = s_nMenuAnimation;
    int nLook2000 = CZUVIVisualManager::GetCurrentManager()->IsLook2000();
    const auto parameters = ParameterTable(nMenuAnimation, nLook2000);
    return std::all_of(parameters.begin(), parameters.end(),
                       [&registry](const Parameter& p) { return registry.WriteInt(p.name, *p.value); }) &&
           registry.WriteObject(kToolBarCommandsUsageValue, s_usageCount);
}

BOOL CZUVIToolBar::LoadLargeIconsParameter(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    // Changes the flag alone: the sizes and the bars follow when SetLargeIcons is called.
    return registry.OpenKey(ToolbarParametersKey(lpszProfileName)) &&
           registry.ReadInt(kToolBarLargeIconsValue, s_bLargeIcons);
}

void CZUVIToolBar::SetLargeIcons(BOOL bLargeIcons)
{
    s_bLargeIcons = bLargeIcons;
    s_sizeCurButton = ToolBarScaledForLargeIcons(kToolBarDefaultButtonSize, bLargeIcons);
    s_sizeCurImage = ToolBarScaledForLargeIcons(kToolBarDefaultImageSize, bLargeIcons);
    for (CZUVIToolBar* pToolBar : s_toolbars)
        pToolBar->AdjustLayout();
}

BOOL CZUVIToolBar::SetUserImageSet(CZUVIToolBarImages* pUserImages, BOOL bAdjustSize)
{
    if (pUserImages == nullptr || pUserImages->GetImageWell() == nullptr)
        return FALSE;
    // User images have to match the small image size of 16 x 15. Others are scaled to it if the
    // caller permits, or refused with the current set left in place.
    if (CSize(pUserImages->GetImageSize()) != kToolBarDefaultImageSize)
    {
        if (!bAdjustSize)
            return FALSE;
        pUserImages->SetImageSize(kToolBarDefaultImageSize);
    }
    s_pUserImages = pUserImages;
    s_nUserImagesSavedCount = pUserImages->GetCount();
    return TRUE;
}

void CZUVIToolBar::CleanUpImages()
{
    GetImages().Clear();
    GetLargeImages().Clear();
    s_usageCount.Reset();
    CZUVIToolBarImages::CleanUp();
}

BOOL CZUVIToolBar::SaveChangedUserImages()
{
    // A change is recognised by the count alone, and an empty set is not saved.
    if (s_pUserImages == nullptr || s_pUserImages->GetCount() == 0 ||
        s_pUserImages->GetCount() == s_nUserImagesSavedCount)
        return FALSE;
    // After a failed save the old count stays, so the next call tries again.
    if (!s_pUserImages->Save())
        return FALSE;
    s_nUserImagesSavedCount = s_pUserImages->GetCount();
    return TRUE;
}

void CZUVIToolBar::AdjustLayout()
{
    // The base step just repaints; CZUVIPopupMenuBar places its buttons before calling it.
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
        // The region leaves out its right and bottom edge, hence the + 1: a bar of 100 x 30 needs
        // 101 x 31. A null region makes the window rectangular again. Windows owns the region once
        // it is set, so it is not deleted here.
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
    // The pen object can hold one handle, so the old pen goes before a new one is made. Running
    // this after a theme change makes the marker follow the text colour.
    m_penMarker.DeleteObject();
    m_clrMarker = ZUVIGlobalData.buttonTextColor;
    m_penMarker.CreatePen(PS_SOLID, 1, m_clrMarker);
}
