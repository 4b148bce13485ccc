#pragma once
// SVG shapes and text: what each reads from its element (the drawing is elsewhere).

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/svg/ZUVISVGBase.h"

#include <memory>
#include <vector>

class CZUVISVGRect : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGRect)

public:
    CZUVISVGRect() { m_strTagKey = L"rect"; }
    CZUVISVGRect(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    CZUVIGeometry* CreateGeometry() override;
    void GetBoundingRect(CZUVIRect& rect) override;
    CZUVIRect GetRect() const;

    double m_dblWidth = 0.;
    double m_dblHeight = 0.;
    double m_dblRadiusX = 0.;
    double m_dblRadiusY = 0.;
};

class CZUVISVGEllipse : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGEllipse)

public:
    CZUVISVGEllipse() = default;
    CZUVISVGEllipse(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    CZUVIGeometry* CreateGeometry() override;
    void GetBoundingRect(CZUVIRect& rect) override;
    CZUVIEllipse GetEllipse() const { return CZUVIEllipse(m_ptPosition, m_dblRadiusX, m_dblRadiusY); }

    double m_dblRadiusX = 0.;
    double m_dblRadiusY = 0.;
};

class CZUVISVGLine : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGLine)

public:
    CZUVISVGLine() { m_strTagKey = L"line"; }
    CZUVISVGLine(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    void GetBoundingRect(CZUVIRect& rect) override;
    double GetOutlineLength() override;

    CZUVIPoint m_ptSecond;
};

class CZUVISVGPolygon : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGPolygon)

public:
    CZUVISVGPolygon() = default;
    CZUVISVGPolygon(CZUVISVGBase* pParent, CZUVIXmlElement& node, BOOL bClosed);
    void CopyFrom(const CZUVISVGBase& source) override;
    long long GetCopyWeight() const override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    CZUVIGeometry* CreateGeometry() override;
    CZUVIGeometry* GetGeometry() override;
    void GetBoundingRect(CZUVIRect& rect) override;
    double GetOutlineLength() override;

    std::unique_ptr<CZUVIPolygonGeometry> m_pGeometry = std::make_unique<CZUVIPolygonGeometry>();

private:
    // The fill rule of the element, the realised geometry released when it changes.
    void UpdateFillMode();

    CZUVIRect m_rectBounds;
};

class CZUVISVGPath : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGPath)

public:
    CZUVISVGPath() { m_strTagKey = L"path"; }
    CZUVISVGPath(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    long long GetCopyWeight() const override;

    // One geometry per subpath; FALSE for an empty attribute.
    BOOL ReadPathAttribute(CZUVIXmlElement& node, LPCWSTR lpszName, CStringArray* pMessages);
    int Draw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    CZUVIGeometry* CreateGeometry() override;
    CZUVIGeometry* GetGeometry() override;
    void GetBoundingRect(CZUVIRect& rect) override;
    double GetOutlineLength() override;

    std::vector<std::unique_ptr<CZUVIComplexGeometry>> m_subpaths;

private:
    void RemoveSubpaths();

    std::unique_ptr<CZUVIGeometryGroup> m_pGeometryGroup;
    CZUVIRect m_rectBounds;
};

class CZUVISVGText : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGText)

public:
    // A text may hold no more characters than this: each one is laid out on every paint.
    static constexpr int kMaxChars = 65536;

    CZUVISVGText() { m_strTagKey = L"text"; }
    CZUVISVGText(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    long long GetCopyWeight() const override;
    int Draw(CZUVIGraphicsManager* pGM) override;
    void TallyDrawing(ZUVISVGDrawTally& tally) override;
    void ChangeColors(const ZUVISVGColorChange& operation) override;
    // Where the text and its runs may paint, in its own units.
    BOOL GetPaintedBounds(CZUVIGraphicsManager* pGM, CZUVIRect& rect);

    CString m_strText;
    std::vector<std::unique_ptr<CZUVISVGText>> m_runs;
    int m_bXGiven = 1;
    int m_bYGiven = 1;
    double m_dblDY = 0.;
    int m_bYInEm = 0;
    int m_bDYInEm = 0;
    CZUVIPoint m_ptFlow;

private:
    // The outermost text of the parent chain, which keeps the flow of its runs.
    CZUVISVGText* GetFlowOwner();
    // Adds where this run and those inside it paint, moving the owner's flow past them.
    void UnitePlacedRuns(CZUVIGraphicsManager* pGM, CZUVISVGText& owner, CZUVIRect& rect);
    // Where the run's own text goes, the owner's flow moved past it; FALSE when it has none to draw.
    BOOL PlaceOwnText(CZUVIGraphicsManager* pGM, CZUVISVGText& owner, CZUVIRect& bounds);
    void DrawOwnText(CZUVIGraphicsManager* pGM, CZUVISVGText& owner);
    // Takes the work of laying out the text before it is measured; FALSE once the budget is spent.
    BOOL ConsumeTextWork();
    // Cuts the text to kMaxChars, with a message.
    void LimitLength(CString& text);
    void ReadY(CZUVIXmlElement& node);
    // "y" or "dy": the number with an "em" suffix removed (and the flag set).
    static CString TakeEm(const CString& text, int& bInEm);
    void ReadRuns(CZUVIXmlElement& node);
    void AddRun(const CString& text);
};
