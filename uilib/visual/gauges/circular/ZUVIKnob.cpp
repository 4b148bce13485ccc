/*
 * Draws a round gauge turned by hand and showing one pointer. SetKnobPointer keeps that pointer as
 * data object 0, and CreatePointerPoints turns its value into an outline inside the gauge's
 * rectangle. A rotate gesture runs the other way, from value to angle, on by the turn, and back to
 * a value. A label cell width of 0 leaves labels to the base class as text; otherwise cells of an
 * image strip are drawn. The cell height may be measured late, in GetTickMarkTextSize, so labels
 * have to be measured before they are drawn.
 */
#include "uilib/visual/gauges/circular/ZUVIKnob.h"

#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/visual/gauges/base/ZUVIGaugeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVIKnobPointer, CZUVIGaugeDataObject)
IMPLEMENT_DYNCREATE(CZUVIKnob, CZUVICircularGaugeImpl)

using gaugegeometry::Across;
using gaugegeometry::Along;

namespace
{
constexpr int kKnobPointerGradient = 2;
constexpr int kKnobFaceGradient = 3;

// The colour comes in by value, so the caller's own colour stays as it was.
CZUVIColor DarkerBy(CZUVIColor color, double ratio)
{
    color.MakeDarker(ratio);
    return color;
}
}  // namespace

CZUVIKnobPointer::CZUVIKnobPointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style,
                                   double offsetFromCenter, double width)
    : m_dblOffsetFromCenter(offsetFromCenter), m_dblWidth(width), m_nStyle(style)
{
    m_colors.m_brFill = brFill;
    m_colors.m_brOutline = brOutline;
}

void CZUVIKnobPointer::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    CZUVIGaugeDataObject::CopyFrom(src);
    // A source of another class still hands over what the base copies; only the three fields below
    // need a knob pointer.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIKnobPointer, const_cast<CZUVIVisualDataObject*>(&src));
    if (pSrc == nullptr)
        return;
    m_dblOffsetFromCenter = pSrc->m_dblOffsetFromCenter;
    m_dblWidth = pSrc->m_dblWidth;
    m_nStyle = pSrc->m_nStyle;
}

CZUVIKnob::CZUVIKnob(CZUVIVisualContainer* pContainer) : CZUVICircularGaugeImpl(pContainer)
{
    m_bCacheImage = FALSE;
    m_bIsInteractive = TRUE;
    m_nFrameSize = 2;
    m_bLabelsOutside = TRUE;
    m_bTicksOutside = TRUE;
    m_dblCapSize = 0.;
    SetTheme(1);
    // This adds a pointer only if scale 0 exists by now, since SetKnobPointer returns early
    // without it.
    SetKnobPointer(CZUVIKnobPointer(), FALSE);
}

void CZUVIKnob::SetKnobPointer(const CZUVIKnobPointer& settings, BOOL bRedraw)
{
    const CZUVIGaugeScaleObject* pScale = GetScale(0);
    if (pScale == nullptr)
        return;
    // With no pointer to replace, the new one starts at the beginning of the scale.
    double value = pScale->m_dblStart;
    if (GetDataCount() > 0)
    {
        // The value has to be read before the old pointer is deleted, so a knob standing at 40
        // still stands at 40 with its new look.
        value = GetValue(0);
        delete m_arData[0];
        m_arData.RemoveAt(0);
    }
    auto* pPointer = new CZUVIKnobPointer;
    pPointer->CopyFrom(settings);
    // Set after CopyFrom, so the knob's value wins over whatever value came with the settings. The
    // settings object stays the caller's; the gauge gets its own heap copy.
    pPointer->SetValue(value);
    AddData(pPointer);
    if (bRedraw)
        Redraw();
}

