/*
 * Turns raw window messages into typed member calls: an entry placed in a class's message map
 * expands to code that casts wParam and lParam, calls a method on afxThis and writes the answer
 * through afxCall.pResult. The AFX_ macros do the unpacking, AFX_WM_VOID and AFX_WM_VALUE settle
 * what the result is, and the key and mouse families build on AFX_WM_VOID. A few entries, mostly
 * those with a fixed TRUE result, use AFX_WM_ENTRY directly. The reflected forms write out the map
 * entry themselves, under the message number raised by WM_REFLECT_BASE, and call methods without
 * the On prefix. Each expansion returns TRUE for a handled message, except that the reflected
 * colour entry returns FALSE when its method gives no brush.
 */
#pragma once
// Message-map entries for window messages: ON_WM_xxx() calls the handler of the framework's name and
// signature (OnPaint, OnSize...) with the message's parameters unpacked. Reflected forms
// (ON_WM_xxx_REFLECT) are handled by the control that the parent reflected the message to.
// A handler's return value becomes the message result where the message has one.

#include <windows.h>

#include "platform/mfc/MfcCmdTarget.h"

// Expands to text that names afxCall, as the next three macros also do, so it compiles only where
// a variable of that name is in scope, as in the handler bodies below.
#define AFX_WP afxCall.wParam
#define AFX_LP afxCall.lParam
// Writes through the caller's pointer, so whoever dispatches the message has to supply storage for
// the result.
#define AFX_RESULT (*afxCall.pResult)
// The casts to short keep the sign, which LOWORD and HIWORD drop. With lParam 0x0014FFF6 the low
// word is 65526 and becomes x = -10, and the high word gives y = 20. Without them a point left of
// or above the origin, as on a second monitor or during mouse capture, would turn into a large
// positive one.
#define AFX_POINT_LP CPoint(int(short(LOWORD(AFX_LP))), int(short(HIWORD(AFX_LP))))
#define AFX_WND(h) CWnd::FromHandle(reinterpret_cast<HWND>(h))

// A handler returning nothing; the result is 0.
#define AFX_WM_VOID(msg, call) AFX_WM_ENTRY(msg, afxThis->call; AFX_RESULT = 0; return TRUE;)
// A handler whose return value is the result.
#define AFX_WM_VALUE(msg, call) AFX_WM_ENTRY(msg, AFX_RESULT = (LRESULT)(afxThis->call); return TRUE;)

// The cast to LRESULT keeps the sign of the handler's value: -1 makes Windows destroy the window
// and the creation fail, and 0 lets it go on.
#define ON_WM_CREATE() AFX_WM_VALUE(WM_CREATE, OnCreate(reinterpret_cast<LPCREATESTRUCT>(AFX_LP)))
// Here FALSE is the value that stops the creation, unlike WM_CREATE, where 0 means success.
#define ON_WM_NCCREATE() AFX_WM_VALUE(WM_NCCREATE, OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(AFX_LP)))
// Arrives while the child windows still exist, so a handler can still read them.
#define ON_WM_DESTROY() AFX_WM_VOID(WM_DESTROY, OnDestroy())
// The last message a window gets. Work that needs the window's handle has to be finished by the
// end of this handler.
#define ON_WM_NCDESTROY() AFX_WM_VOID(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_CLOSE() AFX_WM_VOID(WM_CLOSE, OnClose())
// The handler gets no DC. It has to validate the update region, normally through BeginPaint, or
// Windows keeps sending WM_PAINT.
#define ON_WM_PAINT() AFX_WM_VOID(WM_PAINT, OnPaint())
#define ON_WM_NCPAINT() AFX_WM_VOID(WM_NCPAINT, OnNcPaint())
// A nonzero answer says the background is done; with zero the window stays marked for erasing and
// BeginPaint reports that in fErase.
#define ON_WM_ERASEBKGND() AFX_WM_VALUE(WM_ERASEBKGND, OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(AFX_WP))))
// The DC comes from the sender, so the handler draws into it and does not begin a paint of its
// own. The flags are the PRF_ bits in lParam.
#define ON_WM_PRINTCLIENT()                                                                                            \
    AFX_WM_VOID(WM_PRINTCLIENT, OnPrintClient(CDC::FromHandle(reinterpret_cast<HDC>(AFX_WP)), (UINT)AFX_LP))
