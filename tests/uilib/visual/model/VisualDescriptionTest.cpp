// The container saved as a visual description and rebuilt from it: the text written, read and
// written again is the same; hostile descriptions are refused or bounded without harm.
#include "tests/uilib/visual/HostileVisualDocuments.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"
#include "uilib/visual/model/ZUVIVisualInfoLoader.h"
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{
CString TempFile(LPCTSTR name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return CString(folder) + name;
}

std::string ReadBytes(const CString& path)
{
    CFile file(path, CFile::modeRead);
    std::string bytes(size_t(file.GetLength()), '\0');
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

bool HasMessage(const CZUVIVisualContainer& container, LPCTSTR lpszMessage)
{
    for (INT_PTR i = 0; i < container.GetLoadMessages().GetSize(); ++i)
    {
        if (container.GetLoadMessages()[i] == lpszMessage)
            return true;
    }
    return false;
}

CString Description(const CString& container)
{
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\" "
           L"standalone=\"yes\"?>\r\n<ZUVI_CONTAINER><HEADER><VERSION>1</VERSION>"
           L"</HEADER><CONTAINER>" +
           container + L"</CONTAINER></ZUVI_CONTAINER>";
}

// A container with everything its description carries.
void Furnish(CZUVIVisualContainer& container)
{
    container.SetRect(CZUVIRect(10., 20., 310., 220.));
    container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(10, 20, 30)), CZUVIColor(RGB(200, 210, 220)), 2, .5));
    container.SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(255, 0, 0)), 1.));
    CZUVIVisualScrollBarColorTheme colors(CZUVIColor(RGB(0, 90, 160)));
    container.EnableScrollBars(TRUE, &colors, 3);
    container.SetDrawDynamicObjectsOnTop(FALSE);
    container.AddColorTheme(0, L"Night & <day>");
    container.SetColorTheme(1);
}
// Writes the record, reads the text into a fresh one, writes that again: the two texts are the same.
template <class TRecord>
std::wstring WrittenTwice(const TRecord& record, TRecord& read)
{
    CString text;
    record.ToTag(text);
    EXPECT_TRUE(read.FromTag(text));
    CString again;
    read.ToTag(again);
    EXPECT_EQ(std::wstring(again.GetString()), std::wstring(text.GetString()));
    return std::wstring(text.GetString());
}
}  // namespace

TEST(VisualDescriptionTest, WrittenReadAndWrittenAgainIsTheSameText)
{
    CZUVIVisualContainer original;
    Furnish(original);
    const CString first = TempFile(L"visual-first.xml");
    const CString second = TempFile(L"visual-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));

    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    EXPECT_EQ(loaded.GetRect(), CZUVIRect(10., 20., 310., 220.));
    EXPECT_EQ(loaded.GetFillBrush(), original.GetFillBrush());
    EXPECT_EQ(loaded.GetOutlineBrush(), original.GetOutlineBrush());
    EXPECT_TRUE(loaded.IsScrollBarsEnabled());
    EXPECT_EQ(loaded.GetScrollBarVert().GetStyle(), 3);
    EXPECT_FALSE(loaded.IsDrawDynamicObjectsOnTop());
    ASSERT_EQ(loaded.GetColorThemeCount(), 2);
    EXPECT_EQ(loaded.GetColorThemeName(1), CString(L"Night & <day>"));
    EXPECT_EQ(loaded.GetColorTheme(), 1);
    ASSERT_TRUE(loaded.SaveToFile(second));

    const std::string text = ReadBytes(first);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);
    EXPECT_EQ(text, ReadBytes(second));
    ::DeleteFileW(first);
    ::DeleteFileW(second);
}

TEST(VisualDescriptionTest, EmptyContainerWritesItsBrushesAndScrollBarsOnly)
{
    CZUVIVisualInfo info;
    CString text;
    info.ToTag(text);
    EXPECT_NE(text.Find(L"<ELEMENT_NAME>Container</ELEMENT_NAME>"), -1);
    EXPECT_NE(text.Find(L"<FILL_BRUSH></FILL_BRUSH>"), -1);
    EXPECT_NE(text.Find(L"<FILL_OUTLINE></FILL_OUTLINE>"), -1);
    EXPECT_NE(text.Find(L"<SCROLLBARS>"), -1);
    EXPECT_EQ(text.Find(L"<ELEMENTS>"), -1);
    EXPECT_EQ(text.Find(L"<VISUAL_THEMES>"), -1);
    // A version of 0 leaves the header empty, and such a text is not readable.
    info.SetVersion(0);
    text.Empty();
    info.ToTag(text);
    CZUVIVisualInfo reread;
    EXPECT_FALSE(reread.FromTag(text));
}

TEST(VisualDescriptionTest, ThemesWithoutSelectionAndScrollBarStylesAreBounded)
{
    const struct
    {
        LPCTSTR style;
        int expected;
    } cases[] = {{L"7", 4}, {L"-3", 0}, {L"2", 2}};
    for (const auto& c : cases)
    {
        CZUVIVisualInfo info;
        ASSERT_TRUE(info.FromTag(Description(CString(L"<SCROLLBARS><STYLE>") + c.style +
                                             L"</STYLE></SCROLLBARS><VISUAL_THEMES><VISUAL_THEME><THEME_NAME>A"
                                             L"</THEME_NAME></VISUAL_THEME><VISUAL_THEME></VISUAL_THEME>"
                                             L"</VISUAL_THEMES>")));
        EXPECT_EQ(info.m_Container.m_ScrollBars.m_nStyle, c.expected) << c.style;
        EXPECT_EQ(info.m_Container.m_nColorTheme, -1);
        ASSERT_EQ(info.m_Container.m_arColorThemes.GetSize(), 2);
        EXPECT_EQ(info.m_Container.m_arColorThemeNames[1], CString());
    }
}

