#pragma once
// The breadcrumb (address-bar) control, as far as the theme reads it while the control paints: its
// own background colour and the texts of its items.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/drawing/ZUVIDrawManager.h"

#include <map>

class CZUVIBreadcrumb : public CEdit
{
    DECLARE_DYNAMIC(CZUVIBreadcrumb)

public:
    // Items are known by handle: the address of the item's record.
    using ItemHandle = const void*;

    CZUVIBreadcrumb() = default;

    // The background colour, -1 for the theme's.
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    COLORREF SetBackgroundColor(COLORREF clrValue);

    CString GetItemText(ItemHandle hItem) const;
    BOOL SetItemText(ItemHandle hItem, const CString& text);

private:
    COLORREF m_clrBackground = kNoColor;
    std::map<ItemHandle, CString> m_itemTexts;
};
