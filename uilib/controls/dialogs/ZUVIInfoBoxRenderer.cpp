/*
 * Lays out and paints a box made of an optional icon, caption, wrapped text, link, colour stripe,
 * border and shadow. Draw resolves the colours, has MeasureLayout fill a Layout, and unless it is
 * only measuring passes that to DrawBox, which paints from back to front. Measuring and painting
 * share one calculation, so a caller can size the box first and get the same arrangement. Painting
 * also records the link rectangle, the glyph rectangle and whether the text was cut, for the
 * caller's hit testing. Derived fonts and the caption's line height are cached until SetFont.
 */
#include "uilib/controls/dialogs/ZUVIInfoBoxRenderer.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace
{
constexpr int kInfoBoxDefaultMargin = 10;
// Long lines wrap, and an ampersand appears as typed instead of underlining the next letter.
constexpr UINT kInfoBoxTextFormat = DT_WORDBREAK | DT_NOPREFIX;

int InfoBoxScaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}

int InfoBoxBoldTextHeight(CDC* pDC)
{
    // Selects the font it measures, so the result does not depend on what the caller has selected.
    CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.boldFont);
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    // Larger fonts get more room below: a height of 16 gives 21, a height of 13 gives 15.
    return tm.tmHeight + (tm.tmHeight >= 15 ? 5 : 2);
}

CSize MeasureInfoBoxText(CDC* pDC, const CString& strText, int nWidth, UINT nFormat)
{
    // DrawText only calculates here and extends the rectangle, downwards for wrapped text and to
    // the right for a single line, which is why a width of 0 works for the latter.
    CRect rect(0, 0, nWidth, 0);
    pDC->DrawText(strText, rect, nFormat | DT_CALCRECT);
    return rect.Size();
}

// Where a block of a given width sits in a wider one, by the content alignment.
int InfoBoxAlignedOffset(int nAlign, int nAvailable, int nUsed)
{
    // For 60 used of 100 available the offset is 0 at the start, 40 at the far end and 20 centred.
    // A block that is too large gets 0, so its beginning stays visible.
    if (nAlign == 0)
        return 0;
    if (nAlign == 2 || nAlign == 8)
        return std::max(0, nAvailable - nUsed);
    return std::max(0, (nAvailable - nUsed) / 2);
}
}  // namespace

// What one layout pass finds, in the given device context's coordinates.
struct CZUVIInfoBoxRenderer::Layout
{
    // Enters the layout as the available area without the shadow and leaves it as the outer frame
    // of the box.
    CRect rectBox;
    CRect rectText;  // inside the margins, the icon column and the stripe
    // The block of icon, text and stripe without the margins, already aligned within the area.
    CRect rectContent;
    CRect rectStripe;
    CSize sizeIcon;
    CSize sizeLink;
    int nShadowDepth = 0;
    int nCaptionHeight = 0;
    // The caption's height plus the gap that separates it from the text.
    int nCaptionBlock = 0;
    // Includes the gap above the link; 0 without a link.
    int nLinkHeight = 0;
    COLORREF clrBackground = 0;
    COLORREF clrText = 0;
    COLORREF clrBorder = 0;
    COLORREF clrLink = 0;
};

// Borrows the font and drops what was derived from the previous one; bold, underlined and line
// height are made again when next needed.
void CZUVIInfoBoxRenderer::SetFont(HFONT hFont)
{
    m_hFont = hFont;
    m_fontBold.DeleteObject();
    m_fontUnderline.DeleteObject();
    m_nCaptionLineHeight = 0;
}

