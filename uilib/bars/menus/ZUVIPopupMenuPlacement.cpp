// Where a popup menu opens and how large it is: its size from the bar's content and the bands
// around it, kept inside the work area of its monitor by flipping sides and by scrolling, and the
// item area inside the window.

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace popup_menu_placement
{
// Computes the size and screen position of a popup menu and then divides its client area among
// bands and the item bar. RecalcLayout drives the work: it measures the content, adds the bands,
// places the menu beside its button, fits it into the work area and applies the result to the
// window. The steps share m_ptLocation, m_nDropDirection and the scrolling flags, so each one
// builds on what the earlier ones left there. In right-to-left layout m_ptLocation.x is the menu's
// right edge, otherwise its left. UpdateItemArea runs last, because it divides the client area
// that the final window size gives.
constexpr int kTearOffCaptionHeight = 10;

// AddExtraBands reserves this height and UpdateItemArea cuts the same height out again, so both
// must go on asking here. The band is taller when a minimum width is set, which is also when the
// width can be dragged by a corner.
int GripperHeight(int nMinResizeWidth)
{
    return ZUVIGlobalUtils.ScaleForDpi(nMinResizeWidth != 0 ? 12 : 9);
}
}  // namespace popup_menu_placement

using namespace popup_menu_placement;

CRect CZUVIPopupMenu::GetMonitorWorkArea() const
{
    CRect rectWork;
    MONITORINFO info{};
    // GetMonitorInfoW fails unless cbSize holds the size of the structure.
    info.cbSize = sizeof(info);
    // The monitor nearest to the menu's point is used, so a point off every screen still gives a
    // work area. If the query fails, the primary monitor's work area stands in.
    HMONITOR hMonitor = ::MonitorFromPoint(m_ptLocation, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    // The offset lowers the top limit for every later fitting step, which all measure against this
    // rectangle.
    rectWork.top += m_nTopOffset;
    return rectWork;
}

// On FALSE the rectangle has not been converted to screen coordinates, so callers may use it only
// after TRUE.
BOOL CZUVIPopupMenu::GetParentButtonScreenRect(CRect& rect) const
{
    CWnd* pWnd = GetParentButtonRect(rect);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    pWnd->ClientToScreen(rect);
    return TRUE;
}

void CZUVIPopupMenu::RecalcLayout(BOOL bNotify)
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::RecalcLayout(bNotify);
        return;
    }
    // The flag stops re-entry: ApplyPlacement resizes the window, and the size message that
    // follows must not start or use a half-finished placement.
    if (m_bInPlacement || GetMenuBar()->GetSafeHwnd() == nullptr)
        return;
    m_bInPlacement = TRUE;

    const CRect rectWork = GetMonitorWorkArea();
    const int nBorder = GetBorderSize();
    const BOOL bRtl = IsRtl();

    if (m_bResizeTracking)
    {
        // A dragged menu grows away from its fixed point, leftwards in right-to-left layout, so
        // only the room on that side counts. With the point at 1500 and the work area ending at
        // 1920, a border of 2 limits the width to 420 - 4 = 416.
        const int nSpaceX = bRtl ? m_ptLocation.x - rectWork.left : rectWork.right - m_ptLocation.x;
        m_UserSize.cx = std::min(int(m_UserSize.cx), nSpaceX - 2 * nBorder);
        m_UserSize.cy = std::min(int(m_UserSize.cy), int(rectWork.bottom - m_ptLocation.y) - 2 * nBorder);
    }
    if (m_bClipToMonitor)
    {
        // The inner max keeps the upper bound from falling below the lower one, a case in which
        // std::clamp is undefined.
        m_ptLocation.x =
            std::clamp(int(m_ptLocation.x), int(rectWork.left), std::max(int(rectWork.left), int(rectWork.right) - 1));
        // Only a menu without a parent button is clamped vertically here. One with a button keeps
        // its y, since the fitting steps below move it relative to that button.
        if (m_pParentButton == nullptr)
            m_ptLocation.y = std::clamp(int(m_ptLocation.y), int(rectWork.top),
                                        std::max(int(rectWork.top), int(rectWork.bottom) - 1));
    }

    CSize size = AddExtraBands(CalcMenuSize(rectWork, nBorder), nBorder);
    const BOOL bScrollBarAdded = m_bScrollable && m_bShowScrollBar && !m_bUserSized && !m_bResizeTracking;

    PlaceBesideMenuBarButton(rectWork, size, bRtl);

    CRect rectAligned;
    CZUVIPopupMenu* pParentMenu = GetParentMenu();
    // The button's rectangle is asked for last, so rectAligned is filled only when all the other
    // conditions hold. It may be read only when bAligned is TRUE.
    const BOOL bAligned = CZUVIVisualManager::GetCurrentManager()->IsPopupMenuParentRedrawn() &&
                          pParentMenu != nullptr && pParentMenu->m_bFloatingBarCaption && !m_bFloatingBarCaption &&
                          GetParentButtonScreenRect(rectAligned);
    if (bAligned)
        m_ptLocation.x = bRtl ? rectAligned.right : rectAligned.left;

    if (m_bClipToMonitor)
    {
        FlipHorizontally(rectWork, size, bRtl);
        // FitVertically leaves the top at or below the work area's top, so FitAtTop acts only on a
        // menu that began too high, such as one dropped above its button without enough room
        // there.
        if (m_ptLocation.y + size.cy > rectWork.bottom)
            FitVertically(rectWork, size, nBorder, bAligned, rectAligned);
        if (m_ptLocation.y < rectWork.top)
            FitAtTop(rectWork, size);
    }
    // The vertical fitting can turn scrolling on after the width was measured, and the scroll bar
    // then needs its own width. A size chosen by the user is left as it is.
    if (m_bScrollable && m_bShowScrollBar && !bScrollBarAdded && !m_bUserSized && !m_bResizeTracking)
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);

    ApplyPlacement(size, bRtl);
    // The flag must be cleared before UpdateItemArea, which returns at once while it is set.
    m_bInPlacement = FALSE;
    UpdateItemArea();
}

