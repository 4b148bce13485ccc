// The toolbar while the user customizes the bars: a press selects a button instead of running it,
// buttons are dragged within a bar, to another bar or off every bar (which deletes them), control
// buttons are widened by their right edge, a short drag opens or closes a group, and a right click
// opens the button context menu.
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVIButtonAppearanceDlg.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>
#include <memory>

// Puts one modal drag and one capture-driven resize behind a press. OnCustomizePress selects the
// button and remembers it in m_pDragButton, then either starts a resize, which the mouse move and
// release handlers finish, or runs an OLE drag that returns only after the drop. During the drag
// the target bar computes a marker and an index in OnDragOver, and OnDrop inserts a button rebuilt
// from the data object. OnDrop clears m_pDragButton, which is how FinishButtonDrag knows the
// source bar was also the target. The context menu commands work on m_iSelected, and the last part
// ties a bar to its chevron and to a sibling bar.
CZUVIToolbarDropSource CZUVIToolBar::s_DropSource;

namespace toolbar_customize
{
constexpr int kResizeEdge = 6;      // how near the right edge a press starts a resize
constexpr int kMinResizeWidth = 5;  // the narrowest a resized control button gets
constexpr int kGroupDrag = 6;       // the shortest drag that opens or closes a group
// The marker sizes are used as plain pixels, while the resize and group distances go through
// Scaled.
constexpr int kMarkerThickness = 6;
constexpr int kMarkerMargin = 2;
constexpr int kKeyboardMenuOffset = 5;
constexpr UINT kCustomizeMenu = 16102;

int Scaled(int nPixels)
{
    // The cast cuts the fraction off: 6 pixels at a scale of 1.25 give 7.5 and so 7.
    return int(nPixels * ZUVIGlobalData.GetUiScale());
}

BOOL IsCopyEffect(DROPEFFECT effect)
{
    // An effect carrying both bits counts as a move, so only a pure copy leaves the original
    // button in place.
    return (effect & DROPEFFECT_COPY) != 0 && (effect & DROPEFFECT_MOVE) == 0;
}

// Inverts a frame of the given thickness: drawn twice, it is gone.
void InvertFrame(CDC& dc, const CRect& rect, int nEdge)
{
    dc.PatBlt(rect.left, rect.top, rect.Width(), nEdge, DSTINVERT);
    dc.PatBlt(rect.left, rect.bottom - nEdge, rect.Width(), nEdge, DSTINVERT);
    // The side strips leave out the corners already covered by the top and bottom strips.
    // Inverting a corner twice would restore it and leave a hole in the frame.
    dc.PatBlt(rect.left, rect.top + nEdge, nEdge, rect.Height() - 2 * nEdge, DSTINVERT);
    dc.PatBlt(rect.right - nEdge, rect.top + nEdge, nEdge, rect.Height() - 2 * nEdge, DSTINVERT);
}

CRect MarkerArea(const CRect& rectMarker)
{
    CRect rect = rectMarker;
    // The area to repaint reaches a little past the marker on every side, so no edge pixel of an
    // old marker stays behind.
    rect.InflateRect(kMarkerMargin, kMarkerMargin);
    return rect;
}
}  // namespace toolbar_customize

namespace customize = toolbar_customize;

// --- the mode ------------------------------------------------------------------------------------

BOOL CZUVIToolBar::SwitchCustomizeMode(BOOL bCustomize)
{
    // Asking for the mode already in force changes nothing and reports FALSE.
    if (s_bCustomizeMode == bCustomize)
        return FALSE;
    // The bars are told before the flag changes, so s_bCustomizeMode still holds the old mode
    // while they react.
    TellBarsCustomizeModeChanged(bCustomize);
    s_bCustomizeMode = bCustomize;

    // The loop runs over a copy, so a change to s_toolbars during AdjustLayout cannot upset the
    // iteration.
    for (CZUVIToolBar* pToolBar : std::vector<CZUVIToolBar*>(s_toolbars))
    {
        // On leaving the mode, a bar that hides flagged buttons is laid out even if it is locked
        // or has no window. Other bars need a window and must be unlocked.
        const BOOL bShowsFlaggedAgain = !bCustomize && pToolBar->m_bHideFlaggedButtons;
        if (bShowsFlaggedAgain || (!pToolBar->m_bLocked && pToolBar->GetSafeHwnd() != nullptr))
            pToolBar->AdjustLayout();
    }
    RelayoutVisibleBars();
    // Cleared only on leaving, after the last repaint. While the mode lasts, this pointer names
    // the one bar that holds the selection.
    if (!bCustomize)
        s_pSelToolbar = nullptr;
    return TRUE;
}

void CZUVIToolBar::TellBarsCustomizeModeChanged(BOOL bCustomize)
{
    // A bar may create or destroy bars when told; the pass starts again when the list changed.
    for (BOOL bRestart = TRUE; bRestart;)
    {
        bRestart = FALSE;
        // The pass walks a snapshot and compares its size with the live list after each bar. After
        // a restart, bars already told are told again, so OnCustomizeModeChanged must bear
        // repeated calls with the same value.
        const std::vector<CZUVIToolBar*> toolbars = s_toolbars;
        for (CZUVIToolBar* pToolBar : toolbars)
        {
            if (::IsWindow(pToolBar->GetSafeHwnd()))
                pToolBar->OnCustomizeModeChanged(bCustomize);
            if (s_toolbars.size() != toolbars.size())
            {
                bRestart = TRUE;
                break;
            }
        }
    }
}

