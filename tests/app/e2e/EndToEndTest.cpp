// The real program in its own process, against loopback stand-ins for DNS and SMTP, driven by real
// clicks and keys. run-e2e.sh points the machine's resolver and host names at loopback, so the
// program reaches the stand-ins through its ordinary settings.
#include "app/engine/DnsClient.h"
#include "app/engine/DnsMessage.h"
#include "app/services/DesCipher.h"
#include "tests/app/e2e/ProgramDriver.h"
#include "tests/app/e2e/ServiceStandIn.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/peers/NetTestPeers.h"
#include "tests/engine/peers/PeerSocket.h"
#include "tests/office/PackageWriter.h"
#include "tests/support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
constexpr int kStyleBlue = 10190;
constexpr int kStyleBlack = 10191;
constexpr int kWizardTypedText = 1004;
constexpr int kWizardPath = 1007;
constexpr int kOverInfo = 11011;
constexpr int kOverExportText = 11086;
constexpr int kOverToSorter = 11084;
constexpr int kOverToSender = 11085;
constexpr int kExportRowsAll = 1014;
constexpr int kExportColumnsAll = 1017;
constexpr int kExportProgress = 1019;
// A screen corner no window of the program covers.
constexpr POINT kPointerRest{2, 2};
constexpr int kMonitorTotal = 1020;
constexpr int kMonitorVerified = 1022;
constexpr int kMonitorValid = 1024;
constexpr int kMonitorInvalid = 1025;
// The network test has a command and no ribbon element: it is posted.
constexpr UINT kNetworkTestCommand = 3007;
// The ribbon's buttons as Tab reaches them from the first one, which Down on the File tab marks.
constexpr int kTabsToStartWizard = 0;
constexpr int kTabsToStop = 1;
constexpr int kTabsToClear = 2;
constexpr int kTabsToSorter = 3;
constexpr int kTabsToSender = 4;
constexpr int kTabsToMonitorPanel = 5;
constexpr int kTabsToExportTxt = 6;
constexpr int kTabsToExportCsv = 7;
constexpr int kTabsToHome = 8;
constexpr int kTabsToAbout = 9;
// The About dialog's name and version lines.
constexpr int kAboutName = 11081;
constexpr int kAboutVersion = 11003;
constexpr int kAboutHomePage = 11084;
constexpr int kAboutSupport = 11085;
// The monitor panel's links to the maker's product pages.
constexpr int kMonitorFirstLink = 3000;
constexpr int kMonitorLastLink = 3004;
constexpr int kNetTestLog = 11013;
// The main list's Verify button, created hidden.
constexpr int kListStartButton = 1006;
// run-e2e.sh maps the network test's host name to this address.
constexpr char kNetTestAddress[] = "127.0.0.81";
// The platform's save dialog: its file-name box.
constexpr int kSaveNameCombo = 0x47C;
constexpr DWORD kRunTimeoutMs = 240000;
// What input caused, waited for: a wait ends once its condition holds, and a loaded machine can
// take many seconds over a re-theme or a process start.
constexpr DWORD kEffectTimeoutMs = 30000;
// An input whose effect has not come in this time is taken as lost and sent again: long enough
// that a late one is not sent twice.
constexpr DWORD kInputRetryMs = 15000;
constexpr COLORREF kValidTextColor = RGB(34, 177, 76);

fs::path ShellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

fs::path DataFolder()
{
    return ShellFolder(CSIDL_PERSONAL) / L"Dapplin";
}

// The program's profile in the registry gone, its next start is a first run: no style remembered.
void ForgetEarlierRuns()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Vossmark\\app-102-7");
}

fs::path ScratchFolder()
{
    return fs::temp_directory_path() / L"dapplin-e2e";
}

// The program as built, beside this test program.
fs::path BuiltProgram()
{
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(self).parent_path() / L"Dapplin.exe";
}

fs::path BuiltFile(const wchar_t* name)
{
    return BuiltProgram().parent_path() / name;
}

// The program installed as a user would, its libraries and settings beside it; the settings name
// the authority of the web-service stand-in's certificate.
fs::path InstallProgram(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const wchar_t* name : {L"Dapplin.exe", L"libcurl.dll", L"sqlite3.dll", L"service-keys.ini"})
        fs::copy_file(BuiltFile(name), folder / name, fs::copy_options::overwrite_existing);
    if (const char* authority = std::getenv("DAPPLIN_E2E_CA"))
        std::ofstream(folder / L"service-keys.ini", std::ios::app) << "\nca_file=" << authority << "\n";
    return folder / L"Dapplin.exe";
}

// The program with a stand-in (which leaves "started.txt" beside itself) in a folder next to it,
// as the given program there.
fs::path InstallWithStandIn(const fs::path& root, const wchar_t* folder, const wchar_t* name)
{
    fs::create_directories(root / folder);
    fs::copy_file(BuiltFile(L"SiblingStandIn.exe"), root / folder / name, fs::copy_options::overwrite_existing);
    return InstallProgram(root / L"Dapplin");
}

