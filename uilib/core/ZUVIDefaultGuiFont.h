#pragma once
// The default GUI font as the global data keeps it beside the library's fonts: the LOGFONT its GUI
// fonts derive from, refreshed whenever the library's fonts are. Kept out of the global data's
// header so that code that needs only this font does not depend on all of it.

#include <windows.h>

// Writable like the global data's other fields.
LOGFONTW& ZUVIDefaultGuiLogFont();
