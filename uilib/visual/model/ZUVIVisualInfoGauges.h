/*
 * These records hold a gauge description in memory between its tagged text form and the code that
 * uses it. FromTag fills a record from a tag string and ToTag writes it back, so a field added to
 * one has to be added to the other. Derived records override both to add their own fields to what
 * the base handles. Colours travel apart from the other fields: XThemedRecord carries them for the
 * parts of a gauge and XColoredGauge for several whole gauges, each with one own record plus a
 * list of themes addressed by index. A gauge owns its parts, and a round gauge also owns further
 * gauges, so a description forms a tree.
 */
#pragma once
// Element records of the gauges: what every gauge shares (frame, position, offset, tooltip, its
// scales, coloured ranges and level bars), the pointers, the static elements' background, and
// each gauge kind with its own colour record and colour themes. Round gauges nest other gauges;
// the nesting is bounded when read.

#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/gauges/circular/ZUVICircularProgressIndicatorImpl.h"
#include "uilib/visual/gauges/base/ZUVIGaugeColors.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVITextGaugeImpl.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"

#include <memory>
#include <vector>

// Serves only as a scope: it has no data of its own, just nested record types, one constant and
// two static creation functions. The nesting limit is taken from the round gauge implementation,
// so descriptions and live gauges share one number.
class CZUVIVisualInfoGauges
{
public:
    // How deep gauges nest inside round gauges in a description; deeper ones are skipped.
    static constexpr int MaxNesting = CZUVICircularGaugeImpl::MaxSubGaugeDepth;

    // A part's colours, then its colour themes in a "VISUAL_THEMES" block.
    template <class TColors>
    class XThemedRecord
    {
    public:
        // Must stay virtual: the lists below own derived parts through base pointers, such as an
        // XCircularScale held as an XGaugeScale, and destroy them through that base.
        virtual ~XThemedRecord() = default;
        virtual BOOL AddColorTheme(const CString& strTag, int index);
        virtual void WriteColorTheme(CString& strTag, int index) const;

        // Built by the default constructor of TColors, not by NewColors. A virtual call made
        // during base construction would not reach a derived override, so a kind with other
        // starting colours has to assign them in its own constructor.
        TColors m_Colors;
        // Held by value, so adding a theme may move the whole list; keep no reference to an entry
        // across an addition.
        std::vector<TColors> m_arColorThemes;

    protected:
        // Cuts the themes, then reads the own colours from the text as handed in.
        void ReadThemesAndColors(CZUVITagManager& tm, const CString& strTag);
        void WriteColorsAndThemes(CString& strTag) const;
        // Override this to give a part different starting colours. The result is a fresh copy, so
        // changes to one theme do not carry over to the next.
        virtual TColors NewColors() const { return TColors(); }
    };

    class XGaugeScale : public XThemedRecord<CZUVIGaugeScaleColors>
    {
    public:
        // Virtual from here on, because the shared template knows only about colours. Reading
        // through an XGaugeScale pointer therefore also reaches the angles and flags of a circular
        // scale.
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        // The defaults span 0 to 100 in steps of 5, which gives 100 / 5 = 20 intervals.
        double m_dblStart = 0.;
        double m_dblFinish = 100.;
        double m_dblStep = 5.;
        double m_dblOffsetFromFrame = 5.;
        CString m_strLabelFormat;
        double m_dblMajorTickMarkStep = 2.;
        double m_dblMinorTickMarkSize = 5.;
        double m_dblMajorTickMarkSize = 10.;
        // Styles and positions are plain integers, so the type does not confine them to known
        // values.
        int m_nMinorTickMarkStyle = 0;
        int m_nMajorTickMarkStyle = 0;
        int m_nMinorTickMarkPosition = 0;
    };

    class XCircularScale : public XGaugeScale
    {
    public:
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // The default finish lies below the start, so the angle falls along the scale: 225 - (-45)
        // = 270 degrees of sweep, with its middle at 225 - 135 = 90.
        double m_dblStartAngle = 225.;
        double m_dblFinishAngle = -45.;
        BOOL m_bRotateLabels = FALSE;
        BOOL m_bEquidistantLabels = FALSE;
        BOOL m_bIsClosed = FALSE;
        BOOL m_bDrawLastTickMark = TRUE;
        BOOL m_bAnimationThroughStart = TRUE;
    };

