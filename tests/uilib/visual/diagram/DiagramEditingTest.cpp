// A diagram in its host window driven by real input under Xvfb: items selected, moved, resized
// and copied with Ctrl held, connector ends dragged onto the ports of items and off them again,
// texts edited in place (Enter keeps, Shift+Enter does not end, Esc discards), and what is drawn.
#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// The diagram with its prefer-selected setting within the tests' reach.
class CDiagramEditingTestContainer : public CZUVIDiagramVisualContainer
{
    // The runtime class made here is what lets the control create this container by itself from
    // RUNTIME_CLASS, and what lets SetUp recognise it again with DYNAMIC_DOWNCAST.
    DECLARE_DYNCREATE(CDiagramEditingTestContainer)

public:
    // Hands out a reference, so a test can turn the setting on before a drag and read the same
    // member back after it.
    BOOL& PreferSelected() { return m_bHitSelectedFirst; }
};

IMPLEMENT_DYNCREATE(CDiagramEditingTestContainer, CZUVIDiagramVisualContainer)

namespace
{
// The diagram's window: records the text changes it posts to itself.
class CRecordingDiagramCtrl : public CZUVIVisualContainerCtrl
{
public:
    // The control is given the class of the container, not an instance; the instance is fetched
    // afterwards through GetVisualContainer.
    CRecordingDiagramCtrl() : CZUVIVisualContainerCtrl(RUNTIME_CLASS(CDiagramEditingTestContainer)) {}

    // The wParam and lParam of each change in order of arrival: the control id, then the item id.
    // The size tells a test whether an edit was announced at all.
    std::vector<std::pair<WPARAM, LPARAM>> itemChanges;

protected:
    // Runs before the message map is searched. The change message is claimed with result 0 and
    // TRUE; everything else must go on to the base, or the control would neither paint nor react
    // to input.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_DIAGRAM_ITEM_CHANGED)
        {
            itemChanges.emplace_back(wParam, lParam);
            *pResult = 0;
            return TRUE;
        }
        return CZUVIVisualContainerCtrl::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// The diagram window's parent: counts the moves and resizes it is told of.
class CDiagramHostWnd : public CWnd
{
public:
    // Grows for the life of the window and is not reset, so a test compares it with a value read
    // before the action.
    int posSizeChanges = 0;

protected:
    // Claims the position message in the same way as the diagram window does the text change, and
    // leaves the rest to CWnd.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_DIAGRAM_POS_SIZE_CHANGED)
        {
            ++posSizeChanges;
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// A shape that counts its draws.
class CCountingShape : public CZUVIDiagramShape
{
public:
    // Set back to zero by the tests just before the repaint they measure, so that set-up paints do
    // not count.
    int draws = 0;

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override
    {
        // A call without the static flag is still passed on to the base but not counted, so the
        // number stands for drawings of the item itself.
        if (drawFlags & VISUAL_DRAW_STATIC)
            ++draws;
        CZUVIDiagramShape::OnDraw(pGM, rectClip, drawFlags);
    }
};

bool IsNearColour(COLORREF actual, COLORREF expected, int tolerance)
{
    // Each channel is compared by itself and the limit is included. With RGB(0, 0, 220) and a
    // tolerance of 60, blue may run from 160 to 255 and red and green up to 60, so a white
    // background fails on red and green.
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}
}  // namespace

// Gives each test its own host, control and empty diagram, and the helpers that turn diagram
// positions into real mouse and key input. A test builds its items first, calls Show, and only
// then sends input or reads pixels.
class DiagramEditingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            editstest::CreateFrontPopup(m_host, L"ZUVIDiagramTestHost", L"Diagram host", CRect(100, 100, 560, 460)));
        // The control is as large as the rectangle given to the host, 460 by 360, and its id 7 is
        // the wParam that the text test expects in the change message.
        ASSERT_TRUE(m_ctrl.CreateCustomControl(CRect(0, 0, 460, 360), &m_host, 7));
        editstest::PumpFor(50);
        // The downcast gives null if the control made a container of another class, and the assert
        // then ends the test before the pointer is used. The container belongs to the control.
        m_pDiagram = DYNAMIC_DOWNCAST(CDiagramEditingTestContainer, m_ctrl.GetVisualContainer());
        ASSERT_NE(m_pDiagram, nullptr);
    }

    void TearDown() override
    {
        // The child window goes before its parent, and the pumping at the end lets messages still
        // under way be handled before the next test opens its windows.
        m_ctrl.DestroyWindow();
        m_host.DestroyWindow();
        editstest::PumpFor(20);
    }

    // Sets the shape up fully before the diagram gets it. The returned pointer is for looking at
    // and changing the item; no test deletes it.
    CZUVIDiagramShape* AddShape(const CZUVIRect& rect, int type = CZUVIDiagramShape::RoundedRectangle)
    {
        auto* pShape = new CZUVIDiagramShape;
        pShape->SetShapeType(type);
        pShape->SetRect(rect);
        m_pDiagram->AddItem(pShape);
        return pShape;
    }

    // The order of the two anchors matters: start becomes index 0 and end index 1, which is how
    // the tests read them back. An anchor names an item id and a port, or is a free point.
    CZUVIDiagramConnector* AddConnector(const CZUVIDiagramAnchorPoint& start, const CZUVIDiagramAnchorPoint& end)
    {
        auto* pConnector = new CZUVIDiagramConnector;
        pConnector->AddAnchor(start);
        pConnector->AddAnchor(end);
        m_pDiagram->AddItem(pConnector);
        return pConnector;
    }

    void Show()
    {
        // Called without arguments, RedrawWindow invalidates the whole client area and paints it
        // at once. Several tests therefore use Show to get the picture that a partial repaint is
        // measured against.
        m_ctrl.RedrawWindow();
        editstest::PumpFor(50);
    }

    CPoint Screen(double x, double y)
    {
        // Fractions are cut off, and no scroll offset is taken into account: the position is a
        // client pixel, turned into the screen coordinates that mouse input needs.
        CPoint point{int(x), int(y)};
        m_ctrl.ClientToScreen(&point);
        return point;
    }

