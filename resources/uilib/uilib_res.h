#pragma once
// Resource ids of the UI library's own resources (uilib.rc). The numbers are fixed: saved state and
// callers across the library refer to them.

// cursors
#define IDC_ZUVI_HAND 16919
#define IDC_ZUVI_TABGROUP_DROP 17047
#define IDC_ZUVI_TABGROUP_NODROP 17048
#define IDC_ZUVI_CALENDAR_WEEK 17066
#define IDS_ZUVI_CALENDAR_TODAY 17104
#define IDC_ZUVI_SPLITTER_HORZ 17331
#define IDC_ZUVI_SPLITTER_VERT 17332
#define IDC_ZUVI_CHART_ZOOM 30978
// a grip of a chart axis' scroll thumb, dragged along a vertical or a horizontal axis
#define IDC_ZUVI_CHART_SIZE_VERT 30985
#define IDC_ZUVI_CHART_SIZE_HORZ 30986
// the grid's column drag: dropping removes the column; dropping is refused here (the framework's id)
#define IDC_ZUVI_GRID_REMOVE_COLUMN 17063
#define IDC_ZUVI_NODROP 30982
// CZUVIToolbarDropSource: a dragged toolbar button is deleted, moved or copied
#define IDC_ZUVI_DRAG_BUTTON_DELETE 16133
#define IDC_ZUVI_DRAG_BUTTON_MOVE 16146
#define IDC_ZUVI_DRAG_BUTTON_COPY 16004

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
// a knob's scale labels 0 to 100 as pictures, eleven 24 x 14 cells (CZUVIKnob::SetLabelImage)
#define IDB_ZUVI_KNOB_LABELS 17320
// the ribbon caption's document glyphs: plus, down chevron, three dots, three lines
#define IDB_ZUVI_CAPTION_GLYPHS 17330
// the text editor's outline (expand and collapse) button, recoloured by the flat themes (SVG)
#define IDR_ZUVI_TEXT_OUTLINE_BUTTON 17333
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

// the calculator's keys, 36 cells of 25 x 20 in the order of the keys' image indexes
#define IDB_ZUVI_CALCULATOR_KEYS 17140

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
#define IDS_ZUVI_GRID_COPY_TOO_LARGE 17149
#define IDS_ZUVI_GRID_COPY_TEXT_TOO_LARGE 17150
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

