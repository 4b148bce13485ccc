// Visual objects that host real windows: the window follows the object and the scroll offset,
// a single-line edit is only as tall as its text, edit mode shows a picture in its place, colour
// themes follow the container, an export shows the live window, and a hosted window object ends
// once, whether its class deletes itself with its window or not.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

namespace
{
// Hosted window objects that count how many were made and how many ended; they delete themselves
// with their windows.
struct HostedCount
{
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

class CSelfDeletingEdit : public CZUVIEdit
{
    DECLARE_DYNCREATE(CSelfDeletingEdit)
public:
    CSelfDeletingEdit() { ++HostedCount::nMade; }
    ~CSelfDeletingEdit() override { ++HostedCount::nEnded; }

protected:
    void PostNcDestroy() override
    {
        CZUVIEdit::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfDeletingEdit, CZUVIEdit)

class CSelfDeletingGrid : public CZUVIGridCtrl
{
    DECLARE_DYNCREATE(CSelfDeletingGrid)
public:
    CSelfDeletingGrid() { ++HostedCount::nMade; }
    ~CSelfDeletingGrid() override { ++HostedCount::nEnded; }

protected:
    void PostNcDestroy() override
    {
        CZUVIGridCtrl::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfDeletingGrid, CZUVIGridCtrl)

// A self-deleting edit whose memory is watched, so that a touch after its end shows (a
// FreedMemoryWatch must be alive).
class CWatchedSelfDeletingEdit : public CSelfDeletingEdit
{
    DECLARE_DYNCREATE(CWatchedSelfDeletingEdit)
public:
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};
IMPLEMENT_DYNCREATE(CWatchedSelfDeletingEdit, CSelfDeletingEdit)

// A visual object that holds a container of its own, whose objects the same window owns.
class CNestedContainerObject : public CZUVIBaseVisualObject
{
public:
    CNestedContainerObject(CZUVIVisualContainer& outer, CWnd* pOwner)
        : CZUVIBaseVisualObject(&outer), m_pInner(new CZUVIVisualContainer(pOwner))
    {
    }
    ~CNestedContainerObject() override { m_pInner->ExternalRelease(); }

