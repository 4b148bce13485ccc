/*
 * Draws a round progress indicator on top of the circular gauge, using level bar 0 for the value
 * and two text sub-gauges for the value text and the label. Setters store options, colours or a
 * value in those parts; at paint time the base gauge hands its level bar to DrawLevelBar, which
 * goes on to DrawProgress and, for dots, lines and arcs, to DrawSegments. In marquee mode the
 * value is ignored and motion comes from a phase stepped by a timer or from separately animated
 * dots. SetColors creates the bar and the texts on its first call, so the constructor ends with
 * it.
 */
#include "uilib/visual/gauges/circular/ZUVICircularProgressIndicatorImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/visual/gauges/base/ZUVIGaugeFormat.h"
#include "uilib/visual/gauges/indicators/ZUVITextGaugeImpl.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVICircularProgressIndicatorImpl, CZUVICircularGaugeImpl)

namespace
{
constexpr double kPi = std::numbers::pi;
// Sweeps nearer than this to 0 or 1 count as no turn or a whole turn in BuildRingSector.
constexpr double kFloatEpsilon = 1.1920928955078125e-7;
constexpr int kCircularThemeFromVisualManager = 5;
constexpr LPCWSTR kDefaultValueFormat = L"%1.0f%%";
// A rectangle from a description may be huge; one dot per 20 pixels stops here.
constexpr int kMaxMarqueeDots = 64;
// However thin its marks or large its rectangle, a ring is drawn in no more segments than this.
constexpr double kMaxRingSegments = 1000.;

// The segment count worked out in double, bounded before it becomes an integer; a count that is
// not a number at all draws nothing.
int BoundedRingSegments(double count)
{
    // Converting a NaN, an infinity or an out-of-range double to int is undefined, so the test and
    // the bound come first. The conversion cuts off the fraction, which is why callers add .5 to
    // round.
    if (!std::isfinite(count) || count < 0.)
        return 0;
    return int(std::min(count, kMaxRingSegments));
}

// Chords for an arc of the radius and sweep (radians) that stay within a twentieth of a pixel of
// it: a back-end that flattens curves to a whole pixel, as Wine's GDI+ does, shows a ring of arcs
// as a polygon.
int ArcChords(double radius, double sweep)
{
    constexpr double kSagitta = .05;
    // A chord that strays by s from a circle of radius r spans 2 * acos(1 - s / r). For radius 100
    // that is about .0632 radians, so a whole turn takes 100 chords. A radius no larger than the
    // tolerance gets a whole turn as its chord, which also keeps the acos argument in range.
    const double chord = radius > kSagitta ? 2. * std::acos(1. - kSagitta / radius) : 2. * kPi;
    // The sweep may be negative, since BuildBand runs its outer edge backwards; only its size
    // matters for the count.
    const double count = std::ceil(std::abs(sweep) / chord);
    // A radius too large for its chord to be worked out takes the most chords; no number, one.
    return std::isnan(count) ? 1 : int(std::clamp(count, 1., kMaxRingSegments));
}

// A gradient along a line between two points of the drawing surface.
CZUVIBrush LinearGradient(const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIColor& first, const CZUVIColor& last,
                          double opacity)
{
    CZUVIBrushGradientStops stops;
    stops.Add(CZUVIBrushGradientStop{first, 0.});
    stops.Add(CZUVIBrushGradientStop{last, 1.});
    CZUVIBrush brush;
    brush.SetLinearGradient(stops, CZUVIBrushGradientPoint{from.x, from.y, 1}, CZUVIBrushGradientPoint{to.x, to.y, 1},
                            CZUVITransformMatrices());
    brush.SetOpacity(opacity);
    return brush;
}

// Replaces kept by wanted only when they differ: an unchanged brush keeps what the back-end made
// for it, where a copy would be made again on every frame.
void KeepProgressBrush(CZUVIBrush& kept, const CZUVIBrush& wanted)
{
    // The end points are compared as well as the brushes, because the same colours may lie along a
    // different line once the angle or the rectangle has changed, and that must replace the kept
    // brush.
    const auto samePoint = [](const CZUVIBrushGradientPoint& a, const CZUVIBrushGradientPoint& b)
    { return a.x == b.x && a.y == b.y && a.m_bIsAbsolute == b.m_bIsAbsolute; };
    if (kept == wanted && samePoint(kept.GetGradientStart(), wanted.GetGradientStart()) &&
        samePoint(kept.GetGradientEnd(), wanted.GetGradientEnd()))
        return;
    kept = wanted;
}
}  // namespace

// --- options, colours and dots -------------------------------------------------------------------

CZUVICircularProgressIndicatorColors::CZUVICircularProgressIndicatorColors()
    : CZUVICircularProgressIndicatorColors(CZUVICircularGaugeColors(kCircularThemeFromVisualManager))
{
}

// The progress and the value text share the gauge's pointer outline. SetColorsByTheme relies on
// this: it changes that one brush before converting, and both follow.
CZUVICircularProgressIndicatorColors::CZUVICircularProgressIndicatorColors(const CZUVICircularGaugeColors& gauge)
{
    m_brFill = gauge.m_brFill;
    m_brFrameOutline = gauge.m_brFrameOutline;
    m_brProgressFill = gauge.m_brPointerOutline;
    m_brValue = gauge.m_brPointerOutline;
    m_brLabel = gauge.m_brText;
}

// The null argument tells OnAnimationStep that the call comes from a dot, so it has to ask for the
// redraw itself.
void CZUVICircularProgressMarqueeObject::OnAnimationValueChanged(double, double newValue)
{
    m_dblAngle = newValue;
    m_pOwner->OnAnimationStep(nullptr);
}

void CZUVICircularProgressMarqueeObject::OnAnimationFinished()
{
    m_pOwner->OnDotFinished();
}

// --- construction --------------------------------------------------------------------------------

CZUVICircularProgressIndicatorImpl::CZUVICircularProgressIndicatorImpl(CZUVIVisualContainer* pContainer)
    : CZUVICircularGaugeImpl(pContainer)
{
    // No needle, so no cap over the value text either.
    m_dblCapSize = 0.;
    SetTextLabelFormat(CString(), 0);
    SetTickMarkSize(0., TRUE, 0);
    SetTickMarkSize(0., FALSE, 0);
    SetClosedRange(0., 100., 90., TRUE, TRUE, 0);
    // Ends in SetColors, which finds no level bar or texts yet and creates them. The range is set
    // beforehand because the first value text is worked out from it.
    SetColorsByTheme(kCircularThemeFromVisualManager);
}

