#include "uilib/bars/menus/ZUVITearOffIdPool.h"

#include <algorithm>
#include <cwchar>

CZUVITearOffIdPool* g_pTearOffIdPool = nullptr;

namespace
{
constexpr wchar_t kTearOffIdMark = L'\x01';
// The menu resource marks a tear-off sub-menu with the menu-bar-break state.
constexpr UINT kTearOffMarker = MF_MENUBARBREAK;

CString TearOffItemText(HMENU hMenu, int nItem)
{
    MENUITEMINFOW info{sizeof info, MIIM_STRING};
    if (!::GetMenuItemInfoW(hMenu, UINT(nItem), TRUE, &info) || info.cch == 0)
        return CString();
    std::vector<wchar_t> text(info.cch + 1);
    info.dwTypeData = text.data();
    info.cch = UINT(text.size());
    ::GetMenuItemInfoW(hMenu, UINT(nItem), TRUE, &info);
    return CString(text.data());
}
}  // namespace

CZUVITearOffIdPool::CZUVITearOffIdPool(UINT uiFirstId, UINT uiLastId) : m_uiFirstId(uiFirstId), m_uiLastId(uiLastId)
{
    if (IsEnabled())
        m_useCounts.assign(size_t(m_uiLastId - m_uiFirstId) + 1, 0);
}

void CZUVITearOffIdPool::EncodeMenuText(UINT uiId, CString& strText)
{
    CString encoded;
    encoded.Format(L"%c%d%c%s", kTearOffIdMark, int(uiId), kTearOffIdMark, strText.GetString());
    strText = encoded;
}

UINT CZUVITearOffIdPool::DecodeMenuText(CString& strText)
{
    if (strText.IsEmpty() || strText[0] != kTearOffIdMark)
        return 0;
    const int nEnd = strText.Find(kTearOffIdMark, 1);
    if (nEnd < 0)
        return 0;
    const UINT uiId = UINT(std::wcstol(strText.Mid(1, nEnd - 1).GetString(), nullptr, 10));
    strText = strText.Mid(nEnd + 1);
    return uiId;
}

UINT CZUVITearOffIdPool::AllocateId()
{
    for (size_t i = 0; i < m_useCounts.size(); ++i)
    {
        if (m_useCounts[i] == 0)
        {
            m_useCounts[i] = 1;
            return m_uiFirstId + UINT(i);
        }
    }
    return 0;
}

void CZUVITearOffIdPool::SetInUse(UINT uiId, BOOL bInUse)
{
    if (!IsInRange(uiId))
        return;
    int& nCount = m_useCounts[uiId - m_uiFirstId];
    if (bInUse)
        ++nCount;
    else if (nCount > 0)
        --nCount;
}

int CZUVITearOffIdPool::GetUseCount(UINT uiId) const
{
    return IsInRange(uiId) ? m_useCounts[uiId - m_uiFirstId] : 0;
}

void CZUVITearOffIdPool::Reset(HMENU hMenu)
{
    if (hMenu == nullptr)
    {
        std::fill(m_useCounts.begin(), m_useCounts.end(), 0);
        return;
    }
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; ++i)
    {
        CString text = TearOffItemText(hMenu, i);
        const UINT uiId = DecodeMenuText(text);
        if (IsInRange(uiId))
            m_useCounts[uiId - m_uiFirstId] = 0;
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i))
            Reset(hSubMenu);
    }
}

void CZUVITearOffIdPool::PrepareMenu(HMENU hMenu)
{
    if (hMenu != nullptr)
        PrepareItems(hMenu);
}

BOOL CZUVITearOffIdPool::PrepareItems(HMENU hMenu)
{
    const int nItems = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nItems; ++i)
    {
        const HMENU hSubMenu = ::GetSubMenu(hMenu, i);
        if (hSubMenu == nullptr)
            continue;
        CString text = TearOffItemText(hMenu, i);
        const bool bMarked = (::GetMenuState(hMenu, UINT(i), MF_BYPOSITION) & kTearOffMarker) != 0;
        if (bMarked && (text.IsEmpty() || text[0] != kTearOffIdMark))
        {
            const UINT uiId = AllocateId();
            if (uiId == 0)
                return FALSE;
            EncodeMenuText(uiId, text);
            MENUITEMINFOW info{sizeof info, MIIM_STRING};
            info.dwTypeData = const_cast<LPWSTR>(text.GetString());
            ::SetMenuItemInfoW(hMenu, UINT(i), TRUE, &info);
        }
        if (!PrepareItems(hSubMenu))
            return FALSE;
    }
    return TRUE;
}
