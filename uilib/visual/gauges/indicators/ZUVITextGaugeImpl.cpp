/*
 * Measures and draws a text with an optional smaller extra text beside it. m_textFormat is the
 * source format; DeriveFormats fills m_extraTextFormat and m_drawingTextFormat from it when they
 * are empty, and SetTextFormat and OnScaleRatioChanged empty them so that they are built again.
 * OnDraw shifts the rectangle by the scroll offset, lets LayoutTexts divide it between the two
 * texts and picks the normal or half-opaque brushes by the flash phase. Colour themes store the
 * main text brush and leave the rest to the base class.
 */
#include "uilib/visual/gauges/indicators/ZUVITextGaugeImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVITextGaugeImpl, CZUVIStaticGaugeImpl)

namespace
{
constexpr int kAlignLeading = 0;
constexpr int kAlignTrailing = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignTop = 0;
constexpr int kAlignBottom = 1;

// This test decides whether a format still has to be derived or a font still has to be found, so
// resetting a format to its default is the way to have it rebuilt.
bool IsFormatEmpty(const CZUVITextFormat& format)
{
    return format.GetFontFamily().IsEmpty() || format.GetFontSize() == 0.f;
}

// A copy of the brush at half its opacity: the flash look of a text.
CZUVIBrush HalfOpaque(const CZUVIBrush& brush)
{
    CZUVIBrush half = brush;
    half.SetOpacity(brush.GetOpacity() / 2.);
    return half;
}

double TextGap()
{
    return ZUVIGlobalUtils.ScaleForDpi(2.);
}

// GDI and GDI+ measure text only while drawing on a device context: outside painting they get
// the screen's for the length of a measurement.
class CScreenMeasuring
{
public:
    explicit CScreenMeasuring(CZUVIGraphicsManager& gm) : m_gm(gm), m_bBound(gm.GetType() != CZUVIGraphicsManager::kD2D)
    {
        if (!m_bBound)
            return;
        gm.BindDC(&m_dc, CRect(0, 0, 1, 1));
        m_bDrawing = gm.BeginDraw();
    }
    // Ends the drawing only if BeginDraw succeeded. Members are destroyed after this body, so the
    // graphics manager lets go of m_dc before CWindowDC releases it.
    ~CScreenMeasuring()
    {
        if (m_bDrawing)
            m_gm.EndDraw();
        if (m_bBound)
            m_gm.BindDC(nullptr, CRect());
    }
    // A copy would end the drawing and unbind the device context a second time.
    CScreenMeasuring(const CScreenMeasuring&) = delete;
    CScreenMeasuring& operator=(const CScreenMeasuring&) = delete;

private:
    CZUVIGraphicsManager& m_gm;
    CWindowDC m_dc{nullptr};
    BOOL m_bBound = FALSE;
    BOOL m_bDrawing = FALSE;
};
}  // namespace

// The all-zero colour means no colour to SetText, so no brush or font is set yet; measuring or
// drawing fills in the font later.
CZUVITextGaugeImpl::CZUVITextGaugeImpl() : CZUVITextGaugeImpl(CString(), CZUVIColor(0., 0., 0., 0.)) {}

CZUVITextGaugeImpl::CZUVITextGaugeImpl(const CString& text, const CZUVIColor& color, CZUVIVisualContainer* pContainer)
    : CZUVIStaticGaugeImpl(pContainer)
{
    m_nDrawFlags = VISUAL_DRAW_DYNAMIC;
    SetText(text, color);
}

CZUVITextGaugeImpl::CZUVITextGaugeImpl(const CString& text, const CZUVIBrush& brush, CZUVIVisualContainer* pContainer)
    : CZUVIStaticGaugeImpl(pContainer)
{
    m_nDrawFlags = VISUAL_DRAW_DYNAMIC;
    SetText(text, brush);
}

// --- settings ------------------------------------------------------------------------------------

void CZUVITextGaugeImpl::SetText(const CString& text, const CZUVIBrush& brush, BOOL bRedraw)
{
    m_strText = text;
    SetTextBrush(brush, TRUE);
    SetDirty(TRUE, bRedraw);
}

void CZUVITextGaugeImpl::SetText(const CString& text, const CZUVIColor& color, BOOL bRedraw)
{
    m_strText = text;
    // With all four components 0 the present brush is kept. Opaque black still counts as a colour
    // because its alpha is not 0.
    if (color.r != 0. || color.g != 0. || color.b != 0. || color.a != 0.)
        SetTextBrush(CZUVIBrush(color, 1.), FALSE);
    SetDirty(TRUE, bRedraw);
}

