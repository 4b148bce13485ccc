// The application base's prompts: the document manager's file prompt through the library's file
// dialog, and message boxes with their owner's help context and default icons, answered on screen.
#include "uilib/core/application/ZUVIWinApp.h"

#include "tests/uilib/core/AppTestResources.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/application/ZUVIDocManager.h"

#include <windows.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
// What the library's file dialog held when it was shown.
struct ShownFileDialog
{
    int count = 0;
    BOOL bOpen = FALSE;
    DWORD createFlags = 0;
    DWORD flags = 0;
    std::wstring filter;  // the NUL-separated list, with '|' for each NUL
    DWORD customFilterCount = 0;
    std::wstring defaultExt;
    std::wstring title;
    std::wstring initialFile;
    DWORD maxFile = 0;
};

// A file dialog that records what it was given and answers with a chosen file or a cancel.
class CRecordingFileDialog : public CZUVIFileDialogEx
{
public:
    // The two null arguments give the base nothing to start from, so an extension or file name
    // that DoModal later finds in m_ofn was put there after construction. The flags are recorded
    // here as well, before the caller can change them.
    CRecordingFileDialog(BOOL bOpen, DWORD dwFlags, ShownFileDialog& shown, LPCTSTR lpszChoice)
        : CZUVIFileDialogEx(bOpen, nullptr, nullptr, dwFlags), m_shown(shown), m_choice(lpszChoice)
    {
        m_shown.bOpen = bOpen;
        m_shown.createFlags = dwFlags;
    }

    // Opens no window: it copies what m_ofn holds at this moment and returns at once, so the
    // caller must have filled in the structure before the call.
    INT_PTR DoModal() override
    {
        ++m_shown.count;
        m_shown.flags = m_ofn.Flags;
        // The filter is a run of NUL-ended strings closed by an empty one. Each step skips a
        // string and its NUL, so "*.txt" advances six characters, and the empty string ends the
        // loop. A pair such as "Text Files (*.txt)", "*.txt" is recorded as "Text Files
        // (*.txt)|*.txt|".
        for (LPCTSTR part = m_ofn.lpstrFilter; *part != 0; part += lstrlenW(part) + 1)
            m_shown.filter.append(part).push_back(L'|');
        m_shown.customFilterCount = m_ofn.nMaxCustFilter;
        m_shown.defaultExt = m_ofn.lpstrDefExt != nullptr ? m_ofn.lpstrDefExt : L"";
        m_shown.title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : L"";
        m_shown.initialFile = m_ofn.lpstrFile;
        m_shown.maxFile = m_ofn.nMaxFile;
        // A cancel leaves the name buffer as it was handed in.
        if (m_choice == nullptr)
            return IDCANCEL;
        // The copy goes into the caller's buffer and is cut to nMaxFile characters, the closing
        // NUL included.
        lstrcpynW(m_ofn.lpstrFile, m_choice, int(m_ofn.nMaxFile));
        return IDOK;
    }

private:
    // A reference into the application, because the dialog itself is owned by the pointer handed
    // to the caller and is gone when the test looks at the record.
    ShownFileDialog& m_shown;
    LPCTSTR m_choice;
};

// Overriding the creation of the dialog is enough to watch the prompt: the document manager runs
// its own code and only the dialog it gets is replaced.
class CPromptTestApp : public CZUVIWinApp
{
public:
    CPromptTestApp() : CZUVIWinApp(L"PromptTest") {}

    std::unique_ptr<CZUVIFileDialogEx> CreateFileDialog(BOOL bOpen, DWORD dwFlags, CWnd*) override
    {
        return std::make_unique<CRecordingFileDialog>(bOpen, dwFlags, shown, choice);
    }

    ShownFileDialog shown;
    // Null means cancel. Only the pointer is passed on, so the text must outlive the prompt; the
    // tests use literals.
    LPCTSTR choice = nullptr;
};

// Both passes run the same start-up and differ only in the flag, which is set before
// InitApplication because that call makes the document manager.
TEST(WinAppPrompts, TheLibraryDocumentManagerComesOnlyWithTheLibraryFileDialog)
{
    for (BOOL bLibraryDialog : {FALSE, TRUE})
    {
        CZUVIWinApp app(L"DocManagerTest");
        app.m_bLibraryFileDialog = bLibraryDialog;
        ASSERT_TRUE(app.InitApplication());
        ASSERT_NE(app.m_pDocManager, nullptr);
        EXPECT_EQ(dynamic_cast<CZUVIDocManager*>(app.m_pDocManager) != nullptr, bool(bLibraryDialog));
    }
}

