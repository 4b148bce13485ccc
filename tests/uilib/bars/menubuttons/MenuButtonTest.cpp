// The menu button keeps its menu as child buttons: a platform menu goes in and comes back out with
// the same items, and the button survives a trip through an archive, while damaged archives are
// refused whole.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <cstring>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace menu_button_test
{
using Bytes = std::vector<BYTE>;
using Text = std::wstring;
using B = CZUVIToolbarButton;

// Every item of a menu, nested sub-menus indented: type, state, id and text.
CString DumpMenu(HMENU hMenu, int nDepth = 0)
{
    CString strDump;
    const UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
    {
        wchar_t szText[128] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = szText;
        info.cch = 127;
        ::GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info);
        CString strLine;
        const UINT uiState = info.fState & (MFS_GRAYED | MFS_CHECKED);
        strLine.Format(L"%*s[type %x state %x id %u%s] %s\n", nDepth * 2, L"",
                       info.fType & (MFT_SEPARATOR | MFT_MENUBREAK | MFT_RADIOCHECK), uiState,
                       info.hSubMenu != nullptr ? 0u : info.wID,
                       info.hSubMenu == nullptr && info.wID == uiDefault ? L" default" : L"", szText);
        strDump += strLine;
        if (info.hSubMenu != nullptr)
            strDump += DumpMenu(info.hSubMenu, nDepth + 1);
    }
    return strDump;
}

// A menu with every kind of item: a default command with accelerator text, a separator, a
// sub-menu with a disabled item, checked and radio-checked items and a menu break. The default
// item and the radio look are left out with bDisplayMarks FALSE: archives do not keep them.
HMENU MakeSampleMenu(BOOL bDisplayMarks = TRUE)
{
    HMENU hMenu = ::CreatePopupMenu();
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenuW(hSub, MF_STRING, 201, L"&One");
    ::AppendMenuW(hSub, MF_STRING | MF_GRAYED, 202, L"&Two");
    ::AppendMenuW(hMenu, MF_STRING, 101, L"&Open\tCtrl+O");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hSub), L"&Recent");
    ::AppendMenuW(hMenu, MF_STRING | MF_CHECKED, 102, L"&Check");
    ::AppendMenuW(hMenu, MF_STRING | MF_CHECKED | (bDisplayMarks ? MFT_RADIOCHECK : 0), 103, L"&Radio");
    ::AppendMenuW(hMenu, MF_STRING | MF_MENUBREAK, 104, L"&Next column");
    if (bDisplayMarks)
        ::SetMenuDefaultItem(hMenu, 101, FALSE);
    return hMenu;
}

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The button read back, or null when the archive was refused.
std::unique_ptr<CZUVIToolbarMenuButton> Load(Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    try
    {
        CArchive ar(&file, CArchive::load);
        CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CZUVIToolbarMenuButton));
        return std::unique_ptr<CZUVIToolbarMenuButton>(static_cast<CZUVIToolbarMenuButton*>(pObject));
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        return nullptr;
    }
}

Text DumpButton(const CZUVIToolbarMenuButton& button)
{
    HMENU hMenu = button.BuildMenu();
    const Text dump = hMenu != nullptr ? Text(DumpMenu(hMenu)) : Text(L"(none)");
    if (hMenu != nullptr)
        ::DestroyMenu(hMenu);
    return dump;
}

// A workspace whose saved data has the given version.
struct VersionedWorkspace
{
    explicit VersionedWorkspace(int nVersion)
    {
        workspace.m_nSavedVersionMajor = nVersion >> 16;
        workspace.m_nSavedVersionMinor = ((nVersion >> 8) & 0xF) * 10 + ((nVersion >> 4) & 0xF);
    }
    CZUVIWorkspace workspace;
};

