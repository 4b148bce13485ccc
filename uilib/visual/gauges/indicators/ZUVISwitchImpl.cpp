/*
 * Takes an on/off switch from input through drawing to accessibility. A click or key goes through
 * SetOn, which changes m_bIsOn at once and, for an animated toggle, runs m_currentValue from 1
 * down to 0; GetLayout turns that value into the thumb's distance from its new end. The click
 * event waits in m_ptPendingClick until the animation has finished, so listeners hear of the
 * toggle after the slide. OnDraw computes one Layout and hands its parts to the background, label
 * and thumb steps. The theme overrides also call the base class, so the background keeps up with
 * the switch colours.
 */
#include "uilib/visual/gauges/indicators/ZUVISwitchImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>

#include <oleacc.h>

IMPLEMENT_DYNCREATE(CZUVISwitchImpl, CZUVIStaticGaugeImpl)

namespace
{
constexpr int kSwitchTextCentred = 2;
constexpr int kSmoothStop = 4;
// Multiplies the opacity of brushes and images alike while the switch is disabled: an opaque fill
// is drawn at .4, a half-transparent one at .2.
constexpr double kDisabledOpacity = .4;

CZUVIRect Shrunk(const CZUVIRect& rect, double by)
{
    return CZUVIRect(rect.left + by, rect.top + by, rect.right - by, rect.bottom - by);
}

bool IsSelf(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

// The caller owns the returned BSTR and frees it with SysFreeString. An empty text still gives a
// valid zero-length BSTR, so null means that memory ran out.
HRESULT SwitchText(const CString& text, BSTR* pszText)
{
    *pszText = ::SysAllocString(text);
    return *pszText != nullptr ? S_OK : E_OUTOFMEMORY;
}
}  // namespace

CZUVISwitchImpl::CZUVISwitchImpl(CZUVIVisualContainer* pContainer) : CZUVIStaticGaugeImpl(pContainer)
{
    m_bIsInteractive = TRUE;
    m_nDrawFlags = VISUAL_DRAW_DYNAMIC;
    LOGFONTW logFont{};
    // If the handle is null or GetObject returns 0, m_textFormat keeps its default font; the
    // centring below is applied either way.
    if (ZUVIGlobalData.boldFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.boldFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
        m_textFormat.CreateFromLogFont(logFont);
    m_textFormat.SetTextAlignment(kSwitchTextCentred);
    m_textFormat.SetTextVerticalAlignment(kSwitchTextCentred);
}

// --- state ---------------------------------------------------------------------------------------

void CZUVISwitchImpl::SetOn(BOOL bOn, BOOL bRedraw, BOOL bAnimate)
{
    // Animation is dropped when the state stays the same, the rectangle is narrower than 1, or the
    // switch is disabled or hidden. The casts matter because a BOOL can be nonzero without being
    // 1.
    if (bool(bOn) == bool(m_bIsOn) || m_rect.Width() < 1. || !m_bIsEnabled || !m_bIsVisible)
        bAnimate = FALSE;
    // A running toggle ends first, firing the click it held back.
    if (m_isRunning)
        StopAnimation(TRUE);
    // Assigned after StopAnimation, so a handler of the earlier click still reads the state which
    // that earlier toggle led to.
    m_bIsOn = bOn ? TRUE : FALSE;
    if (bAnimate && m_nAnimationTime != 0)
    {
        SetDirty(TRUE, FALSE);
        // The time is passed in seconds, so the default 200 ms becomes .2. Starting at 1 puts the
        // thumb at the end it is leaving, though m_bIsOn already holds the new state.
        StartAnimation(1., 0., m_nAnimationTime / 1000., kSmoothStop);
        return;
    }
    SetDirty(TRUE, bRedraw);
    if (bRedraw)
        Redraw();
}

// An interactive switch toggles before it reports the click, so a handler reads the new state.
// Naming the base class in the call keeps the event from coming back here and toggling again.
void CZUVISwitchImpl::FireClickEvent(const CZUVIPoint& pt)
{
    if (!m_bIsInteractive)
    {
        CZUVIGaugeImpl::FireClickEvent(pt);
        return;
    }
    SetOn(!m_bIsOn, TRUE, TRUE);
    // If SetOn started an animation, OnAnimationFinished sends the click later; otherwise it must
    // go out now. The point is stored after SetOn, which may still have to send the point of an
    // earlier toggle.
    if (m_isRunning)
        m_ptPendingClick = pt;
    else
        CZUVIGaugeImpl::FireClickEvent(pt);
}

// Space flips the state, while an arrow selects an end: right or down is on, left or up is off.
// Arrows work along the longer side, so a square switch ignores them. A key that would change
// nothing is passed to the base class.
BOOL CZUVISwitchImpl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (!m_bIsInteractive)
        return CZUVIStaticGaugeImpl::OnKeyDown(key, repeat, flags);
    const double w = m_rect.Width();
    const double h = m_rect.Height();
    BOOL bOn = m_bIsOn;
    switch (key)
    {
    case VK_SPACE:
        bOn = !m_bIsOn;
        break;
    case VK_LEFT:
        bOn = w > h ? FALSE : bOn;
        break;
    case VK_UP:
        bOn = w < h ? FALSE : bOn;
        break;
    case VK_RIGHT:
        bOn = w > h ? TRUE : bOn;
        break;
    case VK_DOWN:
        bOn = w < h ? TRUE : bOn;
        break;
    default:
        return CZUVIStaticGaugeImpl::OnKeyDown(key, repeat, flags);
    }
    if (bool(bOn) == bool(m_bIsOn))
        return CZUVIStaticGaugeImpl::OnKeyDown(key, repeat, flags);
    SetOn(bOn, TRUE, TRUE);
    // A key press has no mouse position, so its click carries -1, -1. Setting this before SetOn
    // would overwrite the point of a toggle that SetOn is about to finish.
    m_ptPendingClick = CZUVIPoint(-1., -1., 0.);
    if (!m_isRunning)
        CZUVIGaugeImpl::FireClickEvent(m_ptPendingClick);
    return TRUE;
}

void CZUVISwitchImpl::OnAnimationValueChanged(double, double)
{
    Redraw();
}

void CZUVISwitchImpl::OnAnimationFinished()
{
    Redraw();
    CZUVIGaugeImpl::FireClickEvent(m_ptPendingClick);
}

void CZUVISwitchImpl::SetColors(const CZUVISwitchColors& colors, BOOL bRedraw)
{
    m_colors = colors;
    SetDirty(TRUE, bRedraw);
}

void CZUVISwitchImpl::SetTextFormat(const CZUVITextFormat& format, BOOL bRedraw)
{
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(format);
    SetDirty(TRUE, bRedraw);
}

void CZUVISwitchImpl::OnScaleRatioChanged(const CZUVISize&)
{
    m_textFormat.Scale(float(GetScaleRatioMid()));
    SetDirty(TRUE, FALSE);
}

void CZUVISwitchImpl::OnVisualManagerChanged()
{
    if (!m_colors.m_bIsVisualManagerTheme)
        return;
    m_colors = CZUVISwitchColors(TRUE, FALSE, FALSE);
    SetDirty(TRUE, FALSE);
    Redraw();
}

// The larger of the two labels decides, so toggling does not change the default size. Labels of 20
// by 16 and 24 by 16 give 36 by 20; the extra width is room beside the text.
CZUVISize CZUVISwitchImpl::GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject*)
{
    if (!m_bDrawLabel || pGM == nullptr)
        return CZUVISize(50., 20.);
    const CZUVISize on = pGM->GetTextSize(m_strLabelOn, m_textFormat);
    const CZUVISize off = pGM->GetTextSize(m_strLabelOff, m_textFormat);
    return CZUVISize(1.5 * std::max(on.cx, off.cx), 1.25 * std::max(on.cy, off.cy));
}

