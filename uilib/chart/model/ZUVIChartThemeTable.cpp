// The 39 built-in chart themes: base colours, the stripe ratio, dark and flat flags, and up to
// five series colour sets each.
#include "uilib/chart/model/ZUVIChartThemeTable.h"

namespace
{
// The top byte is set, so no RGB() value can equal this marker: RGB(255, 255, 255) is 0x00FFFFFF.
// Compare the whole COLORREF, since the lower three bytes alone read as white.
constexpr COLORREF kNo = kThemeNoColor;
// Like the marker above, this stands in a row as a plain number, so the rows can be constant
// expressions. It becomes a real colour in ChartThemeColor and must not reach GDI as it is.
constexpr COLORREF kBlackLit = kThemeBlackLightened;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSmoke = RGB(245, 245, 245);
constexpr COLORREF kDimGrey = RGB(105, 105, 105);
constexpr COLORREF kLightBlue = RGB(173, 216, 230);

// Leaves the second colour out unless given, and leaves out the line and label text colours, so a
// reader of the row has to test each of them against kThemeNoColor.
constexpr ZUVIChartThemeSeries Sr(COLORREF main, COLORREF second = kNo)
{
    // The braces fill the struct by position: main, second, line, labelText. All four are
    // COLORREF, so a swapped pair would still compile.
    return {main, second, kNo, kNo};
}

// A set with its own line and label text colours.
constexpr ZUVIChartThemeSeries SrLined(COLORREF main, COLORREF line, COLORREF labelText)
{
    // The second colour is skipped here, so line and labelText land in the third and fourth
    // members.
    return {main, kNo, line, labelText};
}

// A theme's base colours, stripe ratio and dark flag; the named ones serve more than one theme.
struct ThemeBase
{
    // The themes below fill these by position. A theme that gives no text colour must still write
    // kNo there, or the colours after it move up by one member.
    COLORREF background, axis, text, selection, plot;
    double ratio;
    BOOL dark;
};

// Fourteen themes, ids 22 to 35, share this base and differ only in their series colours, so a
// change here shows in all of them.
constexpr ThemeBase kFlat = {kWhite, kDimGrey, kNo, kLightBlue, kNo, .04, FALSE};
// Used by themes 3 and 19.
constexpr ThemeBase kOlive = {kWhite, RGB(85, 107, 47), kNo, kNo, kNo, .04, FALSE};
// Used by themes 5 and 6: the first draws with the golden sequence, the second with a single
// series set.
constexpr ThemeBase kGoldenrod = {kWhite, RGB(184, 134, 11), RGB(139, 0, 0), kNo, kNo, .06, FALSE};
// Used by themes 16 and 17.
constexpr ThemeBase kSteel = {kWhite, RGB(70, 130, 180), kDimGrey, kNo, kNo, .04, FALSE};

// Builds one table row from a base and zero to five series sets. The number of sets passed becomes
// seriesCount, so the count cannot drift away from the list.
template <class... Series>
constexpr ZUVIChartThemeRow Row(const ThemeBase& base, Series... series)
{
    // The row holds an array of five sets, so a sixth argument stops the build here with a clear
    // cause.
    static_assert(sizeof...(Series) <= 5);
    const int count = int(sizeof...(Series));
    // Sets not passed are filled with zeros, and zero is RGB(0, 0, 0), black, not kNo. Readers
    // must stop at seriesCount: theme 6 passes one set, so its series[1] to series[4] hold black
    // that means nothing.
    return {base.background, base.axis, base.text, base.selection, base.plot,
            base.ratio,      base.dark, count,     {series...}};
}

// The golden sequence of series colours, which more than one theme draws with.
constexpr ZUVIChartThemeRow GoldenRow(const ThemeBase& base)
{
    // Themes 5 and 7 use this. One has a white background and the other a black one, so a change
    // to these colours has to suit both.
    return Row(base, Sr(RGB(184, 134, 11), RGB(244, 164, 96)), Sr(RGB(244, 164, 96)), Sr(RGB(222, 184, 135)),
               Sr(RGB(218, 165, 32)), Sr(RGB(233, 150, 122)));
}

// The position of a row is its theme id, counted from 0, so a row inserted or moved in the middle
// gives another look to the ids after it. New themes go at the end. Most rows carry five sets, but
// theme 6 has one, theme 33 three and theme 32 four.
const ZUVIChartThemeRow kThemes[] = {
    Row({kWhite, kBlack, kNo, kLightBlue, kNo, .04, FALSE}, Sr(RGB(65, 105, 225), RGB(135, 206, 250)),
        Sr(RGB(205, 92, 92)), Sr(RGB(85, 107, 47)), Sr(RGB(138, 43, 226)), Sr(RGB(218, 165, 32))),
    Row({kWhite, RGB(189, 183, 107), RGB(72, 61, 139), kNo, kNo, .06, FALSE}, Sr(RGB(95, 158, 160), RGB(0, 206, 209)),
        Sr(RGB(188, 143, 143)), Sr(RGB(143, 188, 143)), Sr(RGB(106, 90, 205)), Sr(RGB(205, 133, 63))),
    Row({kWhite, RGB(47, 79, 79), kBlack, kNo, kNo, .04, FALSE}, Sr(RGB(112, 128, 144), RGB(176, 224, 230)),
        Sr(RGB(95, 158, 160)), Sr(RGB(218, 165, 32)), Sr(RGB(143, 188, 143)), Sr(RGB(30, 144, 255))),
    Row(kOlive, Sr(RGB(0, 100, 0), RGB(60, 179, 113)), Sr(RGB(85, 107, 47)), Sr(RGB(189, 183, 107)),
        Sr(RGB(47, 79, 79)), Sr(RGB(107, 142, 35))),
    Row({kWhite, RGB(95, 158, 160), RGB(0, 0, 139), kNo, kNo, .04, FALSE}, Sr(RGB(30, 144, 255), RGB(135, 206, 235)),
        Sr(RGB(95, 158, 160)), Sr(RGB(0, 128, 128)), Sr(RGB(70, 130, 180)), Sr(RGB(112, 128, 144))),
    GoldenRow(kGoldenrod),
    Row(kGoldenrod, Sr(RGB(188, 143, 143), RGB(255, 218, 185))),
    GoldenRow({kBlack, RGB(160, 82, 45), RGB(218, 165, 32), kNo, kBlackLit, .2, TRUE}),
    Row({kWhite, kBlack, kNo, kNo, kNo, .04, FALSE}, Sr(RGB(139, 0, 0), RGB(255, 140, 0)), Sr(RGB(218, 165, 32)),
        Sr(RGB(95, 158, 160)), Sr(RGB(0, 100, 0)), Sr(RGB(148, 0, 211))),
    Row({kSmoke, kBlack, kNo, kNo, kNo, .04, FALSE}, Sr(RGB(128, 128, 128)),
        SrLined(RGB(192, 192, 192), RGB(169, 169, 169), kDimGrey), Sr(kDimGrey), Sr(RGB(169, 169, 169)),
        SrLined(RGB(211, 211, 211), RGB(169, 169, 169), kDimGrey)),
    Row({kWhite, RGB(70, 130, 180), kNo, kNo, kNo, .06, FALSE}, Sr(RGB(119, 136, 153), RGB(176, 196, 222)),
        Sr(RGB(222, 184, 135)), Sr(RGB(0, 128, 128)), Sr(RGB(143, 188, 143)), Sr(RGB(176, 196, 222))),
    Row({kBlack, RGB(165, 42, 42), RGB(240, 128, 128), kNo, kBlackLit, .2, TRUE},
        Sr(RGB(205, 92, 92), RGB(255, 160, 122)), Sr(kDimGrey), Sr(RGB(178, 34, 34)), Sr(RGB(128, 128, 128)),
        Sr(RGB(255, 0, 0))),
    Row({kWhite, RGB(46, 139, 87), RGB(0, 100, 0), kNo, kNo, .06, FALSE}, Sr(RGB(188, 143, 143), RGB(255, 218, 185)),
        Sr(RGB(95, 158, 160)), Sr(RGB(47, 79, 79)), Sr(RGB(218, 165, 32)), Sr(RGB(72, 61, 139))),
    Row({kWhite, RGB(218, 165, 32), RGB(184, 134, 11), kNo, kNo, .06, FALSE}, Sr(RGB(255, 0, 0), RGB(255, 165, 0)),
        Sr(RGB(30, 144, 255)), Sr(RGB(0, 128, 0)), Sr(RGB(218, 165, 32)), Sr(RGB(219, 112, 147))),
    Row({kSmoke, RGB(238, 130, 238), RGB(128, 0, 128), kNo, kNo, .06, FALSE}, Sr(RGB(138, 43, 226), RGB(218, 112, 214)),
        Sr(RGB(255, 105, 180)), Sr(RGB(147, 112, 219)), Sr(RGB(238, 130, 238)), Sr(RGB(216, 191, 216))),
    Row({kSmoke, RGB(70, 130, 180), RGB(0, 128, 128), kNo, kNo, .05, FALSE}, Sr(RGB(148, 0, 211), RGB(254, 0, 254)),
        Sr(RGB(107, 142, 35)), Sr(RGB(128, 0, 0)), Sr(RGB(0, 0, 255)), Sr(RGB(255, 165, 0))),
    Row(kSteel, Sr(RGB(119, 136, 153), RGB(176, 196, 222)), Sr(kDimGrey), Sr(RGB(112, 128, 144)), Sr(RGB(70, 130, 180)),
        Sr(RGB(176, 196, 222))),
    Row(kSteel, Sr(RGB(119, 136, 153), RGB(176, 196, 222)), Sr(RGB(128, 128, 128)), Sr(RGB(143, 188, 143)),
        Sr(RGB(189, 183, 107)), Sr(RGB(176, 196, 222))),
    Row({RGB(238, 232, 170), RGB(85, 107, 47), kNo, kNo, RGB(255, 250, 205), .05, FALSE},
        Sr(RGB(128, 128, 0), RGB(240, 230, 140)), Sr(RGB(85, 107, 47)), Sr(RGB(143, 188, 143)), Sr(RGB(189, 183, 107)),
        Sr(RGB(112, 128, 144))),
    Row(kOlive, Sr(RGB(128, 0, 0), RGB(205, 133, 63)), Sr(RGB(218, 165, 32)), Sr(RGB(119, 136, 153)),
        Sr(RGB(160, 82, 45)), Sr(RGB(107, 142, 35))),
    Row({kBlack, RGB(85, 107, 47), RGB(154, 205, 50), kNo, kBlack, .095, TRUE}, Sr(RGB(154, 205, 50)),
        Sr(RGB(60, 179, 113)), Sr(RGB(0, 128, 0)), Sr(RGB(50, 205, 50)), Sr(RGB(0, 100, 0))),
    Row({kBlack, RGB(112, 128, 144), RGB(95, 158, 160), kNo, kBlack, .095, TRUE}, Sr(RGB(0, 191, 255)),
        Sr(RGB(30, 144, 255)), Sr(RGB(100, 149, 237)), Sr(RGB(70, 130, 180)), Sr(RGB(47, 79, 79))),
    Row(kFlat, Sr(RGB(91, 155, 213)), Sr(RGB(237, 125, 49)), Sr(RGB(112, 173, 71)), Sr(RGB(165, 165, 165)),
        Sr(RGB(255, 192, 0))),
    Row(kFlat, Sr(RGB(237, 125, 49)), Sr(RGB(255, 192, 0)), Sr(RGB(112, 173, 71)), Sr(RGB(158, 72, 14)),
        Sr(RGB(99, 99, 99))),
    Row(kFlat, Sr(RGB(112, 173, 71)), Sr(RGB(68, 114, 196)), Sr(RGB(255, 192, 0)), Sr(RGB(67, 104, 43)),
        Sr(RGB(38, 68, 120))),
    Row(kFlat, Sr(RGB(0, 114, 198)), Sr(RGB(255, 128, 87)), Sr(RGB(60, 179, 113)), Sr(RGB(163, 0, 192)),
        Sr(RGB(165, 165, 165))),
    Row(kFlat, Sr(RGB(49, 182, 253)), Sr(RGB(245, 192, 64)), Sr(RGB(91, 208, 120)), Sr(RGB(37, 219, 210)),
        Sr(RGB(204, 204, 204))),
    Row(kFlat, Sr(RGB(114, 124, 163)), Sr(RGB(159, 184, 205)), Sr(RGB(210, 218, 122)), Sr(RGB(250, 218, 122)),
        Sr(RGB(184, 132, 114))),
    Row(kFlat, Sr(RGB(96, 118, 180)), Sr(RGB(156, 82, 82)), Sr(RGB(230, 132, 34)), Sr(RGB(132, 102, 72)),
        Sr(RGB(99, 137, 31))),
    Row(kFlat, Sr(RGB(56, 145, 167)), Sr(RGB(254, 184, 10)), Sr(RGB(195, 45, 46)), Sr(RGB(132, 170, 51)),
        Sr(RGB(150, 67, 5))),
    Row(kFlat, Sr(RGB(113, 178, 60)), Sr(RGB(171, 136, 178)), Sr(RGB(65, 198, 193)), Sr(RGB(144, 233, 82)),
        Sr(RGB(146, 90, 202))),
    Row(kFlat, Sr(RGB(106, 176, 255)), Sr(RGB(234, 171, 168)), Sr(RGB(0, 190, 182)), Sr(RGB(211, 211, 211)),
        Sr(RGB(255, 144, 0))),
    Row(kFlat, Sr(RGB(72, 209, 254)), Sr(RGB(88, 132, 126)), Sr(RGB(155, 64, 131)), Sr(RGB(125, 125, 125))),
    Row(kFlat, Sr(RGB(91, 155, 213)), Sr(RGB(165, 165, 165)), Sr(RGB(68, 114, 196))),
    Row(kFlat, Sr(RGB(102, 86, 201)), Sr(RGB(2, 139, 244)), Sr(RGB(18, 210, 177)), Sr(RGB(1, 106, 149)),
        Sr(RGB(42, 179, 235))),
    Row(kFlat, Sr(RGB(205, 182, 232)), Sr(RGB(108, 167, 163)), Sr(RGB(233, 184, 186)), Sr(RGB(232, 220, 221)),
        Sr(RGB(255, 171, 17))),
    Row({kWhite, RGB(98, 107, 122), RGB(96, 105, 123), RGB(186, 203, 221), kNo, .04, FALSE}, Sr(RGB(152, 184, 206)),
        Sr(RGB(210, 188, 190)), Sr(RGB(178, 167, 159)), Sr(RGB(155, 176, 182)), Sr(RGB(174, 171, 190))),
    Row({kWhite, RGB(120, 70, 45), RGB(55, 53, 53), RGB(207, 172, 78), kNo, .04, FALSE}, Sr(RGB(217, 147, 122)),
        Sr(RGB(156, 201, 146)), Sr(RGB(124, 163, 180)), Sr(RGB(207, 172, 78)), Sr(RGB(117, 126, 131))),
    Row({kWhite, RGB(59, 87, 124), kNo, RGB(146, 169, 229), kNo, .04, FALSE}, Sr(RGB(142, 170, 244)),
        Sr(RGB(174, 178, 214)), Sr(RGB(173, 202, 246)), Sr(RGB(116, 137, 175)), Sr(RGB(16, 164, 220))),
};

// Ties the table to the id range 0 to 38 that the header promises. A row added or lost stops the
// build until this number and that comment are changed together.
static_assert(sizeof(kThemes) / sizeof(kThemes[0]) == 39);
}  // namespace

// Returns a pointer into the constant table, so the caller must not free it and may keep it for as
// long as the program runs. The colours in the row still hold the two markers and need
// ChartThemeColor before use.
const ZUVIChartThemeRow* FindChartThemeRow(int themeId)
{
    // The size is cast to int so that the comparison stays signed. Id 38 gives the last row, while
    // 39 and -1 give null.
    if (themeId < 0 || themeId >= int(sizeof(kThemes) / sizeof(kThemes[0])))
        return nullptr;
    // The bounds test above is what makes this index valid.
    return &kThemes[themeId];
}

// Turns a table entry into a colour object. Both markers are tested before the plain conversion,
// because past that point they would be taken for ordinary colour values.
CZUVIColor ChartThemeColor(COLORREF value)
{
    // A default-built colour stands for "none given", so the caller can tell it from black, which
    // the table stores as 0.
    if (value == kThemeNoColor)
        return CZUVIColor();
    if (value == kThemeBlackLightened)
    {
        // MakeLighter changes the object it is called on, so the black needs a variable of its own
        // before it is returned.
        CZUVIColor black(RGB(0, 0, 0));
        black.MakeLighter(.3);
        return black;
    }
    // What is left is a plain RGB() value from the table.
    return CZUVIColor(value);
}
