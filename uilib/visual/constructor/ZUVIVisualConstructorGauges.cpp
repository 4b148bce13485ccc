// The gauge branch of the constructor: every gauge record into a live gauge with its scales,
// ranges, level bars, pointers and sub-gauges. Texture paths in the colours go through the same
// checks as every other image of the description.
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"

#include "uilib/visual/gauges/circular/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/indicators/ZUVIColorIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"
#include "uilib/visual/gauges/circular/ZUVIKnob.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVISwitchImpl.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace visualconstructorgauges
{
using Gauges = CZUVIVisualInfoGauges;

// The brushes of each colour record, so that all of them are checked.
std::vector<CZUVIBrush*> Brushes(CZUVIGaugeColors& c)
{
    // The pointers lead into the caller's record: they hold only while it lives, and writing
    // through them changes it. A brush added to a colour type has to be added to its list too, or
    // Checked copies it without a check.
    return {&c.m_brFill, &c.m_brOutline};
}
std::vector<CZUVIBrush*> Brushes(CZUVIGaugeScaleColors& c)
{
    return {&c.m_brFill,
            &c.m_brOutline,
            &c.m_brText,
            &c.m_brTickMarkMajor,
            &c.m_brTickMarkMinor,
            &c.m_brTickMarkOutlineMajor,
            &c.m_brTickMarkOutlineMinor};
}
std::vector<CZUVIBrush*> Brushes(CZUVIGaugeRangeColors& c)
{
    return {&c.m_brFill, &c.m_brOutline, &c.m_brTickMark, &c.m_brTickMarkOutline, &c.m_brText};
}
std::vector<CZUVIBrush*> Brushes(CZUVIGaugeLevelBarColors& c)
{
    return {&c.m_brFill, &c.m_brValue, &c.m_brOutline};
}
std::vector<CZUVIBrush*> Brushes(CZUVICircularGaugeColors& c)
{
    return {&c.m_brPointer,    &c.m_brPointerOutline, &c.m_brScale,          &c.m_brScaleOutline, &c.m_brText,
            &c.m_brFrame,      &c.m_brFrameInv,       &c.m_brFrameOutline,   &c.m_brFill,         &c.m_brCap,
            &c.m_brCapOutline, &c.m_brTickMark,       &c.m_brTickMarkOutline};
}
std::vector<CZUVIBrush*> Brushes(CZUVILinearGaugeColors& c)
{
    return {&c.m_brPointer, &c.m_brPointerOutline, &c.m_brScale, &c.m_brScaleOutline, &c.m_brText,
            &c.m_brFrame,   &c.m_brFrameOutline,   &c.m_brFill,  &c.m_brTickMark,     &c.m_brTickMarkOutline};
}
std::vector<CZUVIBrush*> Brushes(CZUVINumericIndicatorColors& c)
{
    return {&c.m_brFill, &c.m_brOutline, &c.m_brSeparator, &c.m_brDigit, &c.m_brDecimal, &c.m_brSign, &c.m_brDot};
}
std::vector<CZUVIBrush*> Brushes(CZUVICircularProgressIndicatorColors& c)
{
    return {&c.m_brFill,
            &c.m_brFrameOutline,
            &c.m_brValue,
            &c.m_brTrailingSign,
            &c.m_brLabel,
            &c.m_brProgressFill,
            &c.m_brProgressOutline,
            &c.m_brProgressFillGradient,
            &c.m_brProgressOutlineGradient,
            &c.m_brProgressFillNonComplete,
            &c.m_brProgressOutlineNonComplete};
}
std::vector<CZUVIBrush*> Brushes(CZUVISwitchColors& c)
{
    return {&c.m_brFillOutline, &c.m_brFill,    &c.m_brThumbOutline, &c.m_brThumb, &c.m_brFillOn,
            &c.m_brFillOff,     &c.m_brLabelOn, &c.m_brLabelOff,     &c.m_brFocus};
}
std::vector<CZUVIBrush*> Brushes(CZUVITextGaugeColors& c)
{
    // A single brush still comes as a list, so that Checked can treat this type like the others.
    return {&c.m_brText};
}

// True only when neither a family nor a size is given. A format with a size of 12 and no family is
// not the default and is applied, unlike in the diagram branch, where the family alone decides.
// The callers skip a default format so that the gauge keeps its own.
BOOL IsDefaultFormat(const CZUVITextFormat& format)
{
    return format.GetFontFamily().IsEmpty() && format.GetFontSize() == 0.f;
}

}  // namespace visualconstructorgauges
using namespace visualconstructorgauges;

