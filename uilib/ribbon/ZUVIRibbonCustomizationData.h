#pragma once
// The user's customization of a ribbon as the bar keeps and saves it: a customization description
// (root element ZUVI_RIBBON_CUSTOMIZATION) and the ribbon version it was made for. This form keeps
// the description as text; the records it describes are read by the ribbon model.

#include "platform/mfc/MfcString.h"

class CZUVIRibbonBar;

class CZUVIRibbonCustomizationData
{
public:
    static constexpr LPCTSTR RootElement = L"ZUVI_RIBBON_CUSTOMIZATION";

    // Empties the data, then takes a description that the bar accepts; FALSE leaves the data empty.
    BOOL LoadFromText(const CString& text, CZUVIRibbonBar* pBar);
    // The data as description text; FALSE (and an empty text) when there is nothing to save.
    BOOL SaveToText(CString& text) const;
    void CopyFrom(const CZUVIRibbonCustomizationData& other);
    void RemoveAll();
    BOOL IsEmpty() const { return m_strDescription.IsEmpty(); }
    // Hands the data to the bar and records the bar's ribbon version.
    void Apply(CZUVIRibbonBar* pBar);

    int GetVersionStamp() const { return m_nVersionStamp; }

private:
    CString m_strDescription;
    int m_nVersionStamp = 0;
};
