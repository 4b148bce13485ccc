/*
 * Keeps a gauge's scales, coloured ranges and level bars in arrays it owns, and its pointers in
 * the base object's data list. Ranges, level bars and pointers name their scale by index, so
 * checking or clamping a value starts by looking that scale up. Property setters end in
 * ScaleChanged, which drops the scale's cached shape or marks the gauge dirty as the setter asks.
 * The dirty flag makes BeginStaticPicture draw the cached picture anew instead of reusing it, and
 * FinishStaticPicture must follow once the static parts are drawn.
 */
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/gauges/base/ZUVIGaugeFormat.h"

#include <memory>

IMPLEMENT_DYNAMIC(CZUVIGaugeImpl, CZUVIBaseVisualObject)

namespace
{
// An index outside the array, negative ones included, gives null. The part getters pass this on,
// so their callers can hand in any index but must test the result.
template <class TPart>
TPart* PartAt(const CArray<TPart*, TPart*>& parts, int index)
{
    return index >= 0 && index < parts.GetSize() ? parts[index] : nullptr;
}

// The arrays hold plain pointers, so emptying one without deleting its elements first would leak
// the parts.
template <class TPart>
void DeleteAll(CArray<TPart*, TPart*>& parts)
{
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        delete parts[i];
    parts.RemoveAll();
}
}  // namespace

CZUVIGaugeImpl::CZUVIGaugeImpl(CZUVIVisualContainer* pContainer) : CZUVIBaseVisualObject(pContainer) {}

CZUVIGaugeImpl::~CZUVIGaugeImpl()
{
    // A sub-gauge its owner deletes first (one added without auto-destroy).
    if (m_pParentGauge != nullptr)
        m_pParentGauge->OnSubGaugeEnd(this);
    DeleteAll(m_arRanges);
    DeleteAll(m_arScales);
    DeleteAll(m_arLevelBars);
}

// --- parts ---------------------------------------------------------------------------------------

int CZUVIGaugeImpl::AdoptScale(CZUVIGaugeScaleObject* pScale)
{
    // Ownership is taken at once, so a throwing Add still frees the scale. After the release the
    // array owns it, and the returned index is the number by which pointers, ranges and level bars
    // refer to it.
    std::unique_ptr<CZUVIGaugeScaleObject> pOwned(pScale);
    if (pOwned == nullptr)
        return -1;
    pOwned->SetGauge(this);
    pOwned->SetColorThemeCount(GetColorThemeCount());
    const int index = int(m_arScales.Add(pOwned.get()));
    pOwned.release();
    return index;
}

// Takes over a new pointer, gives it the looks of settings and puts it at the start of its scale.
// When the scale does not exist the result is -1 and the unique_ptr deletes the pointer on return.
int CZUVIGaugeImpl::AdoptPointer(std::unique_ptr<CZUVIGaugeDataObject> pPointer, const CZUVIVisualDataObject& settings,
                                 int scale, BOOL bRedraw)
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return -1;
    // The copy has to come first: settings may bring a scale index of their own, which the
    // assignments below replace with the scale asked for and its start value.
    pPointer->CopyFrom(settings);
    pPointer->SetParentVisual(this);
    // The count goes before the index, because a theme list refuses to select an index beyond its
    // entries.
    pPointer->SetColorThemeCount(GetColorThemeCount());
    pPointer->SetColorTheme(GetColorTheme());
    pPointer->m_nScale = scale;
    pPointer->SetValue(pScale->m_dblStart);
    const int index = AddData(pPointer.release());
    if (bRedraw)
        Redraw();
    return index;
}

// Reaches ranges, level bars and scales only; a shape cached by a pointer is not dropped here.
void CZUVIGaugeImpl::ResetPartShapes()
{
    for (int i = 0; i < GetColoredRangesCount(); ++i)
        GetColoredRange(i)->ResetShape();
    for (int i = 0; i < GetLevelBarsCount(); ++i)
        GetLevelBar(i)->ResetShape();
    for (int i = 0; i < GetScalesCount(); ++i)
        GetScale(i)->ResetShape();
}