fs::path WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A window's client area on the screen.
RECT ScreenClient(HWND window)
{
    RECT rect;
    ::GetClientRect(window, &rect);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{sizeof(info)};
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// A window callback must be stdcall on 32-bit Windows, which a lambda cannot be.
BOOL CALLBACK TakeGrid(HWND window, LPARAM parameter)
{
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    if (::GetDlgCtrlID(window) != 1 || lstrcmpiW(className, L"Button") == 0 || !::IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(parameter) = window;
    return FALSE;
}

// The address grid: the child with id 1 that is no button.
HWND FindGrid(HWND main)
{
    HWND found = nullptr;
    ::EnumChildWindows(main, TakeGrid, reinterpret_cast<LPARAM>(&found));
    return found;
}

int CountPixelsNear(const RECT& area, COLORREF colour)
{
    HDC screen = ::GetDC(nullptr);
    int count = 0;
    for (int y = area.top; y < area.bottom; y += 1)
        for (int x = area.left; x < area.right; x += 2)
        {
            const COLORREF pixel = ::GetPixel(screen, x, y);
            if (std::abs(GetRValue(pixel) - GetRValue(colour)) < 24 &&
                std::abs(GetGValue(pixel) - GetGValue(colour)) < 24 &&
                std::abs(GetBValue(pixel) - GetBValue(colour)) < 24)
                ++count;
        }
    ::ReleaseDC(nullptr, screen);
    return count;
}

// The rows of the grid as Ctrl+A and Ctrl+C put them on the clipboard.
std::wstring CopyWholeGrid(HWND grid)
{
    EmptyClipboardText();
    const RECT client = ScreenClient(grid);
    ClickAt({client.left + 150, client.top + 40});
    PressKey('A', {VK_CONTROL});
    PressKey('C', {VK_CONTROL});
    std::wstring text;
    WaitUntil([&] { return !(text = ClipboardText()).empty(); }, kEffectTimeoutMs);
    return text;
}

// The lines of an exported file (its byte-order mark dropped), sorted.
std::vector<std::string> SortedLines(const std::string& text)
{
    const std::string bom = "\xEF\xBB\xBF";
    std::istringstream stream(text.rfind(bom, 0) == 0 ? text.substr(bom.size()) : text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(!line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of sorted "lines" that sorted "from" lacks, each on a line of its own.
std::string LinesMissingFrom(const std::vector<std::string>& from, const std::vector<std::string>& lines)
{
    std::vector<std::string> missing;
    std::set_difference(lines.begin(), lines.end(), from.begin(), from.end(), std::back_inserter(missing));
    std::string text;
    for (const std::string& line : missing)
        text += "\n  " + line;
    return text;
}

// The line of the copied grid holding the address.
std::wstring LineOf(const std::wstring& copied, const std::wstring& address)
{
    std::wistringstream lines(copied);
    for (std::wstring line; std::getline(lines, line);)
        if (line.find(address) != std::wstring::npos)
            return line;
    return {};
}

int Counter(HWND main, int id)
{
    return _wtoi(WindowText(FindDescendant(main, id)).c_str());
}

// With DAPPLIN_E2E_SHOTS set, the screen is saved as NAME.png there by run-e2e.sh's watcher
// before the test goes on.
void Screenshot(const char* name)
{
    const char* folder = std::getenv("DAPPLIN_E2E_SHOTS");
    if (folder == nullptr)
        return;
    const fs::path unixFolder = (fs::path(L"Z:\\") / fs::path(folder).relative_path()).make_preferred();
    const fs::path done = unixFolder / (std::string(name) + ".png");
    WriteFile(unixFolder / "request", name);
    WaitUntil([&] { return fs::exists(done) && !fs::exists(unixFolder / "request"); }, 30000);
}

bool Contains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The value of a "name=value" line of a settings file.
std::string SettingOf(const fs::path& file, const std::string& name)
{
    std::ifstream settings(file);
    for (std::string line; std::getline(settings, line);)
        if (line.rfind(name + "=", 0) == 0)
            return line.substr(name.size() + 1, line.find_last_not_of('\r') - name.size());
    return {};
}

// A sibling's data folder with no list waiting in it: what a hand-off writes is then all it holds.
fs::path EmptySiblingData(const wchar_t* sibling)
{
    const fs::path data = ShellFolder(CSIDL_PERSONAL) / sibling;
    fs::create_directories(data);
    fs::remove(data / L"wait.data");
    return data;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The visible top-level windows from the top down, with their classes, titles, extended styles
// and owners: what decides which window a click reaches.
std::wstring StackingOrder()
{
    std::wostringstream order;
    for (HWND w = ::GetTopWindow(nullptr); w != nullptr; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(w))
            continue;
        wchar_t className[64] = L"";
        wchar_t title[64] = L"";
        ::GetClassNameW(w, className, 64);
        ::GetWindowTextW(w, title, 64);
        order << L"\n  " << w << L" " << className << L" \"" << title << L"\" ex " << std::hex
              << ::GetWindowLongPtrW(w, GWL_EXSTYLE) << L" owner " << ::GetWindow(w, GW_OWNER) << std::dec;
    }
    return order.str();
}

// The root window under the centre of a dialog's control.
HWND RootAtItem(HWND window, int id)
{
    RECT itemRect{};
    ::GetWindowRect(FindDescendant(window, id), &itemRect);
    return ::GetAncestor(
        ::WindowFromPoint({(itemRect.left + itemRect.right) / 2, (itemRect.top + itemRect.bottom) / 2}), GA_ROOT);
}

bool IsOnTopAt(HWND window, int id)
{
    return RootAtItem(window, id) == window;
}

// Clicks a control until what it should do is done: a click that lands while the window is
// being activated can be taken by the activation alone.
bool ClickUntil(HWND window, int id, const std::function<bool()>& done)
{
    const std::wstring before = StackingOrder();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // As the user looks at it. A click that lands while a dialog is still coming up (its
        // shadows shown, raised top-most and back) can leave Wine's order with the main window
        // over the dialog, as in the fixture's note: an owner above the window it owns, which
        // Windows never allows. Foreground alone does not mend that order, raising the dialog does.
        ::SetForegroundWindow(window);
        if (!IsOnTopAt(window, id))
            ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ClickItem(window, id);
        if (WaitUntil(done, kInputRetryMs))
            return true;
    }
    // What the user can click is what is on top: a dialog another window covers is a fault.
    const HWND top = RootAtItem(window, id);
    wchar_t className[64] = L"";
    wchar_t title[128] = L"";
    ::GetClassNameW(top, className, 64);
    ::GetWindowTextW(top, title, 128);
    EXPECT_EQ(top, window) << "control " << id << " is covered by a \"" << className << "\" window \"" << title << "\""
                           << "\nbefore the clicks:" << before << "\nafter them:" << StackingOrder();
    return false;
}

bool IsChecked(HWND window, int id)
{
    DWORD_PTR state = 0;
    ::SendMessageTimeoutW(FindDescendant(window, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
    return state == BST_CHECKED;
}

// The program's key tips: small top-most tool windows of their own, without text (a menu's
// shadows are as thin as a few pixels).
int KeyTipCount(const CProgram& program)
{
    int count = 0;
    for (HWND window : program.TopWindows())
    {
        const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
        RECT rect;
        ::GetWindowRect(window, &rect);
        const LONG width = rect.right - rect.left;
        const LONG height = rect.bottom - rect.top;
        if ((style & WS_EX_TOPMOST) != 0 && (style & WS_EX_TOOLWINDOW) != 0 &&
            ::GetWindow(window, GW_OWNER) == nullptr && width >= 8 && width <= 60 && height >= 8 && height <= 40 &&
            WindowText(window).empty())
            ++count;
    }
    return count;
}

// With the focus in the address list, Alt brings up the ribbon's top-level key tips (the File
// tab's and the style menu's). Alt while the ribbon holds the focus would give it back instead.
// A loaded machine can lose the Alt: Escape ends what it left half done, and Alt comes again.
bool ShowKeyTips(const CProgram& program, HWND main)
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (attempt > 0)
            PressKey(VK_ESCAPE);
        ::SetForegroundWindow(main);
        const RECT list = ScreenClient(FindGrid(main));
        ClickAt({list.left + 150, list.top + 40});
        PressKey(VK_MENU);
        if (WaitUntil([&] { return KeyTipCount(program) >= 2; }, kInputRetryMs))
            return true;
    }
    return false;
}

// Down to the File tab's first button, Tab to the button, Enter, once the key tips are up.
void PressShownRibbonButton(int tabs)
{
    PressKey(VK_DOWN);
    for (int i = 0; i < tabs; ++i)
        PressKey(VK_TAB);
    PressKey(VK_RETURN);
}

// A ribbon button pressed from the keyboard: Alt, then the keys to the button.
void PressRibbonButton(const CProgram& program, HWND main, int tabs)
{
    ASSERT_TRUE(ShowKeyTips(program, main)) << "the ribbon's key tips" << StackingOrder();
    PressShownRibbonButton(tabs);
}

// A ribbon button pressed again while what it does is not done: a loaded machine can lose one of
// the keys, Alt included, and ShowKeyTips' click ends whatever the lost key left half done.
bool PressRibbonButtonUntil(const CProgram& program, HWND main, int tabs, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (!ShowKeyTips(program, main))
            continue;
        PressShownRibbonButton(tabs);
        if (WaitUntil(done, kEffectTimeoutMs))
            return true;
    }
    return false;
}

// A style through the key tips: Alt, "S" drops the "UI Style" menu down with a key tip on each of
// its four styles (saved as the named screenshot when one is named), then the style's own letter.
void ChooseStyle(const CProgram& program, HWND main, WORD letter, const char* screenshot = nullptr)
{
    ASSERT_TRUE(ShowKeyTips(program, main)) << "the ribbon's key tips" << StackingOrder();
    PressKey('S');
    ASSERT_TRUE(WaitUntil([&] { return KeyTipCount(program) == 4; }, kEffectTimeoutMs)) << "the styles' key tips";
    if (screenshot != nullptr)
        Screenshot(screenshot);
    PressKey(letter);
    EXPECT_TRUE(WaitUntil([&] { return KeyTipCount(program) == 0; }, kEffectTimeoutMs))
        << "key tips left after the choice";
}

void CloseBoxWith(HWND box, int button)
{
    ClickUntil(box, button, [&] { return !::IsWindowVisible(box); });
}

// The command that opens a web address of the scheme, in the run's own Wine prefix: the shell runs
// it for every address of that scheme a program opens. The earlier command comes back at the end.
class CUrlHandler
{
public:
    CUrlHandler(const wchar_t* scheme, const fs::path& program)
        : m_key(std::wstring(scheme) + L"\\shell\\open\\command")
    {
        wchar_t earlier[1024] = {};
        DWORD size = sizeof(earlier);
        if (::RegGetValueW(HKEY_CLASSES_ROOT, m_key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, earlier, &size) ==
            ERROR_SUCCESS)
            m_earlier = earlier;
        Set(L"\"" + program.wstring() + L"\" \"%1\"");
    }
    ~CUrlHandler() { Set(m_earlier); }
    CUrlHandler(const CUrlHandler&) = delete;
    CUrlHandler& operator=(const CUrlHandler&) = delete;

private:
    void Set(const std::wstring& command) const
    {
        ::RegSetKeyValueW(HKEY_CLASSES_ROOT, m_key.c_str(), nullptr, REG_SZ, command.c_str(),
                          DWORD((command.size() + 1) * sizeof(wchar_t)));
    }

    std::wstring m_key;
    std::wstring m_earlier;
};

// The network test's transcript without its time stamps; a line without one stays whole.
std::vector<std::string> TranscriptLines(const std::wstring& log)
{
    static const std::regex stamped(R"(\[\d\d:\d\d:\d\d\] (.*))");
    std::vector<std::string> lines;
    std::istringstream text(std::string(log.begin(), log.end()));
    for (std::string line; std::getline(text, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch match;
        lines.push_back(std::regex_match(line, match, stamped) ? match[1].str() : line);
    }
    return lines;
}

// The exchanger's name as run-e2e.sh maps it, to the SMTP stand-in's address.
constexpr char kExchangerName[] = "mx.good.test";
constexpr char kExchangerAddress[] = "127.0.0.3";

bool ResolvesTo(const char* name, const char* address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0)
        return false;
    const bool same = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr == ::inet_addr(address);
    ::freeaddrinfo(found);
    return same;
}

// An MX question to the machine's DNS server answered: the DNS stand-in is the one that answers.
bool AnswersDns(const std::string& server)
{
    uint8_t packet[kDnsPacketSize];
    int32_t length = 0;
    if (!BuildMxQuery(1, packet, length, "good.test"))
        return false;
    const SOCKET client = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = ::inet_addr(server.c_str());
    peer.sin_port = ::htons(kDnsPort);
    bool answered = ::sendto(client, reinterpret_cast<const char*>(packet), length, 0,
                             reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == length &&
                    WaitReadable(client, 3000);
    // A refused port makes the socket readable too: only a reply to this query counts.
    uint8_t reply[kDnsPacketSize];
    answered = answered && ::recv(client, reinterpret_cast<char*>(reply), sizeof reply, 0) >= 12 &&
               reply[0] == packet[0] && reply[1] == packet[1] && (reply[2] & 0x80) != 0;
    ::closesocket(client);
    return answered;
}

// What run-e2e.sh sets up around this program. Without it the program's DNS queries go unanswered
// and every address takes most of a minute to fail, which looks like a run that stalls.
std::string TestNetworkFault()
{
    const WinsockUser winsock;
    if (!ResolvesTo(kExchangerName, kExchangerAddress))
        return std::string(kExchangerName) + " does not resolve to " + kExchangerAddress;
    std::string primary;
    std::string secondary;
    GetSystemDnsServers(primary, secondary);
    if (!AnswersDns(primary))
        return "the DNS server " + primary + " does not answer";
    return {};
}

}  // namespace

class EndToEnd : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fs::remove_all(ScratchFolder());
        fs::create_directories(ScratchFolder());
        s_program = new fs::path(InstallProgram(ScratchFolder() / L"program"));
    }
    // A repeated run whose set-up failed must not delete the last run's path again.
    static void TearDownTestSuite()
    {
        delete s_program;
        s_program = nullptr;
    }

    EndToEnd()
    {
        // Each case starts with the pointer off the program. Left resting where the last case
        // clicked, it is where the next completion dialog opens: a button's tooltip then comes up
        // over the edge of the dialog's layered shadow, and when it goes, Wine raises the window
        // exposed beneath (the main window) over every window that touches the exposed area,
        // above the dialog it owns. Clicks follow Wine's order, so they reach the main window;
        // Windows has no such raise, and the program's own order is right.
        ::SetCursorPos(kPointerRest.x, kPointerRest.y);
        dns.emplace();
        dns->SetScript("good.test", Mx("mx.good.test"));
        dns->SetScript("nomx.test", DnsScript{});
        exchanger.emplace("127.0.0.3", SmtpScript{});
        exchanger->SetRecipientReply("bob@good.test", {"550 5.1.1 <bob@good.test>: Recipient address rejected\r\n"});
        publicExchanger.emplace("127.0.0.125", SmtpScript{});
    }

    void SetUp() override
    {
        static const std::string fault = TestNetworkFault();
        ASSERT_EQ(fault, "") << "run this program through tests/app/e2e/run-e2e.sh, which sets up its network";
    }

    std::unique_ptr<CProgram> Start() { return std::make_unique<CProgram>(*s_program, ScratchFolder()); }

    // The start wizard; the style chooser, shown when this program is the prefix's first, is
    // answered on the way.
    static HWND WaitForWizard(CProgram& program)
    {
        HWND wizard = nullptr;
        WaitUntil(
            [&]
            {
                if (const HWND chooser = program.WindowWithItems({kStyleBlue, kStyleBlack}))
                    ClickItem(chooser, IDCANCEL);
                return (wizard = program.WindowWithItems({kWizardPath, kWizardTypedText})) != nullptr;
            },
            90000);
        return wizard;
    }

    // The completion dialog; the style chooser, shown when this program is the prefix's first, is
    // answered on the way.
    static HWND WaitForCompletion(CProgram& program, bool* wizardSeen = nullptr)
    {
        HWND over = nullptr;
        WaitUntil(
            [&]
            {
                if (const HWND chooser = program.WindowWithItems({kStyleBlue, kStyleBlack}))
                    ClickItem(chooser, IDCANCEL);
                if (wizardSeen != nullptr && program.WindowWithItems({kWizardPath, kWizardTypedText}) != nullptr)
                    *wizardSeen = true;
                over = program.WindowWithItems({kOverExportText, kOverInfo});
                return over != nullptr;
            },
            kRunTimeoutMs);
        return over;
    }

    // Drives the export dialog to write every row with its status into path; the final message's text.
    static std::wstring ExportAllRows(CProgram& program, const fs::path& path, const char* screenshot = nullptr)
    {
        const HWND dialog = program.WaitForWindowWithItems({kExportProgress, kExportRowsAll});
        if (dialog == nullptr)
            return L"no export dialog";
        if (screenshot != nullptr)
            Screenshot(screenshot);
        ClickUntil(dialog, kExportRowsAll, [&] { return IsChecked(dialog, kExportRowsAll); });
        ClickUntil(dialog, kExportColumnsAll, [&] { return IsChecked(dialog, kExportColumnsAll); });
        if (!ClickUntil(dialog, IDOK, [&] { return program.WindowWithItems({kSaveNameCombo}) != nullptr; }))
            return L"no save dialog";
        TypeText(path.wstring());
        PressKey(VK_RETURN);
        HWND box = nullptr;
        const std::wstring text = program.WaitForMessageBox(box, dialog);
        if (box != nullptr)
            CloseBoxWith(box, FindDescendant(box, IDNO) != nullptr ? IDNO : IDOK);
        WaitUntil([&] { return !::IsWindowVisible(dialog); }, kEffectTimeoutMs);
        return text;
    }

    std::optional<CDnsPeer> dns;
    std::optional<CSmtpPeer> exchanger;
    std::optional<CSmtpPeer> publicExchanger;
    static inline fs::path* s_program = nullptr;
};

// The first start, a list through the wizard, a run with each outcome, and what the user does
// with its result: in one program, as the steps build on each other.
TEST_F(EndToEnd, FirstRunImportsThroughTheWizardRunsAndExportsTheResult)
{
    const fs::path scratch = ScratchFolder();
    const fs::path empty = WriteFile(scratch / L"no-address.txt", "no address in here\r\nnor here\r\n");
    const fs::path list =
        WriteFile(scratch / L"list.txt", "alice@good.test\r\nbob@good.test; carol@nomx.test\r\nnot an address\r\n");
    ForgetEarlierRuns();
    auto program = Start();

    const HWND chooser = program->WaitForWindowWithItems({kStyleBlue, kStyleBlack});
    ASSERT_FALSE(program->HasExited());
    ASSERT_NE(chooser, nullptr) << "the style chooser of the first run";
    EXPECT_TRUE(ClickUntil(chooser, kStyleBlue, [&] { return IsChecked(chooser, kStyleBlue); }));
    EXPECT_TRUE(ClickUntil(chooser, IDCANCEL, [&] { return !::IsWindowVisible(chooser); }));

    const HWND wizard = WaitForWizard(*program);
    ASSERT_NE(wizard, nullptr);
    const HWND path = FindDescendant(wizard, kWizardPath);
    // An empty path: the wizard stays, its path box takes the focus back.
    EXPECT_TRUE(TypeIntoEdit(path, L""));
    ClickItem(wizard, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(wizard) == path; }, kEffectTimeoutMs));
    EXPECT_TRUE(::IsWindowVisible(wizard));

    struct Refusal
    {
        fs::path file;
        const wchar_t* message;
    } refusals[] = {{scratch / L"missing.txt", L"Can't open selected file!"}, {empty, L"Email list is empty!"}};
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.file.string());
        EXPECT_TRUE(TypeIntoEdit(path, refusal.file.wstring()));
        ClickItem(wizard, IDOK);
        HWND box = nullptr;
        EXPECT_EQ(program->WaitForMessageBox(box, wizard), refusal.message);
        ASSERT_NE(box, nullptr);
        CloseBoxWith(box, IDOK);
        EXPECT_TRUE(::IsWindowVisible(wizard));
    }

    const HWND main = program->MainWindow();
    const HWND grid = FindGrid(main);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(TypeIntoEdit(path, list.wstring()));
    EXPECT_TRUE(ClickUntil(wizard, IDOK, [&] { return !::IsWindowVisible(wizard); }));

    const HWND over = WaitForCompletion(*program);
    ASSERT_NE(over, nullptr) << "the completion dialog";
    EXPECT_TRUE(Contains(WindowText(FindDescendant(over, kOverInfo)), L"Valid Email: 1"));
    const std::pair<int, const wchar_t*> counters[] = {
        {kMonitorTotal, L"3"}, {kMonitorVerified, L"3"}, {kMonitorValid, L"1"}, {kMonitorInvalid, L"2"}};
    for (const auto& [id, expected] : counters)
        EXPECT_TRUE(WaitUntil([&, id = id, expected = expected]
                              { return WindowText(FindDescendant(main, id)) == expected; },
                              kEffectTimeoutMs))
            << "monitor counter " << id << " reads " << WindowText(FindDescendant(main, id)).size();

    // The completion dialog's text export: every row with its status, byte for byte.
    Screenshot("app-completion");
    ClickUntil(over, kOverExportText,
               [&] {
                   return program->WindowWithItems({kExportProgress, kExportRowsAll}) != nullptr;
               });
    EXPECT_EQ(ExportAllRows(*program, scratch / L"all.txt", "app-export"),
              L"Exporting is completed. Do you want to open the file now?");
    EXPECT_EQ(ReadFile(scratch / L"all.txt"),
              "\xEF\xBB\xBF"
              "alice@good.test,Valid\r\nbob@good.test,Invalid\r\ncarol@nomx.test,Invalid\r\n");
    if (::IsWindowVisible(over))
    {
        EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    }

    // The valid row is drawn in green; the grid's rows as the user copies them.
    EXPECT_GT(CountPixelsNear(ScreenClient(grid), kValidTextColor), 20);
    const std::wstring copied = CopyWholeGrid(grid);
    const std::wstring alice = LineOf(copied, L"alice@good.test");
    EXPECT_TRUE(Contains(alice, L"Valid") && Contains(alice, L"mx.good.test")) << copied.c_str();
    const std::wstring bob = LineOf(copied, L"bob@good.test");
    EXPECT_TRUE(Contains(bob, L"Invalid") && Contains(bob, L"550 5.1.1")) << copied.c_str();
    const std::wstring carol = LineOf(copied, L"carol@nomx.test");
    EXPECT_TRUE(Contains(carol, L"Invalid") && Contains(carol, L"Get smtp server error!")) << copied.c_str();

    // CSV through the ribbon's button, then text into a folder that cannot be written.
    PressRibbonButton(*program, main, kTabsToExportCsv);
    EXPECT_EQ(ExportAllRows(*program, scratch / L"all.csv"),
              L"Exporting is completed. Do you want to open the file now?");
    EXPECT_EQ(ReadFile(scratch / L"all.csv"),
              "alice@good.test,Valid\nbob@good.test,Invalid\ncarol@nomx.test,Invalid\n");
    if (const char* readOnly = std::getenv("DAPPLIN_E2E_READONLY_DIR"))
    {
        const fs::path target =
            (fs::path(L"Z:\\") / fs::path(readOnly).relative_path() / L"refused.txt").make_preferred();
        PressRibbonButton(*program, main, kTabsToExportTxt);
        EXPECT_EQ(ExportAllRows(*program, target), L"Failed to create the selected file!");
        EXPECT_FALSE(fs::exists(target));
    }
    EXPECT_EQ(program->Close(), 0u) << "a clean exit";
}

