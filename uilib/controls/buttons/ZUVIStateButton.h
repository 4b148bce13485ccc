#pragma once
// The state of a small button that the theme paints in three looks: hot, pressed and selected.

#include "platform/mfc/Mfc.h"

struct CZUVIStateButton
{
    BOOL m_bHighlighted = FALSE;
    BOOL m_bPressed = FALSE;
    BOOL m_bSelected = FALSE;
    BOOL m_bDisabled = FALSE;
};
