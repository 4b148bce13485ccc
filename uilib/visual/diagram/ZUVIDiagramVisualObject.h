#pragma once
// What every diagram element shares: its id in the container, its connection ports (centre,
// sides and corners) with the connectors attached to them, its outline, fill and shadow, its
// texts (text data objects) and the item side of editing a text in place. The plain item draws a
// rounded rectangle; shapes, tables, images and connectors derive from it.

#include "platform/mfc/MfcControls.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/diagram/ZUVIDiagramConnectionPorts.h"
#include "uilib/visual/diagram/ZUVIDiagramItemID.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include <map>
#include <memory>
#include <tuple>

class CZUVIDiagramVisualContainer;
class CZUVIDiagramVisualObject;

// Connection ports share the numbers of the resize handles.
constexpr UINT DIAGRAM_PORT_CENTER = 1;
constexpr UINT DIAGRAM_PORT_CAPTION = 2;
// The text code of an item's own text.
constexpr int DIAGRAM_TEXT_MAIN = 2;

// One text of an item, with its colour and format and the size it was last measured at.
class CZUVIDiagramTextDataObject : public CZUVIVisualDataObject
{
    DECLARE_DYNCREATE(CZUVIDiagramTextDataObject)

public:
    CZUVIDiagramTextDataObject() = default;
    CZUVIDiagramTextDataObject(const CZUVIDiagramTextDataObject& src) : CZUVIVisualDataObject() { CopyFrom(src); }
    CZUVIDiagramTextDataObject(const CString& text, const CZUVIBrush& brush) : m_strText(text), m_brText(brush) {}
    CZUVIDiagramTextDataObject(const CString& text, const CZUVIColor& color) : m_strText(text), m_brText(color, 1.) {}
    CZUVIDiagramTextDataObject& operator=(const CZUVIDiagramTextDataObject& src)
    {
        CopyFrom(src);
        return *this;
    }

    CZUVIVisualDataObject* CreateCopy() const override;
    void CopyFrom(const CZUVIVisualDataObject& src) override;
    // Within the owner's width (less a margin) when the format wraps.
    virtual void GetTextSize(CZUVISize& size, CZUVIGraphicsManager* pGM, const CZUVIDiagramVisualObject* pOwner);
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual CString GetText() const { return m_strText; }
    // Only stores: the owner is not told.
    virtual BOOL SetText(const CString& text)
    {
        m_strText = text;
        return TRUE;
    }
    // Whether an edited text may be taken.
    virtual BOOL ValidateText(const CString& text) { return TRUE; }

    void SetText(const CString& text, const CZUVIBrush& brush, BOOL bRedraw);
    void SetText(const CString& text, const CZUVIColor& color, BOOL bRedraw);
    void SetText(const CString& text, BOOL bRedraw);
    void SetTextFormat(const CZUVITextFormat& format);
    const CZUVITextFormat& GetTextFormat() const { return m_TextFormat; }
    const CZUVIBrush& GetTextBrush() const { return m_brText; }
    void SetTextBrush(const CZUVIBrush& brush) { m_brText = brush; }
    const CZUVISize& GetStoredTextSize() const { return m_sizeText; }
    void SetTextSize(const CZUVISize& size) { m_sizeText = size; }
    // Without a family of its own the text takes the library's regular font, centred both ways.
    void InitDefaultFormat();
    void ScaleFont(double ratio);

protected:
    void MarkOwnerDirty(BOOL bRedraw);

    CString m_strText;
    CZUVIBrush m_brText;
    CZUVITextFormat m_TextFormat;
    CZUVISize m_sizeText;
};

// The edit window of in-place text editing: hands Enter and Esc to the diagram before the edit
// control sees them.
class CZUVIDiagramInPlaceEdit : public CEdit
{
public:
    explicit CZUVIDiagramInPlaceEdit(CZUVIDiagramVisualObject& item) : m_Item(item) {}
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    CZUVIDiagramVisualObject& m_Item;
};

