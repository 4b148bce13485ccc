// A themed dialog whose class deletes itself with its window and closes itself from its own
// OnInitDialog: its modal run reads nothing of it once it has gone.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/support/FreedMemoryWatch.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <gtest/gtest.h>

namespace
{
class CClosingDialog : public CZUVIDialog
{
public:
    explicit CClosingDialog(int* pEnded) : m_pEnded(pEnded) {}
    ~CClosingDialog() override { ++*m_pEnded; }

    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }

    BOOL OnInitDialog() override
    {
        CZUVIDialog::OnInitDialog();
        EndDialog(IDCANCEL);
        return TRUE;
    }

protected:
    void PostNcDestroy() override { delete this; }

private:
    int* m_pEnded;
};

TEST(DialogLifetime, AThemedDialogThatEndsItselfIsNotTouchedAfterItsModalRun)
{
    DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 200, 120);
    builder.Item(L"BUTTON", L"b", 1001, BS_PUSHBUTTON, 0, 0, 10, 10);
    FreedMemoryWatch watch;
    int nEnded = 0;
    auto* pDialog = new CClosingDialog(&nEnded);
    pDialog->InitModalIndirect(builder.Get());
    EXPECT_EQ(pDialog->DoModal(), IDCANCEL);
    EXPECT_EQ(nEnded, 1);
    EXPECT_EQ(watch.Touches(), 0);
}
}  // namespace
