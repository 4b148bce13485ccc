// Tear-off ids: carried in front of item texts, given to marked sub-menus once, counted per holder.
#include "uilib/bars/menus/ZUVITearOffIdPool.h"

#include <gtest/gtest.h>

namespace tear_off_id_pool_test
{
// DecodeMenuText answers the id and also cuts the prefix off the string it is handed, so the
// checks look at the result and at what is left of the text.
TEST(TearOffIdPool, IdsTravelInFrontOfTheItemText)
{
    // The literal is split because a hex escape swallows every hex digit after it: written in one
    // piece, \x0112 and \x01F would each be a single character.
    CString text = L"\x01"
                   L"12\x01"
                   L"File";
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(text), 12u);
    EXPECT_STREQ(text, L"File");
    // The third text opens a prefix but never closes it, so it counts as plain text: id 0, nothing
    // cut off.
    for (const wchar_t* unchanged : {L"File", L"",
                                     L"\x01"
                                     L"12File"})
    {
        text = unchanged;
        EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(text), 0u);
        EXPECT_STREQ(text, unchanged);
    }
    text = L"&Edit";
    CZUVITearOffIdPool::EncodeMenuText(40123, text);
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(text), 40123u);
    EXPECT_STREQ(text, L"&Edit");
}

TEST(TearOffIdPool, CountsHoldersOfEachIdInItsRange)
{
    CZUVITearOffIdPool disabled(0, 0);
    EXPECT_EQ(disabled.AllocateId(), 0u);

    CZUVITearOffIdPool pool(500, 501);
    EXPECT_EQ(pool.AllocateId(), 500u);
    EXPECT_EQ(pool.AllocateId(), 501u);
    EXPECT_EQ(pool.AllocateId(), 0u);  // full
    // Use count of 500: 1 after its allocation, 0 after the first release, and still 0 after the
    // second instead of -1.
    pool.SetInUse(500, FALSE);
    pool.SetInUse(500, FALSE);  // released more often than reserved
    EXPECT_EQ(pool.GetUseCount(500), 0);
    pool.SetInUse(499, TRUE);  // outside: ignored
    // Allocating 501 already counted one holder, so this second one makes 2.
    pool.SetInUse(501, TRUE);
    EXPECT_EQ(pool.GetUseCount(501), 2);
    EXPECT_EQ(pool.AllocateId(), 500u);
    pool.Reset();
    EXPECT_EQ(pool.GetUseCount(501), 0);
}

CString ItemText(HMENU hMenu, int nItem)
{
    wchar_t text[64] = {};
    ::GetMenuStringW(hMenu, UINT(nItem), text, 64, MF_BYPOSITION);
    return text;
}

TEST(TearOffIdPool, MarkedSubMenusGetAnIdOnce)
{
    // Destroying hMenu at the end also destroys the sub-menus attached to it.
    const HMENU hMenu = ::CreatePopupMenu();
    const HMENU hColors = ::CreatePopupMenu();
    const HMENU hShades = ::CreatePopupMenu();
    const HMENU hPlain = ::CreatePopupMenu();
    ::AppendMenuW(hShades, MF_STRING, 10, L"Dark");
    ::AppendMenuW(hColors, MF_POPUP | MF_MENUBARBREAK, UINT_PTR(hShades), L"Shades");
    ::AppendMenuW(hMenu, MF_STRING | MF_MENUBARBREAK, 11, L"Command");  // not a sub-menu
    ::AppendMenuW(hMenu, MF_POPUP | MF_MENUBARBREAK, UINT_PTR(hColors), L"Colors");
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hPlain), L"Plain");

    CZUVITearOffIdPool pool(700, 710);
    // Colors gets 700 and Shades, one level down, 701. The second call must recognise the ids
    // already in the texts, or the next free id below would not be 702.
    pool.PrepareMenu(hMenu);
    pool.PrepareMenu(hMenu);
    CString text = ItemText(hMenu, 1);
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(text), 700u);
    EXPECT_STREQ(text, L"Colors");
    EXPECT_EQ(::GetSubMenu(hMenu, 1), hColors);  // the item keeps its sub-menu
    text = ItemText(hColors, 0);
    EXPECT_EQ(CZUVITearOffIdPool::DecodeMenuText(text), 701u);
    EXPECT_STREQ(ItemText(hMenu, 0), L"Command");
    EXPECT_STREQ(ItemText(hMenu, 2), L"Plain");
    EXPECT_EQ(pool.AllocateId(), 702u);  // no second id for the menu prepared twice

    // Resetting a menu releases the ids carried by its own items: 701 sits on Shades inside
    // hColors, while 700 sits on Colors in hMenu and stays held.
    pool.Reset(hColors);
    EXPECT_EQ(pool.GetUseCount(701), 0);
    EXPECT_EQ(pool.GetUseCount(700), 1);
    pool.Reset(hMenu);
    EXPECT_EQ(pool.GetUseCount(700), 0);
    ::DestroyMenu(hMenu);
}
}  // namespace tear_off_id_pool_test
