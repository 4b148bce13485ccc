#include "platform/mfc/MfcCollections.h"
#include "tests/mfc/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

// A key type of a program's own, with a hash of its own that counts its calls.
struct CountedKey
{
    int n = 0;
    bool operator==(const CountedKey&) const = default;
};
int g_nKeyHashes = 0;
template <>
UINT HashKey<CountedKey>(CountedKey key)
{
    ++g_nKeyHashes;
    return UINT(key.n);
}

// A key type whose keys go in pairs of one hash.
struct PairedKey
{
    int n = 0;
    bool operator==(const PairedKey&) const = default;
};
template <>
UINT HashKey<PairedKey>(PairedKey key)
{
    return UINT(key.n / 2);
}

namespace
{
template <class List>
std::vector<typename std::remove_cvref_t<decltype(std::declval<List&>().GetHead())>> Items(const List& list)
{
    std::vector<std::remove_cvref_t<decltype(std::declval<List&>().GetHead())>> items;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        items.push_back(list.GetNext(pos));
    return items;
}

template <class Map, class Key, class Value>
std::vector<Key> KeysInWalkingOrder(const Map& map)
{
    std::vector<Key> keys;
    Key key{};
    Value value{};
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;)
    {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

// The blocks in use on the C runtime's heap, which operator new takes from.
int HeapBlocksInUse()
{
    _HEAPINFO entry{};
    int blocks = 0;
    while (_heapwalk(&entry) == _HEAPOK)
        blocks += entry._useflag == _USEDENTRY ? 1 : 0;
    return blocks;
}

void ExpectInvalidArgument(const std::function<void()>& action)
{
    try
    {
        action();
        ADD_FAILURE() << "expected CInvalidArgException";
    }
    catch (CInvalidArgException* pEx)
    {
        pEx->Delete();
    }
}
}  // namespace

TEST(Collections, ArrayGrowsInsertsAndRemoves)
{
    CArray<int> array;
    EXPECT_EQ(array.Add(1), 0);
    EXPECT_EQ(array.Add(2), 1);
    array.SetAtGrow(4, 5);  // the gap is zero-filled
    EXPECT_EQ(array.GetSize(), 5);
    EXPECT_EQ(array[2], 0);
    array.InsertAt(1, 9, 2);
    array.RemoveAt(0);
    EXPECT_EQ(std::vector<int>(array.GetData(), array.GetData() + array.GetSize()),
              (std::vector<int>{9, 9, 2, 0, 0, 5}));
    EXPECT_EQ(array.GetUpperBound(), 5);
    array.InsertAt(8, 7);  // past the end: grows first
    EXPECT_EQ(array.GetSize(), 9);
    EXPECT_EQ(array[8], 7);

    CArray<int> more;
    more.Add(100);
    EXPECT_EQ(array.Append(more), 9);
    array.InsertAt(0, &more);
    EXPECT_EQ(array[0], 100);
    EXPECT_EQ(array[10], 100);
    array.SetSize(2);
    EXPECT_EQ(array.GetSize(), 2);

    ExpectInvalidArgument([&] { array.GetAt(2); });
    ExpectInvalidArgument([&] { array[-1] = 0; });
    ExpectInvalidArgument([&] { array.RemoveAt(1, 2); });
    ExpectInvalidArgument([&] { array.SetSize(-1); });
}

// Adding one element at a time moves the elements to a new block a number of times that grows with
// the logarithm of the size: by default, and also when the caller set a step, which is then kept
// until an eighth of the size is more.
TEST(Collections, ArrayGrowthIsGeometricAboveTheStepSet)
{
    const auto moves = [](CDWordArray& array, int count)
    {
        int n = 0;
        const DWORD* pData = array.GetData();
        for (int i = 0; i < count; ++i)
        {
            array.Add(DWORD(i));
            n += array.GetData() != pData;
            pData = array.GetData();
        }
        return n;
    };
    CDWordArray byDefault;
    EXPECT_LT(moves(byDefault, 1000000), 200);
    EXPECT_EQ(byDefault[999999], 999999u);
    CDWordArray byStep;
    byStep.SetSize(0, 100);
    EXPECT_EQ(moves(byStep, 1000), 10);
    CDWordArray millionByStep;
    millionByStep.SetSize(0, 100);
    EXPECT_LT(moves(millionByStep, 1000000), 200);
    EXPECT_EQ(millionByStep[999999], 999999u);
}

TEST(Collections, ListWalksInsertsAndFindsByPosition)
{
    CList<int> list;
    list.AddTail(2);
    list.AddHead(1);
    const POSITION posThree = list.AddTail(3);
    list.InsertBefore(posThree, 25);
    list.InsertAfter(list.GetHeadPosition(), 15);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 15, 2, 25, 3}));

    EXPECT_EQ(list.Find(25), list.FindIndex(3));
    EXPECT_EQ(list.Find(1, list.GetHeadPosition()), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    POSITION pos = list.GetTailPosition();
    EXPECT_EQ(list.GetPrev(pos), 3);
    EXPECT_EQ(list.GetAt(pos), 25);
    list.RemoveAt(pos);
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 3);
    EXPECT_EQ(Items(list), (std::vector<int>{15, 2}));

    list.AddTail(&list);  // a list appended to itself doubles
    EXPECT_EQ(Items(list), (std::vector<int>{15, 2, 15, 2}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    ExpectInvalidArgument([&] { list.GetHead(); });

    // more elements than one block of nodes, removed and re-added
    CList<CString> strings(3);
    for (int i = 0; i < 10; ++i)
        strings.AddTail(CString(_T('a'), i));
    while (strings.GetCount() > 1)
        strings.RemoveHead();
    strings.AddHead(_T("x"));
    EXPECT_EQ(Items(strings), (std::vector<CString>{_T("x"), CString(_T('a'), 9)}));
}

TEST(Collections, MapWalksBucketByBucketInTheFrameworksOrder)
{
    CMap<int, int, CString, LPCTSTR> map;
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    for (int key = 1; key <= 5; ++key)
        map[key] = CString(_T('v'), key);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    // buckets of 1..5 under the framework's integer hash: 11, 5, 16, 10, 4
    // and the hash itself, where the quotient and the negative remainder take part
    const std::pair<int, UINT> hashes[] = {
        {1, 16807u},   {-1, 2147466840u},      {-5, 2147399612u},       {127773, 2147480811u},   {-127773, 2836u},
        {INT_MAX, 0u}, {INT_MIN, 2147466840u}, {123456789, 469049721u}, {-987654321, 542418263u}};
    for (const auto& [key, hash] : hashes)
        EXPECT_EQ(HashKey<int>(key), hash) << key;
    EXPECT_EQ((KeysInWalkingOrder<decltype(map), int, CString>(map)), (std::vector<int>{5, 2, 4, 1, 3}));

    CString value;
    EXPECT_TRUE(map.Lookup(3, value));
    EXPECT_EQ(value, _T("vvv"));
    EXPECT_FALSE(map.Lookup(6, value));
    EXPECT_TRUE(map.RemoveKey(3));
    EXPECT_FALSE(map.RemoveKey(3));
    EXPECT_EQ(map.GetCount(), 4);
    map.SetAt(2, _T("two"));
    EXPECT_EQ(map.PLookup(2)->value, _T("two"));

    // a chain lists the newest key first: "a" and "r" share bucket 12 of 17
    CMapStringToPtr strings;
    int a = 0, r = 0;
    strings[_T("a")] = &a;
    strings[_T("r")] = &r;
    EXPECT_EQ((KeysInWalkingOrder<CMapStringToPtr, CString, void*>(strings)), (std::vector<CString>{_T("r"), _T("a")}));

    // the pointer maps hash the address shifted by four bits
    CMapPtrToPtr pointers;
    auto* p1 = reinterpret_cast<void*>(0x10);
    auto* p18 = reinterpret_cast<void*>(0x10 + 17 * 16);
    auto* p2 = reinterpret_cast<void*>(0x20);
    pointers[p2] = nullptr;
    pointers[p1] = nullptr;
    pointers[p18] = nullptr;
    EXPECT_EQ((KeysInWalkingOrder<CMapPtrToPtr, void*, void*>(pointers)), (std::vector<void*>{p18, p1, p2}));

    CMapWordToPtr words;
    words.InitHashTable(7);
    words[WORD(0x70)] = nullptr;
    EXPECT_EQ(words.GetHashTableSize(), 7u);
    ExpectInvalidArgument([&] { words.InitHashTable(11); });  // not while it holds elements
}

// A map of many keys keeps about two keys a bucket, whatever size it started with, and goes back
// to its chosen size once emptied; every key is still found and walked once, and archived whole.
TEST(Collections, MapTableGrowsAsItFills)
{
    CMap<int, int, int, int> numbers;
    constexpr int kKeys = 100000;
    for (int key = 0; key < kKeys; ++key)
        numbers[key * 7] = key;
    EXPECT_GE(numbers.GetHashTableSize(), UINT(kKeys / 2));
    int value = -1;
    EXPECT_TRUE(numbers.Lookup(7 * 12345, value));
    EXPECT_EQ(value, 12345);
    EXPECT_FALSE(numbers.Lookup(7 * 12345 + 1, value));
    auto walked = KeysInWalkingOrder<decltype(numbers), int, int>(numbers);
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked.size(), size_t(kKeys));
    EXPECT_EQ(std::adjacent_find(walked.begin(), walked.end()), walked.end());
    for (int key = 0; key < kKeys; key += 2)
        EXPECT_TRUE(numbers.RemoveKey(key * 7));
    EXPECT_EQ(numbers.GetCount(), kKeys / 2);
    EXPECT_TRUE(numbers.Lookup(7 * 99999, value));
    // refilled past its height, through the nodes the removals freed and new ones
    const UINT nHalfFullSize = numbers.GetHashTableSize();
    for (int key = kKeys; key < 3 * kKeys; ++key)
        numbers[key * 7] = key;
    EXPECT_GT(numbers.GetHashTableSize(), nHalfFullSize);
    EXPECT_GE(numbers.GetHashTableSize(), UINT(numbers.GetCount() / 2));
    EXPECT_TRUE(numbers.Lookup(7 * 99999, value) && numbers.Lookup(7 * (3 * kKeys - 1), value));
    EXPECT_FALSE(numbers.Lookup(7 * 12344, value));
    numbers.RemoveAll();
    EXPECT_EQ(numbers.GetHashTableSize(), 17u);

    CMapStringToString strings;
    strings.InitHashTable(7);
    for (int key = 0; key < 1000; ++key)
        strings[CString(std::to_wstring(key).c_str())] = CString(std::to_wstring(key * 2).c_str());
    EXPECT_GT(strings.GetHashTableSize(), 7u);
    CMapStringToString back;
    LoadBytes(StoreBytes([&](CArchive& ar) { strings.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetCount(), 1000);
    CString text;
    EXPECT_TRUE(back.Lookup(_T("999"), text));
    EXPECT_EQ(text, _T("1998"));
    strings.RemoveAll();
    EXPECT_EQ(strings.GetHashTableSize(), 7u);
}

// Each call hashes its key once, a new key's insertion too: for long string keys hashing is much
// of the cost.
TEST(Collections, MapHashesAKeyOncePerCall)
{
    CMap<CountedKey, CountedKey, int, int> map;
    int value = 0;
    const struct
    {
        const char* call;
        std::function<void()> run;
    } calls[] = {
        {"first insertion", [&] { map[CountedKey{1}] = 1; }},  {"new key", [&] { map[CountedKey{2}] = 2; }},
        {"key present", [&] { map[CountedKey{2}] = 3; }},      {"SetAt", [&] { map.SetAt(CountedKey{3}, 3); }},
        {"Lookup", [&] { map.Lookup(CountedKey{2}, value); }}, {"RemoveKey", [&] { map.RemoveKey(CountedKey{1}); }},
    };
    for (const auto& call : calls)
    {
        g_nKeyHashes = 0;
        call.run();
        EXPECT_EQ(g_nKeyHashes, 1) << call.call;
    }
}

// A key removed leaves every other key of its bucket found, one of the same hash too, by every
// call: its value is set in place and it is removed in its turn.
TEST(Collections, MapFindsTheKeysLeftInABucket)
{
    CMap<PairedKey, PairedKey, int, int> map;
    constexpr int kKeys = 200;
    for (int n = 0; n < kKeys; ++n)
        map[PairedKey{n}] = n;
    for (int n = 0; n < kKeys; n += 2)
        EXPECT_TRUE(map.RemoveKey(PairedKey{n}));
    for (int n = 1; n < kKeys; n += 2)
        map[PairedKey{n}] = -n;
    EXPECT_EQ(map.GetCount(), kKeys / 2);
    for (int n = 0; n < kKeys; ++n)
    {
        int value = 0;
        EXPECT_EQ(map.Lookup(PairedKey{n}, value), n % 2 == 1) << n;
        EXPECT_EQ(value, n % 2 == 1 ? -n : 0) << n;
    }
    EXPECT_FALSE(map.RemoveKey(PairedKey{0}));
    for (int n = 1; n < kKeys; n += 2)
        EXPECT_TRUE(map.RemoveKey(PairedKey{n})) << n;
    EXPECT_TRUE(map.IsEmpty());
}

// A list or map of a few elements takes its nodes from one block, and nothing else from the heap
// but a map's bucket table: a large model holding many small collections pays for no more.
TEST(Collections, AFewNodesCostOneHeapBlock)
{
    const int before = HeapBlocksInUse();
    {
        CList<int, int> list;
        for (int i = 0; i < 3; ++i)
            list.AddTail(i);
        EXPECT_EQ(HeapBlocksInUse() - before, 1);
    }
    {
        CMap<int, int, double, double> map;
        for (int i = 0; i < 3; ++i)
            map[i] = i;
        EXPECT_EQ(HeapBlocksInUse() - before, 2) << "the nodes and the bucket table";
        // A block more once the first fills, and all of them back when it empties.
        for (int i = 3; i < 11; ++i)
            map[i] = i;
        EXPECT_EQ(HeapBlocksInUse() - before, 3);
        map.RemoveAll();
        EXPECT_EQ(HeapBlocksInUse() - before, 0);
    }
    EXPECT_EQ(HeapBlocksInUse(), before);
}

namespace
{
// A value that counts the instances alive.
struct LiveValue
{
    static inline int s_nAlive = 0;
    int n = 0;
    LiveValue() { ++s_nAlive; }
    LiveValue(const LiveValue& other) : n(other.n) { ++s_nAlive; }
    LiveValue& operator=(const LiveValue&) = default;
    ~LiveValue() { --s_nAlive; }
};
}  // namespace

// Emptying a map destroys each element once, whether its storage came new from the pool's blocks
// (the last one partly used) or again from removed elements, and whether some removed storage
// waits unused.
TEST(Collections, MapDestroysEachElementOnceWhenEmptied)
{
    const struct
    {
        const char* what;
        int removed;
        int refilled;
    } cases[] = {
        {"none removed", 0, 0},
        {"some removed", 100, 0},
        {"removed and filled again", 100, 100},
        {"removed and filled past the freed storage", 100, 700},
    };
    for (const auto& each : cases)
    {
        LiveValue::s_nAlive = 0;
        {
            CMap<int, int, LiveValue, const LiveValue&> map;
            for (int key = 0; key < 1000; ++key)
                map[key].n = key;
            for (int key = 0; key < each.removed; ++key)
                map.RemoveKey(key * 7);
            for (int key = 0; key < each.refilled; ++key)
                map[-1 - key].n = key;
            EXPECT_EQ(LiveValue::s_nAlive, map.GetCount()) << each.what;
            map.RemoveAll();
            EXPECT_EQ(LiveValue::s_nAlive, 0) << each.what;
            for (int key = 0; key < 30; ++key)
                map[key].n = key;
        }
        EXPECT_EQ(LiveValue::s_nAlive, 0) << each.what << ", the map destroyed";
    }
}

// Storage freed by removals is used again and a map emptied is filled again: every key is found
// with its value, and the archive holds the count and then each element in the walking order,
// and reads back into the same map.
TEST(Collections, MapKeepsItsElementsAndArchiveThroughRemovalsAndRefills)
{
    const auto name = [](int n) { return CString(std::to_wstring(n).c_str()); };
    CMap<CString, LPCTSTR, int, int> map;
    for (int round = 0; round < 2; ++round)
    {
        map.RemoveAll();
        for (int key = 0; key < 3000; ++key)
            map[name(key)] = key * 3;
        for (int key = 0; key < 3000; key += 3)
            EXPECT_TRUE(map.RemoveKey(name(key)));
        for (int key = 3000; key < 4000; ++key)
            map[name(key)] = key * 3;
    }
    ASSERT_EQ(map.GetCount(), 3000);
    for (int key = 0; key < 4000; ++key)
    {
        int value = -1;
        const bool bKept = key >= 3000 || key % 3 != 0;
        EXPECT_EQ(map.Lookup(name(key), value), BOOL(bKept)) << key;
        if (bKept)
        {
            EXPECT_EQ(value, key * 3) << key;
        }
    }
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 46526u);
    const std::vector<BYTE> walked = StoreBytes(
        [&](CArchive& ar)
        {
            ar.WriteCount(DWORD_PTR(map.GetCount()));
            for (const CString& key : KeysInWalkingOrder<decltype(map), CString, int>(map))
            {
                int value = map[key];
                ar << key << value;
            }
        });
    EXPECT_EQ(bytes, walked);
    CMap<CString, LPCTSTR, int, int> back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetCount(), map.GetCount());
    for (const CString& key : KeysInWalkingOrder<decltype(map), CString, int>(map))
        EXPECT_EQ(back[key], map[key]);
}