TEST(VisualDescriptionTest, HostileDescriptionsAreRefusedOrBounded)
{
    CZUVIVisualContainer container;
    container.SetRect(CZUVIRect(0., 0., 50., 50.));
    // No root, no header: nothing changes.
    EXPECT_FALSE(container.LoadFromBuffer(L"<CONTAINER><RECT>1, 2, 3, 4</RECT></CONTAINER>"));
    EXPECT_FALSE(
        container.LoadFromBuffer(L"<ZUVI_CONTAINER><CONTAINER><RECT>1, 2, 3, 4</RECT></CONTAINER></ZUVI_CONTAINER>"));
    EXPECT_EQ(container.GetRect(), CZUVIRect(0., 0., 50., 50.));
    EXPECT_FALSE(container.LoadFromFile(TempFile(L"visual-missing.xml")));

    // Unknown kinds, huge coordinates and an infinite number.
    const CString hostile = Description(
        L"<RECT>-99999999999, 0, 99999999999, 40</RECT>"
        L"<FILL_BRUSH><OPACITY>1e999</OPACITY><COLOR>1, 2, 3</COLOR></FILL_BRUSH>"
        L"<ELEMENTS><ELEMENT><ELEMENT_NAME>CWnd</ELEMENT_NAME></ELEMENT><ELEMENT><ELEMENT_NAME>circulargauge"
        L"</ELEMENT_NAME></ELEMENT><ELEMENT></ELEMENT></ELEMENTS>");
    ASSERT_TRUE(container.LoadFromBuffer(hostile));
    EXPECT_EQ(container.GetCount(), 0);
    EXPECT_EQ(container.GetRect(), CZUVIRect(-16777216., 0., 16777216., 40.));
    EXPECT_EQ(container.GetFillBrush().GetOpacity(), 1.);

    // A number that is not finite is refused where nothing would clamp it. Whether the runtime
    // reads "nan" and "inf" at all differs; whatever it reads must be finite.
    for (const CString bad : {L"1e999", L"-1e999", L"nan", L"NAN", L"-inf"})
    {
        CZUVIVisualInfo::XImage image;
        image.FromTag(L"<LIGHT_RATIO>" + bad + L"</LIGHT_RATIO><SIZE_DEST>" + bad + L", 5</SIZE_DEST>");
        EXPECT_TRUE(std::isfinite(image.m_dblLightRatio)) << CStringA(bad).GetString();
        EXPECT_TRUE(std::isfinite(image.m_sizeDest.cx)) << CStringA(bad).GetString();
        if (bad.Find(L"e999") != -1)
        {
            EXPECT_EQ(image.m_dblLightRatio, 1.);
            EXPECT_EQ(image.m_sizeDest, CZUVISize());
        }
    }

    // Deeply nested elements are read without recursion and without a crash.
    CString nested;
    for (int i = 0; i < 5000; ++i)
        nested += L"<ELEMENT>";
    for (int i = 0; i < 5000; ++i)
        nested += L"</ELEMENT>";
    CZUVIVisualInfo info;
    EXPECT_TRUE(info.FromTag(Description(L"<ELEMENTS>" + nested + L"</ELEMENTS>")));
    EXPECT_EQ(info.m_Container.m_arElements.GetSize(), 0);
}

// Allowing network paths lets shares through, never a device.
TEST(VisualDescriptionTest, DevicesAreRefusedWhereNetworkPathsAreAllowed)
{
    const struct
    {
        LPCTSTR path;
        bool kept;
    } cases[] = {{L"\\\\server\\share\\pattern.png", true},
                 {L"\\\\?\\C:\\pattern.png", true},
                 {L"\\\\.\\PhysicalDrive0", false},
                 {L"\\\\.\\COM1", false},
                 {L"\\\\?\\PhysicalDrive0", false},
                 {L"\\\\?\\pipe\\images", false},
                 {L"\\\\?\\GLOBALROOT\\Device\\Null", false},
                 {L"\\\\?\\UNC\\server\\share\\pattern.png", true},
                 {L"NUL:", false},
                 {L"C:\\images\\COM1:", false},
                 {L"CON:.png", false},
                 {L"C:\\images\\pattern.png", true}};
    const CZUVIVisualInfo info;
    CZUVIVisualConstructor constructor(info);
    constructor.SetImageFolder(L"C:\\images", TRUE);
    for (const auto& c : cases)
    {
        CString path = c.path;
        EXPECT_EQ(constructor.ResolveImagePath(path) != FALSE, c.kept) << CStringA(c.path).GetString();
    }
}

