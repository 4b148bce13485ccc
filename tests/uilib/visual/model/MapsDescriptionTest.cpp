// Descriptions of tag clouds and tree maps: what their records read and write, and a container
// with both saved, loaded and saved again; deep or misplaced tree-map records are bounded.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"

#include <cmath>
#include <string>

namespace
{
using Maps = CZUVIVisualInfoMaps;

// Joins the name straight onto the folder, which works because GetTempPathW ends its path with a
// backslash.
CString TempFile(LPCTSTR name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return CString(folder) + name;
}

// Gives a record's tags as one string, so that a record and its read-back copy can be compared
// with a plain text comparison.
CString Written(const CZUVIVisualInfo::XElement& element)
{
    CString text;
    element.ToTag(text);
    return text;
}

// Searches for the complete opening tag, brackets included, so a longer tag that merely starts
// with the same letters does not match. The search covers nested records too: a child's tag counts
// as found in its parent's text.
bool Has(const CString& text, LPCTSTR tag)
{
    return text.Find(CString(L"<") + tag + L">") >= 0;
}

// Wraps the tags of a single element in the smallest container document these tests load, so a
// test can spell out only the element it is about.
CString Description(const CString& element)
{
    return L"<ZUVI_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS><ELEMENT>" + element +
           L"</ELEMENT></ELEMENTS></CONTAINER></ZUVI_CONTAINER>";
}

// The label of every group and leaf, depth first, with its depth.
void Walk(const Maps::XTreeMapGroup& group, int depth, std::vector<std::pair<int, CString>>& out)
{
    // The group passed in is not listed itself, so the children of a root come out at the starting
    // depth.
    for (const auto& pNode : group.m_arNodes)
    {
        out.emplace_back(depth, pNode->m_strLabel);
        // Groups and leaves share one list of nodes; the cast yields null for a leaf, which ends
        // the descent there.
        if (const auto* pGroup = dynamic_cast<const Maps::XTreeMapGroup*>(pNode.get()))
            Walk(*pGroup, depth + 1, out);
    }
}
}  // namespace

// Builds a record tree by hand, writes it, reads it into a fresh record and writes it again. The
// labels with their depths prove the nesting, and the equal texts prove that nothing written was
// lost.
TEST(MapsDescriptionTest, TreeMapRecordsWriteOnlyWhatDiffersAndReadBackNested)
{
    Maps::XElementTreeMap element;
    // No layout type is given here, so the 1 expected next is the default, which is why it is then
    // left out of the written text.
    element.FromTag(L"<ELEMENT_NAME>TreeMap</ELEMENT_NAME>");
    EXPECT_EQ(element.m_nLayoutType, 1);
    EXPECT_FALSE(Has(Written(element), L"LAYOUT_TYPE"));
    // Always a root: the group writes its kind.
    EXPECT_TRUE(Has(Written(element), L"ROOT"));
    element.m_nLayoutType = 0;
    EXPECT_TRUE(Has(Written(element), L"LAYOUT_TYPE"));

    // Three levels of groups under the root with a leaf at the bottom.
    auto* pOuter = new Maps::XTreeMapGroup(1);
    pOuter->m_strLabel = L"outer";
    pOuter->m_dblMarginHorz = 2.5;
    // The constructor's argument goes up by one with each level under the root: 1 for the outer
    // group, 2 here, 3 for the inner one.
    auto* pMiddle = new Maps::XTreeMapGroup(2);
    pMiddle->m_strLabel = L"middle";
    auto* pInner = new Maps::XTreeMapGroup(3);
    pInner->m_strLabel = L"inner";
    auto* pLeaf = new Maps::XTreeMapNode();
    pLeaf->m_dblValue = 4.;
    pLeaf->m_strLabel = L"leaf";
    // Each list takes ownership of the raw pointer it is given. The whole tree ends up owned by
    // the element's root, so the pointers to the groups stay usable below for as long as the
    // element lives.
    pInner->m_arNodes.emplace_back(pLeaf);
    pMiddle->m_arNodes.emplace_back(pInner);
    pOuter->m_arNodes.emplace_back(pMiddle);
    element.m_Root.m_arNodes.emplace_back(pOuter);
    // A leaf with neither value nor label still has to be written as a node, or the last expected
    // entry, depth 0 with an empty label, would be missing after reading.
    element.m_Root.m_arNodes.emplace_back(new Maps::XTreeMapNode());
    const CString text = Written(element);

    Maps::XElementTreeMap read;
    read.FromTag(text);
    EXPECT_EQ(read.m_nLayoutType, 0);
    std::vector<std::pair<int, CString>> labels;
    Walk(read.m_Root, 0, labels);
    const std::vector<std::pair<int, CString>> expected = {
        {0, L"outer"}, {1, L"middle"}, {2, L"inner"}, {3, L"leaf"}, {0, L""}};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(read.m_Root.m_arNodes[0]->m_dblMarginHorz, 2.5);
    // Comparing the texts also covers fields that the walk does not look at, such as the leaf's
    // value of 4.
    EXPECT_EQ(Written(read), text);

    // Margins of 1, a value of 0 and an empty label are not written; 2.5 is.
    CString group;
    // This text includes the inner group and the leaf as well, so the check holds only because
    // none of them has a margin other than the default.
    pMiddle->ToTag(group);
    EXPECT_FALSE(Has(group, L"MARGIN_HORZ"));
    CString outer;
    pOuter->ToTag(outer);
    EXPECT_TRUE(Has(outer, L"MARGIN_HORZ"));
    EXPECT_FALSE(Has(outer, L"MARGIN_VERT"));
    CString node;
    Maps::XTreeMapNode().ToTag(node);
    // The name is needed even on an otherwise empty node: reading chooses the kind of node by it
    // and skips a node whose name is empty.
    EXPECT_TRUE(Has(node, L"NAME"));
    EXPECT_FALSE(Has(node, L"VALUE") || Has(node, L"LABEL"));
}

