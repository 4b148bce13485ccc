/*
 * Lays out, moves and draws a scroll bar on behalf of an owner, which is a visual object or,
 * failing that, a container. SetRect divides the bar into two end buttons and a shaft, and
 * RecalcThumb places the thumb from position and total. Mouse input changes the position through
 * MoveTo, which limits it and tells the owner how far it really moved. Changes of state do not
 * paint: Redraw asks the owner to repaint an area, and Draw then reads the press, hover and
 * tracking flags. The gradient brushes and the themed bitmap are made when first drawn and must be
 * dropped when colours or size change.
 */
#include "uilib/visual/parts/ZUVIVisualScrollBar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIVisualScrollBar, CObject)

namespace visualscrollbar
{
// The sign of the ratio picks the direction: -.3 darkens by .3, and .4 lightens by .4.
CZUVIColor Shade(CZUVIColor color, double ratio)
{
    if (ratio < 0.)
        color.MakeDarker(-ratio);
    else
        color.MakeLighter(ratio);
    return color;
}

CZUVIBrush Solid(const CZUVIColor& color)
{
    return CZUVIBrush(color, 1.);
}

CZUVIBrush ShadedBrush(const CZUVIBrush& brush, double ratio)
{
    CZUVIBrush shaded(brush);
    if (ratio < 0.)
        shaded.MakeDarker(-ratio);
    else
        shaded.MakeLighter(ratio);
    return shaded;
}

CZUVIRect Inset(const CZUVIRect& rect, double d)
{
    return CZUVIRect(rect.left + d, rect.top + d, rect.right - d, rect.bottom - d);
}
}  // namespace visualscrollbar
using namespace visualscrollbar;

// Derives the five plain brushes from one colour, or takes fixed greys when it is empty. Very
// light bases get darker parts and dark bases lighter ones, so that the parts stand out from the
// face; bases in between lighten the face and darken the border. The gradients are left to
// BuildGradients.
CZUVIVisualScrollBarColorTheme::CZUVIVisualScrollBarColorTheme(const CZUVIColor& base)
{
    if (base.IsEmpty())
    {
        m_brFace = Solid(CZUVIColor(RGB(245, 245, 245)));
        m_brBorder = Solid(CZUVIColor(RGB(128, 128, 128)));
        m_brButton = Solid(CZUVIColor(RGB(220, 220, 220)));
        m_brButtonPressed = Solid(CZUVIColor(RGB(169, 169, 169)));
        m_brButtonHot = Solid(CZUVIColor(RGB(192, 192, 192)));
    }
    else if (base.IsVeryLight())
    {
        m_brFace = Solid(base);
        m_brBorder = Solid(Shade(base, -.3));
        m_brButton = Solid(Shade(base, -.05));
        m_brButtonPressed = m_brBorder;
        m_brButtonHot = Solid(Shade(base, -.02));
    }
    else if (base.IsDark())
    {
        m_brFace = Solid(base);
        m_brBorder = Solid(Shade(base, .4));
        m_brButton = Solid(Shade(base, .2));
        m_brButtonPressed = Solid(Shade(base, .3));
        m_brButtonHot = Solid(Shade(base, .25));
    }
    else
    {
        m_brFace = Solid(Shade(base, .15));
        m_brBorder = Solid(Shade(base, -.2));
        m_brButton = Solid(Shade(base, .03));
        m_brButtonPressed = Solid(Shade(base, -.1));
        m_brButtonHot = Solid(Shade(base, .1));
    }
}

void CZUVIVisualScrollBarColorTheme::CopyFrom(const CZUVIVisualScrollBarColorTheme& other)
{
    // Copying a theme onto itself keeps its gradients, as no colour changes.
    if (&other == this)
        return;
    m_brFace = other.m_brFace;
    m_brBorder = other.m_brBorder;
    m_brButton = other.m_brButton;
    m_brButtonPressed = other.m_brButtonPressed;
    m_brButtonHot = other.m_brButtonHot;
    DeriveButtonStates();
    DropGradients();
}

