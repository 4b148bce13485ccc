#pragma once
// Resources of the manager tests.

#define IDR_BARS_TEST_CONTEXT_MENU 3201
#define ID_BARS_TEST_CONTEXT_FIRST 40201
#define ID_BARS_TEST_CONTEXT_SECOND 40202
