// Registry access against the real registry of the test run's Wine prefix: every kind of value
// round-trips in its stated layout, read-only objects refuse changes, and values that a user could
// have edited into anything are read safely.
#include "uilib/core/application/ZUVIRegistry.h"

#include "platform/mfc/Mfc.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Serializable classes for the archived values (outside the anonymous namespace: the serial
// macros declare friends and operators at namespace scope).
class CTestShape : public CObject
{
    // Gives the class its runtime class and the archive operators. Creating an object from an
    // archive also needs the default constructor below.
    DECLARE_SERIAL(CTestShape)
public:
    CTestShape() { ++created; }
    explicit CTestShape(int value) : size(value) { ++created; }
    // Stores a single int. The class name is not written here; the archive adds it when an object
    // is stored through a pointer.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << size;
        else
            ar >> size;
    }
    int size = 0;
    static int created;
};
int CTestShape::created = 0;
// The last argument is the schema number: an archive refuses an object stored under a different
// one.
IMPLEMENT_SERIAL(CTestShape, CObject, 1)

class CTestCircle : public CTestShape
{
    // The circle inherits Serialize, so its data looks just like a shape's. Only the class name in
    // the archive tells them apart.
    DECLARE_SERIAL(CTestCircle)
public:
    CTestCircle() = default;
    explicit CTestCircle(int value) : CTestShape(value) {}
};
IMPLEMENT_SERIAL(CTestCircle, CTestShape, 1)

// A class that has no business being created from a registry value that should hold a shape.
class CTestIntruder : public CObject
{
    // Derives directly from CObject, so it is not a kind of CTestShape and must fail a check
    // against that class.
    DECLARE_SERIAL(CTestIntruder)
public:
    // Counts each construction, so a test can prove that a refused read did not even create the
    // object.
    CTestIntruder() { ++created; }
    void Serialize(CArchive&) override {}
    static int created;
};
int CTestIntruder::created = 0;
IMPLEMENT_SERIAL(CTestIntruder, CObject, 1)

namespace
{
const wchar_t kTestRoot[] = L"Software\\DapplinTests\\Registry";

class RegistryTest : public testing::Test
{
protected:
    // Also deleted before the test, so values left by an interrupted run cannot satisfy it.
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot); }

    // A writable object on the test key, which it creates.
    CZUVIRegistry& Writer(CZUVIRegistryProvider& provider)
    {
        // The arguments ask for no administrator access and no read-only mode. The object belongs
        // to the provider, so the reference is valid only as long as the provider lives.
        CZUVIRegistry& reg = provider.GetRegistry(FALSE, FALSE);
        EXPECT_TRUE(reg.CreateKey(kTestRoot));
        return reg;
    }
    CZUVIRegistry& Reader(CZUVIRegistryProvider& provider)
    {
        // Unlike Writer this creates nothing: the key must already exist, from an earlier Writer
        // or from StoreRaw.
        CZUVIRegistry& reg = provider.GetRegistry(FALSE, TRUE);
        EXPECT_TRUE(reg.OpenKey(kTestRoot));
        return reg;
    }

    // Reads the bytes through the Windows API, so the layout is checked independently of the
    // library's own reader. The first call asks for the size, the second fetches the data. A
    // missing value gives an empty vector.
    static std::vector<BYTE> Stored(LPCTSTR name, DWORD* type = nullptr)
    {
        DWORD size = 0;
        ::RegGetValueW(HKEY_CURRENT_USER, kTestRoot, name, RRF_RT_ANY | RRF_NOEXPAND, type, nullptr, &size);
        std::vector<BYTE> bytes(size);
        ::RegGetValueW(HKEY_CURRENT_USER, kTestRoot, name, RRF_RT_ANY | RRF_NOEXPAND, type, bytes.data(), &size);
        return bytes;
    }
    // Stores any bytes under any type, including text with no terminator. RegSetKeyValueW creates
    // the key when needed, so Reader can follow without a Writer.
    static void StoreRaw(LPCTSTR name, DWORD type, const std::vector<BYTE>& bytes)
    {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kTestRoot, name, type, bytes.data(), DWORD(bytes.size()));
    }
};

