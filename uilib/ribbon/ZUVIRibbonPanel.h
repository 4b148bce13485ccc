#pragma once
// A titled group of elements inside a category, with an optional launch button in its caption. When
// there is no room it collapses into one button that opens the panel as a popup.

#include "uilib/core/ZUVIBaseAccessibleObject.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonLaunchButton.h"

class CZUVIRibbonCategory;

class CZUVIRibbonPanel : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIRibbonPanel)
public:
    CZUVIRibbonPanel() { m_launchButton.SetParentPanel(this); }

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CZUVIRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    void SetParentCategory(CZUVIRibbonCategory* pCategory) { m_pParentCategory = pCategory; }

    BOOL IsHighlighted() const { return m_bHighlighted; }
    void SetHighlighted(BOOL bSet) { m_bHighlighted = bSet; }
    BOOL IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(BOOL bSet) { m_bCollapsed = bSet; }
    // Shown as a menu (the application menu's panel).
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bSet) { m_bMenuMode = bSet; }
    // The application menu shown as a backstage view.
    BOOL IsBackstage() const { return m_bBackstage; }
    void SetBackstage(BOOL bSet) { m_bBackstage = bSet; }
    BOOL IsScenicLook() const { return m_bScenicLook; }
    void SetScenicLook(BOOL bSet) { m_bScenicLook = bSet; }

    // The button that stands for the panel while it is collapsed.
    CZUVIRibbonButton& GetDefaultButton() { return m_defaultButton; }
    CZUVIRibbonLaunchButton& GetLaunchButton() { return m_launchButton; }

private:
    CString m_strName;
    CRect m_rect;
    CZUVIRibbonCategory* m_pParentCategory = nullptr;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bCollapsed = FALSE;
    BOOL m_bMenuMode = FALSE;
    BOOL m_bScenicLook = FALSE;
    BOOL m_bBackstage = FALSE;
    CZUVIRibbonButton m_defaultButton;
    CZUVIRibbonLaunchButton m_launchButton;
};
