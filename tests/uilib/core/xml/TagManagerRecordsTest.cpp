// Tag text of compound values: the drawing layer's resources written and read back, the exact
// text the writers produce, documents with missing, out-of-range and malformed children, and the
// style documents' colour sets, tooltip looks, image strips and skins.
#include "uilib/core/xml/ZUVITagManager.h"

#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "tests/uilib/core/SameRecords.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "resources/uilib/uilib_res.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

namespace
{
// Checks the tag text of compound values in both directions. One helper writes a value, reads it
// back and expects equality and an emptied buffer; other tests compare writer output with literal
// text or run readers over hand-written documents. A successful read cuts the element out of its
// CZUVITagManager, so a second read of the same name fails. A failing reader is expected to leave
// its output as it was, except for a renderer whose image cannot be loaded. The colour shift is
// static state shared between managers, so the test that sets it has to put it back.
template <typename T>
using Writer = CString (*)(LPCTSTR, const T&, const T&);
// Readers are members because they consume the text held by one manager, whereas the writers are
// static and return new text; hence a member pointer here and a plain function pointer for the
// writer.
template <typename T>
using Reader = BOOL (CZUVITagManager::*)(LPCTSTR, T&);

// The writer's element read back by the reader gives the value, and nothing is left over.
template <typename T>
void ExpectRoundTrip(const std::vector<T>& values, Writer<T> write, Reader<T> read)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        SCOPED_TRACE(i);
        // T() is the default the writer compares with, so a value in the list must differ from it
        // and be one the writer accepts. A default or empty value would give no text and stop at
        // the next check.
        const CString element = write(L"VALUE", values[i], T());
        ASSERT_FALSE(element.IsEmpty());
        CZUVITagManager tags(element);
        // Children equal to the default are missing from the text, so the reader has to supply the
        // same default for them.
        T back;
        // A failing ASSERT returns from this helper only; the calling test goes on with its next
        // list of values.
        ASSERT_TRUE((tags.*read)(L"VALUE", back)) << element.GetString();
        EXPECT_TRUE(back == values[i]) << element.GetString();
        EXPECT_TRUE(tags.GetBuffer().IsEmpty());
    }
}

CZUVIImage ResourceImage(UINT id, LPCTSTR type)
{
    CZUVIImage image;
    image.SetResource(id, type);
    return image;
}

CZUVIImage FileImage(LPCTSTR path, const CZUVIColor& tint, const CZUVISize& size)
{
    CZUVIImage image;
    image.SetPath(path);
    image.SetTintColor(tint);
    image.SetSize(size);
    return image;
}

// An anchoring of 1 is what the brush writer turns into a WATERMARK child.
CZUVIBrush TexturedBrush(const CZUVIImage& texture, const CZUVIColor& color, int anchoring)
{
    CZUVIBrush brush;
    brush.SetTexture(texture, color, anchoring);
    return brush;
}

// A property left at its default is omitted from the text and would compare equal without its tag
// ever being used. Setting many of them here makes the round trip depend on the tags being both
// written and read.
CZUVITextFormat FullTextFormat()
{
    CZUVITextFormat format(L"Courier New", 10.5f, 700, 2, L"en-US");
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(1);
    format.SetUnderline(TRUE);
    format.SetStrikethrough(TRUE);
    format.SetWordWrap(TRUE);
    format.SetClipText(TRUE);
    format.SetDrawingAngle(45.);
    return format;
}