TEST_F(RegistryTest, ScalarsAndTextRoundTripInTheirStoredLayout)
{
    {
        // The writing provider ends with this block, so the reads below start from a new object
        // and have only the registry to draw on.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        EXPECT_TRUE(reg.WriteInt(L"Int", -5));
        // Above the largest signed int, so any detour through a signed range would show.
        EXPECT_TRUE(reg.WriteDWord(L"DWord", 0xFFFFFFF0));
        EXPECT_TRUE(reg.WriteString(L"Text", L"Grüße"));
        EXPECT_TRUE(reg.WriteString(L"Empty", L""));
        EXPECT_TRUE(reg.WritePair(L"Point", CPoint(-3, 4)));
        EXPECT_TRUE(reg.WritePair(L"Size", CSize(30, 40)));
        // The zero in the middle shows that the length comes from the argument and not from a
        // terminator.
        const BYTE bytes[] = {1, 2, 0, 3};
        EXPECT_TRUE(reg.WriteBinary(L"Bytes", bytes, sizeof bytes));
    }
    DWORD type = 0;
    // Five UTF-16 characters and the terminator make 6 * 2 = 12 bytes.
    EXPECT_EQ(Stored(L"Text", &type).size(), 12u);
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(Stored(L"Int", &type).size(), 4u);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    // Two little-endian 32-bit numbers without a header: -3 is 0xFFFFFFFD, stored as FD FF FF FF,
    // and then 4.
    EXPECT_EQ(Stored(L"Point", &type), (std::vector<BYTE>{0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0}));
    EXPECT_EQ(type, DWORD(REG_BINARY));

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    int i = 0;
    DWORD dw = 0;
    // The second text starts non-empty, so reading the stored empty string has to clear it.
    CString text, empty = L"x";
    CPoint point;
    CSize size;
    BYTE* data = nullptr;
    UINT count = 0;
    EXPECT_TRUE(reg.ReadInt(L"Int", i));
    EXPECT_TRUE(reg.ReadDWord(L"DWord", dw));
    EXPECT_TRUE(reg.ReadString(L"Text", text));
    EXPECT_TRUE(reg.ReadString(L"Empty", empty));
    EXPECT_TRUE(reg.ReadPair(L"Point", point));
    EXPECT_TRUE(reg.ReadPair(L"Size", size));
    ASSERT_TRUE(reg.ReadBinary(L"Bytes", data, count));
    // ReadBinary hands over an array that the caller must free with delete[]. Ownership is taken
    // only after the assertion has shown that the read succeeded.
    std::unique_ptr<BYTE[]> owned(data);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(dw, 0xFFFFFFF0);
    EXPECT_STREQ(text, L"Grüße");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(point, CPoint(-3, 4));
    EXPECT_EQ(size, CSize(30, 40));
    EXPECT_EQ(std::vector<BYTE>(data, data + count), (std::vector<BYTE>{1, 2, 0, 3}));
}

