// The base look of the grid and framed boxes.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>