TEST(TagManagerRecords, CompoundValuesRoundTripThroughTheirWriters)
{
    CZUVIImage darker = ResourceImage(IDB_ZUVI_CAPTION_GLYPHS, L"PNG");
    darker.SetMapTo3DColors(TRUE);
    darker.MakeDarker(.25);
    // The path holds an ampersand and angle brackets, which would break the markup unless they are
    // escaped on writing and restored on reading. The alpha is a whole 255th because it is stored
    // as a byte: 128 / 255 comes back exactly, while .5 would be written as 128 and return as 128
    // / 255.
    CZUVIImage lighter =
        FileImage(L"C:\\skins\\a&b <c>.svg", CZUVIColor(RGB(10, 20, 30), 128 / 255.), CZUVISize(12.5, 7));
    lighter.MakeLighter(.5);
    CZUVIImage pale = FileImage(L"pale.png", CZUVIColor(), CZUVISize());
    pale.MakePale(.75);
    // RT_BITMAP is an integer carried in a string pointer, not text, so a numeric resource type
    // has to survive as well as a name such as PNG.
    ExpectRoundTrip<CZUVIImage>({darker, lighter, pale, ResourceImage(7, RT_BITMAP)}, &CZUVITagManager::FormatImage,
                                &CZUVITagManager::ReadImage);

    // A colour with alpha 0 is still a colour, not an empty one, so the second brush has to be
    // written. The fourth and fifth brushes leave one end of the gradient empty, and the remaining
    // colour must not move to the other end. Type 18 is the highest the reader lets through.
    ExpectRoundTrip<CZUVIBrush>(
        {
            CZUVIBrush(CZUVIColor(RGB(10, 20, 30)), .25),
            CZUVIBrush(CZUVIColor(RGB(9, 9, 9), 0.)),
            CZUVIBrush(CZUVIColor(RGB(255, 0, 0)), CZUVIColor(RGB(0, 0, 255), 128 / 255.), 3),
            CZUVIBrush(CZUVIColor(RGB(1, 2, 3)), CZUVIColor(), 7, .5),
            CZUVIBrush(CZUVIColor(), CZUVIColor(RGB(1, 2, 3)), 18),
            TexturedBrush(darker, CZUVIColor(RGB(255, 255, 255)), 1),
            TexturedBrush(lighter, CZUVIColor(), 0),
        },
        &CZUVITagManager::FormatBrush, &CZUVITagManager::ReadBrush);

    // A negative size is a valid value here; it is a size of 0 that makes the writer and the
    // reader give up.
    ExpectRoundTrip<CZUVITextFormat>(
        {CZUVITextFormat(L"Tahoma", 9.f), FullTextFormat(), CZUVITextFormat(L"A <b> & c", -12.f, 100, 1, L"x&y")},
        &CZUVITagManager::FormatTextFormat, &CZUVITagManager::ReadTextFormat);

    // The arguments run start cap, end cap, dash cap, line join, miter limit, dash style, dash
    // offset. The last style shows that a changed miter limit, 2.25 against the default 10, is
    // enough for an element to be written.
    ExpectRoundTrip<CZUVIStrokeStyle>({CZUVIStrokeStyle(2, 1, 0, 2, 4.f, 3, 1.5f),
                                       CZUVIStrokeStyle(0, 0, 0, 0, 10.f, 2), CZUVIStrokeStyle(3),
                                       CZUVIStrokeStyle(0, 0, 0, 0, 2.25f)},
                                      &CZUVITagManager::FormatStrokeStyle, &CZUVITagManager::ReadStrokeStyle);
}

TEST(TagManagerRecords, WritersNestTheChildrenThatDifferFromTheDefaults)
{
    CZUVIImage image = FileImage(L"a.svg", CZUVIColor(RGB(1, 2, 3)), CZUVISize(16, 8));
    image.SetMapTo3DColors(TRUE);
    // Lightening by .5 is stored as 1 + .5, hence the ratio of 1.500000 in the text below.
    // Fractional numbers are printed with six decimals.
    image.MakeLighter(.5);
    EXPECT_STREQ(CZUVITagManager::FormatImage(L"I", image, CZUVIImage()),
                 L"<I>\r\n\t<PATH>a.svg</PATH>\r\n\t<MAPTO3D>TRUE</MAPTO3D>\r\n\t<LIGHT_RATIO>1.500000</LIGHT_RATIO>"
                 L"\r\n\t<COLOR_THEME>1, 2, 3</COLOR_THEME>\r\n\t<SIZE_DEST>16.000000, 8.000000</SIZE_DEST>\r\n</I>");

    // The texture is a complete image element inside the brush, so its children are indented one
    // tab further than those of the brush.
    EXPECT_STREQ(
        CZUVITagManager::FormatBrush(
            L"B", TexturedBrush(ResourceImage(17330, L"PNG"), CZUVIColor(RGB(255, 255, 255)), 1), CZUVIBrush()),
        L"<B>\r\n\t<COLOR>255, 255, 255</COLOR>\r\n\t<TEXTURE>\r\n\t\t<RESOURCE_ID>17330</RESOURCE_ID>"
        L"\r\n\t\t<RESOURCE_TYPE>PNG</RESOURCE_TYPE>\r\n\t</TEXTURE>\r\n\t<WATERMARK>TRUE</WATERMARK>\r\n</B>");
    // A gradient moves its colours into COLORS, where their order tells the start from the end.
    // The second has a fourth item, alpha 128 / 255 written as 128; the first is opaque and has
    // three.
    EXPECT_STREQ(
        CZUVITagManager::FormatBrush(
            L"B", CZUVIBrush(CZUVIColor(RGB(255, 0, 0)), CZUVIColor(RGB(0, 0, 255), 128 / 255.), 1, .5), CZUVIBrush()),
        L"<B>\r\n\t<TYPE>1</TYPE>\r\n\t<OPACITY>0.500000</OPACITY>\r\n\t<COLORS>\r\n\t\t<COLOR>255, 0, 0</COLOR>"
        L"\r\n\t\t<COLOR>0, 0, 255, 128</COLOR>\r\n\t</COLORS>\r\n</B>");

    // Vertical alignment, strikethrough, word wrap and clipping are not touched, and their tags
    // are missing from the expected text.
    CZUVITextFormat format(L"Tahoma", 11.f, 700, 2, L"de-DE");
    format.SetTextAlignment(2);
    format.SetUnderline(TRUE);
    format.SetDrawingAngle(90.);
    EXPECT_STREQ(
        CZUVITagManager::FormatTextFormat(L"F", format, CZUVITextFormat()),
        L"<F>\r\n\t<FAMILY>Tahoma</FAMILY>\r\n\t<SIZE>11.000000</SIZE>\r\n\t<WEIGHT>700</WEIGHT>\r\n\t<STYLE>2</STYLE>"
        L"\r\n\t<LOCALE>de-DE</LOCALE>\r\n\t<ALIGN_HORZ>2</ALIGN_HORZ>\r\n\t<UNDERLINE>TRUE</UNDERLINE>"
        L"\r\n\t<ANGLE>90.000000</ANGLE>\r\n</F>");

    // The dash cap of 0 equals the default and is left out although its neighbours are written:
    // omission is decided child by child.
    EXPECT_STREQ(
        CZUVITagManager::FormatStrokeStyle(L"S", CZUVIStrokeStyle(2, 2, 0, 1, 4.f, 1, .5f), CZUVIStrokeStyle()),
        L"<S>\r\n\t<STARTCAP>2</STARTCAP>\r\n\t<ENDCAP>2</ENDCAP>\r\n\t<LINEJOIN>1</LINEJOIN>"
        L"\r\n\t<MITERLIMIT>4.000000</MITERLIMIT>\r\n\t<DASHSTYLE>1</DASHSTYLE>"
        L"\r\n\t<DASHOFFSET>0.500000</DASHOFFSET>\r\n</S>");
}

