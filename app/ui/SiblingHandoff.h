// Handing the valid addresses to a sibling program: a "wait.data" file in the sibling's data
// folder, then the sibling is started and imports it.
#pragma once

#include "app/services/SyncContainers.h"
#include "platform/mfc/Mfc.h"

#include <string>

inline constexpr int kSiblingSorter = 105;
inline constexpr int kSiblingSender = 103;

// Status lines for the hand-off dialog; lines of a hand-off that outlived its dialog wait for the next.
extern CSyncList<std::wstring> g_HandoffStatus;
void PushHandoffStatus(const std::wstring& line);

CString SiblingName(int code);
// Beside this program, else in its own folder beside this program's folder; false when in neither.
bool FindSiblingProgram(const CString& exeDir, const CString& name, CString& programPath);

// Everything the writer needs, copied for its thread.
struct SHandoffJob
{
    std::wstring name;
    std::wstring dataFile;
    std::wstring programPath;
};

// Writes the valid addresses of the email table, then starts the sibling. Reports its steps
// through the status list; false when the file could not be written (the sibling is not started).
bool WriteHandoffFile(const SHandoffJob& job);

// The ribbon's and the completion dialog's hand-off: checks the sibling, the list and the data
// folder on the UI thread, then writes while the message dialog is shown.
void ExportToSibling(int code, const CString& exeDir, const CString& documentsDir);