CZUVICircularProgressIndicatorImpl::~CZUVICircularProgressIndicatorImpl()
{
    // A dot calls back through its owner pointer, so its animation is stopped while the owner is
    // still whole.
    for (auto& dot : m_arDots)
        dot->StopAnimation(FALSE);
}

// --- value, range, label -------------------------------------------------------------------------

double CZUVICircularProgressIndicatorImpl::GetValue() const
{
    const CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0);
    return pBar != nullptr ? pBar->GetValue() : 0.;
}

// Returns the value held before the call. A marquee shows no value, so there the call changes
// nothing and returns 0.
double CZUVICircularProgressIndicatorImpl::SetValue(double value, UINT animationTime)
{
    if (m_options.m_bMarquee)
        return 0.;
    const double previous = GetValue();
    double start = 0.;
    double finish = 0.;
    GetRange(start, finish);
    // std::clamp would let a NaN through, because its comparisons are false, so it becomes the
    // start of the range. The bounds are sorted because a range may run downwards: with 100 to 0,
    // a value of 120 ends up as 100.
    if (std::isnan(value))
        value = start;
    value = std::clamp(value, std::min(start, finish), std::max(start, finish));
    // The text jumps to the new value at once, while DrawProgress follows the bar's display value,
    // which can lag behind during an animation.
    if (!m_arSubGauges.empty() && !m_options.m_strValueFormat.IsEmpty())
        static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[0])->SetText(FormatValueText(value), CZUVIColor(), FALSE);
    SetLevelBarValue(value, 0, animationTime, TRUE);
    // Tells accessibility clients to ask get_accValue again; without a window there is nothing to
    // report for.
    if (CWnd* pOwner = GetOwner(); pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, pOwner->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
    return previous;
}

void CZUVICircularProgressIndicatorImpl::SetRange(double start, double finish)
{
    SetClosedRange(start, finish, 90., TRUE, TRUE, 0);
}

void CZUVICircularProgressIndicatorImpl::GetRange(double& start, double& finish) const
{
    start = GetScaleStart(0);
    finish = GetScaleFinish(0);
}

double CZUVICircularProgressIndicatorImpl::SetStep(double step)
{
    const double previous = m_dblStep;
    m_dblStep = step;
    return previous;
}

// A step of 0 means that none was set. With bResolve it becomes 1 on a rising range and -1
// otherwise, so stepping moves from start towards finish.
double CZUVICircularProgressIndicatorImpl::GetStep(BOOL bResolve) const
{
    if (m_dblStep != 0. || !bResolve)
        return m_dblStep;
    return GetScaleStart(0) < GetScaleFinish(0) ? 1. : -1.;
}

void CZUVICircularProgressIndicatorImpl::SetLabel(const CString& label)
{
    // An unchanged label returns early and avoids rebuilding the layout.
    if (label == m_strLabel)
        return;
    m_strLabel = label;
    if (m_arSubGauges.size() > 1)
        static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[1])->SetText(label, CZUVIColor(), FALSE);
    SetDirty(TRUE, TRUE);
}

// The text shows how far the value lies along the range as a percentage, not the value itself: 75
// in a range of 50 to 150 gives 25. An empty range gives 0 instead of dividing by zero. A format
// of fewer than two characters cannot hold a conversion and is returned as it is.
CString CZUVICircularProgressIndicatorImpl::FormatValueText(double value) const
{
    CString format = m_options.m_strValueFormat;
    if (format.GetLength() < 2)
        return format;
    double start = 0.;
    double finish = 0.;
    GetRange(start, finish);
    const double range = std::abs(finish - start);
    const double percent = range == 0. ? 0. : std::abs(value - start) * 100. / range;
    const int n = format.GetLength();
    // A single percent sign at the end would be an unfinished conversion, so it is dropped:
    // "%1.0f%" becomes "%1.0f". A doubled sign stands for a literal percent and stays.
    if (format[n - 1] == L'%' && format[n - 2] != L'%')
        format.Truncate(n - 1);
    return gaugeformat::FormatValue(gaugeformat::SafeValueFormat(format, kDefaultValueFormat), percent);
}

// --- options and layout --------------------------------------------------------------------------

void CZUVICircularProgressIndicatorImpl::SetOptions(const CZUVICircularProgressIndicatorOptions& options)
{
    if (options == m_options)
        return;
    // The marquee has to stop while m_options still holds the old settings: StartMarquee returns
    // at once when the marquee option is off, and it uses the old shape to choose between stopping
    // the dots and stopping the timer.
    if (!options.m_bMarquee && m_bMarqueeRunning)
        StartMarquee(FALSE);
    // Compared before m_options is overwritten, as afterwards there would be no difference left to
    // see.
    const bool textChanged = options.m_strValueFormat != m_options.m_strValueFormat ||
                             options.m_strTrailingSign != m_options.m_strTrailingSign ||
                             options.m_dblTrailingSignRatio != m_options.m_dblTrailingSignRatio ||
                             options.m_bTrailingSignBaseline != m_options.m_bTrailingSignBaseline;
    double start = 0.;
    double finish = 100.;
    // The present range is read so that the call to SetClosedRange below can put it back; 0 to 100
    // stands in when there is no scale.
    if (GetScale(0) != nullptr)
        GetRange(start, finish);
    m_options = options;
    // A shape number outside the known constants is pulled to the nearest one.
    m_options.m_nShapeType = std::clamp(options.m_nShapeType, PROGRESS_SHAPE_RING, PROGRESS_SHAPE_MARQUEE_DOTS);
    SetClosedRange(start, finish, 90., TRUE, TRUE, 0);
    // The bar goes back to the start of the range, or to its finish for a marquee, whatever value
    // it held before.
    SetLevelBarValue(m_options.m_bMarquee ? finish : start, 0, 0, TRUE);
    if (textChanged && !m_arSubGauges.empty())
    {
        auto* pValue = static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[0]);
        pValue->SetText(FormatValueText(GetValue()), CZUVIColor(), FALSE);
        pValue->SetExtraText(m_options.m_strTrailingSign, m_options.m_dblTrailingSignRatio,
                             m_options.m_bTrailingSignBaseline, m_progressColors.m_brTrailingSign, FALSE);
    }
    // The automatic width depends on the shape and the width option, both of which may just have
    // changed.
    RecalcRingWidth();
    SetDirty(TRUE, TRUE);
}

void CZUVICircularProgressIndicatorImpl::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    CZUVICircularGaugeImpl::SetRect(rect, bRedraw);
    RecalcRingWidth();
}

