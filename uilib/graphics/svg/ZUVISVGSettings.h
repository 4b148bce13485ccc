#pragma once
// Enumerated presentation settings of SVG documents, compared exactly as written. Stroke values are
// numbered as the stroke style numbers them (caps: 0 flat, 1 square, 2 round; joins: 0 miter,
// 1 bevel, 2 round, 3 miter or bevel); font values as the text format does.

#include "platform/mfc/Mfc.h"

#include <vector>

int ParseSVGLineCap(const CString& text);
int ParseSVGLineJoin(const CString& text);
// Dash lists in real drawings hold a handful of entries; each entry costs every paint that carries
// the list, so longer lists are cut to this many.
constexpr int kMaxSVGDashes = 256;
// What the entries of a dash list may take: a list's text longer than this is read only up to
// its last separator within it (bCut set), so that no element scans a huge value.
constexpr int kMaxSVGDashText = 16 * kMaxSVGDashes;
CString TakeSVGDashListText(const CString& text, BOOL& bCut);
// The dash lengths, at most kMaxSVGDashes read (bCut set when more were given); a text that
// starts with no number ("none") gives a solid line.
std::vector<double> ParseSVGDashArray(const CString& text, BOOL& bCut);
double ParseSVGDashOffset(const CString& text);
// A miter limit is at least 1; anything else keeps the current value.
double ParseSVGMiterLimit(const CString& text, double dblCurrent);

// Each of these changes the value only when the text asks for a change ("inherit" never does).
void ParseSVGFontWeight(const CString& text, int& nWeight);
void ParseSVGFontStyle(const CString& text, int& nStyle);
void ParseSVGTextDecoration(const CString& text, BOOL& bUnderline, BOOL& bStrikethrough);
void ParseSVGTextAnchor(const CString& text, int& nAlignment);

BOOL IsSVGEvenOddRule(const CString& text);
// "visibility": 0 hidden (or collapse), 1 visible, else nDefault (not given, or inherit).
int ParseSVGVisibility(const CString& text, int nDefault);
// "display": 0 none, 1 any other value, else nDefault (not given, or inherit).
int ParseSVGDisplay(const CString& text, int nDefault);
BOOL IsSVGUserSpaceUnits(const CString& text);
// 0 pad, 1 repeat, 2 reflect.
int ParseSVGSpreadMethod(const CString& text);
BOOL IsSVGNonUniformAspect(const CString& text);
// Where a uniformly scaled viewBox sits in its viewport: 0, .5 or 1 of the room left on each axis
// (the middle by default), and whether it fills the viewport ("slice") rather than fits in it.
struct ZUVISVGAspect
{
    double alignX = .5;
    double alignY = .5;
    BOOL bSlice = FALSE;
};
ZUVISVGAspect ParseSVGAspect(const CString& text);
