#pragma once
// An ordered set of visual objects inside one rectangle of a window (later objects on top): draws
// them through a graphics manager with an optional cached static layer, routes the window's input
// to them, and offers an edit mode in which the user selects, moves, resizes and creates objects.
// It owns two window-less scroll bars, a list of colour themes that its objects follow by index,
// and sends its notifications to the owner window's owner (else its parent).

#include "platform/mfc/MfcList.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualHitIndex.h"
#include "uilib/visual/parts/ZUVIVisualScrollBar.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CZUVIWndHostVisualObject;

// Edit-mode options of a container.
constexpr UINT CONTAINER_EDIT_SINGLESEL = 0x1;
constexpr UINT CONTAINER_EDIT_GRID = 0x2;
constexpr UINT CONTAINER_EDIT_KEYBOARD = 0x4;
constexpr UINT CONTAINER_EDIT_EATKEYS = 0x8;
constexpr UINT CONTAINER_EDIT_DRAGCOPY = 0x10;
constexpr UINT CONTAINER_EDIT_SNAP = 0x20;

// The colours a container theme switches: border, background and scroll bars.
class CZUVIVisualContainerColorTheme
{
public:
    CZUVIVisualContainerColorTheme() = default;
    CZUVIVisualContainerColorTheme(const CZUVIVisualContainerColorTheme& other) { CopyFrom(other); }
    CZUVIVisualContainerColorTheme& operator=(const CZUVIVisualContainerColorTheme& other)
    {
        CopyFrom(other);
        return *this;
    }
    virtual ~CZUVIVisualContainerColorTheme() = default;
    virtual void CopyFrom(const CZUVIVisualContainerColorTheme& other);

    CZUVIBrush m_brOutline;
    CZUVIBrush m_brFill;
    CZUVIVisualScrollBarColorTheme m_ScrollBarColors;
};

// The layout a container may be given: asked to lay the objects out on every layout change.
class CZUVIVisualLayout
{
public:
    virtual ~CZUVIVisualLayout() = default;
    virtual void AdjustLayout() = 0;
};

class CZUVIVisualContainer : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNCREATE(CZUVIVisualContainer)

