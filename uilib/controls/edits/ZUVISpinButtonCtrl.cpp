/*
 * Paints the two arrow buttons and follows the mouse over them while m_bVisualManagerStyle is set;
 * with it off, painting and mouse messages go straight on to the system control. The mouse
 * handlers turn the pointer position into pressed and hot flags and still call the base class,
 * which does the actual spinning. GetState folds those flags into one value, and OnDraw passes it
 * to the current visual manager. Two registered messages switch the theme mode and the glass mode.
 */
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVISpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CZUVISpinButtonCtrl, CSpinButtonCtrl)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVISpinButtonCtrl::OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CANCELMODE()
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVISpinButtonCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVISpinButtonCtrl::OnSetControlAero)
END_MESSAGE_MAP()

CZUVISpinButtonCtrl::CZUVISpinButtonCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

// The halves share the middle line, and PtInRect leaves out the right and bottom edges, so no
// point falls in both. With a client height of 21 the middle is 10: rows 0 to 9 are the first
// button, rows 10 to 20 the second.
void CZUVISpinButtonCtrl::GetButtonRects(CRect& rectFirst, CRect& rectSecond) const
{
    CRect rect;
    GetClientRect(rect);
    rectFirst = rectSecond = rect;
    if ((GetStyle() & UDS_HORZ) != 0)
    {
        const int nMiddle = (rect.left + rect.right) / 2;
        rectSecond.right = nMiddle;
        rectFirst.left = nMiddle;
        return;
    }
    const int nMiddle = (rect.top + rect.bottom) / 2;
    rectFirst.bottom = nMiddle;
    rectSecond.top = nMiddle;
}

// Bits combine: the first button pressed with the pointer over it gives 0x01 | 0x04 = 0x05. The
// disabled bit is read from the window at each call, so no flag has to follow it.
int CZUVISpinButtonCtrl::GetState() const
{
    int nState = 0;
    if (m_bIsButtonPressedUp)
        nState |= FirstPressed;
    if (m_bIsButtonPressedDown)
        nState |= SecondPressed;
    if (m_bIsButtonHighlightedUp)
        nState |= FirstHot;
    if (m_bIsButtonHighlightedDown)
        nState |= SecondHot;
    if (!IsWindowEnabled())
        nState |= Disabled;
    return nState;
}

// --- drawing ---------------------------------------------------------------------------------------

void CZUVISpinButtonCtrl::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    // This has to come first: it may shrink rect by the frame's pixel, and the fill and the arrows
    // must then stay inside the frame.
    DrawBuddyBorder(pDC, rect);
    FillBackground(pDC, rect);
    if (m_bIsTransparent)
        ZUVIGlobalData.PaintParentBackground(this, pDC, rect);
    CZUVIDrawOnGlass onGlass(m_bOnGlass || CZUVIToolBarImages::IsDrawOnGlass());
    CZUVIVisualManager::GetCurrentManager()->OnDrawSpinButtons(pDC, rect, GetState(), (GetStyle() & UDS_HORZ) != 0,
                                                               this);
}

void CZUVISpinButtonCtrl::DrawBuddyBorder(CDC* pDC, CRect& rect)
{
    const BOOL bGlassSwitch = CZUVIToolBarImages::IsDrawOnGlass();
    if (GetBuddy() == nullptr || !(m_bOnGlass || bGlassSwitch || m_bVisualManagerStyleByMessage))
        return;
    // Without an alignment style the control does not sit at its buddy's edge, so there is no
    // frame to continue.
    if ((GetStyle() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0)
        return;
    // Attached to its buddy, the control continues the buddy's frame.
    const CRect rectBorder = rect;
    rect.DeflateRect(1, 1);
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, rectBorder, this, bGlassSwitch || m_bOnGlass);
}

// The first case that fits wins: glass, then an explicit colour, then the theme's edit background,
// then the window brush. A colour of -1 means none was set.
void CZUVISpinButtonCtrl::FillBackground(CDC* pDC, const CRect& rect)
{
    if (m_bOnGlass || CZUVIToolBarImages::IsDrawOnGlass())
    {
        const COLORREF clrFill =
            m_clrBackground != static_cast<COLORREF>(-1) ? m_clrBackground : ZUVIGlobalData.windowColor;
        CZUVIDrawManager(*pDC).DrawRect(rect, clrFill, static_cast<COLORREF>(-1));
    }
    else if (m_clrBackground != static_cast<COLORREF>(-1))
        pDC->FillSolidRect(rect, m_clrBackground);
    else if (m_bVisualManagerStyle && m_bIsTransparent)
    {
        // This edit never gets a window; it only serves as the argument for asking the theme for
        // an edit's brush.
        CZUVIEdit edit;
        ::FillRect(pDC->GetSafeHdc(), rect, CZUVIVisualManager::GetCurrentManager()->GetEditBackgroundBrush(&edit));
    }
    else
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVISpinButtonCtrl::OnPaint()
{
    // The test must come before CPaintDC, whose BeginPaint validates the update region and would
    // leave Default() nothing to paint.
    if (!m_bVisualManagerStyle)
    {
        Default();
        return;
    }
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    OnDraw(&memDC.GetDC());
}

LRESULT CZUVISpinButtonCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!m_bVisualManagerStyle)
        return Default();
    if ((lParam & PRF_CLIENT) != 0)
        OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