// Builds the range from single settings and leaves ownership, the index and the redraw to the
// overload that takes an object.
int CZUVIGaugeImpl::AddColoredRange(double start, double finish, const CZUVIBrush& brFill, const CZUVIBrush& brOutline,
                                    int scale, double startWidth, double finishWidth, double offsetFromFrame,
                                    const CZUVIBrush& brText, const CZUVIBrush& brTickMarkOutline,
                                    const CZUVIBrush& brTickMark, BOOL bRedraw)
{
    return AddColoredRange(new CZUVIGaugeColoredRangeObject(start, finish, brFill, brOutline, scale, startWidth,
                                                            finishWidth, offsetFromFrame, brText, brTickMarkOutline,
                                                            brTickMark),
                           bRedraw);
}

int CZUVIGaugeImpl::AddColoredRange(CZUVIGaugeColoredRangeObject* pRange, BOOL bRedraw)
{
    // The gauge owns the range from the call on, whether or not adding succeeds: a failing Add
    // deletes it. Null is answered with -1.
    std::unique_ptr<CZUVIGaugeColoredRangeObject> pOwned(pRange);
    if (pOwned == nullptr)
        return -1;
    pOwned->SetGauge(this);
    pOwned->SetColorThemeCount(GetColorThemeCount());
    const int index = int(m_arRanges.Add(pOwned.get()));
    pOwned.release();
    if (bRedraw)
        Redraw();
    return index;
}

int CZUVIGaugeImpl::AddLevelBar(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, const CZUVIBrush& brValue,
                                int scale, double width, double offsetFromFrame, int style, BOOL bRedraw)
{
    return AddLevelBar(new CZUVIGaugeLevelBarObject(brFill, brValue, brOutline, scale, width, offsetFromFrame, style),
                       bRedraw);
}

int CZUVIGaugeImpl::AddLevelBar(CZUVIGaugeLevelBarObject* pBar, BOOL bRedraw)
{
    std::unique_ptr<CZUVIGaugeLevelBarObject> pOwned(pBar);
    if (pOwned == nullptr)
        return -1;
    pOwned->SetGauge(this);
    pOwned->SetColorThemeCount(GetColorThemeCount());
    const int index = int(m_arLevelBars.Add(pOwned.get()));
    pOwned.release();
    // The gauge becomes dirty even when bRedraw is FALSE, so several bars can be added and shown
    // by one later redraw.
    SetDirty(TRUE, bRedraw);
    return index;
}

void CZUVIGaugeImpl::RemoveAllColoredRanges(BOOL bRedraw)
{
    DeleteAll(m_arRanges);
    SetDirty(TRUE, bRedraw);
}

void CZUVIGaugeImpl::RemoveAllScales(BOOL bRedraw)
{
    DeleteAll(m_arScales);
    SetDirty(TRUE, bRedraw);
}

void CZUVIGaugeImpl::RemoveAllLevelBars(BOOL bRedraw)
{
    DeleteAll(m_arLevelBars);
    SetDirty(TRUE, bRedraw);
}

BOOL CZUVIGaugeImpl::RemoveScale(int scale, BOOL bRedraw)
{
    CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return FALSE;
    // The object must go before its slot, since RemoveAt drops only the pointer. The scales behind
    // it move down by one index.
    delete pScale;
    m_arScales.RemoveAt(scale);
    SetDirty(TRUE, bRedraw);
    return TRUE;
}

CZUVIGaugeScaleObject* CZUVIGaugeImpl::GetScale(int scale) const
{
    return PartAt(m_arScales, scale);
}

CZUVIGaugeColoredRangeObject* CZUVIGaugeImpl::GetColoredRange(int index) const
{
    return PartAt(m_arRanges, index);
}

CZUVIGaugeLevelBarObject* CZUVIGaugeImpl::GetLevelBar(int bar) const
{
    return PartAt(m_arLevelBars, bar);
}

CZUVIGaugeDataObject* CZUVIGaugeImpl::GetPointer(int pointer) const
{
    // Null both for an index without data and for a data object that is not a gauge pointer, so
    // callers need just one test.
    return DYNAMIC_DOWNCAST(CZUVIGaugeDataObject, GetData(pointer));
}