// The base part is copied from a source of another class too. A running animation and its pending
// click are not among the switch fields copied here.
void CZUVISwitchImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIStaticGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVISwitchImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_colors = pSrc->m_colors;
    m_bIsOn = pSrc->m_bIsOn;
    m_nStyle = pSrc->m_nStyle;
    m_bDrawLabel = pSrc->m_bDrawLabel;
    m_strLabelOn = pSrc->m_strLabelOn;
    m_strLabelOff = pSrc->m_strLabelOff;
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(pSrc->m_textFormat);
    m_bFocusFrame = pSrc->m_bFocusFrame;
    m_imageOn = pSrc->m_imageOn;
    m_imageOff = pSrc->m_imageOff;
    m_imageThumb = pSrc->m_imageThumb;
    m_bStretchImages = pSrc->m_bStretchImages;
    m_bHideThumbWhenOn = pSrc->m_bHideThumbWhenOn;
    m_bHideThumbWhenOff = pSrc->m_bHideThumbWhenOff;
    m_nAnimationTime = pSrc->m_nAnimationTime;
    m_arSwitchThemes = pSrc->m_arSwitchThemes;
}

// --- colour themes -------------------------------------------------------------------------------

BOOL CZUVISwitchImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (index < 0 || index >= int(m_arSwitchThemes.size()))
        return FALSE;
    if (index != m_nColorTheme)
    {
        // In edit mode the colours may have changed since the theme was selected, so they are
        // stored back before m_colors and m_nColorTheme are overwritten. The range check covers
        // the -1 left by SetColorThemes.
        if (IsEditMode() && m_nColorTheme >= 0 && m_nColorTheme < int(m_arSwitchThemes.size()))
            m_arSwitchThemes[size_t(m_nColorTheme)] = m_colors;
        // The background follows the same theme.
        CZUVIStaticGaugeImpl::SetColorTheme(index, FALSE);
        m_colors = m_arSwitchThemes[size_t(index)];
        m_nColorTheme = index;
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVISwitchImpl::AddColorTheme(int sourceIndex)
{
    // The present colours become theme 0, so that there is something to copy. Called on an empty
    // list, the method therefore leaves two entries and returns 1.
    if (m_arSwitchThemes.empty())
        m_arSwitchThemes.push_back(m_colors);
    if (sourceIndex < 0 || sourceIndex >= int(m_arSwitchThemes.size()))
        sourceIndex = 0;
    CZUVIStaticGaugeImpl::AddColorTheme(sourceIndex);
    const CZUVISwitchColors copy = m_arSwitchThemes[size_t(sourceIndex)];
    m_arSwitchThemes.push_back(copy);
    return int(m_arSwitchThemes.size()) - 1;
}

BOOL CZUVISwitchImpl::RemoveColorTheme(int index)
{
    if (index < 0 || index >= int(m_arSwitchThemes.size()) || index == m_nColorTheme)
        return FALSE;
    m_arSwitchThemes.erase(m_arSwitchThemes.begin() + index);
    return CZUVIStaticGaugeImpl::RemoveColorTheme(index);
}

void CZUVISwitchImpl::UpdateColorTheme()
{
    CZUVIStaticGaugeImpl::UpdateColorTheme();
    if (m_nColorTheme >= 0 && m_nColorTheme < int(m_arSwitchThemes.size()))
        m_arSwitchThemes[size_t(m_nColorTheme)] = m_colors;
}

void CZUVISwitchImpl::SetColorThemeCount(int count)
{
    if (count <= 0 || count == int(m_arSwitchThemes.size()))
        return;
    CZUVIStaticGaugeImpl::SetColorThemeCount(count);
    // Growing from 2 to 4 keeps themes 0 and 1 and fills 2 and 3 with the present colours.
    m_arSwitchThemes.resize(size_t(count), m_colors);
}

// --- drawing -------------------------------------------------------------------------------------

BOOL CZUVISwitchImpl::IsFocused() const
{
    // A switch hosted by another kind of window never counts as focused. The answer drives both
    // the focus rectangle in OnDraw and the accessible state.
    const CWnd* pOwner = GetOwnerWindow();
    return m_bFocusFrame && pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CZUVISwitchCtrl)) &&
           ::GetFocus() == pOwner->GetSafeHwnd();
}

