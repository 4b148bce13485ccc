#pragma once
// A single-line text box element, optionally with a label at its left.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonEdit : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonEdit)
public:
    CZUVIRibbonEdit() = default;

    // The box itself, right of the label.
    CRect GetEditRect() const { return m_rectEdit; }
    void SetEditRect(const CRect& rect) { m_rectEdit = rect; }

private:
    CRect m_rectEdit;
};
