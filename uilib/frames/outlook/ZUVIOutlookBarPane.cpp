/*
 * Shows a page of large buttons in one column that scrolls vertically, with an arrow button at
 * each end when there is more that way. AdjustLayout places the buttons from m_nScrollOffset and
 * lets PlaceScrollButtons work out m_bMoreBelow. The scroll methods change the offset and
 * m_nFirstShown together and then lay out again, so button rectangles are current after each step.
 * Arrow clicks are caught in PreTranslateMessage and repeated by a timer, while a click on a page
 * button is tracked with m_nPressed and posted to the owner as a command.
 */
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"

#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstdlib>
#include <commctrl.h>

IMPLEMENT_SERIAL(CZUVIOutlookBarPane, CZUVIToolBar, 1)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarPane, CZUVIToolBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
// Marks the pixels to leave out in images made from icons without alpha.
constexpr COLORREF kTransparent = RGB(255, 0, 255);
// One timer for each direction, so OnTimer knows from the id which way to go and each end of the
// page can stop its own.
constexpr UINT_PTR kTimerUp = 1;
constexpr UINT_PTR kTimerDown = 2;
constexpr UINT kRepeatMs = 200;
}  // namespace

int CZUVIOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    // PlaceScrollButtons adds the same 6 to the glyph size when it positions the buttons, so both
    // must change together. They are created without WS_VISIBLE and stay hidden until that method
    // shows them.
    const CRect rect(0, 0, sizeGlyph.cx + 6, sizeGlyph.cy + 6);
    if (!m_btnUp.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rect, this, UINT(-1)) ||
        !m_btnDown.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rect, this, UINT(-1)))
        return -1;
    m_btnUp.SetStdImage(CZUVIMenuGlyphSet::ArrowUpLarge);
    m_btnDown.SetStdImage(CZUVIMenuGlyphSet::ArrowDownLarge);
    EnablePanGesture();
    return 0;
}

// --- images ---

CZUVIToolBarImages& CZUVIOutlookBarPane::SharedImages()
{
    // One image list for the whole process, built at the first call.
    static CZUVIToolBarImages s_images;
    return s_images;
}

void CZUVIOutlookBarPane::UseOwnImages(BOOL bUse)
{
    // Buttons refer to their images by index, and an index would mean another picture in the other
    // list. Once the page has a button, the call changes nothing.
    if (GetButtonCount() == 0)
        m_bOwnImages = bUse;
}

CZUVIOutlookButton* CZUVIOutlookBarPane::OutlookButton(int nButton) const
{
    return DYNAMIC_DOWNCAST(CZUVIOutlookButton, GetButton(nButton));
}

BOOL CZUVIOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt, BOOL bAlphaBlend)
{
    // Without an icon, or when the icon cannot be added, the index is -1 and the button gets its
    // label alone.
    const int nImage = hIcon != nullptr ? AddIconImage(hIcon, bAlphaBlend) : -1;
    return InsertOutlookButton(nImage, lpszLabel, iIdCommand, iInsertAt);
}

BOOL CZUVIOutlookBarPane::InsertOutlookButton(int nImage, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt)
{
    auto* pButton = new CZUVIOutlookButton(iIdCommand, 0);
    pButton->m_strText = lpszLabel;
    pButton->m_bText = TRUE;
    if (nImage >= 0)
        pButton->SetImage(nImage);
    // A negative answer means that the bar did not take the button, so it is still ours to delete.
    if (InsertButton(pButton, iInsertAt) < 0)
    {
        delete pButton;
        return FALSE;
    }
    AdjustLayout();
    return TRUE;
}

