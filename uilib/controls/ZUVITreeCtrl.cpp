/*
 * Colours a tree view from the current theme in two ways. UpdateColors sets the control-wide
 * background, text and line colours, and OnCustomDraw sets the colours of each item as it is
 * painted. Both depend on m_bVisualManagerStyle, which starts from the global setting and is
 * switched by a registered message. A change of theme runs UpdateColors again, while item colours
 * are fetched afresh at each paint.
 */
#include "uilib/controls/ZUVITreeCtrl.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVITreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CZUVITreeCtrl, CTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CZUVITreeCtrl::OnCustomDraw)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVITreeCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVITreeCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
constexpr COLORREF kDefaultLineColor = 0xFF000000;
}  // namespace

CZUVITreeCtrl::CZUVITreeCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

int CZUVITreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bVisualManagerStyle)
        UpdateColors();
    return 0;
}

void CZUVITreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
    // A control attached to an existing window gets no WM_CREATE, so the colours are set here as
    // well as in OnCreate.
    if (m_bVisualManagerStyle)
        UpdateColors();
}

void CZUVITreeCtrl::UpdateColors()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // These starting values mean the system's own colours to the tree view. Sending them when
    // theme mode is off undoes theme colours set earlier.
    COLORREF clrBk = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    COLORREF clrLine = kDefaultLineColor;
    if (m_bVisualManagerStyle)
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        clrBk = pTheme->GetTreeControlBkColor(this);
        clrText = pTheme->GetTreeControlTextColor(this);
        clrLine = pTheme->GetTreeControlLineColor(this);
    }
    SendMessage(TVM_SETBKCOLOR, 0, LPARAM(clrBk));
    SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(clrText));
    SendMessage(TVM_SETLINECOLOR, 0, LPARAM(clrLine));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

LRESULT CZUVITreeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    UpdateColors();
    return 0;
}

LRESULT CZUVITreeCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    UpdateColors();
    return 0;
}

void CZUVITreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    if (pDraw == nullptr)
    {
        *pResult = -1;
        return;
    }
    *pResult = CDRF_DODEFAULT;
    if (!m_bVisualManagerStyle)
        return;
    switch (pDraw->nmcd.dwDrawStage)
    {
    // Without CDRF_NOTIFYITEMDRAW the control would not report its items, and the next case would
    // never run. The post-paint notice ends in the default branch.
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        break;
    case CDDS_ITEMPREPAINT:
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        const COLORREF clrBk = pTheme->GetTreeControlBkColor(this);
        const COLORREF clrText =
            IsWindowEnabled() ? pTheme->GetTreeControlTextColor(this) : pTheme->GetDisabledTextColor();
        const auto hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
        const UINT nState = UINT(SendMessage(TVM_GETITEMSTATE, WPARAM(hItem), TVIS_SELECTED | TVIS_DROPHILITED));
        // A selected item counts only while its highlight shows: with the focus elsewhere and no
        // TVS_SHOWSELALWAYS it takes the theme's colours like the rest. A drop target counts
        // regardless of focus.
        const BOOL bSelected =
            (nState & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0 &&
            (CWnd::GetFocus() == this || (nState & TVIS_DROPHILITED) != 0 || (GetStyle() & TVS_SHOWSELALWAYS) != 0);
        // A selected item keeps the platform's selection colours; the others take the theme's.
        if (!bSelected && clrBk != COLORREF(-1))
            pDraw->clrTextBk = clrBk;
        // A theme colour of -1 leaves the colour that the control put into the structure.
        if (!bSelected && clrText != COLORREF(-1))
            pDraw->clrText = clrText;
        break;
    }
    default:
        break;
    }
}
