// The gauge branch of the constructor: every gauge record into a live gauge with its scales,
// ranges, level bars, pointers and sub-gauges. Texture paths in the colours go through the same
// checks as every other image of the description.
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"

#include "uilib/visual/gauges/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/ZUVIColorIndicatorImpl.h"
#include "uilib/visual/gauges/ZUVIImageGaugeImpl.h"
#include "uilib/visual/gauges/ZUVIKnob.h"
#include "uilib/visual/gauges/ZUVILinearGaugeImpl.h"
#include "uilib/visual/gauges/ZUVISwitchImpl.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"

#include <vector>

namespace visualconstructorgauges
{
using Gauges = CZUVIVisualInfoGauges;

// The brushes of each colour record, so that all of them are checked.
std::vector<CZUVIBrush*> Brushes(CZUVIGaugeColors& c)
{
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
    return {&c.m_brText};
}

BOOL IsDefaultFormat(const CZUVITextFormat& format)
{
    return format.GetFontFamily().IsEmpty() && format.GetFontSize() == 0.f;
}

}  // namespace visualconstructorgauges
using namespace visualconstructorgauges;

namespace
{
// What the gauge branch needs of the constructor beside the records: checked brushes.
class CGaugeBuilder
{
public:
    explicit CGaugeBuilder(CZUVIVisualConstructor& constructor) : m_constructor(constructor) {}

    template <class TColors>
    TColors Checked(const TColors& colors) const
    {
        TColors copy = colors;
        for (CZUVIBrush* pBrush : Brushes(copy))
            *pBrush = m_constructor.CheckedBrush(*pBrush);
        return copy;
    }

    template <class TColors>
    std::vector<TColors> CheckedThemes(const std::vector<TColors>& themes) const
    {
        std::vector<TColors> checked;
        checked.reserve(themes.size());
        for (const TColors& theme : themes)
            checked.push_back(Checked(theme));
        return checked;
    }

    void ApplyGaugeBase(CZUVIGaugeImpl& gauge, const Gauges::XGaugeElement& record) const
    {
        m_constructor.ApplyBase(gauge, record);
        gauge.SetFrameSize(record.m_nFrameSize);
        gauge.SetSubGaugePos(record.m_nPos);
        gauge.SetSubGaugeOffset(CZUVIPoint(record.m_ptOffset.x, record.m_ptOffset.y));
        gauge.SetInteractive(record.m_bIsInteractive);
        gauge.SetToolTip(record.m_strToolTip, record.m_strDescription);
    }

    void ApplyStatic(CZUVIStaticGaugeImpl& element, const Gauges::XStaticGaugeElement& record) const
    {
        const CZUVIGaugeColors back = Checked(record.m_BackColors);
        element.SetFillBrush(back.m_brFill);
        element.SetOutlineBrush(back.m_brOutline);
        element.SetOpacity(record.m_dblOpacity);
        element.SetDrawFlags(int(record.m_nDrawFlags));
        element.SetBackColorThemes(CheckedThemes(record.m_arBackThemes));
    }