    CZUVIVisualContainer& Inner() { return *m_pInner; }
    void OnDraw(CZUVIGraphicsManager*, const CZUVIRect&, DWORD) override {}
    void OnBeforeDestroy() override { m_pInner->OnBeforeDestroy(); }

private:
    CZUVIVisualContainer* m_pInner;
};
}  // namespace

class WndHostObjectTest : public visualtest::ContainerFixture
{
protected:
    CRect ChildRect(CWnd& child)
    {
        CRect rect;
        child.GetWindowRect(&rect);
        m_ctrl.ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(WndHostObjectTest, EditFollowsTheObjectAndIsAsTallAsItsText)
{
    CreateCtrl();
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetName(L"Address");
    host->SetText(L"ann@example.com");
    host->SetRect(CZUVIRect(20., 30., 220., 130.));
    CZUVIEdit* pEdit = host->GetEdit();
    ASSERT_NE(pEdit, nullptr);
    editstest::PumpFor(30);
    const CRect rect = ChildRect(*pEdit);
    EXPECT_EQ(rect.TopLeft(), CPoint(20, 30));
    EXPECT_EQ(rect.Width(), 200);
    // A single-line edit 100 high shows a window as tall as its font's text plus 8.
    EXPECT_LT(rect.Height(), 60);
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, CString(L"ann@example.com"));

    // Scrolling moves the window with the content.
    Container().SetScrollOffset(CZUVIPoint(5., 10.));
    EXPECT_EQ(ChildRect(*pEdit).TopLeft(), CPoint(15, 20));
}

// Without a text format of its own, the hosted window takes the library's GUI font, whatever the
// library made of it.
TEST_F(WndHostObjectTest, HostWithoutATextFormatTakesTheLibraryGuiFont)
{
    CreateCtrl();
    const LOGFONTW saved = ZUVIGlobalData.defaultGuiLogFont;
    LOGFONTW library = saved;
    library.lfHeight = -23;
    lstrcpynW(library.lfFaceName, L"Arial", LF_FACESIZE);
    ZUVIGlobalData.defaultGuiLogFont = library;
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetRect(CZUVIRect(20., 30., 220., 60.));
    CZUVIEdit* pEdit = host->GetEdit();
    ZUVIGlobalData.defaultGuiLogFont = saved;
    ASSERT_NE(pEdit, nullptr);
    const CZUVITextFormat expected(library);
    EXPECT_EQ(host->GetTextFormat().GetFontFamily(), CString(L"Arial"));
    EXPECT_EQ(host->GetTextFormat().GetFontSize(), expected.GetFontSize());
}

TEST_F(WndHostObjectTest, EditModeShowsAPictureAndMovesTheWindowOnRelease)
{
    CreateCtrl();
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetRect(CZUVIRect(20., 30., 220., 60.));
    CZUVIEdit* pEdit = host->GetEdit();
    ASSERT_NE(pEdit, nullptr);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    EXPECT_TRUE(pEdit->IsWindowVisible());
    Container().SetEditMode(TRUE);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    EXPECT_FALSE(pEdit->IsWindowVisible());
    Click(100, 45);
    EXPECT_TRUE(host->IsSelected());
    Drag(Screen(100, 45), Screen(140, 85));
    EXPECT_EQ(host->GetRect().left, 60.);
    EXPECT_EQ(ChildRect(*pEdit).TopLeft(), CPoint(60, 70));
    Container().SetEditMode(FALSE);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    EXPECT_TRUE(pEdit->IsWindowVisible());
}

TEST_F(WndHostObjectTest, GenericHostsWithoutACreatingContainerHaveNoWindow)
{
    CreateCtrl();
    auto* host = new CZUVIWndHostVisualObject(&Container(), RUNTIME_CLASS(CWnd));
    host->SetRect(CZUVIRect(0., 0., 50., 50.));
    EXPECT_EQ(host->GetWnd(), nullptr);
    long count = -1;
    EXPECT_EQ(host->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    BSTR name = nullptr;
    ASSERT_EQ(host->get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"WndHostVisualObject");
    ::SysFreeString(name);
    // An edit host of a class that is no edit falls back to nothing.
    auto* wrong = new CZUVIEditVisualObject(&Container(), RUNTIME_CLASS(CZUVIGridCtrl));
    wrong->SetRect(CZUVIRect(0., 60., 50., 90.));
    EXPECT_EQ(wrong->GetEdit(), nullptr);
}

TEST_F(WndHostObjectTest, ColourThemesFollowTheContainer)
{
    CreateCtrl();
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetRect(CZUVIRect(20., 30., 220., 60.));
    CZUVIEditColors blue;
    blue.clrBackground = RGB(0, 0, 255);
    host->SetEditColors(blue);
    EXPECT_EQ(Container().AddColorTheme(0), 1);
    ASSERT_EQ(host->GetEditColorThemes().GetSize(), 2);
    EXPECT_EQ(host->GetEditColorThemes()[1].clrBackground, RGB(0, 0, 255));
    // Edited in edit mode, theme 0 keeps its change across a switch.
    Container().SetEditMode(TRUE);
    ASSERT_TRUE(Container().SetColorTheme(0));
    CZUVIEditColors red;
    red.clrBackground = RGB(255, 0, 0);
    host->SetEditColors(red);
    Container().SetColorTheme(1);
    EXPECT_EQ(host->GetEditColors().clrBackground, RGB(0, 0, 255));
    Container().SetColorTheme(0);
    EXPECT_EQ(host->GetEditColors().clrBackground, RGB(255, 0, 0));
}

TEST_F(WndHostObjectTest, ExportShowsTheLiveGrid)
{
    CreateCtrl();
    auto* host = new CZUVIGridVisualObject(&Container());
    host->SetRect(CZUVIRect(20., 20., 220., 120.));
    CZUVIGridColors colors;
    colors.m_clrBackground = RGB(0, 160, 0);
    host->SetGridColors(colors);
    ASSERT_NE(host->GetGrid(), nullptr);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    HBITMAP bitmap = Container().GetBitmap(m_ctrl.GetGraphicsManager(), FALSE);
    ASSERT_NE(bitmap, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), bitmap);
    const COLORREF inside = ::GetPixel(dc.GetSafeHdc(), 120, 100);
    const COLORREF outside = ::GetPixel(dc.GetSafeHdc(), 300, 200);
    ::SelectObject(dc.GetSafeHdc(), old);
    ::DeleteObject(bitmap);
    EXPECT_NE(inside, RGB(255, 255, 255));
    EXPECT_EQ(outside, RGB(255, 255, 255));
}

// What the user typed into a hosted edit is what a saved description keeps.
TEST_F(WndHostObjectTest, TypedTextOfAHostedEditIsSavedAndLoaded)
{
    CreateCtrl();
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetRect(CZUVIRect(20., 30., 220., 60.));
    host->SetText(L"given");
    CZUVIEdit* pEdit = host->GetEdit();
    ASSERT_NE(pEdit, nullptr);
    editstest::PumpFor(30);
    Click(120, 45);
    ASSERT_EQ(::GetFocus(), pEdit->GetSafeHwnd());
    editstest::Key(VK_END);
    editstest::Type(L" typed");

    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"visual-typed.xml";
    ASSERT_TRUE(Container().SaveToFile(path));
    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ::DeleteFileW(path);
    ASSERT_EQ(loaded.GetCount(), 1);
    auto* loadedEdit = DYNAMIC_DOWNCAST(CZUVIEditVisualObject, loaded.GetAt(0));
    ASSERT_NE(loadedEdit, nullptr);
    EXPECT_EQ(loadedEdit->GetText(), CString(L"given typed"));
}

// The picture that stands in for an edit in edit mode shows the frame the live edit shows, and its
// client area up to that frame.
TEST_F(WndHostObjectTest, EditModePictureShowsTheLiveEditsFrame)
{
    CreateCtrl();
    Container().SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
    auto* host = new CZUVIEditVisualObject(&Container());
    host->SetText(L"ann@example.com");
    host->SetRect(CZUVIRect(20., 30., 220., 60.));
    CZUVIEdit* pEdit = host->GetEdit();
    ASSERT_NE(pEdit, nullptr);
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    editstest::PumpFor(100);
    CRect window;
    pEdit->GetWindowRect(&window);
    // Each side's six outermost pixels, halfway along it: the frame and the client's edge inside it.
    const CPoint mid = window.CenterPoint();
    std::vector<CPoint> points;
    for (int inset = 0; inset < 6; ++inset)
        points.insert(points.end(), {{mid.x, window.top + inset},
                                     {window.left + inset, mid.y},
                                     {mid.x, window.bottom - 1 - inset},
                                     {window.right - 1 - inset, mid.y}});
    std::vector<COLORREF> live;
    for (const CPoint& point : points)
        live.push_back(WaitForScreenPixel(point, [](COLORREF) { return true; }));
    // A plain border and a client edge make a frame of three pixels: its third ring is the edit's
    // background, as the client inside it.
    for (size_t i = 8; i < 12; ++i)
        EXPECT_EQ(live[i], ZUVIGlobalData.windowColor) << points[i].x - window.left << ", " << points[i].y - window.top;
    Container().SetEditMode(TRUE);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(100);
    ASSERT_FALSE(pEdit->IsWindowVisible());
    for (size_t i = 0; i < live.size(); ++i)
        EXPECT_EQ(WaitForScreenPixel(points[i], live[i]), live[i])
            << points[i].x - window.left << ", " << points[i].y - window.top << std::hex << " live " << live[i];
}

// A hosted window of a class that deletes itself ends once: when its window cannot be made (early or
// late in its creation), when its object is removed, and when the container's window goes first.
// A hosted window in a container nested in a visual object ends once, before the window that owns
// them all goes: the end of the container's window reaches it through the object.
TEST_F(WndHostObjectTest, AHostedWindowInANestedContainerEndsOnceWhenTheWindowGoes)
{
    CreateCtrl();
    FreedMemoryWatch freed;
    HostedCount::nMade = HostedCount::nEnded = 0;
    auto* pNested = new CNestedContainerObject(Container(), &m_ctrl);
    auto* pHost = new CZUVIEditVisualObject(&pNested->Inner(), RUNTIME_CLASS(CWatchedSelfDeletingEdit));
    CWnd* pEdit = pHost->GetWnd();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->GetParent(), &m_ctrl);
    m_ctrl.DestroyWindow();
    EXPECT_EQ(HostedCount::nEnded, 1);
    Container().RemoveAll();
    EXPECT_EQ(HostedCount::nMade, 1);
    EXPECT_EQ(HostedCount::nEnded, 1);
    EXPECT_EQ(freed.Touches(), 0);
}

TEST_F(WndHostObjectTest, HostedWindowsThatDeleteThemselvesEndOnce)
{
    CreateCtrl();
    using Make = CZUVIWndHostVisualObject* (*)(CZUVIVisualContainer&);
    const struct
    {
        const char* name;
        Make make;
    } kinds[] = {
        {"edit",
         [](CZUVIVisualContainer& c) -> CZUVIWndHostVisualObject*
         { return new CZUVIEditVisualObject(&c, RUNTIME_CLASS(CSelfDeletingEdit)); }},
        {"grid",
         [](CZUVIVisualContainer& c) -> CZUVIWndHostVisualObject*
         { return new CZUVIGridVisualObject(&c, RUNTIME_CLASS(CSelfDeletingGrid)); }},
    };
    const auto isHosted = [hCtrl = m_ctrl.GetSafeHwnd()](const CREATESTRUCTW& cs) { return cs.hwndParent == hCtrl; };
    for (const auto& kind : kinds)
    {
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << kind.name << " refused " << bAfterLibrary);
            HostedCount::nMade = HostedCount::nEnded = 0;
            {
                CreationRefusal refusal(isHosted, bAfterLibrary);
                EXPECT_EQ(kind.make(Container())->GetWnd(), nullptr);
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(HostedCount::nEnded, HostedCount::nMade);
            Container().RemoveAll();
            EXPECT_EQ(HostedCount::nEnded, HostedCount::nMade);
        }
        SCOPED_TRACE(kind.name);
        HostedCount::nMade = HostedCount::nEnded = 0;
        ASSERT_NE(kind.make(Container())->GetWnd(), nullptr);
        Container().RemoveAll();
        EXPECT_EQ(HostedCount::nMade, 1);
        EXPECT_EQ(HostedCount::nEnded, 1);
    }
    HostedCount::nMade = HostedCount::nEnded = 0;
    for (const auto& kind : kinds)
        ASSERT_NE(kind.make(Container())->GetWnd(), nullptr) << kind.name;
    m_ctrl.DestroyWindow();
    Container().RemoveAll();
    EXPECT_EQ(HostedCount::nMade, 2);
    EXPECT_EQ(HostedCount::nEnded, 2);
}
