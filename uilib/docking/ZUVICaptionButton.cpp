/*
 * Measures a caption button and picks its glyph from its hit code. The size is common to all
 * buttons, because it comes from the shared glyph set, the static margins and the current theme; a
 * button itself adds just its origin and its hidden flag.
 */
#include "uilib/docking/ZUVICaptionButton.h"

#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVICaptionButton, CObject)

int CZUVICaptionButton::m_nButtonMargin = 4;
int CZUVICaptionButton::m_nButtonMarginVert = 4;

namespace
{
// Hit codes that have a glyph; another code, such as the 0 of the default constructor, gets -1.
enum CaptionHit : UINT
{
    HitMaximize = 8,
    HitPin = 9,
    HitClose = 19,
    HitFloatingClose = 20,
    HitBack = 23,
    HitForward = 24,
    HitMenu = 25,
    HitFrameMaximize = 26,
    HitFrameMinimize = 27,
};
}  // namespace

CZUVICaptionButton::CZUVICaptionButton(UINT nHit, int nSecondValue) : m_nHit(nHit), m_nSecondValue(nSecondValue)
{
    // The margins are static, so each new button sets them again for all buttons; until the first
    // one is made they are an unscaled 4.
    m_nButtonMargin = ZUVIGlobalUtils.ScaleForDpi(4);
    m_nButtonMarginVert = ZUVIGlobalUtils.ScaleForDpi(4);
}

CSize CZUVICaptionButton::GetSize()
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    const CSize extra = CZUVIVisualManager::GetCurrentManager()->GetCaptionButtonExtraSize();
    // The margin counts on both sides: a glyph 9 wide with margin 4 and no extra gives 17.
    return CSize(glyph.cx + 2 * m_nButtonMargin + extra.cx, glyph.cy + 2 * m_nButtonMarginVert + extra.cy);
}

CRect CZUVICaptionButton::GetRect() const
{
    // A hidden button keeps its origin but has no area, so no point hits it.
    const CSize size = m_bHidden ? CSize(0, 0) : GetSize();
    return CRect(m_ptOrigin, size);
}

int CZUVICaptionButton::GetGlyphIndex(BOOL bFlagA, BOOL bFlagB) const
{
    using G = CZUVIMenuGlyphSet;
    switch (m_nHit)
    {
    case HitMaximize:
        // The first flag chooses sideways or vertical arrows, the second the direction: both set
        // give the left arrow, both clear the up arrow.
        if (bFlagA)
            return bFlagB ? G::ArrowLeft : G::ArrowRight;
        return bFlagB ? G::ArrowDownLarge : G::ArrowUp;
    case HitPin:
        return bFlagB ? G::Pin : G::Pinned;
    case HitClose:
    case HitFloatingClose:
        return G::Close;
    case HitBack:
        return G::BlockArrowLeft;
    case HitForward:
        return G::BlockArrowRight;
    case HitMenu:
        return G::ArrowDownLarge;
    case HitFrameMaximize:
        return G::Maximize;
    case HitFrameMinimize:
        return G::Restore;  // cell 4 of the sheet
    default:
        return -1;
    }
}