TEST_F(RegistryTest, ArchivedValuesRoundTrip)
{
    CStringArray strings;
    strings.Add(L"C:\\One");
    // An empty string in the middle must keep its place, which the size of 3 below depends on.
    strings.Add(L"");
    strings.Add(L"Zwei");
    CStringList list;
    list.AddTail(L"a");
    list.AddTail(L"b");
    CByteArray bytes;
    bytes.Add(7);
    CWordArray words;
    words.Add(1);
    words.Add(0xFFFF);
    CDWordArray dwords;
    dwords.Add(0xDEADBEEF);
    CTestShape shape(12);
    CTestCircle circle(34);
    CObList shapes;
    // One element of the base class and one of the derived class, to show that each returns as its
    // own class.
    shapes.AddTail(new CTestShape(1));
    shapes.AddTail(new CTestCircle(2));
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        EXPECT_TRUE(reg.WriteRect(L"Rect", CRect(1, -2, 3, 4)));
        EXPECT_TRUE(reg.WritePairAsArray(L"PairArray", CPoint(5, -6)));
        EXPECT_TRUE(reg.WriteStringArray(L"Strings", strings));
        EXPECT_TRUE(reg.WriteStringList(L"List", list));
        EXPECT_TRUE(reg.WriteByteArray(L"ByteArray", bytes));
        EXPECT_TRUE(reg.WriteWordArray(L"Words", words));
        EXPECT_TRUE(reg.WriteDWordArray(L"DWords", dwords));
        // WriteObject stores the contents, which are later read into an object the caller already
        // has. WriteObjectPointer also stores the class, so that reading can create the object.
        EXPECT_TRUE(reg.WriteObject(L"Shape", shape));
        EXPECT_TRUE(reg.WriteObjectPointer(L"Circle", &circle));
        EXPECT_TRUE(reg.WriteObList(L"Shapes", shapes));
    }
    // A CObList holds bare pointers and deletes none of them, so the elements are freed by hand.
    while (!shapes.IsEmpty())
        delete shapes.RemoveHead();
    // Four 32-bit coordinates and nothing else.
    EXPECT_EQ(Stored(L"Rect").size(), 16u);
    // A 16-bit count of 2 comes first, then 5 and -6, the latter as 0xFFFFFFFA. WritePair stores
    // the two numbers without this count.
    EXPECT_EQ(Stored(L"PairArray"), (std::vector<BYTE>{2, 0, 5, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF}));
    // The count 2 and then the two words, each two bytes with the low one first.
    EXPECT_EQ(Stored(L"Words"), (std::vector<BYTE>{2, 0, 1, 0, 0xFF, 0xFF}));

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    CRect rect;
    CPoint pair;
    CStringArray readStrings;
    // An entry from before the read: the size of 3 afterwards shows that the array is replaced and
    // not extended.
    readStrings.Add(L"old entry");
    CStringList readList;
    CByteArray readBytes;
    CWordArray readWords;
    CDWordArray readDWords;
    CTestShape readShape;
    CObject* readCircle = nullptr;
    CObList readShapes;
    EXPECT_TRUE(reg.ReadRect(L"Rect", rect));
    EXPECT_TRUE(reg.ReadPairFromArray(L"PairArray", pair));
    EXPECT_TRUE(reg.ReadStringArray(L"Strings", readStrings));
    EXPECT_TRUE(reg.ReadStringList(L"List", readList));
    EXPECT_TRUE(reg.ReadByteArray(L"ByteArray", readBytes));
    EXPECT_TRUE(reg.ReadWordArray(L"Words", readWords));
    EXPECT_TRUE(reg.ReadDWordArray(L"DWords", readDWords));
    EXPECT_TRUE(reg.ReadObject(L"Shape", readShape));
    // The class argument names the accepted base. The stored circle passes because it derives from
    // CTestShape, and it returns as a circle.
    EXPECT_TRUE(reg.ReadObjectPointer(L"Circle", readCircle, RUNTIME_CLASS(CTestShape)));
    EXPECT_TRUE(reg.ReadObList(L"Shapes", readShapes, RUNTIME_CLASS(CTestShape)));
    // The created object now belongs to the caller.
    std::unique_ptr<CObject> ownedCircle(readCircle);

    EXPECT_EQ(rect, CRect(1, -2, 3, 4));
    EXPECT_EQ(pair, CPoint(5, -6));
    ASSERT_EQ(readStrings.GetSize(), 3);
    EXPECT_STREQ(readStrings[0], L"C:\\One");
    EXPECT_STREQ(readStrings[2], L"Zwei");
    ASSERT_EQ(readList.GetCount(), 2);
    EXPECT_STREQ(readList.GetTail(), L"b");
    ASSERT_EQ(readBytes.GetSize(), 1);
    EXPECT_EQ(readBytes[0], 7);
    ASSERT_EQ(readWords.GetSize(), 2);
    EXPECT_EQ(readWords[1], 0xFFFF);
    ASSERT_EQ(readDWords.GetSize(), 1);
    EXPECT_EQ(readDWords[0], 0xDEADBEEF);
    EXPECT_EQ(readShape.size, 12);
    // The check must come before the static_cast below, which does not verify the class itself.
    ASSERT_TRUE(readCircle != nullptr && readCircle->IsKindOf(RUNTIME_CLASS(CTestCircle)));
    EXPECT_EQ(static_cast<CTestCircle*>(readCircle)->size, 34);
    ASSERT_EQ(readShapes.GetCount(), 2);
    EXPECT_TRUE(readShapes.GetTail()->IsKindOf(RUNTIME_CLASS(CTestCircle)));
    // The elements that ReadObList created are the caller's to delete.
    while (!readShapes.IsEmpty())
        delete readShapes.RemoveHead();
}

