// The element base and the button's measuring: sizes per mode and the one-step shrinking, the
// two-line text rule of large buttons, texts and key tips, hiding, and copies that forward their
// commands to the element they were made from (and never touch it once it is gone).
#include "tests/uilib/ribbon/RibbonElementHost.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

#include <memory>

namespace element_test
{
using ribbonelementhost::ElementHostTest;
using ribbonelementhost::Mode;
using ribbonelementhost::NewImageButton;
using ribbonelementhost::SolidIcon;

// A screen-compatible memory DC with the library's regular font.
class FontDC
{
public:
    // CreateCompatibleDC with null takes the screen as its model, so text is measured in screen
    // pixels. The font belongs to the library's globals and is only borrowed.
    FontDC()
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_pOld = m_dc.SelectObject(&ZUVIGlobalData.regularFont);
    }
    // The old font goes back before the member DC is destroyed, so the shared font is not left
    // selected in a DC that is going away.
    ~FontDC() { m_dc.SelectObject(m_pOld); }
    CDC* operator->() { return &m_dc; }
    CDC* Get() { return &m_dc; }
    int Width(LPCTSTR text) { return m_dc.GetTextExtent(text).cx; }
    int TextHeight()
    {
        TEXTMETRIC tm = {};
        m_dc.GetTextMetrics(&tm);
        return tm.tmHeight;
    }

private:
    CDC m_dc;
    CFont* m_pOld = nullptr;
};

// Brings an element into a mode and returns its size there. The text is measured first because the
// sizes build on it; ResetMode then starts at the largest mode and each SetCompactMode(TRUE) goes
// one step down: none for Regular, one for Intermediate, two for Compact. This count holds for
// elements that have all three modes; one without a large image already starts at intermediate.
CSize MeasureIn(CZUVIBaseRibbonElement& element, CDC* pDC, Mode mode)
{
    element.OnCalcTextSize(pDC);
    element.ResetMode();
    if (mode != Mode::Regular)
        element.SetCompactMode(TRUE);
    if (mode == Mode::Compact)
        element.SetCompactMode(TRUE);
    return element.GetSize(pDC);
}

TEST(RibbonElementSizes, EachModeHasTheSizeOfWhatItShows)
{
    FontDC dc;
    // Declared before the button that keeps a pointer to it, so it is destroyed after the button.
    // Without a category the large button would not use the two-line text rule.
    CZUVIRibbonCategory category;
    std::unique_ptr<CZUVIRibbonButton> button(NewImageButton(42001, L"Paste"));
    button->SetParentCategory(&category);
    const int nText = dc.Width(L"Paste");
    const int th = dc.TextHeight();
    const int nArrow = button->GetDropDownWidth();

    const CSize compact = MeasureIn(*button, dc.Get(), Mode::Compact);
    // Compact shows the image alone: 16 + 6 gives 22 by 22, whatever the text.
    EXPECT_EQ(CSize(16 + 2 * 3, 16 + 2 * 3), compact) << "small image and margins of 3";
    const CSize intermediate = MeasureIn(*button, dc.Get(), Mode::Intermediate);
    // For a text 30 wide and 13 high this is 3 + 6 + 30 + 16 + 1 = 56 wide and 16 + 6 = 22 high:
    // the taller of text and image sets the height.
    EXPECT_EQ(CSize(3 + 2 * 3 + nText + 16 + 1, std::max(th, 16) + 2 * 3), intermediate);
    const CSize regular = MeasureIn(*button, dc.Get(), Mode::Regular);
    // The text width is rounded down to even before 5 is added. A text of 31 gives 35, which is
    // less than the 42 of the large image with its margins, so 42 wins; a text of 51 gives 55.
    EXPECT_EQ(std::max((nText & ~1) + 5, 32 + 2 * 5), regular.cx);
    const int nGap = th >= 15 ? 5 : 1;
    // Room for two text lines, but at least 33, then the gap and the image of 32. A text height of
    // 13 gives 33 + 1 + 32 = 66; a height of 16 passes the threshold of 15 for the wider gap and
    // gives 33 + 5 + 32 = 70.
    EXPECT_EQ(std::max(33, 2 * th) + nGap + 32, regular.cy);

    // A drop-down adds its arrow; the preferred size adds to every mode.
    button->AddSubItem(new CZUVIRibbonButton(42002, L"Special"));
    button->SetDefaultCommand(FALSE);
    // The division is an integer one, so 3 / 2 is 1 and the arrow adds its width less 2 in compact
    // mode. In intermediate mode, below, it adds its full width.
    EXPECT_EQ(compact.cx + nArrow - 3 / 2 - 1, MeasureIn(*button, dc.Get(), Mode::Compact).cx);
    // Set only after the compact size with the arrow was checked, because from here on 7 and 5 are
    // added to what the button measures.
    button->SetPreferredSize(CSize(7, 5));
    EXPECT_EQ(intermediate + CSize(nArrow + 7, 5), MeasureIn(*button, dc.Get(), Mode::Intermediate));
}