// Works out the bar width in drawing units and the flag for tiny indicators. It has to run again
// whenever the rectangle or the options change, since the drawing and the text layout read both
// results.
void CZUVICircularProgressIndicatorImpl::RecalcRingWidth()
{
    const double side = std::min(m_rect.Width(), m_rect.Height());
    // An empty rectangle does not count as small, so the flag is not set before the first real
    // layout.
    m_bSmall = side > 0. && side < ZUVIGlobalUtils.ScaleForDpi(24.);
    CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0);
    if (pBar == nullptr)
        return;
    // The width option has three readings. Zero or less picks a share of the side by shape, a
    // value below 1 is a fraction of a quarter of the side, and 1 or more is used as given. With a
    // side of 120, an option of .5 gives 120 * .25 * .5 = 15.
    double width = m_options.m_dblWidth;
    if (width <= 0.)
    {
        // The divisor sets the automatic width: a side of 120 gives 4 for a ring, 8 for dots and
        // 12 for lines. Small indicators use a lower divisor for the segment shapes, so that the
        // marks stay visible: lines on a side of 20 get 4 instead of 2.
        double divisor = 15.;
        switch (m_options.m_nShapeType)
        {
        case PROGRESS_SHAPE_RING:
        case PROGRESS_SHAPE_GRADIENT:
            divisor = 30.;
            break;
        case PROGRESS_SHAPE_DOTS:
            divisor = m_bSmall ? 5. : 15.;
            break;
        case PROGRESS_SHAPE_LINES:
        case PROGRESS_SHAPE_ARCS:
            divisor = m_bSmall ? 5. : 10.;
            break;
        case PROGRESS_SHAPE_MARQUEE_DOTS:
            divisor = m_bSmall ? 6. : 16.;
            break;
        default:
            break;
        }
        // The lower limit keeps a thin ring visible when the division gives less than two scaled
        // units.
        width = std::max(side / divisor, ZUVIGlobalUtils.ScaleForDpi(2.));
    }
    else if (width < 1.)
        width = side * .25 * width;
    pBar->m_dblWidth = width;
}

// Places the value text and the label inside the ring and sizes their fonts to fit. Sub-gauge 0 is
// the value and 1 the label, the order in which SetColors adds them.
int CZUVICircularProgressIndicatorImpl::AdjustSubGauges(CZUVIGraphicsManager*)
{
    const CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0);
    // The texts keep clear of the bar by its full width plus 2.
    const double g = pBar != nullptr ? pBar->m_dblWidth + 2. : 0.;
    const CZUVIRect inner(m_rect.left + m_ptScrollOffset.x + g, m_rect.top + m_ptScrollOffset.y + g,
                          m_rect.right + m_ptScrollOffset.x - g, m_rect.bottom + m_ptScrollOffset.y - g);
    const CZUVIRect square = GaugeSquare(inner);
    const double side = square.Width();
    const bool noValueText = m_options.m_bMarquee || m_options.m_strValueFormat.IsEmpty();
    for (size_t i = 0; i < m_arSubGauges.size(); ++i)
    {
        auto* pSub = static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[i]);
        const bool nothing = i == 0 ? noValueText : m_strLabel.IsEmpty();
        // Hidden texts skip the layout below, so their old rectangle and font stay until they are
        // shown again.
        pSub->SetVisible(!nothing && !m_bSmall);
        if (nothing || m_bSmall)
            continue;
        CZUVIRect rect = square;
        // With both texts present the label takes the bottom third and the value the rest. In a
        // square of side 90 the value gets a height of 60, and the label a box 45 wide and 30
        // high, centred at the bottom.
        if (i == 0 && !m_strLabel.IsEmpty())
            rect.bottom -= side / 3.;
        else if (i == 1 && !noValueText)
        {
            const double centre = (square.left + square.right) / 2.;
            rect = CZUVIRect(centre - side / 4., square.bottom - side / 3., centre + side / 4., square.bottom);
        }
        pSub->SetRect(rect, FALSE);
        CZUVITextFormat& format = pSub->GetTextFormat();
        // The font share follows the height of the text's own rectangle. For side 90 the value
        // gets 36 alone or 24 above a label, while the label gets 9 either way: 30 * .3 below a
        // value, 90 * .1 alone. The label's vertical alignment is set in both cases because its
        // format persists from one layout to the next.
        double share = .3;
        if (i == 0)
            share = .4;
        else if (i == 1 && noValueText)
        {
            share = .1;
            format.SetTextVerticalAlignment(2);
        }
        else if (i == 1)
            format.SetTextVerticalAlignment(0);
        format.SetFontSize(float(rect.Height() * share));
    }
    // The texts are drawn with the dynamic layer only: a new value never rebuilds the cached face.
    return FALSE;
}

// --- colours -------------------------------------------------------------------------------------

void CZUVICircularProgressIndicatorImpl::SetColorsByTheme(int themeId)
{
    m_colors.SetTheme(themeId);
    if (themeId == 1)
    {
        // Changed before the conversion below, which takes the label colour from the text brush
        // and the progress and value colours from the pointer outline.
        m_colors.m_brText.SetColor(CZUVIColor(105. / 255., 105. / 255., 105. / 255., 1.), 1.);
        m_colors.m_brPointerOutline = m_colors.m_brText;
    }
    SetColors(CZUVICircularProgressIndicatorColors(m_colors));
}

