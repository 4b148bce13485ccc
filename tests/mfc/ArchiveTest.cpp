/*
 * Pins down the byte layout that CArchive produces for scalars, counts, strings and object graphs,
 * and checks that reading those bytes gives the same values back. The tests write through
 * StoreBytes, compare the result with hand-built byte vectors, then feed it to LoadBytes, or feed
 * damaged bytes to LoadFailure and compare the exception cause. Small serializable record classes
 * supply the objects, and two of them count their live instances so that leaks after a failed load
 * show up. Within one archive, classes and objects share a single index sequence starting at 1,
 * and the expected bytes in the graph tests depend on it.
 */
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcList.h"
#include "tests/mfc/ArchiveTestSupport.h"

#include <cstring>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace
{
// A toolbar-button-like record: id, style, image, text and four flags.
class CToolbarButtonRecord : public CObject
{
    DECLARE_SERIAL(CToolbarButtonRecord)
public:
    // The other constructor delegates here, so an instance is counted once whichever of the two is
    // used.
    CToolbarButtonRecord() { ++s_nLive; }
    CToolbarButtonRecord(UINT nID, UINT nStyle, int iImage, LPCTSTR lpszText) : CToolbarButtonRecord()
    {
        m_nID = nID;
        m_nStyle = nStyle;
        m_iImage = iImage;
        m_strText = lpszText;
    }
    ~CToolbarButtonRecord() override { --s_nLive; }

    void Serialize(CArchive& ar) override
    {
        // The stream holds no field names or sizes, so both branches must list the same fields in
        // the same order. A button with the text "Open" takes 12 bytes of numbers, 12 of string
        // and 16 of flags, 40 in all.
        if (ar.IsStoring())
            ar << m_nID << m_nStyle << m_iImage << m_strText << m_bUserImage << m_bFromCollection << m_bText
               << m_bImage;
        else
            ar >> m_nID >> m_nStyle >> m_iImage >> m_strText >> m_bUserImage >> m_bFromCollection >> m_bText >>
                m_bImage;
    }

    UINT m_nID = 0;
    UINT m_nStyle = 0;
    int m_iImage = -1;
    CString m_strText;
    BOOL m_bUserImage = FALSE;
    BOOL m_bFromCollection = FALSE;
    BOOL m_bText = FALSE;
    // The only flag that defaults to TRUE, which is why the expected field bytes end in 1, 0, 0,
    // 0.
    BOOL m_bImage = TRUE;
    // Shared by all tests and also raised by CMenuButtonRecord through its base constructor. Tests
    // that compare it with a fixed number rely on earlier tests having destroyed their records.
    static inline int s_nLive = 0;
};
IMPLEMENT_SERIAL(CToolbarButtonRecord, CObject, VERSIONABLE_SCHEMA | 1)

class CMenuButtonRecord : public CToolbarButtonRecord
{
    DECLARE_SERIAL(CMenuButtonRecord)
};
// Inherits Serialize, so its fields are laid out as in the base class and only the class name in
// the stream differs.
IMPLEMENT_SERIAL(CMenuButtonRecord, CToolbarButtonRecord, 1)

class COtherRecord : public CObject
{
    DECLARE_SERIAL(COtherRecord)
};
IMPLEMENT_SERIAL(COtherRecord, CObject, 1)

// Field b exists from schema 2 on; the reader asks the archive which schema it is reading.
class CVersionedRecord : public CObject
{
    DECLARE_SERIAL(CVersionedRecord)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << m_a << m_b;
            return;
        }
        // Must be asked once and kept: a second call returns UINT(-1), which would pass the test
        // for schema 2 and read a field that an old record does not have.
        m_nLoadedSchema = ar.GetObjectSchema();
        ar >> m_a;
        if (m_nLoadedSchema >= 2)
            ar >> m_b;
    }
    int m_a = 0;
    // Keeps -1 when a schema 1 record is loaded, so a test can tell that the field was not read.
    int m_b = -1;
    UINT m_nLoadedSchema = 0;
};
IMPLEMENT_SERIAL(CVersionedRecord, CObject, VERSIONABLE_SCHEMA | 2)

class CFixedRecord : public CObject
{
    DECLARE_SERIAL(CFixedRecord)
};
// No VERSIONABLE_SCHEMA here, so a stored schema 1 does not match and the load fails with
// badSchema.
IMPLEMENT_SERIAL(CFixedRecord, CObject, 2)

