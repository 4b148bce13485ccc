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
// the grid's column drag: dropping removes the column; dropping is refused here (the framework's id)
#define IDC_ZUVI_GRID_REMOVE_COLUMN 17063
#define IDC_ZUVI_NODROP 30982
// CZUVIToolbarDropSource: a dragged toolbar button is deleted, moved or copied
#define IDC_ZUVI_TOOLBAR_DELETE 16133
#define IDC_ZUVI_TOOLBAR_MOVE 16146
#define IDC_ZUVI_TOOLBAR_COPY 16004

// icons
#define IDI_ZUVI_PROGRAM 16931
#define IDI_ZUVI_LINK 17100
#define IDI_ZUVI_COLOR_BUTTON 17105

// SVG image sheets: information, error, shield, OK, warning, second information, question, lamp
#define IDR_ZUVI_ICON_LIST 17321
// the menu glyphs, then their fallback strips by cell size (PNG) and for low colour depths (bitmap)
#define IDR_ZUVI_MENU_GLYPHS 17322
#define IDB_ZUVI_MENU_GLYPHS_9 17080
#define IDB_ZUVI_MENU_GLYPHS_11 17304
#define IDB_ZUVI_MENU_GLYPHS_13 17305
#define IDB_ZUVI_MENU_GLYPHS_18 17308
#define IDB_ZUVI_MENU_GLYPHS_LOWCOLOR 16129
// the switch on and off, the numeric badges (a plain disc, 1 to 9, more than nine) and the text glow
#define IDB_ZUVI_SWITCH_ON 17325
#define IDB_ZUVI_SWITCH_OFF 17326
#define IDB_ZUVI_BADGES 17327
#define IDB_ZUVI_TEXT_GLOW 17329
// the ribbon caption's document glyphs: plus, down chevron, three dots, three lines
#define IDB_ZUVI_CAPTION_GLYPHS 17330
// navigation and command-link glyphs: back, forward, house, up, refresh, cross (PNG and SVG)
#define IDB_ZUVI_NAVIGATION_GLYPHS 17328
// navigation bars: the back buttons (six states) and their frame, small and large; then the flat
// forms of the Visual Studio themes
#define IDB_ZUVI_NAVIGATION_BUTTONS 17110
#define IDB_ZUVI_NAVIGATION_FRAME 17111
#define IDB_ZUVI_NAVIGATION_BUTTONS_LARGE 17114
#define IDB_ZUVI_NAVIGATION_FRAME_LARGE 17115
#define IDB_ZUVI_NAVIGATION_BUTTONS_FLAT 17284
#define IDB_ZUVI_NAVIGATION_FRAME_FLAT 17285
#define IDB_ZUVI_NAVIGATION_BUTTONS_FLAT_LARGE 17286
#define IDB_ZUVI_NAVIGATION_FRAME_FLAT_LARGE 17287
// the property sheet wizard's Back button in 256 colours, twelve 25 x 25 cells (disabled, normal,
// highlighted, pressed: Back, Forward, Back on a dark band)
#define IDB_ZUVI_PROPSHEET_BACK_8BIT 17112
// the tooltip of the property sheet wizard's Back button
#define IDS_ZUVI_PROPSHEET_BACK 17020

// messages of the image strips
#define IDS_ZUVI_INTERNAL_ERROR 16008
#define IDS_ZUVI_CANT_COPY_BITMAP 16010
// The check list box's accessibility actions, by the state an item goes to: the framework's ids.
#define IDS_ZUVI_CHECKLISTBOX_UNCHECK 62177
#define IDS_ZUVI_CHECKLISTBOX_CHECK 62178
#define IDS_ZUVI_CHECKLISTBOX_MIXED 62179

// names of the visual themes, by theme id: description "\n" menu label
#define IDS_ZUVI_THEME_FIRST 17348
#define IDS_ZUVI_THEME_OFFICE2013_WHITE 17364

// themed edit: the button glyphs (folder with magnifier, open folder, calculator, eye) for low colour
// depths and rich displays, the same glyphs in black for recolouring, the search box's magnifier and
// clear glyphs (low colour, rich); the title of the file edit's invalid-name warning (the framework's
// number) and the accessible name of a search box
#define IDB_ZUVI_EDIT_BUTTONS 17032
#define IDB_ZUVI_EDIT_BUTTONS_RICH 17049
#define IDB_ZUVI_EDIT_BUTTONS_THEMED 17323
#define IDB_ZUVI_EDIT_SEARCH 17136
#define IDB_ZUVI_EDIT_SEARCH_RICH 17137
#define IDB_ZUVI_EDIT_CLEAR 17138
#define IDB_ZUVI_EDIT_CLEAR_RICH 17139
#define IDS_ZUVI_INVALID_FILENAME 0xF100
#define IDS_ZUVI_SEARCH_EDITBOX 17440

