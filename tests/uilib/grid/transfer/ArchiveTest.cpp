// The grid's archive records and its serialize manager: rows and items of every kind survive a
// trip through an archive, blocks of cells and whole rows travel between grids, and damaged data
// (foreign classes, references, huge counts, foreign value types, cut-off streams) is refused with
// the grid left exactly as it was.

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace archive_test
{
using namespace gridtest;
using Bytes = std::vector<BYTE>;

// What a storing archive wrote.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The archive buffers what it is given, so it is closed and destroyed in its own scope
        // before the file's length is taken. Without that the tail of the data could still sit in
        // the buffer and the returned bytes would be cut short.
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Runs a reader over the bytes; false when the platform refused them with an exception.
bool Load(Bytes bytes, const std::function<void(CArchive&)>& read)
{
    // The memory file works directly on the by-value copy of the bytes, which gives it a writable
    // buffer that outlives both file and archive. The caller's data stays untouched, so one record
    // can be loaded several times.
    CMemFile file(bytes.data(), UINT(bytes.size()));
    try
    {
        // True means only that no exception came out of the reader. A reader that quietly hands
        // back null still counts as loaded, so callers check their own result as well.
        CArchive ar(&file, CArchive::load);
        read(ar);
        return true;
    }
    catch (CException* pEx)
    {
        // MFC exceptions are thrown as pointers and must be released with Delete, since some of
        // them are static objects.
        pEx->Delete();
        return false;
    }
}

// The start of a new-class object record, as the platform writes it.
void WriteClassRecord(CArchive& ar, const char* pszClassName)
{
    // The tag 0xFFFF announces a class not yet named in this archive; the schema number 1, the
    // name's length and the name follow. The name is written without its terminating zero, because
    // the reader relies on the length alone.
    const WORD nLength = WORD(std::strlen(pszClassName));
    ar << WORD(0xFFFF) << WORD(1) << nLength;
    ar.Write(pszClassName, nLength);
}

// The base item fields after the value: data, three strings, the option counts, the sizes and
// the eight settings.
void WriteItemTail(CArchive& ar, int nOptions, int nOptionData)
{
    // The option count is written exactly as claimed, but at most two option strings follow it.
    // That lets a case claim 0x7FFFFFFF options while the record itself stays tiny.
    ar << DWORD(0) << CString() << CString() << CString() << nOptions;
    for (int i = 0; i < nOptions && i < 2; ++i)
        ar << CString(L"o");
    // Only the count of option data is written, with no entries after it, so 0 gives a well-formed
    // tail and anything else a damaged one.
    ar << nOptionData;
    for (int i = 0; i < 8 + 2; ++i)
        ar << 0;
}

// Holds a three-column grid that gets no window here and serves as the factory for items and rows
// read from archives. Items made through ReadItem belong to the fixture, while rows made in a test
// must be given back with DestroyRow by that test.
class ArchiveGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_grid.InsertColumn(nColumn, L"C", 100);
    }

    // Reads one item as the grid does for a paste; null when refused. The grid releases it later.
    CZUVIGridItem* ReadItem(const Bytes& bytes, bool* pLoaded = nullptr)
    {
        // Stays null when the read throws, because the assignment inside the lambda is then never
        // reached.
        CZUVIGridItem* pItem = nullptr;
        const bool bLoaded = Load(bytes, [&](CArchive& ar) { pItem = m_grid.CreateItemFromArchive(ar, 0, 0); });
        if (pLoaded != nullptr)
            *pLoaded = bLoaded;
        // Taking ownership here means a test can use the raw pointer until it ends, even after a
        // failed assertion leaves it early.
        if (pItem != nullptr)
            m_items.emplace_back(pItem);
        return pItem;
    }

    // Grid items are reference counted, so the smart pointer drops its reference instead of
    // calling delete.
    struct ItemReleaser
    {
        void operator()(CZUVIGridItem* pItem) const { pItem->InternalRelease(); }
    };

    // The grid is declared before the items so that it is destroyed after them: members go in
    // reverse order, and the items were created by this grid.
    CZUVIGridCtrl m_grid;
    std::vector<std::unique_ptr<CZUVIGridItem, ItemReleaser>> m_items;
};
}  // namespace archive_test

using namespace archive_test;

