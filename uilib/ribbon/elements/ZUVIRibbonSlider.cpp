/*
 * Lets the user pick a value from a range by dragging a thumb, clicking the channel, stepping with
 * zoom buttons or pressing keys. OnAfterChangeRect divides the element into label, zoom buttons,
 * channel and thumb; GetPartAt maps a point back to one of these parts, and the mouse handlers
 * compare the pressed part with the highlighted one. User input ends in SetPos followed by
 * NotifyParent, whereas a direct SetPos sends no command. SetPos also updates the other sliders
 * with the same command ID on the ribbon bar. Vertical sliders have their maximum at the top.
 */
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonSliderZoomButton, CZUVIRibbonButton)
IMPLEMENT_DYNCREATE(CZUVIRibbonSlider, CZUVIBaseRibbonElement)

namespace ribbon_slider
{
int Scaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}

// The half of a length, rounded half up.
int HalfOf(int nValue)
{
    // 10 gives 5, and 15 gives 7.5 + 0.5 = 8.
    return int(nValue * 0.5 + 0.5);
}
}  // namespace ribbon_slider

using namespace ribbon_slider;

// ---- zoom button ----

BOOL CZUVIRibbonSliderZoomButton::OnAutoRepeat()
{
    return m_pSlider != nullptr && m_pSlider->StepZoom(m_bZoomOut);
}

BOOL CZUVIRibbonSliderZoomButton::IsInPanel() const
{
    return m_pSlider != nullptr ? m_pSlider->IsInPanel() : CZUVIRibbonButton::IsInPanel();
}

// The mouse handlers pass the point on unchanged. The button's rectangle is a copy of the slider's
// zoom part, so the slider finds the same part under the point and keeps the pressed and
// highlighted state itself.
void CZUVIRibbonSliderZoomButton::OnLButtonDown(CPoint point)
{
    if (m_pSlider != nullptr)
        m_pSlider->OnLButtonDown(point);
}

void CZUVIRibbonSliderZoomButton::OnLButtonUp(CPoint point)
{
    if (m_pSlider != nullptr)
        m_pSlider->OnLButtonUp(point);
}

void CZUVIRibbonSliderZoomButton::OnMouseMove(CPoint point)
{
    if (m_pSlider != nullptr)
        m_pSlider->OnMouseMove(point);
}

void CZUVIRibbonSliderZoomButton::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    // The disabled state is taken from the slider, and it suppresses the highlighted and pressed
    // looks.
    const BOOL bDisabled = m_pSlider != nullptr && m_pSlider->IsDisabled();
    CZUVIVisualManager::GetCurrentManager()->OnDrawSliderZoomButton(
        pDC, nullptr, GetRect(), m_bZoomOut, IsHighlighted() && !bDisabled, IsPressed() && !bDisabled, bDisabled);
}

// ---- slider ----

CZUVIRibbonSlider::CZUVIRibbonSlider()
{
    LinkZoomButtons();
}

CZUVIRibbonSlider::CZUVIRibbonSlider(UINT nID, int nWidth, DWORD dwStyle) : m_nWidth(nWidth), m_dwStyle(dwStyle)
{
    SetID(nID);
    LinkZoomButtons();
}

// Gives both member buttons a pointer to the slider that holds them, and tells each its direction.
void CZUVIRibbonSlider::LinkZoomButtons()
{
    m_zoomOutButton.SetSlider(this, TRUE);
    m_zoomInButton.SetSlider(this, FALSE);
}

BOOL CZUVIRibbonSlider::IsVert() const
{
    return (m_dwStyle & StyleVertical) != 0 && !IsQATCopy();
}

// Stores the limits only; the position is clamped and the thumb placed at the next SetPos.
void CZUVIRibbonSlider::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
}

