#pragma once
// SVG containers: groups ("g", "a", "defs") with their children and CSS rules, viewports ("svg",
// "symbol", "marker") with their viewBox and scale, clip paths and masks.

#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/svg/ZUVISVGBase.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGStyle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CZUVISVGGroup : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGGroup)

public:
    CZUVISVGGroup() = default;
    CZUVISVGGroup(CZUVISVGBase* pParent, CZUVIXmlElement& node, BOOL bDefinitions = FALSE, LPCWSTR tagKey = L"");

    // Replaces the children by those of the node, in document order; always TRUE. bFirstMet (a
    // switch): only the first child whose conditions hold.
    BOOL ReadChildElements(CZUVIXmlElement& node, BOOL bFirstMet = FALSE);
    // The rules of a "style" element's text; a text without rules applies to this group.
    void ReadStyleSheet(const CString& text);
    // One message for the document, however many of its sheets' rules are left out.
    void ReportStyleRulesCut();

    void ApplyClassStyles() override;
    CZUVISVGBase* FindElementByID(const CString& id) override;
    BOOL FindStyle(const CString& key, CZUVISVGStyle& style) const override;
    // The same, each group visited taking a step; FALSE once the steps are spent.
    BOOL FindStyle(const CString& key, CZUVISVGStyle& style, long long& nStepsLeft) const;
    void CopyFrom(const CZUVISVGBase& source) override;
    // With the group's own style rules, which a copy copies.
    long long GetCopyWeight() const override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    void PrepareDraw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    void ChangeColors(const ZUVISVGColorChange& operation) override;
    void GetBoundingRect(CZUVIRect& rect) override;

    int GetChildCount() const { return int(m_children.size()); }
    CZUVISVGBase* GetChild(int index) const { return m_children[size_t(index)].get(); }
    // Owned from the call on, even when the list cannot grow.
    void AddChild(CZUVISVGBase* pChild)
    {
        std::unique_ptr<CZUVISVGBase> owned(pChild);
        m_children.push_back(std::move(owned));
    }
    // Drops the children and what is known of their rules.
    void RemoveChildren();

    int m_bIsDefinitions = 0;
    CString m_strTitle;

protected:
    // A group whose children are read later, by the caller: a viewport reads them once its size
    // is known (reading them twice, each nested viewport doubled the work).
    CZUVISVGGroup(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey);
    // The visible children in order, each under its transforms, clip path and mask.
    void DrawChildren(CZUVIGraphicsManager* pGM);
    // What DrawChildren draws whatever the shapes' sizes.
    void TallyChildren(ZUVISVGDrawTally& tally);
    // Whether a layer at the element's opacity was begun.
    static BOOL BeginOpacityLayer(CZUVIGraphicsManager* pGM, const CZUVISVGBase& element,
                                  CZUVIGeometry* pCut = nullptr);

private:
    // Reads the node's children, and those of the entities used among them; FALSE once reading
    // stops (the budget spent, or with bFirstMet a child taken).
    BOOL ReadChildNodes(CZUVIXmlNode& node, BOOL bFirstMet);
    CZUVISVGBase* CreateChild(CZUVIXmlElement& child, const CString& name);
    void ReadRules(const CString& text);
    // FALSE, the rule left out, once the group holds as many rules as a sheet may or the document's
    // groups hold all their limit.
    BOOL AddRule(const CString& selectors, const CString& body);
    // The bytes of the rules' keys, styles and map nodes.
    long long WeighRules() const;
    void DrawChild(CZUVIGraphicsManager* pGM, CZUVISVGBase& child);
    // Takes the work of the child's clip, mask and opacity layers, each by what it is made over,
    // under the child's transforms; FALSE once the budget is spent.
    // An opacity layer's area is given where it is made over that area alone.
    BOOL ConsumeLayersOf(CZUVISVGBase& child, const CZUVIRect* pLayerArea);
    // Where the child's opacity layer may be made, under the child's transforms: what it paints,
    // where that is known.
    BOOL FindLayerArea(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& area);
    // Whether the child is an opacity group whose painted bounds are known, and those bounds;
    // without a manager, only whether they would be.
    static BOOL GetOpacityGroupBounds(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& area);
    // The bounds of what the children paint, under their transforms; FALSE where one of them may
    // paint where that is not known.
    BOOL GetPaintedBounds(CZUVIGraphicsManager* pGM, CZUVIRect& rect);
    // The same for one child, before its own transforms.
    static BOOL GetChildPaintedBounds(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& rect);
    enum class MaskState
    {
        // No usable mask: nothing was begun.
        kNone,
        // A clip to the mask's region and the mask's layer, both to end after the element.
        kBegun,
        // The mask's region is empty: the element is not drawn.
        kHidden,
    };
    // The element clipped to its mask's region and the mask's first child as a layer.
    MaskState BeginMask(CZUVIGraphicsManager* pGM, CZUVISVGBase& element, std::unique_ptr<CZUVIGeometry>& pGeometry);
    // Rule searches visit only the subtrees that held a rule.
    void MarkRulesBelow();

    std::vector<std::unique_ptr<CZUVISVGBase>> m_children;
    std::map<std::wstring, CZUVISVGStyle, std::less<>> m_rules;
    // What a copy of m_rules holds, weighed once they are read.
    long long m_nRuleBytes = 0;
    BOOL m_bRulesBelow = FALSE;
    // The child groups with rules in their subtree, in document order; owned by m_children.
    std::vector<CZUVISVGGroup*> m_ruleChildren;
};

