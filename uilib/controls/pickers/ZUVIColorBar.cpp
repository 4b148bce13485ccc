/*
 * Shows a grid of colours to pick from, as a docked bar, a child control or the content of a
 * popup, and hands the chosen colour to whoever opened it. Rebuild turns the colour lists and
 * labels into buttons, RepositionButtons gives them rectangles, and painting, hit testing and the
 * arrow keys work from those rectangles. A click or Enter goes through OnMenuItemChosen to
 * DeliverColor, which tells the owner, the menu button or the command target. COLORREF(-1) stands
 * for the automatic colour throughout. Closing a popup is posted, because the popup's end also
 * destroys the bar inside it.
 */
#include "uilib/controls/pickers/ZUVIColorBar.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/controls/pickers/ZUVIColorMenuButton.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/types/ZUVIColor.h"

#include <cmath>
#include <commdlg.h>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIToolBarColorButton, CZUVIToolbarButton)
IMPLEMENT_SERIAL(CZUVIColorBar, CZUVIPopupMenuBar, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CColorPopup, CZUVIPopupMenu)

namespace
{
// The theme's button states.
constexpr int kColorButtonPressed = 1;
constexpr int kColorButtonHighlighted = 2;
// Bar style bits: tooltips, and status texts while the pointer moves over the cells.
constexpr DWORD kBarTooltips = 0x10;
constexpr DWORD kBarFlyBy = 0x20;
// A bar's own palette holds no more colours than this; the others are drawn by nearest match.
constexpr int kMaxPaletteColors = 100;

CZUVIVisualManager* ColorBarTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// Null is accepted, so callers can pass the result of GetButton on straight from a hit test. An
// empty rectangle counts as hidden. Headings are refused, while a button of another class passes
// once the general tests are met.
BOOL IsSelectable(const CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->IsSeparator() || pButton->Rect().IsRectEmpty() ||
        (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        return FALSE;
    // DYNAMIC_DOWNCAST takes a non-const pointer, hence the cast; the button is only read.
    const auto* pColorButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, const_cast<CZUVIToolbarButton*>(pButton));
    return pColorButton == nullptr || !pColorButton->m_bIsLabel;
}

// Puts the DC's own palette back after a paint through the bar's.
struct PaletteRestorer
{
    HDC hdc;
    HPALETTE hOld;
    PaletteRestorer(HDC hdcPainted, HPALETTE hPrevious) : hdc(hdcPainted), hOld(hPrevious) {}
    PaletteRestorer(const PaletteRestorer&) = delete;
    PaletteRestorer& operator=(const PaletteRestorer&) = delete;
    ~PaletteRestorer()
    {
        // A null palette means that none was selected before this paint, as on a display that is
        // not 8 bits deep, so there is nothing to put back.
        if (hOld != nullptr)
            ::SelectPalette(hdc, hOld, FALSE);
    }
};

}  // namespace

// FALSE means "not drawn here": the button then asks the next hook and in the end paints its own
// box. An override returns TRUE only when it has painted the cell completely.
BOOL CZUVIColorBarOwner::OnDrawPaletteIcon(CDC*, CRect, COLORREF, BOOL, BOOL, BOOL)
{
    return FALSE;
}

// --- CZUVIToolBarColorButton -------------------------------------------------------------------

CZUVIToolBarColorButton::CZUVIToolBarColorButton(COLORREF color, BOOL bIsAutomatic, BOOL bIsOther, LPCTSTR lpszText,
                                                 BOOL bHighlight, BOOL bIsDocument, BOOL bIsCurrent)
    : m_Color(color), m_bHighlight(bHighlight), m_bIsAutomatic(bIsAutomatic), m_bIsOther(bIsOther),
      m_bIsDocument(bIsDocument), m_bIsCurrent(bIsCurrent), m_strText(lpszText != nullptr ? lpszText : L"")
{
    m_bText = !m_strText.IsEmpty();
    m_bImage = FALSE;
}

// Makes a heading: it has text but no colour, so the colour is set to COLORREF(-1), which also
// keeps the name lookups away from it. The label flag is set in the body because a delegating
// constructor cannot initialize members itself.
CZUVIToolBarColorButton::CZUVIToolBarColorButton(LPCTSTR lpszText, BOOL bIsDocument)
    : CZUVIToolBarColorButton(COLORREF(-1), FALSE, FALSE, lpszText, FALSE, bIsDocument)
{
    m_bIsLabel = TRUE;
}

// Real colour cells are described by the name of their colour, the other buttons by their own
// text. The ampersand is taken out because it marks an access key in button text and would show up
// literally in a tooltip.
CString CZUVIToolBarColorButton::GetTooltipText() const
{
    CString strText = m_strText;
    if (!m_bIsAutomatic && !m_bIsOther && !m_bIsLabel && m_Color != COLORREF(-1))
        CZUVIColor::GetColorName(m_Color, strText);
    strText.Remove(L'&');
    return strText;
}

// Works as GetTooltipText does, except that the cell of the current colour keeps its own text
// instead of being looked up by colour. Nothing is filled in when the base class declines.
BOOL CZUVIToolBarColorButton::FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIToolbarButton::FillAccessibleData(pParent, data))
        return FALSE;
    data.name = m_strText;
    if (!m_bIsAutomatic && !m_bIsOther && !m_bIsLabel && !m_bIsCurrent && m_Color != COLORREF(-1))
        CZUVIColor::GetColorName(m_Color, data.name);
    data.name.Remove(L'&');
    return TRUE;
}

// A null pTI only asks whether there is a tooltip at all, so no text is allocated for it. With a
// structure given, the text is a malloc copy that passes to the receiver.
BOOL CZUVIToolBarColorButton::OnToolHitTest(const CWnd*, TOOLINFO* pTI)
{
    if ((m_nStyle & StateDisabled) != 0 || !CZUVIToolBar::s_bShowTooltips)
        return FALSE;
    const CString strText = GetTooltipText();
    if (strText.IsEmpty())
        return FALSE;
    if (pTI != nullptr)
    {
        // The tooltip code frees the text it is handed.
        const size_t nChars = size_t(strText.GetLength()) + 1;
        // The count includes the terminating null: a text of 3 characters takes 4 wide characters,
        // and the same count limits the copy below.
        auto* pszText = static_cast<LPWSTR>(::malloc(nChars * sizeof(wchar_t)));
        if (pszText == nullptr)
            return FALSE;
        ::wcscpy_s(pszText, nChars, strText);
        pTI->lpszText = pszText;
    }
    return TRUE;
}

// The pointer becomes null when the new parent is no colour bar, so code that uses m_pParentBar
// has to test it first, as the drawing methods here do.
void CZUVIToolBarColorButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    m_pParentBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pWndParent);
}

void CZUVIToolBarColorButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL bHighlight,
                                     BOOL, BOOL)
{
    // Disabled is worked out once for the whole cell: it suppresses the face, greys the text and
    // replaces the colour box by an etched frame.
    const BOOL bDisabled = IsDisabledInBar();
    CRect face = rect;
    if (m_bIsOther)
        face.DeflateRect(0, 1);
    if (!m_bIsLabel && !bDisabled)
        DrawFace(pDC, face, bHighlight);

    CRect inner = face;
    inner.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
    if (m_bIsAutomatic || m_bIsOther || m_bIsLabel)
    {
        // A heading is never greyed, even in a disabled bar, since it is not a command that could
        // be unavailable.
        DrawLabel(pDC, inner, bDisabled && !m_bIsLabel, bHighlight);
        return;
    }
    inner.right--;
    inner.bottom--;
    if (!bDisabled)
    {
        DrawColorBox(pDC, inner, m_Color);
        return;
    }
    // A cell of a disabled command shows an etched frame in place of its colour.
    inner.DeflateRect(0, 0, 1, 1);
    // Two frames with swapped light and dark colours, one pixel apart, give the etched look. The
    // rectangle was shrunk by a pixel at the right and bottom so that the shifted second frame
    // still fits the cell.
    pDC->Draw3dRect(inner, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonShadowColor);
    inner.OffsetRect(1, 1);
    pDC->Draw3dRect(inner, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

// Two sources count: the button's own style bit, which ApplyEnabledState sets, and a bar window
// that was disabled as a whole without touching its buttons.
BOOL CZUVIToolBarColorButton::IsDisabledInBar() const
{
    return (m_nStyle & StateDisabled) != 0 ||
           (m_pParentBar != nullptr && m_pParentBar->GetSafeHwnd() != nullptr && !m_pParentBar->IsWindowEnabled());
}

// Selection wins over hot: a selected cell under the pointer still looks pressed. State 0 draws
// nothing, so the bar's background stays visible around the colour box.
void CZUVIToolBarColorButton::DrawFace(CDC* pDC, const CRect& rect, BOOL bHot)
{
    // The selected colour looks pressed, the cell under the pointer or the keyboard raised.
    const int nState = m_bHighlight ? kColorButtonPressed : bHot ? kColorButtonHighlighted : 0;
    if (nState == 0)
        return;
    ColorBarTheme()->OnFillButtonInterior(pDC, this, rect, nState);
    ColorBarTheme()->OnDrawButtonBorder(pDC, this, rect, nState);
}

void CZUVIToolBarColorButton::DrawColorBox(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (IsColorBoxDrawnByHook(pDC, rect, color))
        return;
    CZUVIDrawManager dm(*pDC);
    // PALETTERGB makes GDI match the colour against the logical palette selected in the DC, which
    // is how colours beyond the bar's own palette still get a near match. On displays without a
    // palette it acts like a plain RGB value.
    dm.DrawRect(rect, PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)), ZUVIGlobalData.barShadowColor);
}

// The bar, then the control it serves, then the colour menu button that opened its popup may draw
// the box themselves.
BOOL CZUVIToolBarColorButton::IsColorBoxDrawnByHook(CDC* pDC, const CRect& rect, COLORREF color) const
{
    // The first hook that returns TRUE ends the chain. A button without a colour bar has nobody to
    // ask and gets the standard box.
    if (m_pParentBar == nullptr)
        return FALSE;
    if (m_pParentBar->OnDrawPaletteIcon(pDC, rect, color, m_bIsAutomatic, m_bHighlight, TRUE))
        return TRUE;
    CZUVIColorBarOwner* pOwner = m_pParentBar->GetOwnerGrid();
    if (pOwner != nullptr && pOwner->OnDrawPaletteIcon(pDC, rect, color, m_bIsAutomatic, m_bHighlight, TRUE))
        return TRUE;
    CZUVIColorMenuButton* pMenuButton = m_pParentBar->ParentColorMenuButton();
    return pMenuButton != nullptr &&
           pMenuButton->OnDrawPaletteIcon(pDC, rect, color, m_bIsAutomatic, m_bHighlight, TRUE);
}

void CZUVIToolBarColorButton::DrawLabel(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHot)
{
    // The automatic button shows its colour in a square at the left, and the text takes what
    // remains. With a 1 pixel border, a rectangle from 0,0 to 100,20 gives a box from 2,2 to 18,18
    // and text that starts at 19. Without an automatic colour the text has the full width.
    if (m_bIsAutomatic && m_Color != COLORREF(-1))
    {
        CRect box = rect;
        box.DeflateRect(1 + ::GetSystemMetrics(SM_CXBORDER), 1 + ::GetSystemMetrics(SM_CYBORDER));
        box.right = box.left + box.Height();
        DrawColorBox(pDC, box, m_Color);
        rect.left = box.right + ::GetSystemMetrics(SM_CXBORDER);
    }
    // High contrast schemes need the pressed text colour on the pressed-looking face.
    const BOOL bPressedLook =
        ZUVIGlobalData.IsHighContrastMode() && (m_bHighlight || bHot || (m_nStyle & StatePressedLook) != 0);
    const COLORREF clrText = bDisabled ? ZUVIGlobalData.grayTextColor
                                       : ColorBarTheme()->GetToolbarButtonTextColor(this, bPressedLook ? 1 : 0);
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont, clrText, TRUE);
    if (m_pParentBar != nullptr && m_pParentBar->GetFont() != nullptr)
        font.SelectFont(m_pParentBar->GetFont());
    // Headings are left aligned, buttons centred; text that is too long ends in an ellipsis.
    pDC->DrawText(m_strText, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (m_bIsLabel ? 0 : DT_CENTER));
}

// --- CZUVIColorBar: construction and settings ------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIColorBar, CZUVIPopupMenuBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CZUVIColorBar::CZUVIColorBar() : m_bDockedBar(TRUE), m_bShowDocColorsWhenDocked(FALSE)
{
    SetImageColumnDisabled(TRUE);
    // Its cells are the palette's: nothing of them is stored with the bar or customized.
    SetLocked(TRUE);
}

// Copies the colours, so the caller's array may go away afterwards. Null labels become empty
// strings, and an empty label means that Rebuild makes no such button.
CZUVIColorBar::CZUVIColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                             LPCTSTR lpszOtherColor, int nColumns, COLORREF colorAutomatic, UINT nCommandID)
    : m_nNumColumns(nColumns), m_ColorSelected(color), m_ColorAutomatic(colorAutomatic),
      m_strAutoColor(lpszAutoColor != nullptr ? lpszAutoColor : L""),
      m_strOtherColor(lpszOtherColor != nullptr ? lpszOtherColor : L""), m_nCommandID(nCommandID)
{
    m_colors.Copy(colors);
    SetImageColumnDisabled(TRUE);
    // Its cells are the palette's: nothing of them is stored with the bar or customized.
    SetLocked(TRUE);
}

// Adds the document colours to what the shorter constructor sets up. Both a heading and at least
// one colour are needed before HasDocSection reports a section.
CZUVIColorBar::CZUVIColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                             LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors,
                             const CList<COLORREF, COLORREF>& lstDocColors, int nColumns, COLORREF colorAutomatic,
                             UINT nCommandID)
    : CZUVIColorBar(colors, color, lpszAutoColor, lpszOtherColor, nColumns, colorAutomatic, nCommandID)
{
    m_strDocColors = lpszDocColors != nullptr ? lpszDocColors : L"";
    for (POSITION pos = lstDocColors.GetHeadPosition(); pos != nullptr;)
        m_lstDocColors.AddTail(lstDocColors.GetNext(pos));
}

// Makes a bar that can be docked out of an existing one, such as a popup's. Colours, labels, grid
// and selection are copied, but the command ID is the caller's, and the owner, margins and cell
// size are not taken over.
CZUVIColorBar::CZUVIColorBar(const CZUVIColorBar& src, UINT nCommandID)
    : m_nNumColumns(src.m_nNumColumns), m_nHorzDockRows(src.m_nHorzDockRows),
      m_nVertDockColumns(src.m_nVertDockColumns), m_bDockedBar(TRUE), m_ColorSelected(src.m_ColorSelected),
      m_ColorAutomatic(src.m_ColorAutomatic), m_strAutoColor(src.m_strAutoColor), m_strOtherColor(src.m_strOtherColor),
      m_nCommandID(nCommandID), m_bStdColorDlg(src.m_bStdColorDlg), m_strDocColors(src.m_strDocColors),
      m_bShowDocColorsWhenDocked(FALSE)
{
    m_colors.Copy(src.m_colors);
    m_lstDocColors.AddTail(&src.m_lstDocColors);
    SetImageColumnDisabled(TRUE);
    // Its cells are the palette's: nothing of them is stored with the bar or customized.
    SetLocked(TRUE);
}