    // A real drag with the left button through a few points on the way. Ctrl, when asked, goes
    // down only after the last move: the display's own key state, read again at every move, would
    // take it back up.
    void Drag(CPoint from, CPoint to, BOOL bCtrl = FALSE)
    {
        editstest::Press(from);
        // Multiplying before dividing puts the last step exactly on the target in whole numbers:
        // from (80, 70) to (80, 170) the mouse passes y 95, 120, 145 and 170.
        constexpr int kSteps = 4;
        for (int step = 1; step <= kSteps; ++step)
            editstest::MoveMouse(from + CSize((to.x - from.x) * step / kSteps, (to.y - from.y) * step / kSteps));
        if (bCtrl)
            editstest::SendKey(VK_CONTROL);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        // The release has to be handled while Ctrl is still down, since the drop looks at the key.
        // Ctrl comes up after this wait, so that it does not stay pressed for the input that
        // follows.
        editstest::PumpFor(60);
        if (bCtrl)
            editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        editstest::PumpFor(40);
    }

    void DoubleClick(double x, double y)
    {
        // Waits out the system's double-click time first. Otherwise a click made shortly before
        // could pair with the first click here and the second would count as a new single click.
        editstest::PumpFor(int(::GetDoubleClickTime()) + 20);
        editstest::MoveMouse(Screen(x, y));
        for (int i = 0; i < 2; ++i)
        {
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        }
        editstest::PumpFor(120);
    }

    // Shift is held around a complete Return key press and then let go, as a Shift left down would
    // change the keys typed next.
    void ShiftEnter()
    {
        editstest::SendKey(VK_SHIFT);
        editstest::Key(VK_RETURN);
        editstest::SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
        editstest::PumpFor(40);
    }

    CDiagramHostWnd m_host;
    CRecordingDiagramCtrl m_ctrl;
    CDiagramEditingTestContainer* m_pDiagram = nullptr;
};

TEST_F(DiagramEditingTest, MovingAnItemCarriesTheConnectorBoundToIt)
{
    m_pDiagram->SetEditMode(TRUE);
    // Both shapes have their side ports at y 70, halfway between 40 and 100, so the line starts
    // out level from (120, 70) to (250, 70).
    CZUVIDiagramShape* pLeft = AddShape(CZUVIRect(40., 40., 120., 100.));
    CZUVIDiagramShape* pRight = AddShape(CZUVIRect(250., 40., 330., 100.));
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint(pLeft->GetItemID().m_nId, FALSE, HTRIGHT),
                                                CZUVIDiagramAnchorPoint(pRight->GetItemID().m_nId, FALSE, HTLEFT));
    Show();
    // Read after Show, so that notifications from adding and showing the items are not taken for
    // those of the drag.
    const int notified = m_host.posSizeChanges;

    Drag(Screen(80., 70.), Screen(80., 170.));
    EXPECT_TRUE(pLeft->IsSelected());
    // The drag is 100 down and nothing across, so top and bottom go from 40 and 100 to 140 and
    // 200. The right port, halfway down, is then at (120, 170), while the other end stays on the
    // item that did not move.
    EXPECT_EQ(pLeft->GetRect(), CZUVIRect(40., 140., 120., 200.));
    CZUVIPointsArray points;
    pLine->GetPoints(points);
    EXPECT_EQ(points[0], CZUVIPoint(120., 170.)) << "the bound end followed the item";
    EXPECT_EQ(points[1], CZUVIPoint(250., 70.));
    EXPECT_GT(m_host.posSizeChanges, notified);
}

TEST_F(DiagramEditingTest, DraggingAConnectorEndBindsItToAPortAndReleasesIt)
{
    m_pDiagram->SetEditMode(TRUE);
    CZUVIDiagramShape* pTarget = AddShape(CZUVIRect(250., 40., 330., 100.));
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(40., 250.)),
                                                CZUVIDiagramAnchorPoint::Free(CZUVIPoint(150., 250.)));
    Show();

    // A press on the end of an unselected connector selects it alone and drags that end.
    Drag(Screen(150., 250.), Screen(290., 40.));
    EXPECT_TRUE(pLine->IsSelected());
    // The mouse let go at (290, 40), the middle of the target's top edge: (250 + 330) / 2 across
    // and 40 down. That is its HTTOP port.
    const CZUVIDiagramAnchorPoint& end = pLine->GetAnchor(1);
    EXPECT_EQ(end.m_idObject, pTarget->GetItemID());
    EXPECT_EQ(end.m_nConnectionPort, UINT(HTTOP));
    // A binding is known on both sides: the anchor holds the item's id and port, and the item
    // lists the connector's id under that port. Both have to change together, so both are checked.
    CZUVIDiagramItemIDList ids;
    EXPECT_TRUE(pTarget->GetPortConnectors(HTTOP, ids));
    EXPECT_EQ(ids.GetHead(), pLine->GetItemID());
    EXPECT_FALSE(pLine->GetTrackingAnchors()[1].IsFree()) << "its handle is drawn as a bound one";

    // Released away from every item: a free end where the mouse let go.
    Drag(Screen(40., 250.), Screen(60., 300.));
    // A free anchor keeps its place in m_ptNullAnchor, which is read here only after IsFree has
    // been confirmed.
    EXPECT_TRUE(pLine->GetAnchor(0).IsFree());
    EXPECT_EQ(pLine->GetAnchor(0).m_ptNullAnchor, CZUVIPoint(60., 300.));

    // Dragged off the port again, the item forgets the connector.
    Drag(Screen(290., 40.), Screen(200., 200.));
    EXPECT_TRUE(pLine->GetAnchor(1).IsFree());
    EXPECT_FALSE(pTarget->HasIncidentEdge(HTTOP));
}

TEST_F(DiagramEditingTest, APointDragKeepsThePreferSelectedSetting)
{
    m_pDiagram->SetEditMode(TRUE);
    m_pDiagram->PreferSelected() = TRUE;
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(40., 250.)),
                                                CZUVIDiagramAnchorPoint::Free(CZUVIPoint(150., 250.)));
    Show();
    Drag(Screen(150., 250.), Screen(200., 200.));
    // Makes sure the drag really took hold of the end and moved it. Without that, finding the
    // setting unchanged below would prove nothing.
    ASSERT_EQ(pLine->GetAnchor(1).m_ptNullAnchor, CZUVIPoint(200., 200.));
    EXPECT_TRUE(m_pDiagram->PreferSelected());
}