HFONT CZUVIInfoBoxRenderer::ValidFont()
{
    // The font belongs to someone else and may have been deleted meanwhile. A dead handle is no
    // longer reported as a font, and the stock font then takes its place.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT)
        SetFont(nullptr);
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

CFont* CZUVIInfoBoxRenderer::CaptionFont()
{
    if (m_nCaptionStyle == CaptionLibraryBold)
        return &ZUVIGlobalData.boldFont;
    // The wrapper returned here is a temporary MFC object, to be used at once and not kept.
    if (m_nCaptionStyle != CaptionBold)
        return CFont::FromHandle(ValidFont());
    // Created at first use from the current font and reused until SetFont deletes it.
    if (m_fontBold.GetSafeHandle() == nullptr)
    {
        LOGFONT lf{};
        ::GetObjectW(ValidFont(), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
    }
    return &m_fontBold;
}

CFont* CZUVIInfoBoxRenderer::LinkFont()
{
    if (m_fontUnderline.GetSafeHandle() == nullptr)
    {
        LOGFONT lf{};
        ::GetObjectW(ValidFont(), sizeof lf, &lf);
        lf.lfUnderline = TRUE;
        m_fontUnderline.CreateFontIndirect(&lf);
    }
    return &m_fontUnderline;
}

CRect CZUVIInfoBoxRenderer::ScaledMargins() const
{
    // A negative margin stands for the default: -1 becomes 10 before scaling, whereas 0 really
    // means no margin.
    auto margin = [](int nValue) { return std::max(0, InfoBoxScaled(nValue < 0 ? kInfoBoxDefaultMargin : nValue)); };
    // Holds four distances, not a position, so its width and height mean nothing.
    return CRect(margin(m_rectMargins.left), margin(m_rectMargins.top), margin(m_rectMargins.right),
                 margin(m_rectMargins.bottom));
}

UINT CZUVIInfoBoxRenderer::TextAlignment() const
{
    // An unset, negative alignment leaves the lines left-aligned, although MeasureLayout then
    // centres the block as a whole.
    return m_nHorzAlign == 2 ? DT_RIGHT : m_nHorzAlign == 6 ? DT_CENTER : DT_LEFT;
}

CSize CZUVIInfoBoxRenderer::IconSize(HICON hIcon)
{
    // An image index of 0 or more takes precedence over the icon handle. An index beyond the list
    // yields an empty size, so no column is reserved and nothing is drawn.
    if (m_nImageIndex < 0)
        return ZUVIGlobalUtils.MeasureIcon(hIcon);
    return m_IconImages.GetCount() > m_nImageIndex ? CSize(m_IconImages.GetImageSize()) : CSize(0, 0);
}

// --- layout ----------------------------------------------------------------------------------------

void CZUVIInfoBoxRenderer::Draw(CRect& rectResult, CDC* pDC, CRect rectArea, const CString& strText, CString strCaption,
                                HICON hIcon, BOOL bCalcOnly, BOOL bPrinting)
{
    CZUVIClipSelector clip(*pDC);
    // Painting on screen must stay inside the area given; measuring and printing are left
    // unclipped.
    if (!bCalcOnly && !bPrinting)
        clip.Intersect(rectArea);

    Layout layout;
    layout.nShadowDepth = m_bDropShadow ? InfoBoxScaled(3) : 0;
    // The shadow's room is taken off before the layout and added back to the result, so the caller
    // receives the space that box and shadow need together.
    rectArea.right -= layout.nShadowDepth;
    rectArea.bottom -= layout.nShadowDepth;
    layout.rectBox = rectArea;

    strCaption.Trim();
    // Forgets the previous pass. After a measuring pass the link and glyph therefore have no hit
    // area until the next real draw.
    m_bTruncated = FALSE;
    m_rectExpandGlyph.SetRectEmpty();
    m_rectLink.SetRectEmpty();

    // The manager adjusts these copies, so the members keep the colours that were asked for.
    layout.clrBackground = m_clrBackground;
    layout.clrText = m_clrText;
    layout.clrBorder = m_clrBorder;
    layout.clrLink = m_clrLink;
    CZUVIVisualManager::GetCurrentManager()->GetInfoBoxColors(nullptr, layout.clrBackground, layout.clrText,
                                                              layout.clrBorder, layout.clrLink);

    // Stays selected for the whole pass; the measurements below rely on it, and caption and link
    // swap in their own fonts only briefly.
    CZUVIObjectSelector font(*pDC, ValidFont());
    MeasureLayout(layout, pDC, strText, strCaption, hIcon, bCalcOnly);
    if (!bCalcOnly)
        DrawBox(layout, pDC, strText, strCaption, hIcon);

    rectResult = layout.rectBox;
    rectResult.right += layout.nShadowDepth;
    rectResult.bottom += layout.nShadowDepth;
}

void CZUVIInfoBoxRenderer::MeasureLayout(Layout& layout, CDC* pDC, const CString& strText, const CString& strCaption,
                                         HICON hIcon, BOOL bCalcOnly)
{
    const CRect area = layout.rectBox;
    const CRect margins = ScaledMargins();
    layout.sizeIcon = IconSize(hIcon);
    // Without an icon the gap beside it goes as well.
    const int nIconSpace = layout.sizeIcon.cx >= 1 ? InfoBoxScaled(10) + layout.sizeIcon.cx : 0;
    // A stripe needs both a colour and a positive width; otherwise it takes no room.
    const int nStripe = m_clrStripe != COLORREF(-1) && m_nStripeWidth > 0 ? InfoBoxScaled(m_nStripeWidth) : 0;

    // Zero marks the height as unknown. It is taken from the plain font, which is still selected
    // at this point.
    if (m_nCaptionLineHeight == 0)
    {
        TEXTMETRIC tm{};
        pDC->GetTextMetrics(&tm);
        m_nCaptionLineHeight = tm.tmHeight + tm.tmInternalLeading + 1;
    }

    CRect rectText(area.left + margins.left + nIconSpace, area.top + margins.top, area.right - margins.right,
                   area.bottom - margins.bottom);
    if (m_bStripeOnLeft)
        rectText.left += nStripe;
    else
        rectText.right -= nStripe;

    const UINT nAlign = TextAlignment();
    // The wrapping width has to be final here, with margins, icon and stripe already deducted,
    // because it decides the number of lines.
    CSize sizeContent = MeasureInfoBoxText(pDC, strText, rectText.Width(), kInfoBoxTextFormat | nAlign);
    if (!strCaption.IsEmpty())
    {
        CZUVIObjectSelector captionFont(*pDC, CaptionFont());
        // The caption never wraps; it can widen the content, and when painted it is shortened with
        // an ellipsis if the room is still too small.
        sizeContent.cx = std::max(sizeContent.cx, MeasureInfoBoxText(pDC, strCaption, 0, DT_SINGLELINE).cx);
        layout.nCaptionHeight =
            m_nCaptionStyle == CaptionLibraryBold ? InfoBoxBoldTextHeight(pDC) : m_nCaptionLineHeight;
        // With a top margin of 10 and a caption of 20, the text starts 25 below the caption's top.
        layout.nCaptionBlock = margins.top / 2 + layout.nCaptionHeight;
    }
    if (!m_strLinkText.IsEmpty())
    {
        CZUVIObjectSelector linkFont(*pDC, LinkFont());
        layout.sizeLink = MeasureInfoBoxText(pDC, m_strLinkText, rectText.Width(), kInfoBoxTextFormat | nAlign);
        layout.nLinkHeight = layout.sizeLink.cy + margins.top;
    }
    // The icon stands beside the text, so the taller of the two counts: text of 30 with a caption
    // block of 25 and an icon of 32 gives 55.
    sizeContent.cy = std::max(int(sizeContent.cy + layout.nCaptionBlock + layout.nLinkHeight), int(layout.sizeIcon.cy));
    sizeContent.cx += nIconSpace + nStripe;

    // Unset alignments centre the block in both directions.
    const int nContentAlign = m_nHorzAlign < 0 ? 6 : m_nHorzAlign;
    const int nVertAlign = m_nVertAlign < 0 ? 6 : m_nVertAlign;
    const int dx = InfoBoxAlignedOffset(nContentAlign, area.Width() - margins.left - margins.right, sizeContent.cx);
    const int dy = InfoBoxAlignedOffset(nVertAlign, area.Height() - margins.top - margins.bottom, sizeContent.cy);
    layout.rectContent = CRect(CPoint(area.left + margins.left + dx, area.top + margins.top + dy), sizeContent);

    CRect box = layout.rectContent;
    box.InflateRect(margins.left, margins.top, margins.right, margins.bottom);
    // Painting stops at the area's bottom, while measuring reports the full need: content of 150
    // with margins of 10 at top and bottom in an area 100 high measures 170 but is painted 100
    // high.
    if (!bCalcOnly)
        box.bottom = std::min(box.bottom, area.bottom);
    // A stretched box covers the area, so it starts at its edge too.
    if (m_bStretchWidth)
    {
        box.left = std::min(box.left, area.left);
        box.right = std::max(box.right, area.right);
    }
    if (m_bStretchHeight)
    {
        box.top = std::min(box.top, area.top);
        box.bottom = std::max(box.bottom, area.bottom);
    }
    layout.rectBox = box;

    layout.rectText = box;
    layout.rectText.DeflateRect(margins);
    // In a stretched box with centred content the text begins where the content does, not at the
    // box's margin.
    layout.rectText.left = std::max(layout.rectText.left, layout.rectContent.left) + nIconSpace;
    layout.rectStripe = box;
    if (m_bStripeOnLeft)
    {
        layout.rectText.left += nStripe;
        layout.rectStripe.right = box.left + nStripe;
    }
    else
    {
        layout.rectText.right -= nStripe;
        layout.rectStripe.left = box.right - nStripe;
    }
    if (nStripe == 0)
        layout.rectStripe.SetRectEmpty();
}

// --- drawing ---------------------------------------------------------------------------------------

void CZUVIInfoBoxRenderer::DrawBackground(const Layout& layout, CDC* pDC)
{
    const int nRadius = InfoBoxScaled(10);
    // A rounded box without a background gets no shadow.
    if (m_bDropShadow && !(m_bRoundedCorners && layout.clrBackground == COLORREF(-1)))
    {
        CRect rectShadow = layout.rectBox;
        int nDepth = layout.nShadowDepth;
        if (m_bRoundedCorners)
        {
            rectShadow.right -= nRadius;
            rectShadow.bottom -= nRadius;
            nDepth += nRadius * 5 / 4;
        }
        CZUVIDrawManager(*pDC).DrawShadow(rectShadow, nDepth, 100, 75);
    }
    if (layout.clrBackground != COLORREF(-1))
        pDC->FillSolidRect(layout.rectBox, layout.clrBackground);
    if (!layout.rectStripe.IsRectEmpty())
        pDC->FillSolidRect(layout.rectStripe, m_clrStripe);
}

void CZUVIInfoBoxRenderer::DrawIcon(const Layout& layout, CDC* pDC, HICON hIcon)
{
    if (layout.sizeIcon.cx < 1)
        return;
    const int x = layout.rectContent.left;
    // A caption taller than the icon has the icon centred on it: 40 against 32 moves it down by 4.
    // A taller icon starts at the content's top.
    const int y = layout.rectContent.top + std::max(0, int(layout.nCaptionHeight - layout.sizeIcon.cy) / 2);
    if (m_nImageIndex >= 0)
        m_IconImages.Draw(pDC, CRect(CPoint(x, y), layout.sizeIcon), m_nImageIndex);
    else
        ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, layout.sizeIcon.cx, layout.sizeIcon.cy, 0, nullptr, DI_NORMAL);
}

void CZUVIInfoBoxRenderer::DrawExpandGlyph(Layout& layout, CDC* pDC)
{
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    const int nInset = InfoBoxScaled(3);
    const CSize sizeSquare(sizeGlyph.cx + 2 * nInset, sizeGlyph.cy + nInset);
    const int nRight = (m_bStripeOnLeft ? layout.rectBox.right : layout.rectStripe.left) - nInset;
    m_rectExpandGlyph =
        CRect(CPoint(nRight - sizeSquare.cx, layout.rectBox.bottom - nInset - sizeSquare.cy), sizeSquare);
    // Covers the end of the text that was already painted there.
    if (layout.clrBackground != COLORREF(-1))
        pDC->FillSolidRect(m_rectExpandGlyph, layout.clrBackground);
    int nVariant = CZUVIMenuGlyphSet::Plain;
    if (layout.clrBackground != COLORREF(-1) && CZUVIDrawManager::IsDarkColor(layout.clrBackground))
        nVariant = CZUVIMenuGlyphSet::White;
    else if (CZUVIVisualManager::GetCurrentManager()->IsDarkTheme())
        nVariant = CZUVIMenuGlyphSet::Black;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDownLarge, m_rectExpandGlyph, nVariant);
    // A right-aligned link would lie under the glyph, so it moves aside. This also shifts its
    // click area and is the reason the link is painted after the glyph.
    if (m_nHorzAlign == 2)
        m_rectLink.OffsetRect(-sizeSquare.cx, 0);
}

