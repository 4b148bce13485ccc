#pragma once
// A horizontal or vertical progress bar among the ribbon's elements (mainly on the ribbon status
// bar), with a position in a range and a marquee mode.

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

class CZUVIRibbonProgressBar : public CZUVIBaseRibbonElement
{
    DECLARE_DYNCREATE(CZUVIRibbonProgressBar)
public:
    CZUVIRibbonProgressBar() = default;
    CZUVIRibbonProgressBar(UINT nID, int nWidth, int nHeight = 22, BOOL bIsVertical = FALSE);

    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    int GetPos() const { return m_nPos; }
    // The position is clamped into the range.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    BOOL IsInfiniteMode() const { return m_bInfiniteMode; }
    void SetInfiniteMode(BOOL bSet = TRUE) { m_bInfiniteMode = bSet; }
    BOOL IsVertical() const { return m_bIsVertical; }
    // The position is kept inside the new range.
    void SetRange(int nMin, int nMax);

    CSize GetRegularSize(CDC* pDC) override;
    BOOL IsTabStop() const override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    // Paints the bar and its filled part through the theme.
    void DrawBar(CDC* pDC, CRect rectBar, BOOL bVerticalFill, BOOL bInfinite);

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nWidth = 100;
    int m_nHeight = 22;
    BOOL m_bInfiniteMode = FALSE;
    BOOL m_bIsVertical = FALSE;
};