CZUVIRect CZUVISwitchImpl::GetThumbRect() const
{
    return GetLayout(nullptr).thumb;
}

CZUVISwitchImpl::Layout CZUVISwitchImpl::GetLayout(CZUVIGraphicsManager* pGM) const
{
    Layout layout;
    // With a focus frame the track gives up 2 units on each side, which keeps it clear of the
    // focus rectangle drawn along m_rect.
    CZUVIRect rect = Shrunk(m_rect, m_bFocusFrame ? 2. : .5);
    const CZUVIImage& image = m_bIsOn ? m_imageOn : m_imageOff;
    if (!m_bStretchImages && pGM != nullptr && !image.IsNull())
    {
        const CZUVISize size = pGM->GetImageSize(const_cast<CZUVIImage&>(image));
        // An image shown at its own size narrows the track to it, centred, so the thumb travels
        // over the image: one 30 wide in a track of 49 leaves 9.5 on each side.
        if (size.cx > 0. && size.cx < rect.Width())
            rect = CZUVIRect(rect.left + (rect.Width() - size.cx) / 2., rect.top,
                             rect.left + (rect.Width() + size.cx) / 2., rect.bottom);
        if (size.cy > 0. && size.cy < rect.Height())
            rect = CZUVIRect(rect.left, rect.top + (rect.Height() - size.cy) / 2., rect.right,
                             rect.top + (rect.Height() + size.cy) / 2.);
    }
    const double w = rect.Width();
    const double h = rect.Height();
    layout.bVertical = w < h;
    double extent = layout.bVertical ? w : h;
    // Styles 4 and 5 have a round thumb, as long as the track is thick; the others use two thirds
    // of that. A 50 by 20 switch without focus frame has a 49 by 19 track, giving 19 or about
    // 12.7.
    if (m_nStyle != 4 && m_nStyle != 5)
        extent *= 2. / 3.;
    const double margin = std::max(extent / 6., 2.);
    layout.track = rect;
    layout.margin = margin;
    layout.extent = extent;
    layout.label = Shrunk(rect, margin);
    layout.thumb = rect;
    // While the toggle runs the thumb is still that share of the way back at its old end.
    const double p = m_isRunning ? m_currentValue : 0.;
    if (!layout.bVertical)
    {
        // At p = 1 the shift is the whole free length and the thumb sits at the opposite end; at 0
        // it rests. With a width of 49 and an extent of 12.7, p = .5 shifts it by about 18.2.
        const double shift = (w - extent) * p;
        if (m_bIsOn)
        {
            layout.thumb.left = rect.right - extent - shift;
            layout.thumb.right = layout.thumb.left + extent;
            // The label stops short of the thumb's resting place, not its present one, so the text
            // holds still while the thumb slides.
            layout.label.right = rect.right - extent - 1.;
        }
        else
        {
            layout.thumb.left = rect.left + shift;
            layout.thumb.right = layout.thumb.left + extent;
            layout.label.left = rect.left + extent + 1.;
        }
    }
    else
    {
        const double shift = (h - extent) * p;
        if (m_bIsOn)
        {
            layout.thumb.top = rect.bottom - extent - shift;
            layout.thumb.bottom = layout.thumb.top + extent;
            layout.label.bottom = rect.bottom - extent - 1.;
        }
        else
        {
            layout.thumb.top = rect.top + shift;
            layout.thumb.bottom = layout.thumb.top + extent;
            layout.label.top = rect.top + extent + 1.;
        }
    }
    return layout;
}