    template <class TAddScale>
    void ApplyParts(CZUVIGaugeImpl& gauge, const Gauges::XGaugeElement& record, TAddScale addScale) const
    {
        if (!record.m_arScales.empty())
            gauge.RemoveAllScales();
        for (const auto& scale : record.m_arScales)
        {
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
            auto* pCircular = DYNAMIC_DOWNCAST(CZUVICircularGaugeScale, pScale);
            const auto* pRecord = dynamic_cast<const Gauges::XCircularScale*>(scale.get());
            if (pCircular == nullptr || pRecord == nullptr)
                continue;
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
        gauge.RemoveAllColoredRanges();
        for (const auto& range : record.m_arRanges)
        {
            const CZUVIGaugeRangeColors c = Checked(range->m_Colors);
            const int index =
                gauge.AddColoredRange(range->m_dblStart, range->m_dblFinish, c.m_brFill, c.m_brOutline, range->m_nScale,
                                      range->m_dblStartWidth, range->m_dblFinishWidth, range->m_dblOffsetFromFrame,
                                      c.m_brText, c.m_brTickMarkOutline, c.m_brTickMark);
            if (CZUVIGaugeColoredRangeObject* pRange = gauge.GetColoredRange(index))
                pRange->SetColorThemes(CheckedThemes(range->m_arColorThemes));
        }
        gauge.RemoveAllLevelBars();
        for (const auto& bar : record.m_arLevelBars)
        {
            const CZUVIGaugeLevelBarColors c = Checked(bar->m_Colors);
            const int index = gauge.AddLevelBar(c.m_brFill, c.m_brOutline, c.m_brValue, bar->m_nScale, bar->m_dblWidth,
                                                bar->m_dblOffsetFromFrame, bar->m_nStyle);
            gauge.SetLevelBarValue(bar->m_dblValue, index);
            if (CZUVIGaugeLevelBarObject* pBar = gauge.GetLevelBar(index))
                pBar->SetColorThemes(CheckedThemes(bar->m_arColorThemes));
        }
        gauge.SetDirty(TRUE, FALSE);
    }

    // The pointers of a round or linear gauge; the knob keeps its one pointer and takes the first.
    void ApplyPointers(CZUVIGaugeImpl& gauge, const std::vector<std::unique_ptr<Gauges::XGaugeData>>& pointers) const
    {
        auto* pKnob = DYNAMIC_DOWNCAST(CZUVIKnob, &gauge);
        if (pointers.empty())
            return;
        // Pointers a description names are built anew; the kind's own ones go first.
        if (pKnob == nullptr)
            gauge.RemoveAllData();
        int index = 0;
        for (const auto& pointer : pointers)
        {
            const CZUVIGaugeColors c = Checked(pointer->m_Colors);
            if (const auto* pRecord = dynamic_cast<const Gauges::XKnobPointer*>(pointer.get()))
            {
                if (pKnob == nullptr || index > 0)
                    continue;
                pKnob->SetKnobPointer(CZUVIKnobPointer(c.m_brFill, c.m_brOutline, pRecord->m_nStyle,
                                                       pRecord->m_dblOffsetFromCenter, pRecord->m_dblWidth));
            }
            else if (const auto* pCircular = dynamic_cast<const Gauges::XCircularPointer*>(pointer.get()))
            {
                auto* pGauge = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, &gauge);
                if (pGauge == nullptr)
                    continue;
                pGauge->AddPointer(CZUVICircularGaugePointer(c.m_brFill, c.m_brOutline, pCircular->m_nStyle,
                                                             pCircular->m_dblSize, pCircular->m_dblWidth,
                                                             pCircular->m_bExtraLen),
                                   pointer->m_nScale);
            }
            else if (const auto* pLinear = dynamic_cast<const Gauges::XLinearPointer*>(pointer.get()))
            {
                auto* pGauge = DYNAMIC_DOWNCAST(CZUVILinearGaugeImpl, &gauge);
                if (pGauge == nullptr)
                    continue;
                pGauge->AddPointer(CZUVILinearGaugePointer(c.m_brFill, c.m_brOutline, pLinear->m_nStyle,
                                                           pLinear->m_dblSize, pLinear->m_dblWidth,
                                                           pLinear->m_nPosition),
                                   pointer->m_nScale);
            }
            gauge.SetValue(pointer->m_dblValue, index);
            if (CZUVIGaugeDataObject* pData = gauge.GetPointer(index))
                pData->SetColorThemes(CheckedThemes(pointer->m_arColorThemes));
            ++index;
        }
    }

private:
    CZUVIVisualConstructor& m_constructor;
};
}  // namespace

