#pragma once
// A grid row: its items (the array position is the column index), its place in the row tree, its
// expand state, its display index and the caller's data. Rows are reference-counted; the grid owns
// them through its row list, and a row's children list only links the tree.

#include "platform/mfc/Mfc.h"
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"

#include <vector>

class CZUVIGridCtrl;
class CZUVIGridItem;

class CZUVIGridRow : public CZUVIBaseAccessibleObject
{
    DECLARE_SERIAL(CZUVIGridRow)
    friend class CZUVIGridCtrl;

public:
    // Row flag of a group row made by grouping.
    static constexpr DWORD kFlagGroupByRow = 0x100;

    CZUVIGridRow(int nColumnsNum = 0, DWORD_PTR dwData = 0, int nBlockSize = 10);
    // A row that may have children.
    CZUVIGridRow(const CString& strGroupName, DWORD_PTR dwData = 0, int nBlockSize = 10);
    ~CZUVIGridRow() override;

    CZUVIGridCtrl* GetOwnerList() const { return m_pWndList; }
    int GetRowId() const;
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    // The row's own rectangle: its items need not be placed for it.
    CRect GetRect() const;
    // Rows out of view are not moved while the grid scrolls: the row and its items take the
    // scroll shifts they missed, and the items the cells of the last layout, when they are next
    // looked at.
    void CatchUpShift() const;
    BOOL IsSelected() const { return m_bSelected; }
    void Select(BOOL bSelect) { m_bSelected = bSelect != FALSE; }
    BOOL IsGroup() const { return m_bGroup; }
    BOOL IsExpanded() const { return m_bExpanded; }
    DWORD GetFlags() const { return m_dwRowFlags; }
    void SetFlags(DWORD dwFlags) { m_dwRowFlags = dwFlags; }
    BOOL IsEnabledLook() const { return m_bEnabledLook; }
    void EnableLook(BOOL bEnable) { m_bEnabledLook = bEnable != FALSE; }
    BOOL IsDirectInput() const { return m_bDirectInput; }
    void SetDirectInput(BOOL bDirect) { m_bDirectInput = bDirect != FALSE; }
    int GetBold() const { return m_nBold; }
    void SetBold(int nBold) { m_nBold = nBold; }
    int GetLinesNumber() const { return m_nLines; }
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int nState);

    // --- items ---
    int GetItemCount() const { return int(m_arrRowItems.size()); }
    // The item of a column; null outside the row.
    CZUVIGridItem* GetItem(int nColumn) const;
    // Appends the item; it takes the next column index.
    void AddItem(CZUVIGridItem* pItem);
    virtual CZUVIGridItem* CreateItem(int nRow, int nColumn);
    virtual BOOL CanReplaceItem(int nColumn, CZUVIGridItem* pNewItem);
    virtual BOOL ReplaceItem(int nColumn, CZUVIGridItem* pNewItem, BOOL bRedraw = FALSE, BOOL bRepos = FALSE);
    virtual void DestroyItem(CZUVIGridItem* pItem);
    virtual void CopyFrom(const CZUVIGridRow& src);
    virtual void OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn);

    // --- tree ---
    BOOL AddSubRow(CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    // Inserts a child after the child that holds the reference row (or at the end, or at the head).
    BOOL InsertSubRow(CZUVIGridRow* pRow, CZUVIGridRow* pReference, BOOL bRedraw, BOOL bAtHead);
    // The row that ends this row's tree in the row list: the row itself when it has no children.
    const CZUVIGridRow* GetLastOfTree() const;
    CZUVIGridRow* GetParent() const { return m_pParent; }
    CZUVIGridRow* GetSubRow(int nIndex) const;
    int GetSubRowCount(BOOL bRecursive = FALSE) const;
    // Appends the row's children to the list, with all their descendants when asked, in tree order.
    void CollectSubRows(std::vector<CZUVIGridRow*>& rows, BOOL bRecursive) const;
    CZUVIGridRow* FindSubRow(int nIndex) const;
    CZUVIGridRow* FindSubRowByData(DWORD_PTR dwData) const;
    virtual int GetHierarchyLevel() const;
    // TRUE when the given row is one of this row's ancestors.
    BOOL IsSubRowOf(const CZUVIGridRow* pRow) const;
    virtual BOOL IsShownByFilter();
    virtual BOOL IsFilteredOut();
    void Expand(BOOL bExpand = TRUE);
    virtual BOOL HasExpandButton() const;
    virtual BOOL HasCheckBox() const;

    // --- texts ---
    virtual CString FormatRow();
    virtual CString GetName();
    virtual CString FormatBlank() { return CString(); }
    virtual BOOL IsEnabled() { return TRUE; }

    // Takes the next number of the grid's counter as index and places the row at y and its items
    // in their columns; y moves below the row when it is shown.
    virtual void Reposition(int& y);
    // Moves the row and its items by a scroll delta, repainting what must be.
    void Shift(int dx, int dy);
    // TRUE when one of the items asks to be marked while rows are laid out.
    virtual BOOL IsAnyItemFlagged();

    // Selection
    // A row that is not selectable keeps its selected flag clear and is stepped over by the keys.
    virtual BOOL IsSelectable() const { return TRUE; }
    // Whole-row single selection: the new current row hears of the old, the old one of the new.
    virtual void SpareHookC(CZUVIGridRow* pOldRow) {}
    virtual void SpareHookD(CZUVIGridRow* pNewRow) {}

    // Layout
    // The parts of the row's name area; nOffset moves their left edge further right.
    virtual void GetIndentRect(CRect& rect, int nOffset = 0) const;
    virtual void GetNameRect(CRect& rect, int nOffset = 0) const;
    virtual void GetExpandBoxRect(CRect& rect, int nOffset = 0) const;
    virtual void GetCheckBoxRect(CRect& rect, int nOffset = 0) const;

    // In-place editing
    virtual BOOL OnEdit(LPPOINT lptClick);
    virtual BOOL OnEndEdit();
    // Stores what the open editor holds; outside an edit, reports the current item as changed.
    virtual BOOL OnUpdateValue();
    virtual void OnInplaceEditCancel() { m_nEditState = 2; }
    virtual BOOL IsEditValid();
    virtual BOOL PushChar(UINT nChar);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    virtual BOOL OnEditItem();
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    int GetEditState() const { return m_nEditState; }

    // Input
    // The parts of a row that a hit test reports.
    static constexpr int kAreaExpandBox = 0;
    static constexpr int kAreaRow = 1;
    static constexpr int kAreaItem = 2;
    static constexpr int kAreaCheckBox = 4;
    // The row's part under a point: the row with the area, and the item and its column on a cell.
    virtual CZUVIGridRow* HitTest(CPoint pt, int& nColumn, CZUVIGridItem*& pItem, int& nArea);
    // The item whose (merged) cell holds the point; null when none.
    CZUVIGridItem* FindItemAt(CPoint pt) const;
    virtual void OnClickName(CPoint pt) {}
    virtual void OnRClickName(CPoint pt) {}
    virtual void OnRClickValue(CPoint pt, BOOL bSelChanged);
    // Tells the owner of a double click on the row; its answer decides whether the item reacts.
    virtual void OnDblClick(CPoint pt);
    // The row's name when it was cut off at its last painting, else empty.
    virtual CString GetNameTooltip();
    virtual void GetNameTooltipRect(CRect& rect);

    // Painting
    // Draws the cells inside the row's clip rectangle.
    virtual void OnDrawItems(CDC* pDC, CRect rectClip);
    virtual void OnDrawName(CDC* pDC, CRect rect);
    virtual void OnDrawExpandBox(CDC* pDC, CRect rect);
    virtual void OnDrawRowMarker(CDC* pDC, CRect rect);
    virtual void OnDrawRowExtra(CDC* pDC, CRect rect) {}
    // TRUE lets a row draw its name area itself through OnDrawRowExtra.
    virtual BOOL IsExtendedRowDrawing() { return FALSE; }
    // The row's description text, which the grid's find searches; empty for plain rows.
    virtual void GetTooltipDescription(CString& strText) { strText.Empty(); }
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    // Repaints the row from the row header's left edge.
    void Redraw();

    // Archive
    // The row's record in the grid's clipboard and drag data (without its items). Reading checks
    // every field first and changes the row only when the whole record was sound and bTestOnly is
    // clear; a damaged record throws the platform's archive exception.
    virtual void ReadFromArchive(CArchive& ar, BOOL bTestOnly);
    virtual void WriteToArchive(CArchive& ar);
    void Serialize(CArchive& ar) override;
    // Accessibility
    // Children: the row-header cell first when the grid shows the row header, then the items.
    CWnd* GetAccHostWnd() override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    BOOL PrepareAccChildData(int nChildId) override;
    HRESULT get_accParent(IDispatch** ppdispParent) override;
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
    // Printing
    virtual void OnPrintExpandBox(CDC* pDC, CRect rect);
    // The items in display order across the row's printer rectangle.
    virtual void OnPrintItems(CDC* pDC, CRect rect);
    // Grouping
    // The background of a grouping or disabled row; bLeftOffset also draws a group row's left offset.
    virtual void OnFillGroupBackground(CDC* pDC, CRect rect, BOOL bLeftOffset);

protected:
    virtual void OnExpand(BOOL bExpand) {}
    // Receives the row's old rectangle after each repositioning or shift.
    virtual void OnRepositionHook(int nOldLeft, int nOldTop, int nOldRight, int nOldBottom) {}
    // An item stays in place when the view scrolls sideways and its column is frozen.
    BOOL IsItemFixedOnShift(const CZUVIGridItem& item, int dy) const;

    // Multi-line rows: the line count and the bookkeeping that follows it.
    void SetLinesNumber(int nLines);
    void SetParent(CZUVIGridRow* pParent);
    // Takes the grid for this row and its descendants, counting their extra lines.
    void SetOwnerList(CZUVIGridCtrl* pWndList);
    // Destroys the items from the column on, the last first.
    void RemoveItemsFrom(int nColumn);
    int GetExtraLines() const { return m_nLines - 1; }
    int GetChildrenExtraLines() const;

    // Layout
    // Receives the row's new rectangle before it is stored.
    virtual void SpareHookE(CRect& rect) {}
    // Receives each item's new rectangle before it is stored.
    virtual void OnAfterReposition(CRect& rect, CZUVIGridItem* pItem) {}
    // The row's height from the grid's row heights and its line count.
    int CalcHeight() const;
    void RepositionItems();
    // The grid scrolled or changed its columns since the row was last brought up to it.
    BOOL IsBehindGrid() const;
    void TakeMissedShift();
    // The row rectangle the name-area parts start from.
    CRect GetPartsBaseRect() const;

    // In-place editing
    // The grid's current item when it belongs to this row and is being edited; null otherwise.
    CZUVIGridItem* GetEditedItem() const;

    // The 4-byte fields first, the first of them in the base class's tail padding, and the 8-byte
    // ones after them: a grid holds millions of rows.
    int m_nIdRow = -1;
    CRect m_Rect;
    // The grid's scroll shift that m_Rect and the items' rectangles stand at.
    CPoint m_ptShift;
    // The grid's columns layout that the row's width and its items' cells were placed with.
    UINT m_nColumnsLayout = 0;
    int m_nCheck = 0;
    int m_nBold = 0;
    DWORD m_dwRowFlags = 0;
    // Flags of one bit each.
    // The layout placed the row only: its items take their cells when they are next looked at, so
    // that a layout of many rows costs what the rows in view cost.
    unsigned m_bItemsUnplaced : 1 = FALSE;
    // None, open or cancelled.
    unsigned m_nEditState : 2 = 0;
    unsigned m_bInPlaceEdit : 1 = FALSE;
    unsigned m_bGroup : 1 = FALSE;
    unsigned m_bExpanded : 1 = TRUE;
    unsigned m_bSelected : 1 = FALSE;
    unsigned m_bEnabledLook : 1 = TRUE;
    unsigned m_bDirectInput : 1 = TRUE;
    unsigned m_bNameTruncated : 1 = FALSE;
    unsigned m_bOwnsChildren : 1 = FALSE;
    int m_nMultiLineChildren = 0;
    int m_nLines = 1;
    // Sorting
    // The row's place in the running sort's key table; -1 outside a sort.
    int m_nSortSlot = -1;
    std::vector<CZUVIGridItem*> m_arrRowItems;
    CZUVIGridCtrl* m_pWndList = nullptr;
    DWORD_PTR m_dwData = 0;
    CZUVIGridRow* m_pParent = nullptr;
    std::vector<CZUVIGridRow*> m_lstSubItems;

    // Input
    // The expand box and the check box under a point; FALSE when neither is hit.
    BOOL HitTestBoxes(CPoint pt, int& nArea);

    // Archive
    struct ArchiveRecord
    {
        DWORD dwData = 0;
        BOOL bGroup = FALSE;
        BOOL bEnabledLook = TRUE;
        BOOL bDirectInput = TRUE;
        DWORD dwFlags = 0;
        int nLines = 1;
    };
    static void ReadArchiveRecord(CArchive& ar, ArchiveRecord& record);
    void ApplyArchiveRecord(const ArchiveRecord& record);
    // The line count travels only with data of a workspace newer than the multi-line rows.
    static BOOL IsLineCountArchived();

    // Accessibility
    // What a child id of the row stands for.
    enum class AccChild
    {
        Self,
        RowHeader,
        Item,
        None,
    };
    BOOL HasAccRowHeader() const;
    // The kind of a child id, and for an item child its column.
    AccChild ClassifyAccChild(LONG nChildId, int& nColumn) const;
    // Fills the row's record for a child id (the row itself for 0); FALSE when nothing was filled.
    BOOL PrepareAccChild(LONG nChildId);
};

// A row that shows one caption across the whole width instead of cells.
class CZUVIGridCaptionRow : public CZUVIGridRow
{
    DECLARE_SERIAL(CZUVIGridCaptionRow)

public:
    CZUVIGridCaptionRow();
    CZUVIGridCaptionRow(const CString& strCaption, DWORD_PTR dwData = 0);

    CString GetName() override { return m_strCaption; }
    BOOL HasCheckBox() const override { return FALSE; }
    void OnDrawName(CDC* pDC, CRect rect) override;

    // Archive
    void ReadFromArchive(CArchive& ar, BOOL bTestOnly) override;
    void WriteToArchive(CArchive& ar) override;

protected:
    CString m_strCaption;
};
