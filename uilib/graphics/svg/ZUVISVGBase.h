#pragma once
// The base of the SVG element tree: what every element reads from its XML element (presentation
// attributes, the "style" attribute, CSS rules found by class or id), the paints, and the
// operations that walk the tree (id search, CSS rule search, percentages, copies).

#include "uilib/core/xml/ZUVIXmlDocument.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPoint.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class CZUVIGeometry;
class CZUVIGraphicsManager;
class CZUVITransformMatrix;
class CZUVISVGDeviceShapes;
class CZUVISVGMarker;
class CZUVISVGStyle;
class CZUVISVGStyleSheet;
struct ZUVISVGPaint;

// A paint: a brush, or a reference to a gradient by id, or the "none" / "currentColor" flags.
class CZUVISVGBrush : public CZUVIBrush
{
public:
    CZUVISVGBrush() = default;
    CZUVISVGBrush(const CZUVISVGBrush& other) = default;
    CZUVISVGBrush& operator=(const CZUVISVGBrush& other) = default;

    // What a "fill" or "stroke" text asks; the flags are never cleared by a later paint.
    void Apply(const ZUVISVGPaint& paint);

    CString m_strReference;
    int m_bIsNone = 0;
    int m_bIsCurrentColor = 0;
    enum Context
    {
        kNoContext,
        kContextFill,
        kContextStroke
    };
    // "context-fill" or "context-stroke": the paint of the element a marker or "use" is drawn for.
    int m_nContext = kNoContext;
    // Restores the brush's own opacity after drawing; -1 when nothing is saved.
    double m_dblSavedOpacity = -1.;
};

// What drawing costs a back-end, in units of a plain pixel painted by GDI: one row per back-end
// in the one table of ZUVISVGDrawWeights::ForBackEnd, measured under Wine on a loaded machine.
struct ZUVISVGDrawWeights
{
    // Any element drawn, whatever its size (Direct2D under Wine makes and fills a geometry of its
    // own for each, even for an empty one).
    double element;
    // A pixel of a shape's bounds painted in a plain colour or a linear gradient.
    double pixel;
    // A pixel painted with a radial gradient (GDI computes each one itself).
    double radialPixel;
    // One dash of a dashed outline (GDI draws each as a figure of its own).
    double dash;
    // A layer, clip or mask: what it costs whatever its size, and per pixel of its own bounds on
    // the surface (what it makes and composes). A clip path or mask costs per pixel of the whole
    // surface as well where the back-end makes it over more than the bounds charged.
    double layer;
    double layerPixel;
    double cutSurfacePixel;
    // A marker places a viewport of its own (a saved transform and a clip), and everything drawn
    // in it pays for that clip and transform again: each marker and each element painted inside
    // one costs this much.
    double marker;
    // A pixel of the render surface, paid by every pass of a render whatever it draws: binding,
    // clearing and copying out the surface. A render whose surface alone is beyond the budget is
    // refused.
    double surfacePixel;
    // A character of a text, laid out twice a pass (measured, then drawn): under Wine GDI+ takes
    // some half a microsecond each time, Direct2D five to six times as long.
    double character;
    // A gradient stop in a fill: every fill copies the stops and builds its table or blend from them.
    double stop;
    // The row of a back-end by its manager kind; any other kind is the default, Direct2D.
    static const ZUVISVGDrawWeights& ForBackEnd(int kind);
};

// What a render of a document draws whatever the sizes of its shapes, counted before it draws: the
// least work the render costs a back-end shows up front which back-ends would have to cut it.
struct ZUVISVGDrawTally
{
    // Elements and markers drawn: one draw step each.
    long long nSteps = 0;
    // Clips, masks, nested viewports, markers, and opacity groups made over what they paint: each
    // a layer of at least one pixel of its bounds.
    long long nLayers = 0;
    // Clips and masks, also counted as layers, for what they cost of the whole surface.
    long long nCuts = 0;
    // Opacity groups whose painted bounds are not known: each a layer over the whole surface.
    long long nSurfaceLayers = 0;
    long long nMarkers = 0;
    // How deep in markers' content the count stands.
    int nMarkerDepth = 0;
    // What the content of each marker met in one count draws, counted once for every vertex it
    // stands at (a walk at each would multiply with every marker nested in another); without it,
    // markers' content is not counted.
    std::map<const CZUVISVGMarker*, ZUVISVGDrawTally>* pMarkerContents = nullptr;
    // Adds what another count holds, that many times over; each sum is kept to kMost.
    void AddTimes(const ZUVISVGDrawTally& other, long long nTimes);
    static constexpr long long kMost = 1ll << 48;
    // The least work such a render costs the back-end on a surface of that many pixels.
    double LeastWork(const ZUVISVGDrawWeights& weights, double surfacePixels) const;
};

