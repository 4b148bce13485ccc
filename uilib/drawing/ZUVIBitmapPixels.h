#pragma once
// Operations that rewrite the pixels of a whole bitmap in place or make a changed copy of it.
// 32-bit pixels are blue, green, red, alpha with the colours premultiplied by alpha.

#include <windows.h>

// Limits the colour channels of one premultiplied pixel to its alpha, keeping their ratios.
void ClampColorsToAlpha(BYTE* pixel, BYTE alpha);
