#pragma once
// The coloured caption above the tabs of a context category group. A click activates the group's
// first category; for accessibility clients it is a container of those categories' tabs.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include <vector>

class CZUVIRibbonCategory;

class CZUVIRibbonContextCaption : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonContextCaption)
public:
    CZUVIRibbonContextCaption() = default;
    CZUVIRibbonContextCaption(LPCTSTR lpszName, UINT uiID, int nContextColor);

    UINT GetContextID() const { return m_uiID; }
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nColor) { m_nContextColor = nColor; }
    // The x of the right edge of the area its categories occupy; -1 when none.
    int GetRightBorderPosition() const { return m_nRightTabX; }
    void SetRightBorderPosition(int nX) { m_nRightTabX = nX; }
    // The bar's visible categories of this context, in category order.
    void GetCategories(std::vector<CZUVIRibbonCategory*>& categories) const;
    // The position in the bar's list of context captions; -1 when absent.
    int GetContextCaptionIndex() const;

    void OnDraw(CDC* pDC) override;
    void OnLButtonUp(CPoint point) override;

    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    CZUVIRibbonContextCaption* NeighbourCaption(BOOL bNext) const;

    UINT m_uiID = 0;
    int m_nContextColor = 0;
    int m_nRightTabX = -1;
};
