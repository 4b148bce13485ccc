#pragma once
// String resources of the framework layer's tests.

#define IDS_FIRST 1
#define IDS_SECOND_BLOCK 17
#define IDS_FORMAT 100
#define IDS_DATE_FORMAT 101
#define IDS_HIGH 40001
#define IDS_MISSING 2
