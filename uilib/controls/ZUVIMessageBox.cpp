#include "uilib/controls/ZUVIMessageBox.h"

int ZUVIMessageBox(LPCTSTR lpszText, UINT nType)
{
    return ::MessageBoxW(::GetActiveWindow(), lpszText, AfxGetAppName(), nType);
}