// The palette and the grid numbers are used only while the bar has no colours; a bar filled
// earlier keeps its own. The colours must be there before Create, because OnCreate builds the
// cells from them.
BOOL CZUVIColorBar::CreateControl(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns,
                                  int nRowsDockHorz, int nColDockVert)
{
    if (m_colors.GetSize() == 0)
    {
        m_nNumColumns = nColumns;
        m_nHorzDockRows = nRowsDockHorz;
        m_nVertDockColumns = nColDockVert;
        InitColors(pPalette, m_colors);
    }
    return Create(pParentWnd, dwStyle, nID);
}

// For a bar that fills a given rectangle in a dialog or other window. The steps depend on each
// other: the column count comes before creation, and the window must have lost its borders and got
// its final size before the cells are fitted to its client area.
BOOL CZUVIColorBar::CreateControlWithPalette(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns,
                                             CPalette* pPalette)
{
    if (nColumns < 1)
        nColumns = ChooseColumns(rect, pPalette);
    if (!CreateControl(pParentWnd, WS_CHILD | WS_VISIBLE | AlignTop, nID, pPalette, nColumns, 0, 0))
        return FALSE;
    SetBarStyle(GetBarStyle() & ~(BorderAny | StyleGripper));
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    FitCellsToClient(TRUE, TRUE);
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Outside a popup CommandTarget falls back on the owner, so this is where the commands of the
    // control go; the control's ID doubles as the command ID.
    SetOwner(pParentWnd);
    m_nCommandID = nID;
    InheritDialogOption(pParentWnd);
    return TRUE;
}

// Tries square cells, from one row downwards in columns, until they would overflow the height, and
// returns one column more than that. With 20 colours and 200 by 80 pixels inside the margins, 7
// columns need 28 * 2 = 56, but 6 need 33 * 3 = 99, so the result is 7.
int CZUVIColorBar::ChooseColumns(const CRect& rect, CPalette* pPalette) const
{
    const int nEntries = pPalette != nullptr ? pPalette->GetEntryCount() : 20;
    const int nWidth = rect.Width() - 2 * m_nHorzMargin;
    const int nHeight = rect.Height() - 2 * m_nVertMargin;
    for (int n = nEntries; n >= 2; --n)
        if (nWidth / n >= 1 && nHeight < nWidth / n * (nEntries / n))
            return n + 1;
    // Zero means that no count overflowed the height; GetColorGridSize then derives the columns
    // from the square root of the number of colours.
    return 0;
}

void CZUVIColorBar::FitCellsToClient(BOOL bSquare, BOOL bCenter)
{
    CRect client;
    GetClientRect(client);
    // Height and width are fitted separately. Each side then gives up a pixel but stays at least
    // 1, and for square cells the smaller side wins so that neither direction overflows through
    // the larger one.
    FitCellSide(m_nBoxSize.cy, client.Height(), FALSE);
    FitCellSide(m_nBoxSize.cx, client.Width(), TRUE);
    m_nBoxSize.cx = std::max(1L, m_nBoxSize.cx - 1);
    m_nBoxSize.cy = std::max(1L, m_nBoxSize.cy - 1);
    if (bSquare)
        m_nBoxSize.cx = m_nBoxSize.cy = std::min(m_nBoxSize.cx, m_nBoxSize.cy);
    // Heading and button rows are measured from the cell height, so their height must be renewed
    // before the content is measured for centring.
    SetTextRowHeightFromCells();
    const CSize content = CalcContentSize(TRUE);
    // RepositionButtons adds these offsets to the margins; when the content is not centred they
    // must go back to zero.
    m_nHorzOffset = bCenter ? (client.Width() - content.cx) / 2 : 0;
    m_nVertOffset = bCenter ? (client.Height() - content.cy) / 2 : 0;
    RepositionButtons();
    Invalidate();
}

// The content may not grow with the side (a bar without cells): the side never passes the target.
void CZUVIColorBar::FitCellSide(LONG& nSide, int nTarget, BOOL bWidth)
{
    // nSide refers to a side of m_nBoxSize, so each measurement sees the latest step. The row
    // height has to follow first, because it is part of the measured height.
    const auto measure = [this, bWidth]()
    {
        SetTextRowHeightFromCells();
        const CSize content = CalcContentSize(TRUE);
        return int(bWidth ? content.cx : content.cy);
    };
    if (measure() < nTarget)
    {
        while (measure() < nTarget && nSide < nTarget)
            ++nSide;
        // Growing can overshoot by one step, which is taken back. With 10 columns, margins of 8 in
        // all and a target of 100, the side grows to 10, measures 108 and returns to 9, which
        // measures 98.
        if (measure() > nTarget)
            --nSide;
    }
    else
    {
        // Shrinking stops at 1 even if the content is still too large, so a cell never loses its
        // size altogether.
        while (measure() > nTarget && nSide > 1)
            --nSide;
    }
    // The last step may have changed the cell height after the last measurement.
    SetTextRowHeightFromCells();
}

void CZUVIColorBar::BuildBarPalette()
{
    // The old palette goes first, so on a deeper display or with no colours the handle ends up
    // null, which SelectBarPalette takes as "no palette".
    m_Palette.DeleteObject();
    if (ZUVIGlobalData.bitsPerPixel != 8 || m_colors.IsEmpty())
        return;
    const int nEntries = std::min(int(m_colors.GetSize()), kMaxPaletteColors);
    // LOGPALETTE already contains one entry, so the buffer has room for one more than needed. A
    // vector of bytes is used because the structure's length depends on the number of entries.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + size_t(nEntries) * sizeof(PALETTEENTRY));
    auto* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    // The version number that GDI expects in a logical palette.
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = WORD(nEntries);
    for (int i = 0; i < nEntries; ++i)
        pLogPalette->palPalEntry[i] = {GetRValue(m_colors[i]), GetGValue(m_colors[i]), GetBValue(m_colors[i]), 0};
    m_Palette.CreatePalette(pLogPalette);
}

// The palette that was selected before, or null when none was selected.
HPALETTE CZUVIColorBar::SelectBarPalette(CDC& dc)
{
    if (ZUVIGlobalData.bitsPerPixel != 8)
    {
        m_Palette.DeleteObject();
        return nullptr;
    }
    // The palette is built at the first paint that needs it and kept for later ones.
    if (m_Palette.GetSafeHandle() == nullptr)
        BuildBarPalette();
    if (m_Palette.GetSafeHandle() == nullptr)
        return nullptr;
    // Realizing must follow the selection, since it maps the palette that is selected at that
    // moment. The caller has to select the returned palette back; PaintBar leaves that to
    // PaletteRestorer.
    const HPALETTE hOld = ::SelectPalette(dc.GetSafeHdc(), m_Palette, FALSE);
    dc.RealizePalette();
    return hOld;
}

BOOL CZUVIColorBar::OnQueryNewPalette()
{
    // Repainting is enough here, because PaintBar selects and realizes the bar's palette itself.
    Invalidate();
    UpdateWindow();
    return TRUE;
}

void CZUVIColorBar::OnPaletteChanged(CWnd* pFocusWnd)
{
    // A change that the bar itself caused is ignored: repainting would realize the palette again
    // and could set off the next notification without end.
    if (pFocusWnd != this)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CZUVIColorBar::SetHorzMargin(int nMargin)
{
    m_nHorzMargin = nMargin;
    RepositionButtons();
    Invalidate();
}

void CZUVIColorBar::SetVertMargin(int nMargin)
{
    m_nVertMargin = nMargin;
    RepositionButtons();
    Invalidate();
}

// An empty label is what switches the button off, so a disabled call or a null label clears it.
// The automatic colour is stored in either case, as it also serves as the starting colour of the
// dialog.
void CZUVIColorBar::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    m_ColorAutomatic = colorAutomatic;
    m_strAutoColor = bEnable && lpszLabel != nullptr ? lpszLabel : L"";
    Rebuild();
}

