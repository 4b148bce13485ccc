/*
 * Sets the brushes of a linear gauge in the same way as the round gauge's set does, through
 * SelectLook in the shared base. The member list and the rows are matched by position alone. Here
 * the frame outline stands before the frame, the reverse of the round gauge's order, so rows
 * cannot be copied between the two tables unchanged.
 */
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <iterator>

namespace
{
using LinearColors = CZUVILinearGaugeColors;

// The columns of a built-in look.
constexpr CZUVIBrush LinearColors::*const kLinearColumns[] = {
    &LinearColors::m_brPointer,      &LinearColors::m_brPointerOutline, &LinearColors::m_brText,
    &LinearColors::m_brFrameOutline, &LinearColors::m_brFrame,          &LinearColors::m_brFill,
    &LinearColors::m_brTickMark,     &LinearColors::m_brTickMarkOutline};

// In row 2, entry 4 belongs to m_brFrame and runs from RGB(238, 232, 170) to RGB(250, 250, 210)
// with type 3. Entries of type 0 ignore their second colour.
constexpr ZUVIGaugeLookBrush kLinearLooks[][std::size(kLinearColumns)] = {
    {{RGB(0, 191, 255), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(187, 202, 224), 0, 0},
     {RGB(228, 234, 243), 0, 0},
     {RGB(201, 214, 232), RGB(228, 234, 243), 3},
     {RGB(201, 214, 232), kGaugeLookWhite, 12},
     {RGB(112, 128, 144), 0, 0}},
    {{RGB(128, 128, 128), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(192, 192, 192), 0, 0},
     {RGB(211, 211, 211), kGaugeLookWhite, 3},
     {RGB(220, 220, 220), kGaugeLookWhite, 3},
     {RGB(211, 211, 211), kGaugeLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
    {{RGB(139, 69, 19), 0, 0},
     {RGB(128, 0, 0), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(218, 165, 32), 0, 0},
     {RGB(238, 232, 170), RGB(250, 250, 210), 3},
     {RGB(245, 222, 179), kGaugeLookWhite, 3},
     {RGB(218, 165, 32), RGB(245, 222, 179), 12},
     {RGB(218, 165, 32), 0, 0}},
    {{RGB(250, 235, 215), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(0, 0, 0), RGB(211, 211, 211), 3},
     {RGB(47, 79, 79), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0}},
    {{RGB(205, 92, 92), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(211, 211, 211), 0, 0},
     {RGB(230, 230, 250), kGaugeLookWhite, 3},
     {RGB(255, 250, 240), 0, 0},
     {RGB(211, 211, 211), kGaugeLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
};
}  // namespace

void CZUVILinearGaugeColors::SetScheme(int scheme)
{
    // A scheme outside 0 to 5, such as 9, keeps the brushes but still clears
    // m_bIsVisualManagerTheme.
    SelectLook(*this, scheme, &CZUVIVisualManager::GetLinearGaugeColors, kLinearColumns, kLinearLooks);
}