// Owns a chain of children, so that a failure deep in the chain shows whether anything leaks.
class CNodeRecord : public CObject
{
    DECLARE_SERIAL(CNodeRecord)
public:
    CNodeRecord() { ++s_nLive; }
    ~CNodeRecord() override
    {
        // Deletes the chain recursively, so deleting the root is enough to free all nodes linked
        // below it.
        delete m_pChild;
        --s_nLive;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strName << m_pChild;
        else
        {
            ar >> m_strName;
            // If reading the child throws, the assignment does not happen and m_pChild stays null.
            // This node's destructor then cannot free the half-read child, so the archive has to.
            m_pChild = static_cast<CNodeRecord*>(ar.ReadObject(RUNTIME_CLASS(CNodeRecord)));
        }
    }
    CString m_strName;
    CNodeRecord* m_pChild = nullptr;
    static inline int s_nLive = 0;
};
IMPLEMENT_SERIAL(CNodeRecord, CObject, 1)

std::vector<BYTE> Concat(std::initializer_list<std::vector<BYTE>> parts)
{
    std::vector<BYTE> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<BYTE> Ascii(const char* text)
{
    // Leaves out the terminating zero, because class names in the stream are preceded by their
    // length instead.
    return std::vector<BYTE>(text, text + std::strlen(text));
}

// A class seen for the first time: tag 0xFFFF, schema 1, name length 0x14 = 20, then the name
// without terminator. All words have the low byte first.
const std::vector<BYTE> kButtonClassRecord =
    Concat({{0xFF, 0xFF, 0x01, 0x00, 0x14, 0x00}, Ascii("CToolbarButtonRecord")});
const std::vector<BYTE> kOpenButtonFields = {
    0x21, 0x80, 0x00, 0x00,                                              // id 32801
    0x00, 0x00, 0x00, 0x00,                                              // style
    0x03, 0x00, 0x00, 0x00,                                              // image
    0xFF, 0xFE, 0xFF, 0x04, 'O', 0, 'p', 0, 'e', 0, 'n', 0,              // UTF-16 marker, length 4, text
    0,    0,    0,    0,    0,   0, 0,   0, 0,   0, 0,   0, 1, 0, 0, 0,  // user image, from collection, text, image
};
// Id 0, style 1, image 8, an empty string (marker and length 0), then three FALSE flags and a TRUE
// one: 32 bytes.
const std::vector<BYTE> kSeparatorFields = {
    0, 0, 0, 0, 0x01, 0, 0, 0, 0x08, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
};

void DeleteAll(CObList& list)
{
    // A loaded list can hold the same pointer several times, since back references resolve to one
    // object. The set makes sure each is deleted once; a null entry is harmless to delete.
    std::set<CObject*> unique;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        unique.insert(list.GetNext(pos));
    for (CObject* pObject : unique)
        delete pObject;
    // The list does not own its elements, so emptying it only drops pointers that are already
    // dangling by now.
    list.RemoveAll();
}
}  // namespace

TEST(Archive, ScalarsAreLittleEndianAtTheirWidth)
{
    const auto bytes = StoreBytes(
        [](CArchive& ar)
        {
            ar << BYTE(0x12) << WORD(0x3456) << LONG(-2) << DWORD(0x89ABCDEF) << int(7) << true << short(-1) << 1.5
               << LONGLONG(0x0102030405060708) << float(2.0f) << wchar_t(L'Z');
        });
    // Bool takes one byte and wchar_t two, giving 40 bytes in total with no padding. 1.5 is
    // 0x3FF8000000000000 as a double, so its last two bytes are F8 3F; 2.0f is 0x40000000.
    const std::vector<BYTE> expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 7,    0, 0,
                                        0,    1,    0xFF, 0xFF, 0,    0,    0,    0,    0,    0,    0xF8, 0x3F, 8, 7,
                                        6,    5,    4,    3,    2,    1,    0,    0,    0,    0x40, 'Z',  0};
    EXPECT_EQ(bytes, expected);

    LoadBytes(bytes,
              [](CArchive& ar)
              {
                  BYTE by;
                  WORD w;
                  LONG l;
                  DWORD dw;
                  int i;
                  bool b;
                  short s;
                  double d;
                  LONGLONG ll;
                  float f;
                  wchar_t ch;
                  ar >> by >> w >> l >> dw >> i >> b >> s >> d >> ll >> f >> ch;
                  EXPECT_EQ(by, 0x12);
                  EXPECT_EQ(w, 0x3456);
                  EXPECT_EQ(l, -2);
                  EXPECT_EQ(dw, 0x89ABCDEFul);
                  EXPECT_EQ(i, 7);
                  EXPECT_TRUE(b);
                  EXPECT_EQ(s, -1);
                  EXPECT_EQ(d, 1.5);
                  EXPECT_EQ(ll, 0x0102030405060708);
                  EXPECT_EQ(f, 2.0f);
                  EXPECT_EQ(ch, L'Z');
                  // Shows that the reads used up exactly what the writes produced.
                  EXPECT_TRUE(ar.IsBufferEmpty());
              });
}

