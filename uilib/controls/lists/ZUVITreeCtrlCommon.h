#pragma once
// What the library's tree and list controls share: the themed border, the library's own check-box
// state images, and the in-place tip that shows a cut-off label whole.

#include "platform/mfc/Mfc.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"

#include <initializer_list>

namespace ZUVITreeList
{
// The theme's border over the control's frame, when it has one.
void DrawBorder(CWnd* pControl);
// The theme's border into a device context that WM_PRINT asked for with PRF_NONCLIENT.
void PrintBorder(CWnd* pControl, CDC* pDC);
}  // namespace ZUVITreeList

// The library's check boxes in place of a tree's or list's own state images, until the application
// gives the control state images of its own.
class CZUVIControlStateImages
{
public:
    // The control's messages that get and set an image list, and the index of its state images.
    CZUVIControlStateImages(UINT nGetMessage, UINT nSetMessage, WPARAM nStateList)
        : m_nGetMessage(nGetMessage), m_nSetMessage(nSetMessage), m_nStateList(nStateList)
    {
    }

    // Whether the control shows the library's images.
    BOOL IsInUse(const CWnd* pControl) const;
    // Puts the library's images in place of the control's own; FALSE when they were there before,
    // the application has its own, or the control has none yet.
    BOOL Replace(CWnd* pControl);
    // The theme re-renders the images as check boxes in the states given, one image per state.
    void Render(COLORREF clrBackground, std::initializer_list<int> states, BOOL bDisabled);
    // A state image list that is not the library's is the application's own.
    void OnSetImageList(WPARAM wParam, LPARAM lParam);
    // The control made check boxes of its own again: they are replaced the next time it draws.
    void ForgetUnused(const CWnd* pControl);
    // Before the control's window goes: the control destroys its image lists, but not the library's.
    void Detach(CWnd* pControl);
    // After the window went: a window made again from the control starts as a new one.
    void Reset();

private:
    CImageList m_images;
    BOOL m_bCustom = FALSE;
    UINT m_nGetMessage;
    UINT m_nSetMessage;
    WPARAM m_nStateList;
};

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