// Width and height are taken unsigned, as client sizes are never negative. A minimized window
// reports 0 by 0, so a layout that divides by the size has to allow for zero.
#define ON_WM_SIZE() AFX_WM_VOID(WM_SIZE, OnSize((UINT)AFX_WP, LOWORD(AFX_LP), HIWORD(AFX_LP)))
// The handler changes the drag rectangle in place, in screen coordinates, and TRUE tells Windows
// that the message was processed. AFX_WM_VOID would answer 0 instead.
#define ON_WM_SIZING()                                                                                                 \
    AFX_WM_ENTRY(WM_SIZING, afxThis->OnSizing((UINT)AFX_WP, reinterpret_cast<LPRECT>(AFX_LP)); AFX_RESULT = TRUE;      \
                 return TRUE;)
// Position words are signed, unlike the sizes in WM_SIZE: a window moved to x = -8 arrives as
// 65528 and is turned back by the cast to short.
#define ON_WM_MOVE() AFX_WM_VOID(WM_MOVE, OnMove(int(short(LOWORD(AFX_LP))), int(short(HIWORD(AFX_LP)))))
#define ON_WM_MOVING()                                                                                                 \
    AFX_WM_ENTRY(WM_MOVING, afxThis->OnMoving((UINT)AFX_WP, reinterpret_cast<LPRECT>(AFX_LP)); AFX_RESULT = TRUE;      \
                 return TRUE;)
#define ON_WM_SHOWWINDOW() AFX_WM_VOID(WM_SHOWWINDOW, OnShowWindow((BOOL)AFX_WP, (UINT)AFX_LP))
// The low word of wParam is the activation state and the high word is nonzero for a minimized
// window. The window passed is the other one: the one losing activation when this one gains it,
// and the reverse.
#define ON_WM_ACTIVATE() AFX_WM_VOID(WM_ACTIVATE, OnActivate(LOWORD(AFX_WP), AFX_WND(AFX_LP), (BOOL)HIWORD(AFX_WP)))
#define ON_WM_ACTIVATEAPP() AFX_WM_VOID(WM_ACTIVATEAPP, OnActivateApp((BOOL)AFX_WP, (DWORD)AFX_LP))
// For a window going inactive, a FALSE answer stops the change of the title bar; TRUE lets it go
// on.
#define ON_WM_NCACTIVATE() AFX_WM_VALUE(WM_NCACTIVATE, OnNcActivate((BOOL)AFX_WP))
// The low word of lParam is the hit test and the high word the mouse message that caused the
// activation. The answer is an MA_ value, which decides both whether to activate and whether the
// click is discarded.
#define ON_WM_MOUSEACTIVATE()                                                                                          \
    AFX_WM_VALUE(WM_MOUSEACTIVATE, OnMouseActivate(AFX_WND(AFX_WP), LOWORD(AFX_LP), HIWORD(AFX_LP)))
#define ON_WM_CHILDACTIVATE() AFX_WM_VOID(WM_CHILDACTIVATE, OnChildActivate())
// Windows sends the child being activated in lParam and the one being deactivated in wParam. The
// flag is worked out by comparing the first with this object, so the same message gives TRUE in
// the child coming up and FALSE in the one going down.
#define ON_WM_MDIACTIVATE()                                                                                            \
    AFX_WM_VOID(WM_MDIACTIVATE, OnMDIActivate(AFX_WND(AFX_LP) == afxThis, AFX_WND(AFX_LP), AFX_WND(AFX_WP)))