TEST_F(DiagramEditingTest, DraggingTheMiddleSegmentOfAnElbow)
{
    m_pDiagram->SetEditMode(TRUE);
    auto* pElbow = new CZUVIDiagramElbowConnector;
    // The two middle points are given as placeholders; the connector works them out from the two
    // ends and its ratio when asked for its geometry.
    for (const CZUVIPoint& pt : {CZUVIPoint(40., 300.), CZUVIPoint(), CZUVIPoint(), CZUVIPoint(300., 200.)})
        pElbow->AddAnchor(CZUVIDiagramAnchorPoint::Free(pt));
    m_pDiagram->AddItem(pElbow);
    // The handle starts halfway between the ends: (40 + 300) / 2 = 170 across and (300 + 200) / 2
    // = 250 down.
    ASSERT_EQ(pElbow->GetSegmentHandle(), CZUVIPoint(170., 250.));
    Show();

    Drag(Screen(170., 250.), Screen(235., 250.));
    EXPECT_TRUE(pElbow->IsSelected());
    // The ratio is the middle segment's distance from the start over the whole width: (235 - 40) /
    // (300 - 40) = 195 / 260 = 0.75. Both middle anchors share x 235 and take their y from the end
    // next to them, 300 and 200.
    EXPECT_NEAR(pElbow->GetSegmentRatio(), 195. / 260., 1e-9);
    EXPECT_EQ(pElbow->GetAnchor(1).m_ptNullAnchor, CZUVIPoint(235., 300.));
    EXPECT_EQ(pElbow->GetAnchor(2).m_ptNullAnchor, CZUVIPoint(235., 200.));
    EXPECT_EQ(pElbow->GetAnchor(3).m_ptNullAnchor, CZUVIPoint(300., 200.)) << "the ends stay";
}

TEST_F(DiagramEditingTest, ResizingAndCtrlDragCopying)
{
    m_pDiagram->SetEditMode(TRUE);
    m_pDiagram->SetEditFlags(CONTAINER_EDIT_DRAGCOPY);
    CZUVIDiagramShape* pShape = AddShape(CZUVIRect(40., 40., 120., 100.), CZUVIDiagramShape::Ellipse);
    Show();
    // Selected first, so that the next press, on the corner at (120, 100), meets a resize handle
    // of the shape.
    editstest::Click(Screen(80., 70.));
    ASSERT_TRUE(pShape->IsSelected());

    // Moves the bottom right corner by (40, 30), from (120, 100) to (160, 130); the top left
    // corner stays at (40, 40).
    Drag(Screen(120., 100.), Screen(160., 130.));
    EXPECT_EQ(pShape->GetRect(), CZUVIRect(40., 40., 160., 130.)) << "the corner handle resized it";

    // Starts at (100, 85), the centre of the resized shape and clear of its corner handles, and
    // goes 200 to the right. The copy therefore spans 240 to 360 where the original spans 40 to
    // 160.
    Drag(Screen(100., 85.), Screen(300., 85.), TRUE);
    ASSERT_EQ(m_pDiagram->GetCount(), 2);
    EXPECT_EQ(pShape->GetRect(), CZUVIRect(40., 40., 160., 130.)) << "the original stays";
    // The copy is appended, so it is at index 1 and the original keeps index 0. The count was
    // asserted above, which makes the index valid.
    auto* pCopy = DYNAMIC_DOWNCAST(CZUVIDiagramShape, m_pDiagram->GetAt(1));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetRect(), CZUVIRect(240., 40., 360., 130.));
    EXPECT_EQ(pCopy->GetShapeType(), CZUVIDiagramShape::Ellipse);
    // Connectors refer to items by id, so a copy needs an id of its own, and looking that id up
    // has to lead to the copy and not to the original.
    EXPECT_NE(pCopy->GetItemID(), pShape->GetItemID());
    EXPECT_EQ(m_pDiagram->FindItem(pCopy->GetItemID()), pCopy);
}

TEST_F(DiagramEditingTest, TextsAreEditedInPlace)
{
    CZUVIDiagramShape* pShape = AddShape(CZUVIRect(60., 60., 260., 120.));
    pShape->AddData(new CZUVIDiagramTextDataObject(L"Start", CZUVIColor(0., 0., 0.)));
    Show();
    CZUVIDiagramTextDataObject* pText = pShape->GetTextDataObject(0);

    // (160, 90) is the centre of the shape. Edit mode is not turned on in this test; in-place
    // editing has its own switch, EnableInPlaceEdit.
    DoubleClick(160., 90.);
    EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr) << "off until the application turns it on";

    m_pDiagram->EnableInPlaceEdit();
    DoubleClick(160., 90.);
    ASSERT_NE(pShape->GetInPlaceEdit(), nullptr);
    EXPECT_EQ(m_pDiagram->GetEditedItem(), pShape);
    editstest::Type(L"Go");
    ShiftEnter();
    EXPECT_NE(pShape->GetInPlaceEdit(), nullptr) << "Shift+Enter does not end editing";
    editstest::Key(VK_RETURN);
    editstest::PumpFor(60);
    EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr);
    // Compares just the first two characters, because the Shift+Enter pressed after typing may
    // have left a line break behind them. Starting with Go also shows that the typing went in
    // ahead of or in place of the old text.
    EXPECT_EQ(pText->GetText().Left(2), CString(L"Go"));
    // One change for the closing Enter and none for the Shift+Enter before it. As an assert it
    // also protects the reads of element 0 below.
    ASSERT_EQ(m_ctrl.itemChanges.size(), 1u);
    EXPECT_EQ(m_ctrl.itemChanges[0].first, WPARAM(7)) << "the window's control id";
    // The message is handled some time after it was posted. An id can still be looked up then,
    // while a pointer might belong to an item that has gone.
    EXPECT_EQ(m_ctrl.itemChanges[0].second, LPARAM(pShape->GetItemID().m_nId)) << "an id, not a pointer";
    EXPECT_EQ(m_pDiagram->GetItemChangedInfo().nTextCode, DIAGRAM_TEXT_MAIN);

    // Taken after the first edit, so the discarded edit has to bring back this text and not the
    // original one.
    const CString kept = pText->GetText();
    DoubleClick(160., 90.);
    ASSERT_NE(pShape->GetInPlaceEdit(), nullptr);
    editstest::Type(L"Zz");
    editstest::Key(VK_ESCAPE);
    editstest::PumpFor(60);
    EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr);
    EXPECT_EQ(pText->GetText(), kept) << "Esc discards";

    // Enter on an unchanged text changes nothing and tells no one.
    DoubleClick(160., 90.);
    editstest::Key(VK_RETURN);
    editstest::PumpFor(60);
    EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr);
    // Still the single change from the first edit: neither the Esc nor the Enter without typing
    // added another.
    EXPECT_EQ(m_ctrl.itemChanges.size(), 1u);
}

