/*
 * Creates, fills and ends tooltip windows by type, where a type is one bit whose position indexes
 * both the parameter and the class array. The static functions work on the caller's tip pointer
 * and look up g_pTooltipManager themselves; without a manager they still make plain CToolTipCtrl
 * tips. CreateToolTip records the parent window in m_owners, SetTooltipParams stores new settings
 * and then messages those owners, and DeleteToolTip takes the owner off the list.
 */
#include "uilib/core/tooltips/ZUVITooltipManager.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"

#include <algorithm>
#include <utility>

CZUVITooltipManager* g_pTooltipManager = nullptr;

namespace
{
// The index of a type that is exactly one of the fourteen bits, else -1.
int TooltipTypeIndex(UINT nType)
{
    // Type 0x4 gives index 2; zero, a combination such as 0x5, or a bit from 0x4000 up equals none
    // of the shifted values.
    for (int nIndex = 0; nIndex < CZUVITooltipManager::TypeCount; ++nIndex)
        if (nType == (1u << nIndex))
            return nIndex;
    return -1;
}

void RemoveOwner(std::vector<HWND>& owners, HWND hWnd)
{
    owners.erase(std::remove(owners.begin(), owners.end(), hWnd), owners.end());
}
}  // namespace

CZUVITooltipManager::CZUVITooltipManager()
{
    // The manager constructed last is the one the static functions use.
    g_pTooltipManager = this;
}

CZUVITooltipManager::~CZUVITooltipManager()
{
    // An older manager that ends after a newer one was made must not clear the newer one's
    // pointer.
    if (g_pTooltipManager == this)
        g_pTooltipManager = nullptr;
}

// nTypes is a mask here, not a single type: 0x5 changes entries 0 and 2. A null class puts those
// types back to plain tips with default parameters.
void CZUVITooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pToolTipClass, const CZUVIToolTipParams* pParams)
{
    const BOOL bThemedClass = pToolTipClass != nullptr && pToolTipClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIToolTipCtrl));
    // The caller's parameters count only for classes derived from CZUVIToolTipCtrl; another class
    // is stored with defaults, so no drawing settings linger from an earlier call.
    const CZUVIToolTipParams params = bThemedClass && pParams != nullptr ? *pParams : CZUVIToolTipParams();
    for (int nIndex = 0; nIndex < TypeCount; ++nIndex)
    {
        if ((nTypes & (1u << nIndex)) == 0)
            continue;
        m_params[size_t(nIndex)] = params;
        m_classes[size_t(nIndex)] = pToolTipClass;
    }
    // Owners are told only after every entry is stored, since tips they re-create now are built
    // from those entries.
    UpdateTooltips(nTypes);
}

void CZUVITooltipManager::UpdateTooltips(UINT nTypes)
{
    // Owners re-create their tips and may leave the list meanwhile.
    const std::vector<HWND> owners = m_owners;
    // A window in the copied list may have been destroyed by an earlier owner's handler, so each
    // handle is tested just before its message.
    for (HWND hOwner : owners)
        if (::IsWindow(hOwner))
            ::SendMessageW(hOwner, RUVO_UPDATETOOLTIPS, nTypes, 0);
}

// The index is used unchecked and must be 0 to 13, as TooltipTypeIndex delivers. The object
// returned has no window yet; the caller creates it.
CToolTipCtrl* CZUVITooltipManager::CreateToolTipObject(int nTypeIndex) const
{
    CRuntimeClass* pClass = m_classes[size_t(nTypeIndex)];
    if (pClass == nullptr)
        return new CToolTipCtrl;
    auto* pToolTip = CREATE_OBJECT_OF_KIND(CToolTipCtrl, pClass);
    if (pToolTip == nullptr)
        return new CToolTipCtrl;
    if (auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, pToolTip))
        pThemed->SetParams(&m_params[size_t(nTypeIndex)]);
    return pToolTip;
}

