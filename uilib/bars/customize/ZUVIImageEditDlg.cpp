/*
 * Edits a small bitmap in a dialog: an enlarged grid takes the mouse, a tool palette and a colour
 * bar decide what a stroke does, and a preview shows the result. Commands reach the dialog's
 * OnCommand, which passes a tool or colour to the paint area or runs copy, paste and clear. Dialog
 * and paint area both draw straight into the bitmap handle given to the constructor. Each selects
 * it into a memory DC for one step only, because GDI allows a bitmap in just one DC at a time.
 */
#include "uilib/bars/customize/ZUVIImageEditDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace image_edit_dlg
{
// The four colours images draw with that stand for the system's 3-D colours.
struct StandardColor
{
    COLORREF standard;
    int nSysColor;
};
constexpr std::array<StandardColor, 4> kStandardColors = {{
    {RGB(0, 0, 0), COLOR_BTNTEXT},
    {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_BTNFACE},
    {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
}};

// Applied to pixels on their way from the bitmap to the grid. If the button face is RGB(240, 240,
// 240), such a pixel is shown as RGB(192, 192, 192). The first match wins, so when two system
// colours are equal the earlier table entry decides; a colour without a match passes unchanged.
COLORREF SystemToStandardColor(COLORREF color)
{
    for (const StandardColor& entry : kStandardColors)
    {
        if (::GetSysColor(entry.nSysColor) == color)
            return entry.standard;
    }
    return color;
}

// The opposite direction, for colours about to be written to the bitmap: with the same button
// face, RGB(192, 192, 192) is stored as RGB(240, 240, 240).
COLORREF StandardToSystemColor(COLORREF color)
{
    for (const StandardColor& entry : kStandardColors)
    {
        if (entry.standard == color)
            return ::GetSysColor(entry.nSysColor);
    }
    return color;
}

// A bitmap selected into a memory DC for the scope; the DC gives it back on leaving.
class CBitmapSelection
{
public:
    CBitmapSelection(CDC& dc, HBITMAP hBitmap) : m_dc(dc), m_hOld(::SelectObject(dc.GetSafeHdc(), hBitmap)) {}
    ~CBitmapSelection() { ::SelectObject(m_dc.GetSafeHdc(), m_hOld); }
    // A copy would put the old bitmap back a second time.
    CBitmapSelection(const CBitmapSelection&) = delete;
    CBitmapSelection& operator=(const CBitmapSelection&) = delete;

private:
    // Held by reference, so the DC must be declared before the selection and outlive it.
    CDC& m_dc;
    HGDIOBJ m_hOld;
};

// Ties a palette command to its tool and cursor. The paint area's constructor reads the table for
// the cursors, OnCommand for the tools, so a new tool needs an entry here to get both.
struct ToolCommand
{
    UINT nID;
    CImagePaintArea::Tool tool;
    UINT nCursor;
};
constexpr std::array<ToolCommand, 6> kToolCommands = {{
    {ID_ZUVI_IMAGE_PENCIL, CImagePaintArea::ToolPen, 16144},
    {ID_ZUVI_IMAGE_FILL, CImagePaintArea::ToolFill, 16142},
    {ID_ZUVI_IMAGE_LINE, CImagePaintArea::ToolLine, 16143},
    {ID_ZUVI_IMAGE_RECTANGLE, CImagePaintArea::ToolRect, 16140},
    {ID_ZUVI_IMAGE_ELLIPSE, CImagePaintArea::ToolEllipse, 16141},
    {ID_ZUVI_IMAGE_PICK_COLOR, CImagePaintArea::ToolColor, 16145},
}};

// The palette's buttons in their order; 0 is the separator.
constexpr UINT kPaletteCommands[] = {ID_ZUVI_IMAGE_PENCIL,
                                     ID_ZUVI_IMAGE_FILL,
                                     ID_ZUVI_IMAGE_PICK_COLOR,
                                     ID_ZUVI_IMAGE_LINE,
                                     ID_ZUVI_IMAGE_RECTANGLE,
                                     ID_ZUVI_IMAGE_ELLIPSE,
                                     0,
                                     ID_ZUVI_IMAGE_COPY,
                                     ID_ZUVI_IMAGE_PASTE,
                                     ID_ZUVI_IMAGE_CLEAR};

void ShowLibraryMessage(UINT nID)
{
    CString strMessage;
    {
        // The inner scope limits this object to the string load; it is gone before the message box
        // opens.
        CZUVILocalResource localResource;
        strMessage.LoadString(nID);
    }
    ZUVIMessageBox(strMessage, MB_OK | MB_ICONSTOP);
}
}  // namespace image_edit_dlg

using namespace image_edit_dlg;

// ---------------------------------------------------------------------------------------------
// CImagePaintArea

BEGIN_MESSAGE_MAP(CImagePaintArea, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CImagePaintArea::CImagePaintArea(CZUVIImageEditDlg* pParentDlg) : m_pParentDlg(pParentDlg)
{
    // One DC serves the control for life, but no bitmap stays selected in it between two steps.
    m_memDC.CreateCompatibleDC(nullptr);
    // Stored by tool value, so the order of the table does not matter.
    for (const ToolCommand& command : kToolCommands)
        m_hcurs[command.tool] = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(command.nCursor));
    m_penDraw.CreatePen(PS_SOLID, 1, m_rgbColor);
}

CImagePaintArea::~CImagePaintArea() = default;

// Borrows the handle and never deletes it. If the size cannot be read, width and height stay 0,
// the grid is empty and OnLButtonDown ignores clicks.
void CImagePaintArea::SetBitmap(HBITMAP hBitmap)
{
    m_hBitmap = hBitmap;
    m_iBitmapWidth = 0;
    m_iBitmapHeight = 0;
    BITMAP bmp{};
    if (hBitmap != nullptr && ::GetObjectW(hBitmap, sizeof(bmp), &bmp) != 0)
    {
        m_iBitmapWidth = bmp.bmWidth;
        m_iBitmapHeight = std::abs(bmp.bmHeight);
    }
    // Without a window there is no client area to divide, so the cell size is set only by a call
    // made after creation, as FitPaintArea does.
    if (GetSafeHwnd() == nullptr || m_iBitmapWidth == 0 || m_iBitmapHeight == 0)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    rectClient.DeflateRect(1, 1);
    // Whole pixels only: a 16-pixel-wide image in a 170-pixel client area gives (170 - 2) / 16 =
    // 10, so the grid is 160 wide and 8 pixels stay free. An image wider than the area gives 0,
    // which DrawItem and the hit test treat as no grid.
    m_sizeCell = CSize(rectClient.Width() / m_iBitmapWidth, rectClient.Height() / m_iBitmapHeight);
    m_penStretch.DeleteObject();
    // As thick as the shorter side of a cell, so the rubber band looks like a stroke of enlarged
    // image pixels.
    m_penStretch.CreatePen(PS_SOLID, std::min(m_sizeCell.cx, m_sizeCell.cy), RGB(0, 0, 0));
}

void CImagePaintArea::SetColor(COLORREF color)
{
    m_rgbColor = color;
    m_penDraw.DeleteObject();
    m_penDraw.CreatePen(PS_SOLID, 1, color);
}

// Starts at 1 to leave a pixel for the frame. Painting, clipping and hit tests all use this
// rectangle, so they agree on where the image lies.
CRect CImagePaintArea::GetGridRect() const
{
    return CRect(1, 1, 1 + m_iBitmapWidth * m_sizeCell.cx, 1 + m_iBitmapHeight * m_sizeCell.cy);
}

COLORREF CImagePaintArea::StoredColor() const
{
    return StandardToSystemColor(m_rgbColor);
}

void CImagePaintArea::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rectClient = lpDIS->rcItem;
    pDC->FillRect(rectClient, &ZUVIGlobalData.buttonFaceBrush);
    if (m_hBitmap == nullptr || m_sizeCell.cx <= 0 || m_sizeCell.cy <= 0)
        return;

    CRect rectFrame = GetGridRect();
    // Grows into the one-pixel margin that SetBitmap left around the cells.
    rectFrame.InflateRect(1, 1);
    pDC->Draw3dRect(rectFrame, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);

    CBitmapSelection selection(m_memDC, m_hBitmap);
    // The grid lines are never drawn as lines: they are this backdrop showing between the smaller
    // cells painted over it.
    CBrush brushGrid(RGB(128, 128, 128));
    pDC->FillRect(GetGridRect(), &brushGrid);
    for (int y = 0; y < m_iBitmapHeight; y++)
    {
        for (int x = 0; x < m_iBitmapWidth; x++)
        {
            CRect rectCell(1 + x * m_sizeCell.cx, 1 + y * m_sizeCell.cy, 1 + (x + 1) * m_sizeCell.cx,
                           1 + (y + 1) * m_sizeCell.cy);
            // With 10-pixel cells, the first one spans 1 to 11 and is filled from 2 to 10, which
            // leaves a two-pixel line between neighbours.
            rectCell.DeflateRect(1, 1);
            pDC->FillSolidRect(rectCell, SystemToStandardColor(m_memDC.GetPixel(x, y)));
        }
    }
}

