// The ribbon bar's saved state (QAT place and commands, minimized and auto-hide modes, the user's
// customization) and the building of a ribbon from its description.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <cstring>

namespace ribbon_bar_state
{
constexpr LPCTSTR kSection = L"ZUVIRibbons";
constexpr LPCTSTR kQATOnTop = L"QuickAccessToolbarOnTop";
constexpr LPCTSTR kQATCommands = L"QuickAccessToolbarCommands";
constexpr LPCTSTR kMinimized = L"IsMinimized";
constexpr LPCTSTR kAutoHide = L"InAutoHide";
constexpr LPCTSTR kCustomization = L"CustomizationData";
// More QAT commands than any toolbar can show means the value is damaged.
constexpr UINT kMaxQATCommands = 1024;
// Ids the ribbon's own context menu uses; no element carries them.
constexpr int kFirstMenuId = -109;
constexpr int kLastMenuId = -102;

// The state as read, applied only once all of it proved sound.
struct SavedState
{
    int nQATOnTop = -1;  // -1: not saved
    std::vector<UINT> qatCommands;
    int nAutoHide = 0;
    int nMinimized = 0;
    CString customization;
};

CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    const CString section = BuildRegistrySectionPath(kSection, lpszProfileName);
    CString key;
    if (uiID == UINT(-1))
        key.Format(L"%sRUZRibbonBar-%d", static_cast<LPCTSTR>(section), nIndex);
    else
        key.Format(L"%sRUZRibbonBar-%d%x", static_cast<LPCTSTR>(section), nIndex, uiID);
    return key;
}

BOOL IsSoundCommand(UINT id)
{
    const int nId = int(id);
    return id != UINT(-1) && !(nId >= kFirstMenuId && nId <= kLastMenuId);
}

// FALSE for a list whose count, length or ids cannot be a saved QAT: the framework's archive of a
// list of UINT, a 16-bit count (0xFFFF and a 32-bit count when larger), then each id as four
// little-endian bytes.
BOOL DecodeCommands(const BYTE* pData, UINT nBytes, std::vector<UINT>& ids)
{
    auto get = [pData](UINT nAt, int nCount)
    {
        UINT value = 0;
        for (int i = nCount - 1; i >= 0; --i)
            value = (value << 8) | pData[nAt + UINT(i)];
        return value;
    };
    if (pData == nullptr || nBytes < 2)
        return FALSE;
    UINT nAt = 2;
    UINT nCount = get(0, 2);
    if (nCount == 0xFFFF)
    {
        if (nBytes < 6)
            return FALSE;
        nCount = get(2, 4);
        nAt = 6;
    }
    if (nCount > kMaxQATCommands || nBytes != nAt + nCount * 4)
        return FALSE;
    std::vector<UINT> read;
    for (UINT i = 0; i < nCount; ++i, nAt += 4)
    {
        const UINT id = get(nAt, 4);
        if (!IsSoundCommand(id))
            return FALSE;
        read.push_back(id);
    }
    ids.swap(read);
    return TRUE;
}

// The same archive form, written: the count (16-bit, or 0xFFFF and a 32-bit count), then the ids.
std::vector<BYTE> EncodeCommands(const std::vector<UINT>& ids)
{
    std::vector<BYTE> data;
    auto put = [&data](UINT value, int nCount)
    {
        for (int i = 0; i < nCount; ++i, value >>= 8)
            data.push_back(BYTE(value & 0xFF));
    };
    const UINT nCount = UINT(ids.size());
    if (nCount < 0xFFFF)
        put(nCount, 2);
    else
    {
        put(0xFFFF, 2);
        put(nCount, 4);
    }
    for (const UINT id : ids)
        put(id, 4);
    return data;
}

BOOL ReadFlag(CZUVIRegistry& registry, LPCTSTR lpszName, int& nValue)
{
    if (!registry.ValueExists(lpszName))
        return TRUE;
    int nRead = 0;
    if (!registry.ReadInt(lpszName, nRead) || (nRead != 0 && nRead != 1))
        return FALSE;
    nValue = nRead;
    return TRUE;
}

// Reads every value of the bar's key; FALSE when any of them is damaged.
BOOL ReadSavedState(CZUVIRegistry& registry, SavedState& state)
{
    if (!ReadFlag(registry, kQATOnTop, state.nQATOnTop) || !ReadFlag(registry, kAutoHide, state.nAutoHide) ||
        !ReadFlag(registry, kMinimized, state.nMinimized))
        return FALSE;
    if (registry.ValueExists(kQATCommands))
    {
        BYTE* pData = nullptr;
        UINT nBytes = 0;
        if (!registry.ReadBinary(kQATCommands, pData, nBytes))
            return FALSE;
        const BOOL bSound = DecodeCommands(pData, nBytes, state.qatCommands);
        delete[] pData;
        if (!bSound)
            return FALSE;
    }
    if (registry.ValueExists(kCustomization))
    {
        CZUVIRibbonCustomizationData check;
        if (!registry.ReadString(kCustomization, state.customization) ||
            !check.LoadFromText(state.customization, nullptr))
            return FALSE;
    }
    return TRUE;
}
}  // namespace ribbon_bar_state

