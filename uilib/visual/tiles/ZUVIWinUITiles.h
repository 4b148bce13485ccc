#pragma once
// A tile surface: coloured tiles in groups under an optional caption bar with a title, caption
// buttons and a back button. A click on a tile, a clickable group caption or a caption button is
// sent to the owner's owner (else its parent), or opens the element's view: a child window over the
// tile area until the back button closes it. Groups form columns of two-square-wide stacks that
// scroll sideways, or rows that scroll down.

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/tiles/ZUVIWinUITile.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/parts/ZUVIVisualScrollBar.h"

#include <memory>
#include <utility>
#include <vector>

class CZUVIWinUITiles : public CZUVIBaseVisualObject
{
    DECLARE_DYNAMIC(CZUVIWinUITiles)

public:
    CZUVIWinUITiles();
    ~CZUVIWinUITiles() override;

    virtual void CloseView();
    // Ends the open view's window and object, as its owner window goes; the surface is left as it was.
    void DestroyView();
    // Rebuilds the whole surface from the arrangement saved under the profile path (the library's
    // default path when none), the object id (-1: this surface's) and a sub-id (-1: none). FALSE,
    // with nothing changed, when there is none or it does not read back whole.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int id = -1, int subId = -1);
    // The tiles in display order with their groups, captions and buttons. TRUE when written; an
    // arrangement too large for the registry's readers is refused, leaving the stored one as it was.
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int id = -1, int subId = -1);
    virtual void OnDrawGroupBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                       CZUVIWinUITilesGroupCaption* pCaption);
    virtual void DrawCaptionText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawGroupCaption(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pCaption, BOOL bHot,
                                    BOOL bPressed);
    virtual void OnDrawCaptionButton(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pButton, BOOL bHot,
                                     BOOL bPressed);
    // The surface's frame: the rectangle in whole units filled with the background and outlined
    // with the frame brush.
    virtual void OnDrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual double GetCaptionHeight(CZUVIGraphicsManager* pGM);
    // TRUE when the element was one of the clickable kinds.
    virtual BOOL OnClickItem(CZUVIWinUIBaseObject* pElement);
    virtual void OnClickTile(CZUVIWinUITile* pTile);
    virtual void OnClickGroupCaption(CZUVIWinUITilesGroupCaption* pCaption);
    virtual void OnClickCaptionButton(CZUVIWinUITilesCaptionButton* pButton);
    virtual CZUVISize GetGroupCaptionSize(CZUVIGraphicsManager* pGM, int group);
    virtual CZUVIWinUITilesGroupCaption* CreateGroupCaption(int group);
    virtual void OpenView(CZUVIWinUIBaseObject* pElement);
    // A window of a view class that is not a visual control; none in the library.
    virtual CWnd* CreateCustomView(CWnd* pWnd, CZUVIWinUIBaseObject* pElement) { return nullptr; }
    // Tells accessibility clients that the element has the focus.
    virtual void OnFocusedItemChanged(CZUVIWinUIBaseObject* pElement);

    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void OnBeforeDestroy() override { DestroyView(); }
    void OnScroll(CZUVIVisualScrollBar* pBar, double delta) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void OnVisualManagerChanged() override;

    // Input: a press on a tile starts a drag when tiles can be re-arranged; a release over the
    // pressed element clicks it. Points are in the owner window's client coordinates.
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    void OnCancelMode() override;
    BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) override;
    void OnScrollButtonRepeat(int button, const CZUVIPoint& pt) override;
    BOOL OnGetGestureConfig(CZUVIGestureConfig& config) override;
    BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    // A dragged tile or a dragged scroll-bar thumb wants every mouse move.
    BOOL IsCaptured() const override;

    // Accessibility: the surface is a table; while a view is open child 1 is the view window and
    // the laid-out elements follow it, else they are children 1, 2, ...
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
    CZUVIWinUIBaseObject* GetAccElement(long childId) const;
    // 0 for an element that is hidden or not laid out.
    long GetAccChildId(const CZUVIWinUIBaseObject* pElement) const;

    // The caption button, clickable group caption or visible tile at a point; none on the bar.
    CZUVIWinUIBaseObject* HitTestElement(const CZUVIPoint& pt) const;
    CZUVIWinUITile* HitTestTile(const CZUVIPoint& pt) const;
    BOOL IsDragging() const;
    // Drops the dragged tile next to the tile nearest to where it stands, or puts it back.
    void EndDrag(BOOL bDrop);
    // Scrolls forward until the element lies in the tile area.
    void EnsureVisible(CZUVIWinUIBaseObject* pElement);
    BOOL IsItemVisible(const CZUVIWinUIBaseObject* pElement) const;
    CZUVIWinUITile* GetFirstVisibleTile() const;
    CZUVIWinUITile* GetLastVisibleTile() const;
    const CZUVIPoint& GetDragPosition() const { return m_ptDrag; }