CZUVIGaugeImpl* CZUVIVisualConstructor::CreateGauge(const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const Gauges::XGaugeElement*>(&element);
    if (pRecord == nullptr)
        return nullptr;
    const CGaugeBuilder builder(*this);
    CZUVIGaugeImpl* pGauge = nullptr;
    if (const auto* pProgress = dynamic_cast<const Gauges::XElementCircularProgress*>(pRecord))
    {
        auto* pIndicator = new CZUVICircularProgressIndicatorImpl();
        pIndicator->SetColors(builder.Checked(pProgress->m_Colors));
        pIndicator->SetOptions(pProgress->m_Options);
        if (!pProgress->m_Options.m_bMarquee)
        {
            pIndicator->SetRange(pProgress->m_dblStart, pProgress->m_dblFinish);
            pIndicator->SetStep(pProgress->m_dblStep);
            pIndicator->SetValue(pProgress->m_dblValue);
        }
        pIndicator->SetLabel(pProgress->m_strLabel);
        pIndicator->SetProgressColorThemes(builder.CheckedThemes(pProgress->m_arColorThemes));
        pGauge = pIndicator;
    }
    else if (const auto* pCircular = dynamic_cast<const Gauges::XElementCircular*>(pRecord))
    {
        CZUVICircularGaugeImpl* pRound = nullptr;
        if (element.GetElementName() == L"Knob")
            pRound = new CZUVIKnob();
        else if (element.GetElementName() == L"AnalogClock")
            pRound = new CZUVIAnalogClock();
        else
            pRound = new CZUVICircularGaugeImpl();
        pRound->SetColors(builder.Checked(pCircular->m_Colors));
        if (!IsDefaultFormat(pCircular->m_TextFormat))
            pRound->SetTextFormat(pCircular->m_TextFormat);
        pRound->SetCapSize(pCircular->m_dblCapSize);
        pRound->SetShapeArea(pCircular->m_bShapeArea);
        builder.ApplyParts(*pRound, *pCircular, [pRound] { return pRound->AddScale(); });
        builder.ApplyPointers(*pRound, pCircular->m_arPointers);
        const auto* pClockRecord = dynamic_cast<const Gauges::XElementAnalogClock*>(pCircular);
        for (size_t i = 0; i < pCircular->m_arSubGauges.size(); ++i)
        {
            const Gauges::XGaugeElement& subRecord = *pCircular->m_arSubGauges[i];
            CZUVIGaugeImpl* pSub = CreateGauge(subRecord);
            if (pSub == nullptr)
                continue;
            const CZUVIRect rect = pSub->GetRect();
            pRound->AddSubGauge(pSub, subRecord.m_nPos, CZUVISize(rect.Width(), rect.Height()),
                                CZUVIPoint(subRecord.m_ptOffset.x, subRecord.m_ptOffset.y), subRecord.m_bIsAutoDestroy);
            if (pClockRecord != nullptr && pClockRecord->m_nDateIndex == int(i))
                static_cast<CZUVIAnalogClock*>(pRound)->SetDateIndicator(
                    DYNAMIC_DOWNCAST(CZUVINumericIndicatorImpl, pSub));
        }
        pRound->SetColorThemes(builder.CheckedThemes(pCircular->m_arColorThemes));
        pGauge = pRound;
    }
    else if (const auto* pLinearRecord = dynamic_cast<const Gauges::XElementLinear*>(pRecord))
    {
        auto* pLinear = new CZUVILinearGaugeImpl();
        pLinear->SetColors(builder.Checked(pLinearRecord->m_Colors));
        if (!IsDefaultFormat(pLinearRecord->m_TextFormat))
            pLinear->SetTextFormat(pLinearRecord->m_TextFormat);
        pLinear->SetVerticalOrientation(pLinearRecord->m_bIsVertical);
        builder.ApplyParts(*pLinear, *pLinearRecord, [pLinear] { return pLinear->AddScale(); });
        builder.ApplyPointers(*pLinear, pLinearRecord->m_arPointers);
        pLinear->SetColorThemes(builder.CheckedThemes(pLinearRecord->m_arColorThemes));
        pGauge = pLinear;
    }
    else if (const auto* pNumericRecord = dynamic_cast<const Gauges::XElementNumeric*>(pRecord))
    {
        auto* pNumeric = new CZUVINumericIndicatorImpl(pNumericRecord->m_nStyle);
        pNumeric->SetFormat(pNumericRecord->m_nFormat);
        pNumeric->SetCells(pNumericRecord->m_nCells);
        pNumeric->SetDecimals(pNumericRecord->m_nDecimals);
        pNumeric->SetSeparatorWidth(pNumericRecord->m_nSeparatorWidth);
        pNumeric->SetDrawSign(pNumericRecord->m_bDrawSign);
        pNumeric->SetDrawDecimalPoint(pNumericRecord->m_bDrawDecimalPoint);
        pNumeric->SetDrawLeadingZeros(pNumericRecord->m_bDrawLeadingZeros);
        pNumeric->SetColors(builder.Checked(pNumericRecord->m_Colors));
        if (pNumericRecord->m_nStyle == NUMERIC_STYLE_TEXT)
        {
            if (!IsDefaultFormat(pNumericRecord->m_TextFormat))
                pNumeric->SetTextFormat(pNumericRecord->m_TextFormat);
            pNumeric->SetTextFormatAutoSize(pNumericRecord->m_bTextFormatAutoSize);
        }
        pNumeric->SetValue(pNumericRecord->m_dblValue);
        pNumeric->SetColorThemes(builder.CheckedThemes(pNumericRecord->m_arColorThemes));
        pGauge = pNumeric;
    }
    else if (const auto* pSwitchRecord = dynamic_cast<const Gauges::XElementSwitch*>(pRecord))
    {
        auto* pSwitch = new CZUVISwitchImpl();
        builder.ApplyStatic(*pSwitch, *pSwitchRecord);
        pSwitch->SetColors(builder.Checked(pSwitchRecord->m_Colors));
        pSwitch->m_nStyle = pSwitchRecord->m_nStyle;
        if (!IsDefaultFormat(pSwitchRecord->m_TextFormat))
            pSwitch->SetTextFormat(pSwitchRecord->m_TextFormat);
        pSwitch->m_strLabelOff = pSwitchRecord->m_strLabelOff;
        pSwitch->m_strLabelOn = pSwitchRecord->m_strLabelOn;
        pSwitch->m_bDrawLabel = pSwitchRecord->m_bDrawLabel;
        pSwitch->SetOn(pSwitchRecord->m_bValue);
        pSwitch->SetAnimationTime(pSwitchRecord->m_nAnimationTime);
        pSwitch->SetColorThemes(builder.CheckedThemes(pSwitchRecord->m_arColorThemes));
        pGauge = pSwitch;
    }
    else if (const auto* pTextRecord = dynamic_cast<const Gauges::XElementText*>(pRecord))
    {
        auto* pText = new CZUVITextGaugeImpl();
        builder.ApplyStatic(*pText, *pTextRecord);
        if (!IsDefaultFormat(pTextRecord->m_TextFormat))
            pText->SetTextFormat(pTextRecord->m_TextFormat);
        pText->SetText(pTextRecord->m_strText, builder.Checked(pTextRecord->m_Colors).m_brText);
        pText->SetColorThemes(builder.CheckedThemes(pTextRecord->m_arColorThemes));
        pGauge = pText;
    }
    else if (const auto* pColorRecord = dynamic_cast<const Gauges::XElementColor*>(pRecord))
    {
        auto* pLamp = new CZUVIColorIndicatorImpl();
        builder.ApplyStatic(*pLamp, *pColorRecord);
        const CZUVIGaugeColors lamp = builder.Checked(pColorRecord->m_Colors);
        pLamp->SetColors(lamp.m_brFill, lamp.m_brOutline);
        pLamp->SetShape(pColorRecord->m_nStyle);
        pLamp->SetStretched(pColorRecord->m_bStretched);
        pLamp->SetColorThemes(builder.CheckedThemes(pColorRecord->m_arColorThemes));
        pGauge = pLamp;
    }
    else if (const auto* pFrameRecord = dynamic_cast<const Gauges::XElementFrame*>(pRecord))
    {
        auto* pFrame = new CZUVIStaticFrameImpl();
        builder.ApplyStatic(*pFrame, *pFrameRecord);
        pFrame->SetStrokeStyle(pFrameRecord->m_StrokeStyle);
        pFrame->SetFrameWidth(pFrameRecord->m_dblFrameWidth);
        pFrame->SetCornerRadius(pFrameRecord->m_dblCornerRadius);
        pGauge = pFrame;
    }
    else if (const auto* pImageRecord = dynamic_cast<const Gauges::XElementImage*>(pRecord))
    {
        auto* pImage = new CZUVIImageGaugeImpl();
        builder.ApplyStatic(*pImage, *pImageRecord);
        ApplyImage(pImage->GetImage(), pImageRecord->m_Image);
        pImage->SetImageAlign(pImageRecord->m_nAlignHorz, pImageRecord->m_nAlignVert, pImageRecord->m_bKeepAspectRatio);
        pGauge = pImage;
    }
    else
        return nullptr;
    builder.ApplyGaugeBase(*pGauge, *pRecord);
    return pGauge;
}