void CZUVIRibbonSlider::SetPos(int nPos, BOOL bRedraw)
{
    // The upper limit is applied last, so it wins if the range is reversed.
    m_nPos = std::min(std::max(m_nMin, nPos), m_nMax);
    // The thumb has to move before the repaint, as OnDraw uses the stored rectangle.
    SetThumbRect();
    if (!IsSynchronising())
        SyncSlidersWithSameID(nPos);
    if (bRedraw)
        Redraw();
}

// Works only under a ribbon bar. Elements with this ID that are not sliders are skipped, as is
// this slider itself. The others are repainted even if this one was told not to.
void CZUVIRibbonSlider::SyncSlidersWithSameID(int nPos)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
    if (pBar == nullptr)
        return;
    std::vector<CZUVIBaseRibbonElement*> sameCommand;
    pBar->GetElementsByID(GetID(), sameCommand);
    for (CZUVIBaseRibbonElement* pElement : sameCommand)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIRibbonSlider, pElement);
        if (pOther == nullptr || pOther == this)
            continue;
        // Raised so that the target does not pass the value on again.
        pOther->SetSynchronising(TRUE);
        pOther->SetPos(nPos, TRUE);
        pOther->SetSynchronising(FALSE);
    }
}

void CZUVIRibbonSlider::SetZoomButtons(BOOL bSet, LPCTSTR lpszZoomInToolTip, LPCTSTR lpszZoomOutToolTip)
{
    // The button rectangles are not touched here; they follow when OnAfterChangeRect next runs.
    // The tooltips matter to that layout, since a button without one gets no rectangle of its own.
    m_bZoomButtons = bSet;
    if (!bSet)
        return;
    m_zoomInButton.SetToolTipText(lpszZoomInToolTip != nullptr ? lpszZoomInToolTip : _T(""));
    m_zoomOutButton.SetToolTipText(lpszZoomOutToolTip != nullptr ? lpszZoomOutToolTip : _T(""));
}

