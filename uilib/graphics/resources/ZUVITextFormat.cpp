/*
 * Keeps a font and its text layout by value and translates them to and from LOGFONT. The setters
 * of family, size, weight and style reach Create through Recreate, while underline, strikethrough
 * and baseline only call Destroy and store. Two sizes are held: the one in use and the unscaled
 * one that Scale multiplies, and Create resets the second from the first. A locale stands in for
 * LOGFONT's character set: one table gives the locale, and the way back tries the script or the
 * Chinese region and then the language.
 */
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

IMPLEMENT_DYNAMIC(CZUVITextFormat, CZUVISharedResource)

namespace
{
constexpr int kStyleItalic = 2;
constexpr BYTE kDefaultCharSet = DEFAULT_CHARSET;

struct CharSetLocale
{
    BYTE charSet;
    LPCWSTR locale;
};

// DEFAULT_CHARSET has no row, so it gives an empty locale, which GetCharSetFromLocale turns into
// DEFAULT_CHARSET again because it is shorter than two characters.
constexpr CharSetLocale kCharSetLocales[] = {
    {ANSI_CHARSET, L"en-US"},    {SHIFTJIS_CHARSET, L"ja-JP"},    {HANGUL_CHARSET, L"ko-KR"},
    {GB2312_CHARSET, L"zh-CN"},  {CHINESEBIG5_CHARSET, L"zh-TW"}, {GREEK_CHARSET, L"el-GR"},
    {TURKISH_CHARSET, L"tr-TR"}, {VIETNAMESE_CHARSET, L"vi-VN"},  {HEBREW_CHARSET, L"he-IL"},
    {ARABIC_CHARSET, L"ar-SA"},  {BALTIC_CHARSET, L"lt-LT"},      {RUSSIAN_CHARSET, L"ru-RU"},
    {THAI_CHARSET, L"th-TH"},    {EASTEUROPE_CHARSET, L"cs-CZ"},
};

// The lists only refer to their words; they stay valid because the table built from this type
// lives as long as the program.
struct LanguageCharSet
{
    BYTE charSet;
    std::initializer_list<LPCWSTR> languages;
};

// By the locale's first two letters, the last step of the match.
const LanguageCharSet kLanguageCharSets[] = {
    {GREEK_CHARSET, {L"el"}},
    {HEBREW_CHARSET, {L"he"}},
    {SHIFTJIS_CHARSET, {L"ja"}},
    {THAI_CHARSET, {L"th"}},
    {TURKISH_CHARSET, {L"tr"}},
    {HANGUL_CHARSET, {L"ko"}},
    {ANSI_CHARSET, {L"af", L"sq", L"eu", L"br", L"ca", L"da", L"nl", L"en", L"fo", L"fi", L"fr", L"fy", L"gl",
                    L"de", L"kl", L"ha", L"is", L"id", L"ga", L"it", L"rw", L"lb", L"ms", L"mt", L"mi", L"nb",
                    L"nn", L"oc", L"pt", L"rm", L"se", L"ns", L"tn", L"es", L"cy", L"wo", L"xh", L"zu"}},
    {ARABIC_CHARSET, {L"ar", L"fa", L"ug", L"ur"}},
    {BALTIC_CHARSET, {L"et", L"lv", L"lt"}},
    {RUSSIAN_CHARSET, {L"be", L"bg", L"kk", L"ky", L"mk", L"ru", L"tt", L"tk", L"uk"}},
    {EASTEUROPE_CHARSET, {L"hr", L"cs", L"hu", L"pl", L"ro", L"sk", L"sl"}},
};

const std::initializer_list<LPCWSTR> kAnsiThreeLetterLanguages = {L"arn", L"moh", L"wen", L"smn", L"smj", L"quz",
                                                                  L"sms", L"dsb", L"sma", L"fil", L"qut"};

bool IsOneOf(const CString& text, std::initializer_list<LPCWSTR> candidates)
{
    return std::any_of(candidates.begin(), candidates.end(), [&](LPCWSTR candidate) { return text == candidate; });
}

bool Contains(const CString& text, LPCWSTR part)
{
    return text.Find(part) >= 0;
}

// Expects lower case. The three-letter codes must be tried first, as a two-letter prefix can
// belong to another language: "arn-cl" is in the ANSI list, but its "ar" alone would give
// ARABIC_CHARSET.
BYTE CharSetFromLanguage(const CString& locale)
{
    const CString three = locale.Left(3);
    if (locale.GetLength() >= 3)
    {
        if (three == L"sah")
            return RUSSIAN_CHARSET;
        if (three == L"gbz")
            return ARABIC_CHARSET;
        if (IsOneOf(three, kAnsiThreeLetterLanguages))
            return ANSI_CHARSET;
    }
    const CString two = locale.Left(2);
    for (const LanguageCharSet& entry : kLanguageCharSets)
        if (IsOneOf(two, entry.languages))
            return entry.charSet;
    return kDefaultCharSet;
}

// Locales with a script part ("sr-Latn-RS"): the script decides where the language has two.
int CharSetFromScript(const CString& locale)
{
    const CString two = locale.Left(2);
    const bool cyrillic = Contains(locale, L"cyrl");
    const bool latin = Contains(locale, L"latn");
    // "az-cyrl-az" gives RUSSIAN_CHARSET and "az-latn-az" TURKISH_CHARSET; the same two scripts
    // after "sr" give RUSSIAN_CHARSET and EASTEUROPE_CHARSET.
    if (IsOneOf(two, {L"az", L"uz"}) && (cyrillic || latin))
        return cyrillic ? RUSSIAN_CHARSET : TURKISH_CHARSET;
    if (IsOneOf(two, {L"bs", L"sr"}) && (cyrillic || latin))
        return cyrillic ? RUSSIAN_CHARSET : EASTEUROPE_CHARSET;
    // Without a script these languages stay undecided, and as the language table does not list
    // them either, they end with the default character set.
    if (IsOneOf(two, {L"az", L"uz", L"bs", L"sr"}))
        return -1;
    if (IsOneOf(two, {L"mn", L"tg"}) && cyrillic)
        return RUSSIAN_CHARSET;
    if (Contains(locale, L"iu-latn") || Contains(locale, L"tmz-latn"))
        return ANSI_CHARSET;
    return -1;
}

// Chinese by region; -1 when the region does not tell.
int CharSetFromChineseRegion(const CString& locale)
{
    if (locale.Left(2) != L"zh")
        return -1;
    if (Contains(locale, L"cn") || Contains(locale, L"sg"))
        return GB2312_CHARSET;
    if (Contains(locale, L"hk") || Contains(locale, L"mo") || Contains(locale, L"tw"))
        return CHINESEBIG5_CHARSET;
    return -1;
}
}  // namespace