namespace
{
// The counters live outside the edit objects, so they can be read after an edit is deleted, and
// both kinds of edit share them. The test sets them to zero at the start of each round.
struct EditCount
{
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

// In-place edits of an application's own class, whose ends are counted and whose memory is watched;
// one kind deletes itself with its window.
class CCountedDiagramEdit : public CEdit
{
public:
    CCountedDiagramEdit() { ++EditCount::nMade; }
    // The destructor is virtual, so an edit deleted through a CWnd pointer is counted as well.
    ~CCountedDiagramEdit() override { ++EditCount::nEnded; }
    // The watch sees the edits because the class brings its own operator new and delete. The
    // derived class inherits them, and the virtual destructor makes a delete through a base
    // pointer use them too.
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};

class CSelfDeletingDiagramEdit : public CCountedDiagramEdit
{
protected:
    // MFC calls this last, once the window is gone. The base has to run first, as no member may be
    // touched after the delete, and whoever holds a pointer to the edit must not delete it again.
    void PostNcDestroy() override
    {
        CCountedDiagramEdit::PostNcDestroy();
        delete this;
    }
};

// A shape that edits its text in an edit of its own class.
template <class Edit>
class COwnEditShape : public CZUVIDiagramShape
{
protected:
    CWnd* CreateInPlaceEdit(const CRect& rect, CZUVIDiagramTextDataObject&, BOOL& bSetText) override
    {
        // On failure the result is null and is passed on as it is: the shape does not delete the
        // edit here and leaves m_pInPlaceEdit alone. The lambda creates the window as a child of
        // the diagram's window, in the given rectangle.
        Edit* pEdit = AfxCreateOrEndWindowObject(
            new Edit,
            [&](Edit& edit) { return edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, GetOwnerWindow(), 1); });
        if (pEdit == nullptr)
            return nullptr;
        // Stored only after the window exists, and the same pointer is returned.
        m_pInPlaceEdit = pEdit;
        bSetText = TRUE;
        return pEdit;
    }
};
}  // namespace

// An in-place edit of the item's own class ends once, whether its class deletes itself with its
// window or not: when editing ends, and when the diagram's window goes while it is open.
TEST_F(DiagramEditingTest, AnInPlaceEditOfTheItemsOwnClassEndsOnce)
{
    // Declared before the loop, so that one watch covers the edits of both rounds until the check
    // at the end.
    FreedMemoryWatch freed;
    const struct
    {
        const char* name;
        // A plain function pointer, to which a lambda without captures converts. The return type
        // has to match exactly, which is why each lambda names CZUVIDiagramShape* instead of
        // having its own shape type deduced.
        CZUVIDiagramShape* (*make)();
    } kinds[] = {
        {"counted", []() -> CZUVIDiagramShape* { return new COwnEditShape<CCountedDiagramEdit>; }},
        {"self-deleting", []() -> CZUVIDiagramShape* { return new COwnEditShape<CSelfDeletingDiagramEdit>; }},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        EditCount::nMade = EditCount::nEnded = 0;
        // A control of the test's own, as its window is destroyed and the object deleted within
        // the round. The fixture's control, id 7, stays out of it.
        auto pCtrl = std::make_unique<CRecordingDiagramCtrl>();
        ASSERT_TRUE(pCtrl->CreateCustomControl(CRect(0, 0, 460, 360), &m_host, 8));
        auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, pCtrl->GetVisualContainer());
        ASSERT_NE(pDiagram, nullptr);
        CZUVIDiagramShape* pShape = kind.make();
        pShape->SetRect(CZUVIRect(60., 60., 260., 120.));
        pShape->AddData(new CZUVIDiagramTextDataObject(L"Start", CZUVIColor(0., 0., 0.)));
        pDiagram->AddItem(pShape);

        // Starts the edit directly, without the double click that depends on EnableInPlaceEdit, so
        // that switch is not touched here.
        ASSERT_TRUE(pDiagram->BeginInPlaceEdit(pShape, CZUVIPoint(160., 90.)));
        ASSERT_NE(pShape->GetInPlaceEdit(), nullptr);
        EXPECT_TRUE(pDiagram->EndInPlaceEdit(FALSE));
        EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr);
        EXPECT_EQ(EditCount::nEnded, 1);

        // The second edit is still open when the window goes, and its child window is destroyed
        // along with it. The shape must drop its pointer and the edit must end then, bringing the
        // count from 1 to 2.
        ASSERT_TRUE(pDiagram->BeginInPlaceEdit(pShape, CZUVIPoint(160., 90.)));
        pCtrl->DestroyWindow();
        EXPECT_EQ(pShape->GetInPlaceEdit(), nullptr);
        EXPECT_EQ(EditCount::nEnded, 2);
        // Deleting the control object afterwards must end nothing more. Two made and two ended
        // means that no edit was left over and none was destroyed twice.
        pCtrl.reset();
        EXPECT_EQ(EditCount::nMade, 2);
        EXPECT_EQ(EditCount::nEnded, 2);
    }
    // Equal counts would not reveal an edit that was used after its memory was freed, so the watch
    // is asked separately, for both kinds together.
    EXPECT_EQ(freed.Touches(), 0);
}

