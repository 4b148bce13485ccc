/*
 * Connects a static control to the info box renderer. Each paint translates the window's styles,
 * font and text into renderer settings and leaves behind the link and glyph rectangles, which
 * mouse, cursor, keyboard and tooltip handling then use as hit areas. Those rectangles are
 * therefore current only after a draw. When the text does not fit, the expand glyph appears and a
 * tooltip over it offers the full text. The tooltip is created on demand and released with the
 * window.
 */
#include "uilib/controls/dialogs/ZUVIInfoBoxCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIInfoBoxCtrl, CZUVIStatic)

BEGIN_MESSAGE_MAP(CZUVIInfoBoxCtrl, CZUVIStatic)
ON_WM_DESTROY()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIInfoBoxCtrl::OnNeedTipText)
ON_WM_SETCURSOR()
ON_WM_LBUTTONUP()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIInfoBoxCtrl::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace
{
constexpr UINT_PTR kExpandTool = 1;
constexpr UINT kInfoBoxTooltipType = 1;
}  // namespace

CZUVIInfoBoxCtrl::CZUVIInfoBoxCtrl()
{
    // Permits the glyph; the renderer still shows it only when the text is cut off.
    m_bShowExpandGlyph = TRUE;
}

void CZUVIInfoBoxCtrl::DoDraw(CRect& rectResult, CDC* pDC, BOOL bCalcOnly)
{
    const UINT nKind = Kind();
    // Translates the static styles into the renderer's alignment codes: 6 centres, 2 aligns right,
    // 0 starts at the left or top.
    m_nHorzAlign = nKind == SS_CENTER ? 6 : nKind == SS_RIGHT ? 2 : 0;
    m_nVertAlign = (GetStyle() & SS_CENTERIMAGE) != 0 ? 6 : 0;
    CZUVIInfoBoxRenderer::SetFont(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    CRect rectClient;
    GetClientRect(rectClient);
    CString strText;
    GetWindowText(strText);
    Draw(rectResult, pDC, rectClient, strText, m_strCaption, m_hIcon, bCalcOnly, m_bPrinting);
}

void CZUVIInfoBoxCtrl::OnDraw(CDC* pDC)
{
    COLORREF& clrText = CZUVIInfoBoxRenderer::m_clrText;
    // The colours are resolved for this paint alone and restored below, so that unset ones are
    // looked up again next time and follow a theme change.
    const COLORREF saved[] = {m_clrBackground, clrText, m_clrBorder, m_clrLink};
    // This value means that no background is filled, so text, border and link take the dialog's
    // and the system's colours instead of the theme's box colours.
    if (m_clrBackground == COLORREF(-1))
    {
        if (clrText == ColorUnset)
            clrText = GetTextColor();
        if (m_clrBorder == ColorUnset)
            m_clrBorder = ZUVIGlobalData.barShadowColor;
        if (m_clrLink == ColorUnset)
            m_clrLink = ZUVIGlobalData.hotLightColor;
    }
    else if (m_clrBackground == ColorUnset && m_bVisualManagerStyle)
    {
        CZUVIVisualManager::GetCurrentManager()->GetInfoBoxColors(this, m_clrBackground, clrText, m_clrBorder,
                                                                  m_clrLink);
    }

    CRect rectBox;
    DoDraw(rectBox, pDC, FALSE);
    // Without this style a static control lets the mouse through to its parent, and neither clicks
    // nor cursor requests would arrive. Whether it is needed is known only after the draw.
    if (!GetLinkRect().IsRectEmpty() || !GetExpandGlyphRect().IsRectEmpty())
        ModifyStyle(0, SS_NOTIFY);
    if (!GetExpandGlyphRect().IsRectEmpty() && m_pToolTip == nullptr)
        UpdateExpandToolTip(TRUE);

    m_clrBackground = saved[0];
    clrText = saved[1];
    m_clrBorder = saved[2];
    m_clrLink = saved[3];
    // The glyph moves with the box size and vanishes when the text fits, so the tooltip's area is
    // renewed at each paint.
    if (m_pToolTip != nullptr)
        m_pToolTip->SetToolRect(this, kExpandTool, GetExpandGlyphRect());
}

void CZUVIInfoBoxCtrl::UpdateExpandToolTip(BOOL bRecreate)
{
    if (bRecreate && !CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kInfoBoxTooltipType))
        return;
    // The text is requested when the tip is about to show, so later changes of the window text
    // need no update here.
    if (m_pToolTip != nullptr)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, GetExpandGlyphRect(), kExpandTool);
}