// Returns the first range, in the order of adding, that lies on the scale, contains the value and
// has the brushes asked for. If ranges 0 to 50 and 40 to 60 overlap and only the second has a text
// brush, the value 45 with GAUGE_RANGE_WITH_TEXT finds the second.
CZUVIGaugeColoredRangeObject* CZUVIGaugeImpl::FindColoredRange(double value, int scale, int needs) const
{
    for (INT_PTR i = 0; i < m_arRanges.GetSize(); ++i)
    {
        CZUVIGaugeColoredRangeObject* pRange = m_arRanges[i];
        if (pRange->m_nScale != scale || !pRange->Contains(value))
            continue;
        const CZUVIGaugeRangeColors& colors = pRange->GetColors();
        if (needs == GAUGE_RANGE_WITH_TEXT && colors.m_brText.IsEmpty())
            continue;
        // One of the two tick mark brushes is enough; the range is passed over only when both are
        // empty.
        if (needs == GAUGE_RANGE_WITH_TICKMARKS && colors.m_brTickMark.IsEmpty() &&
            colors.m_brTickMarkOutline.IsEmpty())
            continue;
        return pRange;
    }
    return nullptr;
}

// --- scale properties ----------------------------------------------------------------------------

void CZUVIGaugeImpl::ScaleChanged(CZUVIGaugeScaleObject* pScale, BOOL bResetShape, BOOL bDirty)
{
    // Needed after changes to where things lie on the scale; changes of colour or label format
    // keep the shape.
    if (bResetShape)
        pScale->ResetShape();
    // No redraw is asked for, so a caller can set several properties in a row and has to redraw
    // itself afterwards.
    if (bDirty)
        SetDirty(TRUE, FALSE);
}

// A missing scale reads as 0 here and in the finish, step and offset getters, whereas the getters
// for tick mark step, position, size and style answer -1.
double CZUVIGaugeImpl::GetScaleStart(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->m_dblStart : 0.;
}

double CZUVIGaugeImpl::GetScaleFinish(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->m_dblFinish : 0.;
}

double CZUVIGaugeImpl::GetScaleStep(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->GetStep() : 0.;
}

void CZUVIGaugeImpl::SetStep(double step, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        pScale->SetStep(step);
        ScaleChanged(pScale, TRUE, TRUE);
    }
}

double CZUVIGaugeImpl::GetScaleOffsetFromFrame(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->m_dblOffsetFromFrame : 0.;
}

void CZUVIGaugeImpl::SetScaleOffsetFromFrame(double offset, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        pScale->m_dblOffsetFromFrame = offset;
        ScaleChanged(pScale, TRUE, FALSE);
    }
}

CString CZUVIGaugeImpl::GetScaleLabelFormat(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->GetLabelFormat() : CString();
}

void CZUVIGaugeImpl::SetTextLabelFormat(const CString& format, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        pScale->SetLabelFormat(format);
        ScaleChanged(pScale, FALSE, TRUE);
    }
}

double CZUVIGaugeImpl::GetMajorTickMarkStep(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->m_dblMajorTickMarkStep : -1.;
}

void CZUVIGaugeImpl::SetMajorTickMarkStep(double step, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        pScale->m_dblMajorTickMarkStep = step;
        ScaleChanged(pScale, TRUE, TRUE);
    }
}

int CZUVIGaugeImpl::GetMinorTickMarkPosition(int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    return pScale != nullptr ? pScale->m_nMinorTickMarkPosition : -1;
}

void CZUVIGaugeImpl::SetMinorTickMarkPosition(int position, int scale)
{
    CZUVIGaugeScaleObject* pScale = GetScale(scale);
    // Setting the same position again returns early and so keeps the cached picture valid.
    if (pScale == nullptr || pScale->m_nMinorTickMarkPosition == position)
        return;
    pScale->m_nMinorTickMarkPosition = position;
    ScaleChanged(pScale, FALSE, TRUE);
}

double CZUVIGaugeImpl::GetTickMarkSize(BOOL bMajor, int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return -1.;
    return bMajor ? pScale->m_dblMajorTickMarkSize : pScale->m_dblMinorTickMarkSize;
}

