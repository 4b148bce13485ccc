#pragma once
// The application's multi-line text box: the library's themed edit, where Ctrl+A selects the
// whole text.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/edits/ZUVIEdit.h"

class CZUVIEditEx : public CZUVIEdit
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    DECLARE_MESSAGE_MAP()
};
