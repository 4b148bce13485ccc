/*
 * Paints an alert window and its buttons, with custom colours where they are set and through the
 * current visual manager otherwise. OnPaint chooses between an animation frame and OnDraw, which
 * lays down background, caption, border, tail and title in that order, each over the last. The
 * buttons look up their alert window and offer it the fill and the border first; a FALSE answer
 * sends them on to the theme. The colour getters follow the same pattern, falling back to the
 * theme for unset colours and in high contrast mode.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIPopupWndButton, CZUVIButton)

namespace popup_window_paint
{
void FillSolid(CDC* pDC, const CRect& rect, COLORREF color)
{
    CBrush brush(color);
    pDC->FillRect(rect, &brush);
}

// Dots in square cells across the middle of a small caption, in the text colour.
void DrawGripper(CDC* pDC, const CRect& rectCaption, COLORREF clrDots)
{
    // The cell is the caption height less 4, so a height of 9 gives cells of 5 and dots from 15
    // left of the centre to 15 right of it, seven in all. A cell of zero would keep the loop from
    // ever advancing, hence the early return.
    CRect rectCell = rectCaption;
    rectCell.DeflateRect(2, 2);
    const int nCell = rectCell.Height();
    if (nCell <= 0)
        return;
    const int nCenter = rectCaption.CenterPoint().x;
    CZUVIDrawManager draw(*pDC);
    for (int x = nCenter - 3 * nCell; x <= nCenter + 3 * nCell; x += nCell)
        draw.DrawEllipse(CRect(x, rectCell.top, x + nCell, rectCell.top + nCell), clrDots, COLORREF(-1));
}
}  // namespace popup_window_paint

void CZUVIPopupWindow::OnPaint()
{
    // The paint DC is created before the choice below because it validates the window. Without
    // that, a frame that draws nothing would bring WM_PAINT back endlessly.
    CPaintDC dc(this);
    if (!m_bAnimationDone && m_nAnimationType != AnimationNone)
    {
        DrawAnimation(&dc);
        return;
    }
    CZUVIMemDC memDC(dc, this);
    OnDraw(&memDC.GetDC());
}

// Draws the complete window except for its child controls. CaptureSnapshots also calls it with a
// memory DC, so changes here show up in the animation frames too.
void CZUVIPopupWindow::OnDraw(CDC* pDC)
{
    using namespace popup_window_paint;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rectClient;
    GetClientRect(rectClient);
    const auto fill = [&](const CRect& rect)
    {
        if (m_bCustomColors)
            FillSolid(pDC, rect, m_Colors.clrFill);
        else
            pTheme->OnFillPopupWindowBackground(pDC, rect);
    };
    if (m_nCornerRadius > 0)
        fill(CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.bottom - m_nCornerRadius));
    const CRect rectBody = m_nTailPosition != TailNone ? GetBodyRect() : rectClient;
    fill(rectBody);

    CRect rectCaption = rectClient;
    rectCaption.DeflateRect(1, 1);
    // A tail on the left or at the top takes m_nTailSize from that side, so the caption starts
    // beyond it. The range test depends on the top positions being contiguous in the enumeration.
    if (m_nTailPosition == TailLeft)
        rectCaption.left += m_nTailSize;
    else if (m_nTailPosition >= TailTopLeft && m_nTailPosition <= TailTopRight)
        rectCaption.top += m_nTailSize;
    rectCaption.bottom = rectCaption.top + GetCaptionHeight();
    // The custom text colour is only a starting value; without custom colours the theme returns
    // the one that suits the caption it has drawn.
    COLORREF clrCaptionText = m_Colors.clrText;
    if (m_bCustomColors)
        FillSolid(pDC, rectCaption, m_Colors.clrFill);
    else
        clrCaptionText = pTheme->OnDrawPopupWindowCaption(pDC, rectCaption, this);
    if (m_bSmallCaption && m_bSmallCaptionGripper && m_bCustomColors)
        DrawGripper(pDC, rectCaption, m_Colors.clrText);

    // The border, leaving out the segment where the tail joins, then the tail's outline.
    POINT tail[3] = {};
    if (m_nTailPosition != TailNone)
    {
        GetTailPoints(tail, TRUE);
        CRect rectJoin;
        // Points 0 and 2 are the ends of the tail's base. The added 1 is needed because a
        // rectangle excludes its right and bottom edges. For a top tail with its base from 40, 10
        // to 60, 10, the excluded area runs from 40 to 61 across and, once inflated, from 9 to 12
        // down.
        rectJoin.left = std::min(tail[0].x, tail[2].x);
        rectJoin.right = std::max(tail[0].x, tail[2].x) + 1;
        rectJoin.top = std::min(tail[0].y, tail[2].y);
        rectJoin.bottom = std::max(tail[0].y, tail[2].y) + 1;
        rectJoin.InflateRect(m_nTailPosition == TailLeft || m_nTailPosition == TailRight ? 1 : 0,
                             m_nTailPosition == TailLeft || m_nTailPosition == TailRight ? 0 : 1);
        pDC->ExcludeClipRect(rectJoin);
    }
    // A custom border colour of -1 means unset, and the theme's colour is used even among custom
    // colours.
    const COLORREF clrBorder = m_bCustomColors && m_Colors.clrBorder != COLORREF(-1)
                                   ? m_Colors.clrBorder
                                   : pTheme->GetPopupWindowBorderColor();
    if (m_bCustomColors)
    {
        CPen pen(PS_SOLID, 1, clrBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The null brush limits the shape to its outline; a filled one would cover the background
        // and caption already drawn.
        CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
        if (m_nCornerRadius > 0)
            pDC->RoundRect(rectBody, CPoint(m_nCornerRadius + 1, m_nCornerRadius + 1));
        else
            pDC->Rectangle(rectBody);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
    else if (m_nCornerRadius > 0)
        pTheme->OnDrawPopupWindowRoundedBorder(pDC, rectBody, this, m_nCornerRadius);
    else
        pTheme->OnDrawPopupWindowBorder(pDC, rectBody);
    // The clip has to go before the tail is drawn, because the ends of its outline lie inside the
    // excluded area.
    pDC->SelectClipRgn(nullptr);
    if (m_nTailPosition != TailNone)
    {
        CPen pen(PS_SOLID, 1, clrBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // Three points give two lines, so the base stays open and the tail runs into the body.
        pDC->Polyline(tail, 3);
        pDC->SelectObject(pOldPen);
    }

    if (!m_bSmallCaption)
        DrawCaptionTitle(pDC, rectCaption, clrCaptionText);
}

// The small icon and the window text of a full caption, left of the caption's buttons.
void CZUVIPopupWindow::DrawCaptionTitle(CDC* pDC, CRect rectCaption, COLORREF clrText)
{
    // rectCaption is a copy that is narrowed step by step to the space left for the text. A
    // caption 24 high starts with a margin of 6.
    rectCaption.left += rectCaption.Height() / 4;
    for (CZUVIPopupWndButton* pButton : {m_pBtnMenu, m_pBtnPin, m_pBtnClose})
    {
        if (pButton == nullptr || pButton->GetSafeHwnd() == nullptr || !pButton->IsCaptionButton())
            continue;
        CRect rectButton;
        pButton->GetWindowRect(rectButton);
        ScreenToClient(rectButton);
        // The leftmost caption button sets the limit: with left edges at 270 and 250 the text ends
        // at 246. Visibility is not tested, so buttons hidden during an animation still reserve
        // their room and the title keeps its place.
        rectCaption.right = std::min(rectCaption.right, rectButton.left - 4);
    }
    const int nGap = m_bLargeCaptionFont ? 8 : 4;
    if (HICON hIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL)); hIcon != nullptr)
    {
        const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
        ::DrawIconEx(pDC->GetSafeHdc(), rectCaption.left + nGap, rectCaption.CenterPoint().y - sizeIcon.cy / 2, hIcon,
                     sizeIcon.cx, sizeIcon.cy, 0, nullptr, DI_NORMAL);
        // With a gap of 4 and an icon 16 wide, the text moves 24 to the right. Without an icon it
        // starts at the margin.
        rectCaption.left += nGap + sizeIcon.cx + nGap;
    }
    CString strTitle;
    GetWindowText(strTitle);
    // Font, background mode and text colour are put back below because the DC belongs to the
    // caller.
    CFont* pOldFont = pDC->SelectObject(m_bLargeCaptionFont ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.regularFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

// Returns TRUE if the border has been drawn and FALSE to leave it to the theme, which is always
// the case in high contrast mode. An unpressed button gets a frame in the fill colour, so no edge
// shows until it is pressed.
BOOL CZUVIPopupWindow::OnDrawButtonBorder(CDC* pDC, CZUVIPopupWndButton* pButton, CRect rect)
{
    if (!m_bCustomColors || ZUVIGlobalData.IsHighContrastMode())
        return FALSE;
    const COLORREF clrFrame = pButton->IsPressed() ? m_Colors.clrBorder : m_Colors.clrFill;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
    return TRUE;
}

BOOL CZUVIPopupWindow::OnFillButton(CDC* pDC, CZUVIPopupWndButton* pButton, CRect rect)
{
    if (!m_bCustomColors)
        return FALSE;
    // The pressed colour needs both states, so a button that is pushed but no longer highlighted
    // shows the normal fill.
    popup_window_paint::FillSolid(
        pDC, rect, pButton->IsHighlighted() && pButton->IsPushed() ? m_Colors.clrPressedButton : m_Colors.clrFill);
    return TRUE;
}

// FALSE means that nothing has been painted and the caller still has to fill the background.
BOOL CZUVIPopupWindow::OnFillDialog(CDC* pDC, CZUVIPopupDlg*, CRect rect)
{
    if (!m_bCustomColors)
        return FALSE;
    popup_window_paint::FillSolid(pDC, rect, m_Colors.clrFill);
    return TRUE;
}

COLORREF CZUVIPopupWindow::GetTextColor(CZUVIPopupDlg*, BOOL bIsCaption, BOOL)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bHighContrast = ZUVIGlobalData.IsHighContrastMode();
    if (bIsCaption)
        return m_Colors.clrFill == COLORREF(-1) || bHighContrast ? pTheme->GetPopupWindowCaptionTextColor(this, TRUE)
                                                                 : m_Colors.clrText;
    // COLORREF(-1) marks a colour that has not been set. High contrast mode overrides even a
    // colour that has.
    return m_Colors.clrText == COLORREF(-1) || bHighContrast ? pTheme->GetPopupWindowTextColor(this) : m_Colors.clrText;
}

COLORREF CZUVIPopupWindow::GetLinkColor(CZUVIPopupDlg*, BOOL bIsHover)
{
    // The hover and normal link colours are tested separately, so setting one leaves the other to
    // the theme.
    const COLORREF clrLink = bIsHover ? m_Colors.clrHoverLink : m_Colors.clrLink;
    if (clrLink == COLORREF(-1) || ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::GetCurrentManager()->GetPopupWindowLinkTextColor(this, bIsHover);
    return clrLink;
}

// --- buttons ---------------------------------------------------------------------------------------

CZUVIPopupWindow* CZUVIPopupWndButton::FindPopupWindow()
{
    // The window found is cached. A failed search is not, so a button asked too early simply looks
    // again on the next call.
    if (m_pParent != nullptr)
        return m_pParent;
    CWnd* pParent = GetParent();
    m_pParent = DYNAMIC_DOWNCAST(CZUVIPopupWindow, pParent);
    // The button may sit directly on the alert window or on a dialog inside it, so the grandparent
    // is tried as well.
    if (m_pParent == nullptr && pParent != nullptr)
        m_pParent = DYNAMIC_DOWNCAST(CZUVIPopupWindow, pParent->GetParent());
    return m_pParent;
}

void CZUVIPopupWndButton::OnFillBackground(CDC* pDC, const CRect& rectClient)
{
    CZUVIPopupWindow* pPopup = FindPopupWindow();
    // The alert window comes first because only it knows the custom colours. A button without one
    // is drawn by the theme.
    if (pPopup != nullptr && pPopup->OnFillButton(pDC, this, rectClient))
        return;
    CZUVIVisualManager::GetCurrentManager()->OnErasePopupWindowButton(pDC, rectClient, this);
}

void CZUVIPopupWndButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT)
{
    CZUVIPopupWindow* pPopup = FindPopupWindow();
    if (pPopup != nullptr && pPopup->OnDrawButtonBorder(pDC, this, rectClient))
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawPopupWindowButtonBorder(pDC, rectClient, this);
}

void CZUVIPopupWndButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    CZUVIPopupWindow* pPopup = FindPopupWindow();
    // Custom colours rule out the themed look, since the alert window then supplies fill and
    // border and the glyph must come from the base class.
    const BOOL bThemed = (pPopup == nullptr || !pPopup->HasCustomColors()) &&
                         CZUVIVisualManager::GetCurrentManager()->IsPopupWindowButtonThemed(this);
    // A themed button is drawn whole, glyph included, by the theme's fill and border.
    if (!bThemed)
        CZUVIButton::OnDraw(pDC, rect, uiState);
}
