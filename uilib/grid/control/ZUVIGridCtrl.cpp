/*
 * Sets up and tears down the grid window, makes its rows and items, and sends its notifications.
 * The constructor fills in defaults without a window; InitControl then runs once a handle exists,
 * either from OnCreate or from PreSubclassWindow for a window subclassed later. Rows pass through
 * SetupRow, which asks for an item per column, and go back through ReleaseAllRows or DestroyRow.
 * Cleanup is shared by OnDestroy and the destructor, so it has to bear running twice.
 * Notifications go synchronously to the owner window, or to the parent.
 */
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/transfer/ZUVIGridCtrlDropTarget.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIGridCtrl, CZUVIWnd)

namespace grid_ctrl
{
// Single-finger vertical and horizontal pan, gutter and inertia.
constexpr DWORD kPanFlags = 0x1E;
}  // namespace grid_ctrl

using namespace grid_ctrl;

// kInplaceEditId is bound twice because the kill-focus codes differ: an edit sends EN_KILLFOCUS,
// while the date and time control is expected to send BN_KILLFOCUS. Tooltip text requests are
// taken for the whole range of control ids.
BEGIN_MESSAGE_MAP(CZUVIGridCtrl, CZUVIWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETTINGCHANGE()
ON_WM_NCCALCSIZE()
ON_REGISTERED_MESSAGE(RUVO_GRID_ADJUST_LAYOUT, &CZUVIGridCtrl::OnAdjustLayoutMessage)
ON_WM_SYSCOLORCHANGE()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIGridCtrl::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIGridCtrl::OnSetControlVMMode)
ON_MESSAGE(WM_SETFONT, &CZUVIGridCtrl::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIGridCtrl::OnGetFont)
ON_WM_SIZE()
ON_WM_STYLECHANGED()
ON_CBN_SELENDOK(kInplaceComboId, &CZUVIGridCtrl::OnComboSelEndOk)
ON_CBN_CLOSEUP(kInplaceComboId, &CZUVIGridCtrl::OnComboCloseUp)
ON_CBN_KILLFOCUS(kInplaceComboId, &CZUVIGridCtrl::OnComboKillFocus)
ON_EN_KILLFOCUS(kInplaceEditId, &CZUVIGridCtrl::OnEditKillFocus)
ON_BN_KILLFOCUS(kInplaceEditId, &CZUVIGridCtrl::OnDateTimeKillFocus)
ON_MESSAGE(kDeliverEndEditMessage, &CZUVIGridCtrl::OnDeliverEndEdit)
ON_WM_CHAR()
ON_WM_CTLCOLOR()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_REGISTERED_MESSAGE(RUVO_ONGETGESTURECONFIG, &CZUVIGridCtrl::OnGetGestureConfig)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_BN_CLICKED(102, &CZUVIGridCtrl::OnLayoutCommand)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIGridCtrl::OnUpdateToolTips)
ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CZUVIGridCtrl::OnNeedTipText)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_COMMAND(CZUVIGridCtrl::kFilterClearCommand, &CZUVIGridCtrl::OnFilterBarClear)
ON_COMMAND(CZUVIGridCtrl::kFilterApplyCommand, &CZUVIGridCtrl::AdjustLayout)
ON_REGISTERED_MESSAGE(ZUVI_DIALOG_FINDREPLACE_MSG, &CZUVIGridCtrl::OnFindReplace)
ON_REGISTERED_MESSAGE(RUVO_CLOSEFINDREPLACEDLG, &CZUVIGridCtrl::OnCloseFindDialog)
ON_WM_PRINTCLIENT()
ON_MESSAGE(WM_PRINT, &CZUVIGridCtrl::OnPrintWindow)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// --- construction and destruction ----------------------------------------------------------------

CZUVIGridCtrl::CZUVIGridCtrl()
{
    InitDefaults();
}

// After a normal window destruction this is the second Cleanup, which finds the row lists already
// empty. It also covers a grid that was filled but never had a window.
CZUVIGridCtrl::~CZUVIGridCtrl()
{
    Cleanup();
}