// What a "use" draws: a copy of the element it names as its one child, placed by the use's
// transform and position. The copy keeps its own properties and inherits the others from the use,
// which is also where its "context-fill" and "context-stroke" come from.
class CZUVISVGUse : public CZUVISVGGroup
{
    DECLARE_DYNCREATE(CZUVISVGUse)

public:
    CZUVISVGUse() = default;
    CZUVISVGUse(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGGroup(pParent, node, L"use") {}
};

class CZUVISVGViewBox : public CZUVISVGGroup
{
    DECLARE_DYNCREATE(CZUVISVGViewBox)

public:
    CZUVISVGViewBox() = default;
    CZUVISVGViewBox(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey = L"");

    // Reads the viewport attributes and the children again; TRUE when the children were read.
    BOOL ReadViewBox(CZUVIXmlElement& node, BOOL bApplyClassStyles);
    // The viewport's size, and the scale that fits the viewBox into it.
    void SetViewportSize(double width, double height);

    BOOL IsPreserveAspectRatio() const override { return m_bUniformScale; }
    CZUVIRect GetViewBox() const override { return m_rectViewBox; }
    BOOL ResolvePercent(double& value, BOOL bHorizontal, BOOL bIsLength) override;
    void CopyFrom(const CZUVISVGBase& source) override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    void GetBoundingRect(CZUVIRect& rect) override;
    virtual double GetScaleX() const { return 1.; }
    virtual double GetScaleY() const { return 1.; }

    CZUVIRect m_rectViewBox;
    int m_bUniformScale = 0;
    // Where the uniformly scaled viewBox sits in the viewport, and whether it fills it.
    ZUVISVGAspect m_aspect;
    double m_dblWidth = 0.;
    double m_dblHeight = 0.;
    double m_dblScaleX = 1.;
    double m_dblScaleY = 1.;
    int m_bMirror = 0;
    // overflow "visible" or "auto": a nested "svg" shows what reaches past its viewport.
    BOOL m_bOverflowVisible = FALSE;

