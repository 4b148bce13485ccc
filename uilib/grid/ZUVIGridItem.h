#pragma once
// One cell of a grid row: a typed value held as a VARIANT, its cached display text, its editing
// constraints and visual overrides, and its share in merged cells. Items are reference-counted;
// their row releases them.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcVariant.h"
#include "uilib/core/ZUVIBaseAccessibleObject.h"
#include "uilib/grid/ZUVIGridRange.h"

#include <memory>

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
    // Parses edited text into the value's current type.
    virtual BOOL TextToVar(const CString& strText);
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
    CRect GetRect() const { return m_Rect; }
    CRect GetClipRect() const { return m_rectClip; }
    void SetRects(const CRect& rect, const CRect& clipRect)
    {
        m_Rect = rect;
        m_rectClip = clipRect;
    }
    CRect GetButtonRect() const { return m_rectButton; }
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
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clr, BOOL bRedraw = TRUE);
    int GetImage() const { return m_iImage; }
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
    int GetStateIconValue() const { return m_nStateIcon; }
    int GetColorScaleValue() const { return m_nColorScale; }
    int GetDataBarValue() const { return m_nDataBar; }
    void SetVisualValues(int nStateIcon, int nColorScale, int nDataBar)
    {
        m_nStateIcon = nStateIcon;
        m_nColorScale = nColorScale;
        m_nDataBar = nDataBar;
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
    void EmptyButtonRect() { m_rectButton.SetRectEmpty(); }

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

    COleVariant m_varValue;
    CString m_strLabel;
    CZUVIGridRow* m_pGridRow = nullptr;
    DWORD_PTR m_dwData = 0;
    CRect m_Rect;
    CRect m_rectButton;
    CRect m_rectClip;
    // One bit each: a grid holds millions of items.
    unsigned m_bLabelStale : 1 = FALSE;
    unsigned m_bSelected : 1 = FALSE;
    unsigned m_bEnabled : 1 = TRUE;
    unsigned m_bAllowEdit : 1 = TRUE;
    unsigned m_bReadOnly : 1 = FALSE;
    DWORD m_dwFlags = 0;
    int m_nIdColumn = -1;
    COLORREF m_clrBackground = COLORREF(-1);
    COLORREF m_clrText = COLORREF(-1);
    int m_iImage = -1;
    CZUVIGridMergedCells* m_pMerged = nullptr;
    int m_nStateIcon = -1;
    int m_nColorScale = -1;
    int m_nDataBar = -1;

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
    };
    static constexpr int kDefaultDropDownWidth = 50;
    static constexpr int kDefaultListHeight = 400;

    EditSettings& Settings();
    void CopySettings(const CZUVIGridItem& src);

    std::unique_ptr<EditSettings> m_pSettings;
};