// Turns a client position into an image pixel: with 10-pixel cells, x = 36 gives 35 / 10 = 3.
// Positions outside the grid are clamped to the nearest edge pixel. The cell size must not be 0;
// OnLButtonDown ensures this, since an empty grid contains no point and no drag can start.
CPoint CImagePaintArea::ImagePoint(CPoint point) const
{
    return CPoint(std::clamp(int((point.x - 1) / m_sizeCell.cx), 0, m_iBitmapWidth - 1),
                  std::clamp(int((point.y - 1) / m_sizeCell.cy), 0, m_iBitmapHeight - 1));
}

// Writes the stored colour to the bitmap but paints the cell with the standard one, just as
// DrawItem would show it after reading the pixel back.
void CImagePaintArea::DrawPixel(CPoint ptImage)
{
    {
        CBitmapSelection selection(m_memDC, m_hBitmap);
        m_memDC.SetPixel(ptImage.x, ptImage.y, StoredColor());
    }
    // Repaints this one cell directly instead of invalidating the control, so a freehand stroke
    // does not redraw the whole grid at each step.
    CClientDC dc(this);
    CRect rectCell(1 + ptImage.x * m_sizeCell.cx, 1 + ptImage.y * m_sizeCell.cy, 1 + (ptImage.x + 1) * m_sizeCell.cx,
                   1 + (ptImage.y + 1) * m_sizeCell.cy);
    rectCell.DeflateRect(1, 1);
    dc.FillSolidRect(rectCell, m_rgbColor);
    m_pParentDlg->InvalidatePreview();
}