// The window passed is the one that lost the focus; in ON_WM_KILLFOCUS it is the one that receives
// it.
#define ON_WM_SETFOCUS() AFX_WM_VOID(WM_SETFOCUS, OnSetFocus(AFX_WND(AFX_WP)))
#define ON_WM_KILLFOCUS() AFX_WM_VOID(WM_KILLFOCUS, OnKillFocus(AFX_WND(AFX_WP)))
#define ON_WM_ENABLE() AFX_WM_VOID(WM_ENABLE, OnEnable((BOOL)AFX_WP))
// The identifier stays pointer-sized, so a timer whose id is an address survives on 64-bit
// Windows.
#define ON_WM_TIMER() AFX_WM_VOID(WM_TIMER, OnTimer((UINT_PTR)AFX_WP))
#define ON_WM_CANCELMODE() AFX_WM_VOID(WM_CANCELMODE, OnCancelMode())
// The window passed is the one gaining the capture, not the one that had it. The message also
// comes when a window calls ReleaseCapture itself.
#define ON_WM_CAPTURECHANGED() AFX_WM_VOID(WM_CAPTURECHANGED, OnCaptureChanged(AFX_WND(AFX_LP)))
#define ON_WM_GETDLGCODE() AFX_WM_VALUE(WM_GETDLGCODE, OnGetDlgCode())
// Limits are returned by changing the structure, so the result stays 0. Windows can send this
// before WM_NCCREATE, so a handler must not count on a finished window.
#define ON_WM_GETMINMAXINFO() AFX_WM_VOID(WM_GETMINMAXINFO, OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(AFX_LP)))
// The structure may be edited to alter the move or size before it takes effect.
#define ON_WM_WINDOWPOSCHANGING()                                                                                      \
    AFX_WM_VOID(WM_WINDOWPOSCHANGING, OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(AFX_LP)))
// WM_SIZE and WM_MOVE are sent by the default processing of this message, so a handler that does
// not pass it on also silences those two.
#define ON_WM_WINDOWPOSCHANGED()                                                                                       \
    AFX_WM_VOID(WM_WINDOWPOSCHANGED, OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(AFX_LP)))
// The index is cast to int because it is negative: GWL_STYLE is -16 and GWL_EXSTYLE is -20. The
// new style can still be changed in the structure at this point.
#define ON_WM_STYLECHANGING()                                                                                          \
    AFX_WM_VOID(WM_STYLECHANGING, OnStyleChanging((int)AFX_WP, reinterpret_cast<LPSTYLESTRUCT>(AFX_LP)))
#define ON_WM_STYLECHANGED()                                                                                           \
    AFX_WM_VOID(WM_STYLECHANGED, OnStyleChanged((int)AFX_WP, reinterpret_cast<LPSTYLESTRUCT>(AFX_LP)))
#define ON_WM_SETTINGCHANGE()                                                                                          \
    AFX_WM_VOID(WM_SETTINGCHANGE, OnSettingChange((UINT)AFX_WP, reinterpret_cast<LPCTSTR>(AFX_LP)))
