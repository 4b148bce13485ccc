/*
 * Arranges borrowed toolbar buttons in a grid of equal cells, paints them inside an owner-drawn
 * button control and turns mouse and key input into one selection. RebuildLocations gives each
 * button a rectangle with the scroll offset already subtracted, so hit testing, painting and
 * scrolling into view compare those rectangles directly with client coordinates. Scroll input ends
 * in ScrollTo, which clamps the offset, lays out again and repaints. Clicks, keys and SelectImage
 * all end in SelectButton, which sends the notification. SetImages has to come before AddButton,
 * because it sets the cell size and empties the list.
 */
#include "uilib/bars/customize/ZUVIButtonsList.h"

#include "platform/mfc/MfcOleData.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace buttons_list
{
constexpr UINT kScrollBarId = 1;
// Room around each image inside its cell, before DPI scaling.
constexpr int kCellMargin = 8;

CZUVIToolbarButton* ButtonAt(const CObList& list, POSITION pos)
{
    // The cast holds because AddButton is what fills the list, and it takes nothing but toolbar
    // buttons.
    return static_cast<CZUVIToolbarButton*>(list.GetAt(pos));
}
}  // namespace buttons_list

BEGIN_MESSAGE_MAP(CButtonsList, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_SIZE()
ON_WM_ENABLE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CButtonsList::CButtonsList() = default;

// Defined here, where CZUVIScrollBar is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it. The buttons in the list are not deleted.
CButtonsList::~CButtonsList() = default;

void CButtonsList::SetImages(CZUVIToolBarImages* pImages)
{
    m_pImages = pImages;
    const CSize sizeImage = pImages != nullptr ? CSize(pImages->GetImageSize()) : CSize(0, 0);
    // The margin is added once to each dimension, not once per side: if it scales to 8, a 16 x 16
    // image gets a 24 x 24 cell. Without images the cell is the bare margin.
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(buttons_list::kCellMargin);
    m_sizeButton = CSize(sizeImage.cx + nMargin, sizeImage.cy + nMargin);
    // Buttons laid out for the old cell size must not stay, so the caller adds its buttons again
    // after this.
    RemoveButtons();
}

void CButtonsList::AddButton(CZUVIToolbarButton* pButton)
{
    m_Buttons.AddTail(pButton);
    pButton->OnChangeParent(this);
    // A disabled window takes no mouse or keyboard input, so a control that lives inside a button
    // can't be operated while it is shown in the grid.
    if (HWND hWndControl = pButton->GetHwnd())
        ::EnableWindow(hWndControl, FALSE);
    // Each added button lays out the whole grid again; before the window exists this does nothing
    // and DrawItem catches up later.
    RebuildLocations();
}

void CButtonsList::RemoveButtons()
{
    // Runs while the list is still filled, because SelectButton reads the rectangle of the old
    // selection to redraw it. The buttons must therefore still be alive here. If one was selected
    // and the window exists, the parent is notified and finds no selection.
    SelectButton(nullptr);
    m_pHotButton = nullptr;
    m_Buttons.RemoveAll();
    m_iScrollOffset = 0;
    m_iScrollTotal = 0;
    m_nColumns = 0;
    if (m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr)
        m_pScrollBar->ShowWindow(SW_HIDE);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

CZUVIToolbarButton* CButtonsList::GetButtonAt(int nIndex) const
{
    // Negative indexes are screened here, and FindIndex itself returns null past the end, so an
    // index out of range gives null.
    const POSITION pos = nIndex >= 0 ? m_Buttons.FindIndex(nIndex) : nullptr;
    return pos != nullptr ? buttons_list::ButtonAt(m_Buttons, pos) : nullptr;
}

CZUVIToolbarButton* CButtonsList::HitTest(CPoint point) const
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // PtInRect leaves out the right and bottom edges, so a point on the border between two
        // cells belongs to one of them only.
        if (pButton->Rect().PtInRect(point))
            return pButton;
    }
    return nullptr;
}