TEST(TagManagerRecords, EmptyOrDefaultCompoundValuesWriteNothing)
{
    const CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    // An opacity of .5 does not make a brush. Without a colour or a texture nothing is written,
    // even though the value differs from the default.
    EXPECT_TRUE(CZUVITagManager::FormatBrush(L"B", CZUVIBrush(CZUVIColor(), .5), CZUVIBrush()).IsEmpty());
    EXPECT_TRUE(CZUVITagManager::FormatBrush(L"B", red, red).IsEmpty());
    CZUVIImage tintOnly;
    tintOnly.SetTintColor(CZUVIColor(RGB(1, 2, 3)));
    // A tint needs an image to act on. With neither a path nor a resource there is no element,
    // which matches ReadImage refusing an element without a source.
    EXPECT_TRUE(CZUVITagManager::FormatImage(L"I", tintOnly, CZUVIImage()).IsEmpty());
    EXPECT_TRUE(CZUVITagManager::FormatImage(L"I", ResourceImage(5, nullptr), ResourceImage(5, nullptr)).IsEmpty());
    // An empty family or a size of 0 suppresses the whole element, whatever else is set, here a
    // weight of 700. ReadTextFormat refuses the same two cases.
    EXPECT_TRUE(CZUVITagManager::FormatTextFormat(L"F", CZUVITextFormat(L"", 9.f, 700), CZUVITextFormat()).IsEmpty());
    EXPECT_TRUE(CZUVITagManager::FormatTextFormat(L"F", CZUVITextFormat(L"Arial", 0.f), CZUVITextFormat()).IsEmpty());
    // A default stroke style is not written even against a default that differs from it; the next
    // line is the ordinary case of two equal values.
    EXPECT_TRUE(CZUVITagManager::FormatStrokeStyle(L"S", CZUVIStrokeStyle(), CZUVIStrokeStyle(1)).IsEmpty());
    EXPECT_TRUE(CZUVITagManager::FormatStrokeStyle(L"S", CZUVIStrokeStyle(1), CZUVIStrokeStyle(1)).IsEmpty());
}

