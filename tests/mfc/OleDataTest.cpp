// OLE data transfer: a data source read through its IDataObject, through the clipboard and through
// a registered drop target.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <new>

#include "platform/mfc/Mfc.h"

namespace
{
// Copies the text with its terminator into a movable block: two letters take (2 + 1) * 2 = 6
// bytes. The block is the caller's to free or hand on.
HGLOBAL GlobalText(const wchar_t* text)
{
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(::GlobalLock(hGlobal), text, bytes);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

// Takes the text out and frees the block, so it must be given a handle the caller owns, and only
// once.
CString TextOf(HGLOBAL hGlobal)
{
    CString text(static_cast<const wchar_t*>(::GlobalLock(hGlobal)));
    ::GlobalUnlock(hGlobal);
    ::GlobalFree(hGlobal);
    return text;
}

// Counts how often it is asked to render and reports its own deletion through a flag, which lets a
// test see when the last reference goes. The flag must outlive the source.
class CCountingSource : public COleDataSource
{
public:
    explicit CCountingSource(bool* pDeleted = nullptr) : m_pDeleted(pDeleted) {}
    ~CCountingSource() override
    {
        if (m_pDeleted != nullptr)
            *m_pDeleted = true;
    }
    // Makes a new block at each call and leaves it to whoever asked; FALSE means the format cannot
    // be supplied.
    BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal) override
    {
        ++m_renders;
        if (lpFormatEtc->cfFormat != CF_UNICODETEXT)
            return FALSE;
        *phGlobal = GlobalText(L"rendered late");
        return TRUE;
    }
    int m_renders = 0;

private:
    bool* m_pDeleted;
};

class OleDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }
};

TEST_F(OleDataTest, CachedAndDelayedDataAreReadThroughTheDataObject)
{
    auto* pSource = new CCountingSource;
    pSource->CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE, 4));
    pSource->CacheGlobalData(CF_TEXT,
                             []
                             {
                                 HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, 6);
                                 std::memcpy(::GlobalLock(h), "ascii", 6);
                                 ::GlobalUnlock(h);
                                 return h;
                             }());  // offered again: replaces the first
    // Only the format is promised here; OnRenderGlobalData makes the data when somebody reads it.
    pSource->DelayRenderData(CF_UNICODETEXT);

    COleDataObject data;
    // GetInterface adds no reference, and FALSE tells the data object not to release one. The
    // source's first reference therefore stays with the test until ExternalRelease.
    data.Attach(static_cast<LPDATAOBJECT>(pSource->GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_TRUE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    EXPECT_EQ(pSource->m_renders, 0) << "delayed data is not made for a query";

    HGLOBAL ascii = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(ascii, nullptr);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(ascii)), "ascii");
    ::GlobalUnlock(ascii);
    ::GlobalFree(ascii);  // the reader's own copy
    EXPECT_EQ(TextOf(data.GetGlobalData(CF_UNICODETEXT)), CString(_T("rendered late")));
    EXPECT_EQ(pSource->m_renders, 1);

    data.BeginEnumFormats();
    FORMATETC format;
    int formats = 0;
    while (data.GetNextFormat(&format))
        ++formats;
    // CF_TEXT was offered twice but counts once, beside the delayed CF_UNICODETEXT.
    EXPECT_EQ(formats, 2);
    data.Release();
    pSource->ExternalRelease();
}

TEST_F(OleDataTest, ClipboardOwnsTheSourceUntilReplaced)
{
    bool deleted = false;
    auto* pSource = new CCountingSource(&deleted);
    pSource->CacheGlobalData(CF_UNICODETEXT, GlobalText(L"on the clipboard"));
    // The test's reference passes to the clipboard here, so the test must not release the source
    // itself.
    pSource->SetClipboard();
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), pSource);

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_EQ(TextOf(data.GetGlobalData(CF_UNICODETEXT)), CString(_T("on the clipboard")));
    // The reader lets go first, so that the clipboard holds the only reference left when it is
    // emptied below.
    data.Release();
    EXPECT_FALSE(deleted);

    ::OleSetClipboard(nullptr);
    EXPECT_TRUE(deleted) << "the clipboard's reference was the last";
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), nullptr);
}

// Accepts Unicode text only, and keeps the dropped text and the point so that a test can look at
// them after the drop.
class CTextDropTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint) override
    {
        return pDataObject->IsDataAvailable(CF_UNICODETEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        return OnDragOver(pWnd, pDataObject, dwKeyState, point);
    }
    BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT, CPoint point) override
    {
        // GetGlobalData gives the target a copy of its own, which TextOf frees.
        m_dropped = TextOf(pDataObject->GetGlobalData(CF_UNICODETEXT));
        m_point = point;
        return TRUE;
    }
    CString m_dropped;
    CPoint m_point;
};

