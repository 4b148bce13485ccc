// What the bars ask the managers about a command: its images, its shortcut text, its uses, its
// user tool and its tear-off id.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/application/ZUVIRegistry.h"

namespace bar_commands_test
{
using barstest::CBarsTestFrame;

// The command manager behind GetCommandManager() outlives the test, so images registered here
// would be seen by later code that uses the same ids; the last line therefore empties it. Ids are
// kept apart per case for the same reason: a button's constructor has a lasting effect on the
// manager.
TEST(BarCommands, ButtonsAndTheCommandManagerAgreeOnTheCommandsImage)
{
    constexpr UINT kStandard = 41001, kUser = 41002, kNone = 41003;
    // Constructing the button is what registers the image: no call to the manager is needed for
    // command 41001 to have index 5. The second button passes -1, which means no index of its own,
    // and takes 5 from the manager through the shared command id.
    CZUVIToolbarButton first(kStandard, 5, L"First");
    CZUVIToolbarButton second(kStandard, -1, L"Second");
    EXPECT_EQ(GetCommandManager()->GetImageIndex(kStandard), 5);
    EXPECT_EQ(second.GetActiveImage(), 5);
    EXPECT_FALSE(second.m_bUserButton);

    // The fourth argument marks the image as a user image. It is registered under the other kind,
    // so it has to be read back with TRUE, and a further user button with -1 finds index 2 there.
    CZUVIToolbarButton user(kUser, 2, L"User", TRUE);
    EXPECT_EQ(GetCommandManager()->GetImageIndex(kUser, TRUE), 2);
    CZUVIToolbarButton userCopy(kUser, -1, L"Copy", TRUE);
    EXPECT_EQ(userCopy.GetActiveImage(), 2);

    // A locked button keeps its images to itself.
    CZUVIToolbarButton locked(kNone, 7, L"Locked", FALSE, TRUE);
    EXPECT_EQ(GetCommandManager()->GetImageIndex(kNone), -1);
    // Since the locked button registered nothing, this button finds no image for its id. It falls
    // back to showing its text: the text flag is on, the image flag is off, and it counts as a
    // user button although the constructor was not told so.
    CZUVIToolbarButton none(kNone, -1, L"None");
    EXPECT_TRUE(none.m_bUserButton);
    EXPECT_TRUE(none.m_bText);
    EXPECT_FALSE(none.m_bImage);

    GetCommandManager()->RemoveAllImages();
}

TEST(BarCommands, ThemeImagesAndOwnerDrawnMarksGiveTheButtonACommandIcon)
{
    constexpr UINT kThemed = 41011, kOwnerDrawn = 41012, kPlain = 41013;
    CZUVICommandManager* pManager = GetCommandManager();
    // The marks are written straight into the manager's maps, and the three buttons below are
    // built with image index -1. The marks are thus the only difference between the buttons, and
    // the plain one is the control case.
    pManager->m_themeImages.SetAt(kThemed, 3);
    pManager->m_ownerDrawImages.SetAt(kOwnerDrawn, 1);
    CZUVIToolbarButton themed(kThemed, -1, L"T");
    CZUVIToolbarButton ownerDrawn(kOwnerDrawn, -1, L"O");
    CZUVIToolbarButton plain(kPlain, -1, L"P");
    themed.SetRect(CRect(0, 0, 40, 24));
    ownerDrawn.SetRect(CRect(0, 0, 40, 24));
    plain.SetRect(CRect(0, 0, 40, 24));
    EXPECT_TRUE(themed.HasCommandIcon());
    EXPECT_TRUE(ownerDrawn.HasCommandIcon());
    EXPECT_FALSE(plain.HasCommandIcon());
    // The expected size is asked of the current visual manager for the same 40 by 24 area that the
    // buttons occupy, so the test does not tie itself to one glyph size.
    const CSize sizeGlyph = CZUVIVisualManager::GetCurrentManager()->GetStdGlyphSizeForRect(CSize(40, 24));
    EXPECT_EQ(themed.GetCommandIconSize(), sizeGlyph);
    EXPECT_EQ(ownerDrawn.GetCommandIconSize(), sizeGlyph);
    EXPECT_EQ(plain.GetCommandIconSize(), CSize(0, 0));
    EXPECT_TRUE(plain.GetCommandIconRect().IsRectEmpty());
    // Both maps are emptied directly. RemoveAllImages would not be enough, because it leaves the
    // theme's images in place.
    pManager->m_themeImages.RemoveAll();
    pManager->m_ownerDrawImages.RemoveAll();
}

// A frame with an accelerator table and a toolbar with the buttons 42001 and 42002, in that order.
// Tests pick the entries of the table, then address the buttons by index 0 and 1.
struct ShortcutFrame
{
    // The checks are EXPECT rather than ASSERT because an ASSERT returns from its function, which
    // a constructor does not permit; a failure is reported and construction goes on. The entries
    // come by value since the API takes a pointer to non-const data. An empty list yields no
    // table, as the API needs at least one entry; the test that passes one looks up no shortcut.
    explicit ShortcutFrame(std::vector<ACCEL> entries)
    {
        EXPECT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 320)));
        frame.m_hAccelTable = ::CreateAcceleratorTableW(entries.data(), int(entries.size()));
        EXPECT_TRUE(barstest::CreateTextToolBar(bar, frame, CRect(0, 0, 300, 30), {42001, 42002}));
    }
    // The bar is a child of the frame, so its window goes first. CleanUp is static: what the
    // keyboard manager holds is not tied to this host and has to be cleared before another one is
    // made.
    ~ShortcutFrame()
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        CZUVIKeyboardManager::CleanUp();
    }
    CBarsTestFrame frame;
    CZUVIToolBar bar;
};

