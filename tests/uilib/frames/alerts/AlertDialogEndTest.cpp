// The alert's dialog, of the class the application chose, ends exactly once whether or not that class
// deletes itself with its window: when the alert closes, and when the dialog's window cannot be made
// (early or late in its creation); nothing touches it afterwards.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/frames/FramesTestResources.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"

#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <gtest/gtest.h>

namespace alert_dialog_end_test
{
// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CWatchedAlertDialog : public CZUVIPopupDlg
{
    DECLARE_DYNCREATE(CWatchedAlertDialog)
public:
    CWatchedAlertDialog() { ++s_nAlive; }
    ~CWatchedAlertDialog() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CWatchedAlertDialog, CZUVIPopupDlg)

class CSelfEndingAlertDialog : public CWatchedAlertDialog
{
    DECLARE_DYNCREATE(CSelfEndingAlertDialog)
protected:
    void PostNcDestroy() override
    {
        CWatchedAlertDialog::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfEndingAlertDialog, CWatchedAlertDialog)

// The alert itself is a pop-up: its first child is the dialog.
bool IsChildWindow(const CREATESTRUCTW& cs)
{
    return (cs.style & WS_CHILD) != 0;
}

class AlertDialogEnd : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_owner.CreateFrame(CRect(40, 40, 440, 340))); }

    void TearDown() override
    {
        m_owner.DestroyWindow();
        EXPECT_EQ(CWatchedAlertDialog::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    // The alert deletes itself with its window, or when its creation fails.
    BOOL ShowAlert(CRuntimeClass* pDialogClass)
    {
        auto* pAlert = new CZUVIPopupWindow;
        const BOOL bShown =
            pAlert->CreateFromTemplate(&m_owner, IDD_FRAMES_TEST_FORM, nullptr, CPoint(-1, -1), pDialogClass);
        m_hAlert = bShown ? pAlert->GetSafeHwnd() : nullptr;
        return bShown;
    }

    FreedMemoryWatch m_watch;
    barstest::CBarsTestFrame m_owner;
    HWND m_hAlert = nullptr;
};

CRuntimeClass* const kDialogClasses[] = {RUNTIME_CLASS(CWatchedAlertDialog), RUNTIME_CLASS(CSelfEndingAlertDialog)};

TEST_F(AlertDialogEnd, TheDialogEndsOnceWhenTheAlertCloses)
{
    for (CRuntimeClass* pClass : kDialogClasses)
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        ASSERT_TRUE(ShowAlert(pClass));
        EXPECT_EQ(CWatchedAlertDialog::s_nAlive, 1);
        ::DestroyWindow(m_hAlert);
        editstest::PumpFor(50);
        EXPECT_EQ(CWatchedAlertDialog::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }
}

TEST_F(AlertDialogEnd, ADialogWhoseWindowCannotBeMadeEndsOnce)
{
    for (CRuntimeClass* pClass : kDialogClasses)
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " refused late: " << bAfterLibrary);
            {
                CreationRefusal refusal(IsChildWindow, bAfterLibrary);
                EXPECT_FALSE(ShowAlert(pClass));
                EXPECT_TRUE(refusal.Refused());
            }
            editstest::PumpFor(50);
            EXPECT_EQ(CWatchedAlertDialog::s_nAlive, 0);
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace alert_dialog_end_test