// The flag is stored inverted: TRUE for bAltColorDlg selects CZUVIColorDialog, FALSE the system's
// colour dialog. An empty label removes the button.
void CZUVIColorBar::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    m_bStdColorDlg = !bAltColorDlg;
    m_strOtherColor = bEnable && lpszLabel != nullptr ? lpszLabel : L"";
    Rebuild();
}

// Without a window only the value is stored, and OnCreate marks the right cell later. With one,
// the buttons are made anew, so button pointers held from before the call must not be used after
// it.
void CZUVIColorBar::SetColor(COLORREF color)
{
    if (m_ColorSelected == color)
        return;
    m_ColorSelected = color;
    if (GetSafeHwnd() == nullptr)
        return;
    Rebuild();
    // Rebuild has cleared the hot button; it moves to the marked cell so that the arrow keys start
    // there. If several cells hold the colour, the last selectable one is taken.
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        const auto* pButton = static_cast<const CZUVIToolBarColorButton*>(GetButton(i));
        if (!pButton->IsSeparator() && pButton->m_bHighlight && IsSelectable(pButton))
            m_nHotButton = i;
    }
    UpdateWindow();
}

// --- layout ------------------------------------------------------------------------------------------

CSize CZUVIColorBar::GetColorGridSize(BOOL bVertical) const
{
    const int nColors = int(m_colors.GetSize());
    // Rounds up to whole rows: 40 colours in 8 columns need (40 + 7) / 8 = 5 rows, 41 need 6. The
    // column count must be above zero, which the conditions below make sure of.
    const auto rowsOf = [nColors](int nColumns) { return (nColors + nColumns - 1) / nColumns; };
    const BOOL bDocked = m_bDockedBar && !IsFloating();
    // A fixed number of rows rules a horizontally docked bar, and the columns follow from it. If
    // no rows are set, the fixed dock columns apply to both directions.
    if (bDocked && !bVertical && m_nHorzDockRows > 0)
        return CSize((nColors + m_nHorzDockRows - 1) / m_nHorzDockRows, m_nHorzDockRows);
    if (bDocked && m_nVertDockColumns > 0)
        return CSize(m_nVertDockColumns, rowsOf(m_nVertDockColumns));
    // Without a set number the grid is made nearly square: 20 colours give 4 + 1 = 5 columns and 4
    // rows. The added 1 keeps the count above zero even for an empty bar.
    const int nColumns = m_nNumColumns > 0 ? m_nNumColumns : int(std::sqrt(double(nColors))) + 1;
    return CSize(nColumns, rowsOf(nColumns));
}

// The height of all that is not palette grid: the automatic and other buttons and the document
// section. It has to follow the steps of RepositionButtons, or the fitted cells and the centring
// no longer agree with the layout.
int CZUVIColorBar::GetExtraHeight(int nColumns) const
{
    int nHeight = !m_strAutoColor.IsEmpty() ? m_nRowHeight : !m_strOtherColor.IsEmpty() ? m_nVertMargin : 0;
    if (!m_strOtherColor.IsEmpty())
        nHeight += m_nRowHeight;
    if (IsDocSectionShown())
    {
        // Keeps the division below valid. The rows are rounded up, so 10 document colours in 8
        // columns take 2 rows; the 4 is the height that a separator takes in the layout.
        nColumns = std::max(1, nColumns);
        const int nDocRows = (int(m_lstDocColors.GetCount()) + nColumns - 1) / nColumns;
        nHeight += nDocRows * m_nBoxSize.cy + m_nVertMargin + m_nRowHeight + 4;
    }
    return nHeight;
}

// Margins on both sides are included. The extra height needs the column count, because the
// document colours wrap at the same number of columns as the palette.
CSize CZUVIColorBar::CalcContentSize(BOOL bVertical)
{
    const CSize grid = GetColorGridSize(bVertical);
    return CSize(m_nBoxSize.cx * grid.cx + 2 * m_nHorzMargin,
                 GetExtraHeight(grid.cx) + m_nBoxSize.cy * grid.cy + 2 * m_nVertMargin);
}

void CZUVIColorBar::CheckArchivedCounts(int nColors, int nColumns, int nHorzDockRows, int nVertDockColumns)
{
    // No palette is larger than a palette can be, and no grid has more columns or rows than cells.
    constexpr int kMaxColors = 256;
    // Only the colour count is tested for being negative, since it sizes an array. Grid numbers of
    // zero or less are harmless to GetColorGridSize, which treats them as not set.
    if (nColors < 0 || nColors > kMaxColors || nColumns > kMaxColors || nHorzDockRows > kMaxColors ||
        nVertDockColumns > kMaxColors)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CZUVIColorBar::Serialize(CArchive& ar)
{
    // The base class data comes first in both directions. The fields are read back in exactly the
    // order they are written, so a new one must go to the same place on both sides. The selected
    // colour and the document colours are not stored.
    CZUVIPopupMenuBar::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_nNumColumns << m_nHorzDockRows << m_nVertDockColumns << m_ColorAutomatic;
        ar << m_strAutoColor << m_strOtherColor << m_strDocColors;
        ar << m_bDockedBar << m_nCommandID << m_bStdColorDlg;
        ar << int(m_colors.GetSize());
        for (INT_PTR i = 0; i < m_colors.GetSize(); ++i)
            ar << m_colors[i];
        return;
    }
    // Read whole, then applied: a damaged archive leaves the bar as it was.
    int nColumns = 0, nHorzDockRows = 0, nVertDockColumns = 0, nCount = 0;
    COLORREF colorAutomatic = 0;
    CString strAutoColor, strOtherColor, strDocColors;
    BOOL bDockedBar = FALSE, bStdColorDlg = FALSE;
    UINT nCommandID = 0;
    ar >> nColumns >> nHorzDockRows >> nVertDockColumns >> colorAutomatic;
    ar >> strAutoColor >> strOtherColor >> strDocColors;
    ar >> bDockedBar >> nCommandID >> bStdColorDlg;
    ar >> nCount;
    // The check comes before the array is sized, so a damaged count cannot ask for a huge
    // allocation, and before a member is changed, so its exception leaves them untouched.
    CheckArchivedCounts(nCount, nColumns, nHorzDockRows, nVertDockColumns);
    CArray<COLORREF, COLORREF> colors;
    colors.SetSize(nCount);
    for (int i = 0; i < nCount; ++i)
        ar >> colors[i];
    m_nNumColumns = nColumns;
    m_nHorzDockRows = nHorzDockRows;
    m_nVertDockColumns = nVertDockColumns;
    m_ColorAutomatic = colorAutomatic;
    m_strAutoColor = strAutoColor;
    m_strOtherColor = strOtherColor;
    m_strDocColors = strDocColors;
    m_bDockedBar = bDockedBar;
    m_nCommandID = nCommandID;
    m_bStdColorDlg = bStdColorDlg;
    m_colors.Copy(colors);
    // Does nothing while the bar has no window; OnCreate then builds the cells from the values
    // read.
    Rebuild();
}

void CZUVIColorBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The whole bar stands for one command, so its state is asked for once and passed on to the
    // cells. IDs 0 and -1 mean that there is no command to ask about.
    if (pTarget != nullptr && m_nCommandID != 0 && m_nCommandID != UINT(-1))
    {
        CZUVIColorCCmdUI state;
        state.m_pOther = this;
        state.m_nIndexMax = 1;
        state.m_nID = m_nCommandID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // Cells are touched and repainted only when the state really changes, as updates of this
        // kind come again and again while the program is idle.
        if (state.m_bEnabled != m_bIsEnabled)
        {
            m_bIsEnabled = state.m_bEnabled;
            ApplyEnabledState();
            Invalidate();
        }
    }
    CZUVIPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

