// The Gantt item model: items and a whole chart through archives, the removal protocol with its
// notices to the owner window, and streams from outside refused with the storage unchanged.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/model/ZUVIGanttItem.h"
#include "uilib/planner/model/ZUVIGanttItemStorageBase.h"

#include <algorithm>

namespace gantt_test
{
using namespace plannertest;

// A storage over a plain array, as a chart would derive one.
class ArrayStorage : public CZUVIGanttItemStorageBase
{
public:
    // The storage owns what both arrays point to, so an item passed to AddItem must come from new
    // and must not be deleted elsewhere while it is still in the array.
    ~ArrayStorage() override
    {
        for (CZUVIGanttItem* pItem : m_items)
            delete pItem;
        for (CZUVIGanttConnection* pConnection : m_connections)
            delete pConnection;
    }
    POSITION GetFirstItemPosition() const override { return m_items.empty() ? nullptr : ToPosition(0); }
    CZUVIGanttItem* GetNextItem(POSITION& pos) const override
    {
        // Undoes the offset of ToPosition, so pos must not be null on entry. With three items,
        // position 3 gives index 2: the third item is returned and pos becomes null, which ends
        // the walk.
        const size_t i = size_t(reinterpret_cast<UINT_PTR>(pos)) - 1;
        pos = i + 1 < m_items.size() ? ToPosition(i + 1) : nullptr;
        return m_items[i];
    }
    int GetItemIndex(const CZUVIGanttItem* pItem) const override
    {
        // Compares pointers, not contents, so two items with equal text stay distinct.
        const auto found = std::find(m_items.begin(), m_items.end(), pItem);
        return found == m_items.end() ? -1 : int(found - m_items.begin());
    }
    CZUVIGanttItem* GetItem(int nIndex) const override
    {
        // The index is tested for being negative before it is cast, since a negative int would
        // turn into a huge size_t.
        return nIndex >= 0 && nIndex < int(m_items.size()) ? m_items[size_t(nIndex)] : nullptr;
    }
    int GetItemCount() const override { return int(m_items.size()); }
    void GetConnections(CArray<CZUVIGanttConnection*, CZUVIGanttConnection*>& ar) const override
    {
        // The caller's array is emptied first, so it ends up with this storage's connections
        // alone. The pointers in it still belong to the storage.
        ar.RemoveAll();
        for (CZUVIGanttConnection* pConnection : m_connections)
            ar.Add(pConnection);
    }
    CZUVIGanttConnection* AddConnection(CZUVIGanttItem* pFrom, CZUVIGanttItem* pTo, int nType) override
    {
        // Connections are kept just as given, even one from an item to itself; the read-back test
        // needs this to get such a connection into its source chart.
        m_connections.push_back(new CZUVIGanttConnection{pFrom, pTo, nType});
        return m_connections.back();
    }
    // Deletes the connections that have the item at either end and returns how many went. The item
    // itself stays in the array.
    int DetachItem(CZUVIGanttItem* pItem) override
    {
        int nRemoved = 0;
        for (auto it = m_connections.begin(); it != m_connections.end();)
            if ((*it)->m_pSourceItem == pItem || (*it)->m_pDestItem == pItem)
            {
                delete *it;
                // erase returns the element after the removed one, so the loop steps forward only
                // in the other branch; stepping here too would skip a neighbour.
                it = m_connections.erase(it);
                ++nRemoved;
            }
            else
                ++it;
        return nRemoved;
    }
    void AddItem(CZUVIGanttItem* pItem) override { m_items.push_back(pItem); }
    // Takes the pointer out of the array without deleting the item, which the caller then has to
    // do. The item must be present, because GetItemIndex returns -1 for a stranger and that is no
    // valid offset.
    void DoRemoveItem(CZUVIGanttItem* pItem) override { m_items.erase(m_items.begin() + GetItemIndex(pItem)); }
    void DoRemoveAt(int nIndex) override { m_items.erase(m_items.begin() + nIndex); }

    size_t ConnectionCount() const { return m_connections.size(); }

private:
    // A position is the index plus one, because index 0 would otherwise be a null POSITION, which
    // stands for the end of the walk.
    static POSITION ToPosition(size_t i) { return reinterpret_cast<POSITION>(UINT_PTR(i + 1)); }

    std::vector<CZUVIGanttItem*> m_items;
    std::vector<CZUVIGanttConnection*> m_connections;
};

// A message-only window that writes down the storage's notices and what it could read then.
class Listener
{
public:
    struct Notice
    {
        // A copy, since the message carries only a pointer to the sender's structure. Its pItem
        // may point to a deleted item once the notice has been handled, so tests read strItemText
        // instead.
        ZUVI_GANTT_STORAGE_UPDATE_INFO info;
        CString strItemText;  // of the notice's item, read while the notice is handled
    };