// Assigns members only and makes no window call, so it can run from the constructor.
void CZUVIGridCtrl::InitDefaults()
{
    m_bRowsChanged = TRUE;
    m_bReadOnly = FALSE;
    m_strTrue = L"True";
    m_strFalse = L"False";
    m_chRowTextSeparator = L',';
    m_strEmptyListText.Empty();
    m_bWaitCursor = TRUE;
    m_bAlternateRows = TRUE;
    m_bEditAccepted = TRUE;
    m_bHeader = TRUE;
    // All bits set, so every header flag starts switched on; the row header's flags below start
    // the same way.
    m_dwHeaderFlags = DWORD(-1);
    m_bRowHeader = FALSE;
    m_dwRowHeaderFlags = DWORD(-1);
    m_nSpareValue = 0;

    // Selection
    m_bWholeRowSel = FALSE;
    m_bSingleSel = FALSE;
    m_bInvertSelOnCtrl = FALSE;
    m_bIgnoreShiftBtn = FALSE;
    m_bIgnoreCtrlBtn = FALSE;
    m_bClickEmptyAreaSelects = TRUE;
    m_bClickCheckBoxSelects = TRUE;
    m_bSelectionDrag = TRUE;

    // Colours and fonts
    m_ColorData = CZUVIGridColors();
    m_bVisualManagerStyle = FALSE;
    m_bRefreshOnThemeChange = FALSE;

    // Layout
    m_bGroupByBox = FALSE;
    m_bFilterBar = FALSE;
    m_nRowHeaderWidth = 0;
    m_nGridTopAreaHeight = 0;
    m_nGridBottomAreaHeight = 0;
    m_nRowHeightConfigured = 0;
    m_nGroupRowHeightConfigured = 0;
    m_bVertScrollBar = TRUE;
    m_bHorzScrollBar = TRUE;
    m_bHorzScrollBarAlways = FALSE;
    m_bAllowRowExtraHeight = FALSE;
    m_bLiveColumnResize = TRUE;

    // Scrolling and zoom
    m_nWheelJumpThreshold = 50;
    m_fWheelRemainder = 0.0f;
    // Both limits equal the scale, so the zoom range has no room until the limits are changed.
    m_dblScale = 1.0;
    m_dblMinScale = 1.0;
    m_dblMaxScale = 1.0;

    // Tooltips
    m_bInplaceToolTips = TRUE;
    m_bCustomToolTips = FALSE;
    // In-place editing
    m_dwBeginEditReason = 0;
    m_dwEndEditReason = 0;
    m_bEnterTypedAsChar = TRUE;
    m_bEditOnClick = TRUE;

    // Painting
    m_bGridLines = TRUE;
    m_bGridItemBorders = TRUE;
    m_bTreeLines = FALSE;
    m_bRowCheckBoxes = FALSE;
    m_bRowMarker = TRUE;
    m_bLineNumbers = FALSE;
    m_bSelectAllMarker = TRUE;
    m_bFullWidthGroup = FALSE;
    m_bHighlightSorted = FALSE;
    m_bFillLeftOffset = TRUE;
    m_nCheckStyle = 0;
    m_bTrimLeadingBlanks = TRUE;
    // Filtering
    m_bFilter = FALSE;
    m_bFilterBarIgnoreCase = TRUE;
    m_bFilterBarHierarchy = FALSE;
    // RGB leaves the top byte zero, so no RGB colour equals this value and it can stand for no
    // colour chosen.
    m_clrFilterMatch = COLORREF(-1);
    m_nFocusedFilterColumn = -1;

    // Archives, export and saved state
    m_dwCopyFlags = 0x300;
    m_dwTextCopyFlags = 0x1000;
    m_strTextSeparator = L";";

    // Accessibility
    m_bAccTextsAsNames = FALSE;
    // Column chooser, group-by box and column drag
    m_bHeaderDrag = TRUE;
    m_bFilterMenu = FALSE;
    m_nFilterCommand = 0;
    m_nFilterMenuResId = 0;

    // Header input
    m_nHeaderBorderTolerance = 2;

    // Selection frame
    m_bWholeRowFocusRect = FALSE;
}

// WM_CREATE arrives inside CWnd::Create, so OnCreate and InitControl have finished by the time
// this returns TRUE.
BOOL CZUVIGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl");
    return CWnd::Create(strClass, L"", dwStyle, rect, pParentWnd, nID);
}

// Tells success by returning the grid itself, and failure by null.
CWnd* CZUVIGridCtrl::DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID)
{
    return Create(dwStyle, rect, pParent, nID) ? this : nullptr;
}

void CZUVIGridCtrl::PreSubclassWindow()
{
    CZUVIWnd::PreSubclassWindow();
    // A window being created runs the set-up from WM_CREATE; one subclassed later runs it here.
    if (!AfxIsWindowCreationInProgress())
        InitControl();
}

int CZUVIGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes the system destroy the window and the creation fail.
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kGridToolTipType) && m_pToolTip != nullptr)
    {
        // The tool covers no area yet. Its text is a callback, so the tooltip asks for it through
        // TTN_GETDISPINFO, which the message map sends to OnNeedTipText.
        const CRect rectEmpty;
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectEmpty, kHeaderToolId);
    }
    // Without OLE on the thread the grid simply takes no drops.
    m_pDropTarget.reset(new CZUVIGridCtrlDropTarget);
    m_pDropTarget->Register(this);
    InitControl();
    return 0;
}

