/*
 * Turns gauge elements with their scales, pointers, ranges and level bars into tag text and back.
 * Loading starts at CreateElement; FromTag then mostly works from the derived kind towards the
 * base, handing on the text left in its tag manager, while ToTag writes the base's tags first.
 * Colours go through tables that pair tag names with brush members, for an object's own brushes
 * and for its colour themes alike. Blocks whose inner tags repeat outer names, such as sub-gauges,
 * have to be cut out before the plain reads. List limits, a nesting limit and a shared load budget
 * bound how much one text can build.
 */
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"

#include "uilib/core/xml/ZUVIInfoBlocks.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <algorithm>
#include <stdexcept>

namespace visualinfogauges
{
using Gauges = CZUVIVisualInfoGauges;

// One brush of a colour record and its tag, in the order the record is written.
template <class TColors>
struct BrushTag
{
    // The tag as it stands in saved text. Renaming it makes existing descriptions lose that brush.
    LPCTSTR name;
    // A pointer to member, so one constant table serves whatever record object is passed in:
    // colors.*brush picks the field.
    CZUVIBrush TColors::*brush;
};

// The rows decide what is stored: a scale brush without a row here is neither read nor written.
constexpr BrushTag<CZUVIGaugeScaleColors> kScaleBrushes[] = {
    {L"FILL_BRUSH", &CZUVIGaugeScaleColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVIGaugeScaleColors::m_brOutline},
    {L"TEXT_BRUSH", &CZUVIGaugeScaleColors::m_brText},
    {L"TICKMARK_MINOR_BRUSH", &CZUVIGaugeScaleColors::m_brTickMarkMinor},
    {L"TICKMARK_MINOR_OUTLINE_BRUSH", &CZUVIGaugeScaleColors::m_brTickMarkOutlineMinor},
    {L"TICKMARK_MAJOR_BRUSH", &CZUVIGaugeScaleColors::m_brTickMarkMajor},
    {L"TICKMARK_MAJOR_OUTLINE_BRUSH", &CZUVIGaugeScaleColors::m_brTickMarkOutlineMajor},
};
// Repeats tag names of the scale table, such as FILL_BRUSH. They do not mix, because a range is
// read from the text of its own RANGE item.
constexpr BrushTag<CZUVIGaugeRangeColors> kRangeBrushes[] = {
    {L"FILL_BRUSH", &CZUVIGaugeRangeColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVIGaugeRangeColors::m_brOutline},
    {L"TICKMARK_BRUSH", &CZUVIGaugeRangeColors::m_brTickMark},
    {L"TICKMARK_OUTLINE", &CZUVIGaugeRangeColors::m_brTickMarkOutline},
    {L"TEXT_BRUSH", &CZUVIGaugeRangeColors::m_brText},
};
constexpr BrushTag<CZUVIGaugeLevelBarColors> kLevelBarBrushes[] = {
    {L"FILL_BRUSH", &CZUVIGaugeLevelBarColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVIGaugeLevelBarColors::m_brOutline},
    {L"VALUE_BRUSH", &CZUVIGaugeLevelBarColors::m_brValue},
};
// Three tables describe the type CZUVIGaugeColors: this one, kBackBrushes and kLampBrushes.
// TableOf can give one table per type and gives this one, so the other two have to be passed by
// name.
constexpr BrushTag<CZUVIGaugeColors> kPointerBrushes[] = {
    {L"FILL_BRUSH", &CZUVIGaugeColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVIGaugeColors::m_brOutline},
};
// These tags differ from FILL_BRUSH and FILL_OUTLINE because a theme of a static element holds the
// background pair and the element's own brushes side by side in one text.
constexpr BrushTag<CZUVIGaugeColors> kBackBrushes[] = {
    {L"BACK_BRUSH", &CZUVIGaugeColors::m_brFill},
    {L"BACK_OUTLINE", &CZUVIGaugeColors::m_brOutline},
};
// Used through XColoredGauge, for the COLORS block as well as for the themes of a round gauge.
constexpr BrushTag<CZUVICircularGaugeColors> kCircularBrushes[] = {
    {L"POINTER_BRUSH", &CZUVICircularGaugeColors::m_brPointer},
    {L"POINTER_OUTLINE", &CZUVICircularGaugeColors::m_brPointerOutline},
    {L"SCALE_BRUSH", &CZUVICircularGaugeColors::m_brScale},
    {L"SCALE_OUTLINE", &CZUVICircularGaugeColors::m_brScaleOutline},
    {L"TEXT_BRUSH", &CZUVICircularGaugeColors::m_brText},
    {L"FRAME_BRUSH", &CZUVICircularGaugeColors::m_brFrame},
    {L"FRAME_BRUSH_INV", &CZUVICircularGaugeColors::m_brFrameInv},
    {L"FRAME_OUTLINE", &CZUVICircularGaugeColors::m_brFrameOutline},
    {L"FILL_BRUSH", &CZUVICircularGaugeColors::m_brFill},
    {L"CAP_BRUSH", &CZUVICircularGaugeColors::m_brCap},
    {L"CAP_OUTLINE", &CZUVICircularGaugeColors::m_brCapOutline},
    {L"TICKMARK_BRUSH", &CZUVICircularGaugeColors::m_brTickMark},
    {L"TICKMARK_OUTLINE", &CZUVICircularGaugeColors::m_brTickMarkOutline},
};
// Has the rows of the circular table except the inverse frame brush and the two cap brushes.
constexpr BrushTag<CZUVILinearGaugeColors> kLinearBrushes[] = {
    {L"POINTER_BRUSH", &CZUVILinearGaugeColors::m_brPointer},
    {L"POINTER_OUTLINE", &CZUVILinearGaugeColors::m_brPointerOutline},
    {L"SCALE_BRUSH", &CZUVILinearGaugeColors::m_brScale},
    {L"SCALE_OUTLINE", &CZUVILinearGaugeColors::m_brScaleOutline},
    {L"TEXT_BRUSH", &CZUVILinearGaugeColors::m_brText},
    {L"FRAME_BRUSH", &CZUVILinearGaugeColors::m_brFrame},
    {L"FRAME_OUTLINE", &CZUVILinearGaugeColors::m_brFrameOutline},
    {L"FILL_BRUSH", &CZUVILinearGaugeColors::m_brFill},
    {L"TICKMARK_BRUSH", &CZUVILinearGaugeColors::m_brTickMark},
    {L"TICKMARK_OUTLINE", &CZUVILinearGaugeColors::m_brTickMarkOutline},
};
// The separator comes last and only in the text style.
constexpr BrushTag<CZUVINumericIndicatorColors> kNumericBrushes[] = {
    {L"FILL_BRUSH", &CZUVINumericIndicatorColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVINumericIndicatorColors::m_brOutline},
    {L"DIGIT_BRUSH", &CZUVINumericIndicatorColors::m_brDigit},
    {L"DECIMAL_BRUSH", &CZUVINumericIndicatorColors::m_brDecimal},
    {L"SIGN_BRUSH", &CZUVINumericIndicatorColors::m_brSign},
    {L"DOT_BRUSH", &CZUVINumericIndicatorColors::m_brDot},
};
constexpr BrushTag<CZUVICircularProgressIndicatorColors> kProgressBrushes[] = {
    {L"FILL_BRUSH", &CZUVICircularProgressIndicatorColors::m_brFill},
    {L"FRAME_OUTLINE", &CZUVICircularProgressIndicatorColors::m_brFrameOutline},
    {L"PROGRESS_FILL_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressFill},
    {L"PROGRESS_OUTLINE_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressOutline},
    {L"PROGRESS_FILL_GRADIENT_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressFillGradient},
    {L"PROGRESS_OUTLINE_GRADIENT_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressOutlineGradient},
    {L"PROGRESS_FILL_NONCOMPLETE_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressFillNonComplete},
    {L"PROGRESS_OUTLINE_NONCOMPLETE_BRUSH", &CZUVICircularProgressIndicatorColors::m_brProgressOutlineNonComplete},
    {L"VALUE_BRUSH", &CZUVICircularProgressIndicatorColors::m_brValue},
    {L"LABEL_BRUSH", &CZUVICircularProgressIndicatorColors::m_brLabel},
    {L"TRAILING_SIGN_BRUSH", &CZUVICircularProgressIndicatorColors::m_brTrailingSign},
};
// Not reachable through TableOf: the switch overrides the colour methods and names this table
// there.
constexpr BrushTag<CZUVISwitchColors> kSwitchBrushes[] = {
    {L"FILL_BRUSH", &CZUVISwitchColors::m_brFill},          {L"FILL_OUTLINE", &CZUVISwitchColors::m_brFillOutline},
    {L"THUMB_BRUSH", &CZUVISwitchColors::m_brThumb},        {L"THUMB_OUTLINE", &CZUVISwitchColors::m_brThumbOutline},
    {L"FILL_OFF_BRUSH", &CZUVISwitchColors::m_brFillOff},   {L"FILL_ON_BRUSH", &CZUVISwitchColors::m_brFillOn},
    {L"LABEL_OFF_BRUSH", &CZUVISwitchColors::m_brLabelOff}, {L"LABEL_ON_BRUSH", &CZUVISwitchColors::m_brLabelOn},
    {L"FOCUS_BRUSH", &CZUVISwitchColors::m_brFocus},
};
constexpr BrushTag<CZUVITextGaugeColors> kTextBrushes[] = {
    {L"TEXT_BRUSH", &CZUVITextGaugeColors::m_brText},
};
// The same tags as in kPointerBrushes, but a separate table: a row added for pointers does not
// reach the colour indicator.
constexpr BrushTag<CZUVIGaugeColors> kLampBrushes[] = {
    {L"FILL_BRUSH", &CZUVIGaugeColors::m_brFill},
    {L"FILL_OUTLINE", &CZUVIGaugeColors::m_brOutline},
};

// Fills the brushes listed in the table from strTag. What an absent brush ends up as is decided by
// the caller, through the colours it puts into the record beforehand. N is deduced from the array,
// so a new row needs no count to be changed.
template <class TColors, size_t N>
void ReadColorSet(const CString& strTag, TColors& colors, const BrushTag<TColors> (&table)[N])
{
    // Works on a manager of its own, so the caller's text keeps its brush tags.
    CZUVITagManager tm(strTag);
    for (const auto& entry : table)
        tm.ReadBrush(entry.name, colors.*entry.brush);
}

// Hands the table's rows to WriteForcedBrush without a default to compare with, in contrast to the
// Format calls elsewhere, which are given the value to leave out.
template <class TColors, size_t N>
void WriteColorSet(CString& strTag, const TColors& colors, const BrushTag<TColors> (&table)[N])
{
    for (const auto& entry : table)
        CZUVIVisualInfo::WriteForcedBrush(strTag, entry.name, colors.*entry.brush);
}

// Each record type's brush table, so that the theme helpers can be written once.
const auto& TableOf(const CZUVIGaugeScaleColors*)
{
    // The overload is chosen by the pointer's type alone; callers pass a null pointer and it is
    // not followed. Returning a reference to the array keeps its length, which ReadColorSet and
    // WriteColorSet need to deduce N.
    return kScaleBrushes;
}
const auto& TableOf(const CZUVIGaugeRangeColors*)
{
    return kRangeBrushes;
}
const auto& TableOf(const CZUVIGaugeLevelBarColors*)
{
    return kLevelBarBrushes;
}
const auto& TableOf(const CZUVIGaugeColors*)
{
    return kPointerBrushes;
}
const auto& TableOf(const CZUVICircularGaugeColors*)
{
    return kCircularBrushes;
}
const auto& TableOf(const CZUVILinearGaugeColors*)
{
    return kLinearBrushes;
}
// These rows lack the separator, which XElementNumeric handles itself because it depends on the
// style.
const auto& TableOf(const CZUVINumericIndicatorColors*)
{
    return kNumericBrushes;
}
const auto& TableOf(const CZUVICircularProgressIndicatorColors*)
{
    return kProgressBrushes;
}

// Checked access to a theme list: with two themes, 0 and 1 are valid while -1 and 2 throw
// std::invalid_argument. An empty list throws for whatever index is given.
template <class TColors>
const TColors& ThemeAt(const std::vector<TColors>& themes, int index)
{
    // The size is cast to int so that a negative index is compared as negative and not as a huge
    // unsigned number.
    if (index < 0 || index >= int(themes.size()))
        throw std::invalid_argument("colour theme index");
    return themes[size_t(index)];
}

// A range-limited integer: missing or unparsable reads as 0.
int ReadLimited(CZUVITagManager& tm, LPCTSTR lpszName, int low, int high)
{
    // Starting from 0 means that a missing tag does not keep the member's earlier value. With
    // limits 0 and 4 a text of 9 gives 4 and -3 gives 0. The zero suits writers that leave the tag
    // out at 0.
    int value = 0;
    tm.ReadInt(lpszName, value);
    return std::clamp(value, low, high);
}

// Starting colours of pointers, of static backgrounds and of the colour indicator: opaque white
// fill, opaque black outline. New themes of these kinds start from it too, so a brush that a theme
// leaves out gets a defined colour.
CZUVIGaugeColors WhiteOnBlack()
{
    CZUVIGaugeColors colors;
    colors.m_brFill.SetColor(CZUVIColor(1., 1., 1., 1.));
    colors.m_brOutline.SetColor(CZUVIColor(0., 0., 0., 1.));
    return colors;
}

// Starting colour of the text indicator, used by its constructor, before its COLORS block is read
// and for a new theme.
CZUVITextGaugeColors BlackText()
{
    CZUVITextGaugeColors colors;
    colors.m_brText.SetColor(CZUVIColor(0., 0., 0., 1.));
    return colors;
}

// Lists of records in a block: "SCALES" holding "SCALE" items and so on.
template <class TRecord, class TMake>
void ReadList(CZUVITagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem, std::vector<std::unique_ptr<TRecord>>& list,
              TMake make)
{
    info_blocks::ListItems items(tm, lpszList, lpszItem);
    // The tests below run in a fixed order: a full list takes no further item, and the budget is
    // charged just for an item that was really found.
    CString strItem;
    // Every part keeps its colours: one colour record each against the load's budget.
    while (list.size() < size_t(CZUVIVisualInfo::MaxElements) && items.Next(strItem) &&
           CZUVIVisualLoadBudget::ChargeRead(1))
    {
        // A null record, from a FromTag that failed or a pointer of the wrong kind, is left out
        // and the loop goes on. Its charge against the budget stays spent.
        if (auto record = make(strItem))
            list.push_back(std::move(record));
    }
}

// The maker that ReadParts passes to ReadList. If FromTag returns FALSE the half-read record is
// destroyed and the caller sees null.
template <class TRecord>
std::unique_ptr<TRecord> ReadRecord(const CString& strItem)
{
    auto record = std::make_unique<TRecord>();
    if (!record->FromTag(strItem))
        return nullptr;
    return record;
}

// A pointer of the expected kind only.
std::unique_ptr<Gauges::XGaugeData> ReadPointer(const CString& strItem, LPCTSTR lpszKind)
{
    // Builds whatever data kind the text names. Until the kind is confirmed the unique_ptr keeps
    // it, so a rejected object is freed on return.
    std::unique_ptr<CZUVIVisualInfo::XData> data(CZUVIVisualInfo::CreateDataFromTag(strItem));
    auto* pPointer = dynamic_cast<Gauges::XGaugeData*>(data.get());
    // The cast turns down null and data that is not a gauge pointer. The name then tells the
    // pointer kinds apart, since they share the base XGaugeData: a PointerLinear item inside a
    // round gauge ends here.
    if (pPointer == nullptr || pPointer->GetDataName() != lpszKind)
        return nullptr;
    // Ownership passes to the pointer returned on the next line; without the release two owners
    // would delete the same object.
    data.release();
    return std::unique_ptr<Gauges::XGaugeData>(pPointer);
}

// Themes past MaxColorThemes are dropped without an error. Elements that keep a second list for
// background themes rely on both lists stopping at this same limit, so that an index means the
// same theme in both.
template <class TColors>
void AddTheme(std::vector<TColors>& themes, TColors colors)
{
    if (themes.size() < size_t(CZUVIVisualInfo::MaxColorThemes))
        themes.push_back(std::move(colors));
}
}  // namespace visualinfogauges
using namespace visualinfogauges;

// --- themed sub-records --------------------------------------------------------------------------

template <class TColors>
BOOL CZUVIVisualInfoGauges::XThemedRecord<TColors>::AddColorTheme(const CString& strTag, int)
{
    // Starts from the kind's NewColors() and not from m_Colors, so a brush the theme leaves out
    // does not pick up the record's own colour. The index argument is not used: themes are
    // appended in the order they are read.
    TColors colors = NewColors();
    ReadColorSet(strTag, colors, TableOf(static_cast<const TColors*>(nullptr)));
    AddTheme(m_arColorThemes, colors);
    return TRUE;
}

template <class TColors>
void CZUVIVisualInfoGauges::XThemedRecord<TColors>::WriteColorTheme(CString& strTag, int index) const
{
    // An index outside the list throws from ThemeAt before anything is written.
    WriteColorSet(strTag, ThemeAt(m_arColorThemes, index), TableOf(static_cast<const TColors*>(nullptr)));
}

// Takes two views of the same text. The themes are cut out of tm, which the caller goes on reading
// from, while the own brushes come from strTag, where the themes are still present.
template <class TColors>
void CZUVIVisualInfoGauges::XThemedRecord<TColors>::ReadThemesAndColors(CZUVITagManager& tm, const CString& strTag)
{
    CString strThemes;
    if (tm.CutTag(L"VISUAL_THEMES", strThemes))
    {
        CZUVITagManager themes(strThemes);
        CString strTheme;
        // CutTag stands first so that the budget is charged for a theme that exists. A refused
        // charge ends the loop with that theme unread, and the ones added before it stay.
        while (themes.CutTag(L"VISUAL_THEME", strTheme) && CZUVIVisualLoadBudget::ChargeRead(1))
            AddColorTheme(strTheme, -1);
    }
    // The own brushes are written before the themes, so their first occurrence is the record's own.
    TColors colors = NewColors();
    ReadColorSet(strTag, colors, TableOf(static_cast<const TColors*>(nullptr)));
    // Assigned as a whole, so a brush found nowhere in strTag ends up at its NewColors() value,
    // whatever m_Colors held before the call.
    m_Colors = colors;
}

// The order written here is a rule of the format. ReadThemesAndColors takes the first occurrence
// of a brush tag as the record's own, so themes placed ahead of the own brushes would replace them
// on the next load.
template <class TColors>
void CZUVIVisualInfoGauges::XThemedRecord<TColors>::WriteColorsAndThemes(CString& strTag) const
{
    WriteColorSet(strTag, m_Colors, TableOf(static_cast<const TColors*>(nullptr)));
    // Without themes the text gets no VISUAL_THEMES block, and the reader then skips its theme
    // loop.
    if (m_arColorThemes.empty())
        return;
    CString strThemes;
    for (int i = 0; i < int(m_arColorThemes.size()); ++i)
    {
        CString strTheme;
        // The index comes from the loop over the list itself, so the range check in ThemeAt cannot
        // throw here.
        WriteColorTheme(strTheme, i);
        CZUVITagManager::AppendNestedTag(strThemes, L"VISUAL_THEME", strTheme, TRUE);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"VISUAL_THEMES", strThemes, TRUE);
}

// --- gauge kinds with one colour record ----------------------------------------------------------

template <class TColors>
BOOL CZUVIVisualInfoGauges::XColoredGauge<TColors>::ReadColors(const CString& strTag)
{
    // Goes through ReadColorRecord and not straight to the table, because the numeric indicator
    // supplies its own to deal with the separator. m_Colors is not reset first, so it has to hold
    // the wanted defaults already.
    ReadColorRecord(strTag, m_Colors);
    return TRUE;
}

template <class TColors>
void CZUVIVisualInfoGauges::XColoredGauge<TColors>::WriteColors(CString& strTag) const
{
    WriteColorRecord(strTag, m_Colors);
}

template <class TColors>
BOOL CZUVIVisualInfoGauges::XColoredGauge<TColors>::AddColorTheme(const CString& strTag, int)
{
    // What NewColors() gives can depend on the element: for the numeric indicator it follows
    // m_nStyle, which therefore has to be read before the themes.
    TColors colors = NewColors();
    ReadColorRecord(strTag, colors);
    AddTheme(m_arColorThemes, colors);
    return TRUE;
}

template <class TColors>
void CZUVIVisualInfoGauges::XColoredGauge<TColors>::WriteColorTheme(CString& strTag, int index) const
{
    WriteColorRecord(strTag, ThemeAt(m_arColorThemes, index));
}

// Enough for kinds whose colours are fully described by their TableOf table. A kind with a brush
// outside the table has to replace this and WriteColorRecord together, or one direction loses that
// brush.
template <class TColors>
void CZUVIVisualInfoGauges::XColoredGauge<TColors>::ReadColorRecord(const CString& strTag, TColors& colors) const
{
    ReadColorSet(strTag, colors, TableOf(static_cast<const TColors*>(nullptr)));
}

template <class TColors>
void CZUVIVisualInfoGauges::XColoredGauge<TColors>::WriteColorRecord(CString& strTag, const TColors& colors) const
{
    WriteColorSet(strTag, colors, TableOf(static_cast<const TColors*>(nullptr)));
}

// The template bodies stand in this source, so other sources can link to them for the types
// instantiated here. A gauge with a new colour type needs a line of its own in this group and a
// TableOf overload.
template class CZUVIVisualInfoGauges::XColoredGauge<CZUVICircularGaugeColors>;
template class CZUVIVisualInfoGauges::XColoredGauge<CZUVILinearGaugeColors>;
template class CZUVIVisualInfoGauges::XColoredGauge<CZUVINumericIndicatorColors>;
template class CZUVIVisualInfoGauges::XColoredGauge<CZUVICircularProgressIndicatorColors>;

// The doubles are taken without limits, while the two styles and the position are held in range:
// MAJOR_TICKMARK_STYLE 7 becomes 4 and MINOR_TICKMARK_POSITION 7 becomes 2. Also runs as the last
// step of a circular scale's read.
BOOL CZUVIVisualInfoGauges::XGaugeScale::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadThemesAndColors(tm, strTag);
    tm.ReadDouble(L"START", m_dblStart);
    tm.ReadDouble(L"FINISH", m_dblFinish);
    tm.ReadDouble(L"STEP", m_dblStep);
    tm.ReadDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame);
    tm.ReadString(L"LABEL_FORMAT", m_strLabelFormat);
    tm.ReadDouble(L"MAJOR_TICKMARK_STEP", m_dblMajorTickMarkStep);
    tm.ReadDouble(L"MINOR_TICKMARK_SIZE", m_dblMinorTickMarkSize);
    tm.ReadDouble(L"MAJOR_TICKMARK_SIZE", m_dblMajorTickMarkSize);
    m_nMinorTickMarkStyle = ReadLimited(tm, L"MINOR_TICKMARK_STYLE", 0, 4);
    m_nMajorTickMarkStyle = ReadLimited(tm, L"MAJOR_TICKMARK_STYLE", 0, 4);
    m_nMinorTickMarkPosition = ReadLimited(tm, L"MINOR_TICKMARK_POSITION", 0, 2);
    return TRUE;
}

void CZUVIVisualInfoGauges::XGaugeScale::ToTag(CString& strTag) const
{
    // The last argument is the value at which the tag is left out, here 0 for START and 100 for
    // FINISH below. It has to equal what a fresh scale holds, or an omitted value would read back
    // as a different one. The same rule binds the other ToTag methods.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START", m_dblStart, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FINISH", m_dblFinish, 100.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"STEP", m_dblStep, 5.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame, 5.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"LABEL_FORMAT", m_strLabelFormat));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatDouble(L"MAJOR_TICKMARK_STEP", m_dblMajorTickMarkStep, 2.));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatDouble(L"MINOR_TICKMARK_SIZE", m_dblMinorTickMarkSize, 5.));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatDouble(L"MAJOR_TICKMARK_SIZE", m_dblMajorTickMarkSize, 10.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"MINOR_TICKMARK_STYLE", m_nMinorTickMarkStyle, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"MAJOR_TICKMARK_STYLE", m_nMajorTickMarkStyle, 0));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatInt(L"MINOR_TICKMARK_POSITION", m_nMinorTickMarkPosition, 0));
    WriteColorsAndThemes(strTag);
}

BOOL CZUVIVisualInfoGauges::XCircularScale::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Decides which defaults hold for the angles, so it has to be read before them.
    tm.ReadBool(L"CLOSED", m_bIsClosed);
    if (m_bIsClosed)
    {
        // From 90 down to -270 is a sweep of 360 degrees. Both are set ahead of the angle reads
        // below, so an angle given in the text still replaces its default.
        m_dblStartAngle = 90.;
        m_dblFinishAngle = -270.;
        tm.ReadBool(L"DRAW_LAST_TICKMARK", m_bDrawLastTickMark);
        tm.ReadBool(L"ANIMATION_THROUGH_START", m_bAnimationThroughStart);
    }
    tm.ReadDouble(L"START_ANGLE", m_dblStartAngle);
    tm.ReadDouble(L"FINISH_ANGLE", m_dblFinishAngle);
    tm.ReadBool(L"ROTATE_LABELS", m_bRotateLabels);
    tm.ReadBool(L"EQUIDISTANT_LABELS", m_bEquidistantLabels);
    // The base reads its own tags, colours and themes from what this manager holds.
    return XGaugeScale::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XCircularScale::ToTag(CString& strTag) const
{
    XGaugeScale::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"CLOSED", m_bIsClosed, FALSE));
    // The left-out start angle depends on the case: 90 is omitted for a closed scale but written
    // for an open one, where 225 is the omitted value. FromTag makes the same split when it sets
    // 90 under CLOSED.
    if (m_bIsClosed)
    {
        // A closed scale gets no FINISH_ANGLE tag; when it is read back the finish is set to -270.
        CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START_ANGLE", m_dblStartAngle, 90.));
        CZUVITagManager::AppendTag(strTag,
                                   CZUVITagManager::FormatBool(L"DRAW_LAST_TICKMARK", m_bDrawLastTickMark, TRUE));
        CZUVITagManager::AppendTag(
            strTag, CZUVITagManager::FormatBool(L"ANIMATION_THROUGH_START", m_bAnimationThroughStart, TRUE));
    }
    else
    {
        // The open default, from 225 down to -45, sweeps 270 degrees.
        CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START_ANGLE", m_dblStartAngle, 225.));
        CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FINISH_ANGLE", m_dblFinishAngle, -45.));
    }
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ROTATE_LABELS", m_bRotateLabels, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"EQUIDISTANT_LABELS", m_bEquidistantLabels, FALSE));
}

// The range names its scale by number in SCALE_ID. The number is not compared here with the scales
// the gauge has, so users of m_nScale have to check it.
BOOL CZUVIVisualInfoGauges::XGaugeColoredRange::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadThemesAndColors(tm, strTag);
    tm.ReadInt(L"SCALE_ID", m_nScale);
    tm.ReadDouble(L"START_VALUE", m_dblStart);
    tm.ReadDouble(L"FINISH_VALUE", m_dblFinish);
    tm.ReadDouble(L"START_WIDTH", m_dblStartWidth);
    tm.ReadDouble(L"FINISH_WIDTH", m_dblFinishWidth);
    tm.ReadDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame);
    return TRUE;
}