// The customization sheet (CZUVIToolbarCustomize) and its pages, the editable list, the button
// appearance dialog and the image editor: dialogs, the toolbar button's context menu, texts
#define IDD_ZUVI_CUSTOMIZE_COMMANDS 16104
#define IDD_ZUVI_CUSTOMIZE_TOOLBARS 16105
#define IDD_ZUVI_TOOLBAR_NAME 16130
#define IDD_ZUVI_BUTTON_APPEARANCE 16132
#define IDD_ZUVI_IMAGE_EDITOR 16133
#define IDD_ZUVI_CUSTOMIZE_MENU 16134
#define IDD_ZUVI_CUSTOMIZE_MOUSE 16135
#define IDD_ZUVI_CUSTOMIZE_KEYBOARD 16136
#define IDD_ZUVI_CUSTOMIZE_OPTIONS 16137
#define IDD_ZUVI_CUSTOMIZE_TOOLS 16928
#define IDR_ZUVI_BUTTON_CONTEXT_MENU 16102
// Commands page
#define IDC_ZUVI_CATEGORY_LIST 16601
#define IDC_ZUVI_COMMAND_LIST 16602
#define IDC_ZUVI_COMMAND_DESCRIPTION 16603
// Toolbars page and the toolbar name dialog
#define IDC_ZUVI_TOOLBAR_LIST 16611
#define IDC_ZUVI_TOOLBAR_TEXT_LABELS 16612
#define IDC_ZUVI_TOOLBAR_RESET 16613
#define IDC_ZUVI_TOOLBAR_RESET_ALL 16614
#define IDC_ZUVI_TOOLBAR_NEW 16615
#define IDC_ZUVI_TOOLBAR_RENAME 16616
#define IDC_ZUVI_TOOLBAR_DELETE 16617
#define IDC_ZUVI_TOOLBAR_NAME 16516
// Menu page
#define IDC_ZUVI_MENU_DESCRIPTION 16506
#define IDC_ZUVI_MENU_ICON 16507
#define IDC_ZUVI_CONTEXT_LABEL 16508
#define IDC_ZUVI_CONTEXT_HINT 16519
#define IDC_ZUVI_CONTEXT_GROUP 16520
#define IDC_ZUVI_ANIMATION_LABEL 16543
#define IDC_ZUVI_FRAME_MENU 16621
#define IDC_ZUVI_CONTEXT_MENU 16622
#define IDC_ZUVI_CONTEXT_RESET 16623
#define IDC_ZUVI_FRAME_MENU_RESET 16624
#define IDC_ZUVI_MENU_ANIMATION 16625
#define IDC_ZUVI_MENU_SHADOWS 16626
// Mouse page
#define IDC_ZUVI_MOUSE_VIEWS 16631
#define IDC_ZUVI_MOUSE_NO_COMMAND 16632
#define IDC_ZUVI_MOUSE_COMMAND 16633
#define IDC_ZUVI_MOUSE_COMMANDS 16634
// Keyboard page (16514 also describes the mouse page's command)
#define IDC_ZUVI_KEY_DESCRIPTION 16514
#define IDC_ZUVI_KEY_TARGET_ICON 16526
#define IDC_ZUVI_KEY_ASSIGNED_TO 16527
#define IDC_ZUVI_KEY_ASSIGNED_LABEL 16528
#define IDC_ZUVI_KEY_CATEGORY 16601
#define IDC_ZUVI_KEY_COMMANDS 16641
#define IDC_ZUVI_KEY_TARGET 16642
#define IDC_ZUVI_KEY_CURRENT 16643
#define IDC_ZUVI_KEY_NEW 16644
#define IDC_ZUVI_KEY_ASSIGN 16645
#define IDC_ZUVI_KEY_REMOVE 16646
#define IDC_ZUVI_KEY_RESET_ALL 16647
// Options page
#define IDC_ZUVI_OPTIONS_PERSONALIZED 16538
#define IDC_ZUVI_OPTIONS_PERSONALIZED_LINE 16539
#define IDC_ZUVI_OPTIONS_TOOLTIPS 16651
#define IDC_ZUVI_OPTIONS_SHORTCUT_KEYS 16652
#define IDC_ZUVI_OPTIONS_LARGE_ICONS 16653
#define IDC_ZUVI_OPTIONS_LOOK2000 16654
#define IDC_ZUVI_OPTIONS_RECENT_MENUS 16655
#define IDC_ZUVI_OPTIONS_FULL_MENUS 16656
#define IDC_ZUVI_OPTIONS_RESET_USAGE 16657
#define IDC_ZUVI_OPTIONS_VISUALIZATIONS 17001
// Tools page
#define IDC_ZUVI_TOOLS_LIST 16921
#define IDC_ZUVI_TOOLS_COMMAND 16922
#define IDC_ZUVI_TOOLS_BROWSE 16923
#define IDC_ZUVI_TOOLS_ARGUMENTS 16924
#define IDC_ZUVI_TOOLS_DIRECTORY 16925
#define IDC_ZUVI_TOOLS_ARGUMENTS_MENU 16989
#define IDC_ZUVI_TOOLS_DIRECTORY_MENU 16997
#define IDC_ZUVI_TOOLS_COMMAND_LABEL 17273
#define IDC_ZUVI_TOOLS_ARGUMENTS_LABEL 17274
#define IDC_ZUVI_TOOLS_DIRECTORY_LABEL 17281
// Button appearance dialog
#define IDC_ZUVI_APPEARANCE_TEXT 16500
#define IDC_ZUVI_APPEARANCE_IMAGE_ONLY 16505
#define IDC_ZUVI_APPEARANCE_TEXT_ONLY 16506
#define IDC_ZUVI_APPEARANCE_IMAGE_TEXT 16507
#define IDC_ZUVI_APPEARANCE_IMAGES 16508
#define IDC_ZUVI_APPEARANCE_NEW 16509
#define IDC_ZUVI_APPEARANCE_EDIT 16510
#define IDC_ZUVI_APPEARANCE_USER_IMAGE 16529
#define IDC_ZUVI_APPEARANCE_DEFAULT_IMAGE 16530
#define IDC_ZUVI_APPEARANCE_PREVIEW 16531
// Image editor
#define IDC_ZUVI_IMAGE_PAINT_AREA 16513
#define IDC_ZUVI_IMAGE_COLORS 16516
#define IDC_ZUVI_IMAGE_PREVIEW 16519
#define IDC_ZUVI_IMAGE_PALETTE 16533
#define ID_ZUVI_IMAGE_FILL 16901
#define ID_ZUVI_IMAGE_PENCIL 16902
#define ID_ZUVI_IMAGE_PICK_COLOR 16903
#define ID_ZUVI_IMAGE_LINE 16904
#define ID_ZUVI_IMAGE_RECTANGLE 16905
#define ID_ZUVI_IMAGE_ELLIPSE 16906
#define ID_ZUVI_IMAGE_COPY 16907
#define ID_ZUVI_IMAGE_PASTE 16908
#define ID_ZUVI_IMAGE_CLEAR 16909
// the toolbar button's context menu while customizing
#define ID_ZUVI_BUTTON_RESET 16910
#define ID_ZUVI_BUTTON_COPY_IMAGE 16911
#define ID_ZUVI_BUTTON_DELETE 16912
#define ID_ZUVI_BUTTON_APPEARANCE 16913
#define ID_ZUVI_BUTTON_IMAGE 16914
#define ID_ZUVI_BUTTON_TEXT 16915
#define ID_ZUVI_BUTTON_IMAGE_TEXT 16916
#define ID_ZUVI_BUTTON_START_GROUP 16917
// texts
#define IDS_ZUVI_SELECT_IMAGE 16001
#define IDS_ZUVI_ENTER_TEXT 16002
#define IDS_ZUVI_CANT_CREATE_IMAGE 16003
#define IDS_ZUVI_CANT_PASTE_BITMAP 16004
#define IDS_ZUVI_CANT_CUSTOMIZE_MENUS 16007
#define IDS_ZUVI_UNASSIGNED 16009
#define IDS_ZUVI_NEW_MENU 16014
#define IDS_ZUVI_EDITLIST_NEW 16017
#define IDS_ZUVI_EDITLIST_DELETE 16020
#define IDS_ZUVI_EDITLIST_UP 16021
#define IDS_ZUVI_EDITLIST_DOWN 16022
#define IDS_ZUVI_TOOLS_LIMIT 16024
#define IDS_ZUVI_CUSTOMIZE 16103
#define IDS_ZUVI_UNTITLED_TOOLBAR 16104
#define IDS_ZUVI_CLOSE 16105
#define IDS_ZUVI_DEFAULT_MENU 16106
#define IDS_ZUVI_DEFAULT_MENU_DESCRIPTION 16107
#define IDS_ZUVI_NO_CONTEXT_MENU 16108
#define IDS_ZUVI_QUERY_DELETE_TOOLBAR 16109
#define IDS_ZUVI_ALL_COMMANDS 16110
#define IDS_ZUVI_QUERY_RESET_TOOLBAR 16111
#define IDS_ZUVI_QUERY_RESET_ALL_TOOLBARS 16112
#define IDS_ZUVI_QUERY_RESET_MENU 16113
#define IDS_ZUVI_DEFAULT_ACCELERATORS 16114
#define IDS_ZUVI_QUERY_RESET_KEYBOARD 16115
#define IDS_ZUVI_QUERY_RESET_USAGE 16244
// the editable list's caption buttons: New, Delete, Up, Down (SVG, and bitmaps for low colour depths)
#define IDB_ZUVI_EDITLIST_NEW 17053
#define IDB_ZUVI_EDITLIST_DELETE 17054
#define IDB_ZUVI_EDITLIST_UP 17055
#define IDB_ZUVI_EDITLIST_DOWN 17057
#define IDB_ZUVI_EDITLIST_NEW_LOWCOLOR 16929
#define IDB_ZUVI_EDITLIST_DELETE_LOWCOLOR 16930
#define IDB_ZUVI_EDITLIST_UP_LOWCOLOR 16931
#define IDB_ZUVI_EDITLIST_DOWN_LOWCOLOR 16932
// CZUVISmartDockingMarker: the markers by style, in the order left, right, top, bottom, centre;
// style 2 also has the markers under the cursor; styles 2 to 4 the central group's plate
#define IDB_ZUVI_SD_LEFT 17035
#define IDB_ZUVI_SD_RIGHT 17037
#define IDB_ZUVI_SD_TOP 17033
#define IDB_ZUVI_SD_BOTTOM 17034
#define IDB_ZUVI_SD_CENTER 17036
#define IDB_ZUVI_SD2_LEFT 17127
#define IDB_ZUVI_SD2_RIGHT 17129
#define IDB_ZUVI_SD2_TOP 17125
#define IDB_ZUVI_SD2_BOTTOM 17126
#define IDB_ZUVI_SD2_CENTER 17128
#define IDB_ZUVI_SD2_LEFT_HOT 17132
#define IDB_ZUVI_SD2_RIGHT_HOT 17134
#define IDB_ZUVI_SD2_TOP_HOT 17130
#define IDB_ZUVI_SD2_BOTTOM_HOT 17131
#define IDB_ZUVI_SD2_CENTER_HOT 17133
#define IDB_ZUVI_SD2_GROUP 17135
#define IDB_ZUVI_SD3_LEFT 17143
#define IDB_ZUVI_SD3_RIGHT 17145
#define IDB_ZUVI_SD3_TOP 17141
#define IDB_ZUVI_SD3_BOTTOM 17142
#define IDB_ZUVI_SD3_CENTER 17144
#define IDB_ZUVI_SD3_GROUP 17146
#define IDB_ZUVI_SD4_LEFT 17290
#define IDB_ZUVI_SD4_RIGHT 17292
#define IDB_ZUVI_SD4_TOP 17288
#define IDB_ZUVI_SD4_BOTTOM 17289
#define IDB_ZUVI_SD4_CENTER 17291
#define IDB_ZUVI_SD4_GROUP 17293