TEST(Collections, TypedCollectionsArchiveInTheFrameworksFormat)
{
    CByteArray bytes;
    bytes.Add(1);
    bytes.Add(2);
    CWordArray words;
    words.Add(0x0102);
    CDWordArray dwords;
    dwords.Add(0x01020304);
    CStringArray stringArray;
    stringArray.Add(_T("a"));
    CStringList stringList;
    stringList.AddTail(_T("b"));
    CMapStringToString map;
    map[_T("k")] = _T("v");
    const auto stored = StoreBytes(
        [&](CArchive& ar)
        {
            bytes.Serialize(ar);
            words.Serialize(ar);
            dwords.Serialize(ar);
            stringArray.Serialize(ar);
            stringList.Serialize(ar);
            map.Serialize(ar);
        });
    const std::vector<BYTE> expected = {
        0x02, 0x00, 0x01, 0x02,                                                      // bytes
        0x01, 0x00, 0x02, 0x01,                                                      // words
        0x01, 0x00, 0x04, 0x03, 0x02, 0x01,                                          // double words
        0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0,                                  // string array
        0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'b', 0,                                  // string list
        0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'k', 0, 0xFF, 0xFE, 0xFF, 0x01, 'v', 0,  // map
    };
    EXPECT_EQ(stored, expected);

    CByteArray bytesBack;
    CWordArray wordsBack;
    CDWordArray dwordsBack;
    CStringArray stringArrayBack;
    CStringList stringListBack;
    CMapStringToString mapBack;
    stringArrayBack.Add(_T("replaced"));
    LoadBytes(stored,
              [&](CArchive& ar)
              {
                  bytesBack.Serialize(ar);
                  wordsBack.Serialize(ar);
                  dwordsBack.Serialize(ar);
                  stringArrayBack.Serialize(ar);
                  stringListBack.Serialize(ar);
                  mapBack.Serialize(ar);
              });
    EXPECT_EQ(bytesBack.GetSize(), 2);
    EXPECT_EQ(bytesBack[1], 2);
    EXPECT_EQ(wordsBack[0], 0x0102);
    EXPECT_EQ(dwordsBack[0], 0x01020304u);
    EXPECT_EQ(stringArrayBack.GetSize(), 1);
    EXPECT_EQ(stringArrayBack[0], _T("a"));
    EXPECT_EQ(stringListBack.GetHead(), _T("b"));
    CString value;
    EXPECT_TRUE(mapBack.Lookup(_T("k"), value));
    EXPECT_EQ(value, _T("v"));
}