namespace
{
// Each gauge kind's own fields from its record, with the brushes checked by the constructor.
class CGaugeBuilder
{
public:
    // Keeps a reference only, so the constructor has to outlive the builder; ApplyGauge makes the
    // builder as a local for one call.
    explicit CGaugeBuilder(CZUVIVisualConstructor& constructor) : m_constructor(constructor) {}

    // Returns a copy with every listed brush checked, and leaves the record as it was read. The
    // colour type needs a Brushes overload above, which the compiler picks by the argument's type.
    template <class TColors>
    TColors Checked(const TColors& colors) const
    {
        TColors copy = colors;
        // Each brush is replaced by its checked form, one by one. For range colours that is five
        // checks; when the texture of one is refused, that brush loses it and the other four are
        // not touched.
        for (CZUVIBrush* pBrush : Brushes(copy))
            *pBrush = m_constructor.CheckedBrush(*pBrush);
        return copy;
    }

    // The result has as many themes as the input, in the same order, so a theme keeps its index. A
    // refused texture changes a brush inside a theme but drops no theme, and an empty list gives
    // an empty one.
    template <class TColors>
    std::vector<TColors> CheckedThemes(const std::vector<TColors>& themes) const
    {
        std::vector<TColors> checked;
        checked.reserve(themes.size());
        for (const TColors& theme : themes)
            checked.push_back(Checked(theme));
        return checked;
    }

    // The part that switch, text, colour, frame and image gauges share. Their Apply methods call
    // it first and set their own fields after it.
    void ApplyStatic(CZUVIStaticGaugeImpl& element, const Gauges::XStaticGaugeElement& record) const
    {
        // Checked once into a local, since both brushes are taken from the same record.
        const CZUVIGaugeColors back = Checked(record.m_BackColors);
        element.SetFillBrush(back.m_brFill);
        element.SetOutlineBrush(back.m_brOutline);
        element.SetOpacity(record.m_dblOpacity);
        element.SetDrawFlags(int(record.m_nDrawFlags));
        element.SetBackColorThemes(CheckedThemes(record.m_arBackThemes));
    }

