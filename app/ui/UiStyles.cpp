/*
 * Ties the visual theme to the configuration, the grids and the style chooser. Grids register
 * themselves or are registered by their owners, and ApplyStyleToGrids records the new theme,
 * rebuilds the descriptive text and recolours each registered grid. The same text is refreshed at
 * start-up, before deciding whether to show the chooser.
 */
#include "app/ui/UiStyles.h"

#include "app/services/AppConfig.h"
#include "app/services/SettingsDatabase.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/Dlg_SelectUI.h"
#include "resources/Dapplin_res.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{

// Plain pointers, not owned: a grid must be unregistered before it is destroyed, or the next theme
// switch would call into a dead object.
std::vector<CZUVIGridCtrl*> g_registeredGrids;

}  // namespace

void RegisterStyleCommands(CZUVIWinApp& app)
{
    CZUVIDialog::SetVisualManagerDialogs(TRUE);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2016Colorful, ID_STYLE_BLUE);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2016White, ID_STYLE_WHITE);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2016DarkGray, ID_STYLE_GRAY);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2016Black, ID_STYLE_BLACK);
}

const char* StyleName(int theme)
{
    switch (theme)
    {
    case CZUVIWinApp::ThemeOffice2016Colorful:
        return "Blue";
    case CZUVIWinApp::ThemeOffice2016DarkGray:
        return "Gray";
    case CZUVIWinApp::ThemeOffice2016White:
        return "White";
    case CZUVIWinApp::ThemeOffice2016Black:
        return "Black";
    default:
        return "Default";
    }
}

void RegisterStyledGrid(CZUVIGridCtrl* pGrid)
{
    g_registeredGrids.push_back(pGrid);
}

void UnregisterStyledGrid(CZUVIGridCtrl* pGrid)
{
    // Removes every entry for the grid, even if it was registered twice; an unknown pointer
    // changes nothing.
    g_registeredGrids.erase(std::remove(g_registeredGrids.begin(), g_registeredGrids.end(), pGrid),
                            g_registeredGrids.end());
}

void ApplyStyleToGrids(int theme)
{
    g_AppConfig.uiStyle = theme;
    // Reads uiStyle, so it must follow the assignment above.
    UpdateOsTextWithStyle();
    for (CZUVIGridCtrl* pGrid : g_registeredGrids)
    {
        CZUVIGridColors colors;
        CZUVIVisualManager::GetCurrentManager()->OnSetGridColorTheme(pGrid, colors);
        pGrid->SendMessage(RUVO_ONSETCONTROLVMMODE, 28, 0);
        pGrid->SetColorTheme(colors, TRUE);
    }
}

void UpdateOsTextWithStyle()
{
    g_AppConfig.uiStyleName = StyleName(g_AppConfig.uiStyle);
    CString description;
    GetOsDescription(description);
    // A description "X" with the Blue style gives "X(Blue)".
    g_AppConfig.osText = WideToUtf8String(description) + "(" + g_AppConfig.uiStyleName + ")";
}

void ShowStyleChooserIfNeeded(CWnd& mainFrame)
{
    mainFrame.SetForegroundWindow();
    mainFrame.BringWindowToTop();
    UpdateOsTextWithStyle();
    if (g_AppConfig.uiStyle == 0)
    {
        ZUVIGetWinApp()->SetVisualTheme(CZUVIWinApp::ThemeOffice2016Colorful);
        // With no style stored yet the chooser is shown regardless of this row. On later starts
        // with a style set, it is shown only if the row reads 1; empty or non-numeric text counts
        // as 0.
        SetConfigValue(kStyleChooserRow, "0");
    }
    else if (std::atoi(GetConfigValue(kStyleChooserRow).c_str()) != 1)
    {
        return;
    }
    CDlg_SelectUI chooser(&mainFrame);
    chooser.DoModal();
}

void ForceWindowToFront(CWnd& window)
{
    // Windows limits which threads may take the foreground, so this thread briefly shares the
    // input state of the one that has it. The attachment must be undone at the end.
    const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
    const DWORD ownThread = ::GetCurrentThreadId();
    ::AttachThreadInput(ownThread, foregroundThread, TRUE);
    window.ShowWindow(SW_SHOWNORMAL);
    // Going topmost and straight back raises the window above the others without keeping it there.
    window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    window.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    window.SetForegroundWindow();
    ::AttachThreadInput(ownThread, foregroundThread, FALSE);
}