// A hand-off left a list for this program: it is run at once, without the wizard. At start-up the
// program asked the web service for updates (none) and its server parameters, in sound envelopes.
TEST_F(EndToEnd, RestartFindsTheWaitingListAndRunsItAtOnce)
{
    ASSERT_TRUE(ResetServiceStandIn()) << "the web-service stand-in";
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", "alice@good.test\r\ncarol@nomx.test\r\n");
    auto program = Start();
    bool wizardSeen = false;
    const HWND over = WaitForCompletion(*program, &wizardSeen);
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(wizardSeen);
    EXPECT_TRUE(Contains(WindowText(FindDescendant(over, kOverInfo)), L"Valid Email: 1"));
    EXPECT_FALSE(fs::exists(DataFolder() / L"wait.data"));
    EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    std::string requests;
    EXPECT_TRUE(
        WaitUntil([&] { return Contains(requests = ServiceRequests(), "\"call\": \"params\""); }, kEffectTimeoutMs))
        << requests;
    EXPECT_EQ(Occurrences(requests, "\"call\": \"update\""), 1) << requests;
    EXPECT_LT(requests.find("\"call\": \"update\""), requests.find("\"call\": \"params\"")) << requests;
    EXPECT_TRUE(Contains(requests, "\"debug\": 0")) << requests;
    EXPECT_EQ(Occurrences(requests, "\"problems\": []"), Occurrences(requests, "\"call\": ")) << requests;
    EXPECT_EQ(program->Close(), 0u) << "a clean exit";
}

