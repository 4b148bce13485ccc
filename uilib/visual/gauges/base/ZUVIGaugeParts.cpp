/*
 * Copies the parts of a gauge, tests whether a value lies in a coloured range and animates level
 * bars. A copy is created through the run-time class of its source and then filled by the virtual
 * CopyFrom, so a derived part keeps its type when copied through a base pointer. Parts reach their
 * gauge through a back pointer, which supplies edit mode and colour theme and receives the redraws
 * of a running animation. Shapes are not copied, as they are geometry laid out for one particular
 * part.
 */
#include "uilib/visual/gauges/base/ZUVIGaugeParts.h"

#include "uilib/visual/gauges/base/ZUVIGaugeFormat.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

// CreateCopy depends on these: CreateObject needs a dynamically creatable class. A derived part
// without its own declaration would be created as its nearest declared base.
IMPLEMENT_DYNCREATE(CZUVIGaugeScaleObject, CObject)
IMPLEMENT_DYNCREATE(CZUVIGaugeColoredRangeObject, CObject)
IMPLEMENT_DYNCREATE(CZUVIGaugeLevelBarObject, CObject)

namespace
{
// A fresh part of the source's own run-time class with the source copied into it.
template <class TPart>
TPart* CopyOfSameClass(const TPart& src)
{
    // Made from the source's own run-time class, so it is a TPart.
    CObject* pObject = src.GetRuntimeClass()->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    auto* pCopy = static_cast<TPart*>(pObject);
    pCopy->CopyFrom(src);
    return pCopy;
}
}  // namespace

BOOL CZUVIGaugePartOwner::IsEditMode() const
{
    return m_pGauge != nullptr && m_pGauge->IsEditMode();
}

BOOL CZUVIGaugePartOwner::GetGaugeColorTheme(int& index) const
{
    // Without a gauge the index is left untouched, so callers must check the result before using
    // it.
    if (m_pGauge == nullptr)
        return FALSE;
    index = m_pGauge->GetColorTheme();
    return TRUE;
}

// --- scale ---------------------------------------------------------------------------------------

CZUVIGaugeScaleObject* CZUVIGaugeScaleObject::CreateCopy() const
{
    return CopyOfSameClass(*this);
}

void CZUVIGaugeScaleObject::CopyFrom(const CZUVIGaugeScaleObject& src)
{
    if (&src == this)
        return;
    m_dblStart = src.m_dblStart;
    m_dblFinish = src.m_dblFinish;
    m_dblStep = src.m_dblStep;
    m_dblOffsetFromFrame = src.m_dblOffsetFromFrame;
    m_strLabelFormat = src.m_strLabelFormat;
    m_dblMinorTickMarkSize = src.m_dblMinorTickMarkSize;
    m_dblMajorTickMarkSize = src.m_dblMajorTickMarkSize;
    m_dblMajorTickMarkStep = src.m_dblMajorTickMarkStep;
    m_nMinorTickMarkStyle = src.m_nMinorTickMarkStyle;
    m_nMajorTickMarkStyle = src.m_nMajorTickMarkStyle;
    m_nMinorTickMarkPosition = src.m_nMinorTickMarkPosition;
    // The copy points at the source's gauge until another one adopts it. A new setting must be
    // added to this list by hand, or copies will silently lose it.
    m_pGauge = src.m_pGauge;
    CopyThemesFrom(src);
}

void CZUVIGaugeScaleObject::SetLabelFormat(const CString& format)
{
    // An empty format is kept: the scale then shows no labels.
    m_strLabelFormat = format.IsEmpty() ? format : gaugeformat::SafeValueFormat(format, L"%.0f");
}

// --- coloured range ------------------------------------------------------------------------------

CZUVIGaugeColoredRangeObject::CZUVIGaugeColoredRangeObject(double start, double finish, const CZUVIBrush& brFill,
                                                           const CZUVIBrush& brOutline, int scale, double startWidth,
                                                           double finishWidth, double offsetFromFrame,
                                                           const CZUVIBrush& brText,
                                                           const CZUVIBrush& brTickMarkOutline,
                                                           const CZUVIBrush& brTickMark)
    : m_nScale(scale), m_dblStart(start), m_dblFinish(finish), m_dblStartWidth(startWidth),
      m_dblFinishWidth(finishWidth), m_dblOffsetFromFrame(offsetFromFrame)
{
    // The brushes are assigned by name because the parameters put the tick mark outline before the
    // tick mark fill, the reverse of the order here.
    m_colors.m_brFill = brFill;
    m_colors.m_brOutline = brOutline;
    m_colors.m_brTickMark = brTickMark;
    m_colors.m_brTickMarkOutline = brTickMarkOutline;
    m_colors.m_brText = brText;
}

