// The quick access toolbar gains and loses commands through the ribbon's menus: the right-click
// menu of a panel button or of a toolbar copy, and the customize button's menu of default
// commands; the same menus move the toolbar below or above the ribbon. The ribbon's edit menu offers
// what its edit allows. Every item is chosen by a real click.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeQATPage.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

namespace qat_menu_test
{
using namespace ribbontest;

// An item of the menu as it was shown.
struct ShownItem
{
    // Signed, because the customize button's menu lists default commands under negated ids:
    // kCmdBold appears as -int(kCmdBold), apart from the Menu... items.
    int nID = 0;
    CString text;
    BOOL bDisabled = FALSE;
    BOOL bChecked = FALSE;
};

// Global because timer callbacks get no object. An empty list means no menu has been recorded yet,
// which is what ClickWithMenu waits on.
std::vector<ShownItem> g_shown;
// The item to click once the menu is open; 0 closes the menu without a choice.
int g_nChoice = 0;

// Takes copies of what the tests look at, since the menu and its buttons are gone by the time the
// assertions run.
void RecordShownItems(const CZUVIPopupMenuBar& bar)
{
    g_shown.clear();
    for (int i = 0; i < bar.GetButtonCount(); i++)
    {
        const CZUVIToolbarButton* pButton = bar.GetButton(i);
        // Left out so that the size of g_shown is the number of real items; the gallery test
        // counts on exactly one.
        if (pButton->IsSeparator())
            continue;
        // The comparison with 0 turns a style bit into 1 or 0, so the flags can be compared with
        // TRUE and FALSE directly.
        g_shown.push_back({int(pButton->m_nID), pButton->m_strText,
                           (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0,
                           (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0});
    }
}

// Queued from a timer inside the menu's tracking loop: records the items, then clicks the chosen one.
void CALLBACK ChooseItem(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // The timer ticks every 150 ms. Until a menu is visible the callback returns with the timer
    // still running, so it simply tries again at the next tick.
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || !pMenu->IsWindowVisible())
        return;
    ::KillTimer(nullptr, idEvent);
    CZUVIPopupMenuBar& bar = *pMenu->GetMenuBar();
    // Must come before the click, which closes the menu.
    RecordShownItems(bar);
    for (int i = 0; i < bar.GetButtonCount(); i++)
    {
        // A choice of 0 matches no button here, not even one whose id is 0, so the loop runs out
        // and the menu is cancelled below.
        if (g_nChoice == 0 || int(bar.GetButton(i)->m_nID) != g_nChoice)
            continue;
        const CPoint point = barstest::ButtonPoint(bar, i);
        // Two moves, the first one pixel off, so that the menu sees the cursor really move onto
        // the item before the button goes down.
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point + CSize(1, 1));
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        return;
    }
    // Reached for a choice of 0 and also when the chosen item is not in the menu. The test then
    // fails on its own checks and does not hang on an open menu.
    g_pContextMenuManager->CancelTracking();
}

// Makes sure no test waits forever on a menu nobody closes.
void CALLBACK CancelStuckTracking(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->CancelTracking();
}

// The pointer leads into g_shown and is valid until the next menu clears the list, so look an item
// up again after another ClickWithMenu. Null means the menu did not have the item.
const ShownItem* FindShown(int nID)
{
    for (const ShownItem& item : g_shown)
        if (item.nID == nID)
            return &item;
    return nullptr;
}

// Each test goes through ClickWithMenu: it starts ChooseItem on a timer, clicks for real, and
// leaves the menu's contents in g_shown and its effect on the toolbar in Commands().
class QATMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body but still run TearDown,
        // which is why that checks for a window first.
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        // The commands the test frame answers; a test that runs another one has to add it, as the
        // overflow test does.
        m_frame.handled = {kCmdCut, kCmdCopy, kCmdBold};
        BringToFront(m_frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    CZUVIRibbonBar& Bar() { return m_frame.Ribbon(); }
    CZUVIRibbonQuickAccessToolbar& QAT() { return Bar().GetQuickAccessToolbar(); }

    std::vector<UINT> Commands()
    {
        std::vector<UINT> commands;
        Bar().GetQuickAccessCommands(commands);
        return commands;
    }

    void SetCommands(const std::vector<UINT>& commands)
    {
        Bar().SetQuickAccessCommands(commands);
        // The toolbar is laid out anew, and the tests click at the rectangles of its elements, so
        // these must be up to date first.
        framestest::Settle(m_frame, 100);
    }

    // The toolbar's copy of a command.
    CZUVIBaseRibbonElement* CopyOf(UINT uiCmd)
    {
        // Searches the toolbar alone, so it finds the copy and not the panel button with the same
        // id. Null tells the tests that the command is not there.
        for (int i = 0; i < QAT().GetCount(); i++)
            if (QAT().GetButton(i)->GetID() == uiCmd)
                return QAT().GetButton(i);
        return nullptr;
    }

    CZUVIBaseRibbonElement* CustomizeButton() { return QAT().GetCustomizeButton(); }

    // A real press of a mouse button on an element, with the menu it opens answered by choosing
    // the item (0: none).
    void ClickWithMenu(CZUVIBaseRibbonElement* pElement, BOOL bRight, int nChoice)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the callers check
        // FindShown themselves afterwards.
        ASSERT_NE(nullptr, pElement);
        // An element without a rectangle is not on the screen, and the click would land on
        // something else.
        ASSERT_FALSE(pElement->GetRect().IsRectEmpty());
        // Emptied before the click; items left from the menu before would end the wait below at
        // once.
        g_shown.clear();
        g_nChoice = nChoice;
        ::SetTimer(nullptr, 0, 150, ChooseItem);
        // A timer without a window gets its id from the system, and that returned id is the one to
        // stop. Five seconds is far beyond the 150 ms of ChooseItem, so the guard acts only when
        // the menu got stuck.
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
        BringToFront(m_frame.GetSafeHwnd());
        editstest::MoveMouse(ElementScreenPoint(Bar(), pElement->GetRect()));
        editstest::SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        // Ends as soon as the items are recorded, or after three seconds without a menu. The list
        // then stays empty and the caller's checks fail.
        PumpUntil([] { return !g_shown.empty(); }, 3000);
        ::KillTimer(nullptr, guard);
        // The choice is clicked after the recording, so time is needed for the menu to close, the
        // command to run and the bar to lay itself out.
        framestest::Settle(m_frame, 150);
    }

