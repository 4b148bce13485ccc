/*
 * Gives a linear gauge its brushes, either from a row of a constant table or from the current
 * visual manager. The scheme number doubles as the row index, and the number just past the last
 * row stands for the manager. The chosen row is applied brush by brush to the object's public
 * members, replacing their colours. The flag that marks a set as theme-driven is settled on every
 * call, whichever path is taken.
 */
#include "uilib/visual/ZUVILinearGaugeColors.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <array>

namespace
{
// One brush of a built-in look: a plain colour (type 0) or a two-colour gradient.
struct LinearBuiltInBrush
{
    COLORREF first;
    COLORREF second;
    int gradientType;

    // Type 0 uses the first colour alone; any other value is handed on as the gradient type
    // together with both colours.
    void ApplyTo(CZUVIBrush& brush) const
    {
        if (gradientType == 0)
            brush.SetColor(CZUVIColor(first));
        else
            brush.SetColors(CZUVIColor(first), CZUVIColor(second), gradientType);
    }
};

constexpr COLORREF kLinearWhite = RGB(255, 255, 255);

struct LinearBuiltInLook
{
    // Rows are filled by position, and here the frame's outline comes before the frame, the
    // reverse of the round gauge's table. A row copied from there without swapping the two would
    // still compile, with the colours in the wrong places.
    LinearBuiltInBrush pointer, pointerOutline, text, frameOutline, frame, fill, tickMark, tickMarkOutline;
};

// Rows are found by scheme number, so new looks cannot be put between existing ones without
// renumbering those after them.
constexpr std::array<LinearBuiltInLook, 5> kLinearLooks{{
    {{RGB(0, 191, 255), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(187, 202, 224), 0, 0},
     {RGB(228, 234, 243), 0, 0},
     {RGB(201, 214, 232), RGB(228, 234, 243), 3},
     {RGB(201, 214, 232), kLinearWhite, 12},
     {RGB(112, 128, 144), 0, 0}},
    {{RGB(128, 128, 128), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(192, 192, 192), 0, 0},
     {RGB(211, 211, 211), kLinearWhite, 3},
     {RGB(220, 220, 220), kLinearWhite, 3},
     {RGB(211, 211, 211), kLinearWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
    {{RGB(139, 69, 19), 0, 0},
     {RGB(128, 0, 0), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(218, 165, 32), 0, 0},
     {RGB(238, 232, 170), RGB(250, 250, 210), 3},
     {RGB(245, 222, 179), kLinearWhite, 3},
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
     {RGB(230, 230, 250), kLinearWhite, 3},
     {RGB(255, 250, 240), 0, 0},
     {RGB(211, 211, 211), kLinearWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
}};

// Must stay outside the table's index range, because it is compared first and would hide a row
// with the same number.
constexpr int kLinearSchemeFromVisualManager = 5;
}  // namespace

void CZUVILinearGaugeColors::SetScheme(int scheme)
{
    // Cleared before any early return, so a set that once followed the theme stops doing so even
    // when the new scheme is unknown.
    m_bIsVisualManagerTheme = FALSE;
    if (scheme == kLinearSchemeFromVisualManager)
    {
        // With no current manager the brushes keep their earlier values.
        if (CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager())
            pTheme->GetLinearGaugeColors(*this);
        m_bIsVisualManagerTheme = TRUE;
        return;
    }
    // The range is checked on the signed value, before the cast to size_t could turn a negative
    // scheme into a huge index.
    if (scheme < 0 || scheme >= int(kLinearLooks.size()))
        return;
    const LinearBuiltInLook& look = kLinearLooks[size_t(scheme)];
    look.pointer.ApplyTo(m_brPointer);
    look.pointerOutline.ApplyTo(m_brPointerOutline);
    look.text.ApplyTo(m_brText);
    look.frameOutline.ApplyTo(m_brFrameOutline);
    look.frame.ApplyTo(m_brFrame);
    look.fill.ApplyTo(m_brFill);
    look.tickMark.ApplyTo(m_brTickMark);
    look.tickMarkOutline.ApplyTo(m_brTickMarkOutline);
}
