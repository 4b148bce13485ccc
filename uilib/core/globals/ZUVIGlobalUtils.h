#pragma once
// The library's process-wide helpers: screen geometry, DPI scaling, docking, icons, text and
// input. One instance, built before the global data; UI thread only.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcTime.h"

#include <commdlg.h>

class CWnd;
class CDC;
class CBitmap;
class CDocTemplate;
class CZUVIToolBarImages;
class CObList;
class CZUVIBaseControlBar;
class CZUVIBarContainerManager;
class CZUVIDockingControlBar;
class CZUVIDockManager;

class CZUVIGlobalUtils
{
public:
    CZUVIGlobalUtils() = default;
    virtual ~CZUVIGlobalUtils() = default;
    CZUVIGlobalUtils(const CZUVIGlobalUtils&) = delete;
    CZUVIGlobalUtils& operator=(const CZUVIGlobalUtils&) = delete;

    // --- screen and frame geometry ---
    // Shifts the rectangle (never resizes it) so that at least the margins' part of it stays on the
    // work area of the nearest monitor.
    void AdjustRectToWorkArea(CRect& rect, const CRect* pMargins = nullptr);
    void AlignSizeInRect(CRect& rect, const CRect& bounds, CSize size, int nHorzMode, int nVertMode);
    void RotateRect(CRect& rect, int nAngle);
    void CalcProgressBarRect(CRect& rect, const CRect& bounds, int nMin, int nMax, int nPos, BOOL bVertical,
                             BOOL bMarquee);
    BOOL IsBeyondDragThreshold(CPoint first, CPoint second);
    CSize CalcFrameBorderSize(DWORD dwStyle);
    // As the style-based size, with the caption a library dialog or sheet started with still
    // counted, and an MDI child measured as a top-level frame.
    CSize CalcFrameBorderSize(CWnd* pWnd);
    // The size of the caption button for SC_MINIMIZE, SC_MAXIMIZE or (any other) close.
    CSize MeasureCaptionButton(CWnd* pFrame, UINT nSysCommand);
    void SetWindowDropShadow(CWnd* pFrame, BOOL bOn);
    // Lays the dock manager's frame out again by a one-pixel size change with redrawing off;
    // only when forced or while the tabbed panes switch their layout.
    void ForceFrameRelayout(CZUVIDockManager* pDockManager, BOOL bForce = FALSE, BOOL bEvenWhenHidden = FALSE,
                            BOOL bSendFrameChange = FALSE);
    // Whether an ancestor of the window (not the window itself) is the open library popup menu.
    BOOL IsInActivePopupMenu(CWnd* pWnd);

    // --- DPI scaling ---
    double GetDpiScale() const;
    // What the graphics back-ends scale images flagged for scaling by: the library's DPI scale.
    double GetImageScale() const { return GetDpiScale(); }
    int ScaleForDpi(int value) const;
    CSize ScaleForDpi(CSize size) const;
    CRect ScaleForDpi(const CRect& rect) const;
    float ScaleForDpi(float value) const;
    double ScaleForDpi(double value) const;
    HCURSOR LoadSplitterCursor(BOOL bHorizontal);
    // Resizes a strip that is still at its own scale 1 by the library scale; the image size.
    SIZE ScaleToolBarImagesForDpi(CZUVIToolBarImages& images);

    // --- docking ---
    // The dock manager of a library frame or MDI child; a floating frame leads to its own, else
    // on to its parent (or, with the owner fallback, to the frame it was floated from).
    CZUVIDockManager* FindDockManager(CWnd* pWnd);
    // The side of the pane (or of the rectangle) whose band of the sensitivity's width holds the
    // screen point: outside the edges, or straddling them with the caption and bottom tab area
    // added; while smart docking runs, the side of the highlighted marker.
    BOOL DockSideHitTest(CPoint ptScreen, CZUVIBaseControlBar* pBar, int nSensitivity, CZUVIDockManager* pDockManager,
                         BOOL bOutside, DWORD& dwAlignment, DWORD dwAllowedAlignments = 0xF000,
                         const CRect* pRect = nullptr);
    // The pane of the container that a point would dock to, and the side or the tab area or
    // caption it lies on; the target is null when there is none.
    BOOL FindDockTarget(const CZUVIBarContainerManager& containerManager, CPoint ptScreen,
                        CZUVIDockingControlBar*& pTarget, DWORD& dwAlignment, BOOL& bOnTabArea, BOOL& bOnCaption);
    // Where a dragged pane or floating frame would land in the container at the point, and
    // whether it would join the target as a tab; an empty rectangle while Ctrl is down or where
    // it cannot dock.
    void CalcDockingPlacement(const CZUVIBarContainerManager& containerManager, CWnd* pDragged, CPoint ptScreen,
                              CRect& rectPlacement, BOOL& bAttachAsTab, CZUVIDockingControlBar*& pTarget);
    BOOL IsPaneKindWindow(CWnd* pWnd);
    // A floating frame stands for its bar.
    BOOL CanFloatInMultiFrame(CWnd* pWnd);
    // Moves the bars (and their sliders) to the new parent, parked out of sight at their size.
    void ReparentBars(const CObList& bars, CWnd* pNewParent, BOOL bVisibleOnly);

