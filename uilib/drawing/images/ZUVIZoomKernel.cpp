/*
 * Resamples pixel blocks with a choice of filters. Create works out, for each destination position
 * along one axis, which source pixels contribute and with what weight. ZUVIResampleBlock then
 * combines one such kernel for the width with one for the height, so both must be created before
 * it runs. Weights are normalised per position, which preserves flat areas of colour.
 */
#include "uilib/drawing/images/ZUVIZoomKernel.h"

#include "uilib/drawing/images/ZUVIBitmapPixels.h"
#include "uilib/drawing/images/ZUVIRowWalker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Half open, so a centre midway between two pixels picks one of them: at 0.5, pixel 0 gives x =
// 0.5 and counts, pixel 1 gives -0.5 and does not.
double BoxKernel(double x)
{
    return (x > -0.5 && x <= 0.5) ? 1.0 : 0.0;
}

double TriangleKernel(double x)
{
    const double a = std::fabs(x);
    return a < 1.0 ? 1.0 - a : 0.0;
}

double HermiteKernel(double x)
{
    const double a = std::fabs(x);
    return a < 1.0 ? (2.0 * a - 3.0) * a * a + 1.0 : 0.0;
}

double BellKernel(double x)
{
    const double a = std::fabs(x);
    if (a < 0.5)
        return 0.75 - a * a;
    if (a < 1.5)
        return 0.5 * (a - 1.5) * (a - 1.5);
    return 0.0;
}

double BSplineKernel(double x)
{
    const double a = std::fabs(x);
    if (a < 1.0)
        return 0.5 * a * a * a - a * a + 2.0 / 3.0;
    if (a < 2.0)
        return (2.0 - a) * (2.0 - a) * (2.0 - a) / 6.0;
    return 0.0;
}

// The limit at zero is returned directly, avoiding 0 / 0.
double Sinc(double t)
{
    if (t == 0.0)
        return 1.0;
    const double x = std::numbers::pi * t;
    return std::sin(x) / x;
}

double Lanczos3Kernel(double x)
{
    const double a = std::fabs(x);
    return a < 3.0 ? Sinc(a) * Sinc(a / 3.0) : 0.0;
}

double MitchellKernel(double x)
{
    constexpr double b = 1.0 / 3.0;
    constexpr double c = 1.0 / 3.0;
    const double a = std::fabs(x);
    if (a < 1.0)
        return ((12 - 9 * b - 6 * c) * a * a * a + (-18 + 12 * b + 6 * c) * a * a + (6 - 2 * b)) / 6.0;
    if (a < 2.0)
        return ((-b - 6 * c) * a * a * a + (6 * b + 30 * c) * a * a + (-12 * b - 48 * c) * a + (8 * b + 24 * c)) / 6.0;
    return 0.0;
}

struct FilterDefinition
{
    double (*kernel)(double);
    double radius;
};

// The filter number passed to Create indexes this table, so the order matters. Each radius is the
// distance beyond which its kernel is zero; a smaller value would cut off contributions.
constexpr FilterDefinition kFilters[CZUVIZoomKernel::FilterCount] = {
    {BoxKernel, 0.5},     {TriangleKernel, 1.0}, {HermiteKernel, 1.0},  {BellKernel, 1.5},
    {BSplineKernel, 2.0}, {Lanczos3Kernel, 3.0}, {MitchellKernel, 2.0},
};

// Positions left of the image mirror without repeating the edge pixel, positions right of it
// mirror repeating it.
int MirrorIndex(int position, int extent, bool& mirrored)
{
    // With an extent of 10, position -1 maps to 1, while 10 maps to 9 and 11 to 8. The results
    // stay within the extent even for positions several extents away.
    mirrored = true;
    if (position < 0)
        return -(position % extent);
    if (position >= extent)
        return extent * (position / extent + 1) - position - 1;
    mirrored = false;
    return position;
}

// Mirroring can bring the same source pixel up twice; its weights are then added in one entry.
// Before any mirroring the indices are distinct, and the search is spared.
void AddWeight(CZUVIZoomKernel::ContributionList& list, int sourceIndex, double weight, bool merge)
{
    if (merge)
    {
        auto existing = std::find_if(list.begin(), list.end(),
                                     [sourceIndex](const auto& entry) { return entry.sourceIndex == sourceIndex; });
        if (existing != list.end())
        {
            existing->weight += weight;
            return;
        }
    }
    list.push_back({sourceIndex, weight});
}

}  // namespace

