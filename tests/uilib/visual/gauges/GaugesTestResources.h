#pragma once
// A knob's label strip of eleven 20 x 16 cells, each of its own colour.
#define IDB_GAUGETEST_KNOB_LABEL_CELLS 101
