/*
 * Tests the SQLite layer, the settings table, the schema upgrade and the start-up paths on real
 * files. The fixture gives each test an empty folder, points g_AppConfig.dbPath at m.dll inside it
 * and collects user messages in m_messages, so silent failures can be told from shown ones. Tests
 * of the raw layer work on a separate scratch.db. Tests of settings usually run UpgradeSchema
 * first and then GetConfigValue and SetConfigValue, which take no path and depend on the global
 * one. The last test stands outside the fixture and works in the user's own documents folder.
 */
#include "app/services/AppConfig.h"
#include "app/services/SettingsDatabase.h"
#include "app/services/SqliteDatabase.h"
#include "app/services/TextConversions.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"
#include "tests/services/StandInService.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{

// A temporary data folder, messages captured instead of shown, and the error-log uploads
// pointed at the stand-in (or at nothing) so that no upload leaves loopback.
class Database : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The umlauts make every path in these tests non-ASCII, so a path wrongly treated as code
        // page text would miss the folder.
        m_folder = fs::path(temp) / L"services-db-\u00e4\u00f6";
        // Clears what an earlier test or an aborted run left, so each test starts without a
        // database file.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_savedDbPath = g_AppConfig.dbPath;
        g_AppConfig.dbPath = Utf8Path(L"m.dll");
        // The sink captures this, so TearDown has to remove it before the fixture object is
        // destroyed.
        SetUserMessageSink([this](const CString& text, bool) { m_messages.push_back(WideToUtf8String(text)); });
        if (!StandIn::Address().empty())
            StandIn::Reset();
        else
            g_AppConfig.errorLogUrl = "http://127.0.0.1:1/";
    }
    void TearDown() override
    {
        SetUserMessageSink(nullptr);
        g_AppConfig.dbPath = m_savedDbPath;
        // m_scratch is a member and outlives TearDown, so scratch.db may still be open and Windows
        // may refuse to delete it. The error_code overload keeps that from throwing, and the next
        // SetUp clears the folder again.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string Utf8Path(const std::wstring& name) const { return WideToUtf8String((m_folder / name).c_str()); }

    CYDatabase_sqlite3& OpenScratch()
    {
        EXPECT_TRUE(m_scratch.Open(Utf8Path(L"scratch.db")));
        return m_scratch;
    }

    // A statement that fails to prepare and a query without rows both give "<no row>". A test that
    // expects "" therefore proves that a row was really read.
    std::string FirstText(CYDatabase_sqlite3& database, const char* sql)
    {
        std::string text = "<no row>";
        if (auto statement = database.Prepare(sql))
            if (statement->NextRow())
                statement->GetText(text);
        return text;
    }

    fs::path m_folder;
    std::string m_savedDbPath;
    std::vector<std::string> m_messages;
    CYDatabase_sqlite3 m_scratch;
};

}  // namespace

TEST_F(Database, QueriesReportFailuresAsTheLayerPromises)
{
    CYDatabase_sqlite3& db = OpenScratch();
    // A failed query gives -1, which keeps it apart from a true count of 0 as in the query on id 5
    // below.
    EXPECT_EQ(db.QueryInt("select count(*) from missing"), -1);
    EXPECT_TRUE(db.Exec("create table t(id integer primary key, v text)", false));
    EXPECT_EQ(db.QueryInt("select count(*) from t where id=?", {5}), 0);
    // The literal text "(null)" is stored here and reads back as empty, just like the real NULL in
    // row 2, so callers cannot tell the two apart.
    EXPECT_TRUE(db.Exec("insert into t values(?, ?)", false, {1, std::string("(null)")}));
    EXPECT_TRUE(db.Exec("insert into t values(2, NULL)", false));
    EXPECT_EQ(FirstText(db, "select v from t where id=1"), "");
    EXPECT_EQ(FirstText(db, "select v from t where id=2"), "");
    EXPECT_TRUE(m_messages.empty());

    // A primary-key violation is refused without a report or a message.
    EXPECT_FALSE(db.Exec("insert into t values(1, 'again')", false));
    EXPECT_TRUE(m_messages.empty());
    // The last argument turns the message on. Comparing the whole vector also checks that the
    // refused insert is reported just once.
    EXPECT_FALSE(db.Exec("insert into t values(1, 'again')", true));
    EXPECT_EQ(m_messages, std::vector<std::string>{"SQL ERROR2: insert into t values(1, 'again')"});
}

