/*
 * Turns the text of an SVG transform attribute into drawing matrices. The text is cut into tokens,
 * and each pass of the loop takes one word and the numbers behind it, then appends a matrix if the
 * word is known and has a number. One token index, passed by reference, carries the position from
 * a word over its numbers to the next word.
 */
#include "uilib/graphics/svg/ZUVISVGTransformReader.h"

#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <vector>

namespace
{
constexpr double kNoCentre = CZUVITransformMatrix::kNoCentre;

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

// FALSE for an unknown keyword. The centre of the matrix has been changed by then, so the caller
// drops the matrix.
BOOL MakeTransform(const CString& keyword, const std::vector<double>& numbers, CZUVITransformMatrix& matrix)
{
    const double first = numbers[0];
    matrix.m_ptCenter = CZUVIPoint(kNoCentre, kNoCentre);
    if (keyword == L"translate")
        matrix.SetTranslate(first, NumberOr(numbers, 1, 0.));
    else if (keyword == L"scale")
        matrix.SetScale(first, NumberOr(numbers, 1, 0.));
    else if (keyword == L"matrix")
    {
        for (double value : numbers)
            matrix.m_arValues.Add(value);
    }
    else if (keyword == L"rotate")
    {
        // A centre needs both of its numbers.
        const BOOL bCentre = numbers.size() >= 3;
        matrix.SetRotate(first, bCentre ? numbers[1] : kNoCentre, bCentre ? numbers[2] : kNoCentre);
    }
    else if (keyword == L"skewX")
        matrix.SetSkewX(first);
    else if (keyword == L"skewY")
        matrix.SetSkewY(first);
    else
        return FALSE;
    return TRUE;
}
}  // namespace

BOOL ReadSVGTransformList(const CString& text, CZUVITransformMatrices& transforms)
{
    if (text.IsEmpty())
        return FALSE;
    CStringArray tokens;
    SplitTokens(text, tokens, L",()");
    int index = 0;
    while (index < tokens.GetSize())
    {
        const CString keyword = tokens[index++];
        const std::vector<double> numbers = ReadTransformNumbers(tokens, index);
        CZUVITransformMatrix matrix;
        // The empty test comes first because MakeTransform reads numbers[0] unchecked. The tokens
        // translate, 10, 20, rotate, 45 take two passes, of three tokens and of two.
        if (!numbers.empty() && MakeTransform(keyword, numbers, matrix))
            transforms.Add(matrix);
    }
    return TRUE;
}
