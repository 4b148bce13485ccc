// The slider's client area: channel, ticks, selection marks, thumb and focus, each part laid out by
// the platform track bar and painted by the theme.
#include "uilib/controls/basic/ZUVISliderCtrl.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace slider_ctrl_paint
{
// The thumb's tick sides as the theme's thumb drawing takes them.
constexpr UINT kTicksFirstSide = 0x1;
// Separate bits, so a thumb with ticks on both sides is passed as 0x3.
constexpr UINT kTicksSecondSide = 0x2;
constexpr COLORREF kGlassFocusColor = RGB(0x7F, 0x7F, 0x7F);

// Start and end of a rectangle along the axis.
LONG& AxisStart(CRect& rect, BOOL bVertical)
{
    // Returned by reference so that CalcSelectionRect can move an edge through it as well as read
    // it.
    return bVertical ? rect.top : rect.left;
}

LONG& AxisEnd(CRect& rect, BOOL bVertical)
{
    return bVertical ? rect.bottom : rect.right;
}

int AxisLength(const CRect& rect, BOOL bVertical)
{
    return bVertical ? rect.Height() : rect.Width();
}
}  // namespace slider_ctrl_paint

using namespace slider_ctrl_paint;

CRect CZUVISliderCtrl::AxisChannelRect() const
{
    CRect channel;
    GetChannelRect(channel);
    // Some track bars report a vertical channel transposed (left and top, right and bottom swapped);
    // a vertical channel is never wider than it is tall.
    if (IsVertical() && channel.Width() > channel.Height())
    {
        // A channel reported as left 10, top 8, right 190, bottom 12 becomes left 8, top 10, right
        // 12, bottom 190.
        std::swap(channel.left, channel.top);
        std::swap(channel.right, channel.bottom);
    }
    return channel;
}

CZUVISliderCtrl::Layout CZUVISliderCtrl::CalcLayout() const
{
    Layout layout;
    layout.channel = AxisChannelRect();
    GetThumbRect(layout.thumb);
    layout.bVertical = IsVertical();
    const DWORD dwStyle = GetStyle();
    // TBS_TOP has the same value as TBS_LEFT, so on a horizontal slider the left side means above
    // the thumb and the right side below. With neither style set, ticks go to the right or below
    // only.
    layout.bTicksLeft = (dwStyle & (TBS_BOTH | TBS_LEFT)) != 0;
    layout.bTicksRight = (dwStyle & TBS_BOTH) != 0 || (dwStyle & TBS_LEFT) == 0;
    // A third of the thumb's length along the axis, but at least 3: a thumb of 24 gives 8, and one
    // of 8 gives 2, which is raised to 3.
    const int nThird = AxisLength(layout.thumb, layout.bVertical) / 3;
    layout.nMarkLength = nThird > 2 ? nThird : 3;
    return layout;
}

std::vector<int> CZUVISliderCtrl::TickPositions(const Layout& layout, BOOL bWithEnds) const
{
    // The count includes the first and last ticks, while the positions are indexed without them.
    // With 11 ticks, indexes 0 to 8 are the inner ones, and 9 and 10 are left over to stand for
    // the two ends.
    const int n = int(SendMessage(TBM_GETNUMTICS));
    const int nThumb = HasThumb() ? AxisLength(layout.thumb, layout.bVertical) : 0;
    CRect channel = layout.channel;
    std::vector<int> positions;
    for (int i = 0; i < n; ++i)
    {
        // The platform keeps the inner ticks, automatic ones included, by index and leaves the
        // first and last unplaced (-1).
        int p = int(SendMessage(TBM_GETTICPOS, WPARAM(i)));
        // With a channel from 8 to 200 and a thumb of 11, the first tick lands at 8 + 5 = 13 and
        // the last at 200 - 5 - 1 = 194. Both are appended after the inner ticks, so a list with
        // ends is not in ascending order.
        if (p < 0 && bWithEnds && i == n - 2)
            p = AxisStart(channel, layout.bVertical) + nThumb / 2;
        else if (p < 0 && bWithEnds && i == n - 1)
            p = AxisEnd(channel, layout.bVertical) - nThumb / 2 - 1;
        if (p >= 0)
            positions.push_back(p);
    }
    return positions;
}