// What a hostile document may make the reader build; the document root holds the budget.
using ZUVISVGWorld = std::array<double, 6>;

struct ZUVISVGLimits
{
    // Each element read costs tens of microseconds under Wine, most of it in committing the memory
    // of its paints and text format: the budget is what a second allows on a busy machine.
    static constexpr int kMaxElements = 15000;
    static constexpr int kMaxDepth = 64;
    // Elements visited by the id searches of references while the document is read.
    static constexpr long long kMaxSearchSteps = 20000000;
    int nElementsLeft = kMaxElements;
    BOOL bElementLimitReported = FALSE;
    long long nSearchStepsLeft = kMaxSearchSteps;
    // Every id read so far: a reference to an id never read is answered without a search.
    std::unordered_set<std::wstring> readIDs;
    // What copies ("use", and gradients that take another's stops) may add to the document, in
    // bytes of the copied paths, points, texts and stops.
    static constexpr long long kMaxCopiedBytes = 16ll * 1024 * 1024;
    long long nCopiedBytesLeft = kMaxCopiedBytes;
    BOOL bCopyLimitReported = FALSE;
    BOOL bSearchLimitReported = FALSE;
    // Groups visited by CSS rule searches.
    static constexpr long long kMaxRuleSteps = 20000000;
    long long nRuleStepsLeft = kMaxRuleSteps;
    BOOL bRuleLimitReported = FALSE;
    // Elements tried against the parts of the document's style sheet selectors.
    static constexpr long long kMaxSelectorSteps = 1000000;
    long long nSelectorStepsLeft = kMaxSelectorSteps;
    BOOL bSelectorLimitReported = FALSE;
    // The rules of the groups' own style sheets, twice what the document's sheet may hold: each is
    // a map node and a style of many strings, and a group may hold as many as that sheet.
    static constexpr long long kMaxGroupRules = 20000;
    long long nGroupRulesLeft = kMaxGroupRules;
    // Rules left out of any sheet, with one message for the document.
    BOOL bStyleRulesCutReported = FALSE;
    // The characters of dash lists read past the first few of each: every element of a class reads
    // its rule's list again, so a long list on many elements costs their product. Lists beyond it
    // are not read.
    static constexpr long long kMaxDashText = 1ll << 18;
    long long nDashTextLeft = kMaxDashText;
    // Dash lists longer than any drawing needs are cut, with one message for the document.
    BOOL bDashListCutReported = FALSE;
    // Class lists are read to their last whole word within this many characters: each element
    // splits its list again on every render, and a list of megabytes takes seconds.
    static constexpr int kMaxClassChars = 4096;
    BOOL bClassListCutReported = FALSE;
    // Rendering: markers may name markers, so their nesting and the elements one render draws are
    // bounded; the steps are given again at the start of every render.
    static constexpr int kMaxMarkerDepth = 8;
    static constexpr long long kMaxDrawSteps = 20000;
    int nMarkerDepth = 0;
    BOOL bMarkerLimitReported = FALSE;
    BOOL bMarkerLoopReported = FALSE;
    long long nDrawStepsLeft = kMaxDrawSteps;
    BOOL bDrawLimitReported = FALSE;
    // A few elements can still ask for hours of drawing (shapes as large as the surface, layers,
    // gradients painted pixel by pixel, fine dashes, markers), so the work of one render is
    // bounded too, in units of a plain pixel painted by GDI, by the weights of the back-end that
    // draws (ZUVISVGDrawWeights). The whole budget is what each back-end under Wine gets through
    // in well under half a second: a render draws twice, once for colour and once for alpha.
    static constexpr double kMaxDrawWork = double(1ll << 26);
    // Set at the start of every render from the manager that draws it.
    const ZUVISVGDrawWeights* pWeights = &ZUVISVGDrawWeights::ForBackEnd(0);
    // Whether that manager makes a layer over its cut's bounds alone (Direct2D): an opacity group
    // is then one layer cut by what it paints. GDI and GDI+ make a layer over what is left
    // unclipped, so the group is clipped to what it paints first.
    BOOL bLayerFollowsCut = FALSE;
    double dblDrawWorkLeft = kMaxDrawWork;
    BOOL bWorkLimitReported = FALSE;
    // While a render runs: the pixels of its surface, and the transforms in force composed into
    // one matrix from user space to it (x' = m0 x + m2 y + m4, y' = m1 x + m3 y + m5).
    double dblSurfacePixels = 1.;
    static constexpr long long kMaxSurfacePixels = 4096ll * 4096ll;
    ZUVISVGWorld world = kIdentityWorld;
    static constexpr ZUVISVGWorld kIdentityWorld = {1., 0., 0., 1., 0., 0.};
    // While a render through a manager runs: its shapes placed on the device (not owned).
    CZUVISVGDeviceShapes* pDeviceShapes = nullptr;
    // How much the world enlarges an area of user space.
    double AreaScale() const;
};

