// The toolbar's layout: row height and column width, wrapping the buttons into rows, fitting the
// bar to a length, the content size, placing every button and the chevron, and fitting the window.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace toolbar_layout
{
// Turns the button list into rows, sizes and rectangles. WrapButtons marks the last button of a
// row with m_bWrap; CalcContentSize reads those marks to measure and RepositionButtons reads them
// to place, so the marks must be settled first. CalcBarLayout runs the steps in order: label
// height, fit, measure, chevron check, borders. FitWindowToLayout gives the result to the window,
// and AdjustLayout drives the whole chain. The label height from CalcMaxButtonHeight and the
// chevron's empty state are shared by the measuring methods, which is why both are set before
// anything is measured.
constexpr int kRowGap = 5;

// A screen device context with the font the bar measures its texts in.
class MeasureDC
{
public:
    explicit MeasureDC(BOOL bHorz) : m_font(m_dc, bHorz ? &ZUVIGlobalData.regularFont : &ZUVIGlobalData.verticalFont) {}
    CDC* operator->() { return &m_dc; }
    CDC* Get() { return &m_dc; }

private:
    // Must stay declared before m_font: members are built in declaration order and destroyed in
    // reverse, so the selector gets a live context at both ends. A null window gives a context for
    // the whole screen, so measuring works before the bar has a window.
    CWindowDC m_dc{nullptr};
    CZUVIObjectSelector m_font;
};

}  // namespace toolbar_layout

// --- sizes in effect ---

CSize CZUVIToolBar::GetButtonSizeInEffect() const
{
    // A locked bar measures from its own pair of sizes, other bars from the common pair; within
    // each pair the large-icon flag picks the current size.
    CSize size = m_bLocked ? (m_bLargeIconsAreEnbaled ? m_sizeCurButtonLocked : m_sizeButtonLocked)
                           : (m_bLargeIconsAreEnbaled ? s_sizeCurButton : s_sizeButton);
    if (AllowsExtraButtonSize())
        size += CZUVIVisualManager::GetCurrentManager()->GetButtonExtraSize();
    return size;
}

// A menu width below 1 counts as not set, so with s_sizeMenuButton.cx at -1 the result is
// s_sizeButton.cx. The theme's extra button size is added outside menu mode only.
int CZUVIToolBar::GetColumnWidth() const
{
    if (m_bMenuMode)
        return s_sizeMenuButton.cx >= 1 && !m_bMenuDefaultSizes ? s_sizeMenuButton.cx : s_sizeButton.cx;
    return GetButtonSizeInEffect().cx;
}

// With labels drawn the answer is m_nMaxBtnHeight, which holds good only after CalcMaxButtonHeight
// has run for the present buttons. Otherwise the row is at least as tall as the text: buttons of
// 22 with a text height of 26 give rows of 26.
int CZUVIToolBar::GetRowHeight() const
{
    if (m_bDrawTextLabels)
        return m_nMaxBtnHeight;
    int nHeight = GetButtonSizeInEffect().cy;
    if (m_bMenuMode)
        nHeight = s_sizeMenuButton.cy >= 1 && !m_bMenuDefaultSizes ? s_sizeMenuButton.cy : s_sizeButton.cy;
    const int nMinimum = IsHorizontal() ? ZUVIGlobalData.textHeight : ZUVIGlobalData.verticalTextHeight;
    return std::max(nHeight, nMinimum);
}

// Customize mode switches this hiding off, so the flagged buttons keep their place while the bar
// is being edited.
BOOL CZUVIToolBar::IsHiddenFlagged(const CZUVIToolbarButton* pButton) const
{
    return m_bHideFlaggedButtons && !IsCustomizeMode() && pButton->HasOnlyListedItems();
}

CSize CZUVIToolBar::MeasureButton(CZUVIToolbarButton* pButton, CDC* pDC, CSize sizeDefault, BOOL bHorz) const
{
    return pButton->CalcSize(pDC, sizeDefault, bHorz);
}