TEST(RibbonElementSizes, ShrinkingGoesOneModeAtATime)
{
    std::unique_ptr<CZUVIRibbonButton> full(NewImageButton(42010, L"Format"));
    // The walk is regular, intermediate, a growing step that changes nothing, compact, and back to
    // intermediate. Growing therefore does not return to the regular mode; ResetMode does that.
    full->ResetMode();
    EXPECT_TRUE(full->IsRegularMode());
    EXPECT_TRUE(full->CanShrink());
    full->SetCompactMode(TRUE);
    EXPECT_TRUE(full->IsIntermediateMode());
    full->SetCompactMode(FALSE);
    EXPECT_TRUE(full->IsIntermediateMode()) << "growing acts on compact elements only";
    full->SetCompactMode(TRUE);
    EXPECT_TRUE(full->IsCompactMode());
    EXPECT_FALSE(full->CanShrink());
    full->SetCompactMode(FALSE);
    EXPECT_TRUE(full->IsIntermediateMode());
    full->ResetMode(TRUE);
    EXPECT_TRUE(full->IsCompactMode()) << "in a menu an element starts at its smallest";

    // Only a large image: always large, never shrinks.
    CZUVIRibbonButton largeOnly(42011, L"Big", SolidIcon(32, RGB(0, 128, 0)), FALSE, nullptr, TRUE);
    // With nothing but a large image there is no smaller form to fall back on, so CanShrink is
    // false from the start.
    EXPECT_TRUE(largeOnly.IsAlwaysLarge());
    EXPECT_FALSE(largeOnly.CanShrink());
    // No images at all: text only, so no compact mode and no large mode.
    CZUVIRibbonButton textOnly(42012, L"Words");
    textOnly.ResetMode();
    EXPECT_TRUE(textOnly.IsIntermediateMode()) << "without a large image the start mode is intermediate";
    EXPECT_FALSE(textOnly.CanShrink());
}

TEST(RibbonElementSizes, LargeButtonBreaksItsTextWhereTheWiderLineIsNarrowest)
{
    FontDC dc;
    CZUVIRibbonCategory category;
    struct Case
    {
        LPCTSTR text;
        int nBreak;
    };
    // "Go To Page": "To Page" on the second line would be wider than "Go To"; equal costs keep the
    // first space.
    for (const Case& c : {Case{L"Paste", -1}, Case{L"Go To Page", 5}, Case{L"aaaa b aaaa", 4}, Case{L"ab ab", 2}})
    {
        // A break position is the index of the space that is replaced by the line break, or -1 for
        // a single line. In "Go To Page" the candidates are 2 and 5; 5 wins because "Go To" and
        // "Page" are both narrower than "To Page".
        std::unique_ptr<CZUVIRibbonButton> button(NewImageButton(42020, c.text));
        button->SetParentCategory(&category);
        button->OnCalcTextSize(dc.Get());
        EXPECT_EQ(c.nBreak, button->GetBreakPosition()) << CStringA(c.text).GetString();
        const CString text(c.text);
        int nWidth = dc.Width(text);
        // Mid starts one past the break, since the space belongs to neither line. In "aaaa b aaaa"
        // the spaces at 4 and 6 give the same wider line, "b aaaa" or "aaaa b", and the first one,
        // 4, is kept.
        if (c.nBreak >= 0)
            nWidth = std::max(dc.Width(text.Left(c.nBreak)), dc.Width(text.Mid(c.nBreak + 1)));
        // 42 is the image of 32 with margins of 5. The wider line counts only once it exceeds
        // that: 30 gives 35 and so 42, while 50 gives 55.
        EXPECT_EQ((nWidth & ~1) + 5 > 42 ? (nWidth & ~1) + 5 : 42, MeasureIn(*button, dc.Get(), Mode::Regular).cx)
            << "two-line width rounded down to even";
    }
    // Without a category there is no two-line rule: no break is chosen.
    std::unique_ptr<CZUVIRibbonButton> alone(NewImageButton(42021, L"Go To Page"));
    alone->OnCalcTextSize(dc.Get());
    EXPECT_EQ(-1, alone->GetBreakPosition());
}

