#pragma once
// A system button (minimise, maximise, restore, close) on the ribbon's caption or tab row; its
// command id is the system command it sends. The auto-hide button of the caption band is one too.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonCaptionButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionButton)
public:
    // A null owner means the bar's parent frame receives the system command.
    explicit CZUVIRibbonCaptionButton(UINT uiCmd = 0, HWND hwndOwner = nullptr);

    // Drawn on a light background, so its glyph needs the darker variants.
    BOOL IsLightBackground() const { return m_bLightBackground; }
    void SetLightBackground(BOOL bSet) { m_bLightBackground = bSet; }
    HWND GetOwnerWnd() const { return m_hwndOwner; }
    void SetOwnerWnd(HWND hwndOwner) { m_hwndOwner = hwndOwner; }
    // Set by the bar while it repaints the button clipped to the backstage band.
    int IsClipped() const { return m_nClipped; }
    void SetClipped(int nClipped) { m_nClipped = nClipped; }
    // The frame-active state the button was last drawn with.
    int IsActive() const { return m_nActive; }

    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    int AddToListBox(CListBox*, BOOL) override { return -1; }
    CZUVIGridRow* AddToTree(CZUVIGridCtrl*, CZUVIGridRow*) override { return nullptr; }
    void OnDraw(CDC* pDC) override;
    BOOL IsInPanel() const override { return FALSE; }
    void OnLButtonUp(CPoint point) override;
    BOOL IsCaptionButton() const override { return TRUE; }

private:
    BOOL m_bLightBackground = FALSE;
    HWND m_hwndOwner;
    int m_nClipped = 0;
    int m_nActive = 0;
};

// The strip button of the auto-hide mode: a press opens the ribbon as a popup.
class CZUVIRibbonAutoHideButton : public CZUVIRibbonCaptionButton
{
    DECLARE_DYNAMIC(CZUVIRibbonAutoHideButton)
public:
    CZUVIRibbonAutoHideButton() = default;

    void OnDraw(CDC* pDC) override;
    // The caption-button release does not apply: a press opens the bar's auto-hide popup.
    void OnLButtonUp(CPoint) override {}
};
