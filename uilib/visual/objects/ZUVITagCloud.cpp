/*
 * Lays out weighted words in wrapped lines, draws them, and turns mouse and keyboard input into
 * click messages. Added words wait at the tail of the owning list until GetDisplayOrder merges
 * them into a cached display order, which layout, drawing, hit testing and keyboard movement
 * share. Changes that affect the layout mark the cloud dirty; the next draw then re-sorts if
 * needed, turns values into indexes on a ladder of font sizes, measures the words and stores their
 * rectangles. Painting and hit testing work from those stored rectangles. The hot, pressed and
 * focused pointers refer to words the cloud owns, so they must be cleared whenever the words are
 * deleted.
 */
#include "uilib/visual/objects/ZUVITagCloud.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

IMPLEMENT_DYNAMIC(CZUVITagCloudElement, CObject)
IMPLEMENT_DYNAMIC(CZUVITagCloud, CZUVIBaseVisualObject)

namespace tagcloud
{
// Values as the sort compares them: a NaN below everything, so that sorting stays well ordered.
double SortKey(double value)
{
    // NaN compares false with everything, itself included, which would break the strict ordering
    // std::sort requires. As negative infinity it ties with a real negative infinity, and the tie
    // rules of the sort apply.
    return std::isnan(value) ? -HUGE_VAL : value;
}

// A popup menu of the library has the mouse while it is shown.
bool IsMenuActive()
{
    return CZUVIPopupMenu::m_pActivePopupMenu != nullptr;
}

// The index of a value on a ladder of n steps of d from the minimum, always on the ladder.
int LadderIndex(double value, double minimum, double d, int n)
{
    // With a minimum of 0, a step of 2 and 5 rungs, the value 5 gives ratio 2.5 and index 2, while
    // the maximum 10 gives ratio 5 and is held at index 4. A zero step means that all values are
    // equal; ratio 1 then puts them on the second rung, or on the sole one of a one-rung ladder.
    const double ratio = d == 0. ? 1. : (value - minimum) / d;
    // Written as a negation so that a NaN ratio also ends here, before the conversion to int,
    // which is undefined for NaN.
    if (!(ratio > 0.))
        return 0;
    // Compared as doubles before converting, so a huge or infinite ratio never reaches the int
    // conversion. Needs n of at least 1.
    return ratio >= double(n - 1) ? n - 1 : int(ratio);
}
}  // namespace tagcloud

// --- a word --------------------------------------------------------------------------------------

CZUVITagCloudElement::CZUVITagCloudElement(const CString& text, double value, const CZUVIColor& clrText,
                                           const CZUVIBrush& brBackground, const CZUVIColor& clrBorder)
    : m_dblValue(value), m_strText(text), m_clrText(clrText), m_clrBorder(clrBorder)
{
    if (!(brBackground == CZUVIBrush::None()))
        m_pBackground = std::make_unique<CZUVIBrush>(brBackground);
}

const CZUVIBrush& CZUVITagCloudElement::GetBackgroundBrush() const
{
    // The reference may be to the word's own brush, so it must not be kept beyond the life of the
    // word.
    return m_pBackground != nullptr ? *m_pBackground : CZUVIBrush::None();
}

BOOL CZUVITagCloudElement::IsFocused() const
{
    // Focus is stored once, in the cloud, so moving it needs no update of the words. A word that
    // was not added to a cloud has no owner and is never focused.
    return m_pOwner != nullptr && m_pOwner->GetFocusedWord() == this;
}

