#include "uilib/frames/ZUVITabWnd.h"

IMPLEMENT_DYNCREATE(CZUVITabWnd, CZUVIBaseTabWnd)

BOOL CZUVITabWnd::ModifyTabStyle(int nStyle)
{
    m_bFlat = nStyle == STYLE_FLAT || nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    m_bStyle4 = nStyle == STYLE_OVERLAPPED_HOT;
    m_bStyle5 = nStyle == STYLE_OVERLAPPED;
    m_bStyle6or7 = nStyle == STYLE_ROUNDED || nStyle == STYLE_ROUNDED_SCROLLED;
    m_bStyle8 = nStyle == STYLE_INDICATOR_BAND;
    m_bStyle9 = nStyle == STYLE_PAGE_INDICATORS;
    m_bStyle10 = nStyle == STYLE_UNDERLINE;
    return TRUE;
}
