// Ribbon labels and hyperlinks: measuring, the targets a link agrees to open, its cursor, QAT look
// and accessibility.

#include "tests/uilib/controls/DialogTestSupport.h"

#include <gtest/gtest.h>
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"

#include <shellapi.h>

namespace label_hyperlink_test
{

constexpr UINT kCmdLink = 0x8601;

class TextElements : public ::testing::Test
{
protected:
    // The screen DC only serves as the model for the memory DC, in which the elements are measured
    // with the library's regular font.
    void SetUp() override
    {
        m_screen.Attach(::GetDC(nullptr));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(&m_screen));
        m_pOldFont = m_dc.SelectObject(&ZUVIGlobalData.regularFont);
    }
    // Undoes SetUp in reverse. The screen DC is detached before it is released, because a CDC that
    // still held the handle would delete it in its destructor, which is wrong for a DC from GetDC.
    void TearDown() override
    {
        m_dc.SelectObject(m_pOldFont);
        ::ReleaseDC(nullptr, m_screen.Detach());
    }
    CDC m_screen;
    CDC m_dc;
    CFont* m_pOldFont = nullptr;
};

TEST(HyperlinkTargets, OnlyWebAndMailTargetsAreOpened)
{
    const std::pair<const wchar_t*, BOOL> cases[] = {
        {L"http://example.test/", TRUE},
        {L"https://example.test/page?q=1", TRUE},
        {L"HTTPS://EXAMPLE.TEST", TRUE},
        {L"mailto:someone@example.test", TRUE},
        {L"", FALSE},
        {L"http://", FALSE},
        {L"calc.exe", FALSE},
        {L"C:\\Windows\\notepad.exe", FALSE},
        {L"file:///C:/Windows/notepad.exe", FALSE},
        {L"\\\\server\\share\\tool.exe", FALSE},
        {L"javascript:alert(1)", FALSE},
        {L"shell:startup", FALSE},
        {L" http://example.test", FALSE},
        {L"ftp://example.test/file", FALSE},
    };
    for (const auto& [target, bOpenable] : cases)
    {
        SCOPED_TRACE(CStringA(target).GetString());
        EXPECT_EQ(bOpenable, CZUVIRibbonHyperlink::IsOpenableLink(target));
    }
}

TEST(HyperlinkTargets, RefusedTargetRunsNothing)
{
    wchar_t szTemp[MAX_PATH];
    ASSERT_NE(0u, ::GetTempPathW(MAX_PATH, szTemp));
    const CString script = CString(szTemp) + L"ribbon_link_probe.cmd";
    const CString marker = CString(szTemp) + L"ribbon_link_probe.txt";
    ::DeleteFileW(marker);
    {
        // The block closes the file before the shell runs it; the buffered line is on disk by
        // then.
        CStdioFile file;
        ASSERT_TRUE(file.Open(script, CFile::modeCreate | CFile::modeWrite));
        file.WriteString(L"echo ran > \"" + marker + L"\"\n");
    }
    // The probe works: the shell runs it when asked directly.
    SHELLEXECUTEINFOW info{sizeof(info)};
    // This control run shows that the script does create the marker. Without it, a missing marker
    // later on would prove nothing.
    info.lpFile = script;
    info.nShow = SW_HIDE;
    ASSERT_TRUE(::ShellExecuteExW(&info));
    ASSERT_TRUE(PumpUntil([&] { return ::GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES; }, 10000));
    // The marker appears before the script has ended, so it gets time to finish and let go of the
    // file before the delete.
    PumpFor(300);
    ASSERT_TRUE(::DeleteFileW(marker));

    CZUVIRibbonHyperlink link(kCmdLink, L"Run", script);
    EXPECT_FALSE(link.OpenLink());
    // The accessibility action is a second way to open the link, and it has to be refused like the
    // direct call.
    link.OnAccDefaultAction();
    // Something that should not happen gives no signal to wait for, so the test allows ample time
    // for a script to run.
    PumpFor(1500);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(marker)) << "a local program was started";
    ::DeleteFileW(script);
    ::DeleteFileW(marker);
}

TEST(HyperlinkTargets, EmptyLinkHasNoTipAndOpensNothing)
{
    CZUVIRibbonHyperlink link(kCmdLink, L"Home page", L"");
    EXPECT_TRUE(link.GetToolTipText().IsEmpty());
    EXPECT_FALSE(link.OpenLink());
    link.SetLink(L"https://example.test/");
    // The tip comes from the target, so setting a link is enough to give the element one.
    EXPECT_EQ(CString(L"https://example.test/"), link.GetToolTipText());
}

