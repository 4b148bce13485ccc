#pragma once
// One entry of the application menu's recent files; with pins shown, its right part is the pin.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

// One entry of the recent files: its text is the numbered name, its tooltip the full path.
class CZUVIRecentFileButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRecentFileButton)
public:
    static constexpr UINT PinnedCommand = UINT(-2);

    CZUVIRecentFileButton() = default;

    BOOL IsShowPin() const { return m_bShowPin; }
    void SetShowPin(BOOL bSet) { m_bShowPin = bSet; }
    BOOL IsPinned() const { return m_bPinned; }
    void SetPinned(BOOL bSet) { m_bPinned = bSet; }
    // Written by the theme's entry fill: a dark pin on a light fill.
    BOOL IsDarkPin() const { return m_bDarkPin; }
    void SetDarkPin(BOOL bSet) { m_bDarkPin = bSet; }
    CString GetPath() const { return GetToolTip(); }

    CString GetToolTipText() const override;
    BOOL IsDroppedDown() const override { return FALSE; }
    CSize GetRegularSize(CDC* pDC) override;
    BOOL HasRightPopup() const override { return m_bShowPin; }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    BOOL MatchesSearch(CZUVIRibbonSearchRequest&) override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    int DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT nFormat,
                         COLORREF clrText = COLORREF(-1)) const override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    int GetDropDownWidth() const override;
    BOOL NotifyCommand(BOOL bWithDelay = FALSE) override;
    COLORREF OnFillBackground(CDC* pDC) override;
    void OnDrawBorder(CDC* pDC) override;
    void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) override;

private:
    BOOL IsOnPin(CPoint point) const;

    BOOL m_bShowPin = FALSE;
    BOOL m_bPinned = FALSE;
    BOOL m_bDarkPin = TRUE;
};