TEST_F(DiagramEditingTest, ShapesConnectorsAndArrowsAreDrawn)
{
    CZUVIDiagramShape* pShape = AddShape(CZUVIRect(40., 40., 140., 100.), CZUVIDiagramShape::Rectangle);
    pShape->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(220, 0, 0)), 1.));
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint(pShape->GetItemID().m_nId, FALSE, HTRIGHT),
                                                CZUVIDiagramAnchorPoint::Free(CZUVIPoint(340., 70.)));
    pLine->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 220)), 1.));
    pLine->SetThickness(3.);
    // The head is 20 long and reaches 8 to each side, so it lies between x 320 and 340, its tip at
    // the end of the line.
    pLine->SetFinishArrow(4, 20., 8.);
    Show();

    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(90, 70)), RGB(220, 0, 0), 40)) << "the shape's fill";
    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(230, 70)), RGB(0, 0, 220), 60)) << "the line";
    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(326, 70)), RGB(0, 0, 220), 60))
        << "inside the arrow";
    // The line is 3 thick and reaches 1.5 below y 70, so colour at y 74 can only come from the
    // head.
    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(326, 74)), RGB(0, 0, 220), 60))
        << "the arrow is filled";
    EXPECT_FALSE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(230, 80)), RGB(0, 0, 220), 60))
        << "nothing beside it";
}

// Open and filled heads of the other kinds: a triangle (3), circles (5 open, 6 filled) and a
// diamond (7), each 40 long and 28 across at the end of a line from (40, 70) to (340, 70). The
// line stops at the head's base; an open head shows the background inside.
TEST_F(DiagramEditingTest, OpenAndFilledArrowHeadsOfEveryOtherKind)
{
    const struct
    {
        int type;
        bool filled;
    } cases[] = {{3, false}, {5, false}, {6, true}, {7, false}};
    const COLORREF ink = RGB(0, 0, 220);
    // Reads the window at the moment of the call, so it is meaningful only after Show has painted
    // the current case.
    const auto inked = [this, ink](int x, int y)
    { return IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(x, y)), ink, 60); };
    for (const auto& c : cases)
    {
        // Each case starts from an empty diagram, or the heads of earlier cases would show through
        // in the pixels read here. The connector of the previous round must not be used after
        // this.
        m_pDiagram->RemoveAll();
        CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(40., 70.)),
                                                    CZUVIDiagramAnchorPoint::Free(CZUVIPoint(340., 70.)));
        pLine->SetOutlineBrush(CZUVIBrush(CZUVIColor(ink), 1.));
        pLine->SetThickness(2.);
        pLine->SetFinishArrow(c.type, 40., 14.);
        Show();
        EXPECT_TRUE(inked(200, 70)) << "the line, type " << c.type;
        // Either of the last two pixels before x 340 will do, as the tip is narrow and its shape
        // differs from kind to kind.
        EXPECT_TRUE(inked(338, 70) || inked(339, 70)) << "the head's tip, type " << c.type;
        EXPECT_EQ(inked(320, 70), c.filled) << "inside the head, type " << c.type;
        // The line is 2 thick and ends near y 71, so y 73 can be inked only by a filled head.
        // Below, x 346 is 6 past the tip, and y 95 is 25 from the line where the head reaches 14.
        EXPECT_EQ(inked(320, 73), c.filled) << "inside the head below the line, type " << c.type;
        EXPECT_FALSE(inked(346, 70)) << "past the tip, type " << c.type;
        EXPECT_FALSE(inked(320, 95)) << "beside the head, type " << c.type;
    }
}

TEST_F(DiagramEditingTest, ASelectedConnectorShowsHandlesOnItsPoints)
{
    m_pDiagram->SetEditMode(TRUE);
    CZUVIDiagramShape* pLeft = AddShape(CZUVIRect(40., 40., 120., 100.));
    CZUVIDiagramShape* pRight = AddShape(CZUVIRect(250., 40., 330., 100.));
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint(pLeft->GetItemID().m_nId, FALSE, HTRIGHT),
                                                CZUVIDiagramAnchorPoint(pRight->GetItemID().m_nId, FALSE, HTLEFT));
    auto* pFree = new CZUVIDiagramConnector;
    pFree->AddAnchor(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(60., 250.)));
    pFree->AddAnchor(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(300., 250.)));
    m_pDiagram->AddItem(pFree);
    pLine->SetFinishArrow(1);
    pLine->SetThickness(2.);
    m_pDiagram->Select(pLine);
    // TRUE adds to the selection instead of replacing it; the handles of both connectors are
    // checked below.
    m_pDiagram->Select(pFree, TRUE);
    Show();

    // Just below each end: only a handle puts colour there (the bound ones orange, the free ones
    // in the selection's colours).
    const auto isOrange = [](COLORREF c) { return GetRValue(c) > 200 && GetRValue(c) - GetBValue(c) > 60; };
    // The bound ends are at (120, 70) and (250, 70), and the line, 2 thick, does not reach y 73.
    // White cannot pass for orange, because its red and blue are equal.
    EXPECT_TRUE(isOrange(editstest::ClientPixel(m_ctrl, CPoint(121, 73)))) << "the bound start's handle";
    EXPECT_TRUE(isOrange(editstest::ClientPixel(m_ctrl, CPoint(249, 73)))) << "the bound end's handle";
    for (const CPoint& end : {CPoint(60, 253), CPoint(300, 253)})
        EXPECT_NE(editstest::ClientPixel(m_ctrl, end), RGB(255, 255, 255)) << "a free end's handle at " << end.x;
    // Compares a point 3 below the middle of the free line with empty background, so the check
    // does not depend on what colour the background has.
    EXPECT_EQ(editstest::ClientPixel(m_ctrl, CPoint(180, 253)), editstest::ClientPixel(m_ctrl, CPoint(180, 320)))
        << "none along the line";
}

