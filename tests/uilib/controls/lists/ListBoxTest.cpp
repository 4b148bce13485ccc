// The library's list box as a real window: item records behind the application's item data,
// separators that neither mouse nor keyboard select, item clicks, and the prompt of an empty list.
#include "uilib/controls/lists/ZUVIListBox.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace listboxtest
{
constexpr UINT kListId = 330;

// Records the item clicks the list reports.
class CClickListBox : public CZUVIListBox
{
public:
    std::vector<int> clicks;
    // Only records; the base handler isn't called.
    void OnClickItem(int nIndex) override { clicks.push_back(nIndex); }
};
}  // namespace listboxtest

using namespace listboxtest;

class ListBoxTest : public HostedTest
{
protected:
    // The list is destroyed before the base class takes down the host that is its parent.
    void TearDown() override
    {
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        HostedTest::TearDown();
    }

    // A caller that passes its own style replaces both defaults, and leaving out LBS_HASSTRINGS
    // makes the list keep bare values.
    void CreateList(DWORD dwStyle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | dwStyle, CRect(10, 10, 210, 160),
                                  &m_host, kListId));
        PumpFor(30);
    }

    CPoint ItemPoint(int nIndex)
    {
        CRect rectItem;
        m_list.GetItemRect(nIndex, rectItem);
        CPoint point = rectItem.CenterPoint();
        m_list.ClientToScreen(&point);
        return point;
    }

    // Counts only the selection changes of this list; each matching command adds 1 through its
    // truth value.
    int SelChanges() const
    {
        int n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kListId && command.nCode == LBN_SELCHANGE;
        return n;
    }

    CClickListBox m_list;
};

TEST_F(ListBoxTest, ItemDataIsTheApplicationsNeverTheRecord)
{
    CreateList(LBS_OWNERDRAWFIXED);
    // The list has no strings, so 1234 is taken as the item's data and not as a pointer to text.
    const int nIndex = int(m_list.SendMessage(LB_ADDSTRING, 0, 1234));
    ASSERT_EQ(nIndex, 0);
    EXPECT_EQ(m_list.GetItemData(0), 1234u);
    m_list.SetItemData(0, 77);
    EXPECT_EQ(m_list.GetItemData(0), 77u);
    ASSERT_NE(m_list.LookupItemRecord(0), nullptr);
    // The state goes into the item's record, so the application's 77 must read back unchanged.
    m_list.EnableItem(0, FALSE);
    EXPECT_FALSE(m_list.IsItemEnabled(0));
    EXPECT_EQ(m_list.GetItemData(0), 77u);
    EXPECT_EQ(m_list.LookupItemRecord(5), nullptr);
    EXPECT_TRUE(m_list.IsItemEnabled(5)) << "no record answers the default";
    m_list.DeleteString(0);
    EXPECT_EQ(m_list.GetCount(), 0);
}

TEST_F(ListBoxTest, SeparatorsAreSkippedByMouseAndKeyboard)
{
    CreateList();
    // The order becomes Alpha 0, plain separator 1, Beta 2, caption Group 3.
    m_list.AddString(L"Alpha");
    EXPECT_EQ(m_list.AddSeparator(), 1);
    m_list.AddString(L"Beta");
    m_list.AddSeparator(L"Group");
    EXPECT_TRUE(m_list.IsPlainSeparator(1));
    EXPECT_TRUE(m_list.IsSeparator(3));
    EXPECT_FALSE(m_list.IsPlainSeparator(3));

    Click(ItemPoint(0));
    EXPECT_EQ(m_list.GetCurSel(), 0);
    Click(ItemPoint(1));
    EXPECT_EQ(m_list.GetCurSel(), 0) << "a click on a separator selects nothing";

    // Forgets the notices of the clicks, so that the count below belongs to the Down key.
    m_host.commands.clear();
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 2) << "Down skips the separator";
    EXPECT_GE(SelChanges(), 1);
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 2) << "nothing after the caption: the selection stays";
    Key(VK_UP);
    EXPECT_EQ(m_list.GetCurSel(), 0);

    // One item in front moves everything down by one: Alpha to 1 and the plain separator to 2.
    // Deleting it moves them back.
    m_list.InsertString(0, L"First");
    EXPECT_TRUE(m_list.IsPlainSeparator(2)) << "separators move with the items before them";
    EXPECT_FALSE(m_list.IsSeparator(1));
    m_list.DeleteString(0);
    EXPECT_TRUE(m_list.IsPlainSeparator(1));
}

