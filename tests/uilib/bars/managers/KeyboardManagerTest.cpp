// Keyboard shortcuts: their display texts, the shortcut text of a command, the registry round trip
// of a frame's table, damaged saved tables refused, and a loaded table firing from real key presses.
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/MenuTestResources.h"
#include "platform/mfc/MfcMultiDocTemplate.h"
#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"

#include <cstring>

namespace keyboard_manager_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;
using barstest::CBarsTestFrame;

// The entry is taken by value, so the helper points at a local copy that outlives the Format call;
// Format writes its result into the string passed in.
CString Text(ACCEL accel)
{
    CString text;
    CZUVIKeyHelper(&accel).Format(text);
    return text;
}

// The layout names the keys; this display's layout may call Ctrl "Control", and Page Down "Next".
TEST(KeyHelper, FormatsModifiersThenTheKey)
{
    // Both names are asked of the system and accepted in two spellings; the cases below build
    // their expected texts from them, so the test passes under either.
    const CString ctrl = CZUVIKeyHelper::GetKeyName(VK_CONTROL);
    EXPECT_TRUE(ctrl == L"Ctrl" || ctrl == L"Control") << ctrl.GetString();
    const CString pageDown = CZUVIKeyHelper::GetKeyName(VK_NEXT);
    EXPECT_TRUE(pageDown == L"Page down" || pageDown == L"Next") << pageDown.GetString();
    // The first byte holds the ACCEL flags: 1 is FVIRTKEY, 4 Shift, 8 Ctrl, 0x10 Alt. 0x0D is 8 +
    // 4 + 1, so Ctrl and Shift with virtual key 0x74 (F5) read "Ctrl+Shift+F5", the modifiers in
    // the order Ctrl, Shift, Alt. Without FVIRTKEY the key is a character code: 'a' stays lower
    // case, and 27, a control character, gives no text.
    const struct
    {
        ACCEL accel;
        CString text;
    } cases[] = {
        {{0x0D, 0x74, 1}, ctrl + L"+Shift+F5"},
        {{0x19, VK_PAUSE, 1}, ctrl + L"+Alt+Pause"},
        {{0x15, 'X', 1}, L"Shift+Alt+X"},
        {{0x01, VK_NEXT, 1}, pageDown},
        {{0x00, 'a', 1}, L"a"},
        {{0x00, 27, 1}, L""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Text(c.accel), c.text.GetString()) << int(c.accel.fVirt) << " " << c.accel.key;
    // The string starts with old text, so an empty result shows that Format clears its output even
    // when the helper has no entry.
    CString text = L"old";
    CZUVIKeyHelper().Format(text);
    EXPECT_TRUE(text.IsEmpty());
}

// A test frame holding an accelerator table made from the given entries. Its end also clears the
// manager's static state, so a table copied for one test is not there for the next.
struct KeyboardFrame
{
    explicit KeyboardFrame(std::vector<ACCEL> entries)
    {
        EXPECT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 320)));
        // Put straight into the frame's field, not through the manager, so the manager first
        // learns of this table when a lookup reads the frame.
        frame.m_hAccelTable = ::CreateAcceleratorTableW(entries.data(), int(entries.size()));
    }
    ~KeyboardFrame()
    {
        frame.DestroyWindow();
        CZUVIKeyboardManager::CleanUp();
    }
    std::vector<ACCEL> Entries() const
    {
        // Without a buffer the call only returns the number of entries; the second call fills the
        // vector sized from it. The handle is read anew each time, so after a load this gives the
        // loaded table.
        std::vector<ACCEL> entries(size_t(::CopyAcceleratorTableW(frame.m_hAccelTable, nullptr, 0)));
        ::CopyAcceleratorTableW(frame.m_hAccelTable, entries.data(), int(entries.size()));
        return entries;
    }
    CBarsTestFrame frame;
};