// A registry value is user-writable: an object whose stored class is not the expected kind is
// never created, and the caller's pointer stays as it was.
TEST_F(RegistryTest, StoredObjectsOfAnUnexpectedClassAreNotCreated)
{
    CTestIntruder intruder;
    CObList intruders;
    // The acceptable shape comes first, so the read meets the intruder only at the second element
    // and has to give up a list already begun.
    intruders.AddTail(new CTestShape(1));
    intruders.AddTail(new CTestIntruder);
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        ASSERT_TRUE(reg.WriteObjectPointer(L"Object", &intruder));
        ASSERT_TRUE(reg.WriteObList(L"List", intruders));
    }
    while (!intruders.IsEmpty())
        delete intruders.RemoveHead();

    // Taken after the test has made its own intruders, so any later increase could only come from
    // reading.
    const int before = CTestIntruder::created;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    // A recognizable start value, never dereferenced: a failed read has to leave exactly this
    // pointer.
    CObject* read = reinterpret_cast<CObject*>(0x1);
    EXPECT_FALSE(reg.ReadObjectPointer(L"Object", read, RUNTIME_CLASS(CTestShape)));
    EXPECT_EQ(read, reinterpret_cast<CObject*>(0x1));
    CObList list;
    // An element present beforehand shows that a failed list read empties the list, unlike the
    // single pointer above, which keeps its value.
    list.AddTail(new CTestShape(9));
    EXPECT_FALSE(reg.ReadObList(L"List", list, RUNTIME_CLASS(CTestShape)));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(CTestIntruder::created, before);
}

// A stored list naming one element twice (a back-reference) or holding a null is refused whole:
// no element is owned twice and no hole reaches the caller.
TEST_F(RegistryTest, StoredListsWithRepeatedOrNullElementsAreRefused)
{
    auto* pShape = new CTestShape(3);
    CObList repeated;
    repeated.AddTail(pShape);
    // The archive writes an object in full only once; the second entry becomes a reference to the
    // first, so loading it would give the same pointer twice.
    repeated.AddTail(pShape);
    CObList withNull;
    withNull.AddTail(new CTestShape(4));
    withNull.AddTail(static_cast<CObject*>(nullptr));
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        ASSERT_TRUE(reg.WriteObList(L"Repeated", repeated));
        ASSERT_TRUE(reg.WriteObList(L"WithNull", withNull));
    }
    // Both entries of the first list are this one object, so it is deleted once. In the second
    // list only the head is an object.
    delete pShape;
    delete withNull.GetHead();

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    for (LPCTSTR lpszName : {L"Repeated", L"WithNull"})
    {
        CObList list;
        EXPECT_FALSE(reg.ReadObList(lpszName, list, RUNTIME_CLASS(CTestShape))) << lpszName;
        EXPECT_TRUE(list.IsEmpty()) << lpszName;
    }
}