// Closed from outside (the taskbar, another program) while the start wizard is up, alone or under
// its own message: the dialogs are cancelled and the program ends cleanly.
TEST_F(EndToEnd, ClosingTheMainWindowOverTheWizardEndsCleanly)
{
    const fs::path empty = WriteFile(ScratchFolder() / L"nothing.txt", "no address in here\r\n");
    for (const bool withMessage : {false, true})
    {
        SCOPED_TRACE(withMessage ? "a message over the wizard" : "the wizard alone");
        auto program = Start();
        const HWND wizard = WaitForWizard(*program);
        ASSERT_NE(wizard, nullptr);
        if (withMessage)
        {
            EXPECT_TRUE(TypeIntoEdit(FindDescendant(wizard, kWizardPath), empty.wstring()));
            ClickItem(wizard, IDOK);
            HWND box = nullptr;
            EXPECT_EQ(program->WaitForMessageBox(box, wizard), L"Email list is empty!");
        }
        EXPECT_EQ(program->Close(), 0u) << "a clean exit";
    }
}

// Pixels of a screen area that stand apart from its most frequent colour: text and lines on it.
int InkPixels(const RECT& area)
{
    HDC screen = ::GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(::GetPixel(screen, x, y));
    ::ReleaseDC(nullptr, screen);
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : pixels)
        ++counts[pixel];
    const COLORREF background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    return int(std::count_if(pixels.begin(), pixels.end(),
                             [&](COLORREF pixel)
                             {
                                 return std::abs(GetRValue(pixel) - GetRValue(background)) +
                                            std::abs(GetGValue(pixel) - GetGValue(background)) +
                                            std::abs(GetBValue(pixel) - GetBValue(background)) >
                                        90;
                             }));
}

