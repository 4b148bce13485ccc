#pragma once
// A point of the drawing layer in device-independent pixels (y down). z is 0 unless set: only the
// 3-D shapes of charts use it, every 2-D operation ignores it. Also serves as a 2-D vector.

class CZUVIPoint
{
public:
    CZUVIPoint() = default;
    CZUVIPoint(double px, double py, double pz = 0.) : x(px), y(py), z(pz) {}
    // Exact: a NaN compares unequal to everything.
    bool operator==(const CZUVIPoint&) const = default;

    // Counter-clockwise as seen on the screen, by an angle in radians about (cx, cy).
    void Rotate(double angle, double cx, double cy);

    double x = 0.;
    double y = 0.;
    double z = 0.;
};