void CZUVIVisualInfoGauges::XGaugeColoredRange::ToTag(CString& strTag) const
{
    // The value to leave out is given as m_nScale + 1, which differs from m_nScale itself, so the
    // tag is written for scale 0 as well.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SCALE_ID", m_nScale, m_nScale + 1));
    // From here on 0 is the omitted value: a range from 10 to 20 with zero widths and offset
    // writes START_VALUE and FINISH_VALUE, and then its colours.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START_VALUE", m_dblStart, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FINISH_VALUE", m_dblFinish, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START_WIDTH", m_dblStartWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FINISH_WIDTH", m_dblFinishWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame, 0.));
    WriteColorsAndThemes(strTag);
}

// Like a colored range, it keeps the scale number as read, without looking it up. STYLE is held to
// 0 to 2, so 5 becomes 2.
BOOL CZUVIVisualInfoGauges::XGaugeLevelBar::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadThemesAndColors(tm, strTag);
    tm.ReadInt(L"SCALE_ID", m_nScale);
    tm.ReadDouble(L"LEVEL_VALUE", m_dblValue);
    tm.ReadDouble(L"WIDTH", m_dblWidth);
    tm.ReadDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame);
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 2);
    return TRUE;
}

void CZUVIVisualInfoGauges::XGaugeLevelBar::ToTag(CString& strTag) const
{
    // Written for scale 0 too, by the same plus-one default as in XGaugeColoredRange.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SCALE_ID", m_nScale, m_nScale + 1));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"LEVEL_VALUE", m_dblValue, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", m_dblWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OFFSET_FRAME", m_dblOffsetFromFrame, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    WriteColorsAndThemes(strTag);
}