CSize CZUVIPopupMenu::CalcMenuSize(const CRect&, int nBorder)
{
    // A size set by dragging is the whole size already, bands included, so neither this method nor
    // AddExtraBands adds to its height for the gripper, the tear-off caption or the height limit.
    if (m_bUserSized || m_bResizeTracking)
        return m_UserSize;
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    CSize size = pBar->CalcContentSize();
    size.cy += 2 * nBorder;
    // Borders and scroll bar widen the menu only when the content is wider than the bar's minimum
    // width; at or below it the measured width is kept.
    if (size.cx > pBar->GetMinWidth())
    {
        size.cx += 2 * nBorder;
        if (m_bScrollable && m_bShowScrollBar)
            size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    if (m_nLogoSize > 0)
    {
        if (m_nLogoLocation == LogoLeft || m_nLogoLocation == LogoRight)
            size.cx += m_nLogoSize;
        else
            size.cy += m_nLogoSize;
    }
    // The extra area lies below the items: it adds its full height, but widens the menu only if it
    // is wider than what is there.
    if (m_sizeExtra.cy > 0)
    {
        size.cx = std::max(int(size.cx), int(m_sizeExtra.cx) + 2 * nBorder);
        size.cy += m_sizeExtra.cy;
    }
    return size;
}

CSize CZUVIPopupMenu::AddExtraBands(CSize size, int nBorder)
{
    if (m_pOwnerObject != nullptr)
        size.cy += ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME) + 5;
    const int nTearOff = ZUVIGlobalUtils.ScaleForDpi(kTearOffCaptionHeight);
    if (m_pParentButton != nullptr && m_pParentButton->HasTearOffId() && !CZUVIToolBar::IsCustomizeMode())
    {
        // The strip is set even for a user-sized menu, because GetItemArea subtracts its height in
        // either case; only the growth of the window is skipped.
        m_rectTearOffCaption = CRect(nBorder, nBorder, size.cx - nBorder, nBorder + nTearOff);
        if (!m_bUserSized && !m_bResizeTracking)
            size.cy += nTearOff;
        EnsureTearOffTooltip();
    }
    else
        m_rectTearOffCaption.SetRectEmpty();
    if (m_nMaxHeight > 0 && size.cy > m_nMaxHeight && !m_bUserSized && !m_bResizeTracking)
    {
        const int nRow = std::max(1, GetItemRowHeight());
        // The limit is rounded down to whole rows so that no item is cut. With a limit of 200, a
        // border of 2 and rows of 22, (200 - 4 - 2) / 22 gives 8 rows and a height of 4 + 176 + 2
        // = 182. At least one row remains however small the limit is.
        const int nRows = std::max(1, (m_nMaxHeight - 2 * nBorder - 2) / nRow);
        size.cy = nBorder * 2 + nRows * nRow + 2;
        m_bScrollable = TRUE;
    }
    // The gripper comes after the height limit, so it adds to a limited menu instead of costing it
    // a row.
    if (m_bResizable && !m_bUserSized && !m_bResizeTracking)
        size.cy += GripperHeight(m_nMinResizeWidth);
    return size;
}