void CZUVIVisualScrollBarColorTheme::DeriveButtonStates()
{
    // Dark buttons are lightened and the others darkened, by .1 for pressed and .2 for hover.
    // Brushes that are already set stay, so a caller that wants one derived again has to empty it
    // first.
    const double sign = m_brButton.GetColor().IsDark() ? 1. : -1.;
    if (m_brButtonPressed.IsEmpty())
        m_brButtonPressed = ShadedBrush(m_brButton, sign * .1);
    if (m_brButtonHot.IsEmpty())
        m_brButtonHot = ShadedBrush(m_brButton, sign * .2);
}

// The four are emptied together because BuildGradients looks at the face gradient alone to decide
// whether to build them all.
void CZUVIVisualScrollBarColorTheme::DropGradients()
{
    m_brFaceGradient.Empty();
    m_brButtonGradient.Empty();
    m_brButtonPressedGradient.Empty();
    m_brButtonHotGradient.Empty();
}

CZUVIVisualScrollBar::~CZUVIVisualScrollBar()
{
    FreeCache();
}

void CZUVIVisualScrollBar::FreeCache()
{
    if (m_hbmpCache != nullptr)
        ::DeleteObject(m_hbmpCache);
    // Clearing the handle prevents a second deletion and makes DrawThemed create a new bitmap.
    m_hbmpCache = nullptr;
}

// Clears the layout and the mouse state but leaves position, total and colours, so the bar can be
// laid out again where it was.
void CZUVIVisualScrollBar::Reset()
{
    m_rect = m_rectShaft = m_rectThumb = m_rectPrev = m_rectNext = CZUVIRect();
    m_bIsTracking = m_bIsPrevPressed = m_bIsNextPressed = FALSE;
    m_bIsThumbHot = m_bIsPrevHot = m_bIsNextHot = FALSE;
    FreeCache();
}

void CZUVIVisualScrollBar::SetRect(const CZUVIRect& rect)
{
    if (rect.IsRectEmpty())
    {
        Reset();
        return;
    }
    // The bitmap was made for the old size, and DrawThemed does not compare sizes.
    FreeCache();
    // Half the outline's width of 1 is taken off each side. A vertical bar given 0 to 17 across
    // runs from .5 to 16.5.
    m_rect = Inset(rect, .5);
    // The bar's thickness, used as the length of the end buttons too, which makes them square.
    const double t = m_bIsHorizontal ? m_rect.Height() : m_rect.Width();
    if (m_bIsHorizontal)
    {
        m_rectPrev = CZUVIRect(m_rect.left, m_rect.top, m_rect.left + t, m_rect.bottom);
        m_rectNext = CZUVIRect(m_rect.right - t, m_rect.top, m_rect.right, m_rect.bottom);
        m_rectShaft = CZUVIRect(m_rectPrev.right, m_rect.top, m_rectNext.left, m_rect.bottom);
    }
    else
    {
        m_rectPrev = CZUVIRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + t);
        m_rectNext = CZUVIRect(m_rect.left, m_rect.bottom - t, m_rect.right, m_rect.bottom);
        m_rectShaft = CZUVIRect(m_rect.left, m_rectPrev.bottom, m_rect.right, m_rectNext.top);
    }
    RecalcThumb();
}

double CZUVIVisualScrollBar::GetPageSize() const
{
    // The shaft's length serves as the visible length of the content, in the same units as the
    // total. On a bar too short for its two buttons the shaft's length is negative, so 0 is
    // returned.
    return std::max(0., m_bIsHorizontal ? m_rectShaft.Width() : m_rectShaft.Height());
}

