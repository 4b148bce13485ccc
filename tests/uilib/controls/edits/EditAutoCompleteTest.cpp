// The edit's auto-complete list: filled by the owner as the user types, shown under the edit,
// chosen with the mouse or the keys, and committed when the focus leaves with an item highlighted.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/edits/ZUVIEditCompletionSource.h"
#include "uilib/controls/edits/ZUVIEditDropDownList.h"

using namespace editstest;

namespace
{
constexpr UINT kAutoEditId = 102;
}  // namespace

// Completes from a fixed history, as an application's recent entries would.
class CHistorySource : public CZUVIEditCompletionSource
{
public:
    // Entries are tried in order and the first whose beginning equals the typed text wins; the
    // comparison is case-sensitive. "s" gives entry 0, while "sa" fails against "su" and gives
    // entry 1. Empty text is ruled out because it would match every entry. Without a match the
    // result is -1 and strCompleted stays untouched.
    int CompleteText(const CString& strTyped, CString& strCompleted) override
    {
        for (int i = 0; i < int(history.size()); ++i)
            if (!strTyped.IsEmpty() && history[size_t(i)].Left(strTyped.GetLength()) == strTyped)
            {
                strCompleted = history[size_t(i)];
                return i;
            }
        return -1;
    }
    // The order matters to the inline completion test: "s" must find the first entry and "sa" must
    // skip to the second.
    std::vector<CString> history{L"support@mail.test", L"sales@mail.test"};
};

class EditAutoCompleteTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        m_host.completions = {L"alice@mail.test", L"anna@mail.test", L"bob@mail.test"};
    }
    void TearDown() override
    {
        // The edit is a child of m_host, so its window goes before the base class tears down.
        m_edit.DestroyWindow();
        HostedTest::TearDown();
    }

    // dwStyle is added to the common styles. The edit takes the focus here because the tests then
    // send their keys to whichever window has it.
    void CreateEdit(DWORD dwStyle = 0)
    {
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | dwStyle,
                                    CRect(20, 20, 220, 44), &m_host, kAutoEditId));
        m_edit.SetFont(&ZUVIGlobalData.regularFont);
        m_edit.SetFocus();
        PumpFor(50);
    }

    // The result is empty both without a list and with a list of no items, so tests that need to
    // tell these apart check the list pointer themselves.
    std::vector<CString> Items()
    {
        std::vector<CString> items;
        if (CZUVIEditDropDownList* pList = m_edit.GetAutoCompleteList())
            for (int i = 0; i < pList->GetCount(); ++i)
            {
                CString strItem;
                pList->GetText(i, strItem);
                items.push_back(strItem);
            }
        return items;
    }
    CString Text()
    {
        CString strText;
        m_edit.GetWindowText(strText);
        return strText;
    }

    CZUVIEdit m_edit;
};

TEST_F(EditAutoCompleteTest, TypingAsksTheOwnerAndShowsItsAnswerUnderTheEdit)
{
    CreateEdit();
    Type(L"a");
    ASSERT_NE(m_edit.GetAutoCompleteList(), nullptr);
    EXPECT_EQ(Items(), (std::vector<CString>{L"alice@mail.test", L"anna@mail.test"}));
    CRect rectList, rectEdit;
    m_edit.GetAutoCompleteList()->GetWindowRect(rectList);
    m_edit.GetWindowRect(rectEdit);
    EXPECT_EQ(rectList.TopLeft(), CPoint(rectEdit.left, rectEdit.bottom));
    EXPECT_TRUE(m_edit.GetAutoCompleteList()->IsWindowVisible());
    // The list must not take the focus, or the next typed letter would miss the edit.
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());

    Type(L"l");
    EXPECT_EQ(Items(), (std::vector<CString>{L"alice@mail.test"}));

    // The same answer keeps the open list, highlight and all.
    CZUVIEditDropDownList* pList = m_edit.GetAutoCompleteList();
    // Down moves the highlight from nothing to row 0. "ali" still matches alice alone, so the
    // pointer and the selection must both survive the next letter.
    Key(VK_DOWN);
    Type(L"i");
    EXPECT_EQ(m_edit.GetAutoCompleteList(), pList);
    EXPECT_EQ(pList->GetCurSel(), 0);

    // "alix" matches nothing, which closes the list.
    Type(L"x");
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
}

TEST_F(EditAutoCompleteTest, ClickOnAnItemFillsTheEditWithoutReopeningTheList)
{
    CreateEdit();
    Type(L"a");
    CZUVIEditDropDownList* pList = m_edit.GetAutoCompleteList();
    ASSERT_NE(pList, nullptr);
    CRect rectList;
    pList->GetClientRect(rectList);
    pList->ClientToScreen(rectList);
    // The two matches fill the client area, so half its height is one row. One and a half rows
    // down is the middle of the second row, anna.
    const int nRowHeight = rectList.Height() / 2;
    // Taken before the click, so that a request caused by the list filling in the text would show
    // up.
    const size_t nRequests = m_host.completionRequests.size();

    Click(CPoint(rectList.left + 20, rectList.top + nRowHeight + nRowHeight / 2));
    EXPECT_EQ(Text(), L"anna@mail.test");
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
    EXPECT_EQ(m_host.completionRequests.size(), nRequests);
    int nStart = -1, nEnd = -1;
    m_edit.GetSel(nStart, nEnd);
    // The chosen text has 14 characters; equal start and end mean a caret behind it and no
    // selection.
    EXPECT_EQ(nStart, 14);
    EXPECT_EQ(nEnd, 14);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}

