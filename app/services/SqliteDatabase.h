// A thin layer over SQLite, loaded as a module: prepared statements with bound values, a
// connection, and a connection with a lock. Failed statements are reported as the settings
// database needs: queued for upload, or in a message box.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Values bound to the statement's "?" placeholders, in order.
using SqlValue = std::variant<int, std::string>;
using SqlValues = std::vector<SqlValue>;

class CSqlStatement
{
public:
    // Prepares the text up to its terminator and binds the values; any failure leaves the
    // statement unprepared.
    CSqlStatement(const char* sql, sqlite3* connection, const SqlValues& values = {});
    CSqlStatement(const CSqlStatement&) = delete;
    CSqlStatement& operator=(const CSqlStatement&) = delete;
    virtual ~CSqlStatement();

    bool IsPrepared() const { return m_handle != nullptr; }
    // True when the statement ran to its end; busy, error and misuse are queued for upload.
    bool Execute();
    // True when a row is available; a failure shows "db error: [%s][%s]".
    bool NextRow();
    // Column 0 of the current row; NULL and the text "(null)" read as empty.
    bool GetText(std::string& text);
    int GetInt();

private:
    sqlite3_stmt* m_handle = nullptr;
    std::string m_sql;
};

class CDbSQLite
{
public:
    CDbSQLite() = default;
    CDbSQLite(const CDbSQLite&) = delete;
    CDbSQLite& operator=(const CDbSQLite&) = delete;
    virtual ~CDbSQLite();

    bool Exec(const char* sql, const SqlValues& values = {});

    sqlite3* handle = nullptr;
};

class CYDatabase_sqlite3
{
public:
    CYDatabase_sqlite3() = default;
    CYDatabase_sqlite3(const CYDatabase_sqlite3&) = delete;
    CYDatabase_sqlite3& operator=(const CYDatabase_sqlite3&) = delete;
    virtual ~CYDatabase_sqlite3() = default;

    // Opens (creating a missing file) and registers the collations; false when SQLite refuses
    // the file. With readableCheck, a file that is not a readable database is refused too.
    bool Open(const std::string& utf8Path, bool readableCheck = false);
    void Close();

    // Null for a null text or a failed preparation.
    std::unique_ptr<CSqlStatement> Prepare(const char* sql, const SqlValues& values = {});
    // A failure shows "SQL ERROR2: %s" when showError is set.
    bool Exec(const char* sql, bool showError, const SqlValues& values = {});
    // Column 0 of the first row; 0 without a row, -1 when preparation failed.
    int QueryInt(const char* sql, const SqlValues& values = {});

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    CDbSQLite lite;
    std::string fileName;

private:
    std::recursive_mutex m_lock;
};

// The settings database's connection (opened per settings operation).
extern CYDatabase_sqlite3 g_SettingsDb;

// False when sqlite3.dll or one of its entry points is missing.
bool SqliteAvailable();
