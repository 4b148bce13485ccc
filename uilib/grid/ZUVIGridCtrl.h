#pragma once
// The grid control: a child window that shows rows of typed cells under a column header. It owns
// its rows (one list in tree pre-order), makes every row and item through overridable factories,
// keeps its columns in the embedded columns info, and reports to its owner with the registered
// RUVO_GRID_ messages. Changes of rows take effect at the next layout pass, which additions post.

#include "platform/mfc/Mfc.h"
#include "uilib/core/ZUVIWnd.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/grid/ZUVIGridColumnsInfo.h"
#include "uilib/grid/ZUVIGridItem.h"
#include "uilib/grid/ZUVIGridRow.h"
#include "uilib/grid/ZUVIGridSelection.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

class CZUVIInplaceToolTipCtrl;
class CZUVIScrollBar;

// A grid colour set: the colours the grid builds from one base colour and the theme then adjusts.
class CZUVIGridColors
{
public:
    COLORREF m_clrBackground = kNoColor;
    COLORREF m_clrBackground2 = kNoColor;
    COLORREF m_clrMarker1 = kNoColor;
    COLORREF m_clrMarker2 = kNoColor;
    // The line colour pair: the line and its light edge.
    COLORREF m_clrLine = kNoColor;
    COLORREF m_clrLineLight = kNoColor;
    COLORREF m_clrShadow = kNoColor;
    COLORREF m_clrSelection = kNoColor;
    COLORREF m_clrSelection2 = kNoColor;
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

public:
    // Header flags.
    static constexpr DWORD kHeaderMoveColumns = 0x1;
    static constexpr DWORD kHeaderHideDraggedOff = 0x2;
    static constexpr DWORD kHeaderSortOnClick = 0x4;
    static constexpr DWORD kHeaderSelectColumn = 0x8;
    static constexpr UINT kVertScrollId = 2;
    static constexpr UINT kHorzScrollId = 3;

    CZUVIGridCtrl();
    ~CZUVIGridCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // --- the theme's view of the grid ---
    // Fills every colour of the set from the base colour.
    static void BuildColorSet(CZUVIGridColors& colors, COLORREF clrBase);
    BOOL IsFocused() const { return m_bFocused; }
    void SetFocused(BOOL bFocused) { m_bFocused = bFocused; }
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
    virtual void ShiftRows(int dx, int dy);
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
    // The current position, moved to its merged block's main cell; answers that cell's row.
    CZUVIGridRow* GetCurSelItemPos(CZUVIGridItemPos& pos) const;
    int GetSelectionCount() const { return int(m_lstSel.size()); }
    BOOL GetSelection(int nIndex, CZUVIGridRange& range) const;
    BOOL IsItemSelected(const CZUVIGridItemPos& pos) const;
    BOOL IsItemInRange(const CZUVIGridRange& range, const CZUVIGridItemPos& pos) const;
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
    virtual int GetGroupIndent() const;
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
    void AttachRow(CZUVIGridRow* pRow) { pRow->SetOwnerList(this); }
    // Adds or removes the extra lines of multi-line rows.
    void AddExtraLines(int nLines) { m_nExtraLines += nLines; }
    // Forgets the current row and item when they belong to a row that goes.
    void ForgetRow(const CZUVIGridRow* pRow);
    // Unlinks a row that leaves the row list from the tree and the grid, then lets it go.
    void ReleaseRow(CZUVIGridRow* pRow);
    // A group row made by grouping: only the grouping removes it.
    static BOOL IsGroupByRow(const CZUVIGridRow* pRow);
    // The list being laid out: the display list while sorted or grouped, else the row list.
    const std::vector<CZUVIGridRow*>& GetLaidOutList() const;
    BOOL IsDisplayListUsed() const { return !m_lstDisplayRows.empty(); }
    // Inserts into the row list at a position and gives the row its index.
    int InsertRowAt(size_t nPos, CZUVIGridRow* pRow, BOOL bRedraw);
    BOOL IsDialogParent() const { return m_bDialogParent; }

    std::vector<CZUVIGridRow*> m_lstRows;
    std::vector<CZUVIGridRow*> m_lstDisplayRows;
    std::vector<CZUVIGridRow*> m_lstGroupRows;
    int m_nRowsBlockSize = 10;
    BOOL m_bRowsChanged = TRUE;
    BOOL m_bLayoutPosted = FALSE;
    // How many rows from the top of the row list have their position as index: GetRow finds
    // those without a search. Insertions and removals shorten it until the next layout.
    size_t m_nRowsInOrder = 0;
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
    BOOL m_bCreatedByCreate = FALSE;

    CToolTipCtrl* m_pToolTip = nullptr;
    std::unique_ptr<CZUVIInplaceToolTipCtrl> m_pInplaceToolTip;
    std::unique_ptr<CZUVIScrollBar> m_pVertScrollBar;
    std::unique_ptr<CZUVIScrollBar> m_pHorzScrollBar;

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

    // Layout
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    // Numbers and places the rows in display order from the list top.
    void RepositionRows();
    // The areas from the client rectangle, each from those before it.
    void PlaceAreas(const CRect& rectClient);
    // Makes room for the bars that scroll and moves them there.
    void PlaceScrollBars(const CRect& rectClient);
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

    // Tooltips
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
    BOOL m_bInplaceToolTips = TRUE;
    BOOL m_bCustomToolTips = FALSE;
    CZUVIGridItemPos m_posLastCustomTip;
    BOOL m_bDescriptionPending = FALSE;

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
    // The new form: a range for the position alone, appended unless the list holds it already.
    void AddSelectionRange(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits);
    // The extend form: the newest range stretched from the current position to the position.
    void ExtendSelectionRange(const CZUVIGridItemPos& pos, DWORD dwFlags, const SelectionLimits& limits);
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
};
