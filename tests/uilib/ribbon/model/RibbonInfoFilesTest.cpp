// Ribbon descriptions in files and resources: the exact saved document, refused targets, and the
// loader reading a description with its image strips.

#include "tests/uilib/ribbon/RibbonTestResources.h"

#include "platform/mfc/MfcFile.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVIBaseInfoWriter.h"
#include "uilib/ribbon/model/ZUVIRibbonInfoLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace ribbon_info_files_test
{
using CInfo = CZUVIBaseRibbonInfo;

// Joins the name straight onto the temp directory, which Windows returns with a trailing
// backslash. No file is created. The names are fixed, so a file left by an earlier run can still
// be there, and tests have to delete or overwrite it first.
CString TempPath(LPCTSTR lpszName)
{
    wchar_t szTemp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szTemp);
    return CString(szTemp) + lpszName;
}

// Reads the whole file without text translation, so line ends and a byte order mark count in
// comparisons. A file that cannot be opened gives the same empty string as an empty file, so an
// expected empty result would not prove that the file exists.
std::string ReadBytes(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return std::string();
    std::string bytes(std::size_t(file.GetLength()), '\0');
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Replaces the file's whole content. The attributes are reset first because a read-only file left
// by an interrupted run could not be opened for writing. This CFile constructor throws if the file
// cannot be opened, and the destructor closes it, so the bytes can be read back once the function
// returns.
void WriteBytes(const CString& path, const std::string& bytes)
{
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write(bytes.data(), UINT(bytes.size()));
}

TEST(RibbonInfoFiles, DefaultModelSavesTheExactDocument)
{
    // The attributes are reset before the delete, since Windows refuses to delete a read-only
    // file. With the old file gone, the bytes compared below must come from this save.
    const CString path = TempPath(L"ribbon_info_default.xml");
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path);
    CZUVIRibbonInfo info;
    CZUVIBaseInfoWriter writer(info);
    ASSERT_TRUE(writer.Save(path));

    // The match is byte for byte: CRLF line ends, one tab per level, no byte order mark and no
    // line end after the closing tag. Some empty values, such as TOOLTIP_PROMPT, are written out
    // all the same, so a new field written by default has to be added here.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                 "<ZUVI_RIBBON>\r\n"
                                 "\t<HEADER>\r\n"
                                 "\t\t<VERSION>1</VERSION>\r\n"
                                 "\t</HEADER>\r\n"
                                 "\t<RIBBON_BAR>\r\n"
                                 "\t\t<ELEMENT_NAME>RibbonBar</ELEMENT_NAME>\r\n"
                                 "\t\t<HELP_CONTEXT>\r\n"
                                 "\t\t\t<TOOLTIP_PROMPT></TOOLTIP_PROMPT>\r\n"
                                 "\t\t</HELP_CONTEXT>\r\n"
                                 "\t\t<COMMAND_SEARCH>\r\n"
                                 "\t\t\t<TOOLTIP_PROMPT></TOOLTIP_PROMPT>\r\n"
                                 "\t\t</COMMAND_SEARCH>\r\n"
                                 "\t\t<QAT_ELEMENTS>\r\n"
                                 "\t\t\t<ELEMENT_NAME>QAT</ELEMENT_NAME>\r\n"
                                 "\t\t</QAT_ELEMENTS>\r\n"
                                 "\t\t<TAB_ELEMENTS>\r\n"
                                 "\t\t\t<ELEMENT_NAME>Group</ELEMENT_NAME>\r\n"
                                 "\t\t</TAB_ELEMENTS>\r\n"
                                 "\t</RIBBON_BAR>\r\n"
                                 "\t<STATUS_BAR>\r\n"
                                 "\t\t<ELEMENT_NAME>StatusBar</ELEMENT_NAME>\r\n"
                                 "\t</STATUS_BAR>\r\n"
                                 "</ZUVI_RIBBON>";
    EXPECT_EQ(expected, ReadBytes(path));

    // What was saved loads again.
    CZUVIRibbonInfo copy;
    // Both flags are given because the saved document has a ribbon section and a status bar
    // section.
    CZUVIRibbonInfoLoader loader(copy, CZUVIRibbonInfo::e_UseRibbon | CZUVIRibbonInfo::e_UseStatus);
    EXPECT_TRUE(loader.LoadFromFile(path));
    ::DeleteFileW(path);
}

