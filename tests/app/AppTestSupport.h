// Shared pieces of the application tests: a host window, the main list on it with an engine whose
// workers stay idle, and an answerer that records and answers the message boxes that open.
#pragma once

#include "app/engine/EngineServices.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace apptest
{
// Addresses as the extractor hands them on.
inline CFoundAddresses Found(std::initializer_list<std::string_view> addresses)
{
    CFoundAddresses found;
    for (std::string_view address : addresses)
        found.Add(address);
    return found;
}

inline std::vector<std::string> Texts(const CFoundAddresses& found)
{
    return {found.Addresses().begin(), found.Addresses().end()};
}

inline void PumpMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Answers every message box of this thread, from inside its own modal loop, with a command, after
// an optional look at it; keeps the texts they showed and whether the library's themed box drew each.
class CBoxAnswerer
{
public:
    explicit CBoxAnswerer(WPARAM answer, std::function<void(HWND)> look = nullptr)
        : m_answer(answer), m_look(std::move(look))
    {
        s_current = this;
        m_timer = ::SetTimer(nullptr, 0, 50, &CBoxAnswerer::OnTimer);
    }
    ~CBoxAnswerer()
    {
        ::KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    CBoxAnswerer(const CBoxAnswerer&) = delete;
    CBoxAnswerer& operator=(const CBoxAnswerer&) = delete;

    std::vector<std::wstring> texts;
    std::vector<bool> themed;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_current != nullptr && !s_current->m_busy)
            ::EnumThreadWindows(::GetCurrentThreadId(), &CBoxAnswerer::AnswerBox, 0);
    }
    static BOOL CALLBACK AnswerBox(HWND window, LPARAM)
    {
        if (!::IsWindowVisible(window))
            return TRUE;
        auto* box = DYNAMIC_DOWNCAST(CZUVIMessageBox, CWnd::FromHandlePermanent(window));
        wchar_t className[16] = {};
        ::GetClassNameW(window, className, 16);
        const bool systemBox = box == nullptr && lstrcmpW(className, L"#32770") == 0 &&
                               ::GetParent(window) == nullptr && CWnd::FromHandlePermanent(window) == nullptr;
        if (box == nullptr && !systemBox)
            return TRUE;
        CBoxAnswerer& self = *s_current;
        if (box != nullptr)
            self.texts.emplace_back(box->GetMessageText().GetString());
        else
        {
            // a system box: its text is its static control
            wchar_t text[1024] = {};
            ::GetDlgItemTextW(window, 0xFFFF, text, 1024);
            self.texts.emplace_back(text);
        }
        self.themed.push_back(box != nullptr);
        if (self.m_look)
        {
            self.m_busy = true;
            self.m_look(window);
            self.m_busy = false;
        }
        ::PostMessageW(window, WM_COMMAND, self.m_answer, 0);
        return FALSE;
    }

    WPARAM m_answer;
    std::function<void(HWND)> m_look;
    bool m_busy = false;
    UINT_PTR m_timer = 0;
    static inline CBoxAnswerer* s_current = nullptr;
};

// The main list on a visible host window; the engine is shut down first, so that the workers
// never take a request and the queue holds exactly what the list put there.
class MainListFixture : public ::testing::Test
{
protected:
    MainListFixture()
    {
        m_pProgramList = g_pMainList;
        engine.ShutdownEngine();
        const CString hostClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"AppTestHost");
        host.Attach(::CreateWindowExW(0, hostClass, L"Main list", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                      0, 800, 600, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
        list = std::make_unique<CDlg_MailList_Local>(engine, &host);
        list->Create(CDlg_MailList_Local::IDD, &host);
        list->ShowWindow(SW_SHOW);
        list->MoveWindow(0, 0, 780, 560);
        PumpMessages();
    }
    ~MainListFixture() override
    {
        list->ClearAll();
        list->DestroyWindow();
        list.reset();
        host.DestroyWindow();
        // The list took the program's main-list pointer and cleared it as it went.
        g_pMainList = m_pProgramList;
    }

    void AddAddresses(int count, const char* domain = "example.com")
    {
        for (int i = 0; i < count; ++i)
            g_AddList.Push({kStatusUnchecked, g_EmailTable.Hold("user" + std::to_string(i) + "@" + domain)}, true);
        DrainAll();
    }

    // Every waiting address into rows, one slice at a time as the timer would.
    void DrainAll()
    {
        while (g_AddList.Size() > 0)
            list->DrainAddList();
    }

    // Rows first to last, whole, as one new selected range.
    void SelectRows(int first, int last)
    {
        constexpr DWORD kRows = CZUVIGridCtrl::kSelKeyboard | CZUVIGridCtrl::kSelWholeRows;
        list->Grid().SetCurSel(CZUVIGridItemPos(first, -1), CZUVIGridCtrl::kSelNew | kRows);
        list->Grid().SetCurSel(CZUVIGridItemPos(last, -1), CZUVIGridCtrl::kSelExtend | kRows);
    }

    CZUVIGridRow* Row(int index) { return list->Grid().GetRow(index); }
    std::wstring Text(int row, int column) { return Row(row)->GetItem(column)->GetLabel().GetString(); }
    int Status(int row) { return static_cast<int>(Row(row)->GetItem(1)->GetData()); }
    int RowIdentity(int row) { return static_cast<int>(Row(row)->GetData()); }

    // Delivers one worker result for a row identity, as the pool's update map carries it.
    void PostUpdate(int rowId, int status, const std::string& log)
    {
        list->Pool().Updates()->Insert(rowId, {status, log});
        list->ApplyStatusUpdates();
    }

    CWinApp app{L"AppUiTests"};
    CEngineServices engine;
    CWnd host;
    std::unique_ptr<CDlg_MailList_Local> list;

private:
    CDlg_MailList_Local* m_pProgramList = nullptr;
};
}  // namespace apptest
