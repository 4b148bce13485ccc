#pragma once
// The spin buttons inside a ribbon edit: each step puts the new value into the edit and runs the
// element's command.

#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

class CZUVIRibbonEdit;

class CZUVIRibbonSpinButtonCtrl : public CZUVISpinButtonCtrl
{
public:
    // Posted to itself after a step, when the buddy shows the new value.
    static constexpr UINT WM_APPLY_SPIN = 2025;

    explicit CZUVIRibbonSpinButtonCtrl(CZUVIRibbonEdit& edit) : m_edit(edit) {}

    BOOL IsRibbonSpin() const override { return TRUE; }
    void SetOnGlass(BOOL bSet) { m_bQATOnGlass = bSet; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDraw(CDC* pDC) override;

protected:
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnApplySpin(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CZUVIRibbonEdit& m_edit;
    BOOL m_bQATOnGlass = FALSE;
};