void CZUVIToolBar::RelayoutVisibleBars()
{
    // The frame is laid out once, through the first visible bar, before that bar is repainted.
    // Later bars are only repainted, at once and with their children and borders.
    BOOL bFrameRelaid = FALSE;
    for (CZUVIToolBar* pToolBar : s_toolbars)
    {
        if (!::IsWindowVisible(pToolBar->GetSafeHwnd()))
            continue;
        if (!bFrameRelaid)
        {
            if (CFrameWnd* pFrame = pToolBar->GetParentFrame())
                pFrame->RecalcLayout();
            bFrameRelaid = TRUE;
        }
        pToolBar->RedrawWindow(nullptr, nullptr,
                               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

void CZUVIToolBar::SelectAsCustomizedBar()
{
    // The remembered bar may have been destroyed since, so it is looked up in s_toolbars before it
    // is touched. Its index is reset before the redraw so that the old button is painted
    // unselected.
    if (s_pSelToolbar != nullptr && s_pSelToolbar != this &&
        std::find(s_toolbars.begin(), s_toolbars.end(), s_pSelToolbar) != s_toolbars.end())
    {
        const int nOld = s_pSelToolbar->m_iSelected;
        s_pSelToolbar->m_iSelected = -1;
        s_pSelToolbar->RedrawButton(nOld);
    }
    s_pSelToolbar = this;
}

void CZUVIToolBar::SetSelectedButton(int nIndex)
{
    // The new index is stored before either redraw, so the old button loses its mark and the new
    // one gains it. An index of -1 clears the selection.
    const int nOld = m_iSelected;
    m_iSelected = nIndex;
    RedrawButton(nOld);
    RedrawButton(m_iSelected);
}

// --- selection, resizing and dragging ------------------------------------------------------------

BOOL CZUVIToolBar::OnCustomizePress(UINT nFlags, CPoint point)
{
    // This comes first so that a selection on another bar is gone before this bar shows its own.
    SelectAsCustomizedBar();
    const int nIndex = HitTestButton(point);
    // A press beside the buttons clears the selection and then gets the base class's ordinary
    // treatment.
    if (nIndex < 0)
    {
        SetSelectedButton(-1);
        SetHotButton(-1);
        CZUVIBaseToolBar::OnLButtonDown(nFlags, point);
        return TRUE;
    }
    // FALSE leaves the press to the caller. The bar has become the customized one by then, but no
    // button has been selected.
    if (m_bLocked || m_bDisableCustomize)
        return FALSE;

    CZUVIToolbarButton* pButton = GetButton(nIndex);
    SetSelectedButton(nIndex);
    m_pDragButton = pButton;
    m_bIsDragCopy = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // A button that cannot be stored can be neither selected nor dragged, so the steps above are
    // undone, yet the press counts as handled.
    if (!pButton->CanBeStored())
    {
        SetSelectedButton(-1);
        m_pDragButton = nullptr;
        return TRUE;
    }
    // The edge is tested before dragging, so a press there never starts a drag. With the right
    // side at 100 and a scale of 1, x from 94 to 100 starts a resize.
    if (pButton->IsResizable() && point.x >= pButton->Rect().right - customize::Scaled(customize::kResizeEdge) &&
        point.x <= pButton->Rect().right)
    {
        StartButtonResize(pButton);
        return TRUE;
    }
    if (pButton->CanBeDragged() && pButton->OnBeforeDrag())
        DragButton(pButton, point);
    return TRUE;
}

BOOL CZUVIToolBar::IsOverSelectedButtonEdge() const
{
    // This asks about the selected button only, using the live cursor position. PtInRect leaves
    // out the right border itself, so for a right side at 100 and a scale of 1 the zone is 94 to
    // 99.
    const CZUVIToolbarButton* pSelected = GetButton(m_iSelected);
    if (pSelected == nullptr || !pSelected->IsResizable())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CRect rect = pSelected->Rect();
    return rect.PtInRect(point) && point.x >= rect.right - customize::Scaled(customize::kResizeEdge);
}

void CZUVIToolBar::StartButtonResize(CZUVIToolbarButton* pButton)
{
    // This flag makes the move and release handlers act. No frame is drawn yet; the first accepted
    // move draws it.
    m_bStretchButton = TRUE;
    m_rectTrack = pButton->Rect();
    // A button with a window of its own gets a tracking frame two pixels larger on each side.
    if (pButton->GetHwnd() != nullptr)
        m_rectTrack.InflateRect(2, 2);
    TakeCaptureFromOthers();
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
}

void CZUVIToolBar::OnCustomizeMouseMove(CPoint point)
{
    if (!m_bStretchButton || m_pDragButton == nullptr)
        return;
    // Below the smallest width the last frame simply stays where it was.
    if (point.x - m_pDragButton->Rect().left < customize::Scaled(customize::kMinResizeWidth))
        return;
    // Only the right side follows the mouse; the other three sides keep the values set when the
    // resize started.
    CRect rectNew = m_rectTrack;
    rectNew.right = point.x;
    constexpr int kEdge = 2;
    CClientDC dc(this);
    // Drawing the old frame again erases it. On the first move there is none, and inverting it
    // then would leave a stray frame on the bar.
    if (m_bResizeFeedbackShown)
        customize::InvertFrame(dc, m_rectTrack, kEdge);
    customize::InvertFrame(dc, rectNew, kEdge);
    m_bResizeFeedbackShown = TRUE;
    m_rectTrack = rectNew;
}

BOOL CZUVIToolBar::OnCustomizeRelease(CPoint point)
{
    // FALSE tells the caller that no resize was under way and the release is still to be handled.
    if (!m_bStretchButton)
        return FALSE;
    CZUVIToolbarButton* pButton = m_pDragButton;
    if (pButton != nullptr)
    {
        const int nWidth = point.x - pButton->Rect().left;
        // The width must reach the minimum and the edge must have moved further than the grip
        // zone, so a plain click there changes nothing. With a button from 10 to 110 at scale 1, a
        // release at 114 is ignored and one at 150 gives a width of 140.
        if (nWidth >= customize::Scaled(customize::kMinResizeWidth) &&
            std::abs(point.x - pButton->Rect().right) > customize::Scaled(customize::kResizeEdge))
        {
            pButton->OnResize(nWidth);
            AdjustLayout();
        }
    }
    EndButtonResize();
    return TRUE;
}

void CZUVIToolBar::EndButtonResize()
{
    // The state is reset even when the new width was refused. Repainting the whole bar also
    // removes the last inverted frame, which is not erased separately.
    m_bStretchButton = FALSE;
    m_bResizeFeedbackShown = FALSE;
    m_rectTrack.SetRectEmpty();
    m_pDragButton = nullptr;
    Invalidate();
    GiveCaptureBack();
}

void CZUVIToolBar::DragButton(CZUVIToolbarButton* pButton, CPoint point)
{
    // The data source is reference counted, so it lives on the heap and is let go with
    // InternalRelease on both ways out, not with delete.
    auto* pSource = new COleDataSource;
    if (!pButton->PrepareDrag(*pSource))
    {
        pSource->InternalRelease();
        return;
    }
    ShowCommandMessage(pButton->m_nID);
    // The drop source is shared by all bars, so the flags of the previous drag are cleared before
    // a new one starts.
    s_DropSource.m_bDragStarted = FALSE;
    s_DropSource.m_bEscapePressed = FALSE;
    m_ptStartDrag = point;

    // The handle is kept in a local because the bar may be destroyed during the modal drag.
    // Afterwards the members are used only if that window still exists.
    const HWND hWnd = m_hWnd;
    CRect rectStart = pButton->Rect();
    ClientToScreen(&rectStart);
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStart, &s_DropSource);
    if (::IsWindow(hWnd))
        FinishButtonDrag(pButton, effect);
    pSource->InternalRelease();
}

void CZUVIToolBar::FinishButtonDrag(CZUVIToolbarButton* pButton, DROPEFFECT effect)
{
    // A drop on this bar takes the dragged button; the bar has placed (or refused) it itself then
    // and the object may be gone.
    const BOOL bDroppedHere = m_pDragButton == nullptr;
    m_pDragButton = nullptr;
    const int nIndex = bDroppedHere ? -1 : FindButtonIndex(pButton);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // If the drag never began, or the cursor is still over the button, this was just a click and
    // the button becomes hot. A copy, Escape or a refusal by DefaultTrueQuery keeps the button.
    // Whatever remains removes it, including DROPEFFECT_NONE from a drop outside every target.
    if (nIndex >= 0 && (!s_DropSource.m_bDragStarted || pButton->Rect().PtInRect(ptCursor)))
        SetHotButton(nIndex);
    else if (nIndex >= 0 &&
             (customize::IsCopyEffect(effect) || s_DropSource.m_bEscapePressed || !DefaultTrueQuery(pButton, effect)))
        RedrawButton(nIndex);
    else if (nIndex >= 0)
        RemoveDraggedAway(nIndex);
    // The start point matters only during the drag, where OnDrop may measure the distance from it.
    m_ptStartDrag = CPoint(-1, -1);
}

void CZUVIToolBar::RemoveDraggedAway(int nIndex)
{
    RemoveButton(nIndex);
    SetSelectedButton(-1);
    RepositionButtons();
    Invalidate();
    // The bar can shrink when a button goes, so the parent repaints as well.
    if (CWnd* pParent = GetParent())
        pParent->Invalidate();
    AdjustLayout();
    Invalidate();
    RelayTabOwner();
}

void CZUVIToolBar::RelayTabOwner()
{
    if (!IsTabbed())
        return;
    // A tabbed bar sits in a tab window whose own parent may be another toolbar. That outer bar
    // has to be laid out again when the size of this one changes.
    const CWnd* pTabWnd = GetParent();
    auto* pOwner = pTabWnd != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBar, pTabWnd->GetParent()) : nullptr;
    if (pOwner != nullptr)
        pOwner->AdjustLayout();
}

// --- the drop target ------------------------------------------------------------------------------

DROPEFFECT CZUVIToolBar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bDisableCustomize)
        return DROPEFFECT_NONE;
    // The index is reset so that a drop cannot use a place left from an earlier visit.
    m_iDragIndex = -1;
    s_DropSource.m_bDeleteOnDrop = FALSE;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CZUVIToolBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bLocked || m_bDisableCustomize)
        return DROPEFFECT_NONE;
    // The carried button is only looked at: what it would register is dropped with it.
    BOOL bAccepted = FALSE;
    {
        // The hold is declared before the button, so it outlives it and still applies while the
        // button is destroyed at the end of the block.
        const CZUVIToolbarButton::ImageRegistrationHold hold;
        const std::unique_ptr<CZUVIToolbarButton> pCarried(CZUVIToolbarButton::CreateFromOleData(pDataObject));
        bAccepted = pCarried != nullptr && pCarried->CanBeDroppedOn(this);
    }
    if (!bAccepted)
        return DROPEFFECT_NONE;

    m_bIsDragCopy = (dwKeyState & MK_CONTROL) != 0;
    // Nothing being dragged from this bar means the button comes from elsewhere, so the bar's own
    // selection is dropped.
    if (m_pDragButton == nullptr && m_iSelected >= 0)
        SetSelectedButton(-1);

    CRect rectMarker;
    const int nDropIndex = FindDropIndex(point, rectMarker);
    // The bar is repainted only when the marker moves, which avoids flicker on each mouse move.
    // Both the old and the new area are invalidated, and the index is stored together with its
    // marker.
    if (rectMarker != m_rectDrag)
    {
        InvalidateRect(customize::MarkerArea(m_rectDrag));
        m_iDragIndex = nDropIndex;
        m_rectDrag = rectMarker;
        InvalidateRect(customize::MarkerArea(m_rectDrag));
        UpdateWindow();
    }
    const int nHit = HitTestButton(point);
    if (nHit != m_iHighlighted)
        SetHotButton(nHit);

    // Without a place to insert, the drop is refused even though the button itself was acceptable.
    if (nDropIndex < 0)
        return DROPEFFECT_NONE;
    return m_bIsDragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CZUVIToolBar::OnDragLeave()
{
    if (m_bDisableCustomize)
        return;
    // This must come before the rectangle is emptied, or the area of the old marker would be lost.
    // OnDrop calls this method too, to take the marker away.
    InvalidateRect(customize::MarkerArea(m_rectDrag));
    m_rectDrag.SetRectEmpty();
    m_iDragIndex = -1;
    UpdateWindow();
    // Outside the bar a drop means deletion; the OnDragEnter of the next bar takes the flag back.
    s_DropSource.m_bDeleteOnDrop = TRUE;
}

