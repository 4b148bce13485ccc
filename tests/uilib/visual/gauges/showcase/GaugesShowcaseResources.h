#pragma once
// The knob's labels 0 to 100, eleven 24 x 14 cells.
#define IDB_SHOWCASE_KNOB_LABELS 101