void CImagePaintArea::DrawFigure(const CRect& rectBand, Tool tool)
{
    {
        CBitmapSelection selection(m_memDC, m_hBitmap);
        CPen pen(PS_SOLID, 1, StoredColor());
        CPen* pOldPen = m_memDC.SelectObject(&pen);
        CGdiObject* pOldBrush = m_memDC.SelectStockObject(NULL_BRUSH);
        CRect rectFigure = rectBand;
        rectFigure.NormalizeRect();
        // GDI leaves out the right and bottom edges. A band from (2, 3) to (5, 6) becomes (2, 3,
        // 6, 7) and so covers pixels 2 to 5 and 3 to 6.
        rectFigure.right++;
        rectFigure.bottom++;
        switch (tool)
        {
        case ToolLine:
            // Uses the band as dragged, not the normalised rectangle: swapping the corners'
            // coordinates would turn a rising line into a falling one.
            m_memDC.MoveTo(rectBand.TopLeft());
            m_memDC.LineTo(rectBand.BottomRight());
            // LineTo stops short of its end point, so the last pixel is set separately.
            m_memDC.SetPixel(rectBand.right, rectBand.bottom, StoredColor());
            break;
        case ToolRect:
            m_memDC.Rectangle(rectFigure);
            break;
        default:
            m_memDC.Ellipse(rectFigure);
            break;
        }
        // The local pen must leave the DC before it is destroyed at the end of this scope.
        m_memDC.SelectObject(pOldBrush);
        m_memDC.SelectObject(pOldPen);
    }
    // Called after the selection has ended, because the repaint it forces makes DrawItem select
    // the bitmap again.
    OnImageChanged();
}

