/*
 * Shows one number as a row of character cells, either as text or as seven-segment digits.
 * SetValue stores the number or starts an animation whose progress runs from 0 to 1 while the old
 * value stays in the data object and the new one waits in m_dblTargetValue. OnDraw paints the
 * face, separators and frame into a kept picture, then DrawCells formats the value with
 * FormatValue and lays the characters out from the right. The setters go through SetDirty, which
 * discards that picture and ends a running animation at its target.
 */
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

IMPLEMENT_DYNCREATE(CZUVINumericIndicatorImpl, CZUVIGaugeImpl)

namespace
{
constexpr int kNumericTextCentred = 2;
constexpr int kNumericClipIntersect = 5;

// The hexadecimal format shows the value as an unsigned 32-bit number; what has none shows 0.
uint32_t ToUnsigned32(double value)
{
    // Converting a double beyond the 64-bit range is undefined, so the limit lies just under 2 to
    // the 63rd. Within it the fraction is dropped and the low 32 bits are kept: 255.9 gives FF and
    // -1 gives FFFFFFFF.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18)
        return 0;
    return uint32_t(int64_t(value));
}

bool Meets(const CZUVIRect& a, const CZUVIRect& b)
{
    // An empty clip rectangle b counts as no clipping, so the cell is drawn. Rectangles that
    // merely share an edge do not meet.
    return b.IsRectEmpty() || (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
}

void Shift(CZUVIRect& rect, double dx)
{
    rect.left += dx;
    rect.right += dx;
}
}  // namespace

// A style other than NUMERIC_STYLE_TEXT gets the khaki face with one slate colour for all
// characters.
CZUVINumericIndicatorColors::CZUVINumericIndicatorColors(int style)
{
    m_brOutline.SetColor(CZUVIColor(RGB(169, 169, 169)));
    if (style == NUMERIC_STYLE_TEXT)
    {
        m_brFill.SetColors(CZUVIColor(RGB(255, 255, 255)), CZUVIColor(RGB(211, 211, 211)), 5);
        m_brSeparator.SetColor(CZUVIColor(RGB(192, 192, 192)));
        m_brDigit.SetColor(CZUVIColor(RGB(70, 130, 180)));
        m_brDecimal.SetColor(CZUVIColor(RGB(139, 0, 0)));
        m_brSign.SetColor(CZUVIColor(RGB(70, 130, 180)));
        m_brDot.SetColor(CZUVIColor(RGB(70, 130, 180)));
        return;
    }
    CZUVIColor khaki(RGB(189, 183, 107));
    khaki.a = .8;
    m_brFill.SetColors(khaki, CZUVIColor(RGB(238, 232, 170)), 3);
    const CZUVIColor slate(RGB(47, 79, 79));
    m_brSeparator.SetColor(slate);
    m_brDigit.SetColor(slate);
    m_brDecimal.SetColor(slate);
    m_brSign.SetColor(slate);
    m_brDot.SetColor(slate);
}

CZUVINumericIndicatorImpl::CZUVINumericIndicatorImpl(int style, CZUVIVisualContainer* pContainer)
    : CZUVIGaugeImpl(pContainer)
{
    m_nFrameSize = 1;
    m_bCacheImage = TRUE;
    LOGFONTW logFont{};
    if (::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont) != 0)
        m_textFormat.CreateFromLogFont(logFont);
    m_textFormat.SetTextAlignment(kNumericTextCentred);
    m_textFormat.SetTextVerticalAlignment(kNumericTextCentred);
    // The size to return to when automatic font sizing is switched off.
    m_fSavedFontSize = m_textFormat.GetFontSize();
    // The indicator's single value lives in this data object at index 0, where SetValue, SetDirty
    // and DrawCells look for it.
    auto* pData = new CZUVIGaugeDataObject;
    pData->SetParentVisual(this);
    AddData(pData);
    SetStyle(style);
    m_pDigit = std::make_unique<CZUVIDigit8>();
    m_pDigit->BuildSegments(0.);
}

HRESULT CZUVINumericIndicatorImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVIGaugeImpl::get_accRole(varChild, pvarRole);
    if (result == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    return result;
}

