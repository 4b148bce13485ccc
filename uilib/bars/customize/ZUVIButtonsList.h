#pragma once
// The scrolling grid of image buttons that the button appearance dialog shows its user images in:
// buttons flow left to right in rows of equal cells, a vertical scroll bar appears when the rows do
// not fit, and a click, the arrow keys, Home and End select a button and tell the parent.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "platform/mfc/MfcList.h"

#include <memory>

class CZUVIScrollBar;
class CZUVIToolBarImages;
class CZUVIToolbarButton;

class CButtonsList : public CButton
{
public:
    CButtonsList();
    ~CButtonsList() override;

    // Takes the images, sizes the cells after them and empties the grid.
    void SetImages(CZUVIToolBarImages* pImages);
    // The grid shows the button but does not own it.
    void AddButton(CZUVIToolbarButton* pButton);
    void RemoveButtons();
    void SelectButton(CZUVIToolbarButton* pButton);
    // The first button with that (user) image index; -1 selects none. FALSE when there is none.
    BOOL SelectImage(int iImage);
    // The button under a client point, or null.
    CZUVIToolbarButton* HitTest(CPoint point) const;

    CZUVIToolbarButton* GetSelectedButton() const { return m_pSelButton; }
    CZUVIToolbarButton* GetHotButton() const { return m_pHotButton; }
    int GetButtonCount() const { return int(m_Buttons.GetCount()); }
    CZUVIToolbarButton* GetButtonAt(int nIndex) const;
    int GetScrollOffset() const { return m_iScrollOffset; }
    int GetScrollLimit() const { return m_iScrollTotal; }
    CSize GetCellSize() const { return m_sizeButton; }
    void EnableDragFromList(BOOL bEnable = TRUE) { m_bEnableDragFromList = bEnable; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    void RebuildLocations();
    CRect GetButtonsArea() const;
    void PlaceScrollBar(int nRows, int nVisibleRows);
    void ScrollTo(int nOffset);
    void RedrawButton(const CZUVIToolbarButton* pButton);
    void DrawButtons(CDC* pDC, const CRect& rectClient);
    HBRUSH BackgroundBrush() const;
    void MoveSelection(UINT nChar);
    void StartDrag(CZUVIToolbarButton* pButton);
    void SetHotButton(CZUVIToolbarButton* pButton);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CObList m_Buttons;
    BOOL m_bIsMouseCaptured = FALSE;
    CSize m_sizeButton;
    CZUVIToolBarImages* m_pImages = nullptr;
    BOOL m_bInited = FALSE;
    CZUVIToolbarButton* m_pSelButton = nullptr;
    CZUVIToolbarButton* m_pHotButton = nullptr;
    int m_iScrollOffset = 0;
    int m_iScrollTotal = 0;
    int m_iScrollPage = 0;
    std::unique_ptr<CZUVIScrollBar> m_pScrollBar;
    BOOL m_bEnableDragFromList = FALSE;
    int m_nColumns = 0;
    COLORREF m_clrLastFace = COLORREF(-1);
};
