/*
 * Turns the colour, opacity and paint texts of SVG into values. ParseSVGPaint settles the paint
 * keywords and references first and leaves the rest to ParseSVGColor, which takes hex digits
 * directly and otherwise tries the functional forms, the named colours and the system colours in
 * that order. Those helpers report a miss with FALSE so that the next one gets its turn. An empty
 * colour marks failure, and ParseSVGPaint reads it as a paint left unchanged.
 */
#include "uilib/graphics/svg/ZUVISVGColorParser.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/types/ZUVINamedColors.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdio>

namespace
{
CZUVIColor OpaqueColor(COLORREF color)
{
    return CZUVIColor(color, 1.);
}

// "#rgb", "#rgba", "#rrggbb" and "#rrggbbaa".
CZUVIColor ParseHexColor(const CString& digits)
{
    CString full = digits;
    // Short forms double each digit, so "f80" becomes "ff8800" and then gets "ff" as its alpha.
    if (digits.GetLength() == 3 || digits.GetLength() == 4)
    {
        full.Empty();
        for (int i = 0; i < digits.GetLength(); i++)
        {
            full += digits[i];
            full += digits[i];
        }
    }
    if (full.GetLength() == 6)
        full += L"ff";
    // Any other length gives opaque black, not the empty colour, so a caller sees it as a colour
    // that was read.
    if (full.GetLength() != 8)
        return CZUVIColor(0., 0., 0., 1.);
    unsigned int red = 0;
    unsigned int green = 0;
    unsigned int blue = 0;
    unsigned int alpha = 255;  // digits that do not scan leave opaque black, as without alpha
    swscanf(full.GetString(), L"%2x%2x%2x%2x", &red, &green, &blue, &alpha);
    return CZUVIColor(red / 255., green / 255., blue / 255., alpha / 255.);
}

double ColorAlpha(const CStringArray& tokens)
{
    return tokens.GetSize() == 4 ? ParseSVGOpacity(tokens[3], 1.) : 1.;
}

CZUVIColor RGBFunctionColor(const CStringArray& tokens)
{
    const auto channel = [&](int i) { return (ParseColorComponent(tokens[i]) & 0xFF) / 255.; };
    return CZUVIColor(channel(0), channel(1), channel(2), ColorAlpha(tokens));
}

// Saturation and lightness are kept to 0..1: beyond it the conversion's byte arithmetic overflows.
CZUVIColor HSLFunctionColor(const CStringArray& tokens)
{
    double hue = ParseNumber(tokens[0], 0.);
    if (hue > 0. && hue < 1.)
        hue *= 100.;
    // A hue is an angle: any turn, backwards too, lands on the colour wheel.
    hue = std::fmod(hue, 360.);
    // fmod keeps the sign of its input: -30 stays -30 here and becomes 330.
    if (hue < 0.)
        hue += 360.;
    const auto fraction = [&](int i)
    {
        double value = ParseNumber(tokens[i], 0.);
        // Above 1 the number counts as a percentage: 50 gives .5, while .5 is taken as it is.
        if (value > 1.)
            value *= .01;
        return std::clamp(value, 0., 1.);
    };
    // The tokens run hue, saturation, lightness, but lightness is passed ahead of saturation.
    const COLORREF color = CZUVIDrawManager::HSLToRGBDegrees(float(hue), float(fraction(2)), float(fraction(1)));
    return CZUVIColor(color, ColorAlpha(tokens));
}

BOOL ParseFunctionalColor(const CString& text, CZUVIColor& color)
{
    int nameLength = 0;
    // The four-letter names go first: "rgba" also begins with "rgb", and a length of 3 would leave
    // its "a" in the text to be split.
    if (text.Left(4) == L"rgba" || text.Left(4) == L"hsla")
        nameLength = 4;
    else if (text.Left(3) == L"rgb" || text.Left(3) == L"hsl")
        nameLength = 3;
    else
        return FALSE;
    // Either name takes three components and an optional alpha, after commas or after a "/".
    CStringArray tokens;
    const int nCount = SplitNumbers(text.Mid(nameLength), tokens, L",()/");
    // The colour functions index tokens 0 to 2 unchecked, so this count is what keeps them in
    // range.
    if (nCount != 3 && nCount != 4)
        return FALSE;
    color = text[0] == L'r' ? RGBFunctionColor(tokens) : HSLFunctionColor(tokens);
    return TRUE;
}

BOOL ParseNamedColor(CString text, CZUVIColor& color)
{
    // The text is a by-value copy, so the caller's string keeps its spelling for the system
    // colours tried next.
    text.Replace(L"grey", L"gray");
    COLORREF named = 0;
    if (!ZUVIFindNamedColor(text.GetString(), named))
        return FALSE;
    color = OpaqueColor(named);
    return TRUE;
}

BOOL ParseSystemColor(CString text, CZUVIColor& color)
{
    static const struct
    {
        LPCWSTR name;
        int index;
    } systemColors[] = {
        {L"ACTIVEBORDER", 10},
        {L"ACTIVECAPTION", 2},
        {L"APPWORKSPACE", 12},
        {L"BACKGROUND", 1},
        {L"BUTTONFACE", 15},
        {L"BUTTONHIGHLIGHT", 20},
        {L"BUTTONSHADOW", 16},
        {L"BUTTONTEXT", 18},
        {L"CAPTIONTEXT", 9},
        {L"GRAYTEXT", 17},
        {L"HIGHLIGHT", 13},
        {L"HIGHLIGHTTEXT", 14},
        {L"INACTIVEBORDER", 11},
        {L"INACTIVECAPTION", 3},
        {L"INACTIVECAPTIONTEXT", 19},
        {L"INFOBACKGROUND", 24},
        {L"INFOTEXT", 23},
        {L"WINDOW", 5},
        {L"MENU", 4},
        {L"MENUTEXT", 7},
        {L"SCROLLBAR", 0},
        {L"THREEDDARKSHADOW", 21},
        {L"THREEDFACE", 15},
        {L"THREEDHIGHLIGHT", 20},
        {L"THREEDLIGHTSHADOW", 22},
        {L"THREEDSHADOW", 16},
        {L"WINDOWTEXT", 8},
    };
    // The table is in capitals while ParseSVGColor hands over lower case.
    text.MakeUpper();
    for (const auto& entry : systemColors)
    {
        if (text == entry.name)
        {
            // The colour is looked up when the text is parsed, so a later change of the system
            // colours does not reach a value already returned.
            color = OpaqueColor(::GetSysColor(entry.index));
            return TRUE;
        }
    }
    return FALSE;
}
}  // namespace