// Clears both results first, because GetRowHeight reads them and an early return must leave no
// stale label height. Labels count as drawn only when they need more than the plain button: with
// buttons of 22, a tallest label button of 38 turns m_bDrawTextLabels on, while one of 20 leaves
// it off although 20 is still returned.
int CZUVIToolBar::CalcMaxButtonHeight()
{
    m_bDrawTextLabels = FALSE;
    m_nMaxBtnHeight = 0;
    if (!IsHorizontal() || !m_bTextLabels)
        return 0;
    toolbar_layout::MeasureDC dc(TRUE);
    const CSize sizeButton = GetButtonSizeInEffect();
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (!pButton->m_bTextBelow || IsHiddenFlagged(pButton))
            continue;
        // The default text is asked for before measuring, so that a label still missing counts
        // towards the height.
        if (pButton->m_strText.IsEmpty())
            SetDefaultButtonText(pButton);
        m_nMaxBtnHeight = std::max(m_nMaxBtnHeight, int(MeasureButton(pButton, dc.Get(), sizeButton, TRUE).cy));
    }
    m_bDrawTextLabels = sizeButton.cy < m_nMaxBtnHeight;
    return m_nMaxBtnHeight;
}

// --- wrapping and fitting ---

int CZUVIToolBar::WrapButtons(int nWidth, int nHeightLimit, CDC* pDC, int nColumnWidth, int nRowHeight)
{
    // A floating bar has no dock row to stay inside, so its rows are not limited in height.
    if (IsFloating())
        nHeightLimit = UnlimitedLength;
    // A negative width or height asks for the bar's own cell size; the calls in FitButtonsToLength
    // rely on this.
    if (nColumnWidth < 0)
        nColumnWidth = GetColumnWidth();
    if (nRowHeight < 0)
        nRowHeight = GetRowHeight();
    const BOOL bHorz = IsHorizontal();
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    // The chevron's width is taken off up front, because the loop below skips that button and
    // would otherwise fill its place.
    if (IsDockedHorizontal() && m_pCustomizeBtn != nullptr)
        nWidth -= MeasureButton(m_pCustomizeBtn, pDC, sizeDefault, TRUE).cx;

    int nRows = 1;
    int nRowWidth = 0;
    int nRowTop = 0;
    CZUVIToolbarButton* pPrevious = nullptr;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton == m_pCustomizeBtn)
            continue;
        // Cleared before the visibility test, so a hidden button cannot keep a mark from an
        // earlier wrap and break a row later.
        pButton->m_bWrap = FALSE;
        if (!pButton->IsVisible() || IsHiddenFlagged(pButton))
            continue;
        CSize size = MeasureButton(pButton, pDC, sizeDefault, bHorz);
        // A separator at the start of a row takes no width, as in CalcContentSize.
        if (pButton->IsSeparator() && nRowWidth == 0)
            size.cx = 0;
        // Greedy wrap: with nWidth 50 and buttons of 23, the row grows to 23 and 46, the third
        // button would make 69, so the second gets the mark and the third opens row two. The first
        // button has no predecessor and stays put even when wider than nWidth, so no row is empty.
        // Separators do not trigger a wrap, and a new row must still start low enough to end under
        // nHeightLimit.
        if (nRowWidth + size.cx > nWidth && !pButton->IsSeparator() && pPrevious != nullptr &&
            nRowTop + size.cy < nHeightLimit)
        {
            pPrevious->m_bWrap = TRUE;
            ++nRows;
            nRowTop += size.cy + toolbar_layout::kRowGap;
            nRowWidth = 0;
        }
        nRowWidth += size.cx;
        pPrevious = pButton;
    }
    return nRows;
}

