// The tile surface's description and its saved arrangement in the registry under Wine: what the
// records read and write, classes named in a description checked before anything is made of them,
// a round trip of every setting, and stored texts that do not read back whole, or are longer than
// the registry reads, refused.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

#include <memory>

namespace tilesstatetest
{
using Tiles = CZUVIVisualInfoTiles;

// Checks two ways of filling a tile surface. Description text is parsed into records, which
// CZUVIVisualConstructor applies to a surface, and SaveState and LoadState carry a whole
// arrangement through one registry value. Furnish builds the surface that the registry tests
// compare or damage, while ReadValue, WriteValue and WriteRawValue reach the stored text directly.
// The surface's ID is part of the key name, so the registry tests use different IDs (7, 6, then 8
// and 9) to keep their keys apart under this path. The path ends in a backslash because key names
// are appended to it as they are.
const LPCTSTR kProfile = L"Software\\DapplinTests\\TilesState\\";

// A tile class of the application's own, named in descriptions.
class CNoteTile : public CZUVIWinUITile
{
    // Lets MFC find the class by the name "CNoteTile" and create it, which is how a description's
    // RTC_NAME turns into a tile. It needs a constructor without arguments.
    DECLARE_DYNCREATE(CNoteTile)

public:
    // Keeps the text exactly as handed over, so the tests can compare it with what stood inside
    // CUSTOM_PROPS.
    void SetCustomProps(const CString& text) override { m_strProps = text; }
    CString GetCustomProps() const override { return m_strProps; }
    // Records that the completion hook ran. The flag starts FALSE, so a tile that was created but
    // not completed fails the checks on it.
    void OnAfterCreate() override { m_bCompleted = TRUE; }

    CString m_strProps;
    BOOL m_bCompleted = FALSE;
};
IMPLEMENT_DYNCREATE(CNoteTile, CZUVIWinUITile)

bool KeyExists(const CString& path)
{
    HKEY hKey = nullptr;
    // Opening, unlike creating, leaves a missing key missing, so the check cannot bring about what
    // it looks for.
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}

// Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
// calling test runs on with the failure recorded.
void WriteValue(const CString& key, const CString& text)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(key));
    ASSERT_TRUE(registry.WriteString(L"CustomizationData", text));
}

// As another program may write it: past the library's own bound.
void WriteRawValue(const CString& key, const CString& text)
{
    // The size is in bytes and counts the terminating null: a text of 10 characters is written as
    // 11 * 2 = 22 bytes.
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"CustomizationData", REG_SZ, text.GetString(),
                                DWORD(text.GetLength() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
}

// A key that cannot be opened gives an empty string and no failure, so callers assert that the
// text is not empty before they build on it.
CString ReadValue(const CString& key)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    CString text;
    if (registry.OpenKey(key))
        registry.ReadString(L"CustomizationData", text);
    return text;
}

// A surface with something of every kind.
void Furnish(CZUVIWinUITiles& surface)
{
    // These settings are compared again after loading in EverySettingSurvivesTheRegistry; one
    // added here needs its check there.
    surface.SetHorizontalLayout(FALSE);
    surface.SetRoundedShapes(TRUE);
    surface.SetHorzMargin(12.);
    surface.SetVertMargin(8.);
    surface.SetSquareSize(100., 90.);
    // The angle brackets are deliberate: the arrangement is stored as tagged text, so a caption
    // written unescaped would read back as a tag.
    surface.SetCaption(L"Start <here>", 4.);
    surface.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(200, 0, 0))));
    surface.SetCaptionTextColor(CZUVIColor(RGB(255, 255, 0)));
    surface.m_bTilesDragAndDrop = TRUE;
    // Shown only to prove that it is not stored: this surface has two caption buttons, the loaded
    // one has Help alone.
    surface.ShowBackButton(TRUE);
    auto* pHelp = new CZUVIWinUITilesCaptionButton(L"Help", CZUVIImage(), 7);
    pHelp->SetDescriptionText(L"F1");
    surface.AddCaptionButton(pHelp);
    // Captions group 1, the group the note tile joins below.
    surface.SetGroupCaption(1, L"Work", CZUVIColor(RGB(0, 0, 255)), TRUE, CZUVIBrush(CZUVIColor(RGB(1, 2, 3))));
    auto* pNote = new CNoteTile;
    pNote->SetName(L"note");
    pNote->SetKind(CZUVIWinUITile::Wide);
    pNote->SetImportance(2);
    // Setting one kind of badge clears the others, so the glyph goes on this tile and the number
    // on the mail tile.
    pNote->SetBadgeGlyph(4);
    pNote->SetHeader(L"Header");
    pNote->SetText(L"Some text");
    pNote->SetBorderColor(CZUVIColor(RGB(10, 20, 30)));
    pNote->SetBorderWidth(3.);
    pNote->SetToolTip(L"tip");
    pNote->SetDescription(L"about");
    pNote->SetView(RUNTIME_CLASS(CZUVIVisualCtrl), 0, L"Note view");
    pNote->m_strProps = L"<COLOUR>blue</COLOUR>";
    surface.AddTile(pNote, 1);
    auto* pMail =
        new CZUVIWinUITile(L"mail", CZUVIWinUITile::Square, CZUVIColor(), CZUVIBrush(CZUVIColor(RGB(0, 100, 0))));
    pMail->SetBadgeNumber(9);
    pMail->SetVisible(FALSE);
    // Added last but in group 0, so it comes before the note of group 1 in the display order. The
    // checks after loading rely on mail at 0 and note at 1.
    surface.AddTile(pMail, 0);
}