#define ON_WM_SYSCOLORCHANGE() AFX_WM_VOID(WM_SYSCOLORCHANGE, OnSysColorChange())
// WM_WININICHANGE and WM_SETTINGCHANGE are the same number, so this entry and ON_WM_SETTINGCHANGE
// compete for one message. They differ in that this one does not pass wParam on.
#define ON_WM_WININICHANGE() AFX_WM_VOID(WM_WININICHANGE, OnWinIniChange(reinterpret_cast<LPCTSTR>(AFX_LP)))
#define ON_WM_FONTCHANGE() AFX_WM_VOID(WM_FONTCHANGE, OnFontChange())
#define ON_WM_TIMECHANGE() AFX_WM_VOID(WM_TIMECHANGE, OnTimeChange())
// The command is passed with its low four bits as sent, and Windows uses those itself. A handler
// masks them before comparing: 0xF012 & 0xFFF0 gives 0xF010, which is SC_MOVE.
#define ON_WM_SYSCOMMAND() AFX_WM_VOID(WM_SYSCOMMAND, OnSysCommand((UINT)AFX_WP, AFX_LP))
// FALSE asks for the session to go on. Whether it really ends is told later through WM_ENDSESSION,
// so final cleanup belongs there.
#define ON_WM_QUERYENDSESSION() AFX_WM_VALUE(WM_QUERYENDSESSION, OnQueryEndSession())
#define ON_WM_ENDSESSION() AFX_WM_VOID(WM_ENDSESSION, OnEndSession((BOOL)AFX_WP))
#define ON_WM_QUERYDRAGICON() AFX_WM_VALUE(WM_QUERYDRAGICON, OnQueryDragIcon())
// The drop handle goes to the handler raw, and the handler has to release it with DragFinish.
#define ON_WM_DROPFILES() AFX_WM_VOID(WM_DROPFILES, OnDropFiles(reinterpret_cast<HDROP>(AFX_WP)))
#define ON_WM_HELPINFO() AFX_WM_VALUE(WM_HELP, OnHelpInfo(reinterpret_cast<HELPINFO*>(AFX_LP)))
// The data belongs to the sender and is valid only while the handler runs; anything kept has to be
// copied.
#define ON_WM_COPYDATA()                                                                                               \
    AFX_WM_VALUE(WM_COPYDATA, OnCopyData(AFX_WND(AFX_WP), reinterpret_cast<COPYDATASTRUCT*>(AFX_LP)))
#define ON_WM_THEMECHANGED() AFX_WM_VALUE(WM_THEMECHANGED, OnThemeChanged())
#define ON_WM_DWMCOMPOSITIONCHANGED() AFX_WM_VOID(WM_DWMCOMPOSITIONCHANGED, OnCompositionChanged())
#define ON_WM_POWERBROADCAST() AFX_WM_VALUE(WM_POWERBROADCAST, OnPowerBroadcast((UINT)AFX_WP, AFX_LP))
#define ON_WM_QUERYNEWPALETTE() AFX_WM_VALUE(WM_QUERYNEWPALETTE, OnQueryNewPalette())
// The window passed is the one that caused the change. A handler has to compare it with itself
// before realizing its palette again, or it answers its own change without end.
#define ON_WM_PALETTECHANGED() AFX_WM_VOID(WM_PALETTECHANGED, OnPaletteChanged(AFX_WND(AFX_WP)))
// The low word of wParam is the action, such as UIS_SET or UIS_CLEAR, and the high word holds the
// UISF_ bits it applies to.
#define ON_WM_UPDATEUISTATE() AFX_WM_VOID(WM_UPDATEUISTATE, OnUpdateUIState(LOWORD(AFX_WP), HIWORD(AFX_WP)))
#define ON_WM_CHANGEUISTATE() AFX_WM_VOID(WM_CHANGEUISTATE, OnChangeUIState(LOWORD(AFX_WP), HIWORD(AFX_WP)))
#define ON_WM_ENTERSIZEMOVE() AFX_WM_VOID(WM_ENTERSIZEMOVE, OnEnterSizeMove())
#define ON_WM_EXITSIZEMOVE() AFX_WM_VOID(WM_EXITSIZEMOVE, OnExitSizeMove())
#define ON_WM_ENTERIDLE() AFX_WM_VOID(WM_ENTERIDLE, OnEnterIdle((UINT)AFX_WP, AFX_WND(AFX_LP)))
// Arrives only at windows registered with AddClipboardFormatListener.
#define ON_WM_CLIPBOARDUPDATE() AFX_WM_VOID(WM_CLIPBOARDUPDATE, OnClipboardUpdate())