// Needs a live window handle: the gesture settings are stored for it, and the scroll bars and the
// in-place tooltip are created on it.
void CZUVIGridCtrl::InitControl()
{
    CZUVIGestureConfig gestures;
    gestures.SetPanOptions(TRUE, kPanFlags);
    gestures.SetZoomEnabled(TRUE);
    ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), gestures);

    // Linked before the layout and font steps below, which may already ask the columns for their
    // grid.
    m_Columns.SetOwnerList(this);
    const CRect rectEmpty;
    // Both bars start with an empty rectangle and stay invisible in effect until a layout gives
    // them a size.
    m_pVertScrollBar = std::make_unique<CZUVIScrollBar>();
    m_pVertScrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectEmpty, this, kVertScrollId);
    m_pHorzScrollBar = std::make_unique<CZUVIScrollBar>();
    m_pHorzScrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, rectEmpty, this, kHorzScrollId);
    m_pInplaceToolTip = std::make_unique<CZUVIInplaceToolTipCtrl>();
    m_pInplaceToolTip->CreateForOwner(this);
    CreateSerializeManager();
    LoadDragCursors();
    // The cast gives null for a missing parent or one that is not a dialog, so this holds for
    // CDialog and classes derived from it.
    m_bDialogParent = DYNAMIC_DOWNCAST(CDialog, GetParent()) != nullptr;
    InitColors();
    CreateFilterBarEdits();
    AdjustLayout();
    UpdateFonts();
    UpdateGridFonts();
    AdjustRowHeight();
}

// Rows, fonts and colours are released while the window handle is still valid; the base class
// handler comes last, after the grid has let go of its helpers.
void CZUVIGridCtrl::OnDestroy()
{
    Cleanup();
    DestroyColumnChooser();
    CloseOwnFilterMenu();
    // Made in OnCreate, so it is null for a window that was subclassed instead of created.
    if (m_pDropTarget != nullptr)
        m_pDropTarget->Revoke();
    // A layout message still on its way dies with the window; a new window posts afresh.
    m_bLayoutPosted = FALSE;
    CloseFindDialog();
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    // Cleanup has released the rows, so these would point at freed rows and items if the object
    // outlives its window.
    m_pSelRow = nullptr;
    m_pSelItem = nullptr;
    m_pLastSelRow = nullptr;
    m_pLastSelItem = nullptr;
    m_pHotItem = nullptr;
    if (m_pInplaceToolTip != nullptr)
    {
        // Destroyed explicitly while the tooltip object is still whole, so its own handlers can
        // see the window go.
        m_pInplaceToolTip->DestroyWindow();
        m_pInplaceToolTip.reset();
    }
    CZUVIWnd::OnDestroy();
}

// May run more than once: ReleaseAllRows leaves its lists empty, so a second pass has no rows to
// release.
void CZUVIGridCtrl::Cleanup()
{
    ReleaseAllRows();
    CleanUpFonts();
    CleanUpColors();
}

void CZUVIGridCtrl::ReleaseAllRows()
{
    // The selection goes first so that it never refers to a row released below.
    m_lstSel.clear();
    // Group rows go first, each unlinked from its children, so that no row reaches a freed parent.
    DestroyGroupRows(m_lstPrevGroupRows);
    DestroyGroupRows(m_lstGroupRows);
    m_lstDisplayRows.clear();
    m_arrNextShownRow.clear();
    // Children go before their parents so that no row outlives the bookkeeping it touches.
    std::vector<CZUVIGridRow*> rows;
    // The member list is emptied before any row is released, so code reached from a row's release
    // cannot find half-freed rows in it.
    rows.swap(m_lstRows);
    m_bRenumberPending = FALSE;
    // With a parent at 0 and its children at 1 and 2, the rows go in the order 2, 1, 0.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        ReleaseRow(*it);
    m_nRowsInOrder = 0;
    // Both caches own their rows and hand them back to DestroyRow of the grid, so they are emptied
    // here while the grid is whole. Their destructors then find no pages left.
    m_Cache.CleanUp();
    m_PrintCache.CleanUp();
}

// --- factories ---------------------------------------------------------------------------------------

CZUVIGridRow* CZUVIGridCtrl::AllocateRow()
{
    return new CZUVIGridRow(0, 0, m_nRowsBlockSize);
}

