#pragma once
// The visual description: a container (fill, outline, scroll bars, colour themes) and its
// elements as a tree of plain records, read from and written to the library's tag text. Every
// record reads its own tags and nested blocks first and hands what is left to its base class's
// reader; a writer writes the base's tags first. Values equal to their defaults are not written.
//
// Descriptions come from files a user opens: counts, nesting and coordinates are bounded when read.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcGeometry.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/core/xml/ZUVIBaseInfo.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

class CZUVITagManager;

class CZUVIVisualInfo : public CZUVIBaseInfo
{
public:
    // The most elements one list takes; further ones are skipped.
    static constexpr int MaxElements = 200000;
    // The most colour themes one record takes.
    static constexpr int MaxColorThemes = 256;
    // Coordinates are limited to plus or minus this.
    static constexpr int MaxCoordinate = 1 << 24;

    // An image an element shows: a resource (by name or number) or a file, and how it is drawn.
    class XImage
    {
    public:
        virtual ~XImage() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        XID m_ID;
        CString m_strResourceType;
        CString m_strPath;
        CSize m_sizeIcon{0, 0};
        BOOL m_bAlphaIcon = FALSE;
        BOOL m_bIgnoreAlphaBitmap = FALSE;
        BOOL m_bMapTo3D = FALSE;
        double m_dblLightRatio = 1.;
        CZUVIColor m_clrTheme;
        CZUVISize m_sizeDest;
    };

    // The base of the data-object records of an element: its kind and one value.
    class XData
    {
    public:
        explicit XData(const CString& strDataName) : m_strDataName(strDataName) {}
        XData(const XData&) = delete;
        XData& operator=(const XData&) = delete;
        virtual ~XData() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        const CString& GetDataName() const { return m_strDataName; }

        double m_dblValue = 0.;

    protected:
        CString m_strDataName;
    };

    // What every element has: kind name, id, rectangle and three flags; its current colours and
    // named colour sets through the five colour operations.
    class XElement : public XBase
    {
    public:
        explicit XElement(const CString& strElementName) : XBase(strElementName) {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        virtual BOOL ReadColors(const CString& strTag) { return TRUE; }
        virtual void WriteColors(CString& strTag) const {}
        virtual int GetColorThemeCount() const { return 0; }
        virtual BOOL AddColorTheme(const CString& strTag, int index) { return TRUE; }
        virtual void WriteColorTheme(CString& strTag, int index) const {}

        // Cuts "VISUAL_THEMES" and hands every "VISUAL_THEME" in it to AddColorTheme.
        void ReadVisualThemes(CZUVITagManager& tm);
        // "VISUAL_THEMES" with one "VISUAL_THEME" per theme, when there is one.
        void WriteVisualThemes(CString& strTag) const;

        XID m_ID;
        CRect m_Rect{0, 0, 0, 0};
        BOOL m_bIsVisible = TRUE;
        BOOL m_bIsEnabled = TRUE;
        BOOL m_bIsAutoDestroy = TRUE;
    };

    // The container's own scroll bars: shown or not, their style and their colours.
    class XScrollBars
    {
    public:
        virtual ~XScrollBars() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        BOOL m_bEnable = FALSE;
        int m_nStyle = 0;
        CZUVIVisualScrollBarColorTheme m_Colors{CZUVIColor()};
    };

    class XContainer : public XBase
    {
    public:
        XContainer();
        ~XContainer() override;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        virtual BOOL AddColorTheme(const CString& strTag, int index);
        virtual void WriteColorTheme(CString& strTag, int index) const;

        BOOL m_bDrawDynamicObjectsOnTop = TRUE;
        CRect m_Rect{0, 0, 0, 0};
        CZUVIBrush m_brFill;
        CZUVIBrush m_brOutline;
        XScrollBars m_ScrollBars;
        CArray<XElement*, XElement*> m_arElements;
        CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&> m_arColorThemes;
        CStringArray m_arColorThemeNames;
        int m_nColorTheme = -1;
    };

    CZUVIVisualInfo();
    // Reads the whole model; FALSE without "ZUVI_CONTAINER" or its "HEADER", and when its colour themes
    // go past the load's budget (what was read stays). Nothing is cleared first.
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    // The element record of a kind name (case matters); null for a kind without a record.
    static XElement* CreateElement(const CString& strElementName);
    // Reads "ELEMENT_NAME", makes the record and reads it from the whole text; null when unknown.
    static XElement* CreateElementFromTag(const CString& strTag);
    static XData* CreateDataObject(const CString& strDataName);
    static XData* CreateDataFromTag(const CString& strTag);

    // The four scroll-bar brushes of a "COLORS" or "SCROLLBARS" block, and back (all forced).
    static void ReadScrollBarColors(const CString& strTag, CZUVIVisualScrollBarColorTheme& colors);
    static void WriteScrollBarColors(CString& strTag, const CZUVIVisualScrollBarColorTheme& colors);
    // A brush nested as the given tag, written even when empty.
    static void WriteForcedBrush(CString& strTag, LPCTSTR lpszName, const CZUVIBrush& brush);
    // A rectangle read from the description, limited to the coordinate range.
    static BOOL ReadBoundedRect(CZUVITagManager& tm, LPCTSTR lpszName, CRect& rect);
    // Cuts a nested block kept as raw text (an item's own properties) and gives its text as it was
    // written: the tab every enclosing level put before its lines is taken off again, so a block
    // read and saved again stays the same.
    static BOOL CutRawBlock(CZUVITagManager& tm, LPCTSTR lpszName, CString& strBlock);

    DWORD GetVersion() const { return m_dwVersion; }
    void SetVersion(DWORD dwVersion) { m_dwVersion = dwVersion; }

    XContainer m_Container;
};
