#pragma once
// The window of every ribbon popup: a library popup menu whose client is a ribbon panel-menu bar.
// It keeps the popup machinery of its base (placement, shadow, resize grip, the chain of menus,
// closing) and deletes itself when closed; the bar deletes the content copies.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

class CZUVIRibbonPanelMenu : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CZUVIRibbonPanelMenu)
public:
    CZUVIRibbonPanelMenu();
    explicit CZUVIRibbonPanelMenu(CZUVIRibbonBar* pRibbonBar);
    CZUVIRibbonPanelMenu(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements,
                         BOOL bIsToolbarRow = FALSE);
    CZUVIRibbonPanelMenu(CZUVIRibbonCategory* pCategory, int nWidth, int nHeight);
    explicit CZUVIRibbonPanelMenu(CZUVIRibbonPaletteButton* pPaletteButton);
    explicit CZUVIRibbonPanelMenu(CZUVIRibbonPanel* pPanel);
    ~CZUVIRibbonPanelMenu() override;

    // The element that opened the menu; it learns the menu as its popup.
    void SetParentRibbonElement(CZUVIBaseRibbonElement* pElement);
    CZUVIBaseRibbonElement* GetOwnerElement() const { return m_pRibbonElement; }
    CZUVIRibbonPanelMenuBar& GetRibbonMenuBar() { return m_wndRibbonBar; }
    BOOL IsCommandRun() const { return m_bCommandRun; }
    void SetCommandRun(BOOL bSet = TRUE) { m_bCommandRun = bSet; }
    void SetScrollable(BOOL bSet = TRUE) { m_bScrollable = bSet; }

    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndRibbonBar; }
    BOOL IsRibbonKind() const override;
    BOOL AllowsAnimation() const override;
    // Sub-menus answer as the menu they were opened from.
    BOOL GetBarOption() const override;
    BOOL HasEditFocus() const override;
    BOOL IsRibbonOwned() const override { return m_wndRibbonBar.IsWholeRibbonPopup(); }
    virtual BOOL IsScrollUpAvailable();
    virtual BOOL IsScrollDownAvailable();
    void DrawMenuFrame(CDC* pDC) override;
    virtual void UpdateCommandStates();
    int GetBorderSize() const override;
    virtual void OnHighlightPanel(BOOL bHighlight) {}
    // Draws, for a classic menu item opened from this popup, the ribbon's image of the item's
    // command; FALSE when there is no ribbon bar or no element with that command.
    virtual BOOL DrawMenuItemImage(CDC* pDC, const CZUVIToolbarButton* pItem, const CRect& rectImage);

protected:
    void SetupGalleryResize(CZUVIRibbonPaletteButton* pPaletteButton);

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIRibbonPanelMenuBar m_wndRibbonBar;
    BOOL m_bCommandRun = FALSE;
    BOOL m_bWheelBusy = FALSE;
};