TEST(BarCommands, AButtonShowsItsCommandsShortcutFromTheFramesTable)
{
    const ACCEL ctrlShiftN = {FVIRTKEY | FCONTROL | FSHIFT, 'N', 42001};
    ShortcutFrame host({ctrlShiftN});
    CString strExpected;
    // The expected text is formatted from the same ACCEL that went into the table, which spares
    // the test a fixed spelling of the key names. The check that it is not empty keeps the
    // comparisons below from passing on two empty strings.
    CZUVIKeyHelper(&ctrlShiftN).Format(strExpected);
    ASSERT_FALSE(strExpected.IsEmpty());

    CString strShortcut;
    EXPECT_TRUE(host.bar.GetButton(0)->LookupShortcut(strShortcut));
    EXPECT_EQ(strShortcut, strExpected);
    // Assistive tools get the shortcut by another route, the accessibility record, which has to
    // carry the same text.
    CZUVIAccessibilityRecord data;
    host.bar.GetButton(0)->FillAccessibleData(&host.bar, data);
    EXPECT_EQ(data.keyboardShortcut, strExpected);

    strShortcut.Empty();
    EXPECT_FALSE(host.bar.GetButton(1)->LookupShortcut(strShortcut));  // no entry for the command
    CZUVIToolbarButton loose(42001, -1, L"Loose");
    EXPECT_FALSE(loose.LookupShortcut(strShortcut));  // no bar and no main frame
}

