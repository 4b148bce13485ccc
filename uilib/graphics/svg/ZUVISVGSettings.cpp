/*
 * Turns the text of SVG presentation attributes into numbers, flags and small structs. The
 * functions are independent and keep no state. Some return a fixed default for a word they do not
 * know; others are handed the current or inherited value and keep it, so the caller must supply
 * that value first. Dash lists take two steps: TakeSVGDashListText bounds the text, then
 * ParseSVGDashArray reads lengths from it, and both only raise bCut, never clear it.
 */
#include "uilib/graphics/svg/ZUVISVGSettings.h"

#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>

namespace
{
constexpr int kSettingCapFlat = 0;
constexpr int kSettingCapSquare = 1;
constexpr int kSettingCapRound = 2;
constexpr int kSettingJoinMiter = 0;
constexpr int kSettingJoinBevel = 1;
constexpr int kSettingJoinRound = 2;
constexpr int kSettingJoinMiterOrBevel = 3;
constexpr int kSettingWeightNormal = 400;
constexpr int kSettingWeightBold = 700;
constexpr int kSettingStyleNormal = 0;
constexpr int kSettingStyleOblique = 1;
constexpr int kSettingStyleItalic = 2;
constexpr int kSettingAlignLeading = 0;
constexpr int kSettingAlignTrailing = 1;
constexpr int kSettingAlignCentre = 2;
}  // namespace

int ParseSVGLineCap(const CString& text)
{
    if (text == L"round")
        return kSettingCapRound;
    if (text == L"square")
        return kSettingCapSquare;
    // Any other word gives flat, "butt" and an empty text among them.
    return kSettingCapFlat;
}

int ParseSVGLineJoin(const CString& text)
{
    if (text == L"round")
        return kSettingJoinRound;
    if (text == L"bevel")
        return kSettingJoinBevel;
    if (text == L"miter-clip")
        return kSettingJoinMiterOrBevel;
    return kSettingJoinMiter;
}

CString TakeSVGDashListText(const CString& text, BOOL& bCut)
{
    if (text.GetLength() <= kMaxSVGDashText)
        return text;
    bCut = TRUE;
    int end = kMaxSVGDashText;
    // Steps back to a separator so that no number is split: a "12.5" that straddles the limit is
    // dropped whole rather than read as "12". The text is longer than the limit here, so text[end]
    // exists on the first pass. With no separator at all, end reaches 0 and the result is empty.
    while (end > 0 && !IsWhiteSpace(text[end]) && text[end] != L',')
        end--;
    return text.Left(end);
}

std::vector<double> ParseSVGDashArray(const CString& text, BOOL& bCut)
{
    CStringArray tokens;
    SplitNumbers(TrimWhiteSpace(text), tokens, L",");
    std::vector<double> dashes;
    int index = 0;
    double value = 0.;
    double total = 0.;
    while (ReadNextNumber(tokens, index, value, FALSE))
    {
        // Tested before the value is stored, so a list of exactly kMaxSVGDashes lengths is not
        // marked as cut; one more number marks it.
        if (dashes.size() >= size_t(kMaxSVGDashes))
        {
            bCut = TRUE;
            break;
        }
        // A negative length makes the whole list invalid, and one that sums to nothing is solid.
        if (value < 0.)
            return {};
        total += value;
        dashes.push_back(value);
    }
    // Negative lengths have already returned, so this holds for an empty list or one of zeros
    // only, such as "0 0".
    if (total <= 0.)
        return {};
    // An odd count is repeated to make it even.
    if (dashes.size() % 2 != 0)
        dashes.insert(dashes.end(), dashes.begin(), dashes.end());
    // "5 3 2" leaves here as 5 3 2 5 3 2, so each dash has its gap.
    return dashes;
}

double ParseSVGMiterLimit(const CString& text, double dblCurrent)
{
    // The fallback of -1 fails the test below, so a text without a number is treated like a limit
    // under 1.
    const double limit = ParseNumber(text, -1.);
    return limit >= 1. ? limit : dblCurrent;
}