BOOL CZUVIToolBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (m_bDisableCustomize || m_iDragIndex < 0)
        return FALSE;
    // The index is saved first because OnDragLeave resets it to -1.
    int nDropIndex = m_iDragIndex;
    CZUVIToolbarButton* pDragged = m_pDragButton;
    // Clearing this tells FinishButtonDrag that the button landed on its own bar, so it must
    // neither remove it nor touch the object.
    m_pDragButton = nullptr;
    OnDragLeave();
    const int nOldIndex = FindButtonIndex(pDragged);
    // A drop on the button's own place leaves the bar as it is.
    if (nOldIndex >= 0 && HitTestButton(point) == nOldIndex)
        return FALSE;

    // The new button belongs to this method until InsertButton accepts it, so every exit before
    // that deletes it.
    CZUVIToolbarButton* pButton = CreateDroppedButton(pDataObject);
    if (pButton == nullptr)
        return FALSE;
    if (!pButton->OnBeforeDrop(this))
    {
        delete pButton;
        return TRUE;
    }
    pButton->m_bDragFromCollection = FALSE;

    if (nOldIndex >= 0 && !customize::IsCopyEffect(dropEffect))
    {
        // A drop right before or after the old place would not change the order, so it is read as
        // opening or closing a group. The original button stays and the rebuilt one is thrown
        // away.
        if (MovesByGroupDrag(nOldIndex, nDropIndex))
        {
            MoveButtonByDrag(pDragged, m_ptStartDrag, point);
            delete pButton;
            return TRUE;
        }
        RemoveButton(nOldIndex);
        // Removing the old button moves the later ones down by one. In A B C D, dragging A to
        // index 3, before D, becomes index 2 after the removal and gives B C A D.
        if (nDropIndex > nOldIndex)
            --nDropIndex;
        nDropIndex = std::min(nDropIndex, GetButtonCount());
    }
    if (InsertButton(pButton, nDropIndex) < 0)
    {
        delete pButton;
        return FALSE;
    }
    AfterButtonDropped();
    return TRUE;
}

