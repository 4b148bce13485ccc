/*
 * Binds SQLite's entry points at first use and runs statements through the resulting table.
 * CYDatabase_sqlite3 opens a connection, Prepare and Exec build a CSqlStatement on it, and the
 * statement is stepped with Execute or NextRow before column 0 is read. Statements must be
 * destroyed before the connection closes, because sqlite3_close refuses a connection with
 * unfinalized ones. The recursive mutex is taken by Open, Close, Exec and QueryInt but not by
 * Prepare, so code that calls Prepare directly must hold Lock for as long as it uses the
 * statement.
 */
#include "app/services/SqliteDatabase.h"

#include "app/services/ErrorLogUpload.h"
#include "app/services/ModuleLoader.h"
#include "app/services/TextConversions.h"
#include "app/services/UserMessages.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

CYDatabase_sqlite3 g_SettingsDb;

namespace
{

using Collation = int (*)(void*, int, const void*, int, const void*);

// Each signature must match sqlite3.h, since BindEntryPoint casts the address it finds without
// checking the type. A new member also needs its line in the binding chain below, or it stays
// null.
struct SqliteApi
{
    int (*open)(const char*, sqlite3**);
    int (*prepare_v2)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);
    int (*step)(sqlite3_stmt*);
    int (*column_int)(sqlite3_stmt*, int);
    const unsigned char* (*column_text)(sqlite3_stmt*, int);
    int (*reset)(sqlite3_stmt*);
    int (*finalize)(sqlite3_stmt*);
    int (*close)(sqlite3*);
    int (*create_collation)(sqlite3*, const char*, int, void*, Collation);
    int (*bind_int)(sqlite3_stmt*, int, int);
    int (*bind_text)(sqlite3_stmt*, int, const char*, int, void (*)(void*));
};

// The outcome of the first call is kept for the life of the process, failure included, so a module
// that turns up later is not tried. A table with one entry point missing is discarded whole.
const SqliteApi* Sqlite()
{
    static const std::unique_ptr<SqliteApi> api = []() -> std::unique_ptr<SqliteApi>
    {
        HMODULE module = LoadModuleBesideProgram(L"sqlite3.dll");
        if (module == nullptr)
            return nullptr;
        auto bound = std::make_unique<SqliteApi>();
        const bool complete = BindEntryPoint(module, "sqlite3_open", bound->open) &&
                              BindEntryPoint(module, "sqlite3_prepare_v2", bound->prepare_v2) &&
                              BindEntryPoint(module, "sqlite3_step", bound->step) &&
                              BindEntryPoint(module, "sqlite3_column_int", bound->column_int) &&
                              BindEntryPoint(module, "sqlite3_column_text", bound->column_text) &&
                              BindEntryPoint(module, "sqlite3_reset", bound->reset) &&
                              BindEntryPoint(module, "sqlite3_finalize", bound->finalize) &&
                              BindEntryPoint(module, "sqlite3_close", bound->close) &&
                              BindEntryPoint(module, "sqlite3_create_collation", bound->create_collation) &&
                              BindEntryPoint(module, "sqlite3_bind_int", bound->bind_int) &&
                              BindEntryPoint(module, "sqlite3_bind_text", bound->bind_text);
        return complete ? std::move(bound) : nullptr;
    }();
    return api.get();
}

// Other codes give null: Execute then returns false without queuing anything, as for a constraint
// violation, and NextRow shows its message with an empty description.
const char* ReportedCodeName(int code)
{
    switch (code)
    {
    case SQLITE_BUSY:
        return "SQLITE_BUSY";
    case SQLITE_ERROR:
        return "SQLITE_ERROR";
    case SQLITE_MISUSE:
        return "SQLITE_MISUSE";
    default:
        return nullptr;
    }
}

