#pragma once
// A description of a diagram chain, shared by the test that counts what its load allocates for
// each element and by the benchmark that times its load at growing sizes.

#include "uilib/visual/model/ZUVIVisualInfo.h"

// Shapes in rows of 100, each but the first joined to the one before it by a connector listed
// after it (right port to left port).
void DescribeDiagramChain(CZUVIVisualInfo& info, int shapes);