TEST(BarCommands, ClickingAButtonCountsItsUseButNotABasicCommands)
{
    ShortcutFrame host({});
    host.frame.states[42001] = {};
    host.frame.states[42002] = {};
    // The usage counts are shared by the toolbars and survive a test, so they are reset before the
    // clicks, to make the exact numbers below hold, and again at the end.
    CCmdUsageCount& usage = CZUVIToolBar::GetCommandsUsage();
    usage.Reset();
    // The command has to be basic before it is clicked, because the decision not to count it is
    // taken when the click is handled.
    CZUVIToolBar::AddBasicCommand(42002);

    ClickAt(barstest::ButtonPoint(host.bar, 0));
    // Waiting for the first command to arrive keeps the two clicks apart and makes sure that both
    // have been handled when the counts are read. Both commands reach the frame, but one use is
    // counted.
    ASSERT_TRUE(PumpUntil([&] { return host.frame.commands.size() == 1; }));
    ClickAt(barstest::ButtonPoint(host.bar, 1));
    ASSERT_TRUE(PumpUntil([&] { return host.frame.commands.size() == 2; }));
    EXPECT_EQ(usage.GetCount(42001), 1u);
    EXPECT_EQ(usage.GetCount(42002), 0u);
    EXPECT_EQ(usage.GetTotal(), 1u);

    // A rarely used command is one that is neither basic nor frequent.
    EXPECT_FALSE(CZUVIToolBar::IsCommandRarelyUsed(42001));
    // 42001 has 1 of 1 uses, a share of 100 per cent, and is frequent. 42002 has no uses but is
    // basic. 42003 is neither, and so the rare one.
    EXPECT_FALSE(CZUVIToolBar::IsCommandRarelyUsed(42002));
    EXPECT_TRUE(CZUVIToolBar::IsCommandRarelyUsed(42003));
    // Neither of these two ids was clicked or made basic here, and still they are not reported as
    // rare. 57616 is also among the ids that the usage counter leaves uncounted.
    EXPECT_FALSE(CZUVIToolBar::IsCommandRarelyUsed(17020));
    EXPECT_FALSE(CZUVIToolBar::IsCommandRarelyUsed(57616));

    usage.Reset();
    // The list of basic commands is handed out as const, so the test casts that away to empty it.
    // Otherwise 42002 would remain basic for the tests that follow.
    const_cast<std::vector<UINT>&>(CZUVIToolBar::GetBasicCommands()).clear();
}

TEST(BarCommands, RemovingAToolTakesItsButtonsOffEveryBarUnlessThroughACopy)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 320)));
    CZUVIToolBar first;
    CZUVIToolBar second;
    ASSERT_TRUE(barstest::CreateTextToolBar(first, frame, CRect(0, 0, 300, 30), {43000, 43100}, 0xE801));
    ASSERT_TRUE(barstest::CreateTextToolBar(second, frame, CRect(0, 40, 300, 70), {43100, 43101, 43100}, 0xE802));
    {
        // The arguments are the id of the placeholder entry and the first and last id for tools.
        // New tools take ids from the start of the range, so these two become 43100 and 43101,
        // which the bars already show as buttons.
        CZUVIUserToolsManager manager(43000, 43100, 43110);
        ASSERT_NE(manager.CreateNewTool(), nullptr);
        ASSERT_NE(manager.CreateNewTool(), nullptr);

        // The copy has tools of its own: removing 43100 from it succeeds, yet the bars keep their
        // buttons and the first manager can still find its tool. This has to come before the real
        // removal, while there are still buttons that could be lost.
        CZUVIUserToolsManager copy(manager);
        EXPECT_TRUE(copy.RemoveTool(copy.FindTool(43100)));
        EXPECT_EQ(second.GetButtonCount(), 3);

        // The rectangle is copied before the removal because the button changes its index. The
        // second bar goes from 43100, 43101, 43100 to 43101 alone: both duplicates go, and the
        // survivor moves from index 1 to index 0 and to the left.
        const CRect rectBefore = second.GetButton(1)->Rect();
        EXPECT_TRUE(manager.RemoveTool(manager.FindTool(43100)));
        EXPECT_EQ(first.GetButtonCount(), 1);
        ASSERT_EQ(second.GetButtonCount(), 1);
        EXPECT_EQ(second.GetButton(0)->m_nID, 43101u);
        EXPECT_LT(second.GetButton(0)->Rect().left, rectBefore.left);  // laid out again
    }
    first.DestroyWindow();
    second.DestroyWindow();
    frame.DestroyWindow();
}