    // The order of these members matters: the application and the menu manager are built before
    // the frame and destroyed after it.
    CWinApp m_app{L"RibbonQATMenu"};
    CZUVIContextMenuManager m_manager;
    CRibbonTestFrame m_frame;
};

TEST_F(QATMenuTest, RightClickAddsAPanelButtonWhoseCopyRunsTheCommand)
{
    SetCommands({});
    CZUVIBaseRibbonElement* pCut = Bar().FindByID(kCmdCut, TRUE, TRUE);
    ClickWithMenu(pCut, TRUE, CZUVIRibbonBar::MenuAddToQAT);
    const ShownItem* pAdd = FindShown(CZUVIRibbonBar::MenuAddToQAT);
    ASSERT_NE(nullptr, pAdd);
    EXPECT_EQ(CString(L"Add to Quick Access Toolbar"), pAdd->text);
    EXPECT_FALSE(pAdd->bDisabled);
    // Add and remove exclude each other: a panel button offers to add, a toolbar copy to remove.
    EXPECT_EQ(nullptr, FindShown(CZUVIRibbonBar::MenuRemoveFromQAT));
    ASSERT_EQ(std::vector<UINT>{kCmdCut}, Commands());

    CZUVIBaseRibbonElement* pCopy = CopyOf(kCmdCut);
    ASSERT_NE(nullptr, pCopy);
    // Clicks the toolbar's copy, not the panel button, so the count of one can come from the copy
    // alone.
    ClickElement(Bar(), pCopy->GetRect());
    EXPECT_EQ(1, CountCommand(m_frame, kCmdCut)) << "the toolbar copy runs the command";

    // Once on the toolbar, the command cannot be added again.
    ClickWithMenu(Bar().FindByID(kCmdCut, TRUE, TRUE), TRUE, 0);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuAddToQAT));
    EXPECT_TRUE(FindShown(CZUVIRibbonBar::MenuAddToQAT)->bDisabled);
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
}

TEST_F(QATMenuTest, RightClickOnACopyRemovesIt)
{
    SetCommands({kCmdCut, kCmdCopy});
    ClickWithMenu(CopyOf(kCmdCut), TRUE, CZUVIRibbonBar::MenuRemoveFromQAT);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuRemoveFromQAT));
    EXPECT_EQ(CString(L"Remove from Quick Access Toolbar"), FindShown(CZUVIRibbonBar::MenuRemoveFromQAT)->text);
    EXPECT_EQ(nullptr, FindShown(CZUVIRibbonBar::MenuAddToQAT));
    EXPECT_EQ(std::vector<UINT>{kCmdCopy}, Commands());
    EXPECT_EQ(nullptr, CopyOf(kCmdCut));

    // The copy left behind still runs its command.
    ClickElement(Bar(), CopyOf(kCmdCopy)->GetRect());
    EXPECT_EQ(1, CountCommand(m_frame, kCmdCopy));
}

