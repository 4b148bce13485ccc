/*
 * The dialog holds the paint area as a member, and the paint area keeps a pointer back to the
 * dialog, so the two work as a pair. Tool, colour and rubber band are state of the paint area,
 * which takes the mouse messages. The dialog keeps the colour bar, the palette bar, the preview
 * rectangles and the commands that act on the whole image. Each of the two has its own copy of the
 * bitmap handle and the image size, so these have to agree.
 */
#pragma once
// The button image editor: an enlarged grid of a small bitmap painted pixel by pixel with a
// pencil, fill, colour picker, line, rectangle and ellipse, a colour bar and a preview at real
// size. The caller owns the bitmap; the editor changes its pixels in place.

#include "platform/mfc/MfcGdi.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVIStatic.h"

class CZUVIImageEditDlg;

class CImagePaintArea : public CButton
{
public:
    // The values run from 0 to 5 and m_hcurs has six slots. A seventh tool would be out of range
    // as an index into that array.
    enum Tool
    {
        ToolPen = 0,
        ToolFill = 1,
        ToolLine = 2,
        ToolRect = 3,
        ToolEllipse = 4,
        ToolColor = 5
    };

    explicit CImagePaintArea(CZUVIImageEditDlg* pParentDlg);
    ~CImagePaintArea() override;

    void SetBitmap(HBITMAP hBitmap);
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_rgbColor; }
    void SetMode(Tool mode) { m_Mode = mode; }
    Tool GetMode() const { return m_Mode; }
    void SetPreviewRect(const CRect& rect) { m_rectPreview = rect; }
    CSize GetCellSize() const { return CSize(m_sizeCell.cx, m_sizeCell.cy); }
    // The image's cells on screen, below the 1-pixel frame.
    CRect GetGridRect() const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    // Image coordinates of a client point, clamped to the image.
    CPoint ImagePoint(CPoint point) const;
    void DrawPixel(CPoint ptImage);
    void DrawFigure(const CRect& rectBand, Tool tool);
    void DrawRubberBand(const CRect& rectBand);
    void FloodFill(CPoint ptImage);
    void PickColor(CPoint ptImage);
    void OnImageChanged();
    COLORREF StoredColor() const;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CRect m_rectPreview;
    COLORREF m_rgbColor = RGB(0, 0, 0);
    CDC m_memDC;
    int m_iBitmapWidth = 0;
    int m_iBitmapHeight = 0;
    HBITMAP m_hBitmap = nullptr;
    Tool m_Mode = ToolPen;
    HCURSOR m_hcurs[6] = {};
    CSize m_sizeCell;
    // The paint area is a member of the dialog, so this pointer stays valid for as long as the
    // paint area exists.
    CZUVIImageEditDlg* m_pParentDlg;
    CPen m_penDraw;
    CPen m_penStretch;
    CRect m_rectBand;
};

class CZUVIImageEditorPaletteBar : public CZUVIToolBar
{
public:
    BOOL CreatePalette(CWnd* pParent, const CRect& rect, UINT nID);
};

class CZUVIImageEditDlg : public CZUVIDialog
{
public:
    CZUVIImageEditDlg(HBITMAP hBitmap, CWnd* pParent = nullptr, int nBitsPixel = -1);

    CImagePaintArea& GetPaintArea() { return m_wndLargeDrawArea; }
    // Null until the bar has been created. The dialog keeps ownership, so callers must not delete
    // the result.
    CZUVIColorBar* GetColorBar() const { return m_pColorBar.get(); }
    void OnColorPicked(COLORREF color);
    // Only marks the frame as dirty; the drawing happens with the next WM_PAINT, so several pixel
    // changes in a row can share one repaint.
    void InvalidatePreview() { InvalidateRect(m_rectPreviewFrame); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void CreateColorBar();
    void FitPaintArea();
    void OnToolCommand(UINT nID);
    void CopyImage();
    void PasteImage();
    void ClearImage();
    void RepaintImage();

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CZUVIStatic m_wndColorPickerLocation;
    CZUVIStatic m_wndPaletteBarLocation;
    CZUVIStatic m_wndPreview;
    CImagePaintArea m_wndLargeDrawArea;
    // Has no initializer here, and neither has m_nBitsPixel, so the constructor must set both.
    HBITMAP m_hBitmap;
    int m_iBitmapWidth = 0;
    int m_iBitmapHeight = 0;
    int m_nBitsPixel;
    CRect m_rectPreviewFrame;
    CRect m_rectPreviewImage;
    CZUVIImageEditorPaletteBar m_wndPaletteBar;
    std::unique_ptr<CZUVIColorBar> m_pColorBar;
};