// Covers input that no writer here produces: a layout type out of range, nodes of no known kind,
// and nesting far deeper than the reader accepts.
TEST(MapsDescriptionTest, TreeMapReadingSkipsUnknownNodesAndBoundsTheNesting)
{
    Maps::XElementTreeMap element;
    element.FromTag(L"<LAYOUT_TYPE>7</LAYOUT_TYPE><ROOT><NAME>TreeMapGroup</NAME><NODES>"
                    L"<NODE><NAME></NAME><VALUE>1</VALUE></NODE>"
                    L"<NODE><NAME>Bogus</NAME><NODES><NODE><NAME>TreeMapNode</NAME></NODE></NODES></NODE>"
                    L"<NODE><NAME>TreeMapNode</NAME><VALUE>3</VALUE><LABEL>kept</LABEL></NODE>"
                    L"</NODES></ROOT>");
    // The 7 falls back to the default 1, whereas a 0 is kept, as the test above shows.
    EXPECT_EQ(element.m_nLayoutType, 1);
    // Of three nodes only the last survives. The one named Bogus is dropped together with the
    // valid leaf inside it; that leaf is not moved up to the root.
    ASSERT_EQ(element.m_Root.m_arNodes.size(), 1u);
    EXPECT_EQ(element.m_Root.m_arNodes[0]->m_strLabel, L"kept");
    EXPECT_EQ(element.m_Root.m_arNodes[0]->m_dblValue, 3.);

    // A thousand levels of groups: those below the bound are not read.
    CString nested;
    constexpr int kLevels = 1000;
    // All the opening tags come first and all the closing ones after, which makes a single chain
    // with one group per level.
    for (int i = 0; i < kLevels; ++i)
        nested += L"<NODE><NAME>TreeMapGroup</NAME><NODES>";
    for (int i = 0; i < kLevels; ++i)
        nested += L"</NODES></NODE>";
    Maps::XElementTreeMap deep;
    deep.FromTag(L"<ROOT><NAME>TreeMapGroup</NAME><NODES>" + nested + L"</NODES></ROOT>");
    std::vector<std::pair<int, CString>> labels;
    Walk(deep.m_Root, 0, labels);
    // With one group per level, the number of labels equals the number of levels read below the
    // root. The root itself takes up one level of the bound, hence the minus one.
    EXPECT_EQ(int(labels.size()), Maps::XTreeMapGroup::MaxDepth - 1);
}