// Carries the bar's state over to its buttons. Rebuild calls it too, because freshly made buttons
// know nothing of a disabled command. A disabled bar can have no hot cell.
void CZUVIColorBar::ApplyEnabledState()
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (m_bIsEnabled)
            pButton->m_nStyle &= ~CZUVIToolbarButton::StateDisabled;
        else
            pButton->m_nStyle |= CZUVIToolbarButton::StateDisabled;
    }
    if (!m_bIsEnabled)
        m_nHotButton = -1;
}

BOOL CZUVIColorBar::PreTranslateMessage(MSG* pMsg)
{
    // Applies only to a bar that a control opened. While the colour dialog is up, its keys and
    // clicks must not close the popup that waits for the result.
    if (m_pOwner == nullptr || m_bModalDialog || !ClosesPopupOn(*pMsg))
        return CZUVIPopupMenuBar::PreTranslateMessage(pMsg);
    ClosePopup();
    // The message that closed the popup is used up and reaches no other window.
    return TRUE;
}

BOOL CZUVIColorBar::ClosesPopupOn(const MSG& msg) const
{
    switch (msg.message)
    {
    case WM_CONTEXTMENU:
    case WM_SYSKEYDOWN:
        return TRUE;
    case WM_KEYDOWN:
        return msg.wParam == VK_ESCAPE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        CRect client;
        GetClientRect(client);
        // The message's screen position is used instead of its lParam, which is relative to the
        // window that received the message and need not be this one.
        CPoint point = msg.pt;
        ScreenToClient(&point);
        return !client.PtInRect(point);
    }
    default:
        return FALSE;
    }
}

HRESULT CZUVIColorBar::get_accName(VARIANT varChild, BSTR* pszName)
{
    // Only the bar itself is named here; its cells are children and are left to the base class.
    // The returned string belongs to the caller, as is usual in COM.
    if (pszName == nullptr || varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return CZUVIPopupMenuBar::get_accName(varChild, pszName);
    CString strText;
    GetWindowText(strText);
    *pszName = ::SysAllocString(strText.IsEmpty() ? L"ColorPicker" : strText.GetString());
    return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}

INT_PTR CZUVIColorBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // HitTestButton is not const, though this method has to be.
    auto* pThis = const_cast<CZUVIColorBar*>(this);
    const int nIndex = pThis->HitTestButton(point);
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, GetButton(nIndex));
    if (pButton == nullptr || !IsSelectable(pButton) || !pButton->OnToolHitTest(this, pTI))
        return -1;
    if (pTI != nullptr)
    {
        pTI->rect = pButton->Rect();
        pTI->hwnd = m_hWnd;
        // IDs are the index plus 1, so the first cell is 1 and not 0, and -1 is left to mean "no
        // tool". The ID stored must equal the one returned.
        pTI->uId = UINT_PTR(nIndex + 1);
    }
    return nIndex + 1;
}

// Decides whether the section's buttons are made at all; whether they get any room is up to
// IsDocSectionShown, which can change when the bar is docked or floated.
BOOL CZUVIColorBar::HasDocSection() const
{
    return !m_strDocColors.IsEmpty() && !m_lstDocColors.IsEmpty();
}

BOOL CZUVIColorBar::IsDocSectionShown() const
{
    return HasDocSection() && (m_bShowDocColorsWhenDocked || IsFloating());
}

void CZUVIColorBar::SetTextRowHeightFromCells()
{
    // One and a half cells, rounded down: cells 16 high give rows of 24. Call this after each
    // change of m_nBoxSize.cy, as the layout does not do it.
    m_nRowHeight = m_nBoxSize.cy * 3 / 2;
}

// Replaces all buttons by new ones made from the current settings. The order of insertion matters:
// RepositionButtons places them in this order and the left and right keys walk through it.
void CZUVIColorBar::Rebuild()
{
    if (GetSafeHwnd() == nullptr)
        return;
    RemoveAllButtons();
    m_nHotButton = -1;
    // Tells whether the automatic button or a palette cell stands for the selected colour.
    // COLORREF(-1) counts as found from the start, since it belongs to the automatic button.
    BOOL bFound = m_ColorSelected == COLORREF(-1);
    if (!m_strAutoColor.IsEmpty())
        InsertButton(new CZUVIToolBarColorButton(m_ColorAutomatic, TRUE, FALSE, m_strAutoColor,
                                                 m_ColorSelected == COLORREF(-1)));
    for (INT_PTR i = 0; i < m_colors.GetSize(); ++i)
    {
        const BOOL bSelected = m_colors[i] == m_ColorSelected;
        bFound = bFound || bSelected;
        InsertButton(new CZUVIToolBarColorButton(m_colors[i], FALSE, FALSE, nullptr, bSelected));
    }
    if (HasDocSection())
    {
        InsertSeparator();
        InsertButton(new CZUVIToolBarColorButton(m_strDocColors, TRUE));
        // A document colour is marked only when no palette cell holds the selected colour.
        for (POSITION pos = m_lstDocColors.GetHeadPosition(); pos != nullptr;)
        {
            const COLORREF color = m_lstDocColors.GetNext(pos);
            InsertButton(
                new CZUVIToolBarColorButton(color, FALSE, FALSE, nullptr, !bFound && color == m_ColorSelected, TRUE));
        }
    }
    if (!m_strOtherColor.IsEmpty())
    {
        InsertSeparator();
        InsertButton(new CZUVIToolBarColorButton(COLORREF(-1), FALSE, TRUE, m_strOtherColor, FALSE));
        // This cell always carries the selected colour and is marked when the palette lacks it.
        // RepositionButtons hides it if a visible document cell already shows that colour, so the
        // mark appears once in that case.
        InsertButton(new CZUVIToolBarColorButton(m_ColorSelected, FALSE, FALSE, nullptr, !bFound, FALSE, TRUE));
    }
    ApplyEnabledState();
    RepositionButtons();
    Invalidate();
}

