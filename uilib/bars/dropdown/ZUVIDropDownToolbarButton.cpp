/*
 * Implements a button that runs a default command on a short click and opens a palette when held.
 * OnClick starts a timer on the parent bar's window; if OnClickUp comes first the timer is stopped
 * and the bar runs the command, otherwise the timer calls OnClick again, which opens the popup
 * frame. A choice in the popup comes back through SetDefaultCommand, which finds the matching
 * image in the palette, and CalcSize and OnDraw use that image in place of the button's own. The
 * button and its open frame point at each other, so whichever goes first must clear the other's
 * pointer.
 */
#include "uilib/bars/dropdown/ZUVIDropDownToolbarButton.h"

#include "uilib/bars/dropdown/ZUVIDropDownFrame.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

IMPLEMENT_SERIAL(CZUVIDropDownToolbarButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

UINT CZUVIDropDownToolbarButton::s_uiShowBarDelay = 500;
// The timer callback receives no button, so it finds its target here. OnClick stops the previous
// holder's timer before setting a new one, which keeps it to one waiting button at a time.
CZUVIDropDownToolbarButton* CZUVIDropDownToolbarButton::s_pButtonWithTimer = nullptr;

namespace drop_down_toolbar_button
{
// Customize-menu commands that change a button's image, text or appearance.
constexpr UINT AppearanceCommands[] = {16911, 16913, 16914, 16915, 16916};

// Finds a palette by resource ID among the listed toolbars, skipping bars without a live window.
// Returns null when none matches.
CZUVIDropDownToolBar* FindSourceBar(UINT uiResId)
{
    for (CZUVIToolBar* pBar : CZUVIToolBar::GetToolbarList())
    {
        auto* pDropDownBar = DYNAMIC_DOWNCAST(CZUVIDropDownToolBar, pBar);
        if (pDropDownBar != nullptr && ::IsWindow(pDropDownBar->GetSafeHwnd()) &&
            pDropDownBar->GetResourceID() == uiResId)
            return pDropDownBar;
    }
    return nullptr;
}
}  // namespace drop_down_toolbar_button

CZUVIDropDownToolbarButton::CZUVIDropDownToolbarButton()
{
    m_bLocked = TRUE;
}

CZUVIDropDownToolbarButton::CZUVIDropDownToolbarButton(LPCTSTR lpszName, CZUVIDropDownToolBar* pToolBar)
    : m_pToolBar(pToolBar), m_strName(lpszName == nullptr ? L"" : lpszName)
{
    m_bLocked = TRUE;
}

CZUVIDropDownToolbarButton::~CZUVIDropDownToolbarButton()
{
    // Both the timer callback and the open frame hold a raw pointer to this button, so both are
    // cleared before the object is gone.
    KillShowTimer();
    if (m_pPopupMenu != nullptr)
        m_pPopupMenu->SetParentButton(nullptr);
}

// --- archive and copy ---

void CZUVIDropDownToolbarButton::Serialize(CArchive& ar)
{
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // The palette is stored by resource ID, with 0 for none, since a pointer means nothing in
        // the next session. The reading branch must keep the same order of fields.
        ar << UINT(m_pToolBar != nullptr ? m_pToolBar->GetResourceID() : 0);
        ar << m_strName;
        ar << m_iSelectedImage;
        return;
    }
    UINT uiResId = 0;
    ar >> uiResId;
    ar >> m_strName;
    ar >> m_iSelectedImage;
    // A palette that no longer exists leaves a button that still runs its stored command.
    m_pToolBar = drop_down_toolbar_button::FindSourceBar(uiResId);
    // Looks the command up again in the palette as it is now, which replaces the image index just
    // read from the archive.
    if (m_pToolBar != nullptr)
        SetDefaultCommand(m_nID);
}

void CZUVIDropDownToolbarButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIDropDownToolbarButton, const_cast<CZUVIToolbarButton*>(&src));
    if (pSrc == nullptr)
        return;
    // The copy refers to the same palette object; an open popup and a running timer stay with the
    // source button.
    m_pToolBar = pSrc->m_pToolBar;
    m_strName = pSrc->m_strName;
    m_iSelectedImage = pSrc->m_iSelectedImage;
    m_bDragFromCollection = FALSE;
}

// --- default command ---