// Each kind is filled with distinctive values, stored through the archive's object operator and
// read back by the grid. A field that the serializer forgets, or reads in the wrong order, then
// shows up as a wrong value in the copy.
TEST_F(ArchiveGrid, ItemsOfEveryKindSurviveARoundTrip)
{
    CZUVIGridItem item(COleVariant(L"a<b>"), 0x1234, L"00", L"__", L"0123456789");
    item.AddOption(L"one", 11);
    item.AddOption(L"two", 22);
    item.SetDropDownWidth(77);
    item.SetDropDownListHeight(123);
    item.Enable(FALSE);
    item.AllowEdit(FALSE);
    item.SetBackgroundColor(RGB(1, 2, 3));
    item.SetTextColor(RGB(4, 5, 6), FALSE);
    item.SetImage(7, FALSE);
    CZUVIGridItem* pCopy = ReadItem(Store([&](CArchive& ar) { ar << &item; }));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetRuntimeClass(), RUNTIME_CLASS(CZUVIGridItem));
    EXPECT_EQ(pCopy->FormatItem(), L"a<b>");
    EXPECT_EQ(pCopy->GetData(), DWORD_PTR(0x1234));
    EXPECT_EQ(pCopy->GetEditMask(), L"00");
    EXPECT_EQ(pCopy->GetEditTemplate(), L"__");
    EXPECT_EQ(pCopy->GetValidChars(), L"0123456789");
    ASSERT_EQ(pCopy->GetOptionCount(), 2);
    EXPECT_EQ(pCopy->GetOption(1), L"two");
    EXPECT_EQ(pCopy->GetOptionData(1), DWORD_PTR(22));
    EXPECT_EQ(pCopy->GetDropDownWidth(), 77);
    EXPECT_EQ(pCopy->GetDropDownListHeight(), 123);
    EXPECT_FALSE(pCopy->IsEnabled());
    EXPECT_FALSE(pCopy->IsAllowEdit());
    // Compared with the source instead of a literal, so flags that no single getter above covers
    // must survive too.
    EXPECT_EQ(pCopy->GetFlags(), item.GetFlags());
    EXPECT_EQ(pCopy->GetBackgroundColor(), RGB(1, 2, 3));
    EXPECT_EQ(pCopy->GetTextColor(), RGB(4, 5, 6));
    EXPECT_EQ(pCopy->GetImage(), 7);

    CZUVIGridCheckItem check(TRUE);
    check.SetLabel(L"Label");
    check.SetThreeState(TRUE);
    // The cast doubles as the class check: it gives null both when the read was refused and when
    // the copy came back as another kind of item.
    auto* pCheck = dynamic_cast<CZUVIGridCheckItem*>(ReadItem(Store([&](CArchive& ar) { ar << &check; })));
    ASSERT_NE(pCheck, nullptr);
    EXPECT_EQ(pCheck->GetLabel(), L"Label");
    EXPECT_TRUE(pCheck->IsThreeState());
    EXPECT_EQ(pCheck->GetValue().boolVal, VARIANT_TRUE);

    CZUVIGridColorItem color;
    color.m_colorAutomatic = RGB(9, 9, 9);
    color.m_strAutoColor = L"Automatic";
    color.m_strOtherColor = L"More...";
    color.m_bStdColorDlg = TRUE;
    color.m_nColumnsNumber = 8;
    auto* pColor = dynamic_cast<CZUVIGridColorItem*>(ReadItem(Store([&](CArchive& ar) { ar << &color; })));
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(pColor->GetColor(), color.GetColor());
    EXPECT_EQ(pColor->m_colorAutomatic, RGB(9, 9, 9));
    EXPECT_EQ(pColor->m_strAutoColor, L"Automatic");
    EXPECT_EQ(pColor->m_strOtherColor, L"More...");
    EXPECT_TRUE(pColor->m_bStdColorDlg);
    EXPECT_EQ(pColor->m_nColumnsNumber, 8);

    CZUVIGridDateTimeItem date;
    // 45000.5 is noon of day 45000. Half a day has an exact binary form, so the value can come
    // back unchanged, and a lost fraction would be noticed.
    date.SetValue(COleVariant(45000.5, VT_DATE), FALSE);
    date.SetDateTimeFlags(CZUVIGridDateTimeItem::kShowTime | CZUVIGridDateTimeItem::kShowSeconds);
    auto* pDate = dynamic_cast<CZUVIGridDateTimeItem*>(ReadItem(Store([&](CArchive& ar) { ar << &date; })));
    ASSERT_NE(pDate, nullptr);
    EXPECT_EQ(pDate->GetDateTimeFlags(), date.GetDateTimeFlags());
    EXPECT_EQ(pDate->GetValue().vt, VT_DATE);
    EXPECT_DOUBLE_EQ(pDate->GetValue().date, 45000.5);
}