// Without alpha the icon is drawn on the transparent colour; the first image fixes the image size.
int CZUVIOutlookBarPane::AddIconImage(HICON hIcon, BOOL bAlpha)
{
    // GetIconInfo makes new bitmaps that the caller must delete. That is done below, before the
    // image list is touched, so no later return leaks them.
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info))
        return -1;
    BITMAP bm{};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    // An icon without a colour bitmap keeps two masks one above the other in hbmMask, so a 32 by
    // 64 mask means a 32 by 32 icon.
    const CSize sizeIcon(bm.bmWidth, info.hbmColor != nullptr ? bm.bmHeight : bm.bmHeight / 2);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    CZUVIToolBarImages& images = Images();
    if (images.GetCount() == 0)
        images.SetImageSize(sizeIcon);
    images.SetTransparentColor(kTransparent);
    if (bAlpha)
        return images.AddIcon(hIcon, TRUE);
    CClientDC screen(nullptr);
    CBitmap bitmap;
    // Made compatible with the screen, because a fresh memory DC would give a monochrome bitmap.
    if (!bitmap.CreateCompatibleBitmap(&screen, sizeIcon.cx, sizeIcon.cy))
        return -1;
    {
        // The inner block ends the drawing DC before AddImage receives the bitmap, since a bitmap
        // can be selected into just one DC at a time.
        CZUVIBitmapDC cell(HBITMAP(bitmap.GetSafeHandle()));
        if (!cell.IsValid())
            return -1;
        const RECT all{0, 0, sizeIcon.cx, sizeIcon.cy};
        ::SetBkColor(cell.Dc(), kTransparent);
        ::ExtTextOutW(cell.Dc(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
        ::DrawIconEx(cell.Dc(), 0, 0, hIcon, sizeIcon.cx, sizeIcon.cy, 0, nullptr, DI_NORMAL);
    }
    return images.AddImage(HBITMAP(bitmap.GetSafeHandle()));
}

int CZUVIOutlookBarPane::AddBitmapImage(HBITMAP hBitmap)
{
    BITMAP bm{};
    if (hBitmap == nullptr || ::GetObject(hBitmap, sizeof bm, &bm) == 0)
        return -1;
    CZUVIToolBarImages& images = Images();
    // An empty list takes its image size from the first bitmap, which then counts as a single
    // image.
    if (images.GetCount() == 0)
        images.SetImageSize(CSize(bm.bmWidth, std::abs(bm.bmHeight)));
    return images.AddImage(hBitmap);
}

void CZUVIOutlookBarPane::AdjustLayout()
{
    // Buttons may be added before the window exists; there is no client area to place them in
    // until then.
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    CSize sizeAvailable(client.Width() - 2, Images().GetImageSize().cy);
    if (AllowsExtraButtonSize())
        sizeAvailable += CZUVIVisualManager::GetCurrentManager()->GetButtonExtraSize();
    CClientDC dc(this);
    // Selected before the loop because CalcSize measures with this DC, and another font would give
    // other sizes.
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    // Scrolled-off buttons get places above the client area. With buttons 60 high and an offset of
    // 60, the first lies from -60 to 0 and the second starts at the top.
    int y = client.top - m_nScrollOffset;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        CSize size = pButton->CalcSize(&dc, sizeAvailable, FALSE);
        size.cx = std::min(int(size.cx), client.Width() - 1);
        // Centres the button: in a client 101 wide, one of 60 starts at (101 - 1 - 60) / 2 = 20.
        const int left = client.left + (client.Width() - 1 - size.cx) / 2;
        pButton->SetRect(CRect(left, y, left + size.cx, y + size.cy));
        y += size.cy;
    }
    PlaceScrollButtons(client, y);
    Invalidate();
}

