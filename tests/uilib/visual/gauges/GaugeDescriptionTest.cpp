// Gauges in visual descriptions: every kind saved, loaded and saved again gives the same text and
// the same settings; the records' own rules (defaults left out, ranges limited, wrong pointer
// kinds dropped, nesting bounded) hold for hand-written texts.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "tests/uilib/visual/gauges/showcase/GaugesShowcaseDescription.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/gauges/circular/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/indicators/ZUVIColorIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"
#include "uilib/visual/gauges/circular/ZUVIKnob.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVISwitchImpl.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"

#include <cstdint>
#include <memory>
#include <string>

namespace
{
using Gauges = CZUVIVisualInfoGauges;

// Joins the name straight onto the folder, because GetTempPathW returns a path that already ends
// in a backslash. It creates no file. The names are fixed, so a second use of the same name means
// the same file, and the tests delete what they saved when they finish.
CString TempFile(LPCTSTR name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return CString(folder) + name;
}

// Reads the file raw, with no decoding, so that two saved descriptions compare equal only if
// encoding, tag order and number format are all the same.
std::string ReadBytes(const CString& path)
{
    CFile file(path, CFile::modeRead);
    // The string gets its full length first, so that a single Read can fill its buffer.
    std::string bytes(size_t(file.GetLength()), '\0');
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Parses element text into a record of the type a test expects. The text itself decides which kind
// is created; TRecord is only checked afterwards, and it may be a base such as
// XStaticGaugeElement. Text of another kind gives an empty pointer, not a wrongly typed one.
template <class TRecord>
std::unique_ptr<TRecord> Read(const CString& text)
{
    std::unique_ptr<CZUVIVisualInfo::XElement> element(CZUVIVisualInfo::CreateElementFromTag(text));
    auto* pRecord = dynamic_cast<TRecord*>(element.get());
    // Ownership passes to the result only after the cast has succeeded. When it fails, element
    // still holds the record and destroys it on return, and the caller receives null.
    if (pRecord != nullptr)
        element.release();
    return std::unique_ptr<TRecord>(pRecord);
}

// The opposite of Read: the record's own tag text, without the container frame that a file has
// around its elements.
CString Written(const CZUVIVisualInfo::XElement& record)
{
    CString text;
    record.ToTag(text);
    return text;
}

// One gauge of every kind, each away from its defaults.
void Furnish(CZUVIVisualContainer& container)
{
    // The order of creation is the order in the container, and tests rely on the indexes: 0
    // circular gauge, 1 knob, 2 clock, 3 linear gauge, 4 progress, 5 switch, 6 text, 7 lamp, 8
    // frame. A new gauge belongs at the end, or the GetAt calls in the tests must move with it.
    auto* pRound = new CZUVICircularGaugeImpl(&container);
    pRound->SetRect(CZUVIRect(0., 0., 200., 200.));
    // The range comes before the value and the coloured range, which are meant for it: 35 lies
    // inside -20 to 60, and the band from 40 to 60 ends where the scale does.
    pRound->SetRange(-20., 60.);
    pRound->SetValue(35.);
    pRound->SetCapSize(20.);
    pRound->AddColoredRange(40., 60., CZUVIBrush(CZUVIColor(RGB(200, 0, 0))), CZUVIBrush(), 0, 4., 8.);
    // A sub-gauge is constructed without the container and handed to AddSubGauge instead, so it
    // does not count among the container's own elements and shifts no index.
    auto* pNumeric = new CZUVINumericIndicatorImpl(NUMERIC_STYLE_DIGITAL);
    pNumeric->SetCells(4);
    pNumeric->SetValue(35.);
    pRound->AddSubGauge(pNumeric, SUBGAUGE_POS_BOTTOM, CZUVISize(60., 24.));

    auto* pKnob = new CZUVIKnob(&container);
    pKnob->SetRect(CZUVIRect(210., 0., 310., 100.));
    pKnob->SetValue(30.);
    auto* pClock = new CZUVIAnalogClock(&container);
    pClock->SetRect(CZUVIRect(320., 0., 420., 100.));
    auto* pDate = new CZUVINumericIndicatorImpl(NUMERIC_STYLE_TEXT);
    pDate->SetCells(2);
    // The clock accepts as date indicator only one of its own sub-gauges, so the indicator has to
    // be added before SetDateIndicator names it.
    pClock->AddSubGauge(pDate, SUBGAUGE_POS_RIGHT, CZUVISize(24., 16.));
    pClock->SetDateIndicator(pDate);

    auto* pLinear = new CZUVILinearGaugeImpl(&container);
    pLinear->SetRect(CZUVIRect(0., 210., 60., 400.));
    pLinear->SetVerticalOrientation(TRUE);
    // The bar must exist before SetLevelBarValue, which gives it the 70 that the tests read back
    // from bar 0.
    pLinear->AddLevelBar(CZUVIBrush(), CZUVIBrush(), CZUVIBrush(CZUVIColor(RGB(0, 128, 0))), 0, 8.);
    pLinear->SetLevelBarValue(70.);

    auto* pProgress = new CZUVICircularProgressIndicatorImpl(&container);
    pProgress->SetRect(CZUVIRect(70., 210., 170., 310.));
    CZUVICircularProgressIndicatorOptions options;
    options.m_nShapeType = PROGRESS_SHAPE_ARCS;
    options.m_strTrailingSign = L"pc";
    pProgress->SetOptions(options);
    pProgress->SetValue(45.);
    // The angle brackets and the ampersand are markup in the saved XML, so this label comes back
    // whole only if saving escapes them and loading undoes it.
    pProgress->SetLabel(L"Loading <mail> & more");

    auto* pSwitch = new CZUVISwitchImpl(&container);
    pSwitch->SetRect(CZUVIRect(180., 210., 260., 240.));
    pSwitch->SetOn(TRUE);
    // An empty label and an animation time of 0 are real settings here. They must be written out,
    // because a reader that finds nothing in the text keeps its defaults.
    pSwitch->m_strLabelOff.Empty();
    pSwitch->SetAnimationTime(0);
    auto* pText = new CZUVITextGaugeImpl(L"Pressure", CZUVIColor(RGB(0, 0, 128)), &container);
    pText->SetRect(CZUVIRect(180., 250., 260., 270.));
    pText->SetDrawFlags(0);
    auto* pLamp = new CZUVIColorIndicatorImpl(&container);
    pLamp->SetRect(CZUVIRect(270., 210., 300., 240.));
    pLamp->SetColors(CZUVIBrush(CZUVIColor(RGB(0, 200, 0))), CZUVIBrush(CZUVIColor(RGB(0, 0, 0))));
    pLamp->SetShape(1);
    auto* pFrame = new CZUVIStaticFrameImpl(&container);
    pFrame->SetRect(CZUVIRect(310., 210., 400., 300.));
    pFrame->SetCornerRadius(6.);
}
// FNV-1a over the text's UTF-16 units.
uint64_t TextDigest(const CString& text)
{
    // The start value and the multiplier below are the standard 64-bit FNV-1a constants. The
    // recorded digests in the colour test depend on them and on the byte order used here.
    uint64_t digest = 0xCBF29CE484222325ull;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // A UTF-16 unit has 16 bits, so it splits into exactly two bytes, low one first: the
        // letter A, 0x0041, feeds 0x41 and then 0x00. The product wraps at 64 bits, which is
        // defined for unsigned numbers and is part of the hash.
        const unsigned unit = text[i];
        for (const unsigned byte : {unit & 0xFFu, unit >> 8})
            digest = (digest ^ byte) * 0x100000001B3ull;
    }
    return digest;
}
}  // namespace

