/*
 * Measures, places and paints a pop-up over one item and hands the mouse input it receives to its
 * owner. CreateForOwner comes first, since Track does nothing without a window. Track keeps the
 * item's rectangle and text, measures the text, and then either hides the tip or moves it over the
 * item and repaints it. OnPaint works from that kept state and shares the draw format, font and
 * margin with the measuring, so the text fits the size chosen. Hide leaves the kept state alone
 * while Deactivate clears it, and Track's early return depends on that difference.
 */
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"

#include "platform/mfc/MfcGdi.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIInplaceToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CZUVIInplaceToolTipCtrl, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_MOUSEWHEEL, &CZUVIInplaceToolTipCtrl::OnMouseWheelMessage)
ON_MESSAGE(WM_SETFONT, &CZUVIInplaceToolTipCtrl::OnSetFont)
END_MESSAGE_MAP()

namespace
{
// Uses the monitor nearest the point, so a tip on a second monitor stays there; if the query
// fails, SPI_GETWORKAREA gives the primary monitor's area.
CRect InplaceTipWorkArea(CPoint point)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return CRect(info.rcWork);
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

// Moves [start, end) into [low, high) along one axis, keeping its length where it fits.
void KeepSpanInside(LONG& start, LONG& end, LONG low, LONG high)
{
    // Within 0 to 1920, a span of 1800 to 2000 becomes 1720 to 1920, and one of -30 to 70 becomes
    // 0 to 100. A span longer than the range is cut down to the range.
    const LONG length = end - start;
    if (length > high - low)
    {
        start = low;
        end = high;
    }
    else if (end > high)
    {
        end = high;
        start = high - length;
    }
    else if (start < low)
    {
        start = low;
        end = low + length;
    }
}

BOOL IsForwardedMouseMessage(UINT message)
{
    // WM_MOUSEMOVE lies just below the range and so is tested on its own; the range covers the
    // button messages and both wheels.
    return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= 0x20E);
}
}  // namespace

BOOL CZUVIInplaceToolTipCtrl::CreateForOwner(CWnd* pOwner)
{
    // The pointer is kept but not owned, and later calls use it, so the owner must outlive its use
    // here. The window starts hidden and empty until Track sizes it.
    m_pOwner = pOwner;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateEx(0, lpszClass, L"", WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0);
}

UINT CZUVIInplaceToolTipCtrl::GetDrawFormat(BOOL bMeasure) const
{
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text starts at the top of its
    // rectangle. DT_END_ELLIPSIS shows when the work area has cut a very long single-line tip.
    UINT nFormat = IsMultiLineText() ? DT_EDITCONTROL | DT_NOPREFIX | DT_NOCLIP | DT_WORDBREAK | DT_VCENTER |
                                           (m_bCentered ? DT_CENTER : 0)
                                     : DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    return bMeasure ? nFormat | DT_CALCRECT : nFormat;
}