TEST_F(EditAutoCompleteTest, DownInAnEmptyEditOpensTheListAndEnterChooses)
{
    CreateEdit();
    Key(VK_DOWN);
    ASSERT_FALSE(m_host.completionRequests.empty());
    EXPECT_EQ(m_host.completionRequests.back(), L"");
    EXPECT_EQ(Items().size(), 3u);

    // The list opens with nothing highlighted, so these four keys go to rows 0, 1, 0 and 1.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_UP);
    Key(VK_DOWN);
    EXPECT_EQ(m_edit.GetAutoCompleteList()->GetCurSel(), 1);
    Key(VK_RETURN);
    EXPECT_EQ(Text(), L"anna@mail.test");
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
}

TEST_F(EditAutoCompleteTest, LeavingTheEditCommitsTheHighlightedItemAndEscapeOrClearingCloses)
{
    CreateEdit();
    Type(L"b");
    Key(VK_DOWN);
    m_host.SetFocus();
    PumpFor(50);
    EXPECT_EQ(Text(), L"bob@mail.test");
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);

    m_edit.SetFocus();
    // With everything selected, the next letter replaces the committed address instead of being
    // added to it.
    m_edit.SetSel(0, -1);
    Type(L"a");
    ASSERT_NE(m_edit.GetAutoCompleteList(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
    EXPECT_EQ(Text(), L"a");

    Type(L"n");
    ASSERT_NE(m_edit.GetAutoCompleteList(), nullptr);
    // Backspace on the full selection empties the edit. That closes the list, although Down in an
    // empty edit would open one.
    m_edit.SetSel(0, -1);
    Key(VK_BACK);
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
}

TEST_F(EditAutoCompleteTest, TwentyMatchesShowFifteenRowsWithAScrollBar)
{
    m_host.completions.clear();
    for (int i = 0; i < 20; ++i)
    {
        CString strItem;
        strItem.Format(L"user%02d@mail.test", i);
        m_host.completions.push_back(strItem);
    }
    CreateEdit();
    Type(L"u");
    CZUVIEditDropDownList* pList = m_edit.GetAutoCompleteList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 20);
    EXPECT_TRUE(pList->HasScrollBar());
    EXPECT_LE(pList->GetVisibleRows(), 15);
    EXPECT_GE(pList->GetVisibleRows(), 10);
    EXPECT_NE(pList->GetStyle() & WS_VSCROLL, 0u);

    // Its bottom edge drags up to two rows and no further.
    CRect rectList;
    pList->GetWindowRect(rectList);
    // The drag starts just inside the bottom edge and ends above the list's top, so only the
    // two-row minimum can stop the shrinking.
    Drag(CPoint(rectList.CenterPoint().x, rectList.bottom - 2), CPoint(rectList.CenterPoint().x, rectList.top - 40));
    ASSERT_EQ(m_edit.GetAutoCompleteList(), pList);
    EXPECT_EQ(pList->GetVisibleRows(), 2);
    // The text is still the typed "u": dragging the edge chose no item.
    EXPECT_EQ(m_edit.GetWindowTextLength(), 1);
}

TEST_F(EditAutoCompleteTest, MultiLineEditsAndSilentOwnersShowNoList)
{
    // The owner still has matches for "a" here, so it is the multi-line style that keeps the list
    // away.
    CreateEdit(ES_MULTILINE);
    Type(L"a");
    Key(VK_DOWN);
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
    // The same object gets a second window below, so the first must be gone before CreateEx.
    m_edit.DestroyWindow();

    m_host.completions.clear();
    CreateEdit();
    Type(L"a");
    Key(VK_DOWN);
    EXPECT_FALSE(m_host.completionRequests.empty());
    EXPECT_EQ(m_edit.GetAutoCompleteList(), nullptr);
}

TEST_F(EditAutoCompleteTest, InlineCompletionSelectsWhatItAddedAndLeavesDeletionsAlone)
{
    // With no answers from the owner, no drop-down list takes part and the changes come from the
    // source alone.
    m_host.completions.clear();
    CHistorySource source;
    ASSERT_TRUE(source.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 1, 1), &m_host, 0));
    CreateEdit();
    m_edit.SetCompletionSource(&source);

    Type(L"s");
    EXPECT_EQ(Text(), L"support@mail.test");
    int nStart = -1, nEnd = -1;
    m_edit.GetSel(nStart, nEnd);
    // One character was typed and the completed text has 17, so the selection from 1 to 17 is
    // exactly the added part.
    EXPECT_EQ(nStart, 1);
    EXPECT_EQ(nEnd, 17);

    // Typing over the selection completes again from the longer text.
    Type(L"a");
    EXPECT_EQ(Text(), L"sales@mail.test");
    m_edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 2);

    // Deleting the added part keeps what was typed.
    Key(VK_BACK);
    // "sa" still matches an entry, but completing after a deletion would put back what the user
    // had just removed.
    EXPECT_EQ(Text(), L"sa");
    Type(L"x");
    EXPECT_EQ(Text(), L"sax");
    source.DestroyWindow();
}