// Saves, loads and saves again, then compares the two files. Equal files alone would not be
// enough: a setting that is never written is missing from both. That is why the loaded gauges are
// also checked one setting at a time against the values Furnish gave them.
TEST(GaugeDescriptionTest, EveryKindRoundTripsToTheSameTextAndSettings)
{
    CZUVIVisualContainer original;
    Furnish(original);
    const CString first = TempFile(L"gauges-first.xml");
    const CString second = TempFile(L"gauges-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));

    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    // Stops the test here if an element was lost or added, since everything below finds its gauge
    // by index.
    ASSERT_EQ(loaded.GetCount(), original.GetCount());
    for (int i = 0; i < loaded.GetCount(); ++i)
        EXPECT_EQ(loaded.GetAt(i)->GetRuntimeClass(), original.GetAt(i)->GetRuntimeClass()) << i;

    auto* pRound = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, loaded.GetAt(0));
    EXPECT_EQ(pRound->GetScaleStart(), -20.);
    EXPECT_EQ(pRound->GetValue(0), 35.);
    EXPECT_EQ(pRound->GetCapSize(), 20.);
    ASSERT_EQ(pRound->GetColoredRangesCount(), 1);
    EXPECT_EQ(pRound->GetColoredRange(0)->m_dblFinishWidth, 8.);
    ASSERT_EQ(pRound->GetSubGauges().size(), 1u);
    auto* pNumeric = DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, pRound->GetSubGauges()[0]);
    ASSERT_NE(pNumeric, nullptr);
    EXPECT_EQ(pNumeric->GetStyle(), NUMERIC_STYLE_DIGITAL);
    EXPECT_EQ(pNumeric->GetCells(), 4);
    EXPECT_EQ(pNumeric->GetSeparatorWidth(), 0);
    EXPECT_EQ(pNumeric->GetValue(0), 35.);
    auto* pClock = DYNAMIC_DOWNCAST(CZUVIAnalogClock, loaded.GetAt(2));
    ASSERT_EQ(pClock->GetSubGauges().size(), 1u);
    // The description stores the date indicator as an index among the sub-gauges. After loading it
    // must be the very object in that list, so the pointers are compared and not just the values.
    EXPECT_EQ(pClock->GetDateIndicator(), pClock->GetSubGauges()[0]);
    auto* pLinear = DYNAMIC_DOWNCAST(CZUVILinearGaugeImpl, loaded.GetAt(3));
    EXPECT_TRUE(pLinear->IsVerticalOrientation());
    ASSERT_EQ(pLinear->GetLevelBarsCount(), 1);
    EXPECT_EQ(pLinear->GetLevelBar(0)->GetValue(), 70.);
    auto* pProgress = DYNAMIC_DOWNCAST(CZUVICircularProgressIndicatorImpl, loaded.GetAt(4));
    EXPECT_EQ(pProgress->GetValue(), 45.);
    EXPECT_EQ(pProgress->GetOptions().m_nShapeType, PROGRESS_SHAPE_ARCS);
    EXPECT_EQ(pProgress->GetLabel(), CString(L"Loading <mail> & more"));
    auto* pSwitch = DYNAMIC_DOWNCAST(CZUVISwitchImpl, loaded.GetAt(5));
    EXPECT_TRUE(pSwitch->IsOn());
    EXPECT_TRUE(pSwitch->m_strLabelOff.IsEmpty());
    EXPECT_EQ(pSwitch->GetAnimationTime(), 0u);
    auto* pText = DYNAMIC_DOWNCAST(CZUVITextGaugeImpl, loaded.GetAt(6));
    EXPECT_EQ(pText->GetText(), CString(L"Pressure"));
    EXPECT_EQ(pText->GetDrawFlags(), 0);
    // A CZUVIColor can hold fractional channels. Converting it to COLORREF compares the colours as
    // whole channels from 0 to 255, the form in which Furnish set them.
    EXPECT_EQ(COLORREF(pText->GetTextBrush().GetColor()), RGB(0, 0, 128));
    auto* pLamp = DYNAMIC_DOWNCAST(CZUVIColorIndicatorImpl, loaded.GetAt(7));
    EXPECT_EQ(pLamp->GetShape(), 1);
    EXPECT_EQ(COLORREF(pLamp->GetLampFillBrush().GetColor()), RGB(0, 200, 0));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CZUVIStaticFrameImpl, loaded.GetAt(8))->GetCornerRadius(), 6.);

    // The second file is written from the loaded gauges, so any difference in the bytes is
    // something that loading changed or that saving does not write the same way twice.
    ASSERT_TRUE(loaded.SaveToFile(second));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    ::DeleteFileW(first);
    ::DeleteFileW(second);
}

