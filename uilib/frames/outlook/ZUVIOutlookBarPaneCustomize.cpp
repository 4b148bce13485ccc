// What an Outlook page does for customization and touch: its default buttons come back as copies,
// a button dragged over a scroll button scrolls the column, and a pan moves the column.

#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"

namespace outlook_bar_pane_customize
{
// Single-finger vertical pan with gutter and inertia.
constexpr DWORD kPanFlags = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA;

// The lists are compared position by position, so the same buttons in another order count as
// different. Only id, label and runtime class matter; two empty lists are equal.
BOOL ButtonsEqual(const CObList& first, const CObList& second)
{
    if (first.GetCount() != second.GetCount())
        return FALSE;
    // Both positions advance together; with equal counts they run out at the same time.
    for (POSITION a = first.GetHeadPosition(), b = second.GetHeadPosition(); a != nullptr && b != nullptr;)
    {
        const auto* pFirst = static_cast<const CZUVIToolbarButton*>(first.GetNext(a));
        const auto* pSecond = static_cast<const CZUVIToolbarButton*>(second.GetNext(b));
        if (pFirst->m_nID != pSecond->m_nID || pFirst->m_strText != pSecond->m_strText ||
            pFirst->GetRuntimeClass() != pSecond->GetRuntimeClass())
            return FALSE;
    }
    return TRUE;
}
}  // namespace outlook_bar_pane_customize

void CZUVIOutlookBarPane::EnablePanGesture()
{
    CZUVIGestureConfig config;
    config.SetPanOptions(TRUE, outlook_bar_pane_customize::kPanFlags);
    ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), config);
}

// The scroll position is an index into the buttons just removed, so it goes back to 0 before the
// layout reads it.
void CZUVIOutlookBarPane::RemoveAllButtons()
{
    CZUVIToolBar::RemoveAllButtons();
    ResetScroll();
    AdjustLayout();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// An empty default list leaves the present buttons alone. The base class removal is called
// directly, so layout and redraw run once, after the new buttons are in.
void CZUVIOutlookBarPane::RestoreOriginalButtons()
{
    const CObList& defaults = GetOrigButtons();
    if (defaults.IsEmpty())
        return;
    CZUVIToolBar::RemoveAllButtons();
    ResetScroll();
    for (POSITION pos = defaults.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pDefault = static_cast<const CZUVIToolbarButton*>(defaults.GetNext(pos));
        // Creating through the runtime class keeps a derived button's type; the result is null for
        // a class that does not support dynamic creation.
        auto* pCopy = static_cast<CZUVIToolbarButton*>(pDefault->GetRuntimeClass()->CreateObject());
        if (pCopy == nullptr)
            continue;
        pCopy->CopyFrom(*pDefault);
        // A refused copy belongs to nobody else and is deleted here.
        if (InsertButton(pCopy) < 0)
            delete pCopy;
    }
    AdjustLayout();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The given list serves only for the comparison; the buttons themselves come from GetOrigButtons.
BOOL CZUVIOutlookBarPane::RestoreButtonsFromList(const CObList& previousDefaults)
{
    if (previousDefaults.IsEmpty() || outlook_bar_pane_customize::ButtonsEqual(previousDefaults, GetOrigButtons()))
        return FALSE;
    RestoreOriginalButtons();
    return TRUE;
}

DROPEFFECT CZUVIOutlookBarPane::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    for (CZUVIButton* pButton : {&m_btnUp, &m_btnDown})
    {
        // The window rectangle is in screen coordinates and the drag point in client ones, hence
        // the conversion before the hit test.
        CRect rect;
        pButton->GetWindowRect(rect);
        ScreenToClient(rect);
        if (!pButton->IsWindowVisible() || !rect.PtInRect(point))
            continue;
        // Each drag-over call above a scroll button moves one step, whatever the page scrolling
        // setting.
        if (pButton == &m_btnUp)
            ScrollUp();
        else
            ScrollDown();
        return DROPEFFECT_NONE;
    }
    return CZUVIToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

// A finger going from y 200 to y 150 gives a delta of -50, towards the later buttons. Only the
// vertical over-pan is written; cx stays as the caller set it.
BOOL CZUVIOutlookBarPane::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    int nExcess = 0;
    const BOOL bScrolled = ScrollBy(ptTo.y - ptFrom.y, nExcess);
    sizeOverPan.cy = nExcess;
    return bScrolled;
}
