// The tag cloud: its font ladder and weights with the numbers worked by hand and the ladder's
// bounds, sorted inserts, the flowing layout, keys, accessibility, and hover and click with the
// real mouse.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <initializer_list>
#include <vector>

#include <oleacc.h>

namespace
{
// Text measured by a fixed rule: 10 per character wide, as high as the font size's magnitude.
class CMeasuringManager : public CZUVIGraphicsManagerGDI
{
public:
    CZUVISize GetTextSize(const CString& text, CZUVITextFormat& format, double, BOOL) override
    {
        return CZUVISize(10. * text.GetLength(), std::fabs(format.GetFontSize()));
    }
};

CZUVITagCloud* Cloud(std::initializer_list<double> values)
{
    auto* pCloud = new CZUVITagCloud;
    for (double value : values)
    {
        CString text;
        text.Format(L"w%g", value);
        pCloud->Add(new CZUVITagCloudElement(text, value));
    }
    return pCloud;
}

void LayOut(CZUVITagCloud& cloud)
{
    CMeasuringManager gm;
    ::DeleteObject(cloud.GetBitmap(&gm));
}

std::vector<CString> DisplayOrder(const CZUVITagCloud& cloud)
{
    std::vector<CString> texts;
    for (int i = 1; i <= cloud.GetCount(); ++i)
        texts.push_back(cloud.GetAt(i)->GetText());
    return texts;
}

VARIANT Child(long id)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}
}  // namespace

TEST(TagCloudTest, LadderSizesStepAroundTheBaseSize)
{
    const struct
    {
        float base;
        UINT maxWeight;
        double step;
        std::vector<float> sizes;
    } cases[] = {
        {20.f, 5, 0., {12.f, 16.f, 20.f, 24.f, 28.f}},
        {20.f, 4, 3., {14.f, 17.f, 20.f, 23.f}},
        // A character height (negative) grows toward larger magnitudes, a given step with it.
        {-20.f, 5, 4., {-12.f, -16.f, -20.f, -24.f, -28.f}},
        {20.f, 0, 0., {}},
    };
    for (const auto& c : cases)
    {
        CZUVITagCloud cloud;
        cloud.SetTextFormat(CZUVITextFormat(L"Arial", c.base));
        cloud.SetFontSizeStep(c.step);
        cloud.SetMaxWeight(c.maxWeight);
        std::vector<float> sizes;
        for (const CZUVITextFormat& format : cloud.GetFontLadder())
            sizes.push_back(format.GetFontSize());
        EXPECT_EQ(sizes, c.sizes) << c.base << " / " << c.maxWeight;
    }
    CZUVITagCloud cloud;
    cloud.SetMaxWeight(1000000);
    EXPECT_EQ(cloud.GetFontLadder().size(), size_t(CZUVITagCloud::MaxWeightLimit));
}