// CZUVITasksPane: the default caption and the navigation commands' texts (Back is 17020 above), the
// floating frame's pages-menu tooltip, and the navigation toolbar's images (back, forward, home,
// close) in 12-pixel (bitmap) and 16-pixel (PNG) cells
#define IDS_ZUVI_TASKS_PANE 17019
#define IDS_ZUVI_TASKS_FORWARD 17021
#define IDS_ZUVI_TASKS_HOME 17022
#define IDS_ZUVI_TASKS_CLOSE 17023
#define IDS_ZUVI_TASKS_OTHER_PANES 17024
#define IDS_ZUVI_TASKS_OTHER_PANE 17025
#define IDB_ZUVI_TASKS_NAVIGATION_12 17019
#define IDB_ZUVI_TASKS_NAVIGATION_16 17052
// CZUVIControlBar: the pane window menu
#define IDS_ZUVI_PANE_FLOATING 17039
#define IDS_ZUVI_PANE_DOCKING 17040
#define IDS_ZUVI_PANE_MENU_AUTOHIDE 17041
#define IDS_ZUVI_PANE_HIDE 17042
#define IDS_ZUVI_PANE_TABBED_DOCUMENT 17088
// docking pane caption tooltips (CZUVIDockingControlBar)
#define IDS_ZUVI_PANE_TIP_CLOSE 16032
#define IDS_ZUVI_PANE_TIP_AUTOHIDE 16033
#define IDS_ZUVI_PANE_TIP_AUTOHIDE_ALL 16036
#define IDS_ZUVI_PANE_TIP_WINDOW_POSITION 17038
// floating frame caption button tooltips (CZUVIMiniFrameWnd): the same strings as the pane's
#define IDS_ZUVI_AUTOHIDE 16033
#define IDS_ZUVI_WINDOW_POSITION 17038
// CZUVIPrintPreviewCtrl: the shadow round a previewed page (ordinary and current page rows)
#define IDB_ZUVI_PRINTPREVIEW_SHADOW 17151
// CZUVIWindowsNavigator: the Ctrl+Tab switcher's dialog, its description line, list titles and the
// hidden frames that bound the tool window and file lists
#define IDD_ZUVI_WINDOWS_NAVIGATOR 17307
#define IDC_ZUVI_NAVIGATOR_DESCRIPTION 17281
#define IDC_ZUVI_NAVIGATOR_TOOLS_LABEL 17231
#define IDC_ZUVI_NAVIGATOR_FILES_LABEL 17232
#define IDC_ZUVI_NAVIGATOR_TOOLS_AREA 16923
#define IDC_ZUVI_NAVIGATOR_FILES_AREA 16631
// CZUVIFrameImpl: the user-defined toolbar limit and the
// full-screen toolbar's caption and button ("Close Full Screen" has an id of its own, 17025 being
// the tasks pane's)
#define IDS_ZUVI_USER_TOOLBARS_LIMIT 16243
#define IDS_ZUVI_FULL_SCREEN 17026
#define IDS_ZUVI_CLOSE_FULL_SCREEN 17029
// CZUVIFrameImpl: the last item of a toolbar's Add or Remove Buttons menu
#define IDS_ZUVI_RESET_TOOLBAR 16300
// CZUVITabWnd: tab window button tooltips (the close tooltip shares IDS_ZUVI_PANE_TIP_CLOSE)
#define IDS_ZUVI_TAB_CLOSE 16032
#define IDS_ZUVI_TAB_SCROLL_LEFT 16034
#define IDS_ZUVI_TAB_SCROLL_RIGHT 16035
#define IDS_ZUVI_TAB_ACTIVE_FILES 17043

