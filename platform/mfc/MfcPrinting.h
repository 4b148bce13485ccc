#pragma once
// The application's printer and the settings of its next direct print. Jobs that do not ask (direct
// prints and previews) print on the application's printer and share its settings block, so that a
// change to the settings reaches the next job.

#include <windows.h>
#include <commdlg.h>

// The settings chosen for the next direct print (by the backstage's print page): flags among
// PD_SELECTION, PD_PAGENUMS, PD_COLLATE and PD_PRINTTOFILE, the page range and the copies. A direct
// print takes them while they are valid.
struct AFX_PRINT_SETTINGS
{
    BOOL bValid = FALSE;
    DWORD dwFlags = 0;
    int nFromPage = 1;
    int nToPage = 0xFFFF;
    int nCopies = 1;
};
AFX_PRINT_SETTINGS& AfxGetPrintSettings();

// The application's printer: its names and device settings as movable global memory the process
// owns; null until a printer is chosen or the default one asked for.
struct AFX_APP_PRINTER
{
    HGLOBAL hDevNames = nullptr;
    HGLOBAL hDevMode = nullptr;
};
const AFX_APP_PRINTER& AfxGetAppPrinter();
// Makes the names and settings the application's printer; the previous ones are freed.
void AfxSelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode);
// The application's printer (the system's default one until another is chosen) into the record's
// names and settings, which stay the application's; FALSE without a printer.
BOOL AfxGetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg);
// Whether a block is the application printer's, which only AfxSelectPrinter frees.
BOOL AfxIsAppPrinterBlock(HGLOBAL hBlock);
