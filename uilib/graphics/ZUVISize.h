#pragma once
// An extent of the drawing layer in device-independent pixels, as doubles.

class CZUVISize
{
public:
    CZUVISize() = default;
    CZUVISize(double width, double height) : cx(width), cy(height) {}
    bool operator==(const CZUVISize&) const = default;

    double cx = 0.;
    double cy = 0.;
};