// Stores the colours and passes them on to the bar and the texts, creating these parts if they do
// not exist yet. Brushes for the focus and pressed states are derived here too, so colours must be
// changed through this method for them to follow.
void CZUVICircularProgressIndicatorImpl::SetColors(const CZUVICircularProgressIndicatorColors& colors)
{
    m_progressColors = colors;
    m_brFocus = colors.m_brProgressFill;
    m_brPressed = colors.m_brFill;
    // The pressed face has to differ visibly from the normal one: a dark fill is made lighter, a
    // light one darker, and a missing fill becomes half-transparent grey.
    if (m_brPressed.IsEmpty())
        m_brPressed.SetColor(CZUVIColor(211. / 255., 211. / 255., 211. / 255., 1.), .5);
    else if (m_brPressed.GetColor().IsDark())
        m_brPressed.MakeLighter(.1);
    else
        m_brPressed.MakeDarker(.05);

    if (CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0))
    {
        // An empty progress fill leaves the bar's present brush in place.
        if (!colors.m_brProgressFill.IsEmpty())
            pBar->GetColors().m_brValue = colors.m_brProgressFill;
    }
    else
        AddLevelBar(CZUVIBrush(), CZUVIBrush(), colors.m_brProgressFill, 0, std::max(m_options.m_dblWidth, 0.), 0.,
                    GAUGE_LEVELBAR_PLAIN, FALSE);

    // Existing texts are recoloured in place, which keeps their contents, fonts and positions.
    if (m_arSubGauges.size() >= 2)
    {
        auto* pValue = static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[0]);
        pValue->SetTextBrush(colors.m_brValue, TRUE);
        pValue->SetExtraText(m_options.m_strTrailingSign, m_options.m_dblTrailingSignRatio,
                             m_options.m_bTrailingSignBaseline, colors.m_brTrailingSign, FALSE);
        static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[1])->SetTextBrush(colors.m_brLabel, TRUE);
    }
    else if (m_arSubGauges.empty())
    {
        // The value is added before the label, and this order must stay: the rest of the class
        // finds them by index, 0 for the value and 1 for the label.
        auto* pValue = new CZUVITextGaugeImpl(FormatValueText(0.), colors.m_brValue);
        CZUVITextFormat valueFormat;
        valueFormat.CopyFrom(pValue->GetTextFormat());
        valueFormat.SetTextAlignment(2);
        valueFormat.SetTextVerticalAlignment(2);
        valueFormat.SetFontWeight(200);
        pValue->SetTextFormat(valueFormat);
        pValue->SetExtraText(m_options.m_strTrailingSign, m_options.m_dblTrailingSignRatio,
                             m_options.m_bTrailingSignBaseline, colors.m_brTrailingSign, FALSE);
        AddSubGauge(pValue, SUBGAUGE_POS_CUSTOM, CZUVISize(), CZUVIPoint(), TRUE);

        auto* pLabel = new CZUVITextGaugeImpl(m_strLabel, colors.m_brLabel);
        CZUVITextFormat labelFormat;
        labelFormat.CopyFrom(pLabel->GetTextFormat());
        labelFormat.SetTextAlignment(2);
        labelFormat.SetTextVerticalAlignment(0);
        labelFormat.SetWordWrap(TRUE);
        labelFormat.SetFontWeight(200);
        pLabel->SetTextFormat(labelFormat);
        AddSubGauge(pLabel, SUBGAUGE_POS_CUSTOM, CZUVISize(), CZUVIPoint(), TRUE);
    }
    m_colors.m_brFill = colors.m_brFill;
    m_colors.m_brFrameOutline = colors.m_brFrameOutline;
    // The pointer brushes are emptied so that the base gauge has no colour for a needle.
    // SetColorsByTheme has already copied the outline into the progress colours by the time this
    // runs.
    m_colors.m_brPointer.Empty();
    m_colors.m_brPointerOutline.Empty();
    SetDirty(TRUE, TRUE);
}

BOOL CZUVICircularProgressIndicatorImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (!m_themes.IsValid(index))
        return FALSE;
    // Choosing the current theme again changes no colours but still honours the redraw request.
    if (index != m_nColorTheme)
    {
        // The theme is selected into a copy and then applied through SetColors, so that the bar,
        // the texts and the derived brushes change along with the stored colours.
        CZUVICircularProgressIndicatorColors colors = m_progressColors;
        m_themes.Select(index, m_nColorTheme, colors, IsEditMode());
        SetColors(colors);
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVICircularProgressIndicatorImpl::AddColorTheme(int sourceIndex)
{
    return m_themes.Add(sourceIndex, m_progressColors);
}

BOOL CZUVICircularProgressIndicatorImpl::RemoveColorTheme(int index)
{
    return m_themes.Remove(index, m_nColorTheme);
}

void CZUVICircularProgressIndicatorImpl::UpdateColorTheme()
{
    m_themes.Update(m_nColorTheme, m_progressColors);
}

void CZUVICircularProgressIndicatorImpl::SetColorThemeCount(int count)
{
    m_themes.Resize(count, m_progressColors);
}

void CZUVICircularProgressIndicatorImpl::OnVisualManagerChanged()
{
    // Colours follow the visual manager only while they came from it and no theme of the
    // indicator's own is selected.
    if (!m_colors.m_bIsVisualManagerTheme || m_themes.IsValid(m_nColorTheme))
        return;
    SetColorsByTheme(kCircularThemeFromVisualManager);
    Redraw();
}

void CZUVICircularProgressIndicatorImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVICircularGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICircularProgressIndicatorImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    // The label and the options are copied before SetColors runs, because it reads them when it
    // sets up the texts. The running marquee and its dots are not carried over here.
    m_strLabel = pSrc->m_strLabel;
    m_options = pSrc->m_options;
    m_brPressed = pSrc->m_brPressed;
    m_bSmall = pSrc->m_bSmall;
    m_dblStep = pSrc->m_dblStep;
    SetColors(pSrc->m_progressColors);
    // SetColors only recolours texts that already exist, so the label's wording has to be set
    // separately.
    if (m_arSubGauges.size() > 1)
        static_cast<CZUVITextGaugeImpl*>(m_arSubGauges[1])->SetText(m_strLabel, CZUVIColor(), FALSE);
    m_themes = pSrc->m_themes;
}

// --- marquee -------------------------------------------------------------------------------------

void CZUVICircularProgressIndicatorImpl::OnCustomRefresh()
{
    StartMarquee(FALSE);
}

// Starts or stops the marquee; it does nothing outside marquee mode or when the state would not
// change. The dots shape animates separate objects, while the other shapes use a timer on pointer
// 0 that steps the shared phase.
void CZUVICircularProgressIndicatorImpl::StartMarquee(BOOL bStart, double speed)
{
    // Both flags are reduced to bool, so that different non-zero BOOL values compare as equal.
    if (!m_options.m_bMarquee || bool(bStart) == bool(m_bMarqueeRunning))
        return;
    m_bMarqueeRunning = bStart;
    m_dblMarqueePhase = 0.;
    if (m_options.m_nShapeType == PROGRESS_SHAPE_MARQUEE_DOTS)
    {
        // A width of 240 gives 12 dots. The upper bound is applied in double before the conversion
        // to int, and the lower bound of 4 matches the fewest segments that DrawSegments will
        // draw.
        const int count = std::clamp(int(std::min(m_rect.Width() / 20., double(kMaxMarqueeDots))), 4, kMaxMarqueeDots);
        for (auto& dot : m_arDots)
            dot->StopAnimation(FALSE);
        m_arDots.clear();
        for (int i = 0; i < count; ++i)
            m_arDots.push_back(std::make_unique<CZUVICircularProgressMarqueeObject>(this));
        m_dblDotDurationFactor = speed > 0. ? speed * 100. : 1.5;
        RestartDots();
        return;
    }
    CZUVIGaugeDataObject* pData = GetPointer(0);
    if (pData == nullptr)
        return;
    if (!bStart)
    {
        pData->StopValueAnimation();
        return;
    }
    // A higher speed shortens the interval: .5 gives .05 and .9 gives .01. The clamp keeps the
    // interval above zero, even for a speed of 1 or more.
    const double interval = speed <= 0. ? (m_bSmall ? .01 : .03) : (1. - std::clamp(speed, .001, .9999)) * .1;
    pData->StartTimerAnimation(interval);
}

