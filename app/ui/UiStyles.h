#pragma once
// The program's four UI styles, Blue, Gray, White and Black: the Office 2016 theme's colour
// schemes (theme ids 25 to 28), chosen from the ribbon's "UI Style" menu or the style chooser.
// Applying one records it in the configuration and re-colours the grids that follow the style.

#include "platform/mfc/Mfc.h"

#include <string>

class CZUVIGridCtrl;
class CZUVIWinApp;

// Settings row that asks for the style chooser at the next start when its number is 1.
inline constexpr int kStyleChooserRow = 3;

// The library's own dialogs follow the theme; the menu commands switch the four themes.
void RegisterStyleCommands(CZUVIWinApp& app);
// "Blue", "Gray", "White" or "Black"; "Default" for any other theme id.
const char* StyleName(int theme);
// Grids re-coloured at every style change; a grid's owner unregisters it before the grid goes.
void RegisterStyledGrid(CZUVIGridCtrl* pGrid);
void UnregisterStyledGrid(CZUVIGridCtrl* pGrid);
void ApplyStyleToGrids(int theme);
// The web requests' OS text ends with the current style's name in parentheses.
void UpdateOsTextWithStyle();
// The first timer tick: Blue and the chooser on the very first run, else the chooser when asked.
void ShowStyleChooserIfNeeded(CWnd& mainFrame);
void ForceWindowToFront(CWnd& window);