// Checks the default record first, then a partly filled one whose second writing must equal the
// first.
TEST(MapsDescriptionTest, TagCloudRecordsWriteOnlyWhatDiffers)
{
    Maps::XElementTagCloud defaults;
    const CString text = Written(defaults);
    EXPECT_TRUE(Has(text, L"FILL_BRUSH"));
    // The fill brush is the exception checked above: it is written even when untouched, while each
    // of these tags must be absent. The narrow copy of the tag lets a failure message name it.
    for (LPCTSTR tag : {L"SORT_ORDER", L"SORT_DESCENDING", L"MAX_WEIGHT", L"FONT_SIZE_STEP", L"MARGIN_HORZ",
                        L"MARGIN_VERT", L"TEXTFORMAT", L"TEXT_BRUSH", L"TEXT_HIGHLIGHTED_BRUSH", L"DATA_OBJECTS"})
        EXPECT_FALSE(Has(text, tag)) << CStringA(tag).GetString();

    Maps::XElementTagCloud cloud;
    cloud.FromTag(L"<SORT_ORDER>3</SORT_ORDER><TEXT_BRUSH>255, 0, 0</TEXT_BRUSH><DATA_OBJECTS>"
                  L"<DATA_OBJECT><LABEL>only a label</LABEL></DATA_OBJECT>"
                  L"<DATA_OBJECT><VALUE>2.5</VALUE><FILL_OUTLINE>0, 0, 255</FILL_OUTLINE></DATA_OBJECT>"
                  L"</DATA_OBJECTS>");
    // The 3 that was read is brought down to 2, not reset to a default.
    EXPECT_EQ(cloud.m_nSortOrder, 2);
    EXPECT_EQ(cloud.m_clrText, CZUVIColor(RGB(255, 0, 0)));
    // One word has only a label and the other only a value and an outline; either is enough for a
    // word to be kept.
    ASSERT_EQ(cloud.m_arData.size(), 2u);
    EXPECT_EQ(cloud.m_arData[1]->m_clrOutline, CZUVIColor(RGB(0, 0, 255)));
    // An empty word is not written, so it does not come back.
    cloud.m_arData.push_back(std::make_unique<Maps::XTagCloudData>());
    const CString written = Written(cloud);
    EXPECT_GE(written.Find(L"255, 0, 0"), 0);
    Maps::XElementTagCloud read;
    read.FromTag(written);
    // Three words were in memory when the cloud was written, but only the two with content return.
    EXPECT_EQ(read.m_arData.size(), 2u);
    EXPECT_EQ(Written(read), written);
}

// Numbers no ordinary file holds are bounded when read: the largest weight of a cloud still gets
// the largest font, where a step of 1e300 made its size overflow to nothing.
TEST(MapsDescriptionTest, StepsAndMarginsBeyondAnySizeAreBounded)
{
    const double kFont = CZUVITextFormat::kMaxFontSize;
    const double kCoordinate = CZUVIVisualInfo::MaxCoordinate;
    // The second member is the font size step expected after reading; the margins are checked only
    // against the coordinate bound inside the loop.
    const struct
    {
        const wchar_t* tag;
        double read;
    } cases[] = {
        {L"<FONT_SIZE_STEP>2.5</FONT_SIZE_STEP><MARGIN_HORZ>-4</MARGIN_HORZ><MARGIN_VERT>7</MARGIN_VERT>", 2.5},
        {L"<FONT_SIZE_STEP>1e300</FONT_SIZE_STEP><MARGIN_HORZ>1e300</MARGIN_HORZ><MARGIN_VERT>-1e300</MARGIN_VERT>",
         kFont},
        {L"<FONT_SIZE_STEP>-1e39</FONT_SIZE_STEP>", -kFont},
    };
    // The bound works on both signs: 1e300 becomes the largest font size and -1e39, which is
    // already beyond the range of a float, becomes its negative. The last case gives no margins,
    // so there the defaults are checked.
    for (const auto& c : cases)
    {
        Maps::XElementTagCloud cloud;
        cloud.FromTag(c.tag);
        EXPECT_EQ(cloud.m_dblFontSizeStep, c.read) << CStringA(c.tag).GetString();
        EXPECT_LE(std::abs(cloud.m_dblMarginHorz), kCoordinate);
        EXPECT_LE(std::abs(cloud.m_dblMarginVert), kCoordinate);
    }
    // Guards against bounding too much: a margin of -4 is within the limits and keeps its sign in
    // the record.
    Maps::XElementTagCloud ordinary;
    ordinary.FromTag(cases[0].tag);
    EXPECT_EQ(ordinary.m_dblMarginHorz, -4.);
    EXPECT_EQ(ordinary.m_dblMarginVert, 7.);
    // A tree-map group bounds its margins in the same way, the huge one to the coordinate limit,
    // while -2 passes unchanged.
    Maps::XTreeMapGroup group;
    group.FromTag(L"<MARGIN_HORZ>1e300</MARGIN_HORZ><MARGIN_VERT>-2</MARGIN_VERT>");
    EXPECT_EQ(group.m_dblMarginHorz, kCoordinate);
    EXPECT_EQ(group.m_dblMarginVert, -2.);

    // Carries the bounded step on into a real tag cloud, to show that the fonts worked out from it
    // remain usable.
    Maps::XElementTagCloud hostile;
    hostile.FromTag(cases[1].tag);
    CZUVIVisualInfo info;
    CZUVIVisualConstructor constructor(info);
    CZUVITagCloud tagCloud;
    // The element is applied directly, so the description given to the constructor can stay empty.
    constructor.ApplyElement(tagCloud, hostile);
    tagCloud.SetTextFormat(CZUVITextFormat(L"Arial", 12.f));
    const std::vector<CZUVITextFormat>& ladder = tagCloud.GetFontLadder();
    ASSERT_EQ(ladder.size(), 5u);
    // The last entry of the five must be larger than the middle one and stop exactly at the
    // largest font size, however big the step.
    EXPECT_GT(ladder.back().GetFontSize(), ladder[2].GetFontSize());
    EXPECT_EQ(ladder.back().GetFontSize(), float(kFont));
}