// The scroll buttons show in the top and bottom right corners while there is more that way and the
// pane has room for them.
void CZUVIOutlookBarPane::PlaceScrollButtons(const CRect& client, int yEnd)
{
    if (m_btnUp.GetSafeHwnd() == nullptr)
        return;
    CSize g;
    CZUVIMenuGlyphSet::GetSize(&g);
    g += CSize(6, 6);
    const BOOL bRoom = client.Width() >= g.cx + 5 && client.Height() >= g.cy + 5;
    // Set even when there is no room for the arrows, because ScrollDown and ScrollBy depend on it
    // and the wheel must still work in a small pane.
    m_bMoreBelow = client.bottom < yEnd;
    if (m_nFirstShown >= 1 && bRoom)
        m_btnUp.SetWindowPos(nullptr, client.right - g.cx - 5, client.top + 5, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        m_btnUp.ShowWindow(SW_HIDE);
    if (m_bMoreBelow && bRoom)
        m_btnDown.SetWindowPos(&CWnd::wndTop, client.right - g.cx - 5, client.bottom - g.cy - 5, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        m_btnDown.ShowWindow(SW_HIDE);
    m_btnUp.RedrawWindow();
    m_btnDown.RedrawWindow();
}

int CZUVIOutlookBarPane::HitTestButton(CPoint point)
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (GetButton(i)->Rect().PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CZUVIOutlookBarPane::ScrollUp()
{
    // With either value used up, the page goes right to the top and the repeat ends.
    if (m_nScrollOffset <= 0 || m_nFirstShown <= 0)
    {
        ResetScroll();
        KillTimer(kTimerUp);
        AdjustLayout();
        return FALSE;
    }
    m_nScrollOffset -= GetButton(m_nFirstShown)->Rect().Height();
    // Wheel scrolling can leave an offset that is not a whole number of buttons. From an offset of
    // 10 with m_nFirstShown at 1, a button of 60 would give -50; reaching the first button sets
    // exactly 0.
    if (--m_nFirstShown == 0)
        m_nScrollOffset = 0;
    AdjustLayout();
    UpdateWindow();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::ScrollDown()
{
    // The index limit keeps at least the last button on the page and keeps GetButton in range
    // below.
    if (!m_bMoreBelow || m_nFirstShown + 1 >= GetButtonCount())
    {
        KillTimer(kTimerDown);
        return FALSE;
    }
    m_nScrollOffset += GetButton(m_nFirstShown)->Rect().Height();
    ++m_nFirstShown;
    AdjustLayout();
    // Paints at once, so each step of a page scroll is visible instead of being merged into the
    // last one.
    UpdateWindow();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::ScrollPageUp()
{
    // Counted before the first step, which changes m_nFirstShown and so the button being measured.
    // The result is TRUE once a single step succeeds, even if the page ends early.
    const int nSteps = StepsInPage();
    if (!ScrollUp())
        return FALSE;
    for (int i = 1; i < nSteps; ++i)
        if (!ScrollUp())
            break;
    return TRUE;
}

BOOL CZUVIOutlookBarPane::ScrollPageDown()
{
    const int nSteps = StepsInPage();
    if (!ScrollDown())
        return FALSE;
    for (int i = 1; i < nSteps; ++i)
        if (!ScrollDown())
            break;
    return TRUE;
}

int CZUVIOutlookBarPane::StepsInPage() const
{
    if (m_nFirstShown >= GetButtonCount())
        return 1;
    CRect client;
    GetClientRect(client);
    // Uses the first shown button as the measure: a client 250 high with buttons of 60 gives 4
    // steps. It is at least 1, and a button without height does not cause a division by zero.
    const int nButton = GetButton(m_nFirstShown)->Rect().Height();
    return nButton > 0 ? std::max(1, client.Height() / nButton) : 1;
}

void CZUVIOutlookBarPane::ScrollStep(BOOL bDown)
{
    if (m_bPageScrolling)
        bDown ? ScrollPageDown() : ScrollPageUp();
    else
        bDown ? ScrollDown() : ScrollUp();
}

BOOL CZUVIOutlookBarPane::PreTranslateMessage(MSG* pMsg)
{
    // The arrow buttons are windows of their own, so their clicks do not reach the pane's mouse
    // handlers. They are noted here on the way, and the message still goes on to the button.
    if (pMsg->message == WM_LBUTTONUP)
    {
        KillTimer(kTimerUp);
        KillTimer(kTimerDown);
    }
    else if (pMsg->message == WM_LBUTTONDOWN &&
             (pMsg->hwnd == m_btnUp.GetSafeHwnd() || pMsg->hwnd == m_btnDown.GetSafeHwnd()))
    {
        StartScrollRepeat(pMsg->hwnd == m_btnDown.GetSafeHwnd());
    }
    return CZUVIToolBar::PreTranslateMessage(pMsg);
}

void CZUVIOutlookBarPane::StartScrollRepeat(BOOL bDown)
{
    // Started before the first step, because a step that finds the end kills the timer. In the
    // opposite order, the timer would be started after that and tick once more for nothing.
    SetTimer(bDown ? kTimerDown : kTimerUp, kRepeatMs, nullptr);
    ScrollStep(bDown);
}

// Repeats while its button is still held and under the mouse.
void CZUVIOutlookBarPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerUp && nIDEvent != kTimerDown)
    {
        CZUVIToolBar::OnTimer(nIDEvent);
        return;
    }
    CZUVIButton& button = nIDEvent == kTimerDown ? m_btnDown : m_btnUp;
    CPoint point;
    ::GetCursorPos(&point);
    const BOOL bHeld = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 && ::WindowFromPoint(point) == button.GetSafeHwnd();
    // Also ends the repeat when PlaceScrollButtons has hidden the arrow because its end was
    // reached.
    if (!bHeld || !button.IsWindowVisible())
    {
        KillTimer(nIDEvent);
        return;
    }
    ScrollStep(nIDEvent == kTimerDown);
}

// A negative delta moves towards the end, a positive one towards the top. nExcess returns the part
// that could not be used, and the result is FALSE only if nothing moved and nothing was left over.
BOOL CZUVIOutlookBarPane::ScrollBy(int nDelta, int& nExcess)
{
    nExcess = 0;
    if (!m_bMoreBelow && nDelta < 0)
    {
        nExcess = nDelta;
        return TRUE;
    }
    // From an offset of 40, a delta of 100 gives -60: the page stops at 0 and 60 is returned as
    // excess.
    int nOffset = m_nScrollOffset - nDelta;
    if (nOffset < 0)
    {
        nExcess = -nOffset;
        nOffset = 0;
    }
    if (nOffset == m_nScrollOffset)
        return nExcess != 0;
    CRect client;
    GetClientRect(client);
    int nFirst = 0;
    // When moving down, passes the buttons whose tops would end more than a pixel above the
    // client. With buttons of 60 at offset 0, a delta of -70 puts the tops at -70, -10 and 50, so
    // the third becomes the first shown.
    while (nDelta < 0 && nFirst < GetButtonCount() && GetButton(nFirst)->Rect().top + nDelta < client.top - 1)
        ++nFirst;
    m_nScrollOffset = nOffset;
    m_nFirstShown = nFirst;
    AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return TRUE;
}

// At least one notch in the wheel's direction, a toolbar row per notch.
BOOL CZUVIOutlookBarPane::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Fine wheels send less than WHEEL_DELTA: 40 / 120 is 0 and becomes 1, while -240 gives -2.
    int nNotches = zDelta / WHEEL_DELTA;
    if (nNotches == 0)
        nNotches = zDelta > 0 ? 1 : zDelta < 0 ? -1 : 0;
    int nExcess = 0;
    return nNotches != 0 && ScrollBy(nNotches * GetRowHeight(), nExcess);
}

void CZUVIOutlookBarPane::SetBackImage(UINT uiImageID)
{
    if (uiImageID == m_uiBackImageId)
        return;
    m_uiBackImageId = uiImageID;
    m_imagesBack.Clear();
    m_bHighColorBackground = FALSE;
    if (uiImageID != 0)
    {
        m_imagesBack.SetMapTo3DColors(TRUE);
        if (m_imagesBack.Load(uiImageID))
        {
            BITMAP bm{};
            ::GetObject(m_imagesBack.GetImageWell(), sizeof bm, &bm);
            // The whole bitmap becomes one image, so FillBackground can repeat it as image 0.
            m_imagesBack.SetImageSize(CSize(bm.bmWidth, bm.bmHeight));
            m_bHighColorBackground = ZUVIGlobalData.bitsPerPixel > 8;
        }
    }
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CZUVIOutlookBarPane::FillBackground(CDC* pDC, const CRect& client)
{
    const CSize sizeBack = m_imagesBack.GetImageSize();
    // The size check also protects the loops below, whose steps would otherwise be zero and not
    // end.
    if (m_imagesBack.GetCount() == 0 || sizeBack.cx <= 0 || sizeBack.cy <= 0)
    {
        CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, client, client, FALSE);
        return;
    }
    CZUVIImageDrawState state;
    if (!m_imagesBack.PrepareDrawImage(state))
        return;
    for (int y = client.top; y < client.bottom; y += sizeBack.cy)
    {
        for (int x = client.left; x < client.right; x += sizeBack.cx)
            m_imagesBack.DrawInternal(pDC, x, y, 0);
    }
    m_imagesBack.EndDrawImage(state);
}

BOOL CZUVIOutlookBarPane::PrepareCustomizeMenu(CZUVIToolbarButton* pButton, CMenu* pMenu)
{
    // The base class prepares the menu first, so that the entries disabled below stay disabled.
    const BOOL bResult = CZUVIToolBar::PrepareCustomizeMenu(pButton, pMenu);
    if (IsCustomizeMode())
    {
        // The page's buttons are always image and label: only deleting one makes sense.
        for (UINT nCmd : {CmdImage, CmdText, CmdImageAndText, CmdButtonAppearance, CmdStartGroup, CmdResetToDefault,
                          CmdCopyButtonImage})
            pMenu->EnableMenuItem(nCmd, MF_BYCOMMAND | MF_GRAYED);
    }
    return bResult;
}

CZUVIToolbarButton* CZUVIOutlookBarPane::CreateDroppedButton(COleDataObject* pDataObject)
{
    CZUVIToolbarButton* pButton = CZUVIToolBar::CreateDroppedButton(pDataObject);
    // OnPaint draws Outlook buttons and skips other classes, so a foreign button would take up
    // space unseen. It is deleted here because the caller gets null.
    if (pButton != nullptr && !pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)))
    {
        delete pButton;
        return nullptr;
    }
    return pButton;
}