BOOL CZUVINumericIndicatorImpl::SetValue(double value, int index, UINT animationTime, BOOL bRedraw)
{
    CZUVIGaugeDataObject* pData = GetPointer(0);
    if (index != 0 || pData == nullptr)
        return FALSE;
    // Clears what an earlier animation left, so that DrawCells does not mix an old target into the
    // new value.
    m_dblTargetValue = 0.;
    m_dblProgress = 0.;
    if (value == pData->GetValue())
        return TRUE;
    // The animation runs over the progress, not over the value: the data object keeps the old
    // number until OnAnimationFinished stores the target. If the animation does not start, the
    // value is set at once below.
    if (animationTime != 0 && pData->StartAnimation(0., 1., animationTime / 1000., m_nAnimationType))
    {
        m_dblTargetValue = value;
        return TRUE;
    }
    pData->SetValue(value);
    if (bRedraw)
        Redraw();
    return TRUE;
}

void CZUVINumericIndicatorImpl::SetDirty(BOOL bDirty, BOOL bRedraw)
{
    CZUVIGaugeDataObject* pData = GetPointer(0);
    BOOL bForce = FALSE;
    // A change of settings in mid-animation jumps to the target value, since the rest of the
    // animation would be drawn with a new layout. The redraw is then forced even if the caller did
    // not ask for one.
    if (bDirty && pData != nullptr && pData->IsAnimating())
    {
        pData->StopValueAnimation();
        m_dblProgress = 0.;
        m_dblOpacity = 1.;
        pData->SetValue(m_dblTargetValue);
        bForce = TRUE;
    }
    // The base is told not to redraw, because the kept picture must be destroyed first; otherwise
    // the redraw could show the old face.
    CZUVIGaugeImpl::SetDirty(bDirty, FALSE);
    if (bDirty)
        m_imageStatic.Destroy(TRUE);
    if ((bDirty && bRedraw) || bForce)
        Redraw();
}

void CZUVINumericIndicatorImpl::OnAnimationStep(CZUVIVisualDataObject* pData)
{
    if (auto* pGaugeData = DYNAMIC_DOWNCAST(CZUVIGaugeDataObject, pData))
        m_dblProgress = pGaugeData->GetDisplayValue();
    Redraw();
}

void CZUVINumericIndicatorImpl::OnAnimationFinished(CZUVIVisualDataObject*)
{
    m_dblProgress = 0.;
    m_dblOpacity = 1.;
    // The target is passed by value, so SetValue may clear m_dblTargetValue before it stores the
    // number. Animation time 0 makes it store directly and not start another run.
    SetValue(m_dblTargetValue, 0, 0, TRUE);
}

void CZUVINumericIndicatorImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_nCells = pSrc->m_nCells;
    m_nDecimals = pSrc->m_nDecimals;
    m_nSeparatorWidth = pSrc->m_nSeparatorWidth;
    m_bDrawSign = pSrc->m_bDrawSign;
    m_bDrawDecimalPoint = pSrc->m_bDrawDecimalPoint;
    m_bDrawLeadingZeros = pSrc->m_bDrawLeadingZeros;
    m_colors = pSrc->m_colors;
    m_nStyle = pSrc->m_nStyle;
    m_nFormat = pSrc->m_nFormat;
    // The digit shapes are not copied: the constructor builds the same set for each indicator.
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(pSrc->m_textFormat);
    m_dblMarginX = pSrc->m_dblMarginX;
    m_dblMarginY = pSrc->m_dblMarginY;
    m_bTextFormatAutoSize = pSrc->m_bTextFormatAutoSize;
    m_fSavedFontSize = pSrc->m_fSavedFontSize;
    m_themes = pSrc->m_themes;
}

// --- colour themes: the indicator's own, it has no parts to keep in step ----------------------

BOOL CZUVINumericIndicatorImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (!m_themes.Select(index, m_nColorTheme, m_colors, IsEditMode()))
        return FALSE;
    // The kept picture holds the old theme's face, separators and frame, so it has to go along
    // with the colours. A failed selection leaves it in place.
    m_imageStatic.Destroy(TRUE);
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVINumericIndicatorImpl::AddColorTheme(int sourceIndex)
{
    return m_themes.Add(sourceIndex, m_colors);
}