TEST(VisualDescriptionTest, TexturePathsAreResolvedAndDeviceOrNetworkPathsRefused)
{
    const struct
    {
        LPCTSTR path;
        bool kept;
    } cases[] = {{L"pattern.png", true},
                 {L"\\\\.\\PhysicalDrive0", false},
                 {L"\\\\?\\C:\\pattern.png", false},
                 {L"\\\\server\\share\\pattern.png", false},
                 {L"//server/share/pattern.png", false},
                 {L"images\\CON.png", false},
                 {L"NUL:", false},
                 {L"images\\COM1:", false},
                 {L"CON:.png", false},
                 {L"lpt3: .png", false},
                 {L"images\\nul .txt", false},
                 {L"C:\\images\\pattern.png", true},
                 {L"C:pattern.png", false}};
    const CString file = TempFile(L"visual-texture.xml");
    for (const auto& c : cases)
    {
        const CString text = Description(CString(L"<FILL_BRUSH><COLOR>1, 2, 3</COLOR><TEXTURE><PATH>") + c.path +
                                         L"</PATH></TEXTURE></FILL_BRUSH>");
        CStringA bytes(text);
        {
            CFile out(file, CFile::modeCreate | CFile::modeWrite);
            out.Write(bytes.GetString(), UINT(bytes.GetLength()));
        }
        CZUVIVisualContainer container;
        ASSERT_TRUE(container.LoadFromFile(file)) << CStringA(c.path).GetString();
        const CString loaded = container.GetFillBrush().GetTexture().GetPath();
        EXPECT_EQ(!loaded.IsEmpty(), c.kept) << CStringA(c.path).GetString();
        EXPECT_EQ(HasMessage(container, CZUVIVisualConstructor::kImagePathRefused), !c.kept)
            << CStringA(c.path).GetString();
        // The colour stays either way.
        EXPECT_EQ(COLORREF(container.GetFillBrush().GetColor()), RGB(1, 2, 3));
        if (CString(c.path) == L"pattern.png")
        {
            EXPECT_EQ(loaded, TempFile(L"pattern.png"));
        }
    }
    ::DeleteFileW(file);
}

// The textures of a chart's colours and colour themes and of a tree-map group's caption are checked
// as any described brush's: a device or network path, or a resource that is no image, is dropped
// with its message and the brush keeps its colour; an image of the program is kept.
TEST(VisualDescriptionTest, ChartThemeAndTreeMapCaptionTexturesAreChecked)
{
    const struct
    {
        UINT id;
        LPCTSTR path;
        LPCTSTR message;
    } cases[] = {{0, L"NUL:", CZUVIVisualConstructor::kImagePathRefused},
                 {0, L"\\\\server\\share\\pattern.png", CZUVIVisualConstructor::kImagePathRefused},
                 {54321, L"", CZUVIVisualConstructor::kImageResourceRefused},
                 {IDB_ZUVI_SWITCH_ON, L"", nullptr}};
    const CZUVIColor colour(RGB(1, 2, 3));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " " << CStringA(c.path).GetString());
        CZUVIImage image(c.id);
        image.SetPath(c.path);
        CZUVIBrush brush(colour);
        brush.SetTexture(image, colour);

        CZUVIVisualInfo info;
        auto* pChartRecord = new CZUVIVisualInfoChart::XElementChart;
        info.m_Container.m_arElements.Add(pChartRecord);
        pChartRecord->m_Colors.Brush(0) = brush;
        CZUVIChartThemeColors theme;
        theme.Brush(1) = brush;
        pChartRecord->m_arColorThemes.Add(theme);
        auto* pMapRecord = new CZUVIVisualInfoMaps::XElementTreeMap;
        info.m_Container.m_arElements.Add(pMapRecord);
        auto pGroupRecord = std::make_unique<CZUVIVisualInfoMaps::XTreeMapGroup>(1);
        pGroupRecord->m_brText = brush;
        pMapRecord->m_Root.m_arNodes.push_back(std::move(pGroupRecord));

        CZUVIVisualContainer container;
        CZUVIVisualConstructor builder(info);
        ASSERT_TRUE(builder.Build(container));
        ASSERT_EQ(container.GetCount(), 2);
        auto* pChart = DYNAMIC_DOWNCAST(CZUVIChartVisualObject, container.GetAt(0));
        auto* pMap = DYNAMIC_DOWNCAST(CZUVITreeMap, container.GetAt(1));
        ASSERT_NE(pChart, nullptr);
        ASSERT_NE(pMap, nullptr);
        ASSERT_EQ(pChart->GetColorThemeCount(), 1);
        ASSERT_EQ(pMap->GetRoot().GetChildCount(), 1);
        const auto* pGroup = dynamic_cast<const CZUVITreeMapGroup*>(pMap->GetRoot().GetChild(0));
        ASSERT_NE(pGroup, nullptr);
        const bool bKept = c.message == nullptr;
        const CZUVIBrush& themed = pChart->GetColorThemeAt(0).Brush(1);
        for (const CZUVIBrush* pBrush : {&themed, &pGroup->GetCaptionTextBrush()})
        {
            EXPECT_EQ(!pBrush->GetTexture().IsEmpty(), bKept);
            EXPECT_EQ(pBrush->GetColor(), colour);
        }
        const CStringArray& messages = builder.GetMessages();
        EXPECT_EQ(messages.GetSize(), bKept ? 0 : 1);
        if (!bKept && messages.GetSize() > 0)
        {
            EXPECT_EQ(messages[0], CString(c.message));
        }
    }
}

TEST(VisualDescriptionTest, WriterRefusesEmptyPathsAndReadOnlyFiles)
{
    CZUVIVisualContainer container;
    EXPECT_FALSE(container.SaveToFile(L""));
    const CString path = TempFile(L"visual-readonly.xml");
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(container.SaveToFile(path));
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_READONLY);
    container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(1, 1, 1)), 1.));
    EXPECT_FALSE(container.SaveToFile(path));
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path);
}

