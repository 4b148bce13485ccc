#pragma once
// What the library's tree and list controls share: the themed border, the library's own check-box
// state images, and the in-place tip that shows a cut-off label whole.

#include "platform/mfc/Mfc.h"
#include "uilib/core/ZUVIInplaceToolTipCtrl.h"

#include <initializer_list>

namespace ZUVITreeList
{
// The theme's border over the control's frame, when it has one.
void DrawBorder(CWnd* pControl);
// The theme's border into a device context that WM_PRINT asked for with PRF_NONCLIENT.
void PrintBorder(CWnd* pControl, CDC* pDC);
// The library's check-box images, as large as the control's own state images; FALSE when the
// control has none yet.
BOOL CreateStateImages(CImageList& images, HIMAGELIST hControlImages);
// The theme re-renders the images as check boxes in the states given, one image per state.
void RenderStateImages(CImageList& images, COLORREF clrBackground, std::initializer_list<int> states, BOOL bDisabled);
}  // namespace ZUVITreeList

// The in-place tip of a tree or list control with the point where it was last shown.
class CZUVIControlLabelTip
{
public:
    // The tip for the control, which keeps its own tips from then on quiet.
    BOOL Create(CWnd* pControl, HWND hControlToolTip);
    void Destroy();

    // Whether a mouse move to the screen point may show another label: the tip exists, the point
    // moved far enough, no library menu outside the control is open, and the point is not on the tip.
    BOOL IsWorthTracking(CWnd* pControl, CPoint ptScreen);
    // Shows the label (screen rectangle) whole when it is cut off; the control then holds the mouse.
    void Show(CWnd* pControl, const CRect& rectLabel, const CString& strLabel, int nMargin, BOOL bCentered, BOOL bTheme,
              CPoint ptScreen);
    // Keys, clicks and cancelled modes take the tip away.
    void FilterMessage(const MSG* pMsg);
    void Hide() { m_wndTip.Hide(); }
    BOOL IsVisible() const;

private:
    CZUVIInplaceToolTipCtrl m_wndTip;
    CPoint m_ptLast{-1, -1};
};