// Values edited into nonsense: counts larger than the bytes stored, truncated archives, sizes
// that do not match. Each read fails (or, for text, takes what is there) and never throws.
TEST_F(RegistryTest, MalformedValuesLeaveTheOutputsAlone)
{
    // FF FF announces a 32-bit count, here 0x7FFFFFFF, while a single word follows. The count has
    // to be checked against the bytes present before memory is reserved for it.
    StoreRaw(L"HugeWordCount", REG_BINARY, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0});
    StoreRaw(L"HugeStringCount", REG_BINARY, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    // A count of one string, then the mark FF FE FF for Unicode text and a length far beyond the
    // bytes that are left.
    StoreRaw(L"HugeStringLength", REG_BINARY, {1, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0});
    // Eight bytes, where a rectangle needs 16.
    StoreRaw(L"ShortRect", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8});
    // A well-formed array of three numbers, refused because a pair needs exactly two.
    StoreRaw(L"ThreePairs", REG_BINARY, {3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    StoreRaw(L"Eight", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8});
    StoreRaw(L"Four", REG_BINARY, {1, 0, 0, 0});
    StoreRaw(L"Two", REG_BINARY, {1, 0});
    StoreRaw(L"Zero", REG_BINARY, {});
    // Text without its terminator, as the registry allows. The reader has to supply the end itself
    // and gives abc.
    StoreRaw(L"Unterminated", REG_SZ, {'a', 0, 'b', 0, 'c', 0});
    // Three bytes are one and a half characters; the half is dropped and a remains.
    StoreRaw(L"OddLength", REG_SZ, {'a', 0, 'b'});

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    CWordArray words;
    CStringArray strings;
    // The outputs start at values that no stored item holds, so a partly written result would be
    // noticed.
    CRect rect(9, 9, 9, 9);
    CPoint point(7, 7);
    int value = 42;
    BYTE* data = reinterpret_cast<BYTE*>(1);
    UINT count = 5;
    CString text;
    EXPECT_FALSE(reg.ReadWordArray(L"HugeWordCount", words));
    EXPECT_FALSE(reg.ReadStringArray(L"HugeStringCount", strings));
    EXPECT_FALSE(reg.ReadStringArray(L"HugeStringLength", strings));
    EXPECT_FALSE(reg.ReadRect(L"ShortRect", rect));
    EXPECT_EQ(rect, CRect(9, 9, 9, 9));
    EXPECT_FALSE(reg.ReadPairFromArray(L"ThreePairs", point));
    EXPECT_EQ(point, CPoint(7, 7));
    EXPECT_FALSE(reg.ReadInt(L"Eight", value));
    EXPECT_FALSE(reg.ReadInt(L"Two", value));
    EXPECT_EQ(value, 42);
    // Four bytes are accepted although the type is REG_BINARY: here the size decides. 01 00 00 00
    // is 1 with the low byte first.
    EXPECT_TRUE(reg.ReadInt(L"Four", value));
    EXPECT_EQ(value, 1);
    // A value that exists with no bytes is a success with a null pointer and a count of 0. A
    // missing value, tested below, fails.
    EXPECT_TRUE(reg.ReadBinary(L"Zero", data, count));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(reg.ReadRect(L"Zero", rect));
    EXPECT_FALSE(reg.ReadBinary(L"Missing", data, count));
    EXPECT_TRUE(reg.ReadString(L"Unterminated", text));
    EXPECT_STREQ(text, L"abc");
    EXPECT_TRUE(reg.ReadString(L"OddLength", text));
    EXPECT_STREQ(text, L"a");
    // The text still holds a from the read before, so this also shows that a failed text read
    // clears its output, whereas the failed number reads above keep theirs.
    EXPECT_FALSE(reg.ReadString(L"Missing", text));
    EXPECT_TRUE(text.IsEmpty());
}

