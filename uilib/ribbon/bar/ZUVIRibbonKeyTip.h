#pragma once
// A key tip: a small topmost window beside a ribbon element showing the characters that run it
// while the ribbon is in key-tip mode. The element draws the tip itself through the theme.

#include "platform/mfc/Mfc.h"

class CZUVIBaseRibbonElement;

class CZUVIRibbonKeyTip : public CWnd
{
    DECLARE_DYNAMIC(CZUVIRibbonKeyTip)
public:
    // A menu key tip shows the element's menu keys instead of its keys.
    CZUVIRibbonKeyTip(CZUVIBaseRibbonElement* pElement, BOOL bIsMenu);

    // Places the tip beside its element (inside the work area) and shows it without activation; an
    // existing window is only shown again unless asked to recreate. FALSE when the element has no
    // key-tip rectangle or the window cannot be made.
    BOOL Show(BOOL bRepos);
    void Hide();
    // Lets the shadows of open popup menus that the tip covered be captured again.
    void RepaintMenuUnder();

    CZUVIBaseRibbonElement* GetElement() const { return m_pElement; }
    BOOL IsMenuKeyTip() const { return m_bIsMenu; }
    // The element's keys (or menu keys) in upper case.
    CString GetKeys() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsLayered() const;
    CWnd* HostWnd() const;
    CFont* HostFont() const;
    // The rectangle in screen coordinates, moved into the work area of its monitor.
    static void FitIntoWorkArea(CRect& rect);

    CZUVIBaseRibbonElement* m_pElement;  // not owned
    CRect m_rectScreen;
    BOOL m_bIsMenu;
};

// While it lives, library popup menus open without animation (key tips open menus at once).
class CZUVIDisableMenuAnimation
{
public:
    CZUVIDisableMenuAnimation();
    ~CZUVIDisableMenuAnimation();
    CZUVIDisableMenuAnimation(const CZUVIDisableMenuAnimation&) = delete;
    CZUVIDisableMenuAnimation& operator=(const CZUVIDisableMenuAnimation&) = delete;

private:
    int m_nSavedAnimationKind;
};
