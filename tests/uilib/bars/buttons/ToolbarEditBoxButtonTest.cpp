// Edit-box buttons: the archived contents under every version gate, and the contents of one command
// kept equal on two real toolbars with the owner told once per typed change.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <memory>
#include <vector>

namespace toolbar_edit_box_button_test
{
using Bytes = std::vector<BYTE>;
constexpr UINT kCommand = 4900;

// The archive must be closed before the file's length is read, or buffered data would be left out
// of the bytes.
Bytes StoreObject(const CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The file uses the parameter's buffer in place, so the bytes must live as long as the archive
// reading them. The returned pointer owns the button.
std::unique_ptr<CZUVIToolbarEditBoxButton> Load(Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<CZUVIToolbarEditBoxButton>(
        static_cast<CZUVIToolbarEditBoxButton*>(ar.ReadObject(RUNTIME_CLASS(CZUVIToolbarEditBoxButton))));
}

// Stands in for the toolbar's routing of hosted-control notifications: the button decides, and an
// accepted notification goes on to the owner, recorded here.
class CRoutingToolBar : public CZUVIToolBar
{
public:
    // Notification codes the buttons accepted, in order of arrival.
    std::vector<UINT> forwarded;

protected:
    // For a control notification lParam is the control's window and the high word of wParam its
    // code. A menu or accelerator command has no window, so the loop is skipped. A notification
    // that no button accepts goes to the base class and is not recorded.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
        for (int i = 0; hWndCtrl != nullptr && i < GetButtonCount(); ++i)
        {
            CZUVIToolbarButton* pButton = GetButton(i);
            if (pButton->GetHwnd() == hWndCtrl && pButton->OnControlNotify(HIWORD(wParam)))
            {
                forwarded.push_back(HIWORD(wParam));
                return TRUE;
            }
        }
        return CZUVIToolBar::OnCommand(wParam, lParam);
    }
};

TEST(ToolbarEditBoxButton, RecordReadsBackByteForByteUnderEveryVersion)
{
    CZUVIWorkspace workspace;
    struct Case
    {
        const char* name;
        int nMajor, nMinor;  // 6.40 is 0x60400, 6.41 is 0x60410, 6.72 is 0x60720
        BOOL bMenuId, bCalculator, bPrompt;
    };
    // The flags do not simply grow with the version: 6.72 keeps the menu id and the calculator
    // flag, 7.0 keeps neither, and 21.0 keeps both and the prompt. The 7.0 row therefore guards a
    // gap that a plain minimum-version check would miss.
    const Case cases[] = {
        {"no workspace version", -1, -1, FALSE, FALSE, FALSE},
        {"before the context menu id", 6, 40, FALSE, FALSE, FALSE},
        {"with the context menu id", 6, 41, TRUE, FALSE, FALSE},
        {"with the calculator flag", 6, 72, TRUE, TRUE, FALSE},
        {"exactly 0x70000", 7, 0, FALSE, FALSE, FALSE},
        {"with the prompt", 21, 0, TRUE, TRUE, TRUE},
    };
    CZUVIToolbarEditBoxButton edit(kCommand, -1, ES_AUTOHSCROLL, 140);
    // No window exists in this test, so the button itself has to hold the text for the record.
    edit.SetContents(L"kept without a window");
    edit.SetContextMenuID(700);
    edit.EnableCalculator(TRUE);
    edit.SetPrompt(L"Search", RGB(9, 8, 7));
    for (const Case& c : cases)
    {
        workspace.m_nSavedVersionMajor = c.nMajor;
        workspace.m_nSavedVersionMinor = c.nMinor;
        const Bytes stored = StoreObject(edit);
        const auto pLoaded = Load(stored);
        ASSERT_NE(pLoaded, nullptr) << c.name;
        EXPECT_EQ(pLoaded->GetContents(), L"kept without a window") << c.name;
        EXPECT_EQ(pLoaded->GetWidth(), 140) << c.name;
        // Equality with the flag works both ways: a value that should be dropped but comes back
        // fails the test too.
        EXPECT_EQ(pLoaded->GetContextMenuID() == 700, c.bMenuId) << c.name;
        EXPECT_EQ(pLoaded->IsCalculatorEnabled(), c.bCalculator) << c.name;
        EXPECT_EQ(pLoaded->GetPrompt() == L"Search", c.bPrompt) << c.name;
        // Storing the loaded button under the same version must give identical bytes, so a field
        // read wrongly shows even without a getter check.
        EXPECT_EQ(StoreObject(*pLoaded), stored) << c.name;
    }
}

class ToolbarEditBoxButtonHosted : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 340)));
        for (CRoutingToolBar& toolBar : m_toolBars)
        {
            ASSERT_TRUE(toolBar.Create(&m_frame));
            // Gives each bar an area that holds the button's rectangle, 4 to 154 across and 2 to
            // 24 down.
            toolBar.SetWindowPos(nullptr, 0, 0, 400, 30, SWP_NOZORDER | SWP_NOMOVE);
        }
        // Button i sits on bar i, and both carry the same command, which is what links them.
        for (int i = 0; i < 2; ++i)
        {
            m_edits[i] = new CZUVIToolbarEditBoxButton(kCommand, -1, ES_AUTOHSCROLL, 150);
            m_edits[i]->SetRect(CRect(4, 2, 154, 24));
            ASSERT_GE(m_toolBars[i].InsertButton(m_edits[i]), 0);
            m_edits[i]->OnShow(TRUE);
            // A fatal failure in SetUp keeps the test body from running, so EditText can use the
            // edit window without a null check.
            ASSERT_NE(m_edits[i]->GetEditBox(), nullptr);
        }
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // Reads the window's own text, while GetContents asks the button; the tests compare both to
    // catch the two drifting apart.
    CString EditText(int i)
    {
        CString strText;
        m_edits[i]->GetEditBox()->GetWindowText(strText);
        return strText;
    }

    barstest::CBarsTestFrame m_frame;
    CRoutingToolBar m_toolBars[2];
    CZUVIToolbarEditBoxButton* m_edits[2] = {};
};