void CZUVITagCloudElement::OnDraw(CZUVITagCloud* pCloud, CZUVIGraphicsManager* pGM, CZUVITextFormat& format,
                                  BOOL bPressed, BOOL bHot)
{
    // An empty rectangle marks a word the layout could not place.
    if (m_rect.IsRectEmpty() || m_strText.IsEmpty())
        return;
    const double marginHorz = pCloud->GetHorzMarginInUse();
    const double marginVert = pCloud->GetVertMarginInUse();
    const BOOL bBorder = !m_clrBorder.IsEmpty();
    CZUVIRect back = m_rect;
    const BOOL bBackground = m_pBackground != nullptr && !m_pBackground->IsEmpty();
    if (bBackground || bBorder)
    {
        const double middle = (m_rect.top + m_rect.bottom) / 2.;
        const double band = (m_dblTextHeight + marginVert) / 2.;
        back = CZUVIRect(m_rect.left + marginHorz / 2., middle - band, m_rect.right - marginHorz / 2., middle + band);
        if (bBackground)
            pGM->FillRectangle(back, *m_pBackground);
    }
    // The text's measure is all its room: a pixel of slack away from where it is aligned keeps a
    // renderer that rounds the box down from dropping the last letter.
    const int alignment = format.GetTextAlignment();
    // Alignment 0 widens the box on the right, 1 on the left, and other values on both sides, so
    // the edge or centre the text is aligned to stays where it was.
    const CZUVIRect rectText(m_rect.left + marginHorz - (alignment != 0 ? 1. : 0.), m_rect.top + marginVert,
                             m_rect.right - marginHorz + (alignment != 1 ? 1. : 0.), m_rect.bottom - marginVert);
    const BOOL bHighlighted = bPressed || bHot || IsFocused();
    // The word's own colour wins; an empty one falls back to the cloud's colour for the same
    // state.
    CZUVIColor color = bHighlighted ? m_clrHighlighted : m_clrText;
    if (color.IsEmpty())
        color = bHighlighted ? pCloud->GetHighlightedTextColor() : pCloud->GetTextColor();
    CZUVIBrush brText(color, 1.);
    if (pCloud->IsUnderlineHot() && bHot)
    {
        // The format passed in is the ladder's, shared by all words of this weight, so the
        // underline is changed on a copy. It is toggled rather than set: a word that is already
        // underlined loses its line while hot and still stands out.
        CZUVITextFormat underlined(format);
        underlined.SetUnderline(!format.IsUnderline());
        pGM->DrawText(m_strText, rectText, underlined, brText);
    }
    else
    {
        pGM->DrawText(m_strText, rectText, format, brText);
    }
    if (bBorder)
    {
        CZUVIBrush brBorder(m_clrBorder, 1.);
        pGM->DrawRectangle(back, brBorder, 1.);
    }
}

// --- the cloud: words and settings ---------------------------------------------------------------

CZUVITagCloud::CZUVITagCloud()
{
    m_bIsInteractive = TRUE;
    LOGFONTW logFont{};
    // Without a usable regular font the text format keeps its default-constructed state, and the
    // ladder is built from that.
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
    {
        // Multiplying keeps the sign of the height, which in a LOGFONT tells character height
        // (negative) from cell height (positive).
        logFont.lfHeight *= 2;
        m_TextFormat.CreateFromLogFont(logFont);
    }
    m_TextFormat.SetTextAlignment(2);
    m_TextFormat.SetTextVerticalAlignment(2);
    // Comes last because the rungs copy the size and both alignments of the base format.
    BuildLadder();
}

CZUVITagCloud::~CZUVITagCloud()
{
    RemoveAll();
}

void CZUVITagCloud::Add(CZUVITagCloudElement* pWord)
{
    // Holds the word until the list has taken it, so a push_back that throws still deletes it. The
    // same pointer must not be added twice, since RemoveAll deletes every entry.
    std::unique_ptr<CZUVITagCloudElement> pOwned(pWord);
    if (pOwned == nullptr)
        return;
    pWord->m_pOwner = this;
    // It joins the display order when that is next read.
    m_arWords.push_back(pWord);
    pOwned.release();
    // Its key read while the word is at hand; a key that could not be kept is read again later.
    m_arAddedKeys.push_back(tagcloud::SortKey(pWord->m_dblValue));
    // std::min and std::max keep their first argument when the second is NaN, so such a value
    // leaves the range as it was.
    m_dblMinValue = std::min(m_dblMinValue, pWord->m_dblValue);
    m_dblMaxValue = std::max(m_dblMaxValue, pWord->m_dblValue);
    SetDirty();
    m_bWeightsNeeded = TRUE;
}

