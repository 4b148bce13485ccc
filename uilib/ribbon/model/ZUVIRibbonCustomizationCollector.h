/*
 * Declares a converter tied at construction to the description it writes into. Collect is the
 * entry point, and the protected virtual steps below it let a derived class change how one kind of
 * item is stored.
 */
#pragma once
// Fills an empty customization description from a ribbon's customization data; the exact mirror
// of the customization constructor.

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

class CZUVIRibbonCustomizationCollector
{
public:
    explicit CZUVIRibbonCustomizationCollector(CZUVIRibbonCustomizationInfo& info) : m_Info(info) {}
    CZUVIRibbonCustomizationCollector(const CZUVIRibbonCustomizationCollector&) = delete;
    CZUVIRibbonCustomizationCollector& operator=(const CZUVIRibbonCustomizationCollector&) = delete;
    virtual ~CZUVIRibbonCustomizationCollector() = default;

    virtual void Collect(const CZUVIRibbonCustomizationData& data);

protected:
    virtual void CollectCategories(const CZUVIRibbonCustomizationData& data,
                                   CZUVIRibbonCustomizationInfo::XDataCategory& dataCategory);
    virtual void CollectPanels(const CZUVIRibbonCustomizationData& data,
                               CZUVIRibbonCustomizationInfo::XDataPanel& dataPanel);
    virtual void CollectCustomCategory(const CZUVIRibbonCustomCategory& customCategory,
                                       CZUVIRibbonCustomizationInfo::XCustomCategory& xCustomCategory);
    // Reached both from CollectPanels and from CollectCustomCategory, so an override affects the
    // mapped panels as well as those inside a user's tab.
    virtual void CollectCustomPanel(const CZUVIRibbonCustomPanel& customPanel,
                                    CZUVIRibbonCustomizationInfo::XCustomPanel& xCustomPanel);

private:
    // Held by reference and not owned, so the description must outlive the collector.
    CZUVIRibbonCustomizationInfo& m_Info;
};