TEST(VisualDescriptionTest, SavingStoresTheCurrentColoursIntoTheCurrentTheme)
{
    CZUVIVisualContainer container;
    container.AddColorTheme(0);
    container.SetColorTheme(1);
    const CZUVIBrush green(CZUVIColor(RGB(0, 200, 0)), 1.);
    container.SetFillBrush(green);
    const CString path = TempFile(L"visual-theme.xml");
    ASSERT_TRUE(container.SaveToFile(path));
    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.GetColorThemeAt(1).m_brFill, green);
    EXPECT_EQ(loaded.GetFillBrush(), green);
    ::DeleteFileW(path);
}

TEST(VisualDescriptionTest, HostedEditAndGridRoundTripAndUnfitClassesFallBack)
{
    CZUVIVisualContainer original;
    original.SetRect(CZUVIRect(100., 50., 500., 350.));
    auto* edit = new CZUVIEditVisualObject(&original);
    edit->SetName(L"Mail");
    edit->SetRect(CZUVIRect(120., 60., 220., 160.));
    edit->SetText(L"line one\r\n<two> & \"three\"");
    CZUVIEditColors colors;
    colors.clrBackground = RGB(1, 2, 3);
    edit->SetEditColors(colors);
    auto* grid = new CZUVIGridVisualObject(&original);
    grid->SetRect(CZUVIRect(230., 60., 430., 200.));
    original.AddColorTheme(0, L"Second");
    const CString path = TempFile(L"visual-controls.xml");
    ASSERT_TRUE(original.SaveToFile(path));
    const std::string text = ReadBytes(path);
    // Rectangles are stored relative to the container.
    EXPECT_NE(text.find("<RECT>20, 10, 120, 110</RECT>"), std::string::npos);
    // A grid whose colours are all unset writes no colours, scroll bars or header.
    EXPECT_EQ(text.find("<HEADER><"), std::string::npos);

    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(loaded.GetCount(), 2);
    auto* loadedEdit = DYNAMIC_DOWNCAST(CZUVIEditVisualObject, loaded.GetAt(0));
    ASSERT_NE(loadedEdit, nullptr);
    EXPECT_EQ(loadedEdit->GetText(), edit->GetText());
    EXPECT_EQ(loadedEdit->GetName(), CString(L"Mail"));
    EXPECT_EQ(loadedEdit->GetRect(), CZUVIRect(120., 60., 220., 160.));
    EXPECT_EQ(loadedEdit->GetEditColors().clrBackground, RGB(1, 2, 3));
    EXPECT_EQ(loadedEdit->GetEditColorThemes().GetSize(), 2);
    EXPECT_NE(DYNAMIC_DOWNCAST(CZUVIGridVisualObject, loaded.GetAt(1)), nullptr);
    const CString again = TempFile(L"visual-controls-again.xml");
    ASSERT_TRUE(loaded.SaveToFile(again));
    EXPECT_EQ(ReadBytes(again), text);

    // A class name that is not an edit (or no class at all) leaves the default edit class.
    for (LPCTSTR name : {L"CZUVIGridCtrl", L"CWinApp", L"NoSuchClass"})
    {
        CZUVIVisualContainer container;
        ASSERT_TRUE(container.LoadFromBuffer(
            Description(CString(L"<ELEMENTS><ELEMENT><ELEMENT_NAME>ControlEdit</ELEMENT_NAME><RTC_CONTROL_NAME>") +
                        name + L"</RTC_CONTROL_NAME></ELEMENT></ELEMENTS>")));
        ASSERT_EQ(container.GetCount(), 1);
        auto* pHost = DYNAMIC_DOWNCAST(CZUVIWndHostVisualObject, container.GetAt(0));
        ASSERT_NE(pHost, nullptr);
        EXPECT_EQ(pHost->GetWndClass(), nullptr) << CStringA(name).GetString();
    }
    ::DeleteFileW(path);
    ::DeleteFileW(again);
}

