/*
 * Draws and operates a colour control that takes one of several forms by m_nColorType: a hue and
 * saturation picture, a luminance bar, a preview of new and original colour, or a set of hexagon
 * cells. It is an owner-drawn button, so painting enters at DrawItem and branches in DrawPicture.
 * Mouse and arrow keys change the hue, luminance and saturation or select a cell, and the parent
 * then gets BN_CLICKED. m_colorNew and the three HLS values describe the same colour, so whoever
 * changes one side must update the other. Picture and cells are made at the first paint that needs
 * them, so before it there are no cells to hit or move between.
 */
#include "uilib/controls/pickers/ZUVIColorPickerCtrl.h"

#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/types/ZUVIColor.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CZUVICellObj, CObject)
IMPLEMENT_DYNAMIC(CZUVIColorPickerCtrl, CButton)

namespace
{
// tan(30°): a hexagon's slanted edges.
constexpr double kTan30 = 0.57735026;
// One arrow key press moves a value by a twentieth of its 0 to 1 range.
constexpr double kArrowStep = 0.05;
// Ring k holds 6k cells, so six rings and the centre make 127 cells, 13 of them across the middle
// row.
constexpr int kHexRings = 6;
constexpr int kGreyCells = 15;

BOOL IsPaletteDisplay()
{
    // True for exactly 8 bits per pixel, the case in which drawing colours become palette indexes.
    return ZUVIGlobalData.bitsPerPixel == 8;
}

// Pulls a channel close to 0, 128, 192 or 255 onto that value. With a threshold of 16, 10 becomes
// 0, 120 becomes 128, 200 becomes 192 and 245 becomes 255, while 60 stays. A threshold of 0
// switches this off.
int SnapChannel(int value, int nThreshold)
{
    if (nThreshold == 0)
        return value;
    if (value < nThreshold)
        return 0;
    if (value > 255 - nThreshold)
        return 255;
    for (int anchor : {128, 192})
        if (std::abs(value - anchor) < nThreshold)
            return anchor;
    return value;
}

double Clamp01(double value)
{
    return std::min(1., std::max(0., value));
}

}  // namespace

// --- CZUVICellObj ----------------------------------------------------------------------------------

CZUVICellObj::CZUVICellObj(CPalette* pPalette, COLORREF color, int x, int y, int nSize, int nThreshold)
    : m_Color(SnapColor(color, nThreshold)), m_ColorDraw(m_Color), m_x(x), m_y(y), m_nSize(nSize)
{
    // Only the drawing colour turns into a palette index. m_Color stays a plain RGB value, since
    // it is compared with m_colorNew and becomes the selected colour.
    if (pPalette != nullptr && IsPaletteDisplay())
        m_ColorDraw = PALETTEINDEX(WORD(pPalette->GetNearestPaletteIndex(m_Color)));
    MakeHexagon(x, y, nSize, m_Points);
}

COLORREF CZUVICellObj::SnapColor(COLORREF color, int nThreshold)
{
    return RGB(SnapChannel(GetRValue(color), nThreshold), SnapChannel(GetGValue(color), nThreshold),
               SnapChannel(GetBValue(color), nThreshold));
}

void CZUVICellObj::MakeHexagon(int x, int y, int nSize, POINT points[6])
{
    // The hexagon stands on a point and fits a square of nSize. For a size of 20, g is 10 and a is
    // int(11.5) / 2 = 5, so the slanted edges run from 5 to 10 pixels above and below the centre.
    const int g = nSize / 2;
    const int a = int(nSize * kTan30) / 2;
    const POINT hexagon[6] = {{x - g, y - a}, {x, y - g}, {x + g, y - a}, {x + g, y + a}, {x, y + g}, {x - g, y + a}};
    std::copy(std::begin(hexagon), std::end(hexagon), points);
}

void CZUVICellObj::Draw(CDC* pDC) const
{
    CZUVIBrushSelector brush(*pDC, m_ColorDraw);
    // A pen in the fill colour keeps the outline from showing as a border of its own.
    CZUVIPenSelector pen(*pDC, m_ColorDraw);
    pDC->Polygon(m_Points, 6);
}

BOOL CZUVICellObj::HitTest(CPoint point) const
{
    CRgn region;
    // A region that cannot be created counts as a miss.
    return region.CreatePolygonRgn(m_Points, 6, ALTERNATE) && region.PtInRegion(point);
}

// --- CZUVIColorPickerCtrl: state ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIColorPickerCtrl, CButton)
ON_WM_ERASEBKGND()
ON_WM_GETDLGCODE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SIZE()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIColorPickerCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVIColorPickerCtrl::CZUVIColorPickerCtrl()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_nLumBarWidth(ZUVIGlobalUtils.ScaleForDpi(20))
{
    // Lets accessibility clients reach get_accName and get_accValue.
    EnableActiveAccessibility();
}