TEST(Archive, CountsEscapeAbove0xFFFE)
{
    struct Case
    {
        DWORD_PTR nCount;
        std::vector<BYTE> bytes;
    };
    // Counts up to 0xFFFE fit in one word. The word 0xFFFF announces a 32-bit count, so the count
    // 0xFFFF itself already needs the long form. 70000 is 0x00011170, stored as 70 11 01 00 after
    // the escape.
    const Case cases[] = {
        {5, {0x05, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar.WriteCount(c.nCount); }), c.bytes) << c.nCount;
        LoadBytes(c.bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.nCount); });
    }
}

TEST(Archive, CountsBeyondThe32BitFormAreRefusedNotCut)
{
    // With a 64-bit DWORD_PTR this is 2^33 - 1, which would turn into 0xFFFFFFFF if cut to 32
    // bits. With a 32-bit one, the largest value itself has to be refused.
    const DWORD_PTR tooMany = sizeof(DWORD_PTR) > 4 ? DWORD_PTR(~0ull >> 31) : DWORD_PTR(0xFFFFFFFFu);
    // Stays -1 if nothing is thrown, so the comparison below fails in that case too.
    int cause = -1;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        try
        {
            ar.WriteCount(tooMany);
        }
        catch (CArchiveException* pEx)
        {
            cause = pEx->m_cause;
            // MFC exceptions are thrown as pointers, and the handler that ends them has to release
            // them with Delete.
            pEx->Delete();
        }
        // Flushes the archive's buffer; without this the file length could be 0 merely because
        // written bytes had not reached the file yet.
        ar.Close();
    }
    EXPECT_EQ(cause, CArchiveException::badIndex);
    EXPECT_EQ(file.GetLength(), 0u) << "nothing of the count is written";
}

TEST(Archive, StringLengthPrefixesAndTheUnicodeMarker)
{
    struct Case
    {
        int nLength;
        std::vector<BYTE> prefix;
    };
    // After the marker FF FE FF, lengths up to 254 take one byte. Byte FF leads to a word, and
    // word 0xFFFF leads to a 32-bit length. 0xFFFE cannot use the word form, because FF followed
    // by FE FF is the Unicode marker itself, so it already takes the longest one.
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases)
    {
        const CString text(_T('q'), c.nLength);
        const auto bytes = StoreBytes([&](CArchive& ar) { ar << text; });
        // Two bytes per character follow the prefix. This has to be an ASSERT, because the
        // comparison below reads prefix.size() bytes from the result without checking its end.
        ASSERT_EQ(bytes.size(), c.prefix.size() + std::size_t(c.nLength) * 2) << c.nLength;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.nLength;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      CString loaded;
                      ar >> loaded;
                      EXPECT_EQ(loaded, text);
                  });
    }

    // 8-bit strings carry no marker; each kind reads into the other through the code page.
    const auto narrow = StoreBytes([](CArchive& ar) { ar << CStringA("abc"); });
    EXPECT_EQ(narrow, (std::vector<BYTE>{0x03, 'a', 'b', 'c'}));
    LoadBytes(narrow,
              [](CArchive& ar)
              {
                  CString wide;
                  ar >> wide;
                  EXPECT_EQ(wide, _T("abc"));
              });
    LoadBytes({0xFF, 0xFE, 0xFF, 0x02, 'h', 0, 'i', 0},
              [](CArchive& ar)
              {
                  CStringA bytes;
                  ar >> bytes;
                  EXPECT_EQ(bytes, "hi");
              });
}