    Listener()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &Listener::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"PlannerTestGanttListener";
        ::RegisterClassW(&wc);
        // The window gets its first messages during this call, before the user data is set. Proc
        // therefore finds a null pointer for them and passes them on to DefWindowProcW.
        const HWND hWnd =
            ::CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // Attach only ties the handle to a CWnd, which SetOwner can take; the window procedure
        // stays Proc.
        m_wnd.Attach(hWnd);
    }
    // Detach comes first so that the CWnd no longer holds the handle when its own destructor runs.
    ~Listener() { ::DestroyWindow(m_wnd.Detach()); }
    CWnd* Window() { return &m_wnd; }

    std::vector<Notice> m_notices;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        auto* pThis = reinterpret_cast<Listener*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pThis != nullptr && nMsg == RUVO_NM_GANTT_STORAGECHANGED)
        {
            const auto& info = *reinterpret_cast<const ZUVI_GANTT_STORAGE_UPDATE_INFO*>(lParam);
            pThis->m_notices.push_back({info, info.pItem != nullptr ? info.pItem->GetText1() : CString()});
            return 0;
        }
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    }

    CWnd m_wnd;
};

// The item comes from new and has no owner until it is handed to a storage.
CZUVIGanttItem* Item(LPCTSTR lpszText, DWORD_PTR dwData = 0)
{
    auto* pItem = new CZUVIGanttItem;
    pItem->SetText1(lpszText);
    pItem->SetData(dwData);
    return pItem;
}

TEST(GanttItem, ANewItemSpansADayAndAnItemKeepsItsFieldsButNotItsState)
{
    const COleDateTime before = COleDateTime::GetCurrentTime();
    CZUVIGanttItem item;
    EXPECT_TRUE(item.GetStart() >= before - COleDateTimeSpan(0, 0, 0, 1));
    EXPECT_DOUBLE_EQ(1.0, (item.GetFinish() - item.GetStart()).GetTotalDays());
    EXPECT_EQ(CZUVIGanttItem::kNoColor, item.GetColor1());
    EXPECT_EQ(CZUVIGanttItem::kNoColor, item.GetColor2());

    item.SetText1(_T("Design"));
    item.SetText2(_T("phase 1"));
    item.SetValue(0.75);
    item.SetColor2(RGB(9, 8, 7));
    // A value other than zero, so that the zero read back at the end shows the state was left out
    // of the archive.
    item.SetState(5);
    for (int i = 1; i <= 6; ++i)
        item.SetAttribute(i, 10 * i);
    // a pointer-sized value keeps its upper bits
    item.SetData(DWORD_PTR(0x12345678) << (sizeof(DWORD_PTR) > 4 ? 20 : 0));
    std::unique_ptr<CZUVIGanttItem> pRead;
    ASSERT_TRUE(ReadsBack(Store([&](CArchive& ar) { ar.WriteObject(&item); }), &pRead));
    EXPECT_EQ(CString(_T("phase 1")), pRead->GetText2());
    EXPECT_EQ(item.GetStart(), pRead->GetStart());
    EXPECT_DOUBLE_EQ(0.75, pRead->GetValue());
    EXPECT_EQ(RGB(9, 8, 7), pRead->GetColor2());
    EXPECT_EQ(60, pRead->GetAttribute(6));
    EXPECT_EQ(item.GetData(), pRead->GetData());
    EXPECT_EQ(0, pRead->GetState());
}

TEST(GanttStorage, AChartReadsBackWithoutItsSelfConnectionsAndTellsItsOwner)
{
    ArrayStorage source;
    source.AddItem(Item(_T("a"), 1));
    source.AddItem(Item(_T("b"), 2));
    source.AddItem(Item(_T("c"), 3));
    source.AddConnection(source.GetItem(0), source.GetItem(2), 1);
    source.AddConnection(source.GetItem(1), source.GetItem(1), 2);
    const Bytes bytes = Store([&](CArchive& ar) { source.Serialize(ar); });

    Listener listener;
    ArrayStorage target;
    // The owner is set before loading so that the notice of the load reaches the listener.
    target.SetOwner(listener.Window());
    ASSERT_TRUE(Load(bytes, [&](CArchive& ar) { target.Serialize(ar); }));
    ASSERT_EQ(3, target.GetItemCount());
    EXPECT_EQ(&target, target.GetItem(1)->GetStorage());
    EXPECT_EQ(1u, target.ConnectionCount());
    EXPECT_EQ(target.GetItem(2), target.FindItemByData(3));
    EXPECT_EQ(nullptr, target.FindItemByData(4));
    // Three items and a connection arrive with a single notice, whose last index is 2, the count
    // less one.
    ASSERT_EQ(1u, listener.m_notices.size());
    EXPECT_EQ(GANTT_STORAGE_CHANGED, listener.m_notices[0].info.nAction);
    EXPECT_EQ(2, listener.m_notices[0].info.nLastIndex);
    EXPECT_EQ(DWORD(-1), listener.m_notices[0].info.dwFlags);

    // an empty chart is two zero counts and tells nobody anything
    ArrayStorage empty;
    const Bytes emptyBytes = Store([&](CArchive& ar) { empty.Serialize(ar); });
    EXPECT_EQ(8u, emptyBytes.size());
    empty.SetOwner(listener.Window());
    listener.m_notices.clear();
    ASSERT_TRUE(Load(emptyBytes, [&](CArchive& ar) { empty.Serialize(ar); }));
    EXPECT_TRUE(listener.m_notices.empty());
}