TEST_F(Database, RowSteppingFailuresShowTheirMessage)
{
    CYDatabase_sqlite3& db = OpenScratch();
    // The operand is the smallest 64-bit integer, and its positive counterpart 2^63 is one more
    // than the largest, so abs overflows. That happens only when the row is computed: Prepare
    // succeeds and NextRow fails.
    const auto statement = db.Prepare("select abs(-9223372036854775808)");
    ASSERT_TRUE(statement);
    EXPECT_FALSE(statement->NextRow());
    EXPECT_EQ(m_messages, std::vector<std::string>{
                              "db error: [CSqlStatement::NextRow SQLITE_ERROR][select abs(-9223372036854775808)]"});
}

TEST_F(Database, FailedStatementsAreQueuedForUploadOncePerFailure)
{
    REQUIRE_STAND_IN();
    CYDatabase_sqlite3& db = OpenScratch();
    ASSERT_TRUE(db.Exec("create table n(v integer)", false));
    // Fails while running and is logged as SQLITE_ERROR, whereas the next statement names a
    // missing table and already fails in preparation. Neither asks for a message.
    EXPECT_FALSE(db.Exec("insert into n values(abs(-9223372036854775808))", false));
    EXPECT_FALSE(db.Exec("insert into nowhere values(1)", false));  // preparation failed: misuse
    std::string memos;
    for (int attempt = 0; attempt < 100 && memos.size() < 2; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Requests returns everything recorded since Reset, not just what is new, so the text is
        // rebuilt on each round; appending would repeat earlier memos.
        memos.clear();
        for (const Json::Value& request : StandIn::Requests())
            memos += request["document"]["memo"].asString();
    }
    // The memos are joined in order of arrival without a separator, so a repeated or swapped
    // upload changes the string.
    EXPECT_EQ(memos, "[SQLITE_ERROR][insert into n values(abs(-9223372036854775808))]"
                     "[SQLITE_MISUSE][insert into nowhere values(1)]");
}

TEST_F(Database, CollationsCompareNumbersToAThousandthAndBytesConsistently)
{
    CYDatabase_sqlite3& db = OpenScratch();
    ASSERT_TRUE(db.Exec("create table n(v text)", false));
    for (const char* value : {"10", "9.5", "1.0001", "1.0002", "abc"})
        ASSERT_TRUE(db.Exec("insert into n values(?)", false, {std::string(value)}));
    // As text "9.5" sorts above "10", so "10" comes first in descending order only if the
    // collation compares numbers.
    EXPECT_EQ(FirstText(db, "select v from n where v in ('10','9.5') order by v collate sort_double desc"), "10");
    // 1.0001 and 1.0002 differ by 0.0001, less than a thousandth, so both rows count as equal to
    // the first.
    EXPECT_EQ(db.QueryInt("select count(*) from n where v = '1.0001' collate sort_double"), 2);
    EXPECT_EQ(FirstText(db, "select v from n order by v collate sort_pinyin desc"), "abc");
    EXPECT_EQ(db.QueryInt("select count(*) from n where v = '10' collate sort_pinyin"), 1);
}