// Each WrapButtons call rewrites all the marks, so the trial calls here are also side effects:
// what remains afterwards is the wrapping of the last call. CalcContentSize must therefore follow
// the call whose width it is meant to measure.
void CZUVIToolBar::FitButtonsToLength(int nLength, BOOL bLengthIsHeight)
{
    const BOOL bHorz = IsHorizontal();
    toolbar_layout::MeasureDC dc(bHorz);
    int nWidth = 0;
    if (!bLengthIsHeight)
    {
        const int nRows = WrapButtons(nLength, UnlimitedLength, dc.Get());
        // Width 0 puts one button on each row, the most rows possible. If that equals the count at
        // nLength, a narrower bar cannot change the count and the search is skipped.
        const int nMostRows = WrapButtons(0, UnlimitedLength, dc.Get());
        if (nMostRows != nRows && nLength > 0)
        {
            // The narrowest width that still gives the same number of rows.
            int nLow = 0;
            int nHigh = nLength;
            // nHigh gives the wanted number of rows and nLow does not, at every step. With 46 as
            // the narrowest fitting width and nLength 100, the probes are 50, 25, 37, 43, 46, 44,
            // 45 and 45 again, and nHigh ends at 46.
            while (nLow < nHigh)
            {
                const int nMiddle = (nLow + nHigh) / 2;
                if (WrapButtons(nMiddle, UnlimitedLength, dc.Get()) == nRows)
                {
                    nHigh = nMiddle;
                }
                else if (nLow == nMiddle)
                {
                    // Once the bounds are neighbours, nMiddle equals nLow and that probe has just
                    // wrapped for a width too narrow. Wrapping again at nHigh puts the right marks
                    // back before the content is measured.
                    WrapButtons(nHigh, UnlimitedLength, dc.Get());
                    break;
                }
                else
                {
                    nLow = nMiddle;
                }
            }
        }
        nWidth = CalcContentSize(!bHorz).cx;
    }
    else
    {
        WrapButtons(UnlimitedLength, UnlimitedLength, dc.Get());
        CSize size = CalcContentSize(!bHorz);
        nWidth = size.cx;
        // Wider rows until the bar is low enough; a bar cannot grow past the unlimited length.
        const int nStep = std::max(1, int(GetButtonSizeInEffect().cx));
        while (size.cy > nLength && nWidth < UnlimitedLength)
        {
            nWidth = std::min(nWidth + nStep, UnlimitedLength);
            WrapButtons(nWidth, UnlimitedLength, dc.Get());
            size = CalcContentSize(!bHorz);
        }
        nWidth = size.cx;
    }
    // The width was taken from measured content, so the marks are made once more for exactly that
    // width; placing and measuring afterwards use these.
    WrapButtons(nWidth, UnlimitedLength, dc.Get());
}

// --- measuring ---

CSize CZUVIToolBar::CalcContentSize(BOOL bVertical)
{
    // An empty bar still takes the room of one button.
    if (m_Buttons.IsEmpty())
        return GetButtonSizeInEffect();

    toolbar_layout::MeasureDC dc(!bVertical);
    const int nColumnWidth = GetColumnWidth();
    const int nRowHeight = GetRowHeight();
    // With labels drawn the row height is already the label height, so buttons are measured
    // against the plain size and then all raised to m_nMaxBtnHeight.
    const CSize sizeDefault(nColumnWidth, m_bDrawTextLabels ? GetButtonSizeInEffect().cy : nRowHeight);
    const BOOL bSkipChevron = IsFloating() || IsChevronHidden();

    CSize sizeResult(nColumnWidth, nRowHeight);
    // The starting offsets of 1 match the first position used in RepositionButtons; changing one
    // without the other makes the content overrun its measured size.
    int x = 1;
    int y = bVertical ? 1 : 0;
    BOOL bRowStart = TRUE;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (IsHiddenFlagged(pButton) || (pButton == m_pCustomizeBtn && bSkipChevron))
            continue;
        CSize size = MeasureButton(pButton, dc.Get(), sizeDefault, !bVertical);
        if (m_bDrawTextLabels)
            size.cy = m_nMaxBtnHeight;
        if (bVertical)
        {
            sizeResult.cx = std::max(sizeResult.cx, size.cx);
            y += size.cy;
            sizeResult.cy = std::max(sizeResult.cy, LONG(y));
            continue;
        }
        // A separator that opens or ends a row adds no width; one that ends a row is drawn in the
        // gap below it, see GetSeparatorRect.
        if (pButton->IsSeparator() && (bRowStart || pButton->m_bWrap))
            size.cx = 0;
        x += size.cx;
        bRowStart = FALSE;
        sizeResult.cx = std::max(sizeResult.cx, LONG(x));
        sizeResult.cy = std::max(sizeResult.cy, LONG(y + size.cy));
        if (pButton->m_bWrap)
        {
            // Three buttons of 23 by 22 with the mark on the second: row one reaches x 47, row two
            // starts at y 5 + 22 = 27, and the result is 47 by 49. RepositionButtons steps down by
            // the same sum.
            y += toolbar_layout::kRowGap + nRowHeight;
            x = 1;
            bRowStart = TRUE;
        }
    }
    return sizeResult;
}

