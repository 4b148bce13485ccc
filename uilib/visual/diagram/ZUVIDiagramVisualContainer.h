#pragma once
// The canvas of a diagram: a visual container that gives its items and connectors ids, resolves
// the connectors' anchors to positions and keeps the items' lists of attached connectors in step,
// lets the user drag single connector points in edit mode and snaps them to the ports of items,
// edits texts in place on a double click, and frees connector ends when their items go.

#include "uilib/visual/diagram/ZUVIDiagramItemID.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <functional>
#include <vector>

class CZUVIDiagramConnector;
class CZUVIDiagramVisualObject;

// An element's id number as the key of the container's maps.
struct CZUVIDiagramElementKey
{
    CZUVIDiagramElementKey(int nId = 0) : m_nId(nId) {}
    bool operator==(const CZUVIDiagramElementKey& other) const { return m_nId == other.m_nId; }

    int m_nId;
};

// The number itself: ids are mostly handed out in turn, so that elements looked up in their order
// find their entries side by side, not scattered over a large diagram's table.
template <>
inline UINT HashKey<CZUVIDiagramElementKey>(CZUVIDiagramElementKey key)
{
    return UINT(key.m_nId);
}

class CZUVIDiagramVisualContainer : public CZUVIVisualContainer
{
    DECLARE_DYNCREATE(CZUVIDiagramVisualContainer)

public:
    // The last text changed in place; overwritten by the next change. Each change posts
    // "RUVO_DIAGRAM_ITEM_CHANGED" to the owner window with wParam its control id and lParam the
    // item's id number, not this record's address (the item may be gone when the post arrives):
    // whether it is a connector, and the text, are read here.
    struct ItemChangedInfo
    {
        CZUVIDiagramVisualObject* pItem = nullptr;
        int nItemId = 0;
        BOOL bConnector = FALSE;
        int nTextCode = 0;
        int nReserved = 0;
    };
    // Where HitTestAnchorTarget looks.
    struct AnchorTargetOptions
    {
        BOOL bSkipSelected = FALSE;
        BOOL bSkipConnectors = TRUE;
    };

    explicit CZUVIDiagramVisualContainer(CWnd* pWndOwner = nullptr);
    ~CZUVIDiagramVisualContainer() override;

    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    BOOL OnMouseDblClick(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) override;
    void OnCancelMode() override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void RemoveAll() override;
    void RemoveSelected() override;
    // The removal hook: an element's edit ends, its connections are freed and its id leaves the
    // maps.
    void Unselect(CZUVIBaseVisualObject* pObject) override;
    // The registration hook of every object added: elements get their ids here.
    void ApplyScaleRatio(CZUVIBaseVisualObject* pObject) override;
    // Connector arrows, line widths, shadows and port markers reach past the elements' rectangles:
    // the clip is widened by as much, so that a repainted area never loses their parts; an element
    // whose drawing misses the clip is not drawn.
    void OnDrawObjects(CZUVIGraphicsManager* pGM, CZUVIRect rectClip, DWORD drawFlags,
                       const CZUVIPoint& offset) override;

    virtual void OnConnectionChanged(const CZUVIDiagramAnchorPoint& anchor, const CZUVIDiagramItemID& connector,
                                     BOOL bConnect);
    virtual void FreeConnectorAnchors(const CZUVIDiagramItemID& item, const CZUVIDiagramItemID& connector);
    virtual BOOL BeginInPlaceEdit(CZUVIDiagramVisualObject* pItem, const CZUVIPoint& pt);
    virtual BOOL EndInPlaceEdit(BOOL bApply);
    virtual BOOL IsInPlaceEditEndKey(UINT key, UINT repeat, UINT flags) const;
    // A key press met while the editor is open; TRUE when it ended editing.
    virtual BOOL OnInPlaceEditKey(const MSG& msg);
    virtual void OnItemTextChanged(CZUVIDiagramVisualObject* pItem, int textCode);
    virtual void OnItemPosSizeChanged(CZUVIDiagramVisualObject* pItem, const CRect& oldRect);
    virtual void TrackConnectorPoints(const CZUVIPoint& pt);
    // An item of an application's class named in a description; null unless the class is a
    // creatable diagram element.
    virtual CZUVIDiagramVisualObject* CreateCustomItem(const CString& name) const;

    // Adds any object; the element's id, or the empty id when it was not added or is not a
    // diagram element.
    CZUVIDiagramItemID AddItem(CZUVIBaseVisualObject* pObject, BOOL bAutoDestroy = TRUE);
    CZUVIBaseVisualObject* FindItem(const CZUVIDiagramItemID& id) const;
    CZUVIPoint GetAnchorPosition(const CZUVIDiagramAnchorPoint& anchor, BOOL bTracking) const;
    BOOL IsAnchorItemSelected(const CZUVIDiagramAnchorPoint& anchor) const;
    int HitTestConnectorPoint(const CZUVIPoint& pt, CZUVIDiagramAnchorPoint& anchor,
                              CZUVIDiagramConnector*& pConnector) const;
    // Content coordinates.
    void HitTestAnchorTarget(CZUVIDiagramAnchorPoint& anchor, const CZUVIPoint& pt,
                             const AnchorTargetOptions* pOptions = nullptr) const;
    CZUVIDiagramItemID NewItemID(BOOL bConnector);
    void UpdateConnectors(const CZUVIDiagramItemIDList& ids, BOOL bRedraw);
    void RemoveAllConnectors();

