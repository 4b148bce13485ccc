/*
 * Keeps the look, press state and animations shared by static gauge elements. Flashing and
 * scrolling both run on the data object the constructor adds, so m_nAnimationMode lets one run at
 * a time and each start function stops the other first. The animation calls back through
 * OnAnimationStep, which flips the flash phase or moves the scroll offset, and
 * OnAnimationFinished, which starts the next repeat or reports the end. Hovering can pause a
 * scroll, and leaving resumes it from the offset reached.
 */
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CZUVIStaticGaugeImpl, CZUVIGaugeImpl)

CZUVIStaticGaugeImpl::CZUVIStaticGaugeImpl(CZUVIVisualContainer* pContainer) : CZUVIGaugeImpl(pContainer)
{
    // Its value is not shown; its animation manager runs the flash and the scroll.
    AddData(new CZUVIGaugeDataObject);
}

BOOL CZUVIStaticGaugeImpl::CanDraw(DWORD passFlags) const
{
    // An empty rectangle, a hidden element or a pass that shares no bit with m_nDrawFlags draws
    // nothing.
    return m_rect.Width() != 0. && m_rect.Height() != 0. && m_bIsVisible && IsDrawPass(passFlags);
}

void CZUVIStaticGaugeImpl::SetOpacity(double opacity, BOOL bRedraw)
{
    m_dblOpacity = opacity;
    if (bRedraw)
        Redraw();
}

void CZUVIStaticGaugeImpl::SetFillBrush(const CZUVIBrush& brush)
{
    m_colors.m_brFill = brush;
    SetDirty(TRUE, FALSE);
}

void CZUVIStaticGaugeImpl::SetOutlineBrush(const CZUVIBrush& brush)
{
    m_colors.m_brOutline = brush;
    SetDirty(TRUE, FALSE);
}

void CZUVIStaticGaugeImpl::SetDrawFlags(int flags, BOOL bRedraw)
{
    m_nDrawFlags = flags;
    if (bRedraw)
        Redraw();
}

CWnd* CZUVIStaticGaugeImpl::SetOwner(CWnd* pWnd, BOOL bRedraw)
{
    // The owner changes first, so that the restart below runs with the new window in place.
    CWnd* pOld = CZUVIGaugeImpl::SetOwner(pWnd, bRedraw);
    if (m_nAnimationMode == GAUGE_ANIMATION_FLASH)
    {
        // The flash timer belongs to the window it was started for.
        const UINT period = m_nFlashPeriod;
        const int count = m_nFlashCount;
        // The stop is needed because StartFlashAnimation returns at once while the mode is still
        // flash. The restarted flash begins again in its normal phase with a full count.
        StopFlashAnimation();
        StartFlashAnimation(period, count);
    }
    return pOld;
}

// --- colour themes -------------------------------------------------------------------------------

BOOL CZUVIStaticGaugeImpl::SetColorTheme(int index, BOOL)
{
    return m_themes.Select(index, m_nColorTheme, m_colors, IsEditMode());
}

int CZUVIStaticGaugeImpl::AddColorTheme(int sourceIndex)
{
    return m_themes.Add(sourceIndex, m_colors);
}

BOOL CZUVIStaticGaugeImpl::RemoveColorTheme(int index)
{
    return m_themes.Remove(index, m_nColorTheme);
}

void CZUVIStaticGaugeImpl::UpdateColorTheme()
{
    m_themes.Update(m_nColorTheme, m_colors);
}

void CZUVIStaticGaugeImpl::SetColorThemeCount(int count)
{
    m_themes.Resize(count, m_colors);
}

void CZUVIStaticGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIStaticGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    // Period and count are copied but not the animation mode, so copying from a flashing element
    // does not start a flash here.
    m_nFlashPeriod = pSrc->m_nFlashPeriod;
    m_nFlashCount = pSrc->m_nFlashCount;
    m_dblOpacity = pSrc->m_dblOpacity;
    m_colors = pSrc->m_colors;
    m_nDrawFlags = pSrc->m_nDrawFlags;
    m_themes = pSrc->m_themes;
}

// --- clicks --------------------------------------------------------------------------------------

BOOL CZUVIStaticGaugeImpl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    // Only button 0 on an interactive element is handled here; everything else goes to the base.
    if (!m_bIsInteractive || button != 0)
        return CZUVIGaugeImpl::OnMouseDown(button, pt);
    m_bIsPressed = TRUE;
    return TRUE;
}

void CZUVIStaticGaugeImpl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (!m_bIsInteractive || button != 0)
    {
        CZUVIGaugeImpl::OnMouseUp(button, pt);
        return;
    }
    // A release counts as a click only if the press began on this element and was not cancelled in
    // between.
    if (!m_bIsPressed)
        return;
    // Cleared before the event fires, so a click handler already sees the element released.
    m_bIsPressed = FALSE;
    FireClickEvent(pt);
}