CSize CZUVIToolBar::CalcBarLayout(int nLength, DWORD dwMode)
{
    // The chevron counts as shown for the first measurement, and the label height must be known
    // before GetRowHeight is used.
    SetChevronHidden(FALSE);
    CalcMaxButtonHeight();
    const BOOL bHorz = (dwMode & LayoutHorizontal) != 0;
    const DWORD dwBarStyle = GetBarStyle();
    CSize sizeBorders;
    if (GetSafeHwnd() != nullptr)
    {
        CRect rectWindow, rectClient;
        GetWindowRect(rectWindow);
        GetClientRect(rectClient);
        // The border and gripper take the difference between window and client area. It comes off
        // a given nLength and is added back at the end: with a window of 200 and a client width of
        // 194, a length of 200 is fitted as 194.
        sizeBorders = rectWindow.Size() - rectClient.Size();
    }

    // A fixed bar keeps the wrap marks it already has.
    if (!(dwBarStyle & BarStyleFixed))
    {
        BOOL bLengthIsHeight = FALSE;
        // A bar that is not dynamic gets one long row when horizontal and one button per row when
        // vertical. For a dynamic bar the first matching case wins: the remembered width, the dock
        // flags, an explicit length (-1 means none), then the remembered width again if it floats.
        int nFitLength = bHorz ? UnlimitedLength : 0;
        if (dwBarStyle & BarStyleDynamic)
        {
            if (dwMode & LayoutMRUWidth)
                nFitLength = m_nMRUWidth;
            else if (dwMode & LayoutHorzDock)
                nFitLength = UnlimitedLength;
            else if (dwMode & LayoutVertDock)
                nFitLength = 0;
            else if (nLength != -1)
            {
                bLengthIsHeight = (dwMode & LayoutLengthIsHeight) != 0;
                nFitLength = nLength - (bLengthIsHeight ? sizeBorders.cy : sizeBorders.cx);
            }
            else if (dwBarStyle & StyleFloating)
                nFitLength = m_nMRUWidth;
        }
        FitButtonsToLength(nFitLength, bLengthIsHeight);
    }

    CSize size = CalcContentSize(!bHorz);
    // The first measurement included the chevron, so once it proves to have nothing to offer it is
    // hidden and the content measured again.
    if (m_pCustomizeBtn != nullptr && !ChevronHasContent())
    {
        SetChevronHidden(TRUE);
        size = CalcContentSize(!bHorz);
    }
    // Only a committed layout is remembered, so trial sizes do not disturb m_nMRUWidth. The width
    // is stored before the borders are added, matching the client width that FitButtonsToLength
    // takes.
    if ((dwMode & LayoutCommit) && (dwBarStyle & StyleFloating) && (dwBarStyle & BarStyleDynamic) && bHorz)
        m_nMRUWidth = size.cx;

    size += sizeBorders;
    // UnlimitedLength stands for "as long as possible"; FitWindowToLayout recognises it and puts a
    // real length in its place.
    if (dwMode & LayoutStretch)
    {
        if (bHorz)
            size.cx = std::max(size.cx, LONG(UnlimitedLength));
        else
            size.cy = std::max(size.cy, LONG(UnlimitedLength));
    }
    RebuildCommandMap();
    return size;
}

// Passes no length and no commit flag, so asking for the size leaves m_nMRUWidth as it was.
CSize CZUVIToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CalcBarLayout(-1, (bStretch ? LayoutStretch : 0) | (bHorz ? LayoutHorizontal : 0));
}

// Unlike CalcBarLayout this works in client lengths and returns the content without borders.
// bVertical tells FitButtonsToLength to read nLength as a height.
void CZUVIToolBar::StretchToLength(CSize& size, int nLength, BOOL bVertical)
{
    SetChevronHidden(FALSE);
    CalcMaxButtonHeight();
    FitButtonsToLength(nLength, bVertical);
    size = CalcContentSize(!IsHorizontal());
    m_nMRUWidth = IsHorizontal() ? size.cx : size.cy;
}

BOOL CZUVIToolBar::IsDockedHorizontal() const
{
    return IsDocked() && IsHorizontal();
}

// A separator ending a row of a horizontal bar becomes a strip across the client area in the gap
// under its row: with a bottom of 22 and a client width of 200 it runs from (0, 22) to (200, 27).
void CZUVIToolBar::GetSeparatorRect(CZUVIToolbarButton* pButton, CRect& rect, BOOL bHorz) const
{
    rect = pButton->Rect();
    if (bHorz && pButton->m_bWrap && GetSafeHwnd() != nullptr)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        rect = CRect(rectClient.left, rect.bottom, rectClient.right, rect.bottom + toolbar_layout::kRowGap);
    }
}

// --- placing ---