void CZUVITagCloud::RemoveAll()
{
    for (CZUVITagCloudElement* pWord : m_arWords)
        delete pWord;
    m_arWords.clear();
    m_arDisplay.clear();
    m_arAddedKeys.clear();
    // These starting values also tell CalcWeights that the range has not been established by Add.
    m_dblMinValue = DBL_MAX;
    m_dblMaxValue = DBL_MIN;
    // All three would otherwise point at deleted words.
    m_pHot = m_pPressed = m_pFocused = nullptr;
    SetDirty();
}

CZUVITagCloudElement* CZUVITagCloud::GetAt(int position) const
{
    const std::vector<CZUVITagCloudElement*>& display = GetDisplayOrder();
    return position >= 1 && position <= int(display.size()) ? display[size_t(position) - 1] : nullptr;
}

CZUVITagCloudElement* CZUVITagCloud::HitTestWord(const CZUVIPoint& pt) const
{
    for (CZUVITagCloudElement* pWord : GetDisplayOrder())
    {
        // An unplaced word has an all-zero rectangle, and since edges count as inside, without the
        // first test it could be hit at the point 0,0.
        if (!pWord->m_rect.IsRectEmpty() && pWord->m_rect.PtInRect(pt))
            return pWord;
    }
    return nullptr;
}

void CZUVITagCloud::SetSortOrder(int order)
{
    if (order == m_nSortOrder)
        return;
    m_nSortOrder = order;
    // The order is rebuilt by the next layout, not here. Until then GetDisplayOrder keeps the old
    // order, so input still matches the words as they were last laid out.
    m_bResortNeeded = TRUE;
    SetDirty();
}

void CZUVITagCloud::SetSortDescending(BOOL bDescending)
{
    if (bDescending == m_bSortDescending)
        return;
    m_bSortDescending = bDescending;
    m_bResortNeeded = TRUE;
    SetDirty();
}

void CZUVITagCloud::SetMaxWeight(UINT weight)
{
    // The limit bounds the number of formats built and keeps the later conversion to int in range.
    // A weight of 0 is accepted: it gives an empty ladder, every word gets weight -1, and none is
    // drawn.
    m_nMaxWeight = std::min(weight, MaxWeightLimit);
    BuildLadder();
    // Weights are indexes into the ladder, so a new length makes the old ones stale. The other
    // setters that rebuild the ladder keep its length and need no new weights.
    m_bWeightsNeeded = TRUE;
}

void CZUVITagCloud::SetFontSizeStep(double step)
{
    m_dblFontSizeStep = step;
    BuildLadder();
}

void CZUVITagCloud::SetTextFormat(const CZUVITextFormat& format)
{
    m_TextFormat = format;
    BuildLadder();
}

void CZUVITagCloud::SetHorzMargin(double margin)
{
    m_dblMarginHorz = m_dblMarginHorzSet = margin;
    SetDirty();
}

void CZUVITagCloud::SetVertMargin(double margin)
{
    m_dblMarginVert = m_dblMarginVertSet = margin;
    SetDirty();
}

void CZUVITagCloud::SetFillBrush(const CZUVIBrush& brush)
{
    m_brFill = brush;
    // Colours and brushes do not change any measure, so a repaint is enough and the layout stays
    // valid.
    Redraw();
}

void CZUVITagCloud::SetTextColor(const CZUVIColor& color)
{
    m_clrText = color;
    Redraw();
}

void CZUVITagCloud::BuildLadder()
{
    m_arLadder.clear();
    const int n = int(m_nMaxWeight);
    if (n >= 1)
    {
        const double base = m_TextFormat.GetFontSize();
        double step = m_dblFontSizeStep;
        // A base size of 20 with 5 rungs and no step set gives a step of 4 and the sizes 12, 16,
        // 20, 24 and 28.
        if (step == 0.)
            step = base / n;
        else if (base < 0.)
            step = -step;
        const CString& locale = m_TextFormat.GetFontLocale();
        m_arLadder.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
        {
            // The base size sits at index n / 2: the middle of an odd ladder, just above the
            // middle of an even one.
            CZUVITextFormat format(m_TextFormat.GetFontFamily(), float((i - n / 2) * step + base),
                                   m_TextFormat.GetFontWeight(), m_TextFormat.GetFontStyle(),
                                   locale.IsEmpty() ? nullptr : LPCTSTR(locale));
            format.SetTextAlignment(m_TextFormat.GetTextAlignment());
            format.SetTextVerticalAlignment(m_TextFormat.GetTextVerticalAlignment());
            format.SetUnderline(m_TextFormat.IsUnderline());
            format.SetStrikethrough(m_TextFormat.IsStrikethrough());
            m_arLadder.push_back(format);
        }
    }
    SetDirty();
}