BOOL CZUVINumericIndicatorImpl::RemoveColorTheme(int index)
{
    return m_themes.Remove(index, m_nColorTheme);
}

void CZUVINumericIndicatorImpl::UpdateColorTheme()
{
    m_themes.Update(m_nColorTheme, m_colors);
}

void CZUVINumericIndicatorImpl::SetColorThemeCount(int count)
{
    m_themes.Resize(count, m_colors);
}

// --- settings ------------------------------------------------------------------------------------

void CZUVINumericIndicatorImpl::SetStyle(int style)
{
    if (style == m_nStyle)
        return;
    m_nStyle = style;
    // A change of style replaces the colours and margins with that style's defaults, so custom
    // colours have to be set after the style. Setting the current style again returns above and
    // keeps them.
    m_colors = CZUVINumericIndicatorColors(style == NUMERIC_STYLE_TEXT ? NUMERIC_STYLE_TEXT : NUMERIC_STYLE_DIGITAL);
    m_dblMarginX = ZUVIGlobalUtils.ScaleForDpi(style == NUMERIC_STYLE_DIGITAL ? 1. : 2.);
    m_dblMarginY = ZUVIGlobalUtils.ScaleForDpi(2.);
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetFormat(int format)
{
    if (format == m_nFormat)
        return;
    m_nFormat = format;
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetCells(int cells)
{
    // Zero cells are allowed: OnDraw then paints nothing, and GetAutoFontSize returns 0 instead of
    // dividing by the count.
    m_nCells = std::clamp(cells, 0, kMaxCells);
    if (m_bTextFormatAutoSize)
        m_textFormat.SetFontSize(GetAutoFontSize());
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetDecimals(int decimals)
{
    m_nDecimals = std::clamp(decimals, 0, kMaxDecimals);
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetSeparatorWidth(int width)
{
    m_nSeparatorWidth = std::clamp(width, 0, kMaxCells);
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetDrawSign(BOOL bSet)
{
    m_bDrawSign = bSet;
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetDrawDecimalPoint(BOOL bSet)
{
    m_bDrawDecimalPoint = bSet;
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetDrawLeadingZeros(BOOL bSet)
{
    m_bDrawLeadingZeros = bSet;
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetColors(const CZUVINumericIndicatorColors& colors)
{
    m_colors = colors;
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetTextFormat(const CZUVITextFormat& format)
{
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(format);
    // Remembered before automatic sizing overwrites it, so that SetTextFormatAutoSize can restore
    // the size the caller chose.
    m_fSavedFontSize = m_textFormat.GetFontSize();
    if (m_bTextFormatAutoSize)
        m_textFormat.SetFontSize(GetAutoFontSize());
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::SetTextFormatAutoSize(BOOL bSet)
{
    m_bTextFormatAutoSize = bSet;
    m_textFormat.SetFontSize(bSet ? GetAutoFontSize() : m_fSavedFontSize);
    SetDirty(TRUE, FALSE);
}

float CZUVINumericIndicatorImpl::GetAutoFontSize() const
{
    if (m_nCells == 0)
        return 0.f;
    // Two thirds of the cell's smaller side, so that a character fits both ways. A rectangle of
    // 124 by 30 with margin 2 and 6 cells has cells 20 wide, which gives about 13.3.
    return float(std::min(m_rect.Height(), (m_rect.Width() - 2. * m_dblMarginX) / m_nCells) * 2. / 3.);
}

// --- formatting ----------------------------------------------------------------------------------

BOOL CZUVINumericIndicatorImpl::IsDigit(wchar_t ch) const
{
    if (ch >= L'0' && ch <= L'9')
        return TRUE;
    return m_nFormat == NUMERIC_FORMAT_HEX && ((ch >= L'A' && ch <= L'F') || (ch >= L'a' && ch <= L'f'));
}

// Widths and precisions go to the formatting call as arguments, never into the format text.
void CZUVINumericIndicatorImpl::FormatValue(double value, CString& text) const
{
    const bool hex = m_nFormat == NUMERIC_FORMAT_HEX;
    double v = value;
    if (!hex && !m_bDrawSign)
        v = std::abs(v);
    // The sign is noted before the value is made positive for zero padding; it is put back in
    // front of the zeros at the end. Without this the zeros would land before the minus.
    const bool negative = v < 0.;
    if (!hex && m_bDrawLeadingZeros)
        v = std::abs(v);
    const bool point = !hex && m_nDecimals > 0 && m_bDrawDecimalPoint;
    int width = m_nCells - (m_bDrawSign ? 1 : 0);
    text.Empty();
    if (hex)
        text.Format(m_bDrawLeadingZeros ? L"%0*X" : L"%*X", m_nCells, unsigned(ToUnsigned32(v)));
    else
    {
        // A digital point shares a digit's cell, so the text may be one character longer than the
        // cells.
        if (m_nStyle == NUMERIC_STYLE_DIGITAL && point)
            ++width;
        if (m_nFormat == NUMERIC_FORMAT_FIXED)
        {
            if (m_nStyle != NUMERIC_STYLE_DIGITAL && !point)
                ++width;
            text.Format(L"%*.*f", width, m_nDecimals, v);
        }
        else if (m_nFormat == NUMERIC_FORMAT_EXPONENTIAL)
        {
            // Limits the decimals to what the cells can hold beside the leading digit, the point
            // and the exponent. In text style with 10 cells, a sign, a point and 4 decimals, width
            // is 9 and the limit 9 - 6 - 1 = 2, so 1234.5 becomes 1.23e+03.
            const int precision = std::clamp(m_nDecimals, 0, std::max(0, width - 6 - (point ? 1 : 0)));
            text.Format(L"%.*e", precision, v);
        }
    }
    text.Trim();
    if (hex || !m_bDrawLeadingZeros)
        return;
    // Pads to the number of cells, plus one for a point that takes no cell of its own or that
    // DrawCells removes. In digital style with 6 cells, sign and point, -12.5 has the text 12.5
    // and n 7; the sign takes one, two zeros follow, and -0012.5 results. A positive value gets a
    // space there, which keeps the sign's cell free.
    int n = m_nCells;
    if (text.Find(L'.') >= 0 && (m_nStyle == NUMERIC_STYLE_DIGITAL || !m_bDrawDecimalPoint))
        ++n;
    if (text.GetLength() >= n)
        return;
    CString padded;
    if (m_bDrawSign)
    {
        padded = negative ? L"-" : L" ";
        --n;
    }
    for (int i = text.GetLength(); i < n; ++i)
        padded += L'0';
    text = padded + text;
}

// --- drawing -------------------------------------------------------------------------------------

// The face, separators and frame are the static part, kept as a picture while the indicator is
// clean; the characters are the dynamic part.
void CZUVINumericIndicatorImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    // The zero-cell test also protects the divisions by m_nCells in DrawStaticPart and DrawCells.
    if (pGM == nullptr || m_rect.IsRectEmpty() || !m_bIsVisible || m_nCells == 0)
        return;
    const CZUVIRect rect = m_rect;
    CZUVIGraphicsManager* pImageGM = nullptr;
    drawFlags = BeginStaticPicture(pGM, drawFlags, m_imageStatic, pImageGM);
    if (drawFlags & VISUAL_DRAW_STATIC)
        DrawStaticPart(pImageGM != nullptr ? pImageGM : pGM, GetDrawRect());
    // The picture is finished before the characters are drawn, so that they lie on top of it and
    // do not become part of it.
    FinishStaticPicture(pGM, m_imageStatic, pImageGM, rect);
    if (drawFlags & VISUAL_DRAW_DYNAMIC)
        DrawCells(pGM, GetDrawRect(), rectClip);
    m_bIsDirty = FALSE;
}

void CZUVINumericIndicatorImpl::DrawStaticPart(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    pGM->FillRectangle(rect, m_colors.m_brFill);
    const double r = m_sizeScaleRatio.cx;
    const double mx = m_dblMarginX * r;
    const double my = m_dblMarginY * m_sizeScaleRatio.cy;
    const double sw = m_nSeparatorWidth * r;
    if (sw > 0.)
    {
        // A separator stands left of every cell but the leftmost.
        const double cellW = (rect.Width() - 2. * mx) / m_nCells;
        for (int c = 0; c < m_nCells - 1; ++c)
        {
            // Counted from the right edge, as DrawCells places its cells. With a width of 104,
            // margin 2 and 4 cells, cellW is 25 and the separators are centred at 77, 52 and 27
            // from the left.
            const double x = rect.right - mx - (c + 1) * cellW;
            DrawSeparator(pGM, CZUVIRect(x - sw / 2., rect.top + my, x + sw / 2., rect.bottom - my));
        }
    }
    DrawFrame(pGM, CZUVIRect(rect.left + .5, rect.top + .5, rect.right - .5, rect.bottom - .5));
}

void CZUVINumericIndicatorImpl::DrawCells(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CZUVIRect& clip)
{
    CString text;
    const double value = GetValue(0);
    FormatValue(value, text);
    CString next;
    // The target's text is needed only while an animation is under way; an empty next makes every
    // cell draw its plain character.
    if (m_dblTargetValue != value && m_dblProgress > 0.)
        FormatValue(m_dblTargetValue, next);
    const bool point = m_nFormat != NUMERIC_FORMAT_HEX && m_nDecimals > 0 && m_bDrawDecimalPoint;
    int dotPos = text.Find(L'.');
    int ePos = text.Find(L'e');
    if (dotPos < 0)
        dotPos = text.GetLength();
    if (ePos < 0)
        ePos = text.GetLength();
    // With the point removed, the characters after it move one place left, and both positions
    // follow. 12.5 has dotPos 2 and ePos 4; as 125 it has 1 and 3, so index 2, the 5, still counts
    // as a decimal.
    if (!point)
    {
        text.Remove(L'.');
        text.Remove(L',');
        next.Remove(L'.');
        next.Remove(L',');
        --dotPos;
        --ePos;
    }
    const double r = m_sizeScaleRatio.cx;
    const double mx = m_dblMarginX * r;
    const double my = m_dblMarginY * m_sizeScaleRatio.cy;
    const double sw = m_nSeparatorWidth * r;
    const double cellW = (rect.Width() - 2. * mx) / m_nCells;
    const double c0 = rect.right - mx - cellW;
    CZUVIRect cell(c0 + sw, rect.top, rect.right - mx, rect.bottom);
    const bool digital = m_nStyle == NUMERIC_STYLE_DIGITAL && m_pDigit != nullptr;
    // The digit size is chosen once, for the rightmost cell; the loop then moves this same box by
    // cellW, so all digits have equal size.
    if (digital)
        cell = m_pDigit->GetDigitRect(pGM, CZUVIRect(cell.left + mx, cell.top + my, cell.right - mx, cell.bottom - my),
                                      point);

    // A digital point needs no cell and is not counted. The replacement text has no link to next,
    // so next is emptied and the message is not animated.
    const bool overflow = text.GetLength() - (m_nStyle == NUMERIC_STYLE_DIGITAL && point ? 1 : 0) > m_nCells;
    if (overflow)
    {
        text = m_nCells >= 5 ? CString(L"Error") : CString(L'-', m_nCells);
        next.Empty();
    }
    // The digits' segments are filled together once every cell is laid out.
    if (digital)
        m_pDigit->BeginBatch();
    const bool up = m_dblTargetValue > value;
    bool signMet = false;
    int i = text.GetLength() - 1;
    for (int c = 0; c < m_nCells; ++c, --i)
    {
        int kind = dotPos < i && i < ePos ? NUMERIC_CHAR_DECIMAL : NUMERIC_CHAR_DIGIT;
        // Once the text is used up, i is negative and the remaining cells on the left stay empty.
        const wchar_t ch = i >= 0 ? text[i] : 0;
        const wchar_t ch2 = ch != 0 && IsDigit(ch) && i < next.GetLength() ? next[i] : 0;
        if (ch != 0)
        {
            if (overflow)
                kind = NUMERIC_CHAR_OVERFLOW;
            else if (ch == L'.' || ch == L',')
                kind = NUMERIC_CHAR_DOT;
            else if (ch == L'+' || ch == L'-')
            {
                // The exponent's sign comes first from the right and keeps the digit colour.
                if (m_nFormat != NUMERIC_FORMAT_EXPONENTIAL || signMet)
                    kind = NUMERIC_CHAR_SIGN;
                signMet = true;
            }
            if (Meets(cell, clip))
            {
                // Just the digits that differ between the two texts are animated; the others are
                // drawn still.
                if (ch2 != 0 && ch2 != ch && IsDigit(ch2))
                {
                    if (m_nStyle == NUMERIC_STYLE_DIGITAL)
                        DrawFadingChar(pGM, cell, ch, ch2, c, kind);
                    else
                        DrawRollingChar(pGM, cell, ch, ch2, c, kind, up);
                }
                else
                    DrawChar(pGM, m_textFormat, cell, ch, c, kind);
            }
            // A digital point sits in the corner of the next digit's cell instead of a cell of its own.
            if (m_nStyle == NUMERIC_STYLE_DIGITAL && kind == NUMERIC_CHAR_DOT)
            {
                // Undoes the shift and the count that follow, so the next character gets the same
                // cell. In 12.5 the 5 fills the rightmost cell, then the point and the 2 share the
                // one beside it.
                Shift(cell, cellW);
                --c;
            }
        }
        Shift(cell, -cellW);
    }
    if (digital)
        m_pDigit->FlushBatch(pGM);
}

void CZUVINumericIndicatorImpl::DrawFadingChar(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, wchar_t from,
                                               wchar_t to, int c, int kind)
{
    // m_dblOpacity carries the fade into DrawChar: at progress .25 the old digit is drawn at .75
    // and the new one at .25. It must return to 1, or the characters drawn next would be faint
    // too.
    m_dblOpacity = 1. - m_dblProgress;
    DrawChar(pGM, m_textFormat, cell, from, c, kind);
    m_dblOpacity = m_dblProgress;
    DrawChar(pGM, m_textFormat, cell, to, c, kind);
    m_dblOpacity = 1.;
}

void CZUVINumericIndicatorImpl::DrawRollingChar(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, wchar_t from,
                                                wchar_t to, int c, int kind, bool up)
{
    const double height = cell.Height();
    const double shift = height * m_dblProgress;
    const BOOL bClip = m_dblProgress != 0.;
    // Both characters reach beyond the cell while they roll, so they are clipped to it. The clip
    // is released under the same condition that set it.
    if (bClip)
        pGM->SetClipRect(cell, kNumericClipIntersect);
    auto moved = [&cell](double dy) { return CZUVIRect(cell.left, cell.top + dy, cell.right, cell.bottom + dy); };
    // For a rising value the old character leaves at the top and the new one enters from below; a
    // falling value reverses this. With height 20 and progress .25, rising puts the old one at -5
    // and the new one at 15.
    DrawChar(pGM, m_textFormat, moved(up ? -shift : shift), from, c, kind);
    DrawChar(pGM, m_textFormat, moved(up ? height - shift : shift - height), to, c, kind);
    if (bClip)
        pGM->ReleaseClipArea();
}

void CZUVINumericIndicatorImpl::DrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    pGM->DrawRectangle(rect, m_colors.m_brOutline, GetScaleRatioMid());
}

void CZUVINumericIndicatorImpl::DrawSeparator(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    pGM->FillRectangle(rect, m_colors.m_brSeparator);
}

void CZUVINumericIndicatorImpl::DrawChar(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat, const CZUVIRect& rect,
                                         wchar_t ch, int, int kind)
{
    // Overflow characters have no brush of their own and use the digit brush.
    CZUVIBrush& brush = kind == NUMERIC_CHAR_DECIMAL ? m_colors.m_brDecimal
                        : kind == NUMERIC_CHAR_DOT   ? m_colors.m_brDot
                        : kind == NUMERIC_CHAR_SIGN  ? m_colors.m_brSign
                                                     : m_colors.m_brDigit;
    if (m_nStyle != NUMERIC_STYLE_DIGITAL)
    {
        pGM->DrawText(CString(ch), rect, textFormat, brush);
        return;
    }
    if (m_pDigit == nullptr)
        return;
    if (kind == NUMERIC_CHAR_DOT)
    {
        m_pDigit->DrawDecimalPoint(pGM, brush, rect);
        return;
    }
    // The brush belongs to m_colors and is shared by other cells, so its opacity is changed for
    // this one call and put back. As the fill may wait until FlushBatch, the faded look has to be
    // taken up during DrawDigit.
    const double opacity = brush.GetOpacity();
    if (m_dblOpacity < 1.)
        brush.SetOpacity(opacity * m_dblOpacity);
    m_pDigit->DrawDigit(pGM, brush, ch, rect);
    if (m_dblOpacity < 1.)
        brush.SetOpacity(opacity);
}

// --- input and layout ----------------------------------------------------------------------------

BOOL CZUVINumericIndicatorImpl::OnMouseDown(int button, const CZUVIPoint& pt)
{
    if (!m_bIsInteractive || button != 0)
        return CZUVIGaugeImpl::OnMouseDown(button, pt);
    // Remembers the press, so that OnMouseUp fires a click just for a release that began here. The
    // position of the release is not tested.
    m_bPressed = TRUE;
    return TRUE;
}

void CZUVINumericIndicatorImpl::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (!m_bIsInteractive || button != 0)
    {
        CZUVIGaugeImpl::OnMouseUp(button, pt);
        return;
    }
    if (!m_bPressed)
        return;
    m_bPressed = FALSE;
    FireClickEvent(pt);
}

void CZUVINumericIndicatorImpl::OnMouseMove(const CZUVIPoint& pt)
{
    // While the button is held, moves are kept from the base class.
    if (!m_bPressed)
        CZUVIGaugeImpl::OnMouseMove(pt);
}

void CZUVINumericIndicatorImpl::OnCancelMode()
{
    // Dropping the press means that a later release fires no click.
    if (m_bPressed)
        m_bPressed = FALSE;
    else
        CZUVIGaugeImpl::OnCancelMode();
}

void CZUVINumericIndicatorImpl::OnScaleRatioChanged(const CZUVISize&)
{
    // Automatic sizing takes the font size from the rectangle in OnRectChanged, so scaling the
    // format here as well would interfere with it.
    if (m_bTextFormatAutoSize)
        return;
    m_textFormat.Scale(float(GetScaleRatioMid()));
    SetDirty(TRUE, FALSE);
}

void CZUVINumericIndicatorImpl::OnRectChanged(const CZUVIRect&)
{
    if (!m_bTextFormatAutoSize)
        return;
    m_textFormat.SetFontSize(GetAutoFontSize());
    SetDirty(TRUE, FALSE);
}

CZUVISize CZUVINumericIndicatorImpl::GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject*)
{
    const double mx = m_dblMarginX * m_sizeScaleRatio.cx;
    const double my = m_dblMarginY * m_sizeScaleRatio.cy;
    const double sw = m_nSeparatorWidth * m_sizeScaleRatio.cx;
    CZUVISize size;
    if (m_nStyle == NUMERIC_STYLE_TEXT && pGM != nullptr)
        size = pGM->GetTextSize(L"W", m_textFormat);
    else if (m_nStyle == NUMERIC_STYLE_DIGITAL)
    {
        if (m_pDigit == nullptr)
            return CZUVISize(2. * mx, 2. * my);
        size = m_pDigit->GetCellSize(pGM, m_nDecimals > 0 && m_bDrawDecimalPoint);
        // DrawCells insets each digital cell by the margin on both sides, so the cell must be
        // wider by that much.
        size.cx += 2. * mx;
    }
    if (size.cx > 0.)
        size.cx = (size.cx + sw) * m_nCells - sw;
    return CZUVISize(size.cx + 2. * mx, size.cy + 2. * my);
}