TEST(BarCommands, SavedShortcutsOfCommandsNoLongerPermittedLoadInactive)
{
    constexpr LPCTSTR kSection = L"SOFTWARE\\DapplinTests\\BarCommands\\";
    const std::vector<ACCEL> entries = {{FVIRTKEY | FCONTROL, 'A', 44001}, {FVIRTKEY | FCONTROL, 'B', 44002}};
    HACCEL hSaved = ::CreateAcceleratorTableW(const_cast<ACCEL*>(entries.data()), int(entries.size()));
    ASSERT_TRUE(CZUVIKeyboardManager::SaveAcceleratorTable(kSection, 1, hSaved));
    ::DestroyAcceleratorTable(hSaved);

    // The ban has to be in force while the table is loaded, not while it is saved. It is static,
    // so it is lifted before the result is asserted; a failing ASSERT would otherwise return with
    // the ban still set for later tests.
    CZUVIToolBar::SetNonPermittedCommands({44002});
    HACCEL hLoaded = nullptr;
    const BOOL bLoaded = CZUVIKeyboardManager::LoadAcceleratorTable(kSection, 1, hLoaded);
    CZUVIToolBar::SetNonPermittedCommands({});
    ASSERT_TRUE(bLoaded);
    // Called with a null buffer, the API returns the number of entries. That sizes the vector for
    // the second call, which copies them.
    std::vector<ACCEL> loaded(size_t(::CopyAcceleratorTableW(hLoaded, nullptr, 0)));
    ::CopyAcceleratorTableW(hLoaded, loaded.data(), int(loaded.size()));
    ::DestroyAcceleratorTable(hLoaded);
    // A banned command does not shorten the table. Its entry keeps its place and its key and loses
    // its command: Ctrl+B for 44002 comes back as Ctrl+B for 0, while Ctrl+A for 44001 is
    // unchanged.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].cmd, 44001);
    EXPECT_EQ(loaded[1].key, 'B');
    EXPECT_EQ(loaded[1].cmd, 0);
}