// While an item is dragged, a frame repaints what its tracker covered and covers, not the window:
// a mark painted straight onto the window far from it survives the frame.
TEST_F(DiagramEditingTest, ADragFrameRepaintsOnlyWhatTheSelectionCovers)
{
    m_pDiagram->SetEditMode(TRUE);
    AddShape(CZUVIRect(40., 40., 120., 100.));
    CZUVIDiagramShape* pFar = AddShape(CZUVIRect(300., 220., 420., 320.), CZUVIDiagramShape::Rectangle);
    pFar->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(0, 160, 0)), 1.));
    Show();

    // The press and a first move are handled before the mark is painted, so that the repaints
    // caused by selecting the item and starting the drag are over by then.
    editstest::Press(Screen(80., 70.));
    editstest::MoveMouse(Screen(90., 80.));
    editstest::PumpFor(40);
    const CRect mark(350, 260, 360, 270);
    {
        // Painting through a client DC invalidates nothing, so the diagram does not know about the
        // mark. It disappears as soon as the diagram paints there. The braces release the DC
        // before the drag goes on.
        CClientDC dc(&m_ctrl);
        CBrush magenta(RGB(255, 0, 255));
        dc.FillRect(&mark, &magenta);
    }
    editstest::MoveMouse(Screen(110., 100.));
    editstest::PumpFor(40);
    EXPECT_EQ(editstest::ClientPixel(m_ctrl, mark.CenterPoint()), RGB(255, 0, 255)) << "the far item was not repainted";
    // The mouse has gone from (80, 70) to (110, 100), so the item's rectangle is shifted by (30,
    // 30), from (40, 40, 120, 100) to (70, 70, 150, 130).
    const CZUVIRect tracker = m_pDiagram->GetSelectedObject(0)->GetTrackingRect();
    EXPECT_EQ(tracker, CZUVIRect(70., 70., 150., 130.));
    // The repainted area must reach at least 4 beyond the tracker on each side, 70 - 4 = 66 and
    // 150 + 4 = 154, but not as far as the mark's centre at (355, 265).
    const CZUVIRect bounds = m_pDiagram->GetSelectionDrawBounds();
    EXPECT_TRUE(bounds.left <= 66. && bounds.top <= 66. && bounds.right >= 154. && bounds.bottom >= 134.)
        << "the tracker's handles are inside the repainted area";
    EXPECT_FALSE(bounds.PtInRect(CZUVIPoint(355., 265.)));

    // The release repaints where the item was and is, and nothing else.
    const CRect oldPlace(44, 44, 50, 50), newPlace(130, 110, 136, 116);
    {
        CClientDC dc(&m_ctrl);
        CBrush magenta(RGB(255, 0, 255));
        for (const CRect* pMark : {&oldPlace, &newPlace})
            dc.FillRect(pMark, &magenta);
    }
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpFor(60);
    EXPECT_EQ(m_pDiagram->GetSelectedObject(0)->GetRect(), CZUVIRect(70., 70., 150., 130.));
    EXPECT_EQ(editstest::ClientPixel(m_ctrl, mark.CenterPoint()), RGB(255, 0, 255))
        << "the release repainted the far item";
    // The first mark is inside the old rectangle and outside the new one, the second the other way
    // round. Both gone means that both places were painted.
    EXPECT_NE(editstest::ClientPixel(m_ctrl, oldPlace.CenterPoint()), RGB(255, 0, 255));
    EXPECT_NE(editstest::ClientPixel(m_ctrl, newPlace.CenterPoint()), RGB(255, 0, 255));
}

namespace
{
// The client area's pixels, read through a memory bitmap.
std::vector<COLORREF> ClientPixels(CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    CClientDC screen(&wnd);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Made to match the screen DC; a bitmap made from the fresh memory DC would be monochrome,
    // since that DC starts out with a one-bit bitmap.
    bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
    CBitmap* pOld = memory.SelectObject(&bitmap);
    memory.BitBlt(0, 0, client.Width(), client.Height(), &screen, 0, 0, SRCCOPY);
    std::vector<COLORREF> pixels;
    // Row by row, so the pixel at (x, y) has index y * width + x. A caller that needs the position
    // back divides by the client width.
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            pixels.push_back(memory.GetPixel(x, y));
    // The bitmap must be deselected before its destructor deletes it, as GDI does not delete a
    // bitmap that is selected into a DC.
    memory.SelectObject(pOld);
    return pixels;
}
}  // namespace

// Releasing a moved item repaints bands along the lines bound to it, not their whole rectangle: an
// item inside that rectangle but away from the line is not drawn again, and the window shows what a
// whole repaint shows.
TEST_F(DiagramEditingTest, ReleasingAMovedItemRepaintsBandsAlongItsLines)
{
    m_pDiagram->SetEditMode(TRUE);
    CZUVIDiagramShape* pStart = AddShape(CZUVIRect(20., 20., 80., 60.));
    CZUVIDiagramShape* pHub = AddShape(CZUVIRect(340., 260., 420., 320.));
    AddConnector(CZUVIDiagramAnchorPoint(pStart->GetItemID().m_nId, FALSE, HTRIGHT),
                 CZUVIDiagramAnchorPoint(pHub->GetItemID().m_nId, FALSE, HTLEFT));
    auto* pAside = new CCountingShape;
    // Inside the rectangle around the line but well away from the line itself: at x 260 the line
    // is at about y 40 + 250 * 180 / 260 = 213, far below this item's bottom edge at 100.
    pAside->SetRect(CZUVIRect(260., 60., 320., 100.));
    m_pDiagram->AddItem(pAside);
    Show();

    // Grabs the hub at its centre and moves it 20 down in two steps; the button stays down until
    // the marks are painted.
    editstest::Press(Screen(380., 290.));
    editstest::MoveMouse(Screen(380., 300.));
    editstest::MoveMouse(Screen(380., 310.));
    editstest::PumpFor(40);
    // The line runs from (80, 40) to (340, 290) until the release, and to (340, 310) after it.
    const CRect aside(285, 75, 295, 85), oldMiddle(207, 162, 213, 168), newMiddle(207, 172, 213, 178);
    {
        // Two of the marks sit on the middle of the line, at (210, 165) before the release and
        // (210, 175) after it. The third is on the item at the side.
        CClientDC dc(&m_ctrl);
        CBrush magenta(RGB(255, 0, 255));
        for (const CRect* pMark : {&aside, &oldMiddle, &newMiddle})
            dc.FillRect(pMark, &magenta);
    }
    // Draws made by the press and the drag frames are dropped, leaving those of the release to be
    // counted.
    pAside->draws = 0;
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpFor(60);
    ASSERT_EQ(pHub->GetRect(), CZUVIRect(340., 280., 420., 340.));
    EXPECT_EQ(pAside->draws, 0);
    EXPECT_EQ(editstest::ClientPixel(m_ctrl, aside.CenterPoint()), RGB(255, 0, 255));
    for (const CRect* pMark : {&oldMiddle, &newMiddle})
        EXPECT_NE(editstest::ClientPixel(m_ctrl, pMark->CenterPoint()), RGB(255, 0, 255));

    // Beside the untouched mark, the window is what a whole repaint draws.
    const std::vector<COLORREF> released = ClientPixels(m_ctrl);
    // This whole repaint also wipes the mark that the release left standing, which is why the
    // comparison leaves out the mark's rectangle.
    Show();
    const std::vector<COLORREF> whole = ClientPixels(m_ctrl);
    ASSERT_EQ(released.size(), whole.size());
    CRect client;
    m_ctrl.GetClientRect(&client);
    int differing = 0;
    for (size_t i = 0; i < whole.size(); ++i)
    {
        // Turns the index back into a position: the remainder by the width is x and the quotient
        // is y.
        const CPoint point(int(i % size_t(client.Width())), int(i / size_t(client.Width())));
        differing += !aside.PtInRect(point) && released[i] != whole[i];
    }
    EXPECT_EQ(differing, 0);
}

