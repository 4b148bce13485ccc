#pragma once
// The icon of the maximised MDI child at the left end of the menu bar: it opens the child's system
// menu, and a double click closes the child. Built by the menu bar, never stored.

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

class CZUVIToolbarSystemMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CZUVIToolbarSystemMenuButton)

public:
    CZUVIToolbarSystemMenuButton() = default;
    CZUVIToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon);

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    void LoadFromMenu(HMENU hMenu) override;
    HMENU BuildMenu() const override;
    void OnMenuCreated() override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnCancelMode() override;
    void OnDblClk(CWnd* pWnd) override;
    BOOL CanBeDragged() const override { return FALSE; }
    BOOL IsMenuJoined() const override { return FALSE; }

    void SetSystemMenu(HMENU hSystemMenu) { m_hSysMenu = hSystemMenu; }
    HMENU GetSystemMenu() const { return m_hSysMenu; }
    HICON GetIcon() const { return m_hSysMenuIcon; }

protected:
    // The active child of the MDI frame the menu belongs to; null when there is none.
    CWnd* FindActiveMdiChild() const;

    HICON m_hSysMenuIcon = nullptr;
    HMENU m_hSysMenu = nullptr;
};
