#pragma once
// Lays out and draws an information panel: a coloured, optionally rounded and shadowed box with an
// icon, a bold caption, a word-wrapped text, an underlined link and, when the text does not fit, an
// expand glyph. It knows no windows: the info box control feeds it, and callers set its members.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIInfoBoxRenderer
{
public:
    // A colour the theme fills; -1 (no colour) means no fill, no border.
    static constexpr COLORREF ColorUnset = 0xFF000000;

    enum CaptionStyle
    {
        CaptionBold = 1,
        CaptionLibraryBold = 2,
    };

    CZUVIInfoBoxRenderer() = default;
    CZUVIInfoBoxRenderer(const CZUVIInfoBoxRenderer&) = delete;
    CZUVIInfoBoxRenderer& operator=(const CZUVIInfoBoxRenderer&) = delete;

    // Deletes the fonts derived from the previous one; the caption line is measured again.
    void SetFont(HFONT hFont);
    // Lays out in rectArea and, unless bCalcOnly, draws; rectResult is the box with its shadow.
    void Draw(CRect& rectResult, CDC* pDC, CRect rectArea, const CString& strText, CString strCaption, HICON hIcon,
              BOOL bCalcOnly, BOOL bPrinting);

    BOOL IsTruncated() const { return m_bTruncated; }
    const CRect& GetExpandGlyphRect() const { return m_rectExpandGlyph; }
    const CRect& GetLinkRect() const { return m_rectLink; }
    // The standard icons; m_nImageIndex picks one.
    CZUVIToolBarImages& GetIconImages() { return m_IconImages; }

    COLORREF m_clrBackground = ColorUnset;
    COLORREF m_clrText = ColorUnset;
    COLORREF m_clrCaption = ColorUnset;
    COLORREF m_clrBorder = ColorUnset;
    COLORREF m_clrLink = ColorUnset;
    // Negative margins mean 10 pixels at 96 DPI.
    CRect m_rectMargins{-1, -1, -1, -1};
    // 0 left, 2 right, 6 centre; the content centres and the text goes left for a negative value.
    int m_nHorzAlign = -1;
    // 0 top, 6 centre (also negative), any other value bottom.
    int m_nVertAlign = -1;
    COLORREF m_clrStripe = COLORREF(-1);
    int m_nStripeWidth = 5;
    BOOL m_bStripeOnLeft = TRUE;
    BOOL m_bDropShadow = FALSE;
    // The standard icon drawn, or -1 for the caller's icon handle.
    int m_nImageIndex = -1;
    BOOL m_bShowExpandGlyph = FALSE;
    int m_nCaptionStyle = CaptionBold;
    BOOL m_bStretchWidth = FALSE;
    BOOL m_bStretchHeight = FALSE;
    BOOL m_bRoundedCorners = FALSE;
    CString m_strLinkText;
    BOOL m_bLinkFocused = FALSE;

protected:
    struct Layout;

    void MeasureLayout(Layout& layout, CDC* pDC, const CString& strText, const CString& strCaption, HICON hIcon,
                       BOOL bCalcOnly);
    void DrawBox(Layout& layout, CDC* pDC, const CString& strText, const CString& strCaption, HICON hIcon);
    void DrawBackground(const Layout& layout, CDC* pDC);
    void DrawIcon(const Layout& layout, CDC* pDC, HICON hIcon);
    void DrawExpandGlyph(Layout& layout, CDC* pDC);
    CSize IconSize(HICON hIcon);
    HFONT ValidFont();
    CFont* CaptionFont();
    CFont* LinkFont();
    CRect ScaledMargins() const;
    UINT TextAlignment() const;

    CZUVIToolBarImages m_IconImages;
    HFONT m_hFont = nullptr;
    CFont m_fontBold;
    CFont m_fontUnderline;
    int m_nCaptionLineHeight = 0;
    BOOL m_bTruncated = FALSE;
    CRect m_rectExpandGlyph;
    CRect m_rectLink;
};