// --- pointers ------------------------------------------------------------------------------------

CZUVIVisualInfoGauges::XGaugeData::XGaugeData(const CString& strDataName) : XData(strDataName)
{
    // The same colours as NewColors(), so a pointer built in code and one read from a text without
    // brushes start out alike.
    m_Colors = WhiteOnBlack();
}

CZUVIGaugeColors CZUVIVisualInfoGauges::XGaugeData::NewColors() const
{
    // ReadThemesAndColors and AddColorTheme both ask for this, so own brushes and themes share one
    // set of defaults.
    return WhiteOnBlack();
}

BOOL CZUVIVisualInfoGauges::XGaugeData::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Cuts the themes out of tm, so XData::FromTag at the end receives the text without them.
    ReadThemesAndColors(tm, strTag);
    tm.ReadInt(L"SCALE_ID", m_nScale);
    return XData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XGaugeData::ToTag(CString& strTag) const
{
    XData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SCALE_ID", m_nScale, m_nScale + 1));
    // Stays last of the pointer's common tags; derived pointers append theirs after the themes,
    // under names the brush tables do not use.
    WriteColorsAndThemes(strTag);
}

BOOL CZUVIVisualInfoGauges::XCircularPointer::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The size is a share from 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. WIDTH has no such limit.
    if (tm.ReadDouble(L"SIZE", m_dblSize))
        m_dblSize = std::clamp(m_dblSize, 0., 1.);
    tm.ReadDouble(L"WIDTH", m_dblWidth);
    tm.ReadBool(L"EXTRALEN", m_bExtraLen);
    // Eight styles, 0 to 7. A text without STYLE gives 0, the value ToTag leaves out.
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 7);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XCircularPointer::ToTag(CString& strTag) const
{
    XGaugeData::ToTag(strTag);
    // Limited on the way out as well, so a size set by something other than FromTag is still
    // written within 0 to 1.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"SIZE", std::clamp(m_dblSize, 0., 1.), 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", m_dblWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"EXTRALEN", m_bExtraLen, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
}

