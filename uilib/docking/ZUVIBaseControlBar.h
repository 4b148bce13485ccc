#pragma once
// The common base of everything that sits in a frame's docking layout: toolbars, control bars,
// docking panes, sliders and dock bars. It keeps the bar style word (side and border bits), the
// sides the bar may dock to and the behaviour bits (float, auto-hide, resize, close).

#include "uilib/core/ZUVIWnd.h"

class CZUVIMiniFrameWnd;

class CZUVIBaseControlBar : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVIBaseControlBar)
public:
    // Side bits of the bar style and of the enabled alignment.
    static constexpr DWORD AlignLeft = 0x1000;
    static constexpr DWORD AlignTop = 0x2000;
    static constexpr DWORD AlignRight = 0x4000;
    static constexpr DWORD AlignBottom = 0x8000;
    static constexpr DWORD AlignAny = 0xF000;
    static constexpr DWORD AlignHorizontal = AlignTop | AlignBottom;
    // Border bits of the bar style.
    static constexpr DWORD BorderLeft = 0x0100;
    static constexpr DWORD BorderTop = 0x0200;
    static constexpr DWORD BorderRight = 0x0400;
    static constexpr DWORD BorderBottom = 0x0800;
    static constexpr DWORD BorderAny = 0x0F00;
    static constexpr DWORD StyleFloating = 0x0001;
    static constexpr DWORD StyleFloatMulti = 0x0040;
    static constexpr DWORD StyleGripper = 0x400000;
    // Behaviour bits.
    static constexpr DWORD CanFloatBit = 0x1;
    static constexpr DWORD CanAutoHideBit = 0x2;
    static constexpr DWORD CanResizeBit = 0x4;
    static constexpr DWORD CanCloseBit = 0x8;

    CZUVIBaseControlBar() = default;

    virtual BOOL IsHorizontal() const { return (GetCurrentAlignment() & AlignHorizontal) != 0; }
    // A bar is docked unless it sits in a floating frame that holds a bar.
    virtual BOOL IsDocked() const;
    virtual BOOL IsTabbed() const;
    virtual BOOL IsFloating() const { return !IsDocked(); }
    virtual BOOL CanAcceptBar(const CZUVIBaseControlBar*) const { return FALSE; }
    virtual BOOL IsPaneKind() const { return FALSE; }
    virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & AlignAny; }
    virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    virtual DWORD GetBarStyle() const { return m_dwBarStyle; }
    virtual DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    virtual BOOL CanBeClosed() const { return (m_dwControlBarStyle & CanCloseBit) != 0; }
    virtual BOOL CanFloat() const;
    virtual BOOL CanBeResized() const { return (m_dwControlBarStyle & CanResizeBit) != 0; }
    virtual BOOL CanAutoHide() const { return (m_dwControlBarStyle & CanAutoHideBit) != 0; }
    // Replaces the side bits only; border and other bits stay.
    virtual void SetCurrentAlignment(DWORD dwAlignment);
    virtual void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    virtual void SetControlBarStyle(DWORD dwStyle) { m_dwControlBarStyle = dwStyle; }
    virtual void EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment; }
    // The size the bar asks for: unbounded along a stretched side, nothing otherwise.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz)
    {
        return bStretch ? (bHorz ? CSize(32767, 0) : CSize(0, 32767)) : CSize(0, 0);
    }
    // The nearest ancestor window that is a floating frame; null while docked.
    virtual CZUVIMiniFrameWnd* GetParentMiniFrame() const;
    // While the dock manager applies a restored layout, the visibility read from the saved state.
    virtual BOOL IsBarVisible() const;
    BOOL GetRecentVisibleState() const { return m_bRecentVisibleState; }
    // Whether LoadState found the bar's saved visibility; the dock manager reads and clears it.
    virtual BOOL GetRecentDockState() const { return m_bVisibilityRestored; }
    virtual void SetRecentDockState(BOOL bRestored) { m_bVisibilityRestored = bRestored; }

    // --- state ---
    // The archived base record: the side bits and the visibility.
    void Serialize(CArchive& ar) override;
    // "IsVisible" under "%sZUVIBaseControlBar-%d"; a control id of -1 stands for the window's own.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1));
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1));

    // Themes paint a bar that lives in a dialog without the theme's colours like the dialog itself.
    BOOL IsUnthemedDialogBar() const { return m_bInDialog && !IsVisualManagerStyle(); }
    BOOL IsInDialog() const { return m_bInDialog; }
    void SetInDialog(BOOL bInDialog) { m_bInDialog = bInDialog; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }

    // Rebar state
    void SetRecentVisibleState(BOOL bVisible) { m_bRecentVisibleState = bVisible; }

protected:
    // The registry key of a bar state in a section, as "%s<prefix>-%d" with the index appended.
    CString BarStateKey(LPCTSTR lpszSectionPath, LPCTSTR lpszPrefix, int nIndex, UINT uiID) const;

    DWORD m_dwEnabledAlignment = 0;
    DWORD m_dwBarStyle = 0;
    DWORD m_dwControlBarStyle = 0;
    BOOL m_bInDialog = FALSE;
    BOOL m_bRecentVisibleState = FALSE;
    BOOL m_bVisibilityRestored = FALSE;
};