TEST_F(ArchiveGrid, RowsAndCaptionRowsSurviveARoundTripAndTheLineCountFollowsTheDataVersion)
{
    CZUVIGridRow row(0, 0xBEEF);
    row.EnableLook(FALSE);
    row.SetDirectInput(FALSE);
    row.SetFlags(0x3);
    CZUVIGridCaptionRow caption(L"Caption", 5);
    // The cast gives both list elements the same pointer type, which the braced list needs.
    // Storing through the base pointer still writes the real class, as the runtime class check
    // below confirms.
    for (CZUVIGridRow* pSource : {&row, static_cast<CZUVIGridRow*>(&caption)})
    {
        CZUVIGridRow* pRow = nullptr;
        // The 4 is the row id for the new row; it comes from the caller and not from the stream,
        // and is checked below. The row is not added to the grid, so the test has to destroy it.
        ASSERT_TRUE(Load(Store([&](CArchive& ar) { ar << pSource; }),
                         [&](CArchive& ar) { pRow = m_grid.CreateRowFromArchive(ar, 4); }));
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->GetRuntimeClass(), pSource->GetRuntimeClass());
        EXPECT_EQ(pRow->GetData(), pSource->GetData());
        EXPECT_EQ(pRow->IsEnabledLook(), pSource->IsEnabledLook());
        EXPECT_EQ(pRow->IsDirectInput(), pSource->IsDirectInput());
        EXPECT_EQ(pRow->GetFlags(), pSource->GetFlags());
        EXPECT_EQ(pRow->IsGroup(), pSource->IsGroup());
        EXPECT_EQ(pRow->GetName(), pSource->GetName());
        EXPECT_EQ(pRow->GetRowId(), 4);
        m_grid.DestroyRow(pRow);
    }

    // A row that claims to be made by grouping could never be removed again: it arrives as a plain row.
    row.SetFlags(CZUVIGridRow::kFlagGroupByRow | 0x1);
    CZUVIGridRow* pRow = nullptr;
    ASSERT_TRUE(Load(Store([&](CArchive& ar) { ar << &row; }),
                     [&](CArchive& ar) { pRow = m_grid.CreateRowFromArchive(ar, 0); }));
    // Only the grouping bit is dropped; the unrelated bit 0x1, stored in the same word, must still
    // arrive.
    EXPECT_EQ(pRow->GetFlags(), DWORD(0x1));
    m_grid.DestroyRow(pRow);

    // Data of a workspace newer than 0x18000 carries the line count; older data reads as one line.
    class CMultiLineGrid : public CZUVIGridCtrl
    {
    public:
        // Allows rows of several lines in this grid, so the line count of 3 has a meaning both in
        // the stored row and in the one read back.
        BOOL IsSingleLineRows() const override { return FALSE; }
    } grid;
    grid.InsertColumn(0, L"C", 100);
    CZUVIGridRow* pTall = grid.CreateMultiLineRow(3);
    // The grid is never handed this object, yet the version set on it decides how rows are
    // archived. It must therefore stay alive through all the stores and loads below.
    CZUVIWorkspace workspace;
    workspace.m_nSavedVersionMajor = 2;
    workspace.m_nSavedVersionMinor = 0;
    const Bytes withLines = Store([&](CArchive& ar) { ar << pTall; });
    ASSERT_TRUE(Load(withLines, [&](CArchive& ar) { pRow = grid.CreateRowFromArchive(ar, 0); }));
    EXPECT_EQ(pRow->GetLinesNumber(), 3);
    grid.DestroyRow(pRow);
    workspace.m_nSavedVersionMajor = 1;
    workspace.m_nSavedVersionMinor = 80;
    ASSERT_LE(workspace.GetDataVersion(), 0x18000);
    // The row is stored anew while the workspace reports the old version, so writer and reader
    // agree on the layout. The bytes in withLines were written under version 2.0 and would not fit
    // here.
    ASSERT_TRUE(Load(Store([&](CArchive& ar) { ar << pTall; }),
                     [&](CArchive& ar) { pRow = grid.CreateRowFromArchive(ar, 0); }));
    EXPECT_EQ(pRow->GetLinesNumber(), 1);
    grid.DestroyRow(pRow);
    grid.DestroyRow(pTall);
}