// the information mark beside dialog controls when the icon list cannot be read: PNG at 16, 20, 24
// and 32 pixels, and a 16-pixel bitmap over magenta for low colour depths
#define IDB_ZUVI_INFOTIP_16 17312
#define IDB_ZUVI_INFOTIP_20 17313
#define IDB_ZUVI_INFOTIP_24 17314
#define IDB_ZUVI_INFOTIP_32 17315
#define IDB_ZUVI_INFOTIP_LOWCOLOR 17317

// dialogs: the empty template of the light box and the message box, and the themed find and
// replace dialogs with their controls
#define IDD_ZUVI_MESSAGE_BOX 17302
#define IDD_ZUVI_REPLACE_DIALOG 17334
#define IDD_ZUVI_FIND_DIALOG 17335
#define IDC_ZUVI_FIND_TEXT 17336
#define IDC_ZUVI_REPLACE_TEXT 17337
#define IDC_ZUVI_MATCH_WHOLE_WORD 17338
#define IDC_ZUVI_MATCH_CASE 17339
#define IDC_ZUVI_DIRECTION_GROUP 17340
#define IDC_ZUVI_DIRECTION_UP 17341
#define IDC_ZUVI_DIRECTION_DOWN 17342
#define IDC_ZUVI_REPLACE 17343
#define IDC_ZUVI_REPLACE_ALL 17344

// the grid: its header buttons (filter drop-down, with ascending and descending sort marks) and
// its default state icons, 14 x 14 each; its six 12 x 12 filter icons (PNG, and 16 colours for low
// colour depths); the filter bar's funnel; the filter bar's clear button takes IDB_ZUVI_EDIT_CLEAR
#define IDB_ZUVI_GRID_HEADER_IMAGES 17450
#define IDB_ZUVI_GRID_STATE_ICONS 17451
#define IDB_ZUVI_GRID_FILTER_ICONS 17452
#define IDB_ZUVI_GRID_FILTER_ICONS_LOWCOLOR 17453
#define IDB_ZUVI_GRID_FILTER_BAR 17454
// the grid's texts: the clear button's tooltip, the group-by box prompt, the column chooser's
// caption and empty text, the questions before clearing or replacing cells, and the filter
// drop-down's search prompt and select-all entry
#define IDS_ZUVI_GRID_CLEAR_FILTERS 17049
#define IDS_ZUVI_GRID_GROUP_BY_PROMPT 17064
#define IDS_ZUVI_GRID_FIELD_CHOOSER 17065
#define IDS_ZUVI_GRID_NO_FIELDS 17106
#define IDS_ZUVI_GRID_QUERY_CLEAR_CELLS 17147
#define IDS_ZUVI_GRID_QUERY_REPLACE_CELLS 17148
#define IDS_ZUVI_GRID_FILTER_SEARCH 17300
#define IDS_ZUVI_GRID_FILTER_SELECT_ALL 17301
// CZUVIToolBar: the reset prompt and the name of a bar without a caption
#define IDS_ZUVI_TOOLBAR_RESET_PROMPT 17460
#define IDS_ZUVI_TOOLBAR_UNTITLED 17461
// the grid's filter drop-down dialog: OK and Cancel (IDOK, IDCANCEL), the search edit, the value list
#define IDD_ZUVI_GRID_FILTER_LIST 17295
#define IDC_ZUVI_GRID_FILTER_SEARCH 17296
#define IDC_ZUVI_GRID_FILTER_LIST 17297
// CCustomizeButton: the chevron's name and the texts of its popup
#define IDS_ZUVI_TOOLBAR_OPTIONS 17017
#define IDS_ZUVI_ADD_REMOVE_BUTTONS 17018
#define IDS_ZUVI_BUTTONS_ON_ONE_ROW 17027
#define IDS_ZUVI_BUTTONS_ON_TWO_ROWS 17028
// CZUVIShowAllButton: the tooltip of the show-all item, formatted with the shortcut text
#define IDS_ZUVI_EXPAND_ALL 16025
// CZUVIPopupMenu: the tip over the tear-off caption
#define IDS_ZUVI_TEAR_OFF_TIP 16028
// the menu bar: its window caption
#define IDS_ZUVI_MENU_BAR_TITLE 16006
// CZUVIPopupDlg: the empty dialog an alert window's content is laid out in
#define IDD_ZUVI_POPUP_DIALOG 17058
