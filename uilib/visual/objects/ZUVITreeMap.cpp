/*
 * Lays out a tree of valued items as nested rectangles, paints them and turns mouse input into
 * item clicks. Changes mostly just mark the map dirty; the next OnDraw passes its rectangle to the
 * root group and runs RecalcLayout, which sorts, recolours, sums and places children from the top
 * down. Drawing then walks the same tree, but the items put fills, labels and separators into a
 * queue that the map empties at the end, grouped by brush. Items reach the map through their
 * topmost group, and without a map they draw directly. Hit testing reads the rectangles left by
 * the last layout, so it depends on a drawing having taken place.
 */
#include "uilib/visual/objects/ZUVITreeMap.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>

// AddChild tells groups from leaves with DYNAMIC_DOWNCAST, which relies on this runtime class
// information.
IMPLEMENT_DYNAMIC(CZUVIBaseTreeMapNode, CObject)
IMPLEMENT_DYNAMIC(CZUVITreeMapNode, CZUVIBaseTreeMapNode)
IMPLEMENT_DYNAMIC(CZUVITreeMapGroup, CZUVIBaseTreeMapNode)
IMPLEMENT_DYNAMIC(CZUVITreeMap, CZUVIBaseVisualObject)

namespace treemap
{
// A rectangle without area, inverted ones included (a hidden group's all-zero rectangle shrunk by
// its margins is one).
bool HasNoArea(const CZUVIRect& rect)
{
    // The comparisons are negated so that a NaN width or height, which fails every comparison,
    // also counts as no area.
    return !(rect.Width() > 0.) || !(rect.Height() > 0.);
}

// Rectangles that only share an edge meet too, so an item bordering on the clip is still drawn.
bool Meets(const CZUVIRect& rect, const CZUVIRect& clip)
{
    return std::max(rect.left, clip.left) <= std::min(rect.right, clip.right) &&
           std::max(rect.top, clip.top) <= std::min(rect.bottom, clip.bottom);
}

// A value counts up to a bound that the most leaves a map may hold cannot add past a double's range:
// a sum at infinity would make every rectangle of the group NaN.
constexpr double kMaxValue = 1e300;

// Negative values and NaN become 0, since neither is greater than 0, and anything above the bound
// is cut to it.
double Positive(double value)
{
    return value > 0. ? std::min(value, kMaxValue) : 0.;
}

// Values as the order compares them: a NaN below everything, so that sorting stays well ordered.
double OrderKey(const CZUVIBaseTreeMapNode* pItem)
{
    return std::isnan(pItem->GetValue()) ? -HUGE_VAL : pItem->GetValue();
}
}  // namespace treemap

// --- any item ------------------------------------------------------------------------------------

CZUVITreeMap* CZUVIBaseTreeMapNode::GetTreeMap() const
{
    // Only a map's root has m_pOwner set, so the walk has to reach the top; a subtree not yet
    // added to a map ends at a null owner.
    const CZUVIBaseTreeMapNode* pTop = this;
    while (pTop->m_pParent != nullptr)
        pTop = pTop->m_pParent;
    return pTop->m_pOwner;
}

void CZUVIBaseTreeMapNode::SetFillBrush(const CZUVIBrush& brush)
{
    m_brFill = brush;
    // The stamp lasts until the next add: set at a count of 3, it protects the fill while the
    // group's count is 3 and no longer at 4. Without a parent it is -1, which no count equals, so
    // a fill set before the item is added can be recoloured.
    m_nFillSetAt = m_pParent != nullptr ? m_pParent->m_nAdds : -1;
}

CZUVIBaseTreeMapNode* CZUVIBaseTreeMapNode::HitTest(const CZUVIPoint& pt)
{
    return m_rect.PtInRect(pt) ? this : nullptr;
}

