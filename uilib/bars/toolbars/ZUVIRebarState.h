#pragma once
// The order and sizes of the bands of every rebar of a frame and its locked flag, kept under
// "<section>RUZRebar-<control id>" as "RBI" (the band records), "IDs" (each band's child id) and
// "Locked".

#include "platform/mfc/Mfc.h"

class CFrameWnd;

// Child-window enumeration callbacks; the parameter is the section path. Loading answers FALSE
// (ending the walk) when a rebar has no saved key, saving when the key cannot be created.
BOOL CALLBACK LoadRebarState(HWND hWnd, LPARAM lParam);
BOOL CALLBACK SaveRebarState(HWND hWnd, LPARAM lParam);

void LoadAllRebarStates(LPCTSTR lpszSectionPath, CFrameWnd* pFrame);
void SaveAllRebarStates(LPCTSTR lpszSectionPath, CFrameWnd* pFrame);