BOOL CZUVIVisualInfoGauges::XKnobPointer::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Both distances are taken as given; of this pointer's own tags just STYLE is held in range.
    tm.ReadDouble(L"OFFSET_CENTER", m_dblOffsetFromCenter);
    tm.ReadDouble(L"WIDTH", m_dblWidth);
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 2);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XKnobPointer::ToTag(CString& strTag) const
{
    XGaugeData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OFFSET_CENTER", m_dblOffsetFromCenter, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", m_dblWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
}

BOOL CZUVIVisualInfoGauges::XLinearPointer::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The same 0 to 1 limit as for the circular pointer's SIZE, applied when a value was read.
    if (tm.ReadDouble(L"SIZE", m_dblSize))
        m_dblSize = std::clamp(m_dblSize, 0., 1.);
    tm.ReadDouble(L"WIDTH", m_dblWidth);
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 4);
    // POSITION runs from 0 to 2, whereas STYLE above allows 0 to 4. Both fall to 0 when their tag
    // is missing.
    m_nPosition = ReadLimited(tm, L"POSITION", 0, 2);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XLinearPointer::ToTag(CString& strTag) const
{
    XGaugeData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"SIZE", std::clamp(m_dblSize, 0., 1.), 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", m_dblWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"POSITION", m_nPosition, 0));
}

// --- gauge element base --------------------------------------------------------------------------

CZUVIVisualInfoGauges::XGaugeElement::XGaugeElement(const CString& strElementName) : XElement(strElementName)
{
    // Possible inside the constructor because the base has already stored the element name, and
    // the default depends on nothing else.
    m_nFrameSize = DefaultFrameSize();
}

int CZUVIVisualInfoGauges::XGaugeElement::DefaultFrameSize() const
{
    // The constructor starts from this number and ToTag leaves it out, so the two have to agree. A
    // size of 6 is written for a NumericIndicator, whose default is 1, but not for a
    // CircularGauge.
    return GetElementName() == L"NumericIndicator" ? 1 : 6;
}