// The kinds whose colours are one record: the record and a colour theme are read back as written,
// and the colour part of the text is the one these kinds have always written (one figure over it).
TEST(GaugeDescriptionTest, KindsWithOneColourRecordKeepTheirColoursAndThemes)
{
    using Gauges = CZUVIVisualInfoGauges;
    // One brush of the circular, numeric and progress colour sets is made blue, so those sets
    // differ from a new record's and the readers cannot match them by keeping their defaults.
    const CZUVIBrush blue(CZUVIColor(RGB(0, 0, 200)));
    Gauges::XElementCircular round;
    round.m_Colors.m_brCap = blue;
    // The theme is a copy taken at this moment, so the cap brush has to be blue before the push
    // for the theme to carry it too.
    round.m_arColorThemes.push_back(round.m_Colors);
    Gauges::XElementLinear linear;
    // The linear record keeps its default colours and differs in its theme alone, which is built
    // from another colour set.
    linear.m_arColorThemes.push_back(CZUVILinearGaugeColors(2));
    Gauges::XElementNumeric numeric;
    numeric.m_nStyle = 1;
    numeric.m_Colors.m_brDigit = blue;
    numeric.m_arColorThemes.push_back(numeric.m_Colors);
    Gauges::XElementCircularProgress progress;
    progress.m_Colors.m_brFill = blue;
    progress.m_arColorThemes.push_back(progress.m_Colors);
    Gauges::XElementCircular roundRead;
    Gauges::XElementLinear linearRead;
    Gauges::XElementNumeric numericRead;
    Gauges::XElementCircularProgress progressRead;
    const struct
    {
        // The table holds references, so four record types go through one loop by way of their
        // common base. The records and their readers are declared above it because they must
        // outlive it.
        const CZUVIVisualInfo::XElement& record;
        CZUVIVisualInfo::XElement& read;
        // The expected digest of the colour text alone. A renamed tag, another order or another
        // number format changes it even when reading and writing still agree with each other,
        // which would leave older descriptions unreadable.
        uint64_t colorsDigest;
    } cases[] = {{round, roundRead, 0x672DFC69B215367Aull},
                 {linear, linearRead, 0xF76998348F663A2Cull},
                 {numeric, numericRead, 0x2BC8C9EA8DED254Aull},
                 {progress, progressRead, 0x9488A712E4B692F2ull}};
    for (const auto& c : cases)
    {
        CString text;
        c.record.ToTag(text);
        // Reads into a new record whose type is already fixed, unlike Read, which lets the text
        // choose the type.
        ASSERT_TRUE(c.read.FromTag(text));
        CString again;
        c.read.ToTag(again);
        EXPECT_EQ(std::wstring(again.GetString()), std::wstring(text.GetString()));
        EXPECT_EQ(c.record.GetColorThemeCount(), c.read.GetColorThemeCount());
        // The string grows through the calls: the record's colours first, then each theme in index
        // order. That order is part of the digest.
        CString colors;
        c.record.WriteColors(colors);
        for (int i = 0; i < c.record.GetColorThemeCount(); ++i)
            c.record.WriteColorTheme(colors, i);
        // On a mismatch the colour text itself is printed, since two digests would not show what
        // changed.
        EXPECT_EQ(c.colorsDigest, TextDigest(colors)) << CStringA(colors).GetString();
    }
}

// An element applied to a gauge that exists gives it the element's fields; a gauge of another
// kind takes the fields every gauge has and nothing else.
TEST(GaugeDescriptionTest, ElementAppliedToAnExistingGauge)
{
    CZUVIVisualContainer original;
    Furnish(original);
    CZUVIVisualInfo info;
    // Index 3 is the linear gauge of Furnish. The collector makes the record directly from the
    // live gauge, with no text in between, and the unique_ptr takes over the returned object.
    std::unique_ptr<CZUVIVisualInfo::XElement> record(CZUVIVisualCollector(info).CollectElement(*original.GetAt(3)));
    ASSERT_NE(record, nullptr);
    CZUVIVisualConstructor constructor(info);

    // This gauge stands in no container, so what it shows afterwards can only come from
    // ApplyElement changing it in place.
    CZUVILinearGaugeImpl linear;
    constructor.ApplyElement(linear, *record);
    EXPECT_TRUE(linear.IsVerticalOrientation());
    ASSERT_EQ(linear.GetLevelBarsCount(), 1);
    EXPECT_EQ(linear.GetLevelBar(0)->GetValue(), 70.);
    EXPECT_EQ(linear.GetRect(), CZUVIRect(0., 210., 60., 400.));

    CZUVISwitchImpl other;
    // Switched on beforehand, so that a record of the wrong kind which reset the switch's own
    // state would be noticed. Only the rectangle may change.
    other.SetOn(TRUE);
    constructor.ApplyElement(other, *record);
    EXPECT_EQ(other.GetRect(), CZUVIRect(0., 210., 60., 400.));
    EXPECT_TRUE(other.IsOn());
}

