// How the tile surface answers the mouse, the keyboard, the wheel and touch: hot tracking, clicks,
// re-arranging tiles by dragging, moving the focus between elements and scrolling.
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace winuitilesinput
{
// The value of m_ptDrag while nothing is dragged. IsDragging compares against it, so ending a drag
// means putting it back.
const CZUVIPoint kNoDrag(-1., -1., 0.);

bool IsMenuOpen()
{
    return CZUVIPopupMenu::m_pActivePopupMenu != nullptr;
}

bool Contains(const CZUVIWinUIBaseObject* pElement, const CZUVIPoint& pt)
{
    // A hidden element, or one without a place in the layout, is never hit. The pointer must not
    // be null here, whereas IsShown accepts null.
    return pElement->IsVisible() && !pElement->GetRect().IsRectEmpty() && pElement->GetRect().PtInRect(pt);
}

bool IsShown(const CZUVIWinUIBaseObject* pElement)
{
    return pElement != nullptr && pElement->IsVisible() && !pElement->GetRect().IsRectEmpty();
}

CZUVIPoint TopLeft(const CZUVIRect& rect)
{
    return CZUVIPoint(rect.left, rect.top);
}

// A hidden bar has no page: stepping it would move content that all fits.
void Step(CZUVIVisualScrollBar& bar, BOOL bForward)
{
    if (bar.IsVisible())
        bar.Step(bForward);
}
}  // namespace winuitilesinput

// --- hit testing ---------------------------------------------------------------------------------

CZUVIWinUITile* CZUVIWinUITiles::HitTestTile(const CZUVIPoint& pt) const
{
    // The first match in display order wins. Captions and the scroll bar are not considered, which
    // lets NextByArrow probe for tiles alone; mouse code goes through HitTestElement.
    for (CZUVIWinUITile* pTile : GetDisplayOrder())
    {
        if (winuitilesinput::Contains(pTile, pt))
            return pTile;
    }
    return nullptr;
}

CZUVIWinUIBaseObject* CZUVIWinUITiles::HitTestElement(const CZUVIPoint& pt) const
{
    // The order of the tests mirrors what lies on top. Buttons come before the caption bar because
    // they may lie within it, and the bar comes before the tiles so that rows scrolled beneath it
    // can't be hit.
    if (m_ScrollBar.IsVisible() && m_ScrollBar.GetRect().PtInRect(pt))
        return nullptr;
    for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
    {
        if (winuitilesinput::Contains(pButton, pt))
            return pButton;
    }
    if (!m_rectCaption.IsRectEmpty() && m_rectCaption.PtInRect(pt))
        return nullptr;
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        // A caption that isn't clickable still ends the search, so a tile below it doesn't react
        // through it.
        if (winuitilesinput::Contains(pCaption, pt))
            return pCaption->IsClickable() ? pCaption : nullptr;
    }
    return HitTestTile(pt);
}

CZUVIWinUITile* CZUVIWinUITiles::GetFirstVisibleTile() const
{
    const std::vector<CZUVIWinUITile*>& display = GetDisplayOrder();
    const auto found = std::find_if(display.begin(), display.end(), winuitilesinput::IsShown);
    return found != display.end() ? *found : nullptr;
}

CZUVIWinUITile* CZUVIWinUITiles::GetLastVisibleTile() const
{
    const std::vector<CZUVIWinUITile*>& display = GetDisplayOrder();
    const auto found = std::find_if(display.rbegin(), display.rend(), winuitilesinput::IsShown);
    return found != display.rend() ? *found : nullptr;
}

CZUVIWinUITile* CZUVIWinUITiles::FirstTileOfGroup(int group) const
{
    for (CZUVIWinUITile* pTile : GetDisplayOrder())
    {
        if (winuitilesinput::IsShown(pTile) && pTile->GetGroup() == group)
            return pTile;
    }
    return nullptr;
}

// --- mouse ---------------------------------------------------------------------------------------