TEST(TagCloudTest, WeightsFallOnTheLadder)
{
    const struct
    {
        std::initializer_list<double> values;
        UINT maxWeight;
        std::vector<int> weights;
    } cases[] = {
        {{1., 2., 3., 4., 5.}, 5, {0, 1, 2, 3, 4}},
        {{3., 3., 3.}, 5, {1, 1, 1}},
        {{-10., 0., 10.}, 2, {0, 1, 1}},
        // Equal values name index 1, which a ladder of one size lacks: its only size serves.
        {{3., 3.}, 1, {0, 0}},
        // Without a ladder no word is placed.
        {{1., 2.}, 0, {-1, -1}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CZUVITagCloud> pCloud(Cloud(c.values));
        pCloud->SetMaxWeight(c.maxWeight);
        pCloud->SetRect(CZUVIRect(0., 0., 400., 300.));
        LayOut(*pCloud);
        std::vector<int> weights;
        for (int i = 1; i <= pCloud->GetCount(); ++i)
            weights.push_back(pCloud->GetAt(i)->GetWeight());
        EXPECT_EQ(weights, c.weights) << c.values.size() << " values, max weight " << c.maxWeight;
        if (c.maxWeight == 0)
        {
            EXPECT_TRUE(pCloud->GetAt(1)->GetRect().IsRectEmpty());
        }
    }
}

TEST(TagCloudTest, InsertsKeepTheSortOrderAndAResortGivesTheSameOrder)
{
    const struct
    {
        int order;
        BOOL descending;
        std::vector<CString> expected;
    } cases[] = {
        {0, FALSE, {L"b", L"C", L"a", L"d", L"e"}},
        // Equal values: after the earlier word ascending, before it descending.
        {2, FALSE, {L"a", L"d", L"b", L"C", L"e"}},
        {2, TRUE, {L"e", L"C", L"b", L"d", L"a"}},
        // Text without regard to case.
        {1, FALSE, {L"a", L"b", L"C", L"d", L"e"}},
        {1, TRUE, {L"e", L"d", L"C", L"b", L"a"}},
    };
    const std::pair<const wchar_t*, double> words[] = {{L"b", 2.}, {L"C", 2.}, {L"a", 1.}, {L"d", 1.}, {L"e", 5.}};
    for (const auto& c : cases)
    {
        CZUVITagCloud inserted;
        inserted.SetSortOrder(c.order);
        inserted.SetSortDescending(c.descending);
        inserted.SetRect(CZUVIRect(0., 0., 100., 100.));
        LayOut(inserted);
        CZUVITagCloud resorted;
        // laid out unsorted with its order read between additions, then given the order
        CZUVITagCloud reordered;
        reordered.SetRect(CZUVIRect(0., 0., 100., 100.));
        LayOut(reordered);
        for (size_t i = 0; i < std::size(words); ++i)
        {
            // the order read between additions, so that later words join words already placed
            if (i == 3)
            {
                EXPECT_EQ(DisplayOrder(inserted).size(), 3u);
                EXPECT_EQ(DisplayOrder(reordered).size(), 3u);
            }
            inserted.Add(new CZUVITagCloudElement(words[i].first, words[i].second));
            resorted.Add(new CZUVITagCloudElement(words[i].first, words[i].second));
            reordered.Add(new CZUVITagCloudElement(words[i].first, words[i].second));
        }
        EXPECT_EQ(DisplayOrder(inserted), c.expected) << "inserted, order " << c.order << " desc " << c.descending;
        for (CZUVITagCloud* pCloud : {&resorted, &reordered})
        {
            pCloud->SetSortOrder(c.order);
            pCloud->SetSortDescending(c.descending);
            pCloud->SetRect(CZUVIRect(0., 0., 100., 100.));
            LayOut(*pCloud);
        }
        EXPECT_EQ(DisplayOrder(resorted), c.expected) << "resorted, order " << c.order << " desc " << c.descending;
        EXPECT_EQ(DisplayOrder(reordered), c.expected) << "reordered, order " << c.order << " desc " << c.descending;
    }
}

// The display order as the words' insertion one by one makes it: ascending, before the first word
// that is greater; descending, after the last word that is greater.
std::vector<const CZUVITagCloudElement*> InsertedOneByOne(const CZUVITagCloud& cloud)
{
    const auto greater = [&](const CZUVITagCloudElement* pWord, const CZUVITagCloudElement* pOther)
    {
        if (cloud.GetSortOrder() == 1)
            return pWord->GetText().CompareNoCase(pOther->GetText()) > 0;
        const auto key = [](double value) { return std::isnan(value) ? -HUGE_VAL : value; };
        return key(pWord->GetValue()) > key(pOther->GetValue());
    };
    std::vector<const CZUVITagCloudElement*> order;
    for (const CZUVITagCloudElement* pWord : cloud.GetWords())
    {
        auto at = order.end();
        if (!cloud.IsSortDescending())
            at = std::find_if(order.begin(), order.end(), [&](auto* pPlaced) { return greater(pPlaced, pWord); });
        else
            at = std::find_if(order.rbegin(), order.rend(), [&](auto* pPlaced) { return greater(pPlaced, pWord); })
                     .base();
        order.insert(at, pWord);
    }
    return order;
}

TEST(TagCloudTest, ManyWordsScatteredOrReversedTakeTheirInsertedPlacesAndFlowInThatOrder)
{
    // Scattered values with many ties, a NaN and an infinity among them, and values falling so that
    // each word goes before every other; the order is read now and then while words come in, so
    // that later words merge with placed ones.
    const int kWords = 2000;
    const auto scattered = [](int i) { return i == 7 ? std::nan("") : i == 11 ? -HUGE_VAL : double((i * 7919) % 97); };
    const auto falling = [](int i) { return double(kWords - i); };
    for (const auto& values : {std::function<double(int)>(scattered), std::function<double(int)>(falling)})
    {
        for (int order : {1, 2})
        {
            for (BOOL bDescending : {FALSE, TRUE})
            {
                CZUVITagCloud cloud;
                cloud.SetSortOrder(order);
                cloud.SetSortDescending(bDescending);
                cloud.SetMaxWeight(3);
                // laid out without a picture, which would be too large
                cloud.SetRect(CZUVIRect(0., 0., 2000., 100000.));
                CMeasuringManager gm;
                cloud.OnDraw(&gm, cloud.GetRect(), VISUAL_DRAW_STATIC);
                for (int i = 0; i < kWords; ++i)
                {
                    CString text;
                    text.Format(i % 2 == 0 ? L"w%d" : L"W%d", (i * 31) % 500);
                    cloud.Add(new CZUVITagCloudElement(text, values(i)));
                    if (i == 0 || i == 999 || i == 1500)
                        cloud.GetAt(1);
                }
                cloud.OnDraw(&gm, cloud.GetRect(), VISUAL_DRAW_STATIC);
                const std::vector<const CZUVITagCloudElement*> expected = InsertedOneByOne(cloud);
                const std::string what = "order " + std::to_string(order) + (bDescending ? " descending" : "");
                for (int i = 0; i < kWords; ++i)
                    ASSERT_EQ(cloud.GetAt(i + 1), expected[size_t(i)]) << what << ", position " << i + 1;
                // Each word right after the one before it on its line, or first on a lower line.
                for (int i = 1; i < kWords; ++i)
                {
                    const CZUVIRect& before = expected[size_t(i) - 1]->GetRect();
                    const CZUVIRect& rect = expected[size_t(i)]->GetRect();
                    ASSERT_FALSE(rect.IsRectEmpty()) << what << ", position " << i + 1;
                    const bool bNext = rect.top == before.top && rect.left == before.right;
                    const bool bNewLine = rect.top == before.bottom && rect.left == 5.;
                    ASSERT_TRUE(bNext || bNewLine) << what << ", position " << i + 1;
                }
            }
        }
    }
}

TEST(TagCloudTest, WordsFlowInLinesAndThoseBelowTheBottomAreHidden)
{
    // Margins 5: a word is 10 per character plus 10 wide, its size plus 10 high. Sizes 10 and 20.
    CZUVITagCloud cloud;
    cloud.SetTextFormat(CZUVITextFormat(L"Arial", 20.f));
    cloud.SetMaxWeight(2);
    cloud.SetRect(CZUVIRect(0., 0., 100., 75.));
    const std::pair<const wchar_t*, double> words[] = {
        {L"aa", 1.}, {L"bbb", 2.}, {L"cccc", 2.}, {L"a word far too wide", 1.}, {L"d", 1.}};
    for (const auto& word : words)
        cloud.Add(new CZUVITagCloudElement(word.first, word.second));
    LayOut(cloud);
    const CZUVIRect expected[] = {
        {5., 5., 35., 35.},  // as high as the highest word of its line
        {35., 5., 75., 35.},
        {5., 35., 55., 65.},  // no room after "bbb": a new line
        {},                   // a line of its own, which would end below the bottom
        {},
    };
    for (int i = 0; i < cloud.GetCount(); ++i)
        EXPECT_EQ(cloud.GetAt(i + 1)->GetRect(), expected[i]) << "word " << i;
    EXPECT_EQ(cloud.HitTestWord(CZUVIPoint(0., 0.)), nullptr);
    EXPECT_EQ(cloud.HitTestWord(CZUVIPoint(35., 20.)), cloud.GetAt(1));

    // Tall enough for every word, then shorter again: the words below the new bottom lose the
    // places they had, down to the last.
    cloud.SetRect(CZUVIRect(0., 0., 100., 200.));
    LayOut(cloud);
    EXPECT_EQ(cloud.GetAt(5)->GetRect(), CZUVIRect(5., 85., 25., 105.));
    cloud.SetRect(CZUVIRect(0., 0., 100., 40.));
    LayOut(cloud);
    const CZUVIRect shorter[] = {{5., 5., 35., 35.}, {35., 5., 75., 35.}, {}, {}, {}};
    for (int i = 0; i < cloud.GetCount(); ++i)
        EXPECT_EQ(cloud.GetAt(i + 1)->GetRect(), shorter[i]) << "word " << i;
    EXPECT_EQ(cloud.HitTestWord(CZUVIPoint(10., 90.)), nullptr);

    // A word wider than the cloud starts its own line and is still placed.
    CZUVITagCloud wide;
    wide.SetTextFormat(CZUVITextFormat(L"Arial", 20.f));
    wide.SetMaxWeight(1);
    wide.SetRect(CZUVIRect(0., 0., 100., 200.));
    wide.Add(new CZUVITagCloudElement(L"x", 1.));
    wide.Add(new CZUVITagCloudElement(L"far too wide for it", 1.));
    LayOut(wide);
    EXPECT_EQ(wide.GetAt(2)->GetRect(), CZUVIRect(5., 35., 205., 65.));
    EXPECT_EQ(wide.HitTestWord(CZUVIPoint(150., 50.)), wide.GetAt(2));
    EXPECT_EQ(wide.HitTestWord(CZUVIPoint(0., 0.)), nullptr);
}

TEST(TagCloudTest, KeysMoveTheFocusRoundTheWords)
{
    std::unique_ptr<CZUVITagCloud> pCloud(Cloud({1., 2., 3.}));
    const struct
    {
        UINT key;
        int focused;  // 1-based, 0 none
        BOOL handled;
    } steps[] = {
        {VK_RETURN, 0, FALSE}, {VK_RIGHT, 1, TRUE}, {VK_LEFT, 3, TRUE},  {VK_DOWN, 1, TRUE}, {VK_UP, 3, TRUE},
        {VK_END, 3, FALSE},    {VK_HOME, 1, TRUE},  {VK_HOME, 1, FALSE}, {'A', 1, FALSE},    {VK_RIGHT, 2, TRUE},
    };
    for (const auto& step : steps)
    {
        EXPECT_EQ(pCloud->OnKeyDown(step.key, 1, 0), step.handled) << "key " << step.key;
        EXPECT_EQ(pCloud->GetFocusedWord(), pCloud->GetAt(step.focused)) << "key " << step.key;
    }
    CZUVITagCloud empty;
    EXPECT_FALSE(empty.OnKeyDown(VK_RIGHT, 1, 0));
    pCloud->RemoveAll();
    EXPECT_EQ(pCloud->GetFocusedWord(), nullptr);
    EXPECT_EQ(pCloud->GetAt(1), nullptr);
}

TEST(TagCloudTest, AnswersAsAListOfWords)
{
    std::unique_ptr<CZUVITagCloud> pCloud(Cloud({1.5, 2.}));
    long count = 0;
    ASSERT_EQ(pCloud->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    BSTR text = nullptr;
    ASSERT_EQ(pCloud->get_accName(Child(0), &text), S_OK);
    EXPECT_STREQ(text, L"Tag Cloud");
    ::SysFreeString(text);
    ASSERT_EQ(pCloud->get_accName(Child(1), &text), S_OK);
    EXPECT_STREQ(text, L"w1.5");
    ::SysFreeString(text);
    ASSERT_EQ(pCloud->get_accValue(Child(1), &text), S_OK);
    EXPECT_STREQ(text, L"1.500000");
    ::SysFreeString(text);
    ASSERT_EQ(pCloud->get_accDefaultAction(Child(2), &text), S_OK);
    EXPECT_STREQ(text, L"Open");
    ::SysFreeString(text);
    const struct
    {
        long child;
        HRESULT role;
        long roleValue;
        long state;
    } cases[] = {
        {0, S_OK, ROLE_SYSTEM_LIST, 0},
        {2, S_OK, ROLE_SYSTEM_LISTITEM, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE},
        {3, S_FALSE, 0, 0},
    };
    for (const auto& c : cases)
    {
        VARIANT answer{};
        EXPECT_EQ(pCloud->get_accRole(Child(c.child), &answer), c.role) << c.child;
        if (c.role == S_OK)
        {
            EXPECT_EQ(answer.lVal, c.roleValue) << c.child;
            ASSERT_EQ(pCloud->get_accState(Child(c.child), &answer), S_OK);
            EXPECT_EQ(answer.lVal, c.state) << c.child;
        }
    }
    EXPECT_EQ(pCloud->get_accValue(Child(0), &text), S_FALSE);
    EXPECT_EQ(pCloud->get_accName(Child(3), &text), S_FALSE);
    EXPECT_EQ(pCloud->accDoDefaultAction(Child(3)), S_FALSE);
    VARIANT notI4;
    ::VariantInit(&notI4);
    EXPECT_EQ(pCloud->accDoDefaultAction(notI4), E_INVALIDARG);
    VARIANT role{};
    EXPECT_EQ(pCloud->get_accRole(notI4, &role), E_INVALIDARG);
    long x = 0;
    EXPECT_EQ(pCloud->accLocation(&x, &x, &x, nullptr, Child(1)), E_INVALIDARG);
    // Without an owner window there is no place on the screen.
    EXPECT_EQ(pCloud->accLocation(&x, &x, &x, &x, Child(1)), S_FALSE);
    VARIANT hit{};
    EXPECT_EQ(pCloud->accHitTest(0, 0, &hit), S_FALSE);
    EXPECT_EQ(hit.vt, VT_EMPTY);
}

using TagCloudWindowTest = viewstest::ViewsFixture;

TEST_F(TagCloudWindowTest, HoverHighlightsAWordAndAClickIsSentWithIt)
{
    CreateCtrl(CRect(100, 100, 500, 300));
    auto* pCloud = new CZUVITagCloud;
    pCloud->SetID(9);
    pCloud->SetMaxWeight(1);
    pCloud->SetRect(CZUVIRect(0., 0., 400., 200.));
    pCloud->Add(new CZUVITagCloudElement(L"alpha", 1.));
    pCloud->Add(new CZUVITagCloudElement(L"beta", 2.));
    Container().Add(pCloud);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    const CZUVIRect beta = pCloud->GetAt(2)->GetRect();
    ASSERT_FALSE(beta.IsRectEmpty());
    const CPoint centre = Screen((beta.left + beta.right) / 2., (beta.top + beta.bottom) / 2.);
    // A word is black until the mouse is over it, then in the highlight colour (70, 130, 180).
    const CRect area(CPoint(int(beta.left), int(beta.top)), CSize(int(beta.Width()), int(beta.Height())));
    const auto bluish = [this, &area]
    {
        int n = 0;
        for (COLORREF pixel : editstest::WindowPixels(m_ctrl, area))
            n += GetBValue(pixel) - GetRValue(pixel) >= 50;
        return n;
    };
    EXPECT_EQ(bluish(), 0);
    editstest::MoveMouse(centre);
    ASSERT_TRUE(PumpUntil([&] { return pCloud->GetHotWord() == pCloud->GetAt(2); }));
    EXPECT_GT(bluish(), 0);
    editstest::Click(centre);
    ASSERT_TRUE(PumpUntil([&] { return !m_host.received.empty(); }));
    EXPECT_EQ(m_host.received[0].message, RUVO_ON_CLICK_TAG_CLOUD);
    EXPECT_EQ(m_host.received[0].id, WPARAM(9));
    EXPECT_EQ(m_host.received[0].label, L"beta");
    EXPECT_EQ(pCloud->GetPressedWord(), nullptr);
    // Enter on the focused word clicks it too.
    pCloud->OnKeyDown(VK_HOME, 1, 0);
    pCloud->OnKeyDown(VK_RETURN, 1, 0);
    ASSERT_EQ(m_host.received.size(), 2u);
    EXPECT_EQ(m_host.received[1].label, L"alpha");
}

// A word's background brush is kept as given, an empty one with settings of its own too, and fills
// the band around its text; a word without one shows the cloud's fill.
TEST_F(TagCloudWindowTest, AWordsBackgroundIsKeptAsGivenAndFillsItsBand)
{
    const CZUVIBrush green(CZUVIColor(RGB(0, 200, 0)));
    const CZUVIBrush emptyHalf(CZUVIColor(), .5);
    CZUVITagCloudElement plain(L"plain", 1.);
    CZUVITagCloudElement halfEmpty(L"half", 1., CZUVIColor(), emptyHalf);
    EXPECT_TRUE(plain.GetBackgroundBrush() == CZUVIBrush());
    EXPECT_TRUE(halfEmpty.GetBackgroundBrush() == emptyHalf);
    EXPECT_FALSE(halfEmpty.GetBackgroundBrush() == CZUVIBrush());

    CreateCtrl(CRect(100, 100, 520, 320));
    auto* pCloud = new CZUVITagCloud;
    pCloud->SetRect(CZUVIRect(0., 0., 420., 220.));
    pCloud->Add(new CZUVITagCloudElement(L"backed", 2., CZUVIColor(), green));
    pCloud->Add(new CZUVITagCloudElement(L"bare", 2.));
    Container().Add(pCloud);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    EXPECT_TRUE(pCloud->GetAt(1)->GetBackgroundBrush() == green);
    const auto greenShare = [&](int position)
    {
        const CZUVIRect rect = pCloud->GetAt(position)->GetRect();
        const CRect area(int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
        const std::vector<COLORREF> pixels = editstest::WindowPixels(m_ctrl, area);
        const auto n = std::count_if(
            pixels.begin(), pixels.end(),
            [](COLORREF pixel) { return GetGValue(pixel) > 150 && GetRValue(pixel) < 60 && GetBValue(pixel) < 60; });
        return double(n) / double(pixels.size());
    };
    EXPECT_GT(greenShare(1), .4);
    EXPECT_EQ(greenShare(2), 0.);
}

// Every word is drawn whole in the room its measure gave it: its ink reaches across its text area
// (a renderer that rounded the box down dropped the largest word's last letter).
TEST_F(TagCloudWindowTest, TheLargestWordIsDrawnWhole)
{
    CreateCtrl(CRect(100, 100, 520, 320));
    auto* pCloud = new CZUVITagCloud;
    pCloud->SetRect(CZUVIRect(0., 0., 420., 220.));
    const std::pair<LPCTSTR, double> words[] = {{L"valid", 9.}, {L"invalid", 4.}, {L"SMTP", 8.}, {L"relay", 1.}};
    for (const auto& [word, weight] : words)
        pCloud->Add(new CZUVITagCloudElement(word, weight));
    Container().Add(pCloud);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);

    for (int i = 0; i < pCloud->GetCount(); ++i)
    {
        const CZUVITagCloudElement* pWord = pCloud->GetAt(i + 1);
        const CZUVIRect rect = pWord->GetRect();
        ASSERT_FALSE(rect.IsRectEmpty());
        const CRect area(int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
        const std::vector<COLORREF> pixels = editstest::WindowPixels(m_ctrl, area);
        int first = area.Width(), last = -1;
        for (int y = 0; y < area.Height(); ++y)
        {
            for (int x = 0; x < area.Width(); ++x)
            {
                const COLORREF pixel = pixels[size_t(y * area.Width() + x)];
                if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 96)
                {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        const double room = rect.Width() - 2. * pCloud->GetHorzMarginInUse();
        EXPECT_GT(last - first + 1, .75 * room) << CStringA(pWord->GetText()).GetString() << " is cut: ink from "
                                                << first << " to " << last << " in " << area.Width();
    }
}
