// The network test dialog against a TCP server on port 25 and a UDP server on port 53 of a
// loopback address, and against an address where nothing listens.
#include "app/ui/Dlg_NetworkTest.h"
#include "tests/engine/peers/NetTestPeers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace
{
constexpr char kStandInHost[] = "127.0.0.7";

// Reads the log and closes the dialog once both tests have ended and the buttons are back.
struct Watch
{
    static inline CDlg_NetworkTest* s_dialog;
    static inline CString* s_log;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        if (s_dialog->GetSafeHwnd() == nullptr || s_dialog->IsTesting() ||
            !::IsWindowEnabled(s_dialog->GetDlgItem(IDCANCEL)->GetSafeHwnd()))
            return;
        ::KillTimer(nullptr, timer);
        s_dialog->GetDlgItemText(11013, *s_log);
        s_dialog->PostMessage(WM_COMMAND, IDCANCEL);
    }
};

// The transcript without its time stamps.
std::vector<std::string> RunTranscript(const char* host)
{
    CWinApp app{L"AppUiTests"};
    CDlg_NetworkTest dialog(host);
    CString log;
    Watch::s_dialog = &dialog;
    Watch::s_log = &log;
    ::SetTimer(nullptr, 0, 100, &Watch::Tick);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    std::vector<std::string> lines;
    const std::regex stamped(R"(\[\d\d:\d\d:\d\d\] (.*))");
    std::string text = CStringA(log).GetString();
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    {
        std::smatch match;
        const std::string line = text.substr(start, end - start);
        EXPECT_TRUE(std::regex_match(line, match, stamped)) << line;
        lines.push_back(match[1]);
    }
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(NetworkTestDialog, TranscriptOfBothExchangesWithTheLoopbackPeers)
{
    CNetTestPeers peers(kStandInHost);
    ASSERT_TRUE(peers.Bound());
    const std::vector<std::string> lines = RunTranscript(kStandInHost);
    ASSERT_EQ(7u, lines.size());  // two DNS servers, three TCP and two UDP lines
    for (const char* expected :
         {"Connect to tcp server ...", "Connect tcp server ok ",
          "Receive data from tcp server [length=18][220 tcp test heard]", "Connect to udp server ...",
          "Receive data from udp server [length=14][udp test heard]"})
        EXPECT_TRUE(Contains(lines, expected)) << expected;
}

TEST(NetworkTestDialog, NothingListeningGivesTheConnectErrorAndNoUdpReply)
{
    const std::vector<std::string> lines = RunTranscript("127.0.0.9");
    EXPECT_TRUE(Contains(lines, "Connect tcp server error [10061]"));
    EXPECT_TRUE(Contains(lines, "Receive data from udp server [length=-1][]"));
}
}  // namespace
