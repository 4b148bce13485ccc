// Text formats: scaling from the unscaled size, the setters' release of the realised font, LOGFONT
// conversions and the locale and character-set mappings both ways.
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include "tests/uilib/graphics/StandInManager.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
// Attach receives this manager together with the address of the token below, so a format stops
// being null without a GDI font being created.
StandInManager g_formatManager;
int g_fontToken = 0;

// Scale replaces the previous factor instead of multiplying by it, since each call starts from the
// unscaled size: 10 scaled by 2 twice is 20, not 40, and a factor of 1 brings back 10.
TEST(TextFormat, ScalingWorksFromTheUnscaledSize)
{
    CZUVITextFormat format(L"Tahoma", 10.f);
    format.Scale(2.f);
    EXPECT_EQ(format.GetFontSize(), 20.f);
    EXPECT_EQ(format.GetFontSizeUnscaled(), 10.f);
    format.Scale(2.f);
    EXPECT_EQ(format.GetFontSize(), 20.f);
    format.Scale(1.f);
    EXPECT_EQ(format.GetFontSize(), 10.f);
    EXPECT_EQ(format.GetFontSizeUnscaled(), 10.f);

    // A setter called on a scaled format makes the scaled size the new base: after Scale(2) the
    // size is 20, and changing the weight turns the unscaled size from 10 into 20.
    format.Scale(2.f);
    format.SetFontWeight(700);
    EXPECT_EQ(format.GetFontSizeUnscaled(), 20.f);

    // The last argument is the scale that the given size already contains, so the unscaled size is
    // 15 / 1.5 = 10. A factor of 0 cannot be divided by and leaves 15 as it is.
    CZUVITextFormat scaled(L"Tahoma", 15.f, 400, 0, nullptr, 1.5f);
    EXPECT_EQ(scaled.GetFontSizeUnscaled(), 10.f);
    CZUVITextFormat unscaled(L"Tahoma", 15.f, 400, 0, nullptr, 0.f);
    EXPECT_EQ(unscaled.GetFontSizeUnscaled(), 15.f);
    const CZUVITextFormat copy(scaled);
    EXPECT_EQ(copy, scaled);

    // A format without a size stays at 0 under any of these factors, as 0 * 3 is 0.
    CZUVITextFormat defaultFont;
    defaultFont.Scale(3.f);
    EXPECT_EQ(defaultFont.GetFontSize(), 0.f);
}

// Sizes from descriptions and SVG files reach GDI as integer heights: one that is not finite
// becomes 0, one beyond the largest glyph is cut to it, however it is set.
TEST(TextFormat, FontSizesAreBoundedHoweverTheyAreSet)
{
    const struct
    {
        float size;
        float kept;
    } cases[] = {{12.f, 12.f},
                 {-12.f, -12.f},
                 {1e30f, CZUVITextFormat::kMaxFontSize},
                 {-1e30f, -CZUVITextFormat::kMaxFontSize},
                 {HUGE_VALF, 0.f},
                 {std::nanf(""), 0.f}};
    // Every size goes through both the constructor and SetFontSize, as each must apply the bound
    // itself.
    for (const auto& c : cases)
    {
        CZUVITextFormat created(L"Tahoma", c.size);
        EXPECT_EQ(created.GetFontSize(), c.kept) << c.size;
        CZUVITextFormat set(L"Tahoma", 10.f);
        set.SetFontSize(c.size);
        EXPECT_EQ(set.GetFontSize(), c.kept) << c.size;
        LOGFONTW logFont{};
        set.ExportToLogFont(logFont);
        // The exported height is negative whichever sign the size has, which GDI reads as
        // character height rather than cell height; 12 and -12 both give -12.
        EXPECT_EQ(logFont.lfHeight, -LONG(std::fabs(c.kept))) << c.size;
    }
    // 4000 * 1e30 is still a finite float, so it is cut to the limit instead of becoming 0, and
    // the unscaled 4000 survives for the next Scale.
    CZUVITextFormat scaled(L"Tahoma", 4000.f);
    scaled.Scale(1e30f);
    EXPECT_EQ(scaled.GetFontSize(), CZUVITextFormat::kMaxFontSize);
    EXPECT_EQ(scaled.GetFontSizeUnscaled(), 4000.f);
}