void CZUVIBaseTreeMapNode::DrawLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                     CZUVIBrush& brush, CZUVITextFormat& format) const
{
    // A wrapping or ellipsis format deals with text that does not fit by itself.
    if (!format.IsWordWrap() && !format.IsEndEllipsis())
    {
        const CZUVISize size = pGM->GetTextSize(text, format);
        if (!(size.cx > 0.) || !(size.cy > 0.) || size.cx > rect.Width() || size.cy > rect.Height())
            return;
    }
    // This brush dies with the call while a queued label keeps only pointers, so with a map the
    // shadow goes through SharedFill, which answers a plain colour with a brush the map holds.
    CZUVIBrush black(CZUVIColor(0., 0., 0., 1.));
    CZUVITreeMap* pMap = GetTreeMap();
    if (pMap != nullptr)
        pMap->QueueLabel(pGM, text, rect, format, brush, pMap->SharedFill(black));
    else
        CZUVITreeMap::DrawLabelNow(pGM, {text, rect, &format, &brush, &black});
}

// --- leaf ----------------------------------------------------------------------------------------

void CZUVITreeMapNode::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, CZUVIBrush& brLine)
{
    if (treemap::HasNoArea(m_rect) || !treemap::Meets(m_rect, rectClip))
        return;
    CZUVITreeMap* pMap = GetTreeMap();
    if (pMap != nullptr)
        pMap->QueueFill(pGM, m_rect, pMap->SharedFill(m_brFill));
    else
        pGM->FillRectangle(m_rect, m_brFill);
    // Label format, text brush and line height are the parent group's, so a leaf without a group
    // is just a filled rectangle.
    if (m_pParent == nullptr)
        return;
    // A format that lays out no line (no font found) shows no label, however tall the item.
    if (!m_strLabel.IsEmpty() && m_pParent->m_dblLineHeight > 0. && m_rect.Height() >= m_pParent->m_dblLineHeight)
        DrawLabel(pGM, m_strLabel, m_rect, m_pParent->m_brCaptionText, m_pParent->m_CaptionFormat);
    // Separators on the top and left sides only: one on the bottom or right side would fall on the
    // next item, whose fill and own separator cover it.
    const auto separate = [&](const CZUVIPoint& from, const CZUVIPoint& to)
    {
        if (pMap != nullptr)
            pMap->QueueSeparator(pGM, from, to, brLine);
        else
            pGM->DrawLine(from, to, brLine, 1.);
    };
    const CZUVIRect& parent = m_pParent->GetRect();
    const CZUVIRect& r = m_rect;
    // Exact comparison works because the layout copies the outer edges to the children unchanged.
    // Below a caption band the children start lower than the group's top, so the first row gets a
    // separator there too.
    if (r.top != parent.top)
        separate(CZUVIPoint(r.left, r.top), CZUVIPoint(r.right + 1., r.top));
    if (r.left != parent.left)
        separate(CZUVIPoint(r.left, r.top), CZUVIPoint(r.left, r.bottom + 1.));
}

// --- group ---------------------------------------------------------------------------------------

CZUVITreeMapGroup::CZUVITreeMapGroup(const CZUVIBrush& brFill, const CString& label, const CZUVIColor& clrText,
                                     const CZUVITextFormat* pTextFormat, int data)
    : CZUVIBaseTreeMapNode(0., label, data), m_brCaptionText(clrText, 1.), m_brCaption(brFill.GetColor(), 1.)
{
    // Assigned directly and not through SetFillBrush, so there is no stamp: a parent that does not
    // keep its children's colours may replace this fill. The caption colour was taken from the
    // argument and does not follow such a change.
    m_brFill = brFill;
    m_brCaption.MakeDarker(.1);
    if (pTextFormat != nullptr)
    {
        // A format given by the caller is used as it is, without the alignment set below.
        m_CaptionFormat = *pTextFormat;
        return;
    }
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
        m_CaptionFormat.CreateFromLogFont(logFont);
    m_CaptionFormat.SetTextAlignment(2);
    m_CaptionFormat.SetTextVerticalAlignment(2);
}

// The group owns its children, and those still waiting in m_arAdded are not in m_arChildren yet,
// so both lists have to be deleted.
CZUVITreeMapGroup::~CZUVITreeMapGroup()
{
    for (CZUVIBaseTreeMapNode* pChild : m_arChildren)
        delete pChild;
    for (CZUVIBaseTreeMapNode* pChild : m_arAdded)
        delete pChild;
}