public:
    explicit CZUVIVisualContainer(CWnd* pWndOwner = nullptr);
    ~CZUVIVisualContainer() override;
    CZUVIVisualContainer(const CZUVIVisualContainer&) = delete;
    CZUVIVisualContainer& operator=(const CZUVIVisualContainer&) = delete;

    virtual CWnd* SetOwner(CWnd* pWnd, BOOL bRedraw = FALSE);
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip);
    virtual void Redraw();
    virtual void RedrawRect(const CZUVIRect& rect);
    virtual void OnVisualManagerChanged();
    virtual void OnFillBackground(CZUVIGraphicsManager* pGM);
    virtual void OnDrawBorder(CZUVIGraphicsManager* pGM);
    virtual void OnDrawGrid(CZUVIGraphicsManager* pGM);
    // Input in window (client) coordinates.
    virtual BOOL OnMouseDown(int button, const CZUVIPoint& pt);
    virtual void OnMouseUp(int button, const CZUVIPoint& pt);
    virtual BOOL OnMouseDblClick(int button, const CZUVIPoint& pt) { return FALSE; }
    virtual void OnMouseMove(const CZUVIPoint& pt);
    virtual void OnScrollBarsHover(const CZUVIPoint& ptScreen);
    virtual void OnMouseLeave();
    virtual BOOL OnSetCursor(const CZUVIPoint& pt);
    virtual BOOL OnMouseWheel(const CZUVIPoint& pt, short delta);
    virtual void OnCancelMode();
    virtual BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description);
    virtual COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind);
    virtual BOOL OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual BOOL OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual BOOL WantsReturnKey() const { return FALSE; }
    virtual BOOL OnGetGestureConfig(CZUVIGestureConfig& config) { return FALSE; }
    virtual BOOL OnGestureZoom(const CZUVIPoint& center, double factor);
    virtual BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan);
    virtual BOOL OnGestureRotate(const CZUVIPoint& center, double angle);
    virtual BOOL OnGestureTwoFingerTap(const CZUVIPoint& pt);
    virtual BOOL OnGesturePressAndTap(const CZUVIPoint& pt, long delta);
    virtual void RescaleObjects(const CZUVISize& oldRatio);
    virtual void OnScrollButtonRepeat(int button, const CZUVIPoint& pt);
    virtual void OnScroll(CZUVIVisualScrollBar* pBar, double delta);
    // The frame a control host keeps around its client area for the scroll bars.
    virtual CZUVIRect GetNonClientMargins();
    virtual void OnDrawScrollBars(CZUVIGraphicsManager* pGM, const CZUVIRect& rectWindow);
    virtual BOOL OnScrollBarsMouseDown(int button, const CZUVIPoint& pt);
    virtual void OnScrollBarsMouseUp();
    virtual void OnAfterCreate() {}
    // Passed to every object, nested containers' objects included through the objects that hold them.
    virtual void OnBeforeDestroy();
    virtual int EnableObjects(BOOL bEnable);
    virtual void OnChildNotify(NMHDR* pHeader, UINT_PTR idFrom) {}
    // Creates the window of a generic window-hosting object; containers that know its class do.
    virtual BOOL CreateHostedWindow(CZUVIWndHostVisualObject* pHost, CWnd* pWnd, const CRect& rect, UINT id,
                                    CWnd* pParent)
    {
        return FALSE;
    }
    virtual void RemoveAll();
    virtual void RemoveSelected();
    virtual void ClearSelection(BOOL bRedraw = FALSE);
    virtual CZUVIBaseVisualObject* CreateNewObject(const CZUVIPoint& pt) { return nullptr; }
    virtual BOOL CanAddNewObject(CZUVIBaseVisualObject* pObject, const CZUVIRect& rect) { return TRUE; }
    virtual void OnDrawObjects(CZUVIGraphicsManager* pGM, CZUVIRect rectClip, DWORD drawFlags,
                               const CZUVIPoint& offset);
    virtual void OnDrawTrackers(CZUVIGraphicsManager* pGM);
    virtual void OnDrawSelectionRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnSelectionChanged();
    virtual void NotifyObjectMove(BOOL bAfter, BOOL bMoved);
    // What the selected objects, their trackers and handles draw, in window coordinates (empty
    // without a selection): a mouse release repaints it as it was and as it is, not the window.
    // Containers whose objects draw more for the selection (lines bound to it) widen it.
    virtual CZUVIRect GetSelectionPaintBounds() const;
    virtual void AdjustLayout();
    virtual void AdjustScrollBars(BOOL bRedraw);
    // Objects and settings from a visual description; FALSE, with nothing changed, when it cannot
    // be read or asks for more than a load may build (the load messages say why). A file's
    // relative image paths are taken from its folder, a resource's or a text's from the
    // executable's.
    virtual BOOL LoadFromResource(LPCTSTR lpszResource);
    virtual BOOL LoadFromResourceId(UINT uiResourceId);
    virtual BOOL LoadFromFile(LPCTSTR lpszPath);
    virtual BOOL LoadFromBuffer(LPCTSTR lpszText);
    // What the last load refused or cut, and why.
    const CStringArray& GetLoadMessages() const { return m_arLoadMessages; }
    // What a load refused for lack of memory says.
    static constexpr const wchar_t* kNoMemoryRefusal = L"CZUVIVisualContainer: description refused: not enough memory";
    // What a load refused for its size says.
    static constexpr const wchar_t* kSizeRefusal = L"CZUVIVisualContainer: description refused: larger than 16 MB";
    // The current colours go into the current theme first.
    virtual BOOL SaveToFile(LPCTSTR lpszPath);
    virtual BOOL SetColorTheme(int index, BOOL bRedraw = FALSE);
    virtual BOOL SetColorThemeByName(LPCTSTR name, BOOL bRedraw = FALSE);
    virtual int AddColorTheme(int sourceIndex, LPCTSTR name = nullptr);
    virtual BOOL RemoveColorTheme(int index);
    virtual void MoveSelected(const CZUVIPoint& pt);
    virtual void Unselect(CZUVIBaseVisualObject* pObject);
    virtual void ApplyScaleRatio(CZUVIBaseVisualObject* pObject);
    virtual BOOL AddCopy(const CZUVIBaseVisualObject* pObject, const CZUVIRect& rect);

    CWnd* GetAccHostWnd() override { return m_pWndOwner; }
    // The object of a 1-based child id, null outside the range; the child id of an object, 0 when
    // it is hidden or absent.
    CZUVIBaseVisualObject* GetAccChild(long childId) const;
    long GetAccChildID(const CZUVIBaseVisualObject* pObject) const;
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    HRESULT put_accName(VARIANT varChild, BSTR szName) override { return S_FALSE; }
    HRESULT put_accValue(VARIANT varChild, BSTR szValue) override { return S_FALSE; }

    // Holds the layout while objects are added in bulk: each add only marks it due, and the last
    // batch to end lays the objects out once (not when it ends by an exception).
    class CLayoutBatch
    {
    public:
        explicit CLayoutBatch(CZUVIVisualContainer& container);
        ~CLayoutBatch() noexcept(false);
        CLayoutBatch(const CLayoutBatch&) = delete;
        CLayoutBatch& operator=(const CLayoutBatch&) = delete;

    private:
        CZUVIVisualContainer& m_container;
        int m_nUncaught;
    };

    // --- objects ---
    BOOL Add(CZUVIBaseVisualObject* pObject, BOOL bAutoDestroy = TRUE);
    // Index -1: the end, or the front for diagram connectors.
    BOOL Insert(CZUVIBaseVisualObject* pObject, int index, BOOL bAutoDestroy = TRUE);
    int FindIndex(const CZUVIBaseVisualObject* pObject) const;
    BOOL Contains(const CZUVIBaseVisualObject* pObject) const { return m_setObjects.PLookup(pObject) != nullptr; }
    // Puts the objects from the index to the end beneath all the others, each part in its order.
    void MoveToBottom(int first);
    int GetCount() const { return int(m_arObjects.size()); }
    CZUVIBaseVisualObject* GetAt(int index) const;
    CZUVIRect GetObjectsRect(BOOL bVisibleOnly = FALSE) const;
    void SetRect(const CZUVIRect& rect, BOOL bMoveObjects = TRUE, BOOL bRedraw = FALSE);
    const CZUVIRect& GetRect() const { return m_rect; }
    void SetScaleRatio(const CZUVISize& ratio);
    const CZUVISize& GetScaleRatio() const { return m_sizeScaleRatio; }
    double GetMeanScaleRatio() const;
    void SetDirtyAll(BOOL bDirty = TRUE);
    BOOL IsAnyObjectDirty() const;
    void SetDrawDynamicObjectsOnTop(BOOL bOnTop);
    BOOL IsDrawDynamicObjectsOnTop() const { return m_bDrawDynamicObjectsOnTop; }
    void SetFillBrush(const CZUVIBrush& brush) { m_brFill = brush; }
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    void SetOutlineBrush(const CZUVIBrush& brush) { m_brOutline = brush; }
    const CZUVIBrush& GetOutlineBrush() const { return m_brOutline; }
    // Takes ownership.
    void SetLayout(CZUVIVisualLayout* pLayout);
    BOOL HasLayout() const { return m_pLayout != nullptr; }
    // Whether the object is a diagram connector (drawn below everything and never rescaled).
    static BOOL IsDiagramConnector(const CZUVIBaseVisualObject* pObject);

    // What an object tells the container it lies in, so that the mouse's way through the
    // container asks only the objects it concerns: its hit area (rectangle, margin, handles,
    // visibility) changed; it was marked hovered; it may be capturing the mouse from now on.
    void OnObjectHitAreaChanged(const CZUVIBaseVisualObject* pObject);
    void OnObjectHovered(CZUVIBaseVisualObject* pObject);
    void OnObjectMayCapture(CZUVIBaseVisualObject* pObject);

    // --- selection and edit mode ---
    CZUVIBaseVisualObject* GetObjectAtPoint(const CPoint& pt) const;
    void Select(CZUVIBaseVisualObject* pObject, BOOL bAdd = FALSE);
    int GetSelectedCount() const { return int(m_lstSel.GetCount()); }
    CZUVIBaseVisualObject* GetSelectedObject(int position) const;
    BOOL SnapToGrid(CZUVIRect& rect) const;
    static int SnapToGridStep(double x, int step);
    static void CheckMinSize(const CZUVIRect& oldRect, CZUVIRect& newRect, CZUVISize minSize, BOOL bAtLeastOne);
    BOOL IsEditMode() const { return m_bIsEditMode; }
    void SetEditMode(BOOL bEditMode = TRUE) { m_bIsEditMode = bEditMode; }
    UINT GetEditFlags() const { return m_nEditFlags; }
    void SetEditFlags(UINT flags) { m_nEditFlags = flags; }
    const CZUVISize& GetGridSize() const { return m_sizeGrid; }
    void SetGridSize(const CZUVISize& size) { m_sizeGrid = size; }
    BOOL IsGridDots() const { return m_bGridDots; }
    void SetGridDots(BOOL bDots) { m_bGridDots = bDots; }
    int GetNewObjectMode() const { return m_nNewObjectMode; }
    void SetNewObjectMode(int mode) { m_nNewObjectMode = mode; }
    BOOL IsWheelZoom() const { return m_bWheelZoom; }
    void EnableWheelZoom(BOOL bEnable = TRUE, double minScale = 0.01, double maxScale = 4.0);
    double GetMinScale() const { return m_dblMinScale; }
    double GetMaxScale() const { return m_dblMaxScale; }

    // --- scrolling ---
    void EnableScrollBars(BOOL bEnable = TRUE, const CZUVIVisualScrollBarColorTheme* pColors = nullptr, int nStyle = 0);
    BOOL IsScrollBarsEnabled() const { return m_bScrollBars; }
    const CZUVIPoint& GetScrollOffset() const { return m_ptScrollOffset; }
    const CZUVISize& GetContentSize() const { return m_sizeContent; }
    CZUVIVisualScrollBar& GetScrollBarVert() { return m_ScrollBarVert; }
    CZUVIVisualScrollBar& GetScrollBarHorz() { return m_ScrollBarHorz; }
    const CZUVIRect& GetScrollCorner() const { return m_rectScrollCorner; }
    UINT GetScrollRepeatTimerID() const;
    CZUVIRect GetScrollRepeatRect() const;
    // Where a held arrow of the container's bars is: its repeat id and rectangle.
    void SetRepeat(UINT id, const CZUVIRect& rect)
    {
        m_nRepeatTimerID = id;
        m_rectRepeat = rect;
    }
    // Repaints a part of a scroll bar: in the window, or the host's frame when the bars live there.
    void RedrawScrollBar(const CZUVIRect& rect);

    // --- export ---
    // A 32-bit picture of the visible part or of the whole content (scroll position 0), owned by
    // the caller; null without a manager or for a size of 0 or above 16,384 pixels.
    HBITMAP GetBitmap(CZUVIGraphicsManager* pGM, BOOL bFullContent = FALSE);
    // PNG by the ".png" extension (any case), any other through the image strip's writer.
    BOOL ExportToFile(LPCTSTR lpszPath, CZUVIGraphicsManager* pGM, BOOL bFullContent = FALSE);
    static BOOL SaveBitmapToFile(HBITMAP hBitmap, LPCTSTR lpszPath);
    // The pictures of the live windows of window-hosting objects, each in its object's rectangle.
    void DrawHostedWindows(CZUVIGraphicsManager* pGM);
    BOOL CopyToClipboard(CZUVIGraphicsManager* pGM, BOOL bFullContent = FALSE);
    // The picture as CF_BITMAP; the caller keeps the bitmap.
    static BOOL CopyBitmapToClipboard(HBITMAP hBitmap);

    // --- colour themes ---
    void UpdateColorTheme();
    void StoreColorTheme(CZUVIVisualContainerColorTheme& theme) const;
    void ApplyColorTheme(const CZUVIVisualContainerColorTheme& theme);
    int GetColorThemeCount() const { return int(m_arColorThemes.GetSize()); }
    int GetColorTheme() const { return m_nColorTheme; }
    CString GetColorThemeName(int index) const;
    const CZUVIVisualContainerColorTheme& GetColorThemeAt(int index) const { return m_arColorThemes[index]; }
    // Replaces every theme and name; the current index becomes -1.
    void SetColorThemes(const CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&>& themes,
                        const CStringArray& names);

    // --- state read by the host window ---
    CWnd* GetOwner() const { return m_pWndOwner; }
    BOOL IsHostedByCtrl() const { return m_bHostedByCtrl; }
    void SetHostedByCtrl(BOOL bHosted) { m_bHostedByCtrl = bHosted; }
    BOOL IsPrinting() const { return m_bIsPrinting; }
    void SetPrinting(BOOL bPrinting) { m_bIsPrinting = bPrinting; }
    BOOL IsExporting() const { return m_bIsExporting; }
    BOOL IsRedrawEnabled() const { return m_bIsRedrawEnabled; }
    // While the areas a change touched are painted: the changed objects' marks do not widen the
    // paint to the whole window, as those areas are all that changed.
    BOOL IsPaintingChangedAreas() const { return m_bPaintingChangedAreas; }
    void EnableRedraw(BOOL bEnable) { m_bIsRedrawEnabled = bEnable; }
    BOOL IsCacheImage() const { return m_bCacheImage; }
    void SetCacheImage(BOOL bCache) { m_bCacheImage = bCache; }
    BOOL HasCachedImage() const { return !m_ImageCache.IsNull(); }
    BOOL IsDrawDecorations() const { return m_bDrawDecorations; }
    void SetScrollOffset(const CZUVIPoint& offset);