TEST(Archive, ObjectRecordMatchesTheToolbarButtonFormat)
{
    CToolbarButtonRecord open(32801, 0, 3, _T("Open"));
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << &open; });
    EXPECT_EQ(bytes, Concat({kButtonClassRecord, kOpenButtonFields}));

    LoadBytes(bytes,
              [](CArchive& ar)
              {
                  CToolbarButtonRecord* pLoaded = nullptr;
                  ar >> pLoaded;
                  std::unique_ptr<CToolbarButtonRecord> owner(pLoaded);
                  ASSERT_NE(pLoaded, nullptr);
                  EXPECT_EQ(pLoaded->m_nID, 32801u);
                  EXPECT_EQ(pLoaded->m_iImage, 3);
                  EXPECT_EQ(pLoaded->m_strText, _T("Open"));
                  EXPECT_TRUE(pLoaded->m_bImage);
              });
    // Only the local button is left, so the loaded copy was destroyed with its owner inside the
    // lambda.
    EXPECT_EQ(CToolbarButtonRecord::s_nLive, 1);
}

TEST(Archive, ObjectListUsesClassAndObjectBackReferences)
{
    CToolbarButtonRecord open(32801, 0, 3, _T("Open"));
    CToolbarButtonRecord separator(0, 1, 8, _T(""));
    CObList list;
    list.AddTail(&open);
    list.AddTail(&separator);
    list.AddTail(&open);
    list.AddTail(static_cast<CObject*>(nullptr));
    // The list writes its count as a word and then its elements. The second button names its class
    // as 0x8000 | 1, stored as 01 80. The repeated first button is just its object index 2, stored
    // as 02 00, and the null pointer is index 0.
    const auto bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    // the class is index 1, the first button 2, the second 3
    const auto expected = Concat({{0x04, 0x00},
                                  kButtonClassRecord,
                                  kOpenButtonFields,
                                  {0x01, 0x80},
                                  kSeparatorFields,
                                  {0x02, 0x00},
                                  {0x00, 0x00}});
    EXPECT_EQ(bytes, expected);

    CObList loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetCount(), 4);
    POSITION pos = loaded.GetHeadPosition();
    CObject* pFirst = loaded.GetNext(pos);
    CObject* pSecond = loaded.GetNext(pos);
    // Pointer equality matters here: a repeated element must come back as the same object, not as
    // an equal copy.
    EXPECT_EQ(loaded.GetNext(pos), pFirst);
    EXPECT_EQ(loaded.GetNext(pos), nullptr);
    EXPECT_EQ(static_cast<CToolbarButtonRecord*>(pSecond)->m_nStyle, 1u);
    DeleteAll(loaded);
    // The two local buttons remain; both loaded ones are gone.
    EXPECT_EQ(CToolbarButtonRecord::s_nLive, 2);
}

TEST(Archive, ClassRecordAloneThenTheFieldsAsDragDataDoes)
{
    CMenuButtonRecord menu;
    menu.m_nID = 7;
    const auto bytes = StoreBytes(
        [&](CArchive& ar)
        {
            // Writes the class record without registering an object, and the fields follow by a
            // direct Serialize call. The reader has to mirror this with ReadClass, CreateObject
            // and Serialize.
            ar.WriteClass(menu.GetRuntimeClass());
            menu.Serialize(ar);
        });
    LoadBytes(bytes,
              [](CArchive& ar)
              {
                  // Asking for the base class accepts a stored derived class and returns the
                  // actual one.
                  CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CToolbarButtonRecord));
                  ASSERT_EQ(pClass, RUNTIME_CLASS(CMenuButtonRecord));
                  // The first call yields the stored schema and resets it, so the second gives
                  // UINT(-1).
                  EXPECT_EQ(ar.GetObjectSchema(), 1u);
                  EXPECT_EQ(ar.GetObjectSchema(), UINT(-1));
                  std::unique_ptr<CObject> pObject(pClass->CreateObject());
                  pObject->Serialize(ar);
                  EXPECT_EQ(static_cast<CMenuButtonRecord*>(pObject.get())->m_nID, 7u);
              });
}

