// The ribbon's saved state under the registry: QAT place, minimized and auto-hide modes and the
// customization text round-trip; damaged values are refused whole.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "tests/support/FailingRegistry.h"

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

namespace ribbon_state_test
{
using namespace ribbontest;

// Saves a ribbon bar's state under the current user's registry key, changes or damages it, loads
// it back and checks what the bar then holds. The fixture builds the test application first, whose
// root key begins the bar's key, then the frame with the bar. WriteValue and ValueExists reach
// that key past the bar, so a test can plant values or look for them around a save. The last test
// runs a second frame whose bar can turn a customization text down.
constexpr LPCTSTR kProfile = L"RibbonState";

class RibbonStateTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateRibbonFrame()); }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    // The key the bar keeps its values under.
    CString BarKey()
    {
        CString key;
        // The control id ends the key, so a bar with id 7 keeps its values under
        // ZUVIRibbons\RUZRibbonBar-7 below the root key.
        key.Format(L"%s\\ZUVIRibbons\\RUZRibbonBar-%d", static_cast<LPCTSTR>(m_app.RootKey()),
                   m_frame.Ribbon().GetDlgCtrlID());
        return key;
    }

    // Creates the key when it is missing and opens it otherwise. nBytes counts bytes, not
    // characters.
    void WriteValue(LPCTSTR lpszName, DWORD dwType, const void* pData, DWORD nBytes)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(ERROR_SUCCESS,
                  ::RegCreateKeyExW(HKEY_CURRENT_USER, BarKey(), 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr));
        ::RegSetValueExW(hKey, lpszName, 0, dwType, static_cast<const BYTE*>(pData), nBytes);
        ::RegCloseKey(hKey);
    }

    BOOL ValueExists(LPCTSTR lpszName)
    {
        return ::RegGetValueW(HKEY_CURRENT_USER, BarKey(), lpszName, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    // Declared before m_frame so that it is built first and destroyed last; BarKey reads the root
    // key from it.
    framestest::CFramesTestApp m_app{kProfile};
    CRibbonTestFrame m_frame;
};

TEST_F(RibbonStateTest, QuickAccessToolbarPlaceAndMinimizedStateComeBack)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    bar.SetQuickAccessToolbarOnTop(FALSE);
    bar.ToggleMinimize();
    ASSERT_TRUE(bar.IsMinimized());
    ASSERT_TRUE(bar.SaveState());

    // Both settings are turned to the opposite of what was saved, so a load that did nothing would
    // fail the checks.
    bar.SetQuickAccessToolbarOnTop(TRUE);
    bar.ToggleMinimize();
    ASSERT_FALSE(bar.IsMinimized());

    ASSERT_TRUE(bar.LoadState());
    EXPECT_FALSE(bar.IsQuickAccessToolbarOnTop());
    EXPECT_TRUE(bar.IsMinimized());
    // Below the ribbon, the caption keeps only the frame's title.
    EXPECT_GE(bar.GetCaptionHeight(), ::GetSystemMetrics(SM_CYCAPTION) + 1);
}

TEST_F(RibbonStateTest, AutoHideModeComesBack)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    bar.SetAutoHideMode(TRUE);
    ASSERT_TRUE(bar.IsAutoHideMode());
    ASSERT_TRUE(bar.SaveState());
    bar.SetAutoHideMode(FALSE);

    ASSERT_TRUE(bar.LoadState());
    EXPECT_TRUE(bar.IsAutoHideMode());
    EXPECT_FALSE(bar.IsMinimized());
}

TEST_F(RibbonStateTest, MissingKeyLoadsNothing)
{
    EXPECT_FALSE(m_frame.Ribbon().LoadState());
    EXPECT_FALSE(m_frame.Ribbon().IsMinimized());
}

TEST_F(RibbonStateTest, DamagedValuesAreRefusedWhole)
{
    struct Case
    {
        const char* what;
        LPCTSTR name;
        DWORD type;
        std::vector<BYTE> data;
    };
    // Each row spoils one value and leaves the others loadable. The two REG_DWORD rows hold 7 and
    // 2, low byte first, where a good state has 0 or 1; the REG_SZ row is the letter x with its
    // two-byte terminator.
    const std::vector<Case> cases = {
        {"count larger than the ids", L"QuickAccessToolbarCommands", REG_BINARY, {3, 0, 0x01, 0x81, 0, 0}},
        {"trailing bytes", L"QuickAccessToolbarCommands", REG_BINARY, {1, 0, 0x01, 0x81, 0, 0, 9}},
        {"huge count", L"QuickAccessToolbarCommands", REG_BINARY, {0xFF, 0xFF, 0, 0, 1, 0}},
        {"no-command id", L"QuickAccessToolbarCommands", REG_BINARY, {1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"context-menu id", L"QuickAccessToolbarCommands", REG_BINARY, {1, 0, 0x97, 0xFF, 0xFF, 0xFF}},
        {"minimized out of range", L"IsMinimized", REG_DWORD, {7, 0, 0, 0}},
        {"on-top flag out of range", L"QuickAccessToolbarOnTop", REG_DWORD, {2, 0, 0, 0}},
        {"customization not a description", L"CustomizationData", REG_SZ, {'x', 0, 0, 0}},
    };
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    bar.EnableCustomization(TRUE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Drops what the previous row left behind, so its bad value cannot cause this row's
        // refusal.
        m_app.DeleteState();
        bar.SetQuickAccessToolbarOnTop(TRUE);
        ASSERT_TRUE(bar.SaveState());
        // Good values that differ from the bar's present state: minimized 1 against a bar that is
        // not, on-top 0 against one that is. If the load applied them before meeting the bad
        // value, the checks below would see it.
        const DWORD one = 1;
        const DWORD zero = 0;
        WriteValue(L"IsMinimized", REG_DWORD, &one, sizeof(one));
        // The on-top row brings its own value in the write that follows. The minimized row simply
        // overwrites the 1 written above with 7.
        if (CString(c.name) != L"QuickAccessToolbarOnTop")
            WriteValue(L"QuickAccessToolbarOnTop", REG_DWORD, &zero, sizeof(zero));
        WriteValue(c.name, c.type, c.data.data(), DWORD(c.data.size()));

        EXPECT_FALSE(bar.LoadState());
        EXPECT_FALSE(bar.IsMinimized());
        EXPECT_TRUE(bar.IsQuickAccessToolbarOnTop());
    }
}

TEST_F(RibbonStateTest, EmptyCustomizationRemovesTheSavedText)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    bar.EnableCustomization(TRUE);
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.LoadFromText(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><HIDDEN>"
                                  L"<ITEM>1</ITEM></HIDDEN></DATA_CATEGORY></ZUVI_RIBBON_CUSTOMIZATION>",
                                  &bar));
    bar.ApplyCustomizationData(data);
    ASSERT_TRUE(bar.SaveState());
    ASSERT_TRUE(ValueExists(L"CustomizationData"));

    // A default-made data object is empty. The save has to delete the earlier text, since a text
    // left there would still be found by the next load.
    bar.ApplyCustomizationData(CZUVIRibbonCustomizationData());
    ASSERT_TRUE(bar.SaveState());
    EXPECT_FALSE(ValueExists(L"CustomizationData"));
}