BOOL CButtonsList::SelectImage(int iImage)
{
    if (iImage < 0)
    {
        SelectButton(nullptr);
        return TRUE;
    }
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // A user image, when the button has one, takes precedence over its standard image. With
        // duplicates the first button in list order wins.
        const int iButtonImage = pButton->GetUserImage() >= 0 ? pButton->GetUserImage() : pButton->GetImage();
        if (iButtonImage == iImage)
        {
            SelectButton(pButton);
            return TRUE;
        }
    }
    return FALSE;
}

void CButtonsList::SelectButton(CZUVIToolbarButton* pButton)
{
    // Selecting the same button again repaints it but does not notify the parent a second time.
    if (pButton == m_pSelButton)
    {
        RedrawButton(pButton);
        return;
    }
    CZUVIToolbarButton* pOld = m_pSelButton;
    m_pSelButton = pButton;
    // Without a window the selection is just stored: nothing scrolls and no notification goes out.
    if (GetSafeHwnd() == nullptr)
        return;

    const CRect rectArea = GetButtonsArea();
    BOOL bScrolled = FALSE;
    if (pButton != nullptr)
    {
        // Line by line until the whole button shows.
        while (pButton->Rect().top < rectArea.top && m_iScrollOffset > 0)
        {
            // ScrollTo moves the button rectangles, so the loop condition sees fresh values on
            // each pass. With 24 pixel cells, an area top of 1 and an offset of 48, a button in
            // the first row goes from top -47 to -23 to 1 and the loop ends. The test on the
            // offset stops the loop at the limit.
            ScrollTo(m_iScrollOffset - m_sizeButton.cy);
            bScrolled = TRUE;
        }
        while (pButton->Rect().bottom > rectArea.bottom && m_iScrollOffset < m_iScrollTotal)
        {
            ScrollTo(m_iScrollOffset + m_sizeButton.cy);
            bScrolled = TRUE;
        }
    }
    // A scroll has already invalidated the whole button area, so the two cells need repainting
    // only when nothing moved.
    if (!bScrolled)
    {
        RedrawButton(pOld);
        RedrawButton(pButton);
    }
    // Sent, not posted, and after m_pSelButton has changed, so the parent's handler can already
    // read the new selection.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(m_hWnd));
}

// --- layout and scrolling -------------------------------------------------------------------------

CRect CButtonsList::GetButtonsArea() const
{
    CRect rect;
    GetClientRect(rect);
    // The width of the scroll bar is set aside even while the bar is hidden. The number of columns
    // then doesn't depend on whether the bar shows, and showing it can't force another layout.
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    rect.DeflateRect(1, 1);
    return rect;
}

void CButtonsList::RebuildLocations()
{
    // Also protects the division by the cell height below.
    if (GetSafeHwnd() == nullptr || m_sizeButton.cx <= 0 || m_sizeButton.cy <= 0)
        return;
    const CRect rectArea = GetButtonsArea();
    int x = rectArea.left;
    int y = rectArea.top - m_iScrollOffset;
    int nRows = m_Buttons.IsEmpty() ? 0 : 1;
    int nInRow = 0;
    m_nColumns = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // With an area from 1 to 101 and cells 24 wide, cells start at 1, 25, 49 and 73; a fifth
        // would end at 121, so it wraps. The check on nInRow keeps one cell in each row even when
        // the area is narrower than a cell.
        if (x + m_sizeButton.cx > rectArea.right && nInRow > 0)
        {
            x = rectArea.left;
            y += m_sizeButton.cy;
            ++nRows;
            nInRow = 0;
        }
        CRect rectButton(CPoint(x, y), m_sizeButton);
        // Trims only a cell that is wider than the whole area, since other cells have wrapped by
        // now.
        rectButton.right = std::min(rectButton.right, rectArea.right);
        pButton->SetRect(rectButton);
        x += m_sizeButton.cx;
        // Keeps the length of the longest row, which MoveSelection uses as the step for Up and
        // Down.
        m_nColumns = std::max(m_nColumns, ++nInRow);
    }
    // Only rows that fit completely count as visible, but at least one, so that paging moves even
    // in a very low window.
    PlaceScrollBar(nRows, std::max(1, int(rectArea.Height() / m_sizeButton.cy)));
    m_bInited = TRUE;
}