void CZUVIVisualScrollBar::RecalcThumb()
{
    if (!IsVisible())
    {
        Reset();
        return;
    }
    m_rectThumb = m_rectShaft;
    const double length = GetPageSize();
    // Content that fits (or no content at all) gives a thumb over the whole shaft.
    if (m_dblTotal <= length || length <= 0.)
        return;
    // With a shaft of 100, a total of 400 and a position of 200, the ratio is .25, the thumb 25
    // long and its start 50 into the shaft.
    const double ratio = length / m_dblTotal;
    const double thumb = std::max(ratio * length, ZUVIGlobalUtils.ScaleForDpi(7.));
    const double shaftStart = m_bIsHorizontal ? m_rectShaft.left : m_rectShaft.top;
    const double shaftEnd = shaftStart + length;
    double start = shaftStart + m_dblPos * ratio;
    // The minimum length can push the thumb past the end. With a shaft of 100 and a total of
    // 10000, the thumb grows from 1 to 7 before DPI scaling; at position 9900 it would start at
    // 99, so it is moved back to 93.
    if (start + thumb > shaftEnd)
        start = shaftEnd - thumb;
    if (m_bIsHorizontal)
    {
        m_rectThumb.left = start;
        m_rectThumb.right = start + thumb;
    }
    else
    {
        m_rectThumb.top = start;
        m_rectThumb.bottom = start + thumb;
    }
}

void CZUVIVisualScrollBar::NotifyOwner(double delta)
{
    if (m_pOwnerObject != nullptr)
        m_pOwnerObject->OnScroll(this, delta);
    else if (m_pOwnerContainer != nullptr)
        m_pOwnerContainer->OnScroll(this, delta);
}

// Buttons, shaft clicks and drags all come through here, which keeps the position between 0 and
// the total less one page. Repainting is left to the caller or the owner.
void CZUVIVisualScrollBar::MoveTo(double pos)
{
    const double last = std::max(0., m_dblTotal - GetPageSize());
    pos = std::clamp(pos, 0., last);
    // At either end a further move changes nothing, so the owner is not told.
    if (pos == m_dblPos)
        return;
    const double old = m_dblPos;
    m_dblPos = pos;
    // The thumb is placed before the owner is called, so that the owner finds position and layout
    // in agreement.
    RecalcThumb();
    // The owner gets the distance left after clamping: with a last position of 300, a move from
    // 290 to 330 reports 10.
    NotifyOwner(m_dblPos - old);
}

void CZUVIVisualScrollBar::SetRepeat(UINT id, const CZUVIRect& rect)
{
    if (m_pOwnerObject != nullptr)
        m_pOwnerObject->SetRepeat(id, rect);
    else if (m_pOwnerContainer != nullptr)
        m_pOwnerContainer->SetRepeat(id, rect);
}

BOOL CZUVIVisualScrollBar::OnMouseDown(const CZUVIPoint& pt)
{
    if (m_dblTotal <= 0. || !IsVisible())
        return FALSE;
    // The thumb is tested before the shaft because it lies inside it; otherwise grabbing it would
    // page instead.
    if (m_rectThumb.PtInRect(pt))
    {
        m_bIsTracking = TRUE;
        m_ptDragLast = pt;
        Redraw();
        return TRUE;
    }
    if (m_rectPrev.PtInRect(pt) || m_rectNext.PtInRect(pt))
    {
        const BOOL bPrev = m_rectPrev.PtInRect(pt);
        // The first step is taken at once, and the repeat is asked of the owner for as long as the
        // button is the target. The pressed flag stays set until OnCancel or Reset.
        Step(!bPrev);
        SetRepeat(bPrev ? kRepeatPrev : kRepeatNext, bPrev ? m_rectPrev : m_rectNext);
        (bPrev ? m_bIsPrevPressed : m_bIsNextPressed) = TRUE;
        Redraw();
        return TRUE;
    }
    if (m_rectShaft.PtInRect(pt))
    {
        const double length = GetPageSize();
        const double thumbStart = m_bIsHorizontal ? m_rectThumb.left : m_rectThumb.top;
        // Moves one page towards the pointer: back when the thumb starts beyond it, forward
        // otherwise.
        MoveTo(thumbStart > Along(pt) ? m_dblPos - length : m_dblPos + length);
        Redraw();
        return TRUE;
    }
    return FALSE;
}