TEST(Collections, TemplateCollectionsRoundTripTheirElements)
{
    CArray<CPoint> points;
    points.Add(CPoint(1, -2));
    CList<double> doubles;
    doubles.AddTail(0.25);
    CMap<CString, LPCTSTR, int, int> counts;
    counts[_T("x")] = 3;
    CMapStringToOb objects;
    CStringArray element;
    element.Add(_T("inside"));
    objects[_T("o")] = &element;
    const auto stored = StoreBytes(
        [&](CArchive& ar)
        {
            points.Serialize(ar);
            doubles.Serialize(ar);
            counts.Serialize(ar);
            objects.Serialize(ar);
        });

    CArray<CPoint> pointsBack;
    CList<double> doublesBack;
    CMap<CString, LPCTSTR, int, int> countsBack;
    CMapStringToOb objectsBack;
    LoadBytes(stored,
              [&](CArchive& ar)
              {
                  pointsBack.Serialize(ar);
                  doublesBack.Serialize(ar);
                  countsBack.Serialize(ar);
                  objectsBack.Serialize(ar);
              });
    EXPECT_TRUE(pointsBack[0] == CPoint(1, -2));
    EXPECT_EQ(doublesBack.GetHead(), 0.25);
    EXPECT_EQ(countsBack[_T("x")], 3);
    CObject* pObject = nullptr;
    ASSERT_TRUE(objectsBack.Lookup(_T("o"), pObject));
    std::unique_ptr<CObject> owner(pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_EQ(static_cast<CStringArray*>(pObject)->GetAt(0), _T("inside"));
}

TEST(Collections, ACorruptCountCannotClaimMemoryTheStreamDoesNotHold)
{
    const std::vector<BYTE> bytes = {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    CDWordArray array;
    EXPECT_EQ(LoadFailure(bytes, [&](CArchive& ar) { array.Serialize(ar); }), CArchiveException::endOfFile);
    CStringList list;
    EXPECT_EQ(LoadFailure(bytes, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException::endOfFile);
}

TEST(Collections, PointerCollectionsRefuseToArchive)
{
    CPtrList list;
    list.AddTail(static_cast<void*>(nullptr));
    try
    {
        StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
        FAIL() << "expected CNotSupportedException";
    }
    catch (CNotSupportedException* pEx)
    {
        pEx->Delete();
    }
}
