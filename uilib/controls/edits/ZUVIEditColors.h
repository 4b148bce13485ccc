#pragma once
// The colours an edit (and the IP address control's fields) may take instead of the theme's; -1
// leaves a colour to the theme or the system.

#include <windows.h>

struct CZUVIEditColors
{
    COLORREF clrBackground = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    COLORREF clrPrompt = COLORREF(-1);
    COLORREF clrBorder = COLORREF(-1);
    COLORREF clrBorderFocused = COLORREF(-1);
};