TEST_F(Database, SettingsAreInsertedUpdatedAndReadBack)
{
    ASSERT_TRUE(UpgradeSchema(g_AppConfig.dbPath));
    // An id that was never stored reads as an empty string and shows no message.
    EXPECT_EQ(GetConfigValue(3), "");
    SetConfigValue(3, "0");
    EXPECT_EQ(GetConfigValue(3), "0");
    // The second write to the same id must replace the value, not add a row or fail on the
    // existing one.
    SetConfigValue(3, "1");
    EXPECT_EQ(GetConfigValue(3), "1");
    // The quotes and the SQL text would break or change the statement if the value were pasted
    // into it, and the last letter checks that UTF-8 survives. Reading id 3 afterwards shows that
    // the table and its other row are intact.
    const std::string path = "C:/Users/o'brien/lists'; drop table cfg; --/\xC3\xA4.txt";
    SetConfigValue(100, path);
    EXPECT_EQ(GetConfigValue(100), path);
    EXPECT_EQ(GetConfigValue(3), "1");
    EXPECT_TRUE(m_messages.empty());
    // The folder name is not ASCII: the file is the one the upgrade made.
    EXPECT_TRUE(fs::exists(m_folder / L"m.dll"));
}

TEST_F(Database, AnOlderSettingsTableGetsItsValueColumnAndKeepsItsRows)
{
    {
        // The block ends the life of this connection object before UpgradeSchema works on the same
        // file.
        CYDatabase_sqlite3 old;
        ASSERT_TRUE(old.Open(g_AppConfig.dbPath));
        // The older layout has only the id column, so the upgrade must add val to a table that
        // already holds rows.
        ASSERT_TRUE(old.Exec("CREATE TABLE [cfg] ([id] INTEGER NOT NULL PRIMARY KEY)", false));
        ASSERT_TRUE(old.Exec("insert into cfg(id) values(3),(100)", false));
    }
    ASSERT_TRUE(UpgradeSchema(g_AppConfig.dbPath));
    EXPECT_TRUE(m_messages.empty());
    CYDatabase_sqlite3 db;
    ASSERT_TRUE(db.Open(g_AppConfig.dbPath));
    // sqlite_master keeps the text of the CREATE statement, so the search shows that the column is
    // there with its declared type. In SQLite's LIKE the brackets are plain characters; only % and
    // _ are wildcards.
    EXPECT_EQ(db.QueryInt("select count(*) from sqlite_master where name='cfg' and sql like '%[val] VARCHAR(255)%'"),
              1);
    EXPECT_EQ(db.QueryInt("select count(*) from cfg where id in (3, 100)"), 2);
    db.Close();
    // Row 100 already exists, so this write has to fill the added column of an old row.
    SetConfigValue(100, "kept");
    EXPECT_EQ(GetConfigValue(100), "kept");
}

