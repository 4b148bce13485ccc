// The XML wrapper over Wine's MSXML: parser choice by version, loading from memory, elements,
// attributes, child lists and parse errors.
#include "uilib/core/xml/ZUVIXmlDocument.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
const CLSID kMsxml6 = {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

// The two steps are joined by &&, so FALSE can mean that no parser was created or that the text
// was refused. The size is that of the string without its terminating null.
BOOL Load(CZUVIXmlDocument& document, const std::string& text)
{
    return document.CreateDomInstance() &&
           document.LoadFromBuffer(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()));
}

TEST(XmlDocument, TheNewestParserSelectsWithXPath)
{
    CZUVIXmlDocument document;
    ASSERT_TRUE(document.CreateDomInstance(0));
    EXPECT_TRUE(IsEqualCLSID(document.GetCreatedClass(), kMsxml6));
    VARIANT language;
    ASSERT_TRUE(document.GetProperty(L"SelectionLanguage", language));
    // This has to be an ASSERT, because bstrVal may be read only when the variant holds a string.
    ASSERT_EQ(language.vt, VT_BSTR);
    EXPECT_STREQ(language.bstrVal, L"XPath");
    ::VariantClear(&language);
    EXPECT_TRUE(document.CreateDomInstance(3));  // an existing document is kept
    // On a fresh document version 3 gives a different class, as the next test shows, so the
    // unchanged class proves that the second call replaced nothing.
    EXPECT_TRUE(IsEqualCLSID(document.GetCreatedClass(), kMsxml6));
}

TEST(XmlDocument, AVersionAsksForExactlyOneParser)
{
    CZUVIXmlDocument version3;
    ASSERT_TRUE(version3.CreateDomInstance(3));
    const CLSID kMsxml3 = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
    EXPECT_TRUE(IsEqualCLSID(version3.GetCreatedClass(), kMsxml3));
    for (int version : {-1, 6})
    {
        // Each pass needs a new document: one that already had its parser would keep it and return
        // TRUE whatever the version.
        CZUVIXmlDocument document;
        EXPECT_FALSE(document.CreateDomInstance(version)) << version;
        EXPECT_TRUE(document.IsEmpty());
    }
}

TEST(XmlDocument, ReadsElementsAttributesAndChildren)
{
    CZUVIXmlDocument document;
    // There is no white space between the child elements, so the child count of 2 does not depend
    // on how the parser treats it.
    ASSERT_TRUE(Load(document, "<svg width=\"16\" height=\"8.5\" id=\"icons\"><g/><rect x=\"1\"/></svg>"));
    CZUVIXmlElement root;
    ASSERT_TRUE(document.GetDocumentElement(root));
    CString name, id;
    int width = 0;
    double height = 0;
    EXPECT_TRUE(root.GetName(name));
    EXPECT_STREQ(name, L"svg");
    EXPECT_TRUE(root.GetAttribute(L"width", width));
    EXPECT_TRUE(root.GetAttribute(L"height", height));
    EXPECT_TRUE(root.GetAttribute(L"id", id));
    EXPECT_EQ(width, 16);
    EXPECT_DOUBLE_EQ(height, 8.5);
    EXPECT_STREQ(id, L"icons");
    // The 7 is a marker: a failed read of an absent attribute must leave the caller's variable
    // alone.
    int missing = 7;
    EXPECT_FALSE(root.GetAttribute(L"missing", missing));
    EXPECT_EQ(missing, 7);
    EXPECT_FALSE(root.GetAttribute(L"id", missing));  // "icons" is no number

    CZUVIXmlNodeList children;
    ASSERT_TRUE(root.GetChildNodes(children));
    long count = 0;
    EXPECT_TRUE(children.GetLength(count));
    EXPECT_EQ(count, 2);
    CZUVIXmlNode second;
    // Items count from zero, so with two children index 1 is the rect and index 2 is already past
    // the end.
    ASSERT_TRUE(children.GetItem(1, second));
    EXPECT_TRUE(second.GetName(name));
    EXPECT_STREQ(name, L"rect");
    CZUVIXmlNode none;
    EXPECT_FALSE(children.GetItem(2, none));
    CString xml;
    EXPECT_TRUE(root.GetXml(xml));
    EXPECT_NE(xml.Find(L"<rect x=\"1\"/>"), -1);
}

TEST(XmlDocument, MalformedTextGivesAParseError)
{
    CZUVIXmlDocument document;
    // The g element is still open when the closing svg tag comes, so the text is not well formed.
    // The parser itself does exist, which is why an error object can be fetched afterwards.
    EXPECT_FALSE(Load(document, "<svg><g></svg>"));
    CZUVIXmlParseError error;
    ASSERT_TRUE(document.GetParseError(error));
    CString reason;
    EXPECT_TRUE(error.GetReason(reason));
    EXPECT_FALSE(reason.IsEmpty());
    CZUVIXmlElement root;
    EXPECT_FALSE(document.GetDocumentElement(root));
}

TEST(XmlDocument, EmptyWrappersFailWithAPointerError)
{
    CZUVIXmlDocument document;
    CZUVIXmlElement element;
    CZUVIXmlNodeList list;
    CZUVIXmlParseError error;
    CString text;
    long length = 0;
    // The four bytes are well-formed XML, so the failure can come only from CreateDomInstance not
    // having been called.
    EXPECT_FALSE(document.LoadFromBuffer(reinterpret_cast<const BYTE*>("<a/>"), 4));
    EXPECT_EQ(document.GetLastResult(), E_POINTER);
    EXPECT_FALSE(element.GetName(text));
    EXPECT_FALSE(element.GetAttribute(L"x", text));
    EXPECT_EQ(element.GetLastResult(), E_POINTER);
    EXPECT_FALSE(list.GetLength(length));
    EXPECT_EQ(list.GetLastResult(), E_POINTER);
    EXPECT_FALSE(error.GetReason(text));
    EXPECT_EQ(error.GetLastResult(), E_POINTER);
}
}  // namespace
