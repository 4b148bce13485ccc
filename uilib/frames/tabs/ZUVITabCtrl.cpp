/*
 * Takes over the painting of the common tab control and leaves its items and layout alone. OnPaint
 * and OnPrintClient both end in OnDraw, which derives the page and the tab strip from the item
 * rectangles, frames the page and draws the tabs one by one, with DrawItemContent adding icon,
 * label and focus rectangle. OnPaint records the scroller's place in m_rectScroller, which limits
 * both the drawing of tabs and the search for the hot one. OnDraw records the strip in
 * m_rectTabsArea for the repaint after scrolling. With m_bVisualManagerStyle off, painting and
 * erasing go back to the common control.
 */
#include "uilib/frames/tabs/ZUVITabCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVITabCtrl, CTabCtrl)

namespace tab_ctrl
{
// The common control's own up-down child.
constexpr UINT kScrollerId = 1;
// Posted to itself once the common control has scrolled its tabs.
constexpr UINT kRedrawTabsArea = WM_USER + 101;
// The hot tab ends this far (DPI-scaled) before the scroller.
constexpr int kScrollerGap = 4;
}  // namespace tab_ctrl

// The scroller's notification is accepted from any id, as the scroller is not certain to carry
// kScrollerId.
BEGIN_MESSAGE_MAP(CZUVITabCtrl, CTabCtrl)
ON_WM_PAINT()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_WM_CANCELMODE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(WM_PRINT, &CZUVITabCtrl::OnPrint)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVITabCtrl::OnPrintClient)
ON_NOTIFY_EX_RANGE(UDN_DELTAPOS, 0, 0xFFFF, &CZUVITabCtrl::OnScrollerDeltaPos)
ON_MESSAGE(tab_ctrl::kRedrawTabsArea, &CZUVITabCtrl::OnRedrawTabsArea)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVITabCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVITabCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

CZUVITabCtrl::CZUVITabCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

// --- painting ---

void CZUVITabCtrl::OnPaint()
{
    // Has to be decided before CPaintDC is created: its BeginPaint validates the update region,
    // and the default painting would then find nothing to paint.
    if (!m_bVisualManagerStyle)
    {
        Default();
        return;
    }
    const DWORD dwStyle = GetStyle();
    // The common control creates its scroller by itself when a single row does not fit, so each
    // paint looks for it until it is found. A multiline control wraps its tabs into rows instead
    // and is not searched.
    if ((dwStyle & TCS_MULTILINE) == 0 && m_wndSpin.GetSafeHwnd() == nullptr)
    {
        // Some common-control versions give their scroller no id: it is then found by its class.
        HWND hSpin = ::GetDlgItem(GetSafeHwnd(), tab_ctrl::kScrollerId);
        if (hSpin == nullptr)
            hSpin = ::FindWindowEx(GetSafeHwnd(), nullptr, UPDOWN_CLASS, nullptr);
        if (hSpin != nullptr)
        {
            m_wndSpin.SubclassWindow(hSpin);
        }
    }
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dc, rectClient);
    // An empty rectangle stands for "no visible scroller": OnDraw then does not shorten the strip
    // and OnMouseMove does not block any tab.
    m_rectScroller.SetRectEmpty();
    if (m_wndSpin.GetSafeHwnd() != nullptr && m_wndSpin.IsWindowVisible())
    {
        m_wndSpin.GetWindowRect(m_rectScroller);
        ScreenToClient(m_rectScroller);
    }
    OnDraw(&memDC.GetDC(), rectClient, FALSE);
}

// Draws straight into the caller's DC. The scroller's place is the one the last OnPaint recorded,
// since it is not measured again here.
LRESULT CZUVITabCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!m_bVisualManagerStyle || (lParam & PRF_CLIENT) == 0)
        return Default();
    CRect rectClient;
    GetClientRect(rectClient);
    OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rectClient, TRUE);
    return 0;
}

BOOL CZUVITabCtrl::OnEraseBkgnd(CDC* pDC)
{
    // OnDraw covers the client area itself, starting with the parent's background, so erasing
    // first would only add flicker.
    return m_bVisualManagerStyle ? TRUE : CTabCtrl::OnEraseBkgnd(pDC);
}

