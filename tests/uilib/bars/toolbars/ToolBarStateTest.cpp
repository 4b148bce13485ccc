// The toolbar's registry state under Wine: the button archive written and read back byte for byte,
// damaged archives refused whole, and the merge with default buttons that changed between versions.
#include "tests/uilib/bars/BarsTestResources.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

#include <functional>

namespace tool_bar_state_test
{
using barstest::CBarsTestFrame;

// Lies under kBaseKey, so deleting that tree removes it too. The trailing backslash matters
// because the bar's key name is appended directly.
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\ToolBarState\\";
constexpr LPCTSTR kBaseKey = L"Software\\DapplinTests";
// 0xE800 is 59392 in decimal, the number that ends the key name in the two helpers below.
constexpr UINT kBarID = 0xE800;

// Returns an empty vector when the value is missing, so callers check for that before they use the
// bytes.
std::vector<BYTE> ReadButtonsValue()
{
    const CString key = CString(kProfile) + L"RUZToolBar-59392";
    DWORD nBytes = 0;
    // With no buffer the call reports just the size, which then sizes the vector for the second
    // call.
    if (::RegGetValueW(HKEY_CURRENT_USER, key, L"Buttons", RRF_RT_REG_BINARY, nullptr, nullptr, &nBytes) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValueW(HKEY_CURRENT_USER, key, L"Buttons", RRF_RT_REG_BINARY, nullptr, bytes.data(), &nBytes);
    return bytes;
}

// Replaces the Buttons value alone; anything else under the bar's key stays as SaveState left it.
void WriteButtonsValue(const std::vector<BYTE>& bytes)
{
    const CString key = CString(kProfile) + L"RUZToolBar-59392";
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Buttons", REG_BINARY, bytes.data(), DWORD(bytes.size()));
}

// An archive written by hand: the base bar record, then whatever the test writes.
std::vector<BYTE> Archive(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Two 4-byte values, so the button count that follows starts at offset 8.
        ar << DWORD(CZUVIBaseControlBar::AlignTop) << BOOL(TRUE);
        write(ar);
        ar.Close();
    }
    // The length is right only after Close has flushed the archive's buffer into the file.
    const UINT nBytes = UINT(file.GetLength());
    // Detach hands the memory block to the caller, so it is copied and then released with free,
    // not delete.
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nBytes);
    free(pData);
    return bytes;
}

// Both bars have the same ID and resource and so share one registry key: what m_bar saves, m_other
// loads, as a new bar would in the next run of a program. Each starts with 101, 102, a separator,
// 103 and 104.
class ToolBarStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
        m_pFrame = new CBarsTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 360)));
        for (CZUVIToolBar* pBar : {&m_bar, &m_other})
        {
            ASSERT_TRUE(pBar->Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, kBarID));
            ASSERT_TRUE(pBar->LoadToolBar(IDR_BARS_TEST_TOOLBAR));
        }
    }

    void TearDown() override
    {
        for (CZUVIToolBar* pBar : {&m_bar, &m_other})
            pBar->DestroyWindow();
        m_pFrame->DestroyWindow();
        // Image sets, default images and default sizes are static and LoadToolBar changes them, so
        // they are reset here to keep one test from affecting the next.
        for (int role = 0; role < CZUVIToolBar::ImageRoleCount; ++role)
            CZUVIToolBar::GetSharedImages(CZUVIToolBar::ImageRole(role)).Clear();
        CZUVIToolBar::ResetDefaultImages();
        CZUVIToolBar::SetDefaultSizes(CSize(23, 22), CSize(16, 15));
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
    }

    // A separator shows up as 0 in the result.
    static std::vector<UINT> Commands(const CZUVIToolBar& bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            ids.push_back(bar.GetButtonCommand(i));
        return ids;
    }

    // Changes the current buttons but not the defaults taken from the resource, which the merge
    // test relies on.
    static void SetCommands(CZUVIToolBar& bar, const std::vector<UINT>& ids)
    {
        bar.RemoveAllButtons();
        for (UINT nID : ids)
            bar.InsertButtonCopy(CZUVIToolbarButton(nID, -1, nullptr, FALSE, TRUE));
    }

    CBarsTestFrame* m_pFrame = nullptr;
    CZUVIToolBar m_bar;
    CZUVIToolBar m_other;
};

TEST_F(ToolBarStateTest, SavedButtonsComeBackAndSaveAgainByteForByte)
{
    // Index 4 is command 104, so the saved bar differs from the one the resource gives.
    m_bar.RemoveButton(4);
    m_bar.SetButtonText(0, L"&Open");
    m_bar.SetWindowText(L"Standard");
    ASSERT_TRUE(m_bar.SaveState(kProfile));
    const std::vector<BYTE> saved = ReadButtonsValue();
    ASSERT_FALSE(saved.empty());

    m_other.LoadState(kProfile, -1, kBarID);
    EXPECT_EQ(Commands(m_other), (std::vector<UINT>{101, 102, 0, 103}));
    EXPECT_EQ(m_other.GetButtonText(0), L"&Open");
    CString strCaption;
    m_other.GetWindowText(strCaption);
    EXPECT_EQ(strCaption, L"Standard");

    ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
    // The key was deleted first, so the bytes compared next can only come from this second save.
    ASSERT_TRUE(m_other.SaveState(kProfile));
    EXPECT_EQ(ReadButtonsValue(), saved);
}

