#pragma once
// The command-update object of ribbon elements: the frame's enable, check, radio and text answers
// become the element's state, and the element is redrawn in the bar when its state changed.

#include "platform/mfc/Mfc.h"

class CZUVIBaseRibbonElement;

class CZUVIRibbonCmdUI : public CCmdUI
{
public:
    CZUVIRibbonCmdUI() = default;

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;

    // The element being updated; not owned.
    CZUVIBaseRibbonElement* m_pElement = nullptr;
};