// Const with mutable lists, so that readers such as GetChild can bring the order up to date. Code
// that walks m_arChildren must call this first or it misses the waiting items.
void CZUVITreeMapGroup::MergeAdded() const
{
    if (m_arAdded.empty())
        return;
    // The order one insert after the other gives: descending, and of equal values the later
    // first, which a stable sort of the reversed additions keeps, and a merge that takes them
    // before the equal children already placed. The sort compares keys read once: items come
    // from all over the heap, and reading each one's value at every comparison misses the cache
    // log n times an item.
    struct Keyed
    {
        double key;
        CZUVIBaseTreeMapNode* pItem;
    };
    std::vector<Keyed> added;
    added.reserve(m_arAdded.size());
    for (auto it = m_arAdded.rbegin(); it != m_arAdded.rend(); ++it)
        added.push_back({treemap::OrderKey(*it), *it});
    std::stable_sort(added.begin(), added.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<CZUVIBaseTreeMapNode*> merged;
    merged.reserve(m_arChildren.size() + added.size());
    auto next = added.begin();
    for (CZUVIBaseTreeMapNode* pChild : m_arChildren)
    {
        const double key = treemap::OrderKey(pChild);
        // With 9 and 5 in place and 5 then 7 added, the additions are sorted as 7, 5. The 9 goes
        // first, then 7 and the new 5, because the old 5 is not greater than either, then the old
        // 5.
        for (; next != added.end() && !(key > next->key); ++next)
            merged.push_back(next->pItem);
        merged.push_back(pChild);
    }
    for (; next != added.end(); ++next)
        merged.push_back(next->pItem);
    m_arChildren.swap(merged);
    m_arAdded.clear();
}

CZUVIBaseTreeMapNode* CZUVITreeMapGroup::GetChild(int index) const
{
    MergeAdded();
    // An index out of range, a negative one included, makes at() throw.
    return m_arChildren.at(size_t(index));
}

int CZUVITreeMapGroup::GetDepth() const
{
    int depth = 0;
    for (const CZUVITreeMapGroup* p = m_pParent; p != nullptr; p = p->m_pParent)
        ++depth;
    return depth;
}

// Appends the item without sorting and updates the group's value, height and add count. Sorting,
// colours and places are left to later calls.
BOOL CZUVITreeMapGroup::AddChild(CZUVIBaseTreeMapNode* pItem)
{
    if (pItem == nullptr || pItem->m_pParent != nullptr || pItem->m_pOwner != nullptr)
        return FALSE;
    // An item without a parent can still be the top of the chain this group hangs in; adding it
    // would close a loop that the walks to the top never leave.
    for (const CZUVITreeMapGroup* p = this; p != nullptr; p = p->m_pParent)
    {
        if (p == pItem)
            return FALSE;
    }
    auto* pGroup = DYNAMIC_DOWNCAST(CZUVITreeMapGroup, pItem);
    // The added group may bring a subtree, so its own height counts. Under a group at depth 254,
    // one of height 0 lands at 255 and is taken, while one of height 1 would reach 256 and is
    // refused.
    if (pGroup != nullptr && GetDepth() + 1 + pGroup->m_nHeight >= MaxDepth)
    {
        // The only refusal that deletes the item: after FALSE the caller cannot use the pointer
        // without knowing which check failed.
        delete pItem;
        return FALSE;
    }
    const double value = pItem->m_dblValue;
    m_arAdded.push_back(pItem);
    pItem->m_pParent = this;
    m_dblValue += treemap::Positive(value);
    if (pGroup != nullptr)
    {
        int height = pGroup->m_nHeight + 1;
        // Raises the height of the groups above until one is already tall enough; from there up
        // nothing changes, as heights further up already cover it.
        for (CZUVITreeMapGroup* p = this; p != nullptr && p->m_nHeight < height; p = p->m_pParent, ++height)
            p->m_nHeight = height;
    }
    m_bRecolor = TRUE;
    // The new count makes the fill stamps of the earlier children stale, so the next Recolor
    // covers them as well.
    ++m_nAdds;
    return TRUE;
}

void CZUVITreeMapGroup::SetMargins(double horz, double vert)
{
    // Clamping also keeps a margin of -1 from being stored, which would read as "not set".
    m_dblMarginHorz = std::max(horz, 0.);
    m_dblMarginVert = std::max(vert, 0.);
}

void CZUVITreeMapGroup::Recolor()
{
    const double count = double(m_arChildren.size());
    for (size_t j = 0; j < m_arChildren.size(); ++j)
    {
        CZUVIBaseTreeMapNode* pChild = m_arChildren[j];
        // A fill set by the caller since the last add stays.
        if (pChild->m_nFillSetAt == m_nAdds)
            continue;
        // Lightened in place: a brush made for each child and copied over cost more than the
        // lightening itself.
        pChild->m_brFill = m_brFill;
        // Four children are lightened by 0, .2, .4 and .6; the amount stays below .8 whatever
        // their number. A child with a kept fill still uses up its step.
        if (j > 0)
            pChild->m_brFill.MakeLighter(double(j) * .8 / count);
    }
}

CZUVISize CZUVITreeMapGroup::GetEffectiveMargins() const
{
    for (const CZUVIBaseTreeMapNode* p = this; p != nullptr; p = p->m_pParent)
    {
        // One margin that is set is enough to stop the search; Positive then turns the other, if
        // still -1, into 0.
        if (p->m_dblMarginHorz != -1. || p->m_dblMarginVert != -1.)
            return CZUVISize(treemap::Positive(p->m_dblMarginHorz), treemap::Positive(p->m_dblMarginVert));
    }
    return CZUVISize();
}

// On a small rectangle the margins can turn it inside out. That is left as it is: layout, drawing
// and hit testing all check HasNoArea first.
void CZUVITreeMapGroup::SetRect(const CZUVIRect& rect)
{
    const CZUVISize margins = GetEffectiveMargins();
    m_rect =
        CZUVIRect(rect.left + margins.cx, rect.top + margins.cy, rect.right - margins.cx, rect.bottom - margins.cy);
}

int CZUVITreeMapGroup::GetLayoutType() const
{
    const CZUVITreeMapGroup* pTop = this;
    while (pTop->m_pParent != nullptr)
        pTop = pTop->m_pParent;
    return pTop->m_pOwner != nullptr ? pTop->m_pOwner->GetLayoutType() : 1;
}

// Needs m_rect to be set beforehand. Sorting comes first, because the colour steps, the running
// sums and the placing all go by the children's positions.
void CZUVITreeMapGroup::RecalcLayout(CZUVIGraphicsManager* pGM)
{
    MergeAdded();
    // Leaving here keeps m_bRecolor set, so a group without room now gets its colours at a later
    // layout.
    if (m_arChildren.empty() || treemap::HasNoArea(m_rect))
        return;
    if (m_bRecolor && !m_bKeepChildColors)
        Recolor();
    m_bRecolor = FALSE;
    // One entry more than there are children, with a leading 0: values 5, 3, 2 give 0, 5, 8, 10,
    // and any range's sum is then a single subtraction.
    m_arSums.assign(m_arChildren.size() + 1, 0.);
    for (size_t i = 0; i < m_arChildren.size(); ++i)
        m_arSums[i + 1] = m_arSums[i] + treemap::Positive(m_arChildren[i]->m_dblValue);

    m_dblLineHeight = pGM->GetTextSize(L"0", m_CaptionFormat).cy;
    CZUVIRect content = m_rect;
    m_rectCaption = CZUVIRect();
    if (!m_strLabel.IsEmpty())
    {
        // The band is the label's height plus 10. If it is taller than the group, the content is
        // inverted and the children come out without area.
        m_rectCaption = m_rect;
        m_rectCaption.bottom = m_rect.top + pGM->GetTextSize(m_strLabel, m_CaptionFormat).cy + 10.;
        content.top = m_rectCaption.bottom;
    }
    const int last = GetChildCount() - 1;
    // Slicing changes direction with depth: the root's children stand side by side, their children
    // are stacked, and so on.
    if (GetLayoutType() == 0)
        SliceLayout(pGM, 0, last, content, GetDepth() % 2 == 0);
    else
        SplitLayout(pGM, 0, last, content);
}

double CZUVITreeMapGroup::SumValues(int first, int last) const
{
    // With sums 0, 5, 8, 10, children 1 to 2 give 10 - 5 = 5. The sums are those of the last
    // RecalcLayout.
    return last < first ? 0. : m_arSums[size_t(last) + 1] - m_arSums[size_t(first)];
}

// Gives the children strips in order, sized by their share of the range's sum: values 5, 3, 2
// across a width of 100 get 50, 30 and 20.
void CZUVITreeMapGroup::SliceLayout(CZUVIGraphicsManager* pGM, int first, int last, const CZUVIRect& rect,
                                    BOOL bSideBySide)
{
    const double total = SumValues(first, last);
    double x = rect.left;
    double y = rect.top;
    for (int i = first; i <= last; ++i)
    {
        CZUVIBaseTreeMapNode* pChild = m_arChildren[size_t(i)];
        const double value = treemap::Positive(pChild->m_dblValue);
        if (!(value > 0.))
        {
            // Clears the place of an earlier layout, so that the hidden child is neither drawn nor
            // hit there.
            pChild->SetRect(CZUVIRect());
            continue;
        }
        CZUVIRect part = rect;
        if (bSideBySide)
        {
            part.left = x;
            part.right = x + rect.Width() / total * value;
            x = part.right;
        }
        else
        {
            part.top = y;
            part.bottom = y + rect.Height() / total * value;
            y = part.bottom;
        }
        // The rectangle comes first: a group's RecalcLayout divides the m_rect it already has.
        pChild->SetRect(part);
        pChild->RecalcLayout(pGM);
    }
}

// Cuts the range in two near half its sum, across the longer side, until two children or fewer are
// left for a slice. Values 5, 3, 2 in 100 by 60: half is 5, reached at child 0, which gets the
// left 50. The rest starts at 51, a gap of 1 left for the separator, and is 49 by 60, so its two
// children are stacked with heights 36 and 24.
void CZUVITreeMapGroup::SplitLayout(CZUVIGraphicsManager* pGM, int first, int last, const CZUVIRect& rect)
{
    struct Range
    {
        int first;
        int last;
        CZUVIRect rect;
    };
    std::vector<Range> pending{{first, last, rect}};
    while (!pending.empty())
    {
        // A copy, because pop_back destroys the entry.
        const Range range = pending.back();
        pending.pop_back();
        const CZUVIRect& r = range.rect;
        const double total = SumValues(range.first, range.last);
        // A range without a positive value is hidden by the slice layout, which divides nothing then.
        if (range.last - range.first < 2 || !(total > 0.))
        {
            SliceLayout(pGM, range.first, range.last, r, r.Width() > r.Height());
            continue;
        }
        // The first child at which the running sum reaches half of the range's sum.
        const double half = m_arSums[size_t(range.first)] + total * .5;
        // The search covers the running sums after children first to last - 1; if none reaches
        // half, it ends at the last child.
        const auto begin = m_arSums.begin() + range.first + 1;
        const auto end = m_arSums.begin() + range.last + 1;
        // Reached only at the last child (a child that grew after the order was fixed), the cut
        // goes before it: the whole range again would never end.
        const int k = std::min(int(std::lower_bound(begin, end, half) - m_arSums.begin()) - 1, range.last - 1);
        const double share = SumValues(range.first, k) / total;
        // An empty head takes no room, so no separator either.
        const double gap = share > 0. ? 1. : 0.;
        CZUVIRect head = r;
        CZUVIRect tail = r;
        if (r.Width() <= r.Height())
        {
            head.bottom = r.top + r.Height() * share;
            tail.top = head.bottom + gap;
        }
        else
        {
            head.right = r.left + r.Width() * share;
            tail.left = head.right + gap;
        }
        // The tail goes in first so that the head comes out first and children are laid out in
        // their order. Strongly falling values may split off one child at a time, which is why
        // this is a loop and not recursion.
        pending.push_back({k + 1, range.last, tail});
        pending.push_back({range.first, k, head});
    }
}

// Draws the caption band and then the children. The group's own fill is not painted: it only
// serves as the base for the children's colours, and the margins show what the map painted behind.
void CZUVITreeMapGroup::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, CZUVIBrush& brLine)
{
    if (treemap::HasNoArea(m_rect) || !treemap::Meets(m_rect, rectClip))
        return;
    MergeAdded();
    if (!m_rectCaption.IsRectEmpty())
    {
        if (CZUVITreeMap* pMap = GetTreeMap(); pMap != nullptr)
            pMap->QueueFill(pGM, m_rectCaption, m_brCaption);
        else
            pGM->FillRectangle(m_rectCaption, m_brCaption);
        DrawLabel(pGM, m_strLabel, m_rectCaption, m_brCaptionText, m_CaptionFormat);
    }
    for (CZUVIBaseTreeMapNode* pChild : m_arChildren)
        pChild->OnDraw(pGM, rectClip, brLine);
}