// --- sorting and layout --------------------------------------------------------------------------

BOOL CZUVITagCloud::IsGreater(const CZUVITagCloudElement& word, const CZUVITagCloudElement& other) const
{
    // Equal words, and any two words in insertion order, are not greater either way round; callers
    // settle such ties themselves.
    if (m_nSortOrder == 1)
        return word.m_strText.CompareNoCase(other.m_strText) > 0;
    if (m_nSortOrder == 2)
        return tagcloud::SortKey(word.m_dblValue) > tagcloud::SortKey(other.m_dblValue);
    return FALSE;
}

void CZUVITagCloud::CollectAddedKeys() const
{
    const size_t placed = m_arDisplay.size();
    // The keys run parallel to the unplaced tail of m_arWords. A differing count shows that one is
    // missing, but not which, so the whole tail is read again.
    if (m_arAddedKeys.size() == m_arWords.size() - placed)
        return;
    m_arAddedKeys.clear();
    m_arAddedKeys.reserve(m_arWords.size() - placed);
    for (size_t i = placed; i < m_arWords.size(); ++i)
        m_arAddedKeys.push_back(tagcloud::SortKey(m_arWords[i]->m_dblValue));
}

const std::vector<CZUVITagCloudElement*>& CZUVITagCloud::GetDisplayOrder() const
{
    // The display order holds exactly the first words of m_arWords, in sorted sequence, so its
    // size alone tells where the unplaced ones begin. This works because words are appended at the
    // end and removed all at once.
    const size_t placed = m_arDisplay.size();
    if (placed == m_arWords.size())
        return m_arDisplay;
    // Unsorted, the new words go last; a pending re-sort rebuilds the order from every word anyway.
    if (m_bResortNeeded || (m_nSortOrder != 1 && m_nSortOrder != 2))
    {
        m_arDisplay.insert(m_arDisplay.end(), m_arWords.begin() + std::ptrdiff_t(placed), m_arWords.end());
        m_arAddedKeys.clear();
        return m_arDisplay;
    }
    // The same order as inserting each word in turn: ascending, a word goes after the ones equal to
    // it, descending before them; the order of addition breaks the ties.
    std::vector<UINT> added(m_arWords.size() - placed);
    std::iota(added.begin(), added.end(), 0u);
    const bool bDescending = m_bSortDescending != FALSE;
    // std::sort is not stable, so ties are settled by index. Adding a=3, b=5, c=3 gives a, c, b
    // ascending and b, c, a descending.
    const auto byTurn = [bDescending](UINT a, UINT b) { return bDescending ? a > b : a < b; };
    if (m_nSortOrder == 2)
    {
        CollectAddedKeys();
        const double* keys = m_arAddedKeys.data();
        std::sort(added.begin(), added.end(),
                  [&](UINT a, UINT b) {
                      return keys[a] != keys[b] ? (bDescending ? keys[a] > keys[b] : keys[a] < keys[b]) : byTurn(a, b);
                  });
    }
    else
    {
        CZUVITagCloudElement* const* words = m_arWords.data() + placed;
        std::sort(added.begin(), added.end(),
                  [&](UINT a, UINT b)
                  {
                      const int order = words[a]->m_strText.CompareNoCase(words[b]->m_strText);
                      return order != 0 ? (bDescending ? order > 0 : order < 0) : byTurn(a, b);
                  });
    }
    m_arAddedKeys.clear();
    // Merged from the back into the order grown in place: of equal words the new one goes last
    // ascending, the placed one descending.
    const auto before = [this](const CZUVITagCloudElement* a, const CZUVITagCloudElement* b)
    { return m_bSortDescending ? IsGreater(*a, *b) : IsGreater(*b, *a); };
    // Growing first leaves the free slots at the end. The write position equals old + next
    // throughout, so no placed word is overwritten before it has been moved.
    m_arDisplay.resize(m_arWords.size());
    size_t old = placed;
    size_t next = added.size();
    // Ends when the new words run out, as the placed words left over are already in position.
    // Merging 2 and 4' into 1, 4 ascending writes 4', then 4, then 2, and leaves 1 untouched: 1,
    // 2, 4, 4'.
    for (size_t out = m_arDisplay.size(); next > 0;)
    {
        CZUVITagCloudElement* pNew = m_arWords[placed + added[next - 1]];
        const bool bPlacedLast =
            old > 0 && (bDescending ? !before(m_arDisplay[old - 1], pNew) : before(pNew, m_arDisplay[old - 1]));
        m_arDisplay[--out] = bPlacedLast ? m_arDisplay[--old] : pNew;
        if (!bPlacedLast)
            --next;
    }
    return m_arDisplay;
}