// Each case writes one record by hand with a single thing wrong in it. The reader must answer with
// an exception and produce no item, whichever field carries the damage.
TEST_F(ArchiveGrid, DamagedItemRecordsAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
    };
    const Case cases[] = {
        {"a row where an item belongs",
         [](CArchive& ar)
         {
             // The record itself is complete and its class is one the grid can read, only not in
             // the place of an item.
             CZUVIGridRow row;
             ar << &row;
         }},
        {"a class that is not the grid's",
         [](CArchive& ar)
         {
             WriteClassRecord(ar, "CZUVIRegistry");
             ar << 0;
         }},
        {"an unknown class",
         [](CArchive& ar)
         {
             // Everything after the class name is well formed: an empty value has just its type
             // word, and the tail claims no options. Only the name can cause the refusal.
             WriteClassRecord(ar, "CNoSuchGridItem");
             ar << WORD(VT_EMPTY);
             WriteItemTail(ar, 0, 0);
         }},
        {"a reference to an object read before", [](CArchive& ar) { ar << WORD(1); }},
        {"a value of a foreign type",
         [](CArchive& ar)
         {
             // The value has its type word and a matching four-byte payload, so the rest of the
             // record lines up and only the type is unacceptable.
             WriteClassRecord(ar, "CZUVIGridItem");
             ar << WORD(VT_ERROR) << LONG(5);
             WriteItemTail(ar, 0, 0);
         }},
        {"a huge option count",
         [](CArchive& ar)
         {
             // The count is far beyond what the stream can hold. It has to be refused without
             // first reserving room for that many options.
             WriteClassRecord(ar, "CZUVIGridItem");
             ar << WORD(VT_EMPTY);
             WriteItemTail(ar, 0x7FFFFFFF, 0);
         }},
        {"a negative option-data count",
         [](CArchive& ar)
         {
             WriteClassRecord(ar, "CZUVIGridItem");
             ar << WORD(VT_EMPTY);
             WriteItemTail(ar, 0, -1);
         }},
        {"a colour item without palette columns",
         [](CArchive& ar)
         {
             // The base part is valid and the colour item's own fields are all zero or empty, so
             // the number of palette columns is zero as well.
             WriteClassRecord(ar, "CZUVIGridColorItem");
             ar << WORD(VT_I4) << LONG(-1);
             WriteItemTail(ar, 0, 0);
             ar << DWORD(0) << DWORD(0) << CString() << 0 << CString() << 0;
         }},
    };
    for (const Case& c : cases)
    {
        bool bLoaded = true;
        // A null item alone would also fit a reader that silently gave up. The second check
        // demands that the refusal came as an exception.
        EXPECT_EQ(ReadItem(Store(c.write), &bLoaded), nullptr) << c.name;
        EXPECT_FALSE(bLoaded) << c.name;
    }
}

TEST_F(ArchiveGrid, ACutOffItemRecordIsRefusedWhereverItEndsAndTheCellKeepsItsItem)
{
    CZUVIGridColorItem color;
    color.m_strAutoColor = L"Automatic";
    color.AddOption(L"option");
    // The automatic-colour text and the option put strings into both the base part and the colour
    // part, so the cuts below also fall inside strings and between counted entries.
    const Bytes full = Store([&](CArchive& ar) { ar << &color; });
    CZUVIGridRow* pRow = m_grid.CreateRow(3);
    m_grid.AddRow(pRow, FALSE);
    CZUVIGridItem* pOld = pRow->GetItem(1);
    pOld->SetValue(COleVariant(L"kept"), FALSE);
    // Tries each proper prefix, from the empty stream up to one byte short of the full record.
    for (size_t nLength = 0; nLength < full.size(); ++nLength)
    {
        const Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(nLength));
        EXPECT_FALSE(Load(cut, [&](CArchive& ar) { m_grid.ReplaceItem(ar, pRow, 1, FALSE); })) << nLength;
        // Comparing the pointer shows that the cell was not even given an equal replacement. The
        // assertion is fatal because after a replacement pOld could point to a released item in
        // the next round.
        ASSERT_EQ(pRow->GetItem(1), pOld) << nLength;
    }
    EXPECT_EQ(pOld->FormatItem(), L"kept");
    // The whole record replaces the cell.
    bool bReplaced = false;
    // The return value is kept apart from the load result, since ReplaceItem can report failure
    // without throwing. From here on pOld is no longer used, as the cell has a new item.
    ASSERT_TRUE(Load(full, [&](CArchive& ar) { bReplaced = m_grid.ReplaceItem(ar, pRow, 1, FALSE) != FALSE; }));
    EXPECT_TRUE(bReplaced);
    EXPECT_NE(dynamic_cast<CZUVIGridColorItem*>(pRow->GetItem(1)), nullptr);
}

// --- the serialize manager ---------------------------------------------------------------------------

namespace archive_test
{
// A destination that answers the question asked before cells with values are replaced.
class CReplacingGrid : public CZUVIGridCtrl
{
public:
    // Agreeing here lets a paste over filled cells go ahead, and the counter lets tests see how
    // often the question was put.
    BOOL OnQueryReplaceCells() override
    {
        ++replaceQuestions;
        return TRUE;
    }
    int replaceQuestions = 0;
};

// Copies from a source grid to a target grid through plain bytes. Serialize prepares and writes
// ranges of the source, Read loads them into the target's manager, and only a later CanPaste or
// Paste applies them. Source texts name their row and column, such as r2c, and target texts only
// their column, such as t2, so Texts shows where each pasted cell came from.
class SerializeManagerTest : public GridFixture
{
protected:
    void SetUp() override
    {
        CreateGrid(m_target, 3);
        for (int nRow = 0; nRow < 4; ++nRow)
            AddTextRow(m_target, {L"t0", L"t1", L"t2"});
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_source.InsertColumn(nColumn, L"C", 100);
        for (int nRow = 0; nRow < 4; ++nRow)
        {
            CString a, b, c;
            a.Format(L"r%da", nRow);
            b.Format(L"r%db", nRow);
            c.Format(L"r%dc", nRow);
            AddTextRow(m_source, {a, b, c});
        }
        // The source gets its manager explicitly, as it is not set up through CreateGrid like the
        // target.
        m_source.CreateSerializeManager();
        // Ranges address rows by the numbers the layout hands out, so both grids are laid out
        // before any test uses a row number.
        m_source.AdjustLayout();
        m_target.AdjustLayout();
    }

