#pragma once
// The ribbon's push button and the base of most concrete elements. A split button has a command part
// and a menu part, each with its own rectangle and hot state.

#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

class CZUVIRibbonButton : public CZUVIBaseRibbonElement
{
    DECLARE_DYNAMIC(CZUVIRibbonButton)
public:
    CZUVIRibbonButton() = default;

    BOOL IsCommandPartHighlighted() const { return m_bCommandPartHighlighted; }
    BOOL IsMenuPartHighlighted() const { return m_bMenuPartHighlighted; }
    void SetCommandPartHighlighted(BOOL bSet) { m_bCommandPartHighlighted = bSet; }
    void SetMenuPartHighlighted(BOOL bSet) { m_bMenuPartHighlighted = bSet; }

    CRect GetCommandRect() const { return m_rectCommand; }
    CRect GetMenuRect() const { return m_rectMenu; }
    void SetCommandRect(const CRect& rect) { m_rectCommand = rect; }
    void SetMenuRect(const CRect& rect) { m_rectMenu = rect; }

    HICON GetIcon() const { return m_hIcon; }
    void SetIcon(HICON hIcon) { m_hIcon = hIcon; }

private:
    BOOL m_bCommandPartHighlighted = FALSE;
    BOOL m_bMenuPartHighlighted = FALSE;
    CRect m_rectCommand;
    CRect m_rectMenu;
    HICON m_hIcon = nullptr;  // not owned
};