// The common end of the gauge reads: derived kinds take their own tags and then call this, except
// the progress indicator, which calls it first. The colours are read in here through the actual
// kind's ReadColors, so whatever those depend on, such as the numeric style, has to be set before
// the call.
BOOL CZUVIVisualInfoGauges::XGaugeElement::FromTag(const CString& strTag)
{
    // The gauge's own colours, one colour record against the load's budget.
    CZUVIVisualLoadBudget::ChargeRead(1);
    CZUVITagManager tm(strTag);
    ReadVisualThemes(tm);
    CString strColors;
    // Without a COLORS block ReadColors is not called, and the colours stay as they were set up
    // before.
    if (tm.CutTag(L"COLORS", strColors))
        ReadColors(strColors);
    tm.ReadInt(L"FRAME_SIZE", m_nFrameSize);
    m_nPos = ReadLimited(tm, L"POS", 0, 4);
    CPoint offset;
    // Both coordinates are held between -MaxCoordinate and MaxCoordinate, so later arithmetic
    // starts from bounded numbers. If no point could be read, m_ptOffset stays as it was.
    if (tm.ReadPoint(L"OFFSET", offset))
        m_ptOffset = CPoint(std::clamp(int(offset.x), -CZUVIVisualInfo::MaxCoordinate, CZUVIVisualInfo::MaxCoordinate),
                            std::clamp(int(offset.y), -CZUVIVisualInfo::MaxCoordinate, CZUVIVisualInfo::MaxCoordinate));
    tm.ReadBool(L"INTERACTIVE", m_bIsInteractive);
    tm.ReadString(L"TOOLTIP", m_strToolTip);
    tm.ReadString(L"DESCRIPTION", m_strDescription);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XGaugeElement::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"FRAME_SIZE", m_nFrameSize, DefaultFrameSize()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"POS", m_nPos, 0));
    // An offset of (0, 0) gets no tag; (10, -5) is written as "10, -5".
    if (m_ptOffset != CPoint(0, 0))
    {
        CString strOffset;
        strOffset.Format(L"%d, %d", int(m_ptOffset.x), int(m_ptOffset.y));
        CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"OFFSET", strOffset));
    }
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"INTERACTIVE", m_bIsInteractive, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"TOOLTIP", m_strToolTip));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"DESCRIPTION", m_strDescription));
    // The colours go into a block of their own. Tags such as FILL_BRUSH also occur in scales,
    // ranges and pointers, and the nesting keeps them apart.
    CString strColors;
    WriteColors(strColors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS", strColors);
    WriteVisualThemes(strTag);
}

// TScale and TRange select the round or the linear part types, while level bars have one type for
// both. Pointers are left to the caller, since the accepted kind depends on the gauge.
template <class TScale, class TRange>
void CZUVIVisualInfoGauges::XGaugeElement::ReadParts(CZUVITagManager& tm)
{
    ReadList(tm, L"SCALES", L"SCALE", m_arScales, [](const CString& s) { return ReadRecord<TScale>(s); });
    ReadList(tm, L"RANGES", L"RANGE", m_arRanges, [](const CString& s) { return ReadRecord<TRange>(s); });
    ReadList(tm, L"LEVELBARS", L"LEVELBAR", m_arLevelBars,
             [](const CString& s) { return ReadRecord<XGaugeLevelBar>(s); });
}

// The pointer list is passed in because the derived gauge holds it. The blocks are found by name
// when reading, so this order, with pointers second, need not match the reading order.
void CZUVIVisualInfoGauges::XGaugeElement::WriteParts(CString& strTag,
                                                      const std::vector<std::unique_ptr<XGaugeData>>& pointers) const
{
    info_blocks::WriteList(strTag, L"SCALES", L"SCALE", m_arScales, TRUE);
    info_blocks::WriteList(strTag, L"POINTERS", L"POINTER", pointers, TRUE);
    info_blocks::WriteList(strTag, L"RANGES", L"RANGE", m_arRanges, TRUE);
    info_blocks::WriteList(strTag, L"LEVELBARS", L"LEVELBAR", m_arLevelBars, TRUE);
}

// --- static elements -----------------------------------------------------------------------------

CZUVIVisualInfoGauges::XStaticGaugeElement::XStaticGaugeElement(const CString& strElementName)
    : XGaugeElement(strElementName)
{
    m_BackColors = WhiteOnBlack();
    // Like the frame size, the default depends on the element name alone, which the base
    // constructor has already stored.
    m_nDrawFlags = DefaultDrawFlags();
}

UINT CZUVIVisualInfoGauges::XStaticGaugeElement::DefaultDrawFlags() const
{
    // 2 for TextIndicator and Image, 1 for the other static kinds. The constructor sets this
    // number and ToTag leaves it out, so changing it alters the meaning of saved texts that carry
    // no DRAW_FLAGS.
    return GetElementName() == L"TextIndicator" || GetElementName() == L"Image" ? 2u : 1u;
}

BOOL CZUVIVisualInfoGauges::XStaticGaugeElement::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadVisualThemes(tm);
    // Read once the themes are cut out: their brushes come first in the text.
    CZUVIGaugeColors back = WhiteOnBlack();
    // The record starts as white on black, so a missing BACK_BRUSH or BACK_OUTLINE goes back to
    // that and does not keep the colour m_BackColors had.
    ReadColorSet(tm.GetBuffer(), back, kBackBrushes);
    m_BackColors = back;
    // An opacity of 2 becomes 1 and -1 becomes 0.
    if (tm.ReadDouble(L"OPACITY", m_dblOpacity))
        m_dblOpacity = std::clamp(m_dblOpacity, 0., 1.);
    tm.ReadUInt(L"DRAW_FLAGS", m_nDrawFlags);
    return XGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XStaticGaugeElement::ToTag(CString& strTag) const
{
    // The base writes the visual themes, so this element's own BACK_ brushes follow them. That is
    // the reverse of the scale and pointer records, and the reason why FromTag cannot take the
    // first occurrence from the full text.
    XGaugeElement::ToTag(strTag);
    WriteColorSet(strTag, m_BackColors, kBackBrushes);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OPACITY", m_dblOpacity, 1.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::WriteUInt(L"DRAW_FLAGS", m_nDrawFlags, DefaultDrawFlags()));
}

// The switch, text and colour indicators call this after storing their own half of the theme. One
// theme text thus feeds two lists, and the index stays common to both.
BOOL CZUVIVisualInfoGauges::XStaticGaugeElement::AddColorTheme(const CString& strTag, int)
{
    CZUVIGaugeColors back = WhiteOnBlack();
    ReadColorSet(strTag, back, kBackBrushes);
    AddTheme(m_arBackThemes, back);
    return TRUE;
}

void CZUVIVisualInfoGauges::XStaticGaugeElement::WriteColorTheme(CString& strTag, int index) const
{
    // The derived kinds call this first and then append their own brushes to the same strTag.
    WriteColorSet(strTag, ThemeAt(m_arBackThemes, index), kBackBrushes);
}

// --- round gauges --------------------------------------------------------------------------------

CZUVIVisualInfoGauges::XElementCircular::XElementCircular(const CString& strElementName)
    : XColoredGauge(strElementName, CZUVICircularGaugeColors(0))
{
}