void CZUVITagCloud::ResetDisplayOrder()
{
    // Every word is placed again, as though each were added in turn.
    m_arDisplay.clear();
    m_bResortNeeded = FALSE;
}

void CZUVITagCloud::CalcWeights()
{
    m_bWeightsNeeded = FALSE;
    // DBL_MIN is the smallest positive normal double, not the most negative one, so values that
    // are all zero or negative never raise the maximum in Add. For -3 and -1 this scan replaces it
    // with the true range, -3 to -1.
    if ((m_dblMinValue == DBL_MAX || m_dblMaxValue == DBL_MIN) && !m_arWords.empty())
    {
        m_dblMinValue = m_dblMaxValue = m_arWords.front()->m_dblValue;
        for (const CZUVITagCloudElement* pWord : m_arWords)
        {
            m_dblMinValue = std::min(m_dblMinValue, pWord->m_dblValue);
            m_dblMaxValue = std::max(m_dblMaxValue, pWord->m_dblValue);
        }
    }
    const int n = int(m_arLadder.size());
    const double d = n > 0 ? (m_dblMaxValue - m_dblMinValue) / n : 0.;
    // The range is cut into as many equal parts as there are rungs. Without rungs the weight is
    // -1, which layout and drawing skip.
    for (CZUVITagCloudElement* pWord : m_arWords)
        pWord->m_nWeight = n > 0 ? tagcloud::LadderIndex(pWord->m_dblValue, m_dblMinValue, d, n) : -1;
}

void CZUVITagCloud::RecalcLayout(CZUVIGraphicsManager* pGM)
{
    // Must precede the read of the display order below, which merely appends new words while a
    // re-sort is pending.
    if (m_bResortNeeded)
        ResetDisplayOrder();
    if (m_arWords.empty())
        return;
    const std::vector<CZUVITagCloudElement*>& display = GetDisplayOrder();
    // Weights have to be current before measuring, since they select the font each word is
    // measured with.
    if (m_bWeightsNeeded)
        CalcWeights();
    const double x0 = m_rect.left + m_dblMarginHorz;
    const double limit = m_rect.right - m_dblMarginHorz;
    double y = m_rect.top + m_dblMarginVert;
    double x = x0;
    double lineHeight = 0.;
    size_t lineStart = 0;
    // The height of a line is known once its last word is measured, so the rectangles get their
    // common bottom afterwards. Unplaced words must stay empty, because that is how drawing and
    // hit testing recognise them.
    const auto finishLine = [&](size_t end)
    {
        for (size_t i = lineStart; i < end; ++i)
        {
            CZUVIRect& rect = display[i]->m_rect;
            if (!rect.IsRectEmpty())
                rect.bottom = rect.top + lineHeight;
        }
        lineStart = end;
    };
    for (size_t i = 0; i < display.size(); ++i)
    {
        CZUVITagCloudElement* pWord = display[i];
        // Cleared first, so a word skipped below does not keep its place from an earlier layout.
        pWord->m_rect = CZUVIRect();
        // A line that starts this low holds no word even of no height, nor does any line below it,
        // so the rest are left unmeasured: a word's measure is most of its layout.
        if (y + 2. * m_dblMarginVert > m_rect.bottom)
        {
            for (size_t rest = i + 1; rest < display.size(); ++rest)
                display[rest]->m_rect = CZUVIRect();
            break;
        }
        if (pWord->m_nWeight < 0 || pWord->m_nWeight >= int(m_arLadder.size()))
            continue;
        const CZUVISize size = pGM->GetTextSize(pWord->m_strText, m_arLadder[size_t(pWord->m_nWeight)]);
        pWord->m_dblTextHeight = size.cy;
        const double cellWidth = size.cx + 2. * m_dblMarginHorz;
        const double cellHeight = size.cy + 2. * m_dblMarginVert;
        // The first word of a line stays on it however wide it is.
        if (lineHeight > 0. && x + cellWidth > limit)
        {
            finishLine(i);
            y += lineHeight;
            x = x0;
            lineHeight = 0.;
        }
        // A word too tall for the space left gets no rectangle but still takes up its width; a
        // smaller word later on the line may yet fit.
        if (y + cellHeight <= m_rect.bottom)
            pWord->m_rect = CZUVIRect(x, y, x + cellWidth, y + cellHeight);
        lineHeight = std::max(lineHeight, cellHeight);
        x += cellWidth;
    }
    finishLine(display.size());
}