void CZUVIStaticGaugeImpl::OnCancelMode()
{
    // A cancelled press is dropped without a click.
    if (m_bIsPressed)
    {
        m_bIsPressed = FALSE;
        return;
    }
    CZUVIGaugeImpl::OnCancelMode();
}

BOOL CZUVIStaticGaugeImpl::OnSetCursor(const CZUVIPoint& pt)
{
    if (!m_bIsInteractive)
        return CZUVIGaugeImpl::OnSetCursor(pt);
    ::SetCursor(ZUVIGlobalData.LoadHandCursor());
    return TRUE;
}

void CZUVIStaticGaugeImpl::OnMouseMove(const CZUVIPoint& pt)
{
    if (m_nAnimationMode == GAUGE_ANIMATION_SCROLL && (m_nScrollFlags & GAUGE_SCROLL_PAUSE_ON_HOVER) != 0)
    {
        // The offset is kept so the scroll can go on from here. The stop also sets the mode to
        // none, so further moves do not come back into this branch.
        StopScrollAnimation(FALSE);
        m_bScrollPausedByHover = TRUE;
    }
    if (!m_bIsPressed)
        CZUVIGaugeImpl::OnMouseMove(pt);
}

void CZUVIStaticGaugeImpl::OnMouseLeave()
{
    // The flag is still set when the start function reads it, which makes this a resume; that
    // function then clears it.
    if (m_bScrollPausedByHover)
        StartScrollAnimation(m_dblScrollDuration, m_dblScrollDelay, m_bScrollHorizontal, m_nScrollFlags,
                             m_nScrollAnimationType);
}

// --- flashing ------------------------------------------------------------------------------------

void CZUVIStaticGaugeImpl::StartFlashAnimation(UINT periodMs, int count)
{
    // The scroll offset stays where it is; only the run ends, freeing the shared data object.
    StopScrollAnimation(FALSE);
    CZUVIGaugeDataObject* pPart = AnimationPart();
    if (m_nAnimationMode == GAUGE_ANIMATION_FLASH || periodMs == 0 || pPart == nullptr)
        return;
    if (!pPart->StartTimerAnimation(double(periodMs) / 1000.))
        return;
    // Recorded only once the timer runs, so a failed start leaves the mode at none.
    m_nFlashPeriod = periodMs;
    m_nFlashCount = count;
    m_nAnimationMode = GAUGE_ANIMATION_FLASH;
}

void CZUVIStaticGaugeImpl::StopFlashAnimation()
{
    if (m_nAnimationMode != GAUGE_ANIMATION_FLASH)
        return;
    if (CZUVIGaugeDataObject* pPart = AnimationPart())
        pPart->StopAnimation(FALSE);
    // Back to the normal look, whichever phase the stop fell in.
    m_bFlashPhase = FALSE;
    m_nAnimationMode = GAUGE_ANIMATION_NONE;
    Redraw();
}

// --- scrolling -----------------------------------------------------------------------------------

BOOL CZUVIStaticGaugeImpl::StartScrollAnimation(double duration, double delay, BOOL bHorizontal, UINT flags,
                                                int animationType, const double* parameters)
{
    StopFlashAnimation();
    if (m_nAnimationMode == GAUGE_ANIMATION_SCROLL)
        return FALSE;
    // Read before it is cleared: a run paused by hovering gets only the time for the distance it
    // has left.
    const BOOL bResume = m_bScrollPausedByHover;
    m_bScrollPausedByHover = FALSE;
    m_dblScrollDuration = duration;
    m_dblScrollDelay = delay;
    m_bScrollHorizontal = bHorizontal;
    m_nScrollFlags = flags;
    m_nScrollAnimationType = animationType;
    // Without parameters the four from the last call, or the defaults, stay in use. A caller that
    // passes them must supply four values.
    if (parameters != nullptr)
        std::copy(parameters, parameters + 4, m_scrollParameters);
    m_bScrollStoppedByRequest = FALSE;
    return StartScrollRun(bResume);
}

