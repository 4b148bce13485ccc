#pragma once
// A bar that can be dragged between a docked place and a floating frame: the base of toolbars,
// the menu bar and docking panes. Every control bar window is listed while it lives, so that
// library-wide changes (a theme switch) reach all of them; its docked and floating places are
// kept in the registry under "%sZUVIControlBar-%d".

#include "uilib/docking/ZUVIBaseControlBar.h"

#include <vector>

class CZUVIRegistry;

class CZUVIControlBar : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVIControlBar)

public:
    CZUVIControlBar() = default;

    // Every control bar window, in creation order. UI thread only.
    static const std::vector<CZUVIControlBar*>& GetAllBars() { return s_allBars; }

    // The docked and floating places, then the base bar's state; a missing key reads nothing more.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;

    int GetMRUWidth() const { return m_nMRUWidth; }
    void SetMRUWidth(int nWidth) { m_nMRUWidth = nWidth; }

    CRect m_rectRecentFloatingRect;
    CRect m_rectRecentDocked;
    DWORD m_dwRecentAlignmentToFrame = AlignTop;
    int m_nRecentRowIndex = 0;
    BOOL m_bRecentFloatingState = FALSE;
    int m_nPinState = 0;
    BOOL m_bMaximized = FALSE;

protected:
    // Writes the places in order, stopping at the first failure.
    BOOL WritePlaces(CZUVIRegistry& registry, UINT uiID) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    int m_nMRUWidth = 0x7FFF;

private:
    static std::vector<CZUVIControlBar*> s_allBars;
};
