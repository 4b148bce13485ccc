// The themed find and replace dialogs notify their owner of each request the user makes with real
// clicks and keys, and tell it when they go away.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/controls/dialogs/ZUVIFindReplaceDialogThemed.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

namespace
{
// The grid's side of the exchange: what it reads through the interface at each notification.
class FindDialogOwner : public CWnd
{
public:
    // A copy of the dialog's state taken inside the notification, so the tests can compare
    // requests after the dialog has changed or deleted itself.
    struct Request
    {
        CString find;
        CString replace;
        DWORD flags;
        BOOL down;
    };

    // Not owned: the dialog deletes itself. The pointer must be set before the dialog can send
    // anything, because the find handler reads through it, and must be null once the dialog is
    // gone.
    CZUVIBaseFindDlg* m_pDialog = nullptr;
    std::vector<Request> m_requests;
    int m_closes = 0;

protected:
    afx_msg LRESULT OnFindReplace(WPARAM, LPARAM)
    {
        m_requests.push_back({m_pDialog->GetFindString(), m_pDialog->GetReplaceString(), m_pDialog->GetFlags(),
                              m_pDialog->SearchDown()});
        return 0;
    }
    afx_msg LRESULT OnCloseDialog(WPARAM, LPARAM)
    {
        ++m_closes;
        // The dialog is on its way out, so dropping the pointer here keeps TearDown from calling
        // into a deleted object.
        m_pDialog = nullptr;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FindDialogOwner, CWnd)
ON_REGISTERED_MESSAGE(ZUVI_DIALOG_FINDREPLACE_MSG, &FindDialogOwner::OnFindReplace)
ON_REGISTERED_MESSAGE(RUVO_CLOSEFINDREPLACEDLG, &FindDialogOwner::OnCloseDialog)
END_MESSAGE_MAP()

class DialogFindReplace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 60),
                                     nullptr, 0));
    }
    void TearDown() override
    {
        // Still set only when a test left its dialog open. The dialog goes first, while the owner
        // it reports to still exists.
        if (m_owner.m_pDialog != nullptr)
            m_owner.m_pDialog->DestroyDialog();
        m_owner.DestroyWindow();
    }

    CZUVIFindReplaceDialogThemed* Open(BOOL bFindOnly, LPCTSTR lpszFind, DWORD dwFlags)
    {
        auto* pDialog = new CZUVIFindReplaceDialogThemed;
        // Stored before Create, since a refused dialog says goodbye and deletes itself during that
        // call. Storing it afterwards would put a dangling pointer back over the null set by the
        // handler.
        m_owner.m_pDialog = pDialog;
        // A dialog that could not be made has deleted itself.
        if (!pDialog->Create(bFindOnly, lpszFind, nullptr, dwFlags, &m_owner))
            return nullptr;
        BringToFront(pDialog->GetSafeHwnd());
        return pDialog;
    }

    HWND Item(CZUVIFindReplaceDialogThemed* pDialog, int nID) const
    {
        return ::GetDlgItem(pDialog->GetSafeHwnd(), nID);
    }

    FindDialogOwner m_owner;
};
}  // namespace

TEST_F(DialogFindReplace, ReplaceRequestsReachTheOwnerAlwaysSearchingDown)
{
    CZUVIFindReplaceDialogThemed* pDialog = Open(FALSE, L"", FR_MATCHCASE);
    ASSERT_NE(pDialog, nullptr);
    // The flags describe a request, so they are zero until one is made, even though the dialog was
    // opened with FR_MATCHCASE.
    EXPECT_EQ(pDialog->GetFlags(), 0u);
    EXPECT_TRUE(pDialog->SearchDown());
    for (int nID : {IDC_ZUVI_DIRECTION_GROUP, IDC_ZUVI_DIRECTION_UP, IDC_ZUVI_DIRECTION_DOWN})
    {
        EXPECT_FALSE(::IsWindowVisible(Item(pDialog, nID))) << nID;
        EXPECT_FALSE(::IsWindowEnabled(Item(pDialog, nID))) << nID;
    }
    // An empty find text is a request like any other in the replace dialog.
    EXPECT_TRUE(::IsWindowEnabled(Item(pDialog, IDOK)));

    ::SetFocus(Item(pDialog, IDC_ZUVI_FIND_TEXT));
    // These are virtual key codes sent without Shift, so the text arrives in lower case, as "ab".
    SendKeys({'A', 'B'});
    ::SetFocus(Item(pDialog, IDC_ZUVI_REPLACE_TEXT));
    SendKeys({'C'});
    ClickWindow(Item(pDialog, IDC_ZUVI_REPLACE_ALL));
    ASSERT_EQ(m_owner.m_requests.size(), 1u);
    EXPECT_EQ(m_owner.m_requests[0].find, CString(L"ab"));
    EXPECT_EQ(m_owner.m_requests[0].replace, CString(L"c"));
    // FR_DOWN is present although the dialog was opened without it, because replacing has no
    // upward search. FR_MATCHCASE comes from the opening flags.
    EXPECT_EQ(m_owner.m_requests[0].flags, DWORD(FR_REPLACEALL | FR_MATCHCASE | FR_DOWN));

    // The box was ticked by the opening flags, so this click clears it and the next request lacks
    // FR_MATCHCASE.
    ClickWindow(Item(pDialog, IDC_ZUVI_MATCH_CASE));
    ClickWindow(Item(pDialog, IDC_ZUVI_REPLACE));
    ASSERT_EQ(m_owner.m_requests.size(), 2u);
    EXPECT_EQ(m_owner.m_requests[1].flags, DWORD(FR_REPLACE | FR_DOWN));
    EXPECT_TRUE(::IsWindow(pDialog->GetSafeHwnd()));
}

