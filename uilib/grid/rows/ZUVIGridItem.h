#pragma once
// One cell of a grid row: a typed value held as a VARIANT, its cached display text, its editing
// constraints and visual overrides, and its share in merged cells. Items are reference-counted;
// their row releases them.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcVariant.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/grid/rows/ZUVIGridItemCustomPart.h"
#include "uilib/grid/control/ZUVIGridRange.h"

#include <memory>
#include <vector>

class CZUVIGridCtrl;
class CZUVIGridRow;

// The shared record of one merged range: every item of the range holds a reference, and the main
// item's value is what all the cells show.
class CZUVIGridMergedCells
{
public:
    // The main item stands at the range's top-left cell.
    explicit CZUVIGridMergedCells(const CZUVIGridRange& range, BOOL bAutoDelete = TRUE);
    CZUVIGridMergedCells(const CZUVIGridMergedCells&) = delete;
    CZUVIGridMergedCells& operator=(const CZUVIGridMergedCells&) = delete;

    void AddRef() { ++m_nRefs; }
    // Deletes the record on its last release when it deletes itself.
    void Release();

    const CZUVIGridRange& GetRange() const { return m_range; }
    int GetMainRow() const { return m_nMainRow; }
    int GetMainColumn() const { return m_nMainColumn; }
    void SetMainItemPos(int nRow, int nColumn)
    {
        m_nMainRow = nRow;
        m_nMainColumn = nColumn;
    }

    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL bChanged) { m_bChanged = bChanged; }

private:
    ~CZUVIGridMergedCells() = default;

    CZUVIGridRange m_range;
    int m_nMainRow;
    int m_nMainColumn;
    CRect m_rect;
    BOOL m_bChanged = TRUE;
    BOOL m_bAutoDelete;
    int m_nRefs = 0;
};

class CZUVIGridItem : public CZUVIBaseAccessibleObject
{
    DECLARE_SERIAL(CZUVIGridItem)
    friend class CZUVIGridRow;
    // Virtual mode: the grid builds items from its owner's answers.
    friend class CZUVIGridCtrl;

public:
    // Item flags.
    static constexpr DWORD kFlagDropDown = 0x1;
    static constexpr DWORD kFlagEllipsis = 0x2;
    static constexpr DWORD kFlagSpin = 0x4;
    static constexpr DWORD kFlagSingleLine = 0x20;
    static constexpr DWORD kFlagMultiLine = 0x10 | 0x200 | 0x400;

    CZUVIGridItem();
    CZUVIGridItem(const COleVariant& varValue, DWORD_PTR dwData = 0, LPCTSTR lpszEditMask = nullptr,
                  LPCTSTR lpszEditTemplate = nullptr, LPCTSTR lpszValidChars = nullptr);
    ~CZUVIGridItem() override;

    // --- value ---
    const COleVariant& GetValue() const { return m_varValue; }
    // Ignored when the item already holds a value of another type.
    void SetValue(const VARIANT& varValue, BOOL bRedraw = TRUE);
    // Converts the value in place; FALSE (value unchanged) when the conversion fails.
    virtual BOOL ChangeType(VARTYPE vartype);
    virtual CString GetLabel();
    virtual CString FormatItem();
    // FormatItem's text, written into the string given: a walk over millions of cells formats them
    // into one string instead of a string each. The string's room is kept for a text value of this
    // class itself; a kind derived from it may format its own way, so its text is FormatItem's.
    void FormatItemInto(CString& strText);
    // Parses edited text into the value's current type.
    virtual BOOL TextToVar(const CString& strText);
    // The value types an item takes from outside (archives, clipboard, a virtual grid's owner):
    // every type an item holds but decimals, which the archive format cannot carry.
    static BOOL IsExchangedValueType(VARTYPE vt);
    // Tells the row, the grid and the owner that the value changed.
    virtual void SetItemChanged();
    virtual BOOL CanUpdateData();
    virtual BOOL Clear(BOOL bRedraw = TRUE);
    virtual void CopyFrom(const CZUVIGridItem& src);