void CButtonsList::PlaceScrollBar(int nRows, int nVisibleRows)
{
    m_iScrollPage = nVisibleRows;
    if (nRows <= nVisibleRows)
    {
        m_iScrollTotal = 0;
        if (m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr)
            m_pScrollBar->ShowWindow(SW_HIDE);
        return;
    }
    // The limit is the pixel offset at which the last full page shows: 5 rows with 3 visible and
    // 24 pixel cells give 48.
    m_iScrollTotal = (nRows - nVisibleRows) * m_sizeButton.cy;
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectBar = rectClient;
    rectBar.left = rectBar.right - ::GetSystemMetrics(SM_CXVSCROLL);
    rectBar.DeflateRect(0, 1);
    if (m_pScrollBar == nullptr)
    {
        m_pScrollBar = std::make_unique<CZUVIScrollBar>();
        if (!m_pScrollBar->Create(WS_CHILD | SBS_VERT, rectBar, this, buttons_list::kScrollBarId))
        {
            // Dropping the failed object lets the next layout try again. m_iScrollTotal stays set,
            // so keys and wheel can scroll without the bar.
            m_pScrollBar.reset();
            return;
        }
    }
    m_pScrollBar->MoveWindow(rectBar);
    // Windows stops the thumb at maximum - page + 1, so the maximum is raised by a page less one.
    // For a limit of 48 and a page of 72 it is 119, and 119 - 72 + 1 gives 48 again.
    SCROLLINFO info{sizeof(info),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    m_iScrollTotal + m_sizeButton.cy * nVisibleRows - 1,
                    UINT(m_sizeButton.cy * nVisibleRows),
                    m_iScrollOffset};
    m_pScrollBar->SetScrollInfo(&info, TRUE);
    // Shows the bar without activating it.
    m_pScrollBar->ShowWindow(SW_SHOWNA);
}

void CButtonsList::ScrollTo(int nOffset)
{
    nOffset = std::clamp(nOffset, 0, m_iScrollTotal);
    if (nOffset == m_iScrollOffset)
        return;
    m_iScrollOffset = nOffset;
    // The layout also passes the new offset to the scroll bar through PlaceScrollBar.
    RebuildLocations();
    CRect rectButtons;
    GetClientRect(rectButtons);
    // The strip of the scroll bar is left out, as its content doesn't depend on the painted cells.
    rectButtons.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    InvalidateRect(rectButtons);
    // Paints at once, so each step of a longer scroll becomes visible instead of being merged into
    // one repaint.
    UpdateWindow();
}

void CButtonsList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nLine = m_sizeButton.cy;
    switch (nSBCode)
    {
    case SB_LINEUP:
        ScrollTo(m_iScrollOffset - nLine);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_iScrollOffset + nLine);
        break;
    case SB_PAGEUP:
        ScrollTo(m_iScrollOffset - nLine * m_iScrollPage);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_iScrollOffset + nLine * m_iScrollPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Rounds the thumb position to the nearest whole row: with 24 pixel rows, 35 goes to 24
        // and 36 goes to 48. The check avoids a division by zero before a cell size is set.
        ScrollTo(nLine > 0 ? (int(nPos) + nLine / 2) / nLine * nLine : 0);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        ScrollTo(m_iScrollTotal);
        break;
    default:
        return;
    }
    // Needed even when ScrollTo changed nothing: a thumb dragged less than half a row has to snap
    // back to the current offset.
    if (m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr)
        m_pScrollBar->SetScrollPos(m_iScrollOffset);
}

BOOL CButtonsList::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // FALSE reports the wheel message as not handled.
    if ((nFlags & (MK_CONTROL | MK_SHIFT)) != 0 || m_iScrollTotal == 0)
        return FALSE;
    const int nNotches = ZUVIGlobalUtils.ClampWheelDelta(int(zDelta), TRUE);
    // One row per notch, through the same path as the arrows of the scroll bar.
    for (int i = 0; i < std::abs(nNotches); i++)
        OnVScroll(nNotches > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    return TRUE;
}