TEST(RibbonElementTexts, NewlineSplitsOffTheKeyTipAndPopupsUseTheMnemonic)
{
    // The part before the newline becomes the text, the part after it the keys of the key tip.
    CZUVIRibbonButton button(42030, L"Bold\nB");
    EXPECT_EQ(CString(L"Bold"), button.GetText());
    EXPECT_EQ(CString(L"B"), button.GetKeys());
    button.SetText(L"Italic");
    EXPECT_EQ(CString(L"B"), button.GetKeys()) << "a text without newline keeps the keys";

    CZUVIRibbonPanelMenuBar popupBar;
    struct Case
    {
        LPCTSTR text;
        LPCTSTR keys;
    };
    // Only an ampersand followed by a letter gives a key. A doubled one is a literal ampersand,
    // and one at the end has no letter after it.
    for (const Case& c :
         {Case{L"&Underline", L"U"}, Case{L"Save && Close", L""}, Case{L"Trailing&", L""}, Case{L"No mark", L""}})
    {
        CZUVIRibbonButton item(42031, c.text);
        // The parent menu is what makes the item a popup item. The same item is asked again
        // without it, and then its mnemonic no longer counts.
        item.SetParentMenu(&popupBar);
        EXPECT_EQ(CString(c.keys), item.GetEffectiveKeys()) << CStringA(c.text).GetString();
        item.SetParentMenu(nullptr);
        EXPECT_TRUE(item.GetEffectiveKeys().IsEmpty()) << "outside popups only the keys count";
    }

    FontDC dc;
    CZUVIRibbonButton keyed(42032, L"I\nI");
    const CSize sizeO = dc->GetTextExtent(L"O");
    // The tip adds 10 to the width and 2 to the height. "I" is the narrower letter in a
    // proportional font, so the width comes from "O" here.
    EXPECT_EQ(CSize(sizeO.cx + 10, sizeO.cy + 2), keyed.GetKeyTipSize(dc.Get())) << "never narrower than O";
    // Without keys there is nothing to show, so the size is zero and not the minimum.
    EXPECT_EQ(CSize(0, 0), CZUVIRibbonButton(42033, L"None").GetKeyTipSize(dc.Get()));
}

TEST(RibbonElementTexts, AlwaysShownDescriptionSuppressesTheTooltip)
{
    CZUVIRibbonButton button(42040, L"Open", -1, -1, TRUE);
    button.SetToolTipText(L"Open a file");
    button.SetDescription(L"Opens a document from disk");
    // Both texts are set, yet the tooltip is held back because the description is already on view.
    // It is not lost: once the description is empty, the same tooltip comes back.
    EXPECT_TRUE(button.GetToolTipText().IsEmpty());
    button.SetDescription(L"");
    EXPECT_EQ(CString(L"Open a file"), button.GetToolTipText());
}

