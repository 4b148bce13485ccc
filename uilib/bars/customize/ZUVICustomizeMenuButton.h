#pragma once
// One item of a toolbar's "Add or Remove Buttons" menu: a check box that shows or hides one button
// of the toolbar while the menu stays open, an item that adds a missing default button, the reset
// item, or the item that puts the toolbar and its sibling bar on one or two rows. Every item
// refers to the class-wide current toolbar, set when the menu is built.

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

class CZUVIToolBar;

class CZUVICustomizeMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_DYNCREATE(CZUVICustomizeMenuButton)

public:
    // The index of the reset item; the frame passes NoCommand as its command id.
    static constexpr int ResetItemIndex = 17016;
    static constexpr UINT NoCommand = UINT(-20);

    CZUVICustomizeMenuButton() = default;
    CZUVICustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE)
        : CZUVIToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserButton)
    {
    }

    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void DrawCommandIcon(CDC*) override {}
    BOOL OnClickMenuItem() override;
    virtual void DrawCheckBox(CDC* pDC, const CRect& rect, BOOL bHighlight);

    // The separator link is the separator that follows the default button in the default list.
    void SetItem(int nIndex, BOOL bOnBar, const CZUVIToolbarButton* pSeparatorLink);
    void SetLabelOnly(BOOL bLabelOnly = TRUE) { m_bLabelOnly = bLabelOnly; }
    void SetSiblingRows(BOOL bSiblingRows = TRUE) { m_bSiblingRows = bSiblingRows; }
    int GetItemIndex() const { return m_nIndex; }
    BOOL IsItemChecked() const { return m_bChecked; }
    BOOL IsItemEnabled() const { return m_bEnabled; }
    BOOL IsOnBar() const { return m_bOnBar; }

    static void SetCurrentToolbar(CZUVIToolBar* pBar) { s_pCurrentToolbar = pBar; }
    static CZUVIToolBar* GetCurrentToolbar() { return s_pCurrentToolbar; }
    // Repaints the current toolbar's parent window (frame included) and its chevron.
    static void RedrawCurrentBar();

protected:
    CString ItemText() const;
    void ToggleButtonOnBar();
    void AddDefaultButton();
    void ShiftLaterItems(int nInsertedAt);
    void RepaintMenu();

    int m_nIndex = -1;
    BOOL m_bChecked = FALSE;
    BOOL m_bLabelOnly = FALSE;
    BOOL m_bOnBar = FALSE;
    const CZUVIToolbarButton* m_pSeparatorLink = nullptr;
    BOOL m_bEnabled = TRUE;
    BOOL m_bSiblingRows = FALSE;

    static CZUVIToolBar* s_pCurrentToolbar;
};