// The hosted window's and the edit's records with colours and two colour themes: read back as
// written, and written as these records have always written them.
TEST(VisualDescriptionTest, HostedWindowAndEditRecordsKeepTheirColoursAndThemes)
{
    CZUVIVisualInfoControls::XElementControlHost host;
    host.m_strControlName = L"CListBox";
    host.m_Colors.clrBackground = RGB(1, 2, 3);
    host.m_Colors.clrTextHighlighted = RGB(4, 5, 6);
    CZUVIWndHostColors hostNight;
    hostNight.clrBorder = RGB(7, 8, 9);
    host.m_arColorThemes.Add(host.m_Colors);
    host.m_arColorThemes.Add(hostNight);
    CZUVIVisualInfoControls::XElementControlHost hostRead;
    EXPECT_EQ(WrittenTwice(host, hostRead),
              L"<ELEMENT_NAME>ControlHost</ELEMENT_NAME>\r\n<RTC_CONTROL_NAME>CListBox</RTC_CONTROL_NAME>\r\n"
              L"<COLORS>\r\n\t<BACKGROUND_COLOR>1, 2, 3</BACKGROUND_COLOR>\r\n"
              L"\t<TEXTHIGHLIGHTED_COLOR>4, 5, 6</TEXTHIGHLIGHTED_COLOR>\r\n</COLORS>\r\n"
              L"<VISUAL_THEMES>\r\n\t<VISUAL_THEME>\r\n\t\t<BACKGROUND_COLOR>1, 2, 3</BACKGROUND_COLOR>\r\n"
              L"\t\t<TEXTHIGHLIGHTED_COLOR>4, 5, 6</TEXTHIGHLIGHTED_COLOR>\r\n\t</VISUAL_THEME>\r\n"
              L"\t<VISUAL_THEME>\r\n\t\t<BORDER_COLOR>7, 8, 9</BORDER_COLOR>\r\n\t</VISUAL_THEME>\r\n</VISUAL_THEMES>");
    EXPECT_EQ(hostRead.m_Colors, host.m_Colors);
    ASSERT_EQ(hostRead.m_arColorThemes.GetSize(), 2);
    EXPECT_EQ(hostRead.m_arColorThemes[1], hostNight);

    CZUVIVisualInfoControls::XElementControlEdit edit;
    edit.m_strText = L"a@b.c";
    edit.m_Colors.clrPrompt = RGB(10, 11, 12);
    CZUVIEditColors editNight;
    editNight.clrBorderFocused = RGB(13, 14, 15);
    edit.m_arColorThemes.Add(editNight);
    CZUVIVisualInfoControls::XElementControlEdit editRead;
    EXPECT_EQ(WrittenTwice(edit, editRead),
              L"<ELEMENT_NAME>ControlEdit</ELEMENT_NAME>\r\n<COLORS>\r\n\t<PROMPT_COLOR>10, 11, 12</PROMPT_COLOR>\r\n"
              L"</COLORS>\r\n<VISUAL_THEMES>\r\n\t<VISUAL_THEME>\r\n"
              L"\t\t<BORDERFOCUSED_COLOR>13, 14, 15</BORDERFOCUSED_COLOR>\r\n\t</VISUAL_THEME>\r\n</VISUAL_THEMES>\r\n"
              L"<TEXT_VALUE>a@b.c</TEXT_VALUE>");
    EXPECT_EQ(editRead.m_strText, CString(L"a@b.c"));
    EXPECT_EQ(editRead.m_Colors.clrPrompt, RGB(10, 11, 12));
    ASSERT_EQ(editRead.m_arColorThemes.GetSize(), 1);
    EXPECT_EQ(editRead.m_arColorThemes[0].clrBorderFocused, RGB(13, 14, 15));
}

TEST(VisualDescriptionTest, AnElementOfAnotherKindIsNotAppliedToAHostedControl)
{
    CZUVIVisualInfo info;
    CZUVIVisualConstructor constructor(info);
    CZUVIVisualInfoMaps::XElementTagCloud cloud;
    cloud.m_Rect = CRect(1, 2, 30, 40);
    CZUVIVisualInfoControls::XElementControlGrid grid;
    grid.m_Rect = CRect(5, 6, 70, 80);
    grid.m_Colors.m_ScrollBarColors.clrBackground = RGB(255, 0, 0);

    CZUVIEditVisualObject edit;
    edit.SetRect(CZUVIRect(10., 10., 20., 20.));
    edit.SetText(L"kept");
    CZUVIEditColors colors;
    colors.clrBackground = RGB(1, 2, 3);
    edit.SetEditColors(colors);
    constructor.ApplyElement(edit, cloud);
    EXPECT_EQ(edit.GetRect(), CZUVIRect(10., 10., 20., 20.)) << "a tag cloud's record is no control's";

    // A grid's record on an edit: the common fields only.
    constructor.ApplyElement(edit, grid);
    EXPECT_EQ(edit.GetRect(), CZUVIRect(5., 6., 70., 80.));
    EXPECT_EQ(edit.GetText(), CString(L"kept"));
    EXPECT_EQ(edit.GetEditColors().clrBackground, RGB(1, 2, 3));
}

// An item's own property block, several lines with indented ones, comes back as it was given and
// the description written again is the same text, wherever the block stands and in both layouts.
TEST(VisualDescriptionTest, RawPropertyBlocksKeepTheirTextAcrossSaves)
{
    const CString props = L"<A>1</A>\r\n\t<B>\r\n\t\t<C>2</C>\r\n\t</B>\r\n<D>x</D>";
    CZUVIVisualInfo info;
    auto* pItem = new CZUVIVisualInfoDiagram::XElementDiagramCustom;
    pItem->m_idItem.m_nValue = 1;
    pItem->m_strCustomName = L"CNoteItem";
    pItem->m_strCustomProps = props;
    info.m_Container.m_arElements.Add(pItem);
    auto* pTiles = new CZUVIVisualInfoTiles::XElementWinUITiles;
    pTiles->m_arTiles.push_back(std::make_unique<CZUVIVisualInfoTiles::XWinUITile>());
    pTiles->m_arCaptionButtons.push_back(std::make_unique<CZUVIVisualInfoTiles::XWinUICaptionButton>());
    pTiles->m_arGroupCaptions.push_back(std::make_unique<CZUVIVisualInfoTiles::XWinUIGroupCaption>());
    for (CZUVIVisualInfoTiles::XWinUIBaseElement* pPart :
         std::initializer_list<CZUVIVisualInfoTiles::XWinUIBaseElement*>{
             pTiles->m_arTiles[0].get(), pTiles->m_arCaptionButtons[0].get(), pTiles->m_arGroupCaptions[0].get()})
        pPart->m_strCustomProps = props;
    info.m_Container.m_arElements.Add(pTiles);

    for (const BOOL formatted : {TRUE, FALSE})
    {
        CZUVITagManager::SetFormattedOutput(formatted);
        CString first;
        info.ToTag(first);
        CZUVIVisualInfo reread;
        const BOOL read = reread.FromTag(first);
        CString second;
        reread.ToTag(second);
        CZUVITagManager::SetFormattedOutput(TRUE);
        ASSERT_TRUE(read);
        ASSERT_EQ(reread.m_Container.m_arElements.GetSize(), 2);
        const auto* pReadItem =
            dynamic_cast<const CZUVIVisualInfoDiagram::XDiagramElement*>(reread.m_Container.m_arElements[0]);
        const auto* pReadTiles =
            dynamic_cast<const CZUVIVisualInfoTiles::XElementWinUITiles*>(reread.m_Container.m_arElements[1]);
        ASSERT_TRUE(pReadItem != nullptr && pReadTiles != nullptr);
        ASSERT_TRUE(pReadTiles->m_arTiles.size() == 1 && pReadTiles->m_arCaptionButtons.size() == 1 &&
                    pReadTiles->m_arGroupCaptions.size() == 1);
        EXPECT_EQ(pReadItem->m_strCustomProps, props) << formatted;
        EXPECT_EQ(pReadTiles->m_arTiles[0]->m_strCustomProps, props) << formatted;
        EXPECT_EQ(pReadTiles->m_arCaptionButtons[0]->m_strCustomProps, props) << formatted;
        EXPECT_EQ(pReadTiles->m_arGroupCaptions[0]->m_strCustomProps, props) << formatted;
        EXPECT_EQ(second, first) << formatted;
    }

    // A block laid out by hand (not as the writer does) is taken as it stands.
    CZUVIVisualInfoDiagram::XElementDiagramCustom byHand;
    ASSERT_TRUE(byHand.FromTag(L"<ITEM_ID><VALUE>2</VALUE></ITEM_ID>\r\n\t<CUSTOM_PROPS><A>1</A>\r\n\t\t<B>2</B>"
                               L"</CUSTOM_PROPS>"));
    EXPECT_EQ(byHand.m_strCustomProps, CString(L"<A>1</A>\r\n\t\t<B>2</B>"));
}