TEST(TagManagerRecords, BrushesAndImagesFromDocuments)
{
    CZUVITagManager tags(
        L"<CLAMPED><TYPE>25</TYPE><OPACITY>2.5</OPACITY><COLORS><COLOR>1, 2, 3</COLOR></COLORS></CLAMPED>"
        L"<BLANK></BLANK>"
        L"<NO_TEXTURE><COLOR>1, 2, 3</COLOR><TEXTURE><MAPTO3D>TRUE</MAPTO3D></TEXTURE></NO_TEXTURE>"
        L"<DARK><LIGHT_RATIO>0.5</LIGHT_RATIO><RESOURCE_ID>5</RESOURCE_ID><COLOR_THEME>1, 2</COLOR_THEME></DARK>"
        L"<NEGATIVE><PATH>x.png</PATH><LIGHT_RATIO>-3</LIGHT_RATIO></NEGATIVE>"
        L"<HUGE><PATH>x.png</PATH><LIGHT_RATIO>7</LIGHT_RATIO>"
        L"<SIZE_DEST><WIDTH>1.5</WIDTH><HEIGHT>2</HEIGHT></SIZE_DEST></HUGE>"
        L"<NAMELESS><RESOURCE_TYPE>PNG</RESOURCE_TYPE></NAMELESS>");

    // The brush starts with a colour of its own and is then reused from read to read, so anything
    // left over from an earlier value shows up in the checks.
    CZUVIBrush brush(CZUVIColor(RGB(7, 7, 7)));
    ASSERT_TRUE(tags.ReadBrush(L"CLAMPED", brush));
    // Values past the limits are cut, not refused: type 25 becomes 18 and opacity 2.5 becomes 1.
    // COLORS with a single entry fills the start colour and leaves the gradient colour empty.
    EXPECT_EQ(brush.GetGradientType(), 18);
    EXPECT_EQ(brush.GetOpacity(), 1.);
    EXPECT_TRUE(brush.GetColor() == CZUVIColor(RGB(1, 2, 3)));
    EXPECT_TRUE(brush.GetGradientColor().IsEmpty());
    // An element that is present but empty is a successful read of the default brush, whereas the
    // missing element further down fails and keeps the old value.
    ASSERT_TRUE(tags.ReadBrush(L"BLANK", brush));
    EXPECT_TRUE(brush == CZUVIBrush());
    // A texture with neither a path nor a resource is dropped without failing the brush, which
    // keeps its colour.
    ASSERT_TRUE(tags.ReadBrush(L"NO_TEXTURE", brush));
    EXPECT_TRUE(brush == CZUVIBrush(CZUVIColor(RGB(1, 2, 3))));
    EXPECT_FALSE(tags.ReadBrush(L"MISSING", brush));
    EXPECT_TRUE(brush == CZUVIBrush(CZUVIColor(RGB(1, 2, 3))));

    CZUVIImage image;
    // COLOR_THEME has two items where a colour needs three, so the tint stays unset while the rest
    // of the image is still read. Without RESOURCE_TYPE the type is null.
    ASSERT_TRUE(tags.ReadImage(L"DARK", image));
    EXPECT_EQ(image.GetResourceID(), 5u);
    EXPECT_EQ(image.GetResourceType(), nullptr);
    EXPECT_EQ(image.GetColorEffect(), .5);
    EXPECT_TRUE(image.GetTintColor().IsEmpty());
    // A negative ratio does not become 0: -3 gives 1, the point from which lightening by .5
    // reaches 1.5. At the other end 7 is cut to the upper limit of 3.
    ASSERT_TRUE(tags.ReadImage(L"NEGATIVE", image));
    EXPECT_EQ(image.GetColorEffect(), 1.);
    ASSERT_TRUE(tags.ReadImage(L"HUGE", image));
    EXPECT_EQ(image.GetColorEffect(), 3.);
    EXPECT_TRUE(image.GetRequestedSize() == CZUVISize(1.5, 2));
    const CZUVIImage before = image;
    // A resource type alone names no image, so the read fails and the previous image stays whole,
    // with its size and ratio.
    EXPECT_FALSE(tags.ReadImage(L"NAMELESS", image));
    EXPECT_TRUE(image == before);
}

