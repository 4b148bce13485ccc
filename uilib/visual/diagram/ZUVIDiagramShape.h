#pragma once
// The diagram's boxes: a shape drawn as one of nine outlines with an optional drop shadow and its
// texts inside, and the table, a shape whose texts are rows under an optional caption band with
// a connection port on both sides of every row.

#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"

#include <memory>
#include <vector>

class CZUVIGeometry;

class CZUVIDiagramShape : public CZUVIDiagramVisualObject
{
    DECLARE_DYNCREATE(CZUVIDiagramShape)

public:
    enum ShapeType
    {
        RoundedRectangle,
        Ellipse,
        Star,
        Capsule,
        Diamond,
        Rectangle,
        Parallelogram,
        Trapezoid,
        Cloud,
        // Texts only.
        NoShape
    };
    // How far the shadow lies, in units.
    static constexpr double kShadowOffset = 3.;

    explicit CZUVIDiagramShape(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIDiagramShape() override;

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void UpdateConnectionPorts() override;

    virtual void OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip);
    // The outline of the polygon and cloud kinds for the current rectangle, owned by the caller;
    // null for the other kinds and a rectangle without area.
    virtual CZUVIGeometry* CreateShapeGeometry(CZUVIGraphicsManager* pGM, BOOL bShadow) const;
    virtual BOOL IsShadowEnabled() const { return TRUE; }

    int GetShapeType() const { return m_nShapeType; }
    // The outline is rebuilt at the next drawing.
    void SetShapeType(int type);
    void ClearGeometries();

protected:
    // The shadow's offset in drawing units; 0 where the back-end draws no transparency.
    double ShadowOffset(CZUVIGraphicsManager* pGM) const;
    void DrawPrimitiveShape(CZUVIGraphicsManager* pGM, double offset);

    int m_nShapeType = RoundedRectangle;
    std::unique_ptr<CZUVIGeometry> m_pShapeGeometry;
    std::unique_ptr<CZUVIGeometry> m_pShadowGeometry;
    // The rectangle and kind the cached outlines were built for.
    CZUVIRect m_rectGeometry;
    int m_nGeometryType = -1;
};

class CZUVIDiagramTableShape : public CZUVIDiagramShape
{
    DECLARE_DYNCREATE(CZUVIDiagramTableShape)

public:
    // Text codes: the caption, and row i (data object i) at kRowCodeBase + i; row i's ports are
    // kRowCodeBase + 2i on the left and the next number on the right.
    static constexpr int kCaptionCode = DIAGRAM_TEXT_MAIN;
    static constexpr int kRowCodeBase = 32;

    explicit CZUVIDiagramTableShape(CZUVIVisualContainer* pContainer = nullptr);

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void UpdateConnectionPorts() override;
    UINT HitTestConnectionPort(const CZUVIPoint& pt) const override;
    int HitTestText(const CZUVIPoint& pt) const override;
    BOOL GetTextRect(int code, CZUVIRect& rect) const override;
    CZUVIDiagramTextDataObject* GetTextData(int code) const override;
    void OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip) override;

    // Measures the caption and the rows in the owner window; nothing without one.
    void MeasureTexts();
    BOOL IsCaptionShown() const { return m_bCaption; }
    void ShowCaption(BOOL bShow);
    CZUVIDiagramTextDataObject& GetCaption() { return m_Caption; }
    const CZUVIDiagramTextDataObject& GetCaption() const { return m_Caption; }
    const CZUVIBrush& GetCaptionBrush() const { return m_brCaption; }
    void SetCaptionBrush(const CZUVIBrush& brush);
    BOOL IsLayoutDirty() const { return m_bLayoutDirty; }

protected:
    // One band of the layout: the caption (code kCaptionCode) or a row.
    struct Band
    {
        int code;
        double top;
        double bottom;
    };
    // The bands top to bottom over the normalised rectangle, each clipped at its bottom.
    std::vector<Band> GetBands(const CZUVIRect& rect) const;
    double CaptionHeight() const { return m_Caption.GetStoredTextSize().cy; }
    // Band padding and text padding in drawing units.
    double BandPadding() const { return 4. * GetScaleRatioMid(); }
    double TextPadding() const { return 2. * GetScaleRatioMid(); }
    void MeasureWith(CZUVIGraphicsManager* pGM);
    void MeasureCaption(CZUVIGraphicsManager* pGM);
    void DrawCaptionBody(CZUVIGraphicsManager* pGM);

    BOOL m_bLayoutDirty = TRUE;
    BOOL m_bCaption = FALSE;
    CZUVIDiagramTextDataObject m_Caption{CString(), CZUVIColor(0., 0., 0., 1.)};
    CZUVIBrush m_brCaption;
};
