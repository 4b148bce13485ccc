// The bands of a frame's rebars keep their order and locked flag through the registry; a changed band
// set or a damaged record changes nothing it should not.
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/toolbars/ZUVIRebarState.h"
#include "uilib/docking/panes/ZUVIReBar.h"

#include <commctrl.h>

#include <cstring>

namespace rebar_state_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;
using barstest::CBarsTestFrame;

constexpr UINT kRebarId = 0xE81D;

// A rebar with three static controls as bands, whose control ids 201 to 203 tell them apart and
// whose widths of 80, 100 and 120 differ.
class RebarStateTest : public BarManagersTest
{
protected:
    void SetUp() override
    {
        BarManagersTest::SetUp();
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 340)));
        ASSERT_TRUE(rebar.Create(&frame));
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(
                bands[i].Create(L"band", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80 + 20 * i, 22), &rebar, UINT(201 + i)));
            ASSERT_TRUE(rebar.AddBar(&bands[i]));
        }
    }
    void TearDown() override
    {
        // The rebar and the bands are child windows of the frame and go with it, while their C++
        // objects, members of the fixture, still exist.
        frame.DestroyWindow();
        BarManagersTest::TearDown();
    }
    // Asks the control itself for the band order and names each position by its child window's
    // control id, so a result shows which window really sits there.
    std::vector<UINT> Order()
    {
        std::vector<UINT> ids;
        const int nCount = int(rebar.SendMessage(RB_GETBANDCOUNT));
        for (int i = 0; i < nCount; ++i)
        {
            REBARBANDINFOW band{};
            // The control uses cbSize to tell which version of the structure it was given, so it
            // must be set before the query.
            band.cbSize = REBARBANDINFOW_V6_SIZE;
            band.fMask = RBBIM_CHILD;
            rebar.SendMessage(RB_GETBANDINFOW, WPARAM(i), LPARAM(&band));
            ids.push_back(UINT(::GetDlgCtrlID(band.hwndChild)));
        }
        return ids;
    }
    // Both arguments are positions, not band ids: Move(0, 2) turns 201, 202, 203 into 202, 203,
    // 201, and Move(2, 0) undoes that.
    void Move(int nFrom, int nTo) { rebar.SendMessage(RB_MOVEBAND, WPARAM(nFrom), LPARAM(nTo)); }

    CBarsTestFrame frame;
    CZUVIReBar rebar;
    CStatic bands[3];
};

TEST_F(RebarStateTest, BandsMoveBackIntoTheSavedOrder)
{
    Move(0, 2);  // 202, 203, 201
    rebar.SetLocked(TRUE);
    SaveAllRebarStates(kProfile, &frame);
    // The ids are stored as 32-bit little-endian numbers in band order. 59421 in the section name
    // is 0xE81D in decimal.
    EXPECT_EQ(barmanagerstest::ReadValue(L"RUZRebar-59421", L"IDs"),
              (std::vector<BYTE>{202, 0, 0, 0, 203, 0, 0, 0, 201, 0, 0, 0}));
    // The 32-bit program's records, 100 bytes each, whichever build wrote them: every field 32 bits
    // wide at its fixed offset, the pointer and handle fields 0.
    const std::vector<BYTE> records = barmanagerstest::ReadValue(L"RUZRebar-59421", L"RBI");
    ASSERT_EQ(records.size(), size_t(3 * 100));
    // Reads 32 bits at a byte offset of the first record; copying avoids any demand on alignment.
    const auto field = [&](size_t nOffset)
    {
        UINT value = 0;
        std::memcpy(&value, records.data() + nOffset, sizeof value);
        return value;
    };
    REBARBANDINFOW first{};
    first.cbSize = REBARBANDINFOW_V6_SIZE;
    first.fMask = RBBIM_STYLE | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_IDEALSIZE | RBBIM_HEADERSIZE;
    // Band 0 is 202 after the move, the same band the first record describes, so its live values
    // can be compared with the stored ones.
    rebar.SendMessage(RB_GETBANDINFOW, 0, LPARAM(&first));
    // Offsets 20, 32, 48 and 72 are the text pointer, the child window, the background bitmap and
    // lParam. In a 64-bit build these fields are 8 bytes wide and push the later ones back, so a
    // plain copy of the structure would fail here.
    const struct
    {
        size_t nOffset;
        UINT nExpected;
    } fields[] = {{4, 0x0B61},
                  {8, first.fStyle},
                  {20, 0},
                  {32, 0},
                  {36, first.cxMinChild},
                  {40, first.cyMinChild},
                  {44, first.cx},
                  {48, 0},
                  {52, first.wID},
                  {68, first.cxIdeal},
                  {72, 0},
                  {76, first.cxHeader}};
    for (const auto& f : fields)
        EXPECT_EQ(field(f.nOffset), f.nExpected) << "offset " << f.nOffset;
    // The size field may name the full structure (100) or the older one that ends before the
    // chevron fields (80); the records are 100 bytes apart either way.
    EXPECT_TRUE(field(0) == 100 || field(0) == 80) << field(0);

    Move(2, 0);
    rebar.SetLocked(FALSE);
    // Order and lock are both undone first, so what is seen after the load can come from nowhere
    // but the registry.
    ASSERT_EQ(Order(), (std::vector<UINT>{201, 202, 203}));
    LoadAllRebarStates(kProfile, &frame);
    EXPECT_EQ(Order(), (std::vector<UINT>{202, 203, 201}));
    EXPECT_TRUE(rebar.IsLocked());
}

