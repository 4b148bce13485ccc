/*
 * Paints a lamp in one of two colour sets: m_lamp, or the lighter m_lampAlternate while
 * m_bFlashPhase is on. The second set is derived from the first, so code that changes the lamp's
 * colours has to call RebuildAlternateColors afterwards, or a flash shows stale colours. The lamp
 * also has its own theme list beside the base gauge's, and the theme methods pass the same index
 * or count to both so that the two stay in step.
 */
#include "uilib/visual/gauges/indicators/ZUVIColorIndicatorImpl.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIColorIndicatorImpl, CZUVIStaticGaugeImpl)

namespace
{
constexpr int kRadialGradient = 12;
constexpr double kFlashLighter = .3;
}  // namespace

CZUVIColorIndicatorImpl::CZUVIColorIndicatorImpl(CZUVIVisualContainer* pContainer, BOOL bScaleSizeForDpi)
    : CZUVIStaticGaugeImpl(pContainer), m_bScaleSizeForDpi(bScaleSizeForDpi)
{
    const CZUVIColor green(RGB(50, 205, 50));
    m_lamp.m_brFill.SetColors(green, CZUVIColor(RGB(255, 255, 255)), kRadialGradient, 1.);
    m_lamp.m_brOutline.SetColor(green, 1.);
    m_lamp.m_brOutline.MakeDarker(.1);
    RebuildAlternateColors();
}

void CZUVIColorIndicatorImpl::RebuildAlternateColors()
{
    // Starting from a fresh copy keeps repeated calls from lightening the colours further each
    // time.
    m_lampAlternate = m_lamp;
    m_lampAlternate.m_brFill.MakeLighter(kFlashLighter);
    m_lampAlternate.m_brOutline.MakeLighter(kFlashLighter);
}

CZUVISize CZUVIColorIndicatorImpl::GetDefaultSize(CZUVIGraphicsManager*, const CZUVIBaseVisualObject*)
{
    const CZUVISize size(15. * m_sizeScaleRatio.cx, 15. * m_sizeScaleRatio.cy);
    if (!m_bScaleSizeForDpi)
        return size;
    // Fractions are dropped before DPI scaling: a ratio of 1.25 gives 18.75, which is scaled as
    // 18.
    const CSize scaled = ZUVIGlobalUtils.ScaleForDpi(CSize(int(size.cx), int(size.cy)));
    return CZUVISize(scaled.cx, scaled.cy);
}

void CZUVIColorIndicatorImpl::SetColors(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, BOOL bRedraw)
{
    m_lamp.m_brFill = brFill;
    m_lamp.m_brOutline = brOutline;
    RebuildAlternateColors();
    SetDirty(TRUE, bRedraw);
}

void CZUVIColorIndicatorImpl::SetShape(int shape, BOOL bRedraw)
{
    // The value is not checked; OnDraw treats anything but GAUGE_LAMP_RECTANGLE as an ellipse.
    m_nShape = shape;
    SetDirty(TRUE, bRedraw);
}

void CZUVIColorIndicatorImpl::SetStretched(BOOL bStretched, BOOL bRedraw)
{
    m_bStretched = bStretched;
    SetDirty(TRUE, bRedraw);
}

void CZUVIColorIndicatorImpl::SetOpacity(double opacity, BOOL bRedraw)
{
    if (opacity != m_dblOpacity)
        CZUVIStaticGaugeImpl::SetOpacity(opacity, FALSE);
    // The brushes are written even when the gauge's opacity is unchanged, because SetColors may
    // have brought in brushes with another one. Both sets get the same value directly, so no
    // rebuild is needed.
    for (CZUVIBrush* pBrush :
         {&m_lamp.m_brFill, &m_lamp.m_brOutline, &m_lampAlternate.m_brFill, &m_lampAlternate.m_brOutline})
        pBrush->SetOpacity(opacity);
    if (bRedraw)
        Redraw();
}

void CZUVIColorIndicatorImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIStaticGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIColorIndicatorImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    // Reached only for another colour indicator; a source of a different class gives just what the
    // base copies.
    m_lamp = pSrc->m_lamp;
    m_nShape = pSrc->m_nShape;
    m_bStretched = pSrc->m_bStretched;
    m_bScaleSizeForDpi = pSrc->m_bScaleSizeForDpi;
    m_lampThemes = pSrc->m_lampThemes;
    // The alternate set is derived again instead of copied, which keeps it tied to m_lamp.
    RebuildAlternateColors();
}

CZUVIRect CZUVIColorIndicatorImpl::GetLampRect() const
{
    CZUVIRect rect = GetDrawRect();
    if (m_bStretched)
        return rect;
    // The shorter side decides: a rectangle of 100 by 40 gives a square of 40 that runs from 30 to
    // 70 across.
    const double side = std::min(rect.Width(), rect.Height());
    const double cx = (rect.left + rect.right) / 2.;
    const double cy = (rect.top + rect.bottom) / 2.;
    return CZUVIRect(cx - side / 2., cy - side / 2., cx + side / 2., cy + side / 2.);
}

void CZUVIColorIndicatorImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    // Returning here leaves the dirty flag as it is; only a finished drawing clears it at the end.
    if (pGM == nullptr || !CanDraw(drawFlags))
        return;
    const CZUVIRect rect = GetDrawRect();
    pGM->FillRectangle(rect, m_colors.m_brFill);
    const CZUVIRect lamp = GetLampRect();
    CZUVIColorIndicatorColors& colors = m_bFlashPhase ? m_lampAlternate : m_lamp;
    const double width = GetScaleRatioMid();
    // GDI gets a second outline one unit further in, which makes the edge look heavier.
    const BOOL bSecondOutline = pGM->GetType() == CZUVIGraphicsManager::kGDI;
    if (m_nShape == GAUGE_LAMP_RECTANGLE)
    {
        pGM->FillRectangle(lamp, colors.m_brFill);
        pGM->DrawRectangle(lamp, colors.m_brOutline, width);
        if (bSecondOutline)
            pGM->DrawRectangle(CZUVIRect(lamp.left + m_sizeScaleRatio.cx, lamp.top + m_sizeScaleRatio.cy,
                                         lamp.right - m_sizeScaleRatio.cx, lamp.bottom - m_sizeScaleRatio.cy),
                               colors.m_brOutline, width);
    }
    else
    {
        const CZUVIEllipse ellipse(CZUVIPoint((lamp.left + lamp.right) / 2., (lamp.top + lamp.bottom) / 2.),
                                   lamp.Width() / 2., lamp.Height() / 2.);
        // Filling the rectangle inside the ellipse's clip lays gradients over the rectangle.
        pGM->SetClipEllipse(ellipse, 5);
        pGM->FillRectangle(lamp, colors.m_brFill);
        pGM->ReleaseClipArea();
        // Drawn after the clip is released, since the ellipse clip would cut off the outer half of
        // the line.
        pGM->DrawEllipse(ellipse, colors.m_brOutline, width);
        if (bSecondOutline)
            pGM->DrawEllipse(CZUVIEllipse(ellipse.point, ellipse.radiusX - 1., ellipse.radiusY - 1.),
                             colors.m_brOutline, width);
    }
    // The frame comes last, so it lies over a stretched lamp that reaches the edges.
    pGM->DrawRectangle(rect, m_colors.m_brOutline, width);
    SetDirty(FALSE, FALSE);
}

// --- colour themes -------------------------------------------------------------------------------

BOOL CZUVIColorIndicatorImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (!m_lampThemes.IsValid(index))
        return FALSE;
    // Selecting the current theme again skips the switch, so colours set since then are kept and
    // at most a redraw follows.
    if (index != m_nColorTheme)
    {
        // Select works on a local copy of the index; m_nColorTheme is assigned only after the base
        // class has switched too.
        int current = m_nColorTheme;
        m_lampThemes.Select(index, current, m_lamp, IsEditMode());
        CZUVIStaticGaugeImpl::SetColorTheme(index, FALSE);
        m_nColorTheme = index;
        RebuildAlternateColors();
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVIColorIndicatorImpl::AddColorTheme(int sourceIndex)
{
    // The first call stores the present lamp colours as theme 0, so that there is a theme to copy
    // from. A source index that is not valid also falls back to 0.
    if (m_lampThemes.GetCount() == 0)
        m_lampThemes.Resize(1, m_lamp);
    if (!m_lampThemes.IsValid(sourceIndex))
        sourceIndex = 0;
    CZUVIStaticGaugeImpl::AddColorTheme(sourceIndex);
    return m_lampThemes.Add(sourceIndex, m_lamp);
}

BOOL CZUVIColorIndicatorImpl::RemoveColorTheme(int index)
{
    int current = m_nColorTheme;
    // The lamp's list decides: if it refuses the index, the base's themes are left alone. The
    // current index, which Remove may move, is stored after the base call.
    if (!m_lampThemes.Remove(index, current))
        return FALSE;
    CZUVIStaticGaugeImpl::RemoveColorTheme(index);
    m_nColorTheme = current;
    return TRUE;
}

void CZUVIColorIndicatorImpl::UpdateColorTheme()
{
    CZUVIStaticGaugeImpl::UpdateColorTheme();
    m_lampThemes.Update(m_nColorTheme, m_lamp);
}

void CZUVIColorIndicatorImpl::SetColorThemeCount(int count)
{
    // Zero and negative counts are ignored, as is the count already in place.
    if (count <= 0 || count == m_lampThemes.GetCount())
        return;
    CZUVIStaticGaugeImpl::SetColorThemeCount(count);
    m_lampThemes.Resize(count, m_lamp);
}

// --- accessibility -------------------------------------------------------------------------------

HRESULT CZUVIColorIndicatorImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    // The base class checks the arguments and fills in the variant; the role is replaced only when
    // it reports S_OK.
    const HRESULT hr = CZUVIStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_INDICATOR;
    return hr;
}

HRESULT CZUVIColorIndicatorImpl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    // Only the element itself has a value; a child id gets S_FALSE.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    // The text is the normal fill colour, so it does not change while the lamp flashes. The string
    // is a BSTR that the caller has to free.
    const CString text = m_lamp.m_brFill.GetColor().ToString();
    *pszValue = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    return *pszValue != nullptr ? S_OK : E_OUTOFMEMORY;
}
