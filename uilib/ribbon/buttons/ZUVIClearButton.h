#pragma once
// The clear button of a ribbon search box: a click empties the text and leaves the focus in the box.

#include "uilib/controls/buttons/ZUVIButton.h"

class CZUVIRibbonEdit;

class CZUVIClearButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVIClearButton)
public:
    explicit CZUVIClearButton(CZUVIRibbonEdit& edit);

    BOOL IsClearButton() override { return TRUE; }
    void OnFillBackground(CDC* pDC, const CRect& rect) override;
    void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override {}
    void SetOnGlass(BOOL bSet) { m_bOnGlass = bSet; }

protected:
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    CZUVIRibbonEdit& m_edit;
};
