// The customization editors under real input: the editable list's New, Delete and move keys, and
// the image editor's pencil painting into the caller's bitmap.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVIEditListBox.h"
#include "uilib/bars/customize/ZUVIImageEditDlg.h"

namespace customize_editors_test
{
using namespace editstest;

// A list whose Delete is refused, to show the hook decides.
class CKeepingList : public CZUVIEditListBox
{
public:
    BOOL OnBeforeRemoveItem(int) override { return !bKeep; }
    void OnAfterMoveItemUp(int iItem) override { movedUpTo = iItem; }
    BOOL bKeep = FALSE;
    int movedUpTo = -1;
};

std::vector<std::wstring> Items(CZUVIEditListBase& list)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < list.GetCount(); i++)
        items.emplace_back(LPCWSTR(list.GetItemText(i)));
    return items;
}

TEST(CustomizeEditors, EditListAddsDeletesAndMovesItemsFromTheKeyboard)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Edit list", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(60, 60, 360, 320), nullptr, 0));
    CKeepingList list;
    ASSERT_TRUE(list.Create(L"Items", WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 220), &host, 100));
    ASSERT_TRUE(list.SetStandardButtons());
    EXPECT_EQ(list.GetButtonCount(), 4);
    BringToFront(host.GetSafeHwnd());
    ::SetFocus(list.GetListHwnd());

    // Insert opens the editor on a new item; its text becomes the item.
    for (const wchar_t* text : {L"Alpha", L"Beta"})
    {
        Key(VK_INSERT);
        Type(text);
        Key(VK_RETURN);
    }
    EXPECT_EQ(Items(list), (std::vector<std::wstring>{L"Alpha", L"Beta"}));

    // A new item left empty goes again.
    Key(VK_INSERT);
    Key(VK_RETURN);
    EXPECT_EQ(Items(list), (std::vector<std::wstring>{L"Alpha", L"Beta"}));

    list.SelectItem(1);
    AltKey(VK_UP);
    EXPECT_EQ(Items(list), (std::vector<std::wstring>{L"Beta", L"Alpha"}));
    EXPECT_EQ(list.movedUpTo, 0);
    AltKey(VK_UP);  // the first item goes no higher
    EXPECT_EQ(Items(list), (std::vector<std::wstring>{L"Beta", L"Alpha"}));

    list.bKeep = TRUE;
    Key(VK_DELETE);
    EXPECT_EQ(list.GetCount(), 2);
    list.bKeep = FALSE;
    list.SelectItem(1);
    Key(VK_DELETE);
    EXPECT_EQ(Items(list), std::vector<std::wstring>{L"Beta"});
    EXPECT_EQ(list.GetSelItem(), 0);  // the new last item is selected
    host.DestroyWindow();
}

TEST(CustomizeEditors, ImageEditorPencilPaintsThePixelUnderTheClick)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Editor host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(60, 60, 200, 200), nullptr, 0));
    CClientDC dcScreen(&host);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(dcScreen.GetSafeHdc(), 16, 15);
    ASSERT_NE(hBitmap, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    dc.FillSolidRect(0, 0, 16, 15, RGB(255, 0, 0));
    ::SelectObject(dc.GetSafeHdc(), hOld);

    CZUVIImageEditDlg dlg(hBitmap, &host);
    ASSERT_TRUE(dlg.Create(IDD_ZUVI_IMAGE_EDITOR, &host));
    dlg.ShowWindow(SW_SHOW);
    BringToFront(dlg.GetSafeHwnd());
    CImagePaintArea& area = dlg.GetPaintArea();
    const CSize cell = area.GetCellSize();
    ASSERT_GT(cell.cx, 1);

    // Pixel (3, 2): one cell in from the frame, in the cell's middle.
    CPoint point(1 + 3 * cell.cx + cell.cx / 2, 1 + 2 * cell.cy + cell.cy / 2);
    area.ClientToScreen(&point);
    ClickAt(point);

    hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    EXPECT_EQ(dc.GetPixel(3, 2) & 0xFFFFFF, ::GetSysColor(COLOR_BTNTEXT) & 0xFFFFFF);  // black stands for it
    EXPECT_EQ(dc.GetPixel(4, 2) & 0xFFFFFF, RGB(255, 0, 0));
    ::SelectObject(dc.GetSafeHdc(), hOld);

    // A click in the margin beyond the last whole cell paints nothing.
    CRect rectClient;
    area.GetClientRect(rectClient);
    const CRect rectGrid = area.GetGridRect();
    if (rectClient.right - rectGrid.right > 2)
    {
        CPoint margin(rectClient.right - 1, rectGrid.top + cell.cy / 2);
        area.ClientToScreen(&margin);
        ClickAt(margin);
        hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        EXPECT_EQ(dc.GetPixel(15, 0) & 0xFFFFFF, RGB(255, 0, 0));
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    dlg.DestroyWindow();
    ::DeleteObject(hBitmap);
    host.DestroyWindow();
}
}  // namespace customize_editors_test