CZUVIColorPickerCtrl::~CZUVIColorPickerCtrl()
{
    DeleteCells();
}

void CZUVIColorPickerCtrl::DeleteCells()
{
    // The array holds plain pointers to cells made with new, so they must be deleted before it is
    // emptied.
    for (INT_PTR i = 0; i < m_arCells.GetSize(); ++i)
        delete m_arCells[i];
    m_arCells.RemoveAll();
}

void CZUVIColorPickerCtrl::SetPalette(CPalette* pPalette)
{
    // Only the pointer is kept, so the palette must live as long as the control uses it. The
    // cached picture was drawn with the previous palette and is dropped.
    m_pPalette = pPalette;
    m_bmpPicture.DeleteObject();
    if (GetSafeHwnd() != nullptr)
        RedrawNow();
}

void CZUVIColorPickerCtrl::SetColor(COLORREF color)
{
    m_colorNew = color;
    // Mind the argument order: hue, saturation, luminance here, but hue, luminance, saturation in
    // HSLToRGB.
    CZUVIDrawManager::RGBToHSL(color, &m_dblHue, &m_dblSat, &m_dblLum);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIColorPickerCtrl::SetRGB(BYTE red, BYTE green, BYTE blue)
{
    SetColor(RGB(red, green, blue));
    // SetColor only marks the window for painting; this paints it before returning.
    if (GetSafeHwnd() != nullptr)
        RedrawNow();
}

void CZUVIColorPickerCtrl::SetHLS(double hue, double luminance, double saturation, BOOL bInvalidate)
{
    // A value of -1 leaves that component alone, so SetHLS(-1, 0.5, -1, TRUE) changes just the
    // luminance. Other values are taken without a range check, so callers must pass 0 to 1.
    if (hue != -1)
        m_dblHue = hue;
    if (luminance != -1)
        m_dblLum = luminance;
    if (saturation != -1)
        m_dblSat = saturation;
    RecalcColorFromHLS();
    if (bInvalidate && GetSafeHwnd() != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CZUVIColorPickerCtrl::GetHLS(double* hue, double* luminance, double* saturation) const
{
    *hue = m_dblHue;
    *luminance = m_dblLum;
    *saturation = m_dblSat;
}

void CZUVIColorPickerCtrl::SetLuminanceBarWidth(int nWidth)
{
    CRect client;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(client);
    // Leaves at least a quarter of the width for the arrow beside the bar: a client 40 pixels wide
    // allows at most 30. The limit comes from the client area, so the window must already have its
    // size.
    m_nLumBarWidth = std::min(nWidth, client.Width() * 3 / 4);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIColorPickerCtrl::RecalcColorFromHLS()
{
    // The HLS values are not read back from the result. Black and greys carry no hue, so reading
    // them back would make the cursor jump.
    m_colorNew = CZUVIDrawManager::HSLToRGB(m_dblHue, m_dblLum, m_dblSat);
}

CZUVICellObj* CZUVIColorPickerCtrl::GetSelectedCell() const
{
    // The match is by exact colour. Should two cells share one, the later cell is taken; a colour
    // that is in no cell gives null.
    for (INT_PTR i = m_arCells.GetSize() - 1; i >= 0; --i)
        if (m_arCells[i]->m_Color == m_colorNew)
            return m_arCells[i];
    return nullptr;
}

COLORREF CZUVIColorPickerCtrl::DrawingColor(COLORREF color) const
{
    // For painting only: the result may be a palette index, which must not end up in m_colorNew.
    if (m_pPalette != nullptr && IsPaletteDisplay())
        return PALETTEINDEX(WORD(m_pPalette->GetNearestPaletteIndex(color)));
    return color;
}

void CZUVIColorPickerCtrl::RedrawNow()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIColorPickerCtrl::NotifyParent(UINT nCode)
{
    CWnd* pParent = GetParent();
    // Sent the way a button reports a click. The parent's handler runs before this returns, so the
    // new colour must be in place before the call.
    if (pParent != nullptr)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), LPARAM(GetSafeHwnd()));
}

// --- window ------------------------------------------------------------------------------------------

void CZUVIColorPickerCtrl::PreSubclassWindow()
{
    // A button from a dialog template is subclassed and does not pass through PreCreateWindow, so
    // its style is changed here. The type bits hold a number rather than separate flags and must
    // be cleared before BS_OWNERDRAW is set; without that type DrawItem is not called.
    ModifyStyle(BS_DEFPUSHBUTTON | BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CZUVIColorPickerCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = (cs.style & ~(BS_DEFPUSHBUTTON | BS_TYPEMASK)) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

BOOL CZUVIColorPickerCtrl::OnEraseBkgnd(CDC*)
{
    // DrawItem covers the whole client area, background included, so erasing first would only
    // cause flicker.
    return TRUE;
}

UINT CZUVIColorPickerCtrl::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move the focus and OnKeyDown would not see
    // them.
    return DLGC_WANTARROWS;
}

void CZUVIColorPickerCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // The cursor and the selected cell's frame are drawn differently with the focus.
    Invalidate();
}

void CZUVIColorPickerCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    Invalidate();
}

void CZUVIColorPickerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // The cached picture has the size of the client area, so the next paint must build it anew.
    m_bmpPicture.DeleteObject();
    Invalidate();
}