// A colour operation on paints: what it does to one brush, and whether an unset fill first takes
// the document's default colour (it would be drawn black, so the change must see that black).
struct ZUVISVGColorChange
{
    std::function<void(CZUVIBrush&)> change;
    BOOL bMaterializeDefaultFill = FALSE;
};

class CZUVISVGBase : public CObject
{
    DECLARE_DYNCREATE(CZUVISVGBase)

public:
    CZUVISVGBase() = default;
    // tagKey: the CSS selector of the element's tag, for the classes that have one.
    CZUVISVGBase(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey = L"");
    CZUVISVGBase(const CZUVISVGBase&) = delete;
    CZUVISVGBase& operator=(const CZUVISVGBase&) = delete;

    CZUVISVGBase* GetParent() const { return m_pParent; }
    void SetParent(CZUVISVGBase* pParent) { m_pParent = pParent; }
    CZUVISVGBase* GetRoot();
    // The depth below the root; the root is 0.
    int GetDepth() const;

    // The document's message list; null for an element without a document.
    virtual CStringArray* GetErrorList();
    virtual ZUVISVGLimits* GetLimits();
    // The document's style sheet while it is read, else null.
    virtual const CZUVISVGStyleSheet* GetStyleSheet();
    void AddMessage(const CString& message);
    // Takes one element from the document's budget; FALSE (with one message) once it is spent.
    BOOL ConsumeElement();
    // Takes the bytes of a copy from the document's budget; FALSE (with one message) once it is spent.
    BOOL ConsumeCopiedBytes(long long nBytes);
    // Tells once per document that a dash list was cut.
    void ReportDashListCut();
    // Tells once per document what the flag of the limits stands for.
    void ReportOnce(BOOL ZUVISVGLimits::*pReported, LPCWSTR lpszMessage);
    // What a copy of this element alone (without its children) holds, in bytes.
    virtual long long GetCopyWeight() const;

    virtual BOOL IsPreserveAspectRatio() const { return FALSE; }
    virtual void ApplyClassStyles();
    virtual CZUVISVGBase* FindElementByID(const CString& id);
    virtual BOOL FindStyle(const CString& key, CZUVISVGStyle& style) const;
    virtual CZUVIRect GetViewBox() const { return CZUVIRect(); }
    // The source is of this element's class; the parent is never copied.
    virtual void CopyFrom(const CZUVISVGBase& source);
    virtual BOOL ResolvePercent(double& value, BOOL bHorizontal, BOOL bIsLength);