TEST(Archive, VersionableSchemaLetsTheReaderSeeTheStoredVersion)
{
    // A hand-made schema 1 record: name length 0x10 = 16, then m_a = 5 and nothing more. Trying to
    // read m_b would run past the end.
    const auto oldRecord = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}, Ascii("CVersionedRecord"), {5, 0, 0, 0}});
    LoadBytes(oldRecord,
              [](CArchive& ar)
              {
                  std::unique_ptr<CObject> pObject(ar.ReadObject(RUNTIME_CLASS(CVersionedRecord)));
                  const auto* pRecord = static_cast<CVersionedRecord*>(pObject.get());
                  EXPECT_EQ(pRecord->m_nLoadedSchema, 1u);
                  EXPECT_EQ(pRecord->m_a, 5);
                  EXPECT_EQ(pRecord->m_b, -1);
              });

    CVersionedRecord current;
    current.m_a = 1;
    current.m_b = 2;
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << &current; });
    EXPECT_EQ(bytes[2], 0x02);  // the schema is stored without the versionable flag
    EXPECT_EQ(bytes[3], 0x00);
    LoadBytes(bytes,
              [](CArchive& ar)
              {
                  // With nullptr there is no expected class, so the class named in the stream
                  // decides what is created.
                  std::unique_ptr<CObject> pObject(ar.ReadObject(nullptr));
                  EXPECT_EQ(static_cast<CVersionedRecord*>(pObject.get())->m_b, 2);
              });

    // A class without the flag accepts only its own schema.
    const auto fixedOld = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00}, Ascii("CFixedRecord")});
    EXPECT_EQ(LoadFailure(fixedOld, [](CArchive& ar) { ar.ReadObject(nullptr); }), CArchiveException::badSchema);
}

TEST(Archive, UnexpectedOrUnknownClassesFailBeforeAnythingIsCreated)
{
    CToolbarButtonRecord open(32801, 0, 3, _T("Open"));
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << &open; });
    const int nLiveBefore = CToolbarButtonRecord::s_nLive;

    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(COtherRecord)); }),
              CArchiveException::badClass);
    // The reverse of asking for a base class: the stream holds a plain button, which is not a
    // CMenuButtonRecord, so it is refused although the two share their fields.
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CMenuButtonRecord)); }),
              CArchiveException::badClass);

    auto unknown = bytes;
    // Bytes 0 to 5 are the tag, the schema and the name length, so index 6 is the first letter of
    // the name.
    unknown[6] = 'X';  // "XToolbarButtonRecord"
    EXPECT_EQ(LoadFailure(unknown, [](CArchive& ar) { ar.ReadObject(nullptr); }), CArchiveException::badClass);

    // a registered class that is not serializable may not be created from a stream
    const auto notSerializable = Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00}, Ascii("CFile")});
    EXPECT_EQ(LoadFailure(notSerializable, [](CArchive& ar) { ar.ReadObject(nullptr); }), CArchiveException::badClass);
    // A name length of 0x40 = 64 with all 64 characters present, so the failure is about the class
    // and not about missing bytes.
    auto longName = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}, std::vector<BYTE>(64, 'A')});
    EXPECT_EQ(LoadFailure(longName, [](CArchive& ar) { ar.ReadObject(nullptr); }), CArchiveException::badClass);

    EXPECT_EQ(CToolbarButtonRecord::s_nLive, nLiveBefore);
}

TEST(Archive, ReferencesToIndexesNotYetDefinedFail)
{
    // Deletes whatever comes back, so that an unexpected success would not leak as well.
    const auto read = [](CArchive& ar) { delete ar.ReadObject(nullptr); };
    EXPECT_EQ(LoadFailure({0x05, 0x00}, read), CArchiveException::badIndex);                          // object 5
    // The word is 0x8001: the high bit marks a class reference and the rest is index 1, which
    // nothing has defined at the start of a stream.
    EXPECT_EQ(LoadFailure({0x01, 0x80}, read), CArchiveException::badIndex);                          // class 1
    EXPECT_EQ(LoadFailure({0x7F, 0xFF, 0x09, 0x00, 0x00, 0x80}, read), CArchiveException::badIndex);  // big class 9
    // index 1 is a class: as an object reference it is corrupt
    CToolbarButtonRecord open(1, 0, 0, _T(""));
    auto bytes = StoreBytes([&](CArchive& ar) { ar << &open; });
    // Appends the word 0x0001. Without the high bit it asks for an object, but after the first
    // record index 1 is the class and index 2 the button.
    bytes.insert(bytes.end(), {0x01, 0x00});
    EXPECT_EQ(LoadFailure(bytes,
                          [](CArchive& ar)
                          {
                              // Holds the valid first object, so it is freed when the second read
                              // throws.
                              std::unique_ptr<CObject> pFirst(ar.ReadObject(nullptr));
                              ar.ReadObject(nullptr);
                          }),
              CArchiveException::badIndex);
}