TEST(MenuButton, MenuHandleComesBackWithTheSameItems)
{
    HMENU hMenu = MakeSampleMenu();
    CZUVIToolbarMenuButton button(0, hMenu, -1, L"&File");
    const CObList& children = button.GetCommands();
    ASSERT_EQ(children.GetCount(), 6);
    const auto* pOpen = static_cast<CZUVIToolbarMenuButton*>(children.GetHead());
    EXPECT_EQ(pOpen->m_nID, 101u);
    EXPECT_EQ(pOpen->m_strText, L"&Open\tCtrl+O");
    EXPECT_TRUE(pOpen->IsDefaultItem());
    const auto* pSeparator = static_cast<B*>(children.GetAt(children.FindIndex(1)));
    EXPECT_EQ(pSeparator->m_nID, 0u);
    EXPECT_TRUE(pSeparator->IsSeparator());
    const auto* pRecent = static_cast<CZUVIToolbarMenuButton*>(children.GetAt(children.FindIndex(2)));
    EXPECT_EQ(pRecent->m_nID, UINT(-1));
    ASSERT_EQ(pRecent->GetCommands().GetCount(), 2);
    EXPECT_NE(static_cast<B*>(pRecent->GetCommands().GetTail())->m_nStyle & B::StateDisabled, 0u);
    const auto* pRadio = static_cast<CZUVIToolbarMenuButton*>(children.GetAt(children.FindIndex(4)));
    EXPECT_TRUE(pRadio->IsRadio());
    EXPECT_NE(pRadio->m_nStyle & B::StateChecked, 0u);
    EXPECT_NE(static_cast<B*>(children.GetTail())->m_nStyle & B::StyleMenuBreak, 0u);

    EXPECT_EQ(DumpButton(button), Text(DumpMenu(hMenu)));
    ::DestroyMenu(hMenu);

    // A command button without a menu has none to give; a menu-only one gives an empty menu.
    CZUVIToolbarMenuButton command(300, nullptr, -1, L"Plain");
    EXPECT_EQ(command.BuildMenu(), nullptr);
    command.SetMenuOnly(TRUE);
    EXPECT_EQ(DumpButton(command), L"");
}

TEST(MenuButton, CopiesOwnTheirChildrenAndCompareByThem)
{
    HMENU hMenu = MakeSampleMenu();
    CZUVIToolbarMenuButton source(0, hMenu, -1, L"&File");
    ::DestroyMenu(hMenu);
    source.SetMenuPaletteMode(TRUE, 3);
    auto copy = std::make_unique<CZUVIToolbarMenuButton>();
    copy->CopyFrom(source);
    EXPECT_TRUE(copy->IsEqualTo(source));
    EXPECT_EQ(copy->GetPaletteRows(), 3);
    EXPECT_NE(copy->GetCommands().GetHead(), source.GetCommands().GetHead());
    EXPECT_EQ(DumpButton(*copy), DumpButton(source));

    CZUVIToolbarMenuButton other(0, nullptr, -1, L"&File");
    EXPECT_FALSE(other.IsEqualTo(source));
    copy.reset();  // the copy's children go with it; the source keeps its own
    EXPECT_EQ(source.GetCommands().GetCount(), 6);
}

TEST(MenuButton, ArchiveKeepsTheMenuAndGatesThePaletteFieldsByDataVersion)
{
    HMENU hMenu = MakeSampleMenu(FALSE);
    CZUVIToolbarMenuButton source(0, hMenu, -1, L"&File");
    ::DestroyMenu(hMenu);
    source.SetMenuPaletteMode(TRUE, 4);
    source.SetTearOffId(0xE900);

    struct Case
    {
        const char* name;
        int nWriteVersion;
        int nReadVersion;
        BOOL bPaletteExpected;
    };
    const Case cases[] = {
        {"written and read with palette fields", 0x60520, 0x60520, TRUE},
        {"older data has none", 0x60510, 0x60510, FALSE},
        {"data of version 7.0 is read without them", 0x60510, 0x70000, FALSE},
    };
    for (const Case& c : cases)
    {
        Bytes bytes;
        {
            VersionedWorkspace workspace(c.nWriteVersion);
            bytes = Store([&](CArchive& ar) { ar.WriteObject(&source); });
        }
        VersionedWorkspace workspace(c.nReadVersion);
        std::unique_ptr<CZUVIToolbarMenuButton> pLoaded = Load(bytes);
        ASSERT_NE(pLoaded, nullptr) << c.name;
        EXPECT_EQ(pLoaded->GetTearOffId(), 0xE900u) << c.name;
        EXPECT_EQ(pLoaded->IsMenuPaletteMode(), c.bPaletteExpected) << c.name;
        EXPECT_EQ(pLoaded->GetPaletteRows(), c.bPaletteExpected ? 4 : 1) << c.name;
        EXPECT_EQ(DumpButton(*pLoaded), DumpButton(source)) << c.name;
        EXPECT_TRUE(pLoaded->IsEqualTo(source)) << c.name;
    }
}