    // Builds scales, then ranges, then level bars. The order matters, because ranges and bars name
    // their scale by index. The way to add a scale comes in as addScale, which calls the concrete
    // gauge's AddScale and returns the index of the new scale.
    template <class TAddScale>
    void ApplyParts(CZUVIGaugeImpl& gauge, const Gauges::XGaugeElement& record, TAddScale addScale) const
    {
        // Only a record that lists scales replaces those of the gauge. With none listed the gauge
        // keeps the scales it has, and ranges, bars and pointers can still refer to them.
        if (!record.m_arScales.empty())
            gauge.RemoveAllScales();
        for (const auto& scale : record.m_arScales)
        {
            // A scale that cannot be found under its new index is passed over, and the next record
            // is tried.
            CZUVIGaugeScaleObject* pScale = gauge.GetScale(addScale());
            if (pScale == nullptr)
                continue;
            pScale->m_dblStart = scale->m_dblStart;
            pScale->m_dblFinish = scale->m_dblFinish;
            pScale->SetStep(scale->m_dblStep);
            pScale->m_dblOffsetFromFrame = scale->m_dblOffsetFromFrame;
            pScale->SetLabelFormat(scale->m_strLabelFormat);
            pScale->m_dblMajorTickMarkStep = scale->m_dblMajorTickMarkStep;
            pScale->m_dblMinorTickMarkSize = scale->m_dblMinorTickMarkSize;
            pScale->m_dblMajorTickMarkSize = scale->m_dblMajorTickMarkSize;
            pScale->m_nMinorTickMarkStyle = scale->m_nMinorTickMarkStyle;
            pScale->m_nMajorTickMarkStyle = scale->m_nMajorTickMarkStyle;
            pScale->m_nMinorTickMarkPosition = scale->m_nMinorTickMarkPosition;
            pScale->GetColors() = Checked(scale->m_Colors);
            pScale->SetColorThemes(CheckedThemes(scale->m_arColorThemes));
            // The fields below exist only for round scales. For a linear gauge the work on this
            // scale ends at the continue, which is the normal way and not an error.
            auto* pCircular = DYNAMIC_DOWNCAST(CZUVICircularGaugeScale, pScale);
            const auto* pRecord = dynamic_cast<const Gauges::XCircularScale*>(scale.get());
            if (pCircular == nullptr || pRecord == nullptr)
                continue;
            // The flag also decides the end angle below. A closed scale that starts at 90 ends at
            // -270, even if its record names -180; an open one ends where its record says.
            pCircular->m_bIsClosed = pRecord->m_bIsClosed;
            pCircular->m_dblStartAngle = pRecord->m_dblStartAngle;
            // A closed scale ends a full turn after its start, whatever the text said.
            pCircular->m_dblFinishAngle =
                pRecord->m_bIsClosed ? pRecord->m_dblStartAngle - 360. : pRecord->m_dblFinishAngle;
            pCircular->m_bRotateLabels = pRecord->m_bRotateLabels;
            pCircular->m_bEquidistantLabels = pRecord->m_bEquidistantLabels;
            pCircular->m_bDrawLastTickMark = pRecord->m_bDrawLastTickMark;
            pCircular->m_bAnimationThroughStart = pRecord->m_bAnimationThroughStart;
        }
        // Unlike the scales, ranges are cleared even when the record lists none, so afterwards the
        // gauge has only ranges from the description.
        gauge.RemoveAllColoredRanges();
        for (const auto& range : record.m_arRanges)
        {
            // The checked colours go to AddColoredRange as separate arguments in that method's own
            // order: after the widths and the offset come the text brush, the tick mark outline
            // and last the tick mark fill.
            const CZUVIGaugeRangeColors c = Checked(range->m_Colors);
            const int index =
                gauge.AddColoredRange(range->m_dblStart, range->m_dblFinish, c.m_brFill, c.m_brOutline, range->m_nScale,
                                      range->m_dblStartWidth, range->m_dblFinishWidth, range->m_dblOffsetFromFrame,
                                      c.m_brText, c.m_brTickMarkOutline, c.m_brTickMark);
            // AddColoredRange takes no themes, so the new range is fetched by its index to receive
            // them; when there is none under that index, the themes are left out.
            if (CZUVIGaugeColoredRangeObject* pRange = gauge.GetColoredRange(index))
                pRange->SetColorThemes(CheckedThemes(range->m_arColorThemes));
        }
        // Cleared in every case, like the ranges.
        gauge.RemoveAllLevelBars();
        for (const auto& bar : record.m_arLevelBars)
        {
            // Here the value brush comes third in the call, after fill and outline, although the
            // list in Brushes has it second.
            const CZUVIGaugeLevelBarColors c = Checked(bar->m_Colors);
            const int index = gauge.AddLevelBar(c.m_brFill, c.m_brOutline, c.m_brValue, bar->m_nScale, bar->m_dblWidth,
                                                bar->m_dblOffsetFromFrame, bar->m_nStyle);
            // The value is set through the index AddLevelBar returned, so the bar has to exist
            // first.
            gauge.SetLevelBarValue(bar->m_dblValue, index);
            if (CZUVIGaugeLevelBarObject* pBar = gauge.GetLevelBar(index))
                pBar->SetColorThemes(CheckedThemes(bar->m_arColorThemes));
        }
        // Many scale fields above are written directly and not through a setter, so the gauge is
        // marked as changed once, after all its parts are in place.
        gauge.SetDirty(TRUE, FALSE);
    }

