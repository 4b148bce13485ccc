#pragma once
// Resource ids of the bar tests' toolbar resources and their bitmaps.

// Commands 101, 102, a separator, 103 and 104 over four images.
#define IDR_BARS_TEST_TOOLBAR 300
// Commands 201 and 202 over two images.
#define IDR_BARS_TEST_TOOLBAR_SECOND 301
// Claims five commands but holds two.
#define IDR_BARS_TEST_TOOLBAR_SHORT 302