void CZUVIGaugeImpl::SetTickMarkSize(double size, BOOL bMajor, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        (bMajor ? pScale->m_dblMajorTickMarkSize : pScale->m_dblMinorTickMarkSize) = size;
        ScaleChanged(pScale, TRUE, TRUE);
    }
}

int CZUVIGaugeImpl::GetTickMarkStyle(BOOL bMajor, int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return -1;
    return bMajor ? pScale->m_nMajorTickMarkStyle : pScale->m_nMinorTickMarkStyle;
}

void CZUVIGaugeImpl::SetTickMarkStyle(int style, BOOL bMajor, double size, int scale)
{
    CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return;
    (bMajor ? pScale->m_nMajorTickMarkStyle : pScale->m_nMinorTickMarkStyle) = style;
    // A negative size means that only the style changes and the present size stays.
    if (size >= 0.)
        (bMajor ? pScale->m_dblMajorTickMarkSize : pScale->m_dblMinorTickMarkSize) = size;
    ScaleChanged(pScale, FALSE, TRUE);
}

namespace
{
// The member pointer selects the brush, so the brush getters share one null test. A missing scale
// gives a default-constructed brush.
CZUVIBrush BrushOf(const CZUVIGaugeScaleObject* pScale, CZUVIBrush CZUVIGaugeScaleColors::*member)
{
    return pScale != nullptr ? pScale->GetColors().*member : CZUVIBrush();
}
}  // namespace

CZUVIBrush CZUVIGaugeImpl::GetScaleFillBrush(int scale) const
{
    return BrushOf(GetScale(scale), &CZUVIGaugeScaleColors::m_brFill);
}

CZUVIBrush CZUVIGaugeImpl::GetScaleOutlineBrush(int scale) const
{
    return BrushOf(GetScale(scale), &CZUVIGaugeScaleColors::m_brOutline);
}

CZUVIBrush CZUVIGaugeImpl::GetScaleTextBrush(int scale) const
{
    return BrushOf(GetScale(scale), &CZUVIGaugeScaleColors::m_brText);
}

CZUVIBrush CZUVIGaugeImpl::GetTickMarkBrush(BOOL bMajor, int scale) const
{
    return BrushOf(GetScale(scale),
                   bMajor ? &CZUVIGaugeScaleColors::m_brTickMarkMajor : &CZUVIGaugeScaleColors::m_brTickMarkMinor);
}

CZUVIBrush CZUVIGaugeImpl::GetTickMarkOutlineBrush(BOOL bMajor, int scale) const
{
    return BrushOf(GetScale(scale), bMajor ? &CZUVIGaugeScaleColors::m_brTickMarkOutlineMajor
                                           : &CZUVIGaugeScaleColors::m_brTickMarkOutlineMinor);
}

// Shared by the brush setters, with the member pointer naming the brush to replace. Colours do not
// move anything, so the shape is kept and only the picture is marked for drawing anew.
void CZUVIGaugeImpl::SetScaleBrush(const CZUVIBrush& brush, CZUVIBrush CZUVIGaugeScaleColors::*member, int scale)
{
    if (CZUVIGaugeScaleObject* pScale = GetScale(scale))
    {
        pScale->GetColors().*member = brush;
        ScaleChanged(pScale, FALSE, TRUE);
    }
}

void CZUVIGaugeImpl::SetScaleFillBrush(const CZUVIBrush& brush, int scale)
{
    SetScaleBrush(brush, &CZUVIGaugeScaleColors::m_brFill, scale);
}

void CZUVIGaugeImpl::SetScaleOutlineBrush(const CZUVIBrush& brush, int scale)
{
    SetScaleBrush(brush, &CZUVIGaugeScaleColors::m_brOutline, scale);
}

void CZUVIGaugeImpl::SetScaleTextBrush(const CZUVIBrush& brush, int scale)
{
    SetScaleBrush(brush, &CZUVIGaugeScaleColors::m_brText, scale);
}