void CZUVIKnob::SetTheme(int themeId)
{
    m_colors.SetTheme(themeId);
    CZUVIBrush& face = m_colors.m_brFill;
    // Saved here because some cases below replace the face together with its opacity.
    const double opacity = face.GetOpacity();
    // The pointer starts as the face's gradient with its two ends swapped; the cases below
    // override it.
    m_colors.m_brPointer.SetColors(face.GetGradientColor(), face.GetColor(), kKnobPointerGradient, opacity);
    switch (themeId)
    {
    case 0:
        m_colors.m_brPointer.SetColors(CZUVIColor(RGB(255, 255, 255)), DarkerBy(face.GetColor(), .05),
                                       kKnobPointerGradient, opacity);
        m_colors.m_brPointerOutline = m_colors.m_brFrameOutline;
        break;
    case 1:
        // The pointer takes the face colour that the theme has just set, so this must come before
        // the face is replaced on the next line.
        m_colors.m_brPointer.SetColors(CZUVIColor(RGB(128, 128, 128)), face.GetColor(), kKnobPointerGradient, opacity);
        face.SetColors(CZUVIColor(RGB(47, 79, 79)), CZUVIColor(RGB(128, 128, 128)), kKnobFaceGradient, 1.);
        m_colors.m_brText.SetColor(CZUVIColor(RGB(128, 128, 128)));
        m_colors.m_brTickMarkOutline.SetColor(CZUVIColor(RGB(128, 128, 128)));
        break;
    case 2:
        face.SetColors(CZUVIColor(RGB(250, 235, 215)), CZUVIColor(RGB(255, 255, 255)), kKnobFaceGradient, 1.);
        m_colors.m_brPointerOutline = m_colors.m_brFrameOutline;
        m_colors.m_brPointer.SetColors(CZUVIColor(RGB(255, 255, 255)), DarkerBy(CZUVIColor(RGB(250, 235, 215)), .05),
                                       kKnobPointerGradient, face.GetOpacity());
        break;
    case 3:
    {
        // A copy is lightened, so the outline brush keeps its own colour.
        CZUVIColor light = m_colors.m_brPointerOutline.GetColor();
        light.MakeLighter(.2);
        m_colors.m_brPointer.SetColor(light);
        break;
    }
    // Other ids, such as the 5 passed by OnVisualManagerChanged, keep the swapped face gradient
    // from above.
    default:
        break;
    }
    SetDirty(TRUE, FALSE);
}

void CZUVIKnob::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVICircularGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIKnob, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_LabelImage = pSrc->m_LabelImage;
    m_LabelImage.Destroy(TRUE);
    m_dblLabelCellWidth = pSrc->m_dblLabelCellWidth;
    m_dblLabelCellHeight = pSrc->m_dblLabelCellHeight;
    m_dblLabelMarginX = pSrc->m_dblLabelMarginX;
    m_dblLabelMarginY = pSrc->m_dblLabelMarginY;
}

// Negative cell sizes become 0. A width of 0 switches back to text labels, and a height of 0 is
// filled in from the image at the next GetTickMarkTextSize. Margins are stored as given.
void CZUVIKnob::SetLabelImage(const CZUVIImage& image, double cellWidth, double cellHeight, const CZUVISize& margin)
{
    m_LabelImage = image;
    m_LabelImage.Destroy(TRUE);
    m_dblLabelCellWidth = std::max(0., cellWidth);
    m_dblLabelCellHeight = std::max(0., cellHeight);
    m_dblLabelMarginX = margin.cx;
    m_dblLabelMarginY = margin.cy;
    SetDirty(TRUE, FALSE);
}

BOOL CZUVIKnob::OnGetGestureConfig(CZUVIGestureConfig& config)
{
    config.SetRotateEnabled(TRUE);
    config.SetPanOptions(FALSE, 0x18);
    config.SetZoomEnabled(FALSE);
    return TRUE;
}

// The turn is added to the angle of the current value, so it is relative to where the pointer
// stands, not to where the fingers are. Returns FALSE, with nothing set, when either conversion
// fails or the value comes out unchanged.
BOOL CZUVIKnob::OnGestureRotate(const CZUVIPoint&, double angle)
{
    const double value = GetValue(0);
    double current = 0.;
    double turned = 0.;
    if (!AngleFromValue(value, current, 0) || !ValueFromAngle(current + angle, turned, 0) || turned == value)
        return FALSE;
    SetValue(turned, 0, 0, TRUE);
    return TRUE;
}

