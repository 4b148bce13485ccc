#pragma once
// The tab of a category on the ribbon's tab row; its parent category is the category it shows. A
// click activates the category, a double click minimises or restores the ribbon.

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

class CZUVIRibbonTab : public CZUVIBaseRibbonElement
{
    DECLARE_DYNAMIC(CZUVIRibbonTab)
public:
    CZUVIRibbonTab() = default;

    // The colour number of a context category's tab; 0 for none.
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nColor) { m_nContextColor = nColor; }
    // Set by the bar's tab layout when the tab is narrower than its full width.
    BOOL IsTruncated() const { return m_bIsTruncated; }
    void SetTruncated(BOOL bSet) { m_bIsTruncated = bSet; }
    int GetFullWidth() const { return m_nFullWidth; }
    void SetFullWidth(int nWidth) { m_nFullWidth = nWidth; }

    CString GetToolTipText() const override;
    CSize GetRegularSize(CDC*) override { return CSize(0, 0); }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void Redraw() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    BOOL IsInPanel() const override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    void OnAccDefaultAction() override;

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    // The tab rectangle less the side gaps around the text and the tab spacing at the top.
    CRect TextRect(CDC* pDC, UINT nFormat) const;
    BOOL IsSelected() const;
    CZUVIRibbonTab* NeighbourTab(BOOL bNext) const;

    BOOL m_bIsTruncated = FALSE;
    int m_nContextColor = 0;
    int m_nFullWidth = 0;
};