// Covers the two ways an image can be named, by resource and by path, and then a hand-written
// description with a relative path. The two gauges set different properties, so between them they
// cover tint, lightening, alignment, opacity, fill and draw flags.
TEST(GaugeDescriptionTest, ImageElementRoundTripsThroughItsRecord)
{
    CZUVIVisualContainer original;
    auto* pByResource = new CZUVIImageGaugeImpl(0, &original);
    pByResource->SetRect(CZUVIRect(0., 0., 64., 48.));
    pByResource->GetImage().SetResource(IDB_ZUVI_SWITCH_ON, L"PNG");  // a description may name only a real image
    pByResource->GetImage().SetTintColor(CZUVIColor(RGB(0, 120, 215)));
    pByResource->GetImage().MakeLighter(.25);
    // The two alignments differ on purpose: equal ones would hide a reader or writer that swapped
    // horizontal and vertical.
    pByResource->SetImageAlign(GAUGE_IMAGE_ALIGN_STRETCH, GAUGE_IMAGE_ALIGN_FAR, FALSE);
    pByResource->SetOpacity(.5);
    pByResource->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(250, 250, 210))));
    auto* pByPath = new CZUVIImageGaugeImpl(0, &original);
    pByPath->SetRect(CZUVIRect(70., 0., 134., 48.));
    // The test puts no picture at this path. What is compared is the image's settings, not its
    // pixels.
    pByPath->GetImage().SetPath(TempFile(L"gauge-dial.png"));
    pByPath->SetDrawFlags(1);

    const CString first = TempFile(L"image-first.xml");
    const CString second = TempFile(L"image-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));
    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    ASSERT_EQ(loaded.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
    {
        // The plain cast is enough for the originals, which were created above as image gauges.
        // The loaded ones were made from text, so their class is checked at run time.
        auto* pBefore = static_cast<CZUVIImageGaugeImpl*>(original.GetAt(i));
        auto* pAfter = DYNAMIC_DOWNCAST(CZUVIImageGaugeImpl, loaded.GetAt(i));
        ASSERT_NE(pAfter, nullptr) << i;
        EXPECT_TRUE(pAfter->GetImage() == pBefore->GetImage()) << i;
        EXPECT_EQ(pAfter->GetHorzAlign(), pBefore->GetHorzAlign()) << i;
        EXPECT_EQ(pAfter->GetVertAlign(), pBefore->GetVertAlign()) << i;
        EXPECT_EQ(pAfter->IsKeepAspectRatio(), pBefore->IsKeepAspectRatio()) << i;
        EXPECT_EQ(pAfter->GetOpacity(), pBefore->GetOpacity()) << i;
        EXPECT_EQ(pAfter->GetDrawFlags(), pBefore->GetDrawFlags()) << i;
        EXPECT_EQ(pAfter->GetFillBrush(), pBefore->GetFillBrush()) << i;
        EXPECT_EQ(pAfter->GetRect(), pBefore->GetRect()) << i;
    }
    ASSERT_TRUE(loaded.SaveToFile(second));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));

    // A relative path in a hand-written description is taken from the description's folder.
    const CString relative = TempFile(L"image-relative.xml");
    {
        // The smallest frame the test needs around one element, written as narrow bytes to match
        // the UTF-8 named in its first line.
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><ZUVI_CONTAINER>"
            "<HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS><ELEMENT><ELEMENT_NAME>Image</ELEMENT_NAME>"
            "<RECT>0, 0, 32, 32</RECT><IMAGE><PATH>dial.png</PATH></IMAGE></ELEMENT>"
            "</ELEMENTS></CONTAINER></ZUVI_CONTAINER>";
        // The file lives in a block of its own, so it is closed and its contents written out
        // before LoadFromFile opens the same path.
        CFile file(relative, CFile::modeCreate | CFile::modeWrite);
        file.Write(text.data(), UINT(text.size()));
    }
    CZUVIVisualContainer handWritten;
    ASSERT_TRUE(handWritten.LoadFromFile(relative));
    ASSERT_EQ(handWritten.GetCount(), 1);
    // The description lies in the temporary folder, so dial.png must become that folder plus
    // dial.png, whatever the current directory of the process is.
    EXPECT_EQ(static_cast<CZUVIImageGaugeImpl*>(handWritten.GetAt(0))->GetImage().GetPath(), TempFile(L"dial.png"));
    for (const CString& path : {first, second, relative})
        ::DeleteFileW(path);
}

TEST(GaugeDescriptionTest, ColourThemesOfTheDescriptionReachTheLiveGauges)
{
    const CZUVIColor blue(RGB(0, 0, 200));
    const CZUVIColor red(RGB(200, 0, 0));
    CZUVIVisualContainer original;
    auto* pRound = new CZUVICircularGaugeImpl(&original);
    pRound->SetRect(CZUVIRect(0., 0., 160., 160.));
    auto* pLamp = new CZUVIColorIndicatorImpl(&original);
    pLamp->SetRect(CZUVIRect(170., 0., 230., 60.));
    pLamp->SetShape(GAUGE_LAMP_RECTANGLE);
    pLamp->SetColors(CZUVIBrush(CZUVIColor(RGB(0, 200, 0))), CZUVIBrush(CZUVIColor(RGB(0, 0, 0))));
    // The first theme's colours are copied here, before a second theme exists, because the gauge's
    // present colours are replaced further down. These copies are what theme 0 must bring back
    // after loading.
    const CZUVICircularGaugeColors dayColors = pRound->GetColors();
    const CZUVIBrush dayPointer = pRound->GetPointer(0)->GetColors().m_brFill;

    // A second theme in which the face, the pointer and the lamp are other colours; saving keeps
    // the present colours in the current theme.
    ASSERT_EQ(original.AddColorTheme(0, L"Night"), 1);
    // The new theme has to be current before the colours change. Set earlier, they would land in
    // theme 0 and overwrite the day colours.
    ASSERT_TRUE(original.SetColorTheme(1));
    // The night set starts as a copy of the day set, so the face fill is its only difference and
    // the other brushes stay the same in both themes.
    CZUVICircularGaugeColors night = dayColors;
    night.m_brFill = CZUVIBrush(blue);
    pRound->SetColors(night);
    // The pointer's colours are changed in place through the reference from GetColors. They are a
    // set separate from the gauge's own, so the description has to keep themes for the pointer as
    // well.
    pRound->GetPointer(0)->GetColors().m_brFill = CZUVIBrush(red);
    pLamp->SetColors(CZUVIBrush(blue), CZUVIBrush(red));
    const CString first = TempFile(L"themes-first.xml");
    const CString second = TempFile(L"themes-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));

    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    ASSERT_EQ(loaded.GetColorTheme(), 1);
    auto* pLoadedRound = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, loaded.GetAt(0));
    auto* pLoadedLamp = DYNAMIC_DOWNCAST(CZUVIColorIndicatorImpl, loaded.GetAt(1));
    ASSERT_NE(pLoadedRound, nullptr);
    ASSERT_NE(pLoadedLamp, nullptr);
    // The gauge holds its own list of themes. Its count and current index must follow the
    // container's, or a later switch would leave it in the wrong colours.
    ASSERT_EQ(pLoadedRound->GetColorThemeCount(), 2);
    EXPECT_EQ(pLoadedRound->GetColorTheme(), 1);
    EXPECT_EQ(COLORREF(pLoadedRound->GetColors().m_brFill.GetColor()), RGB(0, 0, 200));
    EXPECT_EQ(COLORREF(pLoadedRound->GetPointer(0)->GetColors().m_brFill.GetColor()), RGB(200, 0, 0));
    EXPECT_EQ(COLORREF(pLoadedLamp->GetLampFillBrush().GetColor()), RGB(0, 0, 200));
    // A graphics manager created for the test lets the lamp be drawn without a window.
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance());
    ASSERT_NE(pGM, nullptr);
    HBITMAP picture = pLoadedLamp->GetBitmap(pGM.get());
    ASSERT_NE(picture, nullptr);
    // The bitmap has the lamp's own coordinates, not the container's: the lamp runs from 170 to
    // 230 and from 0 to 60, so 30, 30 is its middle. This shows that the theme reaches the drawing
    // and not just the stored brush.
    EXPECT_TRUE(gaugetest::Near(gaugetest::PixelOf(picture, 30, 30), RGB(0, 0, 200))) << "the night lamp";
    ::DeleteObject(picture);

    // The first theme brings the first colours back to every part.
    ASSERT_TRUE(loaded.SetColorTheme(0));
    EXPECT_EQ(COLORREF(pLoadedRound->GetColors().m_brFill.GetColor()), COLORREF(dayColors.m_brFill.GetColor()));
    // The face brush has a second colour for its gradient, which must return together with the
    // first.
    EXPECT_EQ(COLORREF(pLoadedRound->GetColors().m_brFill.GetGradientColor()),
              COLORREF(dayColors.m_brFill.GetGradientColor()));
    EXPECT_EQ(COLORREF(pLoadedRound->GetPointer(0)->GetColors().m_brFill.GetColor()), COLORREF(dayPointer.GetColor()));
    EXPECT_EQ(COLORREF(pLoadedLamp->GetLampFillBrush().GetColor()), RGB(0, 200, 0));
    // The first file was saved with theme 1 current. The same theme must be current again before
    // the second save, or the files would differ for that reason alone.
    ASSERT_TRUE(loaded.SetColorTheme(1));
    ASSERT_TRUE(loaded.SaveToFile(second));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    ::DeleteFileW(first);
    ::DeleteFileW(second);
}

