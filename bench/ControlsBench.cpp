// Times the item lists of controls a program fills with many items, each at two sizes ten times
// apart with its growth beside the target of twelve: a ribbon combo box and a toolbar combo box
// button filled with 2,000 and 20,000 items one by one, two hundred look-ups of a command on a toolbar
// of 1,000 and 10,000 buttons, and ten counts of the accessibility children of a list box with pins
// and a caption every tenth item, of 5,000 and 50,000 items.
//
// ControlsBench
#include "bench/BenchFigures.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace
{
constexpr UINT kCommand = 0x8701;

CString ItemText(int nItem)
{
    CString strText;
    strText.Format(L"Item number %d", nItem);
    return strText;
}

double RibbonComboFill(int nItems)
{
    CZUVIRibbonComboBox combo(kCommand, FALSE, 80);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < nItems; ++i)
                combo.AddItem(ItemText(i), DWORD_PTR(i));
        });
}

double ToolbarComboFill(int nItems)
{
    CZUVIToolbarComboBoxButton combo(kCommand, -1, CBS_DROPDOWN, 100);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < nItems; ++i)
                combo.AddItem(ItemText(i), DWORD_PTR(i));
        });
}

// Fifty commands over the buttons; one look-up misses, the other starts halfway.
double ToolbarCommandLookUps(int nButtons)
{
    CZUVIToolBar bar;
    for (int i = 0; i < nButtons; ++i)
        bar.InsertButtonCopy(CZUVIToolbarButton(kCommand + UINT(i % 50), -1, nullptr, FALSE, TRUE));
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < 100; ++i)
            {
                bar.FindCommandIndex(kCommand - 1);
                bar.FindCommandIndex(kCommand + 1, nButtons / 2);
            }
        });
}

double ListBoxChildCounts(int nItems)
{
    CWnd host;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIControlsBenchHost");
    if (!host.CreateEx(0, strClass, L"ControlsBench", WS_POPUP, 0, 0, 300, 300, nullptr, 0))
        return -1.;
    CZUVIListBox list;
    list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 200, 200), &host, 1);
    list.EnablePins(TRUE);
    for (int i = 0; i < nItems; ++i)
    {
        if (i % 10 == 0)
            list.AddSeparator(L"Group");
        else
            list.AddString(L"Item");
    }
    long nChildren = 0;
    const double ms = MillisecondsOf(
        [&]
        {
            for (int i = 0; i < 10; ++i)
                list.get_accChildCount(&nChildren);
        });
    list.DestroyWindow();
    host.DestroyWindow();
    return ms;
}
}  // namespace

int wmain(int, wchar_t**)
{
    PrintGrowth("ribbon combo box, 2,000 items added", RibbonComboFill(2000), "ribbon combo box, 20,000 items added",
                RibbonComboFill(20000), "  growth for ten times the items");
    PrintGrowth("toolbar combo box button, 2,000 items added", ToolbarComboFill(2000),
                "toolbar combo box button, 20,000 items added", ToolbarComboFill(20000),
                "  growth for ten times the items");
    PrintGrowth("toolbar of 1,000 buttons, 200 command look-ups", ToolbarCommandLookUps(1000),
                "toolbar of 10,000 buttons, 200 command look-ups", ToolbarCommandLookUps(10000),
                "  growth for ten times the buttons");
    PrintGrowth("list box with pins, 5,000 items: 10 child counts", ListBoxChildCounts(5000),
                "list box with pins, 50,000 items: 10 child counts", ListBoxChildCounts(50000),
                "  growth for ten times the items");
    return 0;
}
