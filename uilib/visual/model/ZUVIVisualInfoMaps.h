#pragma once
// Element records of the tag cloud (its settings and one record per word) and of the tree map
// (its layout and a root group whose nodes are leaves and further groups).

#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"

#include <memory>
#include <vector>

class CZUVIVisualInfoMaps
{
public:
    // The text format a description starts from: the library's regular font, its height times
    // the factor, centred both ways.
    static CZUVITextFormat RegularTextFormat(int heightFactor);

    // One word; a plain record.
    class XTagCloudData
    {
    public:
        BOOL FromTag(const CString& strTag);
        void ToTag(CString& strTag) const;

        double m_dblValue = 0.;
        CString m_strLabel;
        CZUVIBrush m_brFill;
        CZUVIColor m_clrText;
        CZUVIColor m_clrTextHighlighted;
        CZUVIColor m_clrOutline;
    };

    class XElementTagCloud : public CZUVIVisualInfo::XElement
    {
    public:
        XElementTagCloud();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        static CZUVIColor DefaultHighlightedColor() { return CZUVIColor(70. / 255., 130. / 255., 180. / 255., 1.); }

        int m_nSortOrder = 0;
        BOOL m_bSortDescending = FALSE;
        int m_nMaxWeight = 5;
        double m_dblFontSizeStep = 0.;
        double m_dblMarginHorz = 5.;
        double m_dblMarginVert = 5.;
        CZUVITextFormat m_TextFormat;
        CZUVIBrush m_brFill{CZUVIColor(1., 1., 1., 1.), 1.};
        CZUVIColor m_clrText{0., 0., 0., 1.};
        CZUVIColor m_clrTextHighlighted = DefaultHighlightedColor();
        std::vector<std::unique_ptr<XTagCloudData>> m_arData;
    };

    // What leaves and groups share: the kind name and the fields each of them writes.
    class XTreeMapData
    {
    public:
        explicit XTreeMapData(const CString& strName) : m_strName(strName) {}
        XTreeMapData(const XTreeMapData&) = delete;
        XTreeMapData& operator=(const XTreeMapData&) = delete;
        virtual ~XTreeMapData() = default;
        virtual BOOL FromTag(const CString& strTag) { return TRUE; }
        virtual void ToTag(CString& strTag) const;

        const CString& GetName() const { return m_strName; }

        double m_dblValue = 0.;
        CString m_strLabel;
        CZUVIBrush m_brFill;
        double m_dblMarginHorz = 1.;
        double m_dblMarginVert = 1.;

    protected:
        CString m_strName;
    };

    class XTreeMapNode : public XTreeMapData
    {
    public:
        XTreeMapNode() : XTreeMapData(L"TreeMapNode") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
    };

    class XTreeMapGroup : public XTreeMapData
    {
    public:
        // Groups nested deeper than this are not read.
        static constexpr int MaxDepth = 256;

        explicit XTreeMapGroup(int depth = 0);
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVITextFormat m_TextFormat;
        CZUVIBrush m_brText;
        std::vector<std::unique_ptr<XTreeMapData>> m_arNodes;

    private:
        // 0 for the root.
        int m_nDepth;
    };

    class XElementTreeMap : public CZUVIVisualInfo::XElement
    {
    public:
        XElementTreeMap() : XElement(L"TreeMap") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nLayoutType = 1;
        XTreeMapGroup m_Root;
    };

    static CZUVIVisualInfo::XElement* CreateElement(const CString& strElementName);
    // The record of a tree-map kind name at a depth below the root; null for another name.
    static XTreeMapData* CreateTreeMapData(const CString& strName, int depth);
    // Reads "NAME", makes the record and reads it from the whole text; null when unknown.
    static XTreeMapData* CreateTreeMapDataFromTag(const CString& strTag, int depth);
};
