#pragma once
// Resampling weights for one dimension of an image: for every destination index, the source
// indices that contribute to it and their weights.

#include <windows.h>

#include <vector>

class CZUVIRowWalker;

class CZUVIZoomKernel
{
public:
    enum Filter
    {
        Box,
        Triangle,
        Hermite,
        Bell,
        BSpline,
        Lanczos3,
        Mitchell,
        FilterCount
    };

    struct Contribution
    {
        int sourceIndex;
        double weight;
    };
    using ContributionList = std::vector<Contribution>;

    CZUVIZoomKernel() = default;
    virtual ~CZUVIZoomKernel() = default;

    // Builds the weights for resampling a run of sourceLength pixels to destinationLength pixels.
    // Positions outside 0..extent-1 are mirrored back inside. Non-positive lengths (or an unknown
    // filter) leave the previous weights in place.
    void Create(int sourceLength, int destinationLength, int sourceOffset, int extent, int filter);
    void Free();

    unsigned int GetCount() const { return static_cast<unsigned int>(m_lists.size()); }
    const ContributionList& operator[](unsigned int index) const { return m_lists[index]; }

private:
    std::vector<ContributionList> m_lists;
};

// Resamples a block of pixels (3 or 4 bytes each) from a source to a destination through a
// width kernel and a height kernel. Rows are addressed through walkers attached to both bitmaps;
// the offsets move the block inside each of them.
void ZUVIResampleBlock(const CZUVIRowWalker& source, POINT sourceOffset, const CZUVIRowWalker& destination,
                       POINT destinationOffset, const CZUVIZoomKernel& widthKernel,
                       const CZUVIZoomKernel& heightKernel);