void CZUVIInfoBoxRenderer::DrawBox(Layout& layout, CDC* pDC, const CString& strText, const CString& strCaption,
                                   HICON hIcon)
{
    const int nRadius = InfoBoxScaled(10);
    CZUVIClipSelector roundClip(*pDC);
    if (m_bRoundedCorners)
    {
        CRgn region;
        // The region leaves out its right and bottom edges, hence the extra pixel that keeps the
        // border inside the clip.
        region.CreateRoundRectRgn(layout.rectBox.left, layout.rectBox.top, layout.rectBox.right + 1,
                                  layout.rectBox.bottom + 1, nRadius, nRadius);
        roundClip.Select(&region, RGN_AND);
    }
    // Background first, then icon, border and texts, since each step paints over the ones before.
    DrawBackground(layout, pDC);

    CZUVITextColorSelector textColor(*pDC, layout.clrText);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    DrawIcon(layout, pDC, hIcon);

    if (layout.clrBorder != COLORREF(-1))
    {
        if (m_bRoundedCorners)
        {
            CZUVIPenSelector pen(*pDC, layout.clrBorder);
            // RoundRect fills its inside with the current brush; a hollow one keeps the background
            // and icon already there.
            CZUVIBrushSelector brush(*pDC, ::GetStockObject(HOLLOW_BRUSH));
            pDC->RoundRect(layout.rectBox, CPoint(nRadius, nRadius));
        }
        else
        {
            pDC->Draw3dRect(layout.rectBox, layout.clrBorder, layout.clrBorder);
        }
    }

    const UINT nAlign = TextAlignment();
    CRect rectMain = layout.rectText;
    // The text gets what the caption above and the link below leave over.
    rectMain.top += layout.nCaptionBlock;
    rectMain.bottom -= layout.nLinkHeight;
    pDC->DrawText(strText, rectMain, kInfoBoxTextFormat | DT_END_ELLIPSIS | nAlign);
    // Measured again without the ellipsis to learn the full height: text needing 60 in a room of
    // 45 counts as cut.
    m_bTruncated =
        MeasureInfoBoxText(pDC, strText, rectMain.Width(), kInfoBoxTextFormat | nAlign).cy > rectMain.Height();

    if (!strCaption.IsEmpty())
    {
        CZUVIObjectSelector captionFont(*pDC, CaptionFont());
        // The caption uses its own colour if one is set, otherwise that of the text.
        CZUVITextColorSelector captionColor(*pDC, m_clrCaption != ColorUnset ? m_clrCaption : layout.clrText);
        CRect rectCaption = layout.rectText;
        rectCaption.bottom = rectCaption.top + layout.nCaptionHeight;
        pDC->DrawText(strCaption, rectCaption, DT_SINGLELINE | DT_END_ELLIPSIS | nAlign);
    }

    if (!m_strLinkText.IsEmpty())
    {
        // A link wider than the text area is narrowed to it.
        const int nWidth = std::min(int(layout.rectText.Width()), int(layout.sizeLink.cx));
        const int nLeft = layout.rectText.left +
                          InfoBoxAlignedOffset(m_nHorzAlign < 0 ? 6 : m_nHorzAlign, layout.rectText.Width(), nWidth);
        // The link height includes the margin above it, which is added back here: with a link of
        // 16, a margin of 10 and a bottom at 200, the top is 200 - 26 + 10 = 184.
        m_rectLink = CRect(nLeft, layout.rectText.bottom - layout.nLinkHeight + ScaledMargins().top, nLeft + nWidth,
                           layout.rectText.bottom);
    }
    // Has to wait until the text is painted, when it is known whether it was cut.
    if (m_bShowExpandGlyph && m_bTruncated)
        DrawExpandGlyph(layout, pDC);

    if (!m_rectLink.IsRectEmpty())
    {
        CZUVIObjectSelector linkFont(*pDC, LinkFont());
        CZUVITextColorSelector linkColor(*pDC, layout.clrLink);
        CRect rectLink = m_rectLink;
        pDC->DrawText(m_strLinkText, rectLink, kInfoBoxTextFormat | nAlign);
        if (m_bLinkFocused)
        {
            // The frame is widened on a copy, so the click area stays as large as the link itself.
            CRect rectFocus = m_rectLink;
            rectFocus.InflateRect(1, 1);
            pDC->DrawFocusRect(rectFocus);
        }
    }
}