// Follows the pointer by the distance since the last call, not since the press, so m_ptDragLast
// has to be set before the first call and is renewed even when the position is already at its
// limit.
BOOL CZUVIVisualScrollBar::OnDragThumb(const CZUVIPoint& pt)
{
    if (!m_bIsTracking || m_dblTotal <= 0.)
        return FALSE;
    const double length = GetPageSize();
    const double d = Along(pt) - Along(m_ptDragLast);
    m_ptDragLast = pt;
    // Pointer distance is turned into content distance: with a shaft of 100 and a total of 400,
    // dragging by 5 scrolls by 20. A shaft without length would mean dividing by zero.
    if (length > 0.)
        MoveTo(m_dblPos + d / (length / m_dblTotal));
    RecalcThumb();
    Redraw();
    return TRUE;
}

void CZUVIVisualScrollBar::Step(BOOL bForward)
{
    if (m_dblTotal <= 0.)
        return;
    const double length = GetPageSize();
    double step = m_dblStep;
    if (step == 0.)
        step = m_rectPrev.Width() * (length / m_dblTotal);
    // MoveTo limits the result, so a step near either end may be shorter or have no effect.
    MoveTo(bForward ? m_dblPos + step : m_dblPos - step);
}

// Carries out a whole drag in one call. A start on the bar but off the thumb returns TRUE without
// moving anything, which tells the caller that the point belongs to the bar.
BOOL CZUVIVisualScrollBar::DragThumbTo(const CZUVIPoint& from, const CZUVIPoint& to)
{
    if (!m_rect.PtInRect(from))
        return FALSE;
    if (!m_rectThumb.PtInRect(from))
        return TRUE;
    // OnDragThumb refuses to work unless tracking is set, and it measures from m_ptDragLast, so
    // both are prepared first.
    const CZUVIScopedValue tracking(m_bIsTracking, TRUE);
    m_ptDragLast = from;
    OnDragThumb(to);
    return TRUE;
}

BOOL CZUVIVisualScrollBar::OnMouseHover(const CZUVIPoint& pt)
{
    if (!IsVisible())
        return FALSE;
    // The table refers to the members themselves, so setting part.hot below changes the bar's own
    // flags.
    const struct
    {
        const CZUVIRect& rect;
        BOOL& hot;
    } parts[] = {{m_rectThumb, m_bIsThumbHot}, {m_rectPrev, m_bIsPrevHot}, {m_rectNext, m_bIsNextHot}};
    for (const auto& part : parts)
    {
        const BOOL bHot = part.rect.PtInRect(pt);
        if (bHot == part.hot)
            continue;
        part.hot = bHot;
        Redraw(&part.rect);
        // One part changes per call. When the pointer goes from the thumb straight to a button,
        // the first call clears the thumb's hover and the next one sets the button's.
        return TRUE;
    }
    return FALSE;
}

void CZUVIVisualScrollBar::OnMouseLeave()
{
    if (m_bIsThumbHot)
    {
        m_bIsThumbHot = FALSE;
        Redraw();
    }
    if (m_bIsPrevHot)
    {
        m_bIsPrevHot = FALSE;
        Redraw(&m_rectPrev);
    }
    if (m_bIsNextHot)
    {
        m_bIsNextHot = FALSE;
        Redraw(&m_rectNext);
    }
}