TEST(KeyboardManager, ShortcutTextOfACommandIsItsFirstEntryOrEveryEntry)
{
    // Command 500 has two entries with another command's entry between them, so joining them means
    // searching the whole table and not stopping at a neighbour.
    KeyboardFrame host({{FVIRTKEY | FCONTROL, 'S', 500}, {FVIRTKEY, VK_F2, 501}, {FVIRTKEY | FSHIFT, VK_F12, 500}});
    CString text;
    ACCEL accel{};
    EXPECT_TRUE(CZUVIKeyboardManager::FindDefaultAccelerator(500, text, &host.frame, TRUE, &accel));
    const CString ctrl = CZUVIKeyHelper::GetKeyName(VK_CONTROL);
    EXPECT_STREQ(text, ctrl + L"+S");
    EXPECT_EQ(accel.key, 'S');

    // The setting is static and outlives this test, so it goes back to FALSE right after the one
    // lookup that needs it, before the results are checked.
    CZUVIKeyboardManager::ShowAllAccelerators(TRUE);
    EXPECT_TRUE(CZUVIKeyboardManager::FindDefaultAccelerator(500, text, &host.frame, TRUE, &accel));
    CZUVIKeyboardManager::ShowAllAccelerators(FALSE);
    EXPECT_STREQ(text, ctrl + L"+S; Shift+F12");
    EXPECT_EQ(accel.key, 'S');  // the first entry, whatever the text joins

    // No entry names 502. The text still holds "Ctrl+S; Shift+F12" from the lookup above, so a
    // failed lookup must empty it and not just return FALSE.
    EXPECT_FALSE(CZUVIKeyboardManager::FindDefaultAccelerator(502, text, &host.frame, TRUE));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(CZUVIKeyboardManager::FindDefaultAccelerator(500, text, nullptr, TRUE));

    // Modifiers have to match exactly: F2 is in the table without Shift, so Shift+F2 is not
    // handled, and S is there only with Ctrl.
    EXPECT_TRUE(CZUVIKeyboardManager::IsKeyHandled(VK_F2, FVIRTKEY, &host.frame, FALSE));
    EXPECT_FALSE(CZUVIKeyboardManager::IsKeyHandled(VK_F2, FVIRTKEY | FSHIFT, &host.frame, FALSE));
    EXPECT_FALSE(CZUVIKeyboardManager::IsKeyHandled('S', FVIRTKEY, &host.frame, FALSE));
}

// The lookup answers from its copy while the frame keeps the same table: even a table destroyed
// behind its back is not copied again. A table installed through the manager is copied afresh.
TEST(KeyboardManager, TheSameTableLookedUpTwiceIsCopiedOnce)
{
    KeyboardFrame host({{FVIRTKEY, VK_F3, 600}});
    CString text;
    // This lookup makes the copy. The frame's field keeps the same handle value after the table is
    // destroyed, and the next lookup goes by that value, so "F3" can only come from the copy.
    ASSERT_TRUE(CZUVIKeyboardManager::FindDefaultAccelerator(600, text, &host.frame, TRUE));
    ::DestroyAcceleratorTable(host.frame.m_hAccelTable);
    EXPECT_TRUE(CZUVIKeyboardManager::FindDefaultAccelerator(600, text, &host.frame, TRUE));
    EXPECT_STREQ(text, L"F3");

    // The table is already destroyed, so the field is cleared before the update; the manager then
    // finds no old table to replace.
    host.frame.m_hAccelTable = nullptr;
    ACCEL replacement{FVIRTKEY, VK_F4, 600};
    // A null template means the frame's own table. FALSE only reports that there was no earlier
    // table: the new one is installed all the same, as the lookup of F4 shows.
    EXPECT_FALSE(
        CZUVIKeyboardManager::UpdateAcceleratorTable(nullptr, &replacement, 1, &host.frame));  // nothing replaced
    EXPECT_TRUE(CZUVIKeyboardManager::FindDefaultAccelerator(600, text, &host.frame, TRUE));
    EXPECT_STREQ(text, L"F4");
}

