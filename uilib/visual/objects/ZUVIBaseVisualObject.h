#pragma once
// The base of every retained drawable object (gauges, charts, diagram items, tiles, hosted
// windows): a rectangle in content coordinates, an id and a name, visibility, a scale ratio, owned
// data objects with animatable values, and the edit-mode state (selection, tracking rectangle and
// resize handles) that a container lets the user work with. An object owns no window: it draws
// through the graphics manager it is handed and repaints by asking its owner window.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

class CZUVIGestureConfig;
class CZUVIGraphicsManager;
class CZUVIVisualContainer;
class CZUVIVisualDataObject;
class CZUVIVisualScrollBar;

// Edit-mode permissions of an object.
constexpr UINT VISUAL_EDIT_NOMOVE = 0x1;
constexpr UINT VISUAL_EDIT_NORESIZE = 0x2;
constexpr UINT VISUAL_EDIT_KEEPRATIO = 0x4;
constexpr UINT VISUAL_EDIT_KEEPDIRECTION = 0x8;
constexpr UINT VISUAL_EDIT_NOKEYBOARD = 0x10;
constexpr UINT VISUAL_EDIT_NOLEFT = 0x20;
constexpr UINT VISUAL_EDIT_NORIGHT = 0x40;
constexpr UINT VISUAL_EDIT_NOTOP = 0x80;
constexpr UINT VISUAL_EDIT_NOBOTTOM = 0x100;

// The layers OnDraw is asked for.
constexpr DWORD VISUAL_DRAW_STATIC = 1;
constexpr DWORD VISUAL_DRAW_DYNAMIC = 2;

using CZUVIVisualTrackHandles = CMap<UINT, UINT, CZUVIRect, const CZUVIRect&>;

class CZUVIBaseVisualObject : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIBaseVisualObject)