void CZUVITreeMapGroup::OnScaleRatioChanged(double ratio)
{
    MergeAdded();
    for (CZUVIBaseTreeMapNode* pChild : m_arChildren)
        pChild->OnScaleRatioChanged(ratio);
    m_CaptionFormat.Scale(float(ratio));
}

CZUVIBaseTreeMapNode* CZUVITreeMapGroup::HitTest(const CZUVIPoint& pt)
{
    // The area is checked separately because an edge counts as inside for the hit test, and an
    // empty rectangle should not catch its own corner.
    if (treemap::HasNoArea(m_rect) || !m_rect.PtInRect(pt))
        return nullptr;
    MergeAdded();
    for (CZUVIBaseTreeMapNode* pChild : m_arChildren)
    {
        if (CZUVIBaseTreeMapNode* pHit = pChild->HitTest(pt))
            return pHit;
    }
    // No child is hit, so the point lies on the caption, in a gap or at a margin, and the group
    // itself is the answer.
    return this;
}

// --- the tree map --------------------------------------------------------------------------------

CZUVITreeMap::CZUVITreeMap()
{
    // The owner pointer ends the items' search for their map, and also makes AddChild refuse the
    // root as a child of another group.
    m_Root.m_pOwner = this;
    // Groups without margins of their own inherit these.
    m_Root.SetMargins(1., 1.);
    // Without this the root would recolour its groups from its own fill at the first layout.
    m_Root.SetKeepChildColors(TRUE);
}