    // Adds no fields, but remains a type of its own so that linear gauges can name it as the scale
    // argument of ReadParts.
    class XLinearScale : public XGaugeScale
    {
    };

    // With start and finish both 0 a new range covers nothing until its bounds are set. The two
    // width fields let a band differ in thickness between its ends.
    class XGaugeColoredRange : public XThemedRecord<CZUVIGaugeRangeColors>
    {
    public:
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        // Refers to a scale by number, not by pointer, so adding, removing or reordering scales in
        // the owner can change which one is meant. Level bars and pointers do the same.
        int m_nScale = 0;
        double m_dblStart = 0.;
        double m_dblFinish = 0.;
        double m_dblStartWidth = 0.;
        double m_dblFinishWidth = 0.;
        double m_dblOffsetFromFrame = 0.;
    };

    class XCircularColoredRange : public XGaugeColoredRange
    {
    };

    class XLinearColoredRange : public XGaugeColoredRange
    {
    };

    // Unlike a coloured range it has one value in place of two bounds, and one width for the whole
    // bar.
    class XGaugeLevelBar : public XThemedRecord<CZUVIGaugeLevelBarColors>
    {
    public:
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        int m_nScale = 0;
        double m_dblValue = 0.;
        double m_dblWidth = 0.;
        double m_dblOffsetFromFrame = 0.;
        int m_nStyle = 0;
    };

    // A pointer: its scale and colours; the kinds add their shapes.
    class XGaugeData : public CZUVIVisualInfo::XData, public XThemedRecord<CZUVIGaugeColors>
    {
    public:
        explicit XGaugeData(const CString& strDataName);
        // Overrides the XData function; the colour template declares no FromTag, so inheriting
        // from both bases stays unambiguous.
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nScale = 0;

    protected:
        // Supplies the starting colours of pointer themes, replacing the plain default record of
        // the template.
        CZUVIGaugeColors NewColors() const override;
    };

    class XCircularPointer : public XGaugeData
    {
    public:
        // The fixed data name tells this kind apart from the other pointers, which pass their own
        // names the same way.
        XCircularPointer() : XGaugeData(L"PointerCircular") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblSize = 0.;
        double m_dblWidth = 0.;
        BOOL m_bExtraLen = FALSE;
        int m_nStyle = 0;
    };

    class XKnobPointer : public XGaugeData
    {
    public:
        XKnobPointer() : XGaugeData(L"PointerKnob") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // A knob pointer is placed by its distance from the centre and has no size field, unlike
        // the circular and linear kinds.
        double m_dblOffsetFromCenter = 0.;
        double m_dblWidth = 0.;
        int m_nStyle = 0;
    };

    class XLinearPointer : public XGaugeData
    {
    public:
        XLinearPointer() : XGaugeData(L"PointerLinear") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblSize = 0.;
        double m_dblWidth = 0.;
        int m_nStyle = 0;
        int m_nPosition = 0;
    };

    class XGaugeElement : public CZUVIVisualInfo::XElement
    {
    public:
        explicit XGaugeElement(const CString& strElementName);
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        // Not virtual, so a derived kind cannot replace it; any difference between kinds has to be
        // decided inside it.
        int DefaultFrameSize() const;

        int m_nFrameSize = 6;
        int m_nPos = 0;
        CPoint m_ptOffset{0, 0};
        BOOL m_bIsInteractive = FALSE;
        CString m_strToolTip;
        CString m_strDescription;
        // The three lists own their parts, which also makes the record impossible to copy by
        // default. Order matters, since parts refer to scales by number.
        std::vector<std::unique_ptr<XGaugeScale>> m_arScales;
        std::vector<std::unique_ptr<XGaugeColoredRange>> m_arRanges;
        std::vector<std::unique_ptr<XGaugeLevelBar>> m_arLevelBars;
        // How deep this record sits inside round gauges.
        int m_nNesting = 0;

    protected:
        // "SCALES", "RANGES" and "LEVELBARS" of the circular and linear kinds.
        template <class TScale, class TRange>
        void ReadParts(CZUVITagManager& tm);
        // The same lists, the pointers among them, in the order they are read.
        void WriteParts(CString& strTag, const std::vector<std::unique_ptr<XGaugeData>>& pointers) const;
    };

