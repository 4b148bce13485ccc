/*
 * Keeps a button's colour in step with its twins and colour bars of the same command, draws it as
 * a strip on the image, and hands the button's options to the popup it creates. SetColor is the
 * hub: it sets the button, then the map kept per command, and with bNotify also the twins and
 * bars. The constructor reads that map, so a button made later starts with the last colour. A
 * value of -1 means automatic and is turned into a real colour only when the strip is drawn.
 * Serialize stores the options but not the colour, which a loaded button takes from a twin.
 */
#include "uilib/controls/pickers/ZUVIColorMenuButton.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

// VERSIONABLE_SCHEMA makes MFC accept an archive with another schema number and leave the
// difference to Serialize, so a changed field order needs a new number and a check of it there.
IMPLEMENT_SERIAL(CZUVIColorMenuButton, CZUVIToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

std::map<UINT, COLORREF> CZUVIColorMenuButton::s_ColorsByID;

CZUVIColorMenuButton::CZUVIColorMenuButton(UINT uiCmdID, LPCTSTR lpszText)
{
    m_nID = uiCmdID;
    m_strText = lpszText != nullptr ? lpszText : L"";
    // A colour set for the command before this button existed is picked up here; a command without
    // an entry gives -1.
    m_Color = GetColorByCmdID(uiCmdID);
}

COLORREF CZUVIColorMenuButton::GetColorByCmdID(UINT uiCmdID)
{
    // Uses find because operator[] would insert an entry of 0, turning an unset command from
    // automatic into black.
    const auto found = s_ColorsByID.find(uiCmdID);
    return found != s_ColorsByID.end() ? found->second : COLORREF(-1);
}

void CZUVIColorMenuButton::SetColorByCmdID(UINT uiCmdID, COLORREF color)
{
    s_ColorsByID[uiCmdID] = color;
}

void CZUVIColorMenuButton::SetColorOfCommandButtons(UINT uiCmdID, COLORREF color, const CZUVIColorMenuButton* pExcept)
{
    CObList buttons;
    if (CZUVIToolBar::FindCommandButtons(uiCmdID, buttons) <= 0)
        return;
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIColorMenuButton, buttons.GetNext(pos));
        // FALSE stops the update from spreading further. With TRUE, two twins would call each
        // other without end, since each call excludes only its own sender. Buttons of other
        // classes come out of the cast as null and are skipped.
        if (pOther != nullptr && pOther != pExcept)
            pOther->SetColor(color, FALSE);
    }
}

void CZUVIColorMenuButton::SetColor(COLORREF clr, BOOL bNotify)
{
    m_Color = clr;
    // The map is written even without bNotify, so a button created later for this command gets the
    // same colour.
    SetColorByCmdID(m_nID, clr);
    // A button that is not yet on a bar with a window only stores the colour; otherwise just its
    // own rectangle is repainted.
    if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr)
        m_pWndParent->InvalidateRect(Rect());
    if (!bNotify)
        return;
    SetColorOfCommandButtons(m_nID, clr, this);
    // Colour bars are toolbars, not buttons, so they are looked up in the toolbar list and matched
    // by their command ID.
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        auto* pColorBar = DYNAMIC_DOWNCAST(CZUVIColorBar, pToolBar);
        if (pColorBar != nullptr && pColorBar->GetCommandID() == m_nID)
            pColorBar->SetColor(clr);
    }
}

void CZUVIColorMenuButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    m_bIsAutomaticButton = bEnable;
    m_strAutomaticButtonLabel = lpszLabel != nullptr ? lpszLabel : L"";
    // Kept even when bEnable is FALSE, because DrawColorBar falls back on it for a colour of -1
    // whether or not the automatic button is shown.
    m_colorAutomatic = colorAutomatic;
}

void CZUVIColorMenuButton::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    m_bIsOtherButton = bEnable;
    m_strOtherButtonLabel = lpszLabel != nullptr ? lpszLabel : L"";
    // The flag is stored inverted: the default bAltColorDlg of TRUE selects the library's dialog
    // in OpenColorDialog.
    m_bStdColorDlg = !bAltColorDlg;
}