class CZUVIDiagramVisualObject : public CZUVIBaseVisualObject
{
    DECLARE_DYNCREATE(CZUVIDiagramVisualObject)

public:
    // A connector attached to one of the item's ports.
    struct IncidentEdge
    {
        bool operator==(const IncidentEdge& other) const { return m_nPort == other.m_nPort && m_id == other.m_id; }

        std::tuple<UINT, int, bool> Key() const { return {m_nPort, m_id.m_nId, m_id.m_bConnector != FALSE}; }

        UINT m_nPort = 0;
        CZUVIDiagramItemID m_id;
    };
    using ConnectionPorts = CZUVIDiagramConnectionPorts;
    // The ports SetRectPorts sets.
    static constexpr UINT kRectPorts = 9;

    explicit CZUVIDiagramVisualObject(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIDiagramVisualObject() override;

    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVIBaseVisualObject* CreateCopy() const override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    // An open in-place edit ends while the owner window still has it.
    void OnBeforeDestroy() override { CancelInPlaceEdit(); }

    virtual void UpdateConnectionPorts();
    virtual UINT HitTestConnectionPort(const CZUVIPoint& pt) const;
    virtual void OnDrawConnectionPorts(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill);
    virtual void AddIncidentEdge(UINT port, const CZUVIDiagramItemID& id);
    virtual void RemoveIncidentEdge(UINT port, const CZUVIDiagramItemID& id);
    virtual void UpdateIncidentConnectors(BOOL bRedraw);
    virtual void ConnectAnchors(CZUVIDiagramVisualContainer* pContainer) {}
    virtual void DisconnectAll(CZUVIDiagramVisualContainer* pContainer);
    // The point in window coordinates.
    virtual BOOL StartInPlaceEdit(const CZUVIPoint& pt);
    virtual BOOL CancelInPlaceEdit();
    virtual CWnd* CreateInPlaceEdit(const CRect& rect, CZUVIDiagramTextDataObject& data, BOOL& bSetText);
    virtual void DestroyInPlaceEdit();
    virtual void AdjustInPlaceEditRect(CZUVIRect& rect);
    virtual void SetInPlaceEditFont();
    virtual BOOL ValidateInPlaceEdit();
    virtual BOOL ApplyInPlaceEdit();
    // Points in content coordinates.
    virtual int HitTestText(const CZUVIPoint& pt) const { return DIAGRAM_TEXT_MAIN; }
    virtual BOOL GetTextRect(int code, CZUVIRect& rect) const;
    virtual CZUVIDiagramTextDataObject* GetTextData(int code) const { return GetTextDataObject(0); }
    virtual BOOL IsTrackingSegment() const { return FALSE; }
    virtual BOOL TrackSegment(const CZUVIPoint& pt) { return FALSE; }
    // The text a description keeps for an item of an application's own class.
    virtual BOOL SetCustomProps(const CString& props) { return TRUE; }
    virtual void GetCustomProps(CString& name, CString& props) const {}
    virtual BOOL IsPortMarkerVisible(UINT port) const
    {
        return port != DIAGRAM_PORT_CENTER && port != DIAGRAM_PORT_CAPTION;
    }

    const CZUVIDiagramItemID& GetItemID() const { return m_idItem; }
    // Only stores: the container keeps its maps itself.
    void SetItemID(const CZUVIDiagramItemID& id) { m_idItem = id; }
    void SetFillBrush(const CZUVIBrush& brush);
    void SetOutlineBrush(const CZUVIBrush& brush);
    void SetShadowBrush(const CZUVIBrush& brush);
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    const CZUVIBrush& GetOutlineBrush() const { return m_brOutline; }
    // The empty brush until one is set.
    const CZUVIBrush& GetShadowBrush() const;
    double GetThickness() const { return m_dblThickness; }
    void SetThickness(double thickness) { m_dblThickness = thickness; }
    const CZUVIStrokeStyle& GetStrokeStyle() const { return m_StrokeStyle; }
    void SetStrokeStyle(const CZUVIStrokeStyle& style) { m_StrokeStyle = style; }
    CZUVIDiagramVisualContainer* GetDiagramContainer() const;
    CZUVIDiagramTextDataObject* GetTextDataObject(int index) const;
    // The ratio lengths in units are drawn with: the mean of both when they differ.
    double GetScaleRatioMid() const;
    // How far past its rectangle its drawing reaches, in units: the outline, the shadow and the
    // port markers centred on the edges.
    virtual double GetDrawOverhang() const;
    UINT HitTestPortMarker(const CZUVIPoint& pt) const;
    // With bTracking on a selected item, the port is placed in the tracking rectangle.
    BOOL GetConnectionPort(UINT port, CZUVIPoint& pt, BOOL bTracking) const;
    const ConnectionPorts& GetConnectionPorts() const { return m_ConnectionPorts; }
    void MakeAnchorPoint(CZUVIDiagramAnchorPoint& anchor, UINT port, const CZUVIPoint* pPoint) const;
    BOOL HasIncidentEdge(UINT port) const;
    BOOL GetPortConnectors(UINT port, CZUVIDiagramItemIDList& ids) const;
    void GetIncidentConnectors(CZUVIDiagramItemIDList& ids) const;
    int GetIncidentEdgeCount() const { return int(m_lstIncidentEdges.GetCount()); }
    int GetEditedTextCode() const { return m_nEditedTextCode; }
    CWnd* GetInPlaceEdit() const { return m_pInPlaceEdit; }

protected:
    // For a kind of item with a few ports: past the two held inside, the ports take room for that
    // many at once (nine for the rectangle's ports otherwise).
    explicit CZUVIDiagramVisualObject(UINT nPortRoom);

    // Ports on the rectangle's sides, corners and centre.
    void SetRectPorts(const CZUVIRect& rect);
    // Narrower or lower than the minimum size; a side of 0 sets no minimum on that side.
    BOOL IsBelowMinSize(const CZUVIRect& rect) const;
    // The rectangle less the draw offset (normalised when asked); FALSE when it is below the
    // minimum size, so that the old ports stay.
    BOOL GetPortsRect(CZUVIRect& rect, BOOL bNormalize) const;
    // The edge's place in the list, null when the item has no such edge.
    POSITION FindIncidentEdge(const IncidentEdge& edge) const;
    // Puts every edge of the list into the index.
    void IndexIncidentEdges();

    // Up to this many edges a walk of the list finds one; more are indexed.
    static constexpr INT_PTR kUnindexedEdges = 8;

    CZUVIDiagramItemID m_idItem;
    ConnectionPorts m_ConnectionPorts{kRectPorts};
    // Most items have a few connectors: room for four at first, more as they come.
    CList<IncidentEdge, const IncidentEdge&> m_lstIncidentEdges{4};
    // Where each edge lies in the list, once there are more than a few: a hub with many connectors
    // finds one without a walk, and an item with a few costs no index nodes. Either empty or
    // holding every edge.
    std::map<std::tuple<UINT, int, bool>, POSITION> m_mapIncidentEdgePositions;
    int m_nEditedTextCode = -1;
    CWnd* m_pInPlaceEdit = nullptr;
    CFont m_fontInPlaceEdit;
    CZUVIBrush m_brOutline{CZUVIColor(RGB(105, 105, 105)), .8};
    CZUVIBrush m_brFill{CZUVIColor(RGB(105, 105, 105)), .2};
    // Made only once a shadow brush is set: most items have none, and a large diagram has many.
    std::unique_ptr<CZUVIBrush> m_pShadowBrush;
    double m_dblThickness = 1.;
    CZUVIStrokeStyle m_StrokeStyle;
};