private:
    // A tile beside its (group, importance) as it was when the tile was handed over: a sort through
    // the pointers would read every tile some log n times, from all over the heap.
    struct KeyedTile
    {
        std::pair<int, int> key;
        CZUVIWinUITile* pTile;
    };

public:
    // Tiles handed over one at a time and placed together, each in its own group, as AddTile would
    // place them one after the other, in one pass over the display order however they come. Each
    // tile is taken over (its owner set, its place in the order read) as it is handed over, while
    // its maker still has it in the cache: a pass over many tiles made long before misses on each.
    class CTileBatch
    {
    public:
        // Room for the given number of tiles is made at once.
        CTileBatch(CZUVIWinUITiles& surface, size_t count);
        CTileBatch(const CTileBatch&) = delete;
        CTileBatch& operator=(const CTileBatch&) = delete;

        // A null tile is left out. The batch holds the tile until Place; a batch dropped before
        // it deletes its tiles and leaves the surface as it was.
        void Add(std::unique_ptr<CZUVIWinUITile> pTile);
        // Gives the tiles handed over to the surface and puts them into its display order.
        void Place();

    private:
        CZUVIWinUITiles& m_surface;
        std::vector<KeyedTile> m_added;
        // The tiles in the order they were handed over.
        std::vector<std::unique_ptr<CZUVIWinUITile>> m_pending;
    };

    // The surface owns the tile afterwards. The tile takes its place in the display order when the
    // order is next read or changed, where it would have gone now: tiles added one by one are then
    // placed together, in one pass.
    void AddTile(CZUVIWinUITile* pTile, int group = 0);
    // The tiles through one batch.
    void AddTiles(std::vector<std::unique_ptr<CZUVIWinUITile>> tiles);
    // A null name removes the group's caption; otherwise the caption, made when missing.
    CZUVIWinUITilesGroupCaption* SetGroupCaption(int group, LPCTSTR lpszName, const CZUVIColor& clrText = CZUVIColor(),
                                                 BOOL bClickable = FALSE, const CZUVIBrush& brFill = CZUVIBrush(),
                                                 const CZUVIBrush& brOutline = CZUVIBrush());
    // The surface owns the button from the call on, also when its list cannot grow.
    void AddCaptionButton(CZUVIWinUITilesCaptionButton* pButton);
    // A class that does not derive from the navigation button is not used: the plain one is made.
    void ShowBackButton(BOOL bShow = TRUE, CRuntimeClass* pClass = nullptr);
    void RemoveAll();

    void RecalcLayout(CZUVIGraphicsManager* pGM);
    void UpdateScrollBar(CZUVIGraphicsManager* pGM);
    // The image's size, times the library's DPI factor when the surface scales images.
    static CZUVISize GetScaledImageSize(const CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, CZUVIImage& image,
                                        BOOL& bScaled);

    void SetFocusedItem(CZUVIWinUIBaseObject* pElement);
    void SelectItem(CZUVIWinUIBaseObject* pElement) { SetFocusedItem(pElement); }
    // Repaints the element's rectangle grown by 1 at once.
    void RedrawItem(const CZUVIWinUIBaseObject* pElement);

    BOOL IsHorizontalLayout() const { return m_bHorizontal; }
    void SetHorizontalLayout(BOOL bHorizontal);
    BOOL IsRoundedShapes() const { return m_bRoundedShapes; }
    void SetRoundedShapes(BOOL bRounded);
    double GetHorzMargin() const { return m_dblMarginHorz; }
    void SetHorzMargin(double margin);
    double GetVertMargin() const { return m_dblMarginVert; }
    void SetVertMargin(double margin);
    double GetCornerRadius() const { return m_dblCornerRadius; }
    CZUVISize GetSquareSize() const { return CZUVISize(m_dblSquareWidth, m_dblSquareHeight); }
    // The settings as set, before the scale ratio.
    double GetHorzMarginBase() const { return m_dblMarginHorzBase; }
    double GetVertMarginBase() const { return m_dblMarginVertBase; }
    CZUVISize GetSquareSizeBase() const { return CZUVISize(m_dblSquareWidthBase, m_dblSquareHeightBase); }
    // The caption outside any view.
    const CString& GetSavedCaption() const { return m_strSavedCaption; }
    void SetSquareSize(double width, double height);
    const CString& GetCaption() const { return m_strCaption; }
    double GetCaptionExtraHeight() const { return m_dblCaptionExtraHeight; }
    void SetCaption(const CString& caption, double extraHeight = 0.);
    void SetCaptionTextColor(const CZUVIColor& color, BOOL bRedraw = FALSE);
    // The background; the contrast brush of focus frames is derived from it.
    void SetFillBrush(const CZUVIBrush& brush, BOOL bRedraw = FALSE);
    void SetCustomBadgeImages(const CZUVIImage& image) { m_CustomBadgeImages = image; }

    int GetTileCount() const { return int(m_arTiles.size()); }
    // The tiles in display order, those added since it was last read among them.
    const std::vector<CZUVIWinUITile*>& GetDisplayOrder() const
    {
        PlacePendingTiles();
        return m_arDisplay;
    }
    // A tile's group or importance changed, or the display order is about to be re-arranged: the
    // tiles added before go where they would have gone before the change, and the order keys are
    // worked out again before the next tile is placed.
    void InvalidateTileOrder()
    {
        PlacePendingTiles();
        m_bOrderKeysStale = TRUE;
    }
    const std::vector<CZUVIWinUITilesGroupCaption*>& GetGroupCaptions() const { return m_arGroupCaptions; }
    CZUVIWinUITilesGroupCaption* GetGroupCaption(int group) const;
    const std::vector<CZUVIWinUITilesCaptionButton*>& GetCaptionButtons() const { return m_arCaptionButtons; }
    BOOL IsBackButtonShown() const { return m_bBackButton; }
    const std::vector<CZUVIWinUIBaseObject*>& GetAccessibleElements() const { return m_arAccessible; }
    CZUVIWinUIBaseObject* GetHotItem() const { return m_pHot; }
    CZUVIWinUIBaseObject* GetPressedItem() const { return m_pPressed; }
    CZUVIWinUIBaseObject* GetFocusedItem() const { return m_pFocused; }
    CZUVIWinUIBaseObject* GetViewOwner() const { return m_pViewOwner; }
    // The open view; none once its window has gone.
    CWnd* GetViewWnd() const { return IsViewOpen() ? m_pViewWnd.Get() : nullptr; }
    const CZUVIRect& GetTileArea() const { return m_rectTiles; }
    const CZUVIRect& GetCaptionArea() const { return m_rectCaption; }
    double GetContentExtent() const { return m_dblContentExtent; }
    const CZUVIVisualScrollBar& GetScrollBar() const { return m_ScrollBar; }
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    const CZUVIBrush& GetFrameBrush() const { return m_brFrame; }
    void SetFrameBrush(const CZUVIBrush& brush) { m_brFrame = brush; }
    const CZUVIBrush& GetContrastBrush() const { return m_brContrast; }
    CZUVIBrush& GetCaptionTextBrush() { return m_brCaptionText; }
    CZUVIBrush& GetTileBrush() { return m_brTile; }
    void SetTileBrush(const CZUVIBrush& brush) { m_brTile = brush; }
    CZUVIBrush& GetHighlightedTileBrush() { return m_brTileHighlighted; }
    const CZUVIColor& GetBorderColor() const { return m_clrBorder; }
    void SetBorderColor(const CZUVIColor& color) { m_clrBorder = color; }
    const CZUVIColor& GetHotBorderColor() const { return m_clrBorderHot; }
    const CZUVIColor& GetFocusedBorderColor() const { return m_clrBorderFocused; }
    void SetFocusedBorderColor(const CZUVIColor& color) { m_clrBorderFocused = color; }
    const CZUVIColor& GetTileTextColor() const { return m_clrTileText; }
    CZUVIStrokeStyle& GetFocusStrokeStyle() { return m_FocusStroke; }
    CZUVITextFormat& GetCaptionFormat() { return m_CaptionFormat; }
    CZUVITextFormat& GetGroupCaptionFormat() { return m_GroupCaptionFormat; }
    CZUVITextFormat& GetCaptionButtonFormat() { return m_CaptionButtonFormat; }
    CZUVITextFormat& GetHeaderFormat() { return m_HeaderFormat; }
    CZUVITextFormat& GetNameFormat() { return m_NameFormat; }
    CZUVITextFormat& GetBadgeFormat() { return m_BadgeFormat; }
    CZUVITextFormat& GetTextFormat() { return m_TextFormat; }
    CZUVIImage& GetBadgeGlyphs() { return m_BadgeGlyphs; }
    CZUVIImage& GetCustomBadgeImages() { return m_CustomBadgeImages; }
    CZUVIImage& GetBackArrow() { return m_BackArrow; }

    BOOL m_bScaleImages = FALSE;
    BOOL m_bThemeColors = FALSE;
    // Tiles can be re-arranged with the mouse.
    BOOL m_bTilesDragAndDrop = FALSE;

