/*
 * Turns SVG attribute text into numbers, angles, points and ids. A list is first cut into tokens
 * by SplitTokens or SplitNumbers; the ReadNext functions then take values from that array through
 * an index that moves past each token they use. Numbers go through one character scan, which gives
 * a finite value or makes the caller's default apply, and a unit factor is applied afterwards.
 * Nothing is kept between calls: the token array, the index and the current point belong to the
 * caller.
 */
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include "uilib/core/xml/ZUVIXmlDocument.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numbers>

namespace
{
// Beyond these a single-precision number can change no more; the caps keep the counters, and
// 10 to the exponent in double precision, in range.
constexpr int kMaxNumberFractionDigits = 9;
constexpr int kMaxNumberExponent = 60;

BOOL IsNumberDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

BOOL IsExponentLetter(wchar_t ch)
{
    return ch == L'e' || ch == L'E';
}

BOOL IsCommandLetter(wchar_t ch)
{
    return std::iswalpha(ch) != 0;
}

// The digits of a number in single precision, as the SVG images were made to be read.
class CSVGNumberScan
{
public:
    // The whole scan runs here and stops at the first character Take refuses, so a unit or other
    // trailing text is left out. Text without digits, such as "none", scans as 0, not as a
    // failure.
    explicit CSVGNumberScan(const CString& text)
    {
        for (int i = 0; i < text.GetLength() && Take(text[i]); i++)
        {
        }
    }

    // Infinite when the number does not fit single precision.
    double GetValue() const
    {
        // The fraction digits are gathered as a whole number and divided once: "1.25" holds 1, 25
        // and 2 digits, giving 1 + 25 / 100.
        const float digits = m_fInteger + m_fFraction / std::pow(10.f, float(m_nFractionDigits));
        // Scaled in double and rounded once, so that a zero stays zero under any exponent.
        const double scale = std::pow(10., double(m_nExponent));
        const double value = m_bNegativeExponent ? digits / scale : digits * scale;
        // Written as a negated comparison so that a NaN, for which every comparison is false, is
        // caught along with infinity.
        if (!(std::fabs(value) <= FLT_MAX))
            return HUGE_VAL;
        return m_bNegative ? -double(float(value)) : double(float(value));
    }

private:
    // False ends the scan.
    BOOL Take(wchar_t ch)
    {
        if (ch == L'+')
            return TRUE;
        if (ch == L'.' || ch == L',')
            return TakeDecimalPoint();
        if (IsNumberDigit(ch))
        {
            TakeDigit(ch - L'0');
            return TRUE;
        }
        // The "e" of a unit lands here too. In "2em" the "m" then ends the scan with an exponent
        // of 0, so the value stays 2.
        if (IsExponentLetter(ch))
        {
            m_bInExponent = TRUE;
            return TRUE;
        }
        if (ch == L'-')
        {
            TakeMinus();
            return TRUE;
        }
        return FALSE;
    }

    // A comma counts as a decimal point, so "1,5" is 1.5. A second point ends the scan: "1.5.5"
    // gives 1.5.
    BOOL TakeDecimalPoint()
    {
        if (m_bAfterPoint)
            return FALSE;
        m_bAfterPoint = TRUE;
        return TRUE;
    }

    void TakeDigit(int digit)
    {
        // Clamped at every digit, so the next multiplication by ten cannot overflow: "1e400" goes
        // 4, 40, 60.
        if (m_bInExponent)
            m_nExponent = std::min(m_nExponent * 10 + digit, kMaxNumberExponent);
        else if (m_bAfterPoint)
        {
            // Further fraction digits are passed over without ending the scan, so an exponent
            // after them still counts.
            if (m_nFractionDigits < kMaxNumberFractionDigits)
            {
                m_fFraction = m_fFraction * 10.f + float(digit);
                m_nFractionDigits++;
            }
        }
        else
            m_fInteger = m_fInteger * 10.f + float(digit);
    }

    void TakeMinus()
    {
        // The sign is held in a flag because "-0.5" has an integer part of zero, which could not
        // carry it into the sum with the fraction.
        if (m_bInExponent)
            m_bNegativeExponent = TRUE;
        else if (m_fInteger == 0.f)
            m_bNegative = TRUE;
    }