TEST(VisualDescriptionTest, GridScrollBarRecordKeepsColoursButNotItsStyle)
{
    // The record alone: a missing style is 1, styles outside 0..4 are limited, 1 is not written.
    struct Case
    {
        LPCTSTR text;
        int style;
        LPCTSTR written;
    };
    for (const Case& c :
         {Case{L"", 1, L""}, Case{L"<STYLE>3</STYLE>", 3, L"<STYLE>3</STYLE>"},
          Case{L"<STYLE>9</STYLE>", 4, L"<STYLE>4</STYLE>"}, Case{L"<STYLE>-2</STYLE>", 0, L"<STYLE>0</STYLE>"}})
    {
        CZUVIVisualInfoControls::XWinScrollBars record;
        EXPECT_TRUE(record.FromTag(c.text));
        EXPECT_EQ(record.m_nStyle, c.style) << CStringA(c.text).GetString();
        CString written;
        record.ToTag(written);
        EXPECT_EQ(written, CString(c.written));
    }

    // Inside a grid element: the colours are read into the grid's record, the style is dropped, and
    // the words the description does not carry come from the record (unset), not from before.
    CZUVIVisualInfoControls::XElementControlGrid grid;
    grid.m_Colors.m_ScrollBarColors.clrHotFace = RGB(1, 1, 1);
    ASSERT_TRUE(grid.FromTag(L"<ELEMENT_NAME>ControlGrid</ELEMENT_NAME><SCROLLBARS><STYLE>3</STYLE><COLORS>"
                             L"<FACE_COLOR>255, 0, 0</FACE_COLOR><3D_EFFECT>TRUE</3D_EFFECT></COLORS></SCROLLBARS>"));
    EXPECT_EQ(grid.m_Colors.m_ScrollBarColors.clrBackground, RGB(255, 0, 0));
    EXPECT_TRUE(grid.m_Colors.m_ScrollBarColors.bGradient);
    EXPECT_EQ(grid.m_Colors.m_ScrollBarColors.clrHotFace, COLORREF(-1));
    CString written;
    grid.ToTag(written);
    EXPECT_EQ(written.Find(L"<STYLE>"), -1);
    EXPECT_NE(written.Find(L"<FACE_COLOR>255, 0, 0</FACE_COLOR>"), -1);
    EXPECT_NE(written.Find(L"<3D_EFFECT>TRUE</3D_EFFECT>"), -1);
}

namespace
{
double ThreadSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& time) { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e7;
}
}  // namespace

// Each hostile description is refused or cut within three seconds of the thread's time (the
// largest takes most of a second on a loaded machine), with its message: themes of many objects
// past the load's budget, a bitmap size no image may have, tile sizes that would make the view's
// walks and scrolls run on without end.
TEST(VisualDescriptionTest, HostileDescriptionsAreRefusedOrCutWithAMessage)
{
    for (const HostileVisualDocument& document : HostileVisualDocuments())
    {
        CZUVIVisualContainer container;
        const double start = ThreadSeconds();
        const BOOL bLoaded = container.LoadFromBuffer(document.text);
        const double seconds = ThreadSeconds() - start;
        std::printf("  %s: %.3f s (limit 3 s)\n", document.name, seconds);
        EXPECT_EQ(bool(bLoaded), document.bLoads) << document.name;
        EXPECT_EQ(container.GetCount(), document.nObjects) << document.name;
        EXPECT_TRUE(HasMessage(container, document.message)) << document.name;
        EXPECT_LT(seconds, 3.) << document.name;
    }

    // The image keeps a size a bitmap may have, of the asked shape.
    const std::vector<HostileVisualDocument>& documents = HostileVisualDocuments();
    const auto image =
        std::find_if(documents.begin(), documents.end(),
                     [](const HostileVisualDocument& d) { return std::string(d.name).find("image") == 0; });
    ASSERT_NE(image, documents.end());
    CZUVIVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(image->text));
    auto* pGauge = DYNAMIC_DOWNCAST(CZUVIImageGaugeImpl, container.GetAt(0));
    ASSERT_NE(pGauge, nullptr);
    EXPECT_EQ(pGauge->GetImage().GetRequestedSize(), CZUVISize(4096., 4096.));
}