public:
    // With a container the object adds itself to it, owned by it.
    explicit CZUVIBaseVisualObject(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIBaseVisualObject() override;

    virtual CWnd* SetOwner(CWnd* pWnd, BOOL bRedraw = FALSE);
    virtual void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE);
    virtual BOOL SetValue(double value, int index = 0, UINT animationTime = 0, BOOL bRedraw = FALSE);
    virtual void SetDirty(BOOL bDirty = TRUE, BOOL bRedraw = FALSE);
    // Only in edit mode.
    virtual BOOL SetSelected(BOOL bSelect = TRUE);
    virtual BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) { return FALSE; }
    virtual int AddColorTheme(int sourceIndex) { return -1; }
    virtual BOOL RemoveColorTheme(int index) { return TRUE; }
    virtual void UpdateColorTheme() {}
    virtual void SetColorThemeCount(int count) {}
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) = 0;
    virtual void Redraw();
    virtual void RedrawRect(const CZUVIRect& rect);
    virtual void PostRedraw(WPARAM param);
    virtual void Invalidate() { InvalidateRect(m_rect); }
    virtual void InvalidateRect(const CZUVIRect& rect);
    virtual void UpdateOwnerWindow();
    // The smallest size interactive resizing allows; 0 x 0 for none.
    virtual CZUVISize GetMinSize() const { return CZUVISize(); }
    // Objects that can be duplicated make one of their own class and copy into it.
    virtual CZUVIBaseVisualObject* CreateCopy() const { return nullptr; }
    virtual void CopyFrom(const CZUVIBaseVisualObject& src);
    // Buttons: 0 left, 1 right, 2 other. Points in window coordinates.
    virtual BOOL OnMouseDown(int button, const CZUVIPoint& pt) { return FALSE; }
    virtual void OnMouseUp(int button, const CZUVIPoint& pt) {}
    virtual BOOL OnMouseDblClick(int button, const CZUVIPoint& pt) { return FALSE; }
    virtual void OnMouseMove(const CZUVIPoint& pt) {}
    virtual void OnMouseLeave() {}
    virtual BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) { return FALSE; }
    virtual BOOL OnSetCursor(const CZUVIPoint& pt);
    virtual void OnCancelMode() {}
    virtual BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) { return FALSE; }
    // Kind 1..3 names one of the object's colours; -1 for none.
    virtual COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind) { return COLORREF(-1); }
    virtual BOOL OnGetGestureConfig(CZUVIGestureConfig& config) { return FALSE; }
    virtual BOOL OnGestureZoom(const CZUVIPoint& center, double factor) { return FALSE; }
    virtual BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) { return FALSE; }
    virtual BOOL OnGestureRotate(const CZUVIPoint& center, double angle) { return FALSE; }
    virtual BOOL OnGestureTwoFingerTap(const CZUVIPoint& pt) { return FALSE; }
    virtual BOOL OnGesturePressAndTap(const CZUVIPoint& pt, long delta) { return FALSE; }
    // A hit code (HTNOWHERE, HTCLIENT, HTCAPTION or one of the sizing codes) for a window point.
    virtual int HitTest(const CZUVIPoint& pt) const;
    virtual double GetHitTestMargin() const { return 0.; }
    virtual BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) { return FALSE; }
    virtual BOOL OnKeyUp(UINT key, UINT repeat, UINT flags) { return FALSE; }
    virtual void DrawTracker(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill);
    virtual void OnScaleRatioChanged(const CZUVISize& oldRatio) {}
    // TRUE while the object wants every mouse move.
    virtual BOOL IsCaptured() const { return FALSE; }
    // Whether the object answers input as a control does, and a request to stop its animations.
    virtual BOOL QueryCustomFlag() const { return FALSE; }
    virtual void OnCustomRefresh() {}
    // Hooks for a derived object, called by none of the library's objects.
    virtual void OnCustomPoint(const CZUVIPoint& pt) {}
    virtual void OnCustomNotify() {}
    // One auto-repeat step and a moved position of the object's own scroll bars.
    virtual void OnScrollButtonRepeat(int button, const CZUVIPoint& pt) {}
    virtual void OnScroll(CZUVIVisualScrollBar* pBar, double delta) {}
    virtual void SetDrawOffset(const CZUVIPoint& offset) { m_ptDrawOffset = offset; }
    virtual void ResetDrawOffset() { m_ptDrawOffset = CZUVIPoint(); }
    virtual void SetScrollOffset(const CZUVIPoint& offset);
    virtual void OnVisualManagerChanged() {}
    virtual void SetEnabled(BOOL bEnabled) { m_bIsEnabled = bEnabled; }
    // Whether a finished drag may snap the object to the design grid.
    virtual BOOL CanSnapToGrid() const { return TRUE; }
    virtual void OnAnimationStep(CZUVIVisualDataObject* pData) {}
    virtual void OnAnimationFinished(CZUVIVisualDataObject* pData) {}
    // The length of the value range of one data object; 0 means values are not animated.
    virtual double GetValueRange(int index) const { return 0.; }
    virtual void SetTrackingRect(const CZUVIRect& rect);
    virtual void OnRectChanged(const CZUVIRect& oldRect) {}
    virtual void OnAddedToContainer(CZUVIVisualContainer* pContainer) {}
    // The owner window is about to go: windows the object keeps end now, while the owner still has
    // them (gone with it, one whose class deletes itself could not be told from one to delete).
    virtual void OnBeforeDestroy() {}

    // Accessibility: the object answers for itself (child id 0) through its owner window.
    CWnd* GetAccHostWnd() override { return m_pWndOwner; }
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT put_accName(VARIANT varChild, BSTR szName) override { return S_FALSE; }
    HRESULT put_accValue(VARIANT varChild, BSTR szValue) override { return S_FALSE; }

    void SetScaleRatio(const CZUVISize& ratio);
    // The largest side of a picture of an object or a container: larger ones are refused, not
    // allocated, since rectangles come from descriptions.
    static constexpr int kMaxBitmapSide = 16384;
    // A picture of the object on white, the size of its rectangle; the caller owns it.
    HBITMAP GetBitmap(CZUVIGraphicsManager* pGM);
    void UpdateGestureConfig();
    // Takes ownership from the call on, also when the list cannot grow; its index.
    int AddData(CZUVIVisualDataObject* pData);
    void RemoveAllData();
    double GetValue(int index = 0) const;
    int GetDataCount() const { return int(m_arData.GetSize()); }
    CZUVIVisualDataObject* GetData(int index) const;
    BOOL IsEditMode() const;
    BOOL RestoreOriginalRect();
    static CZUVIRect GetHandleRect(double x, double y) { return CZUVIRect(x - 4., y - 4., x + 4., y + 4.); }

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    UINT GetID() const { return m_nID; }
    void SetID(UINT id) { m_nID = id; }
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bVisible);
    BOOL IsEnabled() const { return m_bIsEnabled; }
    BOOL IsAutoDestroy() const { return m_bIsAutoDestroy; }
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bIsAutoDestroy = bAutoDestroy; }
    BOOL IsInteractive() const { return m_bIsInteractive; }
    void SetInteractive(BOOL bInteractive);
    UINT GetEditFlags() const { return m_nEditFlags; }
    void SetEditFlags(UINT flags) { m_nEditFlags = flags; }
    int GetAnimationType() const { return m_nAnimationType; }
    void SetAnimationType(int type) { m_nAnimationType = type; }
    const CZUVISize& GetScaleRatio() const { return m_sizeScaleRatio; }
    const CZUVIRect& GetRect() const { return m_rect; }
    const CZUVIRect& GetTrackingRect() const { return m_rectTrack; }
    const CZUVIVisualTrackHandles& GetTrackHandles() const { return m_mapTrackHandles; }
    BOOL IsSelected() const { return m_bIsSelected; }
    BOOL IsDirty() const { return m_bIsDirty; }
    BOOL IsHovered() const { return m_bIsHovered; }
    void SetHovered(BOOL bHovered);
    BOOL IsCacheImage() const { return m_bCacheImage; }
    void SetCacheImage(BOOL bCache) { m_bCacheImage = bCache; }
    BOOL IsRedrawEnabled() const { return m_bIsRedrawEnabled; }
    void EnableRedraw(BOOL bEnable) { m_bIsRedrawEnabled = bEnable; }
    BOOL IsPrinting() const { return m_bIsPrinting; }
    void SetPrinting(BOOL bPrinting) { m_bIsPrinting = bPrinting; }
    void SetScaling(BOOL bScaling) { m_bIsScaling = bScaling; }
    int GetColorTheme() const { return m_nColorTheme; }
    CWnd* GetOwner() const { return m_pWndOwner; }
    CZUVIVisualContainer* GetParentContainer() const { return m_pParentContainer; }
    void SetParentContainer(CZUVIVisualContainer* pContainer) { m_pParentContainer = pContainer; }
    const CZUVIPoint& GetScrollOffset() const { return m_ptScrollOffset; }
    const CZUVIPoint& GetDrawOffset() const { return m_ptDrawOffset; }
    UINT GetRepeatTimerID() const { return m_nRepeatTimerID; }
    const CZUVIRect& GetRepeatRect() const { return m_rectRepeat; }
    // Where an arrow of the object's own scroll bars was pressed: its repeat id and rectangle.
    void SetRepeat(UINT id, const CZUVIRect& rect)
    {
        m_nRepeatTimerID = id;
        m_rectRepeat = rect;
    }

    // The unset value of the remembered 1:1 rectangle.
    static CZUVIRect UnsetRect() { return CZUVIRect(-1., -1., 0., 0.); }