HFONT CZUVIInplaceToolTipCtrl::GetTipFont() const
{
    // A font received through WM_SETFONT still belongs to its sender and a stock font needs no
    // deleting, so neither is freed here.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

CRect CZUVIInplaceToolTipCtrl::KeepOnWorkArea(CRect rect, const CRect& rectWork) const
{
    KeepSpanInside(rect.left, rect.right, rectWork.left, rectWork.right);
    KeepSpanInside(rect.top, rect.bottom, rectWork.top, rectWork.bottom);
    return rect;
}

BOOL CZUVIInplaceToolTipCtrl::Track(const CRect& rectItem, const CString& strText, BOOL bHideIfFits)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // Repeated calls for the same item, as on mouse moves, cost nothing. After Hide the item still
    // matches, so the tip stays hidden until Deactivate or a different item or text.
    if (rectItem == m_rectItem && strText == m_strText)
        return TRUE;
    m_rectItem = rectItem;
    m_strText = strText;
    const CRect rectWork = InplaceTipWorkArea(rectItem.TopLeft());

    CSize size;
    BOOL bFits = FALSE;
    {
        // The inner block gives back the font and the DC before the window is moved and painted.
        CClientDC dc(this);
        CZUVIFontSelector font(dc, CFont::FromHandle(GetTipFont()));
        if (IsMultiLineText())
        {
            // DT_CALCRECT wraps at the width passed in: centred text keeps to the item's width,
            // other text may use the whole work area.
            CRect rectText = m_bCentered ? rectItem : rectWork;
            dc.DrawText(m_strText, rectText, GetDrawFormat(TRUE));
            size = CSize(rectText.Width() + 2 * m_nTextMargin, rectText.Height() + 2 * m_nTextMargin);
            bFits = rectText.Height() < rectItem.Height();
        }
        else
        {
            size = CSize(dc.GetTextExtent(m_strText).cx + 2 * m_nTextMargin, rectItem.Height());
            CRect rectOwner;
            if (m_pOwner != nullptr)
                m_pOwner->GetClientRect(rectOwner);
            // An item wider than its owner's client area is cut off by the owner, so the smaller
            // width counts. Text of 180 with margins of 10 needs 200: an item 300 wide in an owner
            // 150 wide does not fit it.
            const int nRoom = m_pOwner != nullptr ? std::min(rectItem.Width(), rectOwner.Width()) : rectItem.Width();
            bFits = nRoom >= size.cx;
        }
    }
    if (bHideIfFits && bFits)
    {
        // Clearing the kept item, not just hiding, makes the next Track for it measure again.
        Deactivate();
        return FALSE;
    }

    CRect rectTip(rectItem.left, rectItem.top, rectItem.left + size.cx, rectItem.top + size.cy);
    // In a right-to-left owner the tip keeps the item's right edge and grows to the left.
    if (m_pOwner != nullptr && (m_pOwner->GetExStyle() & WS_EX_LAYOUTRTL))
        rectTip.SetRect(rectItem.right - size.cx, rectTip.top, rectItem.right, rectTip.bottom);
    // Only multi-line text can be lower than the item; the tip then takes the item's full height
    // to cover it.
    if (size.cy < rectItem.Height())
    {
        rectTip.top = rectItem.top;
        rectTip.bottom = rectItem.bottom;
    }
    rectTip = KeepOnWorkArea(rectTip, rectWork);

    // The window is moved before it is shown, so it does not appear at its old place. Invalidate
    // is needed because a visible tip of unchanged size would otherwise keep the old text.
    SetWindowPos(&CWnd::wndTopMost, rectTip.left, rectTip.top, rectTip.Width(), rectTip.Height(),
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate();
    UpdateWindow();
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

void CZUVIInplaceToolTipCtrl::Deactivate()
{
    m_strText.Empty();
    m_rectItem.SetRectEmpty();
    Hide();
}

void CZUVIInplaceToolTipCtrl::Hide()
{
    if (GetSafeHwnd() != nullptr)
        ShowWindow(SW_HIDE);
}

BOOL CZUVIInplaceToolTipCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area, so erasing first would only add flicker.
    return TRUE;
}

void CZUVIInplaceToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);

    CZUVIToolTipParams params;
    if (m_bUseTheme)
        CZUVIVisualManager::GetCurrentManager()->GetToolTipParams(params, nullptr);
    COLORREF clrText = params.m_clrText == COLORREF(-1) ? ::GetSysColor(COLOR_INFOTEXT) : params.m_clrText;
    COLORREF clrBorder = params.m_clrBorder == COLORREF(-1) ? ::GetSysColor(COLOR_INFOTEXT) : params.m_clrBorder;

    if (params.m_clrFill == COLORREF(-1))
    {
        // The theme's fill takes a tooltip control as an argument; this one has no window and
        // merely fills that place.
        CZUVIToolTipCtrl windowless;
        CRect rectFill = rectClient;
        rectFill.InflateRect(1, 1);
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        // Without the theme the base theme's own fill is used, not the current theme's.
        if (m_bUseTheme)
            pTheme->OnFillToolTip(&dc, &windowless, rectFill, clrText, clrBorder);
        else
            pTheme->CZUVIVisualManager::OnFillToolTip(&dc, &windowless, rectFill, clrText, clrBorder);
    }
    else if (params.m_clrFillGradient == COLORREF(-1))
    {
        dc.FillSolidRect(rectClient, params.m_clrFill);
    }
    else
    {
        CZUVIDrawManager(dc).FillGradientAngle(rectClient, params.m_clrFillGradient, params.m_clrFill,
                                               params.m_nGradientAngle == -1 ? 90 : params.m_nGradientAngle);
    }
    dc.Draw3dRect(rectClient, clrBorder, clrBorder);

    CZUVIFontSelector font(dc, CFont::FromHandle(GetTipFont()), clrText, TRUE);
    CRect rectText = rectClient;
    if (IsMultiLineText())
    {
        rectText.DeflateRect(m_nTextMargin, m_nTextMargin);
        if (rectText.Height() < m_rectItem.Height() && !m_bMultiLine)
            rectText.top += (m_rectItem.Height() - rectText.Height()) / 2;
    }
    else
    {
        rectText.DeflateRect(m_nTextMargin, 0);
    }
    dc.DrawText(m_strText, rectText, GetDrawFormat(FALSE));
}

LRESULT CZUVIInplaceToolTipCtrl::OnMouseWheelMessage(WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        return m_pOwner->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    return Default();
}

LRESULT CZUVIInplaceToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The tip is repainted but not resized: the new font is measured at the next Track that gets
    // past its early return.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0)
    {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

BOOL CZUVIInplaceToolTipCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (!IsForwardedMouseMessage(pMsg->message) || m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr)
        return CWnd::PreTranslateMessage(pMsg);
    // A click or a wheel turn hides the tip before the owner handles it; a plain move leaves it
    // up.
    if (pMsg->message != WM_MOUSEMOVE)
        Hide();
    // Wheel messages carry screen coordinates already; the others are the tip's client coordinates.
    CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    // The casts to short keep coordinates left of or above the origin negative: 0xFFF6 is -10, not
    // 65526.
    if (pMsg->message != WM_MOUSEWHEEL && pMsg->message != WM_MOUSEHWHEEL)
        MapWindowPoints(m_pOwner, &point, 1);
    m_pOwner->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(point.x, point.y));
    return TRUE;
}
