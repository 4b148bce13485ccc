/*
 * Supplies the run-time class data by which DYNAMIC_DOWNCAST recognises the page.
 */
#include "uilib/controls/ZUVIPropertyPage.h"

IMPLEMENT_DYNAMIC(CZUVIPropertyPage, CPropertyPage)