void CZUVITagCloud::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    // Marked before the base call, so that any drawing done from there lays the words out for the
    // new rectangle.
    SetDirty();
    CZUVIBaseVisualObject::SetRect(rect, bRedraw);
}

void CZUVITagCloud::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    // Layout waits until drawing because measuring text needs a graphics manager. It runs whatever
    // the draw flags are, so a pass that paints nothing here still updates the rectangles.
    if (m_bIsDirty)
    {
        RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    if (!(drawFlags & VISUAL_DRAW_DYNAMIC))
        return;
    pGM->FillRectangle(m_rect, m_brFill);
    for (CZUVITagCloudElement* pWord : GetDisplayOrder())
    {
        CZUVIRect overlap;
        if (pWord->m_nWeight < 0 || pWord->m_nWeight >= int(m_arLadder.size()) ||
            !overlap.IntersectRect(pWord->m_rect, rectClip))
            continue;
        pWord->OnDraw(this, pGM, m_arLadder[size_t(pWord->m_nWeight)], pWord == m_pPressed, pWord == m_pHot);
    }
}

void CZUVITagCloud::OnScaleRatioChanged(const CZUVISize&)
{
    m_TextFormat.Scale(float(m_sizeScaleRatio.cy));
    BuildLadder();
    // Computed from the margin as set, not from the one in use, so successive ratio changes do not
    // multiply up.
    m_dblMarginHorz = m_dblMarginHorzSet * m_sizeScaleRatio.cx;
    m_dblMarginVert = m_dblMarginVertSet * m_sizeScaleRatio.cy;
    SetDirty();
}

// --- input ---------------------------------------------------------------------------------------

void CZUVITagCloud::RedrawWord(const CZUVITagCloudElement* pWord)
{
    if (pWord != nullptr)
        RedrawRect(pWord->m_rect);
}

BOOL CZUVITagCloud::OnMouseDown(int button, const CZUVIPoint& pt)
{
    // A press beside the words stores null and so drops any earlier pressed word.
    if (!tagcloud::IsMenuActive() && button == 0)
        m_pPressed = HitTestWord(pt);
    return FALSE;
}

void CZUVITagCloud::OnMouseUp(int button, const CZUVIPoint&)
{
    if (button != 0)
        return;
    // A click needs the release on the word that was pressed, judged by the hot word of the last
    // mouse move rather than by the point passed in. Pressing one word and releasing on another
    // does nothing.
    CZUVITagCloudElement* pClicked = m_pHot != nullptr && m_pHot == m_pPressed ? m_pPressed : nullptr;
    // Cleared before the click is sent, since the handler may delete the words or the cloud. The
    // local pointer carries the word on.
    m_pHot = m_pPressed = nullptr;
    if (pClicked == nullptr)
        return;
    RedrawWord(pClicked);
    // Last: the window that handles the click may change or delete the cloud.
    FireClickEvent(pClicked);
}

