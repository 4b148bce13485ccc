#pragma once
// The bar inside every popup menu: a toolbar whose buttons are the menu's items, laid out top to
// bottom with an image column on the left. Picker bars and the ribbon's panel menu bar derive
// from it.

#include "uilib/bars/ZUVIToolBar.h"

class CZUVIPopupMenuBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIPopupMenuBar)

public:
    CZUVIPopupMenuBar() = default;
    ~CZUVIPopupMenuBar() override = default;

    // Width of the image column at the left of the items; 0 when the bar has none.
    int GetImageColumnWidth() const;
    virtual BOOL HasImageColumn() const { return !m_bDisableImageColumn; }
    virtual CSize GetCurrentMenuImageSize() const;

    // Palette bars and drop-down lists set it: the items then have no image column.
    void SetImageColumnDisabled(BOOL bDisabled) { m_bDisableImageColumn = bDisabled; }
    BOOL IsImageColumnDisabled() const { return m_bDisableImageColumn; }

    // Drop-down lists and picker bars paint the window colour behind their items instead of the
    // bar face.
    void SetPaintWindowBackground(BOOL bPaint) { m_bPaintWindowBackground = bPaint; }
    BOOL IsPaintWindowBackground() const { return m_bPaintWindowBackground; }

    UINT GetDefaultMenuId() const { return m_uiDefaultMenuCmdId; }
    void SetDefaultMenuId(UINT uiCmdId) { m_uiDefaultMenuCmdId = uiCmdId; }

    // Index of the first item a scrolled menu shows.
    int GetOffset() const { return m_iOffset; }
    void SetOffset(int iOffset) { m_iOffset = iOffset; }

    BOOL IsListMode() const { return m_bListMode; }
    void SetListMode(BOOL bListMode) { m_bListMode = bListMode; }

    // Popup menu window: what the menu around the bar asks of it
    virtual BOOL LoadItemsFromMenu(HMENU hMenu, BOOL bShowAll);
    // The size of the items laid out in rows; buttons above the first visible line are hidden.
    virtual CSize CalcContentSize();
    virtual int GetRowHeight() const;
    int GetColumnWidth() const { return m_nContentWidth; }
    void SetMaxWidth(int nWidth) { m_nMaxWidth = nWidth; }
    void SetMinWidth(int nWidth) { m_nMinWidth = nWidth; }
    int GetMinWidth() const { return m_nMinWidth; }
    void SetTrackMode(BOOL bTrackMode) { m_bTrackMode = bTrackMode; }
    BOOL IsCommandInProgress() const { return m_bInCommand; }
    void SetResizeTracking(BOOL bTracking) { m_bResizeTracking = bTracking; }
    void SetLogoScrolls(BOOL bScrolls) { m_bLogoScrolls = bScrolls; }
    void SetPageSize(int nRows) { m_nPageSize = nRows; }
    // While frozen the bar keeps its layout (the menu shrinks and grows around it).
    void FreezeLayout(BOOL bFreeze) { m_bLayoutFrozen = bFreeze; }
    BOOL IsLayoutFrozen() const { return m_bLayoutFrozen; }
    void AdjustLayout() override;

protected:
    CZUVIToolBar* m_pRelatedToolbar = nullptr;
    UINT m_uiDefaultMenuCmdId = 0;
    int m_iOffset = 0;
    BOOL m_bListMode = FALSE;
    BOOL m_bDisableImageColumn = FALSE;
    BOOL m_bPaintWindowBackground = FALSE;

    // Popup menu window
    int m_nContentWidth = 0;
    int m_nMaxWidth = -1;
    int m_nMinWidth = -1;
    BOOL m_bTrackMode = FALSE;
    BOOL m_bInCommand = FALSE;
    BOOL m_bResizeTracking = FALSE;
    BOOL m_bLogoScrolls = FALSE;
    int m_nPageSize = 0;
    BOOL m_bLayoutFrozen = FALSE;
};
