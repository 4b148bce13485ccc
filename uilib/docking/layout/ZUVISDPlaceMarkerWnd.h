#pragma once
// The top-most, optionally translucent popup that shows where a dragged pane or tab will land: a
// filled rectangle, a rectangle outline, or a page with a tab (filled or as an outline).

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"

class CZUVISDPlaceMarkerWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVISDPlaceMarkerWnd)

public:
    // Shape modes.
    static constexpr int ShapeFilled = 0;
    static constexpr int ShapeOutline = 1;
    static constexpr int ShapeTab = 2;
    static constexpr int ShapeTabOutline = 3;
    // The colour that stands for the bar shadow colour.
    static constexpr COLORREF BarShadowColor = 0xFF000000;

    // Below 255 the colour is lightened a little: the window shows through.
    CZUVISDPlaceMarkerWnd(int nMode, COLORREF clrFill, BYTE nTransparency);

    // Owned by pOwner (the application's main window when null); shown at once unless rect is
    // empty. With bAutoDelete the object deletes itself after its window is destroyed.
    BOOL Create(const CRect& rect, CWnd* pOwner, BOOL bAutoDelete = TRUE);
    // Moves and shows the window (screen coordinates) in that shape.
    void ShowAt(CRect rect, int nMode);
    // Hides the window and repaints the owner and the second window at once.
    void Hide();
    // A window to repaint after hiding besides the owner (the dragged frame).
    void SetSecondWindow(CWnd* pWnd) { m_hSecondWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr; }

    int GetMode() const { return m_nMode; }
    const CRect& GetRect() const { return m_rect; }
    BYTE GetTransparency() const { return m_nTransparency; }
    COLORREF GetFillColor() const { return m_clrFill; }

protected:
    void ApplyShape();
    // A page with a tab on its bottom side; inset narrows the tab on both ends.
    HRGN CreateTabShape(const CRect& rect, int nTabInset) const;
    void PostNcDestroy() override;

    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    HWND m_hOwner = nullptr;
    HWND m_hSecondWnd = nullptr;
    int m_nMode;
    BYTE m_nTransparency;
    COLORREF m_clrFill;
    CBrush m_brFill;
    CRect m_rect;
    BOOL m_bAutoDelete = TRUE;
};