// A load refused for what it asks leaves the container as it was: its objects, themes and settings
// save to the same text.
TEST(VisualDescriptionTest, ARefusedLoadLeavesTheContainerAsItWas)
{
    CZUVIVisualContainer container;
    Furnish(container);
    container.Add(new CZUVICircularGaugeImpl);
    const CString path = TempFile(L"visual-refused.xml");
    ASSERT_TRUE(container.SaveToFile(path));
    const std::string before = ReadBytes(path);
    for (const HostileVisualDocument& document : HostileVisualDocuments())
    {
        if (document.bLoads)
            continue;
        EXPECT_FALSE(container.LoadFromBuffer(document.text)) << document.name;
        ASSERT_TRUE(container.SaveToFile(path));
        EXPECT_EQ(ReadBytes(path), before) << document.name;
    }
    ::DeleteFileW(path);
}

// Ordinary descriptions stay within the budget and are read whole, without a message; the budget
// holds for one load, and a later load starts afresh.
TEST(VisualDescriptionTest, OrdinaryDescriptionsLoadWithinTheBudget)
{
    const CString dashboard = VisualDescription(
        L"<ELEMENTS>" + VisualElements(L"CircularGauge", 100, VisualThemes(12)) + VisualElements(L"LinearGauge", 50) +
        VisualElements(L"WinUITiles", 1) + L"</ELEMENTS>" + VisualThemes(12));
    for (int round = 0; round < 3; ++round)
    {
        CZUVIVisualContainer container;
        ASSERT_TRUE(container.LoadFromBuffer(dashboard));
        EXPECT_EQ(container.GetCount(), 151);
        EXPECT_EQ(container.GetColorThemeCount(), 12);
        EXPECT_EQ(container.GetLoadMessages().GetSize(), 0);
    }
    // A user's large diagram: as many bare shapes as a description may hold, read whole.
    CZUVIVisualContainer diagram;
    ASSERT_TRUE(diagram.LoadFromBuffer(VisualDescription(
        L"<ELEMENTS>" + VisualElements(L"DiagramShape", CZUVIVisualInfo::MaxElements) + L"</ELEMENTS>")));
    EXPECT_EQ(diagram.GetCount(), CZUVIVisualInfo::MaxElements);
    EXPECT_EQ(diagram.GetLoadMessages().GetSize(), 0);
    // A large tree map: 60,000 leaves in two groups.
    CZUVIVisualContainer map;
    ASSERT_TRUE(map.LoadFromBuffer(VisualTreeMap(2, 30000)));
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(map.GetLoadMessages().GetSize(), 0);
    // A connector of as many points as a list may hold: each point is appended in turn, and the
    // connector's rectangle was worked out again over all of them for each, which took 40 s. A
    // linear read takes about a second of a loaded machine's thread; the bound tells the two apart.
    CString points;
    for (int i = 0; i < CZUVIVisualInfo::MaxElements; ++i)
        points += L"<ANCHOR></ANCHOR>";
    CZUVIVisualContainer connectorOfManyPoints;
    const double start = ThreadSeconds();
    ASSERT_TRUE(connectorOfManyPoints.LoadFromBuffer(
        VisualDescription(L"<ELEMENTS>" +
                          VisualElements(L"DiagramConnector", 1,
                                         L"<ITEM_ID><VALUE>7</VALUE></ITEM_ID><ANCHORS>" + points + L"</ANCHORS>") +
                          L"</ELEMENTS>")));
    EXPECT_LT(ThreadSeconds() - start, 10.);
    ASSERT_EQ(connectorOfManyPoints.GetCount(), 1);
    auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, connectorOfManyPoints.GetAt(0));
    ASSERT_NE(pConnector, nullptr);
    EXPECT_EQ(pConnector->GetAnchorCount(), CZUVIVisualInfo::MaxElements);
    // A model read outside a load counts nothing.
    CZUVIVisualInfo::XElement* pRecord = CZUVIVisualInfo::CreateElementFromTag(
        L"<ELEMENT_NAME>CircularGauge</ELEMENT_NAME>" + VisualThemes(CZUVIVisualInfo::MaxColorThemes));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetColorThemeCount(), CZUVIVisualInfo::MaxColorThemes);
    delete pRecord;
}

// A description past the loader's size is refused for it, and says so, from a file or a text.
TEST(VisualDescriptionTest, ADescriptionPastItsSizeIsRefusedWithAMessage)
{
    const size_t nPast = size_t(CZUVIBaseInfoLoader::MaxDocumentBytes) + 1;
    const CString path = TempFile(L"visual-too-large.xml");
    {
        const std::string bytes(nPast, ' ');
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write(bytes.data(), UINT(bytes.size()));
    }
    CString text;
    text.Preallocate(int(nPast));
    text = VisualDescription(L"<ELEMENTS>" + VisualElements(L"DiagramShape", 1) + L"</ELEMENTS>");
    text += CString(L' ', int(nPast) - text.GetLength());
    for (const bool bFile : {true, false})
    {
        CZUVIVisualContainer container;
        EXPECT_FALSE(bFile ? container.LoadFromFile(path) : container.LoadFromBuffer(text)) << bFile;
        EXPECT_EQ(container.GetCount(), 0) << bFile;
        EXPECT_TRUE(HasMessage(container, CZUVIVisualContainer::kSizeRefusal)) << bFile;
    }
    ::DeleteFileW(path);
}

