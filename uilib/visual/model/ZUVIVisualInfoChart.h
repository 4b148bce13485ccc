#pragma once
// The description record of a chart: its category, type and colour theme choice, the brushes it
// sets over the theme's and its user colour themes. Series, axes and data are not described.

#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"

class CZUVIVisualInfoChart
{
public:
    class XElementChart : public CZUVIVisualInfo::XElement
    {
    public:
        XElementChart() : XElement(L"Chart") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        int GetColorThemeCount() const override { return int(m_arColorThemes.GetSize()); }
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        int m_nCategory = 1;
        int m_nType = 1;
        int m_nTheme = 0;
        BOOL m_bThemeFromVisualManager = FALSE;
        CZUVIChartThemeColors m_Colors;
        CArray<CZUVIChartThemeColors, const CZUVIChartThemeColors&> m_arColorThemes;
    };

    // The brushes of a chart colour record as nested groups; missing ones keep their values.
    static void ReadColorSet(const CString& strTag, CZUVIChartThemeColors& colors);
    static void WriteColorSet(CString& strTag, const CZUVIChartThemeColors& colors);
};