// Keeps the width and fits the height to the text wrapped at that width. The mode is ignored.
void CZUVIInfoBoxCtrl::SizeToContent(int)
{
    CRect rectBox;
    {
        CClientDC dc(this);
        DoDraw(rectBox, &dc, TRUE);
    }
    CRect rectOld;
    GetWindowRect(rectOld);
    SetWindowPos(nullptr, 0, 0, rectOld.Width(), rectBox.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rectNew;
    GetWindowRect(rectNew);
    // Repaints the taller of the old and new areas, so that a box shrinking from 120 to 80 pixels
    // also clears the 40 it gives up.
    rectNew.bottom = std::max(rectNew.bottom, rectOld.bottom);
    pParent->ScreenToClient(rectNew);
    pParent->RedrawWindow(rectNew, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

// --- input -----------------------------------------------------------------------------------------

BOOL CZUVIInfoBoxCtrl::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
        // Caught before the dialog's own key handling, where Enter would press the default button.
        if ((pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE) && m_bLinkFocused && !GetLinkRect().IsRectEmpty())
        {
            if (CWnd* pParent = GetParent())
                pParent->SendMessage(RUVO_INFOBOX_LINK_CLICKED, GetDlgCtrlID(), 0);
            return TRUE;
        }
        [[fallthrough]];
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
        // Relaying these messages lets the tooltip follow the mouse.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        break;
    }
    return CZUVIStatic::PreTranslateMessage(pMsg);
}

void CZUVIInfoBoxCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd* pOwner = GetOwner();
    // With no link the rectangle is empty and contains no point, so the click goes on to the base
    // class.
    if (GetLinkRect().PtInRect(point) && pOwner != nullptr)
    {
        pOwner->SendMessage(RUVO_INFOBOX_LINK_CLICKED, GetDlgCtrlID(), 0);
        return;
    }
    CZUVIStatic::OnLButtonUp(nFlags, point);
}

BOOL CZUVIInfoBoxCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    // The message carries no position, so the cursor's screen position is fetched and converted to
    // the client coordinates of the link rectangle.
    ScreenToClient(&point);
    if (GetLinkRect().PtInRect(point))
    {
        ::SetCursor(ZUVIGlobalData.LoadHandCursor());
        return TRUE;
    }
    return CZUVIStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIInfoBoxCtrl::SetLinkFocused(BOOL bFocused)
{
    m_bLinkFocused = bFocused;
    // Redraws at once because the focus frame is part of the box's own drawing.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

void CZUVIInfoBoxCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIStatic::OnSetFocus(pOldWnd);
    SetLinkFocused(TRUE);
}

void CZUVIInfoBoxCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIStatic::OnKillFocus(pNewWnd);
    SetLinkFocused(FALSE);
}

// --- tooltip ---------------------------------------------------------------------------------------

BOOL CZUVIInfoBoxCtrl::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    // The handler is mapped for a whole range of tool identifiers, so requests from other tooltips
    // are turned away here.
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    // The tooltip reads the text after this returns.
    static CString strTipText;
    GetWindowText(strTipText);
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(strTipText.GetString());
    *pResult = 0;
    return TRUE;
}

LRESULT CZUVIInfoBoxCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The parameter is tested as a bit mask: 3 includes this tooltip type, 2 does not. A box
    // without a glyph has nothing to renew.
    if ((wParam & kInfoBoxTooltipType) != 0 && !GetExpandGlyphRect().IsRectEmpty())
        UpdateExpandToolTip(TRUE);
    return 0;
}

void CZUVIInfoBoxCtrl::OnDestroy()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    // Frees the fonts derived for the caption and link and forgets the borrowed window font.
    CZUVIInfoBoxRenderer::SetFont(nullptr);
    CZUVIStatic::OnDestroy();
}
