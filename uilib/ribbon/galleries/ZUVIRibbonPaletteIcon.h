#pragma once
// One item of a gallery, or one of the gallery's three scroll icons (row up -1, row down -2, more -3).

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonPaletteButton;

class CZUVIRibbonPaletteIcon : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonPaletteIcon)
    friend class CZUVIRibbonPaletteButton;

public:
    // Indexes of the scroll icons.
    static constexpr int RowUpIndex = -1;
    static constexpr int RowDownIndex = -2;
    static constexpr int MoreIndex = -3;

    CZUVIRibbonPaletteIcon() = default;
    CZUVIRibbonPaletteIcon(CZUVIRibbonPaletteButton* pOwner, int nIndex);

    int GetIndex() const { return m_nIndex; }
    int GetImageIndex() const { return m_nImageIndex; }
    void SetImageIndex(int nIndex) { m_nImageIndex = nIndex; }
    // The gallery; null for a copy whose source is gone.
    CZUVIRibbonPaletteButton* GetOwner() const { return Owner(); }
    BOOL IsScrollUpIcon() const { return m_nIndex == RowUpIndex; }
    BOOL IsScrollDownIcon() const { return m_nIndex == RowDownIndex; }
    BOOL IsMoreIcon() const { return m_nIndex == MoreIndex; }
    BOOL IsScrollIcon() const { return m_nIndex < 0; }
    BOOL IsFirstInRow() const { return m_bIsFirstInRow; }
    BOOL IsLastInRow() const { return m_bIsLastInRow; }
    BOOL IsFirstInColumn() const { return m_bIsFirstInColumn; }
    BOOL IsLastInColumn() const { return m_bIsLastInColumn; }
    BOOL GetCheckState() const { return m_bCheckState; }
    // The item's check box takes the state, and so does the icon it was copied from.
    void SetCheck(BOOL bCheck, BOOL bRedraw);
    // Where the item's check box stands; empty without one.
    CRect GetCheckBoxRect() const;
    CString GetLabel() const;

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CWnd* GetAccHostWnd() override;
    CString GetToolTipText() const override;
    CString GetDescription() const override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL CanBeAddedToQAT() const override { return TRUE; }
    BOOL IsCustomizable() const override { return FALSE; }
    BOOL IsAutoRepeatMode(int& nDelay) const override;
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    UINT GetQATCommandID() const override;
    BOOL IsPaletteIcon() const override;
    void OnLButtonDown(CPoint point) override;
    void OnHighlight(BOOL bHighlight) override;
    BOOL OnKeyDown(UINT nChar) override;
    void OnClick(CPoint point) override;

protected:
    void DrawScrollIcon(CDC* pDC);
    void DrawItem(CDC* pDC);
    BOOL IsInPopup() const;
    CZUVIRibbonPaletteButton* Owner() const;

    int m_nIndex = 0;
    int m_nImageIndex = 0;
    CZUVIRibbonPaletteButton* m_pOwner = nullptr;
    BOOL m_bIsFirstInRow = FALSE;
    BOOL m_bIsLastInRow = FALSE;
    BOOL m_bIsFirstInColumn = FALSE;
    BOOL m_bIsLastInColumn = FALSE;
    BOOL m_bCheckState = FALSE;
    BOOL m_bIsCopy = FALSE;
};