void CZUVIColorBar::RepositionButtons()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect work;
    GetClientRect(work);
    // The offsets centre the content, the margins surround it; both are taken off on opposite
    // sides.
    work.DeflateRect(m_nHorzOffset + m_nHorzMargin, m_nVertOffset + m_nVertMargin);
    int x = work.left;
    int y = work.top;
    // The current-colour cell is shown only while no other cell holds the selected colour.
    BOOL bShowCurrent = m_strAutoColor.IsEmpty() || m_ColorSelected != COLORREF(-1);
    const BOOL bShowDocSection = IsDocSectionShown();
    const auto newRow = [&]()
    {
        // A row that is still empty is used as it is. Otherwise the new row starts one cell height
        // and a margin further down.
        if (x == work.left)
            return;
        x = work.left;
        y += m_nBoxSize.cy + m_nVertMargin;
    };
    BOOL bAfterSeparator = FALSE;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pPlain = GetButton(i);
        const BOOL bSeparatorRun = bAfterSeparator;
        bAfterSeparator = pPlain->IsSeparator();
        if (pPlain->IsSeparator() && bSeparatorRun)
        {
            // An empty rectangle hides a button: PaintBar skips it and IsSelectable refuses it. Of
            // separators that follow each other directly only the first is placed.
            pPlain->SetRect(CRect());
            continue;
        }
        if (pPlain->IsSeparator())
        {
            newRow();
            // The line is 2 high and moves the position on by 4, which GetExtraHeight counts for
            // the document section.
            pPlain->SetRect(CRect(work.left, y, work.right, y + 2));
            y += 4;
            continue;
        }
        auto* pButton = static_cast<CZUVIToolBarColorButton*>(pPlain);
        // Hidden document cells are skipped before they can clear bShowCurrent, so a selected
        // colour that exists only among them still gets the current-colour cell.
        if (pButton->m_bIsDocument && !bShowDocSection)
        {
            pButton->SetRect(CRect());
            continue;
        }
        if (pButton->m_bIsLabel)
        {
            newRow();
            pButton->SetRect(CRect(work.left, y, work.right, y + m_nRowHeight - m_nVertMargin / 2));
            y += m_nRowHeight - m_nVertMargin / 2;
            continue;
        }
        if (pButton->m_bIsAutomatic || pButton->m_bIsOther)
        {
            newRow();
            const int nHeight = m_nRowHeight - m_nVertMargin / 2;
            // By now the colour cells have been passed, so bShowCurrent is final; this button must
            // therefore come after them. It leaves one cell's width free at the right.
            if (pButton->m_bIsOther && bShowCurrent)
            {
                CRect rect(x, y, work.right - m_nBoxSize.cx, y + nHeight);
                rect.DeflateRect(m_nHorzMargin / 2, m_nVertMargin / 2);
                pButton->SetRect(rect);
                // The current-colour cell follows next and fits exactly into the space left. It is
                // centred in the row: with a row of 22 and cells of 16 it starts 3 lower.
                x = work.right - m_nBoxSize.cx;
                y += (nHeight - m_nBoxSize.cy) / 2;
                continue;
            }
            CRect rect(work.left, y, work.right, y + nHeight);
            if (pButton->m_bIsOther)
                rect.DeflateRect(m_nHorzMargin / 2, m_nVertMargin / 2);
            pButton->SetRect(rect);
            y += nHeight;
            continue;
        }
        // Cells wrap by width, not by a column count. In a width of 100, six cells of 16 end at
        // 96, and the seventh would end at 112, so it starts the next row.
        if (x + m_nBoxSize.cx > work.right)
        {
            x = work.left;
            y += m_nBoxSize.cy;
        }
        if (pButton->m_bIsCurrent && !bShowCurrent)
        {
            pButton->SetRect(CRect());
            continue;
        }
        pButton->SetRect(CRect(CPoint(x, y), m_nBoxSize));
        x += m_nBoxSize.cx;
        // A visible cell shows the selected colour, so the extra cell at the end is not needed.
        if (!pButton->m_bIsCurrent && pButton->m_Color == m_ColorSelected)
            bShowCurrent = FALSE;
    }
    // The tooltip control knows a cell only by the rectangle it is given.
    RebuildTooltips(TRUE);
}

// --- choosing -----------------------------------------------------------------------------------------

void CZUVIColorBar::SetHotButton(int nIndex)
{
    // Leaving early avoids repainting and sending the status text again for each mouse move within
    // one cell.
    if (nIndex == m_nHotButton)
        return;
    m_nHotButton = nIndex;
    ShowCommandMessage(nIndex >= 0 ? m_nCommandID : UINT(-1));
    Invalidate();
}

// Shows the command's text in the status line of the window that would get the command; -1 stands
// for the idle message.
void CZUVIColorBar::ShowCommandMessage(UINT nID)
{
    CWnd* pTarget = CommandTarget(ParentColorMenuButton());
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nID == UINT(-1) ? AFX_IDS_IDLEMESSAGE : nID);
}

BOOL CZUVIColorBar::OnMenuItemChosen(CZUVIToolbarButton* pPlain)
{
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, pPlain);
    if (pButton == nullptr)
        return FALSE;
    // A bar opened by a control captures the mouse when it is created. The capture has to end
    // before a dialog opens or the owner is called, or their mouse input would still come here.
    if (m_pOwner != nullptr && GetCapture() == this)
        ReleaseCapture();
    // The automatic button delivers COLORREF(-1), not its actual colour, so the receiver can tell
    // the two choices apart.
    COLORREF color = pButton->m_bIsAutomatic ? COLORREF(-1) : pButton->m_Color;
    // A cancelled dialog still counts as handled. The bar may be gone by then, so no member is
    // used after this point.
    if (pButton->m_bIsOther && !ChooseOtherColor(pButton->Rect(), color))
        return TRUE;
    DeliverColor(color);
    return TRUE;
}

// FALSE when the dialog was cancelled or the bar went away while it was up; the popup is then
// closed (when it still exists) and nothing is chosen.
BOOL CZUVIColorBar::ChooseOtherColor(const CRect& rectButton, COLORREF& color)
{
    // Kept in a local because the bar may be destroyed while the dialog runs; afterwards only the
    // handle can be asked about.
    const HWND hWnd = GetSafeHwnd();
    CWnd* pPopup = GetParent();
    const BOOL bInPopup = DYNAMIC_DOWNCAST(CColorPopup, pPopup) != nullptr;
    // Keeps OnActivate and PreTranslateMessage from closing the popup when the dialog takes the
    // activation.
    m_bModalDialog = TRUE;
    if (bInPopup)
    {
        pPopup->ShowWindow(SW_HIDE);
        // The hidden popup is no open menu: the frame's keys and clicks belong to the dialog.
        CZUVIPopupMenu::SetCurrentMenu(GetTopLevelFrame(), nullptr);
    }
    // The button shows its settled state before the dialog opens over the bar.
    InvalidateRect(rectButton);
    UpdateWindow();
    // COLORREF(-1) is no colour a dialog could start from, so the automatic colour takes its
    // place.
    const BOOL bChosen = OpenColorDialog(m_ColorSelected == COLORREF(-1) ? m_ColorAutomatic : m_ColorSelected, color);
    if (!::IsWindow(hWnd))
        return FALSE;
    m_bModalDialog = FALSE;
    // The popup stays hidden and is closed by DeliverColor once the colour has been passed on.
    if (bChosen)
        return TRUE;
    if (bInPopup)
        ClosePopup();
    else
        FocusTopLevelFrame();
    return FALSE;
}

BOOL CZUVIColorBar::OnDrawPaletteIcon(CDC*, CRect, COLORREF, BOOL, BOOL, BOOL)
{
    return FALSE;
}

// The menu button that opened the popup comes first, so that it can supply its own dialog; then
// the bar's setting decides. The result is written only when a colour was chosen.
BOOL CZUVIColorBar::OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes)
{
    CZUVIColorMenuButton* pMenuButton = ParentColorMenuButton();
    if (pMenuButton != nullptr)
        return pMenuButton->OpenColorDialog(colorDefault, colorRes);
    CWnd* pOwner = GetParent() != nullptr ? GetParent()->GetOwner() : nullptr;
    if (m_bStdColorDlg)
        return OpenStandardColorDialog(pOwner, colorDefault, colorRes);
    CZUVIColorDialog dlg(colorDefault, 0, pOwner);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    colorRes = dlg.GetColor();
    return TRUE;
}

void CZUVIColorBar::InitColors(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors)
{
    const HPALETTE hPalette =
        pPalette != nullptr ? HPALETTE(pPalette->GetSafeHandle()) : HPALETTE(::GetStockObject(DEFAULT_PALETTE));
    // For a palette, GetObject returns just the number of entries, as a WORD; that number sizes
    // the buffer for the entries themselves.
    WORD nEntries = 0;
    ::GetObjectW(hPalette, sizeof(nEntries), &nEntries);
    std::vector<PALETTEENTRY> entries(nEntries);
    ::GetPaletteEntries(hPalette, 0, nEntries, entries.data());
    colors.SetSize(nEntries);
    for (WORD i = 0; i < nEntries; ++i)
        colors[i] = RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
}

BOOL CZUVIColorBar::OpenStandardColorDialog(CWnd* pOwner, COLORREF colorDefault, COLORREF& colorRes)
{
    // The system dialog needs an array of 16 custom colours and writes the user's changes into it.
    // Being static, it keeps them until the program ends and shares them among all bars.
    static COLORREF customColors[16] = {};
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
    // The dialog cannot start from COLORREF(-1), so black is used. CC_RGBINIT below makes it take
    // this value as its initial selection.
    cc.rgbResult = colorDefault == COLORREF(-1) ? RGB(0, 0, 0) : colorDefault;
    cc.lpCustColors = customColors;
    cc.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
    if (!::ChooseColorW(&cc))
        return FALSE;
    colorRes = cc.rgbResult;
    return TRUE;
}

