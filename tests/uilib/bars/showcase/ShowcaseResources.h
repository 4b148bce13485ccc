#pragma once
// Resource ids of the bars showcase: its menu, its two toolbars and their commands.

#define IDR_SHOWCASE_MENU 100
#define IDR_SHOWCASE_STANDARD 101

#define ID_LIST_NEW 1001
#define ID_LIST_OPEN 1002
#define ID_LIST_SAVE 1003
#define ID_LIST_EXIT 1004
#define ID_RECENT_FIRST 1011
#define ID_RECENT_SECOND 1012
#define ID_RECENT_THIRD 1013
#define ID_SHOWCASE_CUT 1021
#define ID_SHOWCASE_COPY 1022
#define ID_SHOWCASE_PASTE 1023
#define ID_FIND_STATUS 1031
#define ID_FIND_TEXT 1032
#define ID_FIND_NEXT 1033
#define ID_VIEW_STATUS 1041
#define ID_CHECK_START 1051
#define ID_CHECK_STOP 1052
#define ID_HELP_ABOUT 1061