BOOL CZUVITreeMap::AddGroup(CZUVITreeMapGroup* pGroup)
{
    const BOOL bAdded = m_Root.AddChild(pGroup);
    SetDirty();
    return bAdded;
}

// Packs the colour and opacity, rounded to bytes, into one key and hands out a single brush for
// it. Red values of .5 and .501 both round to 128 and so share a brush.
CZUVIBrush& CZUVITreeMap::SharedFill(CZUVIBrush& brush)
{
    // A gradient or texture is not described by the key, so such a brush is used itself.
    if (brush.GetGradientType() != 0 || brush.GetGradientStops().GetSize() != 0 || !brush.GetTexture().IsEmpty())
        return brush;
    const CZUVIColor& color = brush.GetColor();
    const auto byte = [](double v) { return ULONGLONG(std::clamp(std::lround(v * 255.), 0L, 255L)); };
    const ULONGLONG key =
        byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24 | byte(brush.GetOpacity()) << 32;
    auto found = m_mapFills.find(key);
    if (found == m_mapFills.end())
    {
        // Built from the key and not from the caller's colour, so the result does not depend on
        // which item asked first.
        const CZUVIColor rounded(double(key & 0xFF) / 255., double(key >> 8 & 0xFF) / 255.,
                                 double(key >> 16 & 0xFF) / 255., double(key >> 24 & 0xFF) / 255.);
        found = m_mapFills.emplace(key, CZUVIBrush(rounded, double(key >> 32 & 0xFF) / 255.)).first;
    }
    // The reference stays valid while further brushes are added, as an unordered_map does not move
    // its elements; clearing the map ends it.
    return found->second;
}