BOOL CZUVISpinButtonCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bVisualManagerStyle)
        return CSpinButtonCtrl::OnEraseBkgnd(pDC);
    // Returning TRUE without filling avoids flicker, since OnDraw fills the background itself
    // through the memory DC.
    MarkBuddyEdit();
    return TRUE;
}

// A themed edit buddy gives up 2 pixels of its frame's right side to the spin beside it.
void CZUVISpinButtonCtrl::MarkBuddyEdit()
{
    // The cast gives null both for a missing buddy and for one that is not a CZUVIEdit.
    auto* pEdit = DYNAMIC_DOWNCAST(CZUVIEdit, GetBuddy());
    if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && !pEdit->IsNarrowRightEdge())
        pEdit->SetNarrowRightEdge(TRUE);
}

// --- tracking --------------------------------------------------------------------------------------

void CZUVISpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bVisualManagerStyle)
    {
        CRect rectFirst, rectSecond;
        GetButtonRects(rectFirst, rectSecond);
        // The flags are set before the base call, so that any repaint during its handling already
        // shows the press.
        m_bIsButtonPressedUp = rectFirst.PtInRect(point);
        m_bIsButtonPressedDown = rectSecond.PtInRect(point);
    }
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CZUVISpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bVisualManagerStyle)
        ResetButtonStates();
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}

void CZUVISpinButtonCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bVisualManagerStyle)
    {
        CSpinButtonCtrl::OnMouseMove(nFlags, point);
        return;
    }
    CRect rectFirst, rectSecond;
    GetButtonRects(rectFirst, rectSecond);
    const BOOL bWasHotFirst = m_bIsButtonHighlightedUp;
    const BOOL bWasHotSecond = m_bIsButtonHighlightedDown;
    m_bIsButtonHighlightedUp = rectFirst.PtInRect(point);
    m_bIsButtonHighlightedDown = rectSecond.PtInRect(point);
    // While the left button is held, the pressed look follows the pointer: dragging from one
    // button to the other moves it, and leaving both clears it.
    if ((nFlags & MK_LBUTTON) != 0)
    {
        m_bIsButtonPressedUp = m_bIsButtonHighlightedUp;
        m_bIsButtonPressedDown = m_bIsButtonHighlightedDown;
    }
    CSpinButtonCtrl::OnMouseMove(nFlags, point);
    if (bWasHotFirst != m_bIsButtonHighlightedUp || bWasHotSecond != m_bIsButtonHighlightedDown)
        Repaint();
    if (!m_bTracked)
    {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        // A leave request is good for one WM_MOUSELEAVE, so it is made once per visit. Keeping the
        // result means a failed request is tried again at the next move.
        m_bTracked = ::TrackMouseEvent(&track);
    }
}

void CZUVISpinButtonCtrl::OnMouseLeave()
{
    if (!m_bVisualManagerStyle)
    {
        CSpinButtonCtrl::OnMouseLeave();
        return;
    }
    m_bTracked = FALSE;
    if (m_bIsButtonPressedUp || m_bIsButtonPressedDown || m_bIsButtonHighlightedUp || m_bIsButtonHighlightedDown)
    {
        // The pressed look stays until the button is released; only the hot look goes.
        m_bIsButtonHighlightedUp = m_bIsButtonHighlightedDown = FALSE;
        Repaint();
    }
}

void CZUVISpinButtonCtrl::OnCancelMode()
{
    CSpinButtonCtrl::OnCancelMode();
    // A cancelled capture may bring no button-up message, so the states are cleared here as well.
    if (m_bVisualManagerStyle)
        ResetButtonStates();
}

void CZUVISpinButtonCtrl::ResetButtonStates()
{
    m_bIsButtonPressedUp = m_bIsButtonPressedDown = FALSE;
    m_bIsButtonHighlightedUp = m_bIsButtonHighlightedDown = FALSE;
}

void CZUVISpinButtonCtrl::Repaint()
{
    // RDW_UPDATENOW paints before the call returns, so a changed look does not wait for the
    // message queue.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CZUVISpinButtonCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // The second flag records that the mode came by message, which the constructor's default does
    // not set; DrawBuddyBorder depends on it.
    m_bVisualManagerStyle = m_bVisualManagerStyleByMessage = BOOL(wParam);
    return 0;
}

LRESULT CZUVISpinButtonCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    return 0;
}