// The empty list shows the grid's header at the first start and again once the settings and the
// window layout of that start are saved.
TEST_F(EndToEnd, TheEmptyListShowsItsHeaderAtTheFirstStartAndTheNext)
{
    ForgetEarlierRuns();
    for (const char* start : {"first start", "second start"})
    {
        SCOPED_TRACE(start);
        auto program = Start();
        const HWND wizard = WaitForWizard(*program);
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(ClickUntil(wizard, IDCANCEL, [&] { return !::IsWindowVisible(wizard); }));
        const HWND grid = FindGrid(program->MainWindow());
        ASSERT_NE(grid, nullptr);
        RECT header = ScreenClient(grid);
        header.left += 90;
        header.top += 2;
        header.bottom = header.top + 16;
        int ink = 0;
        EXPECT_TRUE(WaitUntil([&] { return (ink = InkPixels(header)) > 20; }, kEffectTimeoutMs))
            << "the header's captions: " << ink << " pixels of ink";
        Screenshot(start[0] == 'f' ? "app-first-start" : "app-second-start");
        EXPECT_EQ(program->Close(), 0u) << "a clean exit";
    }
}

// With no DNS server and no exchanger answering, every address ends on the DNS failure.
TEST_F(EndToEnd, RunWithEveryStandInStoppedEndsWithTheDnsFailure)
{
    dns.reset();
    exchanger.reset();
    publicExchanger.reset();
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", "alice@good.test\r\n");
    auto program = Start();
    const HWND over = WaitForCompletion(*program);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(Contains(WindowText(FindDescendant(over, kOverInfo)), L"Valid Email: 0"));
    EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    const HWND grid = FindGrid(program->MainWindow());
    ASSERT_NE(grid, nullptr);
    const std::wstring line = LineOf(CopyWholeGrid(grid), L"alice@good.test");
    EXPECT_TRUE(Contains(line, L"Invalid") && Contains(line, L"Connect dns server fail!")) << line.c_str();
}

