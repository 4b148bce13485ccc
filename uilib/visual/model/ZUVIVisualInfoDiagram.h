/*
 * Holds the loaded form of a diagram's items, which fill themselves from tag text through FromTag
 * and write themselves back through ToTag. CreateElement picks the record for a kind name, and a
 * level that adds fields to XDiagramElement overrides both methods to cover them. Anchors name
 * items by XDiagramID and not by pointer, so an anchor can hold the id of an item that is not
 * loaded yet. Texts and anchors are owned through unique_ptr, so item records cannot be copied.
 */
#pragma once
// Element records of the diagram: what every item keeps (its id, its texts, brushes, thickness,
// stroke style and an application item's own name and properties), the shape, table, image and
// custom items, and the connectors with their anchors and arrows.

#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"

#include <memory>
#include <vector>

// Has no data of its own: it is the scope for the records and their factory.
class CZUVIVisualInfoDiagram
{
public:
    // A number together with a flag for connectors, so that both fields have to be compared to
    // tell two ids apart.
    class XDiagramID
    {
    public:
        virtual ~XDiagramID() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;
        // Null is the default pair, -1 with the flag off. Once m_bConnector is set the id counts
        // as non-null, even while the number is still -1.
        BOOL IsNull() const { return m_nValue == -1 && !m_bConnector; }

        int m_nValue = -1;
        BOOL m_bConnector = FALSE;
    };

    // A text an item shows: the only data-object kind a diagram item keeps.
    class XDiagramTextData : public CZUVIVisualInfo::XData
    {
    public:
        // CZUVIVisualInfo::CreateDataObject compares against this same name to build the record.
        // Change one without the other and saved texts are no longer recognised.
        XDiagramTextData() : XData(L"DataDiagramText") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strText;
        CZUVIBrush m_brText;
        CZUVITextFormat m_TextFormat;
    };

    class XDiagramElement : public CZUVIVisualInfo::XElement
    {
    public:
        explicit XDiagramElement(const CString& strElementName) : XElement(strElementName) {}
        // FALSE without "ITEM_ID": then nothing but the custom name and properties is read.
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XDiagramID m_idItem;
        // The item owns its texts; they go when it goes.
        std::vector<std::unique_ptr<XDiagramTextData>> m_arDataObjects;
        CZUVIBrush m_brFill;
        CZUVIBrush m_brOutline;
        CZUVIBrush m_brShadow;
        double m_dblThickness = 1.;
        CZUVIStrokeStyle m_StrokeStyle;
        CString m_strCustomName;
        CString m_strCustomProps;
    };

    class XElementDiagramShape : public XDiagramElement
    {
    public:
        XElementDiagramShape() : XDiagramElement(L"DiagramShape") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nShapeType = 0;

    protected:
        // Lets a derived kind keep the shape fields under an element name of its own, as the table
        // does with "DiagramTable".
        explicit XElementDiagramShape(const CString& strElementName) : XDiagramElement(strElementName) {}
    };

    class XElementDiagramTable : public XElementDiagramShape
    {
    public:
        XElementDiagramTable() : XElementDiagramShape(L"DiagramTable") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        BOOL m_bCaption = FALSE;
        CZUVIBrush m_brCaption;
        // Held by value beside m_arDataObjects, not inside it, so code that walks the item's texts
        // has to visit the caption separately.
        XDiagramTextData m_Caption;
    };

    class XElementDiagramImage : public XDiagramElement
    {
    public:
        XElementDiagramImage() : XDiagramElement(L"DiagramImage") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVIVisualInfo::XImage m_Image;
        double m_dblOpacity = 1.;
        int m_nAlignHorz = 0;
        int m_nAlignVert = 0;
        BOOL m_bLockAspectRatio = TRUE;
    };

    // Adds no fields to the base; the kind name is what sets it apart.
    class XElementDiagramCustom : public XDiagramElement
    {
    public:
        XElementDiagramCustom() : XDiagramElement(L"DiagramCustom") {}
    };

    // Ties a connector to the item m_idObject. A default anchor has a null id and the point (0,
    // 0).
    class XDiagramAnchorPoint
    {
    public:
        virtual ~XDiagramAnchorPoint() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        XDiagramID m_idObject;
        UINT m_nConnectionID = 0;
        CPoint m_Point{0, 0};
    };

    // The connector holds two of these by value, so both ends have a record even if no arrow was
    // read; its type is then 0.
    class XDiagramArrow
    {
    public:
        virtual ~XDiagramArrow() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        int m_nType = 0;
        double m_dblLength = 11.;
        double m_dblWidth = 3.;
        CZUVIBrush m_brFill;
        CZUVIBrush m_brOutline;
    };

    // Common part of the connector kinds. There is no default name, so a derived kind has to pass
    // its own.
    class XDiagramElementConnector : public XDiagramElement
    {
    public:
        explicit XDiagramElementConnector(const CString& strElementName);
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        std::vector<std::unique_ptr<XDiagramAnchorPoint>> m_arAnchors;
        int m_nCurveType = 1;
        XDiagramArrow m_StartArrow;
        XDiagramArrow m_FinishArrow;
    };

    class XElementDiagramConnector : public XDiagramElementConnector
    {
    public:
        XElementDiagramConnector() : XDiagramElementConnector(L"DiagramConnector") {}
    };

    class XElementDiagramConnectorShelf : public XDiagramElementConnector
    {
    public:
        XElementDiagramConnectorShelf() : XDiagramElementConnector(L"DiagramConnectorShelf") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblOffset = 10.;
    };

    class XElementDiagramConnectorElbow : public XDiagramElementConnector
    {
    public:
        XElementDiagramConnectorElbow() : XDiagramElementConnector(L"DiagramConnectorElbow") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nOrientation = 0;
        // Written and read as whole numbers.
        CZUVIPoint m_ptResizeHandle;
    };

    // The record of a diagram kind name ("Connector" is read as "DiagramConnector"); null otherwise.
    static CZUVIVisualInfo::XElement* CreateElement(const CString& strElementName);
};
