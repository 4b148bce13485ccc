// The quick access toolbar's commands and place go to the registry with the ribbon's state and come
// back into a freshly made ribbon; a damaged command list is refused whole.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include <memory>

namespace qat_state_test
{
using namespace ribbontest;

// Sends the quick access toolbar's command ids through the registry and back, and plants hand-made
// binary values for the ribbon to refuse or filter. Each test fills the toolbar, calls SaveState
// and then either rebuilds the frame or overwrites the saved value before calling LoadState. The
// fixture reads and writes that value with plain registry calls, so the stored bytes are compared
// with Archive and not with the ribbon's own reading of them. The application object outlives each
// frame, so a reopened ribbon works under the same registry root.
constexpr LPCTSTR kProfile = L"RibbonQATState";
constexpr LPCTSTR kCommandsValue = L"QuickAccessToolbarCommands";
constexpr UINT kMissingCommand = 0x8777;

class QATStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = std::make_unique<CRibbonTestFrame>();
        ASSERT_TRUE(m_pFrame->CreateRibbonFrame());
    }
    void TearDown() override { DestroyFrame(); }

    void DestroyFrame()
    {
        // Runs from Reopen and again from TearDown. The handle check covers a frame whose window
        // was never created or is already gone, and the window is destroyed before its object.
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
    }

    // A new frame and ribbon, as the next run of the program makes them.
    void Reopen()
    {
        DestroyFrame();
        m_pFrame = std::make_unique<CRibbonTestFrame>();
        ASSERT_TRUE(m_pFrame->CreateRibbonFrame());
    }

    CZUVIRibbonBar& Bar() { return m_pFrame->Ribbon(); }

    std::vector<UINT> Commands()
    {
        std::vector<UINT> commands;
        Bar().GetQuickAccessCommands(commands);
        return commands;
    }

    // Needs a live bar, since the bar's control id ends the key name.
    CString BarKey()
    {
        CString key;
        key.Format(L"%s\\ZUVIRibbons\\RUZRibbonBar-%d", static_cast<LPCTSTR>(m_app.RootKey()), Bar().GetDlgCtrlID());
        return key;
    }

    std::vector<BYTE> ReadCommandsValue()
    {
        // The first call has no buffer and fetches the size alone. A missing value or one of
        // another type gives an empty vector, which still differs from a saved empty list of two
        // zero bytes.
        DWORD nBytes = 0;
        if (::RegGetValueW(HKEY_CURRENT_USER, BarKey(), kCommandsValue, RRF_RT_REG_BINARY, nullptr, nullptr, &nBytes) !=
            ERROR_SUCCESS)
            return {};
        std::vector<BYTE> data(nBytes);
        ::RegGetValueW(HKEY_CURRENT_USER, BarKey(), kCommandsValue, RRF_RT_REG_BINARY, nullptr, data.data(), &nBytes);
        return data;
    }

    void WriteCommandsValue(const std::vector<BYTE>& data)
    {
        HKEY hKey = nullptr;
        // Opens the key if SaveState has already made it and creates it otherwise.
        ASSERT_EQ(ERROR_SUCCESS,
                  ::RegCreateKeyExW(HKEY_CURRENT_USER, BarKey(), 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr));
        ::RegSetValueExW(hKey, kCommandsValue, 0, REG_BINARY, data.data(), DWORD(data.size()));
        ::RegCloseKey(hKey);
    }

    // Declared before the frame, so it is constructed first and destroyed last.
    framestest::CFramesTestApp m_app{kProfile};
    std::unique_ptr<CRibbonTestFrame> m_pFrame;
};

// The archive form of a list of ids: a 16-bit count, then each id as four little-endian bytes.
std::vector<BYTE> Archive(const std::vector<UINT>& ids, UINT nCount)
{
    // The count is passed apart from the ids so that a test can make the two disagree. 2000 is
    // 0x07D0 and is stored as D0 07.
    std::vector<BYTE> data = {BYTE(nCount & 0xFF), BYTE(nCount >> 8)};
    for (const UINT id : ids)
        for (int i = 0; i < 4; i++)
            data.push_back(BYTE((id >> (8 * i)) & 0xFF));
    return data;
}

