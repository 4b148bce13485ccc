/*
 * Supplies the runtime class data through which a combo button can be created dynamically.
 */
#include "uilib/bars/ZUVIToolbarComboBoxButton.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarComboBoxButton, CZUVIToolbarButton)