void CZUVIGaugeImpl::SetTickMarkBrush(const CZUVIBrush& brush, BOOL bMajor, int scale)
{
    SetScaleBrush(brush, bMajor ? &CZUVIGaugeScaleColors::m_brTickMarkMajor : &CZUVIGaugeScaleColors::m_brTickMarkMinor,
                  scale);
}

void CZUVIGaugeImpl::SetTickMarkOutlineBrush(const CZUVIBrush& brush, BOOL bMajor, int scale)
{
    SetScaleBrush(brush,
                  bMajor ? &CZUVIGaugeScaleColors::m_brTickMarkOutlineMajor
                         : &CZUVIGaugeScaleColors::m_brTickMarkOutlineMinor,
                  scale);
}

// --- the cached static picture -------------------------------------------------------------------

namespace
{
// The picture has the gauge's own size: copied pixel for pixel, with nothing to interpolate.
void DrawStaticPicture(CZUVIGraphicsManager* pGM, CZUVIImage& picture, const CZUVIRect& rect)
{
    pGM->DrawImage(picture, CZUVIPoint(rect.left, rect.top), CZUVISize(), 1.,
                   CZUVIGraphicsManager::InterpolationNearestNeighbor);
}
}  // namespace

// Returns the flags the caller still has to draw with. If pImageGM comes back set, the static
// parts are to be drawn into it and FinishStaticPicture called afterwards; if it is null, whatever
// the flags still ask for goes straight to pGM.
DWORD CZUVIGaugeImpl::BeginStaticPicture(CZUVIGraphicsManager* pGM, DWORD drawFlags, CZUVIImage& picture,
                                         CZUVIGraphicsManager*& pImageGM)
{
    pImageGM = nullptr;
    // Without caching, or when pGM itself has a parent manager, the flags go back unchanged and
    // the picture is not touched.
    if (!m_bCacheImage || pGM->GetParentGM() != nullptr)
        return drawFlags;
    // Only the flag: a kind's SetDirty may do more (a numeric indicator ends its animation). Another
    // manager (a printout's) cannot draw the handle this one realised: it makes its own picture.
    if (picture.IsNull() || picture.GetGraphicsManager() != pGM)
        m_bIsDirty = TRUE;
    else if (!m_bIsDirty && (drawFlags & VISUAL_DRAW_STATIC))
    {
        DrawStaticPicture(pGM, picture, m_rect);
        // The static parts are now on the screen, so clearing the flag keeps the caller from
        // drawing them a second time.
        drawFlags &= ~DWORD(VISUAL_DRAW_STATIC);
    }
    if (drawFlags & VISUAL_DRAW_STATIC)
    {
        pImageGM = pGM->CreateOffScreenManager(m_rect, &picture);
        // The off-screen picture starts at 0,0, so the gauge is moved there while it draws: a
        // rectangle from 20,30 to 120,80 becomes 0,0 to 100,50. Should no manager be created, the
        // rectangle stays and the static flag stays set.
        if (pImageGM != nullptr)
            m_rect = CZUVIRect(0., 0., m_rect.Width(), m_rect.Height());
    }
    return drawFlags;
}

// Expects in rect the gauge's rectangle from before BeginStaticPicture, because m_rect has been
// moved to the origin since. Does nothing when no off-screen manager was made.
void CZUVIGaugeImpl::FinishStaticPicture(CZUVIGraphicsManager* pGM, CZUVIImage& picture, CZUVIGraphicsManager* pImageGM,
                                         const CZUVIRect& rect)
{
    if (pImageGM == nullptr)
        return;
    // Deleting the manager completes the picture.
    delete pImageGM;
    m_rect = rect;
    DrawStaticPicture(pGM, picture, rect);
}

// --- values --------------------------------------------------------------------------------------

BOOL CZUVIGaugeImpl::IsInScale(double value, int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return FALSE;
    // A scale may run downwards, so the ends are sorted first: start 100 and finish 0 give low 0
    // and high 100. Both ends count as inside.
    const double low = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblStart : pScale->m_dblFinish;
    const double high = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblFinish : pScale->m_dblStart;
    return value >= low && value <= high;
}