TEST_F(Database, AnUpToDateFileIsNotWrittenAgain)
{
    const std::string script = kSchemaScript + "CREATE INDEX [cfg_val] ON [cfg] ([val]);";
    ASSERT_TRUE(UpgradeSchema(g_AppConfig.dbPath, script));
    // With write permission gone, a second upgrade that tried to change the file would fail and
    // leave a message.
    fs::permissions(m_folder / L"m.dll", fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_TRUE(UpgradeSchema(g_AppConfig.dbPath, script));
    // Restored so that TearDown can delete the folder; Windows does not delete read-only files by
    // default.
    fs::permissions(m_folder / L"m.dll", fs::perms::owner_write, fs::perm_options::add);
    // gtest evaluates the streamed part only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
}

TEST_F(Database, UpgradeScriptsAreFilteredAndFailuresShown)
{
    EXPECT_FALSE(UpgradeSchema(g_AppConfig.dbPath, "pragma foreign_keys=on;" + kSchemaScript));
    EXPECT_FALSE(UpgradeSchema(g_AppConfig.dbPath, ""));
    EXPECT_TRUE(UpgradeSchema(g_AppConfig.dbPath, kSchemaScript + "insert into nowhere values(1);"));
    // One failed statement gives two messages. Nothing else is in the list, so the two refused
    // scripts were silent.
    EXPECT_EQ(m_messages, (std::vector<std::string>{"SQL ERROR2: insert into nowhere values(1)",
                                                    "exec sql error [insert into nowhere values(1)]"}));
}

TEST_F(Database, ADamagedOrUnreachableFileGivesTheMessageNotACrash)
{
    // 4096 letters are no SQLite file. UpgradeSchema still returns true and shows nothing; the
    // damage is reported by the read and the write that follow, once each.
    std::ofstream(m_folder / L"m.dll", std::ios::binary) << std::string(4096, 'x');
    EXPECT_TRUE(UpgradeSchema(g_AppConfig.dbPath));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(GetConfigValue(3), "");
    SetConfigValue(3, "0");
    const std::string destroyed = "The main data file is destroyed, please reinstall the application!";
    EXPECT_EQ(m_messages, (std::vector<std::string>{destroyed, destroyed}));

    m_messages.clear();
    // SQLite can create a missing file but not a missing folder, so opening fails here instead of
    // finding bad content.
    g_AppConfig.dbPath = Utf8Path(L"no-such-folder/m.dll");
    EXPECT_EQ(GetConfigValue(3), "");
    EXPECT_EQ(m_messages, std::vector<std::string>{destroyed});
}

TEST(StartupPaths, DataFolderDatabaseAndStaleFiles)
{
    wchar_t documents[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, documents, CSIDL_PERSONAL, FALSE));
    const fs::path dataFolder = fs::path(documents) / L"Dapplin";
    const fs::path programTree = fs::path(GetProgramFolder().GetString()) / L"utmp-test";
    for (const fs::path& folder : {dataFolder / L"sub", programTree})
        fs::create_directories(folder);
    // One file directly in the data folder, one in a subfolder and one below the program folder,
    // so the clean-up must search both trees to their depths.
    const fs::path stale[] = {dataFolder / L"update.utmp", dataFolder / L"sub" / L"a.utmp", programTree / L"b.utmp"};
    for (const fs::path& file : stale)
        std::ofstream(file) << "x";
    // Only names that end in ".utmp" are stale.
    const fs::path kept[] = {dataFolder / L"keep.UTMP", dataFolder / L"sub" / L"a.utmp.old"};
    for (const fs::path& file : kept)
        std::ofstream(file) << "x";

    // InitDataPathsAndDatabase overwrites the global path, so it is saved here and put back at the
    // end.
    const std::string savedDbPath = g_AppConfig.dbPath;
    InitDataPathsAndDatabase();

    // The program keeps its paths with forward slashes while the shell returns backslashes, so the
    // expected text is converted before comparing.
    CString documentsWithSlashes(documents);
    documentsWithSlashes.Replace(L'\\', L'/');
    EXPECT_EQ(g_AppConfig.documentsDir, documentsWithSlashes);
    EXPECT_EQ(g_AppConfig.dataDir, documentsWithSlashes + L"/Dapplin");
    EXPECT_EQ(g_AppConfig.dataDir.Find(L'\\'), -1);
    EXPECT_EQ(g_AppConfig.updateFilePath, g_AppConfig.dataDir + L"/update.utmp");
    EXPECT_EQ(g_AppConfig.dbPath, WideToUtf8String(g_AppConfig.dataDir + L"/m.dll"));
    EXPECT_TRUE(fs::is_directory(dataFolder / L"tmp"));
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    // Finding the table in the file shows that start-up also ran the schema upgrade, not just the
    // path set-up.
    CYDatabase_sqlite3 db;
    ASSERT_TRUE(db.Open(g_AppConfig.dbPath));
    EXPECT_EQ(db.QueryInt("select count(*) from sqlite_master where name='cfg'"), 1);
    db.Close();

    g_AppConfig.dbPath = savedDbPath;
    std::error_code ignored;
    fs::remove_all(programTree, ignored);
}
