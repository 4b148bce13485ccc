// The start wizard against a live main list: what it refuses leaves the list as it was, and a
// list that holds addresses replaces it.
#include "app/ui/Dlg_Start.h"
#include "tests/app/AppDialogDriver.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
using apptest::CBoxAnswerer;
using apptest::CModalDriver;

// Run leaves what the driver saw in the two members, because the driver itself is gone once Run
// returns.
class StartWizard : public apptest::MainListFixture
{
protected:
    // Fills the wizard as a user would and presses "Start Verification".
    INT_PTR Run(bool typed, const wchar_t* text, CModalDriver** ppDriver = nullptr)
    {
        CDlg_Start wizard(*list, &host);
        // The driver is set up before DoModal, which does not return until the wizard has closed.
        CModalDriver driver(wizard,
                            [typed, text](CDialog& dialog)
                            {
                                // The source button and its box go together: 1042 with the text
                                // box 1004, 1044 with the path box 1007.
                                dialog.SendDlgItemMessage(typed ? 1042 : 1044, BM_CLICK);
                                dialog.SetDlgItemText(typed ? 1004 : 1007, text);
                                // The focus is moved to the OK button first, so finding it on 1007
                                // later shows that the wizard put it back there.
                                dialog.GetDlgItem(IDOK)->SetFocus();
                                dialog.PostMessage(WM_COMMAND, IDOK);
                            });
        const INT_PTR result = wizard.DoModal();
        stayedOpen = driver.stayedOpen;
        focusedIdAtCancel = driver.focusedIdAtCancel;
        return result;
    }

    bool stayedOpen = false;
    int focusedIdAtCancel = 0;
};

TEST_F(StartWizard, RefusesAnEmptyPathAMissingFileAndAListWithoutAddressLeavingTheListAsItWas)
{
    AddAddresses(3);
    struct Case
    {
        const char* name;
        bool typed;
        const wchar_t* text;
        size_t messages;
        // Null where only the number of messages counts, as for the missing file.
        const wchar_t* message;
        int focusedId;  // 0: not looked at
    };
    // An empty path is told by the focus alone: it goes back to the path box.
    const Case cases[] = {
        {"empty path", false, L"   ", 0, nullptr, 1007},
        {"missing file", false, L"C:\\no-such-folder\\list.txt", 1, nullptr, 0},
        {"typed text without address", true, L"no address here, only words @ and dots.", 1, L"Email list is empty!", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new answerer for each case, so that the count starts at zero and texts[0] belongs to
        // this case.
        CBoxAnswerer answerer(IDOK);
        EXPECT_EQ(IDCANCEL, Run(c.typed, c.text));
        EXPECT_TRUE(stayedOpen);
        if (c.focusedId != 0)
        {
            EXPECT_EQ(c.focusedId, focusedIdAtCancel);
        }
        // Asserted, not expected: texts[0] below must exist.
        ASSERT_EQ(c.messages, answerer.texts.size());
        if (c.message != nullptr)
        {
            EXPECT_EQ(c.message, answerer.texts[0]);
        }
        // Both the visible rows and the address table must still hold the three addresses from the
        // start.
        EXPECT_EQ(3, list->Grid().GetVisibleRowCount(FALSE));
        EXPECT_EQ(3u, g_EmailTable.Size());
    }
}

TEST_F(StartWizard, TypedOrImportedAddressesReplaceTheWholeList)
{
    AddAddresses(3);
    CBoxAnswerer answerer(IDOK);
    // Two addresses among other words: replacing the three gives 2, appending would give 5.
    EXPECT_EQ(IDOK, Run(true, L"write to Ann@Example.org or bob@example.net\r\nthanks"));
    EXPECT_TRUE(answerer.texts.empty());
    DrainAll();
    EXPECT_EQ(2u, g_EmailTable.Size());
    EXPECT_EQ(2, list->Grid().GetVisibleRowCount(FALSE));

    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"wizard-list.txt";
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the wizard opens it.
    std::ofstream(std::filesystem::path(path), std::ios::binary) << "ann@one.org\nbob@two.org\ncid@three.org\n";
    EXPECT_EQ(IDOK, Run(false, path.c_str()));
    // The same answerer has watched both runs; comparing with an empty vector prints any message
    // that did come up.
    EXPECT_EQ(std::vector<std::wstring>{}, answerer.texts);
    DrainAll();
    EXPECT_EQ(3u, g_EmailTable.Size());
    ::DeleteFileW(path.c_str());
}
}  // namespace