TEST_F(ToolbarEditBoxButtonHosted, TypedTextReachesTheOtherButtonAndTheOwnerOncePerChange)
{
    BringToFront(m_frame.GetSafeHwnd());
    m_edits[0]->GetEditBox()->SetFocus();
    editstest::Type(L"ab");
    ASSERT_TRUE(PumpUntil([&] { return m_edits[0]->GetContents() == L"ab"; }, 3000));
    // No messages are pumped in between: once the first button has the full text, the copy must
    // have it as well.
    EXPECT_EQ(EditText(1), L"ab");
    EXPECT_EQ(m_edits[1]->GetContents(), L"ab");
    EXPECT_EQ(m_toolBars[0].forwarded.size(), 2u);  // one per typed character
    EXPECT_TRUE(m_toolBars[1].forwarded.empty());   // the copy changed silently
}

TEST_F(ToolbarEditBoxButtonHosted, ApplicationChangesReachTheOwnerWithoutTouchingCopies)
{
    m_edits[0]->SetContents(L"from the program");
    EXPECT_EQ(EditText(0), L"from the program");
    // One call counts as one change, however long the text is. The other button stays empty,
    // unlike after typing.
    EXPECT_EQ(m_toolBars[0].forwarded.size(), 1u);
    EXPECT_EQ(EditText(1), L"");

    // With TRUE as the second argument the edit window changes but no notification is forwarded.
    m_edits[1]->SetContents(L"copied", TRUE);
    EXPECT_EQ(EditText(1), L"copied");
    EXPECT_TRUE(m_toolBars[1].forwarded.empty());

    // The contents survive a change of parent: they are read back before the window goes.
    m_edits[1]->OnChangeParent(nullptr);
    EXPECT_EQ(m_edits[1]->GetEditBox(), nullptr);
    EXPECT_EQ(m_edits[1]->GetContents(), L"copied");
    // A new parent is followed by OnShow, as in SetUp, before the edit window is used again. The
    // text must come from what the button kept, since the earlier window is gone.
    m_edits[1]->OnChangeParent(&m_toolBars[1]);
    m_edits[1]->OnShow(TRUE);
    EXPECT_EQ(EditText(1), L"copied");
}
}  // namespace toolbar_edit_box_button_test