void CButtonsList::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // A new width can change the number of rows and with it the limit, so the grid returns to the
    // top instead of keeping an offset that may no longer fit.
    m_iScrollOffset = 0;
    RebuildLocations();
}

// --- drawing --------------------------------------------------------------------------------------

void CButtonsList::RedrawButton(const CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rect = pButton->Rect();
    rect.InflateRect(1, 1);
    InvalidateRect(rect);
}

HBRUSH CButtonsList::BackgroundBrush() const
{
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, GetParent());
    if (pDialog != nullptr && pDialog->IsVisualManagerStyle())
        return CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(pDialog);
    return ::GetSysColorBrush(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE);
}

BOOL CButtonsList::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, because DrawItem fills the whole client area itself;
    // erasing first would flicker.
    return TRUE;
}

void CButtonsList::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rectClient;
    GetClientRect(rectClient);
    // The bar is cut out of the clip region so that the fill below doesn't paint over it.
    if (m_pScrollBar != nullptr && m_pScrollBar->GetSafeHwnd() != nullptr && m_pScrollBar->IsWindowVisible())
    {
        CRect rectBar;
        m_pScrollBar->GetWindowRect(rectBar);
        ScreenToClient(rectBar);
        pDC->ExcludeClipRect(rectBar);
    }
    ::FillRect(pDC->GetSafeHdc(), rectClient, BackgroundBrush());
    // Covers buttons added before the window existed, when RebuildLocations had to give up.
    if (!m_bInited)
        RebuildLocations();
    DrawButtons(pDC, rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, rectClient, this, FALSE);
}

void CButtonsList::DrawButtons(CDC* pDC, const CRect& rectClient)
{
    if (m_pImages == nullptr || m_Buttons.IsEmpty())
        return;
    const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
    // m_clrLastFace starts as a value that no system colour has, so the first paint resets the
    // images too.
    if (clrFace != m_clrLastFace)
    {
        // The faded and disabled images were made on the old face colour.
        m_pImages->ResetDerivedImages();
        m_clrLastFace = clrFace;
    }
    const BOOL bDisabled = !IsWindowEnabled();
    CZUVIImageDrawState state;
    state.createDisabledImage = bDisabled;
    // A successful prepare must be matched by EndDrawImage at the end, so there is no other return
    // after this point.
    if (!m_pImages->PrepareDrawImage(state))
        return;
    CRect rectArea = GetButtonsArea();
    rectArea.IntersectRect(rectArea, rectClient);
    // The saved state lets the narrower clip be undone before DrawItem draws the border around the
    // full client area.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectArea);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        CRect rectVisible;
        if (!rectVisible.IntersectRect(pButton->Rect(), rectArea))
            continue;
        // The buttons belong to someone else, so the fields changed for this one drawing are saved
        // here and put back right after OnDraw.
        const UINT nSavedStyle = pButton->m_nStyle;
        const BOOL bText = pButton->m_bText;
        const BOOL bImage = pButton->m_bImage;
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
        // The button's own disabled and checked states are ignored: the list's enabled state
        // decides the first, and checked stands for the selection.
        pButton->m_nStyle &= ~(CZUVIToolbarButton::StateDisabled | CZUVIToolbarButton::StateChecked);
        if (bDisabled)
            pButton->m_nStyle |= CZUVIToolbarButton::StateDisabled;
        if (pButton == m_pSelButton)
            pButton->m_nStyle |= CZUVIToolbarButton::StateChecked;
        pButton->OnDraw(pDC, pButton->Rect(), m_pImages, TRUE, FALSE, pButton == m_pHotButton && !bDisabled, TRUE);
        pButton->m_nStyle = nSavedStyle;
        pButton->m_bText = bText;
        pButton->m_bImage = bImage;
    }
    pDC->RestoreDC(nSaved);
    m_pImages->EndDrawImage(state);
}

void CButtonsList::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    Invalidate();
}

// --- keyboard and mouse ---------------------------------------------------------------------------

UINT CButtonsList::OnGetDlgCode()
{
    // Without this the dialog would use the arrow keys to move the focus between its controls.
    return DLGC_WANTARROWS;
}