TEST_F(QATMenuTest, CustomizeButtonMenuTogglesDefaultCommands)
{
    CZUVIRibbonQATDefaults defaults;
    defaults.Add(kCmdCut);
    // FALSE makes Bold a default that the menu offers but the toolbar does not start with, hence
    // just Cut in the check below.
    defaults.Add(kCmdBold, FALSE);
    Bar().SetQuickAccessDefaults(defaults);
    Bar().RecalcLayout();
    framestest::Settle(m_frame, 100);
    ASSERT_EQ(std::vector<UINT>{kCmdCut}, Commands());

    // Choosing a default that is not on the toolbar adds it; the last step of the test chooses one
    // that is there and so removes it.
    ClickWithMenu(CustomizeButton(), FALSE, -int(kCmdBold));
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuQATLabel));
    EXPECT_EQ(CString(L"Customize Quick Access Toolbar"), FindShown(CZUVIRibbonBar::MenuQATLabel)->text);
    const ShownItem* pCut = FindShown(-int(kCmdCut));
    const ShownItem* pBold = FindShown(-int(kCmdBold));
    ASSERT_NE(nullptr, pCut);
    ASSERT_NE(nullptr, pBold);
    EXPECT_EQ(CString(L"Cut"), pCut->text);
    EXPECT_TRUE(pCut->bChecked);
    // The items were recorded before the click, so Bold still shows unchecked here although
    // Commands() below already contains it.
    EXPECT_FALSE(pBold->bChecked);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuCustomizeQAT));
    EXPECT_EQ(CString(L"More Commands..."), FindShown(CZUVIRibbonBar::MenuCustomizeQAT)->text);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuQATBelow));
    EXPECT_EQ(CString(L"Show Below the Ribbon"), FindShown(CZUVIRibbonBar::MenuQATBelow)->text);
    EXPECT_EQ(nullptr, FindShown(CZUVIRibbonBar::MenuCustomizeRibbon));
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdBold}), Commands());
    EXPECT_FALSE(CustomizeButton()->IsDroppedDown());

    ClickWithMenu(CustomizeButton(), FALSE, -int(kCmdCut));
    EXPECT_EQ(std::vector<UINT>{kCmdBold}, Commands());
}

TEST_F(QATMenuTest, BelowAndAboveMoveTheToolbarAndRelayTheBar)
{
    SetCommands({kCmdCut});
    ASSERT_TRUE(Bar().IsQuickAccessToolbarOnTop());
    // The height with the toolbar on top, to compare with both positions: greater while the
    // toolbar is below, and the same again after it has moved back.
    const int nBarHeightOnTop = framestest::WindowRectOf(Bar()).Height();

    ClickWithMenu(CopyOf(kCmdCut), TRUE, CZUVIRibbonBar::MenuQATBelow);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuQATBelow));
    EXPECT_EQ(CString(L"Show Quick Access Toolbar Below the Ribbon"), FindShown(CZUVIRibbonBar::MenuQATBelow)->text);
    // The menu offers just the move that is possible, so the opposite item must be missing.
    EXPECT_EQ(nullptr, FindShown(CZUVIRibbonBar::MenuQATAbove));
    EXPECT_FALSE(Bar().IsQuickAccessToolbarOnTop());
    // Below the ribbon the toolbar has a strip of its own under the panels.
    EXPECT_GT(framestest::WindowRectOf(Bar()).Height(), nBarHeightOnTop);
    EXPECT_GT(QAT().GetRect().top, Bar().GetActiveCategory()->GetRect().top);

    ClickWithMenu(CopyOf(kCmdCut), TRUE, CZUVIRibbonBar::MenuQATAbove);
    ASSERT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuQATAbove));
    EXPECT_TRUE(Bar().IsQuickAccessToolbarOnTop());
    EXPECT_EQ(nBarHeightOnTop, framestest::WindowRectOf(Bar()).Height());
    EXPECT_LT(QAT().GetRect().top, Bar().GetActiveCategory()->GetRect().top);
}

