/*
 * Shows a column of large buttons, each an icon over a label, and scrolls it by whole buttons when
 * it is taller than the pane. AdjustLayout turns m_nScrollOffset into button rectangles, and hit
 * testing, painting and scrolling all read those, so it must run after any change to the buttons,
 * size or offset. Two small child buttons scroll the column, with a timer repeating the step while
 * one is held. A click on a large button posts its command to the owner.
 */
#include "uilib/frames/ZUVIOutlookBarPane.h"

#include "uilib/bars/ZUVIOutlookButton.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <commctrl.h>

IMPLEMENT_SERIAL(CZUVIOutlookBarPane, CZUVIToolBar, 1)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarPane, CZUVIToolBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr int kImageSize = 32;
// Each direction has its own timer, so OnTimer can tell from the ID which scroll button to check.
constexpr UINT_PTR kTimerUp = 1;
constexpr UINT_PTR kTimerDown = 2;
constexpr UINT kRepeatMs = 200;
}  // namespace

int CZUVIOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    // Leaves 3 pixels around the glyph on each side. PlaceScrollButtons adds the same 6 to work
    // out positions, so the two must change together.
    const CRect rect(0, 0, sizeGlyph.cx + 6, sizeGlyph.cy + 6);
    // Created without WS_VISIBLE: PlaceScrollButtons shows them when there is something to scroll
    // to.
    if (!m_btnUp.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rect, this, UINT(-1)) ||
        !m_btnDown.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rect, this, UINT(-1)))
        return -1;
    m_btnUp.SetStdImage(CZUVIMenuGlyphSet::ArrowUpLarge);
    m_btnDown.SetStdImage(CZUVIMenuGlyphSet::ArrowDownLarge);
    return 0;
}

CZUVIOutlookButton* CZUVIOutlookBarPane::OutlookButton(int nButton) const
{
    // Gives null for a button of another class. OnPaint then skips it, though AdjustLayout still
    // gives it a place in the column.
    return DYNAMIC_DOWNCAST(CZUVIOutlookButton, GetButton(nButton));
}

BOOL CZUVIOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt, BOOL bAlphaBlend)
{
    auto* pButton = new CZUVIOutlookButton(iIdCommand, 0);
    pButton->m_strText = lpszLabel;
    if (hIcon != nullptr)
    {
        // The image list is created with the first icon, whose bAlphaBlend settles the colour
        // depth for all later ones.
        if (m_images.GetSafeHandle() == nullptr)
            m_images.Create(kImageSize, kImageSize, (bAlphaBlend ? ILC_COLOR32 : ILC_COLOR24) | ILC_MASK, 0, 1);
        pButton->m_iImage = m_images.Add(hIcon);
    }
    // A button that is not accepted still belongs to this method and must be deleted here.
    if (InsertButton(pButton, iInsertAt) < 0)
    {
        delete pButton;
        return FALSE;
    }
    AdjustLayout();
    return TRUE;
}

void CZUVIOutlookBarPane::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    const int textHeight = ZUVIGlobalData.textHeight > 0 ? ZUVIGlobalData.textHeight : 16;
    // Unscaled and with the fallback text height of 16, a button is 32 + 16 + 12 = 60 pixels high.
    const int height = ZUVIGlobalUtils.ScaleForDpi(kImageSize) + textHeight + ZUVIGlobalUtils.ScaleForDpi(12);
    // The offset moves the column up: at 60, with buttons 60 high, the second button sits at the
    // top of the client area.
    int y = client.top - m_nScrollOffset;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        GetButton(i)->SetRect(CRect(client.left, y, client.right, y + height));
        y += height;
    }
    // After the loop y is the bottom of the last button, which shows whether anything lies below
    // the pane.
    PlaceScrollButtons(client, y);
    Invalidate();
}

