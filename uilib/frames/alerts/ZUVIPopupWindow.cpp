/*
 * Runs a self-deleting top-level alert window around a child dialog. Both ways to create it make
 * the dialog object first and then share one path, which makes the windows, derives the full size
 * from the dialog, adds the buttons, places and shapes the window, shows it without activation and
 * starts the animation and the hover timer. That full size, m_sizeFinal, is shared state:
 * placement, body rectangle, tail and region are computed from it, so it must be set before them.
 * Mouse and button messages then drive dragging, pinning, the menu and closing. Closing tells the
 * owner, drops shadow and dialog, and ends with the object deleting itself.
 */
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"

#include <algorithm>
#include <memory>
#include <utility>

IMPLEMENT_DYNAMIC(CZUVIPopupWindow, CWnd)

namespace popup_window
{
// The button IDs come back in OnCommand, which also demands a control handle, so a menu command
// with the same number does not press a button.
constexpr UINT kCloseId = 101;
constexpr UINT kPinId = 102;
constexpr UINT kMenuId = 103;
constexpr UINT kDialogId = 1;
// In milliseconds, as SetTimer takes it.
constexpr UINT kHoverInterval = 100;

// The tail tests compare ranges, so they depend on the order of the TailPosition values: the three
// top ones and the three bottom ones must stay adjacent, left to right.
BOOL IsTopTail(int nTail)
{
    return nTail >= CZUVIPopupWindow::TailTopLeft && nTail <= CZUVIPopupWindow::TailTopRight;
}

BOOL IsBottomTail(int nTail)
{
    return nTail >= CZUVIPopupWindow::TailBottomLeft && nTail <= CZUVIPopupWindow::TailBottomRight;
}

BOOL IsSideTail(int nTail)
{
    return nTail == CZUVIPopupWindow::TailLeft || nTail == CZUVIPopupWindow::TailRight;
}

CRect MonitorWorkArea(HMONITOR hMonitor)
{
    // GetMonitorInfo fails unless the structure carries its own size.
    MONITORINFO info{sizeof(info)};
    // A null monitor is a valid argument: it leads to the work area of the primary monitor below,
    // which GetWorkArea relies on.
    if (hMonitor != nullptr && ::GetMonitorInfo(hMonitor, &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}
}  // namespace popup_window

// The defaults are scaled for DPI here, whereas a tail size later passed to SetTail is stored as
// given. CommonCreate still limits either one.
CZUVIPopupWindow::CZUVIPopupWindow()
    : m_nTailSize(ZUVIGlobalUtils.ScaleForDpi(15)), m_nBtnMarginVert(ZUVIGlobalUtils.ScaleForDpi(2)),
      m_nBtnMarginHorz(ZUVIGlobalUtils.ScaleForDpi(2))
{
}

CZUVIPopupWindow::~CZUVIPopupWindow()
{
    ReleaseSnapshots();
    // The dialog is made before the popup's window and may outlive a creation refused early; once
    // its window was tried, it has been let go already.
    delete m_pWndDlg;
    // The button objects outlive their windows and are freed here. One that was not wanted is
    // still null, which delete accepts.
    delete m_pBtnClose;
    delete m_pBtnPin;
    delete m_pBtnMenu;
}

// The last call for a destroyed window, so the object must come from new, and no member may be
// touched after a call that destroys the window.
void CZUVIPopupWindow::PostNcDestroy()
{
    delete this;
}

void CZUVIPopupWindow::SetCustomColors(const CZUVIPopupWindowColors& colors)
{
    // Fill and text count as a pair. If either is -1, or in high contrast mode, the whole set is
    // dropped, including any border or link colours that were given.
    if (ZUVIGlobalData.IsHighContrastMode() || colors.clrFill == COLORREF(-1) || colors.clrText == COLORREF(-1))
    {
        m_Colors = CZUVIPopupWindowColors();
        m_bCustomColors = FALSE;
        return;
    }
    m_Colors = colors;
    // A missing pressed colour is derived from the fill, so that a pressed button stands out:
    // lighter on a dark fill, darker on a light one. Other colours left at -1 stay so and mean the
    // theme's.
    if (m_Colors.clrPressedButton == COLORREF(-1))
        m_Colors.clrPressedButton = CZUVIDrawManager::IsDarkColor(colors.clrFill)
                                        ? CZUVIDrawManager::ColorMakeLighter(colors.clrFill, .3)
                                        : CZUVIDrawManager::ColorMakeDarker(colors.clrFill, .1);
    m_bCustomColors = TRUE;
}

// --- creation --------------------------------------------------------------------------------------

BOOL CZUVIPopupWindow::Create(CWnd* pWndOwner, CZUVIPopupWndParams& params, HMENU hMenu, CPoint ptPos, void* pDlgData)
{
    m_pWndOwner = pWndOwner;
    m_hMenu = hMenu;
    // Zero marks a message alert. GetDialogSize and UpdateMessage tell the two kinds of alert
    // apart by this value.
    m_uiDlgResID = 0;
    m_pWndDlg = new CZUVIPopupDlg;
    m_pWndDlg->SetDialogData(pDlgData);
    return CommonCreate(ptPos, &params);
}

BOOL CZUVIPopupWindow::CreateFromTemplate(CWnd* pWndOwner, UINT uiDlgResID, HMENU hMenu, CPoint ptPos,
                                          CRuntimeClass* pRTIDlgBar, void* pDlgData)
{
    m_pWndOwner = pWndOwner;
    m_hMenu = hMenu;
    m_uiDlgResID = uiDlgResID;
    CRuntimeClass* pClass = pRTIDlgBar != nullptr ? pRTIDlgBar : RUNTIME_CLASS(CZUVIPopupDlg);
    // The smart pointer keeps the new object until the cast has shown it to be a CZUVIPopupDlg. An
    // object of another class is freed on return, and a class that cannot create objects gives
    // null and takes the same failure path.
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    m_pWndDlg = DYNAMIC_DOWNCAST(CZUVIPopupDlg, pObject.get());
    if (m_pWndDlg == nullptr)
    {
        // No window was made to end in PostNcDestroy: the failure ends the object here, as it
        // would have there.
        PostNcDestroy();
        return FALSE;
    }
    // From here on m_pWndDlg holds the dialog; without the release it would be deleted twice.
    pObject.release();
    m_pWndDlg->SetDialogData(pDlgData);
    return CommonCreate(ptPos, nullptr);
}

// Gives (0, 0) for a message alert, whose size CreateDialogWindow takes from GetDlgSize instead.
CSize CZUVIPopupWindow::GetDialogSize()
{
    // The dialog made from the template has the template's size in pixels.
    if (m_uiDlgResID == 0 || m_pWndDlg == nullptr || m_pWndDlg->GetSafeHwnd() == nullptr)
        return CSize(0, 0);
    CRect rectDialog;
    m_pWndDlg->GetWindowRect(rectDialog);
    return rectDialog.Size();
}

int CZUVIPopupWindow::GetCaptionHeight()
{
    if (m_bSmallCaption)
        return ZUVIGlobalUtils.ScaleForDpi(7);
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    const int nTextHeight = m_bLargeCaptionFont ? ZUVIGlobalData.largeTextHeight : ZUVIGlobalData.textHeight;
    // The taller of glyph and text decides. With a scaled padding of 8, a glyph 9 high and text 15
    // high, the caption is 8 + 15 = 23 pixels.
    return ZUVIGlobalUtils.ScaleForDpi(8) + std::max(int(sizeGlyph.cy), nTextHeight);
}

CSize CZUVIPopupWindow::GetButtonSize() const
{
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    // Glyph space doubles when a full caption uses the large font. With a padding of 6 and a 9 by
    // 9 glyph, a button is 15 by 15, or 24 by 24 when doubled.
    const int nMultiplier = (m_bSmallCaption || !m_bLargeCaptionFont) ? 1 : 2;
    const int nPadding = ZUVIGlobalUtils.ScaleForDpi(6);
    return CSize(nPadding + nMultiplier * sizeGlyph.cx, nPadding + nMultiplier * sizeGlyph.cy);
}

// Sizes the button strip before the buttons exist, so its conditions must match those in
// CreateButtons. A pin button without an auto-close time is not counted, as there is no time-out
// to hold off.
int CZUVIPopupWindow::GetButtonCount() const
{
    return (m_bHasCloseButton ? 1 : 0) + (m_bHasPinButton && m_nAutoCloseTime > 0 ? 1 : 0) +
           (m_hMenu != nullptr ? 1 : 0);
}

int CZUVIPopupWindow::GetTopTailOffset() const
{
    return popup_window::IsTopTail(m_nTailPosition) ? m_nTailSize : 0;
}

// Takes the helper's answer back into m_pWndDlg, which is null after a failure, so the destructor
// does not delete the dialog a second time.
BOOL CZUVIPopupWindow::CreateDialogWindow(CZUVIPopupWndParams* pParams, CSize& sizeDialog)
{
    // The dialog's class, chosen by the application, may delete it with a window that cannot be made.
    m_pWndDlg = AfxCreateOrEndWindowObject(m_pWndDlg,
                                           [&](CZUVIPopupDlg& dialog)
                                           {
                                               // A null pParams means the dialog comes from the
                                               // template resource.
                                               return pParams == nullptr ? dialog.CreateFromTemplate(m_uiDlgResID, this)
                                                                         : dialog.CreateFromParams(*pParams, this);
                                           });
    if (m_pWndDlg == nullptr)
        return FALSE;
    // The three sizes add up: a template of 200 by 80 with an extra size of 0 by 20 gives 200 by
    // 100. The base dialog class adds nothing.
    sizeDialog = pParams == nullptr ? GetDialogSize() : m_pWndDlg->GetDlgSize();
    sizeDialog += m_pWndDlg->GetPreferredSize();
    sizeDialog += m_pWndDlg->GetExtraSize();
    return TRUE;
}

BOOL CZUVIPopupWindow::CommonCreate(CPoint ptPos, CZUVIPopupWndParams* pParams)
{
    using namespace popup_window;
    m_ptLastPos = ptPos;
    // Keeps the tail between 7 pixels and the system caption height, before anything is computed
    // from it. With a caption height of 23, a size of 5 becomes 7, 15 stays and 40 becomes 23.
    m_nTailSize = m_nTailSize > 6 ? std::min(m_nTailSize, ::GetSystemMetrics(SM_CYCAPTION)) : 7;

    const int nCaptionHeight = GetCaptionHeight();
    const int nBodyTop = nCaptionHeight + GetTopTailOffset();
    // Focus and foreground window are noted before any window is made, so that they can be given
    // back once the alert is up.
    const HWND hwndFocus = ::GetFocus();
    const HWND hwndForeground = ::GetForegroundWindow();

    const CString strClass = ::AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
    const DWORD dwExStyle = WS_EX_TOOLWINDOW | (m_bTopMost ? WS_EX_TOPMOST : 0);
    // A failed CreateEx has deleted the object already (PostNcDestroy); nothing of it is touched.
    if (!CWnd::CreateEx(dwExStyle, strClass, L"", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0))
        return FALSE;
    CSize sizeDialog;
    if (!CreateDialogWindow(pParams, sizeDialog))
    {
        // This ends in PostNcDestroy, which deletes the object, so the return must follow without
        // touching a member.
        DestroyWindow();
        return FALSE;
    }

    const CSize sizeButton = GetButtonSize();
    const int nStripWidth = GetButtonCount() * sizeButton.cx;
    // Buttons go into the caption if it leaves a pixel above and below them; otherwise they become
    // children of the dialog. A button 15 high fits a caption of 23 but not the thin one of 7.
    const BOOL bButtonsInCaption = nCaptionHeight >= sizeButton.cy + 2;
    // In the caption, the strip may take up to about a third of the width. Otherwise the strip is
    // added: a dialog 200 wide, two buttons of 15 and a margin of 2 give 232.
    const int nWidth = bButtonsInCaption ? std::max(int(sizeDialog.cx), m_nBtnMarginHorz + 3 * nStripWidth)
                                         : int(sizeDialog.cx) + nStripWidth + m_nBtnMarginHorz;

    const CRect rectWork = GetWorkArea(ptPos);
    // The 2 is a border of one pixel on each side, reserved before the cap so that border and body
    // together fit the work area. A width of 232 becomes 234.
    m_sizeFinal.cx = std::min(rectWork.Width() - 2, nWidth) + 2;
    m_sizeFinal.cy = std::min(rectWork.Height() - nBodyTop - 2, int(sizeDialog.cy)) + nBodyTop + 2;
    // A tail on top is already part of nBodyTop, so just side and bottom tails add their length
    // here.
    if (IsSideTail(m_nTailPosition))
        m_sizeFinal.cx += m_nTailSize;
    if (IsBottomTail(m_nTailPosition))
        m_sizeFinal.cy += m_nTailSize;

    // In the caption the buttons are centred: a caption of 23 and a button of 15 give (23 - 15) /
    // 2 + 1 = 5, moved down by a top tail.
    CreateButtons(bButtonsInCaption ? (nCaptionHeight - sizeButton.cy) / 2 + 1 + GetTopTailOffset() : m_nBtnMarginVert,
                  sizeButton, bButtonsInCaption, sizeDialog.cx);

    CPoint ptWindow = PlaceAtPosition(ptPos, rectWork);
    UpdateWindowRegion();
    if (m_pWndOwner != nullptr && (m_pWndOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // The point is passed by reference, so an override can move the window before it appears.
    OnBeforeShow(ptWindow);
    if (m_nCornerRadius > 0)
        RoundDialogCorners();

    SetWindowPos(&CWnd::wndTop, ptWindow.x, ptWindow.y, m_sizeFinal.cx, m_sizeFinal.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The shadow is a window of its own that needs layered windows. If it cannot be created it is
    // dropped, and the alert goes on without it.
    if (m_bShadow && ZUVIGlobalData.hasLayeredWindows)
    {
        m_pWndShadow = new CZUVIShadowWnd(this, m_nCornerRadius > 0 ? m_nCornerRadius : 5);
        if (!m_pWndShadow->Create())
        {
            delete m_pWndShadow;
            m_pWndShadow = nullptr;
        }
    }

    StartAnimation(TRUE);
    const CRect rectBody = GetBodyRect();
    // The dialog sits one pixel inside the body, which leaves the border uncovered.
    m_pWndDlg->SetWindowPos(nullptr, rectBody.left + 1, nBodyTop + 1, sizeDialog.cx, sizeDialog.cy,
                            SWP_NOZORDER | SWP_NOACTIVATE);
    SetTimer(TimerHover, kHoverInterval, nullptr);
    // An alert must not take the keyboard from the user's work, so the earlier foreground and
    // focus windows are restored if they still exist.
    if (hwndForeground != nullptr && ::IsWindow(hwndForeground))
        ::SetForegroundWindow(hwndForeground);
    if (hwndFocus != nullptr && ::IsWindow(hwndFocus))
        ::SetFocus(hwndFocus);
    // A menu that was open when the alert appeared is raised over it again.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::m_pActivePopupMenu; pMenu != nullptr && pMenu->GetSafeHwnd() != nullptr)
        pMenu->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Without an animation the shadow can show at once. Otherwise OnWindowPosChanged holds it back
    // until m_bAnimationDone is set.
    if (m_nAnimationType == AnimationNone)
        PlaceShadow(TRUE);
    return TRUE;
}

void CZUVIPopupWindow::CreateButtons(int nTop, CSize sizeButton, BOOL bInCaption, int nDialogWidth)
{
    using namespace popup_window;
    CWnd* pButtonParent = bInCaption ? static_cast<CWnd*>(this) : m_pWndDlg;
    // Button positions are relative to the parent chosen above, so the right edge is that of the
    // body or of the dialog.
    int nRight = bInCaption ? GetBodyRect().right - m_nBtnMarginHorz : nDialogWidth - m_nBtnMarginHorz;
    // Kept in a member because OnCommand needs the same variant when it swaps the pin glyph.
    m_nGlyphVariant = CZUVIMenuGlyphSet::GetVariantForColor(GetTextColor(m_pWndDlg, TRUE, FALSE), FALSE);

    // Fills from right to left in the order Close, Pin, Options, with a pixel between. From a
    // right edge of 200 and a width of 15, Close spans 185 to 200 and Pin 169 to 184. The pointer
    // is taken by reference, so each call sets its member.
    const auto addButton = [&](CZUVIPopupWndButton*& pButton, LPCTSTR lpszText, int nGlyph, UINT nID)
    {
        pButton = new CZUVIPopupWndButton(this, bInCaption);
        const CRect rect(nRight - sizeButton.cx, nTop, nRight, nTop + sizeButton.cy);
        pButton->Create(lpszText, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, pButtonParent, nID);
        pButton->m_nFlatStyle = CZUVIButton::BUTTONSTYLE_FLAT;
        pButton->m_bDrawFocus = FALSE;
        pButton->SetStdImage(nGlyph, m_nGlyphVariant);
        pButton->SetTooltip(lpszText);
        nRight = rect.left - 1;
    };
    if (m_bHasCloseButton)
        addButton(m_pBtnClose, L"Close", CZUVIMenuGlyphSet::Close, kCloseId);
    if (m_bHasPinButton && m_nAutoCloseTime > 0)
        addButton(m_pBtnPin, L"Pin", m_bPinned ? CZUVIMenuGlyphSet::Pinned : CZUVIMenuGlyphSet::Pin, kPinId);
    if (m_hMenu != nullptr)
        addButton(m_pBtnMenu, L"Options", CZUVIMenuGlyphSet::ArrowDownLarge, kMenuId);
}

CRect CZUVIPopupWindow::GetWorkArea(CPoint ptPos) const
{
    // The special positions are compared as whole points, so (-1, -1) and (-2, -2) cannot serve as
    // anchors. A centred alert uses its owner's monitor.
    if (ptPos == CPoint(PositionCentered, PositionCentered) && m_pWndOwner != nullptr &&
        m_pWndOwner->GetSafeHwnd() != nullptr)
        return popup_window::MonitorWorkArea(::MonitorFromWindow(m_pWndOwner->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST));
    if (ptPos == CPoint(PositionCorner, PositionCorner) || ptPos == CPoint(PositionCentered, PositionCentered))
        return popup_window::MonitorWorkArea(nullptr);
    // An anchor that lies on no monitor yields null here and so the primary work area.
    return popup_window::MonitorWorkArea(::MonitorFromPoint(ptPos, MONITOR_DEFAULTTONULL));
}

CPoint CZUVIPopupWindow::ApplyTailRule(CPoint ptAnchor) const
{
    return PointTailAt(ptAnchor, m_nTailDistance);
}

// Inverts GetTailPoints: it subtracts the tip's place in the window from the anchor, then moves
// the window away by the distance. Without a tail the anchor itself becomes the top left corner.
CPoint CZUVIPopupWindow::PointTailAt(CPoint ptAnchor, int nDistance) const
{
    const int t = m_nTailSize;
    const int d = nDistance;
    const int nWidth = m_sizeFinal.cx;
    const int nHeight = m_sizeFinal.cy;
    switch (m_nTailPosition)
    {
    case TailLeft:
        return CPoint(ptAnchor.x + d, ptAnchor.y - nHeight / 2);
    case TailRight:
        return CPoint(ptAnchor.x - d - nWidth, ptAnchor.y - nHeight / 2);
    case TailTopLeft:
        return CPoint(ptAnchor.x - t, ptAnchor.y + d);
    case TailTopCenter:
        return CPoint(ptAnchor.x - nWidth / 2, ptAnchor.y + d);
    case TailTopRight:
        // With a width of 200, a tail of 15, a distance of 4 and the anchor (500, 300), the window
        // goes to (315, 304). The tip lies at 200 - 15 = 185 in the window, which is x 500 on
        // screen.
        return CPoint(ptAnchor.x + t - nWidth, ptAnchor.y + d);
    case TailBottomLeft:
        return CPoint(ptAnchor.x - t, ptAnchor.y - d - nHeight);
    case TailBottomCenter:
        return CPoint(ptAnchor.x - nWidth / 2, ptAnchor.y - d - nHeight);
    case TailBottomRight:
        return CPoint(ptAnchor.x + t - nWidth, ptAnchor.y - d - nHeight);
    default:
        return ptAnchor;
    }
}

CPoint CZUVIPopupWindow::PlaceAtPosition(CPoint ptPos, const CRect& rectWork) const
{
    if (ptPos == CPoint(PositionCorner, PositionCorner))
        return CPoint(rectWork.right - m_sizeFinal.cx, rectWork.bottom - m_sizeFinal.cy);
    if (ptPos == CPoint(PositionCentered, PositionCentered))
    {
        CRect rectOwner = rectWork;
        if (m_pWndOwner != nullptr && m_pWndOwner->GetSafeHwnd() != nullptr)
            m_pWndOwner->GetWindowRect(rectOwner);
        // An alert larger than its owner starts at the owner's left or top edge instead of before
        // it.
        CPoint point(rectOwner.left + std::max(0, int(rectOwner.Width() - m_sizeFinal.cx) / 2),
                     rectOwner.top + std::max(0, int(rectOwner.Height() - m_sizeFinal.cy) / 2));
        point.x = std::min(point.x, rectWork.right - m_sizeFinal.cx);
        point.y = std::min(point.y, rectWork.bottom - m_sizeFinal.cy);
        return point;
    }
    CPoint point = ApplyTailRule(ptPos);
    // The window is pushed back into the work area, after which the tail may no longer point
    // exactly at the anchor.
    if (point.x < rectWork.left)
        point.x = rectWork.left;
    else if (point.x + m_sizeFinal.cx > rectWork.right)
        point.x = rectWork.right - m_sizeFinal.cx;
    if (point.y < rectWork.top)
        point.y = rectWork.top;
    else if (point.y + m_sizeFinal.cy > rectWork.bottom)
        point.y = rectWork.bottom - m_sizeFinal.cy;
    return point;
}

// --- tail and region -------------------------------------------------------------------------------

CRect CZUVIPopupWindow::GetBodyRect() const
{
    const int t = m_nTailSize;
    // A square body gives up one more pixel beside a right or bottom tail, so that its edge meets
    // the tail's base. With a width of 200 and a tail of 15, both lie at 184.
    const int nSquare = m_nCornerRadius > 0 ? 0 : 1;
    CRect rect(0, 0, m_sizeFinal.cx, m_sizeFinal.cy);
    if (m_nTailPosition == TailLeft)
        rect.left = t;
    else if (m_nTailPosition == TailRight)
        rect.right -= t + nSquare;
    else if (popup_window::IsTopTail(m_nTailPosition))
        rect.top = t;
    else if (popup_window::IsBottomTail(m_nTailPosition))
        rect.bottom -= t + nSquare;
    return rect;
}

// Points 0 and 2 are the base on the body's edge and point 1 is the tip. With TailNone nothing is
// written, so callers must check for a tail first.
void CZUVIPopupWindow::GetTailPoints(POINT points[3], BOOL bOutline) const
{
    // The outline form pulls the tip in by a pixel. The region form reaches further out, because a
    // region leaves out its right and bottom boundary.
    const int f = bOutline ? 1 : 0;
    const int t = m_nTailSize;
    const int nWidth = m_sizeFinal.cx;
    const int nHeight = m_sizeFinal.cy;
    const int nTop = -(1 - f);
    switch (m_nTailPosition)
    {
    case TailLeft:
        // With a height of 100 and a tail of 15 this gives (15, 35), (0, 50) and (15, 65). The tip
        // is at half height, as PointTailAt assumes.
        points[0] = {t, nHeight / 2 - t}, points[1] = {0, nHeight / 2}, points[2] = {t, nHeight / 2 + t};
        break;
    case TailRight:
        points[0] = {nWidth - t - 1, nHeight / 2 - t}, points[1] = {nWidth - f, nHeight / 2},
        points[2] = {nWidth - t - 1, nHeight / 2 + t};
        break;
    case TailTopLeft:
        // Corner tails are right-angled: one side runs straight up at the tail's size from the
        // corner, and the slope falls towards the middle.
        points[0] = {t, t}, points[1] = {t, nTop}, points[2] = {2 * t, t};
        break;
    case TailTopCenter:
        points[0] = {nWidth / 2 - t, t}, points[1] = {nWidth / 2, nTop}, points[2] = {nWidth / 2 + t, t};
        break;
    case TailTopRight:
        points[0] = {nWidth - t - f, t}, points[1] = {nWidth - t - f, nTop}, points[2] = {nWidth - 2 * t - 1, t};
        break;
    case TailBottomLeft:
        points[0] = {t, nHeight - t - 1}, points[1] = {t, nHeight - f}, points[2] = {2 * t, nHeight - t - 1};
        break;
    case TailBottomCenter:
        points[0] = {nWidth / 2 - t, nHeight - t - 1}, points[1] = {nWidth / 2, nHeight - f},
        points[2] = {nWidth / 2 + t, nHeight - t - 1};
        break;
    case TailBottomRight:
        points[0] = {nWidth - t - f, nHeight - t - 1}, points[1] = {nWidth - t - f, nHeight - f},
        points[2] = {nWidth - 2 * t - 1, nHeight - t - 1};
        break;
    default:
        break;
    }
}

void CZUVIPopupWindow::UpdateWindowRegion()
{
    // Stays null for a plain rectangle without tail or rounding, which removes any earlier region
    // from the window.
    HRGN hRegion = nullptr;
    if (m_nTailPosition != TailNone)
    {
        const CRect rectBody = GetBodyRect();
        // The body and the tail triangle are joined into one shape. The added pixel makes up for
        // the right and bottom edges that a rounded region leaves out.
        hRegion = m_nCornerRadius > 0 ? ::CreateRoundRectRgn(rectBody.left, rectBody.top, rectBody.right + 1,
                                                             rectBody.bottom + 1, m_nCornerRadius, m_nCornerRadius)
                                      : ::CreateRectRgnIndirect(rectBody);
        POINT tail[3];
        GetTailPoints(tail, FALSE);
        HRGN hTail = ::CreatePolygonRgn(tail, 3, WINDING);
        ::CombineRgn(hRegion, hRegion, hTail, RGN_OR);
        ::DeleteObject(hTail);
    }
    else if (m_nCornerRadius > 0)
        hRegion = ::CreateRoundRectRgn(0, 0, m_sizeFinal.cx + 1, m_sizeFinal.cy + 1, m_nCornerRadius, m_nCornerRadius);
    // The window owns the region from here on.
    SetWindowRgn(hRegion, FALSE);
}

// Rounded bottom corners, square top corners, so that the dialog fits the rounded window.
void CZUVIPopupWindow::RoundDialogCorners()
{
    if (m_pWndDlg == nullptr || m_pWndDlg->GetSafeHwnd() == nullptr)
        return;
    CRect rectDialog;
    m_pWndDlg->GetClientRect(rectDialog);
    // One less than the window's radius, since the dialog lies one pixel further in.
    const int nRadius = m_nCornerRadius - 1;
    HRGN hRegion = ::CreateRoundRectRgn(0, 0, rectDialog.right + 1, rectDialog.bottom + 1, nRadius, nRadius);
    // Joining this rectangle squares the top corners again. For a dialog 80 high and a corner
    // radius of 10 it covers the top 71 rows, and the maximum guards against a dialog lower than
    // the radius.
    HRGN hTop = ::CreateRectRgn(0, 0, rectDialog.right, std::max(0, int(rectDialog.bottom) - nRadius));
    ::CombineRgn(hRegion, hRegion, hTop, RGN_OR);
    ::DeleteObject(hTop);
    m_pWndDlg->SetWindowRgn(hRegion, FALSE);
}

void CZUVIPopupWindow::PlaceShadow(BOOL bShow)
{
    if (m_pWndShadow == nullptr || m_pWndShadow->GetSafeHwnd() == nullptr)
        return;
    if (!bShow)
    {
        m_pWndShadow->ShowWindow(SW_HIDE);
        return;
    }
    // Moved before it is shown, so it does not appear at its old place.
    m_pWndShadow->UpdatePosition();
    m_pWndShadow->ShowWindow(SW_SHOWNOACTIVATE);
}

// --- updating a message alert ----------------------------------------------------------------------

BOOL CZUVIPopupWindow::UpdateMessage(const CString& strText, CPoint ptAnchor)
{
    // Just a message alert has text to replace; one made from a template is refused, as is one
    // without a window.
    if (m_pWndDlg == nullptr || m_uiDlgResID != 0 || GetSafeHwnd() == nullptr)
        return FALSE;
    const CSize sizeDialog = m_pWndDlg->SetText(strText);
    if (sizeDialog == CSize(0, 0))
        return FALSE;
    const int nCaptionHeight = GetCaptionHeight();
    // Rebuilds the full size around the new text. A dialog of 180 by 60 with a caption of 7 gives
    // 182 by 69, and a top tail of 15 makes the height 86.
    m_sizeFinal = CSize(sizeDialog.cx + 2, sizeDialog.cy + nCaptionHeight + 2);
    if (popup_window::IsSideTail(m_nTailPosition))
        m_sizeFinal.cx += m_nTailSize + 2;
    else if (m_nTailPosition != TailNone)
        m_sizeFinal.cy += m_nTailSize + 2;
    // No animation runs for an update, so the animated size jumps to the full one.
    m_nCurrentWidth = m_sizeFinal.cx;
    m_nCurrentHeight = m_sizeFinal.cy;
    // The anchor is taken literally here: the corner and centred values have no special meaning.
    const CPoint ptWindow = ApplyTailRule(ptAnchor);
    UpdateWindowRegion();
    if (m_nCornerRadius > 0)
        RoundDialogCorners();
    SetWindowPos(&CWnd::wndTop, ptWindow.x, ptWindow.y, m_sizeFinal.cx, m_sizeFinal.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pWndDlg->SetWindowPos(nullptr, GetBodyRect().left + 1, nCaptionHeight + GetTopTailOffset() + 1, 0, 0,
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    PlaceShadow(TRUE);
    // Region and position changes above do not repaint everything, so window and children are
    // redrawn before returning.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

// --- messages --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIPopupWindow, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIPopupWindow::OnPrintClient)
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_SETFOCUS()
ON_WM_WINDOWPOSCHANGED()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CZUVIPopupWindow::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, which avoids flicker before the window paints itself.
    return TRUE;
}

LRESULT CZUVIPopupWindow::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) != 0)
        OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CZUVIPopupWindow::StartWindowMove()
{
    m_bMoving = TRUE;
    // With the capture, moves and the release still arrive when the pointer leaves the window.
    SetCapture();
    // Where the pointer was when the press was queued, not where it is now.
    m_ptStartMove = ZUVIGlobalUtils.GetMessagePoint();
    // The alert must not time out in the middle of a drag; EndWindowMove starts the full time
    // again.
    KillTimer(TimerClose);
}

// Reached from the button release, a cancelled mode and the Options menu. The flag makes a call
// without a drag do nothing, so the time-out is not restarted by accident.
void CZUVIPopupWindow::EndWindowMove()
{
    if (!m_bMoving)
        return;
    m_bMoving = FALSE;
    // Another window may have taken the capture meanwhile, and it must keep it.
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    if (m_nAutoCloseTime > 0)
        SetTimer(TimerClose, UINT(m_nAutoCloseTime), nullptr);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    m_ptLastPos = rectWindow.TopLeft();
}

void CZUVIPopupWindow::OnLButtonDown(UINT, CPoint)
{

    StartWindowMove();
}

void CZUVIPopupWindow::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (!m_bMoving)
        return;
    // The window moves under the pointer, so steps are measured in screen coordinates; client ones
    // would shift with each move.
    CPoint ptCursor = point;
    ClientToScreen(&ptCursor);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(ptCursor - m_ptStartMove);
    // Advances even when the window is held at an edge, so it follows at once when the pointer
    // turns back.
    m_ptStartMove = ptCursor;
    // The limit is the monitor under the pointer, which lets a drag cross from one monitor to
    // another.
    const CRect rectWork = popup_window::MonitorWorkArea(::MonitorFromPoint(ptCursor, MONITOR_DEFAULTTONEAREST));
    if (rectWindow.left < rectWork.left)
        rectWindow.OffsetRect(rectWork.left - rectWindow.left, 0);
    else if (rectWindow.right > rectWork.right)
        rectWindow.OffsetRect(rectWork.right - rectWindow.right, 0);
    if (rectWindow.top < rectWork.top)
        rectWindow.OffsetRect(0, rectWork.top - rectWindow.top);
    else if (rectWindow.bottom > rectWork.bottom)
        rectWindow.OffsetRect(0, rectWork.bottom - rectWindow.bottom);
    SetWindowPos(nullptr, rectWindow.left, rectWindow.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIPopupWindow::OnLButtonUp(UINT, CPoint)
{
    EndWindowMove();
}

// Windows sends this when something else, such as a modal dialog, takes over input. The drag ends
// here because its button release may not arrive.
void CZUVIPopupWindow::OnCancelMode()
{
    CWnd::OnCancelMode();
    EndWindowMove();
}

void CZUVIPopupWindow::OnSetFocus(CWnd*)
{
    // The popup has no keyboard use of its own and hands the focus to the dialog.
    if (m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr)
        m_pWndDlg->SetFocus();
}

BOOL CZUVIPopupWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    using namespace popup_window;
    switch (LOWORD(wParam))
    {
    case kCloseId:
        // Closing deletes this object before SendMessage returns, so no member may be used after
        // it.
        if (lParam != 0 && CanClose())
            SendMessage(WM_CLOSE);
        return TRUE;
    case kPinId:
        if (lParam != 0 && m_pBtnPin != nullptr)
        {
            m_bPinned = !m_bPinned;
            m_pBtnPin->SetStdImage(m_bPinned ? CZUVIMenuGlyphSet::Pinned : CZUVIMenuGlyphSet::Pin, m_nGlyphVariant);
            m_pBtnPin->Invalidate();
        }
        return TRUE;
    case kMenuId:
        if (lParam != 0)
            ShowOptionsMenu();
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

void CZUVIPopupWindow::ShowOptionsMenu()
{
    if (m_pBtnMenu == nullptr || m_hMenu == nullptr)
        return;
    CRect rectButton;
    m_pBtnMenu->GetWindowRect(rectButton);
    // The chosen command goes to the owner, or to the dialog when there is no owner.
    CWnd* pTarget = m_pWndOwner != nullptr ? m_pWndOwner : static_cast<CWnd*>(m_pWndDlg);
    // The alert counts as hovered while the menu is up, although the pointer may be over the menu.
    m_pWndDlg->SetMenuOpen(TRUE);
    UINT nCommand = 0;
    if (g_pContextMenuManager != nullptr)
        nCommand = g_pContextMenuManager->TrackPopupMenu(m_hMenu, rectButton.left, rectButton.bottom, this);
    else
        nCommand = UINT(::TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY, rectButton.left, rectButton.bottom, 0,
                                         GetSafeHwnd(), nullptr));
    if (GetSafeHwnd() == nullptr)
        return;
    m_pWndDlg->SetMenuOpen(FALSE);
    // Zero means that nothing was chosen. The command is posted, so its handler runs after this
    // method has finished with the menu.
    if (nCommand != 0 && pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr)
        pTarget->PostMessage(WM_COMMAND, nCommand, 0);
    EndWindowMove();
}

void CZUVIPopupWindow::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    if (m_pWndShadow == nullptr)
        return;
    // The shadow is a separate window and must follow each move, size change and hiding of the
    // alert.
    if ((lpwndpos->flags & SWP_HIDEWINDOW) != 0 || !IsWindowVisible())
        PlaceShadow(FALSE);
    else if (m_bAnimationDone)
        PlaceShadow(TRUE);
}

void CZUVIPopupWindow::OnClose()
{
    // Sent, not posted, and ahead of the default handling, so the owner can still query the alert
    // and its dialog while both exist.
    if (m_pWndOwner != nullptr && m_pWndOwner->GetSafeHwnd() != nullptr)
        m_pWndOwner->SendMessage(RUVO_ON_CLOSEPOPUPWINDOW, 0, reinterpret_cast<LPARAM>(this));
    CWnd::OnClose();
}

// Ends the two helper windows while the alert's own still exists. Both pointers are cleared, so
// later messages and the destructor find nothing left to use or delete.
void CZUVIPopupWindow::OnDestroy()
{
    if (m_pWndShadow != nullptr)
    {
        if (m_pWndShadow->GetSafeHwnd() != nullptr)
        {
            m_pWndShadow->ShowWindow(SW_HIDE);
            m_pWndShadow->DestroyWindow();
        }
        delete m_pWndShadow;
        m_pWndShadow = nullptr;
    }
    // The dialog's class may delete it with its window.
    AfxEndWindowObject(std::exchange(m_pWndDlg, nullptr));
    CWnd::OnDestroy();
}

BOOL CZUVIPopupWindow::IsOwnButton(HWND hwnd) const
{
    // The dialog can ask this for buttons that are its children. A null handle matches none, even
    // while a button has no window yet.
    for (const CZUVIPopupWndButton* pButton : {m_pBtnClose, m_pBtnPin, m_pBtnMenu})
        if (hwnd != nullptr && pButton != nullptr && pButton->GetSafeHwnd() == hwnd)
            return TRUE;
    return FALSE;
}

BOOL CZUVIPopupWindow::IsDialogHovered() const
{
    return m_pWndDlg != nullptr && m_pWndDlg->GetSafeHwnd() != nullptr && m_pWndDlg->HasFocus();
}