    // The pointers of a round or linear gauge; the knob keeps its one pointer and takes the first.
    void ApplyPointers(CZUVIGaugeImpl& gauge, const std::vector<std::unique_ptr<Gauges::XGaugeData>>& pointers) const
    {
        // Null for every gauge but a knob. A knob's pointer is replaced through SetKnobPointer, so
        // it is not removed below.
        auto* pKnob = DYNAMIC_DOWNCAST(CZUVIKnob, &gauge);
        // Without pointers in the record the gauge keeps those its kind came with.
        if (pointers.empty())
            return;
        // Pointers a description names are built anew; the kind's own ones go first.
        if (pKnob == nullptr)
            gauge.RemoveAllData();
        // Lives across the whole loop, so that the first knob pointer is taken and later ones are
        // refused.
        bool knobPointerSet = false;
        for (const auto& pointer : pointers)
        {
            // A record the gauge refuses (another kind, a scale it lacks) moves no later one.
            const int index = AddPointer(gauge, *pointer, knobPointerSet);
            if (index < 0)
                continue;
            // The index comes from AddPointer, not from the position in the list. When the second
            // of three records is refused, the third still sets its value and themes on its own
            // pointer.
            gauge.SetValue(pointer->m_dblValue, index);
            if (CZUVIGaugeDataObject* pData = gauge.GetPointer(index))
                pData->SetColorThemes(CheckedThemes(pointer->m_arColorThemes));
        }
    }

    // The index of the pointer the record became, or -1.
    int AddPointer(CZUVIGaugeImpl& gauge, const Gauges::XGaugeData& pointer, bool& knobPointerSet) const
    {
        // Checked before the record's kind is known, so a refused texture leaves its message even
        // when the pointer itself is not added.
        const CZUVIGaugeColors c = Checked(pointer.m_Colors);
        if (const auto* pRecord = dynamic_cast<const Gauges::XKnobPointer*>(&pointer))
        {
            auto* pKnob = DYNAMIC_DOWNCAST(CZUVIKnob, &gauge);
            // Refuses a knob pointer for another gauge, and a second one for the same knob.
            if (pKnob == nullptr || knobPointerSet)
                return -1;
            pKnob->SetKnobPointer(CZUVIKnobPointer(c.m_brFill, c.m_brOutline, pRecord->m_nStyle,
                                                   pRecord->m_dblOffsetFromCenter, pRecord->m_dblWidth));
            knobPointerSet = true;
            // SetKnobPointer gives no index here; 0 stands for the knob's one pointer, and
            // ApplyPointers sets the value and themes through it.
            return 0;
        }
        if (const auto* pCircular = dynamic_cast<const Gauges::XCircularPointer*>(&pointer))
        {
            auto* pGauge = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, &gauge);
            // A round pointer record in a gauge that is not round adds nothing; the linear branch
            // below does the same the other way round.
            if (pGauge == nullptr)
                return -1;
            // The scale index goes along with the pointer, which is why ApplyParts has to run
            // before the pointers are added.
            return pGauge->AddPointer(CZUVICircularGaugePointer(c.m_brFill, c.m_brOutline, pCircular->m_nStyle,
                                                                pCircular->m_dblSize, pCircular->m_dblWidth,
                                                                pCircular->m_bExtraLen),
                                      pointer.m_nScale);
        }
        if (const auto* pLinear = dynamic_cast<const Gauges::XLinearPointer*>(&pointer))
        {
            auto* pGauge = DYNAMIC_DOWNCAST(CZUVILinearGaugeImpl, &gauge);
            if (pGauge == nullptr)
                return -1;
            return pGauge->AddPointer(CZUVILinearGaugePointer(c.m_brFill, c.m_brOutline, pLinear->m_nStyle,
                                                              pLinear->m_dblSize, pLinear->m_dblWidth,
                                                              pLinear->m_nPosition),
                                      pointer.m_nScale);
        }
        // A record of none of the three pointer kinds.
        return -1;
    }