BOOL CZUVIWinUITiles::IsDragging() const
{
    // True from the moment a tile is pressed with dragging enabled, before the mouse has moved.
    // Whether it really left its place is kept apart, in m_bDraggedOut.
    return !(m_ptDrag == winuitilesinput::kNoDrag) && m_pPressed != nullptr;
}

BOOL CZUVIWinUITiles::IsCaptured() const
{
    return IsDragging() || m_ScrollBar.IsTracking();
}

void CZUVIWinUITiles::RedrawArea(const CZUVIRect& rect, double grow)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr || rect.IsRectEmpty())
        return;
    // RDW_UPDATENOW repaints before the call returns, so state that the drawing reads, such as
    // m_ptDrag, must be set beforehand.
    const CRect area(int(rect.left - grow), int(rect.top - grow), int(rect.right + grow), int(rect.bottom + grow));
    pOwner->RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CZUVIWinUITiles::OnMouseDown(int button, const CZUVIPoint& pt)
{
    if (winuitilesinput::IsMenuOpen() || button != 0)
        return FALSE;
    NotifyMayCapture();
    // The scroll bar gets the press first. Clearing m_pPressed keeps the following release from
    // counting as a click on an earlier element.
    if (m_ScrollBar.OnMouseDown(pt))
    {
        m_pPressed = nullptr;
        return TRUE;
    }
    m_pPressed = HitTestElement(pt);
    m_bDraggedOut = FALSE;
    const auto* pTile = DYNAMIC_DOWNCAST(CZUVIWinUITile, m_pPressed);
    // The press is remembered even when FALSE is returned, and OnMouseUp can still turn it into a
    // click. Only a tile can start a drag.
    if (!m_bTilesDragAndDrop || pTile == nullptr)
        return FALSE;
    m_ptDrag = winuitilesinput::TopLeft(pTile->GetRect());
    // The distance from the tile's corner to the mouse stays fixed during the drag. A tile at
    // (100, 50) grabbed at (130, 60) gives (30, 10), so with the mouse at (200, 90) it is drawn at
    // (170, 80).
    m_ptGrab = CZUVIPoint(pt.x - m_ptDrag.x, pt.y - m_ptDrag.y, pt.z - m_ptDrag.z);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CZUVIWinUITiles::OnMouseMove(const CZUVIPoint& pt)
{
    if (winuitilesinput::IsMenuOpen())
        return;
    if (m_ScrollBar.OnDragThumb(pt))
    {
        Redraw();
        return;
    }
    if (m_ScrollBar.OnMouseHover(pt))
        return;
    if (!IsDragging())
    {
        CZUVIWinUIBaseObject* pHot = HitTestElement(pt);
        if (pHot == m_pHot)
            return;
        CZUVIWinUIBaseObject* pOld = m_pHot;
        // The new hot element is stored before either redraw, so the old one is painted without
        // the highlight and the new one with it.
        m_pHot = pHot;
        RedrawItem(pOld);
        RedrawItem(pHot);
        return;
    }
    if (m_ScrollBar.IsVisible() && !m_rect.PtInRect(pt))
    {
        const BOOL bForward = m_bHorizontal ? pt.x > m_rect.right : pt.y > m_rect.bottom;
        winuitilesinput::Step(m_ScrollBar, bForward);
    }
    const CZUVIRect& tileRect = m_pPressed->GetRect();
    const double w = tileRect.Width();
    const double h = tileRect.Height();
    // The old place is computed before m_ptDrag changes. Both places are then repainted, the old
    // one to wipe the tile and the new one to show it.
    const CZUVIRect before(m_ptDrag.x, m_ptDrag.y, m_ptDrag.x + w, m_ptDrag.y + h);
    m_ptDrag = CZUVIPoint(pt.x - m_ptGrab.x, pt.y - m_ptGrab.y, 0.);
    RedrawArea(before, 5.);
    RedrawArea(CZUVIRect(m_ptDrag.x, m_ptDrag.y, m_ptDrag.x + w, m_ptDrag.y + h), 5.);
    // Once set, this stays set for the rest of the drag, even if the mouse returns home. It
    // separates a drop from a plain click on a tile that can be dragged.
    if (!tileRect.PtInRect(pt))
        m_bDraggedOut = TRUE;
    if (CWnd* pOwner = GetOwnerWindow())
        pOwner->UpdateWindow();
}

void CZUVIWinUITiles::OnMouseUp(int button, const CZUVIPoint&)
{
    if (button != 0)
        return;
    // Copied first, because EndDrag resets the member and the click test below still needs it.
    const BOOL bDraggedOut = m_bDraggedOut;
    if (IsDragging())
        EndDrag(bDraggedOut);
    CZUVIWinUIBaseObject* pHot = m_pHot;
    CZUVIWinUIBaseObject* pPressed = m_pPressed;
    // State is cleared before the click handler runs. After a real drop EndDrag has already
    // cleared m_pPressed, so no click follows.
    m_pHot = m_pPressed = nullptr;
    m_ScrollBar.OnCancel();
    if (pPressed == nullptr || pHot != pPressed || bDraggedOut)
        return;
    // The click comes last: its handler may change the surface or delete it.
    RedrawItem(pPressed);
    OnClickItem(pPressed);
}

void CZUVIWinUITiles::OnMouseLeave()
{
    m_ScrollBar.OnMouseLeave();
    // A drag goes on outside the window, so the pressed tile must be kept; otherwise both
    // highlights are dropped.
    if (IsDragging())
        return;
    CZUVIWinUIBaseObject* pHot = m_pHot;
    CZUVIWinUIBaseObject* pPressed = m_pPressed;
    m_pHot = m_pPressed = nullptr;
    RedrawItem(pHot);
    RedrawItem(pPressed);
}

void CZUVIWinUITiles::OnCancelMode()
{
    // This has to come before m_pPressed is cleared, since EndDrag finds the dragged tile through
    // it.
    EndDrag(FALSE);
    CZUVIWinUIBaseObject* pHot = m_pHot;
    CZUVIWinUIBaseObject* pPressed = m_pPressed;
    m_pHot = m_pPressed = nullptr;
    m_ScrollBar.OnCancel();
    RedrawItem(pHot);
    RedrawItem(pPressed);
}

void CZUVIWinUITiles::EndDrag(BOOL bDrop)
{
    if (!IsDragging())
        return;
    auto* pTile = static_cast<CZUVIWinUITile*>(m_pPressed);
    const CZUVIRect rect = pTile->GetRect();
    const CZUVIPoint at = m_ptDrag;
    // Leaving the drag state first makes the repaints below show the tile at home instead of at
    // the mouse.
    m_ptDrag = winuitilesinput::kNoDrag;
    const BOOL bDraggedOut = m_bDraggedOut;
    m_bDraggedOut = FALSE;
    // A cancelled drag, or a release without leaving the tile, changes no order. The floating
    // place is wiped and the home place repainted; m_pPressed stays, so that OnMouseUp can still
    // see a click.
    if (!bDrop || !bDraggedOut)
    {
        RedrawArea(CZUVIRect(at.x, at.y, at.x + rect.Width(), at.y + rect.Height()), 0.);
        RedrawItem(pTile);
        return;
    }
    // The tiles added since the order was read take their places before the dragged tile leaves its own.
    InvalidateTileOrder();
    std::erase(m_arDisplay, pTile);
    // The tile whose top-left corner is nearest; the earlier one on equal distance.
    auto nearest = m_arDisplay.end();
    // Starting from infinity lets the first tile always count as nearest, so the end iterator
    // survives only when no other tile exists.
    double best = HUGE_VAL;
    for (auto it = m_arDisplay.begin(); it != m_arDisplay.end(); ++it)
    {
        const CZUVIRect& r = (*it)->GetRect();
        const double distance = std::hypot(r.left - at.x, r.top - at.y);
        if (distance < best)
        {
            best = distance;
            nearest = it;
        }
    }
    if (nearest == m_arDisplay.end())
    {
        m_arDisplay.push_back(pTile);
    }
    else
    {
        const CZUVIRect& r = (*nearest)->GetRect();
        // The centres along the scroll direction decide the side. On a vertical surface a tile 100
        // high dropped at y = 130 has its centre at 180; if the nearest tile runs from 100 to 200,
        // with its centre at 150, the dropped one goes after it.
        const BOOL bAfter = m_bHorizontal ? at.x + rect.Width() / 2. > (r.left + r.right) / 2.
                                          : at.y + rect.Height() / 2. > (r.top + r.bottom) / 2.;
        // The tile joins the group of the neighbour it lands beside, so dragging can also move it
        // between groups.
        pTile->SetGroup((*nearest)->GetGroup(), TRUE);
        m_arDisplay.insert(bAfter ? nearest + 1 : nearest, pTile);
    }
    // Cleared so that OnMouseUp doesn't take the drop for a click. The tile is scrolled into view
    // only after the new order has been marked for layout.
    m_pPressed = m_pHot = nullptr;
    SetDirty(TRUE, TRUE);
    EnsureVisible(pTile);
}

// --- wheel, scroll arrows and touch --------------------------------------------------------------

BOOL CZUVIWinUITiles::OnMouseWheel(const CZUVIPoint&, short delta)
{
    if (!m_ScrollBar.IsVisible())
        return FALSE;
    // A small delta still moves one step: 60 / 120 is 0 and is raised to 1, while 240 gives 2. A
    // negative delta moves forward.
    const int steps = std::max(1, std::abs(int(delta)) / WHEEL_DELTA);
    for (int i = 0; i < steps; ++i)
        winuitilesinput::Step(m_ScrollBar, delta < 0);
    return TRUE;
}

void CZUVIWinUITiles::OnScrollButtonRepeat(int, const CZUVIPoint& pt)
{
    // A point that isn't on the forward arrow steps back, so the caller has to make sure that it
    // lies on one of the two.
    winuitilesinput::Step(m_ScrollBar, m_ScrollBar.GetNextRect().PtInRect(pt));
}

BOOL CZUVIWinUITiles::OnGetGestureConfig(CZUVIGestureConfig& config)
{
    config.SetPanOptions(TRUE, 0x1E);
    return TRUE;
}

BOOL CZUVIWinUITiles::OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan)
{
    const double line = m_bHorizontal ? m_dblSquareWidth : m_dblSquareHeight;
    if (!m_ScrollBar.IsVisible() || line == 0.)
        return FALSE;
    // A pan on the thumb moves the bar; elsewhere the content itself follows the finger.
    if (m_ScrollBar.DragThumbTo(from, to))
        return TRUE;
    const double d = m_bHorizontal ? to.x - from.x : to.y - from.y;
    const double pos = m_ScrollBar.GetPos();
    const double last = std::max(0., m_ScrollBar.GetTotal() - m_ScrollBar.GetPageSize());
    // The content follows the finger, so the position moves the other way. Moving up by 30 from
    // position 100 wants 130. With a total of 1000 and a page of 400 the last position is 600, and
    // the clamp holds the result between 0 and that.
    const double wanted = pos - d;
    const double next = std::clamp(wanted, 0., last);
    if (next != pos)
    {
        m_ScrollBar.SetPos(next);
        m_ScrollBar.RecalcThumb();
        // OnScroll gets the distance really moved after the clamp, not the distance panned.
        OnScroll(&m_ScrollBar, next - pos);
        return TRUE;
    }
    // Reached only if the position can't change. The excess keeps the finger's direction: 650
    // wanted with 600 as the last gives -50, and -20 wanted gives 20.
    const double over = wanted < 0. ? -wanted : wanted > last ? last - wanted : 0.;
    (m_bHorizontal ? overPan.cx : overPan.cy) = over;
    return TRUE;
}

