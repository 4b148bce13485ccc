#pragma once
// The "transform" texts of SVG documents: a list of translate, scale, matrix, rotate, skewX and
// skewY steps. Each step holds its values as a transform matrix of the drawing layer does: a, b, c,
// d, e, f of [a c e; b d f; 0 0 1], or only a, b, c, d for the skews.

#include "platform/mfc/Mfc.h"

#include <cfloat>
#include <vector>

struct ZUVISVGTransformStep
{
    std::vector<double> values;
    // The centre of a rotation; DBL_MAX when it has none.
    double centerX = DBL_MAX;
    double centerY = DBL_MAX;
    bool operator==(const ZUVISVGTransformStep&) const = default;
};

// The steps in the order written; unknown words and steps without their first number are skipped.
// False for an empty text.
BOOL ReadSVGTransformList(const CString& text, std::vector<ZUVISVGTransformStep>& steps);