// The command goes to the parent of the window hosting the ribbon element. SendMessage returns
// only after the handler has run, so the new position must already be set for the handler to read
// it. IDs 0 and -1 send nothing.
void CZUVIRibbonSlider::NotifyParent()
{
    const UINT nID = GetID();
    CWnd* pHost = GetParentWnd();
    if (nID == 0 || nID == UINT(-1) || pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    CWnd* pReceiver = pHost->GetParent();
    if (pReceiver != nullptr)
        pReceiver->SendMessage(WM_COMMAND, nID, 0);
}

int CZUVIRibbonSlider::GetPartAt(CPoint point) const
{
    if (IsDisabled())
        return PartNone;
    // The thumb comes first because it lies over the channel and would otherwise never be found.
    // Parts that are not laid out have empty rectangles, which contain no point.
    const std::pair<const CRect*, int> parts[] = {
        {&m_rectThumb, PartThumb},
        {&m_rectChannel, PartChannel},
        {&m_rectZoomOut, PartZoomOut},
        {&m_rectZoomIn, PartZoomIn},
    };
    for (const auto& part : parts)
    {
        if (part.first->PtInRect(point))
            return part.second;
    }
    return PartNone;
}

// Inverse of the thumb placement. With a range of 0..100 on a channel of 200 pixels, one step is 2
// pixels, and a point 51 pixels from the start gives 25. Vertical sliders count from the bottom
// up. A point beyond the channel gives a value outside the range, which the callers or SetPos
// limit.
int CZUVIRibbonSlider::GetValueFromPoint(CPoint point) const
{
    const int nRange = m_nMax - m_nMin;
    if (nRange <= 0 || GetRect().IsRectEmpty())
        return m_nMin;
    // A channel that shrank to nothing has no points between its ends.
    const int nLength = IsVert() ? m_rectChannel.Height() : m_rectChannel.Width();
    if (nLength <= 0)
        return m_nMin;
    const double dStep = double(nLength) / nRange;
    const double dOffset = IsVert() ? double(m_rectChannel.bottom - point.y) : double(point.x - m_rectChannel.left);
    return m_nMin + int(dOffset / dStep);
}

// Centres the thumb on the position. With a channel from 0 to 200, a range of 0..100 and position
// 25, the offset is 50, and an unscaled thumb covers 45 to 55. An empty range leaves no thumb, so
// there is none to hit.
void CZUVIRibbonSlider::SetThumbRect()
{
    m_rectThumb.SetRectEmpty();
    if (m_nMin >= m_nMax || GetRect().IsRectEmpty())
        return;
    const int nThumb = Scaled(10);
    const int nHalf = HalfOf(nThumb);
    const int nLength = IsVert() ? m_rectChannel.Height() : m_rectChannel.Width();
    const int nOffset = int(double(nLength) / (m_nMax - m_nMin) * (m_nPos - m_nMin) + 0.5);
    m_rectThumb = m_rectChannel;
    if (IsVert())
    {
        const int nTrack = Scaled(18);
        // In a wide element, such as one widened by its label, the thumb keeps the normal track
        // width around the centre.
        if (m_rectThumb.Width() > nTrack)
        {
            m_rectThumb.left = m_rectThumb.CenterPoint().x - nTrack / 2;
            m_rectThumb.right = m_rectThumb.left + nTrack;
        }
        m_rectThumb.DeflateRect(Scaled(1), 0);
        m_rectThumb.bottom = m_rectChannel.bottom - nOffset + nHalf;
        m_rectThumb.top = m_rectThumb.bottom - nThumb;
    }
    else
    {
        m_rectThumb.DeflateRect(0, Scaled(1));
        m_rectThumb.left = m_rectChannel.left + nOffset - nHalf;
        m_rectThumb.right = m_rectThumb.left + nThumb;
    }
}

CSize CZUVIRibbonSlider::GetRegularSize(CDC* pDC)
{
    const int nTrack = Scaled(18);
    const int nZoom = m_bZoomButtons ? 2 * nTrack : 0;
    if (!IsVert())
    {
        // A vertical slider lies flat on the Quick Access Toolbar and takes a fixed length there
        // instead of its own.
        const int nWidth = (m_dwStyle & StyleVertical) != 0 && IsQATCopy() ? 50 : Scaled(m_nWidth);
        return CSize(nWidth + nZoom, nTrack);
    }
    int nWidth = std::max(nTrack, m_nWidth);
    // The label stands below the channel, so a long text widens the slider. Without a DC it cannot
    // be measured and is ignored.
    if (!GetText().IsEmpty() && pDC != nullptr)
        nWidth = std::max(nWidth, int(pDC->GetTextExtent(GetText()).cx));
    return CSize(Scaled(nWidth), Scaled(m_nWidth) + nZoom);
}

// Every part is cleared first, so that none keeps an old position when the element is hidden or a
// part is no longer used. The remaining space is then cut in a fixed order: label, zoom buttons,
// and half a thumb at each end.
void CZUVIRibbonSlider::OnAfterChangeRect(CDC* pDC)
{
    CZUVIBaseRibbonElement::OnAfterChangeRect(pDC);
    m_rectZoomOut.SetRectEmpty();
    m_rectZoomIn.SetRectEmpty();
    m_rectThumb.SetRectEmpty();
    m_rectLabel.SetRectEmpty();
    m_zoomOutButton.SetRect(CRect());
    m_zoomInButton.SetRect(CRect());
    m_rectChannel = GetRect();
    if (m_rectChannel.IsRectEmpty())
        return;

    const BOOL bVert = IsVert();
    if (bVert && !GetText().IsEmpty() && pDC != nullptr)
    {
        const int nTextHeight = pDC->GetTextExtent(GetText()).cy;
        m_rectLabel = GetRect();
        m_rectLabel.top = m_rectLabel.bottom - nTextHeight;
        m_rectChannel.bottom = m_rectLabel.top;
    }
    if (m_bZoomButtons)
        LayoutZoomParts(Scaled(18));

    // The shortened channel keeps the thumb inside at both limits. An unscaled horizontal slider
    // of 136 x 18 with zoom buttons has its channel first at 18..118 and then at 23..113.
    // SetThumbRect comes last because it measures this final channel.
    const int nHalfThumb = HalfOf(Scaled(10));
    if (bVert)
        m_rectChannel.DeflateRect(0, nHalfThumb);
    else
        m_rectChannel.DeflateRect(nHalfThumb, 0);
    SetThumbRect();
}

// Takes the buttons off both ends of the channel, with zoom in at the top or right. nButton is
// used for the vertical layout; horizontal buttons are squares as high as the channel.
void CZUVIRibbonSlider::LayoutZoomParts(int nButton)
{
    if (IsVert())
    {
        m_rectZoomIn = m_rectChannel;
        m_rectZoomIn.bottom = m_rectZoomIn.top + nButton;
        m_rectZoomOut = m_rectChannel;
        m_rectZoomOut.top = m_rectZoomOut.bottom - nButton;
        m_rectChannel.top = m_rectZoomIn.bottom;
        m_rectChannel.bottom = m_rectZoomOut.top;
    }
    else
    {
        const int nSide = m_rectChannel.Height();
        m_rectZoomOut = m_rectChannel;
        m_rectZoomOut.right = m_rectZoomOut.left + nSide;
        m_rectZoomIn = m_rectChannel;
        m_rectZoomIn.left = m_rectZoomIn.right - nSide;
        m_rectChannel.left = m_rectZoomOut.right;
        m_rectChannel.right = m_rectZoomIn.left;
    }
    // A button with a tooltip becomes an element of its own, so that the bar shows that tip.
    if (!m_zoomOutButton.GetToolTipText().IsEmpty())
        m_zoomOutButton.SetRect(m_rectZoomOut);
    if (!m_zoomInButton.GetToolTipText().IsEmpty())
        m_zoomInButton.SetRect(m_rectZoomIn);
}

// A zoom button is returned only if the layout gave it a rectangle, that is, if it has a tooltip.
// Otherwise the slider gets the mouse input and finds the button through GetPartAt.
CZUVIBaseRibbonElement* CZUVIRibbonSlider::HitTest(CPoint point)
{
    if (m_bZoomButtons && !IsDisabled())
    {
        if (m_zoomOutButton.GetRect().PtInRect(point))
            return &m_zoomOutButton;
        if (m_zoomInButton.GetRect().PtInRect(point))
            return &m_zoomInButton;
    }
    return this;
}

// Returns TRUE even when the position is already at its limit, and the parent is notified then
// too. Only a disabled slider returns FALSE.
BOOL CZUVIRibbonSlider::StepZoom(BOOL bZoomOut)
{
    if (IsDisabled())
        return FALSE;
    SetPos(m_nPos + (bZoomOut ? -m_nPageSize : m_nPageSize), TRUE);
    NotifyParent();
    return TRUE;
}

BOOL CZUVIRibbonSlider::OnAutoRepeat()
{
    if (IsDisabled())
        return FALSE;
    if (m_nPressed == PartZoomIn || m_nPressed == PartZoomOut)
        return StepZoom(m_nPressed == PartZoomOut);
    return TRUE;
}

// The position is set first, because the parent's command handler runs inside NotifyParent.
void CZUVIRibbonSlider::ApplyUserPos(int nPos)
{
    SetPos(nPos, TRUE);
    NotifyParent();
}

void CZUVIRibbonSlider::OnLButtonDown(CPoint point)
{
    CZUVIBaseRibbonElement::OnLButtonDown(point);
    if (IsDisabled())
        return;
    m_nPressed = GetPartAt(point);
    Redraw();
}

void CZUVIRibbonSlider::OnMouseMove(CPoint point)
{
    if (IsDisabled())
        return;
    CZUVIBaseRibbonElement::OnMouseMove(point);
    const int nHot = GetPartAt(point);
    // Repaints only when the pointer enters another part, not on every move.
    if (nHot != m_nHighlighted)
    {
        m_nHighlighted = nHot;
        Redraw();
    }
    // Dragging depends on the part that was pressed, not on the one under the pointer, so the
    // thumb keeps following when the pointer leaves it. The value is clamped before the
    // comparison, so the parent hears only of real changes.
    if (IsPressed() && m_nPressed == PartThumb)
    {
        const int nPos = std::min(std::max(m_nMin, GetValueFromPoint(point)), m_nMax);
        if (nPos != m_nPos)
            ApplyUserPos(nPos);
    }
}

void CZUVIRibbonSlider::OnLButtonUp(CPoint point)
{
    // A press counts only if the pointer is still on the part where it began, as last recorded by
    // OnMouseMove.
    if (m_nPressed != m_nHighlighted || IsDisabled())
        return;
    switch (m_nPressed)
    {
    case PartZoomIn:
        ApplyUserPos(m_nPos + m_nPageSize);
        break;
    case PartZoomOut:
        ApplyUserPos(m_nPos - m_nPageSize);
        break;
    default:
        // The channel and the thumb take the value under the pointer; SetPos limits it.
        ApplyUserPos(GetValueFromPoint(point));
        break;
    }
}

// Returns the position a key asks for, without limiting it, and reports in bUsed whether the
// slider handles that key. Home and End follow the layout: on a vertical slider Home means the
// top, which is the maximum.
int CZUVIRibbonSlider::KeyTarget(UINT nChar, BOOL& bUsed) const
{
    const BOOL bVert = IsVert();
    bUsed = TRUE;
    switch (nChar)
    {
    case VK_END:
        return bVert ? m_nMin : m_nMax;
    case VK_HOME:
        return bVert ? m_nMax : m_nMin;
    case VK_LEFT:
    case VK_DOWN:
        // Accepts only the arrows along the slider's axis. Left gives TRUE != FALSE on a
        // horizontal slider and is used; on a vertical one it gives TRUE != TRUE and is left to
        // others.
        bUsed = (nChar == VK_LEFT) != bVert;
        return m_nPos - 1;
    case VK_RIGHT:
    case VK_UP:
        bUsed = (nChar == VK_RIGHT) != bVert;
        return m_nPos + 1;
    case VK_ADD:
    case VK_SUBTRACT:
        // Plus and minus act only when zoom buttons are shown; they are then handled as page keys.
        if (!m_bZoomButtons)
            break;
        return KeyTarget(nChar == VK_ADD ? VK_NEXT : VK_PRIOR, bUsed);
    case VK_NEXT:
        return bVert ? m_nPos - m_nPageSize : m_nPos + m_nPageSize;
    case VK_PRIOR:
        return bVert ? m_nPos + m_nPageSize : m_nPos - m_nPageSize;
    default:
        break;
    }
    bUsed = FALSE;
    return m_nPos - 1;
}

BOOL CZUVIRibbonSlider::OnKeyDown(UINT nChar)
{
    BOOL bUsed = FALSE;
    int nPos = KeyTarget(nChar, bUsed);
    if (!bUsed)
        return FALSE;
    nPos = std::min(std::max(m_nMin, nPos), m_nMax);
    if (nPos != m_nPos && !IsDisabled())
        ApplyUserPos(nPos);
    // A key that belongs to the slider counts as handled even if the position is at its limit or
    // the slider is disabled.
    return TRUE;
}

void CZUVIRibbonSlider::DrawZoomButton(CDC* pDC, BOOL bZoomOut)
{
    CZUVIRibbonSliderZoomButton& button = bZoomOut ? m_zoomOutButton : m_zoomInButton;
    // A button with its own rectangle is a separate element and paints its own hover and pressed
    // state. Otherwise the slider paints it from the parts it tracks itself.
    if (!button.GetRect().IsRectEmpty())
    {
        button.OnDraw(pDC);
        return;
    }
    const int nPart = bZoomOut ? PartZoomOut : PartZoomIn;
    CZUVIVisualManager::GetCurrentManager()->OnDrawSliderZoomButton(
        pDC, nullptr, bZoomOut ? m_rectZoomOut : m_rectZoomIn, bZoomOut, IsHighlighted() && m_nHighlighted == nPart,
        IsPressed() && m_nPressed == nPart, IsDisabled());
}

void CZUVIRibbonSlider::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    if (m_bZoomButtons)
    {
        DrawZoomButton(pDC, FALSE);
        DrawZoomButton(pDC, TRUE);
    }
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CPoint center = m_rectChannel.CenterPoint();
    const CRect line = IsVert() ? CRect(center.x - 1, m_rectChannel.top, center.x + 1, m_rectChannel.bottom)
                                : CRect(m_rectChannel.left, center.y - 1, m_rectChannel.right, center.y + 1);
    pTheme->OnDrawRibbonSliderTrack(pDC, this, line);

    // Keyboard focus lights up the thumb just as hovering over the thumb or channel does.
    const BOOL bHot =
        (IsHighlighted() && (m_nHighlighted == PartThumb || m_nHighlighted == PartChannel)) || IsFocused();
    pTheme->OnDrawRibbonSliderThumb(pDC, this, m_rectThumb, bHot, IsPressed() && m_nPressed == PartThumb, IsDisabled());

    // Only the vertical layout fills the label rectangle, so a horizontal slider shows no text.
    if (!m_rectLabel.IsRectEmpty() && !GetText().IsEmpty())
        DrawMenuItemText(pDC, GetText(), m_rectLabel, DT_CENTER | DT_SINGLELINE, COLORREF(-1));
}

