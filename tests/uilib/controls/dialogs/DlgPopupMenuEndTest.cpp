// The dialog a menu button drops down, of the class the application chose, ends exactly once whether
// or not that class deletes itself with its window: when its menu closes, and when the dialog's
// window cannot be made (early or late in its creation); nothing touches it afterwards.
#include "uilib/controls/buttons/ZUVIMenuButton.h"
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PickTextDialog.h"

using namespace editstest;

namespace dlg_popup_menu_end_test
{
// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CWatchedPickDialog : public PickTextDialog
{
    DECLARE_DYNCREATE(CWatchedPickDialog)
public:
    CWatchedPickDialog() { ++s_nAlive; }
    ~CWatchedPickDialog() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CWatchedPickDialog, PickTextDialog)

class CSelfEndingPickDialog : public CWatchedPickDialog
{
    DECLARE_DYNCREATE(CSelfEndingPickDialog)
protected:
    void PostNcDestroy() override
    {
        CWatchedPickDialog::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfEndingPickDialog, CWatchedPickDialog)

bool IsDialogWindow(const CREATESTRUCTW& cs)
{
    return IS_INTRESOURCE(cs.lpszClass) ? LOWORD(ULONG_PTR(cs.lpszClass)) == 0x8002
                                        : wcscmp(cs.lpszClass, L"#32770") == 0;
}

CRuntimeClass* const kDialogClasses[] = {RUNTIME_CLASS(CWatchedPickDialog), RUNTIME_CLASS(CSelfEndingPickDialog)};

class DlgPopupMenuEnd : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        ASSERT_TRUE(
            m_button.Create(L"Pick", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 180, 50), &m_host, 1235));
    }
    void TearDown() override
    {
        m_button.DestroyWindow();
        HostedTest::TearDown();
        EXPECT_EQ(CWatchedPickDialog::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    // The menu deletes itself with its window, or when its creation fails.
    HWND OpenMenu(CRuntimeClass* pDialogClass)
    {
        auto* pMenu = new CZUVIDlgPopupMenu(&m_button, pDialogClass, PickTextDialog::kTemplateId);
        CRect rect;
        m_button.GetWindowRect(rect);
        return pMenu->Create(&m_button, rect.left, rect.bottom, nullptr) ? pMenu->GetSafeHwnd() : nullptr;
    }

    FreedMemoryWatch m_watch;
    CZUVIMenuButton m_button;
};

TEST_F(DlgPopupMenuEnd, TheDialogEndsOnceWhenItsMenuCloses)
{
    for (CRuntimeClass* pClass : kDialogClasses)
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        const HWND hMenu = OpenMenu(pClass);
        ASSERT_NE(hMenu, nullptr);
        EXPECT_EQ(CWatchedPickDialog::s_nAlive, 1);
        ::DestroyWindow(hMenu);
        PumpFor(50);
        EXPECT_EQ(CWatchedPickDialog::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }
}

TEST_F(DlgPopupMenuEnd, ADialogWhoseWindowCannotBeMadeEndsOnce)
{
    for (CRuntimeClass* pClass : kDialogClasses)
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " refused late: " << bAfterLibrary);
            {
                CreationRefusal refusal(IsDialogWindow, bAfterLibrary);
                EXPECT_EQ(OpenMenu(pClass), nullptr);
                EXPECT_TRUE(refusal.Refused());
            }
            PumpFor(50);
            EXPECT_EQ(CWatchedPickDialog::s_nAlive, 0);
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace dlg_popup_menu_end_test
