#include "uilib/controls/ZUVIMenuButton.h"

IMPLEMENT_DYNCREATE(CZUVIMenuButton, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVIMenuButton, CZUVIButton)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CZUVIMenuButton::OnLButtonDown(UINT, CPoint)
{
    SetFocus();
    OnShowMenu();
}
