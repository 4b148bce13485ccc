// Reading the user's list files into addresses: text and CSV files directly, workbooks and
// documents through the office programs' automation. The readers fill a staging list, so that
// the main list changes only once an import succeeded and found addresses.
#pragma once

#include "app/ui/AddressExtractor.h"
#include "platform/mfc/MfcString.h"

class CDlg_MailList_Local;

// The open dialogs' filter: every kind of file ImportFile reads.
extern const wchar_t kImportFileFilter[];

bool ImportTextFile(const CString& path, bool showErrors, CFoundAddresses& addresses);
bool ImportExcel(const CString& path, bool showErrors, CFoundAddresses& addresses);
bool ImportWord(const CString& path, bool showErrors, CFoundAddresses& addresses);
// Picks the reader by the file's extension and shows its errors; a missing workbook or document,
// or a folder in its place, is told before any office program starts.
bool ImportFile(const CString& path, CFoundAddresses& addresses);

// The import command: asks for a file and replaces the main list by the addresses it holds.
// True when the list was replaced, so that a run can start.
bool ImportListFile(CDlg_MailList_Local& list);