BOOL CZUVIStaticGaugeImpl::StartScrollRun(BOOL bResume)
{
    auto* pCtrl = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, GetOwnerWindow());
    CZUVIGraphicsManager* pGM = pCtrl != nullptr ? pCtrl->GetGraphicsManager() : nullptr;
    CZUVIGaugeDataObject* pPart = AnimationPart();
    if (pGM == nullptr || pPart == nullptr)
        return FALSE;
    const CZUVISize content = GetContentSize(pGM);
    const double length = m_bScrollHorizontal ? content.cx : content.cy;
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!(length > 0.))
        return FALSE;
    // Only the overhang is scrolled: content 300 wide in a rectangle of 200 gives a distance of
    // 100.
    const double distance = length - (m_bScrollHorizontal ? m_rect.Width() : m_rect.Height());
    if (!(distance > 0.))
        return FALSE;
    const double from = m_dblScrollOffset;
    // A repeating scroll that has reached the end runs back to 0, and from there forward again, so
    // it swings to and fro.
    const double to = (m_nScrollFlags & GAUGE_SCROLL_REPEAT) != 0 && from >= distance ? 0. : distance;
    // A resumed run keeps its average speed: with a distance of 100, an offset of 25 and a
    // duration of 4, the remaining 75 take 3.
    const double time = bResume ? m_dblScrollDuration * std::fabs(to - from) / distance : m_dblScrollDuration;
    // The delay comes before repeats only; a first or resumed run starts at once.
    const double delay = m_bScrollRepeating ? m_dblScrollDelay : 0.;
    if (!pPart->StartAnimation(from, to, time, m_nScrollAnimationType, m_scrollParameters, delay))
        return FALSE;
    m_nAnimationMode = GAUGE_ANIMATION_SCROLL;
    return TRUE;
}

void CZUVIStaticGaugeImpl::StopScrollAnimation(BOOL bResetOffset)
{
    if (m_nAnimationMode == GAUGE_ANIMATION_SCROLL)
    {
        // Set before the animation stops, so that a finish callback for a non-repeating scroll
        // posts no message for a requested stop.
        m_bScrollStoppedByRequest = TRUE;
        if (CZUVIGaugeDataObject* pPart = AnimationPart())
            pPart->StopAnimation(FALSE);
        m_bScrollRepeating = FALSE;
        m_nAnimationMode = GAUGE_ANIMATION_NONE;
        if (bResetOffset)
            m_dblScrollOffset = 0.;
        Redraw();
        return;
    }
    // No run is active, but a finished or paused one may have left the content shifted.
    if (bResetOffset && m_dblScrollOffset != 0.)
    {
        m_dblScrollOffset = 0.;
        Redraw();
    }
}

void CZUVIStaticGaugeImpl::PostScrollFinished()
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return;
    // Posted rather than sent, so receivers handle it after the animation callback has returned.
    // The element's ID tells them which one finished.
    pOwner->PostMessage(RUVO_ON_GAUGE_SCROLL_FINISHED, WPARAM(m_nID), 0);
    CWnd* pNext = GetNotifyParent(pOwner);
    if (pNext != nullptr && pNext->GetSafeHwnd() != nullptr)
        pNext->PostMessage(RUVO_ON_GAUGE_SCROLL_FINISHED, WPARAM(m_nID), 0);
}

void CZUVIStaticGaugeImpl::OnAnimationStep(CZUVIVisualDataObject* pData)
{
    const auto* pPart = DYNAMIC_DOWNCAST(CZUVIGaugeDataObject, pData);
    if (pPart == nullptr || pPart != AnimationPart())
        return;
    if (m_nAnimationMode == GAUGE_ANIMATION_FLASH)
    {
        // Each flash takes two ticks, one per phase. With a count of 3 the phase flips up to tick
        // 6, which ends on the normal look, and tick 7 stops the timer. A count of 0 skips the
        // test.
        if (m_nFlashCount != 0 && pPart->GetAnimationTicks() > 2 * m_nFlashCount)
            StopFlashAnimation();
        else
            m_bFlashPhase = !m_bFlashPhase;
    }
    else if (m_nAnimationMode == GAUGE_ANIMATION_SCROLL)
    {
        m_dblScrollOffset = pPart->GetDisplayValue();
    }
}

void CZUVIStaticGaugeImpl::OnAnimationFinished(CZUVIVisualDataObject* pData)
{
    if (m_nAnimationMode != GAUGE_ANIMATION_SCROLL || pData != AnimationPart())
        return;
    // Must come before the restart, because StartScrollAnimation refuses to run while the mode is
    // still scroll.
    m_nAnimationMode = GAUGE_ANIMATION_NONE;
    if ((m_nScrollFlags & GAUGE_SCROLL_REPEAT) != 0)
    {
        // Makes StartScrollRun apply the delay to the coming run.
        m_bScrollRepeating = TRUE;
        StartScrollAnimation(m_dblScrollDuration, m_dblScrollDelay, m_bScrollHorizontal, m_nScrollFlags,
                             m_nScrollAnimationType);
        // A repeating scroll posts no finished message between its runs.
        return;
    }
    m_bScrollRepeating = FALSE;
    if (!m_bScrollStoppedByRequest)
        PostScrollFinished();
}
