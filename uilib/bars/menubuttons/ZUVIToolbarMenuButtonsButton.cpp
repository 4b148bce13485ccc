/*
 * Represents one window button of a maximised MDI child: it holds the system command given at
 * construction, takes its size from the system's menu button metrics and leaves the painting to
 * the visual manager.
 */
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButtonsButton.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarMenuButtonsButton, CZUVIToolbarButton)

void CZUVIToolbarMenuButtonsButton::Serialize(CArchive&) {}

void CZUVIToolbarMenuButtonsButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarButton::CopyFrom(src);
    // A source of another class leaves the command held here unchanged.
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButtonsButton, const_cast<CZUVIToolbarButton*>(&src)))
        m_uiSystemCommand = pSrc->m_uiSystemCommand;
}

SIZE CZUVIToolbarMenuButtonsButton::CalcSize(CDC*, const CSize&, BOOL)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}

void CZUVIToolbarMenuButtonsButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL,
                                           BOOL bHighlight, BOOL, BOOL)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawMenuSystemButton(pDC, rect, m_uiSystemCommand, m_nStyle, bHighlight);
}
