// The base look of the ribbon.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>