// The scroll buttons show in the top and bottom right corners while there is more that way and the
// pane has room for them.
void CZUVIOutlookBarPane::PlaceScrollButtons(const CRect& client, int yEnd)
{
    // A layout can run before OnCreate has made the scroll buttons.
    if (m_btnUp.GetSafeHwnd() == nullptr)
        return;
    CSize g;
    CZUVIMenuGlyphSet::GetSize(&g);
    g += CSize(6, 6);
    // Room means the button plus its 5 pixel gap: a 9 pixel glyph gives a 15 pixel button, which
    // needs 20 pixels each way.
    const BOOL bRoom = client.Width() >= g.cx + 5 && client.Height() >= g.cy + 5;
    // Kept as a member because ScrollDown relies on it to know when to stop.
    m_bMoreBelow = client.bottom < yEnd;
    if (m_nFirstShown >= 1 && bRoom)
        m_btnUp.SetWindowPos(nullptr, client.right - g.cx - 5, client.top + 5, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        m_btnUp.ShowWindow(SW_HIDE);
    if (m_bMoreBelow && bRoom)
        m_btnDown.SetWindowPos(&CWnd::wndTop, client.right - g.cx - 5, client.bottom - g.cy - 5, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        m_btnDown.ShowWindow(SW_HIDE);
    m_btnUp.RedrawWindow();
    m_btnDown.RedrawWindow();
}

int CZUVIOutlookBarPane::HitTestButton(CPoint point)
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        // PtInRect leaves out the right and bottom edges, so a point on the border of two buttons
        // belongs to the lower one.
        if (GetButton(i)->Rect().PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CZUVIOutlookBarPane::ScrollUp()
{
    // Already at the top: the timer ends, and FALSE also ends the loop in
    // ScrollBackWhileRoomBelow.
    if (m_nScrollOffset <= 0 || m_nFirstShown <= 0)
    {
        ResetScroll();
        KillTimer(kTimerUp);
        AdjustLayout();
        return FALSE;
    }
    m_nScrollOffset -= GetButton(m_nFirstShown)->Rect().Height();
    // Reaching the first button forces the offset to exactly 0, so no remainder is left if button
    // heights changed since scrolling down.
    if (--m_nFirstShown == 0)
        m_nScrollOffset = 0;
    AdjustLayout();
    UpdateWindow();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::ScrollDown()
{
    // The last button can become the first one shown but is not scrolled past: with 5 buttons,
    // m_nFirstShown stops at 4.
    if (!m_bMoreBelow || m_nFirstShown + 1 >= GetButtonCount())
    {
        KillTimer(kTimerDown);
        return FALSE;
    }
    m_nScrollOffset += GetButton(m_nFirstShown)->Rect().Height();
    ++m_nFirstShown;
    AdjustLayout();
    // Paints at once, so each step is visible before the next timer tick.
    UpdateWindow();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::PreTranslateMessage(MSG* pMsg)
{
    // Mouse messages for the scroll buttons go to those child windows, not to this pane's
    // handlers. They do pass through here first, so this is where the repeat starts and stops.
    if (pMsg->message == WM_LBUTTONUP)
    {
        KillTimer(kTimerUp);
        KillTimer(kTimerDown);
    }
    else if (pMsg->message == WM_LBUTTONDOWN &&
             (pMsg->hwnd == m_btnUp.GetSafeHwnd() || pMsg->hwnd == m_btnDown.GetSafeHwnd()))
    {
        StartScrollRepeat(pMsg->hwnd == m_btnDown.GetSafeHwnd());
    }
    return CZUVIToolBar::PreTranslateMessage(pMsg);
}

void CZUVIOutlookBarPane::StartScrollRepeat(BOOL bDown)
{
    // The timer starts before the first step, because that step may already reach the end and kill
    // it. In the other order a useless timer would be left running.
    SetTimer(bDown ? kTimerDown : kTimerUp, kRepeatMs, nullptr);
    if (bDown)
        ScrollDown();
    else
        ScrollUp();
}

// Repeats while its button is still held and under the mouse.
void CZUVIOutlookBarPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerUp && nIDEvent != kTimerDown)
    {
        CZUVIToolBar::OnTimer(nIDEvent);
        return;
    }
    CZUVIButton& button = nIDEvent == kTimerDown ? m_btnDown : m_btnUp;
    CPoint point;
    ::GetCursorPos(&point);
    // Moving off the button ends the repeat for good; coming back with the mouse still down does
    // not restart it.
    const BOOL bHeld = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 && ::WindowFromPoint(point) == button.GetSafeHwnd();
    // PlaceScrollButtons hides the button when nothing is left that way, which ends the repeat
    // too.
    if (!bHeld || !button.IsWindowVisible())
    {
        KillTimer(nIDEvent);
        return;
    }
    if (nIDEvent == kTimerDown)
        ScrollDown();
    else
        ScrollUp();
}

void CZUVIOutlookBarPane::ScrollBackWhileRoomBelow()
{
    CRect client;
    GetClientRect(client);
    // Fills the gap left when the pane grows. With five 60 pixel buttons, an offset of 120 and a
    // client height of 200, the last button ends at 180; one step back makes the offset 60 and the
    // end 240, and the loop stops.
    while (GetButtonCount() > 0 && m_nScrollOffset > 0 &&
           GetButton(GetButtonCount() - 1)->Rect().bottom < client.bottom && ScrollUp())
    {
    }
}

BOOL CZUVIOutlookBarPane::OnSendCommand(const CZUVIToolbarButton* pButton)
{
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, pButton->m_nID);
    return TRUE;
}

void CZUVIOutlookBarPane::OnSize(UINT nType, int cx, int cy)
{
    CZUVIToolBar::OnSize(nType, cx, cy);
    AdjustLayout();
    // Needs the rectangles just set by AdjustLayout, so it must come second.
    ScrollBackWhileRoomBelow();
}

BOOL CZUVIOutlookBarPane::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through a memory DC, so erasing first would only add
    // flicker.
    return TRUE;
}

void CZUVIOutlookBarPane::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CZUVIMemDC memDC(dc, client);
    CDC& paint = memDC.GetDC();
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(&paint, this, client, client, FALSE);
    CZUVIFontSelector font(paint, &ZUVIGlobalData.regularFont, ZUVIGlobalData.barHighlightColor, TRUE);
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (CZUVIOutlookButton* pButton = OutlookButton(i))
            DrawButton(&paint, pButton, i);
    }
}

