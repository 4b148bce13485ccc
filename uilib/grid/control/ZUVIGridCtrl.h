#pragma once
// The grid control: a child window that shows rows of typed cells under a column header. It owns
// its rows (one list in tree pre-order), makes every row and item through overridable factories,
// keeps its columns in the embedded columns info, and reports to its owner with the registered
// RUVO_GRID_ messages. Changes of rows take effect at the next layout pass, which additions post.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"
#include "uilib/grid/control/ZUVIGridCache.h"
#include "uilib/grid/look/ZUVIGridDataStateIconSet.h"
#include "uilib/grid/rows/ZUVIGridDispInfo.h"
#include "uilib/grid/columns/ZUVIGridHeaderPart.h"
#include "uilib/grid/filter/ZUVIGridFilter.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/print/ZUVIGridPage.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/grid/control/ZUVIGridSelection.h"

#include <functional>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CZUVIBaseFindDlg;
class CZUVIInplaceToolTipCtrl;
class CZUVIScrollBar;
class CZUVIGridSerializeManager;
class CZUVIGridColumnChooser;
class CZUVIHeaderItemDragWnd;
class CZUVIHeaderItemDropWnd;
class CZUVIGridCtrlDropTarget;

// A grid colour set: the colours the grid builds from one base colour and the theme then adjusts.
class CZUVIGridColorSet
{
public:
    COLORREF m_clrBackground = kNoColor;
    COLORREF m_clrBackground2 = kNoColor;
    // The cell colour the lines are shaded from.
    COLORREF m_clrCell = kNoColor;
    COLORREF m_clrMarker1 = kNoColor;
    COLORREF m_clrBase = kNoColor;
    COLORREF m_clrMarker2 = kNoColor;
    // The line colour pair: the line and its light edge.
    COLORREF m_clrLine = kNoColor;
    COLORREF m_clrLineLight = kNoColor;
    COLORREF m_clrFrame = kNoColor;
    COLORREF m_clrShadow = kNoColor;
    COLORREF m_clrSelection = kNoColor;
    COLORREF m_clrSelection2 = kNoColor;
};

// One search: what to find and how; filled by OnPrepareFindInfo.
struct ZUVI_GRID_FIND_INFO
{
    LPCTSTR lpszText = nullptr;
    int nReserved = 0;
    BOOL bDown = TRUE;
    BOOL bMatchCase = TRUE;
    BOOL bWholeWord = FALSE;
    BOOL bStartsWith = FALSE;
    BOOL bWholeCell = TRUE;
    BOOL bByColumns = FALSE;
    // 0x10: item texts; 0x20: each row's description text as well.
    DWORD dwTargets = 0x10;
    int nReserved2 = 0;
};

// The record "RUVO_GRID_FIND_RESULT" carries in LPARAM; row and column -1 when nothing was found.
struct ZUVI_GRID_FIND_RESULT
{
    int nReserved = 0;
    int nRow = -1;
    int nColumn = -1;
    LPCTSTR lpszText = nullptr;
};

// The record an item notification carries in LPARAM.
struct ZUVI_GRID_ITEM_INFO
{
    CZUVIGridItem* pItem = nullptr;
    int nRow = -1;
    int nCol = -1;
    LPARAM lParam = 0;
};

class CZUVIGridCtrl : public CZUVIWnd, public CZUVICtrlPlaceHolderHelper
{
    DECLARE_DYNAMIC(CZUVIGridCtrl)
    friend class CZUVIGridRow;
    friend class CZUVIGridColumnChooser;
    friend class CZUVIGridColumnsInfo;

public:
    // Header flags.
    static constexpr DWORD kHeaderMoveColumns = 0x1;
    static constexpr DWORD kHeaderHideDraggedOff = 0x2;
    static constexpr DWORD kHeaderSortOnClick = 0x4;
    static constexpr DWORD kHeaderSelectColumn = 0x8;
    // The grid's kind of tooltip for the library's tooltip manager, and its two tools.
    static constexpr UINT kGridToolTipType = 0x2000;
    static constexpr UINT_PTR kHeaderToolId = 1;
    static constexpr UINT_PTR kCellToolId = 2;
    static constexpr UINT kVertScrollId = 2;
    static constexpr UINT kHorzScrollId = 3;

    CZUVIGridCtrl();
    ~CZUVIGridCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // --- the theme's view of the grid ---
    // Fills every colour of the set from the base colour.
    static void BuildColorSet(CZUVIGridColorSet& colors, COLORREF clrBase);
    BOOL IsFocused() const { return m_bFocused; }
    void SetFocused(BOOL bFocused) { m_bFocused = bFocused; }
    // Placed on a dialog (known once the window exists).
    BOOL IsDialogParent() const { return m_bDialogParent; }
    // Set when the parent is not a dialog: the grid then takes the bar colours instead of the button colours.
    BOOL IsControlBarColors() const { return m_bControlBarColors; }
    void SetControlBarColors(BOOL bSet) { m_bControlBarColors = bSet; }
    BOOL IsGrayText() const { return m_bGrayText; }
    void SetGrayText(BOOL bSet) { m_bGrayText = bSet; }
    COLORREF GetAlternateRowColor() const { return m_clrAlternateRow; }
    void SetAlternateRowColor(COLORREF clrValue) { m_clrAlternateRow = clrValue; }
    COLORREF GetCustomAlternateColor() const { return m_clrCustomAlternate; }
    void SetCustomAlternateColor(COLORREF clrValue) { m_clrCustomAlternate = clrValue; }
    COLORREF GetCaptionRowVertLineColor() const { return m_clrCaptionVertLine; }
    COLORREF GetCaptionRowHorzLineColor() const { return m_clrCaptionHorzLine; }
    void SetCaptionRowLineColors(COLORREF clrVert, COLORREF clrHorz)
    {
        m_clrCaptionVertLine = clrVert;
        m_clrCaptionHorzLine = clrHorz;
    }

    // --- factories ---
    virtual CZUVIGridRow* CreateRow(int nColumns);
    virtual CZUVIGridRow* CreateMultiLineRow(int nLines);
    virtual CZUVIGridRow* CreateGroupRow(const CString& strCaption);
    virtual CZUVIGridCaptionRow* CreateCaptionRow(const CString& strCaption);
    virtual CZUVIGridItem* CreateItem(int nRow, int nColumn);
    virtual void DestroyRow(CZUVIGridRow* pRow);
    void SetupRow(CZUVIGridRow* pRow, int nColumns, int nRowIndex);
    // The item classes CreateItem makes: per column, else the default, else CZUVIGridItem.
    void SetColumnItemClass(int nColumn, CRuntimeClass* pItemClass);
    void SetDefaultItemClass(CRuntimeClass* pItemClass) { m_pDefaultItemRTC = pItemClass; }