    // --- drawing (ZUVISVGDraw.cpp, ZUVISVGPaints.cpp) ---------------------------------------------
    BOOL IsAlphaPass();
    // 1; 0 for a path without geometry.
    virtual int Draw(CZUVIGraphicsManager* pGM);
    virtual void PrepareDraw(CZUVIGraphicsManager*) {}
    // A new geometry owned by the caller, or null.
    virtual CZUVIGeometry* CreateGeometry() { return nullptr; }
    // The element's own geometry, kept by the element, or null.
    virtual CZUVIGeometry* GetGeometry() { return nullptr; }
    virtual void GetBoundingRect(CZUVIRect& rect);
    // The element found by id while the document draws (an index of the root during a render).
    CZUVISVGBase* FindDrawnElement(const CString& id);
    // Whether a transform was saved on the manager.
    BOOL ApplyTransforms(CZUVIGraphicsManager* pGM);
    void DrawMarkers(CZUVIGraphicsManager* pGM);
    // How far from the element's vertices its markers may paint.
    double GetMarkersReach();
    // Adds what drawing the element costs beyond the step its parent counts for it (a container:
    // its children's); the root's ids must be indexed, as in a draw.
    virtual void TallyDrawing(ZUVISVGDrawTally&) {}

    CZUVISVGBrush& GetBrush(BOOL bFill, BOOL bUseDefault);
    // Below 0 when no element sets one.
    double GetFillOpacity() const;
    double GetStrokeOpacity() const;
    // Whether the element's opacity is drawn as one layer over what it holds: a group's.
    BOOL IsOpacityLayer() const;
    double GetStrokeWidth(BOOL bDefault) const;
    const CZUVIStrokeStyle* FindStrokeStyle() const;
    // The nearest "stroke-miterlimit" of the element and its ancestors, else SVG's default of 4.
    double GetMiterLimit() const;
    // The inherited style, or a new copy (bCreated) with dashes in units of the width.
    const CZUVIStrokeStyle* GetStrokeStyle(double width, BOOL& bCreated) const;
    CString GetFillRule() const;
    BOOL IsNonZeroFillRule() const { return GetFillRule() != L"evenodd"; }
    CZUVITextFormat* GetTextFormat();

    // --- colour operations (ZUVISVGPaints.cpp) ----------------------------------------------------
    virtual void ChangeColors(const ZUVISVGColorChange& operation);
    void MapColor(COLORREF from, COLORREF to, BOOL bKeepLightness);
    void ReplaceColor(COLORREF from, COLORREF to);
    void InvertColors();
    void GrayScale(double factor);
    void MakeLighter(double ratio);
    void MakeDarker(double ratio);
    void MakeMonochrome();

    // A copy of this element under the new parent, or null.
    CZUVISVGBase* CreateCopy(CZUVISVGBase* pNewParent) const;
    // The element a "use" names, copied under the parent; null (and hrefText the id) otherwise.
    static CZUVISVGBase* ReadUse(CZUVISVGBase* pParent, CZUVIXmlElement& use, CString& hrefText);
    // The element with this id: on the root, else on the parent and each further ancestor.
    static CZUVISVGBase* FindReference(CZUVISVGBase* pParent, const CString& id);

    void ReadStyleAttributes(CZUVIXmlElement& node, BOOL bAppendTransforms);
    void ReadStyleAttribute(CZUVIXmlElement& node);
    void ApplyStyle(const CZUVISVGStyle& style);
    void ApplyStyleText(const CString& text);
    BOOL ReadTransform(CZUVIXmlElement& node, LPCWSTR lpszName, BOOL bAppend);
    double ReadLength(CZUVIXmlElement& node, LPCWSTR lpszName, BOOL bHorizontal, BOOL bIsLength,
                      double dblDefault = 0.);
    // A length that favours neither direction (a stroke width, a radius): a percentage is of the
    // viewport's normalised diagonal.
    double ReadDiagonalLength(const CString& text, double dblDefault);
    // The font size that em and ex lengths refer to: the nearest one set on the element or an
    // ancestor, else the CSS default.
    double GetFontSize() const;
    // Drawn: displayed, and for a shape its own visibility or else its nearest ancestor's is not
    // hidden. A hidden group still goes through its children, which may be visible themselves.
    BOOL IsShown() const;
    static constexpr double kDefaultFontSize = 16.;
    static constexpr double kDefaultMiterLimit = 4.;