// The row is not added to the grid's list; that is left to the caller. Its items are created for
// the index it would take if appended: with ten rows counted, index 10.
CZUVIGridRow* CZUVIGridCtrl::CreateRow(int nColumns)
{
    CZUVIGridRow* pRow = AllocateRow();
    SetupRow(pRow, nColumns, GetRowCount(FALSE));
    return pRow;
}

void CZUVIGridCtrl::SetupRow(CZUVIGridRow* pRow, int nColumns, int nRowIndex)
{
    AttachRow(pRow);
    // One allocation for the row's item list instead of one per doubling: rows come by the million.
    pRow->m_arrRowItems.reserve(size_t(std::max(nColumns, 0)));
    // A negative column count gives a row without items: the clamp above keeps it from becoming a
    // huge size_t in reserve, and this loop does not run.
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        // An item class may refuse a cell: that column then has no item.
        if (CZUVIGridItem* pItem = pRow->CreateItem(nRowIndex, nColumn))
            pRow->AddItem(pItem);
    }
}

// In single-line mode nLines is ignored and an ordinary row comes back.
CZUVIGridRow* CZUVIGridCtrl::CreateMultiLineRow(int nLines)
{
    if (IsSingleLineRows())
        return CreateRow(GetColumnCount(FALSE));
    CZUVIGridRow* pRow = AllocateRow();
    // Set before SetupRow, so the line count is already known while the items are created.
    pRow->SetLinesNumber(nLines);
    SetupRow(pRow, GetColumnCount(FALSE), GetRowCount(FALSE));
    return pRow;
}

// The row carries one disabled item with the caption, whatever the number of columns. The item is
// made directly, so the classes chosen for columns play no part, and unlike SetupRow this does not
// call AttachRow.
CZUVIGridRow* CZUVIGridCtrl::CreateGroupRow(const CString& strCaption)
{
    CZUVIGridRow* pRow = AllocateRow();
    pRow->m_bGroup = TRUE;
    auto* pItem = new CZUVIGridItem(COleVariant(strCaption));
    pItem->Enable(FALSE);
    pRow->AddItem(pItem);
    return pRow;
}

CZUVIGridCaptionRow* CZUVIGridCtrl::CreateCaptionRow(const CString& strCaption)
{
    return new CZUVIGridCaptionRow(strCaption, 0);
}

// The class set for the column wins, then the grid's default class, then plain CZUVIGridItem. If
// only column 2 has a class of its own, columns 0 and 1 use the default. Null means the object
// could not be made or refused the cell, and SetupRow skips that column.
CZUVIGridItem* CZUVIGridCtrl::CreateItem(int nRow, int nColumn)
{
    CRuntimeClass* pItemClass = m_pDefaultItemRTC;
    const auto it = m_mapColumnsItemsRTC.find(nColumn);
    if (it != m_mapColumnsItemsRTC.end())
        pItemClass = it->second;

    CZUVIGridItem* pItem = nullptr;
    if (pItemClass == nullptr)
    {
        pItem = new CZUVIGridItem;
    }
    else
    {
        pItem = CREATE_OBJECT_OF_KIND(CZUVIGridItem, pItemClass);
        if (pItem == nullptr)
            return nullptr;
    }
    // Only a finished item can be asked whether it accepts the cell, so a refused one has to be
    // released again here.
    if (!pItem->CanBindToCell(nRow, nColumn))
    {
        pItem->InternalRelease();
        return nullptr;
    }
    return pItem;
}

// Rows are given up through InternalRelease, not delete; the row cache relies on this too once it
// knows its grid. Null is accepted.
void CZUVIGridCtrl::DestroyRow(CZUVIGridRow* pRow)
{
    if (pRow != nullptr)
        pRow->InternalRelease();
}

// Null removes the entry, which returns the column to the default class. The map is read when an
// item is created, so existing items keep their class.
void CZUVIGridCtrl::SetColumnItemClass(int nColumn, CRuntimeClass* pItemClass)
{
    if (pItemClass == nullptr)
        m_mapColumnsItemsRTC.erase(nColumn);
    else
        m_mapColumnsItemsRTC[nColumn] = pItemClass;
}

// --- columns -----------------------------------------------------------------------------------------

int CZUVIGridCtrl::InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage, BOOL bHideNameWithImage)
{
    // A width of zero or less passes through unchanged, while a positive one is raised to the
    // minimum: 10 becomes 20 if the minimum is 20. The minimum is asked for the requested
    // position, before the column exists there.
    if (nWidth > 0)
        nWidth = std::max(nWidth, OnGetColumnMinWidth(nPos));
    m_bRowsChanged = TRUE;
    return m_Columns.InsertColumn(nPos, lpszColumn, nWidth, iImage, bHideNameWithImage);
}