// The order of drawing matters: parent background, page and its frame, then for each tab the fill,
// the content and last the border, so that neither fill nor content covers the border.
void CZUVITabCtrl::OnDraw(CDC* pDC, const CRect& rect, BOOL bPrinting)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const DWORD dwStyle = GetStyle();
    const BOOL bBottom = (dwStyle & TCS_BOTTOM) != 0;
    const BOOL bVertical = (dwStyle & TCS_VERTICAL) != 0;
    const BOOL bMultiLine = (dwStyle & TCS_MULTILINE) != 0;
    const BOOL bButtons = (dwStyle & TCS_BUTTONS) != 0;
    const BOOL bOwnerDrawn = (dwStyle & TCS_OWNERDRAWFIXED) != 0;
    // Separators are drawn only for horizontal flat buttons whose extended style asks for them.
    const BOOL bSeparators = bButtons && (dwStyle & TCS_FLATBUTTONS) != 0 && !bVertical &&
                             (SendMessage(TCM_GETEXTENDEDSTYLE) & TCS_EX_FLATSEPARATORS) != 0;

    ZUVIGlobalData.PaintParentBackground(this, pDC);

    const int nCount = GetItemCount();
    const BOOL bFarSide = bBottom;  // TCS_RIGHT shares the bit
    // The page starts as the whole rectangle and loses the side where the tabs are, up to the
    // innermost edge of any row. With top tabs in two rows ending at 20 and 40, the page starts at
    // 40. Without tabs it keeps the full rectangle.
    CRect rectPage = rect;
    for (int i = 0; i < nCount; ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (bVertical)
        {
            if (bFarSide)
                rectPage.right = i == 0 ? rectItem.left : std::min(rectPage.right, rectItem.left);
            else
                rectPage.left = i == 0 ? rectItem.right : std::max(rectPage.left, rectItem.right);
        }
        else if (bFarSide)
        {
            rectPage.bottom = i == 0 ? rectItem.top : std::min(rectPage.bottom, rectItem.top);
        }
        else
        {
            rectPage.top = i == 0 ? rectItem.bottom : std::max(rectPage.top, rectItem.bottom);
        }
    }
    // The strip is what the page leaves on the tab side. With a client area of 300 x 200 and top
    // tabs ending at 22, it covers y from 0 to 22.
    m_rectTabsArea = rect;
    if (bVertical)
    {
        rectPage.top += 2;
        rectPage.bottom -= 1;
        (bFarSide ? m_rectTabsArea.left : m_rectTabsArea.right) = bFarSide ? rectPage.right : rectPage.left;
    }
    else
    {
        rectPage.left += 2;
        if (!bMultiLine)
            rectPage.right -= 1;
        (bFarSide ? m_rectTabsArea.top : m_rectTabsArea.bottom) = bFarSide ? rectPage.bottom : rectPage.top;
    }

    const COLORREF clrBorder = pTheme->GetSpinButtonBorderColor(nullptr);
    if (!bButtons)
    {
        pTheme->OnFillTabCtrlBackground(pDC, this, rectPage, TRUE, FALSE);
        // Rectangle also fills with the selected brush; the null brush keeps the background
        // painted just before.
        CZUVIBrushSelector noBrush(*pDC, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH))));
        CPen penBorder(PS_SOLID, 1, clrBorder);
        CZUVIPenSelector pen(*pDC, &penBorder);
        pDC->Rectangle(rectPage);
    }

    // RestoreDC at the end undoes the pen, font, text mode, colour and clip region together. It
    // must run before penBorder is destroyed, because a pen may not be deleted while it is
    // selected into a DC.
    const int nSaved = pDC->SaveDC();
    CPen penBorder(PS_SOLID, 1, clrBorder);
    pDC->SelectObject(&penBorder);
    pDC->SelectObject(GetFont());
    pDC->SetBkMode(TRANSPARENT);
    // The colour for plain tabs; DrawItemContent asks for another only when a tab is selected,
    // hot, pressed or followed by a separator.
    pDC->SetTextColor(pTheme->GetTabCtrlTextColor(this, FALSE, FALSE, FALSE, FALSE));
    if (!bVertical && !bMultiLine)
    {
        // A single row can run on beneath the scroller, so its tabs are cut off a small gap before
        // it. Vertical and multiline controls are not clipped.
        CRect rectClip = m_rectTabsArea;
        if (!m_rectScroller.IsRectEmpty())
            rectClip.right = m_rectScroller.left - ZUVIGlobalUtils.ScaleForDpi(tab_ctrl::kScrollerGap);
        pDC->IntersectClipRect(rectClip);
    }

    const int nSelected = GetCurSel();
    for (int i = 0; i < nCount; ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        // When printing, the first tab beyond the edge ends the loop; on screen such a tab is
        // merely skipped by the intersection test below.
        if (bPrinting && (bVertical ? rectItem.top > rect.bottom : rectItem.left > rect.right))
            break;
        CRect rectTest;
        if (!rectTest.IntersectRect(rectItem, rect))
            continue;
        TCHAR text[256] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
        item.dwStateMask = TCIS_BUTTONPRESSED | TCIS_HIGHLIGHTED;
        item.pszText = text;
        // One less than the buffer, so the zeroed last character terminates the text even when a
        // long label is cut off.
        item.cchTextMax = 255;
        GetItem(i, &item);
        const BOOL bSelected = i == nSelected;
        const BOOL bHot = i == m_iHot;
        const BOOL bPressed = bButtons && (item.dwState & TCIS_BUTTONPRESSED) != 0;
        const BOOL bHighlighted = (item.dwState & TCIS_HIGHLIGHTED) != 0;
        const BOOL bSeparator = bSeparators && !bSelected && !bHot && !bPressed;
        // Buttons have no page to join, so they skip the resizing and the border below and leave
        // their face to the theme.
        if (bButtons)
        {
            pTheme->OnDrawTabCtrlTab(pDC, this, rectItem, i, bSelected, bHot, bPressed, bSeparator);
            DrawItemContent(pDC, i, rectItem, text, item.iImage, bOwnerDrawn, bSelected, bHot, bPressed, bHighlighted,
                            bSeparator);
            continue;
        }
        // The selected tab grows one pixel toward the page, while the others lose one pixel on
        // their outer edge, which makes the selected one stand out. With top tabs, the selected
        // bottom moves down by 1 and the other tops move down by 1.
        if (bSelected)
        {
            if (bVertical)
                (bFarSide ? rectItem.left : rectItem.right) += bFarSide ? -1 : 1;
            else
                (bFarSide ? rectItem.top : rectItem.bottom) += bFarSide ? -1 : 1;
            pTheme->OnFillTabCtrlBackground(pDC, this, rectItem, TRUE, FALSE);
        }
        else if (bVertical)
        {
            (bFarSide ? rectItem.right : rectItem.left) += bFarSide ? -1 : 1;
        }
        else
        {
            (bFarSide ? rectItem.bottom : rectItem.top) += bFarSide ? -1 : 1;
        }
        if (bHot && !bSelected)
            pTheme->OnFillTabCtrlBackground(pDC, this, rectItem, FALSE, TRUE);
        DrawItemContent(pDC, i, rectItem, text, item.iImage, bOwnerDrawn, bSelected, bHot, bPressed, bHighlighted,
                        bSeparator);
        pTheme->OnDrawTabCtrlBorder(pDC, this, rectItem, i, bSelected);
    }
    pDC->RestoreDC(nSaved);
}

