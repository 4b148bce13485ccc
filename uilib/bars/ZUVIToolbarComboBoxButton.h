#pragma once
// A command bar item that holds a combo box. So far only what themes read to draw its drop button.

#include "uilib/bars/ZUVIToolbarButton.h"

class CZUVIToolbarComboBoxButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIToolbarComboBoxButton)
public:
    CZUVIToolbarComboBoxButton() = default;

    // The combo's list is open.
    BOOL IsDroppedDown() const { return m_bDroppedDown; }
    void SetDroppedDown(BOOL bSet) { m_bDroppedDown = bSet; }
    // The button stands for a ribbon combo box, whose drop button some themes draw in the ribbon's look.
    BOOL IsRibbonCombo() const { return m_bRibbonCombo; }
    void SetRibbonCombo(BOOL bSet) { m_bRibbonCombo = bSet; }
    // The button stands for a stand-alone combo box control, not a command bar item.
    BOOL IsControlCombo() const { return m_bControlCombo; }
    void SetControlCombo(BOOL bSet) { m_bControlCombo = bSet; }

private:
    BOOL m_bDroppedDown = FALSE;
    BOOL m_bRibbonCombo = FALSE;
    BOOL m_bControlCombo = FALSE;
};
