// Named context menus: registered once per resource id, found by name, prepared for tear-off, and
// their customized contents dropped by a reset.
#include "BarManagersTestResources.h"
#include "BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/ZUVIContextMenuManager.h"
#include "uilib/bars/ZUVIMenuHash.h"
#include "uilib/bars/ZUVITearOffIdPool.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/bars/ZUVIToolbarButton.h"

namespace context_menu_manager_test
{
// Two tests run a context menu manager created on the stack, which the global
// g_pContextMenuManager points to once it exists. The first registers one resource menu while an
// id pool is installed, looks it up by name and reads the pool's id out of an item's text. The
// second stores a toolbar's buttons in the shared g_menuHash under a popup's handle and expects
// ResetState to drop them.
TEST(ContextMenuManager, MenusAreRegisteredOncePerIdAndFoundByName)
{
    CZUVIContextMenuManager manager;
    EXPECT_EQ(g_pContextMenuManager, &manager);
    CZUVITearOffIdPool pool(900, 909);
    // AddMenu takes its tear-off ids from this pool. The pool is a local object, so the global
    // pointer is cleared again once the menu is added.
    g_pTearOffIdPool = &pool;
    EXPECT_TRUE(manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
    g_pTearOffIdPool = nullptr;
    EXPECT_FALSE(manager.AddMenu(L"Again", IDR_BARS_TEST_CONTEXT_MENU));
    EXPECT_FALSE(manager.AddMenu(L"Missing", 4999));

    UINT uiResId = 1;
    const HMENU hMenu = manager.GetMenuByName(L"My menu", &uiResId);
    ASSERT_NE(hMenu, nullptr);
    EXPECT_EQ(uiResId, UINT(IDR_BARS_TEST_CONTEXT_MENU));
    EXPECT_EQ(manager.GetMenuByName(L"Again", &uiResId), nullptr);
    // A failed lookup writes the id too: the value left by the hit above becomes 0.
    EXPECT_EQ(uiResId, 0u);
    CStringList names;
    // The old entry shows that GetMenuNames replaces the list's contents and does not append to
    // them.
    names.AddTail(L"stale");
    manager.GetMenuNames(names);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_STREQ(names.GetHead(), L"My menu");

    // The sub-menu marked for tear-off carries an id from the application's pool.
    wchar_t text[64] = {};
    ::GetMenuStringW(::GetSubMenu(hMenu, 0), 1, text, 64, MF_BYPOSITION);
    CString item = text;
    // Decoding returns 900, the first id of the range 900 to 909, and leaves only the visible text
    // in item.
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(item), 900u);
    EXPECT_STREQ(item, L"More");
}

class CContextTestButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CContextTestButton)
public:
    CContextTestButton() = default;
    void Serialize(CArchive& ar) override
    {
        // Only the command id is archived, without the base class's fields, so both branches must
        // keep to the same single value.
        if (ar.IsStoring())
            ar << m_nID;
        else
            ar >> m_nID;
    }
};
IMPLEMENT_SERIAL(CContextTestButton, CZUVIToolbarButton, 1)

TEST(ContextMenuManager, AResetDropsTheCustomizedContents)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
    CZUVIToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.InsertButton(new CContextTestButton);
    CZUVIContextMenuManager manager;
    ASSERT_TRUE(manager.AddMenu(L"My menu", IDR_BARS_TEST_CONTEXT_MENU));
    const HMENU hPopup = ::GetSubMenu(manager.GetMenuByName(L"My menu"), 0);
    ASSERT_TRUE(g_menuHash.SaveButtons(hPopup, &bar));
    EXPECT_TRUE(manager.ResetState());
    EXPECT_FALSE(g_menuHash.HasButtons(hPopup));
    frame.DestroyWindow();
}
}  // namespace context_menu_manager_test