// Draws the figure being dragged on the screen only; the bitmap is not touched until the button is
// released.
void CImagePaintArea::DrawRubberBand(const CRect& rectBand)
{
    CClientDC dc(this);
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(GetGridRect());
    // Keeps the thick pen inside the grid and off the frame around it.
    dc.SelectClipRgn(&rgnClip);
    // R2_NOT inverts the screen, so drawing the same band a second time removes it. OnMouseMove
    // relies on this.
    const int nOldRop = dc.SetROP2(R2_NOT);
    CPen* pOldPen = dc.SelectObject(&m_penStretch);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    // Between cell centres.
    const CPoint ptFrom(1 + rectBand.left * m_sizeCell.cx + m_sizeCell.cx / 2,
                        1 + rectBand.top * m_sizeCell.cy + m_sizeCell.cy / 2);
    // With 10-pixel cells, image pixel 3 gives 1 + 30 + 5 = 36, the middle of the cell from 31 to
    // 41.
    const CPoint ptTo(1 + rectBand.right * m_sizeCell.cx + m_sizeCell.cx / 2,
                      1 + rectBand.bottom * m_sizeCell.cy + m_sizeCell.cy / 2);
    if (m_Mode == ToolLine)
    {
        dc.MoveTo(ptFrom);
        dc.LineTo(ptTo);
    }
    else if (m_Mode == ToolRect)
    {
        dc.Rectangle(CRect(ptFrom, ptTo));
    }
    else
    {
        dc.Ellipse(CRect(ptFrom, ptTo));
    }
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    dc.SetROP2(nOldRop);
    dc.SelectClipRgn(nullptr);
}

// Recolours the connected area that has the colour under the point. That colour is read from the
// bitmap itself, so it is compared as stored, without conversion to a standard colour.
void CImagePaintArea::FloodFill(CPoint ptImage)
{
    {
        CBitmapSelection selection(m_memDC, m_hBitmap);
        CBrush brush(StoredColor());
        CBrush* pOldBrush = m_memDC.SelectObject(&brush);
        ::ExtFloodFill(m_memDC.GetSafeHdc(), ptImage.x, ptImage.y, m_memDC.GetPixel(ptImage.x, ptImage.y),
                       FLOODFILLSURFACE);
        m_memDC.SelectObject(pOldBrush);
    }
    OnImageChanged();
}

void CImagePaintArea::PickColor(CPoint ptImage)
{
    COLORREF color = 0;
    {
        CBitmapSelection selection(m_memDC, m_hBitmap);
        // Converted back to a standard colour, because m_rgbColor holds standard colours and
        // StoredColor converts them on writing.
        color = SystemToStandardColor(m_memDC.GetPixel(ptImage.x, ptImage.y));
    }
    SetColor(color);
    m_pParentDlg->OnColorPicked(color);
    // Picking is a one-shot action: the next press draws with the new colour.
    m_Mode = ToolPen;
}

// For changes that can touch many cells. The full repaint also wipes what is left of a rubber
// band, so OnLButtonUp need not erase it.
void CImagePaintArea::OnImageChanged()
{
    Invalidate();
    UpdateWindow();
    m_pParentDlg->InvalidatePreview();
}

void CImagePaintArea::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (m_hBitmap == nullptr || !GetGridRect().PtInRect(point))
        return;
    // Capture keeps the drag coming when the mouse leaves the control, and tells the move and
    // release handlers that the press began on the grid.
    SetCapture();
    const CPoint ptImage = ImagePoint(point);
    if (m_Mode == ToolPen)
    {
        DrawPixel(ptImage);
    }
    else if (m_Mode == ToolLine || m_Mode == ToolRect || m_Mode == ToolEllipse)
    {
        // The band is kept in image pixels, with the start in the top left corner and the current
        // end in the bottom right, so it may be reversed. Fill and colour picking do nothing here;
        // they act on release.
        m_rectBand = CRect(ptImage, ptImage);
        DrawRubberBand(m_rectBand);
    }
}

