// The customized contents of menus in temporary files: one exclusive file per menu, replaced by a
// new save, read as often as asked, and gone once removed or cleaned up.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "platform/mfc/MfcArchive.h"

namespace menu_hash_test
{
using barstest::CBarsTestFrame;

// A button whose record is its command id, so that these tests do not hang on the full button record.
class CMenuHashTestButton : public CZUVIToolbarButton
{
    // Gives the class the runtime information by which an archive names it when storing and
    // creates it again when loading.
    DECLARE_SERIAL(CMenuHashTestButton)
public:
    // Needed for loading: the archive creates the button with this constructor first and then
    // fills it through Serialize.
    CMenuHashTestButton() = default;
    explicit CMenuHashTestButton(UINT nID) : CZUVIToolbarButton(nID, 0) {}
    // Storing and loading must handle the same fields in the same order, or every later record in
    // the archive would be read from the wrong place.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nID;
        else
            ar >> m_nID;
    }
};
IMPLEMENT_SERIAL(CMenuHashTestButton, CZUVIToolbarButton, 1)

std::vector<CString> HashFiles()
{
    // The path that GetTempPathW returns ends in a backslash, so the file pattern and the found
    // names are simply appended to it.
    wchar_t folder[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH, folder);
    std::vector<CString> files;
    WIN32_FIND_DATAW found{};
    const HANDLE hFind = ::FindFirstFileW(CString(folder) + L"RUZ*.tmp", &found);
    // No match is the ordinary case after a clean-up and gives an empty list. Otherwise the first
    // match is already in the find data, hence the loop that tests at its end.
    if (hFind == INVALID_HANDLE_VALUE)
        return files;
    do
        files.push_back(CString(folder) + found.cFileName);
    while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
    return files;
}

std::vector<UINT> ButtonIds(const CZUVIToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        ids.push_back(bar.GetButton(i)->m_nID);
    return ids;
}

class MenuHashTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
        ASSERT_TRUE(bar.Create(&frame));
        ASSERT_TRUE(other.Create(&frame));
        hMenu = ::CreatePopupMenu();
        // The tests count all files matching the pattern in the temporary folder, so leftovers
        // from elsewhere would spoil the counts; the test stops here if there are some.
        ASSERT_TRUE(HashFiles().empty());
    }
    void TearDown() override
    {
        // Also runs after a failed test and removes its files, so that the check in the next SetUp
        // can pass.
        hash.CleanUp();
        ::DestroyMenu(hMenu);
        frame.DestroyWindow();
    }
    void Fill(CZUVIToolBar& target, std::vector<UINT> ids)
    {
        for (const UINT nID : ids)
            target.InsertButton(new CMenuHashTestButton(nID));
    }

    CBarsTestFrame frame;
    CZUVIToolBar bar;
    CZUVIToolBar other;
    HMENU hMenu = nullptr;
    CZUVIMenuHash hash;
};

TEST_F(MenuHashTest, SavedContentsLoadAsOftenAsAskedFromOneExclusiveFile)
{
    // The entry with id 0 must survive as well: three buttons are expected back, in the same
    // order.
    Fill(bar, {100, 0, 101});
    ASSERT_TRUE(hash.SaveButtons(hMenu, &bar));
    ASSERT_TRUE(hash.SaveButtons(hMenu, &bar));  // the first file is closed and so deleted
    const std::vector<CString> files = HashFiles();
    ASSERT_EQ(files.size(), 1u);
    // This call offers every kind of sharing itself, so it can fail only because the handle that
    // the hash holds open allows none.
    const HANDLE hOutside =
        ::CreateFileW(files[0], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(hOutside, INVALID_HANDLE_VALUE);
    if (hOutside != INVALID_HANDLE_VALUE)
        ::CloseHandle(hOutside);

    for (int i = 0; i < 2; ++i)
    {
        // A button is added before each load, which must vanish: the second round starts with four
        // buttons and still ends with three, so loading replaces the contents and does not append.
        Fill(other, {300});
        EXPECT_TRUE(hash.LoadButtons(hMenu, &other));
        EXPECT_EQ(other.GetButtonCount(), 3);
        EXPECT_EQ(ButtonIds(other), ButtonIds(bar));
    }
    EXPECT_FALSE(hash.IsSerializing());
    // Clean-up drops the record of the menu together with its file, so HasButtons turns false as
    // well.
    hash.CleanUp();
    EXPECT_TRUE(HashFiles().empty());
    EXPECT_FALSE(hash.HasButtons(hMenu));
}

TEST_F(MenuHashTest, NothingSavedMeansNothingLoaded)
{
    Fill(other, {300});
    EXPECT_FALSE(hash.LoadButtons(hMenu, &other));
    EXPECT_FALSE(hash.SaveButtons(hMenu, &bar));  // a bar without buttons stores nothing
    EXPECT_FALSE(hash.HasButtons(hMenu));

    Fill(bar, {100});
    ASSERT_TRUE(hash.SaveButtons(hMenu, &bar));
    CZUVIToolBar empty;
    ASSERT_TRUE(empty.Create(&frame));
    // Saving an empty bar returns FALSE without touching what is stored, so it cannot be used to
    // clear a menu's contents; RemoveButtons does that.
    EXPECT_FALSE(hash.SaveButtons(hMenu, &empty));
    EXPECT_TRUE(hash.HasButtons(hMenu));  // the earlier contents stay

    // TRUE means that something was removed, so the second call for the same menu returns FALSE.
    EXPECT_TRUE(hash.RemoveButtons(hMenu));
    EXPECT_FALSE(hash.RemoveButtons(hMenu));
    EXPECT_TRUE(HashFiles().empty());
    EXPECT_FALSE(hash.LoadButtons(hMenu, &other));
    // A failed load must not empty the bar first: the button added at the start is still there.
    EXPECT_EQ(ButtonIds(other), std::vector<UINT>{300});
}
}  // namespace menu_hash_test
