/*
 * Keeps a position within a range and paints it as a filled bar through the current theme.
 * SetRange and SetPos both hold the position inside the limits, and DrawBar turns range and
 * position into the filled rectangle for the ribbon and for the sample in a command list. Quick
 * Access Toolbar copies have a fixed size and are drawn horizontally, whatever the orientation
 * flag says.
 */
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonProgressBar, CZUVIBaseRibbonElement)

namespace ribbon_progress_bar
{
// Grows a thickness by half of what DPI scaling would add.
int HalfScaled(int nValue)
{
    // If scaling turns 22 into 44, the result is 44 - 22 / 2 = 33, halfway between the two.
    const int nScaled = ZUVIGlobalUtils.ScaleForDpi(nValue);
    return nScaled - (nScaled - nValue) / 2;
}
}  // namespace ribbon_progress_bar

CZUVIRibbonProgressBar::CZUVIRibbonProgressBar(UINT nID, int nWidth, int nHeight, BOOL bIsVertical)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_bIsVertical(bIsVertical)
{
    SetID(nID);
}

// The position is pulled in when the range shrinks: 80 in 0..100 becomes 50 after SetRange(0, 50).
// Nothing is repainted here.
void CZUVIRibbonProgressBar::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    // std::clamp requires a lower bound no greater than the upper one, so a maximum below the
    // minimum is raised to it and the position becomes the minimum.
    m_nPos = std::clamp(m_nPos, m_nMin, std::max(m_nMin, m_nMax));
}

// The new position is stored even when bRedraw is FALSE; that flag skips just the repainting and
// the shadow refresh.
void CZUVIRibbonProgressBar::SetPos(int nPos, BOOL bRedraw)
{
    m_nPos = std::clamp(nPos, m_nMin, std::max(m_nMin, m_nMax));
    if (!bRedraw)
        return;
    Redraw();
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    CWnd* pHost = GetParentWnd();
    if (pMenu == nullptr || pMenu->GetSafeHwnd() == nullptr || pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    // A menu shadow lying over the bar was captured with the old position.
    CRect rectScreen = GetRect();
    // The bar's rectangle is in client coordinates of its host window, while the shadows are
    // matched in screen coordinates.
    pHost->ClientToScreen(&rectScreen);
    CZUVIPopupMenu::RefreshAllShadows(rectScreen);
}

CSize CZUVIRibbonProgressBar::GetRegularSize(CDC*)
{
    if (IsQATCopy())
        return ZUVIGlobalUtils.ScaleForDpi(CSize(100, 22));
    // At a UI scale other than 1.0 the thickness grows by half the usual amount and the length
    // stays as given. The thickness is the width of a vertical bar and the height of a horizontal
    // one.
    if (ZUVIGlobalData.GetUiScale() != 1.0)
    {
        if (m_bIsVertical)
            return CSize(ribbon_progress_bar::HalfScaled(m_nWidth), m_nHeight);
        return CSize(m_nWidth, ribbon_progress_bar::HalfScaled(m_nHeight));
    }
    return CSize(m_nWidth, m_nHeight);
}

void CZUVIRibbonProgressBar::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    if (const auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonProgressBar, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        // The fields are assigned directly instead of through SetRange and SetPos, so copying
        // causes no repaint.
        m_nMin = pBar->m_nMin;
        m_nMax = pBar->m_nMax;
        m_nPos = pBar->m_nPos;
        m_nWidth = pBar->m_nWidth;
        m_nHeight = pBar->m_nHeight;
        m_bInfiniteMode = pBar->m_bInfiniteMode;
        m_bIsVertical = pBar->m_bIsVertical;
    }
}

void CZUVIRibbonProgressBar::DrawBar(CDC* pDC, CRect rectBar, BOOL bVerticalFill, BOOL bInfinite)
{
    CRect rectFilled;
    ZUVIGlobalUtils.CalcProgressBarRect(rectFilled, rectBar, m_nMin, m_nMax, m_nPos, bVerticalFill, bInfinite);
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonProgressBar(pDC, this, rectBar, rectFilled, bInfinite);
}

void CZUVIRibbonProgressBar::OnDraw(CDC* pDC)
{
    CRect rect = GetRect();
    // A range without at least one step has no fraction to show, so nothing is painted.
    if (rect.IsRectEmpty() || m_nMax - m_nMin < 1)
        return;
    rect.DeflateRect(5, 5);
    DrawBar(pDC, rect, m_bIsVertical && !IsQATCopy(), m_bInfiniteMode);
}

void CZUVIRibbonProgressBar::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    // The sample at the right end is twice as wide as the row is high. In a row of 20 it gets 40 x
    // 20, which the deflation below turns into 14 x 18 for a vertical bar or 38 x 10 for a
    // horizontal one.
    const int nSampleWidth = rect.Height() * 2;
    CRect rectText(rect.left + nTextOffset, rect.top, rect.right - nSampleWidth, rect.bottom);
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);

    CRect rectSample(rect.right - nSampleWidth, rect.top, rect.right, rect.bottom);
    const BOOL bVertical = m_bIsVertical && !IsQATCopy();
    if (bVertical)
        rectSample.DeflateRect(rectSample.Width() / 3, 1);
    else
        rectSample.DeflateRect(1, rectSample.Height() / 4);

    // The sample shows an enabled bar filled half way, whatever the bar's own state.
    const BOOL bWasDisabled = IsDisabled();
    // DrawBar reads m_nPos and hands this element to the theme, so the real state is swapped out
    // and put back afterwards. Assigning the field avoids the repaint SetPos would trigger.
    const int nWasPos = m_nPos;
    SetDisabled(FALSE);
    m_nPos = m_nMin + (m_nMax - m_nMin) / 2;
    DrawBar(pDC, rectSample, bVertical, FALSE);
    m_nPos = nWasPos;
    SetDisabled(bWasDisabled);
}

BOOL CZUVIRibbonProgressBar::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIBaseRibbonElement::FillAccData(pHost, data);
    data.role = ROLE_SYSTEM_PROGRESSBAR;
    // The value is the raw position, not a percentage of the range.
    data.value.Format(L"%d", m_nPos);
    data.defaultAction.Empty();
    // Replaces whatever state the base class set: a bar without a rectangle is reported as
    // invisible.
    data.state = GetRect().IsRectEmpty() ? STATE_SYSTEM_INVISIBLE : 0;
    return TRUE;
}