// Fades a copy, because fading the brush in m_colors itself would make it paler with each drawing.
CZUVIBrush CZUVISwitchImpl::Dimmed(const CZUVIBrush& brush) const
{
    CZUVIBrush copy(brush);
    if (!m_bIsEnabled)
        copy.SetOpacity(brush.GetOpacity() * kDisabledOpacity);
    return copy;
}

void CZUVISwitchImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || m_rect.Width() == 0. || m_rect.Height() == 0. || !m_bIsVisible || !IsDrawPass(drawFlags))
        return;
    const Layout layout = GetLayout(pGM);
    OnDrawBackground(pGM, layout.track, layout.margin, layout.extent);
    if (m_bDrawLabel)
    {
        const double angle = layout.bVertical ? 90. : 0.;
        if (m_textFormat.GetDrawingAngle() != angle)
            m_textFormat.SetDrawingAngle(angle);
        CZUVIRect label = Shrunk(layout.label, 1.);
        if (layout.bVertical)
            label.right -= 1.;
        else
            label.bottom -= 1.;
        OnDrawLabel(pGM, label);
    }
    if (!(m_bIsOn ? m_bHideThumbWhenOn : m_bHideThumbWhenOff))
        OnDrawThumb(pGM, layout.thumb, 1.5 * layout.margin);
    if (IsFocused())
    {
        CZUVIBrush focus = Dimmed(m_colors.m_brFocus);
        pGM->DrawRectangle(CZUVIRect(m_rect.left + .1, m_rect.top + .1, m_rect.right - .5, m_rect.bottom - .5), focus,
                           1., &m_focusStroke);
    }
    SetDirty(FALSE, FALSE);
}