protected:
    // The container shifts rectangles for the length of a draw and sets the enabled flags of all
    // its objects at once, without the objects' reactions to a change.
    friend class CZUVIVisualContainer;

    // The owner window when it has a handle.
    CWnd* GetOwnerWindow() const;
    // Where notifications go after (or instead of) the owner: its owner window, else its parent.
    static CWnd* GetNotifyParent(CWnd* pOwner);
    // The object's rectangle in window coordinates.
    CZUVIRect GetWindowRect() const;
    // Repaints the window area at once, or the whole layered content of a layered host.
    void RedrawOwner(const CRect* pRect) const;
    // Tell the container that the hit area (rectangle, margin, handles, visibility) may differ
    // from what it knew, and that the object may capture the mouse from now on (IsCaptured):
    // it asks only the objects it was told of or gave input to.
    void NotifyHitAreaChanged() const;
    void NotifyMayCapture();

    UINT m_nID = 0;
    CString m_strName;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bIsPrinting = FALSE;
    int m_nAnimationType = 2;
    CZUVIRect m_rect;
    CZUVIRect m_rectOriginal = UnsetRect();
    BOOL m_bIsScaling = FALSE;
    CZUVIRect m_rectTrack;
    CWnd* m_pWndOwner = nullptr;
    BOOL m_bIsInteractive = FALSE;
    BOOL m_bIsEnabled = TRUE;
    CZUVIVisualContainer* m_pParentContainer = nullptr;
    BOOL m_bIsAutoDestroy = TRUE;
    BOOL m_bIsDirty = TRUE;
    BOOL m_bIsRedrawEnabled = TRUE;
    BOOL m_bCacheImage = FALSE;
    BOOL m_bIsSelected = FALSE;
    UINT m_nEditFlags = 0;
    BOOL m_bIsHovered = FALSE;
    int m_nColorTheme = -1;
    CZUVISize m_sizeScaleRatio{1., 1.};
    UINT m_nRepeatTimerID = 0;
    CZUVIRect m_rectRepeat;
    CZUVIPoint m_ptScrollOffset;
    CZUVIPoint m_ptDrawOffset;
    CArray<CZUVIVisualDataObject*, CZUVIVisualDataObject*> m_arData;
    CZUVIVisualTrackHandles m_mapTrackHandles{10};
};