void CZUVIOutlookBarPane::ScrollBackWhileRoomBelow()
{
    CRect client;
    GetClientRect(client);
    // Fills the gap left when the pane grows. In a client 300 high, six buttons of 60 at offset
    // 120 end at 240; one step up brings the end to 300 and stops the loop. ScrollUp lays out
    // again, so the rectangle tested is fresh each time.
    while (GetButtonCount() > 0 && m_nScrollOffset > 0 &&
           GetButton(GetButtonCount() - 1)->Rect().bottom < client.bottom && ScrollUp())
    {
    }
}

BOOL CZUVIOutlookBarPane::OnSendCommand(const CZUVIToolbarButton* pButton)
{
    // Posted rather than sent, so the owner handles the command after the mouse handler has
    // returned. The result is TRUE even without an owner.
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, pButton->m_nID);
    return TRUE;
}

void CZUVIOutlookBarPane::OnSize(UINT nType, int cx, int cy)
{
    CZUVIToolBar::OnSize(nType, cx, cy);
    // Must come first, since ScrollBackWhileRoomBelow reads the rectangles it sets.
    AdjustLayout();
    ScrollBackWhileRoomBelow();
}

BOOL CZUVIOutlookBarPane::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area, so erasing beforehand would just flicker.
    return TRUE;
}

