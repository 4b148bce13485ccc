/*
 * Registers the runtime classes and sets the default tail size, scaled for DPI.
 */
#include "uilib/frames/ZUVIPopupWindow.h"

#include "uilib/core/ZUVIGlobalUtils.h"

IMPLEMENT_DYNAMIC(CZUVIPopupWindow, CWnd)
IMPLEMENT_DYNAMIC(CZUVIPopupWndButton, CZUVIButton)

CZUVIPopupWindow::CZUVIPopupWindow() : m_nTailSize(ZUVIGlobalUtils.ScaleForDpi(15)) {}