void CZUVITabCtrl::DrawItemContent(CDC* pDC, int nItem, CRect rectItem, const CString& label, int nImage,
                                   BOOL bOwnerDrawn, BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bHighlighted,
                                   BOOL bSeparator)
{
    // Since OnDraw replaces the common control's painting, the owner-drawn item has to be
    // requested here, with the structure WM_DRAWITEM would carry. Icon, label and focus rectangle
    // are then DrawItem's business.
    if (bOwnerDrawn)
    {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_TAB;
        dis.CtlID = UINT(GetDlgCtrlID());
        dis.itemID = UINT(nItem);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState =
            (IsWindowEnabled() ? 0 : ODS_DISABLED) | (bHot ? ODS_HOTLIGHT : 0) | (m_bFocusRect ? 0 : ODS_NOFOCUSRECT);
        dis.hwndItem = GetSafeHwnd();
        dis.hDC = pDC->GetSafeHdc();
        dis.rcItem = rectItem;
        DrawItem(&dis);
        return;
    }
    const DWORD dwStyle = GetStyle();
    const BOOL bVertical = (dwStyle & TCS_VERTICAL) != 0;
    const BOOL bFarSide = (dwStyle & TCS_BOTTOM) != 0;
    // Measured with the control's font, which OnDraw selected into the DC beforehand.
    const CSize sizeLabel = label.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(label);
    HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST));
    int cxIcon = 0;
    int cyIcon = 0;
    const BOOL bIcon = nImage >= 0 && hImages != nullptr && ::ImageList_GetIconSize(hImages, &cxIcon, &cyIcon);
    int xText = rectItem.left + 6;
    if (bIcon)
    {
        CPoint ptIcon;
        if (!bVertical)
        {
            // Icon, a gap of 6 and label are centred as one group. In a tab 100 wide, an icon of
            // 16 and a label of 40 make 62, so the icon starts at 19 and the text at 41. If the
            // group is too wide it starts at 3 and the label is shortened with an ellipsis.
            const int nContent = label.IsEmpty() ? cxIcon : sizeLabel.cx + cxIcon + 6;
            ptIcon.x = rectItem.left + std::max(3, (rectItem.Width() - nContent) / 2);
            ptIcon.y = rectItem.top + (rectItem.Height() - cyIcon) / 2;
            xText = ptIcon.x + cxIcon + 6;
        }
        else
        {
            ptIcon.x = rectItem.left + (rectItem.Width() - cxIcon) / 2;
            // In a vertical tab the label runs along the height, so its text width is added to the
            // icon's height. Tabs on the right are read from the bottom up and count their start
            // from the bottom edge.
            const int nContent = label.IsEmpty() ? cyIcon : sizeLabel.cx + cyIcon + 6;
            const int nStart = std::max(0, (rectItem.Height() - nContent) / 2);
            ptIcon.y = bFarSide ? rectItem.bottom - nStart - cyIcon : rectItem.top + nStart;
        }
        ::ImageList_Draw(hImages, nImage, pDC->GetSafeHdc(), ptIcon.x, ptIcon.y,
                         ILD_TRANSPARENT | (bHighlighted ? ILD_SELECTED : 0));
    }
    if (!label.IsEmpty())
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        CZUVITextColorSelector textColor(*pDC);
        if (bSelected || bHot || bPressed || bSeparator)
        {
            const COLORREF clrText = pTheme->GetTabCtrlTextColor(this, bSelected, bHot, bPressed, bSeparator);
            // COLORREF(-1) from the theme means no colour of its own; the one OnDraw set stays.
            if (clrText != COLORREF(-1))
                textColor.Set(clrText);
        }
        if (!bVertical)
        {
            CRect rectText = rectItem;
            // In a tab narrower than its icon the text would start beyond the right edge; this
            // leaves an empty rectangle instead of an inverted one.
            rectText.left = std::min(xText, int(rectItem.right));
            pDC->DrawText(label, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
        else
        {
            // Repeats the icon's centring so that the text follows it. In a tab 100 high with a 16
            // pixel icon and a label 40 long, nStart is 19 + 22 = 41. ExtTextOut only sets the
            // starting point; the direction of the text comes from the selected font.
            const int nContent = sizeLabel.cx + (bIcon ? cyIcon + 6 : 0);
            const int nStart = std::max(0, (rectItem.Height() - nContent) / 2) + (bIcon ? cyIcon + 6 : 0);
            const int x = rectItem.left + (rectItem.Width() - sizeLabel.cy) / 2;
            const int y = bFarSide ? rectItem.bottom - nStart : rectItem.top + nStart;
            pDC->ExtTextOut(x, y, ETO_CLIPPED, rectItem, label, nullptr);
        }
    }
    // Only the control's own focus counts, not that of a window inside a page.
    if (m_bFocusRect && bSelected && ::GetFocus() == GetSafeHwnd())
    {
        CRect rectFocus = rectItem;
        const int nInset = ZUVIGlobalUtils.ScaleForDpi(2);
        rectFocus.left += nInset;
        rectFocus.top += nInset;
        rectFocus.right -= nInset;
        pDC->DrawFocusRect(rectFocus);
    }
}

