#pragma once
// The "transform" texts of SVG documents: a list of translate, scale, matrix, rotate, skewX and
// skewY steps, each a transform matrix of the drawing layer.

#include "uilib/graphics/resources/ZUVIBrush.h"

// The steps in the order written, appended to the list; unknown words and steps without their first
// number are skipped. A step without a centre has CZUVITransformMatrix::kNoCentre in it. False for
// an empty text.
BOOL ReadSVGTransformList(const CString& text, CZUVITransformMatrices& transforms);