TEST(TilesStateTest, RecordsClampNumbersAndLeaveDefaultsUnwritten)
{
    // Glyphs are held to -1 (none) through 9 and types to 0 through 2: 42 becomes 9, -5 becomes
    // -1, 7 becomes 2 and -3 becomes 0. The empty text is accepted and leaves the defaults, -1 and
    // 0.
    const struct
    {
        const wchar_t* text;
        int glyph;
        int type;
    } tiles[] = {{L"", -1, 0},
                 {L"<BADGE_GLYPH>42</BADGE_GLYPH><TYLE_TYPE>7</TYLE_TYPE>", 9, 2},
                 {L"<BADGE_GLYPH>-5</BADGE_GLYPH><TYLE_TYPE>-3</TYLE_TYPE>", -1, 0}};
    for (const auto& t : tiles)
    {
        Tiles::XWinUITile record;
        ASSERT_TRUE(record.FromTag(t.text));
        EXPECT_EQ(record.m_nBadgeGlyph, t.glyph) << t.text;
        EXPECT_EQ(record.m_nType, t.type) << t.text;
    }
    // A view's class name is not the part's own.
    Tiles::XWinUITile tile;
    // The only RTC_NAME here sits inside VIEW. A search that ignored nesting would take it for the
    // tile's own class and leave m_strRTI filled. VISIBLE follows the nested block to show that
    // reading goes on after it.
    tile.FromTag(L"<VIEW><RTC_NAME>CZUVIVisualCtrl</RTC_NAME><ID_VIEW>12</ID_VIEW></VIEW><VISIBLE>FALSE</VISIBLE>");
    EXPECT_EQ(tile.m_strViewRTI, L"CZUVIVisualCtrl");
    EXPECT_EQ(tile.m_nViewID, 12u);
    EXPECT_TRUE(tile.m_strRTI.IsEmpty());
    EXPECT_FALSE(tile.m_bIsVisible);

    // Parts at their defaults write nothing, so their lists are left out; the fill is always written.
    Tiles::XElementWinUITiles element;
    element.m_arTiles.push_back(std::make_unique<Tiles::XWinUITile>());
    CString text;
    // Find returns -1 for a tag that is absent, so a result below 0 means not written and 0 or
    // more means written.
    element.ToTag(text);
    EXPECT_LT(text.Find(L"<TILES>"), 0);
    EXPECT_GE(text.Find(L"<FILL_BRUSH>"), 0);
    EXPECT_LT(text.Find(L"<SQUARE_WIDTH>"), 0);
}