// Begins a new round with the existing dots, or halts them if the marquee has stopped. The dots
// are not recreated here, because this can run inside the callback of one of them.
void CZUVICircularProgressIndicatorImpl::RestartDots()
{
    m_nFinishedDots = 0;
    for (int i = 0; i < int(m_arDots.size()); ++i)
    {
        if (m_bMarqueeRunning)
            StartDot(i);
        else
            m_arDots[size_t(i)]->StopAnimation(FALSE);
    }
    Redraw();
}

void CZUVICircularProgressIndicatorImpl::StartDot(int index)
{
    CZUVICircularProgressMarqueeObject& dot = *m_arDots[size_t(index)];
    dot.StopAnimation(FALSE);
    const int n = int(m_arDots.size());
    const int d = m_options.m_bClockwise ? n - index - 1 : index;
    // The dots start spread over less than a quarter turn, and those further ahead get a shorter
    // time for their full circle. With 8 dots and a duration factor of 1.5, d = 0 starts at 0 and
    // takes 4.5, while d = 7 starts at 7/16 of pi and takes 1.875. These differences make the
    // group stretch out as it moves.
    const double start = d * kPi / (2. * n);
    dot.m_dblAngle = start;
    const double params[] = {0., .8, 0., 0.};
    dot.StartAnimation(start, start + 2. * kPi, (1.5 * n - d) * m_dblDotDurationFactor * .25, 1, params);
}

void CZUVICircularProgressIndicatorImpl::OnDotFinished()
{
    // The round restarts once half of the dots have come full circle, the fourth one out of 8; the
    // slower ones are cut short. RestartDots resets the counter, so the equality is met once per
    // round.
    if (++m_nFinishedDots == int(m_arDots.size()) / 2)
        RestartDots();
}

void CZUVICircularProgressIndicatorImpl::OnAnimationStep(CZUVIVisualDataObject* pData)
{
    // The phase is a fraction of a turn, so a full turn takes about a hundred steps whatever the
    // timer interval.
    m_dblMarqueePhase += .01;
    if (m_dblMarqueePhase > 1.)
        m_dblMarqueePhase = 0.;
    // Data objects redraw after this themselves; a dot does not.
    if (pData == nullptr)
        Redraw();
}

void CZUVICircularProgressIndicatorImpl::OnAnimationFinished(CZUVIVisualDataObject*)
{
    m_dblMarqueePhase = 0.;
}

// --- drawing -------------------------------------------------------------------------------------

void CZUVICircularProgressIndicatorImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    if (!m_bPressed)
        CZUVICircularGaugeImpl::OnDraw(pGM, rectClip, drawFlags);
    else
    {
        // The base class paints with m_colors.m_brFill, so the pressed brush is swapped in for one
        // call and the normal fill is put back afterwards.
        const CZUVIBrush fill = m_colors.m_brFill;
        m_colors.m_brFill = m_brPressed;
        CZUVICircularGaugeImpl::OnDraw(pGM, rectClip, drawFlags);
        m_colors.m_brFill = fill;
    }
    // The focus circle belongs to the dynamic layer, so gaining or losing focus does not need a
    // new cached face.
    if (pGM != nullptr && m_bIsInteractive && (drawFlags & VISUAL_DRAW_DYNAMIC) && IsHostFocused())
        DrawFocus(pGM);
}

BOOL CZUVICircularProgressIndicatorImpl::IsHostFocused() const
{
    const CWnd* pOwner = GetOwnerWindow();
    // Focus counts only when the owner is the indicator's own control; in any other host window no
    // focus is shown or reported.
    return pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CZUVICircularProgressIndicatorCtrl)) &&
           ::GetFocus() == pOwner->GetSafeHwnd();
}

// A dashed circle just inside the rectangle, in the progress colour.
void CZUVICircularProgressIndicatorImpl::DrawFocus(CZUVIGraphicsManager* pGM)
{
    const CZUVIRect rect(m_rect.left + 1., m_rect.top + 1., m_rect.right - 1., m_rect.bottom - 1.);
    const double radius = std::min(rect.Width(), rect.Height()) / 2.;
    if (radius <= 0.)
        return;
    const CZUVIStrokeStyle dashed(0, 0, 0, 0, 10.f, 1);
    const CZUVIEllipse ellipse(CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.), radius,
                               radius);
    pGM->DrawEllipse(ellipse, m_brFocus, ZUVIGlobalUtils.ScaleForDpi(1.), &dashed);
}

BOOL CZUVICircularProgressIndicatorImpl::CreateLevelBarShape(const CZUVIPoint& centre, double radius, BOOL bValuePart,
                                                             CZUVIComplexGeometry& shape, double width, double offset,
                                                             int scale, double value)
{
    // The progress is drawn by DrawLevelBar over no clip; only the marquee's rings use the band.
    const int shapeType = m_options.m_nShapeType;
    // Returning TRUE with the shape untouched leaves it empty, and DrawProgress takes an empty
    // shape as the sign to build its own sector.
    if (bValuePart || !m_options.m_bMarquee ||
        (shapeType != PROGRESS_SHAPE_RING && shapeType != PROGRESS_SHAPE_GRADIENT))
        return TRUE;
    return CZUVICircularGaugeImpl::CreateLevelBarShape(centre, radius, bValuePart, shape, width, offset, scale, value);
}

void CZUVICircularProgressIndicatorImpl::DrawLevelBar(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape,
                                                      CZUVIBrush&, CZUVIBrush&, double, BOOL bNoOutline)
{
    // The flag tells two drawing passes apart: when set, the moving progress is drawn; when clear,
    // the unfilled ring, provided it may lie beneath as a whole.
    if (bNoOutline)
        DrawProgress(pGM, shape);
    else if (IsRestStatic())
        DrawStaticRest(pGM);
}

// The unfilled ring can be drawn once as a full circle if the progress on top hides it completely.
// That needs a plain ring, a rest without an outline, and a progress fill with no transparency.
// Otherwise DrawProgress has to cut the rest to the part not yet filled.
bool CZUVICircularProgressIndicatorImpl::IsRestStatic() const
{
    const CZUVICircularProgressIndicatorColors& c = m_progressColors;
    // An empty colour passes, since it means that no gradient was set. The gradient colour is
    // tested with the fill's opacity because DrawProgress applies that opacity to the whole
    // gradient.
    const auto opaque = [](const CZUVIBrush& brush, const CZUVIColor& color)
    { return brush.GetOpacity() >= 1. && (color.IsEmpty() || color.a >= 1.); };
    return !m_options.m_bMarquee && m_options.m_nShapeType == PROGRESS_SHAPE_RING &&
           !c.m_brProgressFillNonComplete.IsEmpty() && c.m_brProgressOutlineNonComplete.IsEmpty() &&
           !c.m_brProgressFill.GetColor().IsEmpty() && opaque(c.m_brProgressFill, c.m_brProgressFill.GetColor()) &&
           opaque(c.m_brProgressFill, c.m_brProgressFillGradient.GetColor());
}