BOOL CZUVIColorPickerCtrl::OnQueryNewPalette()
{
    Invalidate();
    return CButton::OnQueryNewPalette();
}

void CZUVIColorPickerCtrl::OnPaletteChanged(CWnd* pFocusWnd)
{
    CButton::OnPaletteChanged(pFocusWnd);
    // A change that this window caused itself is ignored, because painting realises the palette
    // and would set off the next change.
    if (pFocusWnd != this)
        Invalidate();
}

LRESULT CZUVIColorPickerCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

HRESULT CZUVIColorPickerCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    // Only the control itself has a name; there are no child elements. The string returned below
    // belongs to the caller.
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    CString text;
    GetWindowText(text);
    *pszName = ::SysAllocString(text.IsEmpty() ? L"ColorPicker" : LPCWSTR(text));
    return S_OK;
}

HRESULT CZUVIColorPickerCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    CString name;
    // The value reported is the name of the current colour, not the original one.
    CZUVIColor::GetColorName(m_colorNew, name);
    *pszValue = ::SysAllocString(name);
    return S_OK;
}

// --- drawing -----------------------------------------------------------------------------------------

void CZUVIColorPickerCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The colour dialog always sets a palette; without one there is nothing to match colours to.
    if (m_pPalette == nullptr)
        return;
    CDC* pItemDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CZUVIDCStateSaver itemState(*pItemDC);
    pItemDC->SelectPalette(m_pPalette, FALSE);
    pItemDC->RealizePalette();

    const CRect client = lpDrawItemStruct->rcItem;
    CBitmap bitmap;
    // Painting goes to a bitmap and is copied in one step. If the bitmap or its device context
    // cannot be made, the same drawing goes straight to the item's context.
    const BOOL bBuffered = bitmap.CreateCompatibleBitmap(pItemDC, client.Width(), client.Height());
    CZUVIBitmapDC memory(bBuffered ? HBITMAP(bitmap.GetSafeHandle()) : nullptr, pItemDC->GetSafeHdc());
    CDC* pDC = bBuffered && memory.IsValid() ? &memory.Cdc() : pItemDC;
    {
        CZUVIDCStateSaver state(*pDC);
        if (pDC != pItemDC)
        {
            // A palette is selected per device context, so the memory context needs it as well.
            pDC->SelectPalette(m_pPalette, FALSE);
            pDC->RealizePalette();
        }
        // Hexagons and the luminance bar leave parts of the client area free, where the parent's
        // background has to show.
        if (!ZUVIGlobalData.PaintParentBackground(this, pDC))
            pDC->FillSolidRect(client, ZUVIGlobalData.buttonFaceColor);
        DrawPicture(pDC, client);
    }
    // The copy comes after the inner block, so that its state saver is destroyed before the bitmap
    // is read.
    if (pDC != pItemDC)
        pItemDC->BitBlt(client.left, client.top, client.Width(), client.Height(), pDC, 0, 0, SRCCOPY);
}

void CZUVIColorPickerCtrl::DrawPicture(CDC* pDC, const CRect& client)
{
    switch (m_nColorType)
    {
    case CURRENT:
        DrawPreview(pDC, client);
        return;
    case LUMINANCE:
        DrawLuminanceBar(pDC, client);
        DrawCursor(pDC, GetCursorRect());
        return;
    case PICKER:
    case HUE:
        // Missing after a change of size or palette and on the first paint; moving the cursor does
        // not need a new one.
        if (m_bmpPicture.GetSafeHandle() == nullptr)
            BuildPicture(pDC, client);
        {
            CZUVIBitmapDC picture(HBITMAP(m_bmpPicture.GetSafeHandle()), pDC->GetSafeHdc());
            if (picture.IsValid())
                pDC->BitBlt(0, 0, client.Width(), client.Height(), &picture.Cdc(), 0, 0, SRCCOPY);
        }
        // The cursor goes on top of the copied picture, not into the cached bitmap, so it can move
        // without leaving marks.
        DrawCursor(pDC, GetCursorRect());
        // Drawn last, so that a cursor reaching over the edge does not break the frame.
        DrawPictureFrame(pDC, client);
        return;
    case HEX:
    case HEX_GREYSCALE:
        DrawHexagons(pDC);
        return;
    }
}