void CZUVITreeMap::QueueFill(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush)
{
    if (m_pQueue == nullptr)
        return pGM->FillRectangle(rect, brush);
    // Keeps the brush's address, so the brush has to live until DrawQueue. Grouping by brush
    // changes the painting order, which would show where rectangles of different brushes overlap.
    auto [found, added] = m_pQueue->fills.try_emplace(&brush);
    if (added)
        m_pQueue->brushes.push_back(&brush);
    found->second.push_back(rect);
}

void CZUVITreeMap::QueueSeparator(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                  CZUVIBrush& brush)
{
    if (m_pQueue == nullptr)
        return pGM->DrawLine(from, to, brush, 1.);
    // The queue holds separators for one brush only. A different one, the first of a drawing
    // included, has the waiting work drawn before it is taken over.
    if (m_pQueue->pLine != &brush)
    {
        DrawQueue(pGM);
        m_pQueue->pLine = &brush;
    }
    m_pQueue->separators.push_back(from);
    m_pQueue->separators.push_back(to);
}

void CZUVITreeMap::QueueLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                              CZUVITextFormat& format, CZUVIBrush& brush, CZUVIBrush& shadow)
{
    // Text and rectangle are copied, but the format and both brushes are kept as pointers and must
    // outlive the queue.
    const PaintQueue::Label label{text, rect, &format, &brush, &shadow};
    if (m_pQueue == nullptr)
        return DrawLabelNow(pGM, label);
    m_pQueue->labels.push_back(label);
}