    // The serialized data of ranges of the source grid.
    Bytes Serialize(const std::vector<CZUVIGridRange>& ranges,
                    int nFormatType = CZUVIGridSerializeManager::kFormatItems)
    {
        CZUVIGridSerializeManager& manager = *m_source.GetSerializeManager();
        // The format constant is turned into the value the setter takes, 1 for rows and 2 for
        // cells; Read does the same, and both sides must use the same format.
        manager.SetClipboardFormatType(nFormatType == CZUVIGridSerializeManager::kFormatRows ? 1 : 2);
        // These checks are not fatal ones because a GoogleTest ASSERT needs a function that
        // returns void.
        EXPECT_TRUE(manager.PrepareData(ranges));
        CMemFile file;
        EXPECT_TRUE(manager.WriteToFile(file));
        manager.CleanUp();
        Bytes bytes(size_t(file.GetLength()));
        file.SeekToBegin();
        file.Read(bytes.data(), UINT(bytes.size()));
        return bytes;
    }

    // The bytes are a local copy and are gone when this returns, while tests paste afterwards. The
    // manager therefore has to hold its own copy of the range data.
    BOOL Read(Bytes bytes, int nFormatType = CZUVIGridSerializeManager::kFormatItems)
    {
        CZUVIGridSerializeManager& manager = *m_target.GetSerializeManager();
        manager.SetClipboardFormatType(nFormatType == CZUVIGridSerializeManager::kFormatRows ? 1 : 2);
        CMemFile file(bytes.data(), UINT(bytes.size()));
        return manager.ReadFromFile(file);
    }

    // Every cell text of the target, row by row.
    std::vector<CString> Texts()
    {
        std::vector<CString> texts;
        m_target.AdjustLayout();
        for (int nRow = 0; nRow < m_target.GetRowCount(); ++nRow)
        {
            CString line;
            CZUVIGridRow* pRow = m_target.GetRow(nRow);
            // Goes by column index and not by display order, so a moved column does not change the
            // text. A missing row gives an empty line, which keeps the line numbers equal to the
            // row numbers.
            for (int nColumn = 0; pRow != nullptr && nColumn < pRow->GetItemCount(); ++nColumn)
                line += pRow->GetItem(nColumn)->FormatItem() + L"|";
            texts.push_back(line);
        }
        return texts;
    }

    CReplacingGrid m_target;
    CZUVIGridCtrl m_source;
};

// The header of serialized data followed by raw range records.
Bytes Stream(int nFormatType, int nRangeCount, const std::function<void(CArchive&)>& ranges)
{
    return Store(
        [&](CArchive& ar)
        {
            // The header is four integers: format type, two zeros and the range count. The count
            // is written as given, whether or not that many range records follow.
            ar << nFormatType << 0 << 0 << nRangeCount;
            ranges(ar);
        });
}
}  // namespace archive_test

TEST_F(SerializeManagerTest, ABlockOfCellsPastesByDisplayPositionAndNotifiesTheOwner)
{
    // Source columns shown as 2, 0, 1: the block's left column is the one shown leftmost.
    m_source.GetColumnsInfo().MoveColumn(0, 2);
    // The arguments are left, top, right and bottom. With the display order 2, 0, 1 the range from
    // column 2 to column 0 is two columns wide, and with rows 1 to 2 it holds r1c, r1a, r2c and
    // r2a.
    const Bytes data = Serialize({CZUVIGridRange(2, 1, 0, 2)});
    ASSERT_TRUE(Read(data));
    EXPECT_EQ(m_target.GetSerializeManager()->GetRangeCount(), 1);
    ASSERT_TRUE(m_target.GetSerializeManager()->CanPaste(2, 0, FALSE));
    ASSERT_TRUE(m_target.GetSerializeManager()->Paste(2, 0, FALSE));
    const std::vector<CString> expected = {L"t0|t1|t2|", L"t0|t1|t2|", L"r1c|r1a|t2|", L"r2c|r2a|t2|"};
    EXPECT_EQ(Texts(), expected);
    // One notification for each of the four pasted cells, while the question below is asked once
    // for the whole paste.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 4u);
    EXPECT_EQ(m_target.replaceQuestions, 1) << "asked before cells holding values are replaced";
}

