/*
 * Implements the undo drop-down as a palette with one text row per action and a label below it.
 * Highlighting a row stores its position plus one as the action number, which in turn decides the
 * label's text and which rows are painted as selected. That number is -1 when the popup opens and
 * when the button itself is clicked, so the command handler can tell a plain click from a choice
 * in the list. Changing the list discards the palette icons and the measured row size, and the
 * size is worked out again when the popup is next shown.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonUndoButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonUndoLabel, CZUVIRibbonButton)
IMPLEMENT_DYNCREATE(CZUVIRibbonUndoButton, CZUVIRibbonPaletteButton)

namespace ribbon_undo_button
{
constexpr UINT RowFormat = DT_SINGLELINE | DT_VCENTER;
constexpr int TextInset = 5;

// Null selects the resource string, while an empty string counts as given and is kept.
CString LoadText(LPCTSTR lpszGiven, UINT nDefaultId)
{
    CString text;
    if (lpszGiven != nullptr)
        text = lpszGiven;
    else
        text.LoadString(nDefaultId);
    return text;
}
}  // namespace ribbon_undo_button

using namespace ribbon_undo_button;

// ---------------------------------------------------------------------------------------------
// The label

CZUVIRibbonUndoLabel::CZUVIRibbonUndoLabel()
{
    SetMargins(CSize(0, 0));
}

CZUVIRibbonUndoLabel::CZUVIRibbonUndoLabel(LPCTSTR lpszText) : CZUVIRibbonButton(0, lpszText)
{
    SetMargins(CSize(0, 0));
}

void CZUVIRibbonUndoLabel::OnDraw(CDC* pDC)
{
    CRect rectText = m_rect;
    rectText.DeflateRect(TextInset, 0);
    DrawMenuItemText(pDC, m_strText, rectText, RowFormat);
}

// ---------------------------------------------------------------------------------------------
// The button

CZUVIRibbonUndoButton::CZUVIRibbonUndoButton()
    : m_strCancel(LoadText(nullptr, IDS_ZUVI_RIBBON_UNDO_CANCEL)),
      m_strUndoOne(LoadText(nullptr, IDS_ZUVI_RIBBON_UNDO_ONE)),
      m_strUndoFmt(LoadText(nullptr, IDS_ZUVI_RIBBON_UNDO_FORMAT))
{
    CommonUndoInit();
}

CZUVIRibbonUndoButton::CZUVIRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                             LPCTSTR lpszCancel, LPCTSTR lpszUndoOne, LPCTSTR lpszUndoFormat)
    : CZUVIRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(0, 0), 0, FALSE),
      m_strCancel(LoadText(lpszCancel, IDS_ZUVI_RIBBON_UNDO_CANCEL)),
      m_strUndoOne(LoadText(lpszUndoOne, IDS_ZUVI_RIBBON_UNDO_ONE)),
      m_strUndoFmt(LoadText(lpszUndoFormat, IDS_ZUVI_RIBBON_UNDO_FORMAT))
{
    CommonUndoInit();
}

void CZUVIRibbonUndoButton::CommonUndoInit()
{
    SetButtonMode(TRUE);
    SetMenuIconsInRow(1);
    // The command part undoes one step; the menu part drops the list.
    m_bIsDefaultCommand = TRUE;
    // The label becomes a sub-item of the palette. OnShowPopupMenu expects it to be the last one
    // when it resets the text.
    AddSubItem(new CZUVIRibbonUndoLabel(m_strCancel));
}

void CZUVIRibbonUndoButton::AddUndoAction(LPCTSTR lpszLabel)
{
    // A null label still takes a row, so the row indexes keep matching the order of the calls.
    m_arLabels.push_back(lpszLabel != nullptr ? lpszLabel : _T(""));
    m_nIcons = int(m_arLabels.size());
    // A zero size marks the measurement as stale, and OnShowPopupMenu then measures again. The
    // existing icons belong to the old list and are dropped with it.
    m_sizeMaxText = CSize(0, 0);
    RemoveIcons();
}

void CZUVIRibbonUndoButton::CleanUpUndoList()
{
    m_arLabels.clear();
    m_nIcons = 0;
    m_sizeMaxText = CSize(0, 0);
    RemoveIcons();
}

void CZUVIRibbonUndoButton::SetActionNumber(int nActionNumber)
{
    // The popup may be driven by a copy of the button, so the number is also written to the
    // original, where the application can read it.
    m_nActionNumber = nActionNumber;
    if (auto* pOriginal = DYNAMIC_DOWNCAST(CZUVIRibbonUndoButton, GetOriginal()))
        pOriginal->m_nActionNumber = nActionNumber;
}

CString CZUVIRibbonUndoButton::GetLabelText(int nCount) const
{
    // With the count at -1 or 0 the cancel text is returned, 1 has its own wording, and from 2 up
    // the number is put into the format string, which must therefore hold one integer placeholder.
    if (nCount < 1)
        return m_strCancel;
    if (nCount == 1)
        return m_strUndoOne;
    CString text;
    text.Format(m_strUndoFmt, nCount);
    return text;
}

void CZUVIRibbonUndoButton::SetListMode(BOOL, int)
{
    // Ignores both arguments and keeps list mode off, whatever the caller asks for.
    CZUVIRibbonPaletteButton::SetListMode(FALSE);
}

void CZUVIRibbonUndoButton::MeasureActions()
{
    // Measures in the parent window's own font so that the rows fit what is drawn there. Without a
    // parent, or when it reports no font, the library's regular font is used.
    CWnd* pParent = GetParentWnd();
    CClientDC dc(pParent);
    HFONT hFont = pParent != nullptr ? reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT)) : nullptr;
    CZUVIObjectSelector font(dc, hFont != nullptr ? static_cast<HGDIOBJ>(hFont)
                                                  : ZUVIGlobalData.regularFont.GetSafeHandle());
    CSize sizeMax(0, 0);
    for (const CString& label : m_arLabels)
    {
        const CSize size = dc.GetTextExtent(label);
        sizeMax.cx = std::max(sizeMax.cx, size.cx);
        sizeMax.cy = std::max(sizeMax.cy, size.cy);
    }
    // The label's texts can widen the rows but not raise them: the row height comes from the
    // action texts alone.
    for (const CString* pText : {&m_strCancel, &m_strUndoOne, &m_strUndoFmt})
        sizeMax.cx = std::max(sizeMax.cx, dc.GetTextExtent(*pText).cx);
    // Matches the inset that OnDrawPaletteIcon takes off both sides of a row.
    sizeMax.cx += 2 * TextInset;
    m_sizeMaxText = sizeMax;
}

void CZUVIRibbonUndoButton::OnShowPopupMenu()
{
    m_bSmallIcons = FALSE;
    if (m_sizeMaxText.cx == 0 && m_sizeMaxText.cy == 0)
        MeasureActions();
    // The count and the label are reset before the base class opens the popup, so a choice left
    // from the last time does not show.
    SetActionNumber(-1);
    if (CZUVIRibbonUndoLabel* pLabel =
            DYNAMIC_DOWNCAST(CZUVIRibbonUndoLabel, m_subItems.empty() ? nullptr : m_subItems.back()))
        pLabel->SetText(m_strCancel);
    CZUVIRibbonPaletteButton::OnShowPopupMenu();
}

CZUVIRibbonUndoLabel* CZUVIRibbonUndoButton::FindPopupLabel() const
{
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, GetPopupMenu());
    CZUVIRibbonPanel* pPanel = pMenu != nullptr ? pMenu->GetRibbonMenuBar().GetPanel() : nullptr;
    if (pPanel == nullptr)
        return nullptr;
    // Looks through the elements of the open popup's panel, since the label to update is the one
    // on screen.
    for (int i = 0; i < pPanel->GetCount(); i++)
    {
        if (auto* pLabel = DYNAMIC_DOWNCAST(CZUVIRibbonUndoLabel, pPanel->GetElement(i)))
            return pLabel;
    }
    return nullptr;
}

LRESULT CZUVIRibbonUndoButton::NotifyHighlightListItem(int nIndex)
{
    if (IsDisabled())
        return 0;
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, GetPopupMenu());
    if (pMenu != nullptr && pMenu->GetSafeHwnd() != nullptr)
    {
        // Rows count from zero: hovering row 2 selects the three actions 0, 1 and 2.
        SetActionNumber(nIndex + 1);
        if (CZUVIRibbonUndoLabel* pLabel = FindPopupLabel())
        {
            pLabel->SetText(GetLabelText(m_nActionNumber));
            pLabel->Redraw();
        }
        // The whole menu bar is repainted because one mouse move can change the look of many rows.
        pMenu->GetRibbonMenuBar().RedrawWindow();
    }
    return CZUVIRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

void CZUVIRibbonUndoButton::OnClick(CPoint point)
{
    // Must come before the base call, which may run the command, so that the handler does not read
    // an old count.
    SetActionNumber(-1);
    CZUVIRibbonPaletteButton::OnClick(point);
}

BOOL CZUVIRibbonUndoButton::OnClickPaletteSubItem(CZUVIRibbonButton* pButton, CZUVIRibbonPanelMenuBar*)
{
    if (DYNAMIC_DOWNCAST(CZUVIRibbonUndoLabel, pButton) == nullptr)
        return FALSE;
    // A click on the label closes the popup and is reported as handled. For other elements FALSE
    // leaves the click to the caller.
    ClosePopupMenu();
    return TRUE;
}

void CZUVIRibbonUndoButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CZUVIRibbonPaletteIcon* pIcon,
                                              COLORREF clrText)
{
    if (pIcon == nullptr || nIconIndex < 0 || nIconIndex >= int(m_arLabels.size()))
        return;
    const BOOL bChecked = pIcon->IsChecked();
    const BOOL bPressed = pIcon->IsPressed();
    const BOOL bHot = pIcon->IsHighlighted();
    // The icon's own states are replaced while it is painted, so that the theme draws a run of
    // selected rows: with an action number of 3, rows 0 to 2 look highlighted. The real states are
    // put back at the end, and a return added in between would lose them.
    pIcon->SetChecked(FALSE);
    pIcon->SetPressed(FALSE);
    pIcon->SetHighlighted(nIconIndex < m_nActionNumber);
    const COLORREF clrFill = pIcon->OnFillBackground(pDC);
    // When the caller gives no text colour, a selected row takes the one returned by the
    // background fill.
    if (clrText == COLORREF(-1) && pIcon->IsHighlighted())
        clrText = clrFill;
    CRect rectText = rectIcon;
    rectText.DeflateRect(TextInset, 0);
    {
        CZUVITextColorSelector color(*pDC, clrText);
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        pDC->DrawText(m_arLabels[nIconIndex], rectText, RowFormat);
    }
    pIcon->OnDrawBorder(pDC);
    pIcon->SetChecked(bChecked);
    pIcon->SetPressed(bPressed);
    pIcon->SetHighlighted(bHot);
}

void CZUVIRibbonUndoButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonPaletteButton::CopyFrom(src);
    auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonUndoButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    m_nActionNumber = pSrc->m_nActionNumber;
    m_arLabels = pSrc->m_arLabels;
    m_nIcons = pSrc->m_nIcons;
    m_sizeMaxText = pSrc->m_sizeMaxText;
    m_strCancel = pSrc->m_strCancel;
    m_strUndoOne = pSrc->m_strUndoOne;
    m_strUndoFmt = pSrc->m_strUndoFmt;
    // The icons are rebuilt last, once the list, the count and the row size have been copied.
    RemoveIcons();
    CreateIcons();
}