CZUVIGaugeColoredRangeObject* CZUVIGaugeColoredRangeObject::CreateCopy() const
{
    return CopyOfSameClass(*this);
}

void CZUVIGaugeColoredRangeObject::CopyFrom(const CZUVIGaugeColoredRangeObject& src)
{
    if (&src == this)
        return;
    m_nScale = src.m_nScale;
    m_dblStart = src.m_dblStart;
    m_dblFinish = src.m_dblFinish;
    m_dblStartWidth = src.m_dblStartWidth;
    m_dblFinishWidth = src.m_dblFinishWidth;
    m_dblOffsetFromFrame = src.m_dblOffsetFromFrame;
    m_pGauge = src.m_pGauge;
    CopyThemesFrom(src);
}

BOOL CZUVIGaugeColoredRangeObject::Contains(double value) const
{
    // Sorting the ends lets a range run downwards: from 80 to 20 gives low 20 and high 80, so 20,
    // 50 and 80 are inside and 81 is not.
    const double low = m_dblStart < m_dblFinish ? m_dblStart : m_dblFinish;
    const double high = m_dblStart < m_dblFinish ? m_dblFinish : m_dblStart;
    return value >= low && value <= high;
}

// --- level bar -----------------------------------------------------------------------------------

CZUVIGaugeLevelBarObject::CZUVIGaugeLevelBarObject(const CZUVIBrush& brFill, const CZUVIBrush& brValue,
                                                   const CZUVIBrush& brOutline, int scale, double width,
                                                   double offsetFromFrame, int style)
    : m_nScale(scale), m_dblWidth(width), m_dblOffsetFromFrame(offsetFromFrame), m_nStyle(style)
{
    // The value brush comes before the outline in this constructor, while the gauge's AddLevelBar
    // takes the outline first; both have the same type, so the compiler will not catch a swap.
    m_colors.m_brFill = brFill;
    m_colors.m_brValue = brValue;
    m_colors.m_brOutline = brOutline;
}

CZUVIGaugeLevelBarObject* CZUVIGaugeLevelBarObject::CreateCopy() const
{
    return CopyOfSameClass(*this);
}

void CZUVIGaugeLevelBarObject::CopyFrom(const CZUVIGaugeLevelBarObject& src)
{
    if (&src == this)
        return;
    m_nScale = src.m_nScale;
    // Only the stored value is copied; the state of a running animation is not.
    m_dblValue = src.m_dblValue;
    m_dblWidth = src.m_dblWidth;
    m_dblOffsetFromFrame = src.m_dblOffsetFromFrame;
    m_nStyle = src.m_nStyle;
    m_pGauge = src.m_pGauge;
    CopyThemesFrom(src);
}

void CZUVIGaugeLevelBarObject::SetValue(double value, double duration)
{
    // The earlier animation is stopped first, so that it cannot go on moving the drawn value
    // towards the old target.
    StopAnimation(FALSE);
    const double old = m_dblValue;
    m_dblValue = value;
    // With 20 stored, SetValue(80, 0.5) makes GetValue return 80 at once while GetDisplayValue
    // travels from 20 to 80. A zero or negative duration skips the animation, and the caller then
    // has to redraw.
    if (duration > 0.)
        StartAnimation(old, value, duration, 1);
}

void CZUVIGaugeLevelBarObject::OnAnimationValueChanged(double oldValue, double newValue)
{
    // GetDisplayValue returns this while the animation runs, so it must be set before the redraw.
    m_currentValue = newValue;
    if (m_pGauge != nullptr)
        m_pGauge->Redraw();
}

void CZUVIGaugeLevelBarObject::OnAnimationFinished()
{
    // One last repaint, because the display value switches from the animated number to the stored
    // one when the run ends.
    if (m_pGauge != nullptr)
        m_pGauge->Redraw();
}