void CZUVIToolBar::RepositionButtons()
{
    if (m_Buttons.IsEmpty() || GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bHorz = IsHorizontal();
    toolbar_layout::MeasureDC dc(bHorz);
    const int nColumnWidth = GetColumnWidth();
    const int nRowHeight = GetRowHeight();
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    const BOOL bChevronLayout = !IsCustomizeMode() && IsDocked() && m_pCustomizeBtn != nullptr;
    const BOOL bCentreRows = IsFloating() && m_bTextLabels && bHorz;

    CSize sizeChevron;
    if (bChevronLayout)
    {
        // The hidden list is rebuilt by this pass, so it is emptied first; ChevronHasContent below
        // then speaks of this layout, not the last one.
        ChevronClearHidden();
        const BOOL bHidden = IsChevronHidden();
        // The chevron is measured as shown, and its former state is put back afterwards.
        SetChevronHidden(FALSE);
        sizeChevron = MeasureButton(
            m_pCustomizeBtn, dc.Get(),
            bHorz ? CSize(nColumnWidth, rectClient.Height()) : CSize(rectClient.Width(), nRowHeight), bHorz);
        SetChevronHidden(bHidden);
    }

    const int nStart = bHorz ? rectClient.left + 1 : rectClient.top + 1;
    int nPosition = nStart;
    int nRowTop = rectClient.top;
    BOOL bRowStart = TRUE;
    BOOL bPreviousSeparator = FALSE;
    std::vector<CZUVIToolbarButton*> row;
    // Centres the finished row: with a client right edge of 200, nStart 1 and nPosition 101, the
    // row is 100 wide and moves by (200 - 100 - 1) / 2 = 49. The row list is emptied even when
    // nothing moves, so the next row starts clean.
    auto centreRow = [&]
    {
        const int nRowWidth = nPosition - nStart;
        const int nShift = (rectClient.right - nRowWidth - nStart) / 2;
        if (bCentreRows && rectClient.right - nPosition > 0 && nShift > 0)
        {
            for (CZUVIToolbarButton* pRowButton : row)
            {
                CRect rect = pRowButton->Rect();
                rect.OffsetRect(nShift, 0);
                pRowButton->SetRect(rect);
            }
        }
        row.clear();
    };

    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton == m_pCustomizeBtn)
            continue;
        CSize size = MeasureButton(pButton, dc.Get(), sizeDefault, bHorz);
        if (pButton->m_bTextBelow && bHorz)
            size.cy = nRowHeight;

        // A separator is dropped at the start of a row or right after another one, so neighbours
        // collapse into one line.
        BOOL bHide = pButton->IsSeparator() ? (bRowStart || bPreviousSeparator) : IsHiddenFlagged(pButton);
        if (bHide)
            size = CSize(0, 0);
        CRect rect = bHorz ? CRect(CPoint(nPosition, nRowTop), size) : CRect(CPoint(rectClient.left, nPosition), size);

        if (bChevronLayout && !bHide)
        {
            // GetNext has already moved pos on, so it points at the following button. The last
            // button before the chevron may use the chevron's room while nothing is hidden yet:
            // with a right edge of 200 and a chevron of 12, the others must end by 188 and the
            // last by 200.
            const BOOL bLastBeforeChevron = pos != nullptr && m_Buttons.GetAt(pos) == m_pCustomizeBtn;
            const CSize sizeReserved = bLastBeforeChevron && !ChevronHasContent() ? CSize(0, 0) : sizeChevron;
            const BOOL bBeyond = bHorz ? rect.right > rectClient.right - sizeReserved.cx
                                       : rect.bottom > rectClient.bottom - sizeReserved.cy;
            if (bBeyond)
            {
                bHide = TRUE;
                // The emptied rectangle keeps nPosition where it is and leaves nothing to paint or
                // hit.
                rect = CRect(rect.TopLeft(), CSize(0, 0));
                ChevronAddHidden(pButton);
            }
        }
        nPosition += bHorz ? rect.Width() : rect.Height();

        // OnShow is called on a change only, not at every layout.
        if (bHide != pButton->IsHiddenByLayout())
        {
            pButton->SetHiddenByLayout(bHide);
            pButton->OnShow(!bHide);
        }
        pButton->SetRect(rect);
        if (!bHide)
        {
            bPreviousSeparator = pButton->IsSeparator();
            bRowStart = FALSE;
            row.push_back(pButton);
        }

        if (bHorz && pButton->m_bWrap)
        {
            // Must come before nPosition is reset, because the lambda works out the row's width
            // from it.
            centreRow();
            nRowTop += toolbar_layout::kRowGap + nRowHeight;
            nPosition = nStart;
            bRowStart = TRUE;
            bPreviousSeparator = FALSE;
        }
    }
    // The last row normally carries no wrap mark, so it is centred here.
    if (bHorz)
        centreRow();

    if (m_pCustomizeBtn != nullptr)
    {
        const BOOL bShowChevron = ChevronHasContent() && IsDocked() && !IsCustomizeMode();
        CRect rectChevron;
        if (bShowChevron && bHorz)
        {
            rectChevron =
                CRect(rectClient.right - sizeChevron.cx, rectClient.top, rectClient.right - 1, rectClient.bottom);
        }
        else if (bShowChevron)
        {
            rectChevron =
                CRect(rectClient.left, rectClient.bottom - 1 - sizeChevron.cy, rectClient.right, rectClient.bottom - 1);
        }
        // Equality means the chevron's state is the opposite of the one wanted, so both are
        // switched; otherwise there is nothing to tell the button.
        if (m_pCustomizeBtn->IsHiddenByLayout() == bShowChevron)
        {
            m_pCustomizeBtn->SetHiddenByLayout(!bShowChevron);
            m_pCustomizeBtn->OnShow(bShowChevron);
        }
        m_pCustomizeBtn->SetRect(rectChevron);
    }
    RedrawChevron();
}