void CZUVIColorPickerCtrl::DrawPreview(CDC* pDC, const CRect& client)
{
    CRect upper = client;
    // With an odd height the extra row goes to the lower half: 41 rows are split into 20 for the
    // new colour and 21 for the original.
    upper.bottom = client.top + client.Height() / 2;
    CRect lower = client;
    lower.top = upper.bottom;
    pDC->FillSolidRect(upper, DrawingColor(m_colorNew));
    pDC->FillSolidRect(lower, DrawingColor(m_colorOriginal));
    const COLORREF frame =
        m_bVisualManagerStyle ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.buttonDarkShadowColor;
    pDC->Draw3dRect(client, frame, frame);
}

void CZUVIColorPickerCtrl::GetLuminanceBarRange(int& top, int& bottom) const
{
    CRect client;
    GetClientRect(client);
    // The margin leaves room for the arrow at both ends. Drawing, cursor and mouse all take their
    // range from here, so a click and the arrow agree on the same luminance.
    const int nInset = ZUVIGlobalUtils.ScaleForDpi(5);
    top = client.top + nInset;
    bottom = client.bottom - nInset;
}

void CZUVIColorPickerCtrl::DrawLuminanceBar(CDC* pDC, const CRect& client)
{
    int top = 0, bottom = 0;
    GetLuminanceBarRange(top, bottom);
    for (int y = client.top; y < client.bottom; ++y)
    {
        // Rows in the margins repeat the end colours.
        const int clamped = std::min(bottom, std::max(top, y));
        // Luminance is 1 at the top and 0 at the bottom. In a range of 5 to 105, row 30 gives 75 /
        // 100 = 0.75. A control too low to have a range gives 0 instead of dividing by it.
        const double lum = bottom > top ? double(bottom - clamped) / (bottom - top) : 0.;
        pDC->FillSolidRect(0, y, m_nLumBarWidth, 1, DrawingColor(CZUVIDrawManager::HSLToRGB(m_dblHue, lum, m_dblSat)));
    }
}

// Hue runs left to right, saturation from the top down, at half lightness.
void CZUVIColorPickerCtrl::BuildPicture(CDC* pDC, const CRect& client)
{
    const int cx = client.Width();
    const int cy = client.Height();
    // An empty client area or a failed creation leaves no bitmap, and the next paint tries again.
    if (cx <= 0 || cy <= 0 || !m_bmpPicture.CreateCompatibleBitmap(pDC, cx, cy))
        return;
    CZUVIBitmapDC picture(HBITMAP(m_bmpPicture.GetSafeHandle()), pDC->GetSafeHdc());
    if (!picture.IsValid())
        return;
    CZUVIDCStateSaver state(picture.Cdc());
    picture.Cdc().SelectPalette(m_pPalette, FALSE);
    picture.Cdc().RealizePalette();
    // Palette displays cannot show the smooth picture anyway: blocks are as good and much faster.
    const int nStep = ZUVIGlobalData.bitsPerPixel <= 8 ? 4 : 1;
    for (int y = 0; y < cy; y += nStep)
    {
        // The top row is fully saturated, and the last row still has one step left above 0.
        const double saturation = double(cy - y) / cy;
        for (int x = 0; x < cx; x += nStep)
        {
            const COLORREF color = CZUVIDrawManager::HSLToRGB(double(x) / cx, 0.5, saturation);
            // On palette displays each block gets its nearest palette colour through DrawingColor;
            // single pixels take the colour directly.
            if (nStep == 1)
                picture.Cdc().SetPixel(x, y, color);
            else
                picture.Cdc().FillSolidRect(x, y, nStep, nStep, DrawingColor(color));
        }
    }
}