// The frames of a drag repaint the dragged item's small area, which long lines with arrow heads,
// shadows and the tracker's handles cross and a head beside reaches into: the window then shows
// what a whole repaint draws.
TEST_F(DiagramEditingTest, DragFramesShowWhatAWholeRepaintDraws)
{
    m_pDiagram->SetEditMode(TRUE);
    CZUVIDiagramShape* pHub = AddShape(CZUVIRect(300., 200., 360., 240.));
    pHub->SetShadowBrush(CZUVIBrush(CZUVIColor(RGB(90, 90, 90)), .5));
    const CZUVIRect ends[] = {CZUVIRect(10., 10., 50., 40.), CZUVIRect(400., 12., 440., 42.),
                              CZUVIRect(12., 300., 52., 330.), CZUVIRect(190., 20., 230., 50.)};
    for (size_t i = 0; i < std::size(ends); ++i)
    {
        // Varies the lines by index: shape types and head kinds 1 to 4, thicknesses 1, 2, 3 and 1,
        // and the hub's top port for even and its left port for odd indexes.
        CZUVIDiagramShape* pEnd = AddShape(ends[i], int(i) + 1);
        CZUVIDiagramConnector* pLine =
            AddConnector(CZUVIDiagramAnchorPoint(pEnd->GetItemID().m_nId, FALSE, HTBOTTOM),
                         CZUVIDiagramAnchorPoint(pHub->GetItemID().m_nId, FALSE, i % 2 == 0 ? HTTOP : HTLEFT));
        pLine->SetThickness(1. + double(i % 3));
        pLine->SetFinishArrow(int(i) + 1, 14., 8.);
    }
    // A line passing below the repainted area, its head reaching into it.
    CZUVIDiagramConnector* pBelow = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(120., 259.)),
                                                 CZUVIDiagramAnchorPoint::Free(CZUVIPoint(345., 259.)));
    pBelow->SetThickness(2.);
    // The head runs from x 331 to 345 and reaches 8 up from y 259, to 251. That is just under the
    // tracker's later bottom edge at 250, where its handles are repainted, while the line itself
    // stays lower.
    pBelow->SetFinishArrow(4, 14., 8.);
    Show();

    editstest::Press(Screen(330., 220.));
    for (int step = 1; step <= 5; ++step)
        editstest::MoveMouse(Screen(330. + 3. * step, 220. + 2. * step));
    editstest::PumpFor(40);
    // Five steps of (3, 2) move the hub by (15, 10), from (300, 200, 360, 240) to (315, 210, 375,
    // 250).
    ASSERT_EQ(m_pDiagram->GetSelectedObject(0)->GetTrackingRect(), CZUVIRect(315., 210., 375., 250.));
    // Both pictures are taken with the button still down, so the tracker is in each of them.
    // Releasing before the second would move the hub and its lines and make them differ.
    const std::vector<COLORREF> dragged = ClientPixels(m_ctrl);
    Show();
    const std::vector<COLORREF> whole = ClientPixels(m_ctrl);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpFor(60);
    ASSERT_EQ(dragged.size(), whole.size());
    int differing = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        differing += dragged[i] != whole[i];
    EXPECT_EQ(differing, 0);
}

// While an item is moved only its tracker changes: the frames show what the press painted and
// draw no element again, until an element changes during the move.
TEST_F(DiagramEditingTest, MoveFramesDrawNoElementUntilOneChanges)
{
    m_pDiagram->SetEditMode(TRUE);
    std::vector<CCountingShape*> shapes;
    for (const CZUVIRect& rect : {CZUVIRect(40., 40., 120., 100.), CZUVIRect(130., 40., 200., 100.)})
    {
        shapes.push_back(new CCountingShape);
        shapes.back()->SetRect(rect);
        m_pDiagram->AddItem(shapes.back());
    }
    Show();
    editstest::Press(Screen(80., 70.));
    // A first move gets the drag going, and the draws made up to here are cleared below, so that
    // the count covers later frames alone.
    editstest::MoveMouse(Screen(86., 74.));
    editstest::PumpFor(40);
    for (CCountingShape* pShape : shapes)
        pShape->draws = 0;
    for (int step = 1; step <= 4; ++step)
        editstest::MoveMouse(Screen(86. + 3. * step, 74. + 2. * step));
    editstest::PumpFor(40);
    // The mouse is now (18, 12) from where it was pressed. The tracker's right edge, 138, overlaps
    // the second item, which starts at 130, so a frame has to restore part of that item without
    // drawing it.
    ASSERT_EQ(m_pDiagram->GetSelectedObject(0)->GetTrackingRect(), CZUVIRect(58., 52., 138., 112.));
    for (size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i]->draws, 0) << "item " << i << " drawn by a frame";

    shapes[1]->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(0, 160, 0)), 1.));
    // The picture kept from the press is out of date once the fill has changed, so the item must
    // be drawn again although the drag is still going on.
    shapes[1]->Redraw();
    editstest::PumpFor(40);
    EXPECT_GT(shapes[1]->draws, 0);
    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(180, 70)), RGB(0, 160, 0), 40))
        << "the changed item shows its new fill";
    // One more frame after the change, to check that it is built from the new picture and does not
    // bring the old fill back. The button is released only after both pictures are taken.
    editstest::MoveMouse(Screen(100., 84.));
    editstest::PumpFor(40);
    const std::vector<COLORREF> framed = ClientPixels(m_ctrl);
    Show();
    const std::vector<COLORREF> whole = ClientPixels(m_ctrl);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpFor(60);
    ASSERT_EQ(framed.size(), whole.size());
    int differing = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        differing += framed[i] != whole[i];
    EXPECT_EQ(differing, 0) << "a frame after the change shows what a whole repaint draws";
}

