// The gauge branch of the collector: every gauge kind into its record, with its scales, ranges,
// level bars, pointers and sub-gauges.
#include "uilib/visual/collector/ZUVIVisualCollector.h"

#include "uilib/visual/gauges/circular/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/indicators/ZUVIColorIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"
#include "uilib/visual/gauges/circular/ZUVIKnob.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVISwitchImpl.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"

#include <algorithm>
#include <type_traits>

namespace visualcollectorgauges
{
using Gauges = CZUVIVisualInfoGauges;

// Fills the part that circular and linear scales have in common; CollectParts adds the angles and
// other circular fields afterwards.
void CollectScale(const CZUVIGaugeScaleObject& scale, Gauges::XGaugeScale& record)
{
    record.m_dblStart = scale.m_dblStart;
    record.m_dblFinish = scale.m_dblFinish;
    record.m_dblStep = scale.GetStep();
    record.m_dblOffsetFromFrame = scale.m_dblOffsetFromFrame;
    record.m_strLabelFormat = scale.GetLabelFormat();
    record.m_dblMajorTickMarkStep = scale.m_dblMajorTickMarkStep;
    record.m_dblMinorTickMarkSize = scale.m_dblMinorTickMarkSize;
    record.m_dblMajorTickMarkSize = scale.m_dblMajorTickMarkSize;
    record.m_nMinorTickMarkStyle = scale.m_nMinorTickMarkStyle;
    record.m_nMajorTickMarkStyle = scale.m_nMajorTickMarkStyle;
    record.m_nMinorTickMarkPosition = scale.m_nMinorTickMarkPosition;
    record.m_Colors = scale.GetColors();
    record.m_arColorThemes = scale.GetThemes().GetEntries();
}

// Scales, ranges and level bars of a circular or linear gauge.
template <class TScale, class TRange>
void CollectParts(const CZUVIGaugeImpl& gauge, Gauges::XGaugeElement& record)
{
    // Each scale gives exactly one record, in order. Ranges, level bars and pointers carry their
    // m_nScale number over unchanged, so leaving out or reordering a scale here would make those
    // numbers refer to a different one.
    for (int i = 0; i < gauge.GetScalesCount(); ++i)
    {
        auto scale = std::make_unique<TScale>();
        CollectScale(*gauge.GetScale(i), *scale);
        // Decided at compile time, so the linear instantiation drops this block and its scale
        // record needs no angle fields.
        if constexpr (std::is_same_v<TScale, Gauges::XCircularScale>)
        {
            const auto* pCircular = DYNAMIC_DOWNCAST(CZUVICircularGaugeScale, gauge.GetScale(i));
            // A scale of another class keeps the record's default angles and flags, but is still
            // added below so that the scale positions hold.
            if (pCircular != nullptr)
            {
                scale->m_dblStartAngle = pCircular->m_dblStartAngle;
                scale->m_dblFinishAngle = pCircular->m_dblFinishAngle;
                scale->m_bRotateLabels = pCircular->m_bRotateLabels;
                scale->m_bEquidistantLabels = pCircular->m_bEquidistantLabels;
                scale->m_bIsClosed = pCircular->m_bIsClosed;
                scale->m_bDrawLastTickMark = pCircular->m_bDrawLastTickMark;
                scale->m_bAnimationThroughStart = pCircular->m_bAnimationThroughStart;
            }
        }
        record.m_arScales.push_back(std::move(scale));
    }
    for (int i = 0; i < gauge.GetColoredRangesCount(); ++i)
    {
        const CZUVIGaugeColoredRangeObject& range = *gauge.GetColoredRange(i);
        auto item = std::make_unique<TRange>();
        // Copied as it stands, not checked against the number of scales; the same goes for level
        // bars and pointers.
        item->m_nScale = range.m_nScale;
        item->m_dblStart = range.m_dblStart;
        item->m_dblFinish = range.m_dblFinish;
        item->m_dblStartWidth = range.m_dblStartWidth;
        item->m_dblFinishWidth = range.m_dblFinishWidth;
        item->m_dblOffsetFromFrame = range.m_dblOffsetFromFrame;
        item->m_Colors = range.GetColors();
        item->m_arColorThemes = range.GetThemes().GetEntries();
        record.m_arRanges.push_back(std::move(item));
    }
    for (int i = 0; i < gauge.GetLevelBarsCount(); ++i)
    {
        const CZUVIGaugeLevelBarObject& bar = *gauge.GetLevelBar(i);
        auto item = std::make_unique<Gauges::XGaugeLevelBar>();
        item->m_nScale = bar.m_nScale;
        item->m_dblValue = bar.GetValue();
        item->m_dblWidth = bar.m_dblWidth;
        item->m_dblOffsetFromFrame = bar.m_dblOffsetFromFrame;
        item->m_nStyle = bar.m_nStyle;
        item->m_Colors = bar.GetColors();
        item->m_arColorThemes = bar.GetThemes().GetEntries();
        record.m_arLevelBars.push_back(std::move(item));
    }
}

// The pointer record of a gauge pointer; null for a kind the description has no record of.
std::unique_ptr<Gauges::XGaugeData> CollectPointer(const CZUVIGaugeDataObject& pointer)
{
    // Each branch builds a record of its own type and then hands it to this base pointer, so the
    // value, scale and colours can be set once, after the branches. A new pointer kind needs only
    // its own fields in a new branch.
    std::unique_ptr<Gauges::XGaugeData> record;
    auto& object = const_cast<CZUVIGaugeDataObject&>(pointer);
    if (const auto* pKnob = DYNAMIC_DOWNCAST(CZUVIKnobPointer, &object))
    {
        // The knob test precedes the circular one: a knob pointer that also counts as circular
        // would otherwise lose its offset from the centre.
        auto knob = std::make_unique<Gauges::XKnobPointer>();
        knob->m_dblOffsetFromCenter = pKnob->m_dblOffsetFromCenter;
        knob->m_dblWidth = pKnob->m_dblWidth;
        knob->m_nStyle = pKnob->m_nStyle;
        record = std::move(knob);
    }
    else if (const auto* pCircular = DYNAMIC_DOWNCAST(CZUVICircularGaugePointer, &object))
    {
        auto circular = std::make_unique<Gauges::XCircularPointer>();
        circular->m_dblSize = pCircular->m_dblSize;
        circular->m_dblWidth = pCircular->m_dblWidth;
        circular->m_bExtraLen = pCircular->m_bExtraLen;
        circular->m_nStyle = pCircular->m_nStyle;
        record = std::move(circular);
    }
    else if (const auto* pLinear = DYNAMIC_DOWNCAST(CZUVILinearGaugePointer, &object))
    {
        auto linear = std::make_unique<Gauges::XLinearPointer>();
        linear->m_dblSize = pLinear->m_dblSize;
        linear->m_dblWidth = pLinear->m_dblWidth;
        linear->m_nStyle = pLinear->m_nStyle;
        linear->m_nPosition = pLinear->m_nPosition;
        record = std::move(linear);
    }
    else
        return nullptr;
    // Reached only with a record in hand, since an unknown kind has already returned null.
    record->m_dblValue = pointer.GetValue();
    record->m_nScale = pointer.m_nScale;
    record->m_Colors = pointer.GetColors();
    record->m_arColorThemes = pointer.GetThemes().GetEntries();
    return record;
}

// Pointers without a record are dropped and the rest close up: of three pointers with an unknown
// one in the middle, two are stored, and the third moves from position 2 to 1.
void CollectPointers(const CZUVIGaugeImpl& gauge, std::vector<std::unique_ptr<Gauges::XGaugeData>>& pointers)
{
    for (int i = 0; i < gauge.GetDataCount(); ++i)
    {
        if (auto record = CollectPointer(*gauge.GetPointer(i)))
            pointers.push_back(std::move(record));
    }
}

// Fills the background part shared by switches, texts, colour indicators, frames and images. It
// must run before PairThemes, which pads the background list with the m_BackColors set here.
void CollectStatic(CZUVIStaticGaugeImpl& element, Gauges::XStaticGaugeElement& record)
{
    record.m_BackColors.m_brFill = element.GetFillBrush();
    record.m_BackColors.m_brOutline = element.GetOutlineBrush();
    record.m_dblOpacity = element.GetOpacity();
    record.m_nDrawFlags = UINT(element.GetDrawFlags());
    record.m_arBackThemes = element.GetBackColorThemes();
}

// A theme of a switch, text or colour indicator is its background and its own colours together:
// the shorter list takes the present colours, as the live element's lists grow.
template <class TColors>
void PairThemes(Gauges::XStaticGaugeElement& record, std::vector<TColors>& own, const TColors& present)
{
    // Taking the larger size means that resizing only ever adds entries. With three background
    // themes and one own theme, count is 3 and the own list gains two copies of the present
    // colours. With both lists empty, count is 0 and nothing is added.
    const size_t count = std::max(record.m_arBackThemes.size(), own.size());
    record.m_arBackThemes.resize(count, record.m_BackColors);
    own.resize(count, present);
}
}  // namespace visualcollectorgauges
using namespace visualcollectorgauges;

