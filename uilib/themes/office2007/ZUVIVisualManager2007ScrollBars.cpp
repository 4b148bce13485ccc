// How the Office 2007 theme paints the library's own scroll bars from its SB_ skins: the "_1"
// images for bars in the alternate style, the "_2" images for every other bar.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

namespace
{
// The grip is painted only where the thumb exceeds its image by more than this in both directions:
// a 9-pixel grip needs 14 pixels, as 9 < 14 - 4 holds while 9 < 13 - 4 does not.
constexpr int kScrollGripMargin = 4;

// A null bar counts as not alternate, so the drawing methods can be called without a control
// object.
BOOL Office2007AlternateScrollBar(const CZUVIScrollBar* pScrollBar)
{
    return pScrollBar != nullptr && pScrollBar->m_nVisualStyle == CZUVIScrollBar::StyleThemedAlternate;
}

// Newer skins leave a pixel of track visible on both long sides of the thumb and buttons.
void Office2007ShrinkAcross(CRect& rect, BOOL bHorizontal)
{
    if (bHorizontal)
        rect.DeflateRect(0, 1);
    else
        rect.DeflateRect(1, 0);
}
}  // namespace

// The first index is the direction, 0 horizontal and 1 vertical; the second is the image set.
// ReadScrollBarSection fills the arrays in the same layout, so the two must change together.
CZUVIControlRenderer& CZUVIVisualManager2007::ScrollBarSkin(CZUVIControlRenderer (&skins)[2][2],
                                                            const CZUVIScrollBar* pScrollBar, BOOL bHorizontal)
{
    return skins[bHorizontal ? 0 : 1][Office2007AlternateScrollBar(pScrollBar) ? 0 : 1];
}

BOOL CZUVIVisualManager2007::IsOwnerDrawnScrollBar()
{
    return IsStyleInForce();
}

void CZUVIVisualManager2007::OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect,
                                                       BOOL bHorizontal, BOOL, BOOL bPressed, BOOL, BOOL)
{
    if (IsStyleInForce())
        ScrollBarSkin(m_rndScrollBarBack, pScrollBar, bHorizontal).Draw(pDC, rect, bPressed ? 1 : 0);
}

void CZUVIVisualManager2007::OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                  BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return;
    // The track goes down first over the whole rectangle, because the thumb may not cover all of
    // it and a disabled bar shows nothing else.
    ScrollBarSkin(m_rndScrollBarBack, pScrollBar, bHorizontal).Draw(pDC, rect, 0);
    if (bDisabled)
        return;
    // ParseStyleVersion multiplies a one-digit TYPE by ten, so a document with TYPE 2 also passes
    // this test.
    if (m_nType >= 20)
        Office2007ShrinkAcross(rect, bHorizontal);
    // Pressed wins over hot. The button images order their rows differently, with an extra one for
    // an active bar.
    const UINT row = bPressed ? 2 : bHot ? 1 : 0;
    ScrollBarSkin(m_rndScrollBarThumbBack, pScrollBar, bHorizontal).Draw(pDC, rect, row);
    CZUVIControlRenderer& grip = ScrollBarSkin(m_rndScrollBarThumbIcon, pScrollBar, bHorizontal);
    const CSize gripSize = grip.GetParams().m_rectImage.Size();
    if (gripSize.cx < rect.Width() - kScrollGripMargin && gripSize.cy < rect.Height() - kScrollGripMargin)
    {
        // The thumb is already painted, so this shift moves the grip alone.
        rect.OffsetRect(1, 1);
        grip.FillInteriorEx(pDC, rect, 1, 1, row);
    }
}

void CZUVIVisualManager2007::OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                   BOOL bHot, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return;
    ScrollBarSkin(m_rndScrollBarBack, pScrollBar, bHorizontal).Draw(pDC, rect, 0);
    if (!bDisabled)
    {
        // The face is shrunk in a copy, because the arrow below is still drawn in the full
        // rectangle.
        CRect button = rect;
        if (m_nType >= 20)
            Office2007ShrinkAcross(button, bHorizontal);
        const BOOL active = pScrollBar != nullptr && pScrollBar->IsActive();
        // The first state that holds decides: a button both hot and pressed takes row 3, and an
        // idle button of an active bar takes row 1.
        const UINT row = bPressed ? 3 : bHot ? 2 : active ? 1 : 0;
        ScrollBarSkin(m_rndScrollBarItem, pScrollBar, bHorizontal).Draw(pDC, button, row);
    }
    const int glyph = bHorizontal ? (bFirst ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall)
                                  : (bFirst ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge);
    int variant = bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Black;
    // The black scheme's alternate bars are dark: their arrows are drawn light.
    if (!bDisabled && m_nStyleScheme == VS2007_ObsidianBlack && Office2007AlternateScrollBar(pScrollBar))
        variant = CZUVIMenuGlyphSet::Silver;
    CZUVIMenuGlyphSet::Draw(pDC, glyph, rect, variant);
}
