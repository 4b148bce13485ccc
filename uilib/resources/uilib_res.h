#pragma once
// Resource ids of the UI library's own resources (uilib.rc). The numbers are fixed: saved state and
// callers across the library refer to them.

// cursors
#define IDC_ZUVI_HAND 16919
#define IDC_ZUVI_TABGROUP_DROP 17047
#define IDC_ZUVI_TABGROUP_NODROP 17048
#define IDC_ZUVI_CALENDAR_WEEK 17066
#define IDC_ZUVI_SPLITTER_HORZ 17331
#define IDC_ZUVI_SPLITTER_VERT 17332
#define IDC_ZUVI_CHART_ZOOM 30978

// icons
#define IDI_ZUVI_PROGRAM 16931
#define IDI_ZUVI_LINK 17100
#define IDI_ZUVI_COLOR_BUTTON 17105

// SVG image sheets: information, error, shield, OK, warning, second information, question, lamp
#define IDR_ZUVI_ICON_LIST 17321

// names of the visual themes, by theme id: description "\n" menu label
#define IDS_ZUVI_THEME_FIRST 17348
#define IDS_ZUVI_THEME_OFFICE2013_WHITE 17364