// Reads a collation argument as a number: SQLite's texts are not terminated, and only the
// first 19 bytes count.
double LeadingNumber(int length, const void* text)
{
    // One byte more than is ever copied, so the text is terminated for strtod.
    char buffer[20] = {};
    std::memcpy(buffer, text, static_cast<size_t>(std::clamp(length, 0, 19)));
    return std::strtod(buffer, nullptr);
}

// Collation callbacks are C frames: they neither throw nor read past the lengths given.
int CompareAsNumbers(void*, int length1, const void* text1, int length2, const void* text2) noexcept
{
    const double difference = (LeadingNumber(length1, text1) - LeadingNumber(length2, text2)) * 1000;
    return difference <= -1 ? -1 : difference >= 1 ? 1 : 0;
}

// Byte order, shorter first on a common prefix: a consistent order for a collation no
// statement names.
int CompareBytes(void*, int length1, const void* text1, int length2, const void* text2) noexcept
{
    const int common = std::min(length1, length2);
    const int order = std::memcmp(text1, text2, static_cast<size_t>(std::max(common, 0)));
    // "ab" against "abc" agrees over 2 bytes, so 2 - 3 = -1 puts the shorter one first.
    return order != 0 ? order : length1 - length2;
}

// sqlite3_open does not read the file's content, so a file that is no database shows only when a
// query runs. count(*) yields a row even for an empty schema, so a newly created file passes.
bool IsReadableDatabase(sqlite3* connection)
{
    const SqliteApi& api = *Sqlite();
    sqlite3_stmt* probe = nullptr;
    if (api.prepare_v2(connection, "select count(*) from sqlite_master", -1, &probe, nullptr) != SQLITE_OK)
        return false;
    const bool readable = api.step(probe) == SQLITE_ROW;
    api.finalize(probe);
    return readable;
}

}  // namespace

bool SqliteAvailable()
{
    return Sqlite() != nullptr;
}

CSqlStatement::CSqlStatement(const char* sql, sqlite3* connection, const SqlValues& values)
{
    const SqliteApi* api = Sqlite();
    if (sql == nullptr || api == nullptr)
        return;
    // Kept before preparing, so that a failure report can still quote the statement.
    m_sql = sql;
    // Empty text or a mere comment returns SQLITE_OK with a null handle, hence the second test.
    if (api->prepare_v2(connection, sql, -1, &m_handle, nullptr) != SQLITE_OK || m_handle == nullptr)
    {
        if (m_handle)
            api->finalize(m_handle);
        m_handle = nullptr;
        return;
    }
    for (size_t i = 0; i < values.size(); ++i)
    {
        // SQLite numbers placeholders from 1. A value without a placeholder fails to bind and
        // leaves the statement unprepared; a placeholder without a value reads as NULL.
        const int index = static_cast<int>(i) + 1;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the values need not outlive this
        // constructor. The length -1 ends the text at its first zero byte.
        const int bound =
            std::holds_alternative<int>(values[i])
                ? api->bind_int(m_handle, index, std::get<int>(values[i]))
                : api->bind_text(m_handle, index, std::get<std::string>(values[i]).c_str(), -1, SQLITE_TRANSIENT);
        if (bound != SQLITE_OK)
        {
            api->finalize(m_handle);
            m_handle = nullptr;
            return;
        }
    }
}

CSqlStatement::~CSqlStatement()
{
    if (m_handle)
        Sqlite()->finalize(m_handle);
}

bool CSqlStatement::Execute()
{
    // An unprepared statement counts as misuse and is therefore reported like a failed step. A
    // statement that returns a row also ends in false, so queries belong to NextRow.
    const int code = m_handle ? Sqlite()->step(m_handle) : SQLITE_MISUSE;
    if (code == SQLITE_DONE)
    {
        Sqlite()->reset(m_handle);
        return true;
    }
    if (const char* name = ReportedCodeName(code))
        QueueErrorText(fmt::format("[{0}][{1}]", name, m_sql));
    return false;
}