TEST(TagManagerRecords, TextFormatsAndStrokeStylesFromDocuments)
{
    CZUVITagManager tags(
        L"<CLAMPED><FAMILY>Arial</FAMILY><SIZE>9</SIZE><WEIGHT>1200</WEIGHT><STYLE>-1</STYLE>"
        L"<ALIGN_HORZ>7</ALIGN_HORZ><ALIGN_VERT>-2</ALIGN_VERT><UNDERLINE>true</UNDERLINE></CLAMPED>"
        L"<NO_FAMILY><SIZE>9</SIZE></NO_FAMILY><EMPTY_FAMILY><FAMILY></FAMILY><SIZE>9</SIZE></EMPTY_FAMILY>"
        L"<NO_SIZE><FAMILY>Arial</FAMILY><SIZE>0</SIZE></NO_SIZE>"
        L"<DOTTED><DASHSTYLE>2</DASHSTYLE></DOTTED><PLAIN></PLAIN>"
        L"<FULL><STARTCAP>1</STARTCAP><ENDCAP>2</ENDCAP><DASHCAP>3</DASHCAP><LINEJOIN>3</LINEJOIN>"
        L"<MITERLIMIT>2.5</MITERLIMIT><DASHSTYLE>5</DASHSTYLE><DASHOFFSET>0.25</DASHOFFSET></FULL>"
        L"<HUGE><FAMILY>Arial</FAMILY><SIZE>1e300</SIZE></HUGE>"
        L"<HUGE_STROKE><MITERLIMIT>1e300</MITERLIMIT><DASHOFFSET>-1e39</DASHOFFSET></HUGE_STROKE>");

    CZUVITextFormat format;
    // Out-of-range numbers move to the nearest limit instead of failing the read: weight 1200 to
    // 900, style -1 to 0, horizontal alignment 7 to 2, vertical alignment -2 to 0. Boolean text is
    // accepted in lower case too.
    ASSERT_TRUE(tags.ReadTextFormat(L"CLAMPED", format));
    EXPECT_STREQ(format.GetFontFamily(), L"Arial");
    EXPECT_EQ(format.GetFontSize(), 9.f);
    EXPECT_EQ(format.GetFontWeight(), 900);
    EXPECT_EQ(format.GetFontStyle(), 0);
    EXPECT_EQ(format.GetTextAlignment(), 2);
    EXPECT_EQ(format.GetTextVerticalAlignment(), 0);
    EXPECT_TRUE(format.IsUnderline());
    const CZUVITextFormat before = format;
    // A format cannot do without a non-empty family and a size other than 0. If either is lacking,
    // the format read before must stay untouched.
    for (LPCTSTR name : {L"NO_FAMILY", L"EMPTY_FAMILY", L"NO_SIZE", L"MISSING"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tags.ReadTextFormat(name, format));
        EXPECT_TRUE(format == before);
    }

    CZUVIStrokeStyle style(1, 1, 1, 1);
    ASSERT_TRUE(tags.ReadStrokeStyle(L"DOTTED", style));
    EXPECT_EQ(style.GetDashCap(), 1);  // thin dots keep square caps
    // An empty stroke element is valid and replaces the dotted style read just before with the
    // default one, including its miter limit of 10.
    ASSERT_TRUE(tags.ReadStrokeStyle(L"PLAIN", style));
    EXPECT_TRUE(style.IsDefault());
    EXPECT_EQ(style.GetMiterLimit(), 10.f);
    ASSERT_TRUE(tags.ReadStrokeStyle(L"FULL", style));
    EXPECT_TRUE(style == CZUVIStrokeStyle(1, 2, 3, 3, 2.5f, 5, .25f));
    EXPECT_FALSE(tags.ReadStrokeStyle(L"MISSING", style));
    EXPECT_TRUE(style == CZUVIStrokeStyle(1, 2, 3, 3, 2.5f, 5, .25f));

    // Numbers past anything drawn are bounded before they become floats, not overflowed.
    ASSERT_TRUE(tags.ReadTextFormat(L"HUGE", format));
    EXPECT_EQ(format.GetFontSize(), CZUVITextFormat::kMaxFontSize);
    ASSERT_TRUE(tags.ReadStrokeStyle(L"HUGE_STROKE", style));
    // The limit is 2^24 = 16777216, up to which a float holds whole numbers exactly. An offset of
    // -1e39 is outside the range of a float, which ends near 3.4e38.
    EXPECT_EQ(style.GetMiterLimit(), float(1 << 24));
    EXPECT_EQ(style.GetDashOffset(), -float(1 << 24));
}