void CZUVIRibbonSlider::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    const BOOL bDisabled = IsDisabled();
    // The theme receives this element, so it is enabled while the sample is painted and gets its
    // real state back at the end.
    SetDisabled(FALSE);
    const int nBand = IsVert() ? Scaled(20) : 2 * rect.Height();
    CRect rectText = rect;
    rectText.left += nTextOffset;
    rectText.right -= nBand;
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    // A small channel and thumb in the band, as the theme draws them on the ribbon.
    CRect band = rect;
    band.left = band.right - nBand;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CPoint center = band.CenterPoint();
    pTheme->OnDrawRibbonSliderTrack(pDC, this, CRect(band.left + 2, center.y - 1, band.right - 2, center.y + 1));
    const int nThumb = Scaled(10);
    // The sample thumb always sits in the middle of the band and does not show the current
    // position.
    const CRect thumb(center.x - nThumb / 2, band.top + 2, center.x - nThumb / 2 + nThumb, band.bottom - 2);
    pTheme->OnDrawRibbonSliderThumb(pDC, this, thumb, FALSE, FALSE, FALSE);
    SetDisabled(bDisabled);
}

void CZUVIRibbonSlider::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIBaseRibbonElement::CopyFrom(s);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonSlider, const_cast<CZUVIBaseRibbonElement*>(&s));
    if (pSrc == nullptr)
        return;
    m_nMin = pSrc->m_nMin;
    m_nMax = pSrc->m_nMax;
    // Assigned directly, as SetPos would also change the other sliders with this ID. The part
    // rectangles are not copied; the copy gets its own from OnAfterChangeRect.
    m_nPos = pSrc->m_nPos;
    m_bZoomButtons = pSrc->m_bZoomButtons;
    m_nWidth = pSrc->m_nWidth;
    m_dwStyle = pSrc->m_dwStyle;
    LinkZoomButtons();
    // The tooltips have to come along because they decide whether the copy's buttons become
    // elements of their own.
    m_zoomInButton.SetToolTipText(pSrc->m_zoomInButton.GetToolTipText());
    m_zoomOutButton.SetToolTipText(pSrc->m_zoomOutButton.GetToolTipText());
}

BOOL CZUVIRibbonSlider::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIBaseRibbonElement::FillAccData(pHost, data))
        return FALSE;
    data.role = ROLE_SYSTEM_SLIDER;
    data.description.Empty();
    data.state = 0;
    // The value is the plain position in decimal, without the range.
    data.value.Format(_T("%d"), m_nPos);
    return TRUE;
}
