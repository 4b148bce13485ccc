// The main list on a live window: rows from the add list, the queue feeder, results by row
// identity, deletion, starts and resumes.
#include "tests/app/AppTestSupport.h"

#include <commctrl.h>

#include <functional>
#include <set>

using apptest::CBoxAnswerer;
using apptest::MainListFixture;

namespace
{
// Pops until PopFront finds nothing, so the requests come back in queue order and the queue is
// left empty. The tests use it in place of the workers: without it a later feed would meet a queue
// that still holds the earlier requests.
std::vector<STRUCT_MAIL_VERIFY> TakeQueue()
{
    std::vector<STRUCT_MAIL_VERIFY> requests;
    STRUCT_MAIL_VERIFY request;
    while (g_RequestQueue.PopFront(request))
        requests.push_back(request);
    return requests;
}
}  // namespace

TEST_F(MainListFixture, AddsOneTrimmedLowerCaseReadOnlyRowPerAddress)
{
    // The two texts differ only in blanks, the line ending and letter case, so the second one has
    // to be recognised as a duplicate after both are normalised: one row, and one entry in the
    // address table.
    list->AddAddressRow(" \t Jo@Example.COM \r\n");
    list->AddAddressRow("jo@example.com");
    // An ASSERT, because the lines below read row 0 and must not run without it.
    ASSERT_EQ(list->Grid().GetVisibleRowCount(FALSE), 1);
    EXPECT_EQ(Text(0, 0), L"jo@example.com");
    EXPECT_EQ(Text(0, 1), L"Unchecked");
    EXPECT_EQ(Status(0), kStatusUnchecked);
    EXPECT_EQ(g_EmailTable.Size(), 1u);
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(Row(0)->GetItem(column)->IsReadOnly()) << column;
}

TEST_F(MainListFixture, StartingWithoutAddressesOnlyTellsTheUser)
{
    CBoxAnswerer answerer(IDOK);
    EXPECT_FALSE(list->StartRun());
    EXPECT_FALSE(list->IsRunning());
    EXPECT_EQ(answerer.texts, std::vector<std::wstring>{L"Please import email list at first!"});
}

TEST_F(MainListFixture, FeedsAtMost101RequestsAndQueuesEachRowOncePerRun)
{
    // 1000 rows are far more than two batches, so it is the limit that ends each feed and not the
    // end of the list.
    AddAddresses(1000);
    // StartRun feeds the first batch itself; FeedRequestQueue is called only for the second.
    ASSERT_TRUE(list->StartRun());
    std::vector<STRUCT_MAIL_VERIFY> first = TakeQueue();
    ASSERT_EQ(first.size(), 101u);
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(first[i].rowId, RowIdentity(i)) << i;
    // The queue was emptied above, so there is room for a full batch again. Feeding goes on at the
    // cursor: rows 101 to 201 are queued and the cursor stops at 202.
    list->FeedRequestQueue();
    std::vector<STRUCT_MAIL_VERIFY> second = TakeQueue();
    ASSERT_EQ(second.size(), 101u);
    EXPECT_EQ(second.front().rowId, RowIdentity(101));
    EXPECT_EQ(second.front().address, "user101@example.com");
    EXPECT_EQ(list->FeedCursor(), 202);
}

TEST_F(MainListFixture, ResultsFindTheirRowsAfterRowsAboveWereDeleted)
{
    AddAddresses(20);
    ASSERT_TRUE(list->StartRun());
    // Identities are read while the row numbers still match the addresses. After the deletion row
    // 15 no longer exists, but its identity must still lead to user15.
    const int validId = RowIdentity(3);
    const int deletedId = RowIdentity(5);
    const int laterId = RowIdentity(15);
    PostUpdate(validId, kStatusValid, "250 OK");
    // Ten rows are selected but only nine go: row 3 already has its result and is kept. That
    // leaves 20 - 9 = 11 rows, with user3 first and user10 to user19 after it.
    SelectRows(0, 9);
    {
        CBoxAnswerer answerer(IDYES);
        list->Grid().DeleteSelectedEmails();
        EXPECT_EQ(answerer.texts, std::vector<std::wstring>{L"Are you sure to delete selected emails?"});
    }
    ASSERT_EQ(list->Grid().GetVisibleRowCount(FALSE), 11);
    EXPECT_EQ(Text(0, 0), L"user3@example.com");
    EXPECT_EQ(Text(0, 1), L"Valid");
    EXPECT_EQ(Row(0)->GetItem(1)->GetTextColor(), RGB(34, 177, 76));
    // Deleting shifts the row numbers the cursor counts in, so feeding has to begin again from the
    // first row.
    EXPECT_EQ(list->FeedCursor(), 0);
    EXPECT_EQ(list->Pool().Counters().total, 11);
    EXPECT_EQ(g_EmailTable.Size(), 11u);
    // This result comes in for a row that is gone. It must change no other row, which the loop
    // below checks on all eleven.
    PostUpdate(deletedId, kStatusInvalidDomain, "gone");
    // The reply ends with a line break, and the Log text is expected without it.
    PostUpdate(laterId, kStatusInvalidAddress, "550 No such user here\r\n");
    for (int row = 0; row < 11; ++row)
    {
        // Finds the row by its address because its number changed: user15 is now row 6.
        const bool isLater = Text(row, 0) == L"user15@example.com";
        EXPECT_EQ(Text(row, 1), isLater ? L"Invalid" : row == 0 ? L"Valid" : L"Unchecked") << row;
        EXPECT_EQ(Text(row, 2), isLater ? L"550 No such user here" : row == 0 ? L"250 OK" : L"") << row;
    }
}