    // A gauge kind whose colours are one record and whose colour themes are more of the same
    // record, all read and written alike.
    template <class TColors>
    class XColoredGauge : public XGaugeElement
    {
    public:
        // Starting colours come in as an argument because NewColors cannot be dispatched to a
        // derived class while this base is being built. A kind that overrides NewColors usually
        // needs to pass matching colours here too.
        explicit XColoredGauge(const CString& strElementName, const TColors& colors = TColors())
            : XGaugeElement(strElementName), m_Colors(colors)
        {
        }
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        // With two themes this returns 2, so the valid indices are 0 and 1.
        int GetColorThemeCount() const override { return int(m_arColorThemes.size()); }
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        TColors m_Colors;
        std::vector<TColors> m_arColorThemes;

    protected:
        // What a colour theme starts from before its own tags are read.
        virtual TColors NewColors() const { return TColors(); }
        // The record's brushes by their tags.
        virtual void ReadColorRecord(const CString& strTag, TColors& colors) const;
        // Has to mirror ReadColorRecord: a kind that changes the tags in one must change the
        // other, or its colours will not survive writing and reading back.
        virtual void WriteColorRecord(CString& strTag, const TColors& colors) const;
    };

    class XStaticGaugeElement : public XGaugeElement
    {
    public:
        explicit XStaticGaugeElement(const CString& strElementName);
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        UINT DefaultDrawFlags() const;
        // Counts the background themes, and the switch, text and colour kinds do not override it.
        // Their own theme lists must therefore stay as long as this one: with three background
        // themes, indices 0 to 2 must exist in both.
        int GetColorThemeCount() const override { return int(m_arBackThemes.size()); }
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        CZUVIGaugeColors m_BackColors;
        double m_dblOpacity = 1.;
        // Starts at 1 for every kind; DefaultDrawFlags gives the value that belongs to the
        // particular kind.
        UINT m_nDrawFlags = 1;
        std::vector<CZUVIGaugeColors> m_arBackThemes;
    };

    class XElementCircular : public XColoredGauge<CZUVICircularGaugeColors>
    {
    public:
        // The name is a parameter so that the knob and the clock can reuse all of this record
        // under their own element names.
        explicit XElementCircular(const CString& strElementName = L"CircularGauge");
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVITextFormat m_TextFormat;
        double m_dblCapSize = 15.;
        BOOL m_bShapeArea = FALSE;
        // Held by the common pointer base, so one list can mix pointer kinds and keep their order.
        std::vector<std::unique_ptr<XGaugeData>> m_arPointers;
        // Any gauge kind can sit here, round ones included, which makes reading and writing
        // recursive. MaxNesting bounds the depth, and m_nNesting records the level of each gauge.
        std::vector<std::unique_ptr<XGaugeElement>> m_arSubGauges;
    };

    // Differs from a circular gauge only by name and type; reading, writing and colours are
    // inherited unchanged.
    class XElementKnob : public XElementCircular
    {
    public:
        XElementKnob() : XElementCircular(L"Knob") {}
    };

    class XElementAnalogClock : public XElementCircular
    {
    public:
        XElementAnalogClock() : XElementCircular(L"AnalogClock") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // Starts at -1, which cannot be a position in a list, so 0 remains usable as a real index.
        int m_nDateIndex = -1;
    };

    class XElementLinear : public XColoredGauge<CZUVILinearGaugeColors>
    {
    public:
        XElementLinear();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVITextFormat m_TextFormat;
        BOOL m_bIsVertical = FALSE;
        std::vector<std::unique_ptr<XGaugeData>> m_arPointers;

    protected:
        // Linear themes start from these colours, not from a default-built record.
        CZUVILinearGaugeColors NewColors() const override;
    };

