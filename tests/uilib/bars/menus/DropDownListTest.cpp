// The drop-down list: typing searches its entries, a click chooses one.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/menus/ZUVIDropDownList.h"

namespace drop_down_list_test
{
using barstest::CBarsTestFrame;

// Records the chosen command where the test can read it: the list deletes itself when it closes.
class CRecordingList : public CZUVIDropDownList
{
public:
    explicit CRecordingList(int& nChosen) : CZUVIDropDownList(nullptr), m_nChosen(nChosen)
    {
        for (LPCTSTR lpszEntry : {L"Apple", L"banana", L"Berry", L"Brick", L"cherry"})
            AddString(lpszEntry);
    }

protected:
    void OnChooseItem(UINT nCommandId) override { m_nChosen = IndexFromCommandId(nCommandId); }

    int& m_nChosen;
};

TEST(DropDownList, TypedLettersFindEntriesByPrefix)
{
    struct Typed
    {
        LPCTSTR text;
        DWORD time;
        int expectedSelection;
    };
    const Typed steps[] = {
        {L"b", 5000, 1},                    // the first entry starting with "b", any case
        {L"r", 5400, 3},                    // "br" within a second
        {L"c", 7000, 4},                    // after a pause a new prefix starts
        {L"b", 9000, 1},  {L"b", 9300, 2},  // the same letter again walks on through the "b" entries
        {L"b", 9600, 3},  {L"b", 9900, 1},  // and wraps to the first
        {L"z", 12000, 1},                   // no match keeps the selection
    };
    int nChosen = -1;
    CRecordingList list(nChosen);
    for (const Typed& step : steps)
    {
        list.OnTypedText(step.text, step.time);
        EXPECT_EQ(list.GetCurSel(), step.expectedSelection) << step.text << " at " << step.time;
    }
    EXPECT_EQ(list.FindEntry(-1, L"BR"), 3);
    EXPECT_EQ(list.FindEntry(3, L"b"), -1);
    EXPECT_EQ(CZUVIDropDownList::CommandIdFromIndex(0), UINT(-200));
}

TEST(DropDownList, ClickChoosesTheEntryUnderThePointer)
{
    auto* pFrame = new CBarsTestFrame;
    ASSERT_TRUE(pFrame->CreateFrame(CRect(60, 60, 460, 360)));
    ::SetCursorPos(2, 2);
    int nChosen = -1;
    auto* pList = new CRecordingList(nChosen);
    CRect rectFrame;
    pFrame->GetWindowRect(rectFrame);
    ASSERT_TRUE(pList->Track(rectFrame.left + 20, rectFrame.top + 60, pFrame));
    const HWND hwndList = pList->GetSafeHwnd();
    EXPECT_TRUE(pList->ProcessKey('C'));  // without an owner control letters search
    EXPECT_EQ(pList->GetCurSel(), 4);

    CRect rectList;
    ::GetClientRect(hwndList, rectList);
    CPoint ptThird(rectList.Width() / 2, rectList.Height() * 5 / 10);  // the middle of five rows
    ::ClientToScreen(hwndList, &ptThird);
    ClickAt(ptThird);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndList); }));
    EXPECT_EQ(nChosen, 2);
    pFrame->DestroyWindow();
}
}  // namespace drop_down_list_test