void CZUVIVisualScrollBar::OnCancel()
{
    // Every mouse release cancels both bars: one that shows no press or hover repaints nothing.
    const BOOL bShown =
        m_bIsTracking || m_bIsPrevPressed || m_bIsNextPressed || m_bIsThumbHot || m_bIsPrevHot || m_bIsNextHot;
    // The flags are cleared after bShown has been read from them, and before the repaint is
    // requested.
    m_bIsTracking = m_bIsPrevPressed = m_bIsNextPressed = FALSE;
    m_bIsThumbHot = m_bIsPrevHot = m_bIsNextHot = FALSE;
    if (bShown)
        Redraw();
}

void CZUVIVisualScrollBar::Redraw(const CZUVIRect* pPart)
{
    const CZUVIRect& part = pPart != nullptr ? *pPart : m_rect;
    // The outline is centred on the edge and reaches beyond it, so the area is widened by 1 on
    // each side to take in all of it.
    const CZUVIRect grown(part.left - 1., part.top - 1., part.right + 1., part.bottom + 1.);
    if (m_pOwnerObject != nullptr)
        m_pOwnerObject->RedrawRect(grown);
    else if (m_pOwnerContainer != nullptr)
        m_pOwnerContainer->RedrawScrollBar(grown);
}

BOOL CZUVIVisualScrollBar::IsThemeStyleAvailable()
{
    // When one of these conditions fails, Draw paints style 4 with the plain brushes and a square
    // thumb.
    return ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15 &&
           !ZUVIGlobalData.IsHighContrastMode();
}

void CZUVIVisualScrollBar::ApplyThemeStyle()
{
    // Replaces the five plain brushes with ones made from the system's button colours; border and
    // pressed button share the shadow colour, and hover takes the face.
    CZUVIColor face(ZUVIGlobalData.buttonFaceColor);
    if (face.IsVeryLight())
        face.MakeDarker(.1);
    else
        face.MakeLighter(.1);
    m_ColorTheme.m_brFace = Solid(face);
    m_ColorTheme.m_brBorder = Solid(CZUVIColor(ZUVIGlobalData.buttonShadowColor));
    m_ColorTheme.m_brButton = Solid(CZUVIColor(ZUVIGlobalData.buttonFaceColor));
    m_ColorTheme.m_brButtonPressed = Solid(CZUVIColor(ZUVIGlobalData.buttonShadowColor));
    m_ColorTheme.m_brButtonHot = m_ColorTheme.m_brFace;
}

void CZUVIVisualScrollBar::SetStyle(int nStyle)
{
    m_nStyle = nStyle;
    if (m_nStyle == 4 && IsThemeStyleAvailable())
        ApplyThemeStyle();
    // Dropped after the colours may have been replaced, so that a gradient style builds its
    // brushes from the current ones.
    m_ColorTheme.DropGradients();
    Redraw();
}

void CZUVIVisualScrollBar::OnVisualManagerChanged()
{
    FreeCache();
    if (m_nStyle == 4 && IsThemeStyleAvailable())
        ApplyThemeStyle();
}

