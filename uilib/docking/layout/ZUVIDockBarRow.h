#pragma once
// One row of a dock bar: a band along a top or bottom dock bar, a column along a left or right
// one. It places its bars along its length, shrinks them when space is short, lets them return
// toward their preferred places when space comes back, and grows its dock bar when a bar is
// thicker than the row. Coordinates are screen coordinates unless a name says otherwise.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/docking/panes/ZUVIControlBar.h"

#include <vector>

// The system header makes this name a macro; here it is a member function.
#undef GetFreeSpace

class CZUVIDockBar;
class CZUVIControlBar;

class CZUVIDockBarRow : public CObject
{
    DECLARE_DYNAMIC(CZUVIDockBarRow)

public:
    // Edge codes of RepositionBars: the Windows sizing edges.
    static constexpr int EdgeNone = -1;
    static constexpr int EdgeLeft = 1;
    static constexpr int EdgeRight = 2;
    static constexpr int EdgeTop = 3;
    static constexpr int EdgeBottom = 6;
    // What an invisible row asks for along its length.
    static constexpr int UnboundedLength = 0x7FFF;

    CZUVIDockBarRow(CZUVIDockBar* pDockBar, int nOffset, int nHeight);
    ~CZUVIDockBarRow() override = default;
    CZUVIDockBarRow(const CZUVIDockBarRow&) = delete;
    CZUVIDockBarRow& operator=(const CZUVIDockBarRow&) = delete;