void CImagePaintArea::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_hBitmap == nullptr || GetCapture() != this || (nFlags & MK_LBUTTON) == 0)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    point.x = std::clamp(int(point.x), int(rectClient.left), int(rectClient.right) - 1);
    point.y = std::clamp(int(point.y), int(rectClient.top), int(rectClient.bottom) - 1);
    const CPoint ptImage = ImagePoint(point);
    if (m_Mode == ToolPen)
    {
        DrawPixel(ptImage);
        return;
    }
    if (!m_rectBand.IsRectNull() && ptImage != m_rectBand.BottomRight())
    {
        // The order matters: the old band is inverted away while its corner is still known, then
        // the corner moves and the new band is drawn.
        DrawRubberBand(m_rectBand);
        m_rectBand.BottomRight() = ptImage;
        DrawRubberBand(m_rectBand);
    }
}

void CImagePaintArea::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    // No capture means the press did not start on the grid, or the drag was cancelled.
    if (GetCapture() != this)
        return;
    ::ReleaseCapture();
    const CPoint ptImage = ImagePoint(point);
    switch (m_Mode)
    {
    case ToolLine:
    case ToolRect:
    case ToolEllipse:
    {
        const CRect rectBand(m_rectBand.TopLeft(), ptImage);
        m_rectBand.SetRectEmpty();
        // Press and release on the same pixel give a single dot, whichever figure is chosen.
        if (rectBand.TopLeft() == rectBand.BottomRight())
            DrawPixel(ptImage);
        else
            DrawFigure(rectBand, m_Mode);
        OnImageChanged();
        break;
    }
    case ToolFill:
        FloodFill(ptImage);
        break;
    case ToolColor:
        PickColor(ptImage);
        break;
    // The pen has nothing left to do, since its pixels were written during the press and the
    // moves.
    default:
        break;
    }
}

void CImagePaintArea::OnCancelMode()
{
    CButton::OnCancelMode();
    if (GetCapture() == this)
        ::ReleaseCapture();
    // Drops the unfinished figure. The bitmap needs no undo, because figures reach it only on
    // release.
    m_rectBand.SetRectEmpty();
}

