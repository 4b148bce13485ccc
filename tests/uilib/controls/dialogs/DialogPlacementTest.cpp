// A dialog that saves its state writes its placement to the registry when it goes away and takes it
// back on its next first show; a saved placement that is off every screen or absurd is refused, and
// one saved minimised or hidden opens normal.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <gtest/gtest.h>

namespace
{
constexpr LPCTSTR kPlacementKey = L"Software\\DapplinTests\\DialogPlacement";

class DialogPlacement : public ::testing::Test
{
protected:
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kPlacementKey); }

    // A dialog that saves its placement, created hidden at a place of its own.
    BOOL CreateSaving(CZUVIDialog& dialog, POINT position)
    {
        dialog.EnableStateSaving(TRUE, kPlacementKey);
        if (!dialog.CreateIndirect(m_template.Get()))
            return FALSE;
        return dialog.SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    static void WriteSavedRect(const std::vector<LONG>& values, DWORD showCmd = SW_SHOWNORMAL)
    {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kPlacementKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const DWORD flags = 0;
        ::RegSetValueExW(key, L"WindowRect", 0, REG_BINARY, reinterpret_cast<const BYTE*>(values.data()),
                         DWORD(values.size() * sizeof(LONG)));
        ::RegSetValueExW(key, L"Flags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flags), sizeof flags);
        ::RegSetValueExW(key, L"ShowCmd", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&showCmd), sizeof showCmd);
        ::RegCloseKey(key);
    }

    static CRect ReadSavedRect()
    {
        LONG values[4] = {};
        DWORD size = sizeof values;
        DWORD type = 0;
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kPlacementKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return CRect();
        const LONG result =
            ::RegQueryValueExW(key, L"WindowRect", nullptr, &type, reinterpret_cast<BYTE*>(values), &size);
        ::RegCloseKey(key);
        if (result != ERROR_SUCCESS || type != REG_BINARY || size != sizeof values)
            return CRect();
        return CRect(values[0], values[1], values[2], values[3]);
    }

    static CPoint TopLeftOf(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect.TopLeft();
    }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION | WS_SYSMENU, 120, 60};
};
}  // namespace

TEST_F(DialogPlacement, RoundTripsThroughTheRegistry)
{
    CRect saved;
    {
        CZUVIDialog dialog;
        ASSERT_TRUE(CreateSaving(dialog, POINT{140, 170}));
        dialog.GetWindowRect(saved);
        dialog.DestroyWindow();
    }
    EXPECT_EQ(ReadSavedRect(), saved);

    CZUVIDialog again;
    ASSERT_TRUE(CreateSaving(again, POINT{10, 10}));
    again.ShowWindow(SW_SHOWNORMAL);
    EXPECT_EQ(TopLeftOf(again), saved.TopLeft());
    EXPECT_TRUE(again.GetDlgImpl().IsPlacementRestored());

    // Restored once per save: a second show leaves a moved window where it is.
    again.ShowWindow(SW_HIDE);
    again.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    again.ShowWindow(SW_SHOWNORMAL);
    EXPECT_EQ(TopLeftOf(again), CPoint(30, 40));
    again.DestroyWindow();
}

TEST_F(DialogPlacement, ABadSavedPlacementIsRefused)
{
    const CPoint created(220, 230);
    const struct
    {
        const char* what;
        std::vector<LONG> values;
        DWORD showCmd;
        CPoint expected;
    } cases[] = {
        {"off every screen", {50000, 50000, 50300, 50200}, SW_SHOWNORMAL, created},
        {"absurd size", {0, 0, 2000000000, 2000000000}, SW_SHOWNORMAL, created},
        {"upside down", {300, 300, 100, 100}, SW_SHOWNORMAL, created},
        {"a rectangle of the wrong size", {100, 100, 300}, SW_SHOWNORMAL, created},
        {"a good one", {10, 20, 200, 150}, SW_SHOWNORMAL, CPoint(10, 20)},
        // A window must not come back minimised or hidden: it opens normal at its saved place.
        {"saved minimised", {10, 20, 200, 150}, SW_SHOWMINIMIZED, CPoint(10, 20)},
        {"saved as minimise", {10, 20, 200, 150}, SW_MINIMIZE, CPoint(10, 20)},
        {"saved hidden", {10, 20, 200, 150}, SW_HIDE, CPoint(10, 20)},
        {"an unknown show command", {10, 20, 200, 150}, 77, CPoint(10, 20)},
    };
    for (const auto& c : cases)
    {
        WriteSavedRect(c.values, c.showCmd);
        CZUVIDialog dialog;
        ASSERT_TRUE(CreateSaving(dialog, created));
        dialog.ShowWindow(SW_SHOWNORMAL);
        EXPECT_EQ(TopLeftOf(dialog), c.expected) << c.what;
        EXPECT_TRUE(dialog.IsWindowVisible()) << c.what;
        EXPECT_FALSE(dialog.IsIconic()) << c.what;
        dialog.DestroyWindow();
    }
}
