#pragma once
// Fills a ribbon's customization data from its parsed description.

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

class CZUVIRibbonCustomizationConstructor
{
public:
    explicit CZUVIRibbonCustomizationConstructor(const CZUVIRibbonCustomizationInfo& info) : m_Info(info) {}
    CZUVIRibbonCustomizationConstructor(const CZUVIRibbonCustomizationConstructor&) = delete;
    CZUVIRibbonCustomizationConstructor& operator=(const CZUVIRibbonCustomizationConstructor&) = delete;
    virtual ~CZUVIRibbonCustomizationConstructor() = default;

    virtual void Construct(CZUVIRibbonCustomizationData& data) const;
    // Every key of the description lies in the range the data joins into panel keys, and no two of
    // the user's tabs share a key; a description from the registry may claim anything.
    BOOL HasKeysInRange() const;

protected:
    virtual void ConstructCategories(CZUVIRibbonCustomizationData& data,
                                     const CZUVIRibbonCustomizationInfo::XDataCategory& dataCategory) const;
    virtual void ConstructPanels(CZUVIRibbonCustomizationData& data,
                                 const CZUVIRibbonCustomizationInfo::XDataPanel& dataPanel) const;
    virtual void ConstructCustomCategory(CZUVIRibbonCustomCategory& customCategory,
                                         const CZUVIRibbonCustomizationInfo::XCustomCategory& xCustomCategory) const;
    // A copy of a standard panel takes no elements: it is rebuilt from that panel.
    virtual void ConstructCustomPanel(CZUVIRibbonCustomPanel& customPanel,
                                      const CZUVIRibbonCustomizationInfo::XCustomPanel& xCustomPanel) const;

private:
    const CZUVIRibbonCustomizationInfo& m_Info;
};