void CZUVICircularProgressIndicatorImpl::DrawStaticRest(CZUVIGraphicsManager* pGM)
{
    const CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0);
    if (pBar == nullptr || pBar->m_dblWidth == 0.)
        return;
    const double half = pBar->m_dblWidth / 2.;
    double r = 0.;
    const CZUVIPoint centre = RingCentre(half, r);
    if (r <= 0.)
        return;
    CZUVIComplexGeometry ring;
    // A sweep of 0 asks for the part that is not complete, which is then the whole ring.
    BuildRingSector(ring, centre, r - half, r + half, 0., 0., false);
    pGM->FillGeometry(ring, m_progressColors.m_brProgressFillNonComplete);
}

// Gives the circle along the middle of the bar, so that its outer edge touches the rectangle. A
// side of 100 and a bar of 10 give radius 45, with the ring running from 40 to 50. The radius
// turns negative if the bar is wider than the rectangle, so callers test it.
CZUVIPoint CZUVICircularProgressIndicatorImpl::RingCentre(double half, double& radius) const
{
    const CZUVIRect rect(m_rect.left + half, m_rect.top + half, m_rect.right - half, m_rect.bottom - half);
    radius = std::min(rect.Width(), rect.Height()) / 2.;
    return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
}

// Screen y grows downwards, so adding the sine turns clockwise and subtracting it turns
// counter-clockwise. The direction option is handled here, and callers can work with angles that
// simply increase.
CZUVIPoint CZUVICircularProgressIndicatorImpl::PointAt(const CZUVIPoint& centre, double distance, double angle) const
{
    const double s = m_options.m_bClockwise ? std::sin(angle) : -std::sin(angle);
    return CZUVIPoint(centre.x + distance * std::cos(angle), centre.y + distance * s);
}

void CZUVICircularProgressIndicatorImpl::DrawProgress(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape)
{
    const BOOL bMarquee = m_options.m_bMarquee;
    const CZUVIGaugeLevelBarObject* pBar = GetLevelBar(0);
    // A marquee that has not been started draws nothing, not even its track.
    if ((bMarquee && !m_bMarqueeRunning) || pBar == nullptr || pBar->m_dblWidth == 0.)
        return;
    CZUVICircularProgressIndicatorColors& c = m_progressColors;
    const bool drawNonComplete =
        (!bMarquee && !c.m_brProgressFillNonComplete.IsEmpty()) || !c.m_brProgressOutlineNonComplete.IsEmpty();
    double angle = m_dblMarqueePhase * 2. * kPi;
    double ratio = 0.;
    if (!bMarquee)
    {
        double start = 0.;
        double finish = 0.;
        GetRange(start, finish);
        const double range = std::abs(finish - start);
        // An empty range leaves the ratio at 0 instead of dividing by zero.
        if (range != 0.)
            ratio = std::abs(pBar->GetDisplayValue() - start) / range;
        if (ratio == 0. && !drawNonComplete)
            return;
        // Both angles mean twelve o'clock; the sign differs because PointAt flips the sine with
        // the direction.
        angle = m_options.m_bClockwise ? -kPi / 2. : kPi / 2.;
    }
    const double half = pBar->m_dblWidth / 2.;
    double r = 0.;
    const CZUVIPoint centre = RingCentre(half, r);
    const int shapeType = m_options.m_nShapeType;
    const bool segments = shapeType != PROGRESS_SHAPE_RING && shapeType != PROGRESS_SHAPE_GRADIENT;
    // Segments sit a little further in than a ring, by a twentieth of the radius but no more than
    // five scaled units.
    if (segments)
        r -= std::min(r / 20., ZUVIGlobalUtils.ScaleForDpi(5.));
    if (r <= 0.)
        return;
    if (segments)
    {
        DrawSegments(pGM, centre, r, half, angle, ratio, drawNonComplete);
        return;
    }
    CZUVIBrush& outline = c.m_brProgressOutline;
    // A full value stops at .99999 of a turn, which is further from 1 than kFloatEpsilon, so
    // BuildRingSector treats it as an ordinary sector.
    const double sweep = bMarquee ? .95 : std::min(ratio, .99999);
    if (shapeType == PROGRESS_SHAPE_GRADIENT)
    {
        CZUVIColor first = c.m_brProgressFill.GetColor();
        CZUVIColor last = c.m_brProgressFillGradient.GetColor();
        // Without a second colour, one is derived from the fill: a very pale tail and a slightly
        // darkened head.
        if (last.IsEmpty())
        {
            last = first;
            last.MakePale(.97);
            first.MakeDarker(.2);
        }
        // The gradient's strong colour sits at the head of the progress and the other one directly
        // opposite. The line therefore turns as the value grows, or with the phase in a marquee,
        // where the band itself stays put.
        const double end = bMarquee ? angle : angle + sweep * 2. * kPi;
        KeepProgressBrush(m_brRingFill, LinearGradient(PointAt(centre, r, end + kPi), PointAt(centre, r, end), last,
                                                       first, c.m_brProgressFill.GetOpacity()));
        // Outside the marquee there is no band: the filled part of the ring takes the gradient.
        CZUVIComplexGeometry sector;
        if (shape.IsEmpty())
            BuildRingSector(sector, centre, r - half, r + half, angle, sweep, true);
        CZUVIComplexGeometry& filled = shape.IsEmpty() ? sector : shape;
        if (filled.IsEmpty())
            return;
        pGM->FillGeometry(filled, m_brRingFill);
        pGM->DrawGeometry(filled, outline, 1.);
        return;
    }
    // Here the gradient is tied to the start angle, not to the end of the progress. Outside the
    // marquee it stays the same while the value changes, so KeepProgressBrush can hold on to the
    // brush.
    CZUVIBrush fill = c.m_brProgressFillGradient.GetColor().IsEmpty()
                          ? CZUVIBrush(c.m_brProgressFill.GetColor(), 1.)
                          : LinearGradient(PointAt(centre, r, angle + kPi), PointAt(centre, r, angle),
                                           c.m_brProgressFill.GetColor(), c.m_brProgressFillGradient.GetColor(), 1.);
    fill.SetOpacity(c.m_brProgressFill.GetOpacity());
    KeepProgressBrush(m_brRingFill, fill);
    // Skipped when DrawLevelBar has already put the whole ring underneath. Otherwise the rest is
    // drawn first, beginning where the progress ends.
    if (drawNonComplete && !IsRestStatic())
    {
        CZUVIComplexGeometry rest;
        BuildRingSector(rest, centre, r - half, r + half, angle, sweep, false);
        if (!rest.IsEmpty())
        {
            pGM->FillGeometry(rest, c.m_brProgressFillNonComplete);
            pGM->DrawGeometry(rest, c.m_brProgressOutlineNonComplete, 1.);
        }
    }
    CZUVIComplexGeometry done;
    BuildRingSector(done, centre, r - half, r + half, angle, sweep, true);
    if (done.IsEmpty())
        return;
    pGM->FillGeometry(done, m_brRingFill);
    pGM->DrawGeometry(done, outline, 1.);
}