    // The kind's fields when the gauge and the record are both of that kind.
    template <class TGauge, class TRecord>
    bool ApplyKind(CZUVIGaugeImpl& gauge, const Gauges::XGaugeElement& record) const
    {
        // The casts accept derived classes, so an analog clock passes as a round gauge and Apply
        // looks for the clock itself. The Apply overload is chosen at compile time from the two
        // template types, and the result tells ApplyGauge whether to go on looking.
        auto* pGauge = dynamic_cast<TGauge*>(&gauge);
        const auto* pRecord = dynamic_cast<const TRecord*>(&record);
        if (pGauge == nullptr || pRecord == nullptr)
            return false;
        Apply(*pGauge, *pRecord);
        return true;
    }

    // The label, colours and options are set in both modes; the numbers only when the indicator
    // shows a real progress.
    void Apply(CZUVICircularProgressIndicatorImpl& indicator, const Gauges::XElementCircularProgress& record) const
    {
        indicator.SetColors(Checked(record.m_Colors));
        indicator.SetOptions(record.m_Options);
        // With the marquee on, range, step and value of the record are not used and the indicator
        // keeps its own. Otherwise the range goes in before the value, so that the value meets its
        // final limits.
        if (!record.m_Options.m_bMarquee)
        {
            indicator.SetRange(record.m_dblStart, record.m_dblFinish);
            indicator.SetStep(record.m_dblStep);
            indicator.SetValue(record.m_dblValue);
        }
        indicator.SetLabel(record.m_strLabel);
        indicator.SetProgressColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    // Serves plain round gauges, knobs and clocks. The steps depend on each other: scales come
    // before the pointers that name them, a clock's second hand is settled before its hands are
    // built, and the date indicator is chosen once its sub-gauge exists.
    void Apply(CZUVICircularGaugeImpl& round, const Gauges::XElementCircular& record) const
    {
        round.SetColors(Checked(record.m_Colors));
        if (!IsDefaultFormat(record.m_TextFormat))
            round.SetTextFormat(record.m_TextFormat);
        round.SetCapSize(record.m_dblCapSize);
        round.SetShapeArea(record.m_bShapeArea);
        ApplyParts(round, record, [&round] { return round.AddScale(); });
        const auto* pClockRecord = dynamic_cast<const Gauges::XElementAnalogClock*>(&record);
        // Two pointers in the record switch the second hand off. With no pointers the flag is not
        // touched, and ApplyPointers leaves the clock's hands alone.
        auto* pClock = DYNAMIC_DOWNCAST(CZUVIAnalogClock, &round);
        // Three hands are hour, minute and second; the flag must say so before the hands are rebuilt.
        if (pClock != nullptr && !record.m_arPointers.empty())
            pClock->EnableSecondHand(record.m_arPointers.size() == 3);
        ApplyPointers(round, record.m_arPointers);
        // Counts records, not sub-gauges that were added, because m_nDateIndex is compared with
        // the place in the record list. With a date index of 1 and the first sub-gauge refused,
        // the second record still gives the date.
        for (size_t i = 0; i < record.m_arSubGauges.size(); ++i)
        {
            const Gauges::XGaugeElement& subRecord = *record.m_arSubGauges[i];
            CZUVIGaugeImpl* pSub = AddSubGauge(round, subRecord);
            // Needs a clock, a clock record and a sub-gauge that was taken. The cast passes on a
            // numeric indicator as it is and any other kind of sub-gauge as null.
            if (pSub != nullptr && pClock != nullptr && pClockRecord != nullptr && pClockRecord->m_nDateIndex == int(i))
                pClock->SetDateIndicator(DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, pSub));
        }
        round.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    // The sub-gauge the record became, owned by the round gauge; null when it refused it. Nothing
    // but the gauge holds a sub-gauge made here: it owns it, whatever the record says, and from
    // the moment it stands in its list, even when the rest of the adding runs out of memory.
    CZUVIGaugeImpl* AddSubGauge(CZUVICircularGaugeImpl& round, const Gauges::XGaugeElement& record) const
    {
        // CreateGauge fills the new gauge through ApplyGauge, so a round sub-gauge builds its own
        // sub-gauges by the same path, as deep as the records are nested. As the call is virtual,
        // an override of CreateGauge serves sub-gauges too.
        std::unique_ptr<CZUVIGaugeImpl> pSub(m_constructor.CreateGauge(record));
        if (pSub == nullptr)
            return nullptr;
        // Read now, because pSub is empty once it is moved into HandOver. The sub-gauge is added
        // at its own size: a rectangle from (10, 10) to (60, 40) gives 50 by 30.
        const CZUVIRect rect = pSub->GetRect();
        return CZUVIVisualConstructor::HandOver(
            std::move(pSub),
            [&round, &record, rect](CZUVIGaugeImpl* p)
            {
                round.AddSubGauge(p, record.m_nPos, CZUVISize(rect.Width(), rect.Height()),
                                  CZUVIPoint(record.m_ptOffset.x, record.m_ptOffset.y), TRUE);
            },
            [&round](const CZUVIGaugeImpl* p)
            {
                // HandOver asks this after the adding, and also when it threw. Finding the pointer
                // in the gauge's list means the gauge owns it; otherwise the unique_ptr deletes
                // it.
                const auto& held = round.GetSubGauges();
                return std::find(held.begin(), held.end(), p) != held.end();
            });
    }

    // Follows the round gauge without cap, clock and sub-gauges. Scales again come before the
    // pointers, which name them by index.
    void Apply(CZUVILinearGaugeImpl& linear, const Gauges::XElementLinear& record) const
    {
        linear.SetColors(Checked(record.m_Colors));
        if (!IsDefaultFormat(record.m_TextFormat))
            linear.SetTextFormat(record.m_TextFormat);
        linear.SetVerticalOrientation(record.m_bIsVertical);
        ApplyParts(linear, record, [&linear] { return linear.AddScale(); });
        ApplyPointers(linear, record.m_arPointers);
        linear.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    void Apply(CZUVINumericIndicatorImpl& numeric, const Gauges::XElementNumeric& record) const
    {
        // NewGaugeOfKind already constructs the indicator with this style; setting it here serves
        // a gauge that was made elsewhere and handed to ApplyGauge.
        numeric.SetStyle(record.m_nStyle);
        numeric.SetFormat(record.m_nFormat);
        numeric.SetCells(record.m_nCells);
        numeric.SetDecimals(record.m_nDecimals);
        numeric.SetSeparatorWidth(record.m_nSeparatorWidth);
        numeric.SetDrawSign(record.m_bDrawSign);
        numeric.SetDrawDecimalPoint(record.m_bDrawDecimalPoint);
        numeric.SetDrawLeadingZeros(record.m_bDrawLeadingZeros);
        numeric.SetColors(Checked(record.m_Colors));
        // The font matters only to the text style. For the other styles the record's format and
        // automatic size are not looked at.
        if (record.m_nStyle == NUMERIC_STYLE_TEXT)
        {
            if (!IsDefaultFormat(record.m_TextFormat))
                numeric.SetTextFormat(record.m_TextFormat);
            numeric.SetTextFormatAutoSize(record.m_bTextFormatAutoSize);
        }
        // Set after cells, decimals and format, so that the value is taken with the final layout.
        numeric.SetValue(record.m_dblValue);
        numeric.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    void Apply(CZUVISwitchImpl& item, const Gauges::XElementSwitch& record) const
    {
        // Gives the background only; the colours of the switch itself follow from m_Colors.
        ApplyStatic(item, record);
        item.SetColors(Checked(record.m_Colors));
        item.m_nStyle = record.m_nStyle;
        if (!IsDefaultFormat(record.m_TextFormat))
            item.SetTextFormat(record.m_TextFormat);
        item.m_strLabelOff = record.m_strLabelOff;
        item.m_strLabelOn = record.m_strLabelOn;
        item.m_bDrawLabel = record.m_bDrawLabel;
        // The state is set after style and labels, which are written directly to the fields.
        item.SetOn(record.m_bValue);
        item.SetAnimationTime(record.m_nAnimationTime);
        item.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    void Apply(CZUVITextGaugeImpl& item, const Gauges::XElementText& record) const
    {
        ApplyStatic(item, record);
        if (!IsDefaultFormat(record.m_TextFormat))
            item.SetTextFormat(record.m_TextFormat);
        // The text and its brush go in together, so the one colour of this gauge needs no call of
        // its own.
        item.SetText(record.m_strText, Checked(record.m_Colors).m_brText);
        item.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    void Apply(CZUVIColorIndicatorImpl& item, const Gauges::XElementColor& record) const
    {
        ApplyStatic(item, record);
        // Not the colours ApplyStatic used: those come from m_BackColors and paint the background,
        // these from m_Colors are the indicator's own fill and outline.
        const CZUVIGaugeColors lamp = Checked(record.m_Colors);
        item.SetColors(lamp.m_brFill, lamp.m_brOutline);
        item.SetShape(record.m_nStyle);
        item.SetStretched(record.m_bStretched);
        item.SetColorThemes(CheckedThemes(record.m_arColorThemes));
    }

    // A frame sets no colours beyond those of ApplyStatic, and its themes are the background
    // themes set there.
    void Apply(CZUVIStaticFrameImpl& item, const Gauges::XElementFrame& record) const
    {
        ApplyStatic(item, record);
        item.SetStrokeStyle(record.m_StrokeStyle);
        item.SetFrameWidth(record.m_dblFrameWidth);
        item.SetCornerRadius(record.m_dblCornerRadius);
    }

    void Apply(CZUVIImageGaugeImpl& item, const Gauges::XElementImage& record) const
    {
        ApplyStatic(item, record);
        // Works directly on the gauge's own image. When the path is refused, that image stays
        // unchanged, and the alignment is set regardless.
        m_constructor.ApplyImage(item.GetImage(), record.m_Image);
        item.SetImageAlign(record.m_nAlignHorz, record.m_nAlignVert, record.m_bKeepAspectRatio);
    }

private:
    // A reference, so the const methods here can still add messages to the constructor when a
    // check refuses something.
    CZUVIVisualConstructor& m_constructor;
};

// A gauge of the record's kind, not yet given the record's fields.
CZUVIGaugeImpl* NewGaugeOfKind(const Gauges::XGaugeElement& record)
{
    // A further gauge kind needs a branch here, an Apply overload in the builder and a line in the
    // chain of ApplyGauge. Without the last it would be created with its common fields only.
    if (dynamic_cast<const Gauges::XElementCircularProgress*>(&record) != nullptr)
        return new CZUVICircularProgressIndicatorImpl();
    if (dynamic_cast<const Gauges::XElementCircular*>(&record) != nullptr)
    {
        // Round gauges, knobs and clocks are told apart by the element name, and any other name
        // gives a plain round gauge.
        if (record.GetElementName() == L"Knob")
            return new CZUVIKnob();
        if (record.GetElementName() == L"AnalogClock")
            return new CZUVIAnalogClock();
        return new CZUVICircularGaugeImpl();
    }
    if (dynamic_cast<const Gauges::XElementLinear*>(&record) != nullptr)
        return new CZUVILinearGaugeImpl();
    if (const auto* pNumeric = dynamic_cast<const Gauges::XElementNumeric*>(&record))
        return new CZUVINumericIndicatorImpl(pNumeric->m_nStyle);
    if (dynamic_cast<const Gauges::XElementSwitch*>(&record) != nullptr)
        return new CZUVISwitchImpl();
    if (dynamic_cast<const Gauges::XElementText*>(&record) != nullptr)
        return new CZUVITextGaugeImpl();
    if (dynamic_cast<const Gauges::XElementColor*>(&record) != nullptr)
        return new CZUVIColorIndicatorImpl();
    if (dynamic_cast<const Gauges::XElementFrame*>(&record) != nullptr)
        return new CZUVIStaticFrameImpl();
    if (dynamic_cast<const Gauges::XElementImage*>(&record) != nullptr)
        return new CZUVIImageGaugeImpl();
    // A gauge record of none of these kinds; CreateGauge then returns null as well.
    return nullptr;
}
}  // namespace

// Makes the gauge and fills it in one step; the caller owns the result.
CZUVIGaugeImpl* CZUVIVisualConstructor::CreateGauge(const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const Gauges::XGaugeElement*>(&element);
    if (pRecord == nullptr)
        return nullptr;
    // Holds the gauge while it is filled, so an exception in ApplyGauge deletes it together with
    // what it already owns.
    std::unique_ptr<CZUVIGaugeImpl> pGauge(NewGaugeOfKind(*pRecord));
    if (pGauge != nullptr)
        ApplyGauge(*pGauge, element);
    return pGauge.release();
}

// Can also be called for a gauge that already exists. An element that is not a gauge record
// changes nothing, not even the base fields.
void CZUVIVisualConstructor::ApplyGauge(CZUVIGaugeImpl& gauge, const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const Gauges::XGaugeElement*>(&element);
    if (pRecord == nullptr)
        return;
    ApplyBase(gauge, element);
    gauge.SetInteractive(pRecord->m_bIsInteractive);
    gauge.SetToolTip(pRecord->m_strToolTip, pRecord->m_strDescription);
    gauge.SetFrameSize(pRecord->m_nFrameSize);
    // Position and offset are kept in the gauge itself; for a sub-gauge, AddSubGauge passes the
    // same two values to the round gauge again.
    gauge.SetSubGaugePos(pRecord->m_nPos);
    gauge.SetSubGaugeOffset(CZUVIPoint(pRecord->m_ptOffset.x, pRecord->m_ptOffset.y));
    gauge.SetDirty(TRUE, FALSE);
    // The kind's own fields only when the gauge is of the element's kind.
    const CGaugeBuilder builder(*this);
    // The chain stops at the first pair that fits, so at most one Apply runs. For a numeric
    // indicator with its record the first three calls return false, the fourth applies the fields
    // and the rest are not tried. When gauge and record differ in kind, all return false and only
    // the common fields above are set.
    builder.ApplyKind<CZUVICircularProgressIndicatorImpl, Gauges::XElementCircularProgress>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVICircularGaugeImpl, Gauges::XElementCircular>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVILinearGaugeImpl, Gauges::XElementLinear>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVINumericIndicatorImpl, Gauges::XElementNumeric>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVISwitchImpl, Gauges::XElementSwitch>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVITextGaugeImpl, Gauges::XElementText>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVIColorIndicatorImpl, Gauges::XElementColor>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVIStaticFrameImpl, Gauges::XElementFrame>(gauge, *pRecord) ||
        builder.ApplyKind<CZUVIImageGaugeImpl, Gauges::XElementImage>(gauge, *pRecord);
}