TEST(TilesStateTest, ClassNamesAreUsedOnlyForTheirOwnKind)
{
    // A tile named as a caption button, a caption button named as the back button, a view that is
    // not a window: each gets the plain kind, or no view.
    const CString text = L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME>"
                         L"<CAPTION_BUTTONS><CAPTION_BUTTON><RTC_NAME>CZUVIWinUITilesNavigationButton</RTC_NAME>"
                         L"<TEXT_NAME>b</TEXT_NAME></CAPTION_BUTTON></CAPTION_BUTTONS>"
                         L"<TILES><TILE><RTC_NAME>CZUVIWinUITilesCaptionButton</RTC_NAME><TEXT_NAME>plain</TEXT_NAME>"
                         L"<VIEW><RTC_NAME>CZUVIWinUITile</RTC_NAME></VIEW></TILE>"
                         L"<TILE><RTC_NAME>CNoteTile</RTC_NAME><TEXT_NAME>note</TEXT_NAME>"
                         L"<CUSTOM_PROPS><A>1</A></CUSTOM_PROPS></TILE>"
                         L"<TILE><RTC_NAME>NoSuchClass</RTC_NAME><TEXT_NAME>unknown</TEXT_NAME></TILE></TILES>";
    Tiles::XElementWinUITiles element;
    ASSERT_TRUE(element.FromTag(text));
    CZUVIWinUITiles surface;
    CZUVIVisualInfo info;
    CZUVIVisualConstructor(info).ApplyElement(surface, element);

    ASSERT_EQ(surface.GetCaptionButtons().size(), 1u);
    // Compares the exact class, since the navigation button is itself a kind of caption button and
    // IsKindOf would accept it.
    EXPECT_EQ(surface.GetCaptionButtons()[0]->GetRuntimeClass(), RUNTIME_CLASS(CZUVIWinUITilesCaptionButton));
    EXPECT_FALSE(surface.IsBackButtonShown());
    const auto& order = surface.GetDisplayOrder();
    // None of the tiles gives a group or importance, so they stay in the order listed: plain,
    // note, unknown. The unknown class name costs the tile its class but not its place.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->GetRuntimeClass(), RUNTIME_CLASS(CZUVIWinUITile));
    EXPECT_EQ(order[0]->GetViewClass(), nullptr);
    const auto* pNote = DYNAMIC_DOWNCAST(CNoteTile, order[1]);
    ASSERT_NE(pNote, nullptr);
    // The tile receives the inside of CUSTOM_PROPS, without the enclosing tag.
    EXPECT_EQ(pNote->m_strProps, L"<A>1</A>");
    EXPECT_TRUE(pNote->m_bCompleted);
    EXPECT_EQ(order[2]->GetRuntimeClass(), RUNTIME_CLASS(CZUVIWinUITile));
}

TEST(TilesStateTest, TilesOfTheApplicationsClassesAreCompletedFromTheirOwnRecords)
{
    // Listed in the reverse of the order they are placed in, beside a plain tile with properties of
    // its own, which the library's tile does not keep.
    Tiles::XElementWinUITiles element;
    // The number in each record's properties ties it to its name. If tiles were completed by
    // position and not from their own record, "first" would end up with 3 instead of 1.
    const struct
    {
        const wchar_t* rti;
        const wchar_t* name;
        const wchar_t* props;
    } records[] = {
        {L"CNoteTile", L"last", L"<N>3</N>"}, {L"", L"plain", L"<N>2</N>"}, {L"CNoteTile", L"first", L"<N>1</N>"}};
    int importance = 3;
    for (const auto& r : records)
    {
        auto pRecord = std::make_unique<Tiles::XWinUITile>();
        pRecord->m_strRTI = r.rti;
        pRecord->m_strName = r.name;
        pRecord->m_strCustomProps = r.props;
        // Counts down as the list goes on: last gets 3, plain 2, first 1. Lower importance is
        // placed earlier, so the display order is first, plain, last.
        pRecord->m_nImportance = importance--;
        element.m_arTiles.push_back(std::move(pRecord));
    }
    CZUVIWinUITiles surface;
    CZUVIVisualInfo info;
    CZUVIVisualConstructor(info).ApplyElement(surface, element);

    const auto& order = surface.GetDisplayOrder();
    ASSERT_EQ(order.size(), 3u);
    const auto* pFirst = DYNAMIC_DOWNCAST(CNoteTile, order[0]);
    const auto* pLast = DYNAMIC_DOWNCAST(CNoteTile, order[2]);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pFirst->GetName(), L"first");
    EXPECT_EQ(pFirst->m_strProps, L"<N>1</N>");
    EXPECT_TRUE(pFirst->m_bCompleted);
    EXPECT_EQ(pLast->GetName(), L"last");
    EXPECT_EQ(pLast->m_strProps, L"<N>3</N>");
    EXPECT_TRUE(pLast->m_bCompleted);
    EXPECT_EQ(order[1]->GetName(), L"plain");
    EXPECT_TRUE(order[1]->GetCustomProps().IsEmpty());
}

