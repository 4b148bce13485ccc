// The base visual object: handles and hit codes in edit mode, the tracking rectangle's minimum
// size, values and their ranges, and redraw requests without an owner window.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include <memory>
#include <set>

using visualtest::CBoxObject;

namespace
{
std::set<UINT> HandleCodes(const CZUVIBaseVisualObject& object)
{
    std::set<UINT> codes;
    POSITION pos = object.GetTrackHandles().GetStartPosition();
    while (pos != nullptr)
    {
        UINT code = 0;
        CZUVIRect rect;
        object.GetTrackHandles().GetNextAssoc(pos, code, rect);
        codes.insert(code);
    }
    return codes;
}

// A container in edit mode holding one box at (100, 100) - (200, 160).
struct EditBox
{
    EditBox()
    {
        container.SetEditMode(TRUE);
        box = new CBoxObject(CZUVIRect(100., 100., 200., 160.), RGB(255, 0, 0), &container);
    }

    CZUVIVisualContainer container;
    CBoxObject* box = nullptr;
};
}  // namespace

TEST(VisualObjectTest, HandlesFollowTheEditFlags)
{
    const std::set<UINT> all{HTLEFT, HTRIGHT, HTTOP, HTTOPLEFT, HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT};
    const struct
    {
        UINT flags;
        std::set<UINT> expected;
    } cases[] = {
        {0, all},
        {VISUAL_EDIT_NORESIZE, {}},
        {VISUAL_EDIT_NOLEFT, {HTRIGHT, HTTOP, HTTOPRIGHT, HTBOTTOM, HTBOTTOMRIGHT}},
        {VISUAL_EDIT_NOTOP | VISUAL_EDIT_NOBOTTOM, {HTLEFT, HTRIGHT}},
        {VISUAL_EDIT_NORIGHT | VISUAL_EDIT_NOBOTTOM, {HTLEFT, HTTOP, HTTOPLEFT}},
    };
    for (const auto& c : cases)
    {
        EditBox fixture;
        fixture.box->SetEditFlags(c.flags);
        ASSERT_TRUE(fixture.box->SetSelected(TRUE));
        EXPECT_EQ(HandleCodes(*fixture.box), c.expected) << c.flags;
    }
}

TEST(VisualObjectTest, HitCodesOfSelectedAndPlainObjects)
{
    EditBox fixture;
    CBoxObject& box = *fixture.box;
    // Not selected: the inside moves, the handle area outside is nothing.
    EXPECT_EQ(box.HitTest(CZUVIPoint(150., 130.)), HTCAPTION);
    EXPECT_EQ(box.HitTest(CZUVIPoint(97., 97.)), HTNOWHERE);
    box.SetSelected(TRUE);
    // Handles reach 4 outside the rectangle.
    EXPECT_EQ(box.HitTest(CZUVIPoint(97., 97.)), HTTOPLEFT);
    EXPECT_EQ(box.HitTest(CZUVIPoint(203., 130.)), HTRIGHT);
    EXPECT_EQ(box.HitTest(CZUVIPoint(150., 163.)), HTBOTTOM);
    box.SetEditFlags(VISUAL_EDIT_NOMOVE);
    box.SetSelected(TRUE);
    EXPECT_EQ(box.HitTest(CZUVIPoint(150., 130.)), HTCLIENT);
    // Outside edit mode the inside is never movable and sets no cursor.
    fixture.container.SetEditMode(FALSE);
    box.SetEditFlags(0);
    EXPECT_EQ(box.HitTest(CZUVIPoint(150., 130.)), HTCLIENT);
    EXPECT_FALSE(box.OnSetCursor(CZUVIPoint(150., 130.)));
    // Scrolled content: the window point is the content point minus the offset.
    fixture.container.SetEditMode(TRUE);
    box.SetScrollOffset(CZUVIPoint(50., 20.));
    EXPECT_EQ(box.HitTest(CZUVIPoint(60., 90.)), HTCAPTION);
    EXPECT_EQ(box.HitTest(CZUVIPoint(160., 130.)), HTNOWHERE);
}

TEST(VisualObjectTest, TrackingRectBelowTheMinimumSizeIsRefused)
{
    EditBox fixture;
    CBoxObject& box = *fixture.box;
    box.minSize = CZUVISize(150., 150.);
    box.SetRect(CZUVIRect(0., 0., 200., 200.), FALSE);
    ASSERT_TRUE(box.SetSelected(TRUE));
    ASSERT_EQ(box.GetTrackHandles().GetCount(), 8);
    box.SetTrackingRect(CZUVIRect(0., 0., 100., 200.));
    EXPECT_EQ(box.GetTrackingRect(), CZUVIRect(0., 0., 200., 200.));
    EXPECT_EQ(box.GetTrackHandles().GetCount(), 0);
}