// Any value the registry refuses makes the save answer FALSE; the base state is still written.
TEST_F(RibbonStateTest, AFailedWriteMakesTheSaveFail)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    bar.EnableCustomization(TRUE);
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.LoadFromText(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><HIDDEN>"
                                  L"<ITEM>1</ITEM></HIDDEN></DATA_CATEGORY></ZUVI_RIBBON_CUSTOMIZATION>",
                                  &bar));
    bar.ApplyCustomizationData(data);
    for (LPCTSTR lpszValue : {L"QuickAccessToolbarOnTop", L"QuickAccessToolbarCommands", L"CustomizationData"})
    {
        // Lives for one pass, so one value is refused at a time and the save after the loop meets
        // no refusal.
        const testsupport::CFailingValueScope failing(lpszValue);
        EXPECT_FALSE(bar.SaveState()) << CStringA(lpszValue).GetString();
    }
    EXPECT_TRUE(bar.SaveState());
}

// A ribbon that can refuse customization texts, in a frame of its own with one tab.
class CRefusingRibbonBar : public CZUVIRibbonBar
{
public:
    BOOL bAccept = TRUE;
    // Reads bAccept at each call, so a test can apply a text while it is TRUE and refuse the same
    // text later.
    BOOL AcceptCustomizationData(const CZUVIRibbonCustomizationInfo&) override { return bAccept; }
};

class CRefusingRibbonFrame : public framestest::CFramesTestFrame
{
public:
    BOOL CreateRibbonFrame()
    {
        if (!CreateFrame(CRect(60, 60, 700, 400)) || !bar.Create(this))
            return FALSE;
        bar.AddCategory(L"&Home", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE)
            ->AddPanel(L"Font", nullptr)
            ->Add(new CZUVIRibbonButton(kCmdBold, L"Bold", 2));
        bar.EnableCustomization(TRUE);
        RecalcLayout();
        return TRUE;
    }

    CRefusingRibbonBar bar;
};

// A saved text the bar refuses on load leaves the user's tab, its data and the saved value alone.
TEST_F(RibbonStateTest, ACustomizationTextTheBarRefusesKeepsTheUsersTabsAndTheirSavedValue)
{
    CRefusingRibbonFrame refusing;
    ASSERT_TRUE(refusing.CreateRibbonFrame());
    CRefusingRibbonBar& bar = refusing.bar;
    CString text;
    text.Format(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><CUSTOM><CATEGORY><KEY>9</KEY>"
                L"<TEXT>Mine</TEXT><PANELS><PANEL><KEY>5</KEY><TEXT>Own</TEXT><ELEMENTS><ELEMENT><ID>%u</ID>"
                L"</ELEMENT></ELEMENTS></PANEL></PANELS></CATEGORY></CUSTOM></DATA_CATEGORY>"
                L"</ZUVI_RIBBON_CUSTOMIZATION>",
                kCmdBold);
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.LoadFromText(text, &bar));
    bar.ApplyCustomizationData(data);
    ASSERT_EQ(2, bar.GetCategoryCount());
    ASSERT_TRUE(bar.SaveState());
    // ValueExists builds its key from the fixture bar's control id, so this check needs both bars
    // to have the same id.
    ASSERT_TRUE(ValueExists(L"CustomizationData"));

    bar.bAccept = FALSE;
    bar.LoadState();
    ASSERT_EQ(2, bar.GetCategoryCount());
    EXPECT_EQ(CString(L"Mine"), bar.GetCategory(1)->GetName());
    EXPECT_FALSE(bar.GetCustomizationData().IsEmpty()) << "the data still describes the tab shown";
    // Saving again shows whether the data survived: had the load emptied it, this save would
    // remove the value.
    ASSERT_TRUE(bar.SaveState());
    EXPECT_TRUE(ValueExists(L"CustomizationData"));
    // TearDown destroys only m_frame, so this frame is closed here before it goes out of scope.
    refusing.DestroyWindow();
}

}  // namespace ribbon_state_test