TEST_F(OleDataTest, DropTargetTakesTextAndRefusesOtherData)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("target"), WS_POPUP, 100, 100, 200, 100, nullptr, nullptr));
    CTextDropTarget target;
    ASSERT_TRUE(target.Register(&wnd));
    EXPECT_FALSE(target.Register(&wnd)) << "registered once";
    auto* pDropTarget = static_cast<IDropTarget*>(target.GetInterface(&IID_IDropTarget));

    COleDataSource bitmapOnly;
    // The promise of a bitmap is enough, since the target asks only which formats are there and
    // refuses before reading.
    bitmapOnly.DelayRenderData(CF_BITMAP);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    auto* pBitmapData = static_cast<LPDATAOBJECT>(bitmapOnly.GetInterface(&IID_IDataObject));
    EXPECT_EQ(pDropTarget->DragEnter(pBitmapData, 0, POINTL{110, 120}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    // Leaving ends the first drag and makes the target drop its hold on the bitmap source before
    // the next drag begins.
    EXPECT_EQ(pDropTarget->DragLeave(), S_OK);

    COleDataSource text;
    text.CacheGlobalData(CF_UNICODETEXT, GlobalText(L"dropped text"));
    auto* pTextData = static_cast<LPDATAOBJECT>(text.GetInterface(&IID_IDataObject));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(pDropTarget->DragEnter(pTextData, 0, POINTL{110, 120}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(pDropTarget->Drop(pTextData, 0, POINTL{110, 120}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(target.m_dropped, CString(_T("dropped text")));
    // The drag interface works in screen coordinates. The popup has no border and stands at (100,
    // 100), so the screen point (110, 120) becomes (10, 20) in the window.
    CPoint expected(110, 120);
    wnd.ScreenToClient(&expected);
    EXPECT_EQ(target.m_point, expected) << "client coordinates";
    target.Revoke();
    wnd.DestroyWindow();
}

// Throws at either end of a drag, by drop or by leave, while entering and moving still work as in
// its base class. m_raise must be set before the drag ends, as it starts out null.
class CThrowingDropTarget : public CTextDropTarget
{
public:
    BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) override
    {
        m_raise();
        return TRUE;
    }
    void OnDragLeave(CWnd*) override { m_raise(); }
    void (*m_raise)() = nullptr;
};

// Whatever the window throws at the end of a drag, the target lets go of the data (a source on
// the stack, as a drag within one program may use, is gone by the next drag) and a failed drop
// reports that it took nothing.
TEST_F(OleDataTest, ADropOrLeaveThatThrowsLetsGoOfTheDataAndADropTakesNothing)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("target"), WS_POPUP, 100, 100, 200, 100, nullptr, nullptr));
    CThrowingDropTarget target;
    ASSERT_TRUE(target.Register(&wnd));
    auto* pDropTarget = static_cast<IDropTarget*>(target.GetInterface(&IID_IDropTarget));
    // The library throws pointers to its own exception class, while bad_alloc is thrown by value;
    // the target has to catch both kinds.
    const struct
    {
        const char* name;
        bool bDrop;
        void (*raise)();
    } cases[] = {{"drop, library exception", true, [] { AfxThrowMemoryException(); }},
                 {"drop, other exception", true, [] { throw std::bad_alloc(); }},
                 {"leave, other exception", false, [] { throw std::bad_alloc(); }}};
    // each source's own flag: one the target kept is let go of at the next case's drag
    bool deleted[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        target.m_raise = c.raise;
        // The source starts with one reference, the test's own, and the target holds another
        // during the drag.
        auto* pSource = new CCountingSource(&deleted[i]);
        pSource->CacheGlobalData(CF_UNICODETEXT, GlobalText(L"dropped text"));
        auto* pData = static_cast<LPDATAOBJECT>(pSource->GetInterface(&IID_IDataObject));
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        ASSERT_EQ(pDropTarget->DragEnter(pData, 0, POINTL{110, 120}, &effect), S_OK);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // The exception must not leave the interface call; it comes back as a failure code
        // instead.
        EXPECT_TRUE(
            FAILED(c.bDrop ? pDropTarget->Drop(pData, 0, POINTL{110, 120}, &effect) : pDropTarget->DragLeave()));
        if (c.bDrop)
        {
            // The effect went in as COPY | MOVE, so NONE shows that the failed drop reset it. A
            // source told MOVE might otherwise delete its data.
            EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        }
        // With the test's reference gone, the source is deleted at once unless the target kept its
        // own, and that is what the flag shows.
        pData->Release();  // the source's own reference
        EXPECT_TRUE(deleted[i]) << "the target still holds the data";
    }
    target.Revoke();
    wnd.DestroyWindow();
}
}  // namespace
