#pragma once
// The document manager of a library application: its file prompts use the library's file dialog
// when the application asks for it.

#include "platform/mfc/Mfc.h"

class CZUVIDocManager : public CDocManager
{
public:
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
};