// Requested image sizes, from a description or a caller, are cut to what a bitmap may have before
// any back-end casts them to integers; a texture's too, whose size had no bound at all.
TEST(VisualDescriptionTest, RequestedImageSizesAreBounded)
{
    const double nan = std::nan("");
    const struct
    {
        CZUVISize asked;
        CZUVISize kept;
    } cases[] = {
        {{800., 600.}, {800., 600.}},       {{1e300, 5.}, {16384., 5.}}, {{30000., 30000.}, {4096., 4096.}},
        {{16384., 2048.}, {11585., 1448.}}, {{-5., 10.}, {0., 10.}},     {{nan, 10.}, {0., 10.}},
        {{HUGE_VAL, 3000.}, {0., 3000.}},
    };
    for (const auto& c : cases)
    {
        CZUVIImage image;
        image.SetSize(c.asked);
        EXPECT_EQ(image.GetRequestedSize(), c.kept) << c.asked.cx << " x " << c.asked.cy;
        EXPECT_EQ(bool(image.IsSizeCut()), !(c.asked == c.kept)) << c.asked.cx << " x " << c.asked.cy;
        // A copy tells it too; a later size that fits does not.
        EXPECT_EQ(CZUVIImage(image).IsSizeCut(), image.IsSizeCut());
        image.SetSize(c.kept);
        EXPECT_FALSE(image.IsSizeCut());
    }

    // A texture's size is cut with the message an image's size gets; one of a bitmap's size is kept
    // without it.
    for (const bool bHuge : {true, false})
    {
        CZUVIVisualContainer container;
        CString texture;
        texture.Format(L"<FILL_BRUSH><COLOR>1, 2, 3</COLOR><TEXTURE><RESOURCE_ID>%u</RESOURCE_ID><SIZE_DEST>%s"
                       L"</SIZE_DEST></TEXTURE></FILL_BRUSH>",
                       IDB_ZUVI_SWITCH_ON, bHuge ? L"1e300, 1e300" : L"640, 480");
        ASSERT_TRUE(container.LoadFromBuffer(VisualDescription(texture)));
        EXPECT_EQ(container.GetFillBrush().GetTexture().GetRequestedSize(),
                  bHuge ? CZUVISize(4096., 4096.) : CZUVISize(640., 480.));
        EXPECT_EQ(HasMessage(container, CZUVIVisualConstructor::kImageSizeCut), bHuge);
    }
}

// A texture or an image element may name only an image resource of the program, of an image type:
// any other id or type is refused with a message and the brush keeps its colour.
TEST(VisualDescriptionTest, TextureAndImageResourcesMustBeImagesOfTheProgram)
{
    const struct
    {
        UINT id;
        LPCTSTR type;
        bool bKept;
    } cases[] = {
        {IDB_ZUVI_SWITCH_ON, L"", true},
        {IDR_ZUVI_ICON_LIST, L"SVG", true},
        {IDB_ZUVI_MENU_GLYPHS_LOWCOLOR, L"#2", true},
        {IDI_ZUVI_LINK, L"", false},
        {IDI_ZUVI_LINK, L"#14", false},
        {IDB_ZUVI_SWITCH_ON, L"#10", false},
        {IDB_ZUVI_SWITCH_ON, L"SVG", false},
        {IDB_ZUVI_SWITCH_ON + 0x10000, L"", false},
        {54321, L"", false},
    };
    for (const auto& c : cases)
    {
        CString image;
        image.Format(L"<RESOURCE_ID>%u</RESOURCE_ID><RESOURCE_TYPE>%s</RESOURCE_TYPE>", c.id, c.type);
        CZUVIVisualContainer container;
        ASSERT_TRUE(container.LoadFromBuffer(
            VisualDescription(L"<FILL_BRUSH><COLOR>1, 2, 3</COLOR><TEXTURE>" + image + L"</TEXTURE></FILL_BRUSH>")));
        EXPECT_EQ(container.GetFillBrush().GetTexture().GetResourceID(), c.bKept ? c.id : 0u) << c.id << " " << c.type;
        EXPECT_EQ(container.GetFillBrush().GetColor(), CZUVIColor(RGB(1, 2, 3)));
        EXPECT_EQ(HasMessage(container, CZUVIVisualConstructor::kImageResourceRefused), !c.bKept) << c.id;

        image.Format(L"<IMAGE><RESOURCE_ID><VALUE>%u</VALUE></RESOURCE_ID><RESOURCE_TYPE>%s</RESOURCE_TYPE></IMAGE>",
                     c.id, c.type);
        CZUVIVisualContainer gauges;
        ASSERT_TRUE(gauges.LoadFromBuffer(
            VisualDescription(L"<ELEMENTS>" + VisualElements(L"Image", 1, image) + L"</ELEMENTS>")));
        auto* pGauge = DYNAMIC_DOWNCAST(CZUVIImageGaugeImpl, gauges.GetAt(0));
        ASSERT_NE(pGauge, nullptr);
        EXPECT_EQ(pGauge->GetImage().GetResourceID(), c.bKept ? c.id : 0u) << c.id << " " << c.type;
        EXPECT_EQ(HasMessage(gauges, CZUVIVisualConstructor::kImageResourceRefused), !c.bKept) << c.id;
    }
}
