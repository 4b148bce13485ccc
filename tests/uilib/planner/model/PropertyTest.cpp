// Property lists: typed values under ids, compared exactly, copied by class and carried through
// archives; streams with values that cannot be compared or with shared objects are refused.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"

namespace property_test
{
using namespace plannertest;

// The list is a local that goes when the function returns, so the property keeps the indexes
// itself, in the order given. The returned object belongs to the caller until a property list
// takes it.
CZUVIAppointmentPropertyImages* ImagesProperty(std::initializer_list<int> indexes)
{
    CList<int, int> list;
    for (int n : indexes)
        list.AddTail(n);
    return new CZUVIAppointmentPropertyImages(list);
}

TEST(PropertyList, EqualityIsByIdsAndExactValues)
{
    // Builds a list from id and object pairs; the list owns the objects from then on. The result
    // of Add is not looked at, so the ids in one call have to differ: a refused object would have
    // no owner here.
    auto make = [](std::initializer_list<std::pair<DWORD, CZUVIAppointmentBaseProperty*>> entries)
    {
        auto pList = std::make_unique<CZUVIAppointmentPropertyList>();
        for (const auto& [dwID, pProp] : entries)
            pList->Add(dwID, pProp);
        return pList;
    };
    const COleDateTime day = Date(2024, 3, 4, 9, 0, 0);
    // A span counts in days, so 0.1 / 86400 is a tenth of a second. Both dates read as 9:00:00,
    // and an equality that went by whole seconds would take them for the same.
    const COleDateTimeSpan tenthOfASecond(0.1 / 86400.0);
    struct Case
    {
        const char* name;
        std::unique_ptr<CZUVIAppointmentPropertyList> a;
        std::unique_ptr<CZUVIAppointmentPropertyList> b;
        bool bEqual;
    };
    // A plain array is built in place, which lets its elements hold unique_ptr; a vector filled
    // from braces would have to copy them.
    Case cases[] = {
        {"same ids and values in another order",
         make({{0, new CZUVIAppointmentProperty(day)}, {1, new CZUVIAppointmentProperty(CString(_T("x")))}}),
         make({{1, new CZUVIAppointmentProperty(CString(_T("x")))}, {0, new CZUVIAppointmentProperty(day)}}), true},
        {"same values under other ids", make({{0, new CZUVIAppointmentProperty(5)}}),
         make({{1, new CZUVIAppointmentProperty(5)}}), false},
        {"fewer entries", make({{0, new CZUVIAppointmentProperty(5)}, {1, new CZUVIAppointmentProperty(6)}}),
         make({{0, new CZUVIAppointmentProperty(5)}}), false},
        {"dates a tenth of a second apart", make({{0, new CZUVIAppointmentProperty(day)}}),
         make({{0, new CZUVIAppointmentProperty(day + tenthOfASecond)}}), false},
        {"BOOL made from 2 and from 1", make({{7, CZUVIAppointmentProperty::MakeBool(2)}}),
         make({{7, CZUVIAppointmentProperty::MakeBool(1)}}), true},
        {"int against double of the same number", make({{3, new CZUVIAppointmentProperty(5)}}),
         make({{3, new CZUVIAppointmentProperty(5.0)}}), false},
        {"images 3, 1 against 1, 3", make({{6, ImagesProperty({3, 1})}}), make({{6, ImagesProperty({1, 3})}}), false},
        {"images in the same order", make({{6, ImagesProperty({3, 1})}}), make({{6, ImagesProperty({3, 1})}}), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bEqual, c.a->IsEqual(*c.b) != FALSE) << c.name;
        // Asked from both sides because a one-sided walk can miss a difference: every id of the
        // list with one entry is also in the list with two, so only the count or the other
        // direction tells them apart.
        EXPECT_EQ(c.bEqual, c.b->IsEqual(*c.a) != FALSE) << c.name;
    }
    const auto pTwo = std::unique_ptr<CZUVIAppointmentProperty>(CZUVIAppointmentProperty::MakeBool(2));
    // The equality of 2 and 1 above would also hold if both were stored as false; this shows that
    // a nonzero number is stored as true.
    EXPECT_TRUE(pTwo->AsBool());
}

TEST(PropertyList, AddRefusesATakenIdAndCopyMakesObjectsOfTheSameClasses)
{
    CZUVIAppointmentPropertyList list;
    ASSERT_TRUE(list.Add(2, new CZUVIAppointmentProperty(CString(_T("subject")))));
    // A refused object stays with the caller. The unique_ptr deletes it here, while the accepted
    // objects are left to the list.
    auto pRefused = std::make_unique<CZUVIAppointmentProperty>(1);
    EXPECT_FALSE(list.Add(2, pRefused.get()));
    list.Add(6, ImagesProperty({4, 2}));

    CZUVIAppointmentPropertyList copy;
    // An entry that the source lacks: Copy has to drop it, so the count is 2 afterwards and not 3.
    copy.Add(9, new CZUVIAppointmentProperty(9));
    copy.Copy(list);
    EXPECT_EQ(2, copy.GetCount());
    EXPECT_TRUE(copy.IsEqual(list));
    // Two lists sharing one object would both delete it, so the copy must hold an object at
    // another address.
    EXPECT_NE(list.Get(6), copy.Get(6));
    EXPECT_TRUE(copy.Get(6)->IsKindOf(RUNTIME_CLASS(CZUVIAppointmentPropertyImages)));
}

TEST(PropertyList, RoundTripKeepsClassesIdsAndValues)
{
    CZUVIAppointmentPropertyList list;
    list.Add(0, new CZUVIAppointmentProperty(Date(2023, 12, 31, 23, 59, 0)));
    // The letters outside ASCII show that the text survives the archive whole. A hexadecimal
    // escape runs on over following hex digits, so the character after it must not be one; the t
    // here is not.
    list.Add(2, new CZUVIAppointmentProperty(CString(_T("Quarterly review \x00e9t\x00e9"))));
    list.Add(6, ImagesProperty({7, 0, 3}));
    list.Add(7, CZUVIAppointmentProperty::MakeBool(TRUE));
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&list); });

    std::unique_ptr<CZUVIAppointmentPropertyList> pRead;
    ASSERT_TRUE(ReadsBack(bytes, &pRead));
    EXPECT_EQ(4, pRead->GetCount());
    EXPECT_TRUE(pRead->IsEqual(list));
    EXPECT_TRUE(pRead->Get(6)->IsKindOf(RUNTIME_CLASS(CZUVIAppointmentPropertyImages)));
    EXPECT_EQ(VT_DATE, pRead->GetValue(0)->GetVarType());
}