// With the scale 0 to 100, 120 becomes 100 and -5 becomes 0. When the scale is missing there are
// no bounds and the value comes back unchanged.
double CZUVIGaugeImpl::ClampToScale(double value, int scale) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return value;
    const double low = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblStart : pScale->m_dblFinish;
    const double high = pScale->m_dblStart < pScale->m_dblFinish ? pScale->m_dblFinish : pScale->m_dblStart;
    return value < low ? low : (value > high ? high : value);
}

BOOL CZUVIGaugeImpl::SetValue(double value, int index, UINT animationTime, BOOL bRedraw)
{
    const CZUVIGaugeDataObject* pPointer = GetPointer(index);
    // A value outside the pointer's scale is refused, not clamped, and the pointer keeps its old
    // value.
    if (pPointer == nullptr || !IsInScale(value, pPointer->m_nScale))
        return FALSE;
    return CZUVIBaseVisualObject::SetValue(value, index, animationTime, bRedraw);
}

// The distance is signed: a scale from 100 down to 0 gives -100. Without a pointer or its scale
// the result is 0.
double CZUVIGaugeImpl::GetValueRange(int index) const
{
    const CZUVIGaugeDataObject* pPointer = GetPointer(index);
    const CZUVIGaugeScaleObject* pScale = pPointer != nullptr ? GetScale(pPointer->m_nScale) : nullptr;
    return pScale != nullptr ? pScale->m_dblFinish - pScale->m_dblStart : 0.;
}

BOOL CZUVIGaugeImpl::SetLevelBarValue(double value, int bar, UINT animationTime, BOOL bRedraw)
{
    CZUVIGaugeLevelBarObject* pBar = GetLevelBar(bar);
    if (pBar == nullptr || !IsInScale(value, pBar->m_nScale))
        return FALSE;
    // This scale cannot be null, because IsInScale has already failed for a missing one.
    const CZUVIGaugeScaleObject* pScale = GetScale(pBar->m_nScale);
    // The second argument grows with the time and the length of the scale: an animationTime of 100
    // on a scale from 0 to 50 gives 100 * 0.0001 * 50 = 0.5, and a time of 0 gives 0.
    pBar->SetValue(value, double(animationTime) * 0.0001 * (pScale->m_dblFinish - pScale->m_dblStart));
    if (bRedraw)
        Redraw();
    return TRUE;
}

void CZUVIGaugeImpl::SetRange(double start, double finish, int scale)
{
    CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return;
    // The new ends must be stored before the loop, since ClampToScale reads them from the scale.
    // When 0 to 100 shrinks to 0 to 50, a pointer at 80 moves to 50; pointers on other scales are
    // left alone.
    pScale->m_dblStart = start;
    pScale->m_dblFinish = finish;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CZUVIGaugeDataObject* pPointer = GetPointer(i);
        if (pPointer != nullptr && pPointer->m_nScale == scale)
            pPointer->SetValue(ClampToScale(pPointer->GetValue(), scale));
    }
    ScaleChanged(pScale, TRUE, TRUE);
}

// --- labels, tooltip, copies ---------------------------------------------------------------------

void CZUVIGaugeImpl::GetTickMarkLabel(CString& label, const CString& format, double value, int scale)
{
    // An empty format means no label at all. A format that fails the check is replaced by "%.0f",
    // so 12.7 is then shown as 13.
    label =
        format.IsEmpty() ? CString() : gaugeformat::FormatValue(gaugeformat::SafeValueFormat(format, L"%.0f"), value);
}

CZUVISize CZUVIGaugeImpl::GetTickMarkTextSize(CZUVIGraphicsManager* pGM, const CString& text,
                                              CZUVITextFormat& textFormat)
{
    return pGM != nullptr ? pGM->GetTextSize(text, textFormat) : CZUVISize();
}

void CZUVIGaugeImpl::OnDrawTickMarkTextLabel(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat,
                                             const CZUVIRect& rect, const CString& text, double value, int scale,
                                             CZUVIBrush& brText)
{
    // A coloured range with a text brush of its own overrides the brush passed in for the labels
    // that fall inside it.
    CZUVIGaugeColoredRangeObject* pRange = FindColoredRange(value, scale, GAUGE_RANGE_WITH_TEXT);
    pGM->DrawText(text, rect, textFormat, pRange != nullptr ? pRange->GetColors().m_brText : brText);
}