// A floating menu bar whose rows wrap tells on which side of its button the menu opens.
void CZUVIPopupMenu::PlaceBesideMenuBarButton(const CRect& rectWork, CSize size, BOOL bRtl)
{
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIMenuBar, GetParentToolBar());
    CRect rectButton;
    if (pMenuBar == nullptr || !GetParentButtonScreenRect(rectButton))
        return;
    switch (pMenuBar->GetDropSide(m_pParentButton))
    {
    case CZUVIMenuBar::DropAbove:
        // The menu ends one pixel inside the button's top edge. With a start y of 500, a button
        // from 480 to 500 and a height of 200, y becomes 281 and the bottom 481.
        m_ptLocation.y = m_ptStartLocation.y + rectButton.top - rectButton.bottom - size.cy + 1;
        m_nDropDirection = DropTop;
        break;
    case CZUVIMenuBar::DropRight:
        m_ptLocation.x += bRtl ? -rectButton.Width() : rectButton.Width();
        m_ptLocation.y = rectButton.top;
        m_nDropDirection = DropRight;
        break;
    case CZUVIMenuBar::DropLeft:
        // The start point is used rather than the current one, and the width moves x to the far
        // edge: the left edge normally, the right edge in right-to-left layout.
        m_ptLocation.x = m_ptStartLocation.x + (bRtl ? size.cx : -size.cx);
        m_ptLocation.y = rectButton.top;
        m_nDropDirection = DropLeft;
        if (m_bClipToMonitor)
        {
            // Clamping works on the true left edge, so a right-to-left x is converted here and
            // back afterwards. A menu that had to be moved no longer sits against its button,
            // hence no drop direction.
            const int nLeft = bRtl ? m_ptLocation.x - size.cx : m_ptLocation.x;
            if (nLeft < rectWork.left || nLeft + size.cx > rectWork.right)
            {
                const int nClamped =
                    std::clamp(nLeft, int(rectWork.left), std::max(int(rectWork.left), int(rectWork.right - size.cx)));
                m_ptLocation.x = bRtl ? nClamped + size.cx : nClamped;
                m_nDropDirection = DropNone;
            }
        }
        break;
    default:
        break;
    }
}

// Top-level menus of a horizontal menu bar keep telling the themes which way they dropped.
BOOL CZUVIPopupMenu::IsOnHorizontalMenuBar() const
{
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIMenuBar, GetParentToolBar());
    return pMenuBar != nullptr && pMenuBar->IsHorizontal();
}

void CZUVIPopupMenu::FlipHorizontally(const CRect& rectWork, CSize size, BOOL bRtl)
{
    // Each layout checks only the side towards which the menu extends. A right-aligned menu in
    // left-to-right layout is not flipped at all.
    const BOOL bCrosses =
        bRtl ? m_ptLocation.x - size.cx < rectWork.left : !m_bRightAlign && m_ptLocation.x + size.cx > rectWork.right;
    if (!bCrosses)
        return;
    CZUVIPopupMenu* pParentMenu = GetParentMenu();
    CZUVIToolBar* pParentBar = GetParentToolBar();
    CRect rectButton;
    // A sub-menu flips to the other side of its parent menu. A menu of a horizontal bar, or one
    // without a button rectangle, slides to one pixel inside the work area's edge, and a menu of a
    // vertical bar goes to the other side of its button.
    if (pParentMenu != nullptr)
    {
        CRect rectParent;
        pParentMenu->GetWindowRect(rectParent);
        rectParent.right -= pParentMenu->m_nShadowDepth;
        m_ptLocation.x = bRtl ? rectParent.right + size.cx : rectParent.left - size.cx;
        m_nDropDirection = bRtl ? DropRight : DropLeft;
    }
    else if (pParentBar == nullptr || pParentBar->IsHorizontal() || !GetParentButtonScreenRect(rectButton))
    {
        m_ptLocation.x = bRtl ? rectWork.left + 1 + size.cx : rectWork.right - size.cx - 1;
        m_nDropDirection = DropNone;
    }
    else
    {
        m_ptLocation.x = bRtl ? rectButton.right + size.cx
                              : std::min(int(rectButton.left - size.cx), int(rectWork.right - size.cx - 1));
        m_nDropDirection = DropLeft;
    }

    const int nLeft = bRtl ? m_ptLocation.x - size.cx : m_ptLocation.x;
    // The flipped side may lack room too. With a parent menu at 200, a width of 300 and a work
    // area from 0, the left edge would be -100; it becomes 0 and the menu overlaps its parent.
    const int nClamped =
        std::clamp(nLeft, int(rectWork.left), std::max(int(rectWork.left), int(rectWork.right - size.cx)));
    if (nClamped != nLeft)
    {
        m_ptLocation.x = bRtl ? nClamped + size.cx : nClamped;
        m_nDropDirection = DropNone;
    }
    if (!m_bAnimationDisabled)
    {
        const int nKind = GetAnimationKind();
        if (nKind == Unfold || nKind == Fade)
            m_bGrowFromLeft = FALSE;
        if (nKind == Fade)
            m_bGrowFromTop = FALSE;
    }
}