// A sorted list puts a caption where its text sorts, before separators added earlier; every caption
// stays one as items come and go around it.
TEST_F(ListBoxTest, CaptionsOfASortedListStayCaptionsWhereverTheySort)
{
    CreateList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT);
    // Writes the list as one string, captions in brackets and a space after each entry, so a
    // single comparison checks both order and kind.
    const auto captions = [this]
    {
        CString all;
        for (int i = 0; i < m_list.GetCount(); ++i)
        {
            CString strText;
            m_list.GetText(i, strText);
            all += (m_list.IsSeparator(i) ? L"[" + strText + L"]" : strText) + L" ";
        }
        return all;
    };
    for (const wchar_t* psz : {L"d", L"f", L"b"})
        m_list.AddString(psz);
    // Each caption lands among items that already have records: [a] goes to the very front, before
    // [e] that was added earlier.
    for (const wchar_t* psz : {L"e", L"a", L"c"})
        m_list.AddSeparator(psz);
    EXPECT_EQ(captions(), L"[a] b [c] d [e] f ");
    // InsertString doesn't sort, so x stays at index 2, while AddString puts g where it sorts.
    m_list.InsertString(2, L"x");
    m_list.AddString(L"g");
    EXPECT_EQ(captions(), L"[a] b x [c] d [e] f g ");
    // Index 3 is [c] and index 0 is [a]. The higher one goes first, so neither number shifts
    // before it is used.
    m_list.DeleteString(3);
    m_list.DeleteString(0);
    EXPECT_EQ(captions(), L"b x d [e] f g ");
}

TEST_F(ListBoxTest, TheBoldItemStaysOnItsItemAsOthersComeAndGo)
{
    CreateList();
    for (LPCTSTR lpszItem : {L"Alpha", L"Beta", L"Gamma"})
        m_list.AddString(lpszItem);
    // Beta is followed through the changes: index 1, then 2 after the insertion, and 1 again once
    // First is gone.
    m_list.SetBoldItem(1);
    m_list.InsertString(0, L"First");
    EXPECT_EQ(m_list.GetBoldItem(), 2) << "an item inserted before it";
    m_list.AddString(L"Last");
    EXPECT_EQ(m_list.GetBoldItem(), 2) << "an item added after it";
    m_list.DeleteString(0);
    EXPECT_EQ(m_list.GetBoldItem(), 1) << "an item deleted before it";
    // The list is now Alpha, Beta, Gamma, Last, so index 2 is Gamma, behind the bold item.
    m_list.DeleteString(2);
    EXPECT_EQ(m_list.GetBoldItem(), 1) << "an item deleted after it";
    m_list.DeleteString(1);
    EXPECT_EQ(m_list.GetBoldItem(), -1) << "the bold item itself deleted";
}

TEST_F(ListBoxTest, ClickReportsOnlyWhenPressAndReleaseMeetOnOneItem)
{
    CreateList();
    for (const wchar_t* text : {L"One", L"Two", L"Three"})
        m_list.AddString(text);
    Click(ItemPoint(1));
    ASSERT_EQ(m_list.clicks.size(), 1u);
    EXPECT_EQ(m_list.clicks[0], 1);

    Press(ItemPoint(0));
    // The window is 150 high at most, so 200 pixels above the first item is outside the list.
    editstest::Release(CPoint(ItemPoint(0).x, ItemPoint(0).y - 200));
    EXPECT_EQ(m_list.clicks.size(), 1u);
}

TEST_F(ListBoxTest, EmptyListShowsItsPrompt)
{
    CreateList();
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rectClient;
    m_list.GetClientRect(rectClient);
    const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
    // A band 30 high from a third of the way down; starting at 2 keeps the border out of the
    // count.
    const CRect rectBand(2, rectClient.Height() / 3, rectClient.Width(), rectClient.Height() / 3 + 30);
    EXPECT_EQ(CountWindowPixels(m_list, rectBand, clrWindow), rectBand.Width() * rectBand.Height()) << "no prompt";

    m_list.SetPromptText(L"No addresses yet");
    m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // More than 20 pixels must differ from the window colour, so a few stray ones don't pass for
    // text.
    EXPECT_LT(CountWindowPixels(m_list, rectBand, clrWindow), rectBand.Width() * rectBand.Height() - 20);
}