// --- the border ---

void CZUVITabCtrl::OnNcPaint()
{
    // The default handler draws the standard frame first, and the theme then paints its border
    // over it.
    Default();
    if (m_bVisualManagerStyle && ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0))
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(this);
}

LRESULT CZUVITabCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // The default handling of WM_PRINT sends WM_PRINTCLIENT for the client part, which arrives in
    // OnPrintClient. The themed border has to follow it to end up on top.
    const LRESULT lResult = Default();
    if (m_bVisualManagerStyle && (lParam & PRF_NONCLIENT) != 0 &&
        ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0))
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The DC of WM_PRINT has its origin at the window's corner, so the screen position is
        // taken out.
        rectWindow.OffsetRect(-rectWindow.TopLeft());
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                                     rectWindow, this, FALSE);
    }
    return lResult;
}

// --- the hot tab ---

void CZUVITabCtrl::SetHotTab(int nTab)
{
    if (nTab == m_iHot)
        return;
    for (int i : {m_iHot, nTab})
    {
        CRect rectItem;
        if (i >= 0 && GetItemRect(i, rectItem))
            InvalidateRect(rectItem);
    }
    m_iHot = nTab;
    UpdateWindow();
}

void CZUVITabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CTabCtrl::OnMouseMove(nFlags, point);
    if (!m_bVisualManagerStyle || (nFlags & MK_RBUTTON) != 0)
        return;
    TCHITTESTINFO hit{};
    hit.pt = point;
    int nTab = HitTest(&hit);
    if (!m_rectScroller.IsRectEmpty())
    {
        const int nGap = ZUVIGlobalUtils.ScaleForDpi(tab_ctrl::kScrollerGap);
        // Tabs continue beneath the scroller and would still be hit there. The zone is widened by
        // the same gap OnDraw leaves free: with a scroller from 200 to 230 and a gap of 4, x from
        // 196 to 234 makes no tab hot.
        if (point.x >= m_rectScroller.left - nGap && point.x <= m_rectScroller.right + nGap)
            nTab = -1;
    }
    SetHotTab(nTab);
    // Windows reports the leave once per request, so tracking is requested on the first move and
    // again only after OnMouseLeave has reset the flag.
    if (!m_bTracked)
    {
        m_bTracked = TRUE;
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        ::TrackMouseEvent(&track);
    }
}

