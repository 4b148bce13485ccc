#pragma once
// The ribbon status bar: a ribbon bar docked at the bottom of the frame. Its main panes run from the
// left; its extended panes sit at the right end behind a separator, before the size grip. Panes
// that do not fit are hidden from the right; accessibility clients see all shown elements as one
// flat list.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <memory>
#include <vector>

class CZUVIRibbonStatusBar : public CZUVIRibbonBar
{
    DECLARE_DYNCREATE(CZUVIRibbonStatusBar)
public:
    CZUVIRibbonStatusBar();

    // Creates the bar docked at the bottom of a library frame.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | AlignBottom, UINT nID = AFX_IDW_STATUS_BAR);

    // The bar owns the element from now on; an invisible element takes no room until shown.
    void AddElement(CZUVIBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible = TRUE);
    void AddExtendedElement(CZUVIBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible = TRUE);
    BOOL IsExtendedElement(const CZUVIBaseRibbonElement* pElement) const;
    int GetCount() const { return int(m_elements.size()); }
    int GetExCount() const { return int(m_elementsExtended.size()); }
    // Null for a bad index.
    CZUVIBaseRibbonElement* GetElement(int nIndex) const;
    CZUVIBaseRibbonElement* GetExElement(int nIndex) const;
    CString GetLabel(const CZUVIBaseRibbonElement* pElement) const;

    // The area of the extended panes; FALSE when none is shown.
    BOOL GetExtendedArea(CRect& rect) const;
    // The size grip in the bottom-right corner; FALSE when the frame shows none.
    BOOL GetSizeGripRect(CRect& rect) const;
    // Set while the bar reaches into the frame's bottom border; themes then leave that border out.
    BOOL IsExtendedIntoFrame() const { return m_bExtendedIntoFrame; }
    void SetExtendedIntoFrame(BOOL bSet) { m_bExtendedIntoFrame = bSet; }

    BOOL IsFlatAccessibility() const override { return TRUE; }
    BOOL IsMainRibbon() const override { return FALSE; }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void RecalcLayout() override;
    void OnDraw(CDC* pDC) override;
    CZUVIBaseRibbonElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                    BOOL bCheckPanelCaption = FALSE) override;
    void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // A press on the size grip sizes the frame from its bottom-right corner.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    using ElementList = std::vector<std::unique_ptr<CZUVIBaseRibbonElement>>;

    void Bind(CZUVIBaseRibbonElement* pElement, BOOL bIsVisible);
    // The width of each element (0 for a hidden one), measured with the bar's font.
    std::vector<int> MeasureWidths(CDC* pDC, const ElementList& elements) const;
    // Places the elements from the left edge while they fit before the right edge; the rest hide.
    int PlaceRow(CDC* pDC, const ElementList& elements, const std::vector<int>& widths, int nLeft, int nRight,
                 const CRect& rectClient);
    BOOL IsSizeGripShown() const;
    int ClientHeight(CDC* pDC);

    ElementList m_elements;
    std::vector<CString> m_labels;
    ElementList m_elementsExtended;
    std::vector<CString> m_labelsExtended;
    // Objects made from the panes (copies, menus); stale as soon as the panes change.
    std::vector<std::unique_ptr<CObject>> m_cachedObjects;
    CRect m_rectExtended;
    CRect m_rectSizeGrip;
    CRect m_rectSeparator;
    BOOL m_bExtendedIntoFrame = FALSE;
};