TEST(RibbonElementVisibility, NoCommandNoModesNothingListed)
{
    CListBox list;
    // A real list box window, since the entries are counted and read back through it. It has no
    // parent and is never shown.
    ASSERT_TRUE(list.CreateEx(0, L"LISTBOX", L"", WS_POPUP | LBS_HASSTRINGS, CRect(0, 0, 100, 100), nullptr, 0));
    CZUVIRibbonButton none(0, L"None");
    // The cast turns -1 into the largest UINT. It is treated like 0: neither value stands for a
    // command.
    CZUVIRibbonButton minusOne(UINT(-1), L"Minus one");
    for (CZUVIRibbonButton* pButton : {&none, &minusOne})
    {
        // The buttons get a window to notify, so the refusal below comes from the command ID and
        // not from a missing receiver.
        pButton->SetNotifyWnd(&list);
        EXPECT_FALSE(pButton->NotifyCommand(FALSE));
        EXPECT_FALSE(pButton->CanBeAddedToQAT());
        EXPECT_EQ(-1, pButton->AddToListBox(&list, FALSE));
    }
    CZUVIRibbonButton noModes(42050, L"Hidden");
    // The modes are a bit mask; with no bit set the button belongs to no mode and is hidden, and a
    // hidden element takes no room.
    noModes.SetApplicationModes(0);
    EXPECT_TRUE(noModes.IsHidden());
    FontDC dc;
    EXPECT_EQ(CSize(0, 0), noModes.GetSize(dc.Get()));

    CZUVIRibbonButton listed(42051, L"&Listed");
    // Index 0 also shows that the two refused buttons above left nothing in the list.
    EXPECT_EQ(0, listed.AddToListBox(&list, FALSE));
    // The texts differ and the command is the same, so the duplicate is recognised by the command
    // ID. The refusal is the same -1 as for a button without a command.
    EXPECT_EQ(-1, CZUVIRibbonButton(42051, L"Twice").AddToListBox(&list, FALSE)) << "one entry per command";
    CString entry;
    list.GetText(0, entry);
    EXPECT_EQ(CString(L"Listed"), entry);
    list.DestroyWindow();
}

// Adds nothing to the host fixture; it gives these tests a suite name of their own with the frame
// and bar of the base.
class RibbonElementCopies : public ElementHostTest
{
};

TEST_F(RibbonElementCopies, CopyForwardsItsCommandAndFollowsTheSourceVisibility)
{
    Handle({42060});
    std::unique_ptr<CZUVIRibbonButton> source(NewImageButton(42060, L"Source"));
    // Only the source gets the bar. That is what makes the command test below meaningful: the copy
    // can reach the frame through its source alone.
    source->SetParentRibbonBar(&m_host);
    std::unique_ptr<CZUVIBaseRibbonElement> copy(source->CreateQATCopy());
    ASSERT_NE(nullptr, copy);
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton)));
    EXPECT_TRUE(copy->IsQATCopy());
    EXPECT_EQ(source.get(), copy->GetOriginal());
    EXPECT_EQ(source->GetText(), copy->GetText());

    // The copy has no host of its own: the command runs through its source.
    copy->SetHighlighted(TRUE);
    EXPECT_TRUE(copy->NotifyCommand(FALSE));
    EXPECT_EQ((std::vector<UINT>{42060}), m_frame.commands);
    EXPECT_FALSE(copy->IsHighlighted());

    source->SetApplicationModes(0);
    EXPECT_TRUE(copy->IsHidden()) << "a hidden source hides its copies";
    // All mode bits are set again, so the source is visible when the copy of the copy is made.
    source->SetApplicationModes(0xFFFFFFFF);

    // A copy of a copy points to the first source.
    std::unique_ptr<CZUVIBaseRibbonElement> second(copy->CreateQATCopy());
    // Links do not form a chain: the second copy names the source itself, so it does not depend on
    // the first copy staying alive.
    EXPECT_EQ(source.get(), second->GetOriginal());
}

