#pragma once
// The library's file dialog, made by the application base for the document manager's prompts. So
// far it is the system's dialog; the pinned lists and recent folder come with the shell controls.

#include "platform/mfc/Mfc.h"

class CZUVIFileDialogEx : public CFileDialog
{
    DECLARE_DYNAMIC(CZUVIFileDialogEx)

public:
    CZUVIFileDialogEx(BOOL bOpenFileDialog, DWORD dwFlags, CWnd* pParentWnd)
        : CFileDialog(bOpenFileDialog, nullptr, nullptr, dwFlags, nullptr, pParentWnd)
    {
    }
    CZUVIFileDialogEx(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                      CWnd* pParentWnd)
        : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
    {
    }
};