TEST_F(RebarStateTest, AChangedBandSetOrDamagedValuesChangeNothingUnsafe)
{
    Move(0, 2);
    rebar.SetLocked(TRUE);
    SaveAllRebarStates(kProfile, &frame);
    Move(2, 0);
    rebar.SetLocked(FALSE);
    // Takes 203 out, leaving two live bands against three saved ids.
    rebar.SendMessage(RB_DELETEBAND, 2);
    LoadAllRebarStates(kProfile, &frame);
    EXPECT_EQ(Order(), (std::vector<UINT>{201, 202}));
    EXPECT_FALSE(rebar.IsLocked());  // read only when the bands matched

    // A record that asks for its text through a pointer it brings along: the pointer is not followed.
    ASSERT_TRUE(rebar.AddBar(&bands[2]));
    // With 203 back the band set matches the saved one again, so the load gets as far as the
    // records, still those of the first save.
    std::vector<BYTE> records = barmanagerstest::ReadValue(L"RUZRebar-59421", L"RBI");
    const auto setField = [&](size_t nOffset, UINT nValue) { std::memcpy(records.data() + nOffset, &nValue, 4); };
    UINT nMask = 0;
    std::memcpy(&nMask, records.data() + 4, 4);
    // The mask bits declare the text, background and lParam fields valid. Handed on unchanged,
    // they would make the control read text from address 0x10.
    setField(4, nMask | RBBIM_TEXT | RBBIM_BACKGROUND | RBBIM_LPARAM);
    setField(20, 0x10);    // the text pointer
    setField(24, 100);     // its length
    setField(48, 0x1234);  // the background bitmap
    barmanagerstest::WriteValue(L"RUZRebar-59421", L"RBI", records);
    LoadAllRebarStates(kProfile, &frame);
    EXPECT_EQ(Order(), (std::vector<UINT>{202, 203, 201}));

    // Gives 203, 201, 202, which is neither the saved order nor the one the bands were created in,
    // so a load that moved anything would show.
    Move(0, 2);
    // 299 bytes are left, no multiple of 100, and the whole value is refused, not just the last
    // record.
    records.pop_back();  // no longer whole records
    barmanagerstest::WriteValue(L"RUZRebar-59421", L"RBI", records);
    LoadAllRebarStates(kProfile, &frame);
    EXPECT_EQ(Order(), (std::vector<UINT>{203, 201, 202}));
}
}  // namespace rebar_state_test