BOOL CZUVIToolBar::MovesByGroupDrag(int nOldIndex, int nDropIndex) const
{
    // For a button at index 3, both insert positions 3 and 4 would put it back where it is.
    return nDropIndex == nOldIndex || nDropIndex == nOldIndex + 1;
}

void CZUVIToolBar::AfterButtonDropped()
{
    AdjustLayout();
    RelayTabOwner();
    SetSelectedButton(-1);
    RepaintWhole(this);
    // If the bar sits inside a popup menu, the menu window is repainted in full too.
    if (CWnd* pParent = GetParent(); pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenu)))
        RepaintWhole(pParent);
}

void CZUVIToolBar::RepaintWhole(CWnd* pWnd)
{
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

CZUVIToolbarButton* CZUVIToolBar::CreateDroppedButton(COleDataObject* pDataObject)
{
    CZUVIToolbarButton* pButton = CZUVIToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == nullptr)
        return nullptr;
    // The text from the tab on is cut off, so "Open\tCtrl+O" becomes "Open".
    const int nTab = pButton->m_strText.Find(L'\t');
    if (nTab >= 0)
        pButton->m_strText = pButton->m_strText.Left(nTab);
    if (pButton->m_bDragFromCollection)
    {
        pButton->m_bImage = TRUE;
        pButton->m_bText = FALSE;
    }
    // A button from the collection is shown as an image alone, so one without an image needs the
    // dialog. Cancelling it gives up the drop.
    if (pButton->m_bDragFromCollection && pButton->GetActiveImage() < 0 && !ShowAppearanceDialog(pButton))
    {
        delete pButton;
        return nullptr;
    }
    // If there is still no image, the button falls back to text, so that it is not left with
    // nothing to show.
    if (pButton->GetActiveImage() < 0)
    {
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
        if (pButton->m_strText.IsEmpty())
            SetDefaultButtonText(pButton);
    }
    return pButton;
}