// Keyboard: Handler(UINT nChar, UINT nRepCnt, UINT nFlags)
#define AFX_WM_KEY(msg, fn) AFX_WM_VOID(msg, fn((UINT)AFX_WP, LOWORD(AFX_LP), HIWORD(AFX_LP)))
// For the whole family, lParam 0x001E0001 gives a repeat count of 1 and flags 0x001E. The low byte
// of the flags is the scan code, bit 8 marks an extended key and bit 14 says the key was already
// down.
#define ON_WM_KEYDOWN() AFX_WM_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_WM_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM_KEY(WM_SYSKEYUP, OnSysKeyUp)
// nChar is a character code here, not the virtual key that the KEYDOWN and KEYUP entries pass.
#define ON_WM_CHAR() AFX_WM_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSCHAR() AFX_WM_KEY(WM_SYSCHAR, OnSysChar)
#define ON_WM_DEADCHAR() AFX_WM_KEY(WM_DEADCHAR, OnDeadChar)
#define ON_WM_SYSDEADCHAR() AFX_WM_KEY(WM_SYSDEADCHAR, OnSysDeadChar)
#define ON_WM_UNICHAR() AFX_WM_KEY(WM_UNICHAR, OnUniChar)

// Mouse in the client area: Handler(UINT nFlags, CPoint point)
#define AFX_WM_MOUSE(msg, fn) AFX_WM_VOID(msg, fn((UINT)AFX_WP, AFX_POINT_LP))
// The point is in client coordinates and goes negative when a captured mouse is dragged past the
// left or top edge.
#define ON_WM_MOUSEMOVE() AFX_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
// Double clicks are sent only to windows whose class has CS_DBLCLKS. Without it the second press
// arrives as another WM_LBUTTONDOWN.
#define ON_WM_LBUTTONDBLCLK() AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_WM_MOUSE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
// Hover and leave have to be requested with TrackMouseEvent, and each request is used up once its
// message has been sent.
#define ON_WM_MOUSEHOVER() AFX_WM_MOUSE(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_MOUSELEAVE() AFX_WM_VOID(WM_MOUSELEAVE, OnMouseLeave())
// BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) with the point in screen coordinates
#define ON_WM_MOUSEWHEEL()                                                                                             \
    AFX_WM_VALUE(WM_MOUSEWHEEL, OnMouseWheel(GET_KEYSTATE_WPARAM(AFX_WP), GET_WHEEL_DELTA_WPARAM(AFX_WP), AFX_POINT_LP))
// Same unpacking as the vertical wheel, but the result is 0 whatever the handler does. The
// distance is signed: wParam 0xFF880004 gives a delta of -120 with the key state 4, MK_SHIFT.
#define ON_WM_MOUSEHWHEEL()                                                                                            \
    AFX_WM_VOID(WM_MOUSEHWHEEL,                                                                                        \
                OnMouseHWheel(GET_KEYSTATE_WPARAM(AFX_WP), GET_WHEEL_DELTA_WPARAM(AFX_WP), AFX_POINT_LP))
// The low word of lParam is the hit test and the high word the mouse message. LOWORD is unsigned,
// so HTERROR, which is -2, is unpacked as 65534. A nonzero answer stops further processing of the
// cursor.
#define ON_WM_SETCURSOR() AFX_WM_VALUE(WM_SETCURSOR, OnSetCursor(AFX_WND(AFX_WP), LOWORD(AFX_LP), HIWORD(AFX_LP)))
// The point is in screen coordinates. A menu asked for with the keyboard has lParam -1, which
// unpacks to (-1, -1), so the handler has to choose a place itself.
#define ON_WM_CONTEXTMENU() AFX_WM_VOID(WM_CONTEXTMENU, OnContextMenu(AFX_WND(AFX_WP), AFX_POINT_LP))