CRect CZUVISliderCtrl::CalcSelectionRect(const Layout& layout) const
{
    int nMin = 0, nMax = 0;
    GetRange(nMin, nMax);
    // An empty range is refused here because the scale below divides by its size and the clamps
    // need a minimum no greater than the maximum.
    if (!HasSelection() || nMin >= nMax)
        return CRect();
    int nStart = nMin;
    // A filled slider runs from the minimum to the position and ignores any selection range the
    // platform holds.
    int nEnd = m_bFillToPosition ? GetPos() : int(SendMessage(TBM_GETSELEND));
    if (!m_bFillToPosition)
        nStart = int(SendMessage(TBM_GETSELSTART));
    nStart = std::clamp(nStart, nMin, nMax);
    nEnd = std::clamp(nEnd, nMin, nMax);
    if (nStart >= nEnd)
        return CRect();

    const BOOL bVertical = layout.bVertical;
    CRect rect = layout.channel;
    const int nChannelStart = AxisStart(rect, bVertical);
    const int nHalfThumb = (HasThumb() ? AxisLength(layout.thumb, bVertical) : 0) / 2;
    // Pixels per unit over the channel less half a thumb. With a length of 105, a half thumb of 5
    // and a range of 0 to 100 the scale is 1; a start of 20 then lies 25 pixels into the channel
    // and an end of 60 lies 60 pixels in. Only the start is shifted by the half thumb.
    const double k = double(AxisLength(rect, bVertical) - nHalfThumb) / (nMax - nMin);
    // Thins a selection by one pixel on both sides across the axis; a fill keeps the channel's
    // full thickness.
    if (!m_bFillToPosition)
        rect.DeflateRect(bVertical ? 1 : 0, bVertical ? 0 : 1);
    int nStartEdge = nChannelStart + int((nStart - nMin) * k + 0.5 + nHalfThumb);
    int nEndEdge = nChannelStart + int((nEnd - nMin) * k + 0.5);
    SnapToTicks(layout, nStartEdge, nEndEdge);
    AxisStart(rect, bVertical) = nStartEdge;
    AxisEnd(rect, bVertical) = nEndEdge;
    return rect;
}

// The selection starts one pixel after the tick before it and ends on the tick after it, so that it
// reads as a span between ticks.
void CZUVISliderCtrl::SnapToTicks(const Layout& layout, int& nStart, int& nEnd) const
{
    // The ends are left out to keep the list ascending, which both searches below rely on.
    const std::vector<int> ticks = TickPositions(layout, FALSE);
    const auto atOrAfterStart = std::find_if(ticks.begin(), ticks.end(), [nStart](int p) { return p >= nStart; });
    // With ticks at 10, 20, 30 and 40, a start of 23 moves back to 21. A start exactly on a tick,
    // before the first or after the last stays where it is.
    if (atOrAfterStart != ticks.end() && *atOrAfterStart != nStart && atOrAfterStart != ticks.begin())
        nStart = *(atOrAfterStart - 1) + 1;
    // With the same ticks an end of 33 moves to 40, and so does an end of 30, because the search
    // wants a tick strictly beyond it. Past the last tick the end is unchanged.
    const auto beyondEnd = std::find_if(ticks.begin(), ticks.end(), [nEnd](int p) { return p > nEnd; });
    if (beyondEnd != ticks.end())
        nEnd = *beyondEnd;
}

void CZUVISliderCtrl::OnDraw(CDC* pDC)
{
    const CZUVIScopedValue painting(m_bPainting, TRUE);
    CZUVIMemDC memDC(*pDC, this);
    CDC& dc = memDC.GetDC();
    PaintBackground(dc);
    CZUVIDrawOnGlass onGlass(m_bOnGlass);

    const Layout layout = CalcLayout();
    // Stored before the channel is drawn, because the theme asks for it through GetSelectionRect
    // while painting, and DrawSelectionMarks reads it afterwards.
    m_rectSelection = CalcSelectionRect(layout);
    OnDrawChannel(&dc, layout.bVertical, layout.channel, m_bOnGlass);
    DrawTicks(dc, layout);
    DrawSelectionMarks(dc, layout);
    if (HasThumb())
    {
        // Keyboard focus gives the thumb its hot look too, except on a filled slider, where only
        // the pointer does.
        const BOOL bHot = m_bThumbHot || (!m_bFillToPosition && ::GetFocus() == m_hWnd);
        OnDrawThumb(&dc, layout.thumb, bHot, m_bThumbPressed, !IsWindowEnabled(), layout.bVertical, layout.bTicksLeft,
                    layout.bTicksRight, m_bOnGlass);
    }
    DrawFocus(dc);
}