// A tile of the library's class and one of the application's take the same looks from their records.
TEST(TilesStateTest, TilesOfEitherClassTakeTheirLooksFromTheirRecords)
{
    Tiles::XElementWinUITiles element;
    const CZUVIBrush fill(CZUVIColor(RGB(0, 100, 0)));
    // An empty class name means the library's own tile. Both records are otherwise identical, so
    // any difference in the results comes from the class alone.
    for (const wchar_t* rti : {L"", L"CNoteTile"})
    {
        auto pRecord = std::make_unique<Tiles::XWinUITile>();
        pRecord->m_strRTI = rti;
        pRecord->m_strName = L"tile";
        pRecord->m_nType = CZUVIWinUITile::Large;
        pRecord->m_clrText = CZUVIColor(RGB(1, 2, 3));
        pRecord->m_clrBorder = CZUVIColor(RGB(250, 250, 250));
        pRecord->m_brFill = fill;
        pRecord->m_dblBorderWidth = 3.;
        element.m_arTiles.push_back(std::move(pRecord));
    }
    CZUVIWinUITiles surface;
    CZUVIVisualInfo info;
    CZUVIVisualConstructor(info).ApplyElement(surface, element);

    const auto& order = surface.GetDisplayOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->GetRuntimeClass(), RUNTIME_CLASS(CZUVIWinUITile));
    EXPECT_EQ(order[1]->GetRuntimeClass(), RUNTIME_CLASS(CNoteTile));
    for (const CZUVIWinUITile* pTile : order)
    {
        SCOPED_TRACE(pTile->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(pTile->GetName(), L"tile");
        EXPECT_EQ(pTile->GetKind(), CZUVIWinUITile::Large);
        EXPECT_EQ(pTile->GetTextColor(), CZUVIColor(RGB(1, 2, 3)));
        EXPECT_EQ(pTile->GetBorderColor(), CZUVIColor(RGB(250, 250, 250)));
        // The focus colour is derived when a border colour is set. Equal colours here would mean
        // that the border was stored without that step.
        EXPECT_NE(pTile->GetFocusBorderColor(), pTile->GetBorderColor()) << "a light border focuses darker";
        EXPECT_EQ(pTile->GetFillBrush(), fill);
        EXPECT_EQ(pTile->GetBorderWidth(), 3.);
    }
}