// Draws the bar through the visual manager into a bitmap and then puts that on the target. The
// bitmap is kept between calls to save creating it, but its content is drawn anew each time, so
// hover and press need no cache reset.
void CZUVIVisualScrollBar::DrawThemed(CZUVIGraphicsManager* pGM)
{
    // The 1 makes up for the inset in SetRect: a width of 16 gives a bitmap 17 wide.
    const CRect bar(0, 0, int(m_rect.Width()) + 1, int(m_rect.Height()) + 1);
    if (m_hbmpCache == nullptr)
        m_hbmpCache = CZUVIDrawManager::CreateBitmap32(bar.Size(), nullptr);
    if (m_hbmpCache == nullptr)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_hbmpCache);
    // The bitmap starts at 0, 0, so the parts are shifted by the bar's own corner.
    const auto local = [this](const CZUVIRect& part)
    {
        return CRect(int(part.left - m_rect.left), int(part.top - m_rect.top), int(part.right - m_rect.left),
                     int(part.bottom - m_rect.top));
    };
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect background = bar;
    if (pGM->GetType() != CZUVIGraphicsManager::kD2D)
        background.InflateRect(0, 0, 1, 1);
    pTheme->OnScrollBarFillBackground(&dc, nullptr, background, m_bIsHorizontal, FALSE, FALSE, FALSE, FALSE);
    // A button looks pressed while it is held with the pointer over it; once the pointer has left,
    // it is drawn as released though the press is still on.
    pTheme->OnScrollBarDrawButton(&dc, nullptr, local(m_rectPrev), m_bIsHorizontal, m_bIsPrevHot,
                                  m_bIsPrevHot && m_bIsPrevPressed, TRUE, FALSE);
    pTheme->OnScrollBarDrawButton(&dc, nullptr, local(m_rectNext), m_bIsHorizontal, m_bIsNextHot,
                                  m_bIsNextHot && m_bIsNextPressed, FALSE, FALSE);
    pTheme->OnScrollBarDrawThumb(&dc, nullptr, local(m_rectThumb), m_bIsHorizontal, m_bIsThumbHot, m_bIsTracking,
                                 FALSE);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // GDI drawing does not maintain the alpha byte, so it is set to 255 throughout to make the
    // image opaque.
    SetAlphaInBits(bar, m_hbmpCache, 255);
    CZUVIImage image(m_hbmpCache);
    pGM->DrawImage(image, CZUVIPoint(m_rect.left, m_rect.top));
    image.Destroy(TRUE);
}

void CZUVIVisualScrollBar::BuildGradients()
{
    CZUVIVisualScrollBarColorTheme& theme = m_ColorTheme;
    // A filled face gradient means that all four are built. They stay until DropGradients, which
    // is why every colour change has to call it before the next gradient drawing.
    if (!theme.m_brFaceGradient.IsEmpty())
        return;
    const CZUVIColor face = theme.m_brFace.GetColor();
    const CZUVIColor faceShade = Shade(face, face.IsDark() ? .1 : -.1);
    theme.m_brFaceGradient = m_bIsHorizontal ? CZUVIBrush(faceShade, face, 1) : CZUVIBrush(face, faceShade, 2);
    CZUVIColor pale = theme.m_brButton.GetColor();
    pale.MakePale(.97);
    const BOOL bDark = theme.m_brButton.GetColor().IsDark();
    theme.m_brButtonGradient = CZUVIBrush(Shade(theme.m_brButton.GetColor(), -.1), pale, m_bIsHorizontal ? 18 : 17);
    // Pressed and hover are shades of the button gradient, which must therefore be built first.
    // Dark buttons are lightened and the others darkened, pressed more strongly than hover.
    theme.m_brButtonPressedGradient = ShadedBrush(theme.m_brButtonGradient, bDark ? .1 : -.07);
    theme.m_brButtonHotGradient = ShadedBrush(theme.m_brButtonGradient, bDark ? .07 : -.05);
}

