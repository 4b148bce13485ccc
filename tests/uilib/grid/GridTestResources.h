#pragma once
// The resources of the grid tests: the expected files they compare their output with, and a menu.

#define IDR_EXPECTED_EXPORT_ALL_HTML 101
#define IDR_EXPECTED_EXPORT_MERGED_HTML 102
#define IDR_EXPECTED_EXPORT_QUOTED_TXT 103
#define IDR_EXPECTED_EXPORT_TABS_TXT 104

// A filter drop-down's menu: its first sub-menu gives the items above the value list.
#define IDR_FILTER_MENU 201
#define ID_FILTER_SORT_UP 40001
#define ID_FILTER_SORT_DOWN 40002