TEST(TagManagerRecords, GridColorsAndColorSetsStartFromUnsetColors)
{
    CZUVITagManager tags(L"<GRID><COLOR_BACKGROUND>1, 2, 3</COLOR_BACKGROUND><COLOR_TEXT>4, 5, 6</COLOR_TEXT>"
                         L"<COLOR_HEADER>7</COLOR_HEADER>"
                         L"<EVEN_COLORS><COLOR_FILL>10, 0, 0</COLOR_FILL><COLOR_TEXT>11, 0, 0</COLOR_TEXT>"
                         L"<COLOR_FILLGRADIENT>12, 0, 0</COLOR_FILLGRADIENT><GRADIENT_ANGLE>0</GRADIENT_ANGLE>"
                         L"<COLOR_BORDER>13, 0, 0</COLOR_BORDER></EVEN_COLORS>"
                         L"<ODD_COLORS><COLOR_FILL>20, 0, 0</COLOR_FILL></ODD_COLORS>"
                         L"<GROUP_COLORS><COLOR_BORDER>30, 0, 0</COLOR_BORDER></GROUP_COLORS>"
                         L"<GROUP_SEL_COLORS><COLOR_TEXT>40, 0, 0</COLOR_TEXT></GROUP_SEL_COLORS>"
                         L"<SEL_COLORS><GRADIENT_ANGLE>45</GRADIENT_ANGLE></SEL_COLORS>"
                         L"<HEADER_COLORS><COLOR_FILL>60, 0, 0</COLOR_FILL></HEADER_COLORS>"
                         L"<HEADER_SEL_COLORS><COLOR_FILL>70, 0, 0</COLOR_FILL></HEADER_SEL_COLORS>"
                         L"<OFFSET_COLORS><COLOR_FILL>80, 0, 0</COLOR_FILL></OFFSET_COLORS>"
                         L"<COLOR_H_LINE>0, 1, 0</COLOR_H_LINE><COLOR_V_LINE>0, 2, 0</COLOR_V_LINE>"
                         L"<COLOR_PREVIEW_TEXT>0, 3, 0</COLOR_PREVIEW_TEXT></GRID>"
                         L"<SPARSE><COLOR_V_LINE>0, 2, 0</COLOR_V_LINE></SPARSE>");

    ZUVI_GRID_COLOR_DATA colors;
    colors.m_OddColors.m_clrText = 2;  // values the document does not give go back to their defaults
    // HEADER_COLORS gives no angle, so this 0 has to turn into 90 in the expected sets below.
    colors.m_HeaderColors.m_nGradientAngle = 0;
    ASSERT_TRUE(tags.ReadGridColors(L"GRID", colors));
    EXPECT_EQ(colors.m_clrBackground, RGB(1, 2, 3));
    EXPECT_EQ(colors.m_clrText, RGB(4, 5, 6));
    // One item alone is taken as a number: 7 is the same value as RGB(7, 0, 0).
    EXPECT_EQ(colors.m_clrHeader, 7u);
    // The members run fill, text, fill gradient, angle, border. The angle of 0 is given by the
    // document and must not be confused with an absent one, which reads as 90.
    const ZUVI_GRID_COLOR_DATA::ColorData even{RGB(10, 0, 0), RGB(11, 0, 0), RGB(12, 0, 0), 0, RGB(13, 0, 0)};
    EXPECT_TRUE(SameBytes(colors.m_EvenColors, even));
    const COLORREF none = COLORREF(-1);
    // The two arrays run in parallel: entry i here describes the set at entry i of the other, so
    // both must be changed together. An absent colour is -1 and an absent angle 90; SEL_COLORS
    // names nothing but its angle, which gives 45 among four unset colours.
    const ZUVI_GRID_COLOR_DATA::ColorData rest[] = {
        {RGB(20, 0, 0), none, none, 90, none}, {none, none, none, 90, RGB(30, 0, 0)},
        {none, RGB(40, 0, 0), none, 90, none}, {none, none, none, 45, none},
        {RGB(60, 0, 0), none, none, 90, none}, {RGB(70, 0, 0), none, none, 90, none},
        {RGB(80, 0, 0), none, none, 90, none}};
    const ZUVI_GRID_COLOR_DATA::ColorData* read[] = {
        &colors.m_OddColors,    &colors.m_GroupColors,     &colors.m_GroupSelColors,  &colors.m_SelColors,
        &colors.m_HeaderColors, &colors.m_HeaderSelColors, &colors.m_LeftOffsetColors};
    for (std::size_t i = 0; i < std::size(rest); ++i)
        EXPECT_TRUE(SameBytes(*read[i], rest[i])) << i;
    EXPECT_EQ(colors.m_clrHorzLine, RGB(0, 1, 0));
    EXPECT_EQ(colors.m_clrVertLine, RGB(0, 2, 0));
    EXPECT_EQ(colors.m_clrPreviewText, RGB(0, 3, 0));

    ZUVI_GRID_COLOR_DATA sparse;
    sparse.m_clrVertLine = RGB(0, 2, 0);
    // The record still holds the values of GRID here, so equality with an otherwise default record
    // shows that a read replaces it and does not merge into it.
    ASSERT_TRUE(tags.ReadGridColors(L"SPARSE", colors));
    EXPECT_TRUE(SameBytes(colors, sparse));
    // GRID was cut out by the first read, so this one fails, and the values from SPARSE must stay.
    EXPECT_FALSE(tags.ReadGridColors(L"GRID", colors));
    EXPECT_TRUE(SameBytes(colors, sparse));

    CZUVITagManager set(L"<SET><COLOR_TEXT>1, 1, 1</COLOR_TEXT></SET>");
    ZUVI_GRID_COLOR_DATA::ColorData entry{1, 2, 3, 4, 5};
    EXPECT_FALSE(set.ReadColorSet(L"OTHER", entry));
    EXPECT_TRUE(SameBytes(entry, ZUVI_GRID_COLOR_DATA::ColorData{1, 2, 3, 4, 5}));
    // The same rule holds for a set on its own: once the element is found, none of the numbers 1
    // to 5 remains. The text colour is read and the other members become -1 or 90.
    ASSERT_TRUE(set.ReadColorSet(L"SET", entry));
    EXPECT_TRUE(SameBytes(entry, ZUVI_GRID_COLOR_DATA::ColorData{none, RGB(1, 1, 1), none, 90, none}));
}