// --- keyboard ------------------------------------------------------------------------------------

CZUVIWinUIBaseObject* CZUVIWinUITiles::NextByTab(BOOL bForward)
{
    CZUVIWinUIBaseObject* pFocused = m_pFocused;
    if (pFocused == nullptr)
        return GetFirstVisibleTile();
    const auto madeVisible = [this](CZUVIWinUIBaseObject* pElement)
    {
        if (pElement != nullptr)
            EnsureVisible(pElement);
        return pElement;
    };
    if (const auto* pTile = DYNAMIC_DOWNCAST(CZUVIWinUITile, pFocused))
    {
        // Tab goes by groups, not by single tiles. From a tile in group 2, forward leads to the
        // caption of group 3 and backward to the caption of group 2 itself. Without a clickable
        // caption there, the buttons come next.
        CZUVIWinUITilesGroupCaption* pCaption = GetGroupCaption(pTile->GetGroup() + (bForward ? 1 : 0));
        if (pCaption != nullptr && pCaption->IsClickable())
            return madeVisible(pCaption);
        if (m_arCaptionButtons.empty())
            return nullptr;
        return bForward ? m_arCaptionButtons.back() : m_arCaptionButtons.front();
    }
    // Forward enters the caption's own group and backward the previous one, both at the first
    // shown tile. A group with none gives null, and OnKeyDown then reports the key as unhandled.
    if (const auto* pCaption = DYNAMIC_DOWNCAST(CZUVIWinUITilesGroupCaption, pFocused))
        return madeVisible(FirstTileOfGroup(pCaption->GetGroup() - (bForward ? 0 : 1)));
    const auto button = std::find(m_arCaptionButtons.begin(), m_arCaptionButtons.end(), pFocused);
    if (button == m_arCaptionButtons.end())
        return nullptr;
    // Forward walks the buttons from the right edge towards the back button.
    const ptrdiff_t index = (button - m_arCaptionButtons.begin()) + (bForward ? -1 : 1);
    // With three buttons, forward goes through the indexes 2, 1 and 0; the next index, -1, falls
    // out of range and leads to the first group caption or the first tile. Backward leaves past
    // the last button to the same place.
    if (index >= 0 && index < ptrdiff_t(m_arCaptionButtons.size()))
        return m_arCaptionButtons[size_t(index)];
    if (!m_arGroupCaptions.empty() && m_arGroupCaptions.front()->IsClickable())
        return madeVisible(m_arGroupCaptions.front());
    return madeVisible(GetFirstVisibleTile());
}

