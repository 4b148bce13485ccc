// Writes the email table to a text or CSV file for the export dialog. The file is written beside
// the target under a temporary name and renamed over the target only once every byte is on disk,
// so a failed export never leaves a half file or destroys an older one.
#pragma once

#include "app/services/SyncContainers.h"

#include <atomic>
#include <string>

enum ExportFileType : int
{
    kExportText = 0,
    kExportCsv = 1,
};

// Which rows and columns go into the file.
struct SExportChoice
{
    int fileType = kExportText;
    bool valid = true;
    bool invalid = false;
    bool unchecked = false;  // also the rows still being verified
    bool status = false;
};

// What the writer tells the dialog while it runs: a display count and its newest progress lines.
// The count follows the walk through the table, chosen rows or not, so that a bar whose range is
// the table's rows ends full.
struct SExportProgress
{
    std::atomic<int> rowsPassed{1};
    CSyncList<std::string> lines;
};

struct SExportResult
{
    bool ok = false;
    int written = 0;
};

// Walks the email table under its lock, in address order. The total is only shown in the progress
// lines; the final line counts the rows really written.
SExportResult ExportEmailTable(const std::wstring& targetPath, const SExportChoice& choice, int total,
                               SExportProgress& progress);