// A menu button that takes sub-menus directly: window menus stop nesting before the archive's bound.
class CNestingMenuButton : public CZUVIToolbarMenuButton
{
public:
    using CZUVIToolbarMenuButton::CZUVIToolbarMenuButton;
    void AddChild(CZUVIToolbarMenuButton* pChild) { m_listCommands.AddTail(pChild); }
};

// A menu nested deeper than a load takes is not saved: the buttons stored before stay.
TEST_F(ToolBarStateTest, ButtonsALoadWouldRefuseAreNotSaved)
{
    ASSERT_TRUE(m_bar.SaveState(kProfile));
    const std::vector<BYTE> saved = ReadButtonsValue();
    auto* pTop = new CNestingMenuButton(0, nullptr, -1, L"Deep");
    CNestingMenuButton* pLevel = pTop;
    // Each pass hangs one menu under the last, giving a chain of 40 below pTop. Only pTop itself
    // goes into the bar.
    for (int nLevel = 0; nLevel < 40; ++nLevel)
    {
        auto* pChild = new CNestingMenuButton(0, nullptr, -1, L"Sub");
        pLevel->AddChild(pChild);
        pLevel = pChild;
    }
    m_bar.InsertButton(pTop);
    EXPECT_FALSE(m_bar.SaveState(kProfile));
    EXPECT_EQ(ReadButtonsValue(), saved);
}

TEST_F(ToolBarStateTest, CheckedAndPressedStatesAreNotRestored)
{
    m_bar.SetButtonStyle(0, CZUVIToolbarButton::StateChecked);
    m_bar.SetButtonStyle(1, CZUVIToolbarButton::StatePressed);
    ASSERT_TRUE(m_bar.SaveState(kProfile));
    m_other.LoadState(kProfile, -1, kBarID);
    // Compared with 0 and not with a mask, so no other style bit may come back either.
    EXPECT_EQ(m_other.GetButtonStyle(0), 0u);
    EXPECT_EQ(m_other.GetButtonStyle(1), 0u);
}

TEST_F(ToolBarStateTest, DamagedArchivesAreRefusedWhole)
{
    ASSERT_TRUE(m_bar.SaveState(kProfile));
    const std::vector<BYTE> saved = ReadButtonsValue();
    // Keeps the edits below inside the data: bytes 8 and 9 exist, and the half left by the cut
    // still holds the 8-byte bar record and the count.
    ASSERT_GT(saved.size(), 40u);
    CZUVIToolbarButton button(105, -1, nullptr, FALSE, TRUE);
    CZUVIToolBar notAButton;
    // A user button with its own image: read back, it registers the image for its command.
    constexpr UINT kImagedCommand = 4601;
    CZUVIToolbarButton imaged(kImagedCommand, 7, nullptr, TRUE, TRUE);
    // Writes the imaged button and, unless pNext is null, a second object after it. Passing the
    // imaged button again makes the archive store a reference to the first object, so a load gets
    // the same pointer twice.
    const auto imagedThen = [&](CObject* pNext)
    {
        return Archive(
            [&imaged, pNext](CArchive& ar)
            {
                ar.WriteCount(pNext != nullptr ? 2 : 1);
                ar << static_cast<CObject*>(&imaged);
                if (pNext != nullptr)
                    ar << pNext;
                ar << BOOL(FALSE) << CString(L"Imaged") << 0;
            });
    };

    // The archive holds class names as plain characters. Changing one letter keeps the length, so
    // the name is the only thing wrong.
    std::vector<BYTE> wrongClass = saved;
    const auto name = std::search(wrongClass.begin(), wrongClass.end(), std::begin("CZUVIToolbarButton"),
                                  std::end("CZUVIToolbarButton") - 1);
    ASSERT_NE(name, wrongClass.end());
    *(name + 4) = 'X';
    std::vector<BYTE> hugeCount = saved;
    // The count is a little-endian 16-bit value, so these two bytes make it 0xFFFE, or 65534
    // buttons. 0xFFFF would not do, as it marks a longer count that follows.
    hugeCount[8] = 0xFE;
    hugeCount[9] = 0xFF;

    const std::pair<const char*, std::vector<BYTE>> damaged[] = {
        {"cut short", std::vector<BYTE>(saved.begin(), saved.begin() + std::ptrdiff_t(saved.size() / 2))},
        {"unknown class", wrongClass},
        {"count past the data", hugeCount},
        {"one button twice", Archive(
                                 [&](CArchive& ar)
                                 {
                                     ar.WriteCount(2);
                                     ar << static_cast<CObject*>(&button) << static_cast<CObject*>(&button);
                                     ar << BOOL(FALSE) << CString(L"Twice") << 0;
                                 })},
        {"not a button", Archive(
                             [&](CArchive& ar)
                             {
                                 ar.WriteCount(1);
                                 ar << static_cast<CObject*>(&notAButton);
                                 ar << BOOL(FALSE) << CString(L"Bar") << 0;
                             })},
        {"a null element", Archive(
                               [&](CArchive& ar)
                               {
                                   ar.WriteCount(2);
                                   ar << static_cast<CObject*>(&button) << static_cast<CObject*>(nullptr);
                                   ar << BOOL(FALSE) << CString(L"Null") << 0;
                               })},
        {"an imaged button, then the same button again", imagedThen(&imaged)},
    };
    for (const auto& [what, bytes] : damaged)
    {
        WriteButtonsValue(bytes);
        // Set anew for each case, so a caption taken from a refused archive would show up.
        m_other.SetWindowText(L"Resource");
        m_other.LoadState(kProfile, -1, kBarID);
        // A refused load leaves the resource's buttons in place, including those that could have
        // been read before the damage.
        EXPECT_EQ(Commands(m_other), (std::vector<UINT>{101, 102, 0, 103, 104})) << what;
        CString strCaption;
        m_other.GetWindowText(strCaption);
        EXPECT_EQ(strCaption, L"Resource") << what;
        // In the last case the imaged button reads well before the repeat is found, so its image
        // may be registered only once the whole archive has been accepted.
        EXPECT_EQ(GetCommandManager()->GetImageIndex(kImagedCommand, TRUE), -1) << what;
    }
    // The same button read whole registers its image.
    WriteButtonsValue(imagedThen(nullptr));
    // This also shows that the handwritten layout is one the bar accepts, so the refusals above
    // come from the damage and not from the way Archive writes.
    m_other.LoadState(kProfile, -1, kBarID);
    EXPECT_EQ(Commands(m_other), (std::vector<UINT>{kImagedCommand}));
    EXPECT_EQ(GetCommandManager()->GetImageIndex(kImagedCommand, TRUE), 7);
}