TEST_F(QATMenuTest, WithoutToolbarTheMenuOffersNoToolbarItems)
{
    ClickWithMenu(Bar().FindByID(kCmdCut, TRUE, TRUE), TRUE, 0);
    // Must hold first: for a menu that never opened, the checks for missing items below would pass
    // without meaning anything.
    ASSERT_FALSE(g_shown.empty());
    for (const int nID : {CZUVIRibbonBar::MenuAddToQAT, CZUVIRibbonBar::MenuCustomizeQAT, CZUVIRibbonBar::MenuQATBelow})
        EXPECT_EQ(nullptr, FindShown(nID)) << nID;
    EXPECT_NE(nullptr, FindShown(CZUVIRibbonBar::MenuMinimize));
}

TEST_F(QATMenuTest, CustomizeItemsAskTheFrameForTheirPage)
{
    SetCommands({kCmdCut});
    Bar().EnableCustomization(TRUE);
    const struct
    {
        int nItem;
        // The page the frame should be asked for, sent as the WPARAM of the message: 0 for the
        // toolbar page, 1 for the ribbon page.
        WPARAM page;
    } cases[] = {{CZUVIRibbonBar::MenuCustomizeQAT, 0}, {CZUVIRibbonBar::MenuCustomizeRibbon, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nItem);
        // Without this the search in the second round would find the message of the first, with
        // page 0 where 1 is expected.
        m_frame.registeredMessages.clear();
        ClickWithMenu(CopyOf(kCmdCut), TRUE, c.nItem);
        ASSERT_NE(nullptr, FindShown(c.nItem));
        const auto asked = std::find_if(m_frame.registeredMessages.begin(), m_frame.registeredMessages.end(),
                                        [](const auto& entry) { return entry.first == RUVO_ON_RIBBON_CUSTOMIZE; });
        ASSERT_NE(m_frame.registeredMessages.end(), asked);
        EXPECT_EQ(c.page, asked->second);
    }
}

TEST_F(QATMenuTest, AGalleryItemOffersToAddItsGalleryOnly)
{
    constexpr UINT kCmdStyles = 0x8500;
    auto* pGallery = new CZUVIRibbonPaletteButton(kCmdStyles, L"Styles", -1, -1, CSize(40, 40), 6);
    m_frame.Home()->AddPanel(L"Styles", nullptr)->Add(pGallery);
    Bar().RecalcLayout();
    SetCommands({kCmdCut});
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    pGallery->GetItemIcons(icons);
    // Icons that are not in view have an empty rectangle and cannot be clicked, so the first one
    // with a real rectangle is taken.
    const auto shown =
        std::find_if(icons.begin(), icons.end(),
                     [](const CZUVIRibbonPaletteIcon* pIcon) { return !pIcon->GetRect().IsRectEmpty(); });
    ASSERT_NE(icons.end(), shown) << "the gallery shows its items in the ribbon";

    ClickWithMenu(*shown, TRUE, CZUVIRibbonBar::MenuAddToQAT);
    ASSERT_EQ(1u, g_shown.size()) << "the add item is the whole menu";
    EXPECT_EQ(CZUVIRibbonBar::MenuAddToQAT, g_shown[0].nID);
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU));
    // The click was on a single icon, yet what joins the toolbar is the command of the whole
    // gallery, placed after the Cut that was there.
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdStyles}), Commands());
}

void PutTextOnClipboard(LPCTSTR lpszText)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // Counts the closing null too: "pasted" takes 7 characters, 14 bytes.
    const size_t nBytes = (wcslen(lpszText) + 1) * sizeof(wchar_t);
    // The clipboard needs movable memory. Once SetClipboardData has taken the handle it belongs to
    // the system, so it is not freed here.
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hText), lpszText, nBytes);
    ::GlobalUnlock(hText);
    ::SetClipboardData(CF_UNICODETEXT, hText);
    ::CloseClipboard();
}

// Returns an empty string both when the clipboard cannot be opened and when it holds no text.
CString ClipboardText()
{
    CString text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE hText = ::GetClipboardData(CF_UNICODETEXT))
    {
        // The text is copied while the memory is locked, because the handle stays the property of
        // the clipboard.
        text = static_cast<LPCWSTR>(::GlobalLock(hText));
        ::GlobalUnlock(hText);
    }
    ::CloseClipboard();
    return text;
}