void CZUVITreeMap::DrawLabelNow(CZUVIGraphicsManager* pGM, const PaintQueue::Label& label)
{
    const CZUVIRect& rect = label.rect;
    // The shadow goes first, so that the text covers it.
    pGM->DrawText(label.text, CZUVIRect(rect.left + 1., rect.top + 1., rect.right + 1., rect.bottom + 1.),
                  *label.pFormat, *label.pShadow);
    pGM->DrawText(label.text, rect, *label.pFormat, *label.pBrush);
}

// Draws fills, then labels, then separators, and empties each list so that it can run more than
// once in a drawing. The line brush stays for the separators that follow.
void CZUVITreeMap::DrawQueue(CZUVIGraphicsManager* pGM)
{
    std::vector<CZUVIGraphicsManager::RectangleFill> fills;
    fills.reserve(m_pQueue->brushes.size());
    // The entries point at the rectangle lists inside the queue, so those may be cleared only
    // after FillRectangleSets has returned.
    for (CZUVIBrush* pBrush : m_pQueue->brushes)
        fills.push_back({&m_pQueue->fills[pBrush], pBrush});
    pGM->FillRectangleSets(fills);
    m_pQueue->brushes.clear();
    m_pQueue->fills.clear();
    for (const PaintQueue::Label& label : m_pQueue->labels)
        DrawLabelNow(pGM, label);
    m_pQueue->labels.clear();
    if (m_pQueue->pLine != nullptr && !m_pQueue->separators.empty())
        pGM->DrawLineSegments(m_pQueue->separators, *m_pQueue->pLine, 1.);
    m_pQueue->separators.clear();
}

void CZUVITreeMap::SetLayoutType(int type)
{
    m_nLayoutType = type;
    SetDirty(TRUE, TRUE);
}

void CZUVITreeMap::SetMargin(double horz, double vert)
{
    m_Root.SetMargins(horz, vert);
    m_Root.SetRect(m_rect);
    SetDirty(TRUE, TRUE);
}