int CZUVIToolBar::FindDropIndex(CPoint point, CRect& rectMarker)
{
    rectMarker.SetRectEmpty();
    // A point above the client area counts as the top row; the row search divides by the row
    // height and relies on a y that is not negative.
    point.y = std::max<LONG>(point.y, 0);
    CRect rectClient;
    GetClientRect(rectClient);
    const int nCount = GetButtonCount();
    const BOOL bHorz = IsHorizontal();
    // The chevron is in the button list but is no place to drop beside, so a bar holding only the
    // chevron counts as empty.
    const int nPlaced = m_pCustomizeBtn != nullptr ? nCount - 1 : nCount;

    int nIndex = -1;
    if (nPlaced <= 0)
    {
        // An empty bar takes the button at index 0. The marker starts as a line of no thickness on
        // the leading edge and is thickened below.
        nIndex = 0;
        rectMarker = rectClient;
        if (bHorz)
            rectMarker.right = rectMarker.left;
        else
            rectMarker.bottom = rectMarker.top;
    }
    else
    {
        nIndex = bHorz ? FindDropIndexInRows(point, rectMarker) : FindDropIndexInColumn(point, rectMarker);
    }
    if (nIndex < 0)
        return -1;
    if (m_pCustomizeBtn != nullptr && nIndex >= nCount)
        nIndex = std::max(nCount - 1, 0);

    ThickenMarker(rectMarker, rectClient, bHorz);
    if (m_pCustomizeBtn != nullptr && nIndex == nCount)
        rectMarker.SetRectEmpty();
    return nIndex;
}

int CZUVIToolBar::FindDropIndexInColumn(CPoint point, CRect& rectMarker) const
{
    // The index counts skipped buttons as well, because it must be a position in m_Buttons and not
    // among the visible buttons.
    int nIndex = 0;
    int nLast = -1;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton == m_pCustomizeBtn || pButton->IsHiddenByLayout() || !pButton->IsVisible())
            continue;
        const CRect rect = pButton->Rect();
        nLast = nIndex;
        // The point lies in the gap above this button, or above the first one, so the drop goes in
        // front of it.
        if (rect.top > point.y)
        {
            rectMarker.SetRect(rect.left, rect.top, rect.right, rect.top);
            return nIndex;
        }
        if (point.y >= rect.top && point.y < rect.bottom)
        {
            // The nearer half decides. For a button from 20 to 40, y = 33 gives 13 against 7 and
            // inserts after it, while y = 30 is a tie and inserts before it.
            const BOOL bNearBottom = point.y - rect.top > rect.bottom - point.y;
            const int y = bNearBottom ? rect.bottom : rect.top;
            rectMarker.SetRect(rect.left, y, rect.right, y);
            return bNearBottom ? nIndex + 1 : nIndex;
        }
    }
    // No button was visible, so there is nothing to measure against.
    if (nLast < 0)
        return -1;
    const CRect rect = GetButton(nLast)->Rect();
    rectMarker.SetRect(rect.left, rect.bottom, rect.right, rect.bottom);
    return nLast + 1;
}

int CZUVIToolBar::FindDropIndexInRows(CPoint point, CRect& rectMarker) const
{
    struct Placed
    {
        int nIndex;
        CRect rect;
        int nRow;
    };
    std::vector<Placed> placed;
    int nIndex = 0;
    int nRow = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton == m_pCustomizeBtn || pButton->IsHiddenByLayout() || !pButton->IsVisible() ||
            pButton->Rect().IsRectEmpty())
            continue;
        // A button whose top is at or below the bottom of the one before it begins a new row.
        if (!placed.empty() && pButton->Rect().top >= placed.back().rect.bottom)
            ++nRow;
        placed.push_back({nIndex, pButton->Rect(), nRow});
    }
    if (placed.empty())
        return -1;

    // The height of the first button stands for all rows. The gap is measured to the first button
    // of the second row; with a single row its value does not matter, since the target row is
    // limited to 0 below.
    const int nRowHeight = std::max(1, placed.front().rect.Height());
    int nGap = nRowHeight;
    for (const Placed& item : placed)
    {
        if (item.nRow == 1)
        {
            nGap = item.rect.top - placed.front().rect.bottom;
            break;
        }
    }
    const int nPitch = std::max(1, nRowHeight + nGap);
    // With a first button from 2 to 24 and a second row starting at 26, the pitch is 22 + 2 = 24,
    // so y = 30 falls in row 1. Points below the last row count as that row.
    const int nTargetRow = std::min(int(point.y) / nPitch, placed.back().nRow);

    const Placed* pLastInRow = nullptr;
    for (const Placed& item : placed)
    {
        if (item.nRow != nTargetRow)
            continue;
        const CRect& rect = item.rect;
        // Left of a button that the search has reached means in the gap before it, so the drop
        // goes in front.
        if (point.x < rect.left)
        {
            rectMarker.SetRect(rect.left, rect.top, rect.left, rect.bottom);
            return item.nIndex;
        }
        if (point.x < rect.right)
        {
            const BOOL bNearRight = point.x - rect.left > rect.right - point.x;
            const int x = bNearRight ? rect.right : rect.left;
            rectMarker.SetRect(x, rect.top, x, rect.bottom);
            return bNearRight ? item.nIndex + 1 : item.nIndex;
        }
        pLastInRow = &item;
    }
    if (pLastInRow == nullptr)
        return -1;
    // Right of all buttons in the row, the drop goes after the last of them, which in a wrapped
    // bar is not the end of the list.
    rectMarker.SetRect(pLastInRow->rect.right, pLastInRow->rect.top, pLastInRow->rect.right, pLastInRow->rect.bottom);
    return pLastInRow->nIndex + 1;
}

void CZUVIToolBar::ThickenMarker(CRect& rectMarker, const CRect& rectClient, BOOL bHorz)
{
    // The line from the search becomes a bar centred on it and kept inside the client area. In a
    // client 200 wide, x = 100 gives 97 to 103, x = 0 gives 0 to 6 and x = 200 gives 194 to 200.
    const int nHalf = customize::kMarkerThickness / 2;
    if (bHorz)
    {
        rectMarker.left = std::max(rectMarker.left - nHalf, rectClient.left);
        rectMarker.right = rectMarker.left + customize::kMarkerThickness;
        if (rectMarker.right > rectClient.right)
            rectMarker.OffsetRect(rectClient.right - rectMarker.right, 0);
    }
    else
    {
        rectMarker.top = std::max(rectMarker.top - nHalf, rectClient.top);
        rectMarker.bottom = rectMarker.top + customize::kMarkerThickness;
        if (rectMarker.bottom > rectClient.bottom)
            rectMarker.OffsetRect(0, rectClient.bottom - rectMarker.bottom);
    }
}