void CZUVIColorPickerCtrl::DrawPictureFrame(CDC* pDC, const CRect& client) const
{
    if (m_bVisualManagerStyle)
        pDC->Draw3dRect(client, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    else
        pDC->Draw3dRect(client, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonLightColor);
}

// Gives the area of the cursor for both painting and invalidating, so a change in the cursor's
// shape must keep to it. Types without a cursor get an empty rectangle.
CRect CZUVIColorPickerCtrl::GetCursorRect() const
{
    CRect client;
    GetClientRect(client);
    switch (m_nColorType)
    {
    case LUMINANCE:
    {
        int top = 0, bottom = 0;
        GetLuminanceBarRange(top, bottom);
        // Reverses the calculation in DrawLuminanceBar: in a range of 5 to 105, a luminance of
        // 0.75 gives row 105 - 75 = 30.
        const int y = bottom - int(m_dblLum * (bottom - top));
        const int x = m_nLumBarWidth + ZUVIGlobalUtils.ScaleForDpi(6);
        // Dividing first and adding 1 on the far side gives an odd size, so the arrow has a middle
        // row for its tip.
        const int nHalf = ZUVIGlobalUtils.ScaleForDpi(9) / 2;
        return CRect(x - nHalf, y - nHalf, x + nHalf + 1, y + nHalf + 1);
    }
    case PICKER:
    {
        // In a 200 by 100 picture, hue 0.5 and saturation 0.25 give the point (100, 75). The
        // rectangle reaches 9 pixels to each side of it.
        const CPoint center(int(client.Width() * m_dblHue), int((1. - m_dblSat) * client.Height()));
        return CRect(center.x - 9, center.y - 9, center.x + 10, center.y + 10);
    }
    case HUE:
    {
        const int x = int(client.Width() * m_dblHue);
        return CRect(x - 4, client.top, x + 5, client.bottom);
    }
    default:
        return CRect();
    }
}

void CZUVIColorPickerCtrl::DrawCursor(CDC* pDC, const CRect& rect)
{
    const BOOL bFocused = GetFocus() == this;
    switch (m_nColorType)
    {
    case PICKER:
    {
        // Four ticks pointing at the chosen point, leaving the colour itself visible.
        const COLORREF color = bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255);
        const CPoint c = rect.CenterPoint();
        pDC->FillSolidRect(c.x - 1, rect.top, 3, 5, color);
        pDC->FillSolidRect(c.x - 1, rect.bottom - 5, 3, 5, color);
        pDC->FillSolidRect(rect.left, c.y - 1, 5, 3, color);
        pDC->FillSolidRect(rect.right - 5, c.y - 1, 5, 3, color);
        return;
    }
    case LUMINANCE:
    {
        const COLORREF outline = m_bVisualManagerStyle ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor;
        const COLORREF fill = bFocused                ? outline
                              : m_bVisualManagerStyle ? ZUVIGlobalData.barShadowColor
                                                      : ZUVIGlobalData.buttonShadowColor;
        // The tip points left at the bar and lies on the row of the current luminance.
        const POINT triangle[3] = {
            {rect.left, rect.CenterPoint().y}, {rect.right, rect.top}, {rect.right, rect.bottom}};
        CZUVIBrushSelector brush(*pDC, fill);
        CZUVIPenSelector pen(*pDC, outline);
        pDC->Polygon(triangle, 3);
        return;
    }
    case HUE:
    {
        // The triangle hangs from the top edge, with its tip two thirds of the way down at the
        // current hue.
        const int nBottom = rect.top + rect.Height() * 2 / 3;
        const POINT triangle[3] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.CenterPoint().x, nBottom}};
        CZUVIBrushSelector brush(*pDC, bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255));
        // The outline is the opposite of the fill, so the marker stands out on light and dark
        // colours alike.
        CZUVIPenSelector pen(*pDC, bFocused ? RGB(255, 255, 255) : RGB(0, 0, 0));
        pDC->Polygon(triangle, 3);
        return;
    }
    default:
        return;
    }
}

void CZUVIColorPickerCtrl::DrawHexagons(CDC* pDC)
{
    // Built here because the layout depends on the client size, and the cells need the palette for
    // their drawing colours.
    if (m_arCells.IsEmpty())
    {
        CRect client;
        GetClientRect(client);
        if (m_nColorType == HEX)
            BuildHexCells(client);
        else
            BuildGreyCells(client);
    }
    for (INT_PTR i = 0; i < m_arCells.GetSize(); ++i)
        m_arCells[i]->Draw(pDC);
    // The frame reaches beyond its cell, so it is drawn after all cells; otherwise neighbours
    // would cover part of it.
    if (const CZUVICellObj* pSelected = GetSelectedCell())
        DrawSelectedCellFrame(pDC, *pSelected);
}

void CZUVIColorPickerCtrl::DrawSelectedCellFrame(CDC* pDC, const CZUVICellObj& cell) const
{
    const auto frame = [pDC](int x, int y, int nSize, COLORREF color, int nWidth)
    {
        POINT points[6];
        CZUVICellObj::MakeHexagon(x, y, nSize, points);
        CRgn region;
        CBrush brush(color);
        if (region.CreatePolygonRgn(points, 6, ALTERNATE))
            pDC->FrameRgn(&region, &brush, nWidth, nWidth);
    };
    // The light band comes first, one pixel higher and two pixels thick, white with the focus and
    // grey without. The black lines then go over it at the outer and inner edge. For a cell of 20
    // the sizes are 22, 22 and 19.
    frame(cell.m_x, cell.m_y - 1, cell.m_nSize + 2, GetFocus() == this ? RGB(255, 255, 255) : RGB(128, 128, 128), 2);
    frame(cell.m_x, cell.m_y, cell.m_nSize + 2, RGB(0, 0, 0), 1);
    frame(cell.m_x, cell.m_y, cell.m_nSize - 1, RGB(0, 0, 0), 1);
}

