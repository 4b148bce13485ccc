/*
 * Fills the bar of a popup menu with buttons made from a Windows menu and stacks them in rows of
 * equal height. LoadItemsFromMenu replaces the buttons; CalcContentSize then gives each its
 * rectangle, moved up by the scroll offset. AdjustLayout runs that calculation before the base
 * class's step, unless the layout is frozen.
 */
#include "uilib/bars/ZUVIPopupMenuBar.h"

#include "uilib/bars/ZUVIToolbarMenuButton.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIPopupMenuBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

int CZUVIPopupMenuBar::GetImageColumnWidth() const
{
    if (m_bDisableImageColumn)
        return 0;
    // An image 16 wide with a margin of 3 gives 16 + 2 * 3 + 2 = 24.
    return GetCurrentMenuImageSize().cx + 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() + 2;
}

CSize CZUVIPopupMenuBar::GetCurrentMenuImageSize() const
{
    return CZUVIToolBar::GetImageSize();
}

// --- Popup menu window ---------------------------------------------------------------------------

BOOL CZUVIPopupMenuBar::LoadItemsFromMenu(HMENU hMenu, BOOL)
{
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return FALSE;
    RemoveAllButtons();
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
    {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        // A failure here or below leaves the items added so far in the bar.
        if (!::GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info))
            return FALSE;
        const BOOL bSeparator = (info.fType & MFT_SEPARATOR) != 0;
        const UINT nID = info.hSubMenu != nullptr ? UINT(-1) : info.wID;
        auto* pButton =
            new CZUVIToolbarMenuButton(bSeparator ? 0 : nID, bSeparator ? CZUVIToolbarButton::StyleSeparator : 0);
        if (InsertButton(pButton) < 0)
        {
            // InsertButton did not take the button, so it still belongs to this method.
            delete pButton;
            return FALSE;
        }
    }
    return TRUE;
}

int CZUVIPopupMenuBar::GetRowHeight() const
{
    return std::max(ZUVIGlobalUtils.ScaleForDpi(22), int(GetCurrentMenuImageSize().cy) + 6);
}

CSize CZUVIPopupMenuBar::CalcContentSize()
{
    int nWidth = std::max(m_nMinWidth, ZUVIGlobalUtils.ScaleForDpi(150));
    // The minimum wins over a smaller maximum: with 200 and 180 the width stays 200.
    if (m_nMaxWidth > 0)
        nWidth = std::min(nWidth, std::max(m_nMinWidth, m_nMaxWidth));
    m_nContentWidth = nWidth;
    const int nRow = GetRowHeight();
    const int nRows = GetButtonCount();
    // With an offset of 2 and rows of 22 the first row starts at -44 and the third at 0.
    int nTop = -m_iOffset * nRow;
    for (int i = 0; i < nRows; ++i, nTop += nRow)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        pButton->SetRect(CRect(0, nTop, nWidth, nTop + nRow));
        pButton->SetHiddenByLayout(i < m_iOffset);
    }
    // The height counts the rows scrolled out of view too; an empty menu still gets a strip.
    return CSize(nWidth, std::max(nRows * nRow, ZUVIGlobalUtils.ScaleForDpi(20)));
}

void CZUVIPopupMenuBar::AdjustLayout()
{
    if (!m_bLayoutFrozen)
        CalcContentSize();
    CZUVIToolBar::AdjustLayout();
}