void CZUVIVisualScrollBar::DrawArrowButton(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, BOOL bPrev, BOOL bHot,
                                           BOOL bPressed)
{
    const BOOL bGradient = m_nStyle == 2 || m_nStyle == 3;
    CZUVIVisualScrollBarColorTheme& theme = m_ColorTheme;
    // The pressed fill needs hover as well, as in DrawThemed.
    CZUVIBrush& fill = bHot && bPressed ? (bGradient ? theme.m_brButtonPressedGradient : theme.m_brButtonPressed)
                       : bHot           ? (bGradient ? theme.m_brButtonHotGradient : theme.m_brButtonHot)
                                        : (bGradient ? theme.m_brButtonGradient : theme.m_brButton);
    pGM->FillRectangle(rect, fill);
    pGM->DrawRectangle(rect, theme.m_brBorder, 1.);
    const double midX = (rect.left + rect.right) / 2.;
    const double midY = (rect.top + rect.bottom) / 2.;
    CZUVIPointsArray points;
    if (m_bIsHorizontal)
    {
        // The arrow runs from base to tip and back to base, with the tip towards the bar's end. A
        // previous button from .5 to 16.5 has its tip at 5.5 and its base at 11.5.
        const double tip = bPrev ? rect.left + 5. : rect.right - 5.;
        const double base = bPrev ? rect.right - 5. : rect.left + 5.;
        points.Add(CZUVIPoint(base, rect.top + 3.));
        points.Add(CZUVIPoint(tip, midY));
        points.Add(CZUVIPoint(base, rect.bottom - 3.));
    }
    else
    {
        const double tip = bPrev ? rect.top + 5. : rect.bottom - 5.;
        const double base = bPrev ? rect.bottom - 5. : rect.top + 5.;
        points.Add(CZUVIPoint(rect.left + 3., base));
        points.Add(CZUVIPoint(midX, tip));
        points.Add(CZUVIPoint(rect.right - 3., base));
    }
    CZUVIPolygonGeometry arrow(points, FALSE);
    // In the flat styles the pressed fill can be the same colour as the border, as it is for a
    // very light base, and an arrow in the border colour would vanish; the face colour is used
    // instead.
    const BOOL bFaceGlyph = bHot && bPressed && (m_nStyle == 0 || m_nStyle == 1);
    pGM->DrawGeometry(arrow, bFaceGlyph ? theme.m_brFace : theme.m_brBorder, 2.);
}

void CZUVIVisualScrollBar::Draw(CZUVIGraphicsManager* pGM)
{
    if (!IsVisible() || pGM == nullptr)
        return;
    if (m_nStyle == 4 && IsThemeStyleAvailable())
    {
        DrawThemed(pGM);
        return;
    }
    // Styles 2 and 3 use gradients, and 1 and 3 a rounded thumb, so 0 is flat and square and 3 has
    // both.
    const BOOL bGradient = m_nStyle == 2 || m_nStyle == 3;
    // This must come before the brushes are chosen, as they may still be empty after a change of
    // colours.
    if (bGradient)
        BuildGradients();
    CZUVIVisualScrollBarColorTheme& theme = m_ColorTheme;
    pGM->FillRectangle(m_rect, bGradient ? theme.m_brFaceGradient : theme.m_brFace);
    pGM->DrawRectangle(m_rect, theme.m_brBorder, 1.);

    // Dragging wins over hover, so the thumb keeps its pressed look when the pointer slips off it.
    CZUVIBrush& thumb = m_bIsTracking   ? (bGradient ? theme.m_brButtonPressedGradient : theme.m_brButtonPressed)
                        : m_bIsThumbHot ? (bGradient ? theme.m_brButtonHotGradient : theme.m_brButtonHot)
                                        : (bGradient ? theme.m_brButtonGradient : theme.m_brButton);
    if (m_nStyle == 1 || m_nStyle == 3)
    {
        // A third of the bar's thickness: at 16 the radius is about 5.3, and the thumb is drawn
        // about 2.7 smaller on each side. Hit tests still use the full m_rectThumb.
        const double r = std::min(m_rect.Width(), m_rect.Height()) / 3.;
        const CZUVIRoundedRect rounded(Inset(m_rectThumb, r / 2.), r, r);
        pGM->FillRoundedRectangle(rounded, thumb);
        pGM->DrawRoundedRectangle(rounded, theme.m_brBorder, 1.);
    }
    else
    {
        pGM->FillRectangle(m_rectThumb, thumb);
        pGM->DrawRectangle(m_rectThumb, theme.m_brBorder, 1.);
    }
    DrawArrowButton(pGM, m_rectPrev, TRUE, m_bIsPrevHot, m_bIsPrevPressed);
    DrawArrowButton(pGM, m_rectNext, FALSE, m_bIsNextHot, m_bIsNextPressed);
}
