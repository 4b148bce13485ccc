#pragma once
// The grid's item kinds with a look and editing of their own: a check box, a colour swatch and a
// date-time value. Each can be created from its run-time class, so a column can be given the class.

#include "uilib/grid/ZUVIGridItem.h"

#include <vector>

class CZUVIGridCheckItem : public CZUVIGridItem
{
    DECLARE_SERIAL(CZUVIGridCheckItem)

public:
    CZUVIGridCheckItem();
    explicit CZUVIGridCheckItem(BOOL bState, DWORD_PTR dwData = 0);

    CString GetLabel() override { return m_strLabel; }
    // The box carries the meaning: no "True" or "False" beside it.
    CString FormatItem() override { return CString(); }
    void SetLabel(const CString& strLabel) { m_strLabel = strLabel; }
    BOOL IsThreeState() const { return m_bThreeState; }
    void SetThreeState(BOOL bThreeState) { m_bThreeState = bThreeState; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int nStyle) { m_nStyle = nStyle; }

protected:
    void Init() override;
    void SetFlags() override;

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

    COLORREF m_colorAutomatic = 0;
    CString m_strAutoColor;
    CString m_strOtherColor;
    BOOL m_bStdColorDlg = FALSE;
    std::vector<COLORREF> m_colors;
    int m_nColumnsNumber = 5;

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

    // Layout
    // The date-time control is as tall as the text it replaces.
    void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;

protected:
    DWORD m_dwDateTimeFlags = 0;
};