// An invalid type returns FALSE and leaves the caller's tip alone. Past that test the old tip is
// ended, and a failed creation leaves the pointer null. pParent must be a valid window object.
BOOL CZUVITooltipManager::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pParent, UINT nType)
{
    const int nTypeIndex = TooltipTypeIndex(nType);
    if (nTypeIndex < 0)
        return FALSE;
    // The application's tip class decides whether a tip goes with its window.
    AfxEndWindowObject(std::exchange(pToolTip, nullptr));
    pToolTip = g_pTooltipManager != nullptr ? g_pTooltipManager->CreateToolTipObject(nTypeIndex) : new CToolTipCtrl;
    pToolTip = AfxCreateOrEndWindowObject(pToolTip, [&](CToolTipCtrl& toolTip)
                                          { return toolTip.Create(pParent, TTS_ALWAYSTIP | TTS_NOPREFIX); });
    if (pToolTip == nullptr)
        return FALSE;
    if (pParent->GetExStyle() & WS_EX_LAYOUTRTL)
        pToolTip->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    pToolTip->Activate(TRUE);
    if (ZUVIGlobalData.tooltipMaxWidth != -1)
        pToolTip->SetMaxTipWidth(ZUVIGlobalData.tooltipMaxWidth);
    if (g_pTooltipManager != nullptr)
    {
        std::vector<HWND>& owners = g_pTooltipManager->m_owners;
        // A parent with several tips is listed once, so it gets one message per update.
        if (std::find(owners.begin(), owners.end(), pParent->GetSafeHwnd()) == owners.end())
            owners.push_back(pParent->GetSafeHwnd());
    }
    return TRUE;
}

void CZUVITooltipManager::DeleteToolTip(CToolTipCtrl*& pToolTip)
{
    if (pToolTip == nullptr)
        return;
    if (g_pTooltipManager != nullptr && pToolTip->GetSafeHwnd() != nullptr)
    {
        // The owner has to be read while the tip's window still exists, hence before the object is
        // ended.
        HWND hOwner = ::GetWindow(pToolTip->GetSafeHwnd(), GW_OWNER);
        RemoveOwner(g_pTooltipManager->m_owners, hOwner != nullptr ? hOwner : ::GetParent(pToolTip->GetSafeHwnd()));
    }
    AfxEndWindowObject(std::exchange(pToolTip, nullptr));
}

// In balloon mode with a description, the label becomes the title and the description the text;
// otherwise the label stays the text. An invalid type or a null argument leaves pToolInfo
// untouched.
void CZUVITooltipManager::SetTooltipText(TOOLINFO* pToolInfo, CToolTipCtrl* pToolTip, UINT nType,
                                         const CString& strLabel, LPCTSTR lpszDescription)
{
    const int nTypeIndex = TooltipTypeIndex(nType);
    if (nTypeIndex < 0 || pToolInfo == nullptr || pToolTip == nullptr)
        return;
    const CString strDescription = lpszDescription != nullptr ? lpszDescription : L"";
    CString strText = strLabel;
    if (g_pTooltipManager != nullptr && g_pTooltipManager->m_params[size_t(nTypeIndex)].m_bBalloonTooltip)
    {
        if (strDescription.IsEmpty())
        {
            pToolTip->SetTitle(TTI_INFO, L"");
        }
        else
        {
            pToolTip->SetTitle(TTI_INFO, strLabel);
            strText = strDescription;
        }
    }
    // The caller owns and frees the copy.
    pToolInfo->lpszText = static_cast<LPTSTR>(::calloc(size_t(strText.GetLength()) + 1, sizeof(TCHAR)));
    // If the allocation fails, lpszText stays null and the description is still passed on below.
    if (pToolInfo->lpszText != nullptr)
        ::wcscpy(pToolInfo->lpszText, strText);
    if (auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, pToolTip))
        pThemed->SetDescriptionText(strDescription);
}
