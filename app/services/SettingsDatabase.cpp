/*
 * Works out the data folders, brings the settings file's schema up to date at start-up, and reads
 * and writes cfg rows by id. InitDataPathsAndDatabase must run before GetConfigValue and
 * SetConfigValue, since it fills g_AppConfig.dbPath and prepares the file they open. UpgradeSchema
 * cuts a script into statements, and UpgradeStatement asks sqlite_master which tables and indexes
 * exist before it creates one. The settings functions share g_SettingsDb and open and close it
 * around each operation.
 */
#include "app/services/SettingsDatabase.h"

#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/SqliteDatabase.h"
#include "app/services/TextConversions.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"

#include <shlobj.h>

#include <filesystem>
#include <fstream>

// The upgrade finds names by text, so keep the exact form "CREATE TABLE [name] (" with each column
// name in brackets. A column added here reaches existing files through ALTER TABLE, where SQLite
// accepts no PRIMARY KEY, and NOT NULL only with a default that is not NULL.
const std::string kSchemaScript = "CREATE TABLE [cfg] (\t  [id] INTEGER NOT NULL PRIMARY KEY,\t  [val] VARCHAR(255));";

namespace
{

constexpr char kDebugMarkerFile[] = "c://x.txt";

// The text after the first start marker up to the next end marker (or the end); empty without
// the start marker, the whole text when either marker is empty.
std::string TextBetween(const std::string& text, const std::string& start, const std::string& end)
{
    if (start.empty() || end.empty())
        return text;
    const size_t begin = text.find(start);
    if (begin == std::string::npos)
        return {};
    const size_t from = begin + start.size();
    const size_t to = text.find(end, from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The script without comments, transactions, drops and pragmas, in one line.
std::string UsableStatements(const std::string& script)
{
    std::vector<std::string> pieces;
    SplitText("\n", script, pieces);
    std::string joined;
    // A line that contains one of these words is dropped whole, and the match is case-sensitive.
    // The remaining lines are joined without a blank between them, so a statement spread over
    // lines must bring its own.
    for (const std::string& piece : pieces)
        if (!piece.empty() && !Contains(piece, "/*") && !Contains(piece, "begin transaction") &&
            !Contains(piece, "commit transaction") && !Contains(piece, "drop table") && !Contains(piece, "pragma"))
            joined += piece;
    std::erase_if(joined, [](char c) { return c == '\r' || c == '\n'; });
    return joined;
}

void ExecuteSchemaStatement(CYDatabase_sqlite3& database, const std::string& statement)
{
    if (!database.Exec(statement.c_str(), true))
    {
        CString message;
        message.Format(L"exec sql error [%s]", Utf8ToWideCopy(statement.c_str()));
        ShowThemedMessage(message);
    }
}

// An existing table gets the columns it lacks; the CREATE statement itself is not run.
void AddMissingColumns(CYDatabase_sqlite3& database, const std::string& table, const std::string& statement)
{
    std::vector<std::string> columns;
    // The split at ";" took the terminator away; it is put back so that ");" marks the end of the
    // column list. For cfg the first ");" comes after "VARCHAR(255)", whose own bracket is
    // followed by another one and does not match.
    SplitText(",", TextBetween(statement + ";", "CREATE TABLE [" + table + "] (", ");"), columns);
    for (const std::string& piece : columns)
    {
        const std::string definition = Trimmed(piece);
        const std::string column = TextBetween(definition, "[", "]");
        // Looks for the bracketed name in the table's stored CREATE text, such as "%[val]%" for
        // the column val.
        const int present =
            database.QueryInt("select count(*) from sqlite_master where tbl_name=? and type='table' and sql like ?",
                              {table, "%[" + column + "]%"});
        // A failed query gives -1 and leaves the table alone. The names are joined into the text
        // because SQLite binds values only, not identifiers.
        if (present == 0)
            database.Exec(("ALTER TABLE [" + table + "] ADD " + definition).c_str(), true);
    }
}

void UpgradeStatement(CYDatabase_sqlite3& database, const std::string& statement)
{
    if (Contains(statement, "CREATE TABLE"))
    {
        const std::string table = TextBetween(statement, "CREATE TABLE [", "]");
        // Only a count of 0 creates the table; the -1 of a failed query goes the other way, where
        // columns are checked one by one.
        if (database.QueryInt("select count(*) from sqlite_master where tbl_name=? and type='table'", {table}) == 0)
            ExecuteSchemaStatement(database, statement);
        else
            AddMissingColumns(database, table, statement);
    }
    else if (Contains(statement, "CREATE ") && Contains(statement, " INDEX "))
    {
        // Indexes are compared by name alone, so a changed definition under an old name does not
        // reach existing files.
        const std::string index = TextBetween(statement, "INDEX [", "]");
        if (database.QueryInt("select count(*) from sqlite_master where name=? and type='index'", {index}) == 0)
            ExecuteSchemaStatement(database, statement);
    }
    else
    {
        // Runs at each upgrade, so such a statement must bear repetition.
        ExecuteSchemaStatement(database, statement);
    }
}

CString WithForwardSlashes(CString path)
{
    path.Replace(L'\\', L'/');
    return path;
}

// The settings connection for one operation; shows the damaged-file message when it cannot
// be used.
bool OpenSettingsConnection()
{
    if (g_SettingsDb.Open(g_AppConfig.dbPath, true))
        return true;
    // SQLite can hand out a connection even when opening fails, and a file refused by the readable
    // check is still open, so it must be closed here too.
    g_SettingsDb.Close();
    ShowThemedMessage(L"The main data file is destroyed, please reinstall the application!");
    return false;
}

}  // namespace

void InitDataPathsAndDatabase()
{
    g_AppConfig.exeDir = WithForwardSlashes(GetProgramFolder());
    wchar_t documents[MAX_PATH] = {};
    // On failure the buffer stays empty, and the data folder falls back to the program's folder,
    // which is why exeDir is set first.
    SHGetSpecialFolderPathW(nullptr, documents, CSIDL_PERSONAL, FALSE);
    g_AppConfig.documentsDir = WithForwardSlashes(documents);
    g_AppConfig.dataDir = g_AppConfig.documentsDir.IsEmpty()
                              ? g_AppConfig.exeDir
                              : g_AppConfig.documentsDir + L"/" + g_ProductInfo.productName;
    // Must come before the upgrade: SQLite creates a missing file but not its folder.
    CreateDirectoryW(g_AppConfig.dataDir, nullptr);
    g_AppConfig.updateFilePath = g_AppConfig.dataDir + g_AppConfig.updateFileName;
    // Only names that end in ".utmp" are the program's stale files; a user's "x.utmp.txt" stays.
    DeleteFilesEndingWith(g_AppConfig.exeDir, L".utmp");
    DeleteFilesEndingWith(g_AppConfig.dataDir, L".utmp");
    CreateDirectoryW(g_AppConfig.dataDir + L"/tmp", nullptr);
    g_AppConfig.dbPath = WideToUtf8String(g_AppConfig.dataDir + L"/m.dll");
    UpgradeSchema(g_AppConfig.dbPath);
    if (std::ifstream(kDebugMarkerFile))
        g_AppConfig.debugFlag = 1;
}

bool UpgradeSchema(const std::string& utf8Path, const std::string& script)
{
    const std::string statements = UsableStatements(script);
    if (statements.empty())
        return false;
    // A connection of its own, so the upgrade does not touch the state of g_SettingsDb.
    CYDatabase_sqlite3 database;
    database.Open(utf8Path);
    std::vector<std::string> pieces;
    SplitText(";", statements, pieces);
    for (const std::string& piece : pieces)
        if (!piece.empty())
            UpgradeStatement(database, piece);
    database.Close();
    return true;
}

std::string GetConfigValue(int id)
{
    if (!OpenSettingsConnection())
        return {};
    std::string value;
    g_SettingsDb.Lock();
    // The statement lives only as long as this if, so it is finalized before Unlock and before
    // Close, which SQLite would refuse with a statement pending.
    if (const auto statement = g_SettingsDb.Prepare("select val from cfg where id=?", {id}))
        if (statement->NextRow())
            statement->GetText(value);
    g_SettingsDb.Unlock();
    g_SettingsDb.Close();
    return value;
}

void SetConfigValue(int id, std::string value)
{
    if (!OpenSettingsConnection())
        return;
    // Stays -1 when the count cannot be prepared, and then neither the insert nor the update runs.
    int rows = -1;
    g_SettingsDb.Lock();
    if (const auto count = g_SettingsDb.Prepare("select count(*) from cfg where id=?", {id}))
        rows = count->NextRow() ? count->GetInt() : 0;
    g_SettingsDb.Unlock();
    if (rows == 0)
        g_SettingsDb.Exec("insert into cfg(id,val) values(?,?)", false, {id, value});
    else if (rows > 0)
        g_SettingsDb.Exec("update cfg set val=? where id=?", false, {value, id});
    g_SettingsDb.Close();
}
