// The masked edit: its value rules without a window, and as a real window typed into with real keys.
#include "uilib/controls/edits/ZUVIMaskEdit.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace MaskEditTest
{
constexpr UINT kMaskEditId = 311;

// A telephone number: three digits, a literal hyphen, four digits.
void SetPhoneMask(CZUVIMaskEdit& edit)
{
    // Mask and template have the same length and are read side by side. At position 3 the mask has
    // a space and the template a hyphen, which makes that position a literal; the underscore marks
    // a position not yet filled.
    edit.SetMask(L"DDD DDDD", L"___-____", L'_');
}

// Replaces the clipboard's content with the text and returns whether the system took it.
bool PutOnClipboard(HWND hwndOwner, const wchar_t* lpszText)
{
    if (!::OpenClipboard(hwndOwner))
        return false;
    ::EmptyClipboard();
    // The terminator is copied too, as CF_UNICODETEXT requires: "987" takes (3 + 1) * 2 = 8 bytes.
    const size_t nBytes = (wcslen(lpszText) + 1) * sizeof(wchar_t);
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hMem), lpszText, nBytes);
    ::GlobalUnlock(hMem);
    // Once SetClipboardData succeeds the system owns the memory, so it must not be freed here.
    const bool bSet = ::SetClipboardData(CF_UNICODETEXT, hMem) != nullptr;
    ::CloseClipboard();
    return bSet;
}

class MaskEditWindowTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        // The mask is set before the window exists, so the window shows the template from the
        // start.
        SetPhoneMask(m_edit);
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                    CRect(20, 20, 220, 44), &m_host, kMaskEditId));
        m_edit.SetFont(&ZUVIGlobalData.regularFont);
        // Taking the focus selects the first group, which is the selection the typing starts from.
        m_edit.SetFocus();
        PumpFor(40);
    }
    void TearDown() override
    {
        m_edit.DestroyWindow();
        HostedTest::TearDown();
    }

    // What the system control displays, read past the control's own answer to text messages.
    CString Shown()
    {
        // EM_GETLINE reads the room it has from the first WORD of the buffer, here 64 - 1 = 63
        // characters.
        wchar_t buffer[64] = {};
        *reinterpret_cast<WORD*>(buffer) = WORD(std::size(buffer) - 1);
        const LRESULT nLength = m_edit.SendMessage(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer));
        // EM_GETLINE appends no terminator, so the string is cut by the returned length.
        return CString(buffer, int(nLength));
    }

    CPoint Selection()
    {
        int nStart = 0, nEnd = 0;
        m_edit.GetSel(nStart, nEnd);
        return CPoint(nStart, nEnd);
    }

    // Brings both the stored value and the window's text to lpszValue, given with its literals,
    // and then sets the caret. The flag is FALSE only around SetWindowText and must be TRUE again
    // on return, since the steps that follow run under that setting.
    void Place(const wchar_t* lpszValue, int nCaret)
    {
        ASSERT_TRUE(m_edit.SetValue(lpszValue));
        m_edit.m_bGetMaskedCharsOnly = FALSE;
        m_edit.SetWindowText(lpszValue);
        m_edit.m_bGetMaskedCharsOnly = TRUE;
        m_edit.SetSel(nCaret, nCaret);
    }

    CZUVIMaskEdit m_edit;
};
}  // namespace MaskEditTest

using MaskEditTest::MaskEditWindowTest;

TEST(MaskEdit, MaskCharactersAcceptTheirClasses)
{
    struct Case
    {
        wchar_t ch, mask;
        BOOL accepted;
    };
    // A lower-case mask letter takes what its upper-case form takes and the space as well: the
    // space fails D and passes d. The last row has a mask letter without a class, which refuses
    // even a digit.
    const Case cases[] = {
        {L'5', L'D', TRUE},  {L'a', L'D', FALSE}, {L' ', L'D', FALSE}, {L' ', L'd', TRUE},  {L'x', L'C', TRUE},
        {L'1', L'C', FALSE}, {L' ', L'c', TRUE},  {L'1', L'A', TRUE},  {L'-', L'A', FALSE}, {L' ', L'a', TRUE},
        {L'#', L'*', TRUE},  {L'-', L'+', TRUE},  {L'x', L'+', FALSE}, {L'1', L'Z', FALSE},
    };
    CZUVIMaskEdit edit;
    for (const Case& c : cases)
        EXPECT_EQ(edit.IsMaskedChar(c.ch, c.mask), c.accepted) << char(c.ch) << " for " << char(c.mask);
}