// The themes are written before a static element's own background, which must not read theirs.
TEST(GaugeDescriptionTest, StaticElementsReadTheirOwnBackgroundBesideThemes)
{
    // Takes the common base, so one check serves four kinds. An ASSERT that fails inside leaves
    // the lambda only, and the remaining kinds are still checked.
    const auto check = [](Gauges::XStaticGaugeElement& record)
    {
        // Three different colours tell the sources apart: red is the element's own background,
        // green is theme 0 and blue is theme 1. If the reader took the first matching brush in the
        // text, green would appear here instead of red.
        record.m_BackColors.m_brFill = CZUVIBrush(CZUVIColor(RGB(200, 0, 0)));
        for (COLORREF theme : {RGB(0, 200, 0), RGB(0, 0, 200)})
        {
            CZUVIGaugeColors colors;
            colors.m_brFill = CZUVIBrush(CZUVIColor(theme));
            colors.m_brOutline = CZUVIBrush(CZUVIColor(RGB(0, 0, 0)));
            record.m_arBackThemes.push_back(colors);
        }
        const CString text = Written(record);
        auto pBack = Read<Gauges::XStaticGaugeElement>(text);
        ASSERT_NE(pBack, nullptr) << CStringA(text).GetString();
        EXPECT_EQ(COLORREF(pBack->m_BackColors.m_brFill.GetColor()), RGB(200, 0, 0)) << CStringA(text).GetString();
        ASSERT_EQ(pBack->m_arBackThemes.size(), 2u);
        // Blue in the last place shows that both themes were read and that their order was kept.
        EXPECT_EQ(COLORREF(pBack->m_arBackThemes[1].m_brFill.GetColor()), RGB(0, 0, 200));
    };
    // The kinds with colour sets of their own keep one per theme beside the backgrounds.
    Gauges::XElementText text;
    // Two colour sets, to match the two background themes that check adds. The frame below has no
    // set of its own and goes straight to the check.
    text.m_arColorThemes.resize(2, text.m_Colors);
    check(text);
    Gauges::XElementColor color;
    color.m_arColorThemes.resize(2, color.m_Colors);
    check(color);
    Gauges::XElementSwitch toggle;
    toggle.m_arColorThemes.resize(2, toggle.m_Colors);
    check(toggle);
    Gauges::XElementFrame frame;
    check(frame);
}

