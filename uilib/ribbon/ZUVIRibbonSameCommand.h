#pragma once
// The elements of one command on a ribbon bar, which sliders, edits and combo boxes keep in step.

#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

#include <vector>

// Every element with the command id in the bar's categories; none without a bar.
std::vector<CZUVIBaseRibbonElement*> ZUVIGetRibbonElementsByID(CZUVIRibbonBar* pBar, UINT nID);
