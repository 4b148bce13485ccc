#pragma once
// Resources of the graphics tests, loaded the way the library loads its own.
#define IDR_TEST_SVG_SHEET 200
#define IDR_TEST_SVG_RED 201
// 202 is named by the list and missing.
#define IDR_TEST_SVG_LIST 210
