#pragma once
// An owner-drawn button that shows and edits one colour: as a preview of the new over the current
// colour, a lightness bar, a hue-saturation field, a hue slider, a honeycomb of colour hexagons or a
// row of grey hexagons. Every change by mouse or keyboard is told to the parent as BN_CLICKED; a
// double click in the field, the slider and the hexagons as BN_DOUBLECLICKED.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcControls.h"

// One hexagon of the honeycomb and the grey row.
class CZUVICellObj : public CObject
{
    DECLARE_DYNAMIC(CZUVICellObj)

public:
    // Channels within nThreshold of 0, 128, 192 or 255 snap to it (0: no snapping).
    CZUVICellObj(CPalette* pPalette, COLORREF color, int x, int y, int nSize, int nThreshold);

    static COLORREF SnapColor(COLORREF color, int nThreshold);
    static void MakeHexagon(int x, int y, int nSize, POINT points[6]);
    void Draw(CDC* pDC) const;
    BOOL HitTest(CPoint point) const;

    POINT m_Points[6] = {};
    COLORREF m_Color;
    // The palette-index form on 8-bit displays, else the colour.
    COLORREF m_ColorDraw;
    int m_x;
    int m_y;
    int m_nSize;
};

class CZUVIColorPickerCtrl : public CButton
{
    DECLARE_DYNAMIC(CZUVIColorPickerCtrl)

public:
    enum COLORTYPE
    {
        CURRENT = 0,
        LUMINANCE = 1,
        PICKER = 2,
        HEX = 3,
        HEX_GREYSCALE = 4,
        HUE = 5
    };

    CZUVIColorPickerCtrl();
    ~CZUVIColorPickerCtrl() override;

    void SetType(COLORTYPE colorType) { m_nColorType = colorType; }
    COLORTYPE GetType() const { return m_nColorType; }
    void SetPalette(CPalette* pPalette);
    CPalette* GetPalette() const { return m_pPalette; }

    void SetColor(COLORREF color);
    void SetRGB(BYTE red, BYTE green, BYTE blue);
    COLORREF GetColor() const { return m_colorNew; }
    void SetOldColor(COLORREF color) { m_colorOriginal = color; }
    COLORREF GetOldColor() const { return m_colorOriginal; }
    // -1 keeps the stored value.
    void SetHLS(double hue, double luminance, double saturation, BOOL bInvalidate = TRUE);
    void GetHLS(double* hue, double* luminance, double* saturation) const;
    void SetLuminanceBarWidth(int nWidth);
    int GetLuminanceBarWidth() const { return m_nLumBarWidth; }
    const CArray<CZUVICellObj*, CZUVICellObj*>& GetCells() const { return m_arCells; }
    // The last cell that holds the colour; null when none does.
    CZUVICellObj* GetSelectedCell() const;

    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The marker of the bar, the field and the slider.
    virtual void DrawCursor(CDC* pDC, const CRect& rect);

    void DrawPicture(CDC* pDC, const CRect& client);
    void DrawPreview(CDC* pDC, const CRect& client);
    void DrawLuminanceBar(CDC* pDC, const CRect& client);
    void DrawHexagons(CDC* pDC);
    void BuildPicture(CDC* pDC, const CRect& client);
    void BuildHexCells(const CRect& client);
    void BuildGreyCells(const CRect& client);
    void DrawSelectedCellFrame(CDC* pDC, const CZUVICellObj& cell) const;
    void DrawPictureFrame(CDC* pDC, const CRect& client) const;
    void DeleteCells();
    CRect GetCursorRect() const;
    void GetLuminanceBarRange(int& top, int& bottom) const;
    COLORREF DrawingColor(COLORREF color) const;

    // nFlags: the mouse message's; Ctrl and Shift hold an axis.
    void ChangeByPoint(CPoint point, UINT nFlags);
    BOOL SelectCellAt(CPoint point);
    void SelectCell(const CZUVICellObj& cell);
    BOOL ChangeByArrow(UINT nChar);
    BOOL MoveInHoneycomb(UINT nChar);
    BOOL MoveInGreyRow(UINT nChar);
    // Crosses from one hexagon picker of the colour dialog's first page to the other.
    BOOL MoveToSiblingPicker(BOOL bToGreyRow);
    void RecalcColorFromHLS();
    void NotifyParent(UINT nCode);
    void RedrawNow();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bVisualManagerStyle;
    COLORTYPE m_nColorType = PICKER;
    double m_dblLum = 0.5;
    double m_dblSat = 0.;
    double m_dblHue = 0.;
    COLORREF m_colorNew = 0;
    COLORREF m_colorOriginal = 0;
    int m_nLumBarWidth;
    CPalette* m_pPalette = nullptr;
    CBitmap m_bmpPicture;
    CArray<CZUVICellObj*, CZUVICellObj*> m_arCells;
};