// A value longer than any the library writes is not read, and the refusal is not reported as a
// success.
TEST_F(RegistryTest, ValuesPastTheBoundAreRefusedAsTooLong)
{
    // One byte past the bound for the binary value, and one UTF-16 character past it for the text.
    StoreRaw(L"LongBinary", REG_BINARY, std::vector<BYTE>(CZUVIRegistry::MaxValueBytes + 1, 'a'));
    StoreRaw(L"LongText", REG_SZ, std::vector<BYTE>(CZUVIRegistry::MaxValueBytes + 2, 'a'));

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    BYTE* data = nullptr;
    UINT count = 0;
    CString text;
    EXPECT_FALSE(reg.ReadBinary(L"LongBinary", data, count));
    // The reason can be told apart from a missing value: ERROR_MORE_DATA stands for a value that
    // is too long.
    EXPECT_EQ(reg.GetLastResult(), ERROR_MORE_DATA);
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(reg.ReadString(L"LongText", text));
    EXPECT_EQ(reg.GetLastResult(), ERROR_MORE_DATA);
    EXPECT_TRUE(text.IsEmpty());
    for (LPCTSTR name : {L"LongBinary", L"LongText"})
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kTestRoot, name);
}

// Names far longer than a fixed buffer would take are read whole, after the short ones before them
// (the registry lists names in alphabetical order), rather than the short ones alone handed out as
// if they were all. Key names stop at the registry's own limit of 255 characters.
TEST_F(RegistryTest, NamesAreReadWholeWhateverTheirLength)
{
    const CString longName(L'n', 2000);
    const CString longKey(L'k', 255);
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        ASSERT_TRUE(reg.WriteInt(L"A", 1));
        ASSERT_TRUE(reg.WriteInt(longName, 2));
    }
    HKEY hKey = nullptr;
    // The sub-keys are made through the Windows API, which leaves the library only the reading to
    // do. The root then has two values and two sub-keys with the same pattern of names.
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kTestRoot, 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    HKEY hSub = nullptr;
    for (const CString& key : {CString(L"A"), longKey})
    {
        ASSERT_EQ(::RegCreateKeyExW(hKey, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hSub, nullptr), ERROR_SUCCESS);
        ::RegCloseKey(hSub);
    }
    ::RegCloseKey(hKey);

    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Reader(provider);
    for (const bool bKeys : {false, true})
    {
        CStringArray names;
        // Names are appended to what the array holds, unlike ReadStringArray, which replaces it.
        // That gives three entries: the old one, the short name and the long one.
        names.Add(L"kept");
        EXPECT_TRUE(bKeys ? reg.ReadKeyNames(names) : reg.ReadValueNames(names));
        ASSERT_EQ(names.GetSize(), 3) << bKeys;
        EXPECT_STREQ(names[0], L"kept");
        EXPECT_STREQ(names[1], L"A");
        EXPECT_EQ(names[2], bKeys ? longKey : longName);
    }
}

// Every truncation of a stored string array is refused without a crash.
TEST_F(RegistryTest, EveryTruncationOfAnArchiveIsRefused)
{
    CStringArray strings;
    strings.Add(L"first");
    strings.Add(L"second");
    {
        CZUVIRegistryProvider provider;
        ASSERT_TRUE(Writer(provider).WriteStringArray(L"Full", strings));
    }
    const std::vector<BYTE> full = Stored(L"Full");
    // Runs from one byte, which cuts even the 16-bit count in half, to one byte short of the
    // whole.
    for (std::size_t length = 1; length < full.size(); ++length)
    {
        StoreRaw(L"Cut", REG_BINARY, std::vector<BYTE>(full.begin(), full.begin() + length));
        // Each round needs a new provider: OpenKey looks below the key already open, so reusing
        // the object would search for the test root inside itself.
        CZUVIRegistryProvider provider;
        CStringArray read;
        EXPECT_FALSE(Reader(provider).ReadStringArray(L"Cut", read)) << length;
    }
}

