#pragma once
// A line between elements: down a panel, across a menu or the application menu, or a short mark on
// the Quick Access Toolbar.

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

class CZUVIRibbonSeparator : public CZUVIBaseRibbonElement
{
    DECLARE_DYNCREATE(CZUVIRibbonSeparator)
public:
    explicit CZUVIRibbonSeparator(BOOL bIsHorizontal = FALSE, BOOL bIsVisible = TRUE);

    BOOL IsHorizontal() const { return m_bIsHorizontal; }

    CSize GetRegularSize(CDC* pDC) override;
    BOOL IsSeparator() const override { return TRUE; }
    BOOL IsTabStop() const override { return FALSE; }
    void OnDraw(CDC* pDC) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    int AddToListBox(CListBox* pList, BOOL bDeep) override;
    void OnAddToParentButton(CZUVIRibbonButton* pButton) override { m_bIsHorizontal = TRUE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    BOOL m_bIsHorizontal;
};
