#pragma once
// The library's splitter window. So far it holds the width of its pane borders, which the theme
// reads when it frames the panes.

#include "platform/mfc/Mfc.h"

class CZUVISplitterWnd : public CWnd
{
    DECLARE_DYNCREATE(CZUVISplitterWnd)

public:
    CZUVISplitterWnd() = default;

    // 0 to 2 pixels.
    int GetBorderStyle() const { return m_nBorderStyle; }
    void SetBorderStyle(int nStyle);

protected:
    int m_nBorderStyle = 2;
};