    // A nested "svg" of a size shows nothing outside its viewport, unless its overflow is visible.
    BOOL HasViewportClip() const;
    // The viewport in its parent's units.
    CZUVIRect GetViewportRect() const;
    // A rectangle of the content carried into the parent's units as the viewport places it.
    CZUVIRect ToParentUnits(const CZUVIRect& rect) const;

private:
    // The offset of the uniformly scaled viewBox in the viewport.
    CZUVIPoint GetAlignmentOffset() const;
    // What PushViewportTransform applies, as one matrix's values.
    ZUVISVGWorld GetViewportMatrix() const;
    // Whether a transform was saved for the viewport.
    BOOL PushViewportTransform(CZUVIGraphicsManager* pGM);
    // FALSE when no clip was set.
    BOOL ClipToViewport(CZUVIGraphicsManager* pGM);
};

// An "svg" element, or the document root when it has no parent.
class CZUVISVG : public CZUVISVGViewBox
{
    DECLARE_DYNCREATE(CZUVISVG)

public:
    // The document root, filled by ReadViewBox.
    CZUVISVG() { m_strTagKey = L"svg"; }
    CZUVISVG(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGViewBox(pParent, node) {}

    CStringArray* GetErrorList() override;
    ZUVISVGLimits* GetLimits() override;
    const CZUVISVGStyleSheet* GetStyleSheet() override;
    void CopyFrom(const CZUVISVGBase& source) override { CZUVISVGViewBox::CopyFrom(source); }
    // A document root gives its render budget again and indexes its ids for the draw.
    int Draw(CZUVIGraphicsManager* pGM) override;
    // What a render of the document draws whatever its shapes' sizes.
    ZUVISVGDrawTally CountDrawing();
    // The pixels a render at the zoom pays for its surface: the document's size at the zoom, and
    // without one the largest render.
    double SurfacePixelsAt(double zoomX, double zoomY) const;
    double GetScaleX() const override { return m_dblZoomX; }
    double GetScaleY() const override { return m_dblZoomY > 0. ? m_dblZoomY : m_dblZoomX; }
    // Made from the library's regular font when no family or size is set.
    CZUVITextFormat& GetDefaultTextFormat();
    // The element with the id during a draw of the root, else null (not indexed).
    CZUVISVGBase* FindIndexed(const CString& id, BOOL& bIndexed) const;
    // A new document is read with the whole budget.
    void ResetLimits() { m_limits = ZUVISVGLimits(); }
    // While the documents of one image sheet are read they take from the sheet's budget; null gives
    // the document its own again.
    void ShareLimits(ZUVISVGLimits* pLimits) { m_pSharedLimits = pLimits; }
    // While the images of one sheet are rendered their draws take from the sheet's draw work, each
    // no more than its own budget; null gives each draw its own budget again.
    void ShareDrawWork(double* pWorkLeft) { m_pSharedDrawWork = pWorkLeft; }
    double* GetSharedDrawWork() const { return m_pSharedDrawWork; }

    CZUVITextFormat m_defaultTextFormat;
    double m_dblZoomX = 1.;
    double m_dblZoomY = 0.;
    int m_bAlphaPass = 0;
    CStringArray m_arMessages;
    // Every rule of the document's style elements, kept while the document is read.
    CZUVISVGStyleSheet m_styleSheet;
    CZUVIColor m_colorDefault = CZUVIColor(0., 0., 0., 1.);

private:
    void IndexIDs(CZUVISVGBase& element);
    // The work done with every id indexed, as FindDrawnElement looks ids up during a draw.
    void WithIdsIndexed(const std::function<void()>& work);

    ZUVISVGLimits m_limits;
    ZUVISVGLimits* m_pSharedLimits = nullptr;
    double* m_pSharedDrawWork = nullptr;
    std::map<std::wstring, CZUVISVGBase*, std::less<>> m_idIndex;
    BOOL m_bIndexed = FALSE;
};

class CZUVISVGSymbol : public CZUVISVGViewBox
{
    DECLARE_DYNCREATE(CZUVISVGSymbol)

public:
    CZUVISVGSymbol() = default;
    CZUVISVGSymbol(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGViewBox(pParent, node) {}
    // Drawn only through a "use" copy.
    int Draw(CZUVIGraphicsManager*) override { return 1; }
    void TallyDrawing(ZUVISVGDrawTally&) override {}
};

class CZUVISVGMarker : public CZUVISVGViewBox
{
    DECLARE_DYNCREATE(CZUVISVGMarker)

public:
    CZUVISVGMarker() { m_strTagKey = L"marker"; }
    CZUVISVGMarker(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    // The marker drawn with its reference point at a vertex: turned by the direction of the path
    // there (angle, degrees) when its orientation is automatic, and scaled by the stroke width
    // when its units are the stroke's. At the path's start an "auto-start-reverse" marker points
    // back along the path.
    // The element that places it is the context of its "context-fill" and "context-stroke".
    void DrawAt(CZUVIGraphicsManager* pGM, CZUVISVGBase& context, const CZUVIPoint& position, double angle,
                BOOL bAtStart);
    // The element whose vertex the marker is drawn at, while it draws; else null.
    CZUVISVGBase* GetContext() const { return m_pContext; }

    // The area of the marker's content that is shown, in the units of that content.
    CZUVIRect GetMarkerViewport() const;
    // How far from its vertex the marker may paint, whatever its turn.
    double GetReach(double strokeWidth) const;
    // What its content draws at that many vertices: each of its elements a step, and each shape
    // the marker's clip and transform again. A marker met inside itself, or deeper than markers
    // draw, counts nothing more, as it draws nothing more.
    void TallyPlacements(ZUVISVGDrawTally& tally, long long nPlacements);

    double m_dblMarkerWidth = 3.;
    double m_dblMarkerHeight = 3.;
    int m_bOrientAuto = 0;
    int m_bReverseAtStart = 0;
    double m_dblOrientAngle = 0.;
    int m_bStrokeWidthUnits = 1;

private:
    // The scale that fits the viewBox into markerWidth by markerHeight.
    CZUVISize GetViewBoxScale() const;

    // While its content draws or is counted: a marker met again inside it would repeat itself to
    // the depth limit.
    BOOL m_bDrawing = FALSE;
    CZUVISVGBase* m_pContext = nullptr;
};

class CZUVISVGClipPath : public CZUVISVGGroup
{
    DECLARE_DYNCREATE(CZUVISVGClipPath)

public:
    CZUVISVGClipPath() = default;
    CZUVISVGClipPath(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    int Draw(CZUVIGraphicsManager*) override { return 1; }
    void TallyDrawing(ZUVISVGDrawTally&) override {}
    // A group of the visible children's geometries, united each by its own rule; an empty area when
    // every child is hidden; null when none has an outline.
    CZUVIGeometry* CreateGeometry() override;
    // Charges clipping an element of these bounds: a layer, and for outlines that are united one
    // more, a fill of each over its box and, where the back-end paints them on a mask of its own
    // (Direct2D), that mask. FALSE when spent.
    BOOL ConsumeClipWork(const CZUVIRect& bounds);
    void CopyFrom(const CZUVISVGBase& source) override;
    // Sets the clip on an element: in units of the element's bounds when the clip path says so, under
    // the clip path's own transform.
    void ClipElement(CZUVIGraphicsManager* pGM, CZUVISVGBase& element, CZUVIGeometry& geometry);

    // "clipPathUnits" is "objectBoundingBox": the content is in fractions of the clipped element.
    int m_bBoundingBoxUnits = 0;

private:
    // The clip rule a child clips by: its own, else the nearest ancestor's.
    static CString GetClipRuleOf(const CZUVISVGBase& child);
    void MakeClipGeometries();
    // An outline's box where it lands on an element of the bounds.
    CZUVIRect PlacedOnElement(const CZUVIRect& member, const CZUVIRect& elementBounds) const;

    std::vector<std::unique_ptr<CZUVIGeometry>> m_clipGeometries;
    // The box of each outline, under its own transforms, in the clip path's units.
    std::vector<CZUVIRect> m_clipMemberBounds;
    BOOL m_bClipGeometriesMade = FALSE;
};

class CZUVISVGMask : public CZUVISVGGroup
{
    DECLARE_DYNCREATE(CZUVISVGMask)

public:
    CZUVISVGMask() = default;
    CZUVISVGMask(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    int Draw(CZUVIGraphicsManager*) override { return 1; }
    void TallyDrawing(ZUVISVGDrawTally&) override {}
    void CopyFrom(const CZUVISVGBase& source) override;
    // Where the mask lets the element show at all, in the element's user space.
    CZUVIRect GetRegion(CZUVISVGBase& element);
    // With content in fractions of the masked element's bounds, saves the world transform and
    // maps the fractions onto the bounds; FALSE when the world is left as it is.
    BOOL PlaceContent(CZUVIGraphicsManager* pGM, CZUVISVGBase& element);

    // "maskUnits" is "userSpaceOnUse": the region is in user units, else in fractions of the
    // masked element's bounds.
    int m_bUserSpaceUnits = 0;
    // "maskContentUnits" is "objectBoundingBox": the content is in fractions of the element.
    int m_bContentBoundingBoxUnits = 0;
    // The region's "width" and "height"; its "x" and "y" are the position.
    CZUVISize m_sizeRegion{1.2, 1.2};
};
