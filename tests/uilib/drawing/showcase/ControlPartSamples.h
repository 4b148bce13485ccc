#pragma once
// The showcase's samples of control parts: tab strips, a ribbon category, a grid, a scroll bar and a
// slider, a tasks pane group, a tooltip and a progress bar, each painted by the current theme from
// minimal control objects under its own label.

#include "platform/mfc/Mfc.h"

namespace showcase
{
// A sample's caption, in the window-text colour.
void Label(CDC& dc, int x, int y, LPCTSTR text);
// Paints every control-part sample in the area that starts at the top edge given.
void DrawControlParts(CDC& dc, int top);
}  // namespace showcase