// --- fitting the window ---

void CZUVIToolBar::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const BOOL bTextBelow = m_bTextLabels && IsHorizontal();
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // Set before the window is fitted, because CalcMaxButtonHeight measures only buttons with
        // text below.
        pButton->m_bTextBelow = !pButton->IsSeparator() && bTextBelow;
    }
    FitWindowToLayout();
    // Called directly, since FitWindowToLayout returns early when the size already fits and then
    // no size message places the buttons.
    RepositionButtons();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CZUVIToolBar::FitWindowToLayout()
{
    CWnd* pParent = GetParent();
    if (GetSafeHwnd() == nullptr || pParent == nullptr)
        return;
    const BOOL bHorz = IsHorizontal();
    CSize size = CalcFixedLayout(TRUE, bHorz);
    CRect rectParent;
    pParent->GetClientRect(rectParent);
    // A positive m_nMaxFloatingLength caps the parent's length: a parent of 1200 with a cap of 800
    // gives 800, and with 0 gives 1200.
    auto bounded = [this](LONG nParentLength)
    { return m_nMaxFloatingLength > 0 ? std::min(nParentLength, LONG(m_nMaxFloatingLength)) : nParentLength; };
    if (size.cx >= UnlimitedLength)
        size.cx = bounded(rectParent.Width());
    if (size.cy >= UnlimitedLength)
        size.cy = bounded(rectParent.Height());

    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Only the thickness is compared, the height of a horizontal bar or the width of a vertical
    // one; a difference in length alone does not resize the window.
    if (bHorz ? rectWindow.Height() == size.cy : rectWindow.Width() == size.cx)
        return;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CFrameWnd* pFrame = GetTopLevelFrame(); pFrame != nullptr && pFrame == pParent)
        pFrame->RecalcLayout();
}

// --- chevron hooks ---
// The chevron's own state lives in its class; without it these answer for a bar with no chevron.

BOOL CZUVIToolBar::ChevronHasContent() const
{
    // The downcast gives null both for a missing button and for one of another class. A customize
    // command alone counts as content, so such a chevron stays even with no button hidden.
    const auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn);
    return pChevron != nullptr && (pChevron->GetCustomizeCmdId() != 0 || !pChevron->GetHiddenButtons().IsEmpty());
}

void CZUVIToolBar::ChevronClearHidden()
{
    if (auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn))
        pChevron->ClearHiddenButtons();
}

void CZUVIToolBar::ChevronAddHidden(CZUVIToolbarButton* pButton)
{
    if (auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn))
        pChevron->AddHiddenButton(pButton);
}

BOOL CZUVIToolBar::IsChevronHidden() const
{
    const auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn);
    return pChevron != nullptr && pChevron->IsEmpty();
}

void CZUVIToolBar::SetChevronHidden(BOOL bHidden)
{
    if (auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn))
        pChevron->SetEmpty(bHidden);
}
