#pragma once
// The expected files the grid tests compare their output with.

#define IDR_EXPECTED_EXPORT_ALL_HTML 101
#define IDR_EXPECTED_EXPORT_MERGED_HTML 102
#define IDR_EXPECTED_EXPORT_QUOTED_TXT 103
#define IDR_EXPECTED_EXPORT_TABS_TXT 104