// A run of many addresses against a slow exchanger, watched in the monitor panel while it runs:
// stopped, a row deleted, resumed to its end, then cleared.
TEST_F(EndToEnd, RunStopsDeletesResumesAndClearsWhileTheMonitorCounts)
{
    // The row deleted after the stop is the last, and only a row still unverified can go. The run
    // keeps the exchanger's pace whatever the load, the test's input does not: at one second a
    // reply, 160 rows were done some 45 s after the start, which a loaded machine's style change
    // and stop could reach. Two seconds a reply and twice the rows put the end minutes away.
    SmtpScript slow;
    slow.delayMs = 2000;
    exchanger.reset();
    exchanger.emplace("127.0.0.3", slow);
    std::string addresses;
    constexpr int kCount = 322;
    static_assert((kCount - 1) % 3 == 0, "the deleted last row is a @nomx.test one, as kGood takes it");
    for (int i = 0; i < kCount; ++i)
        addresses += "user" + std::to_string(i) + (i % 3 == 0 ? "@nomx.test\r\n" : "@good.test\r\n");
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", addresses);
    auto program = Start();
    HWND main = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            if (const HWND chooser = program->WindowWithItems({kStyleBlue, kStyleBlack}))
            {
                ClickItem(chooser, kStyleBlue);
                ClickItem(chooser, IDCANCEL);
            }
            main = program->MainWindow();
            return main != nullptr && Counter(main, kMonitorVerified) > 0;
        },
        kRunTimeoutMs));
    EXPECT_EQ(Counter(main, kMonitorTotal), kCount);
    Screenshot("app-midrun-blue");
    // The tab row's "UI Style" menu holds the styles.
    RECT frame;
    ::GetWindowRect(main, &frame);
    const POINT caption{(frame.left + frame.right) / 2, frame.top + 30};
    const COLORREF blue = ReadScreenPixel(caption);
    ChooseStyle(*program, main, 'K', "app-style-menu-key-tips");
    EXPECT_NE(WaitForScreenPixel(
                  caption, [&](COLORREF pixel) { return pixel != blue; }, kEffectTimeoutMs),
              blue);
    Screenshot("app-midrun-black");

    // The stop is taken once the main list's hidden Verify button is enabled again. A counter
    // that holds still says nothing: against this exchanger every worker holds a "@good.test"
    // address for seconds at a time, and the count stands still between those batches.
    const HWND listStart = FindDescendant(main, kListStartButton);
    ASSERT_NE(listStart, nullptr);
    ASSERT_TRUE(
        PressRibbonButtonUntil(*program, main, kTabsToStop, [&] { return ::IsWindowEnabled(listStart) != FALSE; }))
        << "the stop was not taken";
    EXPECT_LT(Counter(main, kMonitorVerified), kCount);
    EXPECT_EQ(program->WindowWithItems({kOverExportText, kOverInfo}), nullptr);
    // Once the stop is taken the old run's late results are dropped, so the counter, refreshed
    // every second, holds still over a few refreshes.
    ::Sleep(1500);
    const int verifiedAtStop = Counter(main, kMonitorVerified);
    ::Sleep(4000);
    EXPECT_EQ(Counter(main, kMonitorVerified), verifiedAtStop) << "verification went on after the stop";

    // The last row, still unchecked, deleted with the Delete key after its question. Enter on the
    // way starts nothing: a run begun from the list would go on behind the ribbon, its Stop off.
    // The keys are taken in order, so the question shows once Enter has been handled.
    const HWND grid = FindGrid(main);
    const RECT client = ScreenClient(grid);
    ClickAt({client.left + 150, client.top + 40});
    PressKey(VK_RETURN);
    PressKey(VK_END);
    PressKey(VK_DELETE);
    HWND box = nullptr;
    EXPECT_EQ(program->WaitForMessageBox(box), L"Are you sure to delete selected emails?");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(::IsWindowEnabled(listStart), FALSE) << "Enter in the list started a run";
    CloseBoxWith(box, IDYES);
    EXPECT_TRUE(WaitUntil([&] { return Counter(main, kMonitorTotal) == kCount - 1; }, kEffectTimeoutMs));

    // Resumed through the main list's hidden Verify button (no element gives it) against a quick
    // exchanger: the run finishes with every remaining row done, each "@good.test" one valid.
    exchanger.reset();
    exchanger.emplace("127.0.0.3", SmtpScript{});
    ::PostMessageW(::GetParent(listStart), WM_COMMAND, MAKEWPARAM(kListStartButton, BN_CLICKED),
                   reinterpret_cast<LPARAM>(listStart));
    const HWND over = WaitForCompletion(*program);
    ASSERT_NE(over, nullptr) << "the resumed run's completion dialog; verified " << Counter(main, kMonitorVerified)
                             << " of " << Counter(main, kMonitorTotal);
    constexpr int kGood = kCount - (kCount + 2) / 3;
    EXPECT_TRUE(Contains(WindowText(FindDescendant(over, kOverInfo)), L"Valid Email: " + std::to_wstring(kGood)));
    const std::pair<int, int> counters[] = {{kMonitorTotal, kCount - 1},
                                            {kMonitorVerified, kCount - 1},
                                            {kMonitorValid, kGood},
                                            {kMonitorInvalid, kCount - 1 - kGood}};
    for (const auto& [id, expected] : counters)
        EXPECT_TRUE(
            WaitUntil([&, id = id, expected = expected] { return Counter(main, id) == expected; }, kEffectTimeoutMs))
            << "monitor counter " << id << " reads " << Counter(main, id);
    // Row by row (the export goes in address order): the deleted row is gone and every other one
    // ended with its own status.
    std::string expectedRows;
    for (int i = 0; i < kCount - 1; ++i)
        expectedRows += "user" + std::to_string(i) + (i % 3 == 0 ? "@nomx.test,Invalid\r\n" : "@good.test,Valid\r\n");
    ClickUntil(over, kOverExportText,
               [&] {
                   return program->WindowWithItems({kExportProgress, kExportRowsAll}) != nullptr;
               });
    const fs::path rows = ScratchFolder() / L"resumed.txt";
    EXPECT_EQ(ExportAllRows(*program, rows), L"Exporting is completed. Do you want to open the file now?");
    const std::vector<std::string> exported = SortedLines(ReadFile(rows));
    const std::vector<std::string> expected = SortedLines(expectedRows);
    EXPECT_EQ(exported, expected) << "exported but not expected:" << LinesMissingFrom(expected, exported)
                                  << "\nexpected but not exported:" << LinesMissingFrom(exported, expected);
    if (::IsWindowVisible(over))
    {
        EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    }

    PressRibbonButton(*program, main, kTabsToClear);
    EXPECT_EQ(program->WaitForMessageBox(box), L"Are you sure to clear email list ?");
    ASSERT_NE(box, nullptr);
    CloseBoxWith(box, IDYES);

    // On the emptied grid a click selects no row: copying and deleting have nothing to take.
    struct KeyMessage
    {
        WORD key;
        std::initializer_list<WORD> modifiers;
        const wchar_t* message;
    };
    const KeyMessage keys[] = {
        {'C', {VK_CONTROL}, L"Content of the grid is too large, please make selection and repeat command."},
        {VK_DELETE, {}, L"Please select one email at least!"},
    };
    for (const KeyMessage& key : keys)
    {
        ClickAt({client.left + 150, client.top + 40});
        PressKey(key.key, key.modifiers);
        EXPECT_EQ(program->WaitForMessageBox(box), key.message);
        if (box != nullptr)
            CloseBoxWith(box, IDOK);
    }
}

// Workbooks and documents go through the Office automation stand-in the run's prefix registers;
// the monitor shows the run's total as soon as the completion dialog is up.
TEST_F(EndToEnd, SpreadsheetAndDocumentImportThroughTheWizard)
{
    const std::string cell = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann alice@good.test, "
                             "carol@nomx.test</t></is></c></row>";
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"list.xlsx", WriteZip(WorkbookEntries({cell}))},
        {L"list.docx", WriteZip(DocumentEntries("<w:p><w:r><w:t>Write to alice@good.test or "
                                                "carol@nomx.test</w:t></w:r></w:p>"))},
    };
    for (const auto& [name, bytes] : files)
    {
        SCOPED_TRACE(fs::path(name).string());
        const fs::path file = WriteFile(ScratchFolder() / name, bytes);
        auto program = Start();
        const HWND wizard = WaitForWizard(*program);
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(TypeIntoEdit(FindDescendant(wizard, kWizardPath), file.wstring()));
        EXPECT_TRUE(ClickUntil(wizard, IDOK, [&] { return !::IsWindowVisible(wizard); }));
        const HWND over = WaitForCompletion(*program);
        ASSERT_NE(over, nullptr);
        EXPECT_TRUE(Contains(WindowText(FindDescendant(over, kOverInfo)), L"Valid Email: 1"));
        EXPECT_EQ(Counter(program->MainWindow(), kMonitorTotal), 2);
        ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); });
    }
}

// The completion dialog's hand-offs to each sibling: the valid addresses in the sibling's
// "wait.data", then the sibling started; the dialog stays for the next one.
TEST_F(EndToEnd, HandoffWritesTheSiblingsListAndStartsIt)
{
    const fs::path root = ScratchFolder() / L"installed";
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", "alice@good.test\r\ncarol@nomx.test\r\n");
    InstallWithStandIn(root, L"Corbish", L"Corbish.exe");
    CProgram program(InstallWithStandIn(root, L"Wendlow", L"Wendlow.exe"), ScratchFolder());
    const HWND over = WaitForCompletion(program);
    ASSERT_NE(over, nullptr);
    const std::pair<int, const wchar_t*> links[] = {{kOverToSorter, L"Wendlow"}, {kOverToSender, L"Corbish"}};
    for (const auto& [link, name] : links)
    {
        SCOPED_TRACE(fs::path(name).string());
        const fs::path siblingData = EmptySiblingData(name);
        const fs::path started = root / name / L"started.txt";
        fs::remove(started);
        EXPECT_TRUE(ClickUntil(over, link, [&] { return fs::exists(started); }));
        EXPECT_EQ(ReadFile(siblingData / L"wait.data"), "alice@good.test\r\n");
        // The hand-off's progress closes by itself.
        EXPECT_TRUE(WaitUntil([&] { return program.WindowWithItems({kOverInfo, IDOK}) == nullptr; }, kEffectTimeoutMs));
    }
}