TEST_F(RibbonElementCopies, CopyOfAFreedSourceNeverReachesIt)
{
    Handle({42070});
    // A bare pointer, because the test deletes the source half way through. The sub-item is owned
    // by the source and dies with it.
    auto* pSource = NewImageButton(42070, L"Going");
    pSource->SetParentRibbonBar(&m_host);
    auto* pSubItem = new CZUVIRibbonButton(42071, L"Sub");
    pSource->AddSubItem(pSubItem);
    std::unique_ptr<CZUVIBaseRibbonElement> copy(pSource->CreateQATCopy());
    auto* pCopyButton = static_cast<CZUVIRibbonButton*>(copy.get());
    // Must be a fatal check: the calls to front() that follow need at least one sub-item.
    ASSERT_EQ(1, pCopyButton->GetSubItemCount());
    EXPECT_EQ(pSubItem, pCopyButton->GetSubItems().front()->GetOriginal());

    // From here pSource and pSubItem dangle. The copy has to have been told of the deletion, for
    // its own link and for those of its sub-items, which the next checks confirm.
    delete pSource;
    EXPECT_EQ(nullptr, copy->GetOriginal());
    EXPECT_EQ(nullptr, pCopyButton->GetSubItems().front()->GetOriginal()) << "sub-item links go too";
    // Visibility normally follows the source; with the link gone the copy answers for itself and
    // is visible.
    EXPECT_FALSE(copy->IsHidden());
    EXPECT_EQ(CSize(0, 0), copy->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall))
        << "the icons it borrowed went with the source";
    EXPECT_FALSE(copy->NotifyCommand(FALSE)) << "without a host of its own the orphan runs nothing";
    EXPECT_TRUE(m_frame.commands.empty());

    // The other way round: a copy that goes first is forgotten by its source.
    std::unique_ptr<CZUVIRibbonButton> source(NewImageButton(42072, L"Stays"));
    delete source->CreateQATCopy();
    std::unique_ptr<CZUVIBaseRibbonElement> kept(source->CreateQATCopy());
    // The source unlinks its copies as it dies. The copy deleted above must already be off its
    // list, or this would write to freed memory; the one still alive must lose its link.
    source.reset();
    EXPECT_EQ(nullptr, kept->GetOriginal());
}

TEST(RibbonElementCopyLinks, DynamicItemsAreNeverSources)
{
    CZUVIRibbonButton windowItem(0xFF00, L"&1 Document");
    // Marked before copying, because both CopyFrom and SetOriginal treat a dynamic item
    // differently from a command.
    windowItem.SetDynamicItem(TRUE);
    windowItem.SetChecked(TRUE);
    CZUVIRibbonButton copy;
    copy.CopyFrom(windowItem);
    copy.SetOriginal(&windowItem);
    // SetOriginal was called with a valid element and still keeps no link, so a copy cannot end up
    // pointing to a window-list item that is rebuilt.
    EXPECT_EQ(nullptr, copy.GetOriginal());
    EXPECT_TRUE(copy.IsChecked()) << "window-list items carry their check mark";

    CZUVIRibbonButton command(42080, L"Command");
    command.SetChecked(TRUE);
    CZUVIRibbonButton commandCopy;
    commandCopy.CopyFrom(command);
    EXPECT_FALSE(commandCopy.IsChecked()) << "commands take theirs from command update";
}

TEST(RibbonElementSeparator, SeparatorMeasuresFourAndTurnsAcrossInAMenu)
{
    FontDC dc;
    CZUVIRibbonSeparator separator;
    // The square of 4 is scaled here in the same way as in the element, so the test holds at any
    // screen scale.
    EXPECT_EQ(ZUVIGlobalUtils.ScaleForDpi(CSize(4, 4)), separator.GetSize(dc.Get()));
    EXPECT_FALSE(separator.IsTabStop());
    EXPECT_FALSE(separator.IsHorizontal());
    CZUVIRibbonButton menu(42090, L"Menu");
    auto* pItem = new CZUVIRibbonSeparator;
    menu.AddSubItem(pItem);
    // The same class is not horizontal on its own, as checked above; AddSubItem turns it, so the
    // order of the two calls matters.
    EXPECT_TRUE(pItem->IsHorizontal());

    CZUVIAccessibilityRecord data;
    // There is no parent window and the separator has no rectangle; the record is filled all the
    // same, and the state says invisible.
    separator.FillAccData(nullptr, data);
    EXPECT_EQ(CString(L"Separator"), data.name);
    EXPECT_EQ(ROLE_SYSTEM_SEPARATOR, data.role);
    EXPECT_EQ(UINT(STATE_SYSTEM_INVISIBLE), data.state);
}
}  // namespace element_test