void CZUVIColorMenuButton::EnableDocumentColors(LPCTSTR lpszLabel, BOOL bEnable)
{
    // The flag also decides whether CreatePopupMenuObject asks the frame window for the document's
    // colours.
    m_bIsDocumentColors = bEnable;
    m_strDocumentColorsLabel = lpszLabel != nullptr ? lpszLabel : L"";
}

BOOL CZUVIColorMenuButton::OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes)
{
    if (m_bStdColorDlg)
        return CZUVIColorBar::OpenStandardColorDialog(m_pWndParent, colorDefault, colorRes);
    CZUVIColorDialog dlg(colorDefault, 0, m_pWndParent);
    // On cancel colorRes keeps the value the caller gave it, so callers must test the result
    // before using it.
    if (dlg.DoModal() != IDOK)
        return FALSE;
    colorRes = dlg.GetColor();
    return TRUE;
}

void CZUVIColorMenuButton::OnCancelMode()
{
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_pPopupMenu);
    // The window test stands before the flag, so the menu bar is asked only while the popup still
    // has a window.
    if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()) && pPopup->GetMenuBar()->m_bModalDialog)
        return;
    CZUVIToolbarMenuButton::OnCancelMode();
}

void CZUVIColorMenuButton::OnChangeParent(CWnd* pWndParent)
{
    // The base class goes first so that the settings below have the last word. Text is switched on
    // for menus but not switched off again for a toolbar.
    CZUVIToolbarMenuButton::OnChangeParent(pWndParent);
    if (pWndParent != nullptr &&
        (pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) || pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar))))
        m_bText = TRUE;
    // Menu mode holds for popup menus only, not for the menu bar itself; ColorBarRect uses it to
    // keep the strip thin there.
    m_bMenuMode = pWndParent != nullptr && pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar));
    m_bDrawDownArrow = TRUE;
    m_pWndParent = pWndParent;
}

// The list shows the button as a menu button; hiding the command keeps the command manager from
// putting an image on it.
int CZUVIColorMenuButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    CRect rectItem = rect;
    rectItem.DeflateRect(1, 1);
    const UINT nID = m_nID;
    m_nID = 0;
    const int nWidth = CZUVIToolbarMenuButton::DrawInCustomizeList(pDC, rectItem, bSelected);
    // The ID must come back before returning, because the colour map and the twin search both work
    // by it.
    m_nID = nID;
    return nWidth;
}

void CZUVIColorMenuButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                  BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CZUVIToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
    // The strip is painted over the finished image, so without an image there is nothing to carry
    // it.
    if (!m_bImage || GetActiveImage() < 0 || pImages == nullptr)
        return;
    DrawColorBar(pDC, ColorBarRect(rect, pImages->GetImageSize()), bHighlight, bCustomizeMode);
}

CRect CZUVIColorMenuButton::ColorBarRect(const CRect& rect, CSize sizeImage) const
{
    CRect rectContent = rect;
    // The drop-down arrow's area is cut off first, so that the image is placed in the space left
    // beside it.
    if (!m_rectArrow.IsRectEmpty())
        rectContent.right = m_rectArrow.left;
    const CRect rectImage(PlaceImage(rectContent, sizeImage, m_bText ? GetTextSize().cx : 0), sizeImage);
    // The strip is 5 pixels high, or 10 with large icons outside popup menus. With an image whose
    // bottom is at 20, the thin strip covers 15 to 20 and then moves down one to 16 to 21, ending
    // just below the image.
    const int nHeight = CZUVIToolBar::IsLargeIcons() && !m_bMenuMode ? 10 : 5;
    CRect rectBar(rectImage.left, rectImage.bottom - nHeight, rectImage.right, rectImage.bottom);
    rectBar.OffsetRect(0, 1);
    return rectBar;
}