// Non-client area: Handler(UINT nHitTest, CPoint point) in screen coordinates
#define AFX_WM_NCMOUSE(msg, fn) AFX_WM_VOID(msg, fn((UINT)AFX_WP, AFX_POINT_LP))
#define ON_WM_NCMOUSEMOVE() AFX_WM_NCMOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCMOUSEHOVER() AFX_WM_NCMOUSE(WM_NCMOUSEHOVER, OnNcMouseHover)
// Like the client-area form it carries no position, so it bypasses AFX_WM_NCMOUSE.
#define ON_WM_NCMOUSELEAVE() AFX_WM_VOID(WM_NCMOUSELEAVE, OnNcMouseLeave())
#define ON_WM_NCLBUTTONDOWN() AFX_WM_NCMOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_WM_NCMOUSE(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_WM_NCMOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() AFX_WM_NCMOUSE(WM_NCRBUTTONDOWN, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() AFX_WM_NCMOUSE(WM_NCRBUTTONUP, OnNcRButtonUp)
#define ON_WM_NCMBUTTONDOWN() AFX_WM_NCMOUSE(WM_NCMBUTTONDOWN, OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() AFX_WM_NCMOUSE(WM_NCMBUTTONUP, OnNcMButtonUp)
// The point is in screen coordinates and the answer is an HT code. That code decides which later
// mouse messages the window gets, client or non-client.
#define ON_WM_NCHITTEST() AFX_WM_VALUE(WM_NCHITTEST, OnNcHitTest(AFX_POINT_LP))
// The rectangles are changed in place and the result is fixed at 0, so a handler cannot return
// WVR_ flags. When the first argument is FALSE, lParam really points to a single RECT; it lies
// where rgrc[0] would, so nothing beyond rgrc[0] may be touched then.
#define ON_WM_NCCALCSIZE()                                                                                             \
    AFX_WM_ENTRY(WM_NCCALCSIZE, afxThis->OnNcCalcSize((BOOL)AFX_WP, reinterpret_cast<NCCALCSIZE_PARAMS*>(AFX_LP));     \
                 AFX_RESULT = 0; return TRUE;)

// Scrolling: Handler(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define ON_WM_HSCROLL()                                                                                                \
    AFX_WM_VOID(WM_HSCROLL, OnHScroll(LOWORD(AFX_WP), HIWORD(AFX_WP), reinterpret_cast<CScrollBar*>(AFX_WND(AFX_LP))))
// The position has 16 bits: 70000 arrives as 4464. Ranges above 65535 have to be read with
// GetScrollInfo, and the position means something only for the thumb codes. lParam is null when
// the window's own scroll bar sent the message.
#define ON_WM_VSCROLL()                                                                                                \
    AFX_WM_VOID(WM_VSCROLL, OnVScroll(LOWORD(AFX_WP), HIWORD(AFX_WP), reinterpret_cast<CScrollBar*>(AFX_WND(AFX_LP))))

// Menus
#define ON_WM_INITMENU() AFX_WM_VOID(WM_INITMENU, OnInitMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(AFX_WP))))
// The low word of lParam is the position of the item that opened the popup, and the high word
// tells whether it is the window menu.
#define ON_WM_INITMENUPOPUP()                                                                                          \
    AFX_WM_VOID(WM_INITMENUPOPUP, OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(AFX_WP)), LOWORD(AFX_LP),  \
                                                  (BOOL)HIWORD(AFX_LP)))
#define ON_WM_UNINITMENUPOPUP()                                                                                        \
    AFX_WM_VOID(WM_UNINITMENUPOPUP,                                                                                    \
                OnUnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(AFX_WP)), HIWORD(AFX_LP)))
// The menu is passed as a raw handle. For an item that opens a popup the low word is its position
// and not a command id. Flags of 0xFFFF with a null menu mean that the menu has closed.
#define ON_WM_MENUSELECT()                                                                                             \
    AFX_WM_VOID(WM_MENUSELECT, OnMenuSelect(LOWORD(AFX_WP), HIWORD(AFX_WP), reinterpret_cast<HMENU>(AFX_LP)))
// The answer carries two values: an MNC_ action in the high word and, for actions that need one,
// an item position in the low word.
#define ON_WM_MENUCHAR()                                                                                               \
    AFX_WM_VALUE(WM_MENUCHAR,                                                                                          \
                 OnMenuChar(LOWORD(AFX_WP), HIWORD(AFX_WP), CMenu::FromHandle(reinterpret_cast<HMENU>(AFX_LP))))