void CZUVITabCtrl::OnMouseLeave()
{
    CTabCtrl::OnMouseLeave();
    if (!m_bVisualManagerStyle)
        return;
    m_bTracked = FALSE;
    SetHotTab(-1);
}

void CZUVITabCtrl::OnCancelMode()
{
    CTabCtrl::OnCancelMode();
    SetHotTab(-1);
}

void CZUVITabCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CTabCtrl::OnRButtonDown(nFlags, point);
    SetHotTab(-1);
}

// --- scrolling and theme changes ---

BOOL CZUVITabCtrl::OnScrollerDeltaPos(UINT, NMHDR*, LRESULT* pResult)
{
    // The tabs are about to move beneath the mouse, so the old index would highlight the wrong
    // place.
    SetHotTab(-1);
    *pResult = 0;
    // The notification comes before the tabs scroll, so repainting now would show the old
    // positions. The posted message is handled after the scroll is done.
    PostMessage(tab_ctrl::kRedrawTabsArea);
    // FALSE lets the notification go on to other handlers.
    return FALSE;
}

LRESULT CZUVITabCtrl::OnRedrawTabsArea(WPARAM, LPARAM)
{
    // Scrolling moves only the tabs, so the strip recorded by the last OnDraw is enough and the
    // page is spared.
    RedrawWindow(m_rectTabsArea);
    return 0;
}

LRESULT CZUVITabCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    // The scroller is a window of its own and has to switch together with the control, or the two
    // would be painted in different styles.
    if (m_wndSpin.GetSafeHwnd() != nullptr)
        m_wndSpin.SendMessage(RUVO_ONSETCONTROLVMMODE, wParam);
    // RDW_FRAME includes the border, which OnNcPaint draws and a client repaint would leave in the
    // old style.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}

LRESULT CZUVITabCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}