protected:
    // Each pending tile before the first tile of a greater group, or of the same group and a greater
    // importance, in the display order as it stood when the tile was added; equal keys in the order
    // they were added. The order keys must not have changed since the first of them was added.
    void PlacePendingTiles() const;
    // Ascending, equal keys in the order they came.
    static void SortByKey(std::vector<KeyedTile>& tiles);
    void RefreshOrderKeys() const;
    // Drops every reference the surface keeps to an element about to be deleted.
    void ForgetElement(const CZUVIWinUIBaseObject* pElement);
    // The owner's owner window, else its parent; null without an owner window.
    CWnd* GetNotifyTarget() const;
    void LayOutCaptionBar(CZUVIGraphicsManager* pGM, double height);
    void LayOutTiles(CZUVIGraphicsManager* pGM);
    void CollectAccessibleElements();
    // The next element a key moves the focus to; null for none.
    CZUVIWinUIBaseObject* NextByTab(BOOL bForward);
    CZUVIWinUIBaseObject* NextByArrow(UINT key);
    CZUVIWinUITile* FirstTileOfGroup(int group) const;
    // The rectangle in whole units, grown on every side, repainted at once.
    void RedrawArea(const CZUVIRect& rect, double grow);
    void DrawDraggedTile(CZUVIGraphicsManager* pGM);
    // The layout made now with the owner window's graphics manager; FALSE without one.
    BOOL LayOutNow();
    BOOL IsViewOpen() const { return m_pViewWnd != nullptr && m_pViewWnd->GetSafeHwnd() != nullptr; }

    BOOL m_bHorizontal = TRUE;
    BOOL m_bRoundedShapes = FALSE;
    std::vector<CZUVIWinUITile*> m_arTiles;
    // Reading the display order first places the tiles added since it was last read.
    mutable std::vector<CZUVIWinUITile*> m_arDisplay;
    // For each place in the display order, the greatest (group, importance) up to it: never
    // decreasing however the tiles were re-arranged, so the new tiles are merged in by it.
    mutable std::vector<std::pair<int, int>> m_arOrderKeys;
    mutable BOOL m_bOrderKeysStale = FALSE;
    // Tiles added and owned, in the order they were added, not yet in the display order.
    mutable std::vector<KeyedTile> m_arPendingTiles;
    CZUVIWinUIBaseObject* m_pHot = nullptr;
    CZUVIWinUIBaseObject* m_pPressed = nullptr;
    CZUVIWinUIBaseObject* m_pFocused = nullptr;
    CZUVIWinUIBaseObject* m_pViewOwner = nullptr;
    BOOL m_bViewFromFocus = FALSE;
    // (-1, -1, 0) while no tile is dragged.
    CZUVIPoint m_ptDrag{-1., -1., 0.};
    CZUVIPoint m_ptGrab;
    BOOL m_bDraggedOut = FALSE;
    std::vector<CZUVIWinUITilesGroupCaption*> m_arGroupCaptions;
    std::vector<CZUVIWinUITilesCaptionButton*> m_arCaptionButtons;
    std::vector<CZUVIWinUIBaseObject*> m_arAccessible;
    BOOL m_bBackButton = FALSE;
    double m_dblMarginHorz = 10.;
    double m_dblMarginHorzBase = 10.;
    double m_dblMarginVert = 10.;
    double m_dblMarginVertBase = 10.;
    double m_dblCornerRadius = 20.;
    double m_dblCornerRadiusBase = 20.;
    double m_dblSquareWidth = 0.;
    double m_dblSquareWidthBase = 0.;
    double m_dblSquareHeight = 0.;
    double m_dblSquareHeightBase = 0.;
    CZUVIRect m_rectTiles;
    CZUVIRect m_rectCaption;
    double m_dblCaptionExtraHeight = 0.;
    double m_dblRightButtonsEdge = -2147483648.;
    double m_dblLeftButtonsEdge = 0.;
    CString m_strCaption;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brContrast;
    CZUVIStrokeStyle m_FocusStroke;
    CZUVIBrush m_brCaptionText;
    CZUVIBrush m_brTile;
    CZUVIBrush m_brTileHighlighted;
    CZUVIColor m_clrBorder;
    CZUVIColor m_clrBorderHot;
    CZUVIColor m_clrBorderFocused;
    CZUVIColor m_clrTileText;
    CZUVITextFormat m_CaptionFormat;
    CZUVITextFormat m_GroupCaptionFormat;
    CZUVITextFormat m_CaptionButtonFormat;
    CZUVITextFormat m_HeaderFormat;
    CZUVITextFormat m_NameFormat;
    CZUVITextFormat m_BadgeFormat;
    CZUVITextFormat m_TextFormat;
    double m_dblContentExtent = 0.;
    CZUVIVisualScrollBar m_ScrollBar;
    CZUVIImage m_BadgeGlyphs;
    CZUVIImage m_CustomBadgeImages;
    CZUVIImage m_BackArrow;
    // The view is the surface's until it ends, by the surface or with its own window when its class
    // deletes itself: an ended view is neither read nor ended again.
    CWndEndOwner<CWnd> m_pViewWnd;
    CString m_strSavedCaption;
};