// A property list record: count, then id and object per entry, as the list writes it.
Bytes ListWithValue(const std::function<void(CArchive&)>& writeValue)
{
    return Store(
        [&](CArchive& ar)
        {
            // WriteClass puts down the class tag alone. The bytes that follow stand for what the
            // object would have written itself, which lets a test put any value there.
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointmentPropertyList));
            ar << DWORD(1) << DWORD(3);
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointmentProperty));
            writeValue(ar);
        });
}

TEST(PropertyList, HostileStreamsAreRefused)
{
    // a list whose second entry refers back to the property object of its first
    const Bytes sharedBytes = Store(
        [](CArchive& ar)
        {
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointmentPropertyList));  // class 1, the list is object 2
            ar << DWORD(2) << DWORD(0);
            ar.WriteClass(RUNTIME_CLASS(CZUVIAppointmentProperty));  // class 3, the property object 4
            ar << WORD(VT_I4) << 5;
            // A tag without a class refers to an object already read. Number 4 is the property of
            // the first entry, and accepting it would give one object to two entries.
            ar << DWORD(1) << WORD(4);
        });

    // Reads back as it is, so the refusals in the table come from the changed value and not from
    // the hand-made record around it. The short case drops the last two of the four bytes of 42.
    const Bytes good = ListWithValue([](CArchive& ar) { ar << WORD(VT_I4) << 42; });
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool bReads;
    };
    const Case cases[] = {
        {"a value of a comparable kind", good, true},
        {"an array of integers", ListWithValue([](CArchive& ar) { ar << WORD(VT_ARRAY | VT_I4) << 1 << 2; }), false},
        {"a value by reference", ListWithValue([](CArchive& ar) { ar << WORD(VT_BYREF | VT_I4) << 1; }), false},
        {"a variant in a variant", ListWithValue([](CArchive& ar) { ar << WORD(VT_VARIANT) << WORD(VT_I4) << 1; }),
         false},
        {"the same property in two entries", sharedBytes, false},
        {"cut short", Bytes(good.begin(), good.end() - 2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bReads, ReadsBack<CZUVIAppointmentPropertyList>(c.bytes)) << c.name;
}
}  // namespace property_test