// A white centre and six rings of darkening lightness; each cell's hue is its angle round the centre.
void CZUVIColorPickerCtrl::BuildHexCells(const CRect& client)
{
    // The longer side is cut equally at both ends: a client of 260 by 200 loses 30 on the left and
    // right. The cell size then is 200 / 13 + 1 = 16.
    CRect square = client;
    if (square.Width() > square.Height())
        square.DeflateRect((square.Width() - square.Height()) / 2, 0);
    else
        square.DeflateRect(0, (square.Height() - square.Width()) / 2);
    const int s = square.Height() / 13 + 1;
    const CPoint center = square.CenterPoint();
    // The centre must be added first: MoveToSiblingPicker counts on index 1 being the first ring
    // cell. The threshold of 0 leaves the white unchanged.
    m_arCells.Add(new CZUVICellObj(m_pPalette, RGB(255, 255, 255), center.x, center.y, s, 0));

    // Directions along the six sides of a ring, with y pointing down. Ring k starts k cells right
    // of the centre and takes k steps on each side, which gives its 6k cells.
    const double steps[6][2] = {{-0.5, 0.866}, {-1., 0.}, {-0.5, -0.866}, {0.5, -0.866}, {1., 0.}, {0.5, 0.866}};
    for (int k = 1; k <= kHexRings; ++k)
    {
        // Runs from 6/7 + 0.1, about 0.96, in the first ring to 1/7 + 0.1, about 0.24, in the
        // sixth.
        const double lum = double(kHexRings + 1 - k) / (kHexRings + 1) + 0.1;
        int x = center.x + k * s;
        int y = center.y;
        for (const auto& step : steps)
            for (int i = 0; i < k; ++i)
            {
                // The angle is 0 to the right of the centre and grows clockwise on the screen;
                // cells above the centre get negative degrees.
                const double angle =
                    std::atan2(double(y - center.y), double(x - center.x)) * 180. / 3.14159265358979323846;
                const COLORREF color = CZUVIDrawManager::HSLToRGBDegrees(float(angle), float(lum), 1.f);
                m_arCells.Add(new CZUVICellObj(m_pPalette, color, x, y, s, 16));
                // The cast cuts towards zero in both directions, so opposite steps cancel out
                // exactly and the ring closes. For a size of 16 the slanted steps are 8 across and
                // 13 down or up.
                x += int(step[0] * s);
                y += int(step[1] * s);
            }
    }
}

// A white and a black big cell round fifteen small greys in a zigzag.
void CZUVIColorPickerCtrl::BuildGreyCells(const CRect& client)
{
    int s = std::min(client.Height() / 2 - 2, client.Width() / 13);
    // An even size makes s / 2 exact, and the small cells advance by that half.
    if (s % 2 != 0)
        s++;
    const int cy = client.CenterPoint().y;
    const int nSmallEnd = client.left + 3 * s + kGreyCells * (s / 2);
    // Centres the whole row. For a client of 260 by 60, s is 20 and nSmallEnd is 60 + 150 = 210,
    // so x0 is (260 - 10 - 210 - 40) / 2 = 0. White then spans 0 to 40, the greys are centred from
    // 60 to 200 and black spans 219 to 259.
    const int x0 = (client.right - s / 2 - nSmallEnd - 2 * s) / 2;

    m_arCells.Add(new CZUVICellObj(m_pPalette, RGB(255, 255, 255), x0 + s, cy, 2 * s, 0));
    // The distance between the two rows of the zigzag: 17 for a size of 20, which puts the rows at
    // 22 and 39 when cy is 30.
    const int f = int(s * kTan30 * 1.5);
    const int y1 = cy - f / 2;
    int x = x0 + 3 * s;
    for (int i = 0; i < kGreyCells; ++i)
    {
        // Goes down from 240 to 30 in steps of 15. The threshold of 7 changes just one of these
        // values, 195, which becomes 192.
        const int grey = 240 - 15 * i;
        m_arCells.Add(new CZUVICellObj(m_pPalette, RGB(grey, grey, grey), x, i % 2 == 0 ? y1 : y1 + f, s, 7));
        x += s / 2;
    }
    // Added last, so that the array runs from white to black, the order in which MoveInGreyRow
    // steps.
    m_arCells.Add(new CZUVICellObj(m_pPalette, RGB(0, 0, 0), x + s + s / 2 - 1, cy, 2 * s, 0));
}