void CZUVISliderCtrl::PaintBackground(CDC& dc)
{
    // OnEraseBkgnd paints nothing when the class draws itself, so the whole background has to come
    // from here: from the theme, or from the parent if the theme declines.
    if (!CZUVIVisualManager::GetCurrentManager()->OnFillParentBarBackground(this, &dc))
        ZUVIGlobalData.PaintParentBackground(this, &dc);
}

void CZUVISliderCtrl::DrawTicks(CDC& dc, const Layout& layout)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Ticks are one pixel thick and keep one pixel clear of the thumb. With the thumb's top at 10
    // and a length of 5, a tick above it covers rows 4 to 8.
    const int d = layout.nMarkLength;
    const CRect& thumb = layout.thumb;
    for (const int p : TickPositions(layout, TRUE))
    {
        if (layout.bVertical)
        {
            if (layout.bTicksLeft)
                pTheme->OnDrawSliderCtrlTic(&dc, this, CRect(thumb.left - d - 1, p, thumb.left - 1, p + 1), FALSE);
            if (layout.bTicksRight)
                pTheme->OnDrawSliderCtrlTic(&dc, this, CRect(thumb.right + 1, p, thumb.right + 1 + d, p + 1), FALSE);
            continue;
        }
        if (layout.bTicksLeft)
            pTheme->OnDrawSliderCtrlTic(&dc, this, CRect(p, thumb.top - d - 1, p + 1, thumb.top - 1), FALSE);
        if (layout.bTicksRight)
            pTheme->OnDrawSliderCtrlTic(&dc, this, CRect(p, thumb.bottom + 1, p + 1, thumb.bottom + 1 + d), FALSE);
    }
}

void CZUVISliderCtrl::DrawSelectionMarks(CDC& dc, const Layout& layout)
{
    // A fill has no marks, and neither does a slider with fewer than two ticks.
    if (m_rectSelection.IsRectEmpty() || m_bFillToPosition || SendMessage(TBM_GETNUMTICS) <= 1)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const int d = layout.nMarkLength;
    const CRect& thumb = layout.thumb;
    CRect selection = m_rectSelection;
    // The end mark sits one mark length further along the axis than the start mark.
    const int marks[] = {AxisStart(selection, layout.bVertical), AxisEnd(selection, layout.bVertical) + d};
    // On a vertical slider a mark's rectangle is one pixel high. On a horizontal one it is an odd
    // number of pixels wide around the edge: with a length of 5, an edge at 50 gives 46 to 51,
    // five pixels. The first flag tells the theme which side of the thumb the mark is on.
    for (const int s : marks)
    {
        if (layout.bVertical)
        {
            if (layout.bTicksLeft)
                pTheme->OnDrawSliderCtrlTics(&dc, this, CRect(thumb.left - d - 1, s, thumb.left - 1, s + 1), TRUE, TRUE,
                                             FALSE);
            if (layout.bTicksRight)
                pTheme->OnDrawSliderCtrlTics(&dc, this, CRect(thumb.right + 1, s, thumb.right + 1 + d, s + 1), FALSE,
                                             TRUE, FALSE);
            continue;
        }
        if (layout.bTicksLeft)
            pTheme->OnDrawSliderCtrlTics(
                &dc, this, CRect(s - d / 2 - 2, thumb.top - d - 1, s + d / 2 - 1, thumb.top - 1), TRUE, FALSE, FALSE);
        if (layout.bTicksRight)
            pTheme->OnDrawSliderCtrlTics(&dc, this,
                                         CRect(s - d / 2 - 2, thumb.bottom + 1, s + d / 2 - 1, thumb.bottom + 1 + d),
                                         FALSE, FALSE, FALSE);
    }
}

