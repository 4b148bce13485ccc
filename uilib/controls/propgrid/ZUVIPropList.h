#pragma once
// A property list window and its properties. So far they hold the state the theme reads: the
// list's two look flags and whether a property is enabled.

#include "uilib/core/windows/ZUVIWnd.h"

class CZUVIProp : public CObject
{
    DECLARE_DYNAMIC(CZUVIProp)

public:
    CZUVIProp() = default;

    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }
    // The property's value is being edited in place.
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    void SetInPlaceEditing(BOOL bEditing) { m_bInPlaceEdit = bEditing; }

protected:
    BOOL m_bEnabled = TRUE;
    BOOL m_bInPlaceEdit = FALSE;
};

class CZUVIPropList : public CZUVIWnd
{
    DECLARE_DYNAMIC(CZUVIPropList)

public:
    CZUVIPropList() = default;

    // A list in a dialog that follows the theme's colours.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bSet) { m_bVisualManagerStyle = bSet; }
    // A list drawn in the colours of the bars.
    BOOL IsControlBarColors() const { return m_bControlBarColors; }
    void SetControlBarColors(BOOL bSet) { m_bControlBarColors = bSet; }

protected:
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bControlBarColors = FALSE;
};