double ParseSVGDashOffset(const CString& text)
{
    return ParseNumber(TrimWhiteSpace(text), 0.);
}

void ParseSVGFontWeight(const CString& text, int& nWeight)
{
    if (text == L"inherit")
        return;
    if (text == L"bold")
        nWeight = kSettingWeightBold;
    else if (text == L"normal" || text == L"bolder" || text == L"lighter")
        nWeight = kSettingWeightNormal;
    else
    {
        // Kept to the font weights there are, which also keeps a huge number from overflowing the int.
        const double weight = ParseNumber(text, 0.);
        // A weight of 0 or an unreadable text gives 400, while 650.7 gives 650 and 5000 gives 999.
        nWeight = weight == 0. ? kSettingWeightNormal : int(std::clamp(weight, 1., 999.));
    }
}

void ParseSVGFontStyle(const CString& text, int& nStyle)
{
    // Only "inherit" keeps the style; a word not listed below resets it to normal.
    if (text == L"inherit")
        return;
    if (text == L"italic")
        nStyle = kSettingStyleItalic;
    else if (text == L"oblique")
        nStyle = kSettingStyleOblique;
    else
        nStyle = kSettingStyleNormal;
}

void ParseSVGTextDecoration(const CString& text, BOOL& bUnderline, BOOL& bStrikethrough)
{
    // The flags are only raised: "none", or several words in one value, leaves both as they were.
    if (text == L"underline")
        bUnderline = TRUE;
    else if (text == L"line-through")
        bStrikethrough = TRUE;
}

void ParseSVGTextAnchor(const CString& text, int& nAlignment)
{
    if (text == L"start")
        nAlignment = kSettingAlignLeading;
    else if (text == L"end")
        nAlignment = kSettingAlignTrailing;
    else if (text == L"middle")
        nAlignment = kSettingAlignCentre;
}

BOOL IsSVGEvenOddRule(const CString& text)
{
    return text == L"evenodd";
}

int ParseSVGVisibility(const CString& text, int nDefault)
{
    const CString value = TrimWhiteSpace(text);
    if (value == L"hidden" || value == L"collapse")
        return 0;
    return value == L"visible" ? 1 : nDefault;
}

int ParseSVGDisplay(const CString& text, int nDefault)
{
    const CString value = TrimWhiteSpace(text);
    if (value.IsEmpty() || value == L"inherit")
        return nDefault;
    // Unlike visibility, an unknown word does not fall back to nDefault but counts as displayed.
    return value == L"none" ? 0 : 1;
}

BOOL IsSVGUserSpaceUnits(const CString& text)
{
    return text == L"userSpaceOnUse";
}

int ParseSVGSpreadMethod(const CString& text)
{
    if (text == L"repeat")
        return 1;
    if (text == L"reflect")
        return 2;
    return 0;
}

BOOL IsSVGNonUniformAspect(const CString& text)
{
    return text == L"none";
}

ZUVISVGAspect ParseSVGAspect(const CString& text)
{
    ZUVISVGAspect aspect;
    const auto fraction = [](const CString& word) { return word == L"Min" ? 0. : word == L"Max" ? 1. : .5; };
    CStringArray words;
    SplitTokens(text, words, L"");
    for (int i = 0; i < words.GetSize(); i++)
    {
        const CString& word = words[i];
        // For "xMidYMax" the letters at 1 to 3 are "Mid" and those at 5 to 7 are "Max", giving .5
        // and 1. Words of another form, such as "meet", leave the defaults alone.
        if (word.GetLength() == 8 && word[0] == L'x' && word[4] == L'Y')
        {
            aspect.alignX = fraction(word.Mid(1, 3));
            aspect.alignY = fraction(word.Mid(5, 3));
        }
        else if (word == L"slice")
            aspect.bSlice = TRUE;
    }
    return aspect;
}