void CZUVISwitchImpl::DrawImageIn(CZUVIGraphicsManager* pGM, CZUVIImage& image, const CZUVIRect& rect)
{
    const double opacity = m_bIsEnabled ? 1. : kDisabledOpacity;
    if (m_bStretchImages)
    {
        pGM->DrawImage(image, CZUVIPoint(rect.left, rect.top), CZUVISize(rect.Width(), rect.Height()), opacity);
        return;
    }
    // A smaller image is centred and a larger one starts at the top left corner: in a rectangle 40
    // wide, an image of 30 starts 5 in, one of 60 at 0 instead of -10.
    const CZUVISize size = pGM->GetImageSize(image);
    pGM->DrawImage(image,
                   CZUVIPoint(rect.left + std::max(0., (rect.Width() - size.cx) / 2.),
                              rect.top + std::max(0., (rect.Height() - size.cy) / 2.)),
                   CZUVISize(), opacity);
}

// m_nStyle picks the track's shape here and the thumb's in OnDrawThumb, while GetLayout uses it
// for the thumb's length, so a new style has to be considered in all three. A state image replaces
// fill and outline together.
void CZUVISwitchImpl::OnDrawBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double margin, double extent)
{
    CZUVIBrush fill = Dimmed(m_bIsOn ? m_colors.m_brFillOn : m_colors.m_brFillOff);
    CZUVIBrush outline = Dimmed(m_colors.m_brFillOutline);
    CZUVIImage& image = StateImage();
    const BOOL bImage = !image.IsNull();
    switch (m_nStyle)
    {
    case 0:
        if (bImage)
            DrawImageIn(pGM, image, rect);
        else
        {
            CZUVIBrush face = Dimmed(m_colors.m_brFill);
            pGM->FillRectangle(rect, face);
            pGM->DrawRectangle(rect, outline, 1.);
            pGM->FillRectangle(Shrunk(rect, margin), fill);
        }
        return;
    case 1:
        if (bImage)
            DrawImageIn(pGM, image, Shrunk(rect, 1.5 * margin));
        else
        {
            pGM->FillRectangle(Shrunk(rect, 1.5 * margin), fill);
            pGM->DrawRectangle(Shrunk(rect, 1.5 * margin), outline, 1.);
        }
        return;
    default:
        break;
    }
    double radius = 2. * margin;
    CZUVIRect track = rect;
    // Styles 3 and 5 draw a track thinner than the thumb. In style 4 the radius is half the
    // thickness, which gives semicircular ends: 9.5 for a track 19 thick.
    if (m_nStyle == 3)
    {
        radius = 1.5 * margin;
        track = Shrunk(rect, 1.5 * margin);
    }
    else if (m_nStyle == 4)
        radius = extent / 2.;
    else if (m_nStyle == 5)
    {
        radius = extent / 4.;
        track = Shrunk(rect, margin);
    }
    if (bImage)
    {
        DrawImageIn(pGM, image, track);
        return;
    }
    const CZUVIRoundedRect rounded(track, radius, radius);
    pGM->FillRoundedRectangle(rounded, fill);
    pGM->DrawRoundedRectangle(rounded, outline, 1.);
}

