#pragma once
// Builds the live ribbon (or ribbon status bar) that a loaded ribbon description describes. It owns
// nothing it builds: each object goes to the bar, category, panel or button that holds it. Every step
// is virtual so that a derived builder can replace one kind of object and keep the rest.

#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonButton;
class CZUVIRibbonCategory;
class CZUVIRibbonMainButton;
class CZUVIRibbonPanel;
class CZUVIRibbonStatusBar;
class CZUVIToolBarImages;

class CZUVIRibbonConstructor
{
public:
    using XElement = CZUVIBaseRibbonInfo::XElement;

    // The description is borrowed and must outlive the calls.
    explicit CZUVIRibbonConstructor(const CZUVIRibbonInfo& info) : m_Info(info) {}
    CZUVIRibbonConstructor(const CZUVIRibbonConstructor&) = delete;
    CZUVIRibbonConstructor& operator=(const CZUVIRibbonConstructor&) = delete;
    virtual ~CZUVIRibbonConstructor() = default;

    // Adds everything the description holds to the bar (categories are appended; the application
    // menu and backstage categories are replaced).
    virtual void ConstructRibbonBar(CZUVIRibbonBar& bar) const;
    virtual void ConstructStatusBar(CZUVIRibbonStatusBar& bar) const;

    // A new element of the description's kind, or null for a kind it does not know.
    virtual CZUVIBaseRibbonElement* CreateElement(const XElement& info) const;
    virtual CZUVIRibbonPanel* CreatePanel(CZUVIRibbonCategory& category, const CZUVIBaseRibbonInfo::XPanel& info) const;
    virtual CZUVIRibbonCategory* CreateCategory(CZUVIRibbonBar& bar, const CZUVIBaseRibbonInfo::XCategory& info) const;
    virtual CZUVIRibbonCategory* CreateContextCategory(CZUVIRibbonBar& bar,
                                                       const CZUVIBaseRibbonInfo::XContext& context,
                                                       const CZUVIBaseRibbonInfo::XCategory& info) const;
    virtual CZUVIRibbonCategory* CreateMainCategory(CZUVIRibbonBar& bar,
                                                    const CZUVIBaseRibbonInfo::XCategoryMain& info) const;
    virtual CZUVIRibbonCategory* CreateBackstageCategory(CZUVIRibbonBar& bar,
                                                         const CZUVIBaseRibbonInfo::XCategoryBackstage& info) const;
    virtual CZUVIRibbonMainButton* CreateMainButton(CZUVIRibbonBar& bar) const;

protected:
    virtual void SetElementID(CZUVIBaseRibbonElement& element, const CZUVIBaseInfo::XID& id) const;
    // Turns one image of the store into an icon the button owns; the index used becomes -1.
    virtual void SetButtonIcon(CZUVIRibbonButton& button, BOOL bLarge, const CZUVIToolBarImages& images,
                               BOOL bFromLargeIndex) const;
    virtual void ConstructElement(CZUVIBaseRibbonElement& element, const XElement& info, BOOL bSubItems) const;
    // The application button, a panel's launch button and a buttons group.
    virtual void ConstructSpecialElement(CZUVIBaseRibbonElement& element, const XElement& info) const;
    virtual void ConstructQAT(CZUVIRibbonBar& bar, const CZUVIBaseRibbonInfo::XRibbonBar& info) const;
    virtual void ConstructTabElements(CZUVIRibbonBar& bar, const CZUVIBaseRibbonInfo::XRibbonBar& info) const;
    virtual void ConstructPanel(CZUVIRibbonPanel& panel, const CZUVIBaseRibbonInfo::XPanel& info) const;
    virtual void ConstructCategory(CZUVIRibbonCategory& category, const CZUVIBaseRibbonInfo::XCategory& info) const;
    virtual void ConstructMainCategory(CZUVIRibbonBar& bar, const CZUVIBaseRibbonInfo::XCategoryMain& info) const;
    virtual void ConstructBackstageCategory(CZUVIRibbonBar& bar,
                                            const CZUVIBaseRibbonInfo::XCategoryBackstage& info) const;

    const CZUVIRibbonInfo& GetInfo() const { return m_Info; }

private:
    void ConstructSubItems(CZUVIRibbonButton& button, const CZUVIBaseRibbonInfo::XElementButton& info) const;
    // Icons of tab-row and status-bar buttons come from the bar's store.
    void TakeSmallIcon(CZUVIBaseRibbonElement& element, const CZUVIToolBarImages& images) const;

    const CZUVIRibbonInfo& m_Info;
};
