#pragma once
// What the toolbox tests share: a real click on a tool of a page.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

#include <gtest/gtest.h>

namespace toolboxtest
{
inline void ClickTool(CZUVIToolBoxPage& page, int nTool)
{
    CRect rect = page.GetButton(nTool)->m_rect;
    ASSERT_FALSE(rect.IsRectEmpty());
    page.ClientToScreen(rect);
    ClickAt(rect.CenterPoint());
    PumpFor(100);
}
}  // namespace toolboxtest
