#include "tests/uilib/visual/HostileVisualDocuments.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

namespace
{
CString Tiles(LPCTSTR lpszSizes)
{
    return VisualDescription(L"<ELEMENTS>" + VisualElements(L"WinUITiles", 1, lpszSizes) + L"</ELEMENTS>");
}

// The container's fill brush of a texture with the tags.
CString Texture(const CString& tags)
{
    return VisualDescription(L"<FILL_BRUSH><COLOR>1, 2, 3</COLOR><TEXTURE>" + tags + L"</TEXTURE></FILL_BRUSH>");
}

CString TexturePath(LPCTSTR lpszPath)
{
    return Texture(CString(L"<PATH>") + lpszPath + L"</PATH>");
}

CString TextureResource(UINT id)
{
    CString tags;
    tags.Format(L"<RESOURCE_ID>%u</RESOURCE_ID>", id);
    return Texture(tags);
}

CString TextureOfHugeSize()
{
    CString tags;
    tags.Format(L"<RESOURCE_ID>%u</RESOURCE_ID><SIZE_DEST>1e300, 1e300</SIZE_DEST>", IDB_ZUVI_SWITCH_ON);
    return Texture(tags);
}

std::vector<HostileVisualDocument> BuildDocuments()
{
    const wchar_t* const themes = CZUVIVisualLoadBudget::kRefusal;
    const wchar_t* const tiles = CZUVIVisualConstructor::kTilesRefused;
    return {
        // About 60 KB that asked for 2 GB: each gauge and its scale and pointer took every theme.
        {"1,000 bare round gauges in 256 themes",
         VisualDescription(L"<ELEMENTS>" + VisualElements(L"CircularGauge", 1000) + L"</ELEMENTS>" + VisualThemes(256)),
         false, 0, themes},
        // 1.8 MB whose gauge records took 250 MB, and their objects 400 MB more.
        {"30,000 bare round gauges",
         VisualDescription(L"<ELEMENTS>" + VisualElements(L"CircularGauge", 30000) + L"</ELEMENTS>"), false, 0, themes},
        {"200 round gauges of 256 themes of their own",
         VisualDescription(L"<ELEMENTS>" + VisualElements(L"CircularGauge", 200, VisualThemes(256)) + L"</ELEMENTS>"),
         false, 0, themes},
        // A few bytes each, but every element is read and builds an object: a chart with its theme
        // set and axes took a quarter of a millisecond to read alone.
        {"30,000 bare charts", VisualDescription(L"<ELEMENTS>" + VisualElements(L"Chart", 30000) + L"</ELEMENTS>"),
         false, 0, themes},
        {"30,000 bare control hosts",
         VisualDescription(L"<ELEMENTS>" + VisualElements(L"ControlHost", 30000) + L"</ELEMENTS>"), false, 0, themes},
        // Each group holds no more leaves than a group may, but every leaf is an object built.
        {"tree map of two groups of 35,000 bare leaves", VisualTreeMap(2, 35000), false, 0, themes},
        {"image of 30,000 x 30,000 px",
         VisualDescription(
             L"<ELEMENTS>" +
             VisualElements(L"Image", 1,
                            L"<IMAGE><PATH>picture.png</PATH><SIZE_DEST>30000, 30000</SIZE_DEST></IMAGE>") +
             L"</ELEMENTS>"),
         true, 1, CZUVIVisualConstructor::kImageSizeCut},
        {"tile view of a negative square width", Tiles(L"<SQUARE_WIDTH>-150</SQUARE_WIDTH>"), true, 0, tiles},
        {"tile view of a 1e-20 px square", Tiles(L"<SQUARE_WIDTH>1e-20</SQUARE_WIDTH>"), true, 0, tiles},
        {"tile view of 1 px squares and million-pixel margins",
         Tiles(L"<SQUARE_WIDTH>1</SQUARE_WIDTH><SQUARE_HEIGHT>1</SQUARE_HEIGHT><MARGIN_HORZ>1000000</MARGIN_HORZ>"),
         true, 0, tiles},
        // A bitmap of the program asked at a size no bitmap may have.
        {"texture of 1e300 x 1e300 px", TextureOfHugeSize(), true, 0, CZUVIVisualConstructor::kImageSizeCut},
        // Device names that the colon after them still opens as the device: reading one would wait on
        // a serial port or read the console.
        {"texture of path C:\\images\\NUL:", TexturePath(L"C:\\images\\NUL:"), true, 0,
         CZUVIVisualConstructor::kImagePathRefused},
        {"texture of path C:\\COM1:", TexturePath(L"C:\\COM1:"), true, 0, CZUVIVisualConstructor::kImagePathRefused},
        {"texture of path C:\\images\\CON:.png", TexturePath(L"C:\\images\\CON:.png"), true, 0,
         CZUVIVisualConstructor::kImagePathRefused},
        // A resource of the program that is no image (an icon group read as a bitmap), and an id
        // that names nothing.
        {"texture of the program's icon resource", TextureResource(IDI_ZUVI_LINK), true, 0,
         CZUVIVisualConstructor::kImageResourceRefused},
        {"texture of a resource id that names nothing", TextureResource(54321), true, 0,
         CZUVIVisualConstructor::kImageResourceRefused},
    };
}
}  // namespace

CString VisualDescription(const CString& container)
{
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZUVI_CONTAINER><HEADER><VERSION>1</VERSION></HEADER>"
           L"<CONTAINER>" +
           container + L"</CONTAINER></ZUVI_CONTAINER>";
}

CString VisualElements(LPCTSTR lpszKind, int count, const CString& tags)
{
    const CString element = CString(L"<ELEMENT><ELEMENT_NAME>") + lpszKind + L"</ELEMENT_NAME>" + tags + L"</ELEMENT>";
    CString elements;
    elements.Preallocate(element.GetLength() * count);
    for (int i = 0; i < count; ++i)
        elements += element;
    return elements;
}

CString VisualTreeMap(int groups, int leaves)
{
    CString leaf = L"<NODE><NAME>TreeMapNode</NAME></NODE>";
    CString group = L"<NODE><NAME>TreeMapGroup</NAME><NODES>";
    group.Preallocate(group.GetLength() + leaf.GetLength() * leaves + 16);
    for (int i = 0; i < leaves; ++i)
        group += leaf;
    group += L"</NODES></NODE>";
    CString nodes;
    for (int i = 0; i < groups; ++i)
        nodes += group;
    return VisualDescription(
        L"<ELEMENTS>" + VisualElements(L"TreeMap", 1, L"<ROOT><NODES>" + nodes + L"</NODES></ROOT>") + L"</ELEMENTS>");
}

CString VisualThemes(int count)
{
    CString themes = L"<VISUAL_THEMES>";
    for (int i = 0; i < count; ++i)
        themes += L"<VISUAL_THEME></VISUAL_THEME>";
    return themes + L"</VISUAL_THEMES>";
}

const std::vector<HostileVisualDocument>& HostileVisualDocuments()
{
    static const std::vector<HostileVisualDocument> documents = BuildDocuments();
    return documents;
}