TEST(TagManagerRecords, ToolTipLooksReplaceTheWholeRecord)
{
    CZUVITagManager tags(
        L"<FULL><BALLON>TRUE</BALLON><DRAW_ICON>FALSE</DRAW_ICON><DRAW_DESCRIPTION>FALSE</DRAW_DESCRIPTION>"
        L"<MAX_DESC_WIDTH>321</MAX_DESC_WIDTH><ROUNDED_CORNERS>TRUE</ROUNDED_CORNERS><BOLD_LABEL>FALSE</BOLD_LABEL>"
        L"<COLOR_FILL>1, 0, 0</COLOR_FILL><COLOR_FILLGRADIENT>2, 0, 0</COLOR_FILLGRADIENT>"
        L"<GRADIENT_ANGLE>45</GRADIENT_ANGLE><COLOR_TEXT>3, 0, 0</COLOR_TEXT><COLOR_BORDER>4, 0, 0</COLOR_BORDER>"
        L"<DRAW_SEPARATOR>TRUE</DRAW_SEPARATOR></FULL><ONE><BALLON>TRUE</BALLON></ONE>");

    CZUVIToolTipParams params;
    ASSERT_TRUE(tags.ReadToolTipParams(L"FULL", params));
    CZUVIToolTipParams expected;
    expected.m_bBalloonTooltip = TRUE;
    expected.m_bDrawIcon = FALSE;
    expected.m_bDrawDescription = FALSE;
    expected.m_nMaxDescrWidth = 321;
    expected.m_bRoundedCorners = TRUE;
    expected.m_bBoldLabel = FALSE;
    expected.m_clrFill = RGB(1, 0, 0);
    expected.m_clrFillGradient = RGB(2, 0, 0);
    expected.m_nGradientAngle = 45;
    expected.m_clrText = RGB(3, 0, 0);
    expected.m_clrBorder = RGB(4, 0, 0);
    expected.m_bDrawSeparator = TRUE;
    EXPECT_TRUE(SameToolTip(params, expected));

    // The element ONE says nothing about these two members. They are expected back at their
    // defaults, as are the values taken from FULL.
    params.m_bVislManagerTheme = TRUE;
    params.m_nPaddingX = 9;
    ASSERT_TRUE(tags.ReadToolTipParams(L"ONE", params));
    CZUVIToolTipParams balloon;
    balloon.m_bBalloonTooltip = TRUE;
    EXPECT_TRUE(SameToolTip(params, balloon));
    EXPECT_FALSE(tags.ReadToolTipParams(L"FULL", params));
    EXPECT_TRUE(SameToolTip(params, balloon));
}

TEST(TagManagerRecords, ImageStripsTakeTheDocumentsSizeAndTheCallersImage)
{
    const LPCTSTR glyphs = MAKEINTRESOURCE(IDB_ZUVI_CAPTION_GLYPHS);  // 64 x 16, 32 bits
    CZUVITagManager tags(
        L"<CELLS><SIZE>16, 16</SIZE></CELLS><WHOLE><SIZE>0, 0</SIZE><TRANSPARENT>255, 0, 255</TRANSPARENT>"
        L"</WHOLE><KEPT><PREMLTCHECK>FALSE</PREMLTCHECK></KEPT><BROKEN><SIZE>16, 16</SIZE></BROKEN>");
    CZUVIToolBarImages images;
    // Cells 16 wide in an image 64 wide give 64 / 16 = 4 images.
    ASSERT_TRUE(tags.ReadToolBarImages(L"CELLS", images, glyphs));
    EXPECT_EQ(images.GetCount(), 4);
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(16, 16));
    EXPECT_EQ(images.GetBitsPerPixel(), 32);
    EXPECT_EQ(images.GetTransparentColor(), COLORREF(-1));

    // A size of 0, 0 stands for the whole image, so there is one cell of 64 x 16. This read also
    // sets a transparent colour, which the KEPT read has to bring back to -1.
    ASSERT_TRUE(tags.ReadToolBarImages(L"WHOLE", images, glyphs));
    EXPECT_EQ(images.GetCount(), 1);
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(64, 16));
    EXPECT_EQ(images.GetTransparentColor(), RGB(255, 0, 255));

    // Without a size the strip keeps the cell size it had.
    images.SetImageSize(SIZE{32, 16});
    ASSERT_TRUE(tags.ReadToolBarImages(L"KEPT", images, glyphs));
    // The kept cell width of 32 gives 64 / 32 = 2 images.
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(images.GetTransparentColor(), COLORREF(-1));

    // The element exists but its image cannot be loaded. The new image must therefore be loaded
    // before the old one is given up: the cells, their size and the bitmap are all still expected
    // afterwards.
    EXPECT_FALSE(tags.ReadToolBarImages(L"BROKEN", images, L"NO_SUCH_IMAGE"));
    EXPECT_FALSE(tags.ReadToolBarImages(L"MISSING", images, glyphs));
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(32, 16));
    EXPECT_NE(images.GetImageWell(), nullptr);
}