CZUVIWinUIBaseObject* CZUVIWinUITiles::NextByArrow(UINT key)
{
    if (m_pFocused == nullptr)
        return GetFirstVisibleTile();
    const BOOL bBack = key == VK_LEFT || key == VK_UP;
    // True if the key points in the direction in which the surface scrolls: left and right on a
    // horizontal one, up and down on a vertical one.
    const BOOL bAlong = (key == VK_LEFT || key == VK_RIGHT) == bool(m_bHorizontal);
    if (bAlong)
    {
        // Near the leading or trailing edge of the tile area the content scrolls first.
        const CZUVIRect& f = m_pFocused->GetRect();
        const BOOL bNearEdge = m_bHorizontal ? (bBack ? f.left <= m_rectTiles.left + m_dblSquareWidth
                                                      : f.right >= m_rectTiles.right - m_dblSquareWidth)
                                             : (bBack ? f.top <= m_rectTiles.top + m_dblSquareHeight
                                                      : f.bottom >= m_rectTiles.bottom - m_dblSquareHeight);
        // Without this the probe below could find no tile, as it stops at the surface's edge. Two
        // steps make room for the next row or column; a hidden bar ignores them.
        if (bNearEdge)
        {
            winuitilesinput::Step(m_ScrollBar, !bBack);
            winuitilesinput::Step(m_ScrollBar, !bBack);
        }
    }
    // Taken after the scrolling, so the search starts from where the focused element is now.
    const CZUVIRect& f = m_pFocused->GetRect();
    const BOOL bSideways = key == VK_LEFT || key == VK_RIGHT;
    CZUVIPoint probe;
    double stepX = 0.;
    double stepY = 0.;
    if (bSideways)
    {
        probe.x = key == VK_LEFT ? f.left - 1. : f.right + 1.;
        probe.y = (f.top + f.bottom) / 2.;
        // The middle of a tile two squares high falls on the line between two rows. With squares
        // of 100 and a tile from 0 to 200 the probe moves from 100 to 50, the middle of the upper
        // row.
        if (m_bHorizontal && m_pFocused->IsLarge())
            probe.y -= m_dblSquareHeight / 2.;
        // A quarter of a square per step keeps the probe from jumping over a tile: 25 units for
        // squares of 100.
        stepX = (key == VK_LEFT ? -1. : 1.) * m_dblSquareWidth / 4.;
    }
    else
    {
        // Up and down look along the middle of the element's first column, so a wide tile leads to
        // the neighbour at its left end.
        probe.x = f.left + m_dblSquareWidth / 2.;
        probe.y = key == VK_UP ? f.top - 1. : f.bottom + 1.;
        stepY = (key == VK_UP ? -1. : 1.) * m_dblSquareHeight / 4.;
    }
    // With a step of zero the loop below would never reach the edge.
    if (stepX == 0. && stepY == 0.)
        return nullptr;
    const auto inside = [&]()
    {
        switch (key)
        {
        case VK_LEFT:
            return probe.x > m_rect.left;
        case VK_RIGHT:
            return probe.x < m_rect.right;
        case VK_UP:
            return probe.y > m_rect.top;
        default:
            return probe.y < m_rect.bottom;
        }
    };
    // Gaps and captions are passed over until another tile is hit or the surface ends. Null means
    // there is nothing in that direction.
    for (; inside(); probe.x += stepX, probe.y += stepY)
    {
        CZUVIWinUITile* pTile = HitTestTile(probe);
        if (pTile != nullptr && pTile != m_pFocused)
            return pTile;
    }
    return nullptr;
}

