// Small helpers shared by the dialogs, the start-up code and the engine.
#pragma once

#include "platform/mfc/MfcString.h"

#include <cstdint>
#include <string>
#include <vector>

CString IntToWide(int value);
std::string IntToText(int value);

// Run time as "m:ss"-style text: "%02d:%02d", "%02d:%02d:%02d" or "%d.%02d:%02d:%02d" with days;
// "00:00" when either time is 0 or the start lies before the year 2000.
CString FormatTimeSpan(int64_t start, int64_t end);

// Deletes every file below folder whose name contains pattern (case-sensitive), sub-folders
// included; links and junctions are not followed. With an empty pattern it deletes everything
// and then the folder, returning whether that worked; otherwise it returns true.
bool DeleteFolderFiles(const CString& folder, const CString& pattern);
// Deletes every file below folder whose name ends with suffix (case-sensitive), sub-folders
// included, links and junctions not followed.
void DeleteFilesEndingWith(const CString& folder, const CString& suffix);

void GetSystemLanguageName(CString& name);
// "product(service pack)(language)", or empty when the system does not tell.
void GetOsDescription(CString& description);
// Start-up: the operating-system text for web requests and the optional test-address file.
void InitOsTextAndTestFile();

// The save-file dialog with one filter entry for the extension. The path returned always ends
// with the extension (a typed "x.txt" becomes "x.txt.csv"), and a file under it is replaced only
// after the user said so; name is the name as chosen.
bool ChooseSaveFile(const CString& extension, CString& path, CString& name);
// filter in the "description|*.ext|" form.
bool ChooseOpenFile(const CString& filter, CString& path);

bool FileExists(const CString& path);

// The folder of the running program, with "\\" separators and none at the end.
CString GetProgramFolder();

// White space here is blank, tab, line feed, vertical tab, form feed and carriage return.
void TrimLeftSpaces(std::string& text);
void TrimRightSpaces(std::string& text);
// A to Z become a to z; every other byte stays.
void LowerCaseAscii(std::string& text);

// Pieces of text between separators; empty pieces are skipped except the last one. An empty
// separator gives the whole text.
void SplitText(const std::string& separator, const std::string& text, std::vector<std::string>& pieces);

// Moves and sizes a dialog's child; right or bottom below 1 keeps the current width or height.
void MoveChildControl(HWND dialog, int id, int left, int top, int right, int bottom, int& resultRight,
                      int& resultBottom);