    // --- place ---
    CZUVIGridRow* GetParentRow() const { return m_pGridRow; }
    CZUVIGridCtrl* GetOwnerList() const;
    int GetColumnId() const { return m_nIdColumn; }
    // The cell's rectangle, the part of it that may be painted, and its button's.
    CRect GetRect() const
    {
        CatchUpShift();
        return m_Rect;
    }
    CRect GetClipRect() const
    {
        CatchUpShift();
        return m_rectClip;
    }
    void SetRects(const CRect& rect, const CRect& clipRect)
    {
        m_Rect = rect;
        m_rectClip = clipRect;
    }
    CRect GetButtonRect() const
    {
        CatchUpShift();
        return ReadExtras().rectButton;
    }
    // Brings the rectangles up to the grid's scroll shift through the row.
    void CatchUpShift() const;
    // Moves the cell, its clip and its button (when it has one) by a scroll delta.
    void OffsetRects(int dx, int dy);
    // The alignment of the item's column; 0 without a column.
    virtual int GetColumnAlign();
    virtual BOOL CanBindToCell(int nRow, int nColumn) { return TRUE; }

    // --- settings ---
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD GetFlags() const { return m_dwFlags; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL bEnable) { m_bEnabled = bEnable != FALSE; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    void AllowEdit(BOOL bAllow) { m_bAllowEdit = bAllow != FALSE; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly != FALSE; }
    BOOL IsSelected() const { return m_bSelected; }
    COLORREF GetBackgroundColor() const { return ReadExtras().clrBackground; }
    void SetBackgroundColor(COLORREF clr) { SetExtra(&Extras::clrBackground, clr); }
    COLORREF GetTextColor() const { return ReadExtras().clrText; }
    void SetTextColor(COLORREF clr, BOOL bRedraw = TRUE);
    int GetImage() const { return ReadExtras().iImage; }
    void SetImage(int iImage, BOOL bRedraw = TRUE);

    CString GetEditMask() const;
    CString GetEditTemplate() const;
    CString GetValidChars() const;
    void SetEditMask(LPCTSTR lpszMask, LPCTSTR lpszTemplate, LPCTSTR lpszValidChars);
    int GetOptionCount() const;
    CString GetOption(int nIndex) const;
    DWORD_PTR GetOptionData(int nIndex) const;
    void AddOption(LPCTSTR lpszOption, DWORD_PTR dwData = 0);
    void RemoveAllOptions();
    int GetDropDownWidth() const;
    int GetDropDownListHeight() const;
    void SetDropDownWidth(int nWidth);
    void SetDropDownListHeight(int nHeight);

    // The state-icon, colour-scale and data-bar values (0 to 100, -1 none).
    int GetStateIconValue() const { return ReadExtras().nStateIcon; }
    int GetColorScaleValue() const { return ReadExtras().nColorScale; }
    int GetDataBarValue() const { return ReadExtras().nDataBar; }
    void SetVisualValues(int nStateIcon, int nColorScale, int nDataBar)
    {
        SetExtra(&Extras::nStateIcon, nStateIcon);
        SetExtra(&Extras::nColorScale, nColorScale);
        SetExtra(&Extras::nDataBar, nDataBar);
    }

    // Invalidates the cell and repaints it at once.
    void Redraw();

    // --- merged cells ---
    virtual void Merge(CZUVIGridMergedCells* pMergedCells);
    virtual CZUVIGridMergedCells* GetMergedCells() { return m_pMerged; }
    virtual BOOL GetMergedRange(CZUVIGridRange& range);
    virtual CZUVIGridItem* GetMergedMainItem();
    BOOL IsMerged() const { return m_pMerged != nullptr; }

    // Input
    virtual void Select(BOOL bSelect);
    // The item when the point lies in its (merged) cell.
    virtual CZUVIGridItem* HitTest(CPoint pt, int& nArea);
    virtual void OnRClickValue(CPoint pt, BOOL bSelChanged) {}
    // The formatted value, shown over the cell by the in-place tooltip when it does not fit.
    virtual CString GetValueTooltip();
    virtual CRect GetTooltipRect();

    // Colours and painting
    // Border flags.
    static constexpr DWORD kBorderLeft = 0x1;
    static constexpr DWORD kBorderTop = 0x2;
    static constexpr DWORD kBorderRight = 0x4;
    static constexpr DWORD kBorderBottom = 0x8;
    // Told after the grid installed another colour theme.
    virtual void OnColorThemeChanged() {}
    virtual void OnDrawValue(CDC* pDC, CRect rect);
    // Draws the image and moves the rectangle's edge past it.
    virtual void OnDrawIcon(CDC* pDC, CRect& rect);
    // Draws the state icon of the value and moves the rectangle's left edge past it.
    virtual void OnDrawStateIcon(CDC* pDC, CRect& rect);
    // Answers the text colour the fill asks for; -1 leaves it as it is.
    virtual COLORREF OnFillBackground(CDC* pDC, CRect rect);
    virtual void OnDrawButton(CDC* pDC, CRect rect);
    virtual void OnDrawBorders(CDC* pDC, CRect rect);
    virtual void OnDrawColorScale(CDC* pDC, CRect rect);
    virtual void OnDrawDataBar(CDC* pDC, CRect rect);
    // The custom part's room at the right of the text rectangle, with a margin before it.
    virtual void OnAdjustTextRect(CDC* pDC, CRect& rect);
    // Draws the custom part after text nTextWidth wide (0: the width of the text just drawn),
    // beginning x right of it; right-aligned and multi-line items have it at the right edge.
    virtual void OnDrawCustomPart(CDC* pDC, int x, CRect rectText, int nPartWidth, int nPartHeight, int nAlign,
                                  int nTextWidth);
    void SetCustomPart(std::unique_ptr<CZUVIGridItemCustomPart> pPart) { m_pCustomPart = std::move(pPart); }
    CZUVIGridItemCustomPart* GetCustomPart() const { return m_pCustomPart.get(); }
    // The colour-scale colour of the value; FALSE without a value.
    virtual BOOL GetColorScaleColor(COLORREF& clr, BOOL bDimSelected);
    // The border widths (0 or 1) on each side.
    virtual void OnGetBorders(CRect& rect);
    virtual DWORD OnGetBorderFlags();
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    // The text did not fit when the cell was last painted.
    BOOL IsValueTruncated() const { return m_bValueTruncated; }
    // The grid's current item (or merged with it) in an editable grid.
    BOOL IsCurrent() const;
    // The room the value text takes in the cell (left-aligned single-line items only); with
    // bExtendRightOnly only the rectangle's right edge moves.
    virtual BOOL GetTextExtent(CDC* pDC, CRect& rect, BOOL bExtendRightOnly);

    // Layout
    static constexpr DWORD kFlagAlignTop = 0x10;
    static constexpr DWORD kFlagAlignBottom = 0x40;
    static constexpr DWORD kFlagMultiLineText = 0x200;
    // The item's button: the right end of its cell, while the grid may be edited.
    virtual void AdjustButtonRect();
    // Where the in-place editor and, for a spin item, its spin control go.
    virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin);
    // The merged range's rectangle; empty when the item is not merged.
    virtual CRect GetMergedRect();
    // Filtering
    // Where the filter bar's text matched the label: (length << 16) | position; 0 for none.
    DWORD GetFilterMatch() const { return ReadExtras().dwFilterMatch; }
    void SetFilterMatch(DWORD dwMatch) { SetExtra(&Extras::dwFilterMatch, dwMatch); }