void CZUVIDropDownToolbarButton::SetDefaultCommand(UINT uiCmd)
{
    // The command is stored even when the palette is missing or does not contain it; the image
    // index is then left at 0.
    m_nID = uiCmd;
    m_iSelectedImage = 0;
    if (m_pToolBar == nullptr)
        return;
    // Counts the image slots passed so far, which differ from button indexes because separators
    // take no slot. In a palette of button, separator, button, the last one has index 2 but image
    // 1. A button with a user image still takes a slot.
    int nImage = 0;
    for (int i = 0; i < m_pToolBar->GetButtonCount(); i++)
    {
        const CZUVIToolbarButton* pButton = m_pToolBar->GetButton(i);
        if (pButton == nullptr || pButton->IsSeparator())
            continue;
        if (pButton->m_nID == uiCmd)
        {
            m_strDefaultText = pButton->m_strText;
            m_bDefaultUserImage = pButton->m_bUserButton;
            // The palette's own image strip follows its buttons.
            m_iSelectedImage = m_bDefaultUserImage ? pButton->GetActiveImage() : nImage;
            return;
        }
        nImage++;
    }
}

// --- press and hold ---

void CALLBACK CZUVIDropDownToolbarButton::OnShowTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // The timer is still marked as running here, so OnClick takes its second path and opens or
    // closes the palette.
    if (s_pButtonWithTimer != nullptr)
        s_pButtonWithTimer->OnClick(nullptr, FALSE);
}

void CZUVIDropDownToolbarButton::KillShowTimer()
{
    if (m_uiTimer != 0)
    {
        // A window timer must be killed with the window it was set on, so this has to run while
        // m_pWndParent is still that window.
        HWND hWndBar = m_pWndParent != nullptr ? m_pWndParent->GetSafeHwnd() : nullptr;
        ::KillTimer(::IsWindow(hWndBar) ? hWndBar : nullptr, m_uiTimer);
        m_uiTimer = 0;
    }
    if (s_pButtonWithTimer == this)
        s_pButtonWithTimer = nullptr;
}

void CZUVIDropDownToolbarButton::CloseDropDown(BOOL bNotify)
{
    // The member is cleared before the window is destroyed, so code that runs during the
    // destruction already sees the palette as closed.
    CZUVIDropDownFrame* pFrame = m_pPopupMenu;
    m_pPopupMenu = nullptr;
    if (pFrame == nullptr)
        return;
    pFrame->SetNotifyButton(bNotify);
    // Without its parent pointer the frame cannot call back into this button while it closes.
    if (!bNotify)
        pFrame->SetParentButton(nullptr);
    if (::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->DestroyWindow();
}

void CZUVIDropDownToolbarButton::RepaintButton()
{
    if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()))
    {
        m_pWndParent->InvalidateRect(&m_rect);
        m_pWndParent->UpdateWindow();
    }
}

BOOL CZUVIDropDownToolbarButton::OnClick(CWnd* pWnd, BOOL)
{
    // The first call only starts the hold timer. A call while the timer runs, from the callback or
    // from DropDownNow, does the actual opening or closing.
    if (m_uiTimer == 0)
    {
        HWND hWndBar = m_pWndParent != nullptr ? m_pWndParent->GetSafeHwnd() : nullptr;
        if (!::IsWindow(hWndBar))
            return FALSE;
        KillShowTimer();
        // Another button may still be waiting; its timer must stop before s_pButtonWithTimer is
        // pointed at this one.
        if (s_pButtonWithTimer != nullptr)
            s_pButtonWithTimer->KillShowTimer();
        m_uiTimer = ::SetTimer(hWndBar, ShowTimerId, s_uiShowBarDelay, &OnShowTimer);
        if (m_uiTimer == 0)
            return FALSE;
        s_pButtonWithTimer = this;
        return TRUE;
    }

    KillShowTimer();
    if (m_pPopupMenu != nullptr)
        CloseDropDown(FALSE);
    else
    {
        // Inside a popup menu, outside customize mode, a call that passes a window does not open
        // the palette. The timer passes null, so holding the button still opens it there, with the
        // parent bar as the popup's parent.
        const BOOL bInMenu = m_pWndParent != nullptr && m_pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar));
        if (!(bInMenu && !CZUVIToolBar::IsCustomizeMode() && pWnd != nullptr))
            ShowDropDown(pWnd != nullptr ? pWnd : m_pWndParent);
    }
    RepaintButton();
    return TRUE;
}

BOOL CZUVIDropDownToolbarButton::OnClickUp()
{
    if (m_uiTimer != 0)
    {
        // Released before the delay: the bar runs the default command.
        KillShowTimer();
        return FALSE;
    }
    // The delay has run out, so this release is not a short click: an open palette is closed and
    // TRUE is returned.
    if (m_pPopupMenu != nullptr)
        CloseDropDown(FALSE);
    return TRUE;
}

