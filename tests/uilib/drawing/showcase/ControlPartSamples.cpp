#include "tests/uilib/drawing/showcase/ControlPartSamples.h"

#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <array>

namespace showcase
{
namespace
{
CZUVIVisualManager& Theme()
{
    return *CZUVIVisualManager::GetCurrentManager();
}

// Text the theme leaves uncoloured takes the fallback.
void DrawSampleText(CDC& dc, const CString& text, CRect rect, COLORREF color, COLORREF fallback, UINT format)
{
    dc.SetTextColor(color != kNoColor ? color : fallback);
    dc.DrawText(text, -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

// Three tabs along the top of a strip, the middle one active; the layout a tab window would make,
// with one pixel between neighbours where each tab's right edge line falls.
class SampleTabWnd : public CZUVITabWnd
{
public:
    SampleTabWnd(int nStyle, const CRect& strip)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        m_rectTabsArea = strip;
        for (LPCTSTR label : {L"Home", L"Insert", L"View"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    CRect TabRect(int nTab) const
    {
        constexpr int kTabWidth = 72;
        const int left = m_rectTabsArea.left + 4 + nTab * (kTabWidth + 1);
        return CRect(left, m_rectTabsArea.top + 2, left + kTabWidth, m_rectTabsArea.bottom);
    }
};

// Flat tabs are filled with the brush the tab window selects: the window colour for the active one.
void DrawTab(CDC& dc, SampleTabWnd& tabs, int nTab, BOOL bActive)
{
    CBrush* previous = dc.SelectObject(bActive ? &ZUVIGlobalData.windowBrush : &ZUVIGlobalData.barFaceBrush);
    Theme().OnDrawTab(&dc, tabs.TabRect(nTab), nTab, bActive, &tabs);
    dc.SelectObject(previous);
}

void DrawTabStrip(CDC& dc, int x, int y, int nStyle, LPCTSTR label)
{
    Label(dc, x, y, label);
    SampleTabWnd tabs(nStyle, CRect(x, y + 22, x + 300, y + 46));
    CRect strip;
    tabs.GetTabWndRect(strip);
    Theme().OnEraseTabsArea(&dc, strip, &tabs);
    // The active tab last, so that it overlaps its neighbours.
    for (int nTab = 0; nTab < tabs.GetTabsNum(); ++nTab)
        if (nTab != tabs.GetActiveTab())
            DrawTab(dc, tabs, nTab, FALSE);
    DrawTab(dc, tabs, tabs.GetActiveTab(), TRUE);
}

void DrawRibbonButton(CDC& dc, CZUVIRibbonButton& button, UINT format)
{
    const COLORREF text = Theme().OnFillRibbonButton(&dc, &button);
    Theme().OnDrawRibbonButtonBorder(&dc, &button);
    CRect rect = button.GetRect();
    rect.DeflateRect(4, 2);
    DrawSampleText(dc, button.GetText(), rect, text, ZUVIGlobalData.barTextColor, format);
}

void DrawRibbonPanel(CDC& dc, CZUVIRibbonPanel& panel)
{
    const CRect rect = panel.GetRect();
    const CRect caption(rect.left, rect.bottom - 18, rect.right, rect.bottom);
    Theme().OnDrawRibbonPanel(&dc, &panel, rect, caption);
    Theme().OnDrawRibbonPanelCaption(&dc, &panel, caption);
}

// A large button keeps its text at the bottom, under the room for its image; a small one is one line.
void DrawRibbonButtons(CDC& dc, const CRect& panel, BOOL bLarge)
{
    const std::array<LPCTSTR, 2> names =
        bLarge ? std::array<LPCTSTR, 2>{L"Paste", L"Format"} : std::array<LPCTSTR, 2>{L"Cut", L"Copy"};
    for (int i = 0; i < 2; ++i)
    {
        CZUVIRibbonButton button;
        button.SetText(names[size_t(i)]);
        button.SetHighlighted(i == 1);
        if (bLarge)
            button.SetRect(CRect(panel.left + 4 + i * 54, panel.top + 4, panel.left + 54 + i * 54, panel.bottom - 22));
        else
            button.SetRect(CRect(panel.left + 4, panel.top + 6 + i * 26, panel.right - 6, panel.top + 28 + i * 26));
        DrawRibbonButton(dc, button, bLarge ? DT_CENTER | DT_BOTTOM : DT_LEFT | DT_VCENTER);
    }
}

void DrawRibbon(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Ribbon: panels; large, small buttons (second one hot)");
    // The tab row and the category lie on the ribbon bar's background, which the theme chooses the
    // tab text colours for.
    CZUVIRibbonBar ribbon;
    const CRect bar(x, y + 22, x + 300, y + 140);
    {
        // A bar's gradient may span the work area, as a bar's own window would clip it.
        CZUVIClipSelector clip(dc);
        clip.Intersect(bar);
        Theme().OnFillBarBackground(&dc, &ribbon, bar, bar, FALSE);
    }
    CZUVIRibbonCategory category;
    // A tab names its category, which themes measure the tab's underline by.
    category.SetName(L"Home");
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetText(L"Home");
    tab.SetRect(CRect(x + 8, y + 22, x + 72, y + 44));
    const COLORREF tabText = Theme().OnDrawRibbonCategoryTab(&dc, &tab, TRUE);
    DrawSampleText(dc, tab.GetText(), tab.GetRect(), tabText, ZUVIGlobalData.barTextColor, DT_CENTER | DT_VCENTER);
    Theme().OnDrawRibbonCategory(&dc, &category, CRect(x, y + 44, x + 300, y + 140));

    struct PanelSample
    {
        LPCTSTR name;
        CRect rect;
        BOOL bLargeButtons;
    };
    const PanelSample panels[] = {{L"Clipboard", CRect(x + 4, y + 48, x + 120, y + 134), TRUE},
                                  {L"Edit", CRect(x + 124, y + 48, x + 220, y + 134), FALSE}};
    for (const PanelSample& sample : panels)
    {
        CZUVIRibbonPanel panel;
        panel.SetName(sample.name);
        panel.SetRect(sample.rect);
        DrawRibbonPanel(dc, panel);
        DrawRibbonButtons(dc, sample.rect, sample.bLargeButtons);
    }
}

// As the grid paints its header: the colour set's entry and text alone where it has them, else the
// theme's fill, border and text.
void DrawGridHeader(CDC& dc, CZUVIGridCtrl& grid, const CRect& rect, LPCTSTR name, BOOL bSorted)
{
    if (!grid.GetColorTheme().m_HeaderColors.Draw(&dc, rect))
    {
        grid.OnFillHeaderItem(&dc, rect);
        Theme().OnDrawGridHeaderItemBorder(&grid, &dc, rect, FALSE);
    }
    CRect text = rect;
    text.DeflateRect(4, 0);
    DrawSampleText(dc, name, text, grid.OnGetHeaderTextColor(FALSE, FALSE), ZUVIGlobalData.buttonTextColor,
                   DT_LEFT | DT_VCENTER);
    if (bSorted)
        Theme().OnDrawGridSortArrow(&grid, &dc, CRect(rect.right - 16, rect.top + 5, rect.right - 6, rect.bottom - 5),
                                    TRUE);
}

void DrawGridRow(CDC& dc, CZUVIGridCtrl& grid, const CRect& row, const std::array<LPCTSTR, 3>& cells, BOOL bSelected)
{
    // As the grid paints its rows: the colour set's background and text, else the theme's row fill
    // and item text.
    const COLORREF clrBack = grid.GetColorTheme().m_clrBackground;
    const COLORREF clrOwnText = grid.GetColorTheme().m_clrText;
    if (clrBack != kNoColor)
        dc.FillSolidRect(row, clrBack);
    else
        Theme().OnFillGridRowBackground(&grid, &dc, row);
    const int width = row.Width() / int(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const CRect cell(row.left + int(i) * width, row.top, row.left + int(i + 1) * width, row.bottom - 1);
        // A selected cell is filled by the grid itself: its colour set's selection first.
        const COLORREF text =
            bSelected ? grid.OnFillSelItem(&dc, cell, nullptr) : Theme().OnFillGridItem(&grid, &dc, cell, FALSE);
        CRect textRect = cell;
        textRect.DeflateRect(4, 0);
        DrawSampleText(dc, cells[i], textRect, text,
                       clrOwnText != kNoColor ? clrOwnText : Theme().GetGridItemTextColor(&grid, bSelected),
                       DT_LEFT | DT_VCENTER);
    }
    dc.FillSolidRect(CRect(row.left, row.bottom - 1, row.right, row.bottom), Theme().GetGridHorzLineColor(&grid));
}

void DrawGrid(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Grid: column headers sorted by name; the second row selected");
    CZUVIGridCtrl grid;
    grid.SetFocused(TRUE);
    // The application's grids follow the theme's colour set.
    grid.SetVisualManagerColorTheme(TRUE, FALSE);
    constexpr int kColumn = 96;
    const std::array<LPCTSTR, 3> headers{L"Name", L"Size", L"Kind"};
    for (size_t i = 0; i < headers.size(); ++i)
    {
        const int left = x + int(i) * kColumn;
        DrawGridHeader(dc, grid, CRect(left, y + 22, left + kColumn, y + 42), headers[i], i == 0);
    }
    const std::array<std::array<LPCTSTR, 3>, 3> rows{
        {{L"report.txt", L"12 KB", L"Text"}, {L"photo.png", L"840 KB", L"Image"}, {L"notes.md", L"3 KB", L"Text"}}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const int top = y + 42 + int(i) * 20;
        DrawGridRow(dc, grid, CRect(x, top, x + 3 * kColumn, top + 20), rows[i], i == 1);
    }
}

void DrawScrollBar(CDC& dc, const CRect& bar)
{
    const int button = bar.Height();
    const CRect first(bar.left, bar.top, bar.left + button, bar.bottom);
    const CRect last(bar.right - button, bar.top, bar.right, bar.bottom);
    const CRect thumb(bar.left + 90, bar.top, bar.left + 150, bar.bottom);
    Theme().OnScrollBarDrawButton(&dc, nullptr, first, TRUE, FALSE, FALSE, TRUE, FALSE);
    Theme().OnScrollBarFillBackground(&dc, nullptr, CRect(first.right, bar.top, thumb.left, bar.bottom), TRUE, FALSE,
                                      FALSE, TRUE, FALSE);
    Theme().OnScrollBarDrawThumb(&dc, nullptr, thumb, TRUE, FALSE, FALSE, FALSE);
    Theme().OnScrollBarFillBackground(&dc, nullptr, CRect(thumb.right, bar.top, last.left, bar.bottom), TRUE, FALSE,
                                      FALSE, FALSE, FALSE);
    Theme().OnScrollBarDrawButton(&dc, nullptr, last, TRUE, FALSE, FALSE, FALSE, FALSE);
}

// A slider filled up to its position, with the selection its layout would place.
class SampleSlider : public CZUVISliderCtrl
{
public:
    explicit SampleSlider(const CRect& selection)
    {
        m_rectSelection = selection;
        SetFillToPosition(TRUE);
    }
};

void DrawSlider(CDC& dc, const CRect& area)
{
    const int middle = area.CenterPoint().y;
    const CRect track(area.left, middle - 2, area.right, middle + 2);
    const int position = area.left + area.Width() * 2 / 5;
    SampleSlider slider(CRect(track.left, track.top, position, track.bottom));
    Theme().OnDrawSliderTrack(&dc, &slider, FALSE, track, FALSE);
    for (int tic = area.left; tic <= area.right; tic += area.Width() / 10)
        Theme().OnDrawSliderCtrlTic(&dc, &slider, CRect(tic, area.bottom - 3, tic + 1, area.bottom), FALSE);
    Theme().OnDrawSliderThumb(&dc, &slider, CRect(position - 5, area.top, position + 6, area.bottom - 4), FALSE, FALSE,
                              FALSE, FALSE, 0, FALSE);
}

void DrawScrollBarAndSlider(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Horizontal scroll bar; slider filled to its thumb");
    DrawScrollBar(dc, CRect(x, y + 24, x + 280, y + 41));
    DrawSlider(dc, CRect(x, y + 48, x + 280, y + 72));
}

void DrawTasksPane(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Tasks pane group: a task, a highlighted task");
    const CRect pane(x, y + 22, x + 300, y + 110);
    Theme().OnFillTasksPaneBackground(&dc, pane);
    CZUVITasksPane tasksPane;
    CZUVITasksPaneGroup* pGroup = tasksPane.AddGroup(L"File tasks");
    pGroup->m_rect = CRect(pane.left + 8, pane.top + 6, pane.right - 8, pane.top + 28);
    Theme().OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, TRUE);
    const CRect area(pGroup->m_rect.left, pGroup->m_rect.bottom, pGroup->m_rect.right, pane.bottom - 6);
    // the pane fills a group's task area through this before the border
    Theme().OnDrawTasksSeparator(&dc, nullptr, area, FALSE);
    Theme().OnDrawTasksGroupAreaBorder(&dc, area, FALSE, FALSE);
    const std::array<LPCTSTR, 2> names{L"Rename this file", L"Move this file"};
    for (size_t i = 0; i < names.size(); ++i)
    {
        CZUVITasksPaneTask* pTask = pGroup->AddTask(names[i], -1, UINT(i + 1));
        const int top = area.top + 6 + int(i) * 22;
        pTask->m_rect = CRect(area.left + 12, top, area.right - 12, top + 20);
        Theme().OnDrawTask(&dc, pTask, nullptr, i == 1, FALSE);
    }
}

void DrawToolTipAndProgress(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Tooltip; progress bar at 60%");
    const CRect tip(x, y + 22, x + 140, y + 44);
    // Painted by a tooltip with the parameters the theme gives a themed tooltip when it shows.
    CZUVIToolTipParams params;
    Theme().GetToolTipParams(params, nullptr);
    CZUVIToolTipCtrl sample(&params);
    COLORREF text = params.m_clrText != kNoColor ? params.m_clrText : ::GetSysColor(COLOR_INFOTEXT);
    COLORREF border = params.m_clrBorder != kNoColor ? params.m_clrBorder : text;
    sample.PaintBackground(&dc, tip, text, border);
    {
        CZUVIPenSelector pen(dc, border);
        sample.PaintBorder(&dc, tip, border);
    }
    DrawSampleText(dc, L"A tooltip", tip, text, text, DT_CENTER | DT_VCENTER);

    const CRect bar(x + 156, y + 25, x + 300, y + 41);
    CZUVIProgressCtrl progress;
    progress.SetVisualManagerStyle(TRUE);
    const CRect filled(bar.left, bar.top, bar.left + bar.Width() * 3 / 5, bar.bottom);
    Theme().OnDrawProgressBarBorder(&dc, &progress, bar, filled, FALSE);
}
}  // namespace

void Label(CDC& dc, int x, int y, LPCTSTR text)
{
    dc.SetTextColor(ZUVIGlobalData.windowTextColor);
    dc.TextOut(x, y, text);
}

void DrawControlParts(CDC& dc, int top)
{
    DrawTabStrip(dc, 16, top, CZUVITabWnd::STYLE_FLAT, L"Flat tabs, the middle one active");
    DrawTabStrip(dc, 340, top, CZUVITabWnd::STYLE_3D, L"3-D tabs, the middle one active");
    DrawToolTipAndProgress(dc, 664, top);
    DrawRibbon(dc, 16, top + 64);
    DrawGrid(dc, 340, top + 64);
    DrawTasksPane(dc, 664, top + 64);
    DrawScrollBarAndSlider(dc, 16, top + 218);
}
}  // namespace showcase