TEST(TilesStateTest, EverySettingSurvivesTheRegistry)
{
    CZUVIWinUITiles saved;
    saved.SetID(7);
    Furnish(saved);
    // With -1 the key takes the surface's own ID, 7, and 255 is appended in hexadecimal as ff,
    // giving the ending 7ff. The later save without arguments ends in plain 7.
    saved.SaveState(kProfile, -1, 255);
    EXPECT_TRUE(KeyExists(CString(kProfile) + L"ZUVIWinUITiles-7ff"));
    // Compact: one line.
    const CString text = ReadValue(CString(kProfile) + L"ZUVIWinUITiles-7ff");
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_LT(text.Find(L'\n'), 0);

    CZUVIWinUITiles loaded;
    loaded.SetID(7);
    // The rectangle is not part of the arrangement. It is set before loading, and to values the
    // saved surface never had, so a load that touched it would show.
    loaded.SetRect(CZUVIRect(1., 2., 300., 200.));
    ASSERT_TRUE(loaded.LoadState(kProfile, -1, 255));
    EXPECT_EQ(loaded.GetRect(), CZUVIRect(1., 2., 300., 200.));
    EXPECT_FALSE(loaded.IsHorizontalLayout());
    EXPECT_TRUE(loaded.IsRoundedShapes());
    EXPECT_EQ(loaded.GetHorzMargin(), 12.);
    EXPECT_EQ(loaded.GetVertMargin(), 8.);
    EXPECT_EQ(loaded.GetSquareSize(), CZUVISize(100., 90.));
    EXPECT_EQ(loaded.GetCaption(), L"Start <here>");
    EXPECT_EQ(loaded.GetCaptionExtraHeight(), 4.);
    EXPECT_EQ(COLORREF(loaded.GetFillBrush().GetColor()), RGB(200, 0, 0));
    EXPECT_EQ(COLORREF(loaded.GetCaptionTextBrush().GetColor()), RGB(255, 255, 0));
    EXPECT_TRUE(loaded.m_bTilesDragAndDrop);
    // The back button belongs to the view, not to the arrangement.
    EXPECT_FALSE(loaded.IsBackButtonShown());
    ASSERT_EQ(loaded.GetCaptionButtons().size(), 1u);
    const CZUVIWinUITilesCaptionButton& help = *loaded.GetCaptionButtons()[0];
    EXPECT_EQ(help.GetName(), L"Help");
    EXPECT_EQ(help.GetCommandID(), 7u);
    EXPECT_EQ(help.GetDescriptionText(), L"F1");
    const CZUVIWinUITilesGroupCaption* pWork = loaded.GetGroupCaption(1);
    ASSERT_NE(pWork, nullptr);
    EXPECT_EQ(pWork->GetName(), L"Work");
    EXPECT_TRUE(pWork->IsClickable());
    EXPECT_EQ(COLORREF(pWork->GetTextColor()), RGB(0, 0, 255));
    EXPECT_EQ(COLORREF(pWork->GetFillBrush().GetColor()), RGB(1, 2, 3));

    const auto& order = loaded.GetDisplayOrder();
    ASSERT_EQ(order.size(), 2u);
    const CZUVIWinUITile& mail = *order[0];
    EXPECT_EQ(mail.GetName(), L"mail");
    EXPECT_EQ(mail.GetBadgeNumber(), 9);
    // A hidden tile keeps its place in the display order; only its visibility flag is restored as
    // off.
    EXPECT_FALSE(mail.IsVisible());
    EXPECT_EQ(COLORREF(mail.GetFillBrush().GetColor()), RGB(0, 100, 0));
    const auto* pNote = DYNAMIC_DOWNCAST(CNoteTile, order[1]);
    ASSERT_NE(pNote, nullptr);
    EXPECT_EQ(pNote->GetGroup(), 1);
    EXPECT_EQ(pNote->GetImportance(), 2);
    EXPECT_EQ(pNote->GetKind(), CZUVIWinUITile::Wide);
    EXPECT_EQ(pNote->GetBadgeGlyph(), 4);
    EXPECT_EQ(pNote->GetHeader(), L"Header");
    EXPECT_EQ(pNote->GetText(), L"Some text");
    EXPECT_EQ(COLORREF(pNote->GetBorderColor()), RGB(10, 20, 30));
    EXPECT_EQ(pNote->GetBorderWidth(), 3.);
    EXPECT_EQ(pNote->GetToolTip(), L"tip");
    EXPECT_EQ(pNote->GetDescription(), L"about");
    EXPECT_EQ(pNote->GetViewClass(), RUNTIME_CLASS(CZUVIVisualCtrl));
    EXPECT_EQ(pNote->GetViewText(), L"Note view");
    EXPECT_EQ(pNote->m_strProps, L"<COLOUR>blue</COLOUR>");

    // Without a profile path the library's own section is used.
    saved.SaveState();
    EXPECT_TRUE(KeyExists(BuildRegistrySectionPath(ZUVIWinUITilesName) + L"ZUVIWinUITiles-7"));
    CZUVIWinUITiles again;
    again.SetID(7);
    EXPECT_TRUE(again.LoadState());
    EXPECT_EQ(again.GetTileCount(), 2);
}

// What is saved can always be loaded: an arrangement longer than the registry reads is refused,
// and the one stored before stays.
TEST(TilesStateTest, AnArrangementTooLongToLoadIsNotSaved)
{
    const CString key = CString(kProfile) + L"ZUVIWinUITiles-6";
    CZUVIWinUITiles surface;
    surface.SetID(6);
    surface.AddTile(new CZUVIWinUITile(L"first", CZUVIWinUITile::Square));
    ASSERT_TRUE(surface.SaveState(kProfile));
    const CString stored = ReadValue(key);
    ASSERT_FALSE(stored.IsEmpty());

    auto* pLong = new CZUVIWinUITile(L"long", CZUVIWinUITile::Square);
    // The text alone has as many characters as fill the whole limit, so the tags and the
    // terminating null take the arrangement over it whatever else is stored.
    pLong->SetText(CString(L'x', int(CZUVIRegistry::MaxValueBytes / sizeof(wchar_t))));
    surface.AddTile(pLong);
    EXPECT_FALSE(surface.SaveState(kProfile));
    // A refused save must leave the value untouched, neither cut short nor emptied, so the stored
    // text is compared whole.
    EXPECT_EQ(ReadValue(key), stored);
    CZUVIWinUITiles loaded;
    loaded.SetID(6);
    ASSERT_TRUE(loaded.LoadState(kProfile));
    ASSERT_EQ(loaded.GetTileCount(), 1);
    EXPECT_EQ(loaded.GetDisplayOrder()[0]->GetName(), L"first");
}