// Keypad digits type their digits only with Num Lock on.
TEST(KeyboardManager, TypedKeysAndTheirMatchingCharacters)
{
    BYTE keyState[256] = {};
    ASSERT_TRUE(::GetKeyboardState(keyState));
    // The thread's key state is changed on a copy, and the original is put back at the end so that
    // Num Lock does not stay on for later tests.
    BYTE numLocked[256];
    std::memcpy(numLocked, keyState, sizeof keyState);
    // The low bit of a key's state is its toggle, the high bit says whether it is down; setting
    // only the low bit turns Num Lock on without pressing the key.
    numLocked[VK_NUMLOCK] |= 1;
    ::SetKeyboardState(numLocked);
    EXPECT_TRUE(CZUVIKeyboardManager::IsKeyPrintable('A'));
    EXPECT_TRUE(CZUVIKeyboardManager::IsKeyPrintable(VK_NUMPAD7));
    EXPECT_FALSE(CZUVIKeyboardManager::IsKeyPrintable(VK_F5));
    EXPECT_EQ(CZUVIKeyboardManager::TranslateCharToUpper('K'), UINT('K'));
    EXPECT_EQ(CZUVIKeyboardManager::TranslateCharToUpper(VK_NUMPAD2), UINT('2'));  // 0x62 is not 'b' here
    ::SetKeyboardState(keyState);
}

class KeyboardManagerState : public BarManagersTest
{
};

TEST_F(KeyboardManagerState, AFramesTableRoundTripsByteForByteAndFiresFromRealKeys)
{
    const std::vector<ACCEL> saved = {{FVIRTKEY | FCONTROL, 'J', 40002}, {FVIRTKEY | FSHIFT, VK_F7, 40003}};
    {
        // The saving frame lives only in this block, so it is gone before the second frame is made
        // and the table can come back only from the registry.
        KeyboardFrame host(saved);
        CZUVIKeyboardManager manager;
        EXPECT_TRUE(manager.SaveState(kProfile, &host.frame));
    }
    const std::vector<BYTE> stored = barmanagerstest::ReadValue(L"RUZKeyboard-0", L"Accelerators");
    // Six bytes per entry, as ACCEL lies in memory: the flags, a padding byte, then key and
    // command as little-endian words. 0x09 is FVIRTKEY + FCONTROL, 0x05 is FVIRTKEY + FSHIFT, and
    // 40002 is 0x9C42, stored as 0x42, 0x9C.
    const std::vector<BYTE> expected = {0x09, 0, 'J', 0, 0x42, 0x9C, 0x05, 0, VK_F7, 0, 0x43, 0x9C};
    EXPECT_EQ(stored, expected);

    // The second frame starts with a different table, Ctrl+K, so finding the two saved entries
    // proves that loading replaced it.
    KeyboardFrame host({{FVIRTKEY | FCONTROL, 'K', 40009}});
    host.frame.states[40002] = {};
    CZUVIKeyboardManager manager;
    EXPECT_TRUE(manager.LoadState(kProfile, &host.frame));
    const std::vector<ACCEL> loaded = host.Entries();
    // Checked with ASSERT because the loop below indexes the loaded entries by the saved count.
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
    {
        EXPECT_EQ(loaded[i].fVirt, saved[i].fVirt);
        EXPECT_EQ(loaded[i].key, saved[i].key);
        EXPECT_EQ(loaded[i].cmd, saved[i].cmd);
    }

    // Simulated keys go to the window that has the keyboard, so the frame must be in front before
    // the first one is sent.
    BringToFront(host.frame.GetSafeHwnd());
    // Ctrl goes down before J and up after it, because the shortcut matches only while Ctrl is
    // held as J is pressed.
    editstest::SendKey(VK_CONTROL);
    editstest::SendKey('J');
    editstest::SendKey('J', KEYEVENTF_KEYUP);
    editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    // The keys arrive as queued messages, so the queue is pumped until a command shows up. The
    // comparison after it also demands that the shortcut fired once and not twice.
    EXPECT_TRUE(PumpUntil([&] { return !host.frame.commands.empty(); }));
    EXPECT_EQ(host.frame.commands, std::vector<UINT>{40002});
}