void CZUVIGridCtrl::DeleteAllColumns()
{
    // The filter texts name columns that are about to go.
    if (m_bFilterBar)
        OnFilterBarClear();
    m_bRowsChanged = TRUE;
    m_Columns.DeleteAllColumns();
}

void CZUVIGridCtrl::EnableColumnAutoSize(BOOL bEnable)
{
    m_Columns.EnableAutoSize(bEnable);
    AdjustLayout();
}

// --- small settings ----------------------------------------------------------------------------------

void CZUVIGridCtrl::SetEmptyListText(const CString& strText)
{
    // The text may be set before the window exists; it is kept and there is nothing to repaint
    // yet.
    m_strEmptyListText = strText;
    if (GetSafeHwnd() == nullptr)
        return;
    Invalidate();
    // Paints at once instead of waiting for the next WM_PAINT from the queue.
    UpdateWindow();
}

void CZUVIGridCtrl::SetBooleanNames(LPCTSTR lpszTrue, LPCTSTR lpszFalse)
{
    m_strTrue = lpszTrue;
    m_strFalse = lpszFalse;
}

// CWnd's scroll functions call this to find a bar control, so returning the grid's own bars makes
// those calls act on them. Any other bar code, or a bar without a window, gives null.
CScrollBar* CZUVIGridCtrl::GetScrollBarCtrl(int nBar) const
{
    const CZUVIScrollBar* pBar = nBar == SB_VERT   ? m_pVertScrollBar.get()
                                 : nBar == SB_HORZ ? m_pHorzScrollBar.get()
                                                   : nullptr;
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? const_cast<CZUVIScrollBar*>(pBar) : nullptr;
}

// --- layout ------------------------------------------------------------------------------------------

LRESULT CZUVIGridCtrl::OnAdjustLayoutMessage(WPARAM, LPARAM)
{
    // The full layout runs only when LayOutAppendedRows reports that it did not do the job.
    if (!LayOutAppendedRows())
        AdjustLayout();
    // Cleared after the work, so during the layout the grid still counts as having one posted.
    m_bLayoutPosted = FALSE;
    return 0;
}

void CZUVIGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIWnd::OnSettingChange(uFlags, lpszSection);
    // Only changes to the window metrics, the work area or the icon title font go on to a new
    // layout; for other settings the base class call is enough.
    if (uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA && uFlags != SPI_SETICONTITLELOGFONT)
        return;
    // Toolbars rebuild the library's fonts themselves.
    if (CZUVIToolBar::GetToolbarList().empty())
        ZUVIGlobalData.RebuildFonts();
    AdjustLayout();
}

void CZUVIGridCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    OnNcCalcSizeOnePixelBorder(bCalcValidRects, lpncsp);
}

// --- notifications -----------------------------------------------------------------------------------

CWnd* CZUVIGridCtrl::GetNotifyTarget() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    // The owner comes first, so SetOwner can direct notifications to a window other than the
    // parent.
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    return pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr ? pTarget : nullptr;
}

LRESULT CZUVIGridCtrl::NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam) const
{
    CWnd* pTarget = GetNotifyTarget();
    // SendMessage returns after the target has handled the message, so its result is the handler's
    // answer; without a target the answer is 0.
    return pTarget != nullptr ? pTarget->SendMessage(nMessage, wParam, lParam) : 0;
}

void CZUVIGridCtrl::OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn)
{
    // Lives on the stack for the length of the call, so a handler must copy what it needs and not
    // keep the pointer.
    ZUVI_GRID_ITEM_INFO info;
    info.pItem = pItem;
    info.nRow = nRow;
    info.nCol = nColumn;
    NotifyOwner(RUVO_GRID_ITEM_CHANGED, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

void CZUVIGridCtrl::OnHeaderChanged()
{
    NotifyOwner(RUVO_GRID_HEADER_CHANGED, WPARAM(GetDlgCtrlID()), 0);
}

void CZUVIGridCtrl::BuildColorSet(CZUVIGridColorSet& colors, COLORREF clrBase)
{
    // Walks over the members' addresses to give them one flat colour. A member added to the set is
    // left untouched unless it is listed here as well.
    for (COLORREF* pColor : {&colors.m_clrBackground, &colors.m_clrBackground2, &colors.m_clrCell, &colors.m_clrMarker1,
                             &colors.m_clrBase, &colors.m_clrMarker2, &colors.m_clrLine, &colors.m_clrLineLight,
                             &colors.m_clrFrame, &colors.m_clrShadow, &colors.m_clrSelection, &colors.m_clrSelection2})
        *pColor = clrBase;
}