TEST(TextFormat, ChangedSettingsReleaseTheRealisedFont)
{
    CZUVITextFormat format(L"Tahoma", 10.f);
    const auto realise = [&] { format.Attach(&g_formatManager, &g_fontToken); };
    realise();
    // Setting a value the format already has must keep the attached font.
    format.SetFontFamily(L"Tahoma");
    format.SetUnderline(FALSE);
    format.SetFontSize(10.f);
    format.Scale(1.f);
    EXPECT_FALSE(format.IsNull());
    // Family names are compared with case, so a change of case alone counts as a change.
    format.SetFontFamily(L"tahoma");
    EXPECT_TRUE(format.IsNull());
    // The font is attached again before each further change; otherwise IsNull would still be true
    // from the previous one and the check would prove nothing.
    realise();
    format.SetBaselineFlag(TRUE);
    EXPECT_TRUE(format.IsNull());
    realise();
    format.Scale(2.f);
    EXPECT_TRUE(format.IsNull());

    format.SetDrawingAngle(30.);
    EXPECT_TRUE(format.IsDrawingAngleChanged());
}

TEST(TextFormat, LogFontRoundTrip)
{
    LOGFONTW logFont{};
    logFont.lfHeight = -12;
    logFont.lfWeight = 700;
    logFont.lfItalic = 1;
    logFont.lfUnderline = 1;
    logFont.lfCharSet = RUSSIAN_CHARSET;
    wcscpy_s(logFont.lfFaceName, L"Segoe UI");
    const CZUVITextFormat format(logFont);
    // The size keeps the sign of lfHeight.
    EXPECT_EQ(format.GetFontSize(), -12.f);
    EXPECT_EQ(format.GetFontStyle(), 2);
    EXPECT_EQ(format.GetFontLocale(), CString(L"ru-RU"));
    EXPECT_TRUE(format.IsUnderline());
    EXPECT_TRUE(format.IsCreatedFromLogFont());

    // Left uninitialised on purpose of the checks below: the values compared can come only from
    // the export.
    LOGFONTW exported;
    format.ExportToLogFont(exported);
    EXPECT_EQ(exported.lfHeight, -12);
    EXPECT_EQ(exported.lfWeight, 700);
    EXPECT_EQ(exported.lfItalic, 1);
    EXPECT_EQ(exported.lfUnderline, 1);
    EXPECT_EQ(exported.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_STREQ(exported.lfFaceName, L"Segoe UI");

    // lfFaceName holds 32 characters with its terminator, so 40 are cut to 31. Fractions are
    // dropped, not rounded: 12.7 gives -12, and 45.55 degrees gives 455 tenths.
    CZUVITextFormat sized(CString(L'x', 40), 12.7f);
    sized.SetDrawingAngle(45.55);
    sized.ExportToLogFont(exported);
    EXPECT_EQ(exported.lfHeight, -12);
    EXPECT_EQ(exported.lfEscapement, 455);
    EXPECT_EQ(exported.lfOrientation, 455);
    EXPECT_EQ(wcslen(exported.lfFaceName), 31u);
    // Without a locale the export falls back to the default character set.
    EXPECT_EQ(exported.lfCharSet, DEFAULT_CHARSET);
}

// Case and surrounding space do not matter ("EN-us "), and a script decides where a language has
// several: sr-Latn-RS gives 238, sr-Cyrl-RS 204, and sr-RS, which names none, 1.
TEST(TextFormat, LocalesAndCharacterSets)
{
    const struct
    {
        LPCWSTR locale;
        BYTE charSet;
    } cases[] = {
        {L"", 1},
        {L"EN-us ", 0},
        {L"sr-Latn-RS", 238},
        {L"sr-Cyrl-RS", 204},
        {L"sr-RS", 1},
        {L"zh-HK", 136},
        {L"zh-SG", 134},
        {L"zh-CN", 134},
        {L"zh", 1},
        {L"fil-PH", 0},
        {L"vi-VN", 1},
        {L"az-Latn-AZ", 162},
        {L"uz-Cyrl-UZ", 204},
        {L"az-Arab-AZ", 1},
        {L"mn-Cyrl-MN", 204},
        {L"iu-Latn-CA", 0},
        {L"sah-RU", 204},
        {L"ja-JP", 128},
        {L"de", 0},
        {L"pl-PL", 238},
        {L"fa-IR", 178},
        {L"lv-LV", 186},
        {L"x", 1},
        {L"ko-KR", 129},
        {L"el-GR", 161},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZUVITextFormat::GetCharSetFromLocale(c.locale), c.charSet) << CStringA(c.locale).GetString();

    // The two mappings are not inverses: vi-VN gives 1 above although the Vietnamese set leads
    // back to vi-VN, and a set shared by several locales yields a single one.
    EXPECT_EQ(CZUVITextFormat::GetLocaleFromCharSet(VIETNAMESE_CHARSET), CString(L"vi-VN"));
    EXPECT_EQ(CZUVITextFormat::GetLocaleFromCharSet(EASTEUROPE_CHARSET), CString(L"cs-CZ"));
    EXPECT_TRUE(CZUVITextFormat::GetLocaleFromCharSet(DEFAULT_CHARSET).IsEmpty());
}
}  // namespace