// Finds the gauge's kind by a chain of run-time class tests, where the first match wins, and
// builds the matching record. Circular gauges call this method again for their sub-gauges, so
// nesting is followed to any depth. CollectGaugeBase then adds what the kinds share. A kind
// outside the chain returns null before that step, and a parent gauge simply leaves such a
// sub-gauge out.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectGauge(const CZUVIGaugeImpl& constGauge)
{
    // The constness is dropped for the class tests and for CollectStatic, which takes a non-const
    // element.
    auto& gauge = const_cast<CZUVIGaugeImpl&>(constGauge);
    std::unique_ptr<Gauges::XGaugeElement> record;
    if (auto* pProgress = DYNAMIC_DOWNCAST(CZUVICircularProgressIndicatorImpl, &gauge))
    {
        auto progress = std::make_unique<Gauges::XElementCircularProgress>();
        progress->m_Colors = pProgress->GetProgressColors();
        progress->m_Options = pProgress->GetOptions();
        // GetRange writes both ends straight into the record through its two arguments.
        pProgress->GetRange(progress->m_dblStart, progress->m_dblFinish);
        progress->m_dblStep = pProgress->GetStep();
        progress->m_dblValue = pProgress->GetValue();
        progress->m_strLabel = pProgress->GetLabel();
        progress->m_arColorThemes = pProgress->GetProgressColorThemes();
        record = std::move(progress);
    }
    else if (auto* pCircular = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, &gauge))
    {
        // Knobs and clocks are circular gauges with a record type of their own. Only the type is
        // chosen here; the fields below are filled alike for all three through the base pointer.
        // Choosing the wrong type would break the clock cast further down.
        std::unique_ptr<Gauges::XElementCircular> circular;
        if (gauge.IsKindOf(RUNTIME_CLASS(CZUVIKnob)))
            circular = std::make_unique<Gauges::XElementKnob>();
        else if (gauge.IsKindOf(RUNTIME_CLASS(CZUVIAnalogClock)))
            circular = std::make_unique<Gauges::XElementAnalogClock>();
        else
            circular = std::make_unique<Gauges::XElementCircular>();
        circular->m_Colors = pCircular->GetColors();
        circular->m_TextFormat = pCircular->GetTextFormat();
        circular->m_dblCapSize = pCircular->GetCapSize();
        circular->m_bShapeArea = pCircular->IsShapeArea();
        circular->m_arColorThemes = pCircular->GetColorThemes();
        // The template arguments decide the record types of scales and ranges; passing the
        // circular scale type is what switches on the copying of angles.
        CollectParts<Gauges::XCircularScale, Gauges::XCircularColoredRange>(gauge, *circular);
        CollectPointers(gauge, circular->m_arPointers);
        // Not null only for a clock, for which the clock record was made above. The static_cast in
        // the loop relies on these two tests naming the same class.
        const auto* pClock = DYNAMIC_DOWNCAST(CZUVIAnalogClock, &gauge);
        for (CZUVIGaugeImpl* pSub : pCircular->GetSubGauges())
        {
            // Goes through the virtual method, so an override also sees the sub-gauges. The smart
            // pointer holds the record until it has proved to be a gauge record; a null or any
            // other record is dropped at the end of the pass.
            std::unique_ptr<CZUVIVisualInfo::XElement> sub(CollectGauge(*pSub));
            if (auto* pSubRecord = dynamic_cast<Gauges::XGaugeElement*>(sub.get()))
            {
                // The index counts stored records, not live sub-gauges, and is taken before the
                // record is added, so the current size is its future position. If the first live
                // sub-gauge has no record and the second is the date indicator, the index is 0,
                // not 1. If the date indicator itself gives no record, the index keeps its
                // default.
                if (pClock != nullptr && pSub == pClock->GetDateIndicator())
                    static_cast<Gauges::XElementAnalogClock&>(*circular).m_nDateIndex =
                        int(circular->m_arSubGauges.size());
                // Both pointers refer to the same object, so sub has to let go of it before the
                // list takes it over; otherwise it would be deleted twice.
                sub.release();
                circular->m_arSubGauges.emplace_back(pSubRecord);
            }
        }
        record = std::move(circular);
    }
    else if (auto* pLinear = DYNAMIC_DOWNCAST(CZUVILinearGaugeImpl, &gauge))
    {
        auto linear = std::make_unique<Gauges::XElementLinear>();
        linear->m_Colors = pLinear->GetColors();
        linear->m_TextFormat = pLinear->GetTextFormat();
        linear->m_bIsVertical = pLinear->IsVerticalOrientation();
        linear->m_arColorThemes = pLinear->GetColorThemes();
        // Same helper as for circular gauges, but with linear types, so no angles are read.
        // Sub-gauges are not collected in this branch.
        CollectParts<Gauges::XLinearScale, Gauges::XLinearColoredRange>(gauge, *linear);
        CollectPointers(gauge, linear->m_arPointers);
        record = std::move(linear);
    }
    else if (auto* pNumeric = DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, &gauge))
    {
        auto numeric = std::make_unique<Gauges::XElementNumeric>();
        // Reduces the style to two values: 0 for text and 1 for whatever else the indicator may
        // use.
        numeric->m_nStyle = pNumeric->GetStyle() == NUMERIC_STYLE_TEXT ? 0 : 1;
        numeric->m_Colors = pNumeric->GetColors();
        numeric->m_TextFormat = pNumeric->GetTextFormat();
        numeric->m_bTextFormatAutoSize = pNumeric->IsTextFormatAutoSize();
        // The size auto-size worked out follows the rectangle; the text keeps the user's own.
        if (numeric->m_bTextFormatAutoSize)
            numeric->m_TextFormat.SetFontSize(pNumeric->GetOwnFontSize());
        numeric->m_nFormat = pNumeric->GetFormat();
        numeric->m_nCells = pNumeric->GetCells();
        numeric->m_nDecimals = pNumeric->GetDecimals();
        numeric->m_nSeparatorWidth = pNumeric->GetSeparatorWidth();
        numeric->m_bDrawSign = pNumeric->IsDrawSign();
        numeric->m_bDrawDecimalPoint = pNumeric->IsDrawDecimalPoint();
        numeric->m_bDrawLeadingZeros = pNumeric->IsDrawLeadingZeros();
        // Only the value at index 0 is saved.
        numeric->m_dblValue = pNumeric->GetValue(0);
        numeric->m_arColorThemes = pNumeric->GetColorThemes();
        record = std::move(numeric);
    }
    else if (auto* pSwitch = DYNAMIC_DOWNCAST(CZUVISwitchImpl, &gauge))
    {
        auto item = std::make_unique<Gauges::XElementSwitch>();
        // Comes first because PairThemes, at the end of this branch, needs the background colours
        // and themes it sets.
        CollectStatic(*pSwitch, *item);
        item->m_Colors = pSwitch->GetColors();
        item->m_nStyle = pSwitch->m_nStyle;
        item->m_TextFormat = pSwitch->GetTextFormat();
        item->m_strLabelOff = pSwitch->m_strLabelOff;
        item->m_strLabelOn = pSwitch->m_strLabelOn;
        item->m_bDrawLabel = pSwitch->m_bDrawLabel;
        item->m_bValue = pSwitch->IsOn();
        item->m_nAnimationTime = pSwitch->GetAnimationTime();
        item->m_arColorThemes = pSwitch->GetColorThemes();
        // Must follow the assignments of m_Colors and m_arColorThemes, which it uses for padding.
        // A switch with two background themes and none of its own ends up with two own entries,
        // both equal to m_Colors.
        PairThemes(*item, item->m_arColorThemes, item->m_Colors);
        record = std::move(item);
    }
    else if (auto* pText = DYNAMIC_DOWNCAST(CZUVITextGaugeImpl, &gauge))
    {
        auto item = std::make_unique<Gauges::XElementText>();
        CollectStatic(*pText, *item);
        // Only the text brush of m_Colors is taken from the gauge; the padding in PairThemes
        // repeats this value, so it has to be set first.
        item->m_Colors.m_brText = pText->GetTextBrush();
        item->m_strText = pText->GetText();
        item->m_TextFormat = pText->GetTextFormat();
        item->m_arColorThemes = pText->GetColorThemes();
        PairThemes(*item, item->m_arColorThemes, item->m_Colors);
        record = std::move(item);
    }
    else if (auto* pLamp = DYNAMIC_DOWNCAST(CZUVIColorIndicatorImpl, &gauge))
    {
        auto item = std::make_unique<Gauges::XElementColor>();
        CollectStatic(*pLamp, *item);
        // These are the lamp's own brushes; the fill and outline of the background behind it were
        // already stored by CollectStatic in m_BackColors.
        item->m_Colors.m_brFill = pLamp->GetLampFillBrush();
        item->m_Colors.m_brOutline = pLamp->GetLampOutlineBrush();
        item->m_nStyle = pLamp->GetShape();
        item->m_bStretched = pLamp->IsStretched();
        item->m_arColorThemes = pLamp->GetColorThemes();
        PairThemes(*item, item->m_arColorThemes, item->m_Colors);
        record = std::move(item);
    }
    else if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIStaticFrameImpl, &gauge))
    {
        auto item = std::make_unique<Gauges::XElementFrame>();
        // A frame has no colours besides the background ones, so there is no second theme list and
        // no PairThemes call; the image branch below works the same way.
        CollectStatic(*pFrame, *item);
        item->m_StrokeStyle = pFrame->GetStrokeStyle();
        item->m_dblFrameWidth = pFrame->GetFrameWidth();
        item->m_dblCornerRadius = pFrame->GetCornerRadius();
        record = std::move(item);
    }
    else if (auto* pImage = DYNAMIC_DOWNCAST(CZUVIImageGaugeImpl, &gauge))
    {
        auto item = std::make_unique<Gauges::XElementImage>();
        CollectStatic(*pImage, *item);
        // Uses the same virtual method as diagram images, so an override of CollectImage affects
        // both.
        CollectImage(pImage->GetImage(), item->m_Image);
        item->m_nAlignHorz = pImage->GetHorzAlign();
        item->m_nAlignVert = pImage->GetVertAlign();
        item->m_bKeepAspectRatio = pImage->IsKeepAspectRatio();
        record = std::move(item);
    }
    else
        return nullptr;

    // Runs once the record has its final type, because CollectGaugeBase looks at that type to tell
    // a frame from the other kinds.
    CollectGaugeBase(gauge, *record);
    // Ownership passes to the caller here; in the recursive case that is the loop over sub-gauges
    // above, which wraps the pointer again at once.
    return record.release();
}

// Adds the fields common to the gauge kinds on top of those CollectBase stores for any visual
// object. It runs for sub-gauges as well as for the outer gauge.
void CZUVIVisualCollector::CollectGaugeBase(const CZUVIGaugeImpl& gauge, Gauges::XGaugeElement& element)
{
    CollectBase(gauge, element);
    // A frame's own line width shares the tag with the gauge frame size, so that stays at its default.
    element.m_nFrameSize =
        dynamic_cast<Gauges::XElementFrame*>(&element) != nullptr ? element.DefaultFrameSize() : gauge.GetFrameSize();
    // Position and offset place a sub-gauge within its parent, yet they are copied for an outer
    // gauge too, without a test.
    element.m_nPos = gauge.GetSubGaugePos();
    // The conversion drops the fraction towards zero, so an offset of 7.8 is saved as 7 and one of
    // -7.8 as -7.
    element.m_ptOffset = CPoint(int(gauge.GetSubGaugeOffset().x), int(gauge.GetSubGaugeOffset().y));
    element.m_bIsInteractive = gauge.IsInteractive();
    element.m_strToolTip = gauge.GetToolTipText();
    element.m_strDescription = gauge.GetToolTipDescription();
}