void CZUVIOutlookBarPane::DrawButton(CDC* pDC, CZUVIOutlookButton* pButton, int nButton)
{
    CRect rect = pButton->Rect();
    const BOOL bChecked = (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0;
    const BOOL bPressed = nButton == m_nPressed;
    const int margin = ZUVIGlobalUtils.ScaleForDpi(4);
    const int imageSize = ZUVIGlobalUtils.ScaleForDpi(kImageSize);
    // Centred across the button: in one 100 pixels wide, an unscaled image spans 34 to 66.
    CRect rectImage(CPoint(rect.CenterPoint().x - imageSize / 2, rect.top + margin), CSize(imageSize, imageSize));
    if (bChecked || bPressed)
    {
        CRect frame = rectImage;
        frame.InflateRect(2, 2);
        CZUVIVisualManager::GetCurrentManager()->OnDrawOutlookPageButtonBorder(pDC, frame, TRUE, bChecked || bPressed);
    }
    if (pButton->m_iImage >= 0 && m_images.GetSafeHandle() != nullptr)
        m_images.Draw(pDC, pButton->m_iImage, rectImage.TopLeft(), ILD_TRANSPARENT);
    // The label starts just below the image: in an unscaled 60 pixel button the image covers 4 to
    // 36 and the text gets 38 to 60.
    CRect rectText(rect.left, rectImage.bottom + margin / 2, rect.right, rect.bottom);
    pDC->DrawText(pButton->m_strText, rectText, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
    // Drawn last, so that a badge lies over the image and label.
    OnDrawButtonBadge(pDC, nButton, rect);
}

void CZUVIOutlookBarPane::OnLButtonDown(UINT, CPoint point)
{
    m_nPressed = HitTestButton(point);
    if (m_nPressed >= 0)
    {
        // With the capture the pane gets the button release even outside its window, so a press
        // does not stay stuck.
        SetCapture();
        Invalidate();
    }
}

void CZUVIOutlookBarPane::OnLButtonUp(UINT, CPoint point)
{
    // The index is copied because the pressed state is cleared before the command goes out.
    const int nPressed = m_nPressed;
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
    // Dragging off the button before letting go cancels the click.
    if (nPressed >= 0 && HitTestButton(point) == nPressed)
        OnSendCommand(GetButton(nPressed));
}

void CZUVIOutlookBarPane::OnCancelMode()
{
    CZUVIToolBar::OnCancelMode();
    // Forgets the press without sending a command, for instance when a dialog takes over in the
    // middle of a click.
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
}
