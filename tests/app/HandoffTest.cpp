// The hand-off to a sibling program: the file it writes, the stand-in sibling it starts, and the
// cases it refuses before any file exists.
#include "app/engine/EngineGlobals.h"
#include "app/ui/SiblingHandoff.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;
using apptest::CBoxAnswerer;

// This program's folder "app", a sibling installed beside it in "Corbish", and the documents
// folder with the sibling's data folder.
class Handoff : public ::testing::Test
{
protected:
    // Each test builds its folder tree anew. The old tree goes first, because a wait.data or
    // started.txt left by an earlier test would decide the checks on those files. The table and
    // the status queue are globals, so they are emptied here and again in the destructor.
    Handoff()
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        root = fs::path(temp) / L"handoff-test";
        fs::remove_all(root);
        fs::create_directories(root / L"app");
        fs::create_directories(root / L"docs" / L"Corbish");
        fs::create_directories(root / L"Corbish");
        wchar_t self[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        // SiblingStandIn.exe has to lie beside the test program. If it is missing, copy_file
        // throws and the test fails before its body runs.
        fs::copy_file(fs::path(self).parent_path() / L"SiblingStandIn.exe", root / L"Corbish" / L"Corbish.exe");
        g_EmailTable.Clear();
        g_HandoffStatus.Clear();
    }
    ~Handoff() override
    {
        g_EmailTable.Clear();
        g_HandoffStatus.Clear();
    }

    // fs::path gives backslashes on Windows, while the hand-off is called with folders written
    // with forward slashes.
    CString Slashed(const fs::path& path) const
    {
        CString text = path.wstring().c_str();
        text.Replace(L'\\', L'/');
        return text;
    }
    void Run(int code) { ExportToSibling(code, Slashed(root / L"app"), Slashed(root / L"docs")); }
    fs::path DataFile() const { return root / L"docs" / L"Corbish" / L"wait.data"; }
    // The sibling runs as a process of its own, so its started.txt is polled for: 100 tries 100 ms
    // apart, about ten seconds at the longest. Tests that expect no start look for the file
    // directly and do not wait.
    bool SiblingStarted() const
    {
        for (int i = 0; i < 100 && !fs::exists(root / L"Corbish" / L"started.txt"); ++i)
            ::Sleep(100);
        return fs::exists(root / L"Corbish" / L"started.txt");
    }

    CWinApp app{L"AppUiTests"};
    fs::path root;
};

TEST_F(Handoff, WritesTheValidAddressesInOrderAndStartsTheSiblingFoundBesideThisProgram)
{
    std::string expected;
    for (int i = 0; i < 450; ++i)
    {
        // Counting from 1000 keeps the number at four digits, v1000 to v1449, so the order of
        // insertion is also the sorted order and the expected text can be built along the way.
        const std::string address = "v" + std::to_string(1000 + i) + "@x.org";
        g_EmailTable.Insert(address, kStatusValid);
        expected += address + "\r\n";
    }
    // These two sort before and after the "v" addresses, so the rows to be skipped stand at both
    // ends of the list.
    g_EmailTable.Insert("a-invalid@x.org", kStatusInvalidAddress);
    g_EmailTable.Insert("w-unchecked@x.org", kStatusUnchecked);
    CBoxAnswerer answerer(IDOK);
    Run(kSiblingSender);
    EXPECT_TRUE(answerer.texts.empty());
    std::ifstream file(DataFile(), std::ios::binary);
    // The file is read in binary, since text mode would turn each "\r\n" into "\n" and hide a
    // wrong line end.
    EXPECT_EQ(expected, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    EXPECT_TRUE(SiblingStarted());
}

TEST_F(Handoff, RefusesBeforeAnyFileIsMade)
{
    struct Case
    {
        const char* name;
        int code;
        bool withRows;
        bool withDataFolder;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"sibling not installed", 999, true, true, L"Please install <xx> at first!"},
        {"empty list", kSiblingSender, false, true, L"Email list is empty!"},
        {"no data folder", kSiblingSender, true, false, nullptr},
    };
    // The order matters: all cases share one folder tree, and the last one deletes the sibling's
    // data folder, which the cases before it need.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_EmailTable.Clear();
        if (c.withRows)
            g_EmailTable.Insert("v@x.org", kStatusValid);
        if (!c.withDataFolder)
            fs::remove_all(root / L"docs" / L"Corbish");
        CBoxAnswerer answerer(IDOK);
        Run(c.code);
        ASSERT_EQ(1u, answerer.texts.size());
        // A null message marks the case where only a part of the text is compared.
        if (c.message != nullptr)
            EXPECT_EQ(c.message, answerer.texts[0]);
        else
            EXPECT_NE(std::wstring::npos, answerer.texts[0].find(L"data folder of <Corbish>"));
        EXPECT_FALSE(fs::exists(DataFile()));
        EXPECT_FALSE(fs::exists(root / L"Corbish" / L"started.txt"));
    }
}
// The dialog shows the newest line at each tick: a line per 200 addresses written, whatever the
// rows not handed off around them.
TEST_F(Handoff, TellsEachStepOfAddressesWrittenOnceNotForEveryRowPassed)
{
    struct Case
    {
        const char* name;
        int validRows;
        int otherRows;
        int otherStatus;
        // "0" sorts the other rows before the valid ones ("a"), "b" after them
        const char* otherPrefix;
        std::vector<std::wstring> progress;
    };
    const std::wstring exporting = L"Exporting email list to Corbish...";
    // The count is told when it is a multiple of 200 and was not told before. Zero is told only if
    // a row that is not handed off comes before the first valid one: 300 unchecked rows give one
    // "0", while 450 valid rows followed by another give "200" and "400" and nothing for the last
    // 50.
    const Case cases[] = {
        {"none verified", 0, 300, kStatusUnchecked, "b", {exporting, exporting + L"0"}},
        {"a step written, then invalid rows", 200, 300, kStatusInvalidAddress, "b", {exporting, exporting + L"200"}},
        {"two steps and a part", 450, 1, kStatusUnchecked, "b", {exporting, exporting + L"200", exporting + L"400"}},
        {"invalid rows first",
         450,
         5,
         kStatusInvalidAddress,
         "0",
         {exporting, exporting + L"0", exporting + L"200", exporting + L"400"}},
        {"valid rows only", 200, 0, kStatusUnchecked, "b", {exporting, exporting + L"200"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_EmailTable.Clear();
        g_HandoffStatus.Clear();
        for (int i = 0; i < c.validRows; ++i)
            g_EmailTable.Insert("a" + std::to_string(1000 + i) + "@x.org", kStatusValid);
        for (int i = 0; i < c.otherRows; ++i)
            g_EmailTable.Insert(c.otherPrefix + std::to_string(1000 + i) + "@x.org", c.otherStatus);
        const SHandoffJob job{L"Corbish", DataFile().wstring(), (root / L"Corbish" / L"Corbish.exe").wstring()};
        ASSERT_TRUE(WriteHandoffFile(job));
        std::vector<std::wstring> expected = c.progress;
        expected.push_back(L"Open Corbish ...");
        std::vector<std::wstring> lines;
        for (std::wstring line; g_HandoffStatus.PopFront(line);)
            lines.push_back(line);
        EXPECT_EQ(expected, lines);
        EXPECT_EQ(size_t(c.validRows) * 13, fs::file_size(DataFile()));
    }
}

}  // namespace
