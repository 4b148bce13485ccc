// The base look of tooltips, scroll bars, push buttons, group boxes, sliders and tab controls.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>
