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

protected:
    CZUVIToolBar* m_pRelatedToolbar = nullptr;
    UINT m_uiDefaultMenuCmdId = 0;
    int m_iOffset = 0;
    BOOL m_bListMode = FALSE;
    BOOL m_bDisableImageColumn = FALSE;
    BOOL m_bPaintWindowBackground = FALSE;
};