int ParseColorComponent(const CString& text)
{
    const double value = ParseNumber(text, 0.);
    // A percentage is cut to a whole number, so "50%" gives 127.5 and then 127.
    if (text.Find(L'%') >= 0)
        return int(std::clamp(value * 255. / 100., 0., 255.));
    // Converting a double that int cannot hold is undefined, hence the clamp; a plain number is
    // not limited to 0..255 here.
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

CZUVIColor ParseSVGColor(const CString& text)
{
    CString color = TrimWhiteSpace(text);
    // The prefixes and names compared below are in lower case.
    color.MakeLower();
    if (color.IsEmpty() || color == L"none")
        return CZUVIColor();
    if (color[0] == L'#')
        return ParseHexColor(color.Mid(1));
    CZUVIColor parsed;
    if (ParseFunctionalColor(color, parsed) || ParseNamedColor(color, parsed) || ParseSystemColor(color, parsed))
        return parsed;
    return CZUVIColor();
}

double ParseSVGOpacity(const CString& text, double dblDefault)
{
    // "50%" gives .5 and "0.5" stays .5; the result is not limited to 0..1 here.
    const double value = ParseNumber(text, dblDefault);
    return text.Find(L'%') >= 0 ? value * .01 : value;
}

ZUVISVGPaint ParseSVGPaint(const CString& text)
{
    const CString paint = TrimWhiteSpace(text);
    ZUVISVGPaint result;
    if (paint.IsEmpty() || paint == L"inherit")
        return result;
    // This has to come before the colour parser, which returns the empty colour for "none" and
    // would leave the paint unchanged.
    if (paint == L"none")
        result.kind = ZUVISVGPaint::kNone;
    else if (paint == L"currentColor")
        result.kind = ZUVISVGPaint::kCurrentColor;
    else if (paint == L"context-fill")
        result.kind = ZUVISVGPaint::kContextFill;
    else if (paint == L"context-stroke")
        result.kind = ZUVISVGPaint::kContextStroke;
    else if (paint == L"transparent")
    {
        result.kind = ZUVISVGPaint::kSolid;
        result.color = CZUVIColor(0., 0., 0., 1.);
        result.opacity = 0.;
    }
    else if (!(result.reference = ExtractURLReference(paint)).IsEmpty())
    {
        result.kind = ZUVISVGPaint::kReference;
        // A colour after the reference paints when the reference names nothing.
        const int nClose = paint.Find(L')');
        // For "url(#a) red" this passes " red", which ParseSVGColor trims; with nothing after the
        // bracket the fallback stays empty.
        if (nClose >= 0)
            result.color = ParseSVGColor(paint.Mid(nClose + 1));
    }
    else if (!(result.color = ParseSVGColor(paint)).IsEmpty())
        result.kind = ZUVISVGPaint::kSolid;
    return result;
}
