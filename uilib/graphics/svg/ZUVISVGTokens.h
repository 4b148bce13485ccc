#pragma once
// The lowest layer of the SVG reader: blanks, numbers with units, token lists and readers that take
// numbers and points from them. Every reader is lenient: what cannot be read takes a default, and
// nothing here fails a document. Input comes from outside, so every loop is bounded by its text.

#include "platform/mfc/Mfc.h"
#include "uilib/graphics/types/ZUVIPoint.h"

class CZUVIXmlElement;

// More tokens than this in one attribute are dropped: no legitimate image needs them, and each
// token costs memory before anything is drawn.
constexpr int kMaxSVGTokens = 250000;

BOOL IsWhiteSpace(wchar_t ch);
CString TrimWhiteSpace(const CString& text);
// The words of a list that lie whole within nMaxChars characters: a longer list is cut at its last
// blank within them.
CString FirstWordsWithin(const CString& text, int nMaxChars);

// Single-precision digits, a unit suffix scaled in double precision; the default for an empty text
// and for a value that does not fit (infinite or not a number).
double ParseNumber(const CString& text, double dblDefault);

// An angle in degrees: a number, in degrees unless it ends in "deg", "grad", "rad" or "turn".
double ParseAngle(const CString& text, double dblDefault);

// The number of an attribute value that may be a fraction or a percentage. pAbsolute, when given,
// tells whether the value was absolute (1) or a percentage (0) and is left alone for an empty text.
double ParseNumberFraction(const CString& text, double dblDefault, int* pAbsolute, BOOL bFraction);
// The same for an attribute of an element; an absent attribute reads as an empty text.
double ReadNumberAttribute(CZUVIXmlElement& node, LPCWSTR lpszName, double dblDefault, int* pAbsolute, BOOL bFraction);

int SplitNumbers(const CString& text, CStringArray& tokens, LPCWSTR lpszSeparators);
int SplitTokens(const CString& text, CStringArray& tokens, LPCWSTR lpszSeparators);

BOOL ReadNextNumber(const CStringArray& tokens, int& nIndex, double& dblValue, BOOL bLettersAsNumbers);
BOOL ReadNextPoint(const CStringArray& tokens, int& nIndex, CZUVIPoint& point, BOOL bRelative);
BOOL ReadNextPair(const CStringArray& tokens, int& nIndex, double pair[2]);

// The id of a "url(#id)" or "url('#id')" reference, or an empty string.
CString ExtractURLReference(const CString& text);

// Line breaks with the blanks after them become single spaces; the text is then trimmed.
void NormalizeText(CString& text);
