#pragma once
// The frame of a chart showcase: a window holding a visual container whose charts stand in a grid of
// equal cells. Each chart is filled before it is placed, so that its first picture shows its series.

#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <initializer_list>
#include <vector>

class CChartShowcaseFrame : public CWnd
{
protected:
    using ChartFill = void (*)(CZUVIChartVisualObject&);

    // The window of the outer size with its container inside a margin.
    BOOL CreateContainer(LPCTSTR className, LPCTSTR title, int width, int height)
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(className);
        if (!CreateEx(0, strClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, width, height,
                      nullptr, 0))
            return FALSE;
        GetClientRect(m_rectCharts);
        m_rectCharts.DeflateRect(8, 8);
        return m_ctrl.CreateCustomControl(m_rectCharts, this, 1);
    }

    CZUVIVisualContainer& GetContainer() { return *m_ctrl.GetVisualContainer(); }

    // An axis title a step smaller than the chart title (the library's default is larger), so that
    // the chart's own title reads first.
    static void ShowAxisTitle(CZUVIChartAxis& axis, LPCTSTR title)
    {
        axis.m_bShowTitle = TRUE;
        axis.m_strTitle = title;
        axis.m_formatTitle.m_textFormat.SetFontSize(14.f);
    }

    // One chart per fill, in the given columns and rows, row by row.
    std::vector<CZUVIChartVisualObject*> AddCharts(std::initializer_list<ChartFill> fills, int columns, int rows)
    {
        m_nColumns = columns;
        m_nRows = rows;
        std::vector<CZUVIChartVisualObject*> charts;
        for (const ChartFill fill : fills)
        {
            auto* pChart = new CZUVIChartVisualObject(&GetContainer());
            pChart->SetChartTheme(22);
            fill(*pChart);
            charts.push_back(pChart);
        }
        for (size_t i = 0; i < charts.size(); ++i)
            charts[i]->SetRect(GetCellRect(int(i)));
        m_ctrl.RedrawWindow();
        return charts;
    }

    // The cell at the index, keeping a gap to its right and bottom neighbours.
    CZUVIRect GetCellRect(int index) const
    {
        const double width = m_rectCharts.Width() / double(m_nColumns);
        const double height = m_rectCharts.Height() / double(m_nRows);
        const int column = index % m_nColumns, row = index / m_nColumns;
        return CZUVIRect(column * width, row * height, (column + 1) * width - 6., (row + 1) * height - 6.);
    }

    CZUVIVisualContainerCtrl m_ctrl;

private:
    CRect m_rectCharts;
    int m_nColumns = 1;
    int m_nRows = 1;
};