namespace element_test
{
TEST(RibbonElementTexts, CommandTextsComeFromTheStringOfTheCommandOnce)
{
    FontDC dc;
    CZUVIRibbonButton loaded(42100, L"Paste");
    // The texts are not loaded by the constructor. OnAfterChangeRect loads them, so each case
    // calls it before reading. The expected words come from the string of command 42100 and have
    // to change along with it.
    loaded.OnAfterChangeRect(dc.Get());
    EXPECT_EQ(CString(L"Pastes the contents of the clipboard"), loaded.GetDescription());
    EXPECT_EQ(CString(L"Paste (V)"), loaded.GetToolTipText()) << "mnemonic marks stripped";

    CZUVIRibbonButton own(42100, L"Paste");
    own.SetToolTipText(L"Mine");
    own.OnAfterChangeRect(dc.Get());
    EXPECT_EQ(CString(L"Mine"), own.GetToolTipText()) << "a tooltip of its own is kept";
    // A tooltip set by hand stops the loading as a whole: the description is not filled in from
    // the string either.
    EXPECT_TRUE(own.GetDescription().IsEmpty());

    CZUVIRibbonButton switchedOff(42100, L"Paste");
    // Has to be switched off before OnAfterChangeRect, since that call does the loading.
    switchedOff.SetLoadCommandTexts(FALSE);
    switchedOff.OnAfterChangeRect(dc.Get());
    EXPECT_TRUE(switchedOff.GetToolTipText().IsEmpty());

    CZUVIRibbonButton empty(42101, L"Empty");
    // Unlike a tooltip, an old description does not stop the loading. The string of 42101 brings
    // no description, and this overwrites "Old" with an empty text.
    empty.SetDescription(L"Old");
    empty.OnAfterChangeRect(dc.Get());
    EXPECT_TRUE(empty.GetDescription().IsEmpty()) << "an existing string replaces both texts";
}

class RibbonElementToolTips : public ElementHostTest
{
};

TEST_F(RibbonElementToolTips, TooltipShowsTheShortcutOfTheCommand)
{
    // Control with P for the command of the button. The tooltip finds the shortcut through the
    // frame's accelerator table, so the table must be in place before the tip is read.
    ACCEL accel = {FVIRTKEY | FCONTROL, 'P', 42110};
    m_frame.m_hAccelTable = ::CreateAcceleratorTableW(&accel, 1);
    CZUVIRibbonButton print(42110, L"&Print");
    print.SetParentRibbonBar(&m_host);
    print.SetToolTipText(L"Print");
    const CString tip = print.GetToolTipText();
    // Zero means that the tip begins with the text. The name of the Control key depends on the
    // keyboard language, so only the start and the closing "P)" are compared.
    EXPECT_EQ(0, tip.Find(L"Print ("));
    EXPECT_NE(-1, tip.Find(L"P)"));
    // "Print (P)" has 9 characters, so the tip has to have at least 9.
    EXPECT_GT(tip.GetLength(), CString(L"Print (P)").GetLength() - 1);
    print.SetShortcutInToolTip(FALSE);
    EXPECT_EQ(CString(L"Print"), print.GetToolTipText());
    print.SetShortcutInToolTip(TRUE);
    print.SetDroppedDown(TRUE);
    EXPECT_TRUE(print.GetToolTipText().IsEmpty()) << "no tip over an open drop-down";
    // Closed again before the copy is made, so the open state cannot be what decides the copy's
    // tooltip.
    print.SetDroppedDown(FALSE);

    std::unique_ptr<CZUVIBaseRibbonElement> copy(print.CreateQATCopy());
    copy->SetToolTipText(L"");
    // With the shortcut off, the fallback can be compared exactly: "&Print" without its mnemonic
    // mark.
    copy->SetShortcutInToolTip(FALSE);
    EXPECT_EQ(CString(L"Print"), copy->GetToolTipText()) << "a toolbar copy falls back to its text";

    // The table stays for the process: the keyboard manager keeps its entries by handle.
    m_frame.m_hAccelTable = nullptr;
}

TEST(RibbonElementSearch, WordsMatchTheStartOfWordsOfTextAndTooltip)
{
    CZUVIRibbonButton format(42120, L"&Format Painter");
    format.SetToolTipText(L"Copy formatting");
    format.SetDescription(L"Apply the look of one place to another");
    CZUVIRibbonButton menu(42121, L"Insert");
    menu.AddSubItem(new CZUVIRibbonButton(42122, L"Picture from file"));
    struct Case
    {
        std::vector<CString> words;
        BOOL bAllWords;
        BOOL bDescriptions;
        BOOL bFormat;
        BOOL bMenu;
    };
    // "ainter" fails because a match has to begin at the start of a word. "copy" with "paint"
    // fails although each is found alone, one in the tooltip and one in the text: with all words
    // required, one text has to contain them all. "look" occurs only in the description and needs
    // that flag.
    for (const Case& c :
         {Case{{L"form"}, FALSE, FALSE, TRUE, FALSE}, Case{{L"paint"}, FALSE, FALSE, TRUE, FALSE},
          Case{{L"ainter"}, FALSE, FALSE, FALSE, FALSE}, Case{{L"copy"}, FALSE, FALSE, TRUE, FALSE},
          Case{{L"copy", L"paint"}, TRUE, FALSE, FALSE, FALSE}, Case{{L"format", L"painter"}, TRUE, FALSE, TRUE, FALSE},
          Case{{L"look"}, FALSE, TRUE, TRUE, FALSE}, Case{{L"pict"}, FALSE, FALSE, FALSE, TRUE}})
    {
        std::vector<CZUVIBaseRibbonElement*> results;
        CZUVIRibbonSearchRequest request;
        request.words = c.words;
        request.pResults = &results;
        request.nMaxResults = 10;
        request.bAllWords = c.bAllWords;
        request.bDescriptions = c.bDescriptions;
        // Both buttons add to the same list, so the size check below covers them together.
        format.MatchesSearch(request);
        menu.MatchesSearch(request);
        const auto has = [&](CZUVIBaseRibbonElement* p)
        { return std::find(results.begin(), results.end(), p) != results.end(); };
        EXPECT_EQ(bool(c.bFormat), has(&format)) << CStringA(c.words.front()).GetString();
        EXPECT_EQ(bool(c.bMenu), has(&menu)) << "a matching sub-item adds its button";
        // The flags are added as numbers, so no extra or repeated entry can hide. For "pict" the
        // list holds one element, the menu button, and not the sub-item that matched.
        EXPECT_EQ(results.size(), size_t(c.bFormat + c.bMenu));
    }

    std::vector<CZUVIBaseRibbonElement*> byName;
    // Here it is the other way round from the search: the matching sub-item itself is returned,
    // not the button that owns it. The name is given in lower case and only in part.
    menu.GetElementsByName(L"picture", byName);
    ASSERT_EQ(size_t(1), byName.size());
    EXPECT_EQ(42122u, byName.front()->GetID());
}
}  // namespace element_test