void CZUVITreeMap::SetFillBrush(const CZUVIBrush& brush)
{
    m_brFill = brush;
    Redraw();
}

CZUVIBaseTreeMapNode* CZUVITreeMap::HitTestItem(const CZUVIPoint& pt)
{
    CZUVIBaseTreeMapNode* pHit = m_Root.HitTest(pt);
    // The root covers the whole map, so a hit on it means no item was found.
    return pHit != &m_Root ? pHit : nullptr;
}

void CZUVITreeMap::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    // Only the root moves at once; the items keep their old places until the next drawing lays
    // them out.
    m_Root.SetRect(rect);
    SetDirty();
    CZUVIBaseVisualObject::SetRect(rect, bRedraw);
}

void CZUVITreeMap::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    // Layout waits for a drawing because captions and line heights are measured with the graphics
    // manager.
    if (m_bIsDirty)
    {
        // From the rectangle as drawn: a container moves it by its scroll offset for the draw.
        m_Root.SetRect(m_rect);
        // Dropped before colours can change in the layout. No queue exists at this point, so
        // nothing waiting refers to these brushes.
        m_mapFills.clear();
        m_Root.RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    // Comes after the layout, so a pass without the static flag still brings the places up to
    // date.
    if (!(drawFlags & VISUAL_DRAW_STATIC) || m_Root.GetChildCount() == 0)
        return;
    pGM->FillRectangle(m_rect, m_brFill);
    // Dropped however the drawing ends, so that no later drawing waits on it.
    struct QueueScope
    {
        std::unique_ptr<PaintQueue>& pQueue;
        ~QueueScope() { pQueue.reset(); }
    } scope{m_pQueue};
    m_pQueue = std::make_unique<PaintQueue>();
    // An empty clip means the whole map. The map's own fill is also the line brush, so separators
    // look like the background showing through.
    m_Root.OnDraw(pGM, rectClip.IsRectEmpty() ? m_rect : rectClip, m_brFill);
    DrawQueue(pGM);
}

BOOL CZUVITreeMap::OnMouseDown(int button, const CZUVIPoint& pt)
{
    if (button == 0)
        m_pPressed = HitTestItem(pt);
    return FALSE;
}

void CZUVITreeMap::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (button != 0)
        return;
    // A click needs press and release on the same item. Both being null also compares equal, and
    // then nothing is fired.
    CZUVIBaseTreeMapNode* pClicked = HitTestItem(pt) == m_pPressed ? m_pPressed : nullptr;
    m_pPressed = nullptr;
    // Last: the window that handles the click may change or delete the tree map.
    if (pClicked != nullptr)
        FireClickEvent(pClicked);
}

void CZUVITreeMap::OnMouseLeave()
{
    // A release after the mouse has left no longer counts as a click.
    m_pPressed = nullptr;
}

void CZUVITreeMap::OnCancelMode()
{
    m_pPressed = nullptr;
}

BOOL CZUVITreeMap::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString&)
{
    const CZUVIBaseTreeMapNode* pItem = HitTestItem(pt);
    if (pItem == nullptr)
        return FALSE;
    // A group shows the sum of its children, with six decimals: a group "A" worth 8 reads "A:
    // 8.000000".
    text.Format(L"%s: %f", LPCTSTR(pItem->GetLabel()), pItem->GetValue());
    return TRUE;
}

void CZUVITreeMap::OnScaleRatioChanged(const CZUVISize&)
{
    // The captions follow the vertical ratio. Band heights come from the text size, so the layout
    // has to be redone.
    m_Root.OnScaleRatioChanged(m_sizeScaleRatio.cy);
    SetDirty();
}

void CZUVITreeMap::FireClickEvent(CZUVIBaseTreeMapNode* pItem)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return;
    CWnd* pParent = GetNotifyParent(pOwner);
    // SendMessage returns only when the window has handled the click, and nothing of the item or
    // the map is used after it.
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
        pParent->SendMessage(RUVO_ON_CLICK_TREEMAP_NODE, WPARAM(m_nID), reinterpret_cast<LPARAM>(pItem));
}
