#pragma once
// Ids of the image strips the ribbon tests load.

#define IDB_RIBBON_TEST_SMALL 3101
#define IDB_RIBBON_TEST_LARGE 3102
