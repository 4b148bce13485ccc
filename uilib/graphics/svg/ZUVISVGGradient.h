#pragma once
// SVG gradients: stops, coordinates, units, spread method and transform (own, or from an earlier
// gradient named by href), and the gradient brush built from them.

#include "uilib/graphics/svg/ZUVISVGBase.h"

#include <map>
#include <string>

class CZUVISVGGradient : public CZUVISVGBase
{
    DECLARE_DYNCREATE(CZUVISVGGradient)

public:
    CZUVISVGGradient() = default;
    CZUVISVGGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node);
    void CopyFrom(const CZUVISVGBase& source) override;
    long long GetCopyWeight() const override;
    void ChangeColors(const ZUVISVGColorChange& operation) override;

    // A gradient attribute (coordinates, units, spread, transform) as the element gives it, else
    // as the gradient named by href has it; empty when neither does.
    CString GetAttribute(LPCWSTR lpszName) const;
    // The stops one gradient may have: GDI's gradient table has as many entries, and every fill
    // walks them all.
    static constexpr int kMaxStops = 256;
    // The "stop" children of the node, "currentColor" being current, up to kMaxStops (with a
    // message past them); the count.
    int ReadStops(CZUVIXmlElement& node, CZUVIBrushGradientStops& stops, const CZUVIColor& current);
    // The stops are held twice: in the list and in the brush.
    static long long GetStopsWeight(const CZUVIBrushGradientStops& stops);

    CZUVISVGBrush m_brGradient;
    CZUVIBrushGradientStops m_arStops;
    CZUVISVGGradient* m_pBaseGradient = nullptr;
    int m_bUserSpace = 0;
    int m_nSpreadMethod = 0;

    // Every gradient of the subtree, in document order, takes what the gradient its href names
    // gives, when that one comes later in the document: called once the document is read.
    static void ResolveLaterReferences(CZUVISVGBase& element);

protected:
    // The brush from the gradient's coordinates, stops, units, spread method and transform.
    virtual void BuildBrush() {}

private:
    // The attributes the element leaves out and, without stops of its own, the stops, from the
    // gradient named; then the transform, units and spread method.
    void TakeOverBase();
    void ResolveLaterHref(int nDepth);

    std::map<std::wstring, CString> m_attributes;
    // An href to a gradient not read yet.
    CString m_strLaterHref;
};

class CZUVISVGLinearGradient : public CZUVISVGGradient
{
    DECLARE_DYNCREATE(CZUVISVGLinearGradient)

public:
    CZUVISVGLinearGradient() = default;
    CZUVISVGLinearGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node);

protected:
    void BuildBrush() override;
};

class CZUVISVGRadialGradient : public CZUVISVGGradient
{
    DECLARE_DYNCREATE(CZUVISVGRadialGradient)

public:
    CZUVISVGRadialGradient() = default;
    CZUVISVGRadialGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node);

protected:
    void BuildBrush() override;
};