void CZUVIGaugeImpl::SetToolTip(LPCWSTR text, LPCWSTR description)
{
    // Null is stored as an empty string, and an empty text switches the tooltip off.
    m_strToolTip = text != nullptr ? text : L"";
    m_strDescription = description != nullptr ? description : L"";
}

BOOL CZUVIGaugeImpl::OnGetToolTip(const CZUVIPoint&, CString& text, CString& description)
{
    // The text alone decides: a description without a text is not shown. The same answer holds for
    // every point of the gauge.
    if (m_strToolTip.IsEmpty())
        return FALSE;
    text = m_strToolTip;
    description = m_strDescription;
    return TRUE;
}

double CZUVIGaugeImpl::GetScaleRatioMid() const
{
    // Unequal ratios are averaged, so 1.5 and 2 give 1.75.
    return m_sizeScaleRatio.cx == m_sizeScaleRatio.cy ? m_sizeScaleRatio.cx
                                                      : (m_sizeScaleRatio.cx + m_sizeScaleRatio.cy) / 2.;
}

// Shifts a copy of the rectangle by the scroll offset for a sub-gauge and leaves m_rect as it is.
// With a horizontal offset of 30, left 100 and right 200 become 70 and 170, so the size does not
// change.
CZUVIRect CZUVIGaugeImpl::GetDrawRect() const
{
    CZUVIRect rect = m_rect;
    if (IsSubGauge())
    {
        rect.left -= m_ptScrollOffset.x;
        rect.right -= m_ptScrollOffset.x;
        rect.top -= m_ptScrollOffset.y;
        rect.bottom -= m_ptScrollOffset.y;
    }
    return rect;
}

// The copy has the runtime class of this gauge, not just the base type, and belongs to the caller.
// Null is returned when no such object can be created.
CZUVIBaseVisualObject* CZUVIGaugeImpl::CreateCopy() const
{
    auto* pGauge = CREATE_OBJECT_OF_KIND(CZUVIGaugeImpl, GetRuntimeClass());
    if (pGauge == nullptr)
        return nullptr;
    pGauge->CopyFrom(*this);
    return pGauge;
}

void CZUVIGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIBaseVisualObject::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    // Leaving on self-assignment has to happen before the deletions below, which would otherwise
    // destroy the very parts to be copied. A source of another kind has given its base settings by
    // now and nothing more.
    if (pSrc == nullptr || pSrc == this)
        return;
    // Level bars a kind's constructor made stay; the copied ones follow them.
    DeleteAll(m_arRanges);
    DeleteAll(m_arScales);
    m_nFrameSize = pSrc->m_nFrameSize;
    m_nSubGaugePos = pSrc->m_nSubGaugePos;
    m_ptSubGaugeOffset = pSrc->m_ptSubGaugeOffset;
    m_brShadow = pSrc->m_brShadow;
    m_strToolTip = pSrc->m_strToolTip;
    m_strDescription = pSrc->m_strDescription;
    // The scale array was emptied above, so each copied scale gets the index it had in the source,
    // and the scale numbers held by copied ranges and level bars still fit.
    for (INT_PTR i = 0; i < pSrc->m_arScales.GetSize(); ++i)
    {
        CZUVIGaugeScaleObject* pScale = pSrc->m_arScales[i]->CreateCopy();
        pScale->SetGauge(this);
        m_arScales.Add(pScale);
    }
    // The Add methods take ownership of the copies and attach them to this gauge; FALSE avoids a
    // redraw for every single part.
    for (INT_PTR i = 0; i < pSrc->m_arRanges.GetSize(); ++i)
        AddColoredRange(pSrc->m_arRanges[i]->CreateCopy(), FALSE);
    for (INT_PTR i = 0; i < pSrc->m_arLevelBars.GetSize(); ++i)
        AddLevelBar(pSrc->m_arLevelBars[i]->CreateCopy(), FALSE);
}