void CZUVIOutlookBarPane::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CZUVIMemDC memDC(dc, client);
    CDC& paint = memDC.GetDC();
    FillBackground(&paint, client);
    CZUVIFontSelector font(paint, &ZUVIGlobalData.regularFont, ZUVIGlobalData.barHighlightColor, TRUE);
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (CZUVIOutlookButton* pButton = OutlookButton(i))
            DrawButton(&paint, pButton, i);
    }
}

void CZUVIOutlookBarPane::DrawButton(CDC* pDC, CZUVIOutlookButton* pButton, int nButton)
{
    const BOOL bCustomizing = IsCustomizeMode() && !IsLocked();
    const BOOL bHighlight = !bCustomizing && nButton == m_nPressed;
    // A null list tells the button that there are no images to draw from.
    CZUVIToolBarImages* pImages = Images().GetCount() > 0 ? &Images() : nullptr;
    // The pressed look follows the mouse while the button is held.
    const UINT nStyle = pButton->m_nStyle;
    if (bHighlight)
        pButton->m_nStyle |= CZUVIToolbarButton::StatePressed;
    pButton->OnDraw(pDC, pButton->Rect(), pImages, FALSE, bCustomizing, bHighlight);
    // The pressed state was added for this drawing alone; left in place, it would outlast the
    // click.
    pButton->m_nStyle = nStyle;
    OnDrawButtonBadge(pDC, nButton, pButton->Rect());
}

void CZUVIOutlookBarPane::OnLButtonDown(UINT, CPoint point)
{
    m_nPressed = HitTestButton(point);
    if (m_nPressed >= 0)
    {
        // With the capture, the release arrives here even when the mouse has left the pane, so
        // m_nPressed cannot stay set.
        SetCapture();
        Invalidate();
    }
}

void CZUVIOutlookBarPane::OnLButtonUp(UINT, CPoint point)
{
    const int nPressed = m_nPressed;
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
    // Releasing over another button, or beside them, drops the click without a command.
    if (nPressed >= 0 && HitTestButton(point) == nPressed)
        OnSendCommand(GetButton(nPressed));
}

void CZUVIOutlookBarPane::OnCancelMode()
{
    CZUVIToolBar::OnCancelMode();
    // The press is given up without a command, so a release that follows finds no button to act
    // on.
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
}