// Builds the progress part of the ring, or the remaining part when complete is false. The start is
// in radians and the sweep a fraction of a turn: from -pi/2 with .25, the progress runs to 0 and
// the rest from 0 to 3/2 pi. When the requested part has no extent the sector is left empty, which
// callers check with IsEmpty.
void CZUVICircularProgressIndicatorImpl::BuildRingSector(CZUVIComplexGeometry& sector, const CZUVIPoint& centre,
                                                         double inner, double outer, double start, double sweep,
                                                         bool complete) const
{
    const bool zero = std::abs(sweep) <= kFloatEpsilon;
    const bool full = std::abs(sweep - 1.) <= kFloatEpsilon;
    if ((complete && zero) || (!complete && full))
        return;
    if ((complete && full) || (!complete && zero))
    {
        BuildBand(sector, centre, inner, outer, start, start + 2. * kPi);
        return;
    }
    const double end = start + 2. * kPi * sweep;
    // The rest runs on from the end of the progress round to its start.
    if (complete)
        BuildBand(sector, centre, inner, outer, start, end);
    else
        BuildBand(sector, centre, inner, outer, end, start + 2. * kPi);
}

// A whole turn runs its two circles opposite ways, so that the hole stays open under either fill rule.
void CZUVICircularProgressIndicatorImpl::BuildBand(CZUVIComplexGeometry& band, const CZUVIPoint& centre, double inner,
                                                   double outer, double from, double to) const
{
    band.SetClosed(1);
    // The outline follows the inner edge forwards, crosses to the outer edge and returns along it,
    // so one closed figure covers the band.
    band.SetStart(PointAt(centre, inner, from));
    AddArcChords(band, centre, inner, from, to);
    band.AddLine(PointAt(centre, outer, to));
    AddArcChords(band, centre, outer, to, from);
}

void CZUVICircularProgressIndicatorImpl::AddArcChords(CZUVIComplexGeometry& shape, const CZUVIPoint& centre,
                                                      double radius, double from, double to) const
{
    const int count = ArcChords(radius, to - from);
    // Starts at 1 because the path already stands at the first point. The angle is worked out
    // afresh from the index, so rounding errors do not add up and the last point falls on the end
    // angle.
    for (int i = 1; i <= count; ++i)
        shape.AddLine(PointAt(centre, radius, from + (to - from) * i / count));
}

// Draws the progress as separate marks around the circle. Outside the marquee the ratio decides
// how many marks count as filled; in it they are all drawn as filled and the angle or the dots
// provide the motion.
void CZUVICircularProgressIndicatorImpl::DrawSegments(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre,
                                                      double radius, double half, double angle, double ratio,
                                                      bool drawNonComplete)
{
    const BOOL bMarquee = m_options.m_bMarquee;
    const int shapeType = m_options.m_nShapeType;
    const CZUVICircularProgressIndicatorColors& c = m_progressColors;
    const double circumference = 2. * kPi * radius;
    const double lw = ZUVIGlobalUtils.ScaleForDpi(m_bSmall ? 1. : 3.);
    int n = 0;
    switch (shapeType)
    {
    case PROGRESS_SHAPE_LINES:
        // Slots are two line widths apart in the marquee: radius 50 and width 3 give 51. Progress
        // uses a fixed 50 slots, and since lines are drawn in even slots only, 25 lines make up
        // the full circle.
        n = bMarquee ? BoundedRingSegments(circumference / (2. * lw) + .5 - 1.) : 50;
        break;
    case PROGRESS_SHAPE_ARCS:
        // About one arc for 20 units of circumference, so radius 50 gives 16.
        n = BoundedRingSegments(std::max(4., circumference / 20. + .5));
        break;
    case PROGRESS_SHAPE_MARQUEE_DOTS:
        // Must equal the number of dots, because the loop below uses its index to read m_arDots.
        n = int(m_arDots.size());
        break;
    default:
        // Dots are placed one and a half diameters apart: radius 50 and a half width of 4 give 26.
        n = BoundedRingSegments(circumference / (1.5 * 2. * half) + .5);
        break;
    }
    // Also keeps a count of zero away from the division below.
    if (n < 4)
        return;
    const double step = 2. * kPi / n;
    // Leaving out the smallest arc opens a gap between the largest one and the start of the tail.
    const int first = bMarquee && shapeType == PROGRESS_SHAPE_ARCS && m_options.m_bFadeSize ? 1 : 0;
    // Rounded down, so a mark fills once its whole share is reached: 50 slots at .39 give 19.
    const int filled = int(n * ratio);
    // Two brushes per mark, the fill at 2 * i and the outline at 2 * i + 1. They are kept between
    // frames for KeepProgressBrush to compare with.
    m_arSegmentBrushes.resize(size_t(2 * n));
    for (int i = first; i < n; ++i)
    {
        // The filled marks come first, so nothing after this one would be drawn either.
        if (!bMarquee && !drawNonComplete && i >= filled)
            break;
        const double a = angle + i * step;
        // Rises from 1 / n to 1 at the last mark and drives the colour blend, the opacity and the
        // size together.
        const double t = double(i + 1) / n;
        CZUVIBrush fill;
        CZUVIBrush outline;
        if (!bMarquee && i >= filled)
        {
            fill = c.m_brProgressFillNonComplete;
            outline = c.m_brProgressOutlineNonComplete;
        }
        else
        {
            fill = c.m_brProgressFill;
            if (!c.m_brProgressFillGradient.IsEmpty())
                fill.Blend(c.m_brProgressFillGradient, t);
            outline = c.m_brProgressOutline;
            if (!c.m_brProgressOutlineGradient.IsEmpty())
                outline.Blend(c.m_brProgressOutlineGradient, t);
            if (m_options.m_bFadeColor)
            {
                // Opacity falls towards the tail but not below .15: an opaque brush gets .575 at t
                // = .5 and 1 at the head.
                fill.SetOpacity(std::min(1., .85 * t * fill.GetOpacity() + .15));
                outline.SetOpacity(std::min(1., .85 * t * outline.GetOpacity() + .15));
            }
        }
        KeepProgressBrush(m_arSegmentBrushes[size_t(2 * i)], fill);
        KeepProgressBrush(m_arSegmentBrushes[size_t(2 * i + 1)], outline);
        CZUVIBrush& keptFill = m_arSegmentBrushes[size_t(2 * i)];
        CZUVIBrush& keptOutline = m_arSegmentBrushes[size_t(2 * i + 1)];
        // The fading size runs from just over .3 of the half width up to all of it, with .65 at t
        // = .5.
        const double s = m_options.m_bFadeSize ? (.7 * t + .3) * half : half;
        switch (shapeType)
        {
        case PROGRESS_SHAPE_LINES:
            // Odd slots stay empty as gaps between the lines. A small indicator draws its lines
            // from near the centre, as there is too little room for short strokes at the rim.
            if (i % 2 == 0)
                pGM->DrawLine(PointAt(centre, m_bSmall ? ZUVIGlobalUtils.ScaleForDpi(3.) : radius - s, a),
                              PointAt(centre, radius + s, a), keptFill, lw);
            break;
        case PROGRESS_SHAPE_ARCS:
        {
            CZUVIComplexGeometry arc;
            // The arc ends pi / 100, or 1.8 degrees, before the next one: with 16 arcs it covers
            // 20.7 of its 22.5 degrees.
            BuildBand(arc, centre, radius - s, radius + s, a, a + step - kPi / 100.);
            pGM->FillGeometry(arc, keptFill);
            pGM->DrawGeometry(arc, keptOutline, 1.);
            break;
        }
        default:
        {
            // Marquee dots take their place from their own animation; other dots sit at even
            // steps.
            const double at = shapeType == PROGRESS_SHAPE_MARQUEE_DOTS ? m_arDots[size_t(i)]->m_dblAngle : a;
            const CZUVIEllipse dot(PointAt(centre, radius, at), s, s);
            pGM->FillEllipse(dot, keptFill);
            pGM->DrawEllipse(dot, keptOutline, 1.);
            break;
        }
        }
    }
}