namespace element_test
{
// Sub-items are owned: copies copy them, a replacement takes the old item's content and place.
TEST(RibbonButtonSubItems, CopiesAndReplacementsKeepTheTree)
{
    CZUVIRibbonButton menu(42130, L"Menu");
    auto* pNested = new CZUVIRibbonButton(42131, L"Nested");
    pNested->AddSubItem(new CZUVIRibbonButton(42132, L"Deep"));
    menu.AddSubItem(pNested);
    menu.AddSubItem(new CZUVIRibbonSeparator);
    // The second TRUE carries the setting down the tree, which is checked on the item two levels
    // below.
    menu.SetDontCloseParentPopup(TRUE, TRUE);
    EXPECT_TRUE(static_cast<CZUVIRibbonButton*>(pNested->GetSubItems().front())->IsDontCloseParentPopup());

    CZUVIRibbonButton copy;
    copy.CopyFrom(menu);
    ASSERT_EQ(2, copy.GetSubItemCount());
    // Different pointers matter because both menus delete their items; shared items would be
    // deleted twice.
    EXPECT_NE(pNested, copy.GetSubItems().front()) << "a copy owns copies of the items";
    EXPECT_TRUE(copy.GetSubItems().back()->IsKindOf(RUNTIME_CLASS(CZUVIRibbonSeparator)));
    EXPECT_NE(nullptr, copy.FindByID(42132));

    // Made with new because the menu owns it once the replacement succeeds. The old item sits
    // inside the nested button, so the replacement has to search below the first level.
    auto* pReplacement = new CZUVIRibbonButton(42132, L"");
    pReplacement->SetToolTipText(L"New tip");
    EXPECT_TRUE(menu.ReplaceSubItemByID(42132, pReplacement, FALSE));
    EXPECT_EQ(pReplacement, menu.FindByID(42132));
    EXPECT_EQ(CString(L"Deep"), pReplacement->GetText()) << "merged: the missing text comes from the old item";
    EXPECT_EQ(CString(L"New tip"), pReplacement->GetToolTipText());
    // This one can live on the stack because a replacement that fails does not take ownership.
    CZUVIRibbonButton unknown(42199, L"Unknown");
    EXPECT_FALSE(menu.ReplaceSubItemByID(42199, &unknown, TRUE)) << "an unknown id replaces nothing";

    std::vector<UINT> ids;
    menu.CollectIDs(ids);
    // The menu's own ID comes first, then each item before its sub-items: 42130, 42131, 42132.
    EXPECT_EQ((std::vector<UINT>{42130, 42131, 42132}), ids) << "separators and duplicates add no id";
}
}  // namespace element_test

