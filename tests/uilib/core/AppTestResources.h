#pragma once
// Resources of the workspace and application tests.

#define IDR_TEST_CONTEXT_MENU 3001
#define ID_TEST_CONTEXT_FIRST 40101
#define ID_TEST_CONTEXT_SECOND 40102
#define IDR_TEST_TEXT_DOC 3002
#define IDR_TEST_LIST_DOC 3003
#define IDS_TEST_OPEN_TITLE 3004