// CZUVIOutlookOptionsDlg: the "Navigation Pane Options" dialog and its controls; the texts of the
// navigation window's toolbar menu
#define IDD_ZUVI_OUTLOOK_OPTIONS 17004
#define IDC_ZUVI_OUTLOOK_OPTIONS_LIST 16923
#define IDC_ZUVI_OUTLOOK_MOVE_UP 17025
#define IDC_ZUVI_OUTLOOK_MOVE_DOWN 17026
#define IDC_ZUVI_OUTLOOK_RESET 16613
#define IDS_ZUVI_OUTLOOK_MORE_BUTTONS 17029
#define IDS_ZUVI_OUTLOOK_FEWER_BUTTONS 17030
#define IDS_ZUVI_OUTLOOK_OPTIONS 17031
// CZUVIPrintPreviewToolBar: the preview toolbar (its record and 16-colour strip), its high-colour
// strip, and the extra button that carries the two-page image
#define IDR_ZUVI_PRINT_PREVIEW 16960
#define IDB_ZUVI_PRINTPREVIEW_32 16957
#define ID_ZUVI_PREVIEW_TWO_PAGES 16959
// CZUVIRibbonEdit: the command search box's light bulb
#define IDB_ZUVI_RIBBON_COMMAND_SEARCH 17319
// CZUVIRibbonFontComboBox: the font kinds' glyphs (bitmap and high-colour strip)
#define IDB_ZUVI_RIBBON_FONT_TYPES 17000
#define IDB_ZUVI_RIBBON_FONT_TYPES_RICH 17294
// CZUVIRibbonSeparator: the customization list's entry for a separator
#define IDS_ZUVI_RIBBON_SEPARATOR 17095
// CZUVIRecentFileButton: the pin tooltips of the application menu's recent files
#define IDS_ZUVI_RECENT_PIN 17238
#define IDS_ZUVI_RECENT_UNPIN 17239
// CZUVIRibbonCaptionMDITabs: the documents button's tooltip when only the hidden documents are listed
// (the new-tab button says IDS_ZUVI_EDITLIST_NEW, the complete list IDS_ZUVI_TAB_ACTIVE_FILES, the
// close glyph is IDB_ZUVI_EDIT_CLEAR or IDB_ZUVI_EDIT_CLEAR_RICH)
#define IDS_ZUVI_CAPTION_TABS_MORE 17107
// CZUVIRibbonBar context menu: the ribbon's right-click menu
#define IDS_ZUVI_RIBBON_CUSTOMIZE_DLG 17276
// CZUVIRibbonPaletteButton: the scroll icons' tooltips and accessible names
#define IDS_ZUVI_RIBBON_GALLERY_MORE 17107
#define IDS_ZUVI_RIBBON_GALLERY_ROW 17108
#define IDS_ZUVI_RIBBON_GALLERY_ROWS 17109
#define IDS_ZUVI_RIBBON_GALLERY_ROW_UP 17123
#define IDS_ZUVI_RIBBON_GALLERY_ROW_DOWN 17124
// CZUVIRibbonUndoButton: the texts of the label under the action list
#define IDS_ZUVI_RIBBON_UNDO_CANCEL 17101
#define IDS_ZUVI_RIBBON_UNDO_FORMAT 17102
#define IDS_ZUVI_RIBBON_UNDO_ONE 17103
// CZUVIRibbonBar print preview: the print-preview category's name, panel names and images
#define IDB_ZUVI_RIBBON_PRINT_PREVIEW_LARGE 17089
#define IDB_ZUVI_RIBBON_PRINT_PREVIEW_SMALL 17090
#define IDS_ZUVI_RIBBON_PRINT_PREVIEW 17091
#define IDS_ZUVI_RIBBON_PREVIEW_PRINT 17092
#define IDS_ZUVI_RIBBON_PREVIEW_ZOOM 17093
#define IDS_ZUVI_RIBBON_PREVIEW_PREVIEW 17094
// CZUVIRibbonMinimizeButton: the tab row's minimize button tooltip
#define IDS_ZUVI_RIBBON_MINIMIZE 17086
// CZUVIRibbonQuickAccessToolbar: the overflow tooltip and the customize button's tooltip
#define IDS_ZUVI_RIBBON_QAT_MORE_BUTTONS 16026
#define IDS_ZUVI_RIBBON_QAT_CUSTOMIZE 17096
// CZUVIRibbonBar QAT menu: the right-click menu's QAT items and their customize-button forms
#define IDS_ZUVI_RIBBON_QAT_SHOW_BELOW 17081
#define IDS_ZUVI_RIBBON_QAT_SHOW_ABOVE 17082
#define IDS_ZUVI_RIBBON_QAT_ADD 17083
#define IDS_ZUVI_RIBBON_QAT_REMOVE 17084
#define IDS_ZUVI_RIBBON_QAT_CUSTOMIZE_DLG 17085
#define IDS_ZUVI_RIBBON_QAT_MORE_COMMANDS 17097
#define IDS_ZUVI_RIBBON_QAT_BELOW 17098
#define IDS_ZUVI_RIBBON_QAT_ABOVE 17099
#define IDS_ZUVI_RIBBON_QAT_ADD_GALLERY 17116
// CZUVIRibbonBar: the backstage close button's arrow
#define IDB_ZUVI_RIBBON_BACKSTAGE_CLOSE 17280
// CZUVIRibbonCustomizeQATPage: the Quick Access Toolbar page of the ribbon customization sheet
#define IDD_ZUVI_RIBBON_CUSTOMIZE_QAT 17074
#define IDC_ZUVI_RIBBON_CMD_SOURCE 16601
#define IDC_ZUVI_RIBBON_CMD_LIST 16641
#define IDC_ZUVI_RIBBON_CMD_ADD 17075
#define IDC_ZUVI_RIBBON_CMD_REMOVE 16646
#define IDC_ZUVI_RIBBON_QAT_LIST 17077
#define IDC_ZUVI_RIBBON_CMD_RESET 16613
#define IDC_ZUVI_RIBBON_CMD_UP 17025
#define IDC_ZUVI_RIBBON_CMD_DOWN 17026
#define IDC_ZUVI_RIBBON_QAT_BELOW 17078
#define IDC_ZUVI_RIBBON_KEYBOARD 17079
#define IDC_ZUVI_RIBBON_KEYBOARD_LABEL 16996
#define IDS_ZUVI_RIBBON_QAT_ALREADY_ADDED 17310
// CZUVIRibbonKeyboardCustomizeDlg: the ribbon's shortcut dialog (controls of the keyboard page)
#define IDD_ZUVI_RIBBON_KEYBOARD 17076
// CZUVIRibbonCustomizeRibbonPage: the ribbon page of the ribbon customization sheet; it shares the
// Quick Access Toolbar page's ids for the controls both have
#define IDD_ZUVI_RIBBON_CUSTOMIZE_RIBBON 17267
#define IDC_ZUVI_RIBBON_NEW_TAB 17268
#define IDC_ZUVI_RIBBON_NEW_GROUP 17269
#define IDC_ZUVI_RIBBON_RENAME 17270
#define IDC_ZUVI_RIBBON_TREE 17271
#define IDC_ZUVI_RIBBON_TAB_KIND 17272
#define IDC_ZUVI_RIBBON_TREE_LABEL 17273
#define IDC_ZUVI_RIBBON_CUSTOMIZATIONS_LABEL 17274
#define IDS_ZUVI_RIBBON_RESET_CONFIRM 17279
#define IDS_ZUVI_RIBBON_ADD_TO_CUSTOM_GROUP 17311
// CZUVIRenameDlg: the display name dialog of the ribbon customization sheet
#define IDD_ZUVI_RIBBON_RENAME 17275
#define IDC_ZUVI_RENAME_NAME 17069
// CZUVIRibbonItemDlg: the name and symbol dialog of the ribbon customization sheet
#define IDD_ZUVI_RIBBON_ITEM 17277
#define IDC_ZUVI_RIBBON_ITEM_IMAGES 16508
#define IDC_ZUVI_RIBBON_ITEM_NAME_LABEL 17273
// CZUVIRibbonBackstagePageRecent: the recent page and its controls
#define IDD_ZUVI_BACKSTAGE_PAGE_RECENT 17230
#define IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_CAPTION 17231
#define IDC_ZUVI_BACKSTAGE_RECENT_PLACES_CAPTION 17232
#define IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_LINE 17233
#define IDC_ZUVI_BACKSTAGE_RECENT_PLACES_LINE 17234
#define IDC_ZUVI_BACKSTAGE_RECENT_SPLITTER 17235
#define IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS 17236
#define IDC_ZUVI_BACKSTAGE_RECENT_PLACES 17237
// CZUVIRibbonBackstagePagePrint: the print page, its controls and texts
#define IDD_ZUVI_BACKSTAGE_PAGE_PRINT 17174
#define IDC_ZUVI_BACKSTAGE_PRINT_COPIES 17156
#define IDC_ZUVI_BACKSTAGE_PRINT_COPIES_SPIN 17157
#define IDC_ZUVI_BACKSTAGE_PRINT_PRINT_CAPTION 17159
#define IDC_ZUVI_BACKSTAGE_PRINT_PRINTER_CAPTION 17160
#define IDC_ZUVI_BACKSTAGE_PRINT_SETTINGS_CAPTION 17161
#define IDC_ZUVI_BACKSTAGE_PRINT_FROM 17164
#define IDC_ZUVI_BACKSTAGE_PRINT_PAGE 17165
#define IDC_ZUVI_BACKSTAGE_PRINT_TO 17166
#define IDC_ZUVI_BACKSTAGE_PRINT_PREVIEW 17168
#define IDC_ZUVI_BACKSTAGE_PRINT_PRINTERS 17169
#define IDC_ZUVI_BACKSTAGE_PRINT_SEPARATOR 17171
#define IDC_ZUVI_BACKSTAGE_PRINT_ZOOM 17172
#define IDC_ZUVI_BACKSTAGE_PRINT_ZOOM_SLIDER 17173
#define IDC_ZUVI_BACKSTAGE_PRINT_COLLATE 17155
#define IDC_ZUVI_BACKSTAGE_PRINT_TO_FILE 17158
#define IDC_ZUVI_BACKSTAGE_PRINT_ORIENTATION 17162
#define IDC_ZUVI_BACKSTAGE_PRINT_RANGE 17163
#define IDC_ZUVI_BACKSTAGE_PRINT_PAPERS 17167
#define IDC_ZUVI_BACKSTAGE_PRINT_PROPERTIES 17170
#define IDC_ZUVI_BACKSTAGE_PRINT_NEXT 58114
#define IDC_ZUVI_BACKSTAGE_PRINT_PREVIOUS 58115
#define IDC_ZUVI_BACKSTAGE_PRINT_GO 58116
#define IDS_ZUVI_PRINT_ON_SERVER 17175
#define IDS_ZUVI_PRINT_PAPER_SIZE 17176
#define IDS_ZUVI_PRINT_COLLATED 17177
#define IDS_ZUVI_PRINT_UNCOLLATED 17178
#define IDS_ZUVI_PRINT_TO_FILE 17179
#define IDS_ZUVI_PRINT_LANDSCAPE 17180
#define IDS_ZUVI_PRINT_PORTRAIT 17181
#define IDS_ZUVI_PRINT_ALL_PAGES 17182
#define IDS_ZUVI_PRINT_CURRENT_PAGE 17183
#define IDS_ZUVI_PRINT_CUSTOM_RANGE 17184
#define IDS_ZUVI_PRINT_SELECTION 17185
#define IDS_ZUVI_PRINT_READY 17186
#define IDS_ZUVI_PRINT_STATUS_FIRST 17187
#define IDS_ZUVI_PRINT_STATUS_UNKNOWN 17212
// chart tooltips: axes, and the points of plain, stock, ternary, bubble and 3-D series
#define IDS_ZUVI_CHART_AXIS_NAME 17215
#define IDS_ZUVI_CHART_TIP_XY 17216
#define IDS_ZUVI_CHART_TIP_STOCK 17217
#define IDS_ZUVI_CHART_AXIS_VALUE 17240
#define IDS_ZUVI_CHART_TIP_TERNARY 17241
#define IDS_ZUVI_CHART_TIP_BUBBLE 17242
#define IDS_ZUVI_CHART_TIP_XYZ 17324
// CZUVIColorDialog: the dialog, its two pages, their controls, the eyedropper's image and cursor
#define IDD_ZUVI_COLOR_DIALOG 16961
#define IDD_ZUVI_COLOR_PAGE_ONE 16962
#define IDD_ZUVI_COLOR_PAGE_TWO 16963
#define IDC_ZUVI_COLOR_RED 16964
#define IDC_ZUVI_COLOR_GREEN 16965
#define IDC_ZUVI_COLOR_BLUE 16966
#define IDC_ZUVI_COLOR_LUM 16967
#define IDC_ZUVI_COLOR_SAT 16968
#define IDC_ZUVI_COLOR_HUE 16969
#define IDC_ZUVI_COLOR_TAB_PLACEHOLDER 16970
#define IDC_ZUVI_COLOR_GREY 16972
#define IDC_ZUVI_COLOR_LUMINANCE_BAR 16973
#define IDC_ZUVI_COLOR_HEX 16974
#define IDC_ZUVI_COLOR_HUE_SPIN 16976
#define IDC_ZUVI_COLOR_SAT_SPIN 16977
#define IDC_ZUVI_COLOR_LUM_SPIN 16978
#define IDC_ZUVI_COLOR_RED_SPIN 16979
#define IDC_ZUVI_COLOR_GREEN_SPIN 16980
#define IDC_ZUVI_COLOR_BLUE_SPIN 16981
#define IDC_ZUVI_COLOR_PICKER 16662
#define IDC_ZUVI_COLOR_SELECT 17045
#define IDB_ZUVI_COLOR_EYEDROPPER 17046
#define IDC_ZUVI_COLOR_EYEDROPPER_CURSOR 16145