    CString m_strID;
    CString m_strClassKey;
    CString m_strTagKey;
    double m_dblOpacity = -1.;
    double m_dblStrokeOpacity = -1.;
    CZUVISVGBrush m_brStroke;
    double m_dblStrokeWidth = -1.;
    CZUVIStrokeStyle m_strokeStyle;
    double m_dblFillOpacity = -1.;
    CZUVISVGBrush m_brFill;
    CString m_strFillRule;
    // "stroke-miterlimit"; below 1 when not set here.
    double m_dblMiterLimit = -1.;
    CZUVISVGBrush m_brCurrentColor;
    CZUVIPoint m_ptPosition;
    CZUVITextFormat m_textFormat;
    int m_bOwnTextFormat = 0;
    // display:none leaves the element out with all it holds.
    int m_bDisplayed = 1;
    // "visibility" as the element gives it: -1 not given (inherited), 0 hidden, 1 visible.
    int m_nVisibility = -1;
    CZUVITransformMatrices m_arTransforms;
    CString m_strClipPath;
    // "clip-rule": how the element's outline clips when it is part of a clip path.
    CString m_strClipRule;
    CString m_strMask;
    CString m_strMarkerStart;
    CZUVIPoint m_ptMarkerStart;
    double m_dblMarkerStartAngle = 0.;
    CString m_strMarkerEnd;
    CZUVIPoint m_ptMarkerEnd;
    double m_dblMarkerEndAngle = 0.;
    // "marker-mid": drawn at every vertex between the first and the last, each with its angle.
    CString m_strMarkerMid;
    std::vector<std::pair<CZUVIPoint, double>> m_midMarkers;
    // Made for one paint of the alpha pass and freed after it: the paints in white with their
    // opacity.
    std::unique_ptr<CZUVISVGBrush> m_pFillAlpha;
    std::unique_ptr<CZUVISVGBrush> m_pStrokeAlpha;

protected:
    // Fills and outlines the shape with the element's paints, then gives the brushes back their
    // own opacity.
    // Nothing is painted once the render's work is spent; the work is counted over the element's
    // bounds, or over the given ones (text, whose bounds are its runs').
    void PaintShape(CZUVIGraphicsManager* pGM,
                    const std::function<void(CZUVIBrush& fill, CZUVIBrush& stroke, double width,
                                             const CZUVIStrokeStyle* pStyle)>& paint,
                    const CZUVIRect* pBounds = nullptr);
    // The shape's own geometry filled or outlined, placed on the device once for all the render's
    // paints of it where the manager places what it draws.
    void FillShape(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush);
    void OutlineShape(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                      const CZUVIStrokeStyle* pStyle);
    // The render's placing of the shape for a paint with the brush, or null.
    CZUVIGeometry* FindDeviceShape(CZUVIGraphicsManager& gm, CZUVIGeometry& geometry, const CZUVIBrush& brush);
    // The length of the outline, or a bound of it, in user units: what dashes are laid along.
    virtual double GetOutlineLength();
    // The pixels a paint of the element may touch, with its gradients and dashes.
    double PaintWork(const CZUVIBrush& fill, const CZUVIBrush& stroke, double width, const CZUVIRect* pBounds);
    // The root's default colour, at opacity 1, as the fill of an unset fill paint.
    void MaterializeDefaultFill();
    // Whether the fill is unset here and in every ancestor, so drawing would fill it black.
    BOOL DrawsDefaultFill() const;
    // Steps 1 and 2 of paint resolution: the paint itself, inherited, or a gradient's brush.
    CZUVISVGBrush& ResolvePaint(BOOL bFill, BOOL bUseDefault);
    // The nearest "color" of the element and its ancestors, else the document's default colour.
    CZUVISVGBrush& ResolveCurrentColor();
    // The element a marker is drawn for or the "use" that holds this element, the nearest; null
    // outside both.
    CZUVISVGBase* FindPaintContext();
    // The markers DrawMarkers draws at the element's ends and vertices.
    void TallyMarkers(ZUVISVGDrawTally& tally);
    // Takes one element draw, and the work every element costs, from the render's budget; FALSE
    // (with one message) once either is spent.
    BOOL ConsumeDrawStep();
    // Takes drawing work, in pixels, from the render's budget; FALSE (with one message) once it
    // is spent, after which no element is drawn.
    BOOL ConsumeDrawWork(double pixels);
    // The work of a layer, clip or mask made over the bounds (user space, under the transforms in
    // force: over the box round them on the surface), or over the whole surface when there are none.
    BOOL ConsumeLayerWork(const CZUVIRect* pBounds);
    // The work of a clip path or mask over the bounds, with what it costs of the whole surface.
    BOOL ConsumeCutWork(const CZUVIRect& bounds);
    // The pixels an area of user space covers on the surface under the transforms in force, at
    // least one and at most the surface.
    double SurfacePixelsOf(double userArea);
    // The pixels of the axis-aligned box round a rectangle of user space carried to the surface,
    // what a back-end makes a layer over: at least one and at most the surface.
    double SurfaceBoxPixelsOf(const CZUVIRect& rect);
    // Composes the step's values onto the world of the render until the returned world is given
    // back to RestoreWorld.
    ZUVISVGWorld TransformWorld(const ZUVISVGWorld& step);
    void RestoreWorld(const ZUVISVGWorld& saved);