// --- input ---------------------------------------------------------------------------------------

BOOL CZUVICircularProgressIndicatorImpl::IsInCircle(const CZUVIPoint& pt) const
{
    // Uses the scrolled rectangle, so that the hit test matches where the indicator appears. A
    // point exactly on the rim counts as inside.
    const CZUVIRect rect = ScrolledRect();
    const double radius = std::min(rect.Width(), rect.Height()) / 2.;
    const CZUVIPoint centre((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    return std::hypot(pt.x - centre.x, pt.y - centre.y) <= radius;
}

BOOL CZUVICircularProgressIndicatorImpl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    // While a press is being tracked, further button presses are swallowed and do not reach the
    // base class.
    if (m_bPressed)
        return TRUE;
    if (!m_bIsInteractive || button != 0 || !IsInCircle(pt))
        return CZUVICircularGaugeImpl::OnMouseDown(button, pt);
    m_bPressed = TRUE;
    SetDirty(TRUE, TRUE);
    return TRUE;
}

void CZUVICircularProgressIndicatorImpl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (!m_bIsInteractive || !m_bPressed)
    {
        CZUVICircularGaugeImpl::OnMouseUp(button, pt);
        return;
    }
    // Releasing another button does not end the press.
    if (button != 0)
        return;
    // The state is cleared before the click fires, so a handler finds the indicator already
    // released. Letting go outside the circle ends the press without a click.
    m_bPressed = FALSE;
    SetDirty(TRUE, TRUE);
    if (IsInCircle(pt))
        FireClickEvent(pt);
}

void CZUVICircularProgressIndicatorImpl::OnCancelMode()
{
    if (!m_bPressed)
    {
        CZUVICircularGaugeImpl::OnCancelMode();
        return;
    }
    // The press is dropped without firing a click.
    m_bPressed = FALSE;
    SetDirty(TRUE, TRUE);
}

BOOL CZUVICircularProgressIndicatorImpl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key != VK_SPACE && key != VK_RETURN)
        return CZUVICircularGaugeImpl::OnKeyDown(key, repeat, flags);
    // A key press has no mouse position, so the click carries (-1, -1).
    FireClickEvent(CZUVIPoint(-1., -1.));
    return TRUE;
}

// --- accessibility -------------------------------------------------------------------------------

HRESULT CZUVICircularProgressIndicatorImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVICircularGaugeImpl::get_accRole(varChild, pvarRole);
    // The base class fills in the variant, so the role is replaced only after it reports success.
    if (result == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_PROGRESSBAR;
    return result;
}

HRESULT CZUVICircularProgressIndicatorImpl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    // The indicator has no child elements; a request for anything but itself gets S_FALSE.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    pvarState->vt = VT_I4;
    if (!m_bIsInteractive)
        pvarState->lVal = STATE_SYSTEM_READONLY;
    else
        pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | (m_bPressed ? STATE_SYSTEM_PRESSED : 0) |
                          (IsHostFocused() ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED : 0);
    return S_OK;
}

HRESULT CZUVICircularProgressIndicatorImpl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    *pszValue = nullptr;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    CString text;
    // A marquee has no value to report, so its label is read out instead. Without a value format
    // the plain number is given, otherwise the same percentage text that is shown.
    if (m_options.m_bMarquee)
        text = m_strLabel;
    else if (m_options.m_strValueFormat.IsEmpty())
        text.Format(L"%f", GetValue());
    else
        text = FormatValueText(GetValue());
    if (text.IsEmpty())
        return S_FALSE;
    *pszValue = ::SysAllocString(text);
    // The string is allocated for the caller, who has to release it with SysFreeString.
    return *pszValue != nullptr ? S_OK : E_OUTOFMEMORY;
}

// --- the host window -----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVICircularProgressIndicatorCtrl, CZUVIVisualCtrl)

CZUVICircularProgressIndicatorCtrl::CZUVICircularProgressIndicatorCtrl()
{
    SetVisual(new CZUVICircularProgressIndicatorImpl);
}

CZUVICircularProgressIndicatorImpl* CZUVICircularProgressIndicatorCtrl::GetIndicator() const
{
    // The unchecked cast relies on the visual set in the constructor; replacing it with one of
    // another class would make the result invalid.
    return static_cast<CZUVICircularProgressIndicatorImpl*>(GetVisual());
}