CZUVITextFormat::CZUVITextFormat(const LOGFONTW& logFont)
{
    CreateFromLogFont(logFont);
}

CZUVITextFormat::CZUVITextFormat(const CString& family, float size, int weight, int style, LPCTSTR locale,
                                 float scaleRatio)
{
    Create(family, size, weight, style, locale, scaleRatio);
}

CZUVITextFormat::CZUVITextFormat(const CZUVITextFormat& other)
{
    CopyFrom(other);
    Create(other.m_strFontFamily, other.m_fFontSize, other.m_nFontWeight, other.m_nFontStyle, other.m_strFontLocale,
           1.f);
    // Create at ratio 1 has just made the unscaled size equal to the size. Without this line a
    // format of 12 scaled to 24 would be copied with 24 as its base.
    m_fFontSizeUnscaled = other.m_fFontSizeUnscaled;
}

void CZUVITextFormat::Release(CZUVIGraphicsManager& manager)
{
    manager.DestroyTextFormat(*this);
}

float CZUVITextFormat::BoundedFontSize(float size)
{
    // The test for a finite value comes first because clamping alone would turn an infinity into
    // the limit instead of 0. A size of -5000 becomes -4096, so the sign survives.
    return std::isfinite(size) ? std::clamp(size, -kMaxFontSize, kMaxFontSize) : 0.f;
}

BOOL CZUVITextFormat::Create(const CString& family, float size, int weight, int style, LPCTSTR locale, float scaleRatio)
{
    size = BoundedFontSize(size);
    Invalidate();
    m_strFontFamily = family;
    m_fFontSize = size;
    m_nFontWeight = weight;
    m_nFontStyle = style;
    m_strFontLocale = locale != nullptr ? locale : L"";
    // A size of 24 at ratio 2 gives an unscaled size of 12. Ratio 0 is kept out of the division,
    // and the size divided is the bounded one.
    m_fFontSizeUnscaled = scaleRatio == 0.f || scaleRatio == 1.f ? size : size / scaleRatio;
    return TRUE;
}