void CZUVIZoomKernel::Create(int sourceLength, int destinationLength, int sourceOffset, int extent, int filter)
{
    // Invalid arguments leave the previous lists in place.
    if (sourceLength <= 0 || destinationLength <= 0 || extent <= 0 || filter < 0 || filter >= FilterCount)
        return;

    Free();
    m_lists.resize(destinationLength);

    const double scale = double(destinationLength) / double(sourceLength);
    const FilterDefinition& definition = kFilters[filter];
    const bool shrinking = scale < 1.0;
    // When shrinking, the filter is widened to cover all source pixels that fall into one
    // destination pixel: at a scale of 0.25 a radius of 1 becomes a support of 4.
    const double support = shrinking ? definition.radius / scale : definition.radius;
    const double kernelScale = shrinking ? scale : 1.0;

    for (int i = 0; i < destinationLength; ++i)
    {
        ContributionList& list = m_lists[i];
        // Maps pixel centres, not corners. Reducing 4 pixels to 2 puts destination 0 at source
        // position 0.5, midway between pixels 0 and 1.
        const double centre = (i + 0.5) / scale - 0.5;
        const int first = int(std::floor(centre - support));
        const int last = int(std::ceil(centre + support));
        list.reserve(last - first + 1);

        bool merging = false;
        double sum = 0.0;
        for (int j = first; j <= last; ++j)
        {
            const double weight = definition.kernel((centre - j) * kernelScale);
            // Leading zeros are skipped, and the first zero after a contribution ends the list.
            if (weight == 0.0)
            {
                if (!list.empty())
                    break;
                continue;
            }
            bool mirrored = false;
            const int sourceIndex = MirrorIndex(sourceOffset + j, extent, mirrored);
            // Stays set once a position has mirrored, because a later unmirrored one may hit an
            // index already listed.
            merging = merging || mirrored;
            AddWeight(list, sourceIndex, weight, merging);
            sum += weight;
        }
        if (sum != 0.0)
        {
            // Reducing 4 pixels to 2 with the triangle filter, destination 0 collects 1.0 for
            // pixel 1 (0.25 of it mirrored from -1), 0.75 for pixel 0 and 0.25 for pixel 2.
            // Divided by their sum of 2 these become 0.5, 0.375 and 0.125.
            for (Contribution& entry : list)
                entry.weight /= sum;
        }
    }
}

void CZUVIZoomKernel::Free()
{
    m_lists.clear();
    m_lists.shrink_to_fit();
}

// Each destination pixel is computed straight from the source, rows first and then the weighted
// sum of rows, without an intermediate image. The source is still being read while the destination
// is written, so the two must not share pixels.
void ZUVIResampleBlock(const CZUVIRowWalker& source, POINT sourceOffset, const CZUVIRowWalker& destination,
                       POINT destinationOffset, const CZUVIZoomKernel& widthKernel, const CZUVIZoomKernel& heightKernel)
{
    const int channels = source.bytesPerPixel;
    for (unsigned int y = 0; y < heightKernel.GetCount(); ++y)
    {
        BYTE* target =
            destination.Row(int(y) + destinationOffset.y) + (destinationOffset.x) * destination.bytesPerPixel;
        for (unsigned int x = 0; x < widthKernel.GetCount(); ++x, target += destination.bytesPerPixel)
        {
            // Room for four channels, so the source may have at most four bytes per pixel.
            double values[4] = {};
            for (const auto& vertical : heightKernel[y])
            {
                const BYTE* row = source.Row(vertical.sourceIndex + sourceOffset.y);
                double line[4] = {};
                for (const auto& horizontal : widthKernel[x])
                {
                    const BYTE* pixel = row + (horizontal.sourceIndex + sourceOffset.x) * channels;
                    for (int c = 0; c < channels; ++c)
                        line[c] += horizontal.weight * pixel[c];
                }
                for (int c = 0; c < channels; ++c)
                    values[c] += vertical.weight * line[c];
            }
            // Filters with negative weights, such as Lanczos, can overshoot at sharp edges, and a
            // bare cast to BYTE would not limit the value.
            for (int c = 0; c < channels; ++c)
                target[c] = BYTE(std::clamp(values[c], 0.0, 255.0));
            // Rounding and clamping per channel can leave a colour above its alpha, which
            // premultiplied pixels do not allow.
            if (channels == 4)
                ClampColorsToAlpha(target, target[3]);
        }
    }
}