TEST(TagManagerRecords, SkinParametersKeepTheirImageAndTakeTheRest)
{
    CZUVITagManager tags(L"<SIZED><SIZE>10, 20</SIZE><CORNERS>1, 2, 3, 4</CORNERS><PREMLTCHECK>FALSE</PREMLTCHECK>"
                         L"<MAPTO3D>TRUE</MAPTO3D><TRANSPARENT>255, 0, 255</TRANSPARENT></SIZED>"
                         L"<BOTH><RECT>1, 2, 5, 6</RECT><SIZE>10, 20</SIZE><SIDES>1, 1, 1, 1</SIDES>"
                         L"<INTERIOR><LEFT>2</LEFT><TOP>2</TOP><RIGHT>3</RIGHT><BOTTOM>3</BOTTOM></INTERIOR></BOTH>"
                         L"<FLAT><SIZE>0, 20</SIZE></FLAT><NONE><CORNERS>1, 1, 1, 1</CORNERS></NONE>");
    // The resource name belongs to the caller and is not read from the document. The rectangles
    // start with numbers that no element contains, so one that was not reset stands out.
    CZUVIControlRendererParams params(L"SKIN", CRect(9, 9, 99, 99), CRect(9, 9, 9, 9), CRect(8, 8, 8, 8));
    params.m_clrTransparent = RGB(1, 1, 1);
    ASSERT_TRUE(tags.ReadControlRendererParams(L"SIZED", params));
    EXPECT_STREQ(params.GetResource(), L"SKIN");
    // A size alone gives a rectangle at the origin. SIDES and INTERIOR are absent and come out as
    // zero, not as the values the caller had.
    EXPECT_EQ(params.m_rectImage, CRect(0, 0, 10, 20));
    EXPECT_EQ(params.m_rectCorners, CRect(1, 2, 3, 4));
    EXPECT_EQ(params.m_rectSides, CRect(0, 0, 0, 0));
    EXPECT_EQ(params.m_rectInter, CRect(0, 0, 0, 0));
    EXPECT_EQ(params.m_clrTransparent, RGB(255, 0, 255));
    EXPECT_EQ(params.m_bPreMultiplyCheck, FALSE);
    EXPECT_EQ(params.m_bMapTo3DColors, TRUE);
    EXPECT_EQ(params.m_clrMapFrom, COLORREF(-1));

    // The shift is static and outlives this manager. The result is kept in a variable and checked
    // after the reset, since a failing ASSERT returns at once and would leave the shift on for
    // later tests.
    CZUVITagManager::SetColorShift(RGB(0, 0, 255), RGB(0, 255, 0));
    const BOOL readBoth = tags.ReadControlRendererParams(L"BOTH", params);
    CZUVITagManager::SetColorShift(COLORREF(-1), COLORREF(-1));
    ASSERT_TRUE(readBoth);
    EXPECT_EQ(params.m_rectImage, CRect(1, 2, 5, 6));  // a rectangle wins over a size
    EXPECT_EQ(params.m_rectSides, CRect(1, 1, 1, 1));
    EXPECT_EQ(params.m_rectInter, CRect(2, 2, 3, 3));
    // Without a TRANSPARENT child the colour from the previous read is replaced by 0xFF000000, not
    // by the -1 that image strips use.
    EXPECT_EQ(params.m_clrTransparent, 0xFF000000);
    // The reader copies the shift in force at the time of reading into the parameters; the reset
    // above does not change them.
    EXPECT_EQ(params.m_clrMapFrom, RGB(0, 0, 255));
    EXPECT_EQ(params.m_clrMapTo, RGB(0, 255, 0));

    // None of these gives a usable area: FLAT has a width of 0, NONE has neither RECT nor SIZE,
    // and MISSING is not in the document.
    for (LPCTSTR name : {L"FLAT", L"NONE", L"MISSING"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tags.ReadControlRendererParams(name, params));
        EXPECT_EQ(params.m_rectImage, CRect(1, 2, 5, 6));
        EXPECT_STREQ(params.GetResource(), L"SKIN");
    }
}

TEST(TagManagerRecords, SkinsAreCreatedFromTheDocument)
{
    const LPCTSTR frame = MAKEINTRESOURCE(IDB_ZUVI_NAVIGATION_FRAME);  // 76 x 29
    CZUVITagManager tags(
        L"<SKIN><RECT>0, 0, 76, 29</RECT><CORNERS>5, 6, 7, 8</CORNERS></SKIN><FLAT><SIZE>0, 0</SIZE></FLAT>"
        L"<LOST><SIZE>76, 29</SIZE></LOST>");
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(tags.ReadControlRenderer(L"SKIN", renderer, frame));
    EXPECT_EQ(renderer.GetImages().GetCount(), 1);
    EXPECT_EQ(renderer.GetParams().m_uiResourceId, UINT(IDB_ZUVI_NAVIGATION_FRAME));
    // The document gives no SIDES or INTERIOR. The sides are taken from the corners, and the
    // interior is the image less the corners: right 76 - 7 = 69, bottom 29 - 8 = 21.
    EXPECT_EQ(renderer.GetParams().m_rectSides, CRect(5, 6, 7, 8));
    EXPECT_EQ(renderer.GetParams().m_rectInter, CRect(5, 6, 69, 21));

    // A size of 0 and a missing element both fail without touching the renderer, so the skin
    // created above is still there.
    EXPECT_FALSE(tags.ReadControlRenderer(L"FLAT", renderer, frame));
    EXPECT_FALSE(tags.ReadControlRenderer(L"MISSING", renderer, frame));
    EXPECT_EQ(renderer.GetImages().GetCount(), 1);
    EXPECT_EQ(renderer.GetParams().m_rectImage, CRect(0, 0, 76, 29));

    // An image that cannot be loaded leaves the renderer cleaned up, as its own creation does.
    EXPECT_FALSE(tags.ReadControlRenderer(L"LOST", renderer, L"NO_SUCH_SKIN"));
    EXPECT_EQ(renderer.GetImages().GetCount(), 0);
}
}  // namespace