TEST_F(KeyboardManagerState, DamagedOrEmptySavedTablesLeaveTheFramesTable)
{
    KeyboardFrame host({{FVIRTKEY | FCONTROL, 'K', 40009}});
    // Comparing handles is stricter than comparing entries: a table rebuilt with equal contents
    // would fail too.
    const HACCEL hBuiltIn = host.frame.m_hAccelTable;
    CZUVIKeyboardManager manager;
    EXPECT_TRUE(manager.LoadState(kProfile, &host.frame));  // nothing saved
    // The second value is one whole entry of six bytes and one byte more, so its size is no
    // multiple of the entry size. Both values are ignored, yet LoadState still returns TRUE, just
    // as when nothing is saved.
    for (const std::vector<BYTE>& damaged : {std::vector<BYTE>{}, std::vector<BYTE>{0x09, 0, 'A', 0, 1, 0, 7}})
    {
        barmanagerstest::WriteValue(L"RUZKeyboard-0", L"Accelerators", damaged);
        EXPECT_TRUE(manager.LoadState(kProfile, &host.frame));
        EXPECT_EQ(host.frame.m_hAccelTable, hBuiltIn) << damaged.size();
    }

    // The loop left a value under this key; the profile is deleted so that the check below can
    // tell whether saving a null table creates the key.
    barmanagerstest::DeleteProfile();
    EXPECT_FALSE(CZUVIKeyboardManager::SaveAcceleratorTable(kProfile, 0, nullptr));
    EXPECT_FALSE(barmanagerstest::KeyExists(L"RUZKeyboard-0"));
}

// A document type's keys are saved under its resource id, loaded back over its resource table
// and reset to the resource, each without a main frame.
TEST_F(KeyboardManagerState, ADocumentTypesTableIsSavedLoadedAndResetByItself)
{
    CWinApp app(L"KeyboardManagerTemplates");
    auto* pKeys =
        new CMultiDocTemplate(IDR_KEYS_TEST_DOCUMENT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
    // SaveState and LoadState are given only the frame, so the template has to be registered with
    // the program for them to reach it.
    app.AddDocTemplate(pKeys);
    KeyboardFrame host({{FVIRTKEY | FCONTROL, 'K', 40009}});
    CZUVIKeyboardManager manager;
    ACCEL edited{FVIRTKEY | FSHIFT, VK_F9, 102};
    // Naming the template puts the entry into the document type's table; the frame's Ctrl+K stays
    // out of it, as the single stored entry below shows.
    ASSERT_TRUE(CZUVIKeyboardManager::UpdateAcceleratorTable(pKeys, &edited, 1));
    EXPECT_TRUE(manager.SaveState(kProfile, &host.frame));
    // 0x05 is FVIRTKEY + FSHIFT; command 102 fits in the low byte, so the high byte is 0.
    const std::vector<BYTE> expected = {0x05, 0, VK_F9, 0, 102, 0};
    CString strKey;
    strKey.Format(L"RUZKeyboard-%u", UINT(IDR_KEYS_TEST_DOCUMENT));
    EXPECT_EQ(barmanagerstest::ReadValue(strKey, L"Accelerators"), expected);

    // The program starts again: the resource's Ctrl+Alt+S gives way to the saved Shift+F9.
    const HACCEL hResource = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_KEYS_TEST_DOCUMENT));
    // Puts the resource's table back first; otherwise Shift+F9 would still be there from the edit
    // above and the load would prove nothing.
    ASSERT_TRUE(CZUVIKeyboardManager::UpdateAcceleratorTable(pKeys, hResource));
    EXPECT_TRUE(manager.LoadState(kProfile, &host.frame));
    // Does what KeyboardFrame::Entries does, for a bare handle, since this table belongs to the
    // template and not to the frame.
    const auto entries = [](HACCEL hAccel)
    {
        std::vector<ACCEL> result(size_t(::CopyAcceleratorTableW(hAccel, nullptr, 0)));
        ::CopyAcceleratorTableW(hAccel, result.data(), int(result.size()));
        return result;
    };
    ASSERT_EQ(entries(pKeys->m_hAccelTable).size(), 1u);
    EXPECT_EQ(entries(pKeys->m_hAccelTable)[0].key, VK_F9);

    // FALSE speaks only of the missing main frame; the document types are still reset, as the
    // return of the S entry shows.
    EXPECT_FALSE(manager.ResetAll());  // there is no main frame to reset
    ASSERT_EQ(entries(pKeys->m_hAccelTable).size(), 1u);
    EXPECT_EQ(entries(pKeys->m_hAccelTable)[0].key, WORD('S'));
    // The mask 0x1D keeps FVIRTKEY, Shift, Ctrl and Alt and drops the other flag bits, which a
    // loaded resource table may carry. Shift is in the mask but not in the expected value, so it
    // must be clear.
    EXPECT_EQ(entries(pKeys->m_hAccelTable)[0].fVirt & 0x1D, FVIRTKEY | FCONTROL | FALT);
}
}  // namespace keyboard_manager_test