BOOL CZUVIDropDownToolbarButton::DropDownNow(CWnd* pWnd)
{
    // Skips the delay by calling OnClick twice: the first call starts the timer, the second finds
    // it running and acts at once. With the timer already running one call is enough. A palette
    // that is already open gets closed instead.
    if (m_uiTimer == 0 && !OnClick(pWnd, FALSE))
        return FALSE;
    return OnClick(pWnd, FALSE);
}

void CZUVIDropDownToolbarButton::OnChangeParent(CWnd* pWndParent)
{
    // Must come before the base call, while m_pWndParent still names the window that owns the
    // timer.
    if (pWndParent != m_pWndParent)
        KillShowTimer();
    CZUVIToolbarButton::OnChangeParent(pWndParent);
}

BOOL CZUVIDropDownToolbarButton::ShowDropDown(CWnd* pWnd)
{
    if (m_pToolBar == nullptr || m_pPopupMenu != nullptr || pWnd == nullptr || m_pWndParent == nullptr ||
        !::IsWindow(m_pWndParent->GetSafeHwnd()))
        return FALSE;
    // In a mirrored window client x grows to the left, so the right edge of m_rect is the one seen
    // on the left. For a button at 10,0 to 40,22 on a horizontal bar the popup starts at 9,22, or
    // at 41,22 when mirrored. On a vertical bar it starts beside the button, at 41,0 or 9,0.
    const BOOL bRtl = (m_pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    auto* pParentBar = DYNAMIC_DOWNCAST(CZUVIBaseToolBar, m_pWndParent);
    const BOOL bHorz = pParentBar == nullptr || pParentBar->IsHorizontal();
    CPoint point;
    if (bHorz)
        point = bRtl ? CPoint(m_rect.right + 1, m_rect.bottom) : CPoint(m_rect.left - 1, m_rect.bottom);
    else
        point = bRtl ? CPoint(m_rect.left - 1, m_rect.top) : CPoint(m_rect.right + 1, m_rect.top);
    m_pWndParent->ClientToScreen(&point);

    auto* pFrame = new CZUVIDropDownFrame;
    pFrame->SetParentButton(this);
    m_pPopupMenu = pFrame;
    // A frame whose window cannot be made has deleted itself.
    if (!pFrame->Create(pWnd, point.x, point.y, m_pToolBar))
    {
        // The pointer was set before Create and now refers to a deleted frame, so it must be
        // dropped without being used.
        m_pPopupMenu = nullptr;
        return FALSE;
    }
    return TRUE;
}

void CZUVIDropDownToolbarButton::OnDropDownFrameClosed()
{
    // Only the button's own state is reset; the frame is already closing and must not be destroyed
    // again from here.
    m_pPopupMenu = nullptr;
    m_nStyle &= ~StatePressed;
}

// --- measuring and painting ---

int CZUVIDropDownToolbarButton::ArrowWidth() const
{
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    // A glyph 9 wide takes 11 with large icons and 5 with small ones, where it is drawn at half
    // size.
    return CZUVIToolBar::IsLargeIcons() ? sizeGlyph.cx + 2 : sizeGlyph.cx / 2 + 1;
}

SIZE CZUVIDropDownToolbarButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // A button without a command adopts the first palette button's, so there is an image to
    // measure.
    if (m_nID == 0 && m_pToolBar != nullptr && m_pToolBar->GetButtonCount() > 0)
        SetDefaultCommand(m_pToolBar->GetButton(0)->m_nID);
    const int iSavedImage = m_iImage;
    // The base class measures m_iImage, so the default command's image stands in for it during the
    // call.
    m_iImage = m_iSelectedImage;
    CSize size = CZUVIToolbarButton::CalcSize(pDC, sizeDefault, bHorz);
    m_iImage = iSavedImage;
    // A size of zero width stays zero instead of growing to the width of the arrow.
    if (size.cx > 0)
        size.cx += ArrowWidth();
    return size;
}

void CZUVIDropDownToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons)
{
    // The image index only makes sense in its own strip: user images for a user button, else the
    // palette's locked images, else the strip the bar passed in.
    CZUVIToolBarImages* pDefaultImages = pImages;
    if (m_bDefaultUserImage)
        pDefaultImages = CZUVIToolBar::GetUserImageSet();
    else if (m_pToolBar != nullptr && m_pToolBar->GetLockedImages().GetCount() > 0)
        pDefaultImages = &m_pToolBar->GetLockedImages();

    // The base class draws from these members, so they are swapped for the default command's image
    // and must all be put back before returning.
    const int iSavedImage = m_iImage;
    const int iSavedUserImage = m_iUserImage;
    const BOOL bSavedUser = m_bUserButton;
    m_bUserButton = m_bDefaultUserImage;
    m_iImage = m_iUserImage = m_iSelectedImage;
    CRect rectImage = rect;
    const int nArrow = ArrowWidth();
    rectImage.right -= nArrow;
    // Painted over the full rectangle so the highlight also covers the arrow; the base class then
    // draws into the narrower image area with filling turned off.
    FillAndFrame(pDC, rect, bHighlight, FALSE);
    const BOOL bSavedNoFill = m_bNoFill;
    m_bNoFill = TRUE;
    // The bar prepared its own strip for drawing; another strip needs a drawing session of its own.
    CZUVIImageDrawState drawState;
    const BOOL bOwnSession =
        pDefaultImages != nullptr && pDefaultImages != pImages && pDefaultImages->PrepareDrawImage(drawState);
    CZUVIToolbarButton::OnDraw(pDC, rectImage, pDefaultImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                               bGrayDisabledButtons);
    if (bOwnSession)
        pDefaultImages->EndDrawImage(drawState);
    m_bNoFill = bSavedNoFill;
    m_bUserButton = bSavedUser;
    m_iImage = iSavedImage;
    m_iUserImage = iSavedUserImage;

    CRect rectArrow = rect;
    // A square in the bottom right corner, one pixel larger than the arrow width. With a width of
    // 5 and a button ending at 40,22 it starts at 34,16.
    rectArrow.left = rectArrow.right - nArrow - 1;
    rectArrow.top = rectArrow.bottom - nArrow - 1;
    const BOOL bDisabled = (m_nStyle & StateDisabled) != 0;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    if (!CZUVIToolBar::IsLargeIcons())
        sizeGlyph = CSize(sizeGlyph.cx / 2, sizeGlyph.cy / 2);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rectArrow,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain, sizeGlyph);
}

// --- menus and customization ---

BOOL CZUVIDropDownToolbarButton::CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const
{
    // With a palette the menu item becomes a submenu listing the palette's commands; without one
    // it is copied as a plain button.
    if (m_pToolBar == nullptr)
        return CZUVIToolbarButton::CopyToMenuButton(menuButton);
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == nullptr)
        return FALSE;
    for (int i = 0; i < m_pToolBar->GetButtonCount(); i++)
    {
        const CZUVIToolbarButton* pButton = m_pToolBar->GetButton(i);
        if (pButton->IsSeparator())
            ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
        else if (pButton->m_nID != 0 && pButton->m_nID != UINT(-1))
        {
            CString strText = pButton->m_strText;
            if (strText.IsEmpty())
            {
                const CString strCommand = LoadCommandName(pButton->m_nID);
                // Command strings hold the prompt, a line break and the short name. "Draws a
                // line\nLine" gives "Line", and a string with no break gives an empty text.
                const int nBreak = strCommand.Find(L'\n');
                strText = nBreak >= 0 ? strCommand.Mid(nBreak + 1) : CString();
            }
            ::AppendMenuW(hMenu, MF_STRING, pButton->m_nID, strText);
        }
    }
    menuButton.m_nID = 0;
    menuButton.m_strText = m_strName;
    menuButton.SetImage(-1);
    // The menu is only a carrier for the items and is destroyed right after they are loaded.
    menuButton.LoadFromMenu(hMenu);
    ::DestroyMenu(hMenu);
    return TRUE;
}

BOOL CZUVIDropDownToolbarButton::OnCustomizeMenu(CMenu* pMenu)
{
    if (pMenu == nullptr)
        return FALSE;
    for (UINT uiCmd : drop_down_toolbar_button::AppearanceCommands)
        pMenu->EnableMenuItem(uiCmd, MF_BYCOMMAND | MF_GRAYED);
    return TRUE;
}

int CZUVIDropDownToolbarButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    // The list shows the palette's name instead of the button text, which is restored after
    // drawing.
    const CString strSaved = m_strText;
    m_strText = m_strName;
    const int nWidth = CZUVIToolbarButton::DrawInCustomizeList(pDC, rect, bSelected);
    m_strText = strSaved;
    return nWidth;
}

BOOL CZUVIDropDownToolbarButton::OnBeforeDrop(CWnd* pTarget)
{
    // A dropped button shows the image of its default command, so text and user image settings of
    // its own are cleared first.
    m_strText.Empty();
    m_bText = FALSE;
    m_bUserButton = FALSE;
    return CZUVIToolbarButton::OnBeforeDrop(pTarget);
}