BOOL CZUVIWinUITiles::OnKeyDown(UINT key, UINT, UINT)
{
    if (IsDragging())
    {
        // While a tile is dragged only Escape is taken; other keys must not move the focus or
        // click. Escape puts the tile back without a drop.
        if (key != VK_ESCAPE)
            return FALSE;
        OnCancelMode();
        Redraw();
        return TRUE;
    }
    CZUVIWinUIBaseObject* pNext = nullptr;
    switch (key)
    {
    case VK_TAB:
        // The high bit tells that Shift is down now, which turns Tab backward.
        pNext = NextByTab((::GetAsyncKeyState(VK_SHIFT) & 0x8000) == 0);
        break;
    case VK_RETURN:
    case VK_SPACE:
        return winuitilesinput::IsShown(m_pFocused) && OnClickItem(m_pFocused);
    case VK_END:
    case VK_HOME:
        pNext = key == VK_END ? GetLastVisibleTile() : GetFirstVisibleTile();
        // Done even if the target already has the focus, so Home and End also bring back a focused
        // tile that was scrolled away.
        if (pNext != nullptr)
            EnsureVisible(pNext);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        pNext = NextByArrow(key);
        break;
    default:
        return FALSE;
    }
    // Finding no new target reports the key as unhandled, so the caller may use it otherwise.
    if (pNext == nullptr || pNext == m_pFocused)
        return FALSE;
    SetFocusedItem(pNext);
    return TRUE;
}