void CZUVIColorBar::DeliverColor(COLORREF color)
{
    if (m_pOwner != nullptr)
    {
        // A control that opened the popup gets the colour directly, and no command is sent.
        m_pOwner->UpdateColor(color);
        ClosePopup();
        return;
    }
    CZUVIColorMenuButton* pMenuButton = ParentColorMenuButton();
    if (pMenuButton != nullptr)
        pMenuButton->SetColor(color);
    else
    {
        // Rebuilds the buttons, including the one just clicked, so only the colour passed by value
        // is used from here on. The command's other buttons and bars are then set to the same
        // colour.
        SetColor(color);
        CZUVIColorMenuButton::SetColorOfCommandButtons(m_nCommandID, color, nullptr);
        CZUVIColorMenuButton::SetColorByCmdID(m_nCommandID, color);
    }
    CWnd* pTarget = CommandTarget(pMenuButton);
    // Sent after the colour has been set, so that a handler asking for the colour gets the new
    // one. SendMessage returns only when the handler is done.
    if (pTarget != nullptr && m_nCommandID != 0 && m_nCommandID != UINT(-1))
        pTarget->SendMessage(WM_COMMAND, m_nCommandID);
    if (pMenuButton == nullptr)
        FocusTopLevelFrame();
    ClosePopup();
}

// A bar that no menu or control opened gives the keyboard back to the frame it works for.
void CZUVIColorBar::FocusTopLevelFrame()
{
    CFrameWnd* pFrame = ZUVIGetTopLevelFrameOrInPlaceFrame(CommandTarget(nullptr));
    // A popup menu can itself be a frame window; it is left out because it is about to close or is
    // not the frame the user works in.
    if (pFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIPopupMenu, pFrame) == nullptr)
        pFrame->SetFocus();
}

CZUVIColorMenuButton* CZUVIColorBar::ParentColorMenuButton() const
{
    // Null unless the bar sits in a CColorPopup that a colour menu button opened; callers take
    // null as "no menu button".
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, GetParent());
    return pPopup != nullptr ? DYNAMIC_DOWNCAST(CZUVIColorMenuButton, pPopup->GetParentButton()) : nullptr;
}

// A menu button's command goes to the frame of its bar; a popup's to the window that opened it.
CWnd* CZUVIColorBar::CommandTarget(CZUVIColorMenuButton* pMenuButton) const
{
    if (pMenuButton != nullptr && pMenuButton->GetParentWnd() != nullptr)
    {
        CWnd* pFrame = pMenuButton->GetParentWnd()->GetTopLevelFrame();
        // Without a top-level frame the owner of the button's window stands in for it.
        return pFrame != nullptr ? pFrame : pMenuButton->GetParentWnd()->GetOwner();
    }
    if (DYNAMIC_DOWNCAST(CColorPopup, GetParent()) != nullptr)
        return GetParent()->GetOwner();
    return GetOwner();
}

// Posted: the bar is inside one of its own handlers, and the popup's closing destroys it.
void CZUVIColorBar::ClosePopup()
{
    CWnd* pPopup = GetParent();
    // Does nothing for a bar outside a popup, so callers need not ask first.
    if (DYNAMIC_DOWNCAST(CColorPopup, pPopup) != nullptr)
        pPopup->PostMessage(WM_CLOSE);
}

// The nearest selectable button from nFrom in the arrow key's direction; nFrom when there is none.
int CZUVIColorBar::FindNextButton(int nFrom, int nKey) const
{
    const int nCount = GetButtonCount();
    if (nKey == VK_LEFT || nKey == VK_RIGHT)
    {
        const int nStep = nKey == VK_RIGHT ? 1 : -1;
        // Left and right follow the button order across row ends and stop at the first and last
        // button. Starting from -1 with VK_RIGHT therefore finds the first selectable button.
        for (int i = nFrom + nStep; i >= 0 && i < nCount; i += nStep)
            if (IsSelectable(GetButton(i)))
                return i;
        return nFrom;
    }
    // Up and down need a valid starting index, because its rectangle is read here.
    const CRect from = GetButton(nFrom)->Rect();
    int nBest = nFrom;
    int nBestDistance = INT_MAX;
    for (int i = 0; i < nCount; ++i)
    {
        const CRect rect = GetButton(i)->Rect();
        // Only buttons completely below or above count. Edges that touch are accepted, since
        // neighbouring rows share one.
        if (!IsSelectable(GetButton(i)) || (nKey == VK_DOWN ? rect.top < from.bottom : rect.bottom > from.top))
            continue;
        // The factor makes the nearest row win, and within it the closest column. With cells of
        // 16, one row down and three columns across scores 16048, while two rows straight down
        // scores 32000. On equal scores the lower index stays.
        const int nDistance = std::abs(rect.CenterPoint().y - from.CenterPoint().y) * 1000 +
                              std::abs(rect.CenterPoint().x - from.CenterPoint().x);
        if (nDistance < nBestDistance)
        {
            nBestDistance = nDistance;
            nBest = i;
        }
    }
    return nBest;
}

// --- messages -----------------------------------------------------------------------------------------

int CZUVIColorBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CSize cell = ZUVIGlobalUtils.ScaleForDpi(GetCurrentMenuImageSize());
    if (m_pFont != nullptr)
    {
        CClientDC dc(this);
        CZUVIFontSelector font(dc, m_pFont);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // A cell is never smaller than a character of the bar's font, so large fonts enlarge the
        // grid as well.
        cell.cx = std::max<int>(cell.cx, std::max<int>(tm.tmHeight, tm.tmAveCharWidth));
        cell.cy = std::max<int>(cell.cy, std::max<int>(tm.tmHeight, tm.tmAveCharWidth));
    }
    const int nGrow = ZUVIGlobalUtils.ScaleForDpi(1);
    m_nBoxSize = CSize(cell.cx + nGrow, cell.cy + nGrow);
    // Needed before Rebuild, which places the label rows by this height.
    SetTextRowHeightFromCells();
    Rebuild();
    // With the capture, presses outside the popup also arrive here, and OnLButtonDown can close
    // it.
    if (m_pOwner != nullptr)
        SetCapture();
    return 0;
}

void CZUVIColorBar::OnDestroy()
{
    // The owner is told while the bar still has its window, before the base class takes down its
    // part.
    if (m_pOwner != nullptr)
        m_pOwner->CloseColorPopup();
    CZUVIPopupMenuBar::OnDestroy();
}

BOOL CZUVIColorBar::OnEraseBkgnd(CDC*)
{
    // PaintBar fills the whole client area, so erasing first would only cause flicker.
    return TRUE;
}

// Also what a popup's opening animation prints of the bar.
void CZUVIColorBar::PaintBar(CDC* pDC)
{
    CDC& dc = *pDC;
    // Lives until the end of the method and so puts the old palette back on the early return for a
    // bar without a border too.
    const PaletteRestorer palette(dc.GetSafeHdc(), SelectBarPalette(dc));
    CRect client;
    GetClientRect(client);
    ColorBarTheme()->OnFillBarBackground(&dc, this, client, client, FALSE);
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (pButton->Rect().IsRectEmpty())
            continue;
        if (pButton->IsSeparator())
            ColorBarTheme()->OnDrawSeparator(&dc, this, pButton->Rect(), FALSE);
        else
            pButton->OnDraw(&dc, pButton->Rect(), nullptr, TRUE, FALSE, i == m_nHotButton);
    }
    if (!m_bBorder)
        return;
    if (IsVisualManagerStyle())
        ColorBarTheme()->OnDrawControlBorder(&dc, client, this, FALSE);
    else
        ColorBarTheme()->OnDrawBoxBorder(&dc, client, this, FALSE);
}

