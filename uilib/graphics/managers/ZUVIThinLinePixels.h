#pragma once
// The pixels Wine's GDI+ sets for a line a pixel wide, as drawing shows them: each segment on its
// own, its ends in device coordinates of single precision, steps along the axis whose whole-pixel
// span is the longer (X on a tie), one pixel at every whole coordinate from its lower end rounded up
// to its higher end rounded down, the other coordinate taken along the segment in double precision
// and rounded half up; a segment whose ends lie in one pixel sets none. The clip cuts those pixels
// afterwards. Wine sets them one by one, at some 40 ns each: a long-data line of a thousand
// columns, each spanning most of the plot, took tens of milliseconds. The GDI+ manager writes them
// straight into its canvas; a start-up check compares that with GDI+'s own drawing first.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

class ZUVIThinLinePixels
{
public:
    struct End
    {
        float x;
        float y;
    };

    // Appends the segment's pixels within the bounds as runs along the axis it does not step
    // along; false, appending nothing, where an end lies far off or a rounding lies too close to
    // a half to say which way GDI+ takes it.
    static bool Append(const End& from, const End& to, const RECT& bounds, std::vector<RECT>& runs)
    {
        if (!(std::fabs(from.x) < kFar && std::fabs(from.y) < kFar && std::fabs(to.x) < kFar && std::fabs(to.y) < kFar))
            return false;
        if (std::floor(from.x) == std::floor(to.x) && std::floor(from.y) == std::floor(to.y))
            return true;
        const bool alongX =
            std::fabs(std::floor(to.x) - std::floor(from.x)) >= std::fabs(std::floor(to.y) - std::floor(from.y));
        // Major and minor coordinates of the ends, the lower major end first.
        double m1 = alongX ? from.x : from.y;
        double n1 = alongX ? from.y : from.x;
        double m2 = alongX ? to.x : to.y;
        double n2 = alongX ? to.y : to.x;
        if (m2 < m1)
        {
            std::swap(m1, m2);
            std::swap(n1, n2);
        }
        const double low = std::max(std::ceil(m1), double(alongX ? bounds.left : bounds.top));
        const double high = std::min(std::floor(m2), double(alongX ? bounds.right : bounds.bottom) - 1.);
        if (low > high)
            return true;
        // Along an axis the coordinate is the end's own, rounded exactly: one run. A half below
        // zero is not known to go up.
        if (n1 == n2 && (n1 >= 0. || n1 + .5 != std::floor(n1 + .5)))
        {
            const LONG minor = LONG(std::floor(n1 + .5));
            runs.push_back(alongX ? RECT{LONG(low), minor, LONG(high) + 1, minor + 1}
                                  : RECT{minor, LONG(low), minor + 1, LONG(high) + 1});
            return true;
        }
        const double slope = (n2 - n1) / (m2 - m1);
        // Every operation taking the coordinate is monotonic, so it is along the segment too: each
        // whole minor coordinate holds one run of steps, found by a widening then halving search,
        // and a rounding lies nearest a half at a run's ends, the only steps that need the test.
        const auto minorAt = [&](double m)
        {
            const double n = n1 + slope * (m - m1) + .5;
            // Near the bounds, as the major coordinate is: truncated, then down by one below zero.
            LONG minor = LONG(n);
            minor -= double(minor) > n ? 1 : 0;
            return std::pair(minor, n - minor < kTie || minor + 1. - n < kTie);
        };
        const size_t start = runs.size();
        for (double first = low; first <= high;)
        {
            const auto [minor, tie] = minorAt(first);
            double last = first;
            // the test of the run's last step, taken when the search reached it
            bool lastTie = tie;
            double beyond = high + 1.;
            // Every step probed in the run moves `last` to it, or `beyond` when it is past the run.
            const auto probe = [&](double m)
            {
                const auto [probed, probedTie] = minorAt(m);
                if (probed != minor)
                    return false;
                last = m;
                lastTie = probedTie;
                return true;
            };
            for (double reach = 1.; last + reach <= high; reach *= 2.)
            {
                if (!probe(last + reach))
                {
                    beyond = last + reach;
                    break;
                }
            }
            while (beyond - last > 1.)
            {
                const double middle = last + std::floor((beyond - last) / 2.);
                if (!probe(middle))
                    beyond = middle;
            }
            if (tie || lastTie)
            {
                runs.resize(start);
                return false;
            }
            runs.push_back(alongX ? RECT{LONG(first), minor, LONG(last) + 1, minor + 1}
                                  : RECT{minor, LONG(first), minor + 1, LONG(last) + 1});
            first = last + 1.;
        }
        return true;
    }

private:
    // Ends within this of the origin keep a coordinate taken along a segment well within kTie.
    static constexpr float kFar = float(1 << 22);
    // Far more than the rounding error of any way of taking a coordinate along a segment in double
    // precision, far less than a single-precision end can come to a half by chance.
    static constexpr double kTie = 1e-9;
};
