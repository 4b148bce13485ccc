#pragma once
// The chevron: the last button of a docked toolbar that is too short for its buttons. It collects
// the buttons the layout could not place and offers them in a popup menu, with the bar's customize
// command and, optionally, the "&Add or Remove Buttons" sub-menu.

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

class CZUVIPopupMenuBar;
class CZUVIToolBar;

class CCustomizeButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CCustomizeButton)

public:
    CCustomizeButton() = default;
    CCustomizeButton(UINT uiCustomizeCmdId, const CString& strCustomizeText);
    CCustomizeButton(const CCustomizeButton&) = delete;
    CCustomizeButton& operator=(const CCustomizeButton&) = delete;

    void CopyFrom(const CZUVIToolbarButton& src) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    void OnCancelMode() override;
    CZUVIPopupMenu* CreatePopupMenuObject() override;
    BOOL CanBeDragged() const override { return FALSE; }
    BOOL CanBeStored() const override { return FALSE; }
    BOOL CanOpenWithoutMenu() const override { return TRUE; }

    // Runs the hidden button that the popup item stands for; TRUE when the item was handled.
    virtual BOOL InvokeHiddenButton(CZUVIPopupMenuBar* pMenuBar, const CZUVIToolbarButton* pItem);

    CSize GetExtraSize() const { return m_bExtraSizeValid ? m_sizeExtra : CSize(0, 0); }
    void SetExtraSize(CSize size) { m_sizeExtra = size; }
    UINT GetCustomizeCmdId() const { return m_uiCustomizeCmdId; }
    const CString& GetCustomizeText() const { return m_strCustomizeText; }
    void SetCustomizeCommand(UINT uiCmdId, const CString& strText);
    CZUVIToolBar* GetParentToolbar() const { return m_pWndParentToolbar; }

    // Filled by the bar's layout on every placement.
    const CObList& GetHiddenButtons() const { return m_lstInvisibleButtons; }
    void AddHiddenButton(CZUVIToolbarButton* pButton) { m_lstInvisibleButtons.AddTail(pButton); }
    void ClearHiddenButtons() { m_lstInvisibleButtons.RemoveAll(); }
    // Nothing to show: the chevron then measures 0 x 0.
    BOOL IsEmpty() const { return m_bIsEmpty; }
    void SetEmpty(BOOL bEmpty) { m_bIsEmpty = bEmpty; }
    void SetMenuRightAlign(BOOL bRightAlign) { m_bMenuRightAlign = bRightAlign; }
    // A theme that paints the glyphs with the button's face clears this while the button draws.
    void SetDrawOwnGlyphs(BOOL bDraw) { m_bDrawOwnGlyphs = bDraw; }

protected:
    CSize MeasureGlyphArea(int& nMargin) const;
    void DrawGlyphs(CDC* pDC, const CRect& rect, BOOL bHorz, int nVariant) const;
    void AddHiddenItems(CZUVIPopupMenu* pPopup) const;
    void AddCustomizeItems(CZUVIPopupMenu* pPopup, BOOL bAfterHidden) const;
    CZUVIToolbarMenuButton* BuildAddRemoveMenu() const;
    BOOL IsFrameRightToLeft() const;

    UINT m_uiCustomizeCmdId = 0;
    CString m_strCustomizeText;
    CZUVIToolBar* m_pWndParentToolbar = nullptr;
    BOOL m_bIsEmpty = FALSE;
    CSize m_sizeExtra{0, 0};
    BOOL m_bExtraSizeValid = TRUE;
    BOOL m_bMenuRightAlign = TRUE;
    BOOL m_bDrawOwnGlyphs = TRUE;
    CObList m_lstInvisibleButtons;
};
