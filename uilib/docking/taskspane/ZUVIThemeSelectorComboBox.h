#pragma once
// A combo box of visual themes: its items carry theme ids as item data, and every such box in the
// process follows the application's theme after a switch.

#include "uilib/controls/edits/ZUVIComboBox.h"

#include <vector>

class CZUVIThemeSelectorComboBox : public CZUVIComboBox
{
    DECLARE_DYNCREATE(CZUVIThemeSelectorComboBox)

public:
    CZUVIThemeSelectorComboBox() = default;

    // Selects the item carrying the theme id; FALSE (selection unchanged) when no item does.
    BOOL SelectTheme(int nTheme);
    // Every theme selector selects the application's current theme.
    static void SyncAll(CWinApp* pApp);

    // Cleared while the box follows a theme switch.
    BOOL m_bOption = TRUE;

protected:
    void PreSubclassWindow() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static std::vector<HWND> s_selectors;
};