TEST_F(QATMenuTest, EditMenuOffersWhatTheEditAllowsAndRunsTheChoice)
{
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 200, 210, 224), &m_frame, 0x7001));
    const CPoint point = framestest::WindowRectOf(edit).CenterPoint();
    // The counterpart of ClickWithMenu for the edit's menu, which is opened by a direct call. Both
    // timers must run before that call, since the menu is answered during it; nothing after it
    // waits for g_shown.
    auto showMenu = [&](int nChoice)
    {
        g_shown.clear();
        g_nChoice = nChoice;
        ::SetTimer(nullptr, 0, 150, ChooseItem);
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
        BringToFront(m_frame.GetSafeHwnd());
        editstest::MoveMouse(point);
        Bar().ShowEditContextMenu(&edit, point.x, point.y);
        ::KillTimer(nullptr, guard);
        PumpFor(100);
    };
    // Paste is expected to be enabled in the writable cases, which needs text on the clipboard.
    PutTextOnClipboard(L"pasted");

    const struct
    {
        const char* what;
        LPCTSTR text;
        int nStart;
        int nEnd;
        BOOL bReadOnly;
        // TRUE means the item should be disabled. In the read-only case Copy and Select All stay
        // available, while Cut and Paste, which would change the text, do not.
        BOOL bCutOff, bCopyOff, bPasteOff, bSelectAllOff;
    } cases[] = {
        {"a selection in a writable edit", L"hello world", 0, 5, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"no selection", L"hello world", 3, 3, FALSE, TRUE, TRUE, FALSE, FALSE},
        {"read-only", L"hello world", 0, 5, TRUE, TRUE, FALSE, TRUE, FALSE},
        {"no text", L"", 0, 0, FALSE, TRUE, TRUE, FALSE, TRUE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The text goes in first, because setting it resets the selection that SetSel makes.
        edit.SetWindowText(c.text);
        edit.SetReadOnly(c.bReadOnly);
        edit.SetSel(c.nStart, c.nEnd);
        // Looks without choosing, so the edit is left as the case set it up.
        showMenu(0);
        const std::pair<int, BOOL> expected[] = {{CZUVIRibbonBar::MenuEditCut, c.bCutOff},
                                                 {CZUVIRibbonBar::MenuEditCopy, c.bCopyOff},
                                                 {CZUVIRibbonBar::MenuEditPaste, c.bPasteOff},
                                                 {CZUVIRibbonBar::MenuEditSelectAll, c.bSelectAllOff}};
        for (const auto& [nID, bOff] : expected)
        {
            const ShownItem* pItem = FindShown(nID);
            ASSERT_NE(nullptr, pItem) << nID;
            EXPECT_EQ(bOff, pItem->bDisabled) << nID;
        }
    }
    // Reads the menu of the last case, the edit without text; a disabled item still has its label.
    EXPECT_EQ(CString(L"Cut"), FindShown(CZUVIRibbonBar::MenuEditCut)->text);

    // The last case left the edit empty, so the choices that follow need their text and selection
    // set up again.
    edit.SetReadOnly(FALSE);
    edit.SetWindowText(L"hello world");
    edit.SetSel(0, 5);
    showMenu(CZUVIRibbonBar::MenuEditCopy);
    EXPECT_EQ(CString(L"hello"), ClipboardText());
    showMenu(CZUVIRibbonBar::MenuEditSelectAll);
    int nStart = -1;
    int nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    // The length of "hello world": 5 letters, a space and 5 letters.
    EXPECT_EQ(11, nEnd);
    // Works on the selection Select All has just made, so the edit ends up empty and the whole
    // text replaces the "hello" on the clipboard.
    showMenu(CZUVIRibbonBar::MenuEditCut);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(), text);
    EXPECT_EQ(CString(L"hello world"), ClipboardText());
}