// Goes the whole way from live objects to a file, back to objects and to a second file. Nearly
// every property is given a value of its own, so that one that is lost or mixed up with another
// shows.
TEST(MapsDescriptionTest, ContainerWithACloudAndATreeMapRoundTrips)
{
    CZUVIVisualContainer original;
    auto* pCloud = new CZUVITagCloud;
    pCloud->SetName(L"cloud");
    pCloud->SetRect(CZUVIRect(0., 0., 200., 100.));
    pCloud->SetSortOrder(2);
    pCloud->SetSortDescending(TRUE);
    pCloud->SetMaxWeight(3);
    pCloud->SetHorzMargin(2.);
    pCloud->SetTextColor(CZUVIColor(RGB(0, 0, 128)));
    pCloud->Add(new CZUVITagCloudElement(L"low", 1.));
    auto* pHigh = new CZUVITagCloudElement(L"high", 9., CZUVIColor(RGB(200, 0, 0)),
                                           CZUVIBrush(CZUVIColor(RGB(0, 200, 0))), CZUVIColor(RGB(0, 0, 200)));
    pHigh->SetHighlightedColor(CZUVIColor(RGB(255, 128, 0)));
    pCloud->Add(pHigh);
    original.Add(pCloud);
    auto* pMap = new CZUVITreeMap;
    pMap->SetRect(CZUVIRect(0., 100., 200., 200.));
    pMap->SetLayoutType(0);
    // The margins are set before any group is added; the group added below takes them over, which
    // is checked after loading.
    pMap->SetMargin(2., 3.);
    auto* pGroup =
        new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(RGB(0, 0, 200))), L"group", CZUVIColor(RGB(255, 255, 0)));
    auto* pInner = new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(RGB(0, 100, 0))), L"inner", CZUVIColor(RGB(0, 0, 0)));
    // The values are chosen to add up visibly: 2 in the inner group and 5 beside it make 7 for the
    // outer group.
    pInner->AddChild(new CZUVITreeMapNode(2., L"two"));
    pGroup->AddChild(pInner);
    pGroup->AddChild(new CZUVITreeMapNode(5., L"five"));
    pMap->AddGroup(pGroup);
    original.Add(pMap);
    const CString first = TempFile(L"maps-first.xml");
    const CString second = TempFile(L"maps-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));

    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    ASSERT_EQ(loaded.GetCount(), 2);
    // The downcast gives null for an object of another class, so the assertion after it checks the
    // kind of element as well as its presence.
    auto* pCloudBack = DYNAMIC_DOWNCAST(CZUVITagCloud, loaded.GetAt(0));
    ASSERT_NE(pCloudBack, nullptr);
    EXPECT_EQ(pCloudBack->GetName(), L"cloud");
    EXPECT_EQ(pCloudBack->GetSortOrder(), 2);
    EXPECT_TRUE(pCloudBack->IsSortDescending());
    EXPECT_EQ(pCloudBack->GetMaxWeight(), 3u);
    EXPECT_EQ(pCloudBack->GetHorzMargin(), 2.);
    EXPECT_EQ(pCloudBack->GetTextColor(), CZUVIColor(RGB(0, 0, 128)));
    ASSERT_EQ(pCloudBack->GetCount(), 2);
    // The display order is sorted by the first layout.
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(pCloudBack->GetBitmap(&gm));
    // The word was added second and is also expected second once the layout has sorted the words.
    const CZUVITagCloudElement* pHighBack = pCloudBack->GetAt(1);
    EXPECT_EQ(pHighBack->GetText(), L"high");
    EXPECT_EQ(pHighBack->GetTextColor(), CZUVIColor(RGB(200, 0, 0)));
    EXPECT_EQ(pHighBack->GetBackgroundBrush(), CZUVIBrush(CZUVIColor(RGB(0, 200, 0))));
    EXPECT_EQ(pHighBack->GetBorderColor(), CZUVIColor(RGB(0, 0, 200)));
    EXPECT_EQ(pHighBack->GetHighlightedColor(), CZUVIColor(RGB(255, 128, 0)));

    auto* pMapBack = DYNAMIC_DOWNCAST(CZUVITreeMap, loaded.GetAt(1));
    ASSERT_NE(pMapBack, nullptr);
    EXPECT_EQ(pMapBack->GetLayoutType(), 0);
    EXPECT_EQ(pMapBack->GetMarginHorz(), 2.);
    EXPECT_EQ(pMapBack->GetMarginVert(), 3.);
    ASSERT_EQ(pMapBack->GetRoot().GetChildCount(), 1);
    const auto* pGroupBack = DYNAMIC_DOWNCAST(CZUVITreeMapGroup, pMapBack->GetRoot().GetChild(0));
    ASSERT_NE(pGroupBack, nullptr);
    EXPECT_EQ(pGroupBack->GetLabel(), L"group");
    // No value was set on the group; it is the sum of its children, 2 from the inner group and 5
    // from the leaf.
    EXPECT_EQ(pGroupBack->GetValue(), 7.);
    EXPECT_EQ(pGroupBack->GetCaptionTextBrush().GetColor(), CZUVIColor(RGB(255, 255, 0)));
    // A group that took the tree map's margins keeps them.
    EXPECT_EQ(pGroupBack->GetEffectiveMargins(), CZUVISize(2., 3.));
    ASSERT_EQ(pGroupBack->GetChildCount(), 2);
    // The leaf was added after the inner group but comes first here, its 5 being larger than the
    // group's 2.
    EXPECT_EQ(pGroupBack->GetChild(0)->GetLabel(), L"five");
    EXPECT_TRUE(pGroupBack->GetChild(1)->IsKindOf(RUNTIME_CLASS(CZUVITreeMapGroup)));
    // The cloud has been laid out and drawn since loading, so equal files also show that this
    // leaves the saved description unchanged.
    ASSERT_TRUE(loaded.SaveToFile(second));
    CFile a(first, CFile::modeRead);
    CFile b(second, CFile::modeRead);
    // The strings are sized to the files beforehand because Read fills an existing buffer.
    std::string bytesA(size_t(a.GetLength()), '\0');
    std::string bytesB(size_t(b.GetLength()), '\0');
    a.Read(bytesA.data(), UINT(bytesA.size()));
    b.Read(bytesB.data(), UINT(bytesB.size()));
    EXPECT_EQ(bytesA, bytesB);
}