// The service announces a new version: the program leaves the enciphered hand-off for the
// updater beside it, starts the updater and quits without opening its window.
TEST_F(EndToEnd, NewVersionFromTheServiceStartsTheUpdaterInstead)
{
    ASSERT_TRUE(ResetServiceStandIn()) << "the web-service stand-in";
    const std::string newVersion = R"("v":"6.0.2.0")";
    const std::string download = R"("u":"https://www.dapplin.invalid/download/dapplin-6.0.2.0.exe")";
    ASSERT_TRUE(SetServiceAnswers("{\"status\":\"1\",\"version\":\"6.0.2.0\",\"updateurl\":\"https://"
                                  "www.dapplin.invalid/download/dapplin-6.0.2.0.exe\"}"));
    const fs::path root = ScratchFolder() / L"updating";
    const fs::path handoff = DataFolder() / L"update.utmp";
    fs::remove(handoff);
    CProgram program(InstallWithStandIn(root, L"Dapplin", L"Quorvel Update.exe"), ScratchFolder());
    EXPECT_TRUE(WaitUntil([&] { return program.HasExited(); }, 60000));
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(root / L"Dapplin" / L"started.txt"); }, kEffectTimeoutMs))
        << "the updater started";
    EXPECT_EQ(program.MainWindow(), nullptr);
    // The answer's download address and version, enciphered under the updater's key.
    const std::string handed =
        DecipherFromHex(SettingOf(root / L"Dapplin" / L"service-keys.ini", "update_file_key"), ReadFile(handoff));
    EXPECT_TRUE(Contains(handed, download) && Contains(handed, newVersion)) << handed;
    const std::string requests = ServiceRequests();
    EXPECT_EQ(Occurrences(requests, "\"call\": \"update\""), 1) << requests;
    EXPECT_EQ(Occurrences(requests, "\"call\": \"params\""), 0) << requests;
    EXPECT_TRUE(ResetServiceStandIn());
    fs::remove(handoff);
}

// The network test from the ribbon's command against peers of the test host on loopback: its
// transcript of both exchanges, then again from its Start button.
TEST_F(EndToEnd, NetworkTestLogsBothExchangesWithTheTestHost)
{
    // The DNS stand-in holds port 53 on every address.
    dns.reset();
    CNetTestPeers peers(kNetTestAddress);
    ASSERT_TRUE(peers.Bound());
    auto program = Start();
    const HWND wizard = WaitForWizard(*program);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(ClickUntil(wizard, IDCANCEL, [&] { return !::IsWindowVisible(wizard); }));

    ::PostMessageW(program->MainWindow(), WM_COMMAND, kNetworkTestCommand, 0);
    const HWND dialog = program->WaitForWindowWithItems({kNetTestLog, IDOK});
    ASSERT_NE(dialog, nullptr);
    const char* expected[] = {"Connect to tcp server ...", "Connect tcp server ok ",
                              "Receive data from tcp server [length=18][220 tcp test heard]",
                              "Connect to udp server ...", "Receive data from udp server [length=14][udp test heard]"};
    std::vector<std::string> lines;
    const auto transcriptHas = [&](int times)
    {
        return WaitUntil(
            [&]
            {
                lines = TranscriptLines(WindowText(FindDescendant(dialog, kNetTestLog)));
                return std::count(lines.begin(), lines.end(), expected[4]) == times &&
                       std::count(lines.begin(), lines.end(), expected[2]) == times &&
                       ::IsWindowEnabled(FindDescendant(dialog, IDOK));
            },
            30000);
    };
    EXPECT_TRUE(transcriptHas(1));
    // Two DNS server lines, then three of TCP and two of UDP.
    EXPECT_EQ(lines.size(), 7u);
    for (const char* line : expected)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;

    ClickItem(dialog, IDOK);
    EXPECT_TRUE(transcriptHas(2));
    EXPECT_EQ(lines.size(), 14u);
    EXPECT_TRUE(ClickUntil(dialog, IDCANCEL, [&] { return !::IsWindowVisible(dialog); }));
    EXPECT_EQ(program->Close(), 0u) << "a clean exit";
}

// Black chosen in the first run's chooser, then a list imported through the wizard: the list's
// cells are dark under their light text, mid-run; then every style from the menu's key tips.
TEST_F(EndToEnd, BlackChosenAtTheFirstRunShowsTheImportedListOnDarkCells)
{
    SmtpScript slow;
    slow.delayMs = 1500;
    exchanger.reset();
    exchanger.emplace("127.0.0.3", slow);
    exchanger->SetRecipientReply("bob@good.test", {"550 No such user here\r\n"});
    std::string addresses = "bob@good.test\r\ncarol@nomx.test\r\n";
    // Far more than the test takes to go through the styles: the run is still going at its end,
    // however fast or slow the machine (twenty at a time, several seconds each).
    for (int i = 0; i < 4000; ++i)
        addresses += "user" + std::to_string(i) + "@good.test\r\n";
    const fs::path list = WriteFile(ScratchFolder() / L"styled.txt", addresses);
    ForgetEarlierRuns();
    auto program = Start();
    const HWND chooser = program->WaitForWindowWithItems({kStyleBlue, kStyleBlack});
    ASSERT_NE(chooser, nullptr) << "the style chooser of the first run";
    EXPECT_TRUE(ClickUntil(chooser, kStyleBlack, [&] { return IsChecked(chooser, kStyleBlack); }));
    EXPECT_TRUE(ClickUntil(chooser, IDCANCEL, [&] { return !::IsWindowVisible(chooser); }));
    const HWND wizard = WaitForWizard(*program);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(TypeIntoEdit(FindDescendant(wizard, kWizardPath), list.wstring()));
    EXPECT_TRUE(ClickUntil(wizard, IDOK, [&] { return !::IsWindowVisible(wizard); }));
    const HWND main = program->MainWindow();
    ASSERT_TRUE(WaitUntil([&] { return Counter(main, kMonitorVerified) > 3; }, kRunTimeoutMs));
    const HWND grid = FindGrid(main);
    ASSERT_NE(grid, nullptr);
    RECT cells = ScreenClient(grid);
    cells.left += 100;
    cells.top += 40;
    // the cells only: the list is long enough for the grid's vertical scroll bar
    cells.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 2;
    const int pixels = (cells.right - cells.left) / 2 * (cells.bottom - cells.top);
    EXPECT_GT(CountPixelsNear(cells, RGB(48, 48, 48)), pixels / 2) << "the cells' dark background";
    // Light text and the white discs of unchecked rows take a few per cent; a white cell background
    // would take most of the area.
    EXPECT_LT(CountPixelsNear(cells, RGB(255, 255, 255)), pixels / 8) << "no white cells";
    // Each style from the menu through its key tip turns the caption to its own colour.
    RECT frame;
    ::GetWindowRect(main, &frame);
    const POINT caption{(frame.left + frame.right) / 2, frame.top + 30};
    const std::pair<WORD, const char*> styles[] = {
        {'G', "app-style-gray"}, {'W', "app-style-white"}, {'B', "app-style-blue"}, {'K', "app-style-black"}};
    for (const auto& [letter, name] : styles)
    {
        SCOPED_TRACE(name);
        const COLORREF before = ReadScreenPixel(caption);
        ChooseStyle(*program, main, letter);
        EXPECT_NE(WaitForScreenPixel(
                      caption, [&](COLORREF pixel) { return pixel != before; }, kEffectTimeoutMs),
                  before);
        WaitUntil([] { return false; }, 4000);
        Screenshot(name);
    }

    // Alt with the focus in the grid, still mid-run, brings up the ribbon's key tips: small
    // top-most windows of their own; Escape takes them away.
    EXPECT_TRUE(ShowKeyTips(*program, main)) << StackingOrder();
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return KeyTipCount(*program) == 0; }, kEffectTimeoutMs));
}