TEST_F(MainListFixture, DeleteTakesEveryRowOfSeveralRangesOnce)
{
    AddAddresses(10);
    constexpr DWORD kAddRows = CZUVIGridCtrl::kSelAdd | CZUVIGridCtrl::kSelKeyboard | CZUVIGridCtrl::kSelWholeRows;
    constexpr DWORD kExtendRows =
        CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard | CZUVIGridCtrl::kSelWholeRows;
    // Made out of order, overlapping, and one row alone.
    SelectRows(6, 7);
    // The first pair runs upwards from 3 to 1, the second lies inside it, and the third is a
    // single row. With rows 6 and 7 the union is 1, 2, 3, 6, 7 and 9, so four of the ten rows
    // remain.
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{{3, 1}, {2, 3}, {9, 9}})
    {
        list->Grid().SetCurSel(CZUVIGridItemPos(first, -1), kAddRows);
        list->Grid().SetCurSel(CZUVIGridItemPos(last, -1), kExtendRows);
    }
    // The overlapping ranges are still held separately, so rows 2 and 3 occur twice in the
    // selection and the deletion has to take each of them once.
    ASSERT_EQ(list->Grid().GetSelectionCount(), 4);
    {
        CBoxAnswerer answerer(IDYES);
        list->Grid().DeleteSelectedEmails();
    }
    std::vector<std::wstring> left;
    for (int row = 0; row < list->Grid().GetVisibleRowCount(FALSE); ++row)
        left.push_back(Text(row, 0));
    EXPECT_EQ(left, (std::vector<std::wstring>{L"user0@example.com", L"user4@example.com", L"user5@example.com",
                                               L"user8@example.com"}));
    EXPECT_EQ(g_EmailTable.Size(), 4u);
}

TEST_F(MainListFixture, DeleteAsksFirstAndNeedsASelection)
{
    AddAddresses(5);
    {
        // The block ends this answerer before the next one, which gives a different answer, is
        // made.
        CBoxAnswerer answerer(IDOK);
        list->Grid().DeleteSelectedEmails();
        EXPECT_EQ(answerer.texts, std::vector<std::wstring>{L"Please select one email at least!"});
    }
    SelectRows(0, 4);
    CBoxAnswerer answerer(IDNO);
    list->Grid().DeleteSelectedEmails();
    EXPECT_EQ(answerer.texts.size(), 1u);
    EXPECT_EQ(list->Grid().GetVisibleRowCount(FALSE), 5);
    EXPECT_EQ(g_EmailTable.Size(), 5u);
}

TEST_F(MainListFixture, ResumeKeepsResultsAndQueuesUnfinishedRowsAgain)
{
    AddAddresses(6);
    ASSERT_TRUE(list->StartRun());
    // Empties the queue as if workers had taken all six rows, so the requests read at the end can
    // only come from the second start.
    TakeQueue();
    PostUpdate(RowIdentity(0), kStatusValid, "");
    PostUpdate(RowIdentity(1), kStatusInvalidAddress, "");
    PostUpdate(RowIdentity(2), kStatusInvalidDomain, "");
    // Verifying is not a final status: row 3 was begun but has no verdict, so it must be queued
    // again with rows 4 and 5.
    PostUpdate(RowIdentity(3), kStatusVerifying, "Begin lookup");
    list->OnStop();
    ASSERT_TRUE(list->StartRun());
    // Both invalid codes go into one counter, so rows 0 to 2 give 1 valid and 2 invalid, and Done
    // is 3.
    const UsageCounters counters = list->Pool().Counters();
    EXPECT_EQ(counters.valid, 1);
    EXPECT_EQ(counters.invalid, 2);
    EXPECT_EQ(list->Pool().Done(), 3);
    std::set<int> queued;
    for (const STRUCT_MAIL_VERIFY& request : TakeQueue())
        queued.insert(request.rowId);
    EXPECT_EQ(queued, (std::set<int>{RowIdentity(3), RowIdentity(4), RowIdentity(5)}));
}