void CZUVIToolBar::MoveButtonByDrag(CZUVIToolbarButton* pButton, CPoint ptStart, CPoint ptEnd)
{
    const int nIndex = FindButtonIndex(pButton);
    // The first button has nothing in front of it to be separated from.
    if (nIndex <= 0)
        return;
    // Only movement along the bar counts. Both points are in client coordinates.
    const int nDistance = IsHorizontal() ? ptEnd.x - ptStart.x : ptEnd.y - ptStart.y;
    if (std::abs(nDistance) < customize::Scaled(customize::kGroupDrag))
        return;
    const CZUVIToolbarButton* pBefore = GetButton(nIndex - 1);
    const BOOL bSeparatorBefore = pBefore != nullptr && pBefore->IsSeparator();
    // Dragging back removes a visible separator in front of the button, and dragging forward
    // inserts one if there is none. In the other cases the buttons stay as they are.
    if (nDistance <= 0)
    {
        if (bSeparatorBefore && pBefore->IsVisible())
            RemoveButton(nIndex - 1);
    }
    else if (!bSeparatorBefore)
    {
        InsertSeparator(nIndex);
    }
    AdjustLayout();
    SetSelectedButton(-1);
    Invalidate();
}

void CZUVIToolBar::DrawInsertMarker(CDC* pDC)
{
    if (m_rectDrag.IsRectEmpty())
        return;
    CZUVIPenSelector pen(*pDC, &m_penDrag);
    const BOOL bHorz = IsHorizontal();
    // Two passes, the second one pixel inside the first: a bar two pixels wide with end strokes.
    for (int nInset = 0; nInset < 2; ++nInset)
    {
        CRect rect = m_rectDrag;
        rect.DeflateRect(nInset, nInset);
        if (bHorz)
        {
            const int x = rect.CenterPoint().x;
            pDC->MoveTo(x, rect.top);
            pDC->LineTo(x, rect.bottom);
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right, rect.top);
            // LineTo and the rectangle both leave out their end, so the last row still inside the
            // marker is bottom - 1.
            pDC->MoveTo(rect.left, rect.bottom - 1);
            pDC->LineTo(rect.right, rect.bottom - 1);
        }
        else
        {
            const int y = rect.CenterPoint().y;
            pDC->MoveTo(rect.left, y);
            pDC->LineTo(rect.right, y);
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->MoveTo(rect.right - 1, rect.top);
            pDC->LineTo(rect.right - 1, rect.bottom);
        }
    }
}

// --- the button context menu ----------------------------------------------------------------------

void CZUVIToolBar::OnCustomizeContextMenu(CPoint point)
{
    if (!AllowsCustomizeMenu())
        return;
    SetFocus();
    CPoint ptClient = point;
    // Windows sends (-1, -1) when the menu was called from the keyboard. The selected button is
    // used then, as there is no point to test.
    const BOOL bFromKeyboard = point == CPoint(-1, -1);
    if (!bFromKeyboard)
        ScreenToClient(&ptClient);
    const int nIndex = bFromKeyboard ? m_iSelected : HitTestButton(ptClient);
    SelectAsCustomizedBar();
    SetSelectedButton(nIndex);
    // The new selection is painted now, before the menu takes over the message loop.
    UpdateWindow();

    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return;
    if (!pButton->CanBeStored())
    {
        SetSelectedButton(-1);
        return;
    }
    // Such a button stays selected but gets no menu.
    if (!pButton->CanBeDragged())
        return;
    if (bFromKeyboard)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        point = rectWindow.TopLeft() + CSize(customize::kKeyboardMenuOffset, customize::kKeyboardMenuOffset);
    }
    TrackCustomizeMenu(pButton, nIndex, point);
}

void CZUVIToolBar::TrackCustomizeMenu(CZUVIToolbarButton* pButton, int nIndex, CPoint ptScreen)
{
    CMenu menu;
    {
        // The resource switch is confined to this block, so it is over before the menu runs and
        // its commands are handled.
        CZUVILocalResource localResource;
        if (!menu.LoadMenu(customize::kCustomizeMenu))
            return;
    }
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    if (pButton->IsLocked())
        pPopup->EnableMenuItem(CmdResetToDefault, MF_BYCOMMAND | MF_GRAYED);
    const CZUVIToolbarButton* pBefore = GetButton(nIndex - 1);
    // PrepareCustomizeMenu stands first in the condition so that it always runs. The group command
    // is then greyed if the button in front is hidden.
    if (PrepareCustomizeMenu(pButton, pPopup) && pBefore != nullptr && !pBefore->IsVisible())
        pPopup->EnableMenuItem(CmdStartGroup, MF_BYCOMMAND | MF_GRAYED);
    // The choice reaches this bar as a command message, and the handlers find their button through
    // m_iSelected, not through pButton.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, this);
}

BOOL CZUVIToolBar::PrepareCustomizeMenu(CZUVIToolbarButton* pButton, CMenu* pMenu)
{
    // A button that sets up the menu itself returns TRUE and skips the standard display choices.
    if (!pButton->OnCustomizeMenu(pMenu))
        PrepareDisplayChoices(pButton, pMenu);

    const int nIndex = FindButtonIndex(pButton);
    // The first button cannot start a group. For the others a check mark shows that a separator
    // already stands in front.
    if (nIndex == 0)
    {
        pMenu->EnableMenuItem(CmdStartGroup, MF_BYCOMMAND | MF_GRAYED);
    }
    else
    {
        const CZUVIToolbarButton* pBefore = GetButton(nIndex - 1);
        if (pBefore != nullptr && pBefore->IsSeparator())
            pMenu->CheckMenuItem(CmdStartGroup, MF_BYCOMMAND | MF_CHECKED);
    }
    return TRUE;
}