// --- scrolling an element into view --------------------------------------------------------------

BOOL CZUVIWinUITiles::IsItemVisible(const CZUVIWinUIBaseObject* pElement) const
{
    if (pElement == nullptr)
        return FALSE;
    const CZUVIRect& r = pElement->GetRect();
    if (r.IsRectEmpty())
        return FALSE;
    const double lead = m_bHorizontal ? r.left : r.top;
    const double trail = m_bHorizontal ? r.right : r.bottom;
    const double areaLead = m_bHorizontal ? m_rectTiles.left : m_rectTiles.top;
    const double areaTrail = m_bHorizontal ? m_rectTiles.right : m_rectTiles.bottom;
    const bool bLeadInside = areaLead <= lead && lead <= areaTrail;
    // An element that fits must lie inside with both edges: in an area from 100 to 400, one from
    // 350 to 450 isn't visible. A larger one could never pass that, so its leading edge is enough;
    // without this rule EnsureVisible would scroll past it to the end.
    if (areaTrail - areaLead >= trail - lead)
        return bLeadInside && areaLead <= trail && trail <= areaTrail;
    return bLeadInside;
}

BOOL CZUVIWinUITiles::LayOutNow()
{
    auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, GetOwnerWindow());
    CZUVIGraphicsManager* pGM = pHost != nullptr ? pHost->GetGraphicsManager() : nullptr;
    if (pGM == nullptr)
        return FALSE;
    // Does outside of painting what OnDraw does for a dirty surface, and clears the flag so that
    // the next draw doesn't repeat it.
    RecalcLayout(pGM);
    m_bIsDirty = FALSE;
    return TRUE;
}

