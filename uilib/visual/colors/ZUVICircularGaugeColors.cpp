/*
 * Sets the brushes of a round gauge from a table of built-in looks or from the current theme.
 * SetTheme hands two tables to SelectLook: a list of pointers to brush members, and rows that hold
 * one entry for each of them. Only position ties an entry to its brush, so a column added or moved
 * in one table needs the same change in the other.
 */
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <iterator>

namespace
{
using RoundColors = CZUVICircularGaugeColors;

// The columns of a built-in look.
constexpr CZUVIBrush RoundColors::*const kCircularColumns[] = {
    &RoundColors::m_brPointer,      &RoundColors::m_brPointerOutline,
    &RoundColors::m_brText,         &RoundColors::m_brFrame,
    &RoundColors::m_brFrameOutline, &RoundColors::m_brFill,
    &RoundColors::m_brCap,          &RoundColors::m_brCapOutline,
    &RoundColors::m_brTickMark,     &RoundColors::m_brTickMarkOutline};

// The row index is the theme id. In row 0, entry 3 belongs to m_brFrame and gives a gradient of
// type 3 from RGB(112, 128, 144) to white. A sixth row could not be reached, since id 5 is taken
// by the theme.
constexpr ZUVIGaugeLookBrush kCircularLooks[][std::size(kCircularColumns)] = {
    {{RGB(0, 191, 255), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), kGaugeLookWhite, 3},
     {RGB(176, 196, 222), 0, 0},
     {RGB(176, 196, 222), kGaugeLookWhite, 3},
     {RGB(176, 196, 222), kGaugeLookWhite, 7},
     {RGB(176, 196, 222), 0, 0},
     {RGB(112, 128, 144), kGaugeLookWhite, 12},
     {RGB(112, 128, 144), 0, 0}},
    {{RGB(128, 128, 128), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(105, 105, 105), kGaugeLookWhite, 3},
     {RGB(128, 128, 128), 0, 0},
     {RGB(192, 192, 192), kGaugeLookWhite, 3},
     {RGB(192, 192, 192), kGaugeLookWhite, 7},
     {RGB(192, 192, 192), 0, 0},
     {RGB(211, 211, 211), kGaugeLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
    {{RGB(139, 69, 19), 0, 0},
     {RGB(128, 0, 0), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(205, 133, 63), RGB(250, 250, 210), 3},
     {RGB(184, 134, 11), 0, 0},
     {RGB(245, 222, 179), kGaugeLookWhite, 3},
     {RGB(222, 184, 135), kGaugeLookWhite, 7},
     {RGB(222, 184, 135), 0, 0},
     {RGB(184, 134, 11), RGB(245, 222, 179), 12},
     {RGB(184, 134, 11), 0, 0}},
    {{RGB(250, 235, 215), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0},
     {RGB(0, 0, 0), RGB(211, 211, 211), 3},
     {RGB(169, 169, 169), 0, 0},
     {RGB(47, 79, 79), 0, 0},
     {RGB(169, 169, 169), kGaugeLookWhite, 7},
     {RGB(169, 169, 169), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0}},
    {{RGB(205, 92, 92), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(105, 105, 105), kGaugeLookWhite, 3},
     {RGB(128, 128, 128), 0, 0},
     {RGB(255, 250, 240), 0, 0},
     {RGB(211, 211, 211), kGaugeLookWhite, 7},
     {RGB(128, 128, 128), 0, 0},
     {RGB(211, 211, 211), kGaugeLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
};
}  // namespace

// The scale band brushes are never set here: by default a round gauge draws no band.
void CZUVICircularGaugeColors::SetTheme(int themeId)
{
    // No column covers this brush, so a value from an earlier theme would outlast a change to a
    // built-in look. It is cleared before SelectLook, because the theme receives the whole set and
    // may fill it.
    m_brFrameInv = CZUVIBrush();
    SelectLook(*this, themeId, &CZUVIVisualManager::GetCircularGaugeColors, kCircularColumns, kCircularLooks);
}