// Reads from the inside out: nested gauges are cut away, then come the part lists and pointers,
// then the plain tags, and the base takes the rest. Sub-gauges of a round kind come back into this
// method one nesting level deeper.
BOOL CZUVIVisualInfoGauges::XElementCircular::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const bool knob = GetElementName() == L"Knob";
    CString strElements;
    // CutTag comes first in the test so that the block leaves tm even at the nesting limit.
    // Sub-gauges have SCALES and POINTERS of their own, which would otherwise be taken for this
    // gauge's parts.
    if (tm.CutTag(L"ELEMENTS", strElements) && m_nNesting < MaxNesting)
    {
        CZUVITagManager elements(strElements);
        CString strElement;
        // The budget is asked here and not charged, because a sub-gauge charges itself in
        // XGaugeElement::FromTag. Once it is refused, no further sub-gauge is started.
        while (m_arSubGauges.size() < size_t(CZUVIVisualInfo::MaxElements) && !CZUVIVisualLoadBudget::Refused() &&
               elements.CutTag(L"ELEMENT", strElement))
        {
            CZUVITagManager name(strElement);
            CString strName;
            // An entry without a usable name is passed over, and the loop goes on with the next.
            if (!name.ReadRawString(L"ELEMENT_NAME", strName) || strName.IsEmpty())
                continue;
            // Asks the gauge factory and not the general one, so a chart, map or diagram kind
            // cannot be nested here: it gives null and is skipped below.
            std::unique_ptr<CZUVIVisualInfo::XElement> element(CZUVIVisualInfoGauges::CreateElement(strName));
            auto* pGauge = dynamic_cast<XGaugeElement*>(element.get());
            if (pGauge == nullptr)
                continue;
            // Has to be set before FromTag, which compares it with MaxNesting if the sub-gauge
            // brings an ELEMENTS block itself. A gauge at level 0 gives its children 1, and they
            // give theirs 2.
            pGauge->m_nNesting = m_nNesting + 1;
            pGauge->FromTag(strElement);
            // Let go only once the list holds it: the list may fail to grow.
            m_arSubGauges.emplace_back(pGauge);
            element.release();
        }
    }
    ReadParts<XCircularScale, XCircularColoredRange>(tm);
    // A knob accepts PointerKnob items and the other round gauges PointerCircular ones. An item of
    // another kind is left out, so positions in m_arPointers can differ from positions in the
    // text.
    ReadList(tm, L"POINTERS", L"POINTER", m_arPointers,
             [knob](const CString& s) { return ReadPointer(s, knob ? L"PointerKnob" : L"PointerCircular"); });
    tm.ReadDouble(L"CAP_SIZE", m_dblCapSize);
    tm.ReadBool(L"SHAPE_AREA", m_bShapeArea);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    return XGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementCircular::ToTag(CString& strTag) const
{
    XGaugeElement::ToTag(strTag);
    WriteParts(strTag, m_arPointers);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"CAP_SIZE", m_dblCapSize, 15.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"SHAPE_AREA", m_bShapeArea, FALSE));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
    if (m_arSubGauges.empty())
        return;
    CString strElements;
    for (const auto& sub : m_arSubGauges)
    {
        // The sub-gauge writes itself into a string of its own. A round one adds its own ELEMENTS
        // block in turn, so the text nests as deep as the gauges do.
        CString strElement;
        sub->ToTag(strElement);
        CZUVITagManager::AppendNestedTag(strElements, L"ELEMENT", strElement);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"ELEMENTS", strElements);
}

// The date index is looked up at the clock's own level only, never inside its sub-gauges.
BOOL CZUVIVisualInfoGauges::XElementAnalogClock::FromTag(const CString& strTag)
{
    // Goes first because the index check below needs the final number of sub-gauges.
    if (!XElementCircular::FromTag(strTag))
        return FALSE;
    // A fresh manager over the whole text, as the base did its cutting in another one. ELEMENTS
    // therefore has to be cut again, or the DATE_INDEX of a nested clock could be found in place
    // of this one's.
    CZUVITagManager tm(strTag);
    CString strElements;
    tm.CutTag(L"ELEMENTS", strElements);
    tm.ReadInt(L"DATE_INDEX", m_nDateIndex);
    // An index past the list becomes -1, the value ToTag leaves out. With one sub-gauge 0 is kept
    // and 1 turns into -1.
    if (m_nDateIndex >= int(m_arSubGauges.size()))
        m_nDateIndex = -1;
    return TRUE;
}

void CZUVIVisualInfoGauges::XElementAnalogClock::ToTag(CString& strTag) const
{
    XElementCircular::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"DATE_INDEX", m_nDateIndex, -1));
}

// --- linear gauge --------------------------------------------------------------------------------

CZUVIVisualInfoGauges::XElementLinear::XElementLinear() : XColoredGauge(L"LinearGauge", CZUVILinearGaugeColors(0)) {}

BOOL CZUVIVisualInfoGauges::XElementLinear::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    CString strIgnored;
    // A linear gauge keeps no sub-gauges. The block is still cut out and dropped, since the SCALES
    // and POINTERS inside it would otherwise be read as the gauge's own.
    tm.CutTag(L"ELEMENTS", strIgnored);
    ReadParts<XLinearScale, XLinearColoredRange>(tm);
    // Accepts PointerLinear items; round and knob pointers are left out by ReadPointer.
    ReadList(tm, L"POINTERS", L"POINTER", m_arPointers,
             [](const CString& s) { return ReadPointer(s, L"PointerLinear"); });
    tm.ReadBool(L"VERTICAL", m_bIsVertical);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    return XGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementLinear::ToTag(CString& strTag) const
{
    XGaugeElement::ToTag(strTag);
    WriteParts(strTag, m_arPointers);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"VERTICAL", m_bIsVertical, FALSE));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
}

CZUVILinearGaugeColors CZUVIVisualInfoGauges::XElementLinear::NewColors() const
{
    // The same argument as in the constructor, so a brush missing from a theme gets the colour a
    // new linear gauge starts with.
    return CZUVILinearGaugeColors(0);
}

// --- numeric indicator ---------------------------------------------------------------------------

CZUVIVisualInfoGauges::XElementNumeric::XElementNumeric() : XColoredGauge(L"NumericIndicator") {}

BOOL CZUVIVisualInfoGauges::XElementNumeric::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Has to be the first read. The style picks the default colours on the next line, decides
    // which tags below apply, and is used again by NewColors and ReadColorRecord while the base
    // reads themes and colours.
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 1);
    // Colours the text leaves out are the style's own.
    m_Colors = CZUVINumericIndicatorColors(m_nStyle);
    m_nFormat = ReadLimited(tm, L"FORMAT", 0, 2);
    // The clamp runs on a value that was read; without the tag the present count stays.
    if (tm.ReadInt(L"CELLS", m_nCells))
        m_nCells = std::clamp(m_nCells, 0, CZUVINumericIndicatorImpl::kMaxCells);
    if (tm.ReadInt(L"DECIMALS", m_nDecimals))
        m_nDecimals = std::clamp(m_nDecimals, 0, CZUVINumericIndicatorImpl::kMaxDecimals);
    // The separator has a width in style 0 alone. In the other style it is set to 0 even if the
    // text has a SEPARATOR_WIDTH.
    if (m_nStyle != 0)
        m_nSeparatorWidth = 0;
    else if (tm.ReadInt(L"SEPARATOR_WIDTH", m_nSeparatorWidth))
        m_nSeparatorWidth = std::clamp(m_nSeparatorWidth, 0, CZUVINumericIndicatorImpl::kMaxCells);
    tm.ReadBool(L"SIGN", m_bDrawSign);
    tm.ReadBool(L"DECIMAL_POINT", m_bDrawDecimalPoint);
    tm.ReadBool(L"LEADING_ZEROS", m_bDrawLeadingZeros);
    tm.ReadDouble(L"DATA_VALUE", m_dblValue);
    // The text settings belong to style 0; ToTag writes them under the same condition.
    if (m_nStyle == 0)
    {
        tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
        tm.ReadBool(L"TEXTFORMAT_AUTOSIZE", m_bTextFormatAutoSize);
    }
    // Called last because it reads the COLORS block through ReadColorRecord, which needs m_nStyle
    // and the style's default colours in place.
    return XGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementNumeric::ToTag(CString& strTag) const
{
    XGaugeElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"FORMAT", m_nFormat, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"CELLS", m_nCells, 7));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"DECIMALS", m_nDecimals, 1));
    // Left out in the other style, where FromTag sets the width to 0 without looking for a tag. In
    // style 0 a width of 1 is the omitted value.
    if (m_nStyle == 0)
        CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SEPARATOR_WIDTH", m_nSeparatorWidth, 1));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"SIGN", m_bDrawSign, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"DECIMAL_POINT", m_bDrawDecimalPoint, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"LEADING_ZEROS", m_bDrawLeadingZeros, TRUE));
    // The value to leave out is the value plus one, so a reading of 0 is written like another
    // number and does not depend on a default.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"DATA_VALUE", m_dblValue, m_dblValue + 1.));
    if (m_nStyle == 0)
    {
        CZUVITagManager::AppendTag(strTag,
                                   CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
        CZUVITagManager::AppendTag(strTag,
                                   CZUVITagManager::FormatBool(L"TEXTFORMAT_AUTOSIZE", m_bTextFormatAutoSize, FALSE));
    }
}