TEST_F(QATStateTest, CommandsAndPlaceComeBackIntoANewRibbon)
{
    Bar().SetQuickAccessCommands({kCmdCut, 0, kCmdBold});
    Bar().SetQuickAccessToolbarOnTop(FALSE);
    ASSERT_TRUE(Bar().SaveState());
    EXPECT_EQ(Archive({kCmdCut, 0, kCmdBold}, 3), ReadCommandsValue()) << "the ids in toolbar order, 0 a separator";

    Reopen();
    // A different list goes in first, so the expected commands can come only from the load.
    Bar().SetQuickAccessCommands({kCmdCopy});
    ASSERT_TRUE(Bar().LoadState());
    EXPECT_EQ((std::vector<UINT>{kCmdCut, 0, kCmdBold}), Commands());
    EXPECT_FALSE(Bar().IsQuickAccessToolbarOnTop());
    // The restored copies stand below the ribbon and are laid out there.
    CZUVIRibbonQuickAccessToolbar& qat = Bar().GetQuickAccessToolbar();
    EXPECT_FALSE(qat.GetButton(0)->GetRect().IsRectEmpty());
    EXPECT_GT(qat.GetRect().top, Bar().GetActiveCategory()->GetRect().top);
}

TEST_F(QATStateTest, AnEmptyToolbarIsSavedAndEmptiesTheToolbarOnLoad)
{
    Bar().SetQuickAccessCommands({});
    ASSERT_TRUE(Bar().SaveState());
    EXPECT_EQ(Archive({}, 0), ReadCommandsValue());

    Reopen();
    Bar().SetQuickAccessCommands({kCmdCut, kCmdCopy});
    ASSERT_TRUE(Bar().LoadState());
    EXPECT_TRUE(Commands().empty());
    EXPECT_NE(nullptr, Bar().GetQuickAccessToolbar().GetCustomizeButton()) << "the customize button stays";
}

TEST_F(QATStateTest, IdsThatNoElementAnswersAreDropped)
{
    Bar().SetQuickAccessCommands({});
    ASSERT_TRUE(Bar().SaveState());
    // The known id stands behind the unknown one, which shows that dropping an id does not end the
    // reading.
    WriteCommandsValue(Archive({kMissingCommand, kCmdCut}, 2));
    ASSERT_TRUE(Bar().LoadState());
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
}

TEST_F(QATStateTest, DamagedListsLeaveTheDefaultsInPlace)
{
    std::vector<UINT> tooMany(2000, kCmdCut);
    std::vector<BYTE> truncated = Archive({kCmdCut, kCmdBold}, 2);
    // Two ids take 2 + 8 = 10 bytes; without the last one the second id has three bytes left.
    truncated.pop_back();
    struct Case
    {
        const char* what;
        std::vector<BYTE> data;
    };
    const std::vector<Case> cases = {
        {"more ids than any toolbar holds", Archive(tooMany, 2000)},
        {"truncated id", truncated},
        {"count without ids", Archive({}, 5)},
        {"no count at all", {1}},
        {"an id of the ribbon's own menu", Archive({kCmdCut, UINT(-105)}, 2)},
    };
    CZUVIRibbonQATDefaults defaults;
    defaults.Add(kCmdCopy);
    defaults.Add(kCmdBold);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each round starts again from the defaults and a good saved state, so the planted list is
        // the one damaged value and no earlier case affects the result.
        Bar().SetQuickAccessDefaults(defaults);
        ASSERT_TRUE(Bar().SaveState());
        WriteCommandsValue(c.data);
        EXPECT_FALSE(Bar().LoadState());
        EXPECT_EQ((std::vector<UINT>{kCmdCopy, kCmdBold}), Commands());
    }
}

}  // namespace qat_state_test