// TRUE means that the loop runs for a menu shown with TrackPopupMenu and not for the menu bar.
#define ON_WM_ENTERMENULOOP() AFX_WM_VOID(WM_ENTERMENULOOP, OnEnterMenuLoop((BOOL)AFX_WP))
#define ON_WM_EXITMENULOOP() AFX_WM_VOID(WM_EXITMENULOOP, OnExitMenuLoop((BOOL)AFX_WP))

// Owner draw and children
#define ON_WM_CTLCOLOR()                                                                                               \
    AFX_WM_ENTRY(WM_CTLCOLOR, AFX_CTLCOLOR* afxCtl = reinterpret_cast<AFX_CTLCOLOR*>(AFX_LP);                          \
                 AFX_RESULT = (LRESULT)afxThis->OnCtlColor(CDC::FromHandle(afxCtl->hDC),                               \
                                                           CWnd::FromHandle(afxCtl->hWnd), afxCtl->nCtlType);          \
                 return TRUE;)
// The structure already holds the control's id, which wParam repeats. For a menu the id is 0.
#define ON_WM_DRAWITEM()                                                                                               \
    AFX_WM_ENTRY(WM_DRAWITEM, afxThis->OnDrawItem((int)AFX_WP, reinterpret_cast<LPDRAWITEMSTRUCT>(AFX_LP));            \
                 AFX_RESULT = TRUE; return TRUE;)
// The handler fills in the item's size in the structure. Some controls ask this while they are
// being created, before the parent can have an object for them.
#define ON_WM_MEASUREITEM()                                                                                            \
    AFX_WM_ENTRY(WM_MEASUREITEM, afxThis->OnMeasureItem((int)AFX_WP, reinterpret_cast<LPMEASUREITEMSTRUCT>(AFX_LP));   \
                 AFX_RESULT = TRUE; return TRUE;)
// The answer is the sort order: negative, 0 or positive as the first item comes before, equals or
// follows the second.
#define ON_WM_COMPAREITEM()                                                                                            \
    AFX_WM_VALUE(WM_COMPAREITEM, OnCompareItem((int)AFX_WP, reinterpret_cast<LPCOMPAREITEMSTRUCT>(AFX_LP)))
#define ON_WM_DELETEITEM()                                                                                             \
    AFX_WM_ENTRY(WM_DELETEITEM, afxThis->OnDeleteItem((int)AFX_WP, reinterpret_cast<LPDELETEITEMSTRUCT>(AFX_LP));      \
                 AFX_RESULT = TRUE; return TRUE;)
// The argument order differs from the packing: the low word of wParam is the key, the list box
// follows, and the high word, the caret position, comes last. An answer of -1 asks for the default
// action, -2 for none, and 0 or more names an item to act on.
#define ON_WM_CHARTOITEM()                                                                                             \
    AFX_WM_VALUE(WM_CHARTOITEM,                                                                                        \
                 OnCharToItem(LOWORD(AFX_WP), reinterpret_cast<CListBox*>(AFX_WND(AFX_LP)), HIWORD(AFX_WP)))
#define ON_WM_VKEYTOITEM()                                                                                             \
    AFX_WM_VALUE(WM_VKEYTOITEM,                                                                                        \
                 OnVKeyToItem(LOWORD(AFX_WP), reinterpret_cast<CListBox*>(AFX_WND(AFX_LP)), HIWORD(AFX_WP)))
// wParam goes through packed, with the event in its low word and, for creation and destruction,
// the child's id in its high word.
#define ON_WM_PARENTNOTIFY() AFX_WM_VOID(WM_PARENTNOTIFY, OnParentNotify((UINT)AFX_WP, AFX_LP))

// --- reflected to the control ----------------------------------------------------------------------