// The last results wait for the next tick of the list's timer; a stop (the end of a run too) shows
// them at once, before the completion dialog or an export reads the list.
TEST_F(MainListFixture, StoppingShowsTheResultsThatArrivedBeforeIt)
{
    AddAddresses(2);
    ASSERT_TRUE(list->StartRun());
    Text(1, 1);  // the grid builds the row while it still shows its old status
    // Put straight into the pool's pending updates, so that the result is still waiting when the
    // list is stopped.
    list->Pool().Updates()->Insert(RowIdentity(1), {kStatusInvalidDomain, "Connect dns server fail!"});
    EXPECT_EQ(Text(1, 1), L"Unchecked");
    list->OnStop();
    EXPECT_EQ(Text(1, 1), L"Invalid");
    EXPECT_EQ(Text(1, 2), L"Connect dns server fail!");
    // The stop takes the updates out as it shows them, leaving none for a later tick.
    EXPECT_EQ(list->Pool().Updates()->Size(), 0u);
}

// Rows still on their way from the add list count: finishing the rows shown so far ends nothing.
TEST_F(MainListFixture, ARunEndsOnlyAfterAllItsRowsWereAddedAndDone)
{
    for (int i = 0; i < 200; ++i)
        g_AddList.Push({kStatusUnchecked, g_EmailTable.Hold("late" + std::to_string(i) + "@example.com")}, true);
    // One limited drain moves 110 of the 200 addresses into the grid; 90 stay in the add list when
    // the run starts.
    list->DrainAddListLimited();
    ASSERT_EQ(list->Grid().GetVisibleRowCount(FALSE), 110);
    list->Pool().SetFinishWindow(host.GetSafeHwnd());
    ASSERT_TRUE(list->StartRun());
    MSG finished;
    // As many results as there are rows in the grid. The run must still be open, because its total
    // includes the 90 waiting rows.
    for (int i = 0; i < 110; ++i)
        list->Pool().CountResult(kStatusValid);
    EXPECT_FALSE(
        ::PeekMessageW(&finished, host.GetSafeHwnd(), kVerifyFinishedMessage, kVerifyFinishedMessage, PM_REMOVE));
    DrainAll();
    // 110 + 90 = 200 results, which is the whole run, so now the finish message must be in the
    // queue.
    for (int i = 0; i < 90; ++i)
        list->Pool().CountResult(kStatusInvalidDomain);
    EXPECT_TRUE(
        ::PeekMessageW(&finished, host.GetSafeHwnd(), kVerifyFinishedMessage, kVerifyFinishedMessage, PM_REMOVE));
}

TEST_F(MainListFixture, ReplacingTheListWithNothingKeepsTheCurrentOne)
{
    AddAddresses(3);
    EXPECT_FALSE(list->ReplaceList(CFoundAddresses()));
    EXPECT_EQ(list->Grid().GetVisibleRowCount(FALSE), 3);
    // The two spellings are one address, so the new list has a single row.
    EXPECT_TRUE(list->ReplaceList(apptest::Found({"new@example.org", "NEW@example.org"})));
    ASSERT_EQ(list->Grid().GetVisibleRowCount(FALSE), 1);
    EXPECT_EQ(Text(0, 0), L"new@example.org");
}