void CZUVIPopupMenu::FitVertically(const CRect& rectWork, CSize& size, int nBorder, BOOL bAlignedWithParent,
                                   const CRect& rectParentAligned)
{
    // The menu is expected to open upwards now, which makes its top the free edge: the gripper and
    // the start of the growth move with it. The branch that keeps the menu below its button undoes
    // both.
    if (m_bResizable)
        m_bGripperAtTop = TRUE;
    m_bGrowFromTop = FALSE;

    CRect rectButton;
    const BOOL bSideways = m_nDropDirection == DropRight || m_nDropDirection == DropLeft;
    if (!bSideways && GetParentButtonScreenRect(rectButton))
    {
        // Takes the space above the button if the whole menu fits there. With a work area from 0
        // to 1040 and a button from 900 to 920, a menu 300 high goes to 600, while one 950 high
        // would need -50 and has to be cut.
        const int nAbove = rectButton.top - size.cy;
        if (nAbove >= rectWork.top)
        {
            m_ptLocation.y = nAbove;
            m_nDropDirection = IsOnHorizontalMenuBar() ? DropTop : DropNone;
        }
        else
        {
            CZUVIToolBar* pParentBar = GetParentToolBar();
            const BOOL bTopLevelOfHorzBar = GetParentMenu() == nullptr && pParentBar != nullptr &&
                                            pParentBar->IsHorizontal() && m_pRibbonElement == nullptr;
            // Both sides are measured from the button's top: 1040 - 900 = 140 below against 900
            // above, so the upper side wins and the menu gets y 0 and height 900. A menu that
            // already scrolls stays below, unless it is a top-level menu of a horizontal bar
            // without a ribbon element.
            const BOOL bTakeTop = (rectWork.bottom - rectButton.top < rectButton.top - rectWork.top) &&
                                  (!m_bScrollable || bTopLevelOfHorzBar);
            if (bTakeTop)
            {
                m_ptLocation.y = rectWork.top;
                size.cy = rectButton.top - rectWork.top;
                m_nDropDirection = DropNone;
            }
            else
            {
                size.cy = rectWork.bottom - m_ptLocation.y;
                m_bGrowFromTop = TRUE;
                m_bGripperAtTop = FALSE;
            }
            m_bScrollable = TRUE;
            m_bHeightClipped = TRUE;
        }
    }
    else if (bAlignedWithParent)
        m_ptLocation.y = rectParentAligned.bottom - size.cy - 1;
    else
    {
        // The menu's bottom goes to its former top. A sub-menu is then lowered by a row and two
        // borders: from y 1000, with height 300, row 22 and border 2, it comes to 726 and ends at
        // 1026.
        m_ptLocation.y -= size.cy;
        if (GetParentMenu() != nullptr)
            m_ptLocation.y += GetItemRowHeight() + 2 * nBorder;
    }

    // Moving up can overshoot the top, so the top is fixed first and the height is cut afterwards
    // against the bottom. In the other order the cut would be measured from a wrong y.
    if (m_ptLocation.y < rectWork.top)
    {
        m_ptLocation.y = rectWork.top;
        m_nDropDirection = DropNone;
    }
    if (m_ptLocation.y + size.cy > rectWork.bottom)
    {
        size.cy = rectWork.bottom - m_ptLocation.y;
        m_bScrollable = TRUE;
        m_bHeightClipped = TRUE;
    }
}