BOOL CImagePaintArea::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no position, so the current one is fetched and converted to client
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_hBitmap != nullptr && GetGridRect().PtInRect(point) && m_hcurs[m_Mode] != nullptr)
    {
        ::SetCursor(m_hcurs[m_Mode]);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

// ---------------------------------------------------------------------------------------------
// CZUVIImageEditorPaletteBar

BOOL CZUVIImageEditorPaletteBar::CreatePalette(CWnd* pParent, const CRect& rect, UINT nID)
{
    if (!Create(pParent, WS_CHILD | WS_VISIBLE, nID))
        return FALSE;
    // Makes the dialog the target of the button commands, which its OnCommand handles.
    SetOwner(pParent);
    SetLocked(TRUE);
    int iImage = 0;
    for (const UINT nCommand : kPaletteCommands)
    {
        // The separator takes no image number, so the numbering runs on across it: the ellipse is
        // image 5, Copy is image 6.
        auto* pButton = nCommand == 0 ? new CZUVIToolbarButton(0, -1)
                                      : new CZUVIToolbarButton(nCommand, iImage++, nullptr, FALSE, TRUE);
        if (nCommand == 0)
            pButton->m_nStyle = CZUVIToolbarButton::StyleSeparator;
        // A button the bar did not accept still belongs to this method and is deleted here.
        if (InsertButton(pButton) < 0)
            delete pButton;
    }
    MoveWindow(rect);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// CZUVIImageEditDlg

BEGIN_MESSAGE_MAP(CZUVIImageEditDlg, CZUVIDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CZUVIImageEditDlg::CZUVIImageEditDlg(HBITMAP hBitmap, CWnd* pParent, int nBitsPixel)
    : CZUVIDialog(IDD_ZUVI_IMAGE_EDITOR, pParent), m_wndLargeDrawArea(this), m_hBitmap(hBitmap),
      m_nBitsPixel(nBitsPixel)
{
    BITMAP bmp{};
    if (hBitmap != nullptr && ::GetObjectW(hBitmap, sizeof(bmp), &bmp) != 0)
    {
        m_iBitmapWidth = bmp.bmWidth;
        m_iBitmapHeight = std::abs(bmp.bmHeight);
        // A depth of -1 asks for the bitmap's own; other values are kept as given.
        if (m_nBitsPixel == -1)
            m_nBitsPixel = bmp.bmBitsPixel;
    }
}

void CZUVIImageEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_IMAGE_COLORS, m_wndColorPickerLocation);
    DDX_Control(pDX, IDC_ZUVI_IMAGE_PALETTE, m_wndPaletteBarLocation);
    DDX_Control(pDX, IDC_ZUVI_IMAGE_PREVIEW, m_wndPreview);
    DDX_Control(pDX, IDC_ZUVI_IMAGE_PAINT_AREA, m_wndLargeDrawArea);
}

BOOL CZUVIImageEditDlg::OnInitDialog()
{
    // Has to come first: the data exchange it starts attaches the placeholder controls whose
    // positions are read below.
    CZUVIDialog::OnInitDialog();

    CRect rectPalette;
    m_wndPaletteBarLocation.GetWindowRect(rectPalette);
    ScreenToClient(rectPalette);
    // Hidden, not destroyed, because FitPaintArea still reads its position later.
    m_wndPaletteBarLocation.ShowWindow(SW_HIDE);
    m_wndPaletteBar.CreatePalette(this, rectPalette, IDC_ZUVI_IMAGE_PALETTE);

    CreateColorBar();
    FitPaintArea();

    CRect rectPreview;
    m_wndPreview.GetWindowRect(rectPreview);
    ScreenToClient(rectPreview);
    const CSize sizeImage = ZUVIGlobalUtils.ScaleForDpi(CSize(m_iBitmapWidth, m_iBitmapHeight));
    // Centres the scaled image in the placeholder. A 16 by 16 result around (100, 50) starts at
    // (92, 42), and the frame below then runs from (88, 38) to (112, 62).
    m_rectPreviewImage = CRect(rectPreview.CenterPoint() - CSize(sizeImage.cx / 2, sizeImage.cy / 2), sizeImage);
    m_rectPreviewFrame = m_rectPreviewImage;
    m_rectPreviewFrame.InflateRect(4, 4);
    m_wndLargeDrawArea.SetPreviewRect(m_rectPreviewFrame);
    // The Tab key should pass over the paint area.
    m_wndLargeDrawArea.ModifyStyle(WS_TABSTOP, 0);
    return TRUE;
}

void CZUVIImageEditDlg::CreateColorBar()
{
    CRect rectColors;
    m_wndColorPickerLocation.GetWindowRect(rectColors);
    ScreenToClient(rectColors);
    m_wndColorPickerLocation.ShowWindow(SW_HIDE);

    CArray<COLORREF, COLORREF> colors;
    // Above 8 bits per pixel the colour list is passed empty and the bar gets an Other button;
    // otherwise the list is filled from the system palette.
    const BOOL bRichColors = ZUVIGlobalData.bitsPerPixel > 8;
    if (!bRichColors)
    {
        PALETTEENTRY entries[20] = {};
        ::GetPaletteEntries(HPALETTE(::GetStockObject(DEFAULT_PALETTE)), 0, 20, entries);
        // Leaves out entries 8 to 11, so 16 of the 20 palette colours are offered.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19})
            colors.Add(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
    }
    m_pColorBar = std::make_unique<CZUVIColorBar>(colors, RGB(0, 0, 0), nullptr, bRichColors ? L"Other..." : nullptr,
                                                  bRichColors ? 5 : 4, COLORREF(-1), IDC_ZUVI_IMAGE_COLORS);
    if (m_pColorBar->CreateControl(this, WS_CHILD | WS_VISIBLE, IDC_ZUVI_IMAGE_COLORS))
    {
        m_pColorBar->SetOwner(this);
        m_pColorBar->SetActiveInCustomization(TRUE);
        m_pColorBar->MoveWindow(rectColors);
    }
}

void CZUVIImageEditDlg::FitPaintArea()
{
    CRect rectArea;
    m_wndLargeDrawArea.GetWindowRect(rectArea);
    ScreenToClient(rectArea);
    CRect rectPalette;
    m_wndPaletteBarLocation.GetWindowRect(rectPalette);
    ScreenToClient(rectPalette);
    // Widens a tall area to a square if it stays more than 10 pixels clear of the palette. An area
    // 100 by 150 at left 10 would end at 160, so it grows when the palette starts at 180 (160 <
    // 170), but not when it starts at 165.
    if (rectArea.Width() < rectArea.Height() && rectArea.left + rectArea.Height() < rectPalette.left - 10)
        m_wndLargeDrawArea.SetWindowPos(nullptr, 0, 0, rectArea.Height(), rectArea.Height(),
                                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Must follow the resize, because SetBitmap derives the cell size from the client area.
    m_wndLargeDrawArea.SetBitmap(m_hBitmap);
}

// Keeps the colour bar in step when a colour is taken from the image instead of from the bar.
void CZUVIImageEditDlg::OnColorPicked(COLORREF color)
{
    if (m_pColorBar != nullptr && m_pColorBar->GetSafeHwnd() != nullptr)
        m_pColorBar->SetColor(color);
}

BOOL CZUVIImageEditDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    switch (nID)
    {
    case IDC_ZUVI_IMAGE_COLORS:
        // The bar is the source of the colour here, the reverse of OnColorPicked.
        if (m_pColorBar != nullptr)
            m_wndLargeDrawArea.SetColor(m_pColorBar->GetColor());
        return TRUE;
    case ID_ZUVI_IMAGE_COPY:
        CopyImage();
        return TRUE;
    case ID_ZUVI_IMAGE_PASTE:
        PasteImage();
        return TRUE;
    case ID_ZUVI_IMAGE_CLEAR:
        ClearImage();
        return TRUE;
    default:
        break;
    }
    for (const ToolCommand& command : kToolCommands)
    {
        if (command.nID == nID)
        {
            m_wndLargeDrawArea.SetMode(command.tool);
            return TRUE;
        }
    }
    // Anything that is not a colour, image or tool command, such as the dialog's own buttons, goes
    // to the base class.
    return CZUVIDialog::OnCommand(wParam, lParam);
}

// For changes the dialog makes itself. Both views of the bitmap have to be refreshed, since
// neither notices that its pixels changed.
void CZUVIImageEditDlg::RepaintImage()
{
    m_wndLargeDrawArea.Invalidate();
    InvalidateRect(m_rectPreviewFrame);
}

void CZUVIImageEditDlg::CopyImage()
{
    CDC dcSrc;
    CDC dcDst;
    HBITMAP hCopy = nullptr;
    {
        CClientDC dcScreen(this);
        // Made from the window's DC: a new memory DC holds a monochrome bitmap, and a copy
        // compatible with that would lose its colours.
        hCopy = ::CreateCompatibleBitmap(dcScreen.GetSafeHdc(), m_iBitmapWidth, m_iBitmapHeight);
    }
    if (hCopy == nullptr || !dcSrc.CreateCompatibleDC(nullptr) || !dcDst.CreateCompatibleDC(nullptr))
    {
        if (hCopy != nullptr)
            ::DeleteObject(hCopy);
        ShowLibraryMessage(IDS_ZUVI_CANT_COPY_BITMAP);
        return;
    }
    {
        // The selections end with this scope, so the copy is free of any DC before it goes to the
        // clipboard.
        CBitmapSelection selSrc(dcSrc, m_hBitmap);
        CBitmapSelection selDst(dcDst, hCopy);
        dcDst.BitBlt(0, 0, m_iBitmapWidth, m_iBitmapHeight, &dcSrc, 0, 0, SRCCOPY);
    }
    // Once SetClipboardData succeeds the system owns the copy, so the success path does not delete
    // it.
    if (!::OpenClipboard(GetSafeHwnd()) || !::EmptyClipboard() || ::SetClipboardData(CF_BITMAP, hCopy) == nullptr)
    {
        ::DeleteObject(hCopy);
        ::CloseClipboard();
        ShowLibraryMessage(IDS_ZUVI_CANT_COPY_BITMAP);
        return;
    }
    ::CloseClipboard();
}

void CZUVIImageEditDlg::PasteImage()
{
    if (!::OpenClipboard(GetSafeHwnd()))
    {
        ShowLibraryMessage(IDS_ZUVI_CANT_PASTE_BITMAP);
        return;
    }
    // The handle belongs to the clipboard: it is not deleted here, and the clipboard stays open
    // until the pixels are copied.
    const auto hClipBitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    BITMAP bmp{};
    CDC dcSrc;
    CDC dcDst;
    if (hClipBitmap == nullptr || ::GetObjectW(hClipBitmap, sizeof(bmp), &bmp) == 0 ||
        !dcSrc.CreateCompatibleDC(nullptr) || !dcDst.CreateCompatibleDC(nullptr))
    {
        ::CloseClipboard();
        // Shown after the clipboard is closed, so that other programs are not locked out while the
        // message is open.
        ShowLibraryMessage(IDS_ZUVI_CANT_PASTE_BITMAP);
        return;
    }
    {
        CBitmapSelection selSrc(dcSrc, hClipBitmap);
        CBitmapSelection selDst(dcDst, m_hBitmap);
        // Wipes the old image first, because the pasted one may be smaller and its RGB(192, 192,
        // 192) pixels are skipped as transparent.
        dcDst.FillRect(CRect(0, 0, m_iBitmapWidth, m_iBitmapHeight), &ZUVIGlobalData.buttonFaceBrush);
        // Centres a smaller picture and crops a larger one without scaling. For a 16-pixel-wide
        // image, a 10-pixel picture starts at x = 3; a 20-pixel one gives -2, raised to 0, and
        // only its left 16 columns are taken.
        const int x = std::max(0, int((m_iBitmapWidth - bmp.bmWidth) / 2));
        const int y = std::max(0, int((m_iBitmapHeight - bmp.bmHeight) / 2));
        ::TransparentBlt(dcDst.GetSafeHdc(), x, y, std::min(int(bmp.bmWidth), m_iBitmapWidth),
                         std::min(int(bmp.bmHeight), m_iBitmapHeight), dcSrc.GetSafeHdc(), 0, 0,
                         std::min(int(bmp.bmWidth), m_iBitmapWidth), std::min(int(bmp.bmHeight), m_iBitmapHeight),
                         RGB(192, 192, 192));
    }
    ::CloseClipboard();
    RepaintImage();
}

void CZUVIImageEditDlg::ClearImage()
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    {
        CBitmapSelection selection(dc, m_hBitmap);
        // Fills with the button face, the same background PasteImage starts from.
        dc.FillRect(CRect(0, 0, m_iBitmapWidth, m_iBitmapHeight), &ZUVIGlobalData.buttonFaceBrush);
    }
    RepaintImage();
}

void CZUVIImageEditDlg::OnPaint()
{
    CPaintDC dc(this);
    // Gives the transparent pixels a background and removes the previous preview image.
    dc.FillRect(m_rectPreviewFrame, &ZUVIGlobalData.buttonFaceBrush);
    CDC dcImage;
    if (m_hBitmap != nullptr && dcImage.CreateCompatibleDC(&dc))
    {
        CBitmapSelection selection(dcImage, m_hBitmap);
        const int nOldMode = dc.SetStretchBltMode(HALFTONE);
        ::TransparentBlt(dc.GetSafeHdc(), m_rectPreviewImage.left, m_rectPreviewImage.top, m_rectPreviewImage.Width(),
                         m_rectPreviewImage.Height(), dcImage.GetSafeHdc(), 0, 0, m_iBitmapWidth, m_iBitmapHeight,
                         RGB(192, 192, 192));
        dc.SetStretchBltMode(nOldMode);
    }
    dc.Draw3dRect(m_rectPreviewFrame, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
    // The colour bar's pointer is null if it was never made, and either bar may lack a window, so
    // both are tested.
    for (CWnd* pBar : {static_cast<CWnd*>(&m_wndPaletteBar), static_cast<CWnd*>(m_pColorBar.get())})
    {
        if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
            continue;
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        ScreenToClient(rectBar);
        // The outline lies one pixel outside the bar, on the dialog's own surface, where the child
        // window does not cover it.
        rectBar.InflateRect(1, 1);
        dc.Draw3dRect(rectBar, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonShadowColor);
    }
}