void CZUVIWinUITiles::EnsureVisible(CZUVIWinUIBaseObject* pElement)
{
    if (pElement == nullptr || IsItemVisible(pElement))
        return;
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return;
    // Windows allows only one locked window at a time, so the call can fail. The result is kept,
    // and only a lock obtained here is released.
    const BOOL bLocked = pOwner->LockWindowUpdate();
    // The layout starts unscrolled; the steps then move the content without painting each one.
    const BOOL bRedraw = m_bIsRedrawEnabled;
    m_bIsRedrawEnabled = FALSE;
    SetDirty(TRUE, FALSE);
    LayOutNow();
    while (!IsItemVisible(pElement))
    {
        const double before = m_ScrollBar.GetPos();
        winuitilesinput::Step(m_ScrollBar, TRUE);
        // An unchanged position means that the end is reached or the bar is hidden. This check
        // keeps the loop from running forever for an element that can't be brought into view.
        if (m_ScrollBar.GetPos() == before)
            break;
    }
    // The former value is restored rather than TRUE, so a caller that had switched redrawing off
    // keeps it off.
    m_bIsRedrawEnabled = bRedraw;
    if (bLocked)
        pOwner->UnlockWindowUpdate();
    Redraw();
}

// --- tooltip and cursor --------------------------------------------------------------------------

BOOL CZUVIWinUITiles::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description)
{
    // Both results are emptied first, so the caller doesn't see old texts when FALSE is returned.
    text.Empty();
    description.Empty();
    if (winuitilesinput::IsMenuOpen() || IsDragging())
        return FALSE;
    const CZUVIWinUIBaseObject* pElement = HitTestElement(pt);
    if (pElement == nullptr)
        return FALSE;
    text = pElement->GetToolTip();
    if (text.IsEmpty())
    {
        // An element without its own tooltip uses its name as the heading, but only if there is a
        // description to go with it. A name alone shows no tooltip.
        if (pElement->GetDescription().IsEmpty())
            return FALSE;
        text = pElement->GetName();
    }
    description = pElement->GetDescription();
    return TRUE;
}

BOOL CZUVIWinUITiles::OnSetCursor(const CZUVIPoint& pt)
{
    // The hand appears only over elements that HitTestElement would return for a click; everywhere
    // else, and while a menu is open, the base class decides.
    if (winuitilesinput::IsMenuOpen() || HitTestElement(pt) == nullptr)
        return CZUVIBaseVisualObject::OnSetCursor(pt);
    ::SetCursor(ZUVIGlobalData.LoadHandCursor());
    return TRUE;
}