void CZUVITagCloud::OnMouseMove(const CZUVIPoint& pt)
{
    if (tagcloud::IsMenuActive())
        return;
    CZUVITagCloudElement* pHot = HitTestWord(pt);
    // Moves within one word end here, so nothing is repainted until the hot word changes.
    if (pHot == m_pHot)
        return;
    CZUVITagCloudElement* pOld = m_pHot;
    // Set before the redraws, so that painting sees the new state for both words.
    m_pHot = pHot;
    RedrawWord(pOld);
    RedrawWord(pHot);
}

void CZUVITagCloud::OnMouseLeave()
{
    CZUVITagCloudElement* pOld = m_pHot;
    // The pressed word is kept: leaving with the button down, coming back to the same word and
    // releasing still counts as a click.
    m_pHot = nullptr;
    RedrawWord(pOld);
}

void CZUVITagCloud::OnCancelMode()
{
    OnMouseLeave();
}

BOOL CZUVITagCloud::OnSetCursor(const CZUVIPoint& pt)
{
    if (tagcloud::IsMenuActive())
        return FALSE;
    if (HitTestWord(pt) == nullptr)
        return CZUVIBaseVisualObject::OnSetCursor(pt);
    ::SetCursor(ZUVIGlobalData.LoadHandCursor());
    return TRUE;
}

BOOL CZUVITagCloud::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString&)
{
    const CZUVITagCloudElement* pWord = tagcloud::IsMenuActive() ? nullptr : HitTestWord(pt);
    if (pWord == nullptr)
        return FALSE;
    // The value is shown with six decimals, so 3.5 reads as 3.500000.
    text.Format(L"%s: %lf", LPCTSTR(pWord->m_strText), pWord->m_dblValue);
    return TRUE;
}

void CZUVITagCloud::SetFocusedWord(CZUVITagCloudElement* pWord)
{
    CZUVITagCloudElement* pOld = m_pFocused;
    // Changed before the redraws because IsFocused reads it while a word is drawn. Either word may
    // be null, which RedrawWord ignores.
    m_pFocused = pWord;
    RedrawWord(pWord);
    RedrawWord(pOld);
}

BOOL CZUVITagCloud::OnKeyDown(UINT key, UINT, UINT)
{
    const std::vector<CZUVITagCloudElement*>& display = GetDisplayOrder();
    if (display.empty())
        return FALSE;
    if (key == VK_RETURN || key == VK_SPACE)
    {
        if (m_pFocused == nullptr)
            return FALSE;
        // Nothing of the cloud is touched after this call, as the handler may have deleted it.
        FireClickEvent(m_pFocused);
        return TRUE;
    }
    // With no word focused this searches for null, which is not in the list, and yields end. The
    // bNone tests below come first so that end is never dereferenced.
    const auto found = std::find(display.begin(), display.end(), m_pFocused);
    const bool bNone = found == display.end();
    CZUVITagCloudElement* pFirst = display.front();
    CZUVITagCloudElement* pLast = display.back();
    CZUVITagCloudElement* pNext = nullptr;
    switch (key)
    {
    case VK_LEFT:
    case VK_UP:
        // Wraps round: from the first word, or with no focus, it goes to the last. Up and Down
        // step through the display order just as Left and Right do, not from line to line.
        pNext = bNone || found == display.begin() ? pLast : *(found - 1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        pNext = bNone || *found == pLast ? pFirst : *(found + 1);
        break;
    case VK_END:
        pNext = pLast;
        break;
    case VK_HOME:
        pNext = pFirst;
        break;
    default:
        return FALSE;
    }
    // True for a lone focused word, or for Home on the first one. The key is then reported as not
    // handled.
    if (pNext == m_pFocused)
        return FALSE;
    SetFocusedWord(pNext);
    return TRUE;
}

void CZUVITagCloud::FireClickEvent(CZUVITagCloudElement* pWord)
{
    CWnd* pOwner = GetOwnerWindow();
    // Without an owner window, or a parent that has a window handle, the click is dropped
    // silently.
    if (pOwner == nullptr)
        return;
    CWnd* pParent = GetNotifyParent(pOwner);
    // SendMessage returns after the handler has finished, so the word pointer is valid on entry to
    // it. The handler may delete the word, so callers must not use it afterwards.
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
        pParent->SendMessage(RUVO_ON_CLICK_TAG_CLOUD, WPARAM(m_nID), reinterpret_cast<LPARAM>(pWord));
}
