/*
 * Turns the text of an SVG transform list into steps for the drawing layer. ReadSVGTransformList
 * splits the text with commas and parentheses as separators, takes a keyword, gathers the numbers
 * behind it through a shared index and has MakeTransformStep build the matrix values. The check
 * for at least one number has to come before that call, since the first number is read there
 * unconditionally.
 */
#include "uilib/graphics/ZUVISVGTransformReader.h"

#include "uilib/graphics/ZUVISVGTokens.h"

#include <cmath>

namespace
{
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.;

// The numbers after a keyword, up to the next word.
std::vector<double> ReadTransformNumbers(const CStringArray& tokens, int& index)
{
    std::vector<double> numbers;
    double value = 0.;
    while (ReadNextNumber(tokens, index, value, FALSE))
        numbers.push_back(value);
    return numbers;
}

double NumberOr(const std::vector<double>& numbers, size_t index, double dblDefault)
{
    return index < numbers.size() ? numbers[index] : dblDefault;
}

ZUVISVGTransformStep RotateStep(const std::vector<double>& numbers)
{
    const double radians = numbers[0] * kRadiansPerDegree;
    ZUVISVGTransformStep step;
    // rotate(90 10 20) gives 0, 1, -1, 0, 0, 0 (up to rounding) with the centre (10, 20) kept
    // apart; the values hold no shift for it.
    step.values = {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0., 0.};
    if (numbers.size() >= 3)
    {
        step.centerX = numbers[1];
        step.centerY = numbers[2];
    }
    return step;
}

BOOL MakeTransformStep(const CString& keyword, const std::vector<double>& numbers, ZUVISVGTransformStep& step)
{
    const double first = numbers[0];
    if (keyword == L"translate")
        step.values = {1., 0., 0., 1., first, NumberOr(numbers, 1, 0.)};
    else if (keyword == L"scale")
    {
        const double sy = NumberOr(numbers, 1, 0.);
        // scale(2) has no second number, so NumberOr yields 0 and the first factor serves both
        // axes; a written 0 is treated alike.
        step.values = {first, 0., 0., sy != 0. ? sy : first, 0., 0.};
    }
    else if (keyword == L"matrix")
        step.values = numbers;
    else if (keyword == L"rotate")
        step = RotateStep(numbers);
    else if (keyword == L"skewX")
        step.values = {1., 0., std::tan(first * kRadiansPerDegree), 1.};
    else if (keyword == L"skewY")
        step.values = {1., std::tan(first * kRadiansPerDegree), 0., 1.};
    else
        return FALSE;
    return TRUE;
}
}  // namespace

BOOL ReadSVGTransformList(const CString& text, std::vector<ZUVISVGTransformStep>& steps)
{
    if (text.IsEmpty())
        return FALSE;
    CStringArray tokens;
    SplitTokens(text, tokens, L",()");
    int index = 0;
    while (index < tokens.GetSize())
    {
        // The index moves past the keyword even when it is unknown, so the loop gets on.
        const CString keyword = tokens[index++];
        const std::vector<double> numbers = ReadTransformNumbers(tokens, index);
        ZUVISVGTransformStep step;
        if (!numbers.empty() && MakeTransformStep(keyword, numbers, step))
            steps.push_back(step);
    }
    return TRUE;
}
