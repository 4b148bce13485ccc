#pragma once
// What the colour sets of the round and the linear gauge share: the brushes both draw with, the
// flag of a set taken from the current theme, and the choice of a look: the theme's, or a row of
// built-in brushes.

#include "uilib/graphics/resources/ZUVIBrush.h"

#include <cstddef>

// One brush of a built-in look: a plain colour (type 0) or a two-colour gradient.
struct ZUVIGaugeLookBrush
{
    COLORREF first;
    COLORREF second;
    int gradientType;
};

constexpr COLORREF kGaugeLookWhite = RGB(255, 255, 255);

class CZUVIGaugeLookColors
{
public:
    CZUVIBrush m_brPointer;
    CZUVIBrush m_brPointerOutline;
    CZUVIBrush m_brScale;
    CZUVIBrush m_brScaleOutline;
    CZUVIBrush m_brText;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brFrameOutline;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brTickMark;
    CZUVIBrush m_brTickMarkOutline;
    // The set came from the current theme and follows its changes.
    BOOL m_bIsVisualManagerTheme = FALSE;

protected:
    static constexpr int kLookFromTheme = 5;

    // The theme's look hands the set to the current theme; a built-in look fills the brush of each
    // column from its row; any other look changes nothing. The scale band brushes are never set
    // from a row.
    template <class TColors, class TTheme, size_t Columns, size_t Looks>
    static void SelectLook(TColors& colors, int look, void (TTheme::*fromTheme)(TColors&),
                           CZUVIBrush TColors::*const (&columns)[Columns],
                           const ZUVIGaugeLookBrush (&rows)[Looks][Columns])
    {
        colors.m_bIsVisualManagerTheme = FALSE;
        if (look == kLookFromTheme)
        {
            if (TTheme* pTheme = TTheme::GetCurrentManager())
                (pTheme->*fromTheme)(colors);
            colors.m_bIsVisualManagerTheme = TRUE;
            return;
        }
        if (look < 0 || look >= int(Looks))
            return;
        for (size_t i = 0; i < Columns; ++i)
            Apply(rows[look][i], colors.*columns[i]);
    }

private:
    static void Apply(const ZUVIGaugeLookBrush& source, CZUVIBrush& brush)
    {
        if (source.gradientType == 0)
            brush.SetColor(CZUVIColor(source.first));
        else
            brush.SetColors(CZUVIColor(source.first), CZUVIColor(source.second), source.gradientType);
    }
};