TEST_F(TextElements, HyperlinkCursorAndQuickAccessLook)
{
    CZUVIRibbonHyperlink link(kCmdLink, L"Home page", L"https://example.test/");
    EXPECT_EQ(ZUVIGlobalData.LoadHandCursor(), link.GetHoverCursor());
    link.SetDisabled(TRUE);
    // A disabled link shows no hand, which tells the user that a click does nothing.
    EXPECT_EQ(nullptr, link.GetHoverCursor());
    link.SetDisabled(FALSE);

    const CSize sizeText = m_dc.GetTextExtent(L"Home page");
    const CSize sizeInPanel = link.GetRegularSize(&m_dc);
    EXPECT_EQ(sizeText.cx + 2 * link.GetMargins().cx, sizeInPanel.cx);

    CZUVIRibbonHyperlink qatCopy;
    qatCopy.CopyFrom(link);
    // Set after CopyFrom, as the source is not a QAT copy itself. From here the element acts as a
    // button with an icon: no hand cursor, and a width taken from the image instead of the text.
    qatCopy.SetQATCopy(TRUE);
    EXPECT_EQ(CString(L"https://example.test/"), qatCopy.GetLink());
    EXPECT_EQ(nullptr, qatCopy.GetHoverCursor());
    const CSize sizeOnQat = qatCopy.GetRegularSize(&m_dc);
    EXPECT_NE(nullptr, qatCopy.GetIcon(FALSE)) << "the fallback icon stands for the link on the QAT";
    EXPECT_EQ(qatCopy.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall).cx + 2 * qatCopy.GetMargins().cx,
              sizeOnQat.cx);
}

TEST_F(TextElements, LabelMeasuresMenuCaptionsBoldAndMultiLineTextsInAColumn)
{
    CZUVIRibbonLabel label(L"Recent");
    const CSize sizePlain = label.GetIntermediateSize(&m_dc);
    const CSize sizeText = m_dc.GetTextExtent(L"Recent");
    // A plain label has margins of 2 at the sides and 4 above and below.
    EXPECT_EQ(sizeText.cx + 2 * 2, sizePlain.cx);
    EXPECT_EQ(sizeText.cy + 2 * 4, sizePlain.cy);
    EXPECT_FALSE(label.IsTabStop());

    label.SetMenuLabel(TRUE);
    const CSize sizeMenu = label.GetIntermediateSize(&m_dc);
    // The expected size needs the bold font in the DC. The regular one goes back before the next
    // label is measured, or the later widths would be taken in bold.
    m_dc.SelectObject(&ZUVIGlobalData.boldFont);
    const CSize sizeBold = m_dc.GetTextExtent(L"Recent");
    m_dc.SelectObject(&ZUVIGlobalData.regularFont);
    EXPECT_EQ(sizeBold.cx + 2 * 3, sizeMenu.cx);
    EXPECT_EQ(sizeBold.cy + 2 * 3, sizeMenu.cy);

    CZUVIRibbonLabel word(L"OK", TRUE);
    EXPECT_EQ(m_dc.GetTextExtent(L"OK").cx + 4, word.GetIntermediateSize(&m_dc).cx)
        << "a word that fits the first column keeps its own width";

    CZUVIRibbonLabel text(L"A longer description that wraps over a few lines in the panel", TRUE);
    const CSize sizeWrapped = text.GetIntermediateSize(&m_dc);
    // The reference height is scaled like the library's sizes. At a scale of 1 it is 32, so the
    // wrapped text may be at most 64 high once the margins of 4 above and below are taken off.
    const int nReference = ZUVIGlobalUtils.ScaleForDpi(32);
    EXPECT_LE(sizeWrapped.cy - 8, 2 * nReference);
    // The column is at least as wide as it is high, so a long text does not become a narrow tower.
    // Its width stays within 190 plus one wide letter of tolerance.
    EXPECT_GE(sizeWrapped.cx - 4, sizeWrapped.cy - 8);
    EXPECT_LE(sizeWrapped.cx - 4, 190 + m_dc.GetTextExtent(L"W").cx);
}

TEST_F(TextElements, AccessibleRolesOfLabelAndLink)
{
    CWnd host;
    // A real, visible window as parent, so that an invisible state reported below comes from the
    // element and not from its host.
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 250, 150), nullptr, 0));
    CZUVIRibbonLabel label(L"Recent");
    label.SetRect(CRect(5, 5, 60, 20));
    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(label.FillAccData(&host, data));
    EXPECT_EQ(ROLE_SYSTEM_STATICTEXT, data.role);
    EXPECT_EQ(0u, data.state);
    EXPECT_TRUE(data.defaultAction.IsEmpty());

    CZUVIRibbonHyperlink link(kCmdLink, L"Home page", L"https://example.test/");
    ASSERT_TRUE(link.FillAccData(&host, data));
    EXPECT_EQ(ROLE_SYSTEM_LINK, data.role);
    EXPECT_EQ(CString(L"Jump"), data.defaultAction);
    // The link has no rectangle yet, so it counts as invisible. Giving it one removes just that
    // flag; the record is used again and has to be rewritten by the second call.
    EXPECT_EQ(UINT(STATE_SYSTEM_LINKED | STATE_SYSTEM_INVISIBLE), data.state);
    link.SetRect(CRect(5, 5, 60, 20));
    ASSERT_TRUE(link.FillAccData(&host, data));
    EXPECT_EQ(UINT(STATE_SYSTEM_LINKED), data.state);
    host.DestroyWindow();
}
}  // namespace label_hyperlink_test