TEST(RibbonInfoFiles, RefusedTargetsAreLeftAlone)
{
    CZUVIRibbonInfo info;
    CZUVIBaseInfoWriter writer(info);
    // An empty path and a null path are both answered with FALSE, not with an exception or an
    // assertion.
    EXPECT_FALSE(writer.Save(L""));
    EXPECT_FALSE(writer.Save(nullptr));

    const CString path = TempPath(L"ribbon_info_readonly.xml");
    WriteBytes(path, "keep");
    ASSERT_TRUE(::SetFileAttributesW(path, FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(writer.Save(path));
    // The old content must survive: a writer that emptied the file before finding it could not
    // write would fail here.
    EXPECT_EQ("keep", ReadBytes(path));
    CStringArray files;
    files.Add(TempPath(L"ribbon_info_missing.xml"));
    // A file that does not exist yet is no obstacle to writing, so the list passes. Adding one
    // read-only file then makes the whole list fail.
    EXPECT_TRUE(writer.CheckFiles(files));
    files.Add(path);
    EXPECT_FALSE(writer.CheckFiles(files));
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path);
}

TEST(RibbonInfoFiles, TextLinesAreSeparatedNotEnded)
{
    const CString path = TempPath(L"ribbon_info_lines.txt");
    ::DeleteFileW(path);
    CZUVIRibbonInfo info;
    CZUVIBaseInfoWriter writer(info);
    CStringArray lines;
    lines.Add(L"first");
    // The empty middle line shows up as two CRLF pairs in a row, and the last line gets none, so a
    // reader that splits at CRLF gets exactly three lines back.
    lines.Add(L"");
    lines.Add(L"third");
    ASSERT_TRUE(writer.SaveText(path, lines));
    EXPECT_EQ("first\r\n\r\nthird", ReadBytes(path));
    ::DeleteFileW(path);
}

TEST(RibbonInfoFiles, FilesLoadWithOrWithoutByteOrderMark)
{
    // The bytes C3 9C are the UTF-8 form of U+00DC. The literal is broken after them because a hex
    // escape takes in every hex digit that follows, and the b and e of the next word are hex
    // digits.
    const std::string document = "<ZUVI_RIBBON><HEADER><VERSION_STAMP>4</VERSION_STAMP></HEADER><RIBBON_BAR>"
                                 "<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME>"
                                 "<NAME>\xC3\x9C"
                                 "bersicht</NAME></CATEGORY></CATEGORIES>"
                                 "</RIBBON_BAR></ZUVI_RIBBON>";
    const CString path = TempPath(L"ribbon_info_load.xml");
    // The first round writes the bare document, the second puts the three-byte UTF-8 mark in
    // front. Both have to give the same model.
    for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")})
    {
        WriteBytes(path, prefix + document);
        CZUVIRibbonInfo info;
        CZUVIRibbonInfoLoader loader(info);
        ASSERT_TRUE(loader.LoadFromFile(path));
        EXPECT_EQ(4u, info.GetVersionStamp());
        ASSERT_EQ(1, int(info.GetRibbonBar().m_arCategories.GetSize()));
        // Comparing the wide text proves that the bytes were decoded as UTF-8. Read in a
        // single-byte code page, the two bytes would become two characters.
        EXPECT_EQ(CString(L"\u00DCbersicht"), info.GetRibbonBar().m_arCategories[0]->m_strName);
    }

    // Nothing worth a description: one character, an empty file, a missing file.
    for (const std::string& bytes : {std::string("<"), std::string()})
    {
        WriteBytes(path, bytes);
        CZUVIRibbonInfo info;
        // The one-character text and the empty file are refused by the return value alone, and
        // each round uses a fresh model.
        EXPECT_FALSE(CZUVIRibbonInfoLoader(info).LoadFromFile(path));
    }
    ::DeleteFileW(path);
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    // The file was deleted just above, so this is the missing-file case. Null pointers for the
    // path and for the buffer are refused in the same way.
    EXPECT_FALSE(loader.LoadFromFile(path));
    EXPECT_FALSE(loader.LoadFromFile(nullptr));
    EXPECT_FALSE(loader.LoadFromBuffer(nullptr));
}

TEST(RibbonInfoLoader, LoadsTheDescriptionResourceWithItsImages)
{
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    ASSERT_TRUE(loader.LoadFromResource(L"RIBBON_INFO_TEST"));
    EXPECT_EQ(7u, info.GetVersionStamp());
    // After a load from a resource the loader knows the module it came from, which is where strips
    // given by number are looked up.
    EXPECT_NE(nullptr, loader.GetInstance());

    const CInfo::XRibbonBar& bar = info.GetRibbonBar();
    ASSERT_EQ(1, int(bar.m_arCategories.GetSize()));
    const CInfo::XCategory* pCategory = bar.m_arCategories[0];
    EXPECT_EQ(CString(L"\u00DCbersicht"), pCategory->m_strName);
    // The small strip by number from the module that held the description, cut by the small size.
    EXPECT_NE(nullptr, pCategory->m_SmallImages.m_Image.GetImageWell());
    EXPECT_EQ(4, pCategory->m_SmallImages.m_Image.GetCount());
    EXPECT_EQ(CSize(16, 16), CSize(pCategory->m_SmallImages.m_Image.GetImageSize()));
    // A strip that cannot be found leaves its store empty and the load goes on.
    EXPECT_EQ(nullptr, pCategory->m_LargeImages.m_Image.GetImageWell());
    ASSERT_EQ(1, int(pCategory->m_arPanels.GetSize()));
    ASSERT_EQ(1, int(pCategory->m_arPanels[0]->m_arElements.GetSize()));
    EXPECT_EQ(100u, pCategory->m_arPanels[0]->m_arElements[0]->m_ID.m_Value);
    // The main button's image is one picture, however wide its strip.
    ASSERT_NE(nullptr, bar.m_btnMain);
    const CZUVIToolBarImages& main = bar.m_btnMain->m_Image.m_Image;
    // A main button image is not cut into pieces: the image size becomes that of the whole
    // picture, 64 by 32, and the count is 1. The category strip above is cut at 16 pixels instead.
    EXPECT_EQ(1, main.GetCount());
    EXPECT_EQ(CSize(64, 32), CSize(main.GetImageSize()));

    // Written again, a loaded strip is named by its number.
    CString text;
    info.ToTag(text);
    // Find returns -1 when the text is absent, so this line asks for the number to be there and
    // the next for the unfound strip's name to be gone.
    EXPECT_NE(-1, text.Find(L"<VALUE>3101</VALUE>"));
    EXPECT_EQ(-1, text.Find(L"NO_SUCH_STRIP"));
}

TEST(RibbonInfoLoader, MissingResourcesAndRejectedTextLoadNothing)
{
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    // Each call fails for its own reason: an unknown name, a null name, a number that belongs to a
    // bitmap, and a known name looked up under another resource type.
    EXPECT_FALSE(loader.LoadFromResource(L"NO_SUCH_RIBBON"));
    EXPECT_FALSE(loader.LoadFromResource(nullptr));
    EXPECT_FALSE(loader.LoadFromResourceID(IDB_RIBBON_TEST_SMALL));
    EXPECT_FALSE(loader.LoadFromResource(L"RIBBON_INFO_TEST", L"OTHER_TYPE"));

    // A text the model rejects loads no image at all.
    EXPECT_FALSE(loader.LoadFromBuffer(L"<ZUVI_RIBBON><RIBBON_BAR><IMAGE><VALUE>3101</VALUE></IMAGE></RIBBON_BAR>"
                                       L"</ZUVI_RIBBON>"));
    // The rejected text has no HEADER, unlike the text below that loads. Images are loaded only
    // after the model accepts the text, so the store stays empty although the strip number was
    // given.
    EXPECT_EQ(nullptr, info.GetRibbonBar().m_Images.m_Image.GetImageWell());
    // The loader's flags decide what is read: the status bar is left out by default.
    EXPECT_TRUE(loader.LoadFromBuffer(L"<ZUVI_RIBBON><HEADER/><HEADER></HEADER><STATUS_BAR><ELEMENTS>"
                                      L"<ELEMENT><ELEMENT_NAME>StatusPane</ELEMENT_NAME></ELEMENT>"
                                      L"</ELEMENTS></STATUS_BAR></ZUVI_RIBBON>"));
    // The text does contain a StatusPane element, so zero means it was passed over and not that
    // there was nothing to read.
    EXPECT_EQ(0, info.GetStatusBar().m_Elements.GetSize());
}
// Sets the library's screen scale for one test.
class ScreenScale
{
public:
    // The initializer list runs before the body, so both globals are saved before either is
    // overwritten.
    explicit ScreenScale(double dblScale)
        : m_dblSaved(ZUVIGlobalData.dpiScale), m_nSavedEnabled(ZUVIGlobalData.dpiScalingEnabled)
    {
        ZUVIGlobalData.dpiScale = dblScale;
        ZUVIGlobalData.dpiScalingEnabled = 1;
    }
    // Runs on every way out of the test, also when a failed ASSERT returns early, so a changed
    // scale does not reach later tests.
    ~ScreenScale()
    {
        ZUVIGlobalData.dpiScale = m_dblSaved;
        ZUVIGlobalData.dpiScalingEnabled = m_nSavedEnabled;
    }

private:
    double m_dblSaved;
    int m_nSavedEnabled;
};

// Opens LoadImageScaled and the inherited constructors to the test, so a single image can be
// loaded without a description around it. Nothing is overridden, so the behaviour under test is
// the library's own.
class ScalingLoader : public CZUVIRibbonInfoLoader
{
public:
    using CZUVIRibbonInfoLoader::CZUVIRibbonInfoLoader;
    using CZUVIRibbonInfoLoader::LoadImageScaled;
};

TEST(RibbonInfoLoader, StripsAreScaledForTheScreenUnlessKeptUnscaled)
{
    // The scale has to be in place before the load, because the strips are resized while they are
    // read. It stays in force until the test ends, so it covers the unscaled case as well.
    ScreenScale scale(1.5);
    CZUVIRibbonInfo info;
    ScalingLoader loader(info);
    ASSERT_TRUE(loader.LoadFromBuffer(L"<ZUVI_RIBBON><HEADER></HEADER><RIBBON_BAR><CATEGORIES><CATEGORY>"
                                      L"<ELEMENT_NAME>Category</ELEMENT_NAME><IMAGE_SMALL><VALUE>3101</VALUE>"
                                      L"</IMAGE_SMALL></CATEGORY></CATEGORIES></RIBBON_BAR></ZUVI_RIBBON>"));
    const CZUVIToolBarImages& scaled = info.GetRibbonBar().m_arCategories[0]->m_SmallImages.m_Image;
    ASSERT_NE(nullptr, scaled.GetImageWell());
    EXPECT_EQ(32, scaled.GetBitsPerPixel());
    // The 16 pixel images grow by the screen scale: 16 * 1.5 = 24.
    EXPECT_EQ(CSize(24, 24), CSize(scaled.GetImageSize()));

    CZUVIBaseInfo::XImage kept;
    kept.m_ID.m_Value = IDB_RIBBON_TEST_SMALL;
    // This flag alone keeps the size at 16 by 16, since the screen scale is still 1.5 here.
    kept.m_bDontScale = TRUE;
    // The cell size must be known before loading, as the strip is cut by it into the four images
    // counted below.
    kept.m_Image.SetImageSize(CSize(16, 16));
    EXPECT_TRUE(loader.LoadImageScaled(kept, FALSE));
    EXPECT_EQ(CSize(16, 16), CSize(kept.m_Image.GetImageSize()));
    EXPECT_EQ(4, kept.m_Image.GetCount());
}

TEST(RibbonInfoFiles, FileNamesSplitIntoNameAndExtension)
{
    // A name of 256 characters is too long for the split: name and extension both come back empty,
    // even though the path ends in .txt.
    const CString longName(L'n', 256);
    // The name ends at the last dot, so report.final.xml gives report.final and .xml, with the dot
    // kept in the extension. Forward slashes separate directories as backslashes do, and a file
    // without a dot has an empty extension.
    const struct
    {
        CString path;
        LPCTSTR name;
        LPCTSTR ext;
    } cases[] = {{L"C:\\docs\\report.final.xml", L"report.final", L".xml"},
                 {L"C:/docs/readme", L"readme", L""},
                 {L"plain.txt", L"plain", L".txt"},
                 {L"C:\\docs\\" + longName + L".txt", L"", L""}};
    for (const auto& c : cases)
    {
        // The outputs start with other text, so a call that left them untouched would fail in the
        // rows that expect empty strings.
        CString strName = L"x", strExt = L"y";
        SplitFileName(c.path, strName, strExt);
        EXPECT_EQ(CString(c.name), strName) << CStringA(c.path).GetString();
        EXPECT_EQ(CString(c.ext), strExt) << CStringA(c.path).GetString();
    }
}
}  // namespace ribbon_info_files_test