void CZUVITextFormat::CopyFrom(const CZUVITextFormat& other)
{
    if (this == &other || *this == other)
        return;
    Destroy(TRUE);
    m_strFontFamily = other.m_strFontFamily;
    m_fFontSize = other.m_fFontSize;
    m_bUnderline = other.m_bUnderline;
    m_bStrikethrough = other.m_bStrikethrough;
    m_bEndEllipsis = other.m_bEndEllipsis;
    m_fFontSizeUnscaled = other.m_fFontSizeUnscaled;
    m_nFontWeight = other.m_nFontWeight;
    m_nFontStyle = other.m_nFontStyle;
    m_strFontLocale = other.m_strFontLocale;
    m_nTextAlignment = other.m_nTextAlignment;
    m_nTextVerticalAlignment = other.m_nTextVerticalAlignment;
    m_bWordWrap = other.m_bWordWrap;
    m_bBaseline = other.m_bBaseline;
    m_bClipText = other.m_bClipText;
    m_bFromLogFont = other.m_bFromLogFont;
    m_dblDrawingAngle = other.m_dblDrawingAngle;
    m_bDrawingAngleChanged = other.m_bDrawingAngleChanged;
}

bool CZUVITextFormat::operator==(const CZUVITextFormat& other) const
{
    return m_strFontFamily == other.m_strFontFamily && m_fFontSize == other.m_fFontSize &&
           m_fFontSizeUnscaled == other.m_fFontSizeUnscaled && m_nFontWeight == other.m_nFontWeight &&
           m_nFontStyle == other.m_nFontStyle && m_strFontLocale == other.m_strFontLocale &&
           m_nTextAlignment == other.m_nTextAlignment && m_nTextVerticalAlignment == other.m_nTextVerticalAlignment &&
           m_bWordWrap == other.m_bWordWrap && m_bBaseline == other.m_bBaseline && m_bClipText == other.m_bClipText &&
           m_dblDrawingAngle == other.m_dblDrawingAngle && m_bUnderline == other.m_bUnderline &&
           m_bStrikethrough == other.m_bStrikethrough && m_bEndEllipsis == other.m_bEndEllipsis;
}

template <class Change>
void CZUVITextFormat::Recreate(Change change)
{
    Destroy(TRUE);
    change();
    // Create assigns m_strFontLocale from the pointer it is given, so it gets the characters of a
    // copy and not those of the field being overwritten.
    const CString locale = m_strFontLocale;
    Create(m_strFontFamily, m_fFontSize, m_nFontWeight, m_nFontStyle, locale, 1.f);
}

void CZUVITextFormat::SetFontFamily(const CString& family)
{
    if (family != m_strFontFamily)
        Recreate([&] { m_strFontFamily = family; });
}

void CZUVITextFormat::SetFontSize(float size)
{
    // Bounding before the comparison makes a repeated oversized value a no-op: 5000 is stored as
    // 4096 and compares equal the next time.
    size = BoundedFontSize(size);
    if (size != m_fFontSize)
        Recreate([&] { m_fFontSize = m_fFontSizeUnscaled = size; });
}

void CZUVITextFormat::SetFontWeight(int weight)
{
    if (weight != m_nFontWeight)
        Recreate([&] { m_nFontWeight = weight; });
}

void CZUVITextFormat::SetFontStyle(int style)
{
    if (style != m_nFontStyle)
        Recreate([&] { m_nFontStyle = style; });
}

void CZUVITextFormat::SetUnderline(BOOL underline)
{
    if (underline == m_bUnderline)
        return;
    Destroy(TRUE);
    m_bUnderline = underline;
}

void CZUVITextFormat::SetStrikethrough(BOOL strikethrough)
{
    if (strikethrough == m_bStrikethrough)
        return;
    Destroy(TRUE);
    m_bStrikethrough = strikethrough;
}

void CZUVITextFormat::SetBaselineFlag(BOOL baseline)
{
    if (baseline == m_bBaseline)
        return;
    Destroy(TRUE);
    m_bBaseline = baseline;
}

