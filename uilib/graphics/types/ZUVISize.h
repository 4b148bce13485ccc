#pragma once
// An extent of the drawing layer in device-independent pixels, as doubles.

class CZUVISize
{
public:
    CZUVISize() = default;
    CZUVISize(double width, double height) : cx(width), cy(height) {}
    bool operator==(const CZUVISize&) const = default;
    bool IsEmpty() const { return cx == 0. || cy == 0.; }

    double cx = 0.;
    double cy = 0.;
};
