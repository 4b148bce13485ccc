/*
 * Supplies the run-time class data by which MFC casts recognise this button.
 */
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"

IMPLEMENT_DYNAMIC(CZUVIFrameCaptionButton, CZUVICaptionButton)