bool CSqlStatement::NextRow()
{
    const int code = m_handle ? Sqlite()->step(m_handle) : SQLITE_MISUSE;
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
    {
        // Rewinds the statement with its bound values, so that another call would start again at
        // the first row.
        Sqlite()->reset(m_handle);
        return false;
    }
    const char* name = ReportedCodeName(code);
    const std::string description = name ? fmt::format("CSqlStatement::NextRow {0}", name) : "";
    CString message;
    message.Format(L"db error: [%s][%s]", Utf8ToWideCopy(description.c_str()), Utf8ToWideCopy(m_sql.c_str()));
    ShowPlainMessage(message);
    return false;
}

bool CSqlStatement::GetText(std::string& text)
{
    const unsigned char* value = m_handle ? Sqlite()->column_text(m_handle, 0) : nullptr;
    // SQLite's pointer is valid only until the statement is stepped, reset or finalized, so the
    // text is copied out.
    text = value ? reinterpret_cast<const char*>(value) : "";
    if (text == "(null)")
        text.clear();
    return true;
}

int CSqlStatement::GetInt()
{
    return m_handle ? Sqlite()->column_int(m_handle, 0) : 0;
}

CDbSQLite::~CDbSQLite()
{
    // CYDatabase_sqlite3::Close sets the handle to null, so a connection closed there is not
    // closed twice.
    if (handle)
        Sqlite()->close(handle);
}

bool CDbSQLite::Exec(const char* sql, const SqlValues& values)
{
    return CSqlStatement(sql, handle, values).Execute();
}

bool CYDatabase_sqlite3::Open(const std::string& utf8Path, bool readableCheck)
{
    std::lock_guard guard(m_lock);
    // Opening again drops the earlier connection first; the mutex is recursive, so Close can lock
    // it once more.
    Close();
    const SqliteApi* api = Sqlite();
    if (api == nullptr)
        return false;
    fileName = utf8Path;
    const int opened = api->open(utf8Path.c_str(), &lite.handle);
    if (lite.handle)
    {
        // Collations belong to a connection, not to the file, so they are registered at each
        // opening; a statement that names one fails without them.
        api->create_collation(lite.handle, "sort_double", SQLITE_UTF8, nullptr, CompareAsNumbers);
        api->create_collation(lite.handle, "sort_pinyin", SQLITE_UTF8, nullptr, CompareBytes);
    }
    return opened == SQLITE_OK && (!readableCheck || IsReadableDatabase(lite.handle));
}

void CYDatabase_sqlite3::Close()
{
    std::lock_guard guard(m_lock);
    if (lite.handle)
        Sqlite()->close(lite.handle);
    lite.handle = nullptr;
}

std::unique_ptr<CSqlStatement> CYDatabase_sqlite3::Prepare(const char* sql, const SqlValues& values)
{
    if (sql == nullptr)
        return nullptr;
    auto statement = std::make_unique<CSqlStatement>(sql, lite.handle, values);
    return statement->IsPrepared() ? std::move(statement) : nullptr;
}

bool CYDatabase_sqlite3::Exec(const char* sql, bool showError, const SqlValues& values)
{
    bool done;
    {
        // Held only while the statement runs, so the message below appears with this lock released
        // and other threads can use the connection.
        std::lock_guard guard(m_lock);
        done = lite.Exec(sql, values);
    }
    if (!done && showError)
    {
        CString message;
        message.Format(L"SQL ERROR2: %s", Utf8ToWideCopy(sql));
        ShowThemedMessage(message);
    }
    return done;
}

int CYDatabase_sqlite3::QueryInt(const char* sql, const SqlValues& values)
{
    std::lock_guard guard(m_lock);
    // Declared after the guard and so destroyed before it: the statement is finalized while the
    // lock is still held.
    const auto statement = Prepare(sql, values);
    // Kept apart from the 0 of an empty result, because the schema upgrade creates an object only
    // on 0.
    if (!statement)
        return -1;
    return statement->NextRow() ? statement->GetInt() : 0;
}