void CZUVISwitchImpl::OnDrawLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    CZUVIBrush brush = Dimmed(m_bIsOn ? m_colors.m_brLabelOn : m_colors.m_brLabelOff);
    // The new state's label fades in as the value falls: at .25 it has three quarters of its
    // opacity.
    if (m_isRunning)
        brush.SetOpacity(brush.GetOpacity() * (1. - m_currentValue));
    pGM->DrawText(m_bIsOn ? m_strLabelOn : m_strLabelOff, rect, m_textFormat, brush);
}

void CZUVISwitchImpl::OnDrawThumb(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double radius)
{
    if (!m_imageThumb.IsNull())
    {
        DrawImageIn(pGM, m_imageThumb, rect);
        return;
    }
    CZUVIBrush fill = Dimmed(m_colors.m_brThumb);
    CZUVIBrush outline = Dimmed(m_colors.m_brThumbOutline);
    if (m_nStyle == 2 || m_nStyle == 3)
    {
        const CZUVIRoundedRect rounded(rect, radius, radius);
        pGM->FillRoundedRectangle(rounded, fill);
        pGM->DrawRoundedRectangle(rounded, outline, 1.);
    }
    else if (m_nStyle == 4 || m_nStyle == 5)
    {
        const CZUVIEllipse ellipse(CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.),
                                   rect.Width() / 2., rect.Height() / 2.);
        pGM->FillEllipse(ellipse, fill);
        pGM->DrawEllipse(ellipse, outline, 1.);
    }
    else
    {
        pGM->FillRectangle(rect, fill);
        pGM->DrawRectangle(rect, outline, 1.);
    }
}

// --- accessibility -------------------------------------------------------------------------------

HRESULT CZUVISwitchImpl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    CString name = m_strName;
    if (name.IsEmpty())
        name = m_strToolTip;
    return SwitchText(name.IsEmpty() ? CString(L"Switch") : name, pszName);
}

HRESULT CZUVISwitchImpl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    // The label serves as the value even when m_bDrawLabel keeps it off the screen. An empty label
    // gives S_FALSE and no string.
    const CString& label = m_bIsOn ? m_strLabelOn : m_strLabelOff;
    if (!IsSelf(varChild) || label.IsEmpty())
        return S_FALSE;
    return SwitchText(label, pszValue);
}

HRESULT CZUVISwitchImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_CHECKBUTTON;
    return S_OK;
}

HRESULT CZUVISwitchImpl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (m_bIsOn)
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    if (IsFocused())
        pvarState->lVal |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    return S_OK;
}

HRESULT CZUVISwitchImpl::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr)
        return E_INVALIDARG;
    if (!IsSelf(varChild))
        return S_FALSE;
    return SwitchText(L"Toggle", pszDefaultAction);
}

// Toggles without animation, so the click goes out before the call returns. On a switch that is
// not interactive it succeeds and changes nothing.
HRESULT CZUVISwitchImpl::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (!m_bIsInteractive)
        return S_OK;
    m_bIsOn = !m_bIsOn;
    SetDirty(TRUE, TRUE);
    Redraw();
    CZUVIGaugeImpl::FireClickEvent(CZUVIPoint(-1., -1., 0.));
    return S_OK;
}

// --- the host window -----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVISwitchCtrl, CZUVIVisualCtrl)

CZUVISwitchCtrl::CZUVISwitchCtrl()
{
    auto* pSwitch = new CZUVISwitchImpl;
    // IsFocused needs this flag; without it neither the focus rectangle nor the accessible focused
    // state would appear.
    pSwitch->m_bFocusFrame = TRUE;
    SetVisual(pSwitch);
}

CZUVISwitchImpl* CZUVISwitchCtrl::GetSwitch() const
{
    // The cast is unchecked and relies on the visual still being a CZUVISwitchImpl, as set by the
    // constructor.
    return static_cast<CZUVISwitchImpl*>(GetVisual());
}