// the library's file dialog: the dialog and its pane, their controls, the navigation bar's commands
// and images, the view-style menu with its view commands, the tooltip formats and the messages
#define IDD_ZUVI_FILEPANE 17381
#define IDD_ZUVI_FILEDIALOG 17382
#define IDC_ZUVI_FILEDIALOG_PANE_HOLDER 16970
#define IDC_ZUVI_FILEDIALOG_SPLITTER_HOLDER 17383
#define IDC_ZUVI_FILEDIALOG_TYPE 17384
#define IDC_ZUVI_FILEDIALOG_NAME 17069
#define IDC_ZUVI_FILEDIALOG_NAME_LABEL 17273
#define ID_ZUVI_FILEDIALOG_REFRESH 17385
#define ID_ZUVI_FILEDIALOG_UP 17386
#define ID_ZUVI_FILEDIALOG_BACK 17387
#define ID_ZUVI_FILEDIALOG_FORWARD 17388
#define ID_ZUVI_FILEDIALOG_NEWFOLDER 17389
#define ID_ZUVI_FILEDIALOG_VIEW 17390
#define IDB_ZUVI_FILEDIALOG_VIEWS 17391
#define ID_ZUVI_FILEDIALOG_ADDRESS 17392
#define IDR_ZUVI_FILEDIALOG_TOOLBAR 17393
#define IDB_ZUVI_FILEDIALOG_TOOLBAR_HOT 17394
#define IDR_ZUVI_FILEDIALOG_VIEW_MENU 17395
#define IDS_ZUVI_FILEDIALOG_BACK_TO 17396
#define IDS_ZUVI_FILEDIALOG_FORWARD_TO 17397
#define IDS_ZUVI_FILEDIALOG_REFRESH_FOLDER 17398
#define IDS_ZUVI_FILEDIALOG_UP_TO 17399
#define IDS_ZUVI_FILEDIALOG_NOT_FOUND 17400
#define IDS_ZUVI_FILEDIALOG_REPLACE 17401
#define IDS_ZUVI_FILEDIALOG_READ_ONLY 17402
#define IDS_ZUVI_FILEDIALOG_SAVE 17403
#define IDS_ZUVI_FILEDIALOG_SAVE_AS 17404

// the library's themed folder dialog: its template, its controls and the two captions
#define IDD_ZUVI_BROWSE_FOR_FOLDER 17345
#define IDS_ZUVI_BROWSE_FILES_OR_FOLDERS 17346
#define IDS_ZUVI_BROWSE_FOLDER 17347
#define IDC_ZUVI_BROWSE_MESSAGE 17231
#define IDC_ZUVI_BROWSE_NAME 17069
#define IDC_ZUVI_BROWSE_TREE 16641
#define ID_ZUVI_FILEDIALOG_VIEW_SMALL 59408
#define ID_ZUVI_FILEDIALOG_VIEW_LARGE 59409
#define ID_ZUVI_FILEDIALOG_VIEW_LIST 59410
#define ID_ZUVI_FILEDIALOG_VIEW_DETAILS 59411

// the planner: its "more above/below" marks and its default appointment images
#define IDB_ZUVI_PLANNER_UPDOWN 17059
#define IDB_ZUVI_PLANNER_APPOINTMENT_IMAGES 17062