// The separator is a brush of its own in style 0. In the other style it copies the digit brush, so
// the table has to be read first to have filled m_brDigit.
void CZUVIVisualInfoGauges::XElementNumeric::ReadColorRecord(const CString& strTag,
                                                             CZUVINumericIndicatorColors& colors) const
{
    ReadColorSet(strTag, colors, kNumericBrushes);
    if (m_nStyle != 0)
    {
        colors.m_brSeparator = colors.m_brDigit;
        return;
    }
    CZUVITagManager tm(strTag);
    tm.ReadBrush(L"SEPARATOR_BRUSH", colors.m_brSeparator);
}

void CZUVIVisualInfoGauges::XElementNumeric::WriteColorRecord(CString& strTag,
                                                              const CZUVINumericIndicatorColors& colors) const
{
    // The separator tag follows in style 0 alone; in the other style reading derives that brush
    // from DIGIT_BRUSH, so nothing is lost by leaving it out.
    WriteColorSet(strTag, colors, kNumericBrushes);
    if (m_nStyle == 0)
        CZUVIVisualInfo::WriteForcedBrush(strTag, L"SEPARATOR_BRUSH", colors.m_brSeparator);
}

CZUVINumericIndicatorColors CZUVIVisualInfoGauges::XElementNumeric::NewColors() const
{
    // Bound to the current style: asked before m_nStyle is set, it would fill a theme's missing
    // brushes with the colours of the other style.
    return CZUVINumericIndicatorColors(m_nStyle);
}

// --- circular progress indicator -----------------------------------------------------------------

CZUVIVisualInfoGauges::XElementCircularProgress::XElementCircularProgress()
    : XColoredGauge(L"CircularProgressIndicator")
{
}

// Turns the usual order round: the base reads the full text first, and its cuts happen in a
// manager of its own. The reads below therefore work on a copy that still has the COLORS block and
// the themes, and rely on their own tag names not occurring inside those.
BOOL CZUVIVisualInfoGauges::XElementCircularProgress::FromTag(const CString& strTag)
{
    if (!XGaugeElement::FromTag(strTag))
        return FALSE;
    CZUVITagManager tm(strTag);
    CZUVICircularProgressIndicatorOptions& o = m_Options;
    tm.ReadBool(L"MARQUEE", o.m_bMarquee);
    tm.ReadDouble(L"WIDTH", o.m_dblWidth);
    // Six shapes, 0 to 5; a missing tag gives 0, which is also the value ToTag omits.
    o.m_nShapeType = ReadLimited(tm, L"SHAPE_TYPE", 0, 5);
    tm.ReadBool(L"FADE_COLOR", o.m_bFadeColor);
    tm.ReadBool(L"FADE_SIZE", o.m_bFadeSize);
    tm.ReadBool(L"CLOCKWISE", o.m_bClockwise);
    tm.ReadString(L"VALUE_FORMAT", o.m_strValueFormat);
    // The numbers and the label are members of the element, while the settings for its look go
    // into m_Options. A new tag has to be added on the matching side in ToTag too.
    tm.ReadDouble(L"START_VALUE", m_dblStart);
    tm.ReadDouble(L"FINISH_VALUE", m_dblFinish);
    tm.ReadDouble(L"STEP", m_dblStep);
    tm.ReadDouble(L"DATA_VALUE", m_dblValue);
    tm.ReadString(L"TEXT_VALUE", m_strLabel);
    tm.ReadString(L"TRAILING_SIGN", o.m_strTrailingSign);
    tm.ReadDouble(L"TRAILING_SIGN_RATIO", o.m_dblTrailingSignRatio);
    return TRUE;
}

void CZUVIVisualInfoGauges::XElementCircularProgress::ToTag(CString& strTag) const
{
    XGaugeElement::ToTag(strTag);
    const CZUVICircularProgressIndicatorOptions& o = m_Options;
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"MARQUEE", o.m_bMarquee, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", o.m_dblWidth, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SHAPE_TYPE", o.m_nShapeType, 0));
    // The omitted values differ between the flags: FADE_COLOR and CLOCKWISE are written when off,
    // MARQUEE and FADE_SIZE when on.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"FADE_COLOR", o.m_bFadeColor, TRUE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"FADE_SIZE", o.m_bFadeSize, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"CLOCKWISE", o.m_bClockwise, TRUE));
    const CString format = CZUVITagManager::FormatStringTag(L"VALUE_FORMAT", o.m_strValueFormat);
    // If the normal call gives no tag, one is written through FormatTag anyway, so that a reader
    // can tell a format that was emptied from one that was left at its default.
    CZUVITagManager::AppendTag(
        strTag, format.IsEmpty() ? CZUVITagManager::FormatTag(L"VALUE_FORMAT", L"", nullptr, TRUE) : format);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"START_VALUE", m_dblStart, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FINISH_VALUE", m_dblFinish, 100.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"STEP", m_dblStep, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"DATA_VALUE", m_dblValue, 0.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"TEXT_VALUE", m_strLabel));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"TRAILING_SIGN", o.m_strTrailingSign));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatDouble(L"TRAILING_SIGN_RATIO", o.m_dblTrailingSignRatio, .5));
}

// --- switch, text and colour indicators ----------------------------------------------------------

BOOL CZUVIVisualInfoGauges::XElementSwitch::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 5);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    tm.ReadString(L"LABEL_OFF", m_strLabelOff);
    tm.ReadString(L"LABEL_ON", m_strLabelOn);
    tm.ReadBool(L"DRAW_LABEL", m_bDrawLabel);
    tm.ReadBool(L"DATA_VALUE", m_bValue);
    // Read through 64 bits because a UINT reaches 4294967295, beyond what an int holds. The mask
    // keeps the low 32 bits: 4294967295 stays as it is and 4294967296 becomes 0.
    LONGLONG time = 0;
    if (tm.ReadInt64(L"ANIMATION_TIME", time))
        m_nAnimationTime = UINT(ULONGLONG(time) & 0xFFFFFFFFull);
    return XStaticGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementSwitch::ToTag(CString& strTag) const
{
    XStaticGaugeElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
    // Both labels get a tag even when empty, by the same second call as for VALUE_FORMAT, so a
    // label that was cleared can be read back as cleared.
    for (const auto& [name, label] : {std::pair{L"LABEL_OFF", &m_strLabelOff}, std::pair{L"LABEL_ON", &m_strLabelOn}})
    {
        const CString text = CZUVITagManager::FormatStringTag(name, *label);
        CZUVITagManager::AppendTag(strTag,
                                   text.IsEmpty() ? CZUVITagManager::FormatTag(name, L"", nullptr, TRUE) : text);
    }
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"DRAW_LABEL", m_bDrawLabel, FALSE));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"DATA_VALUE", m_bValue, FALSE));
    // 200 is the time left out, so it has to stay equal to what a new switch starts with.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::WriteUInt(L"ANIMATION_TIME", m_nAnimationTime, 200));
}

BOOL CZUVIVisualInfoGauges::XElementSwitch::ReadColors(const CString& strTag)
{
    // Reads over the colours already held: a brush the block leaves out stays as it is. The text
    // indicator, by contrast, resets its record first.
    ReadColorSet(strTag, m_Colors, kSwitchBrushes);
    return TRUE;
}

void CZUVIVisualInfoGauges::XElementSwitch::WriteColors(CString& strTag) const
{
    WriteColorSet(strTag, m_Colors, kSwitchBrushes);
}

BOOL CZUVIVisualInfoGauges::XElementSwitch::AddColorTheme(const CString& strTag, int index)
{
    // A theme's switch brushes start from a default-built record, so they do not inherit the
    // switch's present colours.
    CZUVISwitchColors colors;
    ReadColorSet(strTag, colors, kSwitchBrushes);
    AddTheme(m_arColorThemes, colors);
    // The same text also holds the background pair. Both lists grow by one per theme and stop at
    // the same limit, which lets WriteColorTheme use one index for both.
    return XStaticGaugeElement::AddColorTheme(strTag, index);
}

void CZUVIVisualInfoGauges::XElementSwitch::WriteColorTheme(CString& strTag, int index) const
{
    // Background brushes first, then the switch's own, in one tag. That works because the two
    // tables have no tag name in common.
    XStaticGaugeElement::WriteColorTheme(strTag, index);
    WriteColorSet(strTag, ThemeAt(m_arColorThemes, index), kSwitchBrushes);
}