TEST(TilesStateTest, TextsThatDoNotReadBackWholeLeaveTheSurfaceAlone)
{
    CZUVIWinUITiles source;
    source.SetID(8);
    Furnish(source);
    source.SaveState(kProfile);
    const CString key = CString(kProfile) + L"ZUVIWinUITiles-8";
    const CString good = ReadValue(key);
    ASSERT_FALSE(good.IsEmpty());

    // The first two come from a text that loads, so one cut or one stray closing tag is all that
    // is wrong with them. The rest are another element's name, values out of range on the surface
    // or inside a tile, and text without tags.
    const CString damaged[] = {
        good.Left(good.GetLength() / 2),
        good + L"</TILES>",
        L"<ELEMENT_NAME>Chart</ELEMENT_NAME>",
        L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><SQUARE_WIDTH>-5</SQUARE_WIDTH>",
        L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><MARGIN_HORZ>1e300</MARGIN_HORZ>",
        // Arrow keys walk and the view scrolls by parts of a square: margins of a million of them
        // would take for ever.
        L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><SQUARE_WIDTH>1</SQUARE_WIDTH><MARGIN_VERT>1000000</MARGIN_VERT>",
        L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><TILES><TILE><BORDER_WIDTH>-1</BORDER_WIDTH></TILE></TILES>",
        L"WinUITiles",
    };
    for (const CString& text : damaged)
    {
        WriteValue(key, text);
        CZUVIWinUITiles surface;
        surface.SetID(8);
        // The caption and the tile mark the surface's earlier state. A load that applied settings
        // before it had checked the whole text would replace or clear them even though it returned
        // FALSE.
        surface.SetCaption(L"kept");
        surface.AddTile(new CZUVIWinUITile(L"kept", CZUVIWinUITile::Square));
        EXPECT_FALSE(surface.LoadState(kProfile)) << LPCTSTR(text);
        EXPECT_EQ(surface.GetCaption(), L"kept");
        ASSERT_EQ(surface.GetTileCount(), 1);
        EXPECT_EQ(surface.GetDisplayOrder()[0]->GetName(), L"kept");
    }
    // Blanks after the arrangement read as nothing, but a text longer than the registry reads is not
    // read at all: anyone who can write the registry could make it gigabytes.
    const int nLongest = int(CZUVIRegistry::MaxValueBytes / sizeof(wchar_t)) - 1;
    for (const bool bTooLong : {true, false})
    {
        // Pads to an exact total length, which requires the good text to be shorter than the
        // limit. Both passes hold the same arrangement and differ by a single blank, so only the
        // length can decide between refusal and loading.
        WriteRawValue(key, good + CString(L' ', (bTooLong ? nLongest + 1 : nLongest) - good.GetLength()));
        CZUVIWinUITiles surface;
        surface.SetID(8);
        surface.SetCaption(L"kept");
        EXPECT_EQ(surface.LoadState(kProfile), !bTooLong);
        EXPECT_EQ(surface.GetCaption(), bTooLong ? CString(L"kept") : CString(L"Start <here>"));
    }
    // Replaces the padded text, so that a value of the greatest length does not stay in the
    // registry after the test.
    WriteValue(key, L"");

    CZUVIWinUITiles none;
    none.SetID(9);
    // No key exists yet for ID 9, so this is the missing key; the next load finds the key with an
    // empty text. Both must report failure.
    EXPECT_FALSE(none.LoadState(kProfile));
    WriteValue(CString(kProfile) + L"ZUVIWinUITiles-9", L"");
    EXPECT_FALSE(none.LoadState(kProfile));
}
}  // namespace tilesstatetest
