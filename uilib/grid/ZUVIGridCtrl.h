#pragma once
// The grid control, its rows, its items and its colour set, as far as the theme reads them while the
// grid paints: the grid's focus and look flags, its alternate and caption-row colours, a row's
// selection, an item's rectangles and its column's alignment.

#include "platform/mfc/Mfc.h"
#include "uilib/core/ZUVIBaseAccessibleObject.h"
#include "uilib/core/ZUVIWnd.h"
#include "uilib/drawing/ZUVIDrawManager.h"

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

class CZUVIGridCtrl : public CZUVIWnd
{
    DECLARE_DYNAMIC(CZUVIGridCtrl)

public:
    CZUVIGridCtrl() = default;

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

private:
    BOOL m_bFocused = FALSE;
    BOOL m_bControlBarColors = FALSE;
    BOOL m_bGrayText = FALSE;
    COLORREF m_clrAlternateRow = kNoColor;
    COLORREF m_clrCustomAlternate = kNoColor;
    COLORREF m_clrCaptionVertLine = kNoColor;
    COLORREF m_clrCaptionHorzLine = kNoColor;
};

class CZUVIGridRow : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIGridRow)

public:
    CZUVIGridRow() = default;

    BOOL IsSelected() const { return m_bSelected; }
    void Select(BOOL bSelect) { m_bSelected = bSelect; }

private:
    BOOL m_bSelected = FALSE;
};

class CZUVIGridItem : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIGridItem)

public:
    CZUVIGridItem() = default;

    // The DT_ alignment of the item's column.
    virtual int GetColumnAlign() { return m_nColumnAlign; }

    CRect GetRect() const { return m_Rect; }
    // The part of the cell that may be painted.
    CRect GetClipRect() const { return m_rectClip; }
    void SetRects(const CRect& rect, const CRect& clipRect)
    {
        m_Rect = rect;
        m_rectClip = clipRect;
    }
    void SetColumnAlign(int nAlign) { m_nColumnAlign = nAlign; }

private:
    CRect m_Rect;
    CRect m_rectClip;
    int m_nColumnAlign = 0;
};
