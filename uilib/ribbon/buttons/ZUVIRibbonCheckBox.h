#pragma once
// A ribbon button whose face is a check-box mark (or an on/off switch) beside its text, with no image.
// It never toggles itself: the command handler changes the application's state and the next
// command-state update shows it.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonCheckBox : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonCheckBox)
public:
    // The mark the element draws.
    enum Style
    {
        StyleCheckBox = 0,
        StyleSwitch = 1,
    };

    CZUVIRibbonCheckBox();
    CZUVIRibbonCheckBox(UINT nID, LPCTSTR lpszText, int nStyle = StyleCheckBox, BOOL bBoxOnLeft = TRUE);

    int GetStyle() const { return m_nStyle; }
    BOOL IsBoxOnLeft() const { return m_bBoxOnLeft; }
    void SetBoxOnLeft(BOOL bSet) { m_bBoxOnLeft = bSet; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC* pDC) override { return GetIntermediateSize(pDC); }
    CSize GetCompactSize(CDC* pDC) override { return GetIntermediateSize(pDC); }
    CSize GetIntermediateSize(CDC* pDC) override;
    BOOL OnDrawMenuImage(CDC* pDC, CRect rect) override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL CanShowInMenuLook() const override { return FALSE; }
    BOOL CanBeStretchedInMenu() const override { return FALSE; }
    BOOL IsImageVisible() const override { return FALSE; }

    virtual void OnDrawMark(CDC* pDC, CRect rect);
    virtual void OnDrawMarkOnList(CDC* pDC, CRect rect, BOOL bIsSelected, BOOL bHighlighted);

protected:
    CSize GetMarkSize() const;
    CRect GetMarkRect() const;
    // Hot: under the mouse or the keyboard mark, and enabled.
    BOOL IsMarkHot() const { return (IsHighlighted() || IsFocused()) && !IsDisabled(); }
    void DrawSwitch(CDC* pDC, CRect rect);
    // The theme's colour for a disabled text; -1 when enabled or the theme has none.
    COLORREF GetDisabledColor() const;
    // -1 keeps the device context's colour.
    COLORREF GetTextColorForState(BOOL bColorSelected) const;
    void DrawFocus(CDC* pDC, CRect rectText) const;

    int m_nStyle = StyleCheckBox;
    BOOL m_bBoxOnLeft = TRUE;

private:
    // Mark and text stand this far apart.
    static constexpr int MarkTextGap = 4;
};
