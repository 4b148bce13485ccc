#pragma once
// The list window of a library combo box, subclassed by the box: its owner-drawn items are drawn
// and measured by the combo box, the theme fills its background, frames it and paints its scroll bars.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

class CZUVIComboBox;

// The work area of the monitor nearest the window; the primary one when that cannot be read.
CRect ZUVIWorkAreaNearest(HWND hWnd);

class CZUVIDropDownListBox : public TZUVIInternalScrollBarWrapperWnd<CListBox>
{
    DECLARE_DYNAMIC(CZUVIDropDownListBox)

public:
    // The list never outlives its combo box.
    void SetComboBox(CZUVIComboBox* pComboBox) { m_pComboBox = pComboBox; }
    CZUVIComboBox* GetComboBox() const { return m_pComboBox; }

    BOOL IsThemedScrollBarsEnabled() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasComboWindow() const;
    BOOL IsComboThemed() const;
    BOOL IsOwnerDrawn() const;
    void FillEmptyList(CDC* pDC);

    CZUVIComboBox* m_pComboBox = nullptr;
};