TEST(MaskEdit, ValuesMustFitTheTemplateAndTheMask)
{
    CZUVIMaskEdit edit;
    MaskEditTest::SetPhoneMask(edit);
    EXPECT_EQ(edit.GetValue(), L"___-____");
    struct Case
    {
        const wchar_t* text;
        BOOL withLiterals;
        BOOL accepted;
        const wchar_t* value;
    };
    // The rows run in order on one edit, and a refused text leaves the value of the row before. So
    // "12345678", eight characters for seven editable positions, still gives 765-4321. A short
    // text is accepted, and the template supplies the rest: "12" becomes 12_-____.
    const Case cases[] = {
        {L"123-4567", TRUE, TRUE, L"123-4567"},
        {L"123-45678", TRUE, FALSE, L"123-4567"},  // longer than the mask
        {L"12a-4567", TRUE, FALSE, L"123-4567"},   // a letter at a digit
        {L"123+4567", TRUE, FALSE, L"123-4567"},   // the literal does not line up
        {L"7654321", FALSE, TRUE, L"765-4321"},
        {L"12345678", FALSE, FALSE, L"765-4321"},  // more than the editable positions
        {L"12", TRUE, TRUE, L"12_-____"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(edit.SetValue(c.text, c.withLiterals), c.accepted) << CStringA(c.text).GetString();
        EXPECT_EQ(edit.GetValue(), c.value) << CStringA(c.text).GetString();
    }
    // Both calls leave the hyphen out; TRUE keeps the unfilled positions and FALSE drops them.
    EXPECT_EQ(edit.GetMaskedChars(TRUE), L"12_____");
    EXPECT_EQ(edit.GetMaskedChars(FALSE), L"12");

    // The valid characters narrow the mask further: 4 is a digit but not in the set, so 124 fails.
    // The underscore for an unfilled position still passes, and the literal's position takes no
    // character even if it is in the set.
    edit.SetValidChars(L"0123");
    EXPECT_FALSE(edit.SetValue(L"124-0000"));
    EXPECT_TRUE(edit.SetValue(L"123-0__0"));
    EXPECT_FALSE(edit.IsValidChar(L'4', 0));
    EXPECT_FALSE(edit.IsValidChar(L'1', 3));  // the literal position
}

TEST(MaskEdit, GroupBoundsForwardAndBackward)
{
    CZUVIMaskEdit edit;
    MaskEditTest::SetPhoneMask(edit);
    struct Case
    {
        int pos;
        BOOL forward;
        int start, end;
    };
    // The groups are 0..3 and 4..8 with the end not included. Position 3 is both the end of the
    // first group and the literal, so the direction decides: forward gives 4..8, backward 0..3.
    // From 8 no group lies ahead, and the start becomes -1.
    const Case cases[] = {
        {0, TRUE, 0, 3}, {2, TRUE, 0, 3}, {3, TRUE, 4, 8}, {3, FALSE, 0, 3}, {6, FALSE, 4, 8}, {8, TRUE, -1, 0},
    };
    for (const Case& c : cases)
    {
        // The 99s appear in no expected result, so an output left unwritten would show.
        int nStart = 99, nEnd = 99;
        edit.GetGroupBounds(nStart, nEnd, c.pos, c.forward);
        EXPECT_EQ(nStart, c.start) << c.pos << (c.forward ? " forward" : " backward");
        EXPECT_EQ(nEnd, c.end) << c.pos << (c.forward ? " forward" : " backward");
    }
}

TEST_F(MaskEditWindowTest, TypingFillsDigitsRefusesLettersAndJumpsOverTheLiteral)
{
    EXPECT_EQ(Shown(), L"___-____");
    EXPECT_EQ(Selection(), CPoint(0, 3));  // the focus selected the first group
    // The 1 replaces the selected group, the letter is refused without moving the caret, and the 3
    // fills the group, so the caret passes the hyphen and stands at 4 instead of 3.
    Type(L"12a3");
    EXPECT_EQ(m_edit.GetValue(), L"123-____");
    EXPECT_EQ(Selection(), CPoint(4, 4));
    Type(L"45");
    EXPECT_EQ(Shown(), L"123-45__");
    EXPECT_EQ(Selection(), CPoint(6, 6));

    CString strText;
    m_edit.GetWindowText(strText);
    // The window's text leaves the hyphen out, so it has 7 characters where Shown has 8; the
    // reported length must agree with it.
    EXPECT_EQ(strText, L"12345__");
    EXPECT_EQ(m_edit.GetWindowTextLength(), 7);
}

TEST_F(MaskEditWindowTest, BackspaceAndDeleteShiftTheRunAndLeaveLiteralsAlone)
{
    // With the caret at 5, Backspace removes the 4 at index 4, the 567 behind it moves left and an
    // underscore fills the end. Delete then removes the 5 at the caret in the same way, and the
    // caret stays at 4.
    Place(L"123-4567", 5);
    Key(VK_BACK);
    EXPECT_EQ(Shown(), L"123-567_");
    EXPECT_EQ(Selection(), CPoint(4, 4));
    Key(VK_DELETE);
    EXPECT_EQ(Shown(), L"123-67__");
    EXPECT_EQ(m_edit.GetValue(), L"123-67__");
    Key(VK_BACK);  // at a group's start: to the end of the group before
    EXPECT_EQ(Selection(), CPoint(3, 3));
    EXPECT_EQ(m_edit.GetValue(), L"123-67__");

    // Typing over 67 removes both and puts the 9 in the first place, with the caret after it.
    m_edit.SetSel(4, 6);
    Type(L"9");
    EXPECT_EQ(Shown(), L"123-9___");
    EXPECT_EQ(Selection(), CPoint(5, 5));

    // A selection over both groups clears each of them, while the hyphen between them stays.
    m_edit.SetSel(0, -1);
    Key(VK_DELETE);
    EXPECT_EQ(Shown(), L"___-____");
    EXPECT_EQ(Selection(), CPoint(0, 0));
}

TEST_F(MaskEditWindowTest, ArrowsStayInGroupsAndHopOverLiterals)
{
    Place(L"123-4567", 3);
    Key(VK_RIGHT);
    EXPECT_EQ(Selection(), CPoint(4, 4));
    Key(VK_LEFT);
    EXPECT_EQ(Selection(), CPoint(3, 3));
    // The end of the first group is no longer inside it: End goes on to the group after.
    Key(VK_END);
    EXPECT_EQ(Selection(), CPoint(8, 8));
    Key(VK_HOME);
    EXPECT_EQ(Selection(), CPoint(4, 4));
    // Ctrl is held down from here until its key-up below, so the arrows select whole groups: right
    // takes 4..8, left takes 0..3. Without the key-up, later keys would still arrive with Ctrl
    // down.
    SendKey(VK_CONTROL);
    Key(VK_RIGHT);
    EXPECT_EQ(Selection(), CPoint(4, 8));
    Key(VK_RIGHT);  // no group after it
    EXPECT_EQ(Selection(), CPoint(4, 8));
    Key(VK_LEFT);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(20);
    EXPECT_EQ(Selection(), CPoint(0, 3));
}

TEST_F(MaskEditWindowTest, TextMessagesKeepTheShape)
{
    EXPECT_TRUE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"555-1234")));
    EXPECT_EQ(Shown(), L"555-1234");
    // A refused text returns FALSE and leaves the old one: first one character too many, then a
    // letter at a digit.
    EXPECT_FALSE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"555-12345")));
    EXPECT_FALSE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"55x-1234")));
    EXPECT_EQ(Shown(), L"555-1234");
    EXPECT_TRUE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"9")));
    EXPECT_EQ(Shown(), L"9__-____");

    // With this flag the incoming text carries no literals, so the digits are spread around the
    // hyphen: 8675309 becomes 867-5309.
    m_edit.m_bSetMaskedCharsOnly = TRUE;
    EXPECT_TRUE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"8675309")));
    EXPECT_EQ(Shown(), L"867-5309");
    // Room for three characters and the terminator; the returned length leaves the terminator out.
    wchar_t buffer[4] = {};
    EXPECT_EQ(m_edit.SendMessage(WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_STREQ(buffer, L"867");
}

TEST_F(MaskEditWindowTest, PastesThatKeepTheShapeLandAndOthersAreUndone)
{
    Place(L"123-4567", 0);
    m_edit.SetSel(0, 3);
    ASSERT_TRUE(MaskEditTest::PutOnClipboard(m_host.GetSafeHwnd(), L"987"));
    m_edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Shown(), L"987-4567");
    // The pasted text fills the group, so the caret passes the hyphen just as it does after
    // typing.
    EXPECT_EQ(Selection(), CPoint(4, 4));

    // One letter spoils the whole paste: the text, the value and even the selection return to what
    // they were before it.
    m_edit.SetSel(0, 3);
    ASSERT_TRUE(MaskEditTest::PutOnClipboard(m_host.GetSafeHwnd(), L"9x7"));
    m_edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Shown(), L"987-4567");
    EXPECT_EQ(m_edit.GetValue(), L"987-4567");
    EXPECT_EQ(Selection(), CPoint(0, 3));
}

// Every key walks the mask and the template together, so a pair of different lengths is refused
// whole: the edit keeps the shape it had and typing goes on in it.
TEST_F(MaskEditWindowTest, AMaskOfAnotherLengthThanItsTemplateIsRefused)
{
    // The lengths are 2 against 6, 10 against 2, and 3 against an empty template, so the mask is
    // shorter in one pair and longer in the others.
    const struct
    {
        const wchar_t* mask;
        const wchar_t* inputTemplate;
    } cases[] = {{L"DD", L"___-__"}, {L"DDDDDDDDDD", L"__"}, {L"DDD", L""}};
    for (const auto& c : cases)
    {
        m_edit.SetMask(c.mask, c.inputTemplate, L'_');
        ASSERT_EQ(m_edit.GetValue(), L"___-____") << CStringA(c.mask).GetString();
    }
    m_edit.SetSel(0, 0);
    Type(L"12");
    EXPECT_EQ(m_edit.GetValue(), L"12_-____");
    // A pair of equal length is taken, and the old value goes with the old shape: 12 is not
    // carried over into the new mask.
    EXPECT_TRUE(m_edit.SetMask(L"DD", L"__", L'_'));
    EXPECT_EQ(m_edit.GetValue(), L"__");
}