void CButtonsList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        MoveSelection(nChar);
        return;
    default:
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CButtonsList::MoveSelection(UINT nChar)
{
    const int nCount = GetButtonCount();
    if (nCount == 0)
        return;
    const POSITION posSel = m_pSelButton != nullptr ? m_Buttons.Find(m_pSelButton) : nullptr;
    // With nothing selected, each of the handled keys selects the first button, End included.
    if (posSel == nullptr)
    {
        SelectButton(GetButtonAt(0));
        return;
    }
    int nIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != posSel; m_Buttons.GetNext(pos))
        ++nIndex;
    // The column count is 0 until a layout has run; the minimum of 1 keeps Up and Down from
    // standing still.
    const int nRow = std::max(1, m_nColumns);
    int nNew = nIndex;
    switch (nChar)
    {
    case VK_HOME:
        nNew = 0;
        break;
    case VK_END:
        nNew = nCount - 1;
        break;
    case VK_LEFT:
        nNew = nIndex - 1;
        break;
    case VK_RIGHT:
        nNew = nIndex + 1;
        break;
    case VK_UP:
        nNew = nIndex - nRow;
        break;
    default:
        nNew = nIndex + nRow;
        break;
    }
    // A move past either end is dropped, not clamped. With 10 buttons in 4 columns, Down from
    // index 7 would give 11, so the selection stays at 7.
    if (nNew >= 0 && nNew < nCount)
        SelectButton(GetButtonAt(nNew));
}

void CButtonsList::OnLButtonDown(UINT, CPoint point)
{
    // Brings the key messages here. The base handler is not called, so selection happens on the
    // press, not on the release.
    SetFocus();
    CZUVIToolbarButton* pButton = HitTest(point);
    if (pButton == nullptr)
        return;
    SelectButton(pButton);
    if (m_bEnableDragFromList)
        StartDrag(pButton);
}

void CButtonsList::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends the second press of a fast pair as a double click, so it is treated as a
    // normal press to keep quick clicks from being lost.
    OnLButtonDown(nFlags, point);
}

void CButtonsList::StartDrag(CZUVIToolbarButton* pButton)
{
    // The data source is reference counted and must live on the heap; InternalRelease below drops
    // the reference from its creation, whether or not a drag took place.
    auto* pSource = new COleDataSource;
    if (pButton->PrepareDrag(*pSource))
    {
        CRect rectStart = pButton->Rect();
        // DoDragDrop expects screen coordinates and starts the drag once the cursor leaves this
        // rectangle.
        ClientToScreen(&rectStart);
        pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStart);
    }
    pSource->InternalRelease();
}

void CButtonsList::SetHotButton(CZUVIToolbarButton* pButton)
{
    // Mouse moves within one cell end here without a repaint.
    if (pButton == m_pHotButton)
        return;
    CZUVIToolbarButton* pOld = m_pHotButton;
    m_pHotButton = pButton;
    RedrawButton(pOld);
    RedrawButton(pButton);
}

void CButtonsList::OnMouseMove(UINT nFlags, CPoint point)
{
    CButton::OnMouseMove(nFlags, point);
    // The flag records a pending request for a leave message, not a mouse capture. Windows drops
    // the request once WM_MOUSELEAVE is delivered, so OnMouseLeave clears the flag and the next
    // move asks again.
    if (!m_bIsMouseCaptured)
    {
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, m_hWnd, 0};
        m_bIsMouseCaptured = ZUVITrackMouse(&request);
    }
    SetHotButton(HitTest(point));
}

void CButtonsList::OnMouseLeave()
{
    m_bIsMouseCaptured = FALSE;
    SetHotButton(nullptr);
}

void CButtonsList::OnCancelMode()
{
    CButton::OnCancelMode();
    SetHotButton(nullptr);
}

HBRUSH CButtonsList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // A control inside a button gets its colours from that button; other windows fall through
        // to the base class.
        if (pWnd != nullptr && pButton->GetHwnd() == pWnd->GetSafeHwnd())
            return pButton->OnCtlColor(pDC, nCtlColor);
    }
    return CButton::OnCtlColor(pDC, pWnd, nCtlColor);
}