// --- mouse and keyboard ----------------------------------------------------------------------------------

void CZUVIColorPickerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Holding the capture is what marks a drag, so it must be set before OnMouseMove is called,
    // which returns at once without it. That call makes a plain click select a colour too.
    SetCapture();
    SetFocus();
    OnMouseMove(nFlags, point);
}

void CZUVIColorPickerCtrl::OnLButtonUp(UINT, CPoint)
{
    // Another window may have taken the capture in the meantime, and then it is not ours to
    // release.
    if (GetCapture() == this)
        ReleaseCapture();
}

void CZUVIColorPickerCtrl::OnLButtonDblClk(UINT, CPoint)
{
    // Relies on the order of the type values: those below PICKER do not report double clicks.
    if (m_nColorType >= PICKER)
        NotifyParent(BN_DOUBLECLICKED);
}

void CZUVIColorPickerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetCapture() != this)
        return;
    CRect client;
    GetClientRect(client);
    // During a drag the mouse may be outside the window. Points are held to the edges, with right
    // and bottom included so that a hue of 1 and a saturation of 0 can be reached.
    point.x = std::min<LONG>(client.right, std::max<LONG>(client.left, point.x));
    point.y = std::min<LONG>(client.bottom, std::max<LONG>(client.top, point.y));
    if (m_nColorType == HEX || m_nColorType == HEX_GREYSCALE)
    {
        // A point between or beside the cells changes nothing, so the parent is not told.
        if (!SelectCellAt(point))
            return;
    }
    else
        ChangeByPoint(point, nFlags);
    NotifyParent(BN_CLICKED);
    // Paints at once, so that the cursor keeps up with the mouse during a drag.
    UpdateWindow();
}

void CZUVIColorPickerCtrl::ChangeByPoint(CPoint point, UINT nFlags)
{
    CRect client;
    GetClientRect(client);
    // Must be taken before the values change, or the old cursor would stay on the screen.
    const CRect before = GetCursorRect();
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    const BOOL bShift = (nFlags & MK_SHIFT) != 0;
    switch (m_nColorType)
    {
    case LUMINANCE:
    {
        int top = 0, bottom = 0;
        GetLuminanceBarRange(top, bottom);
        const int y = std::min<int>(bottom, std::max<int>(top, point.y));
        m_dblLum = bottom > top ? double(bottom - y) / (bottom - top) : 0.;
        break;
    }
    case PICKER:
        // Ctrl holds the hue, Shift the saturation.
        if (!bCtrl && client.Width() > 0)
            m_dblHue = double(point.x) / client.Width();
        // The top is full saturation and the bottom none. In a 200 by 100 picture the point (50,
        // 25) gives hue 0.25 and saturation 0.75.
        if (!bShift && client.Height() > 0)
            m_dblSat = 1. - double(point.y) / client.Height();
        break;
    case HUE:
        if (!bCtrl && client.Width() > 0)
            m_dblHue = double(point.x) / client.Width();
        break;
    default:
        return;
    }
    RecalcColorFromHLS();
    // The picture and the bar do not depend on the value being changed, so repainting the old and
    // the new cursor area is enough.
    InvalidateRect(before);
    InvalidateRect(GetCursorRect());
}

BOOL CZUVIColorPickerCtrl::SelectCellAt(CPoint point)
{
    // Where cells overlap at their edges, the one added first wins.
    for (INT_PTR i = 0; i < m_arCells.GetSize(); ++i)
        if (m_arCells[i]->HitTest(point))
        {
            SelectCell(*m_arCells[i]);
            return TRUE;
        }
    return FALSE;
}

void CZUVIColorPickerCtrl::SelectCell(const CZUVICellObj& cell)
{
    m_colorNew = cell.m_Color;
    // Here the HLS values follow from the colour. Going the other way could round the colour, and
    // GetSelectedCell would no longer find the cell by exact comparison.
    CZUVIDrawManager::RGBToHSL(m_colorNew, &m_dblHue, &m_dblSat, &m_dblLum);
    Invalidate();
}

void CZUVIColorPickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN)
    {
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    BOOL bChanged = FALSE;
    if (m_nColorType == HEX)
        bChanged = MoveInHoneycomb(nChar);
    else if (m_nColorType == HEX_GREYSCALE)
        bChanged = MoveInGreyRow(nChar);
    else
        bChanged = ChangeByArrow(nChar);
    // At the end of a range, or with no cell to go to, nothing has changed and the parent gets no
    // message.
    if (!bChanged)
        return;
    NotifyParent(BN_CLICKED);
    UpdateWindow();
}