// The ribbon's other buttons, each pressed from the keyboard as the user does, after a run of a
// list left for this program: the wizard and About come up and close; each hand-off writes its
// sibling's list and starts it; the monitor panel hides and comes back; Home opens the program's
// page in the browser the prefix names.
TEST_F(EndToEnd, RibbonButtonsOpenDialogsHandOffToggleTheMonitorAndOpenTheHomePage)
{
    const fs::path root = ScratchFolder() / L"ribbon";
    InstallWithStandIn(root, L"Corbish", L"Corbish.exe");
    const fs::path installed = InstallWithStandIn(root, L"Wendlow", L"Wendlow.exe");
    fs::create_directories(root / L"browser");
    fs::copy_file(BuiltFile(L"SiblingStandIn.exe"), root / L"browser" / L"browser.exe",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", "alice@good.test\r\ncarol@nomx.test\r\n");
    CProgram program(installed, ScratchFolder());
    const HWND over = WaitForCompletion(program);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    const HWND main = program.MainWindow();
    // A modal window up (a dialog, the hand-off's progress) keeps the main window disabled.
    const auto mainIsFree = [&]
    { return WaitUntil([&] { return ::IsWindowEnabled(main) != FALSE; }, kEffectTimeoutMs); };

    struct DialogButton
    {
        const char* name;
        int tabs;
        std::initializer_list<int> items;
        int closeWith;
    };
    const DialogButton dialogs[] = {
        {"Start Wizard", kTabsToStartWizard, {kWizardPath, kWizardTypedText}, IDCANCEL},
        {"About", kTabsToAbout, {kAboutName, kAboutVersion}, IDOK},
    };
    for (const DialogButton& button : dialogs)
    {
        SCOPED_TRACE(button.name);
        ASSERT_TRUE(mainIsFree());
        PressRibbonButton(program, main, button.tabs);
        const HWND dialog = program.WaitForWindowWithItems(button.items, kEffectTimeoutMs);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(ClickUntil(dialog, button.closeWith, [&] { return !::IsWindowVisible(dialog); }));
    }

    const std::pair<int, const wchar_t*> siblings[] = {{kTabsToSorter, L"Wendlow"}, {kTabsToSender, L"Corbish"}};
    for (const auto& [tabs, name] : siblings)
    {
        SCOPED_TRACE(fs::path(name).string());
        const fs::path siblingData = EmptySiblingData(name);
        ASSERT_TRUE(mainIsFree());
        PressRibbonButton(program, main, tabs);
        EXPECT_TRUE(WaitUntil([&, name = name] { return fs::exists(root / name / L"started.txt"); }, kEffectTimeoutMs));
        EXPECT_EQ(ReadFile(siblingData / L"wait.data"), "alice@good.test\r\n");
    }

    // The monitor panel's check box: pressed once the panel goes, twice it is back.
    for (const bool shown : {false, true})
    {
        ASSERT_TRUE(mainIsFree());
        PressRibbonButton(program, main, kTabsToMonitorPanel);
        EXPECT_TRUE(WaitUntil([&]
                              { return (::IsWindowVisible(FindDescendant(main, kMonitorTotal)) != FALSE) == shown; },
                              kEffectTimeoutMs))
            << (shown ? "the monitor panel back" : "the monitor panel gone");
    }

    std::string opened;
    {
        const CUrlHandler https(L"https", root / L"browser" / L"browser.exe");
        const CUrlHandler http(L"http", root / L"browser" / L"browser.exe");
        ASSERT_TRUE(mainIsFree());
        PressRibbonButton(program, main, kTabsToHome);
        WaitUntil([&] { return Contains(opened = ReadFile(root / L"browser" / L"started.txt"), ".html"); },
                  kEffectTimeoutMs);
    }
    EXPECT_TRUE(Contains(opened, "://www.dapplin.invalid/product/dapplin.html")) << opened;
    EXPECT_EQ(program.Close(), 0u) << "a clean exit";
}

// The links to web pages, clicked: the monitor panel's product pages, and the About dialog's home
// page and support address, each opened with the command the prefix names for its scheme.
TEST_F(EndToEnd, LinksOpenTheirPagesWithTheShell)
{
    const fs::path browser = ScratchFolder() / L"browser";
    fs::create_directories(browser);
    fs::copy_file(BuiltFile(L"SiblingStandIn.exe"), browser / L"browser.exe", fs::copy_options::overwrite_existing);
    const CUrlHandler https(L"https", browser / L"browser.exe");
    const CUrlHandler mail(L"mailto", browser / L"browser.exe");
    fs::create_directories(DataFolder());
    WriteFile(DataFolder() / L"wait.data", "alice@good.test\r\n");
    auto program = Start();
    const HWND over = WaitForCompletion(*program);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(ClickUntil(over, IDCANCEL, [&] { return !::IsWindowVisible(over); }));
    const HWND main = program->MainWindow();
    // What the browser was last started with, once that is the link's address. A browser a
    // retried click of an earlier link started late can still write its own address after this
    // click; it may also hold the file, which then cannot be removed and is read as it comes.
    const auto openedBy = [&](HWND window, int link, const std::string& address)
    {
        std::error_code stillHeld;
        fs::remove(browser / L"started.txt", stillHeld);
        std::string opened;
        ClickUntil(window, link, [&] { return Contains(opened = ReadFile(browser / L"started.txt"), address); });
        return opened;
    };
    PressRibbonButton(*program, main, kTabsToAbout);
    const HWND about = program->WaitForWindowWithItems({kAboutName, kAboutVersion}, kEffectTimeoutMs);
    ASSERT_NE(about, nullptr);
    const std::pair<int, const char*> aboutLinks[] = {
        {kAboutHomePage, "https://www.dapplin.invalid/product/dapplin.html"},
        {kAboutSupport, "mailto:support@www.dapplin.invalid"},
    };
    for (const auto& [link, address] : aboutLinks)
    {
        const std::string opened = openedBy(about, link, address);
        EXPECT_TRUE(Contains(opened, address)) << address << " opened " << opened;
    }
    EXPECT_TRUE(ClickUntil(about, IDOK, [&] { return !::IsWindowVisible(about); }));

    // Last: a browser that starts and ends leaves Wine with no active window, where Alt reaches
    // no ribbon until a window manager would have activated the program again.
    const char* pages[] = {"halvoss", "dapplin", "corbish", "wendlow", "threnody"};
    for (int link = kMonitorFirstLink; link <= kMonitorLastLink; ++link)
    {
        const std::string page =
            std::string("https://www.dapplin.invalid/product/") + pages[link - kMonitorFirstLink] + ".html";
        const std::string opened = openedBy(main, link, page);
        EXPECT_TRUE(Contains(opened, page)) << page << " opened " << opened;
    }
    EXPECT_EQ(program->Close(), 0u) << "a clean exit";
}
