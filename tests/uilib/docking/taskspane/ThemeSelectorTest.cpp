// The theme list that theme menus offer, and the theme selector combo boxes that follow a theme
// switch of the application.
#include "uilib/docking/taskspane/ZUVIThemeList.h"
#include "uilib/docking/taskspane/ZUVIThemeSelectorComboBox.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace theme_selector_test
{
// Checks the two ends of theme choice: which theme ids a theme list holds, and how selector combo
// boxes keep up with the application's theme. The list tests set a group mask, fill the list and
// compare the ids in order, since the order is part of the result. The selector tests use a live
// frame with two combo boxes whose items carry a theme id as item data. They select either
// directly or through the application's theme switch, then read the current selection back.
std::vector<int> Ids(int nFirst, int nLast)
{
    // Both ends count: Ids(25, 28) makes 4 elements, 25 to 28.
    std::vector<int> ids(size_t(nLast - nFirst + 1));
    std::iota(ids.begin(), ids.end(), nFirst);
    return ids;
}

// Keeps the parts in the order given, without sorting, because the comparison is on order too.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Refuses the range that starts at a given id.
class CRefusingThemeList : public CZUVIThemeList
{
public:
    // Fill must reach this override through the virtual call for the refusal to take effect. A
    // refused range adds nothing.
    BOOL AddRange(int nFirst, int nLast) override
    {
        return nFirst == nRefused ? FALSE : CZUVIThemeList::AddRange(nFirst, nLast);
    }
    int nRefused = -1;
};

TEST(ThemeList, GroupsGiveTheirThemeIdsInTheirOrder)
{
    struct Case
    {
        WORD wMask;
        std::vector<int> expected;
    };
    // The expected order is the list's own, not numeric: 25 to 28 come before 22 to 24. With every
    // mask bit set, ids 16 to 18 still do not appear.
    const Case cases[] = {
        {0, {}},
        {CZUVIThemeList::GroupOffice2016, Ids(25, 28)},
        {CZUVIThemeList::GroupVS2013 | CZUVIThemeList::GroupOffice2016, Join({Ids(25, 28), Ids(22, 24)})},
        {CZUVIThemeList::GroupOffice2007 | CZUVIThemeList::GroupWindowsNative, Join({{0}, Ids(5, 8)})},
        {0xFFFF, Join({Ids(0, 15), Ids(19, 21), Ids(25, 28), Ids(22, 24), Ids(29, 35)})},
    };
    for (const Case& test : cases)
    {
        CZUVIThemeList list;
        list.AddRange(3, 3);  // filling starts afresh
        list.m_wGroupMask = test.wMask;
        list.Fill();
        EXPECT_EQ(list.GetThemes(), test.expected) << std::hex << test.wMask;
    }

    // The first range that cannot be added ends the list.
    CRefusingThemeList refusing;
    // 5 is where the Office 2007 ids 5 to 8 begin, so only 0 to 4 have been added when the refusal
    // comes.
    refusing.nRefused = 5;
    refusing.Fill();
    EXPECT_EQ(refusing.GetThemes(), Ids(0, 4));
    CZUVIThemeList plain;
    // A reversed range is refused, and so is one that runs past 35. Id 35 itself is valid, yet it
    // is not added either: a range goes in whole or not at all.
    EXPECT_FALSE(plain.AddRange(4, 3));
    EXPECT_FALSE(plain.AddRange(35, 36));
    EXPECT_TRUE(plain.GetThemes().empty());
}

class ThemeSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_frame.Create(nullptr, L"Theme selector", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 480, 380)));
        for (auto& pCombo : m_combos)
        {
            pCombo = std::make_unique<CZUVIThemeSelectorComboBox>();
            ASSERT_TRUE(pCombo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &m_frame, 1));
            for (int nTheme : {CZUVIWinApp::ThemeOffice2007Blue, CZUVIWinApp::ThemeOffice2016Colorful,
                               CZUVIWinApp::ThemeOffice2016White})
            {
                // All items have the same text, so only the item data tells them apart. Without
                // CBS_SORT they stay in insertion order, which the tests rely on: Blue is 0,
                // Colorful 1, White 2.
                const int nItem = pCombo->AddString(L"Theme");
                pCombo->SetItemData(nItem, DWORD_PTR(nTheme));
            }
        }
    }

    void TearDown() override
    {
        // Destroying the frame also destroys its child combo windows, while their C++ objects are
        // still alive. The two static settings are then set to fixed values, so that a theme
        // switched to in one test does not reach the next.
        m_frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
    }

    class CFrame : public CZUVIFrameWnd
    {
    public:
        // The framework's frame deletes itself at this point; this one is a member of the fixture,
        // so it must not.
        void PostNcDestroy() override {}
    } m_frame;
    std::unique_ptr<CZUVIThemeSelectorComboBox> m_combos[2];
};

TEST_F(ThemeSelector, SelectsTheItemCarryingTheTheme)
{
    CZUVIThemeSelectorComboBox& combo = *m_combos[0];
    EXPECT_TRUE(combo.SelectTheme(CZUVIWinApp::ThemeOffice2016White));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_TRUE(combo.SelectTheme(CZUVIWinApp::ThemeOffice2016White));
    EXPECT_EQ(combo.GetCurSel(), 2);
    // No item carries this theme, so the call fails and item 2 stays selected.
    EXPECT_FALSE(combo.SelectTheme(CZUVIWinApp::ThemeVS2019Dark));
    EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(ThemeSelector, EverySelectorFollowsAThemeSwitch)
{
    class CApp : public CZUVIWinApp
    {
    public:
        CApp() : CZUVIWinApp(L"ThemeSelectorTest") { m_bRememberTheme = FALSE; }
    } app;
    // One selector starts with the option off, so the checks below tell restoring the earlier
    // value from simply setting it to TRUE.
    m_combos[1]->m_bOption = FALSE;
    app.SetVisualTheme(CZUVIWinApp::ThemeOffice2016Colorful);
    EXPECT_EQ(m_combos[0]->GetCurSel(), 1);
    EXPECT_EQ(m_combos[1]->GetCurSel(), 1);
    // The option is only cleared for the time of the selection.
    EXPECT_TRUE(m_combos[0]->m_bOption);
    EXPECT_FALSE(m_combos[1]->m_bOption);

    // A destroyed selector is left out; a theme no item carries leaves the selection alone.
    m_combos[1]->DestroyWindow();
    app.SetVisualTheme(CZUVIWinApp::ThemeOffice2007Blue);
    EXPECT_EQ(m_combos[0]->GetCurSel(), 0);
    app.SetVisualTheme(CZUVIWinApp::ThemeVS2010);
    EXPECT_EQ(m_combos[0]->GetCurSel(), 0);
}
}  // namespace theme_selector_test