    // --- row list ---
    int AddRow(CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int InsertRowAfter(int nPos, CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int InsertRowBefore(int nPos, CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int AddCaptionRow(const CString& strCaption, BOOL bRedraw = TRUE);
    int RemoveRow(int nIndex, BOOL bRedraw = TRUE);
    BOOL RemoveRowNode(int nPos, BOOL bRedraw = TRUE);
    BOOL RemoveRowByPointer(CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int RemoveRowList(const std::vector<int>& positions, const std::vector<CZUVIGridRow*>& rows);
    virtual void RemoveAll();
    // The row at a display position, valid after the last layout; null when none.
    CZUVIGridRow* GetRow(int nIndex) const;
    CZUVIGridRow* FindRowByData(DWORD_PTR dwData, BOOL bSearchChildren = TRUE) const;
    int GetRowCount(BOOL bIncludeGroupRows = FALSE) const;
    int GetVisibleRowCount(BOOL bShownOnly = FALSE);
    virtual void ExpandRow(CZUVIGridRow* pRow, BOOL bExpand = TRUE);
    virtual CZUVIGridRow* CopyRow(CZUVIGridRow* pSrc);
    virtual int CopySubRows(CZUVIGridRow* pSrc, CZUVIGridRow* pTarget);
    virtual CString GetRowHeaderText(CZUVIGridRow* pRow);
    // Moves every row by a scroll delta.
    // Moves the rows in view (before or after the shift) by a scroll delta; the others take it
    // when they are next looked at, so a scroll costs the same whatever the row count.
    virtual void ShiftRows(int dx, int dy);
    // The sum of every scroll shift so far, wrapping; rows compare it with the shift they stand at.
    CPoint GetRowsShift() const { return m_ptRowsShift; }
    // Changes whenever the columns change under rows already placed: such a row takes its new width
    // and its cells when it is next looked at.
    UINT GetColumnsLayout() const { return m_nColumnsLayout; }
    static CPoint AddShift(CPoint pt, int dx, int dy)
    {
        return CPoint(int(unsigned(pt.x) + unsigned(dx)), int(unsigned(pt.y) + unsigned(dy)));
    }
    // The row-list positions (unsorted) or the rows (sorted or grouped) of the row at a display
    // position and of all its descendants.
    void CollectRowTree(int nIndex, std::vector<int>& positions, std::vector<CZUVIGridRow*>& rows) const;
    // The row-list position of a row; -1 when it is not in the list.
    int FindRowPos(const CZUVIGridRow* pRow) const;
    BOOL IsVirtualMode() const { return m_bVirtualMode; }

    // --- columns ---
    virtual CZUVIGridColumnsInfo& GetColumnsInfo() { return m_Columns; }
    virtual const CZUVIGridColumnsInfo& GetColumnsInfo() const { return m_Columns; }
    int InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage = -1, BOOL bHideNameWithImage = TRUE);
    virtual void DeleteAllColumns();
    int GetColumnCount(BOOL bVisibleOnly = FALSE) const { return m_Columns.GetColumnCount(bVisibleOnly); }
    int GetColumnAlign(int nColumn) const { return m_Columns.GetColumnAlign(nColumn); }
    int GetColumnOrderArray(LPINT pOrderArray, int nCount = -1) const
    {
        return m_Columns.GetColumnOrderArray(pOrderArray, nCount);
    }
    void EnableColumnAutoSize(BOOL bEnable = TRUE);
    virtual int OnGetColumnMinWidth(int nColumn) { return GetRowHeight(); }
    // A column's width instead of the stored one; -1 keeps the stored width.
    virtual int SpareHookW(int nColumn) { return -1; }

    // --- small settings ---
    void EnableAlternateRows(BOOL bEnable = TRUE) { m_bAlternateRows = bEnable; }
    BOOL IsAlternateRows() const { return m_bAlternateRows; }
    void SetEmptyListText(const CString& strText);
    const CString& GetEmptyListText() const { return m_strEmptyListText; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetBooleanNames(LPCTSTR lpszTrue, LPCTSTR lpszFalse);
    const CString& GetBooleanTrueText() const { return m_strTrue; }
    const CString& GetBooleanFalseText() const { return m_strFalse; }
    void SetRowTextSeparator(TCHAR chSeparator) { m_chRowTextSeparator = chSeparator; }
    TCHAR GetRowTextSeparator() const { return m_chRowTextSeparator; }
    void SetWaitCursor(BOOL bWait) { m_bWaitCursor = bWait; }
    BOOL IsWaitCursor() const { return m_bWaitCursor; }
    BOOL IsEditAccepted() const { return m_bEditAccepted; }
    void SetEditAccepted(BOOL bAccepted) { m_bEditAccepted = bAccepted; }
    virtual int GetRowHeight() const { return m_nBaseHeight; }
    virtual int GetExpandBoxSize() const { return GetRowHeight(); }
    virtual BOOL CanDragHeaderItems(int nColumn) const { return (m_dwHeaderFlags & kHeaderHideDraggedOff) != 0; }
    virtual int SpareHookA() { return m_nSpareValue; }
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    BOOL IsRowsChanged() const { return m_bRowsChanged; }
    int GetExtraLinesTotal() const { return m_nExtraLines; }
    int GetShownExtraLinesTotal() const { return m_nShownExtraLines; }

    // --- layout ---
    // Recomputes every area, places the rows and the scroll bars, then repaints.
    virtual void AdjustLayout();
    virtual BOOL IsSingleLineRows() const { return TRUE; }

    // --- notifications ---
    virtual void OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn);
    virtual void OnHeaderChanged();
    // Sends a notification to the owner, else the parent; 0 when there is neither.
    LRESULT NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    // The window the notifications go to; null when there is none.
    CWnd* GetNotifyTarget() const;

    // Resets every setting to its default.
    virtual void InitDefaults();

    // Selection
    static constexpr DWORD kSelAll = 0x1;
    static constexpr DWORD kSelWholeRows = 0x2;
    static constexpr DWORD kSelWholeColumns = 0x4;
    static constexpr DWORD kSelKeyboard = 0x8;
    static constexpr DWORD kSelSetCurrent = 0x10;
    static constexpr DWORD kSelMouse = 0x20;
    static constexpr DWORD kSelExtendLast = 0x40;
    static constexpr DWORD kSelNew = 0x80;
    static constexpr DWORD kSelExtend = 0x100;
    static constexpr DWORD kSelAdd = 0x200;
    static constexpr DWORD kSelToggle = 0x400;
    // Every selection change: rewrites the ranges, marks rows and items, repaints and notifies.
    virtual BOOL SetCurSel(CZUVIGridItemPos pos, DWORD dwFlags = kSelNew | kSelKeyboard, BOOL bRedraw = TRUE);
    CZUVIGridRow* GetCurSelRow() const;
    // The current item in the given row (the current row when null), as its merged main item.
    CZUVIGridItem* GetCurSelItem(CZUVIGridRow* pRow = nullptr) const;
    // Whether the item is the current item; a virtual grid builds no row to answer it.
    BOOL IsCurSelItem(const CZUVIGridItem* pItem) const;
    // The current position, moved to its merged block's main cell; answers that cell's row.
    CZUVIGridRow* GetCurSelItemPos(CZUVIGridItemPos& pos) const;
    int GetSelectionCount() const { return int(m_lstSel.size()); }
    BOOL GetSelection(int nIndex, CZUVIGridRange& range) const;
    BOOL IsItemSelected(const CZUVIGridItemPos& pos) const;
    BOOL IsItemInRange(const CZUVIGridRange& range, const CZUVIGridItemPos& pos) const;
    // The range with its two end columns as ordered display positions (rows as they are); FALSE
    // when either end column is out of range or hidden.
    BOOL RangeColumnsToPositions(const CZUVIGridRange& range, CZUVIGridRange& positions) const;
    BOOL SelectAll(BOOL bRedraw = TRUE);
    BOOL SelectRow(int nRow, BOOL bRedraw = TRUE);
    // Marks or unmarks the rows and items of a range, between the two list-view notifications.
    void SelectRange(const CZUVIGridRange& range, BOOL bSelect, BOOL bRedraw = TRUE);
    virtual BOOL IsSelectionDragEnabled() const { return m_bSelectionDrag && !m_bWholeRowSel; }
    // Turns the list into row ranges that do not overlap; FALSE (list unchanged) for a bad row span.
    BOOL MergeSelectedRowRanges();
    // Removes the rows of every range; the number of rows removed.
    int RemoveSelectedRows(BOOL bRelayout = TRUE);
    BOOL IsWholeRowSel() const { return m_bWholeRowSel; }
    BOOL IsSingleSel() const { return m_bSingleSel; }
    // The row, position, item and area (a row's kArea value) under a point of the list.
    virtual CZUVIGridRow* HitTest(CPoint pt, CZUVIGridItemPos& pos, CZUVIGridItem*& pItem, int& nArea,
                                  BOOL bAcceptOutside = FALSE);
    CZUVIGridRow* HitTestRow(CPoint pt, int& nArea, BOOL bAcceptOutside = FALSE);
    virtual CZUVIGridRow* HitTestRowHeader(CPoint pt, CRect& rectCell);
    virtual BOOL HitTestSelectionBorder(CPoint pt);
    virtual int HitTestGroupByBox(CPoint pt, CRect& rectButton);
    virtual BOOL IsRowHitBlocked(CPoint pt, CZUVIGridRow* pRow) { return FALSE; }
    virtual BOOL IsItemHitAllowed(CPoint pt, CZUVIGridItem* pItem, const CRect& rectItem) { return TRUE; }
    // TRUE when rows of the range lie in view.
    BOOL IsRangeVisible(const CZUVIGridRange& range) const;
    // The width the frozen columns take at the list's left.
    int GetFrozenWidth() const;

    // Keyboard
    virtual BOOL IsCellNavigationForced() { return FALSE; }
    virtual BOOL IsCellNavigationEnabled();
    virtual BOOL IsSelectionKey(UINT nChar) const;
    virtual BOOL CanBeginInplaceEditOnChar(UINT nChar) const
    {
        return !IsSelectionKey(nChar) && nChar != VK_ESCAPE && nChar != VK_TAB;
    }
    // Tab navigation: sends the grid the arrow keys the direction bits name; TRUE when the current
    // item changed.
    BOOL NavigateWrap(DWORD dwDirection);

    // Mouse
    static constexpr DWORD kRowHeaderDragRows = 0x1;
    static constexpr DWORD kRowHeaderSelectRow = 0x8;
    // Flags -1 take every bit but column selection and two reserved ones; sorting by a click
    // excludes selecting by it.
    void EnableHeader(BOOL bShow = TRUE, DWORD dwFlags = DWORD(-1));
    BOOL IsHeaderEnabled() const { return m_bHeader; }
    DWORD GetHeaderFlags() const { return m_dwHeaderFlags; }
    virtual void OnRowCheckBoxClick(CZUVIGridRow* pRow);
    virtual void OnHeaderCheckBoxClick(int nColumn);
    virtual void OnHeaderColumnClick(int nColumn);
    virtual void OnHeaderColumnRClick(int nColumn) {}
    virtual void OnColumnButtonClick(int nColumn, const CRect& rectButton);
    virtual void OnSelectAllClick();
    virtual void DoRowHeaderClick(CZUVIGridRow* pRow, CPoint point, const CRect& rectCell);
    virtual void DoSelectRow(CZUVIGridRow* pRow, CPoint point, const CRect& rectCell);
    virtual void OnRowHeaderClick(CZUVIGridRow* pRow, const CRect& rectCell) {}
    virtual void OnRowHeaderNotify(CZUVIGridRow* pRow, CPoint point, const CRect& rectCell);
    // Takes the capture for a selection by dragging; FALSE when the primary button is up.
    virtual BOOL StartSelectItems();
    virtual void SelectByMouse(CPoint point);
    virtual void StopSelectItems();
    virtual void ReleaseMouseCapture();

    // Tooltips
    virtual void OnGetCellToolTip(const CZUVIGridItemPos& pos, CString& strText, CString& strDescription) {}
    // Shows the in-place tip over a cut-off text under the point, or hides it.
    virtual void UpdateToolTip(CPoint point);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Colours and fonts
    virtual void InitColors();
    virtual void CleanUpColors();
    virtual void SetColorTheme(const CZUVIGridColors& theme, BOOL bRedraw = TRUE, BOOL bFullCopy = TRUE);
    virtual void SetVisualManagerColorTheme(BOOL bFollow, BOOL bRedraw = TRUE, BOOL bRefreshOnThemeChange = FALSE,
                                            BOOL bRestyleScrollBars = TRUE);
    void SetScrollBarsVisualStyle(BOOL bThemed);
    const CZUVIGridColors& GetColorTheme() const { return m_ColorData; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    virtual void OnColorThemeChanged();
    COLORREF GetSortedColumnColor() const { return m_clrSortedColumn; }
    // TRUE for even row indexes: they take the even rows colours while alternate rows are on.
    virtual BOOL OnAlternateRow(CZUVIGridRow* pRow);
    virtual void UpdateFonts();
    virtual void UpdateGridFonts();
    virtual void CleanUpFonts();
    // Selects the font the grid draws with; answers the font it replaced.
    virtual CFont* SetDCFont(CDC* pDC);
    CFont* SelectBoldFont(CDC* pDC);
    CFont* GetBoldFont(BOOL bAllowZoomed = TRUE);
    CFont* GetUnderlineFont(BOOL bAllowZoomed = TRUE);
    CFont* GetBoldUnderlineFont(BOOL bAllowZoomed = TRUE);
    // The font WM_GETFONT answers: zoomed, else the host font, else the library's.
    HFONT GetGridFont() const;
    CBrush* GetBackgroundBrush() { return HandleOrNull(m_brBackground); }
    CBrush* GetGroupBrush() { return HandleOrNull(m_brGroupBackground); }
    CBrush* GetSelectionBrush() { return HandleOrNull(m_brSelBackground); }
    CPen& GetHorzLinePen() { return m_penHLine; }
    CPen& GetVertLinePen() { return m_penVLine; }
    CPen& GetTreeLinePen() { return m_penTreeLine; }
    CPen& GetDragMarkerPen() { return m_penDrag; }

    // Layout
    // Base row height, row height, group row height and button width from the grid font.
    virtual void SetRowHeight();
    // Measures the in-place editor's margins and top offset on a real edit control.
    virtual void AdjustRowHeight();
    // Supplies the default row-header width when none is set.
    virtual void SetRowHeaderWidth();
    void SetRowHeaderColumnWidth(int nWidth, BOOL bRedraw = TRUE);
    // A negative width asks for the width of a short number; flags -1 are stored as -2.
    void EnableRowHeader(BOOL bShow = TRUE, DWORD dwFlags = DWORD(-1), int nWidth = -1);
    BOOL IsRowHeaderEnabled() const { return m_bRowHeader; }
    int GetRowHeaderWidth() const { return m_nRowHeaderWidth; }
    virtual CRect& OnGetGroupByBoxRect(CRect& rect, const CRect& rectClient);
    virtual CRect& OnGetHeaderRect(CRect& rect, const CRect& rectClient);
    virtual CRect& OnGetFilterBarRect(CRect& rect, const CRect& rectClient);
    virtual CRect& OnGetRowHeaderRect(CRect& rect, const CRect& rectClient);
    virtual CRect& OnGetSelectAllAreaRect(CRect& rect, const CRect& rectClient);
    virtual CRect& OnGetGridRect(CRect& rect, const CRect& rectClient);
    void GetTopAreaRect(CRect& rect) const;
    void GetBottomAreaRect(CRect& rect) const;
    // The total scrollable height of the shown rows goes into the bottom of the rectangle.
    virtual void OnCalcTotalHeight(CRect& rectTotal);
    void AdjustScrollBars();
    virtual BOOL SetColumnWidth(int nColumn, int nWidth);
    // Follows a dragged header border to x; a negative x ends the tracking.
    virtual void UpdateColumnWidths(int x);
    virtual int GetTextHorzMargin() const { return 3; }
    virtual int GetTextVertMargin() const { return 2; }
    virtual int GetImageSpacing() const { return 2; }
    virtual int GetExpandColumnWidth() const;
    virtual void OnLayoutChanged() {}
    virtual void OnAfterAdjustLayout() {}
    // Called with the new and the old vertical offset when the layout moves it.
    virtual void SpareHookR(int nNewOffset, int nOldOffset) {}
    int GetBaseRowHeight() const { return m_nBaseHeight; }
    int GetDataRowHeight() const { return m_nRowHeight; }
    int GetGroupRowHeight() const { return m_nGroupRowHeight; }
    int GetButtonWidth() const { return m_nButtonWidth; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetGroupByBoxHeight() const { return m_nGroupByBoxHeight; }
    const CRect& GetHeaderRect() const { return m_rectHeader; }
    const CRect& GetRowHeaderRect() const { return m_rectRowHeader; }
    const CRect& GetSelectAllAreaRect() const { return m_rectSelectAllArea; }
    const CRect& GetFilterBarRect() const { return m_rectFilterBar; }
    const CRect& GetListRect() const { return m_rectList; }
    int GetVertScrollOffset() const { return m_nVertScrollOffset; }
    int GetVertScrollTotal() const { return m_nVertScrollTotal; }
    int GetVertScrollPage() const { return m_nVertScrollPage; }
    int GetHorzScrollOffset() const { return m_nHorzScrollOffset; }
    int GetHorzScrollTotal() const { return m_nHorzScrollTotal; }
    int GetHorzScrollPage() const { return m_nHorzScrollPage; }
    int GetEditLeftMargin() const { return m_nEditLeftMargin; }
    int GetEditRightMargin() const { return m_nEditRightMargin; }
    int GetEditTopMargin() const { return m_nEditTopMargin; }
    // A pixel size at the grid's zoom: multiplied and rounded up.
    int Zoomed(int nValue) const;

    // Scrolling and zoom
    double GetZoomScale() const { return m_dblScale; }
    // Scrolls so that the row, and the current item's column, are in view.
    virtual void EnsureVisible(CZUVIGridRow* pRow, BOOL bExpandParents = FALSE);
    // Column -1 is the first one shown; an index out of range does nothing.
    void EnsureColumnVisible(int nColumn, CZUVIGridItem* pItem = nullptr);
    // Scrolls sideways so that the cell from nLeft to nRight shows; TRUE when it scrolled.
    BOOL ScrollColumnIntoView(int nColumn, int nLeft, int nRight, CZUVIGridItem* pItem = nullptr);
    // Scrolls a line towards the edge of the list that the point is near while something is dragged.
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    // Clamps the scale to the limits; the anchor, relative to the list's corner, keeps its content.
    void SetZoomScale(double dblScale, BOOL bNotify = TRUE, int xAnchor = 0, int yAnchor = 0);
    virtual void OnScaleChanged(double dblOldScale);
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;
    BOOL HandleZoomGesture(const CPoint& ptCenter, double dblZoomFactor) override;
    // Called with the new and the old offset: before a sideways scroll, after a vertical one, after
    // a sideways one.
    virtual void SpareHookS(int nNewOffset, int nOldOffset) {}
    virtual void SpareHookT(int nNewOffset, int nOldOffset) {}
    virtual void SpareHookU(int nNewOffset, int nOldOffset) {}

    // Painting
    virtual void OnDraw(CDC* pDC);
    virtual void OnFillBackground(CDC* pDC, CRect rect);
    // The row-header column's background.
    virtual void OnFillLeftOffset(CDC* pDC, CRect rect);
    // The filter bar behind its edits: a header cell with the funnel left, the columns' lines right.
    virtual void OnFillFilterBar(CDC* pDC);
    virtual void OnDrawList(CDC* pDC);
    // Draws one row; FALSE once the row starts below the area being painted.
    virtual BOOL OnDrawItems(CDC* pDC, CZUVIGridRow* pRow);
    // A row's left indent.
    virtual void OnFillHeaderBackground(CDC* pDC, CRect rect, CZUVIGridRow* pRow, BOOL bLine);
    // Hierarchy lines in a row's indent.
    virtual void OnDrawTreeLines(CDC* pDC, CZUVIGridRow* pRow, CRect rect);
    void EnableTreeLines(BOOL bEnable = TRUE) { m_bTreeLines = bEnable; }
    virtual void OnDrawRowHeaderItem(CDC* pDC, CZUVIGridRow* pRow);
    virtual void OnDrawLineNumber(CDC* pDC, CZUVIGridRow* pRow, CRect rect, BOOL bSelected, BOOL bPressed);
    // The marker of a row being edited, centred in the rectangle; FALSE when it drew nothing.
    virtual BOOL OnDrawRowHeaderImage(CDC* pDC, CZUVIGridRow* pRow, CRect rect);
    // A glyph of the menu glyph set; -1 draws no editing marker.
    void SetEditMarkerGlyph(int nGlyph) { m_nEditMarkerGlyph = nGlyph; }
    int GetEditMarkerGlyph() const { return m_nEditMarkerGlyph; }
    // What the row markers are drawn on, for a glyph colour that stands out from it.
    COLORREF GetRowMarkerBackground() const;
    virtual void OnDrawGridTopArea(CDC* pDC);
    virtual void OnDrawGridBottomArea(CDC* pDC);
    virtual void OnDrawSelectAllArea(CDC* pDC);
    virtual void OnDrawHeader(CDC* pDC);
    virtual void OnFillHeaderItem(CDC* pDC, CRect rect);
    // One column header's background; column -1 is the filler right of the last column.
    virtual void OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn);
    virtual void DrawHeaderItem(CDC* pDC, CRect rect, CZUVIGridHeaderItemParams& params);
    // Answers whether the caption was cut off.
    virtual BOOL DrawHeaderItemText(CDC* pDC, CRect rect, CZUVIGridHeaderItemParams& params);
    virtual void FillHeaderPart(CDC* pDC, const CZUVIGridHeaderPart& part);
    virtual void DrawHeaderPart(CDC* pDC, const CZUVIGridHeaderPart& part);
    virtual COLORREF OnGetHeaderTextColor(BOOL bSelected, BOOL bPrinting);
    virtual void OnGetHeaderBorders(CRect& rectBorder, CRect& rectBorderWidths, const CZUVIGridHeaderPart& part);
    // Draws a check box or switch aligned in the rectangle, which receives the box drawn.
    virtual void OnDrawCheckBox(CDC* pDC, CRect& rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled,
                                int nHorzAlign = 2, int nVertAlign = 0);
    virtual void OnDrawExpandBox(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bSelected);
    virtual BOOL OnDrawItemExtra(CDC* pDC, CZUVIGridItem* pItem, const CString& strText, CRect rect, UINT nFormat);
    // Draws a cell text, cutting what does not fit; answers whether it did not fit.
    virtual BOOL DoDrawItemText(CDC* pDC, CString strText, CRect rect, UINT nFormat, CFont* pFont = nullptr,
                                BOOL bSinglePass = FALSE);
    virtual UINT OnGetTextFormat(DWORD dwAlign);
    // Fills a selected item; answers its text colour.
    virtual COLORREF OnFillSelItem(CDC* pDC, CRect rect, CZUVIGridItem* pItem);
    void SetImageList(CImageList* pImages) { m_pImages = pImages; }
    CImageList* GetImageList() const { return m_pImages; }
    // Cells and header items take their images from the image list when one is set, else from the
    // grid's own image store.
    CZUVIToolBarImages& GetItemImages() { return m_ItemImages; }
    CSize GetImageSize() const;
    BOOL HasItemImage(int nImage) const;
    void DrawItemImage(CDC* pDC, int nImage, CPoint pt);
    void EnableGridLines(BOOL bEnable = TRUE) { m_bGridLines = bEnable; }
    BOOL IsGridLinesEnabled() const { return m_bGridLines; }
    // Off: the list draws whole column lines and one line under each row instead.
    void EnableGridItemBorders(BOOL bEnable = TRUE) { m_bGridItemBorders = bEnable; }
    BOOL IsItemBordersEnabled() const { return m_bGridItemBorders; }
    void EnableLineNumbers(BOOL bEnable = TRUE) { m_bLineNumbers = bEnable; }
    BOOL IsLineNumbersEnabled() const { return m_bLineNumbers; }
    BOOL IsRowMarkerEnabled() const { return m_bRowMarker; }
    // While a row in view has a flagged item (IsAnyItemFlagged), the item under the pointer is told so.
    void EnableHotTrackItems(BOOL bEnable = TRUE);
    BOOL IsHotTrackItemsEnabled() const { return m_bHotTrackItems; }
    CZUVIGridItem* GetHotItem() const { return m_pHotItem; }
    // Rows show a check box in their name area; their cells move right by a button width.
    void EnableRowCheckBoxes(BOOL bEnable = TRUE);
    BOOL IsRowCheckBoxesEnabled() const { return m_bRowCheckBoxes; }
    BOOL IsFullWidthGroupStyle() const { return m_bFullWidthGroup; }
    BOOL IsSortedColumnHighlighted() const { return m_bHighlightSorted; }
    // 1 draws check boxes as on/off switches.
    int GetCheckStyle() const { return m_nCheckStyle; }
    void SetCheckStyle(int nStyle) { m_nCheckStyle = nStyle; }
    // The hot state of the header part whose border the theme is drawing.
    BOOL IsHeaderHot() const { return m_bHeaderHot; }
    COLORREF GetColorScaleBackground() const { return m_clrColorScaleBackground; }
    void SetColorScaleBackground(COLORREF clr) { m_clrColorScaleBackground = clr; }
    // The width of the last single-line text drawn, for parts drawn after it.
    int GetLastTextWidth() const { return m_nLastTextWidth; }
    // The five state icons cells show when no set of their own is given; loaded on first use.
    CZUVIToolBarImages* GetDefaultStateIcons();
    // A column's own state icons and data-bar colours; those given for column -1 serve every column
    // without its own. A null set or an unset entry takes the column's away.
    void SetColumnStateIconSet(int nColumn, std::unique_ptr<CZUVIGridDataStateIconSet> pSet);
    CZUVIGridDataStateIconSet* GetColumnStateIconSet(int nColumn) const;
    void SetColumnDataBarColors(int nColumn, const ZUVI_GRID_COLOR_DATA::ColorData& colors);
    const ZUVI_GRID_COLOR_DATA::ColorData* GetColumnDataBarColors(int nColumn) const;
    // Puts a merged cell's block on the list drawn after all rows, once per block.
    void QueueMergedItem(CZUVIGridItem* pItem);
    // Marks where dropped rows go: before or after the row, or at the list top without one.
    void ShowInsertMarker(CZUVIGridRow* pDropRow, BOOL bBefore);
    void HideInsertMarker();
    virtual void OnDrawDragMarker(CDC* pDC);
    // Sorting and grouping
    // Sorts by a column now (with a window) and lays the grid out; bAdd keeps the other sort
    // columns while the multiple-sort switch is on.
    virtual void Sort(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // A header click: unsorted, ascending, descending, ... (with multiple sort: back to unsorted).
    virtual void ToggleSortColumn(int nColumn);
    virtual BOOL IsSorted() const;
    BOOL IsGrouped() const { return m_Columns.GetGroupColumnCount() > 0; }
    // Record the setting only; the next layout pass sorts.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    void RemoveSortColumn(int nColumn);
    BOOL IsMultipleSort() const { return m_Columns.IsMultipleSort(); }
    void EnableMultipleSort(BOOL bEnable = TRUE) { m_Columns.EnableMultipleSort(bEnable); }
    BOOL InsertGroupColumn(int nLevel, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    virtual int GetGroupIndent() const;
    virtual void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending);
    // A column's filter button: its image framed by the theme, else the sort mark.
    virtual void OnDrawHeaderSortImage(CDC* pDC, CRect rect, int nColumn, BOOL bShown);
    // The built-in 14 x 14 header button images; loaded on first use.
    CZUVIToolBarImages* GetHeaderImages();
    // The application's header button images, drawn instead of the built-in ones (a copy is kept);
    // null goes back to the built-in images.
    void SetCustomHeaderImages(CZUVIToolBarImages* pImages);
    // The six 12 x 12 filter icons, recoloured to the current text colour; FALSE when they could not
    // be loaded. A grid that loaded them reloads them when the theme changes.
    BOOL LoadFilterIcons();
    CZUVIToolBarImages* GetFilterIcons() const { return m_pFilterIcons.get(); }
    // 1 ascending, 2 descending, 0 none (or marks not shown); -1 when the built-in list lacks it.
    virtual int GetHeaderSortImage(int nColumn, BOOL bShowSortMarks);
    // Negative, zero or positive; a total order, so that a sort can rely on it.
    virtual int CompareItems(CZUVIGridItem* pItem1, CZUVIGridItem* pItem2);
    virtual int CompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn);
    virtual int CompareGroups(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn);
    // Over the compare columns of the running sort; 0 outside a sort.
    virtual int DoCompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2);
    virtual CString GetGroupName(int nColumn, CZUVIGridItem* pItem);
    // -1: the row has no custom group in that column.
    virtual int GetGroupId(CZUVIGridRow* pRow, int nColumn) { return -1; }
    virtual CString GetCustomGroupName(int nColumn, int nGroupId) { return CString(); }
    virtual BOOL GetRowGroupCaption(CZUVIGridRow* pRow, CString& strCaption);
    // The generated group rows of the current order.
    const std::vector<CZUVIGridRow*>& GetGroupRows() const { return m_lstGroupRows; }

    // Filtering
    // The filter clear button's command, and the default command that re-applies every filter.
    static constexpr UINT kFilterClearCommand = 101;
    static constexpr UINT kFilterApplyCommand = 102;
    // TRUE hides the row.
    using UserFilterCallback = BOOL (*)(CZUVIGridRow* pRow, LPARAM lUserData);
    virtual CZUVIGridFilter* CreateFilter();
    // The value filters, made on first use.
    CZUVIGridFilter& GetFilter();
    void EnableFilter(BOOL bEnable = TRUE)
    {
        m_bFilter = bEnable;
        m_bRowsPlaced = FALSE;
    }
    virtual BOOL IsFilterEnabled(int nColumn) const { return m_bFilter; }
    void SetUserFilter(UserFilterCallback pfnFilter, LPARAM lUserData = 0)
    {
        m_pfnUserFilter = pfnFilter;
        m_lUserFilterData = lUserData;
        m_bRowsPlaced = FALSE;
    }
    // Shows the filter bar with one edit per column (each showing the prompt while empty), or
    // removes it with its texts.
    void EnableFilterBar(BOOL bEnable = TRUE, LPCTSTR lpszPrompt = L"");
    BOOL IsFilterBarEnabled() const { return m_bFilterBar; }
    // TRUE (the default): filter texts match regardless of case.
    void SetFilterBarIgnoreCase(BOOL bIgnore) { m_bFilterBarIgnoreCase = bIgnore; }
    BOOL IsFilterBarIgnoreCase() const { return m_bFilterBarIgnoreCase; }
    // TRUE: a row whose ancestor matches stays, and group rows are tested on their own texts.
    void EnableFilterBarHierarchy(BOOL bEnable = TRUE) { m_bFilterBarHierarchy = bEnable; }
    // Not -1: the items remember where the filter text matched, for painting.
    void SetFilterMatchHighlightColor(COLORREF clr) { m_clrFilterMatch = clr; }
    COLORREF GetFilterMatchHighlightColor() const { return m_clrFilterMatch; }
    void SetFilterBarColors(const CZUVIEditColors& colors);
    const CZUVIEditColors& GetFilterBarColors() const { return m_filterBarColors; }
    const std::vector<ZUVI_GRID_FILTER_PARAM>& GetFilterBarParams() const { return m_lstFilterParams; }
    int GetFocusedFilterColumn() const { return m_nFocusedFilterColumn; }
    // The column's filter-bar edit; null without the filter bar.
    CZUVIGridFilterEdit* GetFilterBarEdit(int nColumn) const;
    CZUVIFilterClearButton* GetFilterClearButton() const { return m_pFilterClearButton.get(); }
    // The distinct texts of a column, sorted (case-sensitively) or in row order; the count.
    virtual int GetColumnValueList(int nColumn, CStringList& lstValues, BOOL bSorted = TRUE,
                                   BOOL bOnlyShownRows = FALSE);
    virtual void OnFilterBarChanged(int nColumn, const CString& strText);
    virtual void OnFilterBarClear();
    virtual void OnFilterBarSetFocus(int nColumn);
    virtual void OnFilterBarTab(BOOL bBackwards);
    // TRUE hides the row: the filter bar first, then the user filter.
    virtual BOOL FilterRow(CZUVIGridRow* pRow);
    virtual BOOL IsFilteredOutByFilterBar(CZUVIGridRow* pRow);
    // TRUE when the item fails the text.
    virtual BOOL IsItemMatchingFilter(CZUVIGridItem* pItem, int nColumn, const CString& strText);
    virtual void OnFilterBarUpdate(int nColumn);
    virtual void UpdateFilterBarFont();
    virtual void UpdateFilterBarStyle();
    // Places the filter edits under their columns' header items and shows or hides the clear button.
    virtual void AdjustFilterBarLayout();
    virtual BOOL DoFilterRow(CZUVIGridRow* pRow);
    // Archives, export and saved state
    // Rows and items read from the grid's clipboard and drag data. The platform's archive
    // exceptions pass through to the caller, which opened the archive.
    virtual CZUVIGridRow* CreateRowFromArchive(CArchive& ar, int nRow);
    virtual CZUVIGridItem* CreateItemFromArchive(CArchive& ar, int nRow, int nColumn);
    virtual BOOL ReplaceItem(CArchive& ar, CZUVIGridRow* pRow, int nColumn, BOOL bTestOnly);
    virtual BOOL AppendItem(CArchive& ar, CZUVIGridRow* pRow, int nColumn);
    virtual BOOL CreateSerializeManager();
    CZUVIGridSerializeManager* GetSerializeManager() const { return m_pSerializeManager.get(); }
    // Export flags.
    static constexpr DWORD kExportQuoted = 0x1;
    static constexpr DWORD kExportTabs = 0x2;
    static constexpr DWORD kExportHTML = 0x10;
    static constexpr DWORD kExportTextColors = 0x100;
    static constexpr DWORD kExportBackColors = 0x200;
    static constexpr DWORD kExportHeaderLine = 0x1000;
    // The exporters append a range of cells (columns by column index, either end first; rows shown
    // by the filter) in display order, each cell's text as the item formats it.
    virtual void ExportRangeToHTML(CString& strHTML, const CZUVIGridRange& range, DWORD dwFlags);
    virtual void ExportToHTML(CString& strHTML, DWORD dwFlags);
    virtual void ExportRowToHTML(CZUVIGridRow* pRow, CString& strHTML, DWORD dwFlags);
    // Escapes the text for HTML.
    virtual void OnPrepareHTMLText(CString& strText);
    virtual void ExportToText(CString& strText, DWORD dwFlags);
    virtual void ExportRangeToText(CString& strText, const CZUVIGridRange& range, DWORD dwFlags);
    // The range's text in pieces, in order, as ExportRangeToText appends it after text (bAfterText)
    // or alone: a copy writes it where it goes, without a copy in between. The row function hears
    // of each row before its pieces. The writer returns FALSE once it wants no more: the walk
    // stops, and no further row is asked of a virtual grid's owner.
    void WriteRangeText(const CZUVIGridRange& range, DWORD dwFlags, BOOL bAfterText,
                        const std::function<BOOL(LPCTSTR, int)>& write,
                        const std::function<void(CZUVIGridRow*)>& onRow = nullptr);
    virtual void OnPrepareTextValue(CString& strValue, DWORD dwFlags);
    virtual CString GetTextSeparator(DWORD dwFlags) const;
    DWORD GetCopyFlags() const { return m_dwCopyFlags; }
    DWORD GetTextCopyFlags() const { return m_dwTextCopyFlags; }
    // A column left out of every export: no caption, no cells, not counted in spans.
    void ExcludeColumnFromExport(int nColumn, BOOL bExclude = TRUE);
    // The columns of a range in display order, between its two ends; none when an end is not shown.
    void ForEachColumnInRange(const CZUVIGridRange& range, const std::function<void(int)>& onColumn) const;
    // The rows of a range shown by the filter, and in each the items of the range's columns.
    void ForEachItemInRange(const CZUVIGridRange& range, const std::function<void(CZUVIGridRow*)>& onRowStart,
                            const std::function<void(CZUVIGridItem*)>& onItem,
                            const std::function<void(CZUVIGridRow*)>& onRowEnd) const;
    // The registry key of a grid's saved column layout; empty without a workspace or without a
    // registry key of the application.
    virtual BOOL GetRegistrySection(CString& strSection, LPCTSTR lpszProfileName, int nIndex);
    // The visible flags, widths, display order, grouping and sort columns and the column chooser's
    // place. Stored values are checked in full first: a layout for other columns, or one naming a
    // column, width or direction the grid cannot have, changes nothing and answers FALSE.
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // Virtual mode
    // Answers a data request: TRUE when the record holds the row or cell asked for.
    using VirtualDataCallback = BOOL (*)(ZUVI_GRID_DISPINFO* pDispInfo, LPARAM lUserData);
    // Switches virtual mode on or off, emptying the grid; without a callback the owner answers the
    // requests by WM_NOTIFY.
    void EnableVirtualMode(BOOL bEnable = TRUE, VirtualDataCallback pfnCallback = nullptr, LPARAM lUserData = 0);
    // The number of rows the owner supplies; rows built before are asked for again.
    void SetVirtualRows(int nRows);
    // Rows the owner appended at the end: the rows built before stay, and once the vertical bar
    // shows only its range changes, so that a long list grows at the cost of the rows it gains.
    void AppendVirtualRows(int nCount);
    // Resets the record, then asks the callback, else the owner.
    virtual BOOL SendDispInfo(ZUVI_GRID_DISPINFO* pDispInfo);
    // A row with its items from the owner's answers, placed at its index; null when refused.
    virtual CZUVIGridRow* CreateVirtualRow(int nRow);
    virtual CZUVIGridRow* OnCreateVirtualRow(ZUVI_GRID_DISPINFO* pDispInfo);
    virtual CZUVIGridItem* OnCreateVirtualItem(ZUVI_GRID_DISPINFO* pDispInfo);
    // The cached row of an index, built and cached on first use; null outside the rows.
    CZUVIGridRow* GetVirtualRow(int nRow);
    // The owner's answers for a row changed: a cached row takes them again in place, so that no
    // pointer to it goes stale, and is returned; a row not cached is asked for when next needed.
    CZUVIGridRow* UpdateVirtualRow(int nRow);
    const CZUVIGridCache& GetRowCache() const { return m_Cache; }

    // In-place editing
    // Start reasons, set just before an edit starts.
    static constexpr DWORD kBeginF2 = 0x400;
    static constexpr DWORD kBeginF4 = 0x800;
    static constexpr DWORD kBeginShift = 0x1000;
    static constexpr DWORD kBeginCtrl = 0x2000;
    static constexpr DWORD kBeginClick = 0x8000;
    static constexpr DWORD kBeginDblClick = 0x18000;
    static constexpr DWORD kBeginChar = 0x20000;
    static constexpr DWORD kBeginDropDown = 0x40000;
    static constexpr DWORD kBeginSetValue = 0x4000;
    // End reasons, set just before an edit ends.
    static constexpr DWORD kEndEnter = 0x11;
    static constexpr DWORD kEndTab = 0x21;
    static constexpr DWORD kEndLeft = 0x41;
    static constexpr DWORD kEndRight = 0x81;
    static constexpr DWORD kEndUp = 0x101;
    static constexpr DWORD kEndDown = 0x201;
    static constexpr DWORD kEndHome = 0x4001;
    static constexpr DWORD kEndEnd = 0x8001;
    static constexpr DWORD kEndEscape = 0x402;
    static constexpr DWORD kEndFocusLost = 0x10004;
    static constexpr DWORD kEndClickOutside = 0x20004;
    static constexpr DWORD kEndSelChange = 0x20002;
    static constexpr DWORD kEndCancelMode = 0x2;
    // Child ids of the in-place controls.
    static constexpr UINT kInplaceEditId = 1;
    static constexpr UINT kInplaceComboId = 32766;

    virtual BOOL EditItem(CZUVIGridRow* pRow, LPPOINT lptClick = nullptr);
    // Opens the editor again on an item whose value was set while it was being edited.
    void ReopenEdit(CZUVIGridItem* pItem);
    // Closes the open editor; with bUpdateData its text is stored first, and a text that does not
    // convert keeps the editor open (FALSE).
    virtual BOOL EndEditItem(BOOL bUpdateData = TRUE);
    virtual void OnClickButton(CPoint point);
    virtual BOOL ValidateItemData(CZUVIGridRow* pRow) { return TRUE; }
    // TRUE: the begin notification goes before the editor exists.
    virtual BOOL AllowInPlaceEdit() const { return TRUE; }
    virtual BOOL IsEditOnClickEnabled() const { return m_bEditOnClick; }
    virtual BOOL IsEditable() const { return !m_bReadOnly; }
    virtual void OnBeginInplaceEdit(CZUVIGridItem* pItem);
    virtual void OnEndInplaceEdit(CZUVIGridItem* pItem);
    virtual void SpareHookV(CZUVIGridItem* pItem, CWnd* pWndEdit) {}
    virtual BOOL CanEndInplaceEditOnChar(UINT nChar) const;
    virtual BOOL OnInplaceEditKeyDown(CZUVIGridRow* pRow, MSG* pMsg);
    // Does the editor's clipboard, select-all, undo and delete keys itself (TRUE: done, the key is
    // consumed), so that no accelerator of the frame takes them from the editor.
    virtual BOOL ProcessEditClipboardKey(UINT nChar);
    virtual int OnInplaceEditSelMode(CZUVIGridItem* pItem, DWORD dwBeginReason) const;
    virtual void DoSetInplaceEditSel(int nMode);
    virtual BOOL OnEditClear(int nRow, int nColumn, CZUVIGridItem* pItem);
    virtual void CloseColorPopup();
    virtual void UpdateColor(COLORREF color);
    DWORD GetBeginEditReason() const { return m_dwBeginEditReason; }
    void SetBeginEditReason(DWORD dwReason) { m_dwBeginEditReason = dwReason; }
    DWORD GetEndEditReason() const { return m_dwEndEditReason; }
    void SetEndEditReason(DWORD dwReason) { m_dwEndEditReason = dwReason; }
    BOOL IsEnterTypedAsChar() const { return m_bEnterTypedAsChar; }
    void SetEnterTypedAsChar(BOOL bAsChar) { m_bEnterTypedAsChar = bAsChar; }
    // What a colour item's popup reports its choice and its closing to.
    CZUVIColorBarOwner* GetColorPopupOwner() { return &m_colorPopupOwner; }
    // The edit starts of the keys and the mouse: F2 and F4, a typed character, Alt+Down or Alt+Right,
    // and a click on the current cell. TRUE when the key was taken.
    BOOL StartEditByKey(UINT nChar);
    void StartEditByChar(UINT nChar);
    BOOL StartEditByDropDownKey(const MSG* pMsg);
    void StartEditByClick(CPoint point, BOOL bPressedElsewhere);
    void StartEditByDblClick(CZUVIGridRow* pRow);
    // Accessibility
    // Child ids: rows by display position from 1 up to kAccMaxRows, then the cells and rows that
    // focus events name, kAccCellIdBase + (column << kAccRowBits) + row, where kAccRowColumn stands
    // for the row itself. Every part fits a positive LONG, so no two ids meet.
    static constexpr int kAccRowBits = 21;
    static constexpr LONG kAccMaxRows = LONG(1) << kAccRowBits;
    static constexpr LONG kAccCellIdBase = kAccMaxRows + 1;
    static constexpr int kAccRowColumn = 1000;
    // The id of a cell (or, with kAccRowColumn, of a row) at a display position; 0 when the
    // position has no id.
    static LONG EncodeAccChildId(int nRow, int nColumn);
    // Raises the focus event for the new current row and item.
    virtual void NotifyAccessibilityFocus(CZUVIGridRow* pRow, CZUVIGridItem* pItem);
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL IsAccTextsAsNames() const { return m_bAccTextsAsNames; }
    LONG GetAccLastFocusId() const { return m_nAccLastFocusId; }
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // Column chooser, group-by box and column drag
    // Shows the chooser (made on first use) or hides it; the themed flag follows.
    void ShowColumnsChooser(BOOL bShow = TRUE, BOOL bThemed = FALSE);
    // Lists the hidden columns in the chooser again.
    void UpdateColumnChooser();
    BOOL IsColumnChooserVisible() const;
    virtual void OnHideColumnChooser();
    CZUVIGridColumnChooser* GetColumnChooser() const { return m_pColumnChooser; }
    const CString& GetColumnChooserText() const { return m_strColumnChooserText; }
    // May a hidden column be listed in the chooser.
    virtual BOOL SpareHookM(int nColumn) { return TRUE; }
    // May a column dropped on the chooser be hidden.
    virtual BOOL SpareHookL(int nColumn) { return TRUE; }
    // May the grid be grouped by a column.
    virtual BOOL SpareHookQ(int nColumn) { return TRUE; }
    virtual BOOL AllowHeaderDrop(int nColumn, int nNewPosition) { return TRUE; }
    virtual BOOL HideColumnWhenGrouped(int nColumn) { return FALSE; }
    void ShowGroupByBox(BOOL bShow = TRUE);
    BOOL IsGroupByBox() const { return m_bGroupByBox; }
    virtual void OnDrawGroupByBox(CDC* pDC, CRect rect);
    // The grouping level a point of the box inserts at (-1 outside the box) and, when asked, where
    // the drop marker goes.
    int GetGroupByBoxItemAt(int x, int y, CPoint* pMarker);
    // The column whose header item holds the point; -1 when none.
    int HitTestHeaderItem(CPoint point, CRect* pRect = nullptr) const;
    virtual BOOL StartDragColumn(int nColumn, CRect rectItem, BOOL bFromGroupByBox, BOOL bFromChooser);
    virtual BOOL DragColumn(CPoint ptScreen);
    virtual BOOL StopDragColumn(CPoint point, BOOL bDrop);
    int GetDraggedColumn() const { return m_nDraggedColumn; }
    BOOL IsDragFromGroupByBox() const { return m_nDragSource == DragFromGroupByBox; }
    BOOL IsDragFromChooser() const { return m_nDragSource == DragFromChooser; }
    // Where the button went down, in screen coordinates.
    void SetDragPressPoint(CPoint ptScreen) { m_ptDragPress = ptScreen; }
    void EnableHeaderDrag(BOOL bEnable = TRUE) { m_bHeaderDrag = bEnable; }
    BOOL IsHeaderDragEnabled() const { return m_bHeaderDrag; }
    // A header button click opens the column's filter drop-down; its OK posts the command (0: the
    // default command that re-applies the filters). The first sub-menu of the menu resource, when
    // one is named, gives the items above the value list.
    void EnableFilterMenu(BOOL bEnable = TRUE, UINT nCommand = 0, UINT nMenuResId = 0)
    {
        m_bFilterMenu = bEnable;
        m_nFilterCommand = nCommand;
        m_nFilterMenuResId = nMenuResId;
    }
    BOOL IsFilterMenuEnabled() const { return m_bFilterMenu; }
    // Opens the drop-down below the button when filtering and the filter menu are on.
    virtual void OpenColumnFilterMenu(int nColumn, const CRect& rectButton);

    // Clipboard and drag and drop
    static constexpr int kDropNone = 0;
    static constexpr int kDropCopy = 1;
    static constexpr int kDropMove = 2;
    // Where dropped rows go relative to the drop row; not applicable to cells.
    static constexpr int kInsertBefore = 0;
    static constexpr int kInsertAfter = 1;
    static constexpr int kInsertNone = 2;
    virtual BOOL IsCopyEnabled();
    virtual BOOL IsCutEnabled();
    virtual BOOL IsClearEnabled();
    virtual BOOL IsDeleteEnabled();
    virtual BOOL IsPasteEnabled();
    // The newest selected range as HTML, text and the grid's own data; flags -1 take the copy flags.
    virtual BOOL Copy(DWORD dwFlags = DWORD(-1));
    virtual BOOL Cut(DWORD dwFlags = DWORD(-1));
    // The grid's own data from the clipboard at the current position.
    virtual BOOL Paste();
    // Empties the selected cells; FALSE when a range could not be cleared.
    virtual BOOL Clear(BOOL bAsk = TRUE);
    virtual BOOL DeleteSelectedRows();
    virtual BOOL CopyTextToClipboard();
    virtual BOOL CopyToClipboardAsHTML();
    // The most cells that go as HTML and as the grid's own data, by copy and by drag alike: their
    // forms of a cell take hundreds of bytes, copied more than once. A larger copy goes as text alone.
    static constexpr LONGLONG kMaxCopyCells = 200000;
    // The most text one copy puts on the clipboard, in one block of UTF-16 that a 32-bit process
    // must find room for beside the grid: a million rows of three texts at 128 characters a row.
    static constexpr SIZE_T kMaxCopyTextBytes = SIZE_T(256) * 1024 * 1024;
    virtual BOOL OnQueryReplaceCells();
    virtual BOOL OnQueryClearCells();
    // Asks the owner whether it drags the items itself.
    virtual BOOL OnBeginDrag(int x, int y);
    BOOL PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bRedraw);
    // Every cell of the range may take new content; asks the question once while bAsked is clear.
    BOOL CanReplaceRange(const CZUVIGridRange& range, BOOL bAsk, BOOL& bAsked, BOOL bReplaceQuestion = TRUE);
    // Empties the range's cells, all of them or none.
    BOOL ClearRange(const CZUVIGridRange& range, BOOL bRedraw, BOOL bAsk, BOOL& bAsked);
    CZUVIGridItemPos GetCurSelItemID() const { return m_posCurrent; }
    // The client rectangle a range covers, taken from the rows in view and its end rows.
    CRect GetRangeRect(const CZUVIGridRange& range);
    // The index count shown rows away from the index (counting the row itself), or the last shown
    // row found on the way.
    int GetNextShownRow(int nIndex, int nCount, BOOL bForward) const;
    virtual BOOL StartDragItems(CPoint point);
    // Runs the drag of the selection; TRUE when the drag took place.
    virtual BOOL DragItems(CPoint point);
    virtual void StopDragItems();
    virtual void HideDragFrame() { m_rectDragFrame.SetRectEmpty(); }
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual BOOL DoDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL DoDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDrawDragFrame(CDC* pDC);
    BOOL IsDragging() const { return m_bDragging; }
    BOOL IsDragOver() const { return m_bDragOver; }
    const CRect& GetDragFrameRect() const { return m_rectDragFrame; }
    int GetLastDropEffect() const { return m_nLastDropEffect; }

    // Find
    // Search options: the parts of a cell to search and how to walk the cells.
    static constexpr DWORD kFindByColumns = 0x1;
    static constexpr DWORD kFindWholeCell = 0x2;
    static constexpr DWORD kFindItemTexts = 0x10;
    static constexpr DWORD kFindRowDescriptions = 0x20;
    // Opens the find (or find and replace) dialog, or focuses the open one.
    virtual BOOL OpenFindDialog(BOOL bFindOnly = TRUE);
    virtual void CloseFindDialog();
    // Searches from the cell after the current one and selects the hit; dwFlags are the find
    // dialog's FR_ flags.
    virtual BOOL FindText(LPCTSTR lpszText, DWORD dwFlags, DWORD dwOptions = kFindItemTexts);
    // May change the text a new dialog opens with.
    virtual void PrepareFindText(CString& strText) {}
    virtual void OnTextNotFound(LPCTSTR lpszText);
    // Tells the owner where the text was found; -1, -1 when it was not.
    void NotifyFindResult(LPCTSTR lpszText, int nRow, int nColumn);
    virtual void OnTextFound(LPCTSTR lpszText, int nRow, int nColumn);
    virtual CZUVIBaseFindDlg* CreateFindDialog();
    virtual BOOL Search(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                        const ZUVI_GRID_FIND_INFO& info);
    virtual CZUVIGridItem* SearchRow(CZUVIGridRow* pRow, int& nFoundColumn, int nStartColumn,
                                     const ZUVI_GRID_FIND_INFO& info);
    virtual CZUVIGridItem* SearchColumn(int nColumnPos, int nColumn, int& nFoundRow, int nStartRow,
                                        const ZUVI_GRID_FIND_INFO& info);
    virtual BOOL SearchInText(CZUVIGridItem* pItem, const ZUVI_GRID_FIND_INFO& info);
    // The row's description text holds the search text; nPos is where it starts (searched from
    // nStart with match case, else from 0).
    virtual BOOL SearchItem(CZUVIGridRow* pRow, int& nPos, int nStart, const ZUVI_GRID_FIND_INFO& info);
    // Fills the record from the dialog's flags and the options; TRUE for a search by columns.
    virtual BOOL OnPrepareFindInfo(ZUVI_GRID_FIND_INFO& info, DWORD dwFlags, DWORD dwOptions);
    CZUVIBaseFindDlg* GetFindDialog() const { return m_pFindDlg; }
    void EnableThemedFindDialog(BOOL bThemed = TRUE) { m_bThemedFindDialog = bThemed; }
    // The main frame is disabled while the dialog is open.
    void EnableDisableFrameOnFind(BOOL bDisable = TRUE) { m_bDisableFrameOnFind = bDisable; }
    // The search of the last dialog request, shared by every grid.
    static const CString& GetLastFindText() { return s_strLastFindText; }
    // Printing
    // A hosting view's print job: OnPreparePrintPages, then with the printing flag and DC set
    // OnBeginPrinting, OnCalcPrintLayout, one OnPrint per page, OnEndPrinting.
    virtual BOOL OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrintHeader(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnPrintFooter(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnGetPageMargins(CRect& rectMargins, CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPreparePrintPages(CPrintInfo* pInfo, int nFirstRow, int nLastRow);
    // The page count.
    virtual int OnCalcPrintLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void PreparePage(CDC* pDC, CPrintInfo* pInfo);
    // Splits the rows into pages by height and each row page into column pages; the page count.
    virtual int AdjustPrintLayout(CDC* pDC, CPrintInfo* pInfo);
    // Appends the column pages of one row page; the number appended.
    virtual int OnAdjustPrintColumns(const CZUVIGridPage& page, int nLeft, int nTop, int nRight, int nBottom);
    // TRUE: the column starts a new page.
    virtual BOOL IsPrintPageBreakColumn(int nColumn) { return FALSE; }
    // TRUE: the column may be cut at a page's right edge.
    virtual BOOL IsPrintColumnBreak(int nColumn) { return m_bPrintColumnBreak; }
    virtual void OnCalcPrintRows(CRect& rect);
    // FALSE once the row lies below the page.
    virtual BOOL OnPrintDataRow(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow);
    virtual BOOL OnGetPageHeaderRect(CDC* pDC, CPrintInfo* pInfo, CRect& rect) { return FALSE; }
    virtual BOOL OnGetPageFooterRect(CDC* pDC, CPrintInfo* pInfo, CRect& rect) { return FALSE; }
    virtual BOOL SetPrintColors();
    virtual void OnPrintColumnHeaderBand(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrintRowHeader(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow);
    virtual void OnPrintSelectAllArea(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrintCellText(CDC* pDC, CPrintInfo* pInfo, CZUVIGridRow* pRow, CRect rect);
    virtual void OnPrintRows(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintHeaderItem(CDC* pDC, CRect rect, int nColumn);
    virtual void PrintHeaderItemText(CDC* pDC, CRect rect, int nColumn);
    BOOL IsPrinting() const { return m_bPrinting; }
    CDC* GetPrintDC() const { return m_pPrintDC; }
    // Set by the hosting view around a print job.
    void SetPrinting(BOOL bPrinting, CDC* pDC)
    {
        m_bPrinting = bPrinting;
        m_pPrintDC = bPrinting ? pDC : nullptr;
    }
    // Fonts of the application's for printing: the grid uses them and never deletes them.
    void SetPrintFonts(CFont* pFont, CFont* pBoldFont);
    CFont* GetPrintFont() const { return m_pPrintFont; }
    const ZUVI_GRID_PRINT_COLORS& GetPrintColors() const { return m_printColors; }
    const ZUVI_GRID_PRINT_RANGE& GetPrintRange() const { return m_printRange; }
    const ZUVI_GRID_PRINT_METRICS& GetPrintMetrics() const { return m_printMetrics; }
    int GetPrintPageCount() const { return int(m_arrPrintPages.size()); }
    const CZUVIGridPage& GetPrintPage(int nIndex) const { return m_arrPrintPages[size_t(nIndex)]; }
    const CZUVIGridPage& GetCurrentPrintPage() const { return m_printPage; }
    // A screen width or height in printer pixels.
    int PrintX(int nScreen) const;
    int PrintY(int nScreen) const;
    // A column's printed width; the first column also holds the group indent and the expand column.
    int GetPrintColumnWidth(int nColumn, BOOL bFirst) const;
    // Header input
    // Double click on a column border in the header.
    virtual void SpareHookO(int nColumn) {}
    // A column the user resized with the mouse, and its new width.
    virtual void SpareHookF(int nColumn, int nWidth) {}
    // TRUE: a column border may be taken anywhere on its line through the list.
    virtual BOOL CanClickColumnInList() const { return FALSE; }
    // A press on a column header item: its check box, its filter button, a click or a column selection.
    virtual void DoSelectColumn(int nColumn, CPoint point, int nArea);
    // The filter button at the right of a column's header item; empty when the column filters not.
    virtual CRect GetColumnButtonRect(int nColumn);
    virtual void GetHeaderTooltip(int nColumn, CPoint point, CString& strText);
    // The tooltip of a column's filter button.
    virtual void SpareHookP(int nColumn, CString& strText) { strText.Empty(); }
    int GetHeaderBorderTolerance() const { return m_nHeaderBorderTolerance; }
    // Edit end reasons of scrolling, and of a size or zoom change.
    static constexpr DWORD kEndScrolled = 0x40004;
    static constexpr DWORD kEndLayoutChanged = 0x40002;
    // Selection frame
    // The frame around the one selected range while the selection may be dragged; empty otherwise.
    virtual CRect& OnGetSelectionRect(CRect& rect);
    virtual void OnDrawSelectionBorder(CDC* pDC);

protected:
    virtual void InitControl();
    virtual void Cleanup();
    virtual CZUVIGridRow* AllocateRow();
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) override;
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnAdjustLayoutMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Marks the rows changed and, when asked, posts one layout message per burst.
    void OnRowsChanged(BOOL bRedraw);
    // Posts the layout message when asked and none is on its way.
    void PostLayout(BOOL bRedraw);
    // TRUE when a row appended now can later be placed below the laid-out rows on its own.
    BOOL CanLayOutBelow(const CZUVIGridRow* pRow) const;
    // Places only the rows appended since the last placement of the whole list, when nothing
    // else changed and the scroll bars keep their shape; FALSE (nothing done) otherwise.
    BOOL LayOutAppendedRows();
    // Places a shown row's descendants after it was expanded or collapsed and moves the other shown
    // rows on whichever side of them holds fewer (all rows move lazily when it is the side above,
    // which then counts the descendants too, as each is kept from that move), stepping over hidden
    // runs, when the scroll bars keep their shape and every row is one line high; FALSE when the
    // whole list is to be laid out instead, which places anew whatever was placed.
    BOOL LayOutExpandedRow(CZUVIGridRow* pRow);
    // Places the descendants of the shown row at nPos in the laid-out list from y down, adding the
    // change of their heights to nDelta and noting for each whether it shows; where they end in the
    // list, or 0 when they do not all follow the row there in tree order (the list is then to be
    // laid out whole).
    size_t PlaceDescendants(const std::vector<CZUVIGridRow*>& rows, size_t nPos, int& y, int& nDelta,
                            std::vector<char>& descendantShown);
    // TRUE when the vertical bar shows, so that a taller list changes only its range.
    BOOL CanExtendVertRange() const;
    // The range grows by the height of rows appended at the bottom, the first of them at y; only
    // what they bring into view is redrawn.
    void ExtendVertRange(int nAddedHeight, int yFirstNew);
    void AttachRow(CZUVIGridRow* pRow) { pRow->SetOwnerList(this); }
    // Adds or removes the extra lines of multi-line rows.
    void AddExtraLines(int nLines) { m_nExtraLines += nLines; }
    // Forgets the current row and item when they belong to a row that goes.
    void ForgetRow(const CZUVIGridRow* pRow);
    // Gives the rows below a burst of removals their numbers, once, when one is asked for.
    void NumberPendingRows() const
    {
        if (m_bRenumberPending)
            NumberRowsBelowRemovals();
    }
    void NumberRowsBelowRemovals() const;
    // Unlinks a row that leaves the row list from the tree and the grid, then lets it go.
    void ReleaseRow(CZUVIGridRow* pRow);
    // ReleaseRow for a row that its parent no longer lists.
    void LetRowGo(CZUVIGridRow* pRow);
    // Takes the rows out of the row and display lists in one pass and lets them go; the count.
    int RemoveRows(const std::unordered_set<CZUVIGridRow*>& going, size_t nFrom = 0);
    // Lets every row, group row and cached row go, with the selection.
    void ReleaseAllRows();
    // A group row made by grouping: only the grouping removes it.
    static BOOL IsGroupByRow(const CZUVIGridRow* pRow);
    // The list being laid out: the display list while sorted or grouped, else the row list.
    const std::vector<CZUVIGridRow*>& GetLaidOutList() const;
    BOOL IsDisplayListUsed() const { return !m_lstDisplayRows.empty(); }
    // Inserts into the row list at a position and gives the row its index.
    int InsertRowAt(size_t nPos, CZUVIGridRow* pRow, BOOL bRedraw);

    std::vector<CZUVIGridRow*> m_lstRows;
    std::vector<CZUVIGridRow*> m_lstDisplayRows;
    std::vector<CZUVIGridRow*> m_lstGroupRows;
    int m_nRowsBlockSize = 10;
    BOOL m_bRowsChanged = TRUE;
    BOOL m_bLayoutPosted = FALSE;
    // How many rows from the top of the row list have their position as index: GetRow finds
    // those without a search. Insertions and removals shorten it until the next layout.
    // Rows from this position on are out of order: numbered before an insertion above them, or,
    // while a renumbering is pending, to be numbered by their positions after removals above them.
    mutable size_t m_nRowsInOrder = 0;
    mutable BOOL m_bRenumberPending = FALSE;
    // Appending rows costs a layout of the new rows only: the leading rows of the row list the
    // last placement of the whole list covered and the height they take, and the scrollable
    // height last computed with the number of rows it counted.
    size_t m_nRowsLaidOut = 0;
    int m_nLaidOutHeight = 0;
    int m_nRowsTotalHeight = 0;
    size_t m_nRowsTotalCount = 0;
    CPoint m_ptRowsShift;
    UINT m_nColumnsLayout = 0;
    // The rows stand where the last placement of the whole list put them, with the row heights it
    // used: a new size or column width then moves them with the list instead of placing each again.
    BOOL m_bRowsPlaced = FALSE;
    int m_nPlacedRowHeight = 0;
    int m_nPlacedGroupRowHeight = 0;
    // Set while the layout follows a new window size or a column width only.
    BOOL m_bSizeOnlyLayout = FALSE;
    BOOL CanKeepRowPlaces() const;
    // Where the list's first row would start: the rows move with it.
    CPoint GetRowsOrigin() const;
    void MoveRowsWithList(CPoint ptOldOrigin);
    // The laid-out positions [first, end) of the rows that meet a band of the list, in pre-shift
    // coordinates.
    std::pair<size_t, size_t> LaidOutRowsBetween(int yTop, int yBottom) const;
    int m_nExtraLines = 0;
    int m_nShownExtraLines = 0;
    int m_idRowNumber = -1;
    BOOL m_bVirtualMode = FALSE;
    CZUVIGridColumnsInfo m_Columns;
    std::map<int, CRuntimeClass*> m_mapColumnsItemsRTC;
    CRuntimeClass* m_pDefaultItemRTC = nullptr;
    CZUVIGridRow* m_pSelRow = nullptr;
    CZUVIGridItem* m_pSelItem = nullptr;
    BOOL m_bReadOnly = FALSE;
    CString m_strTrue;
    CString m_strFalse;
    TCHAR m_chRowTextSeparator = L',';
    CString m_strEmptyListText;
    BOOL m_bWaitCursor = TRUE;
    BOOL m_bAlternateRows = TRUE;
    BOOL m_bEditAccepted = TRUE;
    BOOL m_bHeader = TRUE;
    DWORD m_dwHeaderFlags = DWORD(-1);
    BOOL m_bRowHeader = FALSE;
    DWORD m_dwRowHeaderFlags = DWORD(-1);
    int m_nSpareValue = 0;
    int m_nRowHeight = 0;
    BOOL m_bDialogParent = FALSE;

    CToolTipCtrl* m_pToolTip = nullptr;
    std::unique_ptr<CZUVIInplaceToolTipCtrl> m_pInplaceToolTip;
    std::unique_ptr<CZUVIScrollBar> m_pVertScrollBar;
    std::unique_ptr<CZUVIScrollBar> m_pHorzScrollBar;

    // Sorting and grouping
    // Rebuilds the display order when a re-sort is pending, then positions and numbers the rows.
    virtual void ReSort();
    // Builds the display list and the group rows from the row list.
    virtual void DoSort();
    // Places the rows of a list one below the other from the list top and numbers them in that order.
    void RepositionRows(const std::vector<CZUVIGridRow*>& rows);
    // Data rows in sorted order: siblings among themselves, kept in tree pre-order.
    void SortRowTree(std::vector<CZUVIGridRow*>& sorted);
    void SortSiblings(std::vector<CZUVIGridRow*>& siblings);
    // Puts the group rows before the first row of each group and links the rows under them.
    void BuildGroupedOrder(const std::vector<CZUVIGridRow*>& sorted);
    CZUVIGridRow* MakeGroupRow(CZUVIGridRow* pFirstRow, int nLevel, CZUVIGridRow* pParentGroup,
                               const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups);
    // The collapsed state a new group takes over from the group that held its first row before.
    BOOL WasGroupExpanded(const CZUVIGridRow* pFirstRow, int nLevel,
                          const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups) const;
    // Moves the current group rows to the previous ones, unlinking their data rows.
    void RetireGroupRows();
    void DestroyGroupRows(std::vector<CZUVIGridRow*>& groupRows);
    std::vector<CZUVIGridRow*> m_lstPrevGroupRows;
    // Stable-sorts rows by DoCompareRows with the string sort keys of the compare columns at hand.
    void SortByCompareColumns(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last);
    // Set only while a sort runs.
    std::vector<int> m_arrCompareColumns;
    int m_nCompareGroupLevels = 0;
    // The locale sort keys of the string items of the compare columns, made once per sort (a key
    // comparison costs a fraction of a locale string comparison): one span of the key bytes per
    // row slot and compare column, empty for an item without a key.
    std::vector<char> m_sortKeyBytes;
    std::vector<std::pair<UINT, UINT>> m_sortKeySpans;
    // The key of a string item of a row in the running sort; null when it has none.
    const std::pair<UINT, UINT>* FindSortKey(const CZUVIGridItem* pItem) const;
    void MakeSortKeys(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last);
    // Whether the rows can be sorted by SortByLeadingKeys: the comparison hooks are this class's
    // own, the leading column orders and the rows' places do not decide.
    BOOL CanSortByLeadingKeys(std::vector<CZUVIGridRow*>::iterator first,
                              std::vector<CZUVIGridRow*>::iterator last) const;
    void SortByLeadingKeys(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last);

    // Filtering
    // One edit for every column that has none, while the bar is on and the window exists.
    void CreateFilterBarEdits();
    virtual CZUVIGridFilterEdit* OnCreateFilterBarEdit(int nColumn, const CString& strPrompt);
    // Gives an edit the grid's font and the text margins.
    void ApplyFilterEditFont(CZUVIGridFilterEdit& edit);
    // Moves the focus to a column's filter edit (the grid's when it is hidden).
    void FocusFilterEdit(int nColumn);
    // The part of the filter bar a column's edit takes; empty when the edit is to be hidden.
    CRect GetFilterEditRect(int nColumn, int nFirstColumn, int nRightLimit) const;
    BOOL IsFilterBarActive() const;
    // Over the row-header part of the bar while a filter text is active.
    void AdjustFilterClearButton(int nRightLimit);
    // Clears the match positions of a column's items (every column's for -1).
    void ClearFilterMatches(int nColumn);
    BOOL m_bFilter = FALSE;
    UserFilterCallback m_pfnUserFilter = nullptr;
    LPARAM m_lUserFilterData = 0;
    std::unique_ptr<CZUVIGridFilter> m_pFilter;
    BOOL m_bFilterBarIgnoreCase = TRUE;
    BOOL m_bFilterBarHierarchy = FALSE;
    COLORREF m_clrFilterMatch = COLORREF(-1);
    std::vector<ZUVI_GRID_FILTER_PARAM> m_lstFilterParams;
    int m_nFocusedFilterColumn = -1;
    BOOL m_bClearingFilterBar = FALSE;
    CString m_strFilterPrompt;
    std::unique_ptr<CZUVIFilterClearButton> m_pFilterClearButton;
    CZUVIEditColors m_filterBarColors;

    // Selection
    // The limits of every range: the visible columns in display order and the last visible row.
    struct SelectionLimits
    {
        int nFirstColumn = -1;
        int nLastColumn = -1;
        int nLastRow = -1;
        BOOL IsEmpty() const { return nFirstColumn < 0 || nLastRow < 0; }
    };
    virtual void OnSelChanging(const CZUVIGridRange& range, BOOL bSelect);
    virtual void OnSelChanged(const CZUVIGridRange& range, BOOL bSelect);
    virtual void OnAfterSelChange() {}
    // Called with the new and the old current row in whole-row single selection.
    virtual void SpareHookG(CZUVIGridRow* pNewRow, CZUVIGridRow* pOldRow) {}
    void SelectRowInRange(CZUVIGridRow* pRow, const CZUVIGridRange& range, BOOL bSelect, BOOL bRedraw);
    BOOL ExtendRangeToMergedCells(CZUVIGridRange& range);
    // The distinct merged blocks of the items inside a range.
    void CollectMergedRanges(const CZUVIGridRange& range, std::vector<CZUVIGridRange>& blocks);
    // Widens the target to cover the other range.
    static void UnionRanges(CZUVIGridRange& target, const CZUVIGridRange& other);
    SelectionLimits GetSelectionLimits() const;
    // TRUE when the column is visible and lies between the range's end columns in display order.
    BOOL IsColumnInRange(const CZUVIGridRange& range, int nColumn) const;
    CZUVIGridItem* GetItemAt(const CZUVIGridItemPos& pos) const;
    void InvalidateGridRect(const CRect& rect, BOOL bErase = TRUE);
    // The position in the laid-out list of the shown row at y; -1 above the first.
    int FindLaidOutRowAt(int y) const;
    // The first position at or after nPos of the laid-out list whose row is shown (has a rectangle),
    // or the list's size; runs of hidden rows are stepped over at once.
    size_t NextShownRow(size_t nPos) const;
    // Indexes the shown rows of a list just placed.
    void IndexShownRows(const std::vector<CZUVIGridRow*>& rows);
    // For each position of the list placed last, the next position whose row is shown.
    std::vector<int> m_arrNextShownRow;

    std::list<CZUVIGridRange> m_lstSel;
    CZUVIGridItemPos m_posCurrent;
    CZUVIGridItemPos m_posLastSel;
    CZUVIGridRow* m_pLastSelRow = nullptr;
    CZUVIGridItem* m_pLastSelItem = nullptr;
    CRect m_rectSelection;
    // The clicked item while the mouse paths select: its merged cells widen the new range.
    CZUVIGridItem* m_pSelItemHint = nullptr;
    // Set around the mouse and keyboard selections: SetCurSel then only invalidates.
    BOOL m_bNoUpdateWindow = FALSE;
    BOOL m_bWholeRowSel = FALSE;
    BOOL m_bSingleSel = FALSE;
    BOOL m_bInvertSelOnCtrl = FALSE;
    BOOL m_bIgnoreShiftBtn = FALSE;
    BOOL m_bIgnoreCtrlBtn = FALSE;
    BOOL m_bClickEmptyAreaSelects = TRUE;
    BOOL m_bClickCheckBoxSelects = TRUE;
    BOOL m_bSelectionDrag = TRUE;

    // Colours and fonts
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    static CBrush* HandleOrNull(CBrush& brush) { return brush.GetSafeHandle() != nullptr ? &brush : nullptr; }
    CFont* GetDefaultFont() const;
    void ApplyScrollBarColors();

    CZUVIGridColors m_ColorData;
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bRefreshOnThemeChange = FALSE;
    // The scroll bars' look while the theme gives them no colours of their own.
    int m_nScrollBarStyle = 1;
    COLORREF m_clrSortedColumn = kNoColor;
    CBrush m_brBackground;
    CBrush m_brGroupBackground;
    CBrush m_brSelBackground;
    CPen m_penHLine;
    CPen m_penVLine;
    CPen m_penTreeLine;
    CPen m_penDrag;
    HFONT m_hFont = nullptr;
    CFont m_fontBold;
    CFont m_fontUnderline;
    CFont m_fontBoldUnderline;
    CFont m_fontScaled;
    CFont m_fontScaledBold;
    CFont m_fontScaledUnderline;
    CFont m_fontScaledBoldUnderline;

    // Layout
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    // The areas from the client rectangle, each from those before it.
    void PlaceAreas(const CRect& rectClient);
    // Makes room for the bars that scroll and moves them there.
    // With bRowsKept the rows' height is the one last computed.
    void PlaceScrollBars(const CRect& rectClient, BOOL bRowsKept);
    void SetScrollRanges();
    int GetShownRowHeaderWidth() const;
    // The bottom of the group-by box, header and filter bar, where the top area starts.
    int GetAreasBottom(const CRect& rectClient) const;
    int GetListBottom(const CRect& rectClient, int nTop) const;
    // The room the bars take when they are on.
    int GetVertBarWidth() const;
    int GetHorzBarHeight() const;
    // The rows that may have children; with bShownOnly only those the filter and their parents show.
    int GetGroupRowCount(BOOL bShownOnly);
    // What rows taller than their nominal height add, when rows may be.
    int GetRowsExtraHeight();
    void AdjustVertScrollBar();
    void AdjustHorzScrollBar();
    void SetBarInfo(CZUVIScrollBar* pBar, int nTotal, int nPage, int nPos);
    // The left edge of a column in the list, as a header border drag sees it.
    int GetColumnLeft(int nColumn) const;
    void InvertTrackLine(int x);
    void UpdateToolRects();
    // The current row's items place their buttons again.
    void RepositionCurrentButtons();

    BOOL m_bGroupByBox = FALSE;
    BOOL m_bFilterBar = FALSE;
    int m_nRowHeaderWidth = 0;
    int m_nGridTopAreaHeight = 0;
    int m_nGridBottomAreaHeight = 0;
    int m_nRowHeightConfigured = 0;
    int m_nGroupRowHeightConfigured = 0;
    BOOL m_bVertScrollBar = TRUE;
    BOOL m_bHorzScrollBar = TRUE;
    BOOL m_bHorzScrollBarAlways = FALSE;
    // Rows may be taller than their nominal height; set by code that sizes rows itself.
    BOOL m_bAllowRowExtraHeight = FALSE;
    BOOL m_bLiveColumnResize = TRUE;
    int m_nBaseHeight = 0;
    int m_nGroupRowHeight = 0;
    int m_nButtonWidth = 0;
    int m_nHeaderHeight = 0;
    int m_nGroupByBoxHeight = 0;
    CRect m_rectHeader;
    CRect m_rectRowHeader;
    CRect m_rectSelectAllArea;
    CRect m_rectFilterBar;
    CRect m_rectList;
    int m_nVertScrollOffset = 0;
    int m_nVertScrollTotal = 0;
    int m_nVertScrollPage = 0;
    int m_nHorzScrollOffset = 0;
    int m_nHorzScrollTotal = 0;
    int m_nHorzScrollPage = 0;
    int m_nEditLeftMargin = 0;
    int m_nEditRightMargin = 0;
    int m_nEditTopMargin = 0;
    BOOL m_bInAdjustLayout = FALSE;
    // The column whose border is dragged, and the inverted lines that mark it (-1: none).
    int m_nTrackColumn = -1;
    int m_xTrackLine = -1;
    int m_xTrackLeftLine = -1;

    // Scrolling and zoom
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnGetGestureConfig(WPARAM wParam, LPARAM lParam);
    // The position a thumb code carries: the bar's 32-bit track position, outside wheel scrolling.
    int GetThumbPos(CZUVIScrollBar* pBar, UINT nPos) const;
    static void MoveThumb(CZUVIScrollBar& bar, int nOffset);
    void ScrollToThumb(int nBar, int nOffset);
    void ScrollVertTo(int nOffset);
    void ScrollHorzTo(int nOffset);
    // Rounds a virtual list's offset to a row boundary, as the layout does.
    int RoundVirtualOffset(int nOffset) const;
    // TRUE when the open library popup menu is not the grid's own window chain; the menu is closed
    // when asked.
    BOOL IsOutsidePopupMenu(BOOL bClose);
    // Pans one offset by a drag distance; the part beyond its range is the over-pan.
    int PanOffset(int nOffset, int nDistance, int nMax, LONG& nOverPan) const;

    int m_nWheelJumpThreshold = 50;
    float m_fWheelRemainder = 0.0f;
    double m_dblScale = 1.0;
    double m_dblMinScale = 1.0;
    double m_dblMaxScale = 1.0;

    // In-place editing
    // Posted to the grid itself: the next finished edit is reported to the owner.
    static constexpr UINT kDeliverEndEditMessage = WM_USER + 1001;
    // The routing of the editor's keys and of the mouse while a row is edited; TRUE consumes.
    BOOL PreTranslateInplaceEdit(MSG* pMsg);
    BOOL RouteInplaceEditMouse(CZUVIGridRow* pRow, MSG* pMsg);
    // Ends the edit for a key: a value that does not convert beeps and keeps the editor.
    void EndEditByKey(DWORD dwReason, BOOL bUpdateData);
    // The editor lost the focus to a window outside the grid's in-place controls.
    void EndEditOnFocusLoss(CWnd* pWndRestore);
    BOOL IsInplaceChild(HWND hWnd) const;
    CZUVIGridRow* GetEditedRow() const;
    afx_msg void OnComboSelEndOk();
    afx_msg void OnComboCloseUp();
    afx_msg void OnComboKillFocus();
    afx_msg void OnEditKillFocus();
    afx_msg void OnDateTimeKillFocus();
    afx_msg LRESULT OnDeliverEndEdit(WPARAM wParam, LPARAM lParam);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The editor of the current cell takes the cell's colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The editor's selection for the way the edit started.
    void SetEditSelectionFor(DWORD dwReason);
    // A finished edit waiting for its notification; the item is kept alive until then.
    struct PendingEndEdit
    {
        CZUVIGridItem* pItem = nullptr;
        const CZUVIGridRow* pRow = nullptr;
        ZUVI_GRID_ITEM_INFO info;
    };
    // A row going away: pending notifications of its items lose their item, and an edit of it
    // gives up the mouse capture.
    void ForgetEditedRow(const CZUVIGridRow* pRow);

    DWORD m_dwBeginEditReason = 0;
    DWORD m_dwEndEditReason = 0;
    BOOL m_bEnterTypedAsChar = TRUE;
    BOOL m_bEditOnClick = TRUE;
    ZUVI_GRID_ITEM_INFO m_EditInfo;
    std::deque<PendingEndEdit> m_pendingEndEdits;
    // Passes the colour popup's reports to the grid's own operations.
    class ColorPopupOwner : public CZUVIColorBarOwner
    {
    public:
        explicit ColorPopupOwner(CZUVIGridCtrl& grid) : m_grid(grid) {}
        void UpdateColor(COLORREF color) override { m_grid.UpdateColor(color); }
        void CloseColorPopup() override { m_grid.CloseColorPopup(); }
        // The popup drops from the cell being edited.
        CWnd* GetPopupButtonRect(CRect& rect) override
        {
            const CZUVIGridItem* pItem = m_grid.GetCurSelItem();
            if (pItem == nullptr || m_grid.GetSafeHwnd() == nullptr)
                return nullptr;
            rect = pItem->GetRect();
            return &m_grid;
        }

    private:
        CZUVIGridCtrl& m_grid;
    };
    ColorPopupOwner m_colorPopupOwner{*this};

    // Keyboard
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLayoutCommand();
    BOOL IsShiftPressed() const;
    BOOL IsCtrlPressed() const;
    // Invalidates the current row and the ranges in view; TRUE when something was.
    BOOL InvalidateSelection();

    // Mouse
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // A mouse selection holds the capture; keys and tips wait for it.
    BOOL IsMouseModeActive() const;
    BOOL m_bMouseSelecting = FALSE;
    BOOL m_bAutoScrolling = FALSE;
    BOOL m_bClickPending = FALSE;
    CPoint m_ptClickOnce;
    BOOL m_bPressPointSet = FALSE;
    BOOL m_bPressedElsewhere = FALSE;
    BOOL m_bRowHeaderSelecting = FALSE;
    BOOL m_bColumnHeaderSelecting = FALSE;
    BOOL m_bLeaveTracked = FALSE;
    // Hot tracking of items: the item under the pointer while a row in view has a flagged item.
    BOOL m_bHotTrackItems = FALSE;
    CZUVIGridItem* m_pHotItem = nullptr;
    void UpdateHotItem(CPoint point);
    void DropHotItem();
    BOOL IsFlaggedRowInView();

    // Tooltips
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
    BOOL m_bInplaceToolTips = TRUE;
    BOOL m_bCustomToolTips = FALSE;
    CZUVIGridItemPos m_posLastCustomTip;
    BOOL m_bDescriptionPending = FALSE;

    // Painting
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    void OnFillScrollBarCorner(CDC* pDC, const CRect& rectClient);
    // The list pass, clipped to the update rectangle within the list and the row header.
    void DrawListArea(CDC* pDC);
    // The first row of the laid-out list that reaches below the update rectangle's top.
    size_t FindFirstVisibleRow() const;
    void DrawEmptyListText(CDC* pDC, const CString& strText, COLORREF clrText);
    void DrawColumnLines(CDC* pDC);
    void DrawMergedItems(CDC* pDC);
    CRect GetMergedBlockRect(CZUVIGridItem* pItem);
    void DrawRowParts(CDC* pDC, CZUVIGridRow* pRow, int nIndent);
    void DrawRowCells(CDC* pDC, CZUVIGridRow* pRow, int nIndent);
    // The row is not the last child of its parent.
    static BOOL HasNextSibling(const CZUVIGridRow* pRow);
    void DrawColumnHeader(CDC* pDC, const CRect& rect, int nColumn, BOOL bFirst);
    void DrawHeaderImage(CDC* pDC, CRect& rect, const CZUVIGridHeaderItemParams& params);
    void DrawHeaderSortMark(CDC* pDC, CRect& rect, const CZUVIGridHeaderItemParams& params);
    BOOL HasHeaderFilterButton(const CZUVIGridHeaderItemParams& params) const;
    const ZUVI_GRID_COLOR_DATA::ColorData& GetHeaderEntry(BOOL bSelected) const;
    void DrawHeaderPartBorder(CDC* pDC, const CZUVIGridHeaderPart& part);
    void DrawSelectAllMarker(CDC* pDC, const CZUVIGridHeaderPart& part, const ZUVI_GRID_COLOR_DATA::ColorData* pEntry);

    BOOL m_bGridLines = TRUE;
    BOOL m_bGridItemBorders = TRUE;
    BOOL m_bTreeLines = FALSE;
    BOOL m_bRowCheckBoxes = FALSE;
    int m_nEditMarkerGlyph = CZUVIMenuGlyphSet::Edit;
    BOOL m_bRowMarker = TRUE;
    BOOL m_bLineNumbers = FALSE;
    BOOL m_bSelectAllMarker = TRUE;
    BOOL m_bFullWidthGroup = FALSE;
    BOOL m_bHighlightSorted = FALSE;
    BOOL m_bFillLeftOffset = TRUE;
    int m_nCheckStyle = 0;
    BOOL m_bTrimLeadingBlanks = TRUE;
    CImageList* m_pImages = nullptr;
    CZUVIToolBarImages m_ItemImages;
    COLORREF m_clrHeaderBackground = kNoColor;
    // Valid during one paint only.
    CRect m_rectUpdate;
    int m_nPrevIndentRight = 0;
    COLORREF m_clrColorScaleBackground = kNoColor;
    int m_nLastTextWidth = 0;
    BOOL m_bHeaderHot = FALSE;
    std::vector<CZUVIGridItem*> m_lstMergedItems;
    CRect m_rectInsertMarker;
    // Archives, export and saved state
    friend class CZUVIGridSerializeManager;
    struct SerializeManagerDeleter
    {
        void operator()(CZUVIGridSerializeManager* pManager) const;
    };
    std::unique_ptr<CZUVIGridSerializeManager, SerializeManagerDeleter> m_pSerializeManager;
    DWORD m_dwCopyFlags = 0x300;
    DWORD m_dwTextCopyFlags = 0x1000;
    CString m_strTextSeparator;
    std::vector<int> m_lstExportExcluded;
    CRect m_rectColumnChooser;
    BOOL m_bColumnChooserVisible = FALSE;
    BOOL m_bColumnChooserThemed = FALSE;
    std::unique_ptr<CZUVIToolBarImages> m_pDefaultStateIcons;
    std::unique_ptr<CZUVIToolBarImages> m_pHeaderImages;
    std::unique_ptr<CZUVIToolBarImages> m_pCustomHeaderImages;
    std::unique_ptr<CZUVIToolBarImages> m_pFilterIcons;
    // The loaded filter icon for the column's filter and sort state; FALSE when none is loaded.
    BOOL DrawFilterIcon(CDC* pDC, CRect rect, int nColumn, BOOL bShown);
    // A selected range covers every row of the column, and column highlighting is on.
    BOOL IsColumnWhollySelected(int nColumn) const;
    BOOL IsColumnHighlightOn() const;
    BOOL IsEverythingSelected() const;
    static BOOL CoversAllRows(const CZUVIGridRange& range, const SelectionLimits& limits);
    BOOL CoversAllColumns(const CZUVIGridRange& range, const SelectionLimits& limits) const;
    std::map<int, std::unique_ptr<CZUVIGridDataStateIconSet>> m_mapStateIconSets;
    std::map<int, ZUVI_GRID_COLOR_DATA::ColorData> m_mapDataBarColors;
    std::unique_ptr<CZUVIToolBarImages> m_pFilterBarImages;
    void DrawFilterBarRowHeaderPart(CDC* pDC);
    void DrawFilterBarLines(CDC* pDC);
    // Accessibility
    // Cells are named by their texts instead of their places; no operation sets it.
    BOOL m_bAccTextsAsNames = FALSE;
    LONG m_nAccLastFocusId = 0;
    // Printing
    void ResetPrintState();
    // The printer's or the screen's logical pixels per inch.
    static int DeviceDpi(HDC hDC, int nIndex);
    void SetPrintRowHeights(CDC* pDC);
    // Whole printer pixels per screen pixel.
    void SetPrintScaleFactors();
    void SetPrintAreas(CDC* pDC, CPrintInfo* pInfo);
    void AdjustPrintRowPages();
    void AdjustVirtualPrintRowPages();
    // Shown rows before a display position: data rows and group rows.
    void CountShownRowsBefore(int nIndex, int& nDataRows, int& nGroupRows) const;
    int GetPrintRowHeight(CZUVIGridRow* pRow) const;
    // Moves a row to a printer rectangle for the page being printed.
    void SetPrintRowRect(CZUVIGridRow* pRow, const CRect& rect);
    // The row printed at a display position; a virtual one comes from the print cache.
    CZUVIGridRow* GetPrintRow(int nIndex);
    void DeletePrintFonts();
    BOOL m_bPrinting = FALSE;
    CDC* m_pPrintDC = nullptr;
    CFont* m_pPrintFont = nullptr;
    CFont* m_pPrintBoldFont = nullptr;
    CFont m_fontPrint;
    CFont m_fontPrintBold;
    BOOL m_bPrintColumnBreak = TRUE;
    ZUVI_GRID_PRINT_COLORS m_printColors;
    ZUVI_GRID_PRINT_METRICS m_printMetrics;
    ZUVI_GRID_PRINT_RANGE m_printRange;
    std::vector<CZUVIGridPage> m_arrPrintPages;
    CZUVIGridPage m_printPage;
    // Height of the rows printed on the pages above the current one.
    int m_nPrintVertOffset = 0;
    // Virtual rows built for the job, apart from the rows the screen shows.
    CZUVIGridCache m_PrintCache;
    // The window drawn into a DC it is given, outside any print job.
    afx_msg void OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg LRESULT OnPrintWindow(WPARAM wParam, LPARAM lParam);

    // Virtual mode
    // Places every cached row at its index.
    void RepositionVirtualRows();
    // The index of the virtual row at y; rows above the first give a negative index.
    int GetVirtualRowAt(int y) const;
    // The cached virtual row under the point and the part of it hit; null outside every row.
    CZUVIGridRow* HitTestVirtualRow(CPoint pt, int& nColumn, CZUVIGridItem*& pItem, int& nArea);
    int GetVirtualRowTop(int nRow) const;
    // What an item takes of the owner's answer: its value, copied or moved out of the record (the
    // item's value then goes into the record), and its data, colours and image.
    static void TakeVirtualValue(CZUVIGridItem* pItem, ZUVI_GRID_DISPINFO* pDispInfo, BOOL bMove);
    static void TakeVirtualLook(CZUVIGridItem* pItem, const ZUVI_GRID_DISPINFO* pDispInfo);
    // A virtual grid keeps no current row pointer: its current row is the one at the current index.
    BOOL IsCurrentRow(const CZUVIGridRow* pRow) const
    {
        return m_bVirtualMode ? pRow->GetRowId() == m_posCurrent.m_nRow : pRow == m_pSelRow;
    }
    // The indexes of the first and last rows in view; FALSE when none is.
    BOOL GetRowIndexesInView(int& nFirstIndex, int& nLastIndex) const;
    // Calls the function for every cached row whose index lies between the two, in page order.
    void ForEachCachedRow(int nTop, int nBottom, const std::function<void(CZUVIGridRow*)>& onRow) const;
    // Asks the owner again for a row built before, in place: the row's data, and each item's value
    // and look, whose label goes stale. The number of items answered; -1 when the row was refused.
    int RetakeVirtualRow(CZUVIGridRow* pRow, int nRow);
    // The rows of a walk that only reads them, as GetRow gives them. In virtual mode a row the
    // cache holds is taken as it is, and every other row is read into one row of the walk's own:
    // built from the owner's answers for the first, then refilled with the answers for each next,
    // with the same requests in the same order. A copy of a million rows then builds and frees no
    // million rows, and leaves the cache to the rows on screen. The row is built anew, through
    // CreateVirtualRow, whenever it lacks an item for a column or an item refuses its cell of the
    // next row; the makers are not asked again for rows that fit.
    class CReadRows
    {
    public:
        explicit CReadRows(CZUVIGridCtrl& grid) : m_grid(grid) {}
        CReadRows(const CReadRows&) = delete;
        CReadRows& operator=(const CReadRows&) = delete;
        ~CReadRows() { m_grid.DestroyRow(m_pRow); }

        CZUVIGridRow* GetRow(int nRow);

    private:
        // Into the walk's row; null when the owner refuses the row.
        CZUVIGridRow* ReadRow(int nRow);

        CZUVIGridCtrl& m_grid;
        CZUVIGridRow* m_pRow = nullptr;
    };
    // The items of a range as ForEachItemInRange walks them, the rows read through CReadRows; no
    // more rows once goOn says FALSE.
    void ReadItemsInRange(const CZUVIGridRange& range, const std::function<void(CZUVIGridRow*)>& onRowStart,
                          const std::function<void(CZUVIGridItem*)>& onItem,
                          const std::function<void(CZUVIGridRow*)>& onRowEnd,
                          const std::function<BOOL()>& goOn = nullptr);
    // The walk of both, with the rows the function gives.
    void WalkItemsInRange(const CZUVIGridRange& range, const std::function<CZUVIGridRow*(int)>& rowAt,
                          const std::function<void(CZUVIGridRow*)>& onRowStart,
                          const std::function<void(CZUVIGridItem*)>& onItem,
                          const std::function<void(CZUVIGridRow*)>& onRowEnd) const;
    int m_nVirtualRows = 0;
    VirtualDataCallback m_pfnVirtualData = nullptr;
    LPARAM m_lVirtualUserData = 0;
    CZUVIGridCache m_Cache;

    // Column chooser, group-by box and column drag
    enum DragSource
    {
        DragFromHeader,
        DragFromGroupByBox,
        DragFromChooser,
    };
    // The buttons of the group-by box, one per grouping level.
    void GetGroupByBoxButtons(const CRect& rectBox, std::vector<CRect>& buttons);
    // The drop target under a screen point while dragging; updates the marker and the image.
    void TrackDragTarget(CPoint ptScreen);
    // The marker edge and the display position a header drop at a client point takes; FALSE when
    // the point is over no place.
    BOOL GetHeaderDropPlace(CPoint point, CPoint& ptMarker, int& nNewPosition, BOOL& bSamePlace);
    void SetDragCursor(BOOL bOverChooser, BOOL bOverBox, BOOL bDropAllowed);
    BOOL IsOverChooser(CPoint ptScreen) const;
    void ShowDropMarker(CPoint ptClient);
    void HideDropMarker();
    void DestroyDragWindows();
    void HideColumnByDrag(int nColumn);
    BOOL DropOnHeader(int nColumn, CPoint point, BOOL bClick);
    BOOL DropOnGroupByBox(int nColumn, CPoint point, BOOL bClick);
    void ReapplyCurrentSelection();
    void DestroyColumnChooser();
    void CloseOwnFilterMenu();
    HMENU LoadFilterMenu() const;
    // A press on a grouping button or a header item starts a column drag; TRUE when it was one.
    BOOL PressColumnDragSource(CPoint point);
    static void LoadDragCursors();
    int m_nDraggedColumn = -1;
    DragSource m_nDragSource = DragFromHeader;
    CPoint m_ptDragPress;
    CRect m_rectDragItem;
    BOOL m_bHeaderDrag = TRUE;
    BOOL m_bDragAutoScroll = FALSE;
    CZUVIHeaderItemDragWnd* m_pDragWnd = nullptr;
    CZUVIHeaderItemDropWnd* m_pDropWnd = nullptr;
    CZUVIGridColumnChooser* m_pColumnChooser = nullptr;
    CString m_strColumnChooserText;
    BOOL m_bFilterMenu = FALSE;
    UINT m_nFilterCommand = 0;
    UINT m_nFilterMenuResId = 0;
    static HCURSOR s_hcurRemoveColumn;
    static HCURSOR s_hcurNoDrop;

    // Clipboard and drag and drop
    friend class CZUVIGridCtrlDropTarget;
    struct DropTargetDeleter
    {
        void operator()(CZUVIGridCtrlDropTarget* pTarget) const;
    };
    BOOL CopyHTMLToClipboard(const CString& strHTML);
    BOOL PutUnicodeTextOnClipboard(const CString& strText);
    // Empties the clipboard and hands it the text block (made by MakeTextBlock; null fails).
    BOOL PutTextBlockOnClipboard(HGLOBAL hText);
    BOOL CopySerializedToClipboard(BOOL bMove);
    // The manager's data in a moveable global block; null when it could not be written.
    HGLOBAL WriteSerializedData();
    // Reads the grid format of a data object into the serialize manager.
    BOOL ReadSerializedData(COleDataObject* pDataObject);
    // The newest range, or every shown row and column without a selection.
    // TRUE when the cells fit the grid's own data; otherwise the user is told and the clipboard is
    // left alone.
    BOOL CheckCopySize(const std::list<CZUVIGridRange>& ranges) const;
    static BOOL FitsCopyCells(const std::list<CZUVIGridRange>& ranges);
    // What Copy takes when asked for the copy flags.
    DWORD GetDefaultCopyFlags() const { return m_dwCopyFlags | kExportHTML | kExportTabs; }
    // The range's text alone on the clipboard, written once into its block; a text beyond the
    // bound is refused with a message and the clipboard is left alone.
    BOOL CopyRangeTextOnly(const CZUVIGridRange& range, DWORD dwFlags);
    HGLOBAL MakeTextBlock(const CZUVIGridRange& range, DWORD dwFlags);
    // A selection beyond the cells the grid's own data and HTML take goes as the newest range's text
    // alone, copied or dragged alike (the copy flags' text form, tab-separated without one); null
    // when the text is beyond its bound (the user is told).
    HGLOBAL MakeOversizedSelectionText(DWORD dwFlags);
    // Drags that text: as a copy only, since text does not drop back whole.
    BOOL DragOversizedSelection();
    // The OLE drag of one block under its format; FALSE when the platform failed it.
    static BOOL RunDataDrag(UINT nFormat, HGLOBAL hData, DROPEFFECT allowed, DROPEFFECT& effect);
    virtual SIZE_T GetMaxCopyTextBytes() const { return kMaxCopyTextBytes; }
    CZUVIGridRange GetCopyRange() const;
    // Walks a range's items: each must be enabled and editable; the first one holding a value asks
    // the question once. With bClear the items are emptied.
    BOOL ReplaceOrClearItems(const CZUVIGridRange& range, BOOL bClear, BOOL bAsk, BOOL& bAsked, BOOL bReplaceQuestion);
    BOOL ReplaceOrClearItem(CZUVIGridItem* pItem, BOOL bClear, BOOL bAsk, BOOL& bAsked, BOOL bReplaceQuestion);
    int GetRowDropPlacement(CPoint point, CZUVIGridRow* pRow) const;
    // The row and column under a point as a drag sees them; FALSE when no row is there.
    BOOL GetDragPosition(CPoint point, CZUVIGridItemPos& pos, CZUVIGridRow*& pRow);
    void ShowDragFrame();
    void EraseDragFrame();
    void AddRowRangeRect(CZUVIGridRow* pRow, const CZUVIGridRange& range, CRect& rect);
    // A release on a press that armed a drag and never moved far enough.
    void ReleaseDragPress(CPoint point);
    std::unique_ptr<CZUVIGridCtrlDropTarget, DropTargetDeleter> m_pDropTarget;
    BOOL m_bClipboardMove = FALSE;
    BOOL m_bDragging = FALSE;
    BOOL m_bDragOver = FALSE;
    BOOL m_bDragFromRowHeader = FALSE;
    BOOL m_bDragPending = FALSE;
    CPoint m_ptItemDragPress;
    CZUVIGridItemPos m_posDragSource;
    CZUVIGridItemPos m_posDrop;
    int m_nLastDropEffect = kDropNone;
    int m_nInsertHalf = kInsertNone;
    // The offered data is read once a drag: a refusal holds until the drag leaves, and good data
    // is not read again at every cell it passes.
    enum class DropData
    {
        Unread,
        Read,
        Refused
    };
    DropData m_dropData = DropData::Unread;
    CRect m_rectDragFrame;

    // Find
    afx_msg LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCloseFindDialog(WPARAM wParam, LPARAM lParam);
    // The next cell after a start in the search direction; FALSE when there is none.
    BOOL GetNextSearchCell(int& nRow, int& nColumn, const ZUVI_GRID_FIND_INFO& info);
    BOOL SearchRowByRow(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                        const ZUVI_GRID_FIND_INFO& info);
    BOOL SearchColumnByColumn(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                              const ZUVI_GRID_FIND_INFO& info);
    // The visible columns in display order.
    std::vector<int> GetVisibleColumnOrder() const;
    void EnableMainFrame(BOOL bEnable);
    CZUVIBaseFindDlg* m_pFindDlg = nullptr;
    BOOL m_bThemedFindDialog = FALSE;
    BOOL m_bDisableFrameOnFind = FALSE;
    static CString s_strLastFindText;
    static DWORD s_dwLastFindFlags;
    static DWORD s_dwLastFindOptions;
    // Header input
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    int m_nHeaderBorderTolerance = 2;
    BOOL m_bColumnResizing = FALSE;
    // The last x the resize tracking followed; a release elsewhere applies no width.
    int m_xResizeLast = -1;
    // A header item pressed for a click: the release on the same item makes it one.
    int m_nPressedHeaderColumn = -1;
    // A border drag, or a mouse selection that is not scrolling itself, keeps the list still.
    BOOL IsScrollBlockedByMouse() const;
    // A scroll bar of the open editor's controls (its spin), not of the list.
    BOOL IsEditorScrollBar(const CScrollBar* pScrollBar) const;
    // Ends an open edit for a reason.
    void EndEditFor(DWORD dwReason, BOOL bUpdateData);
    // Selection frame
    // Clears the current and last-selected positions and the selection.
    void ForgetSelection();
    // Takes the selection rectangle again; with bRedraw the old and the new frame are repainted.
    void UpdateSelectionRect(BOOL bRedraw);
    // The current row's marker, in the row header or in the expand column.
    void InvalidateRowMarker(const CZUVIGridRow* pRow);
    void DrawCurrentRowFocus(CDC* pDC, CZUVIGridRow* pRow, int nIndent);
    // A grouping or disabled row's background from its name start.
    void FillGroupRowBackground(CDC* pDC, CZUVIGridRow* pRow, int nIndent);
    // The part of the frame that may be drawn.
    CRect m_rectSelectionFrame;
    BOOL m_bWholeRowFocusRect = FALSE;

private:
    BOOL m_bFocused = FALSE;
    BOOL m_bControlBarColors = FALSE;
    BOOL m_bGrayText = FALSE;
    COLORREF m_clrAlternateRow = kNoColor;
    COLORREF m_clrCustomAlternate = kNoColor;
    COLORREF m_clrCaptionVertLine = kNoColor;
    COLORREF m_clrCaptionHorzLine = kNoColor;

    // Selection
    void ClearSelection();
    void SelectEverything(const SelectionLimits& limits);
    // The range a position covers on its own, before merged cells widen it.
    CZUVIGridRange MakePositionRange(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits) const;
    // Without bExtend: a range for the position alone, appended unless the list holds it already.
    // With it: the newest range stretched from the current position to the position.
    void UpdateSelectionRange(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits, BOOL bExtend);
    void RemoveItemFromSelection(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits);
    void WidenByItemMerge(CZUVIGridRange& range, CZUVIGridItem* pItem);
    void ResolveSelectionPointers(const SelectionLimits& limits);
    void RepaintSelection(CZUVIGridRow* pOldRow, CZUVIGridItem* pOldItem, BOOL bRedraw);
    void SendSelNotify(int nCode, const CZUVIGridRange& range, BOOL bSelect);

    // Keyboard
    // Where a navigation key starts and how it selects: a new selection, or an extension with Shift.
    struct KeyMove
    {
        CZUVIGridItemPos from;
        DWORD dwFlags = 0;
    };
    KeyMove GetKeyMove() const;
    // FALSE for a key the default procedure takes.
    BOOL HandleKey(UINT nChar);
    void OnTabKey();
    void ToggleCurrentRow();
    void ExpandCurrentRow(BOOL bExpand);
    BOOL OnSpaceKey();
    void SelectByKey(const CZUVIGridItemPos& pos, DWORD dwFlags, CZUVIGridItem* pHint, BOOL bDefer);
    void MoveVertically(BOOL bDown);
    void MovePage(BOOL bDown);
    void MoveToEnd(BOOL bEnd);
    void MoveHorizontally(BOOL bRight);
    void ScrollList(int nBar, UINT nCode);
    void MakeRowVisible(CZUVIGridRow* pRow);
    // Tab at a row's end: the next (previous) row's first (last) column.
    void WrapToNextRow(DWORD dwDirection);

    // Mouse
    DWORD GetMouseSelFlags() const;
    void SelectByMouseClick(const CZUVIGridItemPos& pos, DWORD dwFlags, CZUVIGridItem* pHint);
    void PressCell(CPoint point);
    void StartClickTimer(CPoint point);
    void ClearPendingClick();
    void EndMouseSelection();
    void AutoScrollBy(CPoint point);

    // Tooltips
    BOOL IsOutsideOpenPopupMenu() const;
    void RelayToolTipMessage(MSG* pMsg);

    // Accessibility
    // Prepares the record for a child id and answers the chosen text of it; S_FALSE when there is none.
    HRESULT AnswerChildText(const VARIANT& varChild, CString CZUVIAccessibilityRecord::*field, BSTR* pszText);
    void RaiseAccFocus(LONG nChildId);

    // Header input
    // The column border under a point, for the press and the cursor; -1 for none.
    int HitTestColumnBorder(CPoint point) const;
    // A press on a header border or item; FALSE when the point is on neither.
    // With bPartsOnly only borders, check boxes and buttons are taken.
    BOOL PressHeader(CPoint point, BOOL bPartsOnly);
    BOOL StartColumnResize(int nColumn);
    void EndColumnResize(CPoint point, BOOL bApply);
    void SelectColumnByClick(int nColumn, DWORD dwFlags);
    // A release that ends a header press or a resize; FALSE when neither was under way.
    BOOL ReleaseHeader(CPoint point);
    // Ends a resize and a header press without applying them.
    void CancelHeaderInput();
    void UpdateHotHeader(CPoint point);
    void ClearHotHeader();
    // The header tool's text for the column under the point; FALSE when there is none.
    BOOL AnswerHeaderTipText(CPoint point, CString& strTipText, NMHDR* pNMH);

    // Selection frame
    // A corner cell of a range; a row without a cell there gives the row from its name start.
    CRect GetSelectionCornerRect(int nRow, int nColumn) const;
};
