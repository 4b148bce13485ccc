#include "app/ui/ZUVIEditEx.h"

BEGIN_MESSAGE_MAP(CZUVIEditEx, CZUVIEdit)
END_MESSAGE_MAP()

BOOL CZUVIEditEx::PreTranslateMessage(MSG* pMsg)
{
    // Only the Control key is asked, so Shift+Ctrl+A selects all too; the key never reaches the
    // control, which would beep.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
    {
        SendMessage(EM_SETSEL, 0, -1);
        SendMessage(EM_SCROLLCARET);
        return TRUE;
    }
    return CZUVIEdit::PreTranslateMessage(pMsg);
}
