/*
 * Supplies the run-time class data for creating the edit dynamically.
 */
#include "uilib/controls/ZUVIEdit.h"

IMPLEMENT_DYNCREATE(CZUVIEdit, CEdit)