    // Archives and export
    // The item's record in the grid's clipboard and drag data. Reading checks every field first and
    // changes the item only when the whole record was sound and bTestOnly is clear; a damaged
    // record throws the platform's archive exception.
    virtual void ReadFromArchive(CArchive& ar, BOOL bTestOnly);
    virtual void WriteToArchive(CArchive& ar);
    void Serialize(CArchive& ar) override;
    // The cell's HTML text: its formatted text escaped, or a non-breaking space when empty.
    virtual void ExportToHTML(CString& strHTML, DWORD dwFlags);
    void EmptyButtonRect() { SetExtra(&Extras::rectButton, CRect()); }

    // In-place editing
    // Reads the editor's text into the value; FALSE when the text does not convert.
    virtual BOOL OnUpdateValue();
    virtual BOOL OnEdit(LPPOINT lptClick);
    virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat);
    virtual void SetEditFont();
    virtual void SetComboFont();
    virtual CSpinButtonCtrl* CreateSpinControl(CRect rectSpin);
    virtual BOOL OnEndEdit();
    virtual void OnBeginInplaceEdit();
    virtual void OnEndInplaceEdit();
    virtual void DoClickButton(CPoint point);
    virtual void OnClickButton(CPoint point);
    virtual BOOL OnClickValue(UINT uiMsg, CPoint point);
    // Hot tracking: the pointer left the item, or moved over it (the hot hook, with the point).
    virtual void OnLeaveHot() {}
    virtual void SpareHookG(CPoint point) {}
    virtual BOOL OnDblClick(CPoint point);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    virtual BOOL PushChar(UINT nChar);
    virtual BOOL HasButton() const { return (m_dwFlags & (kFlagDropDown | kFlagEllipsis)) != 0; }
    virtual int GetButtonWidth();
    virtual BOOL OnKillFocus(CWnd* pNewWnd) { return TRUE; }
    virtual BOOL SpareHookH() { return TRUE; }
    virtual BOOL IsEditPending() { return FALSE; }
    BOOL IsInPlaceEditing() const { return m_pInPlace != nullptr && m_pInPlace->bInPlaceEdit; }
    CWnd* GetInPlaceWnd() const { return m_pInPlace != nullptr ? m_pInPlace->pWndInPlace.Get() : nullptr; }
    CComboBox* GetComboWnd() const { return m_pInPlace != nullptr ? m_pInPlace->pWndCombo.Get() : nullptr; }
    CSpinButtonCtrl* GetSpinWnd() const { return m_pInPlace != nullptr ? m_pInPlace->pWndSpin.Get() : nullptr; }
    BOOL IsButtonDroppedDown() const { return m_pInPlace != nullptr && m_pInPlace->bButtonDroppedDown; }
    // Accessibility
    // Children: 0 is the item, 1 its value part.
    CWnd* GetAccHostWnd() override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // Printing
    // The display text in the cell's printer rectangle.
    virtual void OnPrintValue(CDC* pDC, CRect rect);
    // The sides of the cell that lie inside the page, with the current pen.
    virtual void OnPrintBorders(CDC* pDC, CRect rect);