// A repaint of the frame alone (the corner where the scroll bars meet) draws no item, and a small
// repaint draws only the items it touches.
TEST_F(DiagramEditingTest, APaintDrawsOnlyTheItemsItsAreaTouches)
{
    m_pDiagram->EnableScrollBars(TRUE);
    std::vector<CCountingShape*> shapes;
    // The third item lies beyond the 460 by 360 window, so there is something to scroll to, and
    // none of the small repaints below may draw it.
    for (const CZUVIRect& rect :
         {CZUVIRect(20., 20., 80., 60.), CZUVIRect(200., 150., 260., 190.), CZUVIRect(600., 500., 660., 540.)})
    {
        shapes.push_back(new CCountingShape);
        shapes.back()->SetRect(rect);
        m_pDiagram->AddItem(shapes.back());
    }
    // Changes neither place, size nor order; SWP_FRAMECHANGED makes the window work out its frame
    // again, so that the scroll bars get their room outside the client area.
    m_ctrl.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    Show();
    CRect window, client;
    m_ctrl.GetWindowRect(&window);
    // Brings the window's rectangle into client coordinates, so it can be compared with the client
    // area and used to give the corner's position in RedrawWindow.
    m_ctrl.ScreenToClient(&window);
    m_ctrl.GetClientRect(&client);
    ASSERT_GT(window.right, client.right + 4) << "the vertical scroll bar is in the frame";
    ASSERT_GT(window.bottom, client.bottom + 4) << "the horizontal scroll bar is in the frame";

    struct Case
    {
        const char* name;
        CRect area;
        UINT flags;
        int drawn[3];
    };
    // The corner lies outside the client area, so it needs RDW_FRAME to be invalidated. The second
    // area is inside the first item, which must be drawn exactly once, and the third touches no
    // item.
    const Case cases[] = {
        {"the frame's corner",
         CRect(window.right - 8, window.bottom - 8, window.right, window.bottom),
         RDW_FRAME,
         {0, 0, 0}},
        {"8 x 8 on the first item", CRect(40, 30, 48, 38), 0, {1, 0, 0}},
        {"8 x 8 between items", CRect(120, 100, 128, 108), 0, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        for (CCountingShape* pShape : shapes)
            pShape->draws = 0;
        m_ctrl.RedrawWindow(&c.area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | c.flags);
        editstest::PumpFor(20);
        for (size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(shapes[i]->draws, c.drawn[i]) << c.name << ", item " << i;
    }
}

// An arrow head reaches past the line's rectangle: a repaint of only the area beside the line
// still draws it.
TEST_F(DiagramEditingTest, ARepaintBesideALineKeepsItsArrowHead)
{
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(100., 70.)),
                                                CZUVIDiagramAnchorPoint::Free(CZUVIPoint(340., 70.)));
    pLine->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 220)), 1.));
    pLine->SetFinishArrow(4, 20., 8.);
    Show();
    ASSERT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(326, 66)), RGB(0, 0, 220), 60));
    // The line's own rectangle starts between y 66 and 70, while the head reaches up to 62.
    // Choosing what to draw by that rectangle alone could miss the head.
    EXPECT_LT(pLine->GetRect().top, 70.);
    EXPECT_GT(pLine->GetRect().top, 66.) << "the head is outside the line's rectangle";

    // Covers the upper part of the head, from y 60 up to but not including 67, and stays clear of
    // the line at y 70.
    const CRect beside(300, 60, 340, 67);
    m_ctrl.RedrawWindow(&beside, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    editstest::PumpFor(30);
    EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(326, 66)), RGB(0, 0, 220), 60));
}

// A long line crossing a small repaint is drawn there as the whole window's paint drew it, the
// picture scrolled or not.
TEST_F(DiagramEditingTest, ASmallRepaintAcrossALongLineDrawsItsPart)
{
    CZUVIDiagramConnector* pLine = AddConnector(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(20., 30.)),
                                                CZUVIDiagramAnchorPoint::Free(CZUVIPoint(440., 330.)));
    pLine->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 220)), 1.));
    pLine->SetThickness(3.);
    for (const CZUVIPoint& scroll : {CZUVIPoint(0., 0.), CZUVIPoint(40., 30.)})
    {
        SCOPED_TRACE(scroll.x);
        // Scrolling shifts the picture against the offset: the line's middle, (230, 180) in the
        // diagram, shows at (190, 150) once the offset is (40, 30).
        m_pDiagram->SetScrollOffset(scroll);
        Show();
        // The line's middle as shown.
        const CPoint middle(int(230. - scroll.x), int(180. - scroll.y));
        ASSERT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, middle), RGB(0, 0, 220), 60));
        const CRect area(middle.x - 6, middle.y - 6, middle.x + 6, middle.y + 6);
        // Keeps the 12 by 12 pixels around the middle row by row. The loop after the partial
        // repaint walks them in the same order, so one running index pairs them up.
        std::vector<COLORREF> whole;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                whole.push_back(editstest::ClientPixel(m_ctrl, CPoint(x, y)));
        m_ctrl.RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        editstest::PumpFor(30);
        size_t i = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                EXPECT_TRUE(IsNearColour(editstest::ClientPixel(m_ctrl, CPoint(x, y)), whole[i++], 8))
                    << "at " << x << ", " << y;
    }
}