void CZUVIToolBar::PrepareDisplayChoices(CZUVIToolbarButton* pButton, CMenu* pMenu)
{
    const auto grey = [pMenu](UINT nID) { pMenu->EnableMenuItem(nID, MF_BYCOMMAND | MF_GRAYED); };
    if (!pButton->m_bImage || pButton->GetActiveImage() < 0)
        grey(CmdCopyButtonImage);
    // Without a command of its own the button has no default to return to.
    if (pButton->m_nID == 0 || pButton->m_nID == UINT(-1))
        grey(CmdResetToDefault);

    const BOOL bHorz = IsHorizontal();
    // Zero means that no choice is checked. This happens for an image-only button on a horizontal
    // bar that places text below its images.
    UINT nChecked = 0;
    if (pButton->m_bText && pButton->m_bImage)
        nChecked = CmdImageAndText;
    else if (pButton->m_bText)
        nChecked = CmdText;
    else if (!(pButton->m_bTextBelow && bHorz))
        nChecked = CmdImage;
    if (nChecked != 0)
        pMenu->CheckMenuItem(nChecked, MF_BYCOMMAND | MF_CHECKED);
    if (bHorz && pButton->m_bTextBelow)
        grey(CmdImage);

    // These buttons have a fixed display, so all three choices are greyed. Note that preparing the
    // menu also changes the button here, by turning its text on.
    if (IsMenuModeButton(pButton) || pButton->m_nID == UINT(-1))
    {
        grey(CmdImage);
        grey(CmdText);
        grey(CmdImageAndText);
        pButton->m_bText = TRUE;
    }
}

// --- the context menu's commands ------------------------------------------------------------------

void CZUVIToolBar::OnCustomizeResetToDefault()
{
    CZUVIToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    // A user tool keeps its image; only its text is reset.
    const BOOL bUserTool = g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(pButton->m_nID) != nullptr;
    if (!bUserTool)
    {
        const int nImage = GetDefaultImage(pButton->m_nID);
        pButton->m_bUserButton = FALSE;
        if (nImage >= 0)
            pButton->SetImage(nImage);
        // Without a default image the image is turned off, and the next test then turns the text
        // on, so the button always shows something.
        pButton->m_bImage = nImage >= 0;
    }
    if (m_bMenuMode || !pButton->m_bImage)
        pButton->m_bText = TRUE;
    SetDefaultButtonText(pButton);
    AdjustLayout();
    GetCommandManager()->RemoveUserImage(pButton->m_nID);
    Invalidate();
}

void CZUVIToolBar::OnCustomizeCopyImage()
{
    const CZUVIToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr || pButton->GetActiveImage() < 0)
        return;
    // The user flag decides which image set the index belongs to; the same number in the other set
    // would be a different picture.
    CZUVIToolBarImages* pImages = pButton->m_bUserButton ? GetUserImagesToDraw() : &GetImages();
    if (pImages != nullptr)
        pImages->CopyImageToClipboard(pButton->GetActiveImage());
}

void CZUVIToolBar::OnCustomizeDelete()
{
    if (m_iSelected < 0)
        return;
    RemoveButton(m_iSelected);
    m_iSelected = -1;
    RecalcAndRedraw();
}

void CZUVIToolBar::OnCustomizeDisplay(UINT nID)
{
    CZUVIToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    const BOOL bOldImage = pButton->m_bImage;
    const BOOL bOldText = pButton->m_bText;
    // Each command excludes only its opposite, so CmdImageAndText passes both tests and turns both
    // on.
    pButton->m_bImage = nID != CmdText;
    pButton->m_bText = nID != CmdImage;
    // Asking for an image when there is none opens the dialog; if it is cancelled, both settings
    // go back to their old values.
    if (pButton->m_bImage && pButton->GetActiveImage() < 0 && !ShowAppearanceDialog(pButton))
    {
        pButton->m_bImage = bOldImage;
        pButton->m_bText = bOldText;
        return;
    }
    if (pButton->m_bText && pButton->m_strText.IsEmpty())
        SetDefaultButtonText(pButton);
    // If there is still no text after the default was tried, the choice is turned down with a beep
    // and the button shows its image.
    if (pButton->m_bText && pButton->m_strText.IsEmpty())
    {
        ::MessageBeep(UINT(-1));
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
    }
    RecalcAndRedraw();
}

void CZUVIToolBar::OnCustomizeStartGroup()
{
    const CZUVIToolbarButton* pBefore = GetButton(m_iSelected - 1);
    if (GetButton(m_iSelected) == nullptr || pBefore == nullptr)
        return;
    if (!pBefore->IsSeparator())
    {
        // The separator takes the button's index and pushes it one further, so the selection
        // follows: a button at 3 is at 4 afterwards.
        if (InsertSeparator(m_iSelected) >= 0)
            ++m_iSelected;
    }
    else if (pBefore->IsVisible())
    {
        // Removing shifts the selection along.
        RemoveButton(m_iSelected - 1);
    }
    AdjustLayout();
}

void CZUVIToolBar::OnCustomizeAppearance()
{
    CZUVIToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == nullptr)
        return;
    if (pButton->m_strText.IsEmpty())
        SetDefaultButtonText(pButton);
    if (!ShowAppearanceDialog(pButton))
        return;
    AdjustLayout();
    RepaintWhole(this);
}

