#pragma once
// The ribbon bar sets its glass flags and caption height only in its layout under desktop
// composition, which this desktop lacks; an explicit instantiation may name private members, so the
// theme tests reach them that way.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

namespace ribbonglass
{
template <typename Tag, typename Tag::Type pMember>
struct Reach
{
    friend typename Tag::Type MemberOf(Tag) { return pMember; }
};
struct GlassActive
{
    using Type = BOOL CZUVIRibbonBar::*;
    friend Type MemberOf(GlassActive);
};
struct TabRowOnGlass
{
    using Type = BOOL CZUVIRibbonBar::*;
    friend Type MemberOf(TabRowOnGlass);
};
struct CaptionHeight
{
    using Type = int CZUVIRibbonBar::*;
    friend Type MemberOf(CaptionHeight);
};
template struct Reach<GlassActive, &CZUVIRibbonBar::m_bGlassActive>;
template struct Reach<TabRowOnGlass, &CZUVIRibbonBar::m_bTabRowOnGlass>;
template struct Reach<CaptionHeight, &CZUVIRibbonBar::m_nCaptionHeight>;

// The bar as its layout leaves it with glass over the caption (and over the tab row).
inline void PutOnGlass(CZUVIRibbonBar& bar, BOOL bGlass, BOOL bTabRow, int nCaptionHeight)
{
    bar.*MemberOf(GlassActive{}) = bGlass;
    bar.*MemberOf(TabRowOnGlass{}) = bTabRow;
    bar.*MemberOf(CaptionHeight{}) = nCaptionHeight;
}
}  // namespace ribbonglass