TEST_F(DialogFindReplace, FindNeedsATextAndEscapeTellsTheOwnerItWentAway)
{
    // The two flags act differently: FR_HIDEMATCHCASE removes its box from view, while
    // FR_NOWHOLEWORD leaves its box visible but disabled.
    CZUVIFindReplaceDialogThemed* pDialog = Open(TRUE, L"", FR_HIDEMATCHCASE | FR_NOWHOLEWORD);
    ASSERT_NE(pDialog, nullptr);
    const HWND findNext = Item(pDialog, IDOK);
    EXPECT_FALSE(::IsWindowEnabled(findNext));
    EXPECT_FALSE(::IsWindowVisible(Item(pDialog, IDC_ZUVI_MATCH_CASE)));
    EXPECT_TRUE(::IsWindowVisible(Item(pDialog, IDC_ZUVI_MATCH_WHOLE_WORD)));
    EXPECT_FALSE(::IsWindowEnabled(Item(pDialog, IDC_ZUVI_MATCH_WHOLE_WORD)));
    EXPECT_TRUE(::IsWindowVisible(Item(pDialog, IDC_ZUVI_DIRECTION_UP)));

    ::SetFocus(Item(pDialog, IDC_ZUVI_FIND_TEXT));
    SendKeys({'X'});
    EXPECT_TRUE(::IsWindowEnabled(findNext));
    SendKeys({VK_BACK});
    EXPECT_FALSE(::IsWindowEnabled(findNext));
    SendKeys({'Y', VK_RETURN});
    ASSERT_EQ(m_owner.m_requests.size(), 1u);
    EXPECT_EQ(m_owner.m_requests[0].find, CString(L"y"));
    // Opened without FR_DOWN, the find dialog searches upwards, so the request carries FR_FINDNEXT
    // alone.
    EXPECT_EQ(m_owner.m_requests[0].flags, DWORD(FR_FINDNEXT));
    EXPECT_FALSE(m_owner.m_requests[0].down);

    // The handle is kept because Escape ends in the dialog deleting itself, after which pDialog
    // may not be used.
    const HWND hWnd = pDialog->GetSafeHwnd();
    SendKeys({VK_ESCAPE});
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(m_owner.m_closes, 1);
}

TEST_F(DialogFindReplace, ClosingThroughTheInterfaceSendsNoGoodbye)
{
    CZUVIFindReplaceDialogThemed* pDialog = Open(TRUE, L"text", FR_DOWN);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(::IsWindowEnabled(Item(pDialog, IDOK)));
    const HWND hWnd = pDialog->GetSafeHwnd();
    pDialog->CloseDialog();
    // Closing this way does not notify the owner, so the caller has to forget the pointer itself;
    // otherwise TearDown would use a deleted dialog.
    m_owner.m_pDialog = nullptr;
    EXPECT_TRUE(PumpUntil([hWnd] { return !::IsWindow(hWnd); }));
    EXPECT_EQ(m_owner.m_closes, 0);
}

// Refused early or late, the dialog ends exactly once by itself (its goodbye reaches the owner once)
// and leaves nothing behind; the owner never deletes it.
TEST_F(DialogFindReplace, ADialogThatCannotOpenEndsOnceByItself)
{
    for (const bool bAfterLibrary : {false, true})
    {
        m_owner.m_closes = 0;
        const size_t nHeapBytes = HeapBytesInUse();
        {
            // The refusal lasts only for this inner block, so it is gone before the heap is
            // measured and before the last Open, which has to succeed.
            CreationRefusal refusal([](const CREATESTRUCTW&) { return true; }, bAfterLibrary);
            auto* pDialog = new CZUVIFindReplaceDialogThemed;
            m_owner.m_pDialog = pDialog;
            EXPECT_FALSE(pDialog->Create(TRUE, L"text", nullptr, FR_DOWN, &m_owner)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_EQ(m_owner.m_closes, 1) << bAfterLibrary;
        EXPECT_EQ(m_owner.m_pDialog, nullptr) << bAfterLibrary;
        // The 128 bytes are slack for small unrelated allocations; the heap may not grow beyond
        // that over the whole attempt.
        EXPECT_LT(HeapBytesInUse(), nHeapBytes + 128) << bAfterLibrary;
    }
    EXPECT_NE(Open(TRUE, L"text", FR_DOWN), nullptr);
}
