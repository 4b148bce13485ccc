// The base look of the breadcrumb, the owner-drawn frame and dialogs.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>