BOOL CZUVIColorPickerCtrl::ChangeByArrow(UINT nChar)
{
    double* pValue = nullptr;
    double delta = kArrowStep;
    if (m_nColorType == LUMINANCE && (nChar == VK_UP || nChar == VK_DOWN))
    {
        pValue = &m_dblLum;
        delta = nChar == VK_UP ? kArrowStep : -kArrowStep;
    }
    else if ((m_nColorType == PICKER || m_nColorType == HUE) && (nChar == VK_LEFT || nChar == VK_RIGHT))
    {
        pValue = &m_dblHue;
        delta = nChar == VK_RIGHT ? kArrowStep : -kArrowStep;
    }
    else if (m_nColorType == PICKER)
    {
        // Left and right were handled by the branch above, so only up and down get here.
        pValue = &m_dblSat;
        delta = nChar == VK_UP ? kArrowStep : -kArrowStep;
    }
    // Reached with null for keys that do not fit the type, such as left and right on the luminance
    // bar.
    if (pValue == nullptr)
        return FALSE;
    const double value = Clamp01(*pValue + delta);
    // A value of 0.97 still moves to 1, but from 1 the clamped result is equal and the key has no
    // effect.
    if (value == *pValue)
        return FALSE;
    const CRect before = GetCursorRect();
    *pValue = value;
    RecalcColorFromHLS();
    InvalidateRect(before);
    InvalidateRect(GetCursorRect());
    return TRUE;
}

BOOL CZUVIColorPickerCtrl::MoveInHoneycomb(UINT nChar)
{
    const CZUVICellObj* pCell = GetSelectedCell();
    if (pCell == nullptr)
        return FALSE;
    const int s = pCell->m_nSize;
    CPoint target(pCell->m_x, pCell->m_y);
    switch (nChar)
    {
    case VK_LEFT:
        target.x -= s;
        break;
    case VK_RIGHT:
        target.x += s;
        break;
    case VK_UP:
        // Rows are offset by half a cell, so up goes to the upper left and down to the lower
        // right. Rows lie closer together than a full cell, but the target still falls inside the
        // neighbour: for a size of 16 it is 16 pixels up, and that cell's centre is 13 up.
        target.Offset(-s / 2, -s);
        break;
    default:
        target.Offset(s / 2, s);
        break;
    }
    if (SelectCellAt(target))
        return TRUE;
    // With no cell at the target, down passes on to the grey row, while the other keys stay where
    // they are.
    return nChar == VK_DOWN && MoveToSiblingPicker(TRUE);
}

BOOL CZUVIColorPickerCtrl::MoveInGreyRow(UINT nChar)
{
    const CZUVICellObj* pCell = GetSelectedCell();
    if (pCell == nullptr)
        return FALSE;
    INT_PTR nIndex = 0;
    // Needs no bounds check, because GetSelectedCell took the pointer from this same array.
    while (m_arCells[nIndex] != pCell)
        nIndex++;
    const BOOL bForward = nChar == VK_RIGHT || nChar == VK_DOWN;
    if (bForward && nIndex + 1 < m_arCells.GetSize())
    {
        SelectCell(*m_arCells[nIndex + 1]);
        return TRUE;
    }
    if (!bForward && nIndex > 0)
    {
        SelectCell(*m_arCells[nIndex - 1]);
        return TRUE;
    }
    // Going back from the first cell leads to the honeycomb; going forward from the last one does
    // nothing.
    return !bForward && nIndex == 0 && MoveToSiblingPicker(FALSE);
}

// The focus crosses to the other picker, and this one takes the colour the user lands on there: the
// grey row's first cell, or the honeycomb's first ring cell.
BOOL CZUVIColorPickerCtrl::MoveToSiblingPicker(BOOL bToGreyRow)
{
    // Crossing works only when the parent is the page that holds both pickers.
    auto* pPage = DYNAMIC_DOWNCAST(CZUVIColorPage1, GetParent());
    if (pPage == nullptr)
        return FALSE;
    CZUVIColorPickerCtrl& sibling = bToGreyRow ? pPage->GetGreyRow() : pPage->GetHoneycomb();
    const INT_PTR nTarget = bToGreyRow ? 0 : 1;
    // The sibling's cells exist only once it has been painted, so an empty array must be ruled out
    // before indexing.
    if (sibling.m_arCells.GetSize() <= nTarget)
        return FALSE;
    sibling.SetFocus();
    // The cell belongs to the sibling, but the colour is set on this control, because the TRUE
    // result makes OnKeyDown notify the parent from here.
    SelectCell(*sibling.m_arCells[nTarget]);
    return TRUE;
}
