#pragma once
// The grid's item kinds with a look and editing of their own: a check box, a colour swatch and a
// date-time value. Each can be created from its run-time class, so a column can be given the class.

#include "uilib/grid/rows/ZUVIGridItem.h"

#include <vector>

class CZUVIGridCheckItem : public CZUVIGridItem
{
    DECLARE_SERIAL(CZUVIGridCheckItem)

public:
    CZUVIGridCheckItem();
    explicit CZUVIGridCheckItem(BOOL bState, DWORD_PTR dwData = 0);

    CString GetLabel() override { return GetKeptLabel(); }
    // The box carries the meaning: no "True" or "False" beside it.
    CString FormatItem() override { return CString(); }
    void SetLabel(const CString& strLabel) { Label() = strLabel; }
    BOOL IsThreeState() const { return m_bThreeState; }
    void SetThreeState(BOOL bThreeState) { m_bThreeState = bThreeState; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int nStyle) { m_nStyle = nStyle; }

    // Editing
    // Advances the state; FALSE when the item is disabled or read-only.
    virtual BOOL Toggle();
    // 0 or 1; 0, 1 or 2 for a three-state item.
    virtual int GetCheck() const;
    BOOL OnClickValue(UINT uiMsg, CPoint point) override;
    BOOL PushChar(UINT nChar) override;
    int GetButtonWidth() override;

    // Painting
    void OnDrawValue(CDC* pDC, CRect rect) override;
    // The state the box shows: the boolean as 0 or 1, or the three-state value.
    int GetDrawnState() const;
    // Archive
    void ReadFromArchive(CArchive& ar, BOOL bTestOnly) override;
    void WriteToArchive(CArchive& ar) override;
    // Accessibility
    // The value part is a check button named by the label.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    // The value part reads checked or mixed, and its default action toggles it.
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

protected:
    void Init() override;
    void SetFlags() override;

    // Editing
    BOOL IsThreeStateValue() const { return m_bThreeState && m_nStyle != 1; }
    // The box's place in the cell: the left part, moved right with the column's alignment.
    CRect GetCheckBoxHitRect();
    // The label's width in the grid's font.
    int LabelWidth();

    BOOL m_bThreeState = FALSE;
    int m_nStyle = 0;
};

class CZUVIGridColorItem : public CZUVIGridItem
{
    DECLARE_SERIAL(CZUVIGridColorItem)

public:
    // The automatic colour.
    static constexpr COLORREF kAutomatic = COLORREF(-1);

    CZUVIGridColorItem();

    COLORREF GetColor() const { return m_color; }
    // A colour item is never emptied.
    BOOL Clear(BOOL bRedraw = TRUE) override { return FALSE; }

    // Editing
    // An open popup goes with the item, without reporting to a grid that may be going too.
    ~CZUVIGridColorItem() override;
    // Stores and shows a colour; an open editor shows its text.
    void SetColor(COLORREF color);
    CString FormatItem() override;
    BOOL OnUpdateValue() override;
    BOOL OnEdit(LPPOINT lptClick) override;
    BOOL OnKillFocus(CWnd* pNewWnd) override;
    // Opens the colour popup under the cell.
    void OnClickButton(CPoint point) override;
    // The popup closed: the editor gets the focus back.
    void OnClosePopup();
    // The label shows the current colour at once.
    void RefreshLabel();

    // Painting
    void OnDrawValue(CDC* pDC, CRect rect) override;

    COLORREF m_colorAutomatic = 0;
    CString m_strAutoColor;
    CString m_strOtherColor;
    BOOL m_bStdColorDlg = FALSE;
    std::vector<COLORREF> m_colors;
    int m_nColumnsNumber = 5;

    // Archive
    void ReadFromArchive(CArchive& ar, BOOL bTestOnly) override;
    void WriteToArchive(CArchive& ar) override;
    // Layout
    // The editor keeps right of the colour box.
    void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;

protected:
    void SetFlags() override;

    COLORREF m_color = kAutomatic;
    CWnd* m_pPopup = nullptr;
    BOOL m_bDrawing = FALSE;
};

class CZUVIGridDateTimeItem : public CZUVIGridItem
{
    DECLARE_SERIAL(CZUVIGridDateTimeItem)

public:
    // Date-time flags; neither of the first two shows both.
    static constexpr DWORD kShowDate = 0x2;
    static constexpr DWORD kShowTime = 0x4;
    static constexpr DWORD kShowSeconds = 0x100;

    CZUVIGridDateTimeItem();

    DWORD GetDateTimeFlags() const { return m_dwDateTimeFlags; }
    void SetDateTimeFlags(DWORD dwFlags) { m_dwDateTimeFlags = dwFlags; }

    // Archive
    void ReadFromArchive(CArchive& ar, BOOL bTestOnly) override;
    void WriteToArchive(CArchive& ar) override;
    // Layout
    // The date-time control is as tall as the text it replaces.
    void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;
    // Editing
    CString FormatItem() override;
    BOOL OnUpdateValue() override;
    CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat) override;
    BOOL PushChar(UINT nChar) override;
    // The month format the editor takes from a short date format: full, abbreviated or numbered.
    static int MonthFormatFor(const CString& strShortDate);

protected:
    // Editing
    // The editor's part options from the date-time flags.
    UINT GetEditorState() const;
    DATE MergeEditedParts(const COleDateTime& edited, DATE dateOld) const;

    DWORD m_dwDateTimeFlags = 0;
};