    class XElementNumeric : public XColoredGauge<CZUVINumericIndicatorColors>
    {
    public:
        XElementNumeric();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVITextFormat m_TextFormat;
        BOOL m_bTextFormatAutoSize = FALSE;
        int m_nStyle = 0;
        int m_nFormat = 0;
        int m_nCells = 7;
        int m_nDecimals = 1;
        int m_nSeparatorWidth = 1;
        BOOL m_bDrawSign = FALSE;
        BOOL m_bDrawDecimalPoint = FALSE;
        BOOL m_bDrawLeadingZeros = TRUE;
        double m_dblValue = 0.;

    protected:
        // Gives numeric themes their own starting brushes, which ReadColorRecord then works on.
        CZUVINumericIndicatorColors NewColors() const override;
        // The separator is not stored outside the text style: it takes the digit brush.
        void ReadColorRecord(const CString& strTag, CZUVINumericIndicatorColors& colors) const override;
        // Since reading gives the separator the digit brush outside the text style, a separator
        // brush of another colour is lost there once written and read back.
        void WriteColorRecord(CString& strTag, const CZUVINumericIndicatorColors& colors) const override;
    };

    class XElementCircularProgress : public XColoredGauge<CZUVICircularProgressIndicatorColors>
    {
    public:
        XElementCircularProgress();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVICircularProgressIndicatorOptions m_Options;
        // The range and value defaults put a new indicator at its start, 0 out of 100.
        double m_dblStart = 0.;
        double m_dblFinish = 100.;
        double m_dblStep = 0.;
        double m_dblValue = 0.;
        CString m_strLabel;
    };

    // Carries two colour sets, the inherited background and its own m_Colors, each with its own
    // theme list. This is why both theme functions are overridden again here.
    class XElementSwitch : public XStaticGaugeElement
    {
    public:
        XElementSwitch() : XStaticGaugeElement(L"Switch") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        CZUVISwitchColors m_Colors;
        int m_nStyle = 0;
        CZUVITextFormat m_TextFormat;
        // Both labels have text from the start although drawing them is off, so setting
        // m_bDrawLabel alone is enough to get captions.
        CString m_strLabelOff = L"Off";
        CString m_strLabelOn = L"On";
        BOOL m_bDrawLabel = FALSE;
        BOOL m_bValue = FALSE;
        UINT m_nAnimationTime = 200;
        // Runs parallel to m_arBackThemes, whose size is the reported theme count; add to both or
        // to neither.
        std::vector<CZUVISwitchColors> m_arColorThemes;
    };

    class XElementText : public XStaticGaugeElement
    {
    public:
        XElementText();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        CZUVITextGaugeColors m_Colors;
        CString m_strText;
        CZUVITextFormat m_TextFormat;
        // Needs one entry for each background theme, as the inherited count is used for this list
        // too.
        std::vector<CZUVITextGaugeColors> m_arColorThemes;
    };

    class XElementColor : public XStaticGaugeElement
    {
    public:
        XElementColor();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        // Has the same type as the inherited m_BackColors, so the compiler will not notice if the
        // two are mixed up. The same goes for the two theme lists.
        CZUVIGaugeColors m_Colors;
        int m_nStyle = 0;
        BOOL m_bStretched = FALSE;
        std::vector<CZUVIGaugeColors> m_arColorThemes;
    };

    // Has no colour record of its own and relies on the inherited background colours and themes;
    // only the stroke, width and corner radius are added.
    class XElementFrame : public XStaticGaugeElement
    {
    public:
        XElementFrame() : XStaticGaugeElement(L"Frame") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVIStrokeStyle m_StrokeStyle;
        double m_dblFrameWidth = 1.;
        double m_dblCornerRadius = 0.;
    };

    // Like the frame, it keeps the inherited colour themes and adds only the picture and its
    // placement.
    class XElementImage : public XStaticGaugeElement
    {
    public:
        XElementImage() : XStaticGaugeElement(L"Image") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CZUVIVisualInfo::XImage m_Image;
        int m_nAlignHorz = 0;
        int m_nAlignVert = 0;
        BOOL m_bKeepAspectRatio = TRUE;
    };

    // The record of a gauge kind; null for other names.
    static CZUVIVisualInfo::XElement* CreateElement(const CString& strElementName);
    // Picks the concrete record from its data name, such as PointerKnob, and returns it as the
    // common base, through which the virtual FromTag reaches the right kind.
    static CZUVIVisualInfo::XData* CreateDataObject(const CString& strDataName);
};