TEST_F(MainListFixture, CopyIsRefusedWithoutASelectionOrForMoreThan101Rows)
{
    AddAddresses(150);
    struct Case
    {
        int lastRow;  // -1: nothing selected
        BOOL agreed;
        const wchar_t* message;
    };
    // Row numbers start at 0, so a last row of 100 selects 101 rows, the most that is accepted,
    // and 101 selects 102. The case without a selection must stay first, since the later ones
    // leave rows selected.
    const Case cases[] = {
        {-1, FALSE, L"Content of the grid is too large, please make selection and repeat command."},
        {100, TRUE, nullptr},
        {101, FALSE, L"Selection is too large, please make smaller selection and repeat command."},
    };
    for (const Case& c : cases)
    {
        if (c.lastRow >= 0)
            SelectRows(0, c.lastRow);
        CBoxAnswerer answerer(IDOK);
        EXPECT_EQ(list->Grid().CanCopySelection(), c.agreed) << c.lastRow;
        EXPECT_EQ(answerer.texts, c.message ? std::vector<std::wstring>{c.message} : std::vector<std::wstring>{});
    }
}

// Deleting the last unverified rows of a run leaves nothing to wait for: the run ends there.
TEST_F(MainListFixture, DeletingTheRowsLeftEndsTheRun)
{
    AddAddresses(8);
    list->Pool().SetFinishWindow(host.GetSafeHwnd());
    ASSERT_TRUE(list->StartRun());
    for (int row = 0; row < 5; ++row)
    {
        // The update gives the row its status, which decides whether deletion keeps it;
        // CountResult raises the pool's count, which decides when the run ends. The test needs
        // both.
        PostUpdate(RowIdentity(row), kStatusValid, "");
        list->Pool().CountResult(kStatusValid);
    }
    // All eight rows are selected, but the five with results stay. The total drops from 8 to 5,
    // which equals the results already counted, so the deletion itself has to post the finish
    // message.
    SelectRows(0, 7);
    {
        CBoxAnswerer answerer(IDYES);
        list->Grid().DeleteSelectedEmails();
    }
    EXPECT_EQ(list->Grid().GetVisibleRowCount(FALSE), 5);
    MSG finished;
    EXPECT_TRUE(
        ::PeekMessageW(&finished, host.GetSafeHwnd(), kVerifyFinishedMessage, kVerifyFinishedMessage, PM_REMOVE));
}

namespace
{
// The colour an image list image leaves at a point when drawn over magenta, which its mask lets
// through.
COLORREF ImagePixel(CImageList& images, int image, POINT point)
{
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with that would lose the colours.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16, 15);
    ::ReleaseDC(nullptr, screen);
    // The former bitmap is kept so that it can be selected back, as a bitmap cannot be deleted
    // while a DC holds it.
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    const HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
    const RECT all{0, 0, 16, 15};
    ::FillRect(dc, &all, magenta);
    ::DeleteObject(magenta);
    ImageList_Draw(images.GetSafeHandle(), image, dc, 0, 0, ILD_TRANSPARENT);
    const COLORREF pixel = ::GetPixel(dc, point.x, point.y);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixel;
}
}  // namespace

// Each status code has its picture: grey unchecked, green valid, red for both invalid codes,
// blue verifying; the white around them is masked out.
TEST_F(MainListFixture, StatusImagesFollowTheStatusCodes)
{
    CImageList* images = list->Grid().GetImageList();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 5);
    // The tests accept a range of shades instead of one exact colour. RGB(34, 177, 76), for
    // example, counts as green: 177 > 140, 34 < 80 and 76 < 120.
    const auto isGreen = [](COLORREF c) { return GetGValue(c) > 140 && GetRValue(c) < 80 && GetBValue(c) < 120; };
    const auto isRed = [](COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; };
    const auto isBlue = [](COLORREF c) { return GetBValue(c) > 160 && GetRValue(c) < 80; };
    const auto isGrey = [](COLORREF c)
    { return std::abs(GetRValue(c) - GetBValue(c)) < 40 && GetRValue(c) > 100 && GetGValue(c) > 100; };
    struct Case
    {
        int status;
        std::function<bool(COLORREF)> looks;
    };
    // The status code is also the image's index in the list, so changing the codes or the order of
    // the pictures breaks the match.
    const Case cases[] = {{kStatusUnchecked, isGrey},
                          {kStatusValid, isGreen},
                          {kStatusInvalidAddress, isRed},
                          {kStatusInvalidDomain, isRed},
                          {kStatusVerifying, isBlue}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        // Just inside the left edge of the disc, clear of the mark drawn on it.
        const COLORREF body = ImagePixel(*images, c.status, {3, 7});
        EXPECT_TRUE(c.looks(body)) << std::hex << body;
        // The corner lies outside the disc, so the magenta background must show through unchanged.
        EXPECT_EQ(ImagePixel(*images, c.status, {0, 0}), RGB(255, 0, 255));
    }
}