void CZUVIColorMenuButton::DrawColorBar(CDC* pDC, CRect rectBar, BOOL bHighlight, BOOL bCustomizeMode)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bDisabled = (m_nStyle & StateDisabled) != 0;
    // A raised image casts its shadow; its colour bar goes with it.
    if (bHighlight && !bCustomizeMode && pTheme->IsShadowHighlightedImage() && !ZUVIGlobalData.IsHighContrastMode() &&
        (m_nStyle & (StateChecked | StatePressed | StateDisabled)) == 0)
    {
        // The shadow stays at the original place while the strip moves up and left by one, which
        // leaves a one-pixel shadow along its right and lower edges.
        pDC->FillSolidRect(rectBar, ZUVIGlobalData.barShadowColor);
        rectBar.OffsetRect(-1, -1);
    }
    // The disabled state wins over any colour; after that -1 is replaced by the automatic colour.
    const COLORREF color = bDisabled                 ? ZUVIGlobalData.barShadowColor
                           : m_Color == COLORREF(-1) ? m_colorAutomatic
                                                     : m_Color;
    if (OnDrawPaletteIcon(pDC, rectBar, color, m_bIsAutomaticButton, TRUE, FALSE))
        return;
    // PALETTERGB makes a palette device match the colour to the selected logical palette.
    pDC->FillSolidRect(rectBar, PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
    pDC->Draw3dRect(rectBar, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barLightColor);
}

BOOL CZUVIColorMenuButton::OnDrawPaletteIcon(CDC*, CRect, COLORREF, BOOL, BOOL, BOOL)
{
    return FALSE;
}

CZUVIColorBar* CZUVIColorMenuButton::CreateColorBar(const CZUVIColorBar& templateBar)
{
    // Passes on the button's command ID, the key by which SetColor finds colour bars.
    return new CZUVIColorBar(templateBar, m_nID);
}

CZUVIPopupMenu* CZUVIColorMenuButton::CreatePopupMenuObject()
{
    // The application fills the list with the colours its current document uses.
    CList<COLORREF, COLORREF> lstDocColors;
    if (m_bIsDocumentColors && m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr)
    {
        // SendMessage returns only after the frame has handled the message, so the local list may
        // be passed by address and is filled before the popup is built from it.
        CFrameWnd* pFrame = m_pWndParent->GetTopLevelFrame();
        if (pFrame != nullptr)
            pFrame->SendMessage(ZUVITOOLBAR__GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&lstDocColors));
    }
    // An option that is off is passed as a null label, even if a label text is stored; the flags
    // themselves are not passed.
    auto* pPopup =
        new CColorPopup(m_Colors, m_Color, m_bIsAutomaticButton ? LPCTSTR(m_strAutomaticButtonLabel) : nullptr,
                        m_bIsOtherButton ? LPCTSTR(m_strOtherButtonLabel) : nullptr,
                        m_bIsDocumentColors ? LPCTSTR(m_strDocumentColorsLabel) : nullptr, lstDocColors, m_nColumns,
                        m_colorAutomatic, m_nID);
    CZUVIColorBar* pBar = pPopup->GetMenuBar();
    pBar->m_bStdColorDlg = m_bStdColorDlg;
    // A bar torn off the popup docks with the button's rows and columns.
    pBar->m_nHorzDockRows = m_nHorzDockRows;
    pBar->m_nVertDockColumns = m_nVertDockColumns;
    return pPopup;
}

void CZUVIColorMenuButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarMenuButton::CopyFrom(src);
    // The cast away from const only satisfies DYNAMIC_DOWNCAST; the source is not changed. A
    // source of another class gives just the base part.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIColorMenuButton, const_cast<CZUVIToolbarButton*>(&src));
    if (pSrc == nullptr)
        return;
    m_Color = pSrc->m_Color;
    // Copying a button therefore also replaces the colour remembered for the command.
    SetColorByCmdID(m_nID, m_Color);
    m_Colors.Copy(pSrc->m_Colors);
    m_bIsAutomaticButton = pSrc->m_bIsAutomaticButton;
    m_colorAutomatic = pSrc->m_colorAutomatic;
    m_bIsOtherButton = pSrc->m_bIsOtherButton;
    m_bIsDocumentColors = pSrc->m_bIsDocumentColors;
    m_strAutomaticButtonLabel = pSrc->m_strAutomaticButtonLabel;
    m_strOtherButtonLabel = pSrc->m_strOtherButtonLabel;
    m_strDocumentColorsLabel = pSrc->m_strDocumentColorsLabel;
    m_nColumns = pSrc->m_nColumns;
    m_nVertDockColumns = pSrc->m_nVertDockColumns;
    m_nHorzDockRows = pSrc->m_nHorzDockRows;
    m_bStdColorDlg = pSrc->m_bStdColorDlg;
}

void CZUVIColorMenuButton::Serialize(CArchive& ar)
{
    // Storing and loading must go through the fields in the same order, starting with the base
    // class part.
    CZUVIToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // Written as int because INT_PTR differs in size between 32-bit and 64-bit builds.
        ar << int(m_Colors.GetSize());
        for (INT_PTR i = 0; i < m_Colors.GetSize(); ++i)
            ar << DWORD(m_Colors[i]);
        ar << m_nColumns << m_nVertDockColumns << m_nHorzDockRows << m_bIsAutomaticButton << m_bIsOtherButton
           << m_bIsDocumentColors << m_strAutomaticButtonLabel << m_strOtherButtonLabel << m_strDocumentColorsLabel
           << DWORD(m_colorAutomatic) << m_bStdColorDlg;
        return;
    }
    // The counts reach the popup's colour bar, which refuses what its own archive would.
    int nColors = 0;
    ar >> nColors;
    // The count is checked before it is used to size the array and run the loop.
    CZUVIColorBar::CheckArchivedCounts(nColors, 0, 0, 0);
    CArray<COLORREF, COLORREF> colors;
    colors.SetSize(nColors);
    for (int i = 0; i < nColors; ++i)
    {
        DWORD color = 0;
        ar >> color;
        colors[i] = color;
    }
    int nColumns = 0, nVertDockColumns = 0, nHorzDockRows = 0;
    ar >> nColumns >> nVertDockColumns >> nHorzDockRows;
    // Now all counts are known and are checked together. Rows come before columns in this call,
    // the reverse of the archive's order. The list and the counts move into the members only
    // afterwards.
    CZUVIColorBar::CheckArchivedCounts(nColors, nColumns, nHorzDockRows, nVertDockColumns);
    m_Colors.Copy(colors);
    m_nColumns = nColumns;
    m_nVertDockColumns = nVertDockColumns;
    m_nHorzDockRows = nHorzDockRows;
    DWORD colorAutomatic = 0;
    ar >> m_bIsAutomaticButton >> m_bIsOtherButton >> m_bIsDocumentColors >> m_strAutomaticButtonLabel >>
        m_strOtherButtonLabel >> m_strDocumentColorsLabel >> colorAutomatic >> m_bStdColorDlg;
    m_colorAutomatic = colorAutomatic;
    TakeColorOfCommandButtons();
}

// The colour is not archived: a loaded button shows the colour of a twin of its command.
void CZUVIColorMenuButton::TakeColorOfCommandButtons()
{
    CObList buttons;
    if (CZUVIToolBar::FindCommandButtons(m_nID, buttons) <= 0)
        return;
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIColorMenuButton, buttons.GetNext(pos));
        // Twins that are still automatic are passed over and the first one with a real colour
        // wins; if there is none, m_Color stays as it was.
        if (pOther != nullptr && pOther != this && pOther->m_Color != COLORREF(-1))
        {
            // Set directly instead of through SetColor, so loading neither rewrites the map nor
            // notifies the twins.
            m_Color = pOther->m_Color;
            return;
        }
    }
}
