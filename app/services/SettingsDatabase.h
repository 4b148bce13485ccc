// The settings database "m.dll" in the data folder: the start-up step that works out the
// folders and prepares the file, the schema upgrade, and settings by integer id in "cfg".
#pragma once

#include <string>

// The application's schema: statements end with ";", no line breaks.
extern const std::string kSchemaScript;

// Start-up: folders into g_AppConfig, stale ".utmp" files removed, the database upgraded.
void InitDataPathsAndDatabase();

// Adds what the script declares and the file lacks (tables, columns, indexes); true when the
// script held statements and the file was processed.
bool UpgradeSchema(const std::string& utf8Path, const std::string& script = kSchemaScript);

// Empty when absent or on failure.
std::string GetConfigValue(int id);
void SetConfigValue(int id, std::string value);