// HBRUSH CtlColor(CDC*, UINT nCtlColor): a null brush leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, nullptr,                                                               \
            AFX_ADAPTER(AFX_CTLCOLOR* afxCtl = reinterpret_cast<AFX_CTLCOLOR*>(AFX_LP);                                \
                        HBRUSH afxBrush = afxThis->CtlColor(CDC::FromHandle(afxCtl->hDC), afxCtl->nCtlType);           \
                        AFX_RESULT = (LRESULT)afxBrush; return afxBrush != nullptr;)                                   \
    }                                                                                                                  \
    ,
// The control's id in wParam is left out because the control is drawing itself. The added
// WM_REFLECT_BASE keeps this entry apart from ON_WM_DRAWITEM, so one class can draw itself and
// also serve its own children.
#define ON_WM_DRAWITEM_REFLECT()                                                                                       \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, nullptr,                                                               \
            AFX_ADAPTER(afxThis->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(AFX_LP)); AFX_RESULT = TRUE;              \
                        return TRUE;)                                                                                  \
    }                                                                                                                  \
    ,
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, nullptr,                                                            \
            AFX_ADAPTER(afxThis->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(AFX_LP)); AFX_RESULT = TRUE;        \
                        return TRUE;)                                                                                  \
    }                                                                                                                  \
    ,
// No cast is needed: an int converts to LRESULT with its sign, so -1 stays -1.
#define ON_WM_COMPAREITEM_REFLECT()                                                                                    \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_COMPAREITEM, 0, 0, 0, nullptr,                                                            \
            AFX_ADAPTER(AFX_RESULT = afxThis->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(AFX_LP));              \
                        return TRUE;)                                                                                  \
    }                                                                                                                  \
    ,
#define ON_WM_DELETEITEM_REFLECT()                                                                                     \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_DELETEITEM, 0, 0, 0, nullptr,                                                             \
            AFX_ADAPTER(afxThis->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(AFX_LP)); AFX_RESULT = TRUE;          \
                        return TRUE;)                                                                                  \
    }                                                                                                                  \
    ,
// No scroll bar is passed, as the receiving object is the scrolling control. The 16-bit limit on
// the position holds here too.
#define ON_WM_HSCROLL_REFLECT()                                                                                        \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0, nullptr,                                                                \
            AFX_ADAPTER(afxThis->HScroll(LOWORD(AFX_WP), HIWORD(AFX_WP)); AFX_RESULT = 0; return TRUE;)                \
    }                                                                                                                  \
    ,
#define ON_WM_VSCROLL_REFLECT()                                                                                        \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0, nullptr,                                                                \
            AFX_ADAPTER(afxThis->VScroll(LOWORD(AFX_WP), HIWORD(AFX_WP)); AFX_RESULT = 0; return TRUE;)                \
    }                                                                                                                  \
    ,
// The reflected number is the base plus the message, so an entry of this kind never answers a
// plain WM_PARENTNOTIFY from the control's own children.
#define ON_WM_PARENTNOTIFY_REFLECT()                                                                                   \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_PARENTNOTIFY, 0, 0, 0, nullptr,                                                           \
            AFX_ADAPTER(afxThis->ParentNotify((UINT)AFX_WP, AFX_LP); AFX_RESULT = 0; return TRUE;)                     \
    }                                                                                                                  \
    ,
// The list box argument of the parent's form is dropped, since afxThis is that list box. The same
// -1, -2 or index answer goes back to the control.
#define ON_WM_CHARTOITEM_REFLECT()                                                                                     \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_CHARTOITEM, 0, 0, 0, nullptr,                                                             \
            AFX_ADAPTER(AFX_RESULT = afxThis->CharToItem(LOWORD(AFX_WP), HIWORD(AFX_WP)); return TRUE;)                \
    }                                                                                                                  \
    ,
#define ON_WM_VKEYTOITEM_REFLECT()                                                                                     \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_VKEYTOITEM, 0, 0, 0, nullptr,                                                             \
            AFX_ADAPTER(AFX_RESULT = afxThis->VKeyToItem(LOWORD(AFX_WP), HIWORD(AFX_WP)); return TRUE;)                \
    }                                                                                                                  \
    ,