// Feeds the records numbers out of range, parts of the wrong kind and missing tags, and checks
// what they hold afterwards. The records do the limiting while reading, so a live gauge built from
// them never sees the raw numbers.
TEST(GaugeDescriptionTest, RecordsLimitAndDropWhatTheyCannotHold)
{
    // Numeric: style and format limited; outside the text style the separator is the digit brush.
    const CString colors =
        CZUVITagManager::FormatBrush(L"DIGIT_BRUSH", CZUVIBrush(CZUVIColor(RGB(255, 0, 0))), CZUVIBrush()) +
        CZUVITagManager::FormatBrush(L"SEPARATOR_BRUSH", CZUVIBrush(CZUVIColor(RGB(0, 0, 255))), CZUVIBrush());
    // Each number is out of bounds or does not apply: style 5 becomes 1, format -1 becomes 0,
    // 100000 cells become kMaxCells, and the separator width of 3 becomes 0 because the resulting
    // style is not the text style.
    auto numeric = Read<Gauges::XElementNumeric>(
        L"<ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><STYLE>5</STYLE><FORMAT>-1</FORMAT><CELLS>100000</CELLS>"
        L"<SEPARATOR_WIDTH>3</SEPARATOR_WIDTH><COLORS>" +
        colors + L"</COLORS>");
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->m_nStyle, 1);
    EXPECT_EQ(numeric->m_nFormat, 0);
    EXPECT_EQ(numeric->m_nCells, CZUVINumericIndicatorImpl::kMaxCells);
    EXPECT_EQ(numeric->m_nSeparatorWidth, 0);
    EXPECT_EQ(COLORREF(numeric->m_Colors.m_brDigit.GetColor()), RGB(255, 0, 0));
    EXPECT_EQ(numeric->m_Colors.m_brSeparator, numeric->m_Colors.m_brDigit);
    const CString numericText = Written(*numeric);
    // The bare word covers both the width tag and the brush tag: neither is written when the
    // separator has nothing of its own to say.
    EXPECT_EQ(numericText.Find(L"SEPARATOR"), -1);
    EXPECT_NE(numericText.Find(L"<DATA_VALUE>0.000000</DATA_VALUE>"), -1) << "a value of 0 is still written";

    // Progress: shape limited; the value format is always written.
    auto progress = Read<Gauges::XElementCircularProgress>(
        L"<ELEMENT_NAME>CircularProgressIndicator</ELEMENT_NAME><SHAPE_TYPE>9</SHAPE_TYPE>"
        L"<SCALES><SCALE></SCALE></SCALES>");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->m_Options.m_nShapeType, 5);
    // A progress record keeps no scales, even when the text lists one.
    EXPECT_TRUE(progress->m_arScales.empty());
    Gauges::XElementCircularProgress defaults;
    EXPECT_NE(Written(defaults).Find(L"<VALUE_FORMAT>%1.0f%%</VALUE_FORMAT>"), -1);
    // This is why the format is written even at its default: an absent tag means the default, so
    // an empty format can only be told from it if the tag is there.
    defaults.m_Options.m_strValueFormat.Empty();
    auto emptyFormat = Read<Gauges::XElementCircularProgress>(Written(defaults));
    EXPECT_TRUE(emptyFormat->m_Options.m_strValueFormat.IsEmpty());

    // Pointers of another kind are dropped; a date index past the sub-gauges is none.
    auto knob = Read<Gauges::XElementKnob>(
        L"<ELEMENT_NAME>Knob</ELEMENT_NAME><POINTERS><POINTER><DATA_NAME>PointerCircular</DATA_NAME></POINTER>"
        L"<POINTER><DATA_NAME>PointerKnob</DATA_NAME><STYLE>9</STYLE></POINTER></POINTERS>");
    ASSERT_EQ(knob->m_arPointers.size(), 1u);
    // Style 9 is limited to 2. The cast to the knob pointer type holds because pointers of other
    // kinds were dropped, which leaves the second record at index 0.
    EXPECT_EQ(static_cast<Gauges::XKnobPointer&>(*knob->m_arPointers[0]).m_nStyle, 2);
    auto clock = Read<Gauges::XElementAnalogClock>(
        L"<ELEMENT_NAME>AnalogClock</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>TextIndicator</ELEMENT_NAME>"
        L"</ELEMENT><ELEMENT><ELEMENT_NAME>TagCloud</ELEMENT_NAME></ELEMENT></ELEMENTS><DATE_INDEX>1</DATE_INDEX>");
    EXPECT_EQ(clock->m_arSubGauges.size(), 1u);
    // TagCloud is not a kind a gauge can hold, so one sub-gauge remains, with index 0. Index 1
    // then points past the end and becomes -1, no date indicator. The index has to be checked
    // against the kept list, not against the elements in the text.
    EXPECT_EQ(clock->m_nDateIndex, -1);

    // Scales and pointers limit their numbers; a closed scale without angles starts at 90.
    auto round = Read<Gauges::XElementCircular>(
        L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><SCALES><SCALE><MINOR_TICKMARK_STYLE>9</MINOR_TICKMARK_STYLE>"
        L"<CLOSED>TRUE</CLOSED></SCALE></SCALES><POINTERS><POINTER><DATA_NAME>PointerCircular</DATA_NAME>"
        L"<SIZE>1.5</SIZE></POINTER></POINTERS>");
    ASSERT_EQ(round->m_arScales.size(), 1u);
    const auto& scale = static_cast<Gauges::XCircularScale&>(*round->m_arScales[0]);
    EXPECT_EQ(scale.m_nMinorTickMarkStyle, 4);
    EXPECT_EQ(scale.m_dblStartAngle, 90.);
    // From 90 down to -270 is 360 degrees, one full turn, as a closed scale needs.
    EXPECT_EQ(scale.m_dblFinishAngle, -270.);
    EXPECT_EQ(static_cast<Gauges::XCircularPointer&>(*round->m_arPointers[0]).m_dblSize, 1.);
    EXPECT_EQ(round->m_arPointers[0]->m_Colors.m_brFill.GetColor(), CZUVIColor(1., 1., 1., 1.));

    // Static elements.
    auto toggle =
        Read<Gauges::XElementSwitch>(L"<ELEMENT_NAME>Switch</ELEMENT_NAME><ANIMATION_TIME>4294967496</ANIMATION_TIME>");
    // 4294967496 is 2 to the power of 32 plus 200, so 200 remains when the number is kept in 32
    // bits.
    EXPECT_EQ(toggle->m_nAnimationTime, 200u);
    auto text = Read<Gauges::XElementText>(L"<ELEMENT_NAME>TextIndicator</ELEMENT_NAME><COLORS></COLORS>");
    // The text brush is made red by hand first. Reading colours that do not mention it must bring
    // back black, so old colours do not survive a second read.
    text->m_Colors.m_brText.SetColor(CZUVIColor(1., 0., 0., 1.));
    text->ReadColors(L"<FILL_BRUSH></FILL_BRUSH>");
    EXPECT_EQ(text->m_Colors.m_brText.GetColor(), CZUVIColor(0., 0., 0., 1.));
    auto image = Read<Gauges::XElementImage>(L"<ELEMENT_NAME>Image</ELEMENT_NAME><ALIGN_HORZ>7</ALIGN_HORZ>");
    EXPECT_EQ(image->m_nAlignHorz, 3);
    Gauges::XElementFrame frame;
    // A frame with nothing changed writes neither its size nor its colours, since defaults are
    // left out.
    EXPECT_EQ(Written(frame).Find(L"FRAME_SIZE"), -1);
    EXPECT_EQ(Written(frame).Find(L"COLORS"), -1);
}

TEST(GaugeDescriptionTest, NestedGaugesStopAtTheirDepth)
{
    // Builds from the inside out: one gauge, then 20 wrappings around it, which makes 21 gauges
    // with 20 levels below the outermost. The 20 has to stay above MaxNesting, or the limit would
    // not be reached.
    CString text = L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME>";
    for (int i = 0; i < 20; ++i)
        text = L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><ELEMENTS><ELEMENT>" + text + L"</ELEMENT></ELEMENTS>";
    auto round = Read<Gauges::XElementCircular>(text);
    int depth = 0;
    // Follows the first sub-gauge of each level and counts the steps down, so the outermost gauge
    // is not counted. The walk ends at a level without sub-gauges.
    for (const Gauges::XElementCircular* pLevel = round.get(); pLevel != nullptr && !pLevel->m_arSubGauges.empty();
         pLevel = dynamic_cast<const Gauges::XElementCircular*>(pLevel->m_arSubGauges[0].get()))
        ++depth;
    EXPECT_EQ(depth, Gauges::MaxNesting);
}