TEST_F(SerializeManagerTest, TheSelectionIsCopiedAndThePastedBlockBecomesTheSelection)
{
    // Two ranges of the source's selection: rows 0-1 of column 0, and row 3 of columns 1-2.
    m_source.SetCurSel(CZUVIGridItemPos(0, 0), CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelKeyboard, FALSE);
    // Extending stretches the current range to row 1, whereas kSelAdd in the next call starts a
    // second range and keeps the first.
    m_source.SetCurSel(CZUVIGridItemPos(1, 0), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard, FALSE);
    m_source.SetCurSel(CZUVIGridItemPos(3, 1), CZUVIGridCtrl::kSelAdd | CZUVIGridCtrl::kSelKeyboard, FALSE);
    m_source.SetCurSel(CZUVIGridItemPos(3, 2), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard, FALSE);
    ASSERT_EQ(m_source.GetSelectionCount(), 2);
    CZUVIGridSerializeManager& source = *m_source.GetSerializeManager();
    ASSERT_TRUE(source.PrepareDataFromSelection());
    CMemFile file;
    ASSERT_TRUE(source.WriteToFile(file));
    Bytes data(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(data.data(), UINT(data.size()));
    // The rows format wants whole-row selection.
    source.SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    // The selection consists of single cells here, so there are no whole rows to prepare.
    EXPECT_FALSE(source.PrepareDataFromSelection());
    source.SetClipboardFormatType(CZUVIGridSerializeManager::kFlagItems);

    ASSERT_TRUE(Read(data));
    // The ranges keep their distance from each other: the first starts at row 0, so the second
    // lands at row 3, columns 1 and 2, and row 2 between them is untouched.
    ASSERT_TRUE(m_target.GetSerializeManager()->Paste(0, 0, FALSE));
    const std::vector<CString> expected = {L"r0a|t1|t2|", L"r1a|t1|t2|", L"t0|t1|t2|", L"t0|r3b|r3c|"};
    EXPECT_EQ(Texts(), expected);
    ASSERT_EQ(m_target.GetSelectionCount(), 2);
    CZUVIGridRange first;
    CZUVIGridRange second;
    m_target.GetSelection(0, first);
    m_target.GetSelection(1, second);
    EXPECT_EQ(std::vector<int>({first.m_nLeft, first.m_nTop, first.m_nRight, first.m_nBottom}),
              std::vector<int>({0, 0, 0, 1}));
    EXPECT_EQ(std::vector<int>({second.m_nLeft, second.m_nTop, second.m_nRight, second.m_nBottom}),
              std::vector<int>({1, 3, 2, 3}));
}

TEST_F(SerializeManagerTest, ABlockThatDoesNotFitChangesNothing)
{
    // The block is three columns wide and two rows high.
    const Bytes data = Serialize({CZUVIGridRange(0, 0, 2, 1)});
    ASSERT_TRUE(Read(data));
    const std::vector<CString> before = Texts();
    // Only two columns remain right of column 1, and only one row below row 3.
    EXPECT_FALSE(m_target.GetSerializeManager()->CanPaste(0, 1, FALSE));
    // Starting at column 1 the block would need columns 1 to 3, but the target ends at column 2.
    EXPECT_FALSE(m_target.GetSerializeManager()->Paste(0, 1, FALSE));
    // Starting at row 3 the block would need rows 3 and 4, but the target has only rows 0 to 3; a
    // paste of cells does not add rows.
    EXPECT_FALSE(m_target.GetSerializeManager()->Paste(3, 0, FALSE));
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);
}