TEST_F(ToolBarStateTest, MergesDefaultsThatChangedSinceTheStateWasSaved)
{
    // The saved bar was made from defaults 101, 102, 105, 103, rearranged by the user; the resource
    // now has 101, 102, a separator, 103 and 104.
    SetCommands(m_bar, {103, 101, 105, 102});
    // CObList holds bare pointers and does not delete them, so the test frees the buttons itself
    // after the merge.
    CObList previous;
    for (UINT nID : {101u, 102u, 105u, 103u})
        previous.AddTail(new CZUVIToolbarButton(nID, -1, nullptr, FALSE, TRUE));
    EXPECT_TRUE(m_bar.RestoreButtonsFromList(previous));
    // The flag reports that the merge changed the bar; the return value is TRUE even when nothing
    // changed, as the second half shows.
    EXPECT_TRUE(m_bar.GetStateFlag());
    // 105 is gone wherever the user put it; the separator takes its resource position and 104,
    // beyond the shorter bar, goes to the end.
    EXPECT_EQ(Commands(m_bar), (std::vector<UINT>{103, 101, 0, 102, 104}));
    while (!previous.IsEmpty())
        delete previous.RemoveHead();

    // Unchanged defaults leave the user's bar alone.
    SetCommands(m_other, {103, 101});
    // The same list as the resource, so there is no difference to merge, although the user's bar
    // has just two of these buttons.
    CObList same;
    for (UINT nID : {101u, 102u, 0u, 103u, 104u})
        same.AddTail(new CZUVIToolbarButton(nID, -1, nullptr, FALSE, TRUE));
    EXPECT_TRUE(m_other.RestoreButtonsFromList(same));
    EXPECT_FALSE(m_other.GetStateFlag());
    EXPECT_EQ(Commands(m_other), (std::vector<UINT>{103, 101}));
    while (!same.IsEmpty())
        delete same.RemoveHead();
}
// The menu options the parameters carry are the ones the popup menus open with.
TEST_F(ToolBarStateTest, ParametersCarryThePopupMenusAnimationAndShadows)
{
    // Both options are static and outlive the test, so they are put back at the end.
    const int nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
    const BOOL bSavedShadows = CZUVIPopupMenu::s_bMenuShadows;
    EXPECT_FALSE(CZUVIToolBar::LoadParameters(kProfile));  // nothing saved yet

    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::Fade);
    CZUVIPopupMenu::s_bMenuShadows = FALSE;
    ASSERT_TRUE(CZUVIToolBar::SaveParameters(kProfile));
    // Both options are moved away from the saved values, so the checks after the load can pass
    // only if the load sets them.
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    CZUVIPopupMenu::s_bMenuShadows = TRUE;

    EXPECT_TRUE(CZUVIToolBar::LoadParameters(kProfile));
    EXPECT_EQ(CZUVIPopupMenu::GetStoredAnimationKind(), CZUVIPopupMenu::Fade);
    EXPECT_FALSE(CZUVIPopupMenu::s_bMenuShadows);

    CZUVIPopupMenu::SetAnimationKind(nSavedKind);
    CZUVIPopupMenu::s_bMenuShadows = bSavedShadows;
}

}  // namespace tool_bar_state_test