BOOL CZUVIRibbonBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    using namespace ribbon_bar_state;
    SavedState state;
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex == -1 ? GetDlgCtrlID() : nIndex, uiID)))
            return FALSE;
        if (!ReadSavedState(registry, state))
            return FALSE;
    }
    ApplySavedPlace(state.nQATOnTop);
    ApplySavedModes(state.nAutoHide != 0, state.nMinimized != 0);
    ApplySavedCustomization(state.customization);
    // A missing list empties the toolbar, as an empty one does.
    m_QAT.ReplaceCommands(this, state.qatCommands);
    RecalcLayout();
    return CZUVIControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

void CZUVIRibbonBar::ApplySavedPlace(int nQATOnTop)
{
    if (nQATOnTop < 0)
        return;
    m_bQATOnTop = nQATOnTop;
    if (!m_bQATOnTop && m_bReplaceFrameCaption)
    {
        m_nCaptionHeight = ::GetSystemMetrics(SM_CYCAPTION) + 1;
        if (CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed())
            m_nCaptionHeight += GetFrameBorderHeight();
    }
}

void CZUVIRibbonBar::ApplySavedModes(BOOL bAutoHide, BOOL bMinimized)
{
    if (bAutoHide && !m_bGlassActive)
    {
        SetAutoHideMode(TRUE);
        return;
    }
    if (!bMinimized)
        return;
    m_dwState |= StateMinimized;
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->ShowRibbonBody(FALSE);
}

void CZUVIRibbonBar::ApplySavedCustomization(const CString& text)
{
    // Read aside: a text the bar refuses leaves the data and the tabs shown from it as they are,
    // so that the next save writes them back instead of deleting the saved value.
    CZUVIRibbonCustomizationData saved;
    if (!m_bCustomizationEnabled || text.IsEmpty() || !saved.LoadFromText(text, this))
        return;
    // Made for another version of the ribbon: the user's own tabs and groups stay, the hiding,
    // names and order of the standard ones no longer fit.
    if (saved.GetVersionStamp() != m_nVersionStamp)
        saved.ResetStandard();
    saved.Apply(this);
    ActivateFirstShownInOrder();
}

BOOL CZUVIRibbonBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    BOOL bWritten = FALSE;
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        // A failed write stops the writes that follow; the base state is saved all the same, and
        // the answer tells of the failure.
        bWritten = registry.CreateKey(
                       ribbon_bar_state::StateKey(lpszProfileName, nIndex == -1 ? GetDlgCtrlID() : nIndex, uiID)) &&
                   WriteSavedState(registry);
    }
    const BOOL bBaseSaved = CZUVIControlBar::SaveState(lpszProfileName, nIndex, uiID);
    return bWritten && bBaseSaved;
}

BOOL CZUVIRibbonBar::WriteSavedState(CZUVIRegistry& registry)
{
    using namespace ribbon_bar_state;
    std::vector<UINT> commands;
    m_QAT.GetCommands(commands);
    const std::vector<BYTE> encoded = EncodeCommands(commands);
    if (!registry.WriteInt(kQATOnTop, m_bQATOnTop) ||
        !registry.WriteBinary(kQATCommands, encoded.data(), UINT(encoded.size())) ||
        !registry.WriteInt(kMinimized, int(m_dwState & StateMinimized)) ||
        !registry.WriteInt(kAutoHide, m_bAutoHideMode))
        return FALSE;
    CString customization;
    if (m_bCustomizationEnabled && m_customizationData.SaveToText(customization))
        return registry.WriteString(kCustomization, customization);
    // Customization that became empty must not come back from an older save.
    return !registry.ValueExists(kCustomization) || registry.DeleteValue(kCustomization);
}

void CZUVIRibbonBar::SetQuickAccessDefaults(const CZUVIRibbonQATDefaults& defaults)
{
    m_QAT.GetDefaults().CopyFrom(defaults);
    std::vector<UINT> commands;
    m_QAT.GetDefaultCommands(commands);
    CString strToolTip;
    {
        CZUVILocalResource localResource;
        strToolTip.LoadString(IDS_ZUVI_RIBBON_QAT_CUSTOMIZE);
    }
    m_QAT.SetCommands(this, commands, strToolTip);
}