namespace
{
// A container description holding the one element.
CString ContainerOf(const CString& element)
{
    // The same frame as a saved file, so that a test can write one element's tags and still go
    // through the container's normal loading.
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><ZUVI_CONTAINER><HEADER><VERSION>1"
           L"</VERSION></HEADER><CONTAINER><ELEMENTS><ELEMENT>" +
           element + L"</ELEMENT></ELEMENTS></CONTAINER></ZUVI_CONTAINER>";
}

// The container saved to a file and loaded into another.
void SaveAndLoad(CZUVIVisualContainer& original, CZUVIVisualContainer& loaded)
{
    // A failed ASSERT returns from this helper only, not from the test that called it. Callers
    // therefore check the loaded count or the pointers before using them.
    const CString path = TempFile(L"gauges-round-trip.xml");
    ASSERT_TRUE(original.SaveToFile(path));
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ::DeleteFileW(path);
}
}  // namespace

// The levels a description keeps are the levels a live gauge accepts: the whole kept chain is
// built, and a gauge holding it cannot go one level deeper.
TEST(GaugeDescriptionTest, DeepDescriptionsBuildTheWholeKeptChainOfLiveGauges)
{
    // The same chain of 21 as in the record test, but with a rectangle at each level, since here
    // live gauges are built from it.
    const CString head = L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><RECT>0, 0, 40, 40</RECT>";
    CString element = head;
    for (int i = 0; i < 20; ++i)
        element = head + L"<ELEMENTS><ELEMENT>" + element + L"</ELEMENT></ELEMENTS>";
    CZUVIVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(ContainerOf(element)));
    ASSERT_EQ(container.GetCount(), 1);
    auto* pTop = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, container.GetAt(0));
    ASSERT_NE(pTop, nullptr);
    int depth = 0;
    for (const CZUVICircularGaugeImpl* pLevel = pTop; pLevel != nullptr && !pLevel->GetSubGauges().empty();
         pLevel = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, pLevel->GetSubGauges()[0]))
        ++depth;
    EXPECT_EQ(depth, Gauges::MaxNesting);
    // The records and the live gauges have a constant each for the limit. If only one is changed,
    // either the loader drops levels a gauge could hold or the gauge refuses levels the record
    // kept.
    EXPECT_EQ(depth, CZUVICircularGaugeImpl::MaxSubGaugeDepth);
    CZUVICircularGaugeImpl outer;
    // The chain below pTop already has the full depth, so one more gauge above it is refused. The
    // outer gauge must stay empty, because pTop still belongs to the container.
    EXPECT_FALSE(outer.AddSubGauge(pTop, SUBGAUGE_POS_TOP, CZUVISize(40., 40.)));
    EXPECT_TRUE(outer.GetSubGauges().empty());
}

// A sub-gauge made from a description is held by nothing but its gauge, which owns it whatever its
// element says.
TEST(GaugeDescriptionTest, SubGaugesOfADescriptionBelongToTheirGauge)
{
    // The text asks for AUTO_DESTROY FALSE. Obeyed for a sub-gauge, it would leave nobody to
    // delete the object.
    const CString sub = L"<ELEMENT_NAME>NumericIndicator</ELEMENT_NAME><RECT>0, 0, 30, 16</RECT>"
                        L"<AUTO_DESTROY>FALSE</AUTO_DESTROY>";
    const CString element = L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><RECT>0, 0, 100, 100</RECT>"
                            L"<ELEMENTS><ELEMENT>" +
                            sub + L"</ELEMENT></ELEMENTS>";
    CZUVIVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(ContainerOf(element)));
    auto* pRound = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, container.GetAt(0));
    ASSERT_NE(pRound, nullptr);
    ASSERT_EQ(pRound->GetSubGauges().size(), 1u);
    EXPECT_TRUE(pRound->GetSubGauges()[0]->IsAutoDestroy());
}

// A pointer record the gauge refuses (its scale does not exist) leaves the later records' values
// on the pointers they became.
TEST(GaugeDescriptionTest, RefusedPointerRecordMovesNoOtherPointersValue)
{
    // No scale 5 exists, so the first record makes no pointer and the other two become pointers 0
    // and 1 with 30 and 60. Values handed out by record index would give them 90 and 30 instead.
    const CString element =
        L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME><RECT>0, 0, 100, 100</RECT><POINTERS>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME><SCALE_ID>5</SCALE_ID><DATA_VALUE>90</DATA_VALUE></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>30</DATA_VALUE></POINTER>"
        L"<POINTER><DATA_NAME>PointerCircular</DATA_NAME><DATA_VALUE>60</DATA_VALUE></POINTER></POINTERS>";
    CZUVIVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(ContainerOf(element)));
    auto* pRound = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, container.GetAt(0));
    ASSERT_NE(pRound, nullptr);
    // Two, not three: the described pointers also replace the one that a new circular gauge starts
    // with.
    ASSERT_EQ(pRound->GetDataCount(), 2);
    EXPECT_EQ(pRound->GetValue(0), 30.);
    EXPECT_EQ(pRound->GetValue(1), 60.);
}

// A clock saved with its second hand off loads without it and can switch it on; one saved with
// it loads with all three hands.
TEST(GaugeDescriptionTest, ClockSecondHandFollowsItsHandRecords)
{
    CZUVIVisualContainer original;
    auto* pWith = new CZUVIAnalogClock(&original);
    pWith->SetRect(CZUVIRect(0., 0., 100., 100.));
    auto* pWithout = new CZUVIAnalogClock(&original);
    pWithout->SetRect(CZUVIRect(110., 0., 210., 100.));
    pWithout->EnableSecondHand(FALSE);
    ASSERT_EQ(pWithout->GetDataCount(), 2);

    CZUVIVisualContainer loaded;
    SaveAndLoad(original, loaded);
    ASSERT_EQ(loaded.GetCount(), 2);
    auto* pLoadedWith = DYNAMIC_DOWNCAST(CZUVIAnalogClock, loaded.GetAt(0));
    auto* pLoadedWithout = DYNAMIC_DOWNCAST(CZUVIAnalogClock, loaded.GetAt(1));
    ASSERT_NE(pLoadedWith, nullptr);
    ASSERT_NE(pLoadedWithout, nullptr);
    EXPECT_TRUE(pLoadedWith->IsSecondHand());
    EXPECT_EQ(pLoadedWith->GetDataCount(), 3);
    EXPECT_FALSE(pLoadedWithout->IsSecondHand());
    EXPECT_EQ(pLoadedWithout->GetDataCount(), 2);
    // The hand missing from the file can still be added later, so loading has to leave the clock
    // able to build it.
    pLoadedWithout->EnableSecondHand(TRUE);
    EXPECT_TRUE(pLoadedWithout->IsSecondHand());
    EXPECT_EQ(pLoadedWithout->GetDataCount(), 3);
}