TEST(Archive, EveryTruncationFailsWithEndOfFileAndLeaksNothing)
{
    auto* pRoot = new CNodeRecord;
    pRoot->m_strName = _T("root");
    pRoot->m_pChild = new CNodeRecord;
    pRoot->m_pChild->m_strName = _T("child");
    pRoot->m_pChild->m_pChild = new CNodeRecord;
    CToolbarButtonRecord open(32801, 0, 3, _T("Open"));
    CObList list;
    list.AddTail(&open);
    // The same button twice, so that some cuts fall inside a back reference and not only inside a
    // full record.
    list.AddTail(&open);
    const auto bytes = StoreBytes(
        [&](CArchive& ar)
        {
            ar << pRoot;
            list.Serialize(ar);
        });
    // The originals must be gone before the loop, because it expects the node count to return to 0
    // after each cut.
    delete pRoot;
    ASSERT_EQ(CNodeRecord::s_nLive, 0);
    const int nButtonsBefore = CToolbarButtonRecord::s_nLive;

    // Runs from an empty stream up to one byte short of complete. The last element is read from
    // the final bytes, so even the longest cut has to fail.
    for (std::size_t nCut = 0; nCut < bytes.size(); ++nCut)
    {
        const std::vector<BYTE> truncated(bytes.begin(), bytes.begin() + std::ptrdiff_t(nCut));
        // Both holders live outside the lambda, so whatever was loaded before the failure can be
        // freed before the instance counts are checked.
        CObList loaded;
        std::unique_ptr<CObject> pLoadedRoot;
        const int cause = LoadFailure(truncated,
                                      [&](CArchive& ar)
                                      {
                                          // If ReadObject throws, reset is not reached, so a
                                          // partly built chain can only be freed by the archive
                                          // itself.
                                          pLoadedRoot.reset(ar.ReadObject(RUNTIME_CLASS(CNodeRecord)));
                                          loaded.Serialize(ar);
                                      });
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << nCut;
        pLoadedRoot.reset();
        DeleteAll(loaded);
        EXPECT_EQ(CNodeRecord::s_nLive, 0) << "cut at " << nCut;
        EXPECT_EQ(CToolbarButtonRecord::s_nLive, nButtonsBefore) << "cut at " << nCut;
    }
}

TEST(Archive, AHugeStringLengthIsBoundedByTheBytesPresent)
{
    // The marker and both escapes lead to the length 0x7FFFFFFE, which would need nearly 4 GB of
    // text, while only one character follows. The expected result is a plain end of file.
    const std::vector<BYTE> bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a', 0};
    EXPECT_EQ(LoadFailure(bytes,
                          [](CArchive& ar)
                          {
                              CString text;
                              ar >> text;
                          }),
              CArchiveException::endOfFile);
}

TEST(Archive, WrongDirectionAndUnserializableObjectsAreRefused)
{
    CMemFile file;
    CArchive loading(&file, CArchive::load);
    try
    {
        loading << 1;
        FAIL() << "writing to a loading archive must throw";
    }
    catch (CArchiveException* pEx)
    {
        EXPECT_EQ(pEx->m_cause, CArchiveException::readOnly);
        pEx->Delete();
    }

    CFile notSerializable;
    try
    {
        // Here the object is at fault and not the stream, so the exception is of another type; it
        // passes through StoreBytes to this handler.
        StoreBytes([&](CArchive& ar) { ar << &notSerializable; });
        FAIL() << "an object without a schema cannot be stored";
    }
    catch (CNotSupportedException* pEx)
    {
        pEx->Delete();
    }
}