#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"

namespace element_test
{
// Accessibility clients walk the tab row's elements along their group; other elements stay put.
TEST(RibbonElementAccessibility, TabRowElementsNavigateAlongTheirGroup)
{
    CZUVIRibbonButtonsGroup group;
    std::vector<CZUVIRibbonButton*> buttons;
    for (UINT nID : {42140u, 42141u, 42142u})
    {
        auto* pButton = new CZUVIRibbonButton(nID, L"Tab row");
        // The mark is what allows navigation; the plain button at the end has neither the mark nor
        // a group.
        pButton->SetTabRowElement(TRUE);
        group.AddButton(pButton);
        // The vector only remembers the order for the checks. The buttons belong to the group, so
        // nothing is deleted here.
        buttons.push_back(pButton);
    }
    // The accessibility interface takes the starting point as a variant: an integer with
    // CHILDID_SELF means the element itself.
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT result;
    IAccessible* pMiddle = buttons[1]->GetAccessible();
    struct Case
    {
        long navDir;
        CZUVIRibbonButton* pExpected;
    };
    for (const Case& c : {Case{NAVDIR_NEXT, buttons[2]}, Case{NAVDIR_RIGHT, buttons[2]},
                          Case{NAVDIR_PREVIOUS, buttons[0]}, Case{NAVDIR_LEFT, buttons[0]}})
    {
        // Fatal, because the result is read next and is only filled in on success.
        ASSERT_EQ(S_OK, pMiddle->accNavigate(c.navDir, self, &result)) << c.navDir;
        EXPECT_EQ(VT_DISPATCH, result.vt);
        // The variant holds an IDispatch pointer, so the expected interface is cast to the same
        // type before the addresses are compared.
        EXPECT_EQ(static_cast<IDispatch*>(c.pExpected->GetAccessible()), result.pdispVal);
        ::VariantClear(&result);
    }
    EXPECT_EQ(S_FALSE, pMiddle->accNavigate(NAVDIR_UP, self, &result));
    // The walk ends at the last button and does not wrap round to the first.
    EXPECT_EQ(S_FALSE, buttons[2]->GetAccessible()->accNavigate(NAVDIR_NEXT, self, &result)) << "past the group";
    VARIANT wrong;
    // The direction passed with it is valid and has a neighbour, so the error can only come from
    // the type of the variant.
    wrong.vt = VT_BSTR;
    wrong.bstrVal = nullptr;
    EXPECT_EQ(E_INVALIDARG, pMiddle->accNavigate(NAVDIR_NEXT, wrong, &result));

    CZUVIRibbonButton plain(42143, L"Plain");
    EXPECT_EQ(S_FALSE, plain.GetAccessible()->accNavigate(NAVDIR_NEXT, self, &result)) << "only the tab row navigates";
}
}  // namespace element_test
