#pragma once
// Resources of the workspace and application tests.

#define IDR_TEST_CONTEXT_MENU 3001
#define ID_TEST_CONTEXT_FIRST 40101
#define ID_TEST_CONTEXT_SECOND 40102