TEST(MenuButton, DamagedArchivesAreRefusedWhole)
{
    CZUVIToolbarMenuButton source(0, nullptr, -1, L"&File");
    const Bytes good = Store([&](CArchive& ar) { ar.WriteObject(&source); });
    // The child count is the last field of an empty menu button: 0 as one WORD.
    ASSERT_GE(good.size(), 2u);
    ASSERT_EQ(good[good.size() - 2], 0);

    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    Bytes hugeCount(good.begin(), good.end() - 2);
    for (BYTE by : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})
        hugeCount.push_back(by);
    Bytes foreignChild(good.begin(), good.end() - 2);
    const Bytes list = Store(
        [](CArchive& ar)
        {
            CObList empty;
            ar.WriteObject(&empty);
        });
    foreignChild.push_back(1);
    foreignChild.push_back(0);
    foreignChild.insert(foreignChild.end(), list.begin(), list.end());
    // Children after the empty button's record: a count, then each child as the archive stores it.
    // Objects are numbered from 1 with the classes: the menu button's class is 1, the button 2.
    const auto WithChildren = [&good](WORD nCount, const std::vector<Bytes>& children)
    {
        Bytes bytes(good.begin(), good.end() - 2);
        bytes.push_back(BYTE(nCount));
        bytes.push_back(BYTE(nCount >> 8));
        for (const Bytes& child : children)
            bytes.insert(bytes.end(), child.begin(), child.end());
        return bytes;
    };
    const auto Tag = [](WORD nTag) { return Bytes{BYTE(nTag), BYTE(nTag >> 8)}; };
    // A plain button as the first new class (3) and object (4) of the record.
    CZUVIToolbarButton plain(101, -1, L"Open");
    const Bytes plainChild = Store([&](CArchive& ar) { ar.WriteObject(&plain); });
    const Case cases[] = {
        {"a child count no menu has", hugeCount},
        {"a child that is not a button", foreignChild},
        {"a record cut short", Bytes(good.begin(), good.end() - 1)},
        {"a null child", WithChildren(1, {Tag(0)})},
        {"the button as its own child", WithChildren(1, {Tag(2)})},
        {"one child listed twice", WithChildren(2, {plainChild, Tag(4)})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(c.bytes), nullptr) << c.name;
    EXPECT_NE(Load(good), nullptr);
    const std::unique_ptr<CZUVIToolbarMenuButton> pOneChild = Load(WithChildren(1, {plainChild}));
    ASSERT_NE(pOneChild, nullptr);
    EXPECT_EQ(pOneChild->GetCommands().GetCount(), 1);
}

// How many menus deep the first items go.
int Depth(const CZUVIToolbarMenuButton& button)
{
    int nDepth = 0;
    for (const CZUVIToolbarMenuButton* pMenu = &button; pMenu != nullptr && !pMenu->GetCommands().IsEmpty(); ++nDepth)
        pMenu = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pMenu->GetCommands().GetHead());
    return nDepth;
}

TEST(MenuButton, SubMenusNestedDeeperThanAnyMenuAreRefused)
{
    // A chain of menu buttons, each the only child of the one above, written record by record:
    // the class record once, then the class by reference (tag 0x8001).
    CZUVIToolbarMenuButton empty(0, nullptr, -1, L"&Sub");
    const Bytes one = Store([&](CArchive& ar) { ar.WriteObject(&empty); });
    const size_t nClassRecord = 6 + std::strlen("CZUVIToolbarMenuButton");
    ASSERT_GT(one.size(), nClassRecord + 2);
    const Bytes body(one.begin() + std::ptrdiff_t(nClassRecord), one.end() - 2);
    const auto Nested = [&](int nDepth)
    {
        Bytes bytes(one.begin(), one.begin() + std::ptrdiff_t(nClassRecord));
        for (int nLevel = 0; nLevel <= nDepth; ++nLevel)
        {
            if (nLevel > 0)
                bytes.insert(bytes.end(), {0x01, 0x80});
            bytes.insert(bytes.end(), body.begin(), body.end());
            bytes.insert(bytes.end(), {BYTE(nLevel < nDepth ? 1 : 0), 0});
        }
        return bytes;
    };
    const std::unique_ptr<CZUVIToolbarMenuButton> pShallow = Load(Nested(20));
    ASSERT_NE(pShallow, nullptr);
    EXPECT_EQ(Depth(*pShallow), 20);
    EXPECT_EQ(Load(Nested(40)), nullptr);
}
}  // namespace menu_button_test