protected:
    virtual void Init();
    virtual void SetFlags();
    // Drops what an in-place edit left behind.
    virtual void OnDestroyWindow();
    // Receives the item's rectangle before a move.
    virtual void SpareHookA(const CRect& rectOld) {}
    // Asked while rows are laid out: TRUE marks the item's row (hot tracking).
    virtual BOOL SpareHookF() { return FALSE; }

    // The value without the type lock; the label goes stale.
    void StoreValue(const VARIANT& varValue);
    void EmptyValue(BOOL bRedraw);
    BOOL IsBoolean() const { return m_varValue.vt == VT_BOOL; }
    // The value shown: the merged main item's when merged.
    const COleVariant& GetShownValue();
    void SetOwnerRow(CZUVIGridRow* pRow, int nColumn);
    void SetMultiLine(BOOL bMultiLine);

    // Accessibility
    // Fills the record when the child is the item or its value part and the grid has a window.
    BOOL PrepareAccItem(const VARIANT& varChild);

    // The label an item keeps: its own text (a check item's) or a formatted value worth keeping (a
    // virtual row's). Made when first written; a plain item keeps none, a grid holds millions.
    CString& Label();
    // The kept label without making one: empty when the item keeps none.
    CString GetKeptLabel() const { return m_pLabel != nullptr ? *m_pLabel : CString(); }

    // What few cells carry lives apart: a grid holds millions of items.
    struct Extras
    {
        COLORREF clrBackground = COLORREF(-1);
        COLORREF clrText = COLORREF(-1);
        int iImage = -1;
        int nStateIcon = -1;
        int nColorScale = -1;
        int nDataBar = -1;
        DWORD dwFilterMatch = 0;
        // The current item's button.
        CRect rectButton;
    };
    static const Extras kNoExtras;
    const Extras& ReadExtras() const { return m_pExtras != nullptr ? *m_pExtras : kNoExtras; }
    // Stores a field; an item without the record makes one only for a value other than the default.
    template <class T>
    void SetExtra(T Extras::*field, const T& value)
    {
        if (m_pExtras == nullptr && value == kNoExtras.*field)
            return;
        if (m_pExtras == nullptr)
            m_pExtras = std::make_unique<Extras>();
        m_pExtras.get()->*field = value;
    }

    // First, where it fills the base class's tail padding.
    int m_nIdColumn = -1;
    COleVariant m_varValue;
    std::unique_ptr<CString> m_pLabel;
    CZUVIGridRow* m_pGridRow = nullptr;
    DWORD_PTR m_dwData = 0;
    CRect m_Rect;
    CRect m_rectClip;
    // One bit each.
    unsigned m_bLabelStale : 1 = FALSE;
    unsigned m_bSelected : 1 = FALSE;
    unsigned m_bEnabled : 1 = TRUE;
    unsigned m_bAllowEdit : 1 = TRUE;
    unsigned m_bReadOnly : 1 = FALSE;
    // The text did not fit when the cell was last painted.
    unsigned m_bValueTruncated : 1 = FALSE;
    DWORD m_dwFlags = 0;
    CZUVIGridMergedCells* m_pMerged = nullptr;
    std::unique_ptr<Extras> m_pExtras;

    // In-place editing
    virtual CComboBox* CreateCombo(CWnd* pWndParent, CRect rect);
    virtual CEdit* NewInPlaceEdit();
    virtual void OnAddComboItem(CComboBox* pCombo, LPCTSTR lpszOption, DWORD_PTR dwData);
    void SetButtonDroppedDown(BOOL bDropped);
    // Destroys the combo box, the editor and the spin button of an edit.
    void DestroyInPlaceWindows();
    // The formatted value the item's text-to-value conversion compares against.
    CString GetEditedText() const;
    void AttachOptionsToCombo();
    void PlaceCombo(const CRect& rectEdit);
    // The option after the editor's text (the first after the last) whose first character matches;
    // -1 when there is none.
    int FindNextOption(TCHAR chFirst) const;
    void SetEditorTextAndStore(const CString& strText);
    void EndEditAndReleaseCapture();
    // The spin button's range; both 0 leave the control's own.
    void SetSpinRange(int nMin, int nMax);

    // The state of an open edit, owned by the item; most items are never edited, so it lives apart.
    struct InPlaceState
    {
        BOOL bInPlaceEdit = FALSE;
        // The list or popup of the item's button is open.
        BOOL bButtonDroppedDown = FALSE;
        // Made by overridable makers, of classes that may delete themselves with their windows (the
        // grid's window going first): each reads as null once it has gone.
        CWndEndOwner<CWnd> pWndInPlace;
        CWndEndOwner<CComboBox> pWndCombo;
        CWndEndOwner<CSpinButtonCtrl> pWndSpin;
    };
    InPlaceState& InPlace();
    std::unique_ptr<InPlaceState> m_pInPlace;
    std::unique_ptr<CZUVIGridItemCustomPart> m_pCustomPart;

    // Colours and painting
    // The DrawText format of the value by the column alignment and the item flags.
    UINT GetTextFormat(DWORD dwFlags);
    // The gap between the text and a custom part.
    int CustomPartMargin() const;
    COLORREF FillCurrent(CDC* pDC, CRect rect, CZUVIGridCtrl& grid);
    COLORREF FillNormal(CDC* pDC, const CRect& rect, CZUVIGridCtrl& grid);
    void DrawDropDownButton(CDC* pDC, CRect rect, BOOL bFollow);
    // Archive
    // The base item's fields as read, before they are applied.
    struct ArchiveRecord
    {
        COleVariant value;
        DWORD dwData = 0;
        CString strMask;
        CString strTemplate;
        CString strValidChars;
        std::vector<CString> options;
        std::vector<DWORD> optionData;
        int nDropDownWidth = 0;
        int nListHeight = 0;
        BOOL bEnabled = TRUE;
        BOOL bAllowEdit = TRUE;
        DWORD dwFlags = 0;
        int nSpinMin = 0;
        int nSpinMax = 0;
        COLORREF clrBackground = COLORREF(-1);
        COLORREF clrText = COLORREF(-1);
        int iImage = -1;
    };
    static void ReadArchiveRecord(CArchive& ar, ArchiveRecord& record);
    void ApplyArchiveRecord(const ArchiveRecord& record);

    // Layout
    // Moves the editor's top down to where single-line text is painted.
    void LineUpEditorTop(CRect& rectEdit) const;

private:
    // Masks and option lists are rare: most cells never carry them, so they live apart.
    struct EditSettings
    {
        CString strMask;
        CString strTemplate;
        CString strValidChars;
        CStringList lstOptions;
        CList<DWORD_PTR, DWORD_PTR> lstOptionData;
        int nDropDownWidth = kDefaultDropDownWidth;
        int nListHeight = kDefaultListHeight;
        // In-place editing
        int nSpinMin = 0;
        int nSpinMax = 0;
    };
    static constexpr int kDefaultDropDownWidth = 50;
    static constexpr int kDefaultListHeight = 400;

    EditSettings& Settings();
    void CopySettings(const CZUVIGridItem& src);

    std::unique_ptr<EditSettings> m_pSettings;

    // Archives and export
    void ApplyEditSettings(const ArchiveRecord& record);
};
