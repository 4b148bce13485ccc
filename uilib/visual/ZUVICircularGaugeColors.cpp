/*
 * Fills a round gauge's brush set from a fixed table of looks, or lets the current visual manager
 * fill it. A theme id is the row number in the table, and the first id past the table selects the
 * visual manager. Each row holds compact brush records that are turned into real brushes when the
 * theme is set. Brushes that a path does not write keep their earlier values, so a switch between
 * themes does not start from an empty set.
 */
#include "uilib/visual/ZUVICircularGaugeColors.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <array>

namespace
{
// One brush of a built-in look: a plain colour (type 0) or a two-colour gradient.
struct BuiltInBrush
{
    COLORREF first;
    COLORREF second;
    int gradientType;

    // The type decides which fields count: with type 0 the second colour is never read, so the
    // zeros in the table's plain entries are only filler.
    void ApplyTo(CZUVIBrush& brush) const
    {
        if (gradientType == 0)
            brush.SetColor(CZUVIColor(first));
        else
            brush.SetColors(CZUVIColor(first), CZUVIColor(second), gradientType);
    }
};

constexpr COLORREF kLookWhite = RGB(255, 255, 255);

struct BuiltInLook
{
    // The rows of kLooks are initialised by position, so this order and theirs must change
    // together. All members have the same type, so the compiler would not notice a swap. Here the
    // frame comes before its outline.
    BuiltInBrush pointer, pointerOutline, text, frame, frameOutline, fill, cap, capOutline, tickMark, tickMarkOutline;
};

// The row index is the public theme id, so a reordered row changes the look of gauges that use its
// number.
constexpr std::array<BuiltInLook, 5> kLooks{{
    {{RGB(0, 191, 255), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), 0, 0},
     {RGB(112, 128, 144), kLookWhite, 3},
     {RGB(176, 196, 222), 0, 0},
     {RGB(176, 196, 222), kLookWhite, 3},
     {RGB(176, 196, 222), kLookWhite, 7},
     {RGB(176, 196, 222), 0, 0},
     {RGB(112, 128, 144), kLookWhite, 12},
     {RGB(112, 128, 144), 0, 0}},
    {{RGB(128, 128, 128), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(105, 105, 105), kLookWhite, 3},
     {RGB(128, 128, 128), 0, 0},
     {RGB(192, 192, 192), kLookWhite, 3},
     {RGB(192, 192, 192), kLookWhite, 7},
     {RGB(192, 192, 192), 0, 0},
     {RGB(211, 211, 211), kLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
    {{RGB(139, 69, 19), 0, 0},
     {RGB(128, 0, 0), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(205, 133, 63), RGB(250, 250, 210), 3},
     {RGB(184, 134, 11), 0, 0},
     {RGB(245, 222, 179), kLookWhite, 3},
     {RGB(222, 184, 135), kLookWhite, 7},
     {RGB(222, 184, 135), 0, 0},
     {RGB(184, 134, 11), RGB(245, 222, 179), 12},
     {RGB(184, 134, 11), 0, 0}},
    {{RGB(250, 235, 215), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0},
     {RGB(0, 0, 0), RGB(211, 211, 211), 3},
     {RGB(169, 169, 169), 0, 0},
     {RGB(47, 79, 79), 0, 0},
     {RGB(169, 169, 169), kLookWhite, 7},
     {RGB(169, 169, 169), 0, 0},
     {RGB(169, 169, 169), 0, 0},
     {RGB(250, 235, 215), 0, 0}},
    {{RGB(205, 92, 92), 0, 0},
     {RGB(139, 0, 0), 0, 0},
     {RGB(128, 128, 128), 0, 0},
     {RGB(105, 105, 105), kLookWhite, 3},
     {RGB(128, 128, 128), 0, 0},
     {RGB(255, 250, 240), 0, 0},
     {RGB(211, 211, 211), kLookWhite, 7},
     {RGB(128, 128, 128), 0, 0},
     {RGB(211, 211, 211), kLookWhite, 12},
     {RGB(128, 128, 128), 0, 0}},
}};

// Equal to the number of rows in kLooks. It is tested before the table is read, so a sixth row
// would be out of reach under id 5.
constexpr int kThemeFromVisualManager = 5;
}  // namespace

// The scale band brushes are never set here: by default a round gauge draws no band.
void CZUVICircularGaugeColors::SetTheme(int themeId)
{
    // No built-in look has an inverse frame brush, so one left by a visual manager would otherwise
    // outlive the switch to a built-in look.
    m_brFrameInv = CZUVIBrush();
    m_bIsVisualManagerTheme = FALSE;
    if (themeId == kThemeFromVisualManager)
    {
        // The manager writes straight into this object. Without a current manager the other
        // brushes stay as they are, and the flag is set all the same.
        if (CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager())
            pTheme->GetCircularGaugeColors(*this);
        m_bIsVisualManagerTheme = TRUE;
        return;
    }
    // An unknown id keeps the remaining brushes, though the inverse frame brush and the flag have
    // already been reset.
    if (themeId < 0 || themeId >= int(kLooks.size()))
        return;
    const BuiltInLook& look = kLooks[size_t(themeId)];
    look.pointer.ApplyTo(m_brPointer);
    look.pointerOutline.ApplyTo(m_brPointerOutline);
    look.text.ApplyTo(m_brText);
    look.frame.ApplyTo(m_brFrame);
    look.frameOutline.ApplyTo(m_brFrameOutline);
    look.fill.ApplyTo(m_brFill);
    look.cap.ApplyTo(m_brCap);
    look.capOutline.ApplyTo(m_brCapOutline);
    look.tickMark.ApplyTo(m_brTickMark);
    look.tickMarkOutline.ApplyTo(m_brTickMarkOutline);
}
