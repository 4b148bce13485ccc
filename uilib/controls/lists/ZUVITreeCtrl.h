#pragma once
// The platform's tree view in the library's look: in theme mode the background, text and line
// colours come from the theme, items are coloured by the theme for their state, check boxes are the
// theme's and the border is the theme's; otherwise the platform's own look stays. A tip can show
// a cut-off label whole.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/lists/ZUVITreeCtrlCommon.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

class CZUVITreeCtrl : public TZUVIInternalScrollBarWrapperWnd<CTreeCtrl>
{
    DECLARE_DYNAMIC(CZUVITreeCtrl)
public:
    CZUVITreeCtrl();

    // Re-renders the library's check-box images for the tree's colours and enabled state.
    virtual void UpdateStateImages();

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;

    // Themed scroll bars.
    BOOL IsThemedScrollBarsEnabled() override;
    BOOL ScrollTo(BOOL bVertical, int nPos) override;
    BOOL NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void InitControl();
    // The theme's colours in theme mode, the platform's defaults otherwise.
    void UpdateColors();
    // Puts the library's check boxes in place of the tree's own the first time it draws them.
    void UseLibraryStateImages();
    void ColorItem(NMTVCUSTOMDRAW* pDraw);
    void TrackLabelTip();

    BOOL m_bVisualManagerStyle;
    CZUVIControlStateImages m_StateImages{TVM_GETIMAGELIST, TVM_SETIMAGELIST, TVSIL_STATE};
    BOOL m_bInPlaceToolTips = FALSE;
    CZUVIControlLabelTip m_LabelTip;
};
