#pragma once
// The picture of dragged MDI tabs that follows the cursor once they leave their frame: the tabs as
// the source drew them and a snapshot of the first document. It finds the MDI frame under the
// cursor, which then marks itself as the drop target.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"

#include <vector>

class CZUVITabWnd;

class CZUVIMDIChildDragWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVIMDIChildDragWnd)

public:
    explicit CZUVIMDIChildDragWnd(HWND hWndClientArea);
    ~CZUVIMDIChildDragWnd() override;

    // The window owns itself once created; FALSE for an empty list or a failed creation.
    virtual BOOL CreateDragWindow(const std::vector<CWnd*>& children, CZUVITabWnd* pSourceTabWnd);
    // Puts the window under the cursor and finds the frame it is over.
    void MoveDragWindow();

    const std::vector<CWnd*>& GetDraggedChildren() const { return m_children; }
    // The MDI frame under the cursor other than the source's, or null.
    HWND GetTargetFrame() const { return m_hTargetFrame; }
    // The drag window of the drag in progress, or null.
    static HWND GetDragWindow() { return s_hDragWnd; }

protected:
    void TakeSnapshot(CWnd& child);
    CPoint HotSpot() const;
    void FindTargetFrame(CPoint ptCursor);

    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    std::vector<CWnd*> m_children;
    HWND m_hClientArea;
    HWND m_hTargetFrame = nullptr;
    CBitmap m_bmpSnapshot;
    CZUVITabWnd* m_pSourceTabWnd = nullptr;

    static HWND s_hDragWnd;
};