    // --- icons ---
    CSize MeasureIcon(HICON hIcon);
    // WM_GETICON small, then big shrunk to the small size (bDestroy is then set: the caller
    // destroys it), the class icons, and unless bNoDefault or for dialogs the application icon.
    HICON GetWindowIconHandle(CWnd* pWnd, BOOL& bDestroy, BOOL bNoDefault = FALSE);
    // A grey copy of the icon that the caller destroys, or null.
    HICON CreateGrayIcon(HICON hIcon);
    // A copy of the icon with an alpha channel, made through a 32-bit image list; the caller
    // destroys it. Null on failure.
    HICON CreateAlphaIcon(HICON hIcon);
    // The window's image (null: the main window) as an opaque 32-bit top-down bitmap.
    BOOL CreateWindowSnapshot(CBitmap& bitmap, CWnd* pWnd = nullptr);
    // The same image of the given window only: FALSE, with the bitmap released, without a window.
    BOOL CaptureWindow(CBitmap& bmp, CWnd* pWnd);

    // --- text ---
    // "&&" stays one ampersand (or two), every other "&" goes.
    void StripMnemonicMarks(CString& label, BOOL bSingleAmpersand = TRUE);
    // The colour's name, unless the main window answers RUVO_GETCOLORTOOLTIP with its own text;
    // unnamed colours as "Hex={RR,GG,BB}".
    CString ColorToText(COLORREF color);
    // Draws the text and, for single-line formats, draws the part from nStart again over a
    // highlight; the height of the text.
    int DrawTextWithHighlight(CDC* pDC, const CString& text, CRect rect, UINT nFormat, int nStart, int nLength,
                              COLORREF clrHighlightBack, COLORREF clrHighlightText = COLORREF(-1));
    void AppendQuotedItem(CString& list, LPCTSTR lpszItem, BOOL bAtFront, TCHAR separator, TCHAR quote);
    CString GetNextQuotedItem(const CString& source, LPCTSTR lpszSeparators, int& nPosition, TCHAR quote);
    BOOL TextToCurrency(CY& value, LPCTSTR lpszText);
    BOOL TextToDecimal(DECIMAL& value, LPCTSTR lpszText);
    BOOL CurrencyToText(const CY& value, CString& text);
    BOOL DecimalToText(const DECIMAL& value, CString& text);
    // File dialog filters: null-separated name and pattern pairs.
    void AppendAllFilesFilter(CString& filter);
    void AppendFilterSuffix(CString& filter, OPENFILENAME& ofn, CDocTemplate* pTemplate, CString* pDefaultExt);

    // --- input ---
    // Where the mouse was, on the screen, when the message being handled was queued: a press or a
    // move taken late on a loaded machine is measured there, not where the mouse went on to.
    CPoint GetMessagePoint() const;
    int ClampWheelDelta(int nDelta, BOOL bInNotches);
    float ClampWheelDelta(float delta, BOOL bInNotches);
    void NotifyReleasedCapture(CWnd* pControl);
    // Sends WM_MOUSEWHEEL to a focused open combo list or calendar, else to the window under the
    // cursor; FALSE when no window is there or the ribbon under it scrolls by itself.
    BOOL RouteMouseWheel(WPARAM wParam, LPARAM lParam);
    // The clipboard, selection, navigation and undo keys of an edit; TRUE when the key was
    // handled or must go no further. bChanged tells that the text may have changed.
    BOOL HandleEditShortcutKey(CWnd* pEdit, UINT nVirtKey, BOOL bEditable, BOOL& bChanged);
    // File (or folder) name suggestions for an edit, relative to the folder when one is given.
    BOOL SetupEditAutoComplete(CWnd* pEdit, BOOL bFoldersOnly, LPCTSTR lpszCurrentFolder = nullptr);
    // Takes the font of the nearest library dialog parent (or of the two nearest parents) when
    // the font is not valid yet; TRUE when the font changed.
    BOOL TakeParentDialogFont(CWnd* pWnd, HFONT& hFont, BOOL bTwoLevels = FALSE);

    BOOL isDialogMainWindow = FALSE;
    BOOL placeAtCursor = FALSE;
    BOOL ownerFallback = FALSE;
    BOOL stripMnemonics = TRUE;
    BOOL relayoutMaximized = FALSE;
    // What the calendars report when nothing is selected.
    COleDateTime calendarDefaultDate = []
    {
        COleDateTime date;
        date.SetStatus(COleDateTime::null);
        return date;
    }();
};

extern CZUVIGlobalUtils ZUVIGlobalUtils;