void CZUVIKnob::OnVisualManagerChanged()
{
    if (!m_colors.m_bIsVisualManagerTheme)
        return;
    SetTheme(5);
    Redraw();
}

void CZUVIKnob::GetImageCellSize(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr)
        return;
    CZUVISize size = pGM->GetImageSize(m_LabelImage);
    if (m_bScaleImageForDpi)
    {
        // Sizes are cut to whole units before scaling, so a height of 20.7 is scaled as 20.
        const CSize scaled = ZUVIGlobalUtils.ScaleForDpi(CSize(int(size.cx), int(size.cy)));
        size = CZUVISize(scaled.cx, scaled.cy);
        m_LabelImage.SetSize(size);
    }
    m_dblLabelCellHeight = size.cy;
}

CZUVISize CZUVIKnob::GetTickMarkTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& textFormat)
{
    if (m_dblLabelCellWidth == 0.)
        return CZUVICircularGaugeImpl::GetTickMarkTextSize(pGM, text, textFormat);
    // Measured on first use. Without a graphics manager the height stays 0 and the next call tries
    // again.
    if (m_dblLabelCellHeight == 0.)
        GetImageCellSize(pGM);
    // Margins count on both sides: a cell 20 wide with a margin of 3 at a ratio of 1.5 takes (20 +
    // 6) * 1.5 = 39.
    const double k = GetScaleRatioMid();
    return CZUVISize((m_dblLabelCellWidth + 2. * m_dblLabelMarginX) * k,
                     (m_dblLabelCellHeight + 2. * m_dblLabelMarginY) * k);
}

// Cells right of the centre move right and those left of it move left, away from the ticks.
void CZUVIKnob::OnDrawTickMarkTextLabel(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat, const CZUVIRect& rect,
                                        const CString& text, double value, int scale, CZUVIBrush& brText)
{
    if (m_dblLabelCellWidth == 0.)
    {
        CZUVICircularGaugeImpl::OnDrawTickMarkTextLabel(pGM, textFormat, rect, text, value, scale, brText);
        return;
    }
    const double w = m_sizeScaleRatio.cx * m_dblLabelCellWidth;
    const double h = m_sizeScaleRatio.cy * m_dblLabelCellHeight;
    double angle = 0.;
    // For a cell drawn 40 wide the shift is +20 at 0 degrees, 0 at 90 and -20 at 180. If the value
    // has no angle, the cell stays centred.
    const double shift = AngleFromValue(value, angle, scale) ? std::cos(DegreesToRadians(angle)) * w / 2. : 0.;
    // The cell is chosen by the label counter, not by the value or text: counter 2 with cells 20
    // wide reads the strip from 40 to 60.
    const double left = m_nLabelCounter * m_dblLabelCellWidth;
    pGM->DrawImage(m_LabelImage,
                   CZUVIPoint(rect.left + std::max(0., (rect.Width() - w) / 2.) + shift,
                              rect.top + std::max(0., (rect.Height() - h) / 2.)),
                   CZUVISize(w, h), 1., CZUVIGraphicsManager::InterpolationLinear,
                   CZUVIRect(left, 0., left + m_dblLabelCellWidth, m_dblLabelCellHeight));
}