void CZUVITextGaugeImpl::SetTextBrush(const CZUVIBrush& brush, BOOL bForce)
{
    if (!brush.IsEmpty() || bForce)
    {
        m_brText = brush;
        m_brTextAlternate = HalfOpaque(brush);
    }
    if (!m_textFormat.GetFontFamily().IsEmpty())
        return;
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
        m_textFormat.CreateFromLogFont(logFont);
    m_textFormat.SetTextAlignment(kAlignCentre);
    m_textFormat.SetTextVerticalAlignment(kAlignCentre);
}

void CZUVITextGaugeImpl::SetTextFormat(const CZUVITextFormat& format)
{
    m_textFormat = format;
    // The derived formats are copies of the old one; emptied, they are rebuilt from the new format
    // by DeriveFormats.
    m_extraTextFormat = CZUVITextFormat();
    m_drawingTextFormat = CZUVITextFormat();
    SetDirty(TRUE, FALSE);
}

void CZUVITextGaugeImpl::SetExtraText(const CString& text, double sizeRatio, BOOL bBaselineAlignment,
                                      const CZUVIBrush& brush, BOOL bRedraw)
{
    m_strExtraText = text;
    m_bBaselineAlignment = bBaselineAlignment;
    // The extra text is never larger than the main text: a ratio of 2 becomes 1, and 0 becomes .1.
    m_dblExtraSizeRatio = std::clamp(sizeRatio, .1, 1.);
    m_brExtraText = brush;
    m_brExtraTextAlternate = HalfOpaque(brush);
    DeriveFormats();
    SetDirty(TRUE, bRedraw);
}

void CZUVITextGaugeImpl::OnScaleRatioChanged(const CZUVISize&)
{
    m_textFormat.Scale(float(GetScaleRatioMid()));
    m_extraTextFormat = CZUVITextFormat();
    m_drawingTextFormat = CZUVITextFormat();
    SetDirty(TRUE, FALSE);
}

void CZUVITextGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIStaticGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVITextGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_strText = pSrc->m_strText;
    m_strExtraText = pSrc->m_strExtraText;
    m_brText = pSrc->m_brText;
    m_brTextAlternate = pSrc->m_brTextAlternate;
    m_brExtraText = pSrc->m_brExtraText;
    m_brExtraTextAlternate = pSrc->m_brExtraTextAlternate;
    m_textFormat = pSrc->m_textFormat;
    m_extraTextFormat = pSrc->m_extraTextFormat;
    m_drawingTextFormat = pSrc->m_drawingTextFormat;
    m_dblExtraSizeRatio = pSrc->m_dblExtraSizeRatio;
    m_bBaselineAlignment = pSrc->m_bBaselineAlignment;
    m_textThemes = pSrc->m_textThemes;
}

// --- measuring and layout ------------------------------------------------------------------------

void CZUVITextGaugeImpl::DeriveFormats()
{
    if (m_strExtraText.IsEmpty())
        return;
    // At a ratio of .5 a main font size of 24 gives 12. Leading alignment is needed because
    // LayoutTexts positions the extra text by the left edge of its rectangle.
    if (IsFormatEmpty(m_extraTextFormat))
    {
        m_extraTextFormat = m_textFormat;
        m_extraTextFormat.SetFontSize(float(m_dblExtraSizeRatio * m_textFormat.GetFontSize()));
        m_extraTextFormat.SetTextAlignment(kAlignLeading);
        if (m_bBaselineAlignment)
        {
            m_extraTextFormat.SetTextVerticalAlignment(kAlignBottom);
            m_extraTextFormat.SetBaselineFlag(TRUE);
        }
    }
    if (m_bBaselineAlignment && IsFormatEmpty(m_drawingTextFormat))
    {
        // Bottom alignment and the baseline flag go on a copy, since LayoutTexts still needs the
        // original vertical alignment from m_textFormat.
        m_drawingTextFormat = m_textFormat;
        m_drawingTextFormat.SetTextVerticalAlignment(kAlignBottom);
        m_drawingTextFormat.SetBaselineFlag(TRUE);
    }
}

CZUVITextFormat& CZUVITextGaugeImpl::DrawingFormat()
{
    return IsFormatEmpty(m_drawingTextFormat) ? m_textFormat : m_drawingTextFormat;
}

