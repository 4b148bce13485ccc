#pragma once
// The platform's tree view in the library's colours: in theme mode the background, text and line
// colours come from the theme and selected items are drawn in the theme's colours; otherwise the
// platform's own look stays.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/ZUVIInternalScrollBarWrapper.h"

class CZUVITreeCtrl : public TZUVIInternalScrollBarWrapperWnd<CTreeCtrl>
{
    DECLARE_DYNAMIC(CZUVITreeCtrl)
public:
    CZUVITreeCtrl();

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void PreSubclassWindow() override;

    // Themed scroll bars.
    BOOL IsThemedScrollBarsEnabled() override;
    BOOL ScrollTo(BOOL bVertical, int nPos) override;
    BOOL NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The theme's colours in theme mode, the platform's defaults otherwise.
    void UpdateColors();

    BOOL m_bVisualManagerStyle;
};