// An indicator that sizes its font to its rectangle is saved with the font size of its own; once
// loaded it sizes itself again, and turning that off gives the own size back.
TEST(GaugeDescriptionTest, AutoSizedIndicatorKeepsItsOwnFontSize)
{
    CZUVIVisualContainer original;
    auto* pNumeric = new CZUVINumericIndicatorImpl(NUMERIC_STYLE_TEXT, &original);
    pNumeric->SetRect(CZUVIRect(0., 0., 200., 60.));
    // The format is copied, changed and set again, all before auto-sizing is turned on, so that 15
    // becomes the indicator's own size.
    CZUVITextFormat format(pNumeric->GetTextFormat());
    format.SetFontSize(15.f);
    pNumeric->SetTextFormat(format);
    pNumeric->SetTextFormatAutoSize(TRUE);
    const float autoSize = pNumeric->GetTextFormat().GetFontSize();
    // If the computed size happened to be 15, the checks below could not tell the two sizes apart.
    ASSERT_NE(autoSize, 15.f);

    CZUVIVisualContainer loaded;
    SaveAndLoad(original, loaded);
    auto* pLoaded = DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, loaded.GetAt(0));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_TRUE(pLoaded->IsTextFormatAutoSize());
    // The same rectangle gives the same computed size, although the file carries 15. Had the
    // computed size been saved, switching auto-sizing off below would return that instead.
    EXPECT_EQ(pLoaded->GetTextFormat().GetFontSize(), autoSize);
    pLoaded->SetTextFormatAutoSize(FALSE);
    EXPECT_EQ(pLoaded->GetTextFormat().GetFontSize(), 15.f);
}

using GaugeDescriptionWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(GaugeDescriptionWindowTest, TheShowcaseDescriptionBuildsEveryKindAndDrawsIt)
{
    m_ctrl.SetWindowPos(nullptr, 0, 0, 780, 520, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(Container().LoadFromBuffer(gaugesshowcase::kDescription));
    const struct
    {
        CRuntimeClass* pClass;
        int count;
    } kinds[] = {
        {RUNTIME_CLASS(CZUVIKnob), 1},
        {RUNTIME_CLASS(CZUVIAnalogClock), 1},
        {RUNTIME_CLASS(CZUVILinearGaugeImpl), 1},
        {RUNTIME_CLASS(CZUVINumericIndicatorImpl), 1},
        {RUNTIME_CLASS(CZUVICircularProgressIndicatorImpl), 3},
        {RUNTIME_CLASS(CZUVISwitchImpl), 2},
        {RUNTIME_CLASS(CZUVIColorIndicatorImpl), 1},
        {RUNTIME_CLASS(CZUVITextGaugeImpl), 1},
    };
    // The table accounts for 11 elements. The twelfth is of a class that is not listed there.
    ASSERT_EQ(Container().GetCount(), 12);
    for (const auto& kind : kinds)
    {
        int count = 0;
        // Compares the exact runtime class, so an object of a derived class is not counted under
        // its base. The comparison gives 0 or 1, which is added to the count.
        for (int i = 0; i < Container().GetCount(); ++i)
            count += Container().GetAt(i)->GetRuntimeClass() == kind.pClass;
        EXPECT_EQ(count, kind.count) << kind.pClass->m_lpszClassName;
    }
    // A digital counter whose text names no colours keeps the digital style's own.
    auto* pCounter = DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, Container().GetAt(4));
    ASSERT_NE(pCounter, nullptr);
    EXPECT_EQ(COLORREF(pCounter->GetColors().m_brDecimal.GetColor()), RGB(47, 79, 79));
    auto* pClock = DYNAMIC_DOWNCAST(CZUVIAnalogClock, Container().GetAt(2));
    ASSERT_NE(pClock, nullptr);
    EXPECT_NE(pClock->GetDateIndicator(), nullptr);

    // The lamp is drawn in its own green.
    m_ctrl.RedrawWindow();
    editstest::PumpFor(100);
    HBITMAP picture = Container().GetAt(10)->GetBitmap(m_ctrl.GetGraphicsManager());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(gaugetest::Near(gaugetest::PixelOf(picture, 17, 17), RGB(40, 200, 90)));
    ::DeleteObject(picture);
}

// The showcase's wide ring (a fifth of the side, ring 0.4) lies over the face: no outline of the face
// shows through at the hole's edge beside its light grey rest.
TEST_F(GaugeDescriptionWindowTest, TheShowcasesWideRingShowsNoFaceOutlineAtItsHole)
{
    ASSERT_TRUE(Container().LoadFromBuffer(gaugesshowcase::kDescription));
    CZUVICircularProgressIndicatorImpl* pRing = nullptr;
    // The showcase has three progress indicators. The loop stops at the first one, so the order in
    // the description decides which ring is tested.
    for (int i = 0; i < Container().GetCount() && pRing == nullptr; ++i)
        pRing = DYNAMIC_DOWNCAST(CZUVICircularProgressIndicatorImpl, Container().GetAt(i));
    ASSERT_NE(pRing, nullptr);
    pRing->SetRect(CZUVIRect(0., 0., 130., 130.));
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    ASSERT_NE(pGM, nullptr);
    HBITMAP picture = gaugetest::PaintGaugeThrough(*pGM, *pRing);
    // The rest fills the left half; the hole's edge lies 13 pixels in from the rim.
    int dark = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 60; ++x)
        {
            // Distance from the pixel's centre, hence the half, to the middle of the square at 65,
            // 65. The hole's edge has a radius of 65 - 13 = 52, and the band from 48 to 56 reaches
            // 4 pixels to either side. The pixel at 12, 64 lies about 52.5 away and is tested.
            // Stopping at x 60 keeps clear of the right half.
            const double d = std::hypot(x + .5 - 65., y + .5 - 65.);
            const COLORREF pixel = gaugetest::PixelOf(picture, x, y);
            // A red channel below 200 means darker than the light grey rest, as an outline of the
            // face would be.
            if (d > 48. && d < 56. && GetRValue(pixel) < 200)
                ++dark;
        }
    EXPECT_EQ(dark, 0);
    ::DeleteObject(picture);
}