TEST_F(SerializeManagerTest, DamagedStreamsAreRefusedWhereverTheyBreak)
{
    const Bytes good = Serialize({CZUVIGridRange(0, 0, 1, 0), CZUVIGridRange(0, 2, 1, 2)});
    ASSERT_TRUE(Read(good));
    for (size_t nLength = 0; nLength < good.size(); ++nLength)
        EXPECT_FALSE(Read(Bytes(good.begin(), good.begin() + std::ptrdiff_t(nLength)))) << nLength;
    // The good data read first must not survive the failed reads, or a later paste would insert
    // ranges from an earlier stream.
    EXPECT_EQ(m_target.GetSerializeManager()->GetRangeCount(), 0);

    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const auto Range = [](int nTop, int nLeft, int nRows, int nColumns, UINT nSize)
    {
        // Captured by value because the returned writer runs after this call has ended and its
        // parameters are gone.
        return [=](CArchive& ar)
        {
            // A range record is top, left, row count, column count and data size, followed by the
            // data. At most 64 bytes are really written, so a case can claim a size near 4 GB.
            ar << nTop << nLeft << nRows << nColumns << nSize;
            for (UINT i = 0; i < nSize && i < 64; ++i)
                ar << BYTE(0);
        };
    };
    // In the overflow case 0x7FFFFFF0 plus 0x100 rows passes 0x7FFFFFFF, so a bottom row computed
    // in 32 bits would turn negative and slip under a plain upper limit.
    const Case cases[] = {
        {"the rows format", Stream(1, 1, Range(0, 0, 1, 1, 4))},
        {"no ranges", Stream(2, 0, [](CArchive&) {})},
        {"a range count beyond the data", Stream(2, 0x7FFFFFFF, Range(0, 0, 1, 1, 4))},
        {"a range of no rows", Stream(2, 1, Range(0, 0, 0, 1, 4))},
        {"a range of no columns", Stream(2, 1, Range(0, 0, 1, -3, 4))},
        {"a range past the 32-bit rows", Stream(2, 1, Range(0x7FFFFFF0, 0, 0x100, 1, 4))},
        {"empty range data", Stream(2, 1, Range(0, 0, 1, 1, 0))},
        {"range data longer than the stream", Stream(2, 1, Range(0, 0, 1, 1, 0xFFFFFFF0))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Read(c.bytes)) << c.name;
}

TEST_F(SerializeManagerTest, ADamagedLaterRangeLeavesEveryCellAsItWas)
{
    Bytes data = Serialize({CZUVIGridRange(0, 0, 0, 0), CZUVIGridRange(0, 2, 0, 2)});
    // Make the second range's item a foreign value type: its type word follows the class record.
    const char name[] = "CZUVIGridItem";
    // Searches backwards to find the last class name, which belongs to the second range. The +1
    // skips the terminating zero of the literal, as the archive does not store it.
    auto it = std::search(data.rbegin(), data.rend(), std::rbegin(name) + 1, std::rend(name));
    ASSERT_NE(it, data.rend());
    // A reverse iterator's distance to rend is the index just past the byte it refers to. The
    // match starts at the name's last letter, so this is the first byte after the name.
    const size_t nValuePos = size_t(data.rend() - it);
    // Both type codes are below 256 and the word is stored low byte first, so changing this one
    // byte changes the whole type.
    ASSERT_EQ(data[nValuePos], BYTE(VT_BSTR));
    data[nValuePos] = BYTE(VT_DISPATCH);
    // Reading still succeeds, because it checks the range records and sizes but not the items
    // inside them. The damage comes to light in CanPaste and Paste.
    ASSERT_TRUE(Read(data));
    const std::vector<CString> before = Texts();
    EXPECT_FALSE(m_target.GetSerializeManager()->CanPaste(0, 0, FALSE));
    // The first range is intact and would fit column 0. It must not be written before the second
    // one has been decoded, or the grid would be left half pasted.
    EXPECT_FALSE(m_target.GetSerializeManager()->Paste(0, 0, FALSE));
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);
}

TEST_F(SerializeManagerTest, ARowHoldingMoreItemsThanItsRangeIsWideIsRefused)
{
    // Two cells of row 0, declared as a range one column wide: the second would land in a column
    // that no check covered.
    Bytes data = Serialize({CZUVIGridRange(0, 0, 1, 0)});
    // Seven integers come before the column count: four in the header, then the range's top, left
    // and row count.
    constexpr size_t kColumnsField = 7 * sizeof(int);
    ASSERT_GT(data.size(), kColumnsField + sizeof(int));
    int nColumns = 0;
    // Copied with memcpy because the field lies in a byte buffer, where reading through an int
    // pointer would break the aliasing rules.
    memcpy(&nColumns, &data[kColumnsField], sizeof nColumns);
    ASSERT_EQ(nColumns, 2);
    nColumns = 1;
    memcpy(&data[kColumnsField], &nColumns, sizeof nColumns);
    ASSERT_TRUE(Read(data));
    const std::vector<CString> before = Texts();
    EXPECT_FALSE(m_target.GetSerializeManager()->CanPaste(0, 1, FALSE));
    EXPECT_FALSE(m_target.GetSerializeManager()->Paste(0, 1, FALSE));
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);
}

TEST_F(SerializeManagerTest, FilteredRowsAreLeftOutAndTheShownOnesPasteAsConsecutiveRows)
{
    class CFilteredRow : public CZUVIGridRow
    {
    public:
        BOOL IsFilteredOut() override { return TRUE; }
    };
    // Replace source row 1 by a row the filter hides.
    auto* pHidden = new CFilteredRow;
    pHidden->SetData(1);
    m_source.RemoveRow(1, FALSE);
    m_source.InsertRowBefore(1, pHidden, FALSE);
    m_source.AdjustLayout();
    const Bytes data = Serialize({CZUVIGridRange(0, 0, 0, 2)});
    ASSERT_TRUE(Read(data));
    // The hidden row 1 splits the requested rows 0 to 2 into two ranges, one for row 0 and one for
    // row 2.
    EXPECT_EQ(m_target.GetSerializeManager()->GetRangeCount(), 2);
    // The gap closes on paste: r0a goes to row 1 and r2a to row 2, not to row 3 as their distance
    // in the source would suggest.
    ASSERT_TRUE(m_target.GetSerializeManager()->Paste(1, 0, FALSE));
    const std::vector<CString> expected = {L"t0|t1|t2|", L"r0a|t1|t2|", L"r2a|t1|t2|", L"t0|t1|t2|"};
    EXPECT_EQ(Texts(), expected);
}