TEST(VisualObjectTest, SetRectWithTheSameRectangleKeepsTheObjectClean)
{
    EditBox fixture;
    CBoxObject& box = *fixture.box;
    box.SetSelected(TRUE);
    box.SetDirty(FALSE);
    box.SetTrackingRect(CZUVIRect(0., 0., 50., 50.));
    box.SetRect(box.GetRect(), FALSE);
    EXPECT_FALSE(box.IsDirty());
    // The tracking rectangle follows the object again.
    EXPECT_EQ(box.GetTrackingRect(), box.GetRect());
    box.SetRect(CZUVIRect(0., 0., 10., 10.), FALSE);
    EXPECT_TRUE(box.IsDirty());
}

// The picture of one object is drawn at its own origin; the object keeps its place and its dirty mark.
TEST(VisualObjectTest, PictureLeavesPlaceAndDirtyMarkAsTheyWere)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    ASSERT_NE(pGM, nullptr);
    for (BOOL bDirty : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDirty);
        EditBox fixture;
        CBoxObject& box = *fixture.box;
        box.SetDirty(bDirty, FALSE);
        HBITMAP hBitmap = box.GetBitmap(pGM.get());
        ASSERT_NE(hBitmap, nullptr);
        EXPECT_EQ(visualtest::PixelOf(hBitmap, 50, 30), RGB(255, 0, 0));
        ::DeleteObject(hBitmap);
        EXPECT_EQ(box.GetRect(), CZUVIRect(100., 100., 200., 160.));
        EXPECT_EQ(box.IsDirty(), bDirty);
    }
}

TEST(VisualObjectTest, SelectionExistsOnlyInEditMode)
{
    CZUVIVisualContainer container;
    auto* box = new CBoxObject(CZUVIRect(0., 0., 10., 10.), RGB(0, 0, 0), &container);
    EXPECT_FALSE(box->SetSelected(TRUE));
    EXPECT_FALSE(box->IsSelected());
    CBoxObject free(CZUVIRect(0., 0., 10., 10.), RGB(0, 0, 0));
    EXPECT_FALSE(free.SetSelected(TRUE));
}

TEST(VisualObjectTest, ValuesOutOfRangeAndWithoutAnimation)
{
    CBoxObject box(CZUVIRect(0., 0., 10., 10.), RGB(0, 0, 0));
    EXPECT_FALSE(box.SetValue(1., 0));
    EXPECT_EQ(box.GetValue(3), 0.);
    EXPECT_EQ(box.AddData(new CZUVIVisualDataObject()), 0);
    EXPECT_EQ(box.AddData(nullptr), -1);
    // A range of 0 sets the value at once even with an animation time.
    EXPECT_TRUE(box.SetValue(42., 0, 500, TRUE));
    EXPECT_EQ(box.GetValue(0), 42.);
    EXPECT_EQ(box.GetData(0)->GetParentVisual(), &box);
    // Without an owner window redraw requests do nothing.
    box.Redraw();
    box.PostRedraw(1);
}

TEST(VisualObjectTest, CopyTakesStateAndDataButNotTheName)
{
    CBoxObject source(CZUVIRect(1., 2., 30., 40.), RGB(0, 128, 0));
    source.SetName(L"Source");
    source.SetID(7);
    source.SetEditFlags(VISUAL_EDIT_KEEPRATIO);
    source.AddData(new CZUVIVisualDataObject(nullptr, 2.5));
    CBoxObject copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetRect(), source.GetRect());
    EXPECT_EQ(copy.GetID(), 7u);
    EXPECT_EQ(copy.GetEditFlags(), UINT(VISUAL_EDIT_KEEPRATIO));
    EXPECT_TRUE(copy.GetName().IsEmpty());
    ASSERT_EQ(copy.GetDataCount(), 1);
    EXPECT_EQ(copy.GetValue(0), 2.5);
    EXPECT_EQ(copy.m_brFill, source.m_brFill);
}

namespace
{
// A value that asks its object's accessibility answer while the object deletes it.
class CAskingDataObject : public CZUVIVisualDataObject
{
public:
    CAskingDataObject(IAccessible* pAccessible, HRESULT& answer) : m_pAccessible(pAccessible), m_answer(answer) {}
    ~CAskingDataObject() override
    {
        VARIANT self{};
        self.vt = VT_I4;
        BSTR name = nullptr;
        m_answer = m_pAccessible->get_accName(self, &name);
        ::SysFreeString(name);
    }

private:
    IAccessible* m_pAccessible;
    HRESULT& m_answer;
};
}  // namespace

// An object being taken apart refuses its accessibility clients before its values go.
TEST(VisualObjectTest, AnObjectBeingDestroyedRefusesItsClients)
{
    HRESULT answer = S_OK;
    auto pBox = std::make_unique<CBoxObject>(CZUVIRect(0., 0., 10., 10.), RGB(255, 0, 0));
    pBox->AddData(new CAskingDataObject(pBox->GetAccessible(), answer));
    pBox.reset();
    EXPECT_EQ(CO_E_OBJNOTCONNECTED, answer);
}