void CZUVISliderCtrl::DrawFocus(CDC& dc)
{
    // Focus is shown only on request through SetDrawFocus, and only while this window has it.
    if (!m_bDrawFocus || ::GetFocus() != m_hWnd)
        return;
    CRect client;
    GetClientRect(client);
    if (m_bOnGlass)
    {
        CZUVIDrawManager dm(dc);
        dm.DrawFocusRect(client, kGlassFocusColor);
    }
    else
        dc.DrawFocusRect(client);
}

void CZUVISliderCtrl::OnDrawChannel(CDC* pDC, BOOL bVertical, CRect rect, BOOL bOnGlass)
{
    // Goes to the current theme even when theme style is off, since a filled slider is painted by
    // this class either way.
    CZUVIVisualManager::GetCurrentManager()->OnDrawSliderTrack(pDC, this, bVertical, rect, bOnGlass);
}

void CZUVISliderCtrl::OnDrawThumb(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed, BOOL bDisabled, BOOL bVertical,
                                  BOOL bTicksLeft, BOOL bTicksRight, BOOL bOnGlass)
{
    const UINT nTickSides = (bTicksLeft ? kTicksFirstSide : 0) | (bTicksRight ? kTicksSecondSide : 0);
    CZUVIVisualManager::GetCurrentManager()->OnDrawSliderThumb(pDC, this, rect, bHot, bPressed, bDisabled, bVertical,
                                                               nTickSides, bOnGlass);
}

// --- when the library paints ---------------------------------------------------------------------

void CZUVISliderCtrl::OnPaint()
{
    if (!IsOwnPainted())
    {
        // The platform has to begin the paint itself. A CPaintDC created before this call would
        // validate the update region and leave it nothing to draw.
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CZUVISliderCtrl::OnEraseBkgnd(CDC*)
{
    // TRUE claims the erase without painting; OnDraw lays the background in its memory bitmap,
    // which avoids flicker.
    return IsOwnPainted() ? TRUE : BOOL(Default());
}

LRESULT CZUVISliderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // Without PRF_CLIENT the client area was not asked for, so the platform answers.
    if (!IsOwnPainted() || (lParam & PRF_CLIENT) == 0)
        return Default();
    OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

LRESULT CZUVISliderCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    const BOOL bFrame = (lParam & PRF_NONCLIENT) != 0;
    if (bFrame && m_bStepButtons)
        DrawNcButtons(pDC);
    // The default handling of WM_PRINT sends WM_PRINTCLIENT, which comes back to OnPrintClient for
    // the client area. The border follows it so that the theme's frame ends up on top.
    const LRESULT lResult = Default();
    if (bFrame && HasBorder())
    {
        CRect window;
        GetWindowRect(window);
        window.OffsetRect(-window.left, -window.top);
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(pDC, window, this, m_bOnGlass);
    }
    return lResult;
}

void CZUVISliderCtrl::OnEnable(BOOL)
{
    Default();
    // RDW_FRAME is needed because the step buttons live in the frame and have a disabled look as
    // well.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void CZUVISliderCtrl::RepaintFillIfMoved(int nPos)
{
    // Nothing is remembered while painting, so a move first noticed by OnDraw still triggers a
    // repaint at the next read outside it.
    if (!m_bFillToPosition || m_bPainting || nPos == m_nLastFilledPos)
        return;
    m_nLastFilledPos = nPos;
    Invalidate();
}

LRESULT CZUVISliderCtrl::OnGetPos(WPARAM, LPARAM)
{
    const LRESULT lPos = Default();
    // Reading the position doubles as the check for moves the platform made by itself, such as a
    // drag of the thumb.
    RepaintFillIfMoved(int(lPos));
    return lPos;
}

LRESULT CZUVISliderCtrl::OnSetPos(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    // wParam is the redraw flag; with 0 the change is picked up by the next position read. The
    // position is taken as passed, so setting 150 on a range of 0 to 100 remembers 150, and the
    // next read returns 100 and repaints once more.
    if (wParam != 0)
        RepaintFillIfMoved(int(lParam));
    return lResult;
}