namespace menu_button_on_bar_test
{
using barstest::CBarsTestFrame;
using menu_button_test::MakeSampleMenu;

class MenuButtonOnBar : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
        for (UINT uiCmd : {101u, 102u, 103u, 104u, 300u})
            frame.states[uiCmd] = {};
        ASSERT_TRUE(bar.Create(&frame));
        HMENU hMenu = MakeSampleMenu();
        pMenuButton = new CZUVIToolbarMenuButton(0, hMenu, -1, L"&File");
        ::DestroyMenu(hMenu);
        pMenuButton->m_bText = TRUE;
        bar.InsertButton(pMenuButton);
        // A drop-down button with a command of its own: its arrow part opens the menu.
        HMENU hSplit = ::CreatePopupMenu();
        ::AppendMenuW(hSplit, MF_STRING, 102, L"&Check");
        pSplitButton = new CZUVIToolbarMenuButton(300, hSplit, -1, L"Split");
        ::DestroyMenu(hSplit);
        pSplitButton->m_bText = TRUE;
        bar.InsertButton(pSplitButton);
        frame.RecalcLayout();
        bar.AdjustLayout();
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        editstest::PumpFor(50);
    }

    void TearDown() override
    {
        pMenuButton->OnCancelMode();
        pSplitButton->OnCancelMode();
        editstest::PumpFor(50);
        frame.DestroyWindow();
    }

    CPoint OnScreen(CPoint point) const
    {
        bar.ClientToScreen(&point);
        return point;
    }

    CBarsTestFrame frame;
    CZUVIToolBar bar;
    CZUVIToolbarMenuButton* pMenuButton = nullptr;
    CZUVIToolbarMenuButton* pSplitButton = nullptr;
};

TEST_F(MenuButtonOnBar, DropsItsMenuBelowAndTheChosenItemReachesTheFrame)
{
    EXPECT_TRUE(pMenuButton->IsDrawArrow());
    ASSERT_TRUE(pMenuButton->DropDownNow(&bar));
    CZUVIPopupMenu* pPopup = pMenuButton->GetPopupMenu();
    ASSERT_NE(pPopup, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(pPopup->GetSafeHwnd()) != FALSE; }));
    EXPECT_EQ(pPopup->GetParentButton(), pMenuButton);
    EXPECT_FALSE(pMenuButton->OpenMenu());  // one popup at a time
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    const CPoint ptAnchor = OnScreen(CPoint(pMenuButton->Rect().left, pMenuButton->Rect().bottom - 1));
    EXPECT_EQ(rectPopup.TopLeft(), ptAnchor);

    // The popup's bar shows the button's items; a real click on "Check" runs it.
    CZUVIPopupMenuBar* pItems = pPopup->GetMenuBar();
    int nCheck = -1;
    for (int i = 0; i < pItems->GetButtonCount(); i++)
    {
        if (pItems->GetButton(i)->m_nID == 102)
            nCheck = i;
    }
    ASSERT_GE(nCheck, 0);
    CPoint ptCheck = pItems->GetButton(nCheck)->Rect().CenterPoint();
    pItems->ClientToScreen(&ptCheck);
    editstest::Click(ptCheck);
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty(); }));
    EXPECT_EQ(frame.commands, std::vector<UINT>{102});
    ASSERT_TRUE(PumpUntil([&] { return !pMenuButton->IsMenuOpen(); }));  // the closed popup let its button go
}

TEST_F(MenuButtonOnBar, SecondClickClosesAndOnlyTheArrowOfACommandButtonOpens)
{
    ASSERT_TRUE(pMenuButton->DropDownNow(&bar));
    ASSERT_NE(pMenuButton->GetPopupMenu(), nullptr);
    const HWND hPopup = pMenuButton->GetPopupMenu()->GetSafeHwnd();
    EXPECT_TRUE(pMenuButton->DropDownNow(&bar));
    EXPECT_FALSE(pMenuButton->IsMenuOpen());
    EXPECT_FALSE(::IsWindow(hPopup));

    // The arrow rectangle is known once the button was painted.
    ASSERT_FALSE(pSplitButton->GetArrowRect().IsRectEmpty());
    editstest::MoveMouse(OnScreen(CPoint(pSplitButton->Rect().left + 2, pSplitButton->Rect().CenterPoint().y)));
    EXPECT_FALSE(pSplitButton->OnClick(&bar, FALSE));  // the bar sends the command itself
    EXPECT_FALSE(pSplitButton->IsMenuOpen());
    editstest::MoveMouse(OnScreen(CPoint(pSplitButton->Rect().right - 2, pSplitButton->Rect().CenterPoint().y)));
    EXPECT_TRUE(pSplitButton->OnClick(&bar, FALSE));
    EXPECT_TRUE(pSplitButton->IsClickedOnArrow());
    EXPECT_TRUE(pSplitButton->IsMenuOpen());

    // A menu-only button opens from anywhere.
    pSplitButton->OnCancelMode();
    pSplitButton->SetMenuOnly(TRUE);
    editstest::MoveMouse(OnScreen(CPoint(pSplitButton->Rect().left + 2, pSplitButton->Rect().CenterPoint().y)));
    EXPECT_TRUE(pSplitButton->OnClick(&bar, FALSE));
    EXPECT_TRUE(pSplitButton->IsMenuOpen());
}
}  // namespace menu_button_on_bar_test
