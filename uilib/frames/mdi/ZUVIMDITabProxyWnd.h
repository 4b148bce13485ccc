#pragma once
// The hidden top-level window that stands for one tabbed MDI child on the taskbar: the taskbar only
// deals with top-level windows, so the proxy is registered as a tab of the MDI frame's taskbar
// group, renders the child's view when the window manager asks for a thumbnail or live preview, and
// turns clicks, closes and system commands on the taskbar entry into actions on the child.

#include "platform/mfc/Mfc.h"

class CZUVIMDIChildWnd;

// What a preview window learns when it is asked to draw itself for the taskbar
// (RUVO_ON_PREPARE_TASKBAR_PREVIEW, wParam = the device context, lParam = this record).
struct ZUVI_TASKBAR_PREVIEW_REQUEST
{
    int nThumbnail;          // 1 for a thumbnail, 0 for a live preview
    RECT rect;               // the window's rectangle, origin (0, 0)
    int nDrawnAtTargetSize;  // set by a window that drew directly at the target size
    int nTargetWidth;
    int nTargetHeight;
};

class CZUVIMDITabProxyWnd : public CWnd
{
public:
    // Window rectangles smaller than this are rendered at this size.
    static constexpr int MinPreviewSize = 5;

    CZUVIMDITabProxyWnd() = default;

    void SetChild(CZUVIMDIChildWnd* pChild) { m_pChild = pChild; }
    CZUVIMDIChildWnd* GetChild() const { return m_pChild; }
    // Creates the window far off screen with the child's text as title.
    BOOL CreateProxy();

    // The child's preview window rendered into a new 32-bit bitmap that keeps the window's aspect
    // ratio inside cx by cy; null without a window. The caller deletes the bitmap.
    HBITMAP RenderPreview(int cx, int cy, BOOL bThumbnail);
    // The size a window of sizeWindow is rendered at inside cx by cy.
    static CSize CalcPreviewSize(CSize sizeWindow, int cx, int cy);

protected:
    afx_msg LRESULT OnSendIconicThumbnail(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendIconicLivePreview(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    void DrawWindowInto(CWnd* pWnd, HDC hDC);
    CPoint LivePreviewOffset(CWnd* pWnd) const;

    CZUVIMDIChildWnd* m_pChild = nullptr;
};
