#pragma once
// The menus the menu tests load: a frame's main menu with sub-menus, separators, a disabled and a
// checked item, a second column and a plain command on the bar itself; the same menu as a later
// version of the program has it, with one more sub-menu; a document type's menu, keys and names;
// and a document type with keys and names but no menu.

#define IDR_MENU_TEST_MAIN 3000
#define IDR_MENU_TEST_GROWN 3010
#define IDR_MENU_TEST_DOCUMENT 3020
#define IDR_KEYS_TEST_DOCUMENT 3030

#define ID_MENU_TEST_NEW 3001
#define ID_MENU_TEST_OPEN 3002
#define ID_MENU_TEST_EXIT 3003
#define ID_MENU_TEST_UNDO 3101
#define ID_MENU_TEST_CUT 3102
#define ID_MENU_TEST_COPY 3103
#define ID_MENU_TEST_ROW 3111
#define ID_MENU_TEST_COLUMN 3112
#define ID_MENU_TEST_STATUS 3201
#define ID_MENU_TEST_LARGE 3202
#define ID_MENU_TEST_SMALL 3203
#define ID_MENU_TEST_HELP 3300
#define ID_MENU_TEST_OPTIONS 3400