    // The rules for the element's own class words, else for its tag.
    void ApplyOwnClassStyles();
    // A CSS rule of the document by its key; the searches of one document share a budget.
    BOOL FindRule(const CString& key, CZUVISVGStyle& style);
    // The style sheet's declarations that match the node: the "!important" ones, or the others
    // that the groups' rule maps cannot apply. The tests take from the document's selector budget,
    // whose end is told once.
    std::vector<const CZUVISVGStyle*> MatchStyleSheet(CZUVIXmlElement& node, BOOL bImportant);
    // Applies what MatchStyleSheet gives; FALSE when none matched.
    BOOL ApplyStyleSheet(CZUVIXmlElement& node, BOOL bImportant);
    // The properties of a node that makes no element of its own (a gradient stop) as its
    // attributes, the rules for its tag, class words and id, the style sheet, its own style and the
    // important declarations give them, each over the one before.
    CZUVISVGStyle ReadNodeStyle(CZUVIXmlElement& node, LPCWSTR lpszTag, std::initializer_list<int> properties);

    CZUVISVGBase* m_pParent = nullptr;

private:
    // The root's width or height, which percentages of a "use" position refer to.
    static double GetRootSize(CZUVISVGBase* pParent, BOOL bHorizontal);
    void AppendUseScale(CZUVIXmlElement& use, const CZUVISVGBase& found);
    void ReadPaints(CZUVIXmlElement& node);
    // A length's value read by ParseNumber, its em or ex taken in the element's font size.
    double ResolveFontUnits(const CString& text, double value) const;
    // A font size's em, ex and percentage count in the parent's font size.
    double ReadFontSize(const CString& text) const;
    void ReadStrokeAttributes(CZUVIXmlElement& node);
    void ReadFontAttributes(CZUVIXmlElement& node);
    void SetFontProperty(int property, const CString& value);
    void SetStrokeProperty(int property, const CString& value);
    // Dashes from a "stroke-dasharray" value, cut to what may be read (with a message).
    void ReadDashArray(const CString& value);
    void EnsureOwnTextFormat();
    const CZUVITextFormat* GetInheritedTextFormat() const;
    // The own or the nearest ancestor's fill or stroke opacity, with the opacities handed down.
    double GetPaintOpacity(double CZUVISVGBase::*pOwn) const;
};

constexpr const wchar_t* kSVGNamespace = L"http://www.w3.org/2000/svg";
constexpr const wchar_t* kXLinkNamespace = L"http://www.w3.org/1999/xlink";
// An attribute's text, empty when it is absent.
CString ReadAttributeText(CZUVIXmlElement& node, LPCWSTR lpszName);
// The id an element's reference names (its text after "#"): "href" wins over "xlink:href", as in
// SVG 2.
CString ReadHrefID(CZUVIXmlElement& node);
// The local name of an element of SVG (or of no namespace, as documents without one are read);
// FALSE for an element of another vocabulary, which the reader leaves out.
BOOL GetSVGElementName(CZUVIXmlElement& node, CString& name);
// Process-wide, on only while a mask's brush is resolved: masks keep their colours in the alpha pass.
void ZUVISVGSetMaskBrushLookup(BOOL bOn);
// The stroke style's own copy leaves the dash lengths out, and setting them makes a style dashed.
void CopySVGStrokeStyle(CZUVIStrokeStyle& target, const CZUVIStrokeStyle& source);