    float m_fInteger = 0.f;
    float m_fFraction = 0.f;
    int m_nFractionDigits = 0;
    int m_nExponent = 0;
    BOOL m_bAfterPoint = FALSE;
    BOOL m_bInExponent = FALSE;
    BOOL m_bNegative = FALSE;
    BOOL m_bNegativeExponent = FALSE;
};

// The factor to pixels at 96 per inch for the absolute units, so "cm" is 96 / 2.54; "em" and "ex"
// use fixed sizes, not the element's font. A suffix not in the table, such as "px" or "%", leaves
// the number as it is.
double LengthUnitFactor(const CString& trimmed)
{
    if (trimmed.GetLength() <= 2)
        return 1.;
    CString unit = trimmed.Right(2);
    unit.MakeLower();
    static const struct
    {
        LPCWSTR name;
        double factor;
    } units[] = {
        {L"cm", 37.79527559055118}, {L"mm", 3.7795275590551185}, {L"em", 16.}, {L"ex", 7.}, {L"in", 96.}, {L"pc", 16.},
        {L"pt", 1.3333333333333333}};
    for (const auto& entry : units)
    {
        if (unit == entry.name)
            return entry.factor;
    }
    return 1.;
}

void AddNonEmptyToken(CStringArray& tokens, CString& current)
{
    // Empty tokens are skipped, so separators in a row add nothing. The token is cleared even when
    // the cap drops it, which leaves callers ready for the next one.
    if (!current.IsEmpty() && tokens.GetSize() < kMaxSVGTokens)
        tokens.Add(current);
    current.Empty();
}

BOOL IsTokenSeparator(wchar_t ch, LPCWSTR lpszSeparators)
{
    // The test for 0 is needed because wcschr also finds the terminator of the separator string.
    return IsWhiteSpace(ch) || (lpszSeparators != nullptr && ch != 0 && std::wcschr(lpszSeparators, ch) != nullptr);
}

// The text after the first occurrence of prefix, up to the closing character or the end.
CString TextAfterPrefix(const CString& text, LPCWSTR prefix, wchar_t closing)
{
    int start = text.Find(prefix);
    if (start < 0)
        return CString();
    start += int(std::wcslen(prefix));
    const int end = text.Find(closing, start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}
}  // namespace

BOOL IsWhiteSpace(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\r';
}

CString TrimWhiteSpace(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim(L" \t\n\r");
    return trimmed;
}

CString FirstWordsWithin(const CString& text, int nMaxChars)
{
    if (text.GetLength() <= nMaxChars)
        return text;
    // The text is longer than nMaxChars, so this index is valid. Starting one past the cut keeps a
    // word that ends exactly there: "10 20 30" cut at 5 gives "10 20", at 4 gives "10". A single
    // word that is too long gives an empty text.
    int end = nMaxChars;
    while (end > 0 && !IsWhiteSpace(text[end]))
        end--;
    return text.Left(end);
}

namespace
{
// The finite number a value starts with, and the value without its surrounding white space.
bool ScanLeadingNumber(const CString& text, CString& trimmed, double& value)
{
    trimmed = TrimWhiteSpace(text);
    if (trimmed.IsEmpty())
        return false;
    value = CSVGNumberScan(trimmed).GetValue();
    return std::isfinite(value);
}
}  // namespace

double ParseNumber(const CString& text, double dblDefault)
{
    CString trimmed;
    double value = 0.;
    if (!ScanLeadingNumber(text, trimmed, value))
        return dblDefault;
    return value * LengthUnitFactor(trimmed);
}

double ParseAngle(const CString& text, double dblDefault)
{
    CString trimmed;
    double value = 0.;
    if (!ScanLeadingNumber(text, trimmed, value))
        return dblDefault;
    CString lower = trimmed;
    lower.MakeLower();
    // "grad" before "rad", which it ends in.
    static const struct
    {
        LPCWSTR unit;
        double degrees;
    } units[] = {{L"grad", .9}, {L"rad", 180. / std::numbers::pi}, {L"turn", 360.}, {L"deg", 1.}};
    // The first suffix that matches wins: "100grad" gives 90 and "0.5turn" gives 180. The text
    // must be longer than the unit, so a bare unit is not scaled.
    for (const auto& entry : units)
    {
        const int length = int(std::wcslen(entry.unit));
        if (lower.GetLength() > length && lower.Right(length) == entry.unit)
            return value * entry.degrees;
    }
    return value;
}

double ParseNumberFraction(const CString& text, double dblDefault, int* pAbsolute, BOOL bFraction)
{
    double value = ParseNumber(text, dblDefault);
    if (pAbsolute == nullptr || text.IsEmpty())
        return value;
    *pAbsolute = text.Find(L'%') < 0 ? 1 : 0;
    // A plain number above 0 and up to 1 is turned into a percentage, so "0.5" and "50%" both
    // return 50 with *pAbsolute at 0. Zero stays absolute.
    if (bFraction && *pAbsolute == 1 && value > 0. && value <= 1.)
    {
        *pAbsolute = 0;
        value *= 100.;
    }
    return value;
}

double ReadNumberAttribute(CZUVIXmlElement& node, LPCWSTR lpszName, double dblDefault, int* pAbsolute, BOOL bFraction)
{
    CString text;
    node.GetAttribute(lpszName, text);
    return ParseNumberFraction(text, dblDefault, pAbsolute, bFraction);
}

int SplitTokens(const CString& text, CStringArray& tokens, LPCWSTR lpszSeparators)
{
    tokens.RemoveAll();
    CString current;
    for (int i = 0; i < text.GetLength() && tokens.GetSize() < kMaxSVGTokens; i++)
    {
        if (IsTokenSeparator(text[i], lpszSeparators))
            AddNonEmptyToken(tokens, current);
        else
            current += text[i];
    }
    AddNonEmptyToken(tokens, current);
    return int(tokens.GetSize());
}

// Splits number lists and path data, where separators may be left out: "M10-20.5.5" becomes "M",
// "10", "-20.5" and ".5".
int SplitNumbers(const CString& text, CStringArray& tokens, LPCWSTR lpszSeparators)
{
    tokens.RemoveAll();
    CString current;
    BOOL afterExponent = FALSE;
    for (int i = 0; i < text.GetLength() && tokens.GetSize() < kMaxSVGTokens; i++)
    {
        const wchar_t ch = text[i];
        // Holds only for the character directly after an exponent letter, which keeps "1e-5" in
        // one token.
        const BOOL keepMinus = afterExponent;
        afterExponent = FALSE;
        if (IsTokenSeparator(ch, lpszSeparators))
            AddNonEmptyToken(tokens, current);
        else if (IsExponentLetter(ch))
        {
            current += ch;
            afterExponent = TRUE;
        }
        else if (IsCommandLetter(ch))
        {
            // A command letter is a token of its own, also when no blank surrounds it.
            AddNonEmptyToken(tokens, current);
            current = ch;
            AddNonEmptyToken(tokens, current);
        }
        else
        {
            // A minus or a second decimal point starts a new number, so the finished one is stored
            // before the character is added.
            if ((ch == L'-' && !keepMinus) || (ch == L'.' && current.Find(L'.') >= 0))
                AddNonEmptyToken(tokens, current);
            current += ch;
        }
    }
    AddNonEmptyToken(tokens, current);
    return int(tokens.GetSize());
}

// Returns FALSE with the index unmoved at the end of the list or at a command letter, so the
// caller can read that token as a command. With bLettersAsNumbers a longer token starting with a
// letter, such as "e5", is consumed as a number.
BOOL ReadNextNumber(const CStringArray& tokens, int& nIndex, double& dblValue, BOOL bLettersAsNumbers)
{
    if (nIndex < 0 || nIndex >= tokens.GetSize())
        return FALSE;
    const CString& token = tokens[nIndex];
    if (!token.IsEmpty() && IsCommandLetter(token[0]) && !(bLettersAsNumbers && token.GetLength() > 1))
        return FALSE;
    dblValue = ParseNumber(token, 0.);
    nIndex++;
    return TRUE;
}

// With bRelative the point must hold the current position on entry, since the offsets are added to
// it. On failure the point is unchanged, but the index has moved past x if only y was missing.
BOOL ReadNextPoint(const CStringArray& tokens, int& nIndex, CZUVIPoint& point, BOOL bRelative)
{
    double x = 0.;
    double y = 0.;
    if (!ReadNextNumber(tokens, nIndex, x, TRUE) || !ReadNextNumber(tokens, nIndex, y, TRUE))
        return FALSE;
    if (bRelative)
    {
        point.x += x;
        point.y += y;
    }
    else
    {
        point.x = x;
        point.y = y;
    }
    return TRUE;
}

// The pair is written only once both numbers are read; as with points, a missing second number
// still uses up the first.
BOOL ReadNextPair(const CStringArray& tokens, int& nIndex, double pair[2])
{
    double first = 0.;
    double second = 0.;
    if (!ReadNextNumber(tokens, nIndex, first, TRUE) || !ReadNextNumber(tokens, nIndex, second, TRUE))
        return FALSE;
    pair[0] = first;
    pair[1] = second;
    return TRUE;
}

CString ExtractURLReference(const CString& text)
{
    // The unquoted form is tried first; the quoted one ends at its closing quote, not at the
    // bracket. Without a closing character the rest of the text is the id.
    if (text.Find(L"url(#") >= 0)
        return TextAfterPrefix(text, L"url(#", L')');
    return TextAfterPrefix(text, L"url('#", L'\'');
}

void NormalizeText(CString& text)
{
    // Removed first, so that "\r\n" counts as one line break.
    text.Remove(L'\r');
    CString normalized;
    for (int i = 0; i < text.GetLength(); i++)
    {
        if (text[i] != L'\n')
        {
            normalized += text[i];
            continue;
        }
        normalized += L' ';
        // Skips blanks and further breaks after this one, so "a\n\n  b" becomes "a b". Blanks
        // before a break are kept.
        while (i + 1 < text.GetLength() && IsWhiteSpace(text[i + 1]))
            i++;
    }
    text = TrimWhiteSpace(normalized);
}