TEST(Archive, ClosingALoadingArchiveLeavesTheFileAfterItsData)
{
    auto bytes = StoreBytes([](CArchive& ar) { ar << DWORD(1); });
    bytes.push_back(0xAB);
    // The file works directly on the vector's memory, so the vector has to outlive it and must not
    // be resized meanwhile.
    CMemFile file(bytes.data(), UINT(bytes.size()));
    {
        // The archive reads ahead into its own buffer and may already have taken the extra byte.
        // Its destructor at the end of this scope has to move the file back to position 4, just
        // after the DWORD.
        CArchive ar(&file, CArchive::load);
        DWORD value = 0;
        ar >> value;
        EXPECT_EQ(value, 1u);
    }
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, EveryObjectWrittenAgainIsAReferenceToItself)
{
    // Enough objects that the archive's record of them grows many times over.
    std::vector<std::unique_ptr<COtherRecord>> objects;
    for (int i = 0; i < 5000; ++i)
        objects.push_back(std::make_unique<COtherRecord>());
    const auto bytes = StoreBytes(
        [&](CArchive& ar)
        {
            for (const auto& pObject : objects)
                ar << pObject.get();
            // Going backwards makes the references run from the highest index down, so they cannot
            // match by mere position.
            for (auto it = objects.rbegin(); it != objects.rend(); ++it)
                ar << it->get();
        });
    // The class record and the first object, then a class reference for each further object, then
    // a reference for each object written again.
    EXPECT_EQ(bytes.size(), 6 + 12 + (objects.size() - 1) * 2 + objects.size() * 2);

    std::vector<std::unique_ptr<CObject>> loaded;
    LoadBytes(bytes,
              [&](CArchive& ar)
              {
                  for (size_t i = 0; i < objects.size(); ++i)
                      loaded.emplace_back(ar.ReadObject(RUNTIME_CLASS(COtherRecord)));
                  // Testing i before decrementing it lets the unsigned index reach 0 without
                  // wrapping. The pointers returned here are already owned by loaded and must not
                  // be wrapped again.
                  for (size_t i = objects.size(); i-- > 0;)
                      ASSERT_EQ(ar.ReadObject(RUNTIME_CLASS(COtherRecord)), loaded[i].get()) << i;
              });
    EXPECT_EQ(loaded.size(), objects.size());
}

TEST(Archive, IndexesFrom0x7FFFOnAreWrittenAsBigTags)
{
    // 0x8000 objects of one class: the class is index 1, the objects 2 to 0x8001
    std::vector<std::unique_ptr<COtherRecord>> objects;
    CObList list;
    for (int i = 0; i < 0x8000; ++i)
    {
        objects.push_back(std::make_unique<COtherRecord>());
        list.AddTail(objects.back().get());
    }
    CVersionedRecord first, second;
    const auto bytes = StoreBytes(
        [&](CArchive& ar)
        {
            // Has to come first: the 0x8000 objects push the indexes beyond what a word tag can
            // hold. The list itself stays compact, since its elements refer to class index 1.
            list.Serialize(ar);
            ar << objects.back().get();  // object 0x8001
            ar << &first;                // class 0x8002, object 0x8003
            ar << &second;               // the class by reference: 0x80000000 | 0x8002
        });
    // The word 0x7FFF announces a 32-bit tag, here 0x00008001. The high bit is clear, so it refers
    // to an object.
    const std::vector<BYTE> objectReference = {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00};
    // The 32-bit tag is 0x80008002, where the top bit marks a class reference. The default fields
    // follow: m_a = 0 and m_b = -1.
    const std::vector<BYTE> secondRecord = {0xFF, 0x7F, 0x02, 0x80, 0x00, 0x80, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::size_t nListBytes = 2 + 6 + 12 + (0x8000 - 1) * 2;  // count, class record, then class references
    ASSERT_GT(bytes.size(), nListBytes + objectReference.size());
    EXPECT_TRUE(std::equal(objectReference.begin(), objectReference.end(), bytes.begin() + std::ptrdiff_t(nListBytes)));
    // Compares from the end backwards, so the length of the first versioned record before it need
    // not be worked out.
    EXPECT_TRUE(std::equal(secondRecord.rbegin(), secondRecord.rend(), bytes.rbegin()));

    CObList loaded;
    LoadBytes(bytes,
              [&](CArchive& ar)
              {
                  loaded.Serialize(ar);
                  // Resolves to the object the list already holds, so it gets no owner of its own;
                  // DeleteAll frees it later.
                  EXPECT_EQ(ar.ReadObject(nullptr), loaded.GetTail());
                  std::unique_ptr<CObject> pFirst(ar.ReadObject(RUNTIME_CLASS(CVersionedRecord)));
                  std::unique_ptr<CObject> pSecond(ar.ReadObject(RUNTIME_CLASS(CVersionedRecord)));
                  EXPECT_NE(pSecond, nullptr);
                  EXPECT_NE(pFirst, pSecond);
              });
    EXPECT_EQ(loaded.GetCount(), 0x8000);
    DeleteAll(loaded);
}