class FilePromptTest : public testing::Test
{
protected:
    // Builds a fresh application for each test, so the shown count starts at zero. The text
    // template is added before the list template, and that order decides the order of the filters
    // and which extension becomes the default.
    void SetUp() override
    {
        m_app.m_bLibraryFileDialog = TRUE;
        ASSERT_TRUE(m_app.InitApplication());
        m_pText = new CSingleDocTemplate(IDR_TEST_TEXT_DOC, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CFrameWnd),
                                         RUNTIME_CLASS(CView));
        m_pList = new CSingleDocTemplate(IDR_TEST_LIST_DOC, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CFrameWnd),
                                         RUNTIME_CLASS(CView));
        m_app.AddDocTemplate(m_pText);  // the document manager deletes them
        m_app.AddDocTemplate(m_pList);
    }

    CPromptTestApp m_app;
    CSingleDocTemplate* m_pText = nullptr;
    CSingleDocTemplate* m_pList = nullptr;
};

TEST_F(FilePromptTest, EveryTemplateGivesAFilterAndTheChoiceComesBack)
{
    m_app.choice = L"C:\\lists\\march.lst";
    CString fileName = L"start.lst";
    // The name goes in as the suggestion and comes back as the choice. The null last argument
    // names no template, so both registered ones are offered.
    ASSERT_TRUE(m_app.m_pDocManager->DoPromptFileName(fileName, IDS_TEST_OPEN_TITLE, OFN_FILEMUSTEXIST, TRUE, nullptr));
    EXPECT_STREQ(fileName, L"C:\\lists\\march.lst");

    const ShownFileDialog& shown = m_app.shown;
    EXPECT_EQ(shown.count, 1);
    EXPECT_TRUE(shown.bOpen);
    // The flags at creation lack OFN_FILEMUSTEXIST; the caller's flag is joined in only
    // afterwards, which is why the flags seen at show time are checked separately.
    EXPECT_EQ(shown.createFlags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    const DWORD expectedFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    // Masked, because the dialog may carry further flags of its own.
    EXPECT_EQ(shown.flags & expectedFlags, expectedFlags);
    EXPECT_EQ(shown.filter, L"Text Files (*.txt)|*.txt|Address Lists (*.lst)|*.lst|All Files (*.*)|*.*|");
    // One for each of the two templates and one for the "All Files" entry.
    EXPECT_EQ(shown.customFilterCount, 3u);
    // Taken from the first template added, even though the suggested name ends in .lst.
    EXPECT_EQ(shown.defaultExt, L"txt");
    EXPECT_EQ(shown.title, L"Open an address list");
    EXPECT_EQ(shown.initialFile, L"start.lst");
    EXPECT_EQ(shown.maxFile, DWORD(MAX_PATH));
}

TEST_F(FilePromptTest, AGivenTemplateGivesTheOnlyFilterAndACancelKeepsTheName)
{
    CString fileName = L"start.lst";
    // Title id 0 leaves the title empty, and the null choice makes the dialog cancel. With m_pList
    // given, the text template gives neither a filter nor the default extension.
    EXPECT_FALSE(m_app.m_pDocManager->DoPromptFileName(fileName, 0, 0, FALSE, m_pList));
    EXPECT_STREQ(fileName, L"start.lst");
    EXPECT_FALSE(m_app.shown.bOpen);
    EXPECT_EQ(m_app.shown.filter, L"Address Lists (*.lst)|*.lst|All Files (*.*)|*.*|");
    EXPECT_EQ(m_app.shown.defaultExt, L"lst");
    EXPECT_EQ(m_app.shown.title, L"");
}

// A main window that keeps its own help context for prompts, when asked to.
class CHelpContextWnd : public CWnd
{
public:
    BOOL answersHelpPrompt = TRUE;
    DWORD helpContext = 0;

protected:
    // Hands out the address of the member, so the message box can change the context in place and
    // put it back; the window must therefore outlive the box.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HELPPROMPTADDR && answersHelpPrompt)
            return LRESULT(&helpContext);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What the message box showed, read from the screen, and the button that closes it.
struct ShownBox
{
    int count = 0;
    CString caption;
    UINT iconStyle = 0;  // the MB_ICON bits of the icon shown
    DWORD helpContextWhileUp = 0;
    // Must be set before a box is shown, since AnswerBox reads through it without a check.
    const DWORD* pHelpContext = nullptr;
    UINT answer = IDOK;
};
// Global because a timer procedure receives no pointer from whoever set the timer.
ShownBox g_box;

// Called for each top-level window of the thread: TRUE moves on to the next one, FALSE stops after
// the first box answered.
BOOL CALLBACK AnswerBox(HWND hWnd, LPARAM)
{
    wchar_t className[16] = {};
    ::GetClassNameW(hWnd, className, 16);
    // "#32770" is the window class of Windows dialogs. Other windows, such as the owner, and
    // hidden dialogs are passed over.
    if (lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(hWnd))
        return TRUE;
    ++g_box.count;
    wchar_t caption[64] = {};
    ::GetWindowTextW(hWnd, caption, 64);
    g_box.caption = caption;
    // Only a window with a permanent CWnd object can be cast. An empty icon rectangle counts as no
    // icon, whatever style the box holds.
    if (auto* pBox = DYNAMIC_DOWNCAST(CZUVIMessageBox, CWnd::FromHandlePermanent(hWnd)))
        g_box.iconStyle = pBox->GetIconRect().IsRectEmpty() ? 0 : pBox->GetIconStyle();
    // Read now because the value is restored once the box closes. The answer is then posted, not
    // sent, so the box handles it in its own message loop after this callback has returned.
    g_box.helpContextWhileUp = *g_box.pHelpContext;
    ::PostMessageW(hWnd, WM_COMMAND, g_box.answer, 0);
    return FALSE;
}

// Runs inside the box's modal loop, which dispatches the timer message on the same thread; that is
// how a test blocked in DoMessageBox can still answer it.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), AnswerBox, 0);
}

TEST(WinAppPrompts, AMessageBoxGetsTheAppCaptionAnIconAndTheOwnersHelpContext)
{
    CZUVIWinApp app(L"Address Checker");
    CHelpContextWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), L"Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    app.m_pMainWnd = &owner;
    // 5 and 9 differ from each other and from the values expected during a prompt, so a context
    // that is not restored shows up.
    app.m_dwPromptContext = 5;
    owner.helpContext = 9;

    const struct
    {
        UINT type;
        UINT helpId;
        BOOL ownerAnswers;
        UINT answer;
        // Without icon bits in the type, the OK and OK/Cancel boxes get the exclamation mark and
        // Yes/No the question mark; an icon asked for is kept.
        UINT iconStyle;
        // 0x30000 plus the help id: 7 gives 0x30007, and id 0 still gives 0x30000.
        DWORD contextWhileUp;
    } cases[] = {
        {MB_OK, 7, TRUE, IDOK, MB_ICONEXCLAMATION, 0x30007},
        {MB_OKCANCEL, 8, TRUE, IDCANCEL, MB_ICONEXCLAMATION, 0x30008},
        {MB_YESNO, 7, FALSE, IDNO, MB_ICONQUESTION, 0x30007},  // the application's context instead
        {MB_YESNOCANCEL | MB_ICONINFORMATION, 0, TRUE, IDYES, MB_ICONINFORMATION, 0x30000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        owner.answersHelpPrompt = c.ownerAnswers;
        g_box = ShownBox{};
        // Watches the owner's context if the owner answers the help message, otherwise the
        // application's.
        g_box.pHelpContext = c.ownerAnswers ? &owner.helpContext : &app.m_dwPromptContext;
        g_box.answer = c.answer;
        // With no window the system chooses the timer's id, so the returned value is needed to
        // stop it. It must be running before DoMessageBox, which does not return until the box is
        // answered.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, AnswerMessageBox);
        EXPECT_EQ(app.DoMessageBox(L"The list has no addresses.", c.type, c.helpId), int(c.answer));
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(g_box.count, 1);
        EXPECT_STREQ(g_box.caption, L"Address Checker");
        EXPECT_EQ(g_box.iconStyle, c.iconStyle);
        EXPECT_EQ(g_box.helpContextWhileUp, c.contextWhileUp);
        EXPECT_EQ(owner.helpContext, 9u);  // restored once the box is gone
        EXPECT_EQ(app.m_dwPromptContext, 5u);
    }
    // Cleared first, so the application does not point to a window that is being destroyed.
    app.m_pMainWnd = nullptr;
    owner.DestroyWindow();
}
}  // namespace