protected:
    // Sends one of the container's notifications to the application.
    void Notify(UINT message, WPARAM wParam) const;
    // Recalculates a control host's frame so that the non-client scroll bars are measured again.
    void RecalcHostFrame() const;
    CWnd* GetOwnerWindow() const;
    CSize GetExportSize(BOOL bFullContent) const;
    // Builds from a description that was read; the folder its relative image paths are taken from.
    // FALSE, with nothing built, past the load's budget.
    BOOL BuildFrom(const class CZUVIVisualInfo& info, const CString& imageFolder);
    // Reads with the loader, then builds; allocation failures end here, as a refusal.
    BOOL LoadDescription(const std::function<BOOL(class CZUVIVisualInfoLoader&)>& read,
                         const std::function<CString()>& imageFolder);
    BOOL IsCtrlDown() const;
    void DropCache();
    // Copies the part of a picture (whose corner lies at origin) that falls within the clip, whole
    // pixels only: a small repaint then costs what its area costs, not what the picture does.
    static void DrawCachedPictureWithinClip(CZUVIGraphicsManager* pGM, CZUVIImage& picture, const CZUVIPoint& origin,
                                            const CZUVIRect& rectClip);
    void DrawRubberBand(CZUVIGraphicsManager* pGM);
    // One object as OnDrawObjects draws each: when it is visible and its rectangle, moved by the
    // offset, meets the clip.
    void DrawObject(CZUVIGraphicsManager* pGM, CZUVIBaseVisualObject* pObject, const CZUVIRect& rectClip,
                    DWORD drawFlags, const CZUVIPoint& offset);
    CZUVIRect GetRubberBand() const;
    // Repaints the two areas (window coordinates) at once, not the whole window.
    void RedrawAreas(const CZUVIRect& before, const CZUVIRect& after);
    // What an object's tracker and handles cover, in content coordinates; empty when unselected.
    static CZUVIRect GetTrackerBounds(const CZUVIBaseVisualObject& object);
    BOOL IsDragging() const { return !(m_ptDragStart == UnsetPoint()); }
    BOOL IsWithinDragThreshold(const CZUVIPoint& pt) const;
    void FinishRubberBandOrCreation(BOOL& bSelChanged);
    void CommitMoveOrResize(const CZUVIPoint& pt);
    BOOL MoveSelectedByKey(int dx, int dy);
    BOOL OnScrollBarsMouseDownInside(const CZUVIPoint& pt);
    void AutoScrollTowards(const CZUVIPoint& pt);
    // A solid, fully opaque brush of the first brush's colour, else the second's, else white.
    static CZUVIBrush OpaqueFrameBrush(const CZUVIBrush& first, const CZUVIBrush& second);
    // The frame drawn around the content: the outline brush when opaque, else an opaque one-pixel
    // frame in the first set colour of the two (white when neither is).
    void DrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CZUVIBrush& first, const CZUVIBrush& second);
    static CZUVIPoint UnsetPoint() { return CZUVIPoint(-1., -1.); }
    // Whether the object takes the point: the hit rule every search for the object at a point uses.
    static BOOL TakesPoint(const CZUVIBaseVisualObject& object, const CZUVIPoint& pt);
    // The objects given a press or a move and the hovered ones, by their places in the list, the
    // bottom first.
    std::vector<std::pair<int, CZUVIBaseVisualObject*>> GetInputObjectsInOrder();
    // Walks those objects as every object was walked: the first captured one is returned; given a
    // point, each hovered one before it that the point left is told so. Those found not capturing,
    // or no longer hovered, leave the lists.
    CZUVIBaseVisualObject* FindCaptured(const CZUVIPoint* pLeftAt);
    void ForgetUnhovered();
    // Lets go of the objects the test picks, as they are taken out of the list.
    void ForgetInputObjects(const std::function<bool(const CZUVIBaseVisualObject*)>& pick);
    void InsertObjectAt(int index, CZUVIBaseVisualObject* pObject);
    // Takes every object the test picks out of the list in one pass, the others keeping their
    // order; the taken ones in list order, still to be released.
    std::vector<CZUVIBaseVisualObject*> TakeObjects(const std::function<bool(const CZUVIBaseVisualObject*)>& pick);
    // Every object, in list order, taken out of the list at once; the selection is left empty.
    std::deque<CZUVIBaseVisualObject*> TakeAll();
    // The selected objects the container holds, in selection order, taken out of the list; the
    // selection is left empty.
    std::vector<CZUVIBaseVisualObject*> TakeSelected();
    // Deletes an object the container owns, else lets it go.
    static void ReleaseObject(CZUVIBaseVisualObject* pObject);
    // The farthest right and bottom edges of the objects (0 at least): counted again only after a
    // change that may have moved one inward, else grown by each object added.
    CZUVISize GetObjectsExtent();
    void GrowObjectsExtent(const CZUVIBaseVisualObject& object);
    // Marks every object dirty, as the scroll layout does: only those added since the last marking
    // while every other one still holds it.
    void MarkObjectsDirtyForScroll();
    // Some object may have moved, been drawn or gone: the extent and the marking are not known.
    void ForgetObjectsExtentAndMarking();
    void ForgetObjectsMarking();

    CWnd* m_pWndOwner = nullptr;
    CZUVIRect m_rect;
    BOOL m_bScrollBars = FALSE;
    BOOL m_bIsEditMode = FALSE;
    BOOL m_bDrawDynamicObjectsOnTop = TRUE;
    UINT m_nEditFlags = 0;
    BOOL m_bCacheImage = FALSE;
    CZUVIImage m_ImageCache;
    // The clip of the paint that fills the background directly; empty: no limit.
    CZUVIRect m_rectFillClip;
    CZUVISize m_sizeScaleRatio{1., 1.};
    BOOL m_bIsPrinting = FALSE;
    BOOL m_bIsExporting = FALSE;
    BOOL m_bIsRedrawEnabled = TRUE;
    BOOL m_bPaintingChangedAreas = FALSE;
    CZUVIVisualLayout* m_pLayout = nullptr;
    CZUVIBrush m_brOutline;
    CZUVIBrush m_brFill;
    CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&> m_arColorThemes;
    CStringArray m_arColorThemeNames;
    CStringArray m_arLoadMessages;
    int m_nColorTheme = -1;
    // Bottom first. A double-ended queue, as connectors go to the front one at a time: an array
    // would move every object for each of them.
    std::deque<CZUVIBaseVisualObject*> m_arObjects;
    // The same objects, for a membership test that does not walk the list. Its entries come from
    // a few large blocks, not one heap block each, so that filling and emptying a large
    // container takes no heap call per object.
    CMap<const CZUVIBaseVisualObject*, const CZUVIBaseVisualObject*, BYTE, BYTE> m_setObjects;
    // Where the objects may take a point; rebuilt in a query, hence mutable.
    mutable CZUVIVisualHitIndex m_HitIndex;
    // The objects marked hovered (and maybe some no longer), and those the container gave a press
    // or a move to or that told it they may capture: only they can be hovered or captured.
    std::vector<CZUVIBaseVisualObject*> m_arHovered;
    std::vector<CZUVIBaseVisualObject*> m_arCaptureCandidates;
    // What the layout of an add knows of the objects, so that it costs what the add does: the
    // extent of their rectangles unless due for a recount, and the object added before, counted
    // again as a constructor that adds its object through the base class sets the rectangle after.
    CZUVISize m_sizeObjectsExtent;
    BOOL m_bObjectsExtentDue = FALSE;
    const CZUVIBaseVisualObject* m_pLastAdded = nullptr;
    // Every object but those added since was marked dirty by SetDirtyAll and none was drawn or
    // changed since: a second marking would leave each as it is.
    BOOL m_bAllMarkedDirty = FALSE;
    std::vector<CZUVIBaseVisualObject*> m_arAddedSinceMarked;
    // The object being set up by Insert: what it reports then precedes its counting.
    const CZUVIBaseVisualObject* m_pObjectBeingAdded = nullptr;
    // Any other layout counts and marks every object, as an object may have changed unseen.
    BOOL m_bLayingOutAnAdd = FALSE;
    int m_nLayoutBatches = 0;
    BOOL m_bLayoutDue = FALSE;
    CList<CZUVIBaseVisualObject*, CZUVIBaseVisualObject*> m_lstSel{10};
    BOOL m_bHitSelectedFirst = FALSE;
    CZUVIPoint m_ptDragStart = UnsetPoint();
    CZUVIPoint m_ptDragCurrent = UnsetPoint();
    CZUVIPoint m_ptMouseDown = UnsetPoint();
    CZUVISize m_sizeDragThreshold;
    // The object being drawn by the mouse, the container's until it is added.
    std::unique_ptr<CZUVIBaseVisualObject> m_pNewObject;
    int m_nNewObjectMode = 0;
    CZUVIBrush m_brSelFill;
    CZUVIBrush m_brSelOutline;
    CZUVIBrush m_brGridLines;
    CZUVIBrush m_brGridDots;
    CZUVISize m_sizeGrid{10., 10.};
    BOOL m_bGridDots = FALSE;
    int m_nTrackHitCode = 0;
    CZUVIVisualScrollBar m_ScrollBarVert{FALSE};
    CZUVIVisualScrollBar m_ScrollBarHorz{TRUE};
    CZUVIRect m_rectScrollCorner;
    BOOL m_bDrawDecorations = TRUE;
    BOOL m_bHostedByCtrl = FALSE;
    CZUVIPoint m_ptScrollOffset;
    CZUVISize m_sizeContent;
    UINT m_nRepeatTimerID = 0;
    CZUVIRect m_rectRepeat;
    BOOL m_bWheelZoom = FALSE;
    double m_dblMinScale = 0.01;
    double m_dblMaxScale = 4.0;
    BOOL m_bScaleBackground = TRUE;
    // Set first by the destructor: layout work stops.
    BOOL m_bIsDestroying = FALSE;
};