void CZUVIKnob::CreatePointerPoints(double radius, CZUVIPointsArray& points, int pointer, BOOL bShadow) const
{
    const auto* pPointer = DYNAMIC_DOWNCAST(CZUVIKnobPointer, GetData(pointer));
    const CZUVIGaugeScaleObject* pScale = pPointer != nullptr ? GetScale(pPointer->m_nScale) : nullptr;
    if (m_rect.Width() == 0. || m_rect.Height() == 0. || pScale == nullptr)
        return;
    const double k = GetScaleRatioMid();
    const double offset = pPointer->m_dblOffsetFromCenter;
    // Distance from the centre at which a bar starts. With a radius of 100, an offset of .2 gives
    // 50, .7 gives 70 and 1.5 gives 100.
    const double length = offset < .5 ? radius / 2. : (offset <= 1. ? offset * radius : radius);
    const double range = pScale->m_dblFinish - pScale->m_dblStart;
    const double startAngle = GetTicksAreaStart(pPointer->m_nScale);
    // The value's share of the sweep, in degrees. On a scale of 0 to 100 running from 225 to -45,
    // the value 25 turns 25 * 270 / 100 = 67.5, which puts the pointer at 157.5. An empty scale
    // would divide by zero, so its pointer rests at the start.
    const double turned = range == 0. ? 0.
                                      : (pPointer->GetDisplayValue() - pScale->m_dblStart) *
                                            (startAngle - GetTicksAreaFinish(pPointer->m_nScale)) / range;
    const double a = NormalizeRadians(DegreesToRadians(startAngle - turned));
    // A shadow is the same shape moved two units right and down.
    const double shadowX = bShadow ? 2. * m_sizeScaleRatio.cx : 0.;
    const double shadowY = bShadow ? 2. * m_sizeScaleRatio.cy : 0.;
    const CZUVIPoint centre((m_rect.left + m_rect.right) / 2. + shadowX, (m_rect.top + m_rect.bottom) / 2. + shadowY);
    // At most a tenth of the radius. The inner max keeps the upper bound from falling below 0,
    // which std::clamp does not allow.
    double width = std::clamp(pPointer->m_dblWidth, 0., std::max(0., radius / 10.));

    points.RemoveAll();
    switch (pPointer->m_nStyle)
    {
    case KNOB_POINTER_DOT:
        // The array is already empty here, so a dot yields no shadow points; a bar does the same.
        if (bShadow)
            return;
        if (width == 0.)
            width = std::max(2. * k, radius / 8.);
        points.Add(Along(centre, radius - 6. * k - width, a));
        // The second entry is not a position but the dot's width for both axes. With a radius of
        // 100, a ratio of 1 and the default width of 12.5, the dot is centred 81.5 out.
        points.Add(CZUVIPoint(width, width));
        break;
    case KNOB_POINTER_BAR:
    {
        if (bShadow)
            return;
        if (width == 0.)
            width = 2. * k;
        const CZUVIPoint start = Along(centre, length, a);
        const CZUVIPoint end = Along(centre, radius - 4. * k, a);
        // The width goes to both sides of the axis, so the default of 2 makes a bar 4 across.
        points.Add(Across(start, -width, a));
        points.Add(Across(start, width, a));
        points.Add(Across(end, width, a));
        points.Add(Across(end, -width, a));
        break;
    }
    case KNOB_POINTER_NEEDLE:
    {
        const double inner = radius - .2 * k;
        // The needle passes through the centre: its tail lies .9 of the inner radius behind it,
        // and 1.9 from there brings the tip to the inner radius.
        const CZUVIPoint start = Along(centre, -.9 * inner, a);
        const CZUVIPoint tip = Along(start, 1.9 * inner, a);
        const double h = (width == 0. ? inner / 3. : width) / 2.;
        // Half a width below one unit is too thin for an outline, so only the two ends of a line
        // are given.
        if (h < 1.)
        {
            points.Add(start);
            points.Add(tip);
            break;
        }
        // The arrowhead begins as far behind the tip as the needle is wide, but at least 10 scaled
        // units. The points then go round the outline once, from the tail over the tip and back.
        const CZUVIPoint head = Along(start, 1.9 * inner - std::max(2. * h, 10. * k), a);
        points.Add(Across(start, h, a));
        points.Add(Across(start, -h, a));
        points.Add(Across(head, -h, a));
        points.Add(tip);
        points.Add(Across(head, h, a));
        break;
    }
    default:
        break;
    }
}