TEST_F(SerializeManagerTest, WholeRowsAreInsertedWithTheirItemsAndDamagedRowsInsertNothing)
{
    const Bytes data = Serialize({CZUVIGridRange(0, 1, 2, 2)}, CZUVIGridSerializeManager::kFormatRows);
    ASSERT_TRUE(Read(data, CZUVIGridSerializeManager::kFormatRows));
    EXPECT_TRUE(m_target.GetSerializeManager()->IsWholeRows());
    // Unlike cells, whole rows push the others down: source rows 1 and 2 go in before target row
    // 1, and the target grows from four rows to six.
    ASSERT_TRUE(m_target.GetSerializeManager()->Paste(1, 0, FALSE));
    const std::vector<CString> expected = {L"t0|t1|t2|", L"r1a|r1b|r1c|", L"r2a|r2b|r2c|",
                                           L"t0|t1|t2|", L"t0|t1|t2|",    L"t0|t1|t2|"};
    EXPECT_EQ(Texts(), expected);
    // The inserted rows are selected as whole rows.
    ASSERT_EQ(m_target.GetSelectionCount(), 1);
    CZUVIGridRange selected;
    m_target.GetSelection(0, selected);
    EXPECT_EQ(std::vector<int>({selected.m_nTop, selected.m_nBottom}), std::vector<int>({1, 2}));

    // The same rows with the last item's class record cut: nothing is inserted.
    const size_t nRowsBefore = Texts().size();
    for (size_t nCut : {size_t(1), size_t(9), size_t(40)})
    {
        Bytes damaged = data;
        // The size of the range data stands in the range record; shrink both together.
        const size_t nSizePos = 4 * sizeof(int) + 4 * sizeof(int);
        // The size field starts after eight integers, the four of the header and the range's top,
        // left, row count and column count.
        UINT nSize = 0;
        std::memcpy(&nSize, &damaged[nSizePos], sizeof nSize);
        nSize -= UINT(nCut);
        std::memcpy(&damaged[nSizePos], &nSize, sizeof nSize);
        damaged.resize(damaged.size() - nCut);
        // Size and data still agree, so reading accepts the stream. If only the data were
        // shortened, it would be refused here already and the row decoding in Paste would go
        // untested.
        ASSERT_TRUE(Read(damaged, CZUVIGridSerializeManager::kFormatRows)) << nCut;
        EXPECT_FALSE(m_target.GetSerializeManager()->Paste(0, 0, FALSE)) << nCut;
        // Even if the first row can still be decoded in full, it must not be inserted when the
        // second one is damaged.
        EXPECT_EQ(Texts().size(), nRowsBefore) << nCut;
    }
}

TEST_F(SerializeManagerTest, RowsMovedInsideOneGridLeaveTheirOldPlace)
{
    // Rows are numbered by the layout, which needs the grid's window.
    for (int nRow = 0; nRow < 4; ++nRow)
    {
        CString text;
        text.Format(L"a%d", nRow);
        m_target.GetRow(nRow)->GetItem(0)->SetValue(COleVariant(text), FALSE);
    }
    CZUVIGridSerializeManager& manager = *m_target.GetSerializeManager();
    manager.SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    ASSERT_TRUE(manager.PrepareData({CZUVIGridRange(0, 0, 2, 1)}));
    CMemFile file;
    ASSERT_TRUE(manager.WriteToFile(file));
    // Writing left the position at the end of the file. The same manager then reads its own data
    // back, as in a drag that starts and ends in one grid.
    file.SeekToBegin();
    ASSERT_TRUE(manager.ReadFromFile(file));
    const auto Rows = [this]
    {
        m_target.AdjustLayout();
        CString rows;
        for (int nRow = 0; nRow < m_target.GetRowCount(); ++nRow)
        {
            CZUVIGridRow* pRow = m_target.GetRow(nRow);
            // A row the grid cannot deliver shows up as a question mark, so a hole in the
            // numbering fails the comparison instead of crashing the test.
            rows += (pRow != nullptr ? pRow->GetItem(0)->FormatItem() : CString(L"?")) + L" ";
        }
        return rows;
    };
    // Into the block they come from: refused.
    EXPECT_FALSE(manager.CanDrop(1, 0, 0, 0, TRUE, FALSE));
    EXPECT_EQ(Rows(), L"a0 a1 a2 a3 ");
    // After the last row: moved there and selected.
    ASSERT_TRUE(manager.CanDrop(3, 0, 0, 0, TRUE, TRUE));
    ASSERT_TRUE(manager.Drop(3, 0, 0, 0, TRUE, TRUE));
    EXPECT_EQ(Rows(), L"a2 a3 a0 a1 ");
    CZUVIGridRange selected;
    ASSERT_TRUE(m_target.GetSelection(0, selected));
    // Inserted after row 3 the two rows would stand at 4 and 5; once their old places 0 and 1 are
    // removed they move up to 2 and 3. The selection has to follow that shift.
    EXPECT_EQ(std::vector<int>({selected.m_nTop, selected.m_nBottom}), std::vector<int>({2, 3}));
}