TEST_F(QATMenuTest, CommandsThatDoNotFitOpenFromTheCustomizeButton)
{
    // More commands than the caption has room for.
    CZUVIRibbonPanel* pPanel = m_frame.View()->AddPanel(L"Many", nullptr);
    // Forty ids from 0x8700 to 0x8727. Each gets a button on a panel before SetCommands, so that
    // the toolbar has an element to copy for it.
    std::vector<UINT> commands;
    for (UINT i = 0; i < 40; i++)
    {
        pPanel->Add(new CZUVIRibbonButton(0x8700 + i, L"Many", int(i % 4)));
        commands.push_back(0x8700 + i);
    }
    SetCommands(commands);
    auto* pButton = QAT().GetCustomizeButton();
    ASSERT_NE(nullptr, pButton);
    ASSERT_TRUE(pButton->HasHiddenItems()) << "the caption has no room for every command";
    EXPECT_EQ(CString(L"More Buttons"), pButton->GetToolTipText());
    std::vector<UINT> hidden;
    for (const CZUVIBaseRibbonElement* pItem : pButton->GetHiddenItems())
        hidden.push_back(pItem->GetID());
    // The popup takes the place of the customize menu, so the button itself is listed last and
    // stays within reach.
    EXPECT_EQ(pButton, pButton->GetHiddenItems().back()) << "the customize button ends the list";

    // A plain click without the timers of ClickWithMenu: this popup is to stay open and be
    // examined by the test itself.
    ClickElement(Bar(), pButton->GetRect());
    // Gives null when no popup is open and also when the open one is an ordinary menu, so the
    // check below covers both.
    auto* pPopup = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, CZUVIPopupMenu::GetCurrentMenu());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->GetRibbonMenuBar().IsOverflowRow());
    EXPECT_TRUE(pButton->IsDroppedDown());
    CZUVIRibbonPanel* pShown = pPopup->GetRibbonMenuBar().GetPanel();
    ASSERT_NE(nullptr, pShown);
    std::vector<UINT> shown;
    for (int i = 0; i < pShown->GetCount(); i++)
        shown.push_back(pShown->GetElement(i)->GetID());
    EXPECT_EQ(hidden, shown) << "the hidden commands in their order, then the customize button";

    // A command of the popup runs like its copy on the toolbar.
    const UINT uiFirstHidden = hidden.front();
    // The fixture's list has just Cut, Copy and Bold; the frame has to accept this command before
    // the click can run it.
    m_frame.handled.push_back(uiFirstHidden);
    CZUVIRibbonPanelMenuBar& menuBar = pPopup->GetRibbonMenuBar();
    BringToFront(pPopup->GetSafeHwnd());
    editstest::Click(ElementScreenPoint(menuBar, pShown->GetElement(0)->GetRect()));
    PumpUntil([&] { return CountCommand(m_frame, uiFirstHidden) > 0; }, 2000);
    EXPECT_EQ(1, CountCommand(m_frame, uiFirstHidden));
    // The click may have closed the popup already; one that is still open is closed before the
    // frame is destroyed.
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        CZUVIPopupMenu::GetCurrentMenu()->SendMessage(WM_CLOSE);
    PumpFor(100);
}

// The sheet the bar ran, seen from inside its modal loop, then cancelled.
bool g_bSheetSeen = false;
// Noted while the sheet is still alive; the test reads it after the sheet has gone.
bool g_bOnQATPage = false;

void CALLBACK CancelCustomizeSheet(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // FromHandlePermanent yields an object just for a window that already has one, and the cast is
    // null unless it is the sheet. The timer keeps ticking until the sheet is active and has a
    // page.
    auto* pSheet = DYNAMIC_DOWNCAST(CZUVIRibbonCustomize, CWnd::FromHandlePermanent(::GetActiveWindow()));
    if (pSheet == nullptr || pSheet->GetActivePage() == nullptr)
        return;
    ::KillTimer(nullptr, idEvent);
    g_bSheetSeen = true;
    g_bOnQATPage = pSheet->GetActivePage() == static_cast<CPropertyPage*>(pSheet->GetQATPage());
    // Posted, not sent, so this callback returns first and the sheet cancels from its own modal
    // loop.
    pSheet->PostMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(QATMenuTest, CustomizeItemsRunTheSheetWhenTheFrameLeavesThemUnanswered)
{
    SetCommands({kCmdCut});
    // An answer of 0 means the frame did not handle the request, so the bar opens the
    // customization sheet itself.
    m_frame.customizeAnswer = 0;
    g_bSheetSeen = false;
    // Started before the click, because the sheet's modal loop blocks the test; without this
    // callback nobody would close it.
    const UINT_PTR watch = ::SetTimer(nullptr, 0, 100, CancelCustomizeSheet);
    ClickWithMenu(CopyOf(kCmdCut), TRUE, CZUVIRibbonBar::MenuCustomizeQAT);
    // Needed if the sheet opens after ClickWithMenu has returned; otherwise the flag is set
    // already and this ends at once.
    PumpUntil([] { return g_bSheetSeen; }, 5000);
    ::KillTimer(nullptr, watch);
    ASSERT_TRUE(g_bSheetSeen);
    EXPECT_TRUE(g_bOnQATPage);
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands()) << "a cancelled sheet leaves the toolbar";
}
}  // namespace qat_menu_test