void CZUVITextFormat::SetDrawingAngle(double angle)
{
    if (angle == m_dblDrawingAngle)
        return;
    m_dblDrawingAngle = angle;
    m_bDrawingAngleChanged = TRUE;
}

void CZUVITextFormat::Scale(float ratio)
{
    // A base of 0 would give 0 at any ratio.
    if (m_fFontSizeUnscaled == 0.f)
        return;
    if (ratio == 1.f)
        return ResetScale();
    const float size = BoundedFontSize(m_fFontSizeUnscaled * ratio);
    if (size == m_fFontSize)
        return;
    // Recreate ends in Create, which takes the scaled size as the new base, so the old base is
    // saved and put back. From 12, Scale(2) gives 24 and keeps 12; a following Scale(1.5) then
    // gives 18, not 36.
    const float unscaled = m_fFontSizeUnscaled;
    Recreate([&] { m_fFontSize = size; });
    m_fFontSizeUnscaled = unscaled;
}

void CZUVITextFormat::CreateFromLogFont(const LOGFONTW& logFont)
{
    m_bFromLogFont = TRUE;
    m_bUnderline = logFont.lfUnderline;
    m_bStrikethrough = logFont.lfStrikeOut;
    // The length is bounded by the array because a face name that fills it has no terminating
    // null.
    CString face(logFont.lfFaceName, int(wcsnlen(logFont.lfFaceName, LF_FACESIZE)));
    Create(face, float(logFont.lfHeight), logFont.lfWeight, logFont.lfItalic != 0 ? kStyleItalic : 0,
           GetLocaleFromCharSet(logFont.lfCharSet), 1.f);
}

void CZUVITextFormat::ExportToLogFont(LOGFONTW& logFont) const
{
    logFont = LOGFONTW{};
    // The structure was zeroed above, so leaving the last character untouched keeps the name
    // terminated; longer families are cut to 31 characters.
    const int faceLength = std::min(m_strFontFamily.GetLength(), LF_FACESIZE - 1);
    std::copy_n(LPCWSTR(m_strFontFamily), faceLength, logFont.lfFaceName);
    logFont.lfWeight = m_nFontWeight;
    // The fraction is dropped and the sign made negative, which GDI reads as a character height:
    // 12.7 and -12.7 both become -12.
    const int height = int(m_fFontSize);
    logFont.lfHeight = height > 0 ? -height : height;
    logFont.lfItalic = m_nFontStyle == kStyleItalic ? 1 : 0;
    // LOGFONT counts angles in tenths of a degree, so 45 becomes 450. Both fields get the same
    // value, as GDI's compatible graphics mode requires.
    logFont.lfEscapement = logFont.lfOrientation = LONG(m_dblDrawingAngle * 10.);
    logFont.lfUnderline = BYTE(m_bUnderline);
    logFont.lfStrikeOut = BYTE(m_bStrikethrough);
    logFont.lfCharSet = GetCharSetFromLocale(m_strFontLocale);
}

CString CZUVITextFormat::GetLocaleFromCharSet(BYTE charSet)
{
    const auto found = std::find_if(std::begin(kCharSetLocales), std::end(kCharSetLocales),
                                    [charSet](const CharSetLocale& entry) { return entry.charSet == charSet; });
    return found != std::end(kCharSetLocales) ? CString(found->locale) : CString();
}

BYTE CZUVITextFormat::GetCharSetFromLocale(const CString& text)
{
    // The helpers compare with lower-case text, so the copy is trimmed and lowered once here.
    CString locale = text;
    locale.Trim(L' ');
    locale.MakeLower();
    const int length = locale.GetLength();
    if (length < 2)
        return kDefaultCharSet;
    int charSet = -1;
    // The length picks the first test: "sr-latn-rs" has 10 characters and is asked for its script,
    // "zh-tw" has 5 and is asked for its region. Shorter text goes straight to the language.
    if (length >= 7)
        charSet = CharSetFromScript(locale);
    else if (length >= 5)
        charSet = CharSetFromChineseRegion(locale);
    // ANSI_CHARSET is 0 and a valid answer, so "undecided" is -1 and the test must include 0.
    return charSet >= 0 ? BYTE(charSet) : CharSetFromLanguage(locale);
}