void CZUVIColorBar::EnableBorder(BOOL bEnable)
{
    m_bBorder = bEnable;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIColorBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenuBar::OnSize(nType, cx, cy);
    // The rows wrap at the client width, so a new size can move each cell.
    RepositionButtons();
    Invalidate();
}

// A bar of its own has a toolbar's borders and gripper; the bar of a popup has no frame.
void CZUVIColorBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // For a popup's bar nothing is taken off, so the client area covers the whole window. The call
    // names CZUVIToolBar and so passes over the direct base class.
    if (m_bDockedBar)
        CZUVIToolBar::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CZUVIColorBar::OnNcPaint()
{
    if (m_bDockedBar)
        CZUVIToolBar::OnNcPaint();
}

BOOL CZUVIColorBar::IgnoresMouse() const
{
    // During customization a click is meant for the toolbar editor, unless this bar was explicitly
    // kept active.
    return IsCustomizeMode() && !m_bActiveInCustomization;
}

void CZUVIColorBar::OnMouseMove(UINT, CPoint point)
{
    if (IgnoresMouse())
        return;
    RequestLeaveTracking();
    const int nIndex = HitTestButton(point);
    SetHotButton(IsSelectable(GetButton(nIndex)) ? nIndex : -1);
}

// An owner's popup forgets its hot cell when the pointer leaves it; any other bar keeps it while
// it has the keyboard, as toolbars do, so that the keys go on from there.
void CZUVIColorBar::OnMouseLeave()
{
    // Windows reports a leave once per request, so the flag is cleared before any early return.
    m_bTracked = FALSE;
    if (m_pOwner == nullptr && IsActiveBar())
        return;
    // While a menu tracks the mouse the hot cell is the menu's to clear.
    if (m_pOwner != nullptr && (IsMouseHookInstalled() || (!IsCustomizeMode() && FindOpenMenuButton() != nullptr)))
        return;
    SetHotButton(-1);
    UpdateWindow();
}

// A press outside a popup's bar closes the popup; inside, the release chooses.
void CZUVIColorBar::OnLButtonDown(UINT, CPoint point)
{
    if (IgnoresMouse())
        return;
    CRect client;
    GetClientRect(client);
    if (!client.PtInRect(point))
        ClosePopup();
}

void CZUVIColorBar::OnLButtonUp(UINT, CPoint point)
{
    if (IgnoresMouse())
        return;
    // The press is not remembered: a release over a cell chooses it wherever the mouse button went
    // down.
    const int nIndex = HitTestButton(point);
    if (IsSelectable(GetButton(nIndex)))
        OnMenuItemChosen(GetButton(nIndex));
}

void CZUVIColorBar::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar)
    {
    case VK_ESCAPE:
        ClosePopup();
        return;
    case VK_RETURN:
        if (IsSelectable(GetButton(m_nHotButton)))
        {
            // The status text is reset before choosing, as the bar may no longer exist afterwards.
            ShowCommandMessage(UINT(-1));
            OnMenuItemChosen(GetButton(m_nHotButton));
        }
        return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (IsSelectable(GetButton(m_nHotButton)))
            SetHotButton(FindNextButton(m_nHotButton, int(nChar)));
        else
            SetHotButton(FindNextButton(-1, VK_RIGHT));
        return;
    default:
        Default();
    }
}

UINT CZUVIColorBar::OnGetDlgCode()
{
    // Keeps a dialog from taking the arrows, Enter and Escape for its own navigation, so that
    // OnKeyDown gets them.
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS;
}

// --- CColorPopup -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorPopup, CZUVIPopupMenu)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CColorPopup::CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                         LPCTSTR lpszOtherColor, int nColumns, COLORREF colorAutomatic, UINT nCommandID)
    : m_wndColorBar(colors, color, lpszAutoColor, lpszOtherColor, nColumns, colorAutomatic, nCommandID)
{
}

CColorPopup::CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutoColor,
                         LPCTSTR lpszOtherColor, LPCTSTR lpszDocColors, const CList<COLORREF, COLORREF>& lstDocColors,
                         int nColumns, COLORREF colorAutomatic, UINT nCommandID)
    : m_wndColorBar(colors, color, lpszAutoColor, lpszOtherColor, lpszDocColors, lstDocColors, nColumns, colorAutomatic,
                    nCommandID)
{
}

// A popup menu of its own: it is placed, shadowed and animated as menus are, and its bar takes
// the focus.
BOOL CColorPopup::Create(CWnd* pWndParent, int x, int y)
{
    if (!CZUVIPopupMenu::Create(pWndParent, x, y, nullptr, FALSE, TRUE))
        return FALSE;
    // The bar handles the keys, so it needs the focus as soon as the popup exists.
    m_wndColorBar.SetFocus();
    return TRUE;
}

int CColorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // While toolbars are customized a click on a colour button selects it; no palette opens.
    if (CZUVIToolBar::IsCustomizeMode())
        return -1;
    // The menu's creation makes the bar: hidden while the menu's opening animation runs.
    if (CZUVIPopupMenu::OnCreate(lpCreateStruct) == -1 || m_wndColorBar.GetSafeHwnd() == nullptr)
        return -1;
    // Recorded only when both windows exist; OnDestroy takes it back.
    m_pActivePopupMenu = this;
    return 0;
}

// The popup drops from the owner's cell when a control opened it, else from its menu button.
CWnd* CColorPopup::GetParentButtonRect(CRect& rect) const
{
    if (CZUVIColorBarOwner* pOwner = m_wndColorBar.GetOwnerGrid())
        return pOwner->GetPopupButtonRect(rect);
    return CZUVIPopupMenu::GetParentButtonRect(rect);
}

CZUVIToolBar* CColorPopup::CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName)
{
    // Only a popup opened by a colour menu button can be torn off, because the button creates the
    // new bar. Null is returned without such a button or when the bar or its window cannot be
    // made.
    CZUVIColorMenuButton* pMenuButton = m_wndColorBar.ParentColorMenuButton();
    if (pMenuButton == nullptr)
        return nullptr;
    // The caller owns the bar (a frame keeps it in its list of torn-off bars). Its class, the
    // button's choice, decides whether it goes with a window that cannot be made.
    CZUVIColorBar* pBar = pMenuButton->CreateColorBar(m_wndColorBar);
    if (pBar == nullptr ||
        AfxCreateOrEndWindowObject(pBar, [&](CZUVIColorBar& bar)
                                   { return bar.Create(pFrame, CZUVIToolBar::DefaultBarStyle, uiBarId); }) == nullptr)
        return nullptr;
    pBar->SetWindowText(lpszName);
    pBar->SetBarStyle(pBar->GetBarStyle() | kBarTooltips | kBarFlyBy);
    pBar->EnableDocking(CZUVIToolBar::AlignAny);
    return pBar;
}

void CColorPopup::OnSetFocus(CWnd*)
{
    // Focus given to the popup is passed on to its bar, where the keys are handled; without a bar
    // window there is nobody to take it.
    if (m_wndColorBar.GetSafeHwnd() != nullptr)
        m_wndColorBar.SetFocus();
}

// Another window became active: the popup goes, unless it is the bar's own colour dialog.
void CColorPopup::OnActivate(UINT nState, CWnd*, BOOL)
{
    // Posted, so that the popup is not destroyed in the middle of an activation change.
    if (nState == WA_INACTIVE && !m_wndColorBar.m_bModalDialog)
        PostMessage(WM_CLOSE);
}

void CColorPopup::OnClose()
{
    DestroyWindow();
}

void CColorPopup::OnDestroy()
{
    // Another popup may have taken this place since, and its entry must stay.
    if (m_pActivePopupMenu == this)
        m_pActivePopupMenu = nullptr;
    // The menu's own end comes first, while its bar still has its window: only then does the
    // button that opened it hear that it is gone.
    CZUVIPopupMenu::OnDestroy();
    m_wndColorBar.DestroyWindow();
}