void CZUVIToolBar::OnCustomizeNewMenuButton()
{
    auto* pButton = new CZUVIToolbarMenuButton;
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    // Cancelling the dialog and a failed insertion both give -1, and the button is deleted here.
    // Once inserted, it belongs to the bar.
    const int nPos = ShowAppearanceDialog(pButton) ? InsertButton(pButton, m_iSelected) : -1;
    if (nPos < 0)
    {
        delete pButton;
        return;
    }
    m_iSelected = nPos;
    AdjustLayout();
    RepaintWhole(this);
    // Open, so that commands can be dropped into the new menu.
    pButton->OnClick(this, FALSE);
}

BOOL CZUVIToolBar::ShowAppearanceDialog(CZUVIToolbarButton* pButton)
{
    // A button without a command gets neither of the two user image sets.
    CZUVIToolBarImages* pUserImages = pButton->m_nID == UINT(-1) ? nullptr : GetUserImageSet();
    CZUVIToolBarImages* pDisplayImages = pUserImages != nullptr ? GetUserImagesToDraw() : nullptr;
    CButtonAppearanceDlg dlg(pButton, pUserImages, pDisplayImages, this, 0, IsMenuModeButton(pButton));
    return dlg.DoModal() == IDOK;
}

// --- the chevron ----------------------------------------------------------------------------------

void CZUVIToolBar::SetChevronEnabled(BOOL bEnable, UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText, BOOL bQuickCustomize)
{
    m_bQuickCustomize = bQuickCustomize;
    const CString strText = lpszCustomizeText != nullptr ? lpszCustomizeText : L"";
    auto* pChevron = static_cast<CCustomizeButton*>(m_pCustomizeBtn);
    if (bEnable && pChevron != nullptr)
    {
        // An existing chevron stays in place and only gets the new command and text.
        pChevron->SetCustomizeCommand(uiCustomizeCmd, strText);
    }
    else if (bEnable)
    {
        const CCustomizeButton chevron(uiCustomizeCmd, strText);
        // The bar receives a copy of the local object, so the pointer to keep is the one read back
        // from the list.
        const int nIndex = InsertButtonCopy(chevron, -1);
        if (nIndex < 0)
            return;
        m_pCustomizeBtn = GetButton(nIndex);
        RelayoutForChevron();
    }
    else if (pChevron != nullptr)
    {
        m_Buttons.RemoveAt(m_Buttons.Find(pChevron));
        // The pointer is cleared before the object is deleted and the bar laid out, so the layout
        // does not meet a chevron that is gone.
        m_pCustomizeBtn = nullptr;
        delete pChevron;
        RelayoutForChevron();
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIToolBar::SetSiblingToolBar(CZUVIToolBar* pSibling, BOOL bSiblingFirst)
{
    // Both bars let go of their earlier partners first, so no third bar keeps a pointer to either
    // of them. A null sibling or the bar itself therefore just ends the pairing.
    UnlinkSibling();
    if (pSibling == nullptr || pSibling == this)
        return;
    pSibling->UnlinkSibling();
    m_pSiblingToolBar = pSibling;
    m_bSiblingFirst = bSiblingFirst;
    // Seen from the partner, the same bar moves.
    pSibling->m_pSiblingToolBar = this;
    pSibling->m_bSiblingFirst = !bSiblingFirst;
}

void CZUVIToolBar::UnlinkSibling()
{
    if (m_pSiblingToolBar != nullptr)
        m_pSiblingToolBar->m_pSiblingToolBar = nullptr;
    m_pSiblingToolBar = nullptr;
}

CZUVIDockBar* CZUVIToolBar::DockBarWithSibling() const
{
    // The two bars count as a pair only while both are docked in the same dock bar; otherwise the
    // result is null.
    const CZUVIDockBarRow* pRow = GetDockBarRow();
    const CZUVIDockBarRow* pSiblingRow = m_pSiblingToolBar != nullptr ? m_pSiblingToolBar->GetDockBarRow() : nullptr;
    if (pRow == nullptr || pSiblingRow == nullptr || pRow->GetDockBar() != pSiblingRow->GetDockBar())
        return nullptr;
    return pRow->GetDockBar();
}

BOOL CZUVIToolBar::CanHandleSiblings() const
{
    return DockBarWithSibling() != nullptr;
}

BOOL CZUVIToolBar::IsOneRowWithSibling() const
{
    return CanHandleSiblings() && GetDockBarRow() == m_pSiblingToolBar->GetDockBarRow();
}

void CZUVIToolBar::ShowPartnerOnOneRow()
{
    CZUVIDockBar* pDockBar = DockBarWithSibling();
    if (pDockBar == nullptr || IsOneRowWithSibling())
        return;
    // If bar A has FALSE and its partner B has TRUE, A is the one that moves into the row of B,
    // whichever of the two is asked.
    if (m_bSiblingFirst)
        pDockBar->MoveBarIntoRow(m_pSiblingToolBar, GetDockBarRow());
    else
        pDockBar->MoveBarIntoRow(this, m_pSiblingToolBar->GetDockBarRow());
}

void CZUVIToolBar::ShowPartnerOnTwoRows()
{
    // Being on one row implies a common dock bar, so the pointer is valid here. It is the other
    // bar that moves now: in the same pair B goes to the new row and A stays.
    if (IsOneRowWithSibling())
        DockBarWithSibling()->MoveBarToNewRow(m_bSiblingFirst ? this : m_pSiblingToolBar);
}

void CZUVIToolBar::RelayoutForChevron()
{
    // The buttons are arranged even without a window, but the frame is laid out only once the bar
    // has one.
    AdjustLayout();
    if (GetSafeHwnd() == nullptr)
        return;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
}
