#pragma once
// The showcase's window of pickers and shell views ("--pickers"); it quits the program when closed.

#include "platform/mfc/Mfc.h"

// Null when a control could not be made.
CWnd* CreatePickersShowcase();