    // Double clicks open the text editor only while this is on.
    void EnableInPlaceEdit(BOOL bEnable = TRUE) { m_bInPlaceEditEnabled = bEnable; }
    BOOL IsInPlaceEditEnabled() const { return m_bInPlaceEditEnabled; }
    CZUVIDiagramVisualObject* GetEditedItem() const { return m_pEditedItem; }
    const ItemChangedInfo& GetItemChangedInfo() const { return m_ItemChangedInfo; }
    BOOL IsTrackingPoint() const { return m_bTrackingPoint; }
    CZUVIBrush& GetBoundHandleFillBrush() { return m_brBoundHandleFill; }
    CZUVIBrush& GetBoundHandleOutlineBrush() { return m_brBoundHandleOutline; }
    int GetItemCount() const { return int(m_mapItems.GetCount()); }
    int GetConnectorCount() const { return int(m_mapConnectors.GetCount()); }
    // How far an element's drawing may reach past its rectangle.
    static double GetDrawOverhang(const CZUVIBaseVisualObject& object);
    // While the elements are drawn under a clip, that clip, before it was widened by their reach:
    // what an element's parts must meet to show. Empty otherwise.
    const CZUVIRect& GetPassClip() const { return m_rectPassClip; }
    // What the selection's trackers, handles and edited lines cover, in window coordinates; empty
    // without a selection.
    CZUVIRect GetSelectionDrawBounds() const;
    // The selection's draw bounds joined with what its objects and the lines bound to them draw.
    CZUVIRect GetSelectionPaintBounds() const override;

protected:
    using ElementMap =
        CMap<CZUVIDiagramElementKey, CZUVIDiagramElementKey, CZUVIBaseVisualObject*, CZUVIBaseVisualObject*>;

    // Releases the connectors among the objects through the removal hook, the last first as they
    // lie from the top down, each freeing its ends while its items are still there; a null stays
    // in the place of each.
    template <class Objects>
    void ReleaseConnectorsTopDown(Objects& objects);
    // Takes the objects picked out of the selection list in one walk of it.
    void DropFromSelection(const std::function<bool(const CZUVIBaseVisualObject*)>& pick);
    // Ends a point drag without taking it (the mouse left, the mode was cancelled).
    void CancelPointTracking();
    // Redraws the element an anchor is bound to.
    void RedrawAnchorItem(const CZUVIDiagramAnchorPoint& anchor) const;
    // A left-button move or resize of the selection is under way.
    BOOL IsMovingSelection() const;
    BOOL HitSelectedConnectorPoint(const CZUVIPoint& pt, CZUVIDiagramAnchorPoint& anchor,
                                   CZUVIDiagramConnector*& pConnector, int& code) const;
    // Ends a move or resize of the selection and repaints what it changed, not the rectangle of the
    // lines bound to it, which a line across the diagram makes most of the window.
    void EndMovingSelection(int button, const CZUVIPoint& pt);
    // What the selection, its trackers and the lines bound to it draw, in window coordinates, added
    // to the list.
    void CollectSelectionAreas(std::vector<CZUVIRect>& areas) const;
    // Repaints the areas at once; while no other part of the window waits for a paint, the paint
    // draws only the elements that meet one of them.
    void RedrawAreaList(const std::vector<CZUVIRect>& areas);
    // What an element draws (in window coordinates) reaches into one of the areas being repainted,
    // or no such areas are set.
    BOOL MeetsPaintAreas(const CZUVIRect& drawn) const;
    // The elements that meet the clip, drawn for one pass.
    void DrawElements(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags, const CZUVIPoint& offset);
    // While the selection is moved only its trackers change. What a paint of the window drew of the
    // elements is kept as a picture, and the frames after it copy the picture within their clip
    // instead of drawing the elements again. FALSE when the pass has to draw them.
    BOOL DrawMovePicture(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags,
                         const CZUVIPoint& offset);
    // A move on screen that changes nothing drawn but trackers.
    BOOL CanShowMovePicture(const CZUVIGraphicsManager* pGM) const;
    // Draws the elements and keeps the picture of them; FALSE, drawing nothing, where the window's
    // paint does not reach every pixel of the clip.
    BOOL MakeMovePicture(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags,
                         const CZUVIPoint& offset);

    ElementMap m_mapItems{10};
    ElementMap m_mapConnectors{10};
    int m_nIdCounter = 0;
    ItemChangedInfo m_ItemChangedInfo;
    BOOL m_bTrackingPoint = FALSE;
    BOOL m_bInPlaceEditEnabled = FALSE;
    CZUVIDiagramVisualObject* m_pEditedItem = nullptr;
    CZUVIBrush m_brBoundHandleFill{CZUVIColor(RGB(255, 140, 0)), .5};
    CZUVIBrush m_brBoundHandleOutline{CZUVIColor(RGB(178, 34, 34)), 1.};
    BOOL m_bUpdatingConnectors = FALSE;
    // While RedrawAreaList paints: the areas (window coordinates) the update region lies in.
    std::vector<CZUVIRect> m_arPaintAreas;
    CZUVIRect m_rectPassClip;
    // The elements drawn for the move under way, and the area of the window the picture covers.
    CZUVIImage m_MovePicture;
    CZUVIRect m_rectMovePicture;
    // The static pass of the paint under way drew the dynamic parts on top too.
    BOOL m_bPassDrewDynamic = FALSE;
};