TEST(BarCommands, SubMenusKeepTheirTearOffIdsThroughMenuTextsAndReleaseThem)
{
    CZUVITearOffIdPool pool(45000, 45010);
    // The global pointer refers to a local pool, so it has to be set back to null before the pool
    // goes out of scope. The buttons must be gone by then as well, since they give their ids back
    // to the pool.
    g_pTearOffIdPool = &pool;
    HMENU hMenu = ::CreatePopupMenu();
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenuW(hSub, MF_STRING, 45100, L"Row");
    CString strSubText = L"&Insert";
    // A menu handle has no field for a tear-off id, so the id travels inside the item's text.
    // Encoding changes the string in place, and the result is what the menu item gets.
    CZUVITearOffIdPool::EncodeMenuText(45003, strSubText);
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hSub), strSubText);
    ::AppendMenuW(hMenu, MF_STRING, 45101, L"Plain");
    {
        // The inner block ends the button's life before the pool is asked again: destroying the
        // button and its sub-menu button is what releases the id.
        CZUVIToolbarMenuButton button;
        button.LoadFromMenu(hMenu);
        // The cast relies on the first item having been appended with MF_POPUP, so that its button
        // is a menu button. Loading has taken the id out of the text and counted one use of it.
        const auto* pSub = static_cast<CZUVIToolbarMenuButton*>(button.GetCommands().GetHead());
        EXPECT_EQ(pSub->m_strText, CString(L"&Insert"));
        EXPECT_EQ(pSub->GetTearOffId(), 45003u);
        EXPECT_EQ(pool.GetUseCount(45003), 1);

        // The way back: the built menu carries the id in its text again. DecodeMenuText returns
        // the id and also strips it from the string it was given, so strBuilt is the plain label
        // afterwards.
        HMENU hBuilt = button.BuildMenu();
        wchar_t szText[64] = {};
        ::GetMenuStringW(hBuilt, 0, szText, 64, MF_BYPOSITION);
        CString strBuilt = szText;
        EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(strBuilt), 45003u);
        EXPECT_EQ(strBuilt, CString(L"&Insert"));
        ::DestroyMenu(hBuilt);
    }
    EXPECT_EQ(pool.GetUseCount(45003), 0);
    ::DestroyMenu(hMenu);
    g_pTearOffIdPool = nullptr;
}
// Checks both expansions on one menu: the tools entry is replaced by the tools, and the entry for
// recent files disappears because this test has no list of them.
TEST(BarCommands, APopupMenuPutsTheUserToolsInPlaceOfTheirPlaceholder)
{
    constexpr UINT kOpen = 46001, kExit = 46002, kToolsEntry = 46100;
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 320)));
    CZUVIUserToolsManager manager(kToolsEntry, 46101, 46110);
    // The tools get 46101 and 46102, the first free ids of the range, and their labels become the
    // texts of the menu items.
    manager.CreateNewTool()->m_strLabel = L"Tool A";
    manager.CreateNewTool()->m_strLabel = L"Tool B";

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, kOpen, L"&Open");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, 0xE110, L"Recent File");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, kToolsEntry, L"Tools");
    ::AppendMenuW(hMenu, MF_STRING, kExit, L"E&xit");
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(pMenu->Create(&frame, 100, 100, hMenu));
    CZUVIPopupMenuBar* pBar = pMenu->GetMenuBar();
    std::vector<UINT> ids;
    std::vector<CString> texts;
    for (int i = 0; i < pBar->GetButtonCount(); i++)
    {
        // Separators are noted as 0, so that one comparison covers the items, their order and the
        // places of the separators.
        ids.push_back(pBar->GetButton(i)->IsSeparator() ? 0 : pBar->GetButton(i)->m_nID);
        texts.push_back(pBar->GetButton(i)->m_strText);
    }
    // Without recent files the placeholder goes with one of the separators around it.
    EXPECT_EQ(ids, (std::vector<UINT>{kOpen, 0, 46101, 46102, 0, kExit}));
    EXPECT_EQ(texts[2], CString(L"Tool A"));
    EXPECT_EQ(texts[3], CString(L"Tool B"));
    pMenu->DestroyWindow();
    frame.DestroyWindow();
}
TEST(BarCommands, APopupMenuListsTheRecentFilesInPlaceOfTheirPlaceholder)
{
    // A CWinApp makes itself the current application when constructed, and there can be one at a
    // time. The check stops the test if an earlier one is still registered.
    ASSERT_EQ(AfxGetApp(), nullptr);
    CWinApp app(L"BarCommands");
    // The list has four slots, of which two are filled below. Empty names yield no menu item.
    app.m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4, 0);
    app.m_pRecentFileList->m_arrNames = {L"C:\\lists\\A&B.csv", L"C:\\lists\\second.csv", L"", L""};
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 320)));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 47001, L"&Open");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, 0xE110, L"Recent File");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, 47002, L"E&xit");
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(pMenu->Create(&frame, 100, 100, hMenu));
    CZUVIPopupMenuBar* pBar = pMenu->GetMenuBar();
    // Open, separator, two files, separator, Exit. Both separators stay here because there are
    // items between them.
    ASSERT_EQ(pBar->GetButtonCount(), 6);
    EXPECT_EQ(pBar->GetButton(2)->m_nID, 0xE110u);
    // Files take consecutive ids from 0xE110 on and a number as their access key. The ampersand in
    // the file name is doubled so that the menu shows it instead of underlining the B.
    EXPECT_EQ(pBar->GetButton(2)->m_strText, CString(L"&1 C:\\lists\\A&&B.csv"));
    EXPECT_EQ(pBar->GetButton(3)->m_nID, 0xE111u);
    EXPECT_EQ(pBar->GetButton(3)->m_strText, CString(L"&2 C:\\lists\\second.csv"));
    EXPECT_TRUE(pBar->GetButton(4)->IsSeparator());
    pMenu->DestroyWindow();
    frame.DestroyWindow();
}
}  // namespace bar_commands_test