// Loads a root holding a leaf of 5 directly and a group with a leaf of 2. Only the group may
// remain in the tree map.
TEST(MapsDescriptionTest, LeavesAtTheTopOfATreeMapAreDiscarded)
{
    CZUVIVisualContainer container;
    ASSERT_TRUE(container.LoadFromBuffer(Description(
        L"<ELEMENT_NAME>TreeMap</ELEMENT_NAME><ROOT><NAME>TreeMapGroup</NAME><MARGIN_HORZ>-4</MARGIN_HORZ><NODES>"
        L"<NODE><NAME>TreeMapNode</NAME><VALUE>5</VALUE></NODE>"
        L"<NODE><NAME>TreeMapGroup</NAME><MARGIN_VERT>-2</MARGIN_VERT><NODES>"
        L"<NODE><NAME>TreeMapNode</NAME><VALUE>2</VALUE></NODE></NODES></NODE>"
        L"</NODES></ROOT>")));
    ASSERT_EQ(container.GetCount(), 1);
    auto* pMap = DYNAMIC_DOWNCAST(CZUVITreeMap, container.GetAt(0));
    ASSERT_NE(pMap, nullptr);
    // The record keeps a negative margin as read, but the tree map built from it has 0; the same
    // goes for the group's -2 below.
    EXPECT_EQ(pMap->GetMarginHorz(), 0.);
    ASSERT_EQ(pMap->GetRoot().GetChildCount(), 1);
    const auto* pGroup = DYNAMIC_DOWNCAST(CZUVITreeMapGroup, pMap->GetRoot().GetChild(0));
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetMarginVert(), 0.);
    // Only the group's own leaf counts; the discarded 5 has not been moved into it.
    EXPECT_EQ(pGroup->GetValue(), 2.);
}