CZUVIVisualInfoGauges::XElementText::XElementText() : XStaticGaugeElement(L"TextIndicator")
{
    m_Colors = BlackText();
}

BOOL CZUVIVisualInfoGauges::XElementText::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Text here, while the switch keeps a flag and the numeric indicator a number under the same
    // tag name.
    tm.ReadString(L"DATA_VALUE", m_strText);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    return XStaticGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementText::ToTag(CString& strTag) const
{
    XStaticGaugeElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"DATA_VALUE", m_strText));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
}

BOOL CZUVIVisualInfoGauges::XElementText::ReadColors(const CString& strTag)
{
    // Goes back to black before reading, so a block without TEXT_BRUSH does not keep an earlier
    // colour.
    m_Colors = BlackText();
    ReadColorSet(strTag, m_Colors, kTextBrushes);
    return TRUE;
}

void CZUVIVisualInfoGauges::XElementText::WriteColors(CString& strTag) const
{
    WriteColorSet(strTag, m_Colors, kTextBrushes);
}

BOOL CZUVIVisualInfoGauges::XElementText::AddColorTheme(const CString& strTag, int index)
{
    // Begins with black and not with the indicator's present colour, just as a background theme
    // begins with white on black.
    CZUVITextGaugeColors colors = BlackText();
    ReadColorSet(strTag, colors, kTextBrushes);
    AddTheme(m_arColorThemes, colors);
    // Adds the background half from the same text, so that both theme lists keep equal lengths.
    return XStaticGaugeElement::AddColorTheme(strTag, index);
}

void CZUVIVisualInfoGauges::XElementText::WriteColorTheme(CString& strTag, int index) const
{
    XStaticGaugeElement::WriteColorTheme(strTag, index);
    // Appended after the background pair; the same index picks the matching entry of the second
    // list.
    WriteColorSet(strTag, ThemeAt(m_arColorThemes, index), kTextBrushes);
}

CZUVIVisualInfoGauges::XElementColor::XElementColor() : XStaticGaugeElement(L"ColorIndicator")
{
    // Sets the colours that hold if the text has no COLORS block, and that fill the gaps if it
    // leaves out a brush.
    m_Colors = WhiteOnBlack();
}

BOOL CZUVIVisualInfoGauges::XElementColor::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Two styles, 0 and 1: a text of 3 gives 1, a missing tag 0.
    m_nStyle = ReadLimited(tm, L"STYLE", 0, 1);
    tm.ReadBool(L"STRETCHED", m_bStretched);
    return XStaticGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementColor::ToTag(CString& strTag) const
{
    XStaticGaugeElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"STYLE", m_nStyle, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"STRETCHED", m_bStretched, FALSE));
}

BOOL CZUVIVisualInfoGauges::XElementColor::ReadColors(const CString& strTag)
{
    // There is no reset here, so on a first read a missing brush keeps the constructor's white or
    // black.
    ReadColorSet(strTag, m_Colors, kLampBrushes);
    return TRUE;
}

void CZUVIVisualInfoGauges::XElementColor::WriteColors(CString& strTag) const
{
    WriteColorSet(strTag, m_Colors, kLampBrushes);
}

BOOL CZUVIVisualInfoGauges::XElementColor::AddColorTheme(const CString& strTag, int index)
{
    // A theme without FILL_OUTLINE thus gets a black outline and not the one the indicator has at
    // the moment.
    CZUVIGaugeColors colors = WhiteOnBlack();
    ReadColorSet(strTag, colors, kLampBrushes);
    AddTheme(m_arColorThemes, colors);
    return XStaticGaugeElement::AddColorTheme(strTag, index);
}

void CZUVIVisualInfoGauges::XElementColor::WriteColorTheme(CString& strTag, int index) const
{
    // Keeps the order of the other static kinds: background pair first, then the indicator's own
    // two brushes, taken at the same index.
    XStaticGaugeElement::WriteColorTheme(strTag, index);
    WriteColorSet(strTag, ThemeAt(m_arColorThemes, index), kLampBrushes);
}

// --- frame and image -----------------------------------------------------------------------------

BOOL CZUVIVisualInfoGauges::XElementFrame::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadStrokeStyle(L"STROKESTYLE", m_StrokeStyle);
    tm.ReadDouble(L"FRAME_SIZE", m_dblFrameWidth);
    tm.ReadDouble(L"RADIUS", m_dblCornerRadius);
    return XStaticGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementFrame::ToTag(CString& strTag) const
{
    XStaticGaugeElement::ToTag(strTag);
    // Compared with a default-built stroke style, so a frame with a plain outline writes no
    // STROKESTYLE tag.
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatStrokeStyle(L"STROKESTYLE", m_StrokeStyle, CZUVIStrokeStyle()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"FRAME_SIZE", m_dblFrameWidth, 1.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"RADIUS", m_dblCornerRadius, 0.));
}

BOOL CZUVIVisualInfoGauges::XElementImage::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The picture reads itself from its own nested IMAGE block, which keeps its tags apart from
    // those of the element.
    info_blocks::ReadNested(tm, L"IMAGE", m_Image);
    // Both alignments run from 0 to 3, and a missing tag gives 0.
    m_nAlignHorz = ReadLimited(tm, L"ALIGN_HORZ", 0, 3);
    m_nAlignVert = ReadLimited(tm, L"ALIGN_VERT", 0, 3);
    tm.ReadBool(L"ASPECT_RATIO", m_bKeepAspectRatio);
    return XStaticGaugeElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoGauges::XElementImage::ToTag(CString& strTag) const
{
    XStaticGaugeElement::ToTag(strTag);
    info_blocks::WriteNested(strTag, L"IMAGE", m_Image);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ALIGN_HORZ", m_nAlignHorz, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ALIGN_VERT", m_nAlignVert, 0));
    // Written when off, since keeping the ratio is the value left out.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ASPECT_RATIO", m_bKeepAspectRatio, TRUE));
}

// --- factories -----------------------------------------------------------------------------------

CZUVIVisualInfo::XElement* CZUVIVisualInfoGauges::CreateElement(const CString& strElementName)
{
    // The caller owns the new record. A kind added here has to pass this same name to its base
    // constructor, because DefaultFrameSize, DefaultDrawFlags and the knob test in
    // XElementCircular go by the element name.
    if (strElementName == L"CircularGauge")
        return new XElementCircular();
    if (strElementName == L"Knob")
        return new XElementKnob();
    if (strElementName == L"AnalogClock")
        return new XElementAnalogClock();
    if (strElementName == L"CircularProgressIndicator")
        return new XElementCircularProgress();
    if (strElementName == L"LinearGauge")
        return new XElementLinear();
    if (strElementName == L"NumericIndicator")
        return new XElementNumeric();
    if (strElementName == L"ColorIndicator")
        return new XElementColor();
    if (strElementName == L"TextIndicator")
        return new XElementText();
    if (strElementName == L"Image")
        return new XElementImage();
    if (strElementName == L"Switch")
        return new XElementSwitch();
    if (strElementName == L"Frame")
        return new XElementFrame();
    // The general factory asks this one last, so null here becomes its answer too. The sub-gauge
    // loop takes null as an entry to skip.
    return nullptr;
}

CZUVIVisualInfo::XData* CZUVIVisualInfoGauges::CreateDataObject(const CString& strDataName)
{
    // These names are the ones the gauges pass to ReadPointer, which compares them with the data
    // name of the object made here. A new pointer kind needs its name in both places.
    if (strDataName == L"PointerCircular")
        return new XCircularPointer();
    if (strDataName == L"PointerKnob")
        return new XKnobPointer();
    if (strDataName == L"PointerLinear")
        return new XLinearPointer();
    return nullptr;
}

// Makes the themed bodies linkable for the colour types of scales, ranges, level bars and
// pointers. A part with another colour type needs a line here and a TableOf overload.
template class CZUVIVisualInfoGauges::XThemedRecord<CZUVIGaugeScaleColors>;
template class CZUVIVisualInfoGauges::XThemedRecord<CZUVIGaugeRangeColors>;
template class CZUVIVisualInfoGauges::XThemedRecord<CZUVIGaugeLevelBarColors>;
template class CZUVIVisualInfoGauges::XThemedRecord<CZUVIGaugeColors>;
