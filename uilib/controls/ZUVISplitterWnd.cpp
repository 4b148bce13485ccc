/*
 * Keeps the pane border width within 0 to 2: 5 becomes 2, -1 becomes 0.
 */
#include "uilib/controls/ZUVISplitterWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVISplitterWnd, CWnd)

void CZUVISplitterWnd::SetBorderStyle(int nStyle)
{
    m_nBorderStyle = std::clamp(nStyle, 0, 2);
}