TEST_F(RegistryTest, KeysOpenRelativeToTheCurrentKey)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& reg = Writer(provider);
        // Creates all three levels below the current key and moves to the last one, so the value
        // written next lands in C. The trailing backslash is accepted.
        EXPECT_TRUE(reg.CreateKey(L"A\\B\\C\\"));
        EXPECT_TRUE(reg.WriteInt(L"Deep", 3));
    }
    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = provider.GetRegistry(FALSE, TRUE);
    EXPECT_TRUE(reg.OpenKey(CString(kTestRoot) + L"\\A\\"));
    EXPECT_STREQ(reg.GetKeyPath(), CString(kTestRoot) + L"\\A\\");
    EXPECT_FALSE(reg.OpenKey(kTestRoot));  // looked up below A now
    // KeyExists only looks and does not move: the next OpenKey still finds B below A.
    EXPECT_TRUE(reg.KeyExists(L"B\\C"));
    EXPECT_TRUE(reg.OpenKey(L"B"));
    CStringArray names;
    EXPECT_TRUE(reg.ReadKeyNames(names));
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_STREQ(names[0], L"C");
    EXPECT_FALSE(reg.ReadValueNames(names));  // B has no values
    EXPECT_TRUE(reg.OpenKey(L"C"));
    EXPECT_FALSE(reg.ReadKeyNames(names));  // C has no sub-keys
    EXPECT_TRUE(reg.ReadValueNames(names));
    // The array was not emptied, and the failed reads added nothing, so C is still in front and
    // the new name is the last entry.
    EXPECT_STREQ(names[names.GetSize() - 1], L"Deep");
    // Writing, creating and deleting are refused alike, because the object was requested
    // read-only.
    EXPECT_FALSE(reg.WriteInt(L"Refused", 1));
    EXPECT_FALSE(reg.CreateKey(L"Refused"));
    EXPECT_FALSE(reg.DeleteKeyTree(kTestRoot));
    EXPECT_FALSE(reg.DeleteValue(L"Deep"));  // the key is open without write rights
    // After closing there is no current key, so even a value that exists can no longer be read.
    reg.CloseKey();
    int value = 0;
    EXPECT_FALSE(reg.ReadInt(L"Deep", value));
}

TEST_F(RegistryTest, DeleteKeyTreeRemovesEveryLevel)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& reg = Writer(provider);
    // The current key is now Three, so the value below is stored at the deepest level and the tree
    // to delete is not empty.
    ASSERT_TRUE(reg.CreateKey(L"One\\Two\\Three"));
    ASSERT_TRUE(reg.WriteInt(L"Value", 1));
    HKEY probe = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kTestRoot, 0, KEY_READ, &probe), ERROR_SUCCESS);
    ::RegCloseKey(probe);
    // The path counts from HKEY_CURRENT_USER and not from the current key, which is Three at this
    // point. OpenKey, by contrast, looks below the current key.
    EXPECT_TRUE(reg.DeleteKeyTree(CString(kTestRoot) + L"\\"));
    EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kTestRoot, 0, KEY_READ, &probe), ERROR_FILE_NOT_FOUND);
    // Nothing is left to delete, and that is reported as a failure.
    EXPECT_FALSE(reg.DeleteKeyTree(kTestRoot));
}

TEST_F(RegistryTest, ProviderKeepsItsFirstObject)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& first = provider.GetRegistry(FALSE, TRUE);
    // The provider creates its object on the first request and ignores the arguments of later
    // ones. Code that needs write access after a read-only request therefore needs another
    // provider.
    CZUVIRegistry& second = provider.GetRegistry(TRUE, FALSE);
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.IsReadOnly());
    EXPECT_FALSE(second.IsAdmin());
    EXPECT_EQ(second.GetCurrentKey(), HKEY_CURRENT_USER);

    // A class that is not a registry class is not used, so the next provider still creates a
    // CZUVIRegistry.
    CZUVIRegistryProvider::SetRegistryClass(RUNTIME_CLASS(CTestShape));  // not a registry class
    CZUVIRegistryProvider other;
    EXPECT_TRUE(other.GetRegistry(FALSE, FALSE).IsKindOf(RUNTIME_CLASS(CZUVIRegistry)));
    // The setting is static and shared by all providers, so it is reset for the tests that follow.
    CZUVIRegistryProvider::SetRegistryClass(nullptr);
}
}  // namespace