// Includes the gap, and is 0 without an extra text. DeriveFormats must have run before, or the
// text is measured with an empty format.
double CZUVITextGaugeImpl::GetExtraWidth(CZUVIGraphicsManager* pGM)
{
    if (m_strExtraText.IsEmpty())
        return 0.;
    return pGM->GetTextSize(m_strExtraText, m_extraTextFormat).cx + TextGap();
}

CZUVISize CZUVITextGaugeImpl::GetContentSize(CZUVIGraphicsManager* pGM)
{
    if (pGM == nullptr)
        return CZUVISize();
    double widthLimit = 0.;
    // Wrapped text has no size until its width is known, so an element without a width reports an
    // empty size.
    if (m_textFormat.IsWordWrap())
    {
        widthLimit = m_rect.Width();
        if (widthLimit <= 0.)
            return CZUVISize();
    }
    SetTextBrush(CZUVIBrush(), FALSE);
    DeriveFormats();
    CScreenMeasuring measuring(*pGM);
    CZUVISize size = pGM->GetTextSize(m_strText, m_textFormat, widthLimit);
    size.cx += GetExtraWidth(pGM);
    return size;
}

CZUVISize CZUVITextGaugeImpl::GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject*)
{
    if (pGM == nullptr)
        return CZUVISize();
    SetTextBrush(CZUVIBrush(), FALSE);
    DeriveFormats();
    CZUVISize size = pGM->GetTextSize(m_strText, m_textFormat);
    size.cx += GetExtraWidth(pGM);
    return size;
}

void CZUVITextGaugeImpl::LayoutTexts(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIRect& rectText,
                                     CZUVIRect& rectExtra)
{
    rectText = rect;
    rectExtra = CZUVIRect();
    if (m_strExtraText.IsEmpty())
        return;
    CZUVITextFormat& format = DrawingFormat();
    const double extraWidth = pGM->GetTextSize(m_strExtraText, m_extraTextFormat).cx;
    const double gap = TextGap();
    const CZUVISize textSize = pGM->GetTextSize(m_strText, format);
    // As wide as the same number of zeros at least, so that the extra text holds still.
    const double width = std::max(textSize.cx, pGM->GetTextSize(CString(L'0', m_strText.GetLength()), format).cx);
    const double height = textSize.cy;
    if (m_bBaselineAlignment)
    {
        // Both texts now sit on the bottom edge, so the edge itself is moved to honour the
        // original alignment. Centred in a rectangle from 0 to 100, a text 40 high gets 20 to 60;
        // bottom alignment needs no change.
        if (m_textFormat.GetTextVerticalAlignment() == kAlignTop)
        {
            rectText.bottom = rectText.top + .75 * height;
        }
        else if (m_textFormat.GetTextVerticalAlignment() == kAlignCentre)
        {
            rectText.top = (rectText.top + rectText.bottom) / 2. - .75 * height;
            rectText.bottom = rectText.top + height;
        }
    }
    const double rightBefore = rectText.right;
    double extraLeft = rectText.left + width + gap;
    if (format.GetTextAlignment() == kAlignTrailing)
    {
        // The extra text takes the right end: in 0 to 200 with an extra width of 30 and a gap of
        // 2, the main text ends at 168 and the extra text starts at 170.
        rectText.right -= extraWidth + gap;
        extraLeft = rectText.right + gap;
    }
    else if (format.GetTextAlignment() == kAlignCentre)
    {
        // Shifts the main text left by half the extra width, so the pair is centred together. In 0
        // to 200, with a text 60 wide, an extra of 30 and a gap of 2, the centre moves to 85 and
        // the extra text starts at 117.
        rectText.left -= extraWidth / 2.;
        rectText.right -= extraWidth / 2.;
        extraLeft = (rectText.left + rectText.right) / 2. + width / 2. + gap;
    }
    // With no room left the rectangle stays empty, and OnDraw then leaves out the extra text.
    if (extraLeft < rightBefore)
        rectExtra = CZUVIRect(extraLeft, rectText.top, rightBefore, rectText.bottom);
}

void CZUVITextGaugeImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || m_strText.IsEmpty() || !CanDraw(drawFlags))
        return;
    const CZUVIRect rect = GetDrawRect();
    pGM->FillRectangle(rect, m_colors.m_brFill);
    DeriveFormats();
    SetTextBrush(CZUVIBrush(), FALSE);
    CZUVIBrush& brush = m_bFlashPhase ? m_brTextAlternate : m_brText;
    CZUVITextFormat& format = DrawingFormat();

    CZUVIRect rectMoved = rect;
    // A positive offset moves the text left or up; the fill and outline keep the unmoved
    // rectangle.
    if (m_bScrollHorizontal)
    {
        rectMoved.left -= m_dblScrollOffset;
        rectMoved.right -= m_dblScrollOffset;
    }
    else
    {
        rectMoved.top -= m_dblScrollOffset;
        rectMoved.bottom -= m_dblScrollOffset;
    }
    // Moved text is clipped by the element, not by its own moved rectangle.
    const BOOL bScrolled = m_dblScrollOffset != 0.;
    // The format is a member reached by reference, so its clip flag is remembered and put back
    // below; otherwise scrolling once would change later drawings too.
    const BOOL bClipText = format.IsClipText();
    if (bScrolled)
    {
        format.SetClipText(FALSE);
        pGM->SetClipRect(rect, 5);
    }
    CZUVIRect rectText;
    CZUVIRect rectExtra;
    LayoutTexts(pGM, rectMoved, rectText, rectExtra);
    if (!rectExtra.IsRectEmpty())
    {
        // An extra text without a brush of its own takes the main text's brush for the same flash
        // phase.
        CZUVIBrush& extra = m_bFlashPhase ? m_brExtraTextAlternate : m_brExtraText;
        pGM->DrawText(m_strExtraText, rectExtra, m_extraTextFormat, extra.IsEmpty() ? brush : extra);
    }
    pGM->DrawText(m_strText, rectText, format, brush);
    if (bScrolled)
    {
        pGM->ReleaseClipArea();
        format.SetClipText(bClipText);
    }
    pGM->DrawRectangle(rect, m_colors.m_brOutline, GetScaleRatioMid());
    SetDirty(FALSE, FALSE);
}

// --- colour themes -------------------------------------------------------------------------------

BOOL CZUVITextGaugeImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (!m_textThemes.IsValid(index))
        return FALSE;
    if (index != m_nColorTheme)
    {
        if (IsEditMode())
            m_textThemes.Update(m_nColorTheme, CZUVITextGaugeColors{m_brText});
        CZUVIStaticGaugeImpl::SetColorTheme(index, FALSE);
        // A theme with an empty brush leaves the present text brush in place, because the call
        // does not force it.
        SetTextBrush(m_textThemes.GetAt(index).m_brText, FALSE);
        m_nColorTheme = index;
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVITextGaugeImpl::AddColorTheme(int sourceIndex)
{
    const CZUVITextGaugeColors present{m_brText};
    // The first call turns the present brush into theme 0, so the new theme has a source to copy.
    if (m_textThemes.GetCount() == 0)
        m_textThemes.Resize(1, present);
    if (!m_textThemes.IsValid(sourceIndex))
        sourceIndex = 0;
    CZUVIStaticGaugeImpl::AddColorTheme(sourceIndex);
    return m_textThemes.Add(sourceIndex, present);
}

BOOL CZUVITextGaugeImpl::RemoveColorTheme(int index)
{
    int current = m_nColorTheme;
    if (!m_textThemes.Remove(index, current))
        return FALSE;
    CZUVIStaticGaugeImpl::RemoveColorTheme(index);
    // Written after the base call, so the index held in current stands whatever the base class did
    // to m_nColorTheme.
    m_nColorTheme = current;
    return TRUE;
}

void CZUVITextGaugeImpl::UpdateColorTheme()
{
    CZUVIStaticGaugeImpl::UpdateColorTheme();
    m_textThemes.Update(m_nColorTheme, CZUVITextGaugeColors{m_brText});
}

void CZUVITextGaugeImpl::SetColorThemeCount(int count)
{
    if (count <= 0 || count == m_textThemes.GetCount())
        return;
    CZUVIStaticGaugeImpl::SetColorThemeCount(count);
    m_textThemes.Resize(count, CZUVITextGaugeColors{m_brText});
}

// --- accessibility -------------------------------------------------------------------------------

HRESULT CZUVITextGaugeImpl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    // Without a name of its own the element is announced by the text it shows.
    const CString& name = m_strName.IsEmpty() ? m_strText : m_strName;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF || name.IsEmpty())
        return S_FALSE;
    *pszName = ::SysAllocStringLen(name.GetString(), UINT(name.GetLength()));
    return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CZUVITextGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    // The base class checks the arguments and fills the variant; only the role number is replaced,
    // and only on S_OK, so pvarRole is not touched after a failure.
    const HRESULT hr = CZUVIStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    return hr;
}