TEST(GanttStorage, RemovingTellsBeforeAndAfterWhileTheItemsCanStillBeRead)
{
    // Declared before the storage, so the owner window outlives it.
    Listener listener;
    ArrayStorage storage;
    storage.SetOwner(listener.Window());
    for (LPCTSTR text : {_T("a"), _T("b"), _T("c"), _T("d")})
        storage.AddItem(Item(text));
    // Runs from the last item to the first, so removing "d" takes the connection away although "a"
    // stays.
    storage.AddConnection(storage.GetItem(3), storage.GetItem(0), 0);

    // Both ends are included: 1 to 3 removes "b", "c" and "d" and leaves one item.
    storage.RemoveItems(1, 3);
    ASSERT_EQ(3u, listener.m_notices.size());
    EXPECT_EQ(GANTT_STORAGE_REMOVING, listener.m_notices[0].info.nAction);
    EXPECT_EQ(GANTT_STORAGE_REMOVED, listener.m_notices[1].info.nAction);
    EXPECT_EQ(1, listener.m_notices[1].info.nFirstIndex);
    EXPECT_EQ(3, listener.m_notices[1].info.nLastIndex);
    EXPECT_EQ(GANTT_STORAGE_CHANGED, listener.m_notices[2].info.nAction) << "a connection went with the items";
    EXPECT_EQ(1, storage.GetItemCount());

    listener.m_notices.clear();
    // AddItem of this storage only stores the pointer, so the item is told its storage here before
    // Update has to send a notice through it.
    storage.GetItem(0)->SetStorage(&storage);
    storage.GetItem(0)->Update();
    storage.RemoveAll();
    // One notice comes from Update and two from RemoveAll. No change notice follows this time, as
    // the only connection went with the earlier removal.
    ASSERT_EQ(3u, listener.m_notices.size());
    EXPECT_EQ(GANTT_STORAGE_CHANGED, listener.m_notices[0].info.nAction);
    EXPECT_EQ(CString(_T("a")), listener.m_notices[2].strItemText) << "the item is deleted after the notice";
    EXPECT_EQ(GANTT_STORAGE_REMOVED, listener.m_notices[2].info.nAction);
    EXPECT_EQ(0, storage.GetItemCount());
}

TEST(GanttStorage, HostileChartsAreRefusedAndLeaveTheStorageAsItWas)
{
    // two item records of which the second refers back to the first item
    const Bytes shared = Store(
        [](CArchive& ar)
        {
            ar << 2;
            CZUVIGanttItem item;
            ar.WriteObject(&item);
            // An archive writes an object it already holds as a mere reference, so a reader would
            // get the same pointer twice and a storage owning both entries would delete it twice.
            ar.WriteObject(&item);
            ar << 0;
        });
    ArrayStorage source;
    source.AddItem(Item(_T("x")));
    source.AddItem(Item(_T("y")));
    const Bytes good = Store([&](CArchive& ar) { source.Serialize(ar); });
    // Besides the shared item, the good stream is cut by its last byte, when both items have
    // already been read, and down to its first 20 bytes.
    const Bytes cases[] = {shared, Bytes(good.begin(), good.end() - 1), Bytes(good.begin(), good.begin() + 20)};
    for (const Bytes& bytes : cases)
    {
        ArrayStorage target;
        target.AddItem(Item(_T("kept")));
        // Starts as true, so the check below passes only if Load itself reported the refusal.
        bool bRead = true;
        WithWatchdog([&] { bRead = Load(bytes, [&](CArchive& ar) { target.Serialize(ar); }); });
        EXPECT_FALSE(bRead);
        ASSERT_EQ(1, target.GetItemCount());
        EXPECT_EQ(CString(_T("kept")), target.GetItem(0)->GetText1());
    }
}
}  // namespace gantt_test
