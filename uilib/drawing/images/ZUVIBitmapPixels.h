#pragma once
// Operations that rewrite the pixels of a whole bitmap in place or make a changed copy of it.
// 32-bit pixels are blue, green, red, alpha with the colours premultiplied by alpha. A colour
// lookup table holds three planes of 256 bytes: blue, green, red.

#include <windows.h>

// Limits the colour channels of one premultiplied pixel to its alpha, keeping their ratios.
void ClampColorsToAlpha(BYTE* pixel, BYTE alpha);

// The in-place operations skip pixels of the transparent colour (-1: none); on 32-bit bitmaps,
// unless alpha is ignored, they skip fully transparent pixels instead.
BOOL MapBitmapColors(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, const BYTE* colorTable,
                     BOOL byLuminance);
// factor 0 keeps the image, 1 makes it black, 2 white.
BOOL BlendBitmapColors(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, double factor);
BOOL GrayBitmapPixels(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, double factor);
BOOL InvertBitmapColors(HBITMAP bitmap, COLORREF transparentColor);
BOOL AdjustBitmapLightness(HBITMAP bitmap, COLORREF transparentColor, double factor);

// The icon as a new 32-bit bitmap with alpha (the caller owns it), or null. Icons without alpha
// take it from their mask.
HBITMAP IconToBitmap32(HICON icon);
// A new bitmap (the caller owns it) of the bitmap turned by 90 degrees, or null: 24- and 32-bit
// sections keep their depth, other bitmaps come back compatible with the screen.
HBITMAP RotateBitmap90(HBITMAP bitmap, BOOL clockwise);

void InitIdentityColorTable(BYTE* colorTable);
// Tints a lookup table toward the colour: dark entries to dark shades of it, white stays white.
void ColorizeColorTable(BYTE* colorTable, COLORREF color, int percentage);