void CZUVIPopupMenu::FitAtTop(const CRect& rectWork, CSize& size)
{
    CRect rectButton;
    // Only a top-level menu returns to the underside of its button; a sub-menu starts at the top
    // of the work area.
    const BOOL bBelowButton = GetParentMenu() == nullptr && GetParentButtonScreenRect(rectButton);
    m_ptLocation.y = bBelowButton ? rectButton.bottom : rectWork.top;
    m_nDropDirection = bBelowButton && IsOnHorizontalMenuBar() ? DropBottom : DropNone;
    if (m_ptLocation.y + size.cy > rectWork.bottom)
    {
        // If the space under the button is too small, the menu takes the full work area height,
        // even where that covers the button, and scrolls.
        m_ptLocation.y = rectWork.top;
        size.cy = rectWork.Height();
        m_bScrollable = TRUE;
        m_bHeightClipped = TRUE;
    }
}

void CZUVIPopupMenu::ApplyPlacement(CSize size, BOOL bRtl)
{
    // The stored size leaves the shadow out. CheckShadow shrinks the window back to it, and a
    // resize drag starts from it.
    m_FinalSize = size;
    const int nShadow = CZUVIToolBar::IsCustomizeMode() ? 0 : m_nShadowDepth;
    const CSize sizeWindow(size.cx + nShadow, size.cy + nShadow);
    // With an owner object only the size is set; the position is left to whatever placed the
    // window.
    if (m_pOwnerObject != nullptr)
        SetWindowPos(nullptr, 0, 0, sizeWindow.cx, sizeWindow.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
    {
        // The window needs its left edge, so a right-to-left x, being the right edge, is reduced
        // by the menu's width.
        SetWindowPos(nullptr, bRtl ? m_ptLocation.x - size.cx : m_ptLocation.x, m_ptLocation.y, sizeWindow.cx,
                     sizeWindow.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        if (m_bRightAlign && m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
            m_pShadowWnd->UpdatePosition();
    }

    if (CZUVIToolBar::IsCustomizeMode())
        GetMenuBar()->AdjustLayout();
    // The strips capture what lies behind them: the parent's bar must be current there first.
    CZUVIToolBar* pParentBar = GetParentToolBar();
    if (nShadow > 0 && pParentBar != nullptr && pParentBar->GetSafeHwnd() != nullptr)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const CRect rectRight(rectWindow.right - nShadow, rectWindow.top, rectWindow.right, rectWindow.bottom);
        const CRect rectBottom(rectWindow.left, rectWindow.bottom - nShadow, rectWindow.right, rectWindow.bottom);
        for (CRect rect : {rectRight, rectBottom})
        {
            pParentBar->ScreenToClient(rect);
            pParentBar->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        }
    }
    if (m_bScrollable && m_bShowScrollBar)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Peels the shadow, the borders, the logo and the tear-off caption off the client area, in that
// order. An empty caption has height 0 and so takes nothing. The gripper, the extra area and the
// scrolling parts are left for UpdateItemArea.
CRect CZUVIPopupMenu::GetItemArea() const
{
    CRect rect;
    GetClientRect(rect);
    if (!CZUVIToolBar::IsCustomizeMode())
    {
        rect.right -= m_nShadowDepth;
        rect.bottom -= m_nShadowDepth;
    }
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    if (m_nLogoSize > 0)
    {
        switch (m_nLogoLocation)
        {
        case LogoLeft:
            rect.left += m_nLogoSize;
            break;
        case LogoRight:
            rect.right -= m_nLogoSize;
            break;
        case LogoTop:
            rect.top += m_nLogoSize;
            break;
        default:
            rect.bottom -= m_nLogoSize;
            break;
        }
    }
    rect.top += m_rectTearOffCaption.Height();
    return rect;
}

BOOL CZUVIPopupMenu::ItemsBelow(int nVisibleHeight)
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    const int nCount = pBar->GetButtonCount();
    if (nCount == 0)
        return FALSE;
    // Each button counts as one row, and the offset is the number of rows scrolled away. With 20
    // buttons, offset 5 and rows of 22, 15 * 22 = 330 exceeds a visible height of 300, so there is
    // more below.
    const int nRows = nCount - pBar->GetOffset();
    return nRows * pBar->GetRowHeight() > nVisibleHeight;
}

void CZUVIPopupMenu::UpdateItemArea()
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    if (pBar->GetSafeHwnd() == nullptr || m_bInPlacement)
        return;
    CRect rect = GetItemArea();
    if (m_bResizable)
    {
        const int nGripper = GripperHeight(m_nMinResizeWidth);
        if (m_bGripperAtTop)
        {
            m_rectGripper = CRect(rect.left, rect.top, rect.right, rect.top + nGripper);
            rect.top += nGripper;
        }
        else
        {
            m_rectGripper = CRect(rect.left, rect.bottom - nGripper, rect.right, rect.bottom);
            rect.bottom -= nGripper;
        }
    }
    else
        m_rectGripper.SetRectEmpty();
    m_rectExtra.SetRectEmpty();
    if (m_sizeExtra.cy > 0)
    {
        // If the remaining area is lower than the extra area, the extra area starts at its top and
        // the item bar is left with height 0.
        m_rectExtra = CRect(rect.left, std::max(rect.top, rect.bottom - m_sizeExtra.cy), rect.right, rect.bottom);
        rect.bottom = m_rectExtra.top;
    }

    const CRect rectOldUp = m_rectScrollUp;
    const CRect rectOldDown = m_rectScrollDown;
    m_rectScrollUp.SetRectEmpty();
    m_rectScrollDown.SetRectEmpty();
    if (m_bScrollable && !m_bShowScrollBar)
    {
        // The upper scroll button is cut off first, because the test for items below must use the
        // height that is really left.
        if (pBar->GetOffset() > 0)
        {
            m_rectScrollUp = CRect(rect.left, rect.top, rect.right, rect.top + m_nScrollButtonHeight);
            rect.top += m_nScrollButtonHeight;
        }
        if (ItemsBelow(rect.Height()))
        {
            m_rectScrollDown = CRect(rect.left, rect.bottom - m_nScrollButtonHeight, rect.right, rect.bottom);
            rect.bottom -= m_nScrollButtonHeight;
        }
    }
    else if (m_bScrollable && m_bShowScrollBar)
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    // A menu that no longer scrolls must not keep a timer running that would go on moving its
    // items.
    if (!m_bScrollable)
    {
        KillTimer(ScrollTimer);
        m_nScrollDirection = 0;
    }

    // The bar stays hidden until the opening animation is done.
    const UINT nShow = m_bAnimationDone ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), std::max(0, rect.Height()),
                       SWP_NOZORDER | SWP_NOACTIVATE | nShow);
    if (rect.Width() > pBar->GetColumnWidth() && (m_bUserSized || m_bResizeTracking))
        pBar->SetMinWidth(rect.Width());
    // SetupScrollBar reads this height, so it has to be stored before that call.
    m_nVisibleHeight = rect.Height();
    if (m_bScrollable && m_bShowScrollBar)
        SetupScrollBar(rect);
    pBar->AdjustLayout();

    // Both the old and the new places of the scroll buttons are repainted, otherwise a button that
    // moved or vanished would leave its picture behind.
    if (rectOldUp != m_rectScrollUp || rectOldDown != m_rectScrollDown)
    {
        InvalidateRect(rectOldUp);
        InvalidateRect(rectOldDown);
        InvalidateRect(m_rectScrollUp);
        InvalidateRect(m_rectScrollDown);
    }
}

void CZUVIPopupMenu::SetupScrollBar(const CRect& rectArea)
{
    const int nWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // The area was already narrowed by the scroll bar's width, so the bar starts at its right
    // edge.
    const CRect rectBar(rectArea.right, rectArea.top, rectArea.right + nWidth, rectArea.bottom);
    if (m_wndScrollBar.GetSafeHwnd() == nullptr)
        m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectBar, this, 2);
    else
        m_wndScrollBar.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    // At least 1, since the row height is a divisor below. Range, page and position are all
    // counted in rows, matching the bar's offset.
    const int nRow = std::max(1, pBar->GetRowHeight());
    const int nRows = pBar->GetButtonCount();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = nRows == 0 ? 0 : (nRows * nRow - m_nVisibleHeight) / nRow + 1;
    info.nPage = UINT(std::max(0, m_nVisibleHeight / nRow));
    info.nPos = pBar->GetOffset();
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
    m_wndScrollBar.EnableWindow(info.nMax > 0);
    pBar->SetPageSize(int(info.nPage));
}