    virtual BOOL Create();
    // The row rectangle without the lengths of its counted bars at either end.
    virtual void GetAvailableRect(CRect& rect) const;
    virtual int GetVisibleBarCount() const;
    // Lengths of the counted bars summed along the row, the thickest across it.
    virtual void CalcFixedLayout(CSize& size, BOOL bStretch, BOOL bHorz);
    virtual void AddBar(CZUVIControlBar* pBar, int nMethod, const CRect* pRect, BOOL bAfterLast);
    virtual void AddBarFromPoint(CZUVIControlBar* pBar, int nMethod);
    virtual void RemoveBar(CZUVIControlBar* pBar);
    // Lays auto-hide strips end to end, grouped strips overlapping.
    virtual void ArrangeStrips(int nStart, int nSpacing);
    virtual int ResizeBy(int nDelta);
    virtual void Move(int nDelta);
    virtual void ArrangeBars(CZUVIControlBar* pBar);
    virtual void RepositionBars(const CRect& rectNewDockBar, int nEdge, BOOL bExpand, int nAmount);
    virtual BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
    virtual void UpdateVisibility(BOOL bDelay);
    virtual void SetVisible(BOOL bVisible, BOOL bDelay);
    virtual BOOL ReplaceBar(CZUVIControlBar* pOldBar, CZUVIControlBar* pNewBar);
    virtual BOOL ShowBar(CZUVIControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual BOOL IsVisible() const { return m_bVisible; }
    // The row's length less the counted bars' lengths; negative when they overflow.
    virtual int GetFreeSpace(BOOL bUseFullRects) const;
    virtual BOOL HasLockedBar() const;
    virtual void InsertBar(CZUVIControlBar* pBar);

    // Moves a bar along the row by the mouse's delta, pushing or exchanging its neighbours.
    void MoveBar(CZUVIControlBar* pBar, int dx, int dy, BOOL bExchangeAllowed, HDWP& hdwp);
    // Re-fits the bars to the row's length: grown back toward their full lengths or shrunk.
    void FitBars();
    // Puts every counted bar back at its full rectangle (and moves it, unless told not to).
    void RestoreBarPositions(BOOL bMove);
    // The thickest bar of the row, hidden ones included, plus nothing else.
    int GetMaxThickness() const;
    // The strips of the group the strip belongs to, in row order.
    void CollectStripGroup(CZUVIControlBar* pStrip, CObList& group) const;

    void GetScreenRect(CRect& rect) const;
    void GetLocalRect(CRect& rect) const;
    BOOL IsHorizontal() const;
    BOOL HasBar(const CZUVIControlBar* pBar) const
    {
        return m_lstControlBars.Find(const_cast<CZUVIControlBar*>(pBar)) != nullptr;
    }
    const CObList& GetBars() const { return m_lstControlBars; }
    CZUVIDockBar* GetDockBar() const { return m_pParentDockBar; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowOffset() const { return m_nRowOffset; }
    int GetExtraThickness() const { return m_nExtraThickness; }
    void SetExtraThickness(int nThickness, BOOL bBefore)
    {
        m_nExtraThickness = nThickness;
        m_bExtraBefore = bBefore;
    }
    BOOL IsIgnoringVisibility() const { return m_bIgnoreBarVisibility; }
    void SetIgnoreVisibility(BOOL bIgnore) { m_bIgnoreBarVisibility = bIgnore; }

    // The gap between bars a row leaves when it appends a bar; strips use it too.
    static int s_nBarSpacing;

protected:
    // A counted bar and the rectangle the arrangement gives it (screen coordinates).
    struct Slot
    {
        CZUVIControlBar* pBar;
        CRect rect;
    };
    // The row's extent along its length (screen coordinates).
    struct Span
    {
        int nStart;
        int nEnd;
    };

    int Start(const CRect& rect) const;
    int End(const CRect& rect) const;
    int Length(const CRect& rect) const { return End(rect) - Start(rect); }
    int Thickness(const CRect& rect) const;
    void OffsetAlong(CRect& rect, int nDelta) const;
    void SetStart(CRect& rect, int nStart) const;
    // Moves the far edge.
    void SetLength(CRect& rect, int nLength) const;
    Span RowSpan() const;
    // Where bars sit across the row (screen coordinates).
    int AcrossPosition() const;

    BOOL IsCounted(const CZUVIControlBar* pBar) const;
    // Counted bars with their window rectangles, in row order.
    std::vector<Slot> WindowSlots() const;
    int FreeSpace(const std::vector<Slot>& slots, Span span) const;
    // How far a slot may still grow toward its bar's full length, or shrink to its minimum.
    int Expandable(const Slot& slot) const;
    int Shrinkable(const Slot& slot) const;

    // The arrangement shared by ArrangeBars, FitBars and RepositionBars: overlaps pushed apart from
    // the given slot, the bars shifted back inside the span, and the last ones shrunk when they
    // overflow it.
    void ArrangeSlots(std::vector<Slot>& slots, int nFocus, Span span) const;
    void ResolveOverlaps(std::vector<Slot>& slots, int nFrom, BOOL bForward) const;
    // Moves slots from one on, each by what is left of the amount after the gap before it.
    void ShiftSlots(std::vector<Slot>& slots, int nFrom, int nAmount, BOOL bForward) const;
    void ShrinkSlotsFromEnd(std::vector<Slot>& slots, int nMissing, Span span) const;
    void PlaceAcross(std::vector<Slot>& slots) const;
    // Resizes and moves each bar whose window differs from its slot; the batch to go on with.
    HDWP ApplySlots(const std::vector<Slot>& slots, HDWP hdwp) const;

    // Room in a direction: the distance to the span's end less the bars on that side.
    int GetRoom(const std::vector<Slot>& slots, int nIndex, BOOL bForward, Span span) const;
    // Pushes or exchanges the neighbour the moved rectangle meets; the moving bar's new index.
    int MoveBarOverNeighbour(std::vector<Slot>& slots, int nIndex, const CRect& rectMoved, int nDelta,
                             BOOL bExchangeAllowed);
    int ExchangeWithNeighbour(std::vector<Slot>& slots, int nIndex, int nNeighbour, const CRect& rectMoved, int nDelta);
    // Bars pushed away from their preferred places follow the moving bar back toward them.
    void DriftBarsBack(std::vector<Slot>& slots, int nIndex, int nDelta) const;
    void KeepBarInside(Slot& slot, Span span) const;
    void ReturnTowardFullRects(std::vector<Slot>& slots, int nAmount, Span span) const;
    // Bars that were shrunk grow back into the free space.
    void Compact();

    int m_bIgnoreBarVisibility = 0;
    int m_bVisible = 1;
    int m_nRowHeight = 0;
    int m_nRowOffset = 0;
    CObList m_lstControlBars;
    DWORD m_dwRowAlignment = 0;
    CZUVIDockBar* m_pParentDockBar = nullptr;
    int m_nExtraThickness = 0;
    int m_bExtraBefore = 0;
};
