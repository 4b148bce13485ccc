// The link button hands only web and mail addresses to the shell; anything that could start a
// program is refused, whether it comes as the address or as the caption.
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace urllinkbuttontest
{
constexpr UINT kLinkId = 300;

TEST(URLLinkButtonTargets, OnlyWebAndMailAddressesAreOpenable)
{
    struct Case
    {
        const wchar_t* target;
        BOOL openable;
    };
    const Case cases[] = {
        {L"http://example.com/", TRUE},
        {L"HTTPS://example.com/a?b=c", TRUE},
        {L"mailto:someone@example.com", TRUE},
        {L"http://", FALSE},
        {L"", FALSE},
        {L"file:///C:/windows/system32/cmd.exe", FALSE},
        {L"C:\\windows\\system32\\cmd.exe", FALSE},
        {L"notepad.exe", FALSE},
        {L"javascript:alert(1)", FALSE},
        {L" http://example.com/", FALSE},
        {L"\\\\server\\share\\run.bat", FALSE},
    };
    // The target is added to the message because every row fails through this one line; without it
    // a failure would not say which row was wrong.
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIURLLinkButton::IsOpenableTarget(c.target), c.openable) << CStringA(c.target).GetString();
}

// Proof that something was started is a file on disk: the batch file in the temporary folder
// writes a marker when it runs, and the tests then look for that marker. The script path serves
// the tests as both caption and address.
class URLLinkButtonTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        wchar_t szTemp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, szTemp);
        m_strMarker = CString(szTemp) + L"linkbutton_marker.txt";
        m_strScript = CString(szTemp) + L"linkbutton_run.bat";
        ::DeleteFileW(m_strMarker);
        // The marker's path is quoted inside the script so that a temporary folder with spaces in
        // its name still gives one redirection target. A marker left by an aborted run has been
        // deleted by now, so it cannot be taken for a new one.
        CStringA script = CStringA("echo ran > \"") + CStringA(m_strMarker) + "\"\r\n";
        // The file object closes when SetUp returns, so the script is complete on disk and no
        // longer held open before a test clicks.
        CFile file(m_strScript, CFile::modeCreate | CFile::modeWrite);
        file.Write(script.GetString(), UINT(script.GetLength()));
    }
    void TearDown() override
    {
        ::DeleteFileW(m_strScript);
        ::DeleteFileW(m_strMarker);
        HostedTest::TearDown();
    }
    BOOL ScriptRan() const { return ::GetFileAttributesW(m_strMarker) != INVALID_FILE_ATTRIBUTES; }

    CString m_strMarker;
    CString m_strScript;
};

TEST_F(URLLinkButtonTest, ClickOrEnterOnAProgramTargetStartsNothing)
{
    CZUVIURLLinkButton link;
    ASSERT_TRUE(link.Create(m_strScript, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 300, 44), &m_host, kLinkId));
    // Empty address: the caption is the target.
    Click(ClientCentre(link));
    // From here the address holds the script too, so the Enter key below tests the other source of
    // the target.
    link.SetURL(m_strScript);
    link.SetFocus();
    Key(VK_RETURN);
    // A started batch file would run in its own process and write the marker some time later;
    // checking at once would pass even if it had been launched.
    PumpFor(1500);
    EXPECT_FALSE(ScriptRan());
}

TEST_F(URLLinkButtonTest, OwnerHandledLinkPassesTheClickToTheParentAndDisabledOneSwallowsIt)
{
    CZUVIURLLinkButton link;
    link.m_bDefaultClickProcess = TRUE;
    ASSERT_TRUE(link.Create(m_strScript, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 300, 44), &m_host, kLinkId));
    Click(ClientCentre(link));
    ASSERT_EQ(m_host.commands.size(), 1u);
    EXPECT_EQ(m_host.commands[0].nId, kLinkId);
    EXPECT_EQ(m_host.commands[0].nCode, UINT(BN_CLICKED));

    // The list of commands is not cleared, so the count of 1 from the first click must stay; a
    // click let through by the disabled link would make it 2.
    link.EnableWindow(FALSE);
    Click(ClientCentre(link));
    EXPECT_EQ(m_host.commands.size(), 1u);
    EXPECT_FALSE(ScriptRan());
}

// A link the user can follow stands out more than one that is disabled.
TEST_F(URLLinkButtonTest, AnEnabledLinkIsDarkerThanADisabledOne)
{
    CZUVIURLLinkButton enabled, disabled;
    ASSERT_TRUE(enabled.Create(L"example.com", WS_CHILD | WS_VISIBLE, CRect(20, 20, 200, 44), &m_host, kLinkId));
    ASSERT_TRUE(disabled.Create(L"example.com", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(20, 60, 200, 84), &m_host,
                                kLinkId + 1));
    PumpFor(50);
    CRect rect;
    enabled.GetClientRect(rect);
    const int nEnabled = DarkestLuminance(enabled, rect);
    const int nDisabled = DarkestLuminance(disabled, rect);
    // A lower luminance is darker. The margin of 40 demands a visible difference: an enabled link
    // at 60 needs a disabled one above 100.
    EXPECT_LT(nEnabled + 40, nDisabled) << "enabled " << nEnabled << ", disabled " << nDisabled;
}

TEST_F(URLLinkButtonTest, SizeToContentKeepsTheCentre)
{
    CZUVIURLLinkButton link;
    ASSERT_TRUE(link.Create(L"Link", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 80), &m_host, kLinkId));
    const CSize size = link.SizeToContent(TRUE, TRUE);
    CRect rect;
    link.GetWindowRect(rect);
    m_host.ScreenToClient(rect);
    EXPECT_EQ(rect.Size(), size);
    // The link was created from 20 to 220 across and 20 to 80 down, so its centre is (120, 50).
    // One pixel is allowed because an odd size cannot be halved exactly.
    EXPECT_NEAR(rect.CenterPoint().x, 120, 1);
    EXPECT_NEAR(rect.CenterPoint().y, 50, 1);
    // The link started 200 wide. Without this check a call that resized nothing would pass, as its
    // centre would not have moved either.
    EXPECT_LT(size.cx, 100);
}

TEST_F(URLLinkButtonTest, SizeToContentOfALinkWithAnImageIsTheButtonsSize)
{
    CZUVIURLLinkButton link;
    ASSERT_TRUE(link.Create(L"Link", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 80), &m_host, kLinkId));
    CClientDC dcScreen(nullptr);
    link.SetImageBitmaps(::CreateCompatibleBitmap(dcScreen.GetSafeHdc(), 40, 40));
    const CSize size = link.SizeToContent(TRUE, TRUE);
    // The qualified call bypasses the link's own version and asks the base button directly, so the
    // two answers can be compared.
    EXPECT_EQ(size, link.CZUVIButton::SizeToContent(TRUE));
    EXPECT_GE(size.cy, 40);
    CRect rect;
    link.GetWindowRect(rect);
    m_host.ScreenToClient(rect);
    EXPECT_EQ(rect.Size(), size);
    // Unlike the text-only link, which shrinks around its centre, a link with an image keeps its
    // top left corner.
    EXPECT_EQ(rect.TopLeft(), CPoint(20, 20));
}
}  // namespace urllinkbuttontest
