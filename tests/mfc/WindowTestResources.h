#pragma once
// Ids of the window tests' resources (menus, accelerators, strings and dialogs in MfcTests.rc).

#define IDR_TESTFRAME 200
#define IDR_TESTDOCUMENT 205
#define IDD_DATA 201

#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_FLAG 1003
#define IDC_RADIO1 1004
#define IDC_RADIO2 1005
#define IDC_RADIO3 1006
#define IDC_CHOICE 1007

#define ID_TEST_VIEW 32001
#define ID_TEST_DOC 32002
#define ID_TEST_FRAME 32003
#define ID_TEST_APP 32004
#define ID_TEST_UNHANDLED 32005
#define ID_TEST_DISABLED 32006

#define IDD_PAGE_NAME 202
#define IDD_PAGE_FLAG 203
#define IDD_FORM 204
