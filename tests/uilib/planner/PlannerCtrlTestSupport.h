#pragma once
// What the planner window tests share: a visible host that owns a created planner, records every
// ZUVI_PLANNER_ message and answers them as told, real input, and a fixed theme and locale.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plannerctrltest
{
using plannertest::Date;
using plannertest::MakeAppointment;

constexpr UINT kPlannerId = 7;

inline std::vector<UINT> PlannerMessages()
{
    return {ZUVI_PLANNER_ADD_APPOINTMENT,
            ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT,
            ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT,
            ZUVI_PLANNER_BEGIN_CHANGE_OPERATION,
            ZUVI_PLANNER_DATE_CHANGED,
            ZUVI_PLANNER_DAYCAPTION_CLICK,
            ZUVI_PLANNER_DRAG_APPOINTMENTS,
            ZUVI_PLANNER_DROP_APPOINTMENTS,
            ZUVI_PLANNER_END_CHANGE_OPERATION,
            ZUVI_PLANNER_ICONUPDOWN_CLICK,
            ZUVI_PLANNER_KEYDOWN,
            ZUVI_PLANNER_LBUTTONDBLCLK,
            ZUVI_PLANNER_REMOVE_ALL_APPOINTMENTS,
            ZUVI_PLANNER_REMOVE_APPOINTMENT,
            ZUVI_PLANNER_RESOURCEID_CHANGED,
            ZUVI_PLANNER_SELECT_APPOINTMENT,
            ZUVI_PLANNER_TYPE_CHANGED,
            ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS,
            ZUVI_PLANNER_UPDATE_APPOINTMENT,
            ZUVI_PLANNER_WEEKCAPTION_CLICK};
}

// Pumps until the condition holds or the time runs out; what the condition held.
template <typename Condition>
bool PumpUntil(Condition condition, int nMilliseconds)
{
    for (int waited = 0; waited < nMilliseconds; waited += 10)
    {
        editstest::Pump();
        if (condition())
            return true;
        ::Sleep(10);
    }
    return condition();
}

struct Notification
{
    UINT nMessage = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Sets one value of the user's locale for the scope and puts the old one back.
class CScopedLocaleValue
{
public:
    CScopedLocaleValue(LCTYPE type, LPCWSTR lpszValue) : m_type(type), m_strSaved(CZUVIPlannerView::GetLocaleText(type))
    {
        m_bSet = ::SetLocaleInfoW(LOCALE_USER_DEFAULT, type, lpszValue) != FALSE;
    }
    ~CScopedLocaleValue()
    {
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, m_type, m_strSaved);
        CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    }
    bool IsSet() const { return m_bSet; }

private:
    LCTYPE m_type;
    CString m_strSaved;
    bool m_bSet = false;
};

// The planner's parent: records its messages, answers them from a table, and may act on them.
class CPlannerHostWnd : public CWnd
{
public:
    BOOL CreateHost(const CRect& rect)
    {
        return editstest::CreateFrontPopup(*this, L"ZUVIPlannerTestHost", L"Planner host", rect);
    }

    size_t Count(UINT nMessage) const
    {
        size_t n = 0;
        for (const Notification& notification : received)
            n += notification.nMessage == nMessage;
        return n;
    }

    std::vector<Notification> Received(UINT nMessage) const
    {
        std::vector<Notification> found;
        for (const Notification& notification : received)
            if (notification.nMessage == nMessage)
                found.push_back(notification);
        return found;
    }

    std::vector<Notification> received;
    std::map<UINT, LRESULT> answers;
    // Runs after a message is recorded, inside the planner's call.
    std::function<void(const Notification&)> onMessage;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        for (UINT nNotification : PlannerMessages())
        {
            if (message != nNotification)
                continue;
            const Notification notification{message, wParam, lParam};
            received.push_back(notification);
            const auto it = answers.find(message);
            *pResult = it != answers.end() ? it->second : 0;
            if (onMessage)
                onMessage(notification);
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// Where a placement put an appointment, as one line: its one-piece rectangle, visibility and
// flags, then each piece with its edges. A test compares these lines before and after a change.
inline std::string PlacementOf(const CZUVIAppointment& app)
{
    const COleDateTime zero(0.0);
    auto rect = [](const CRect& r)
    {
        CStringA text;
        text.Format("(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom);
        return std::string(text.GetString());
    };
    std::string line = plannertest::Narrow(app.GetDescription()) + " " + rect(app.GetDrawRect(zero)) +
                       (app.IsVisibleDraw(zero) ? " shown" : " hidden");
    const CZUVIAppointmentDSExMap& parts = app.GetDrawParts();
    for (int i = 0; i < parts.GetCount(); ++i)
    {
        const CZUVIAppointmentDrawStruct* pPart = parts.GetAt(i);
        line += " | " + rect(pPart->GetRect()) + " edges " + std::to_string(pPart->GetBorder()) +
                (pPart->IsVisible() ? " shown" : " hidden");
    }
    return line;
}

// The lines of every appointment the view placed (the drag preview's first, marked), then where
// its icons for more appointments answer a hit: the bounds of each kind's pixels in each day.
inline std::vector<std::string> PlacementOf(const CZUVIPlannerView& view, const CZUVIAppointmentArray& apps)
{
    std::vector<std::string> lines;
    const CZUVIAppointmentArray& preview = view.GetDragPreview();
    for (INT_PTR i = 0; i < preview.GetSize(); ++i)
        lines.push_back("preview " + PlacementOf(*preview[i]));
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr)
            lines.push_back(PlacementOf(*apps[i]));
    // each day's column by itself, for the views that put icons in the days' cells
    const CRect& area = view.GetAppsRect();
    const CArray<CRect, CRect&>& days = view.GetViewRects();
    for (INT_PTR d = 0; d < days.GetSize(); ++d)
        for (const int nKind : {int(HITTEST_UPICON), int(HITTEST_DOWNICON)})
        {
            CRect bounds;
            int nPixels = 0;
            for (int y = 0; y < area.bottom; ++y)
                for (int x = std::max(LONG(0), days[d].left); x < std::min(days[d].right, area.right); ++x)
                    if (view.HitTestArea(CPoint(x, y)) == nKind)
                        bounds = nPixels++ == 0 ? CRect(x, y, x + 1, y + 1) : bounds | CRect(x, y, x + 1, y + 1);
            if (nPixels == 0)
                continue;
            CStringA text;
            text.Format("day %d %s icons: %d pixels in (%d,%d,%d,%d)", int(d), nKind == HITTEST_UPICON ? "up" : "down",
                        nPixels, bounds.left, bounds.top, bounds.right, bounds.bottom);
            lines.push_back(text.GetString());
        }
    return lines;
}

// The lines as a table to paste, for a failure message.
inline std::string AsTable(const std::vector<std::string>& lines)
{
    std::string table;
    for (const std::string& line : lines)
        table += "    \"" + line + "\",\n";
    return table;
}

// A host with a created planner on a fixed day, in the base theme with its own drawing flags.
class PlannerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ASSERT_TRUE(host.CreateHost(CRect(20, 20, 620, 620)));
        planner = MakePlanner();
        ASSERT_TRUE(planner->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), &host, kPlannerId));
        planner->SetUseThemeDrawFlags(FALSE, FALSE);
        planner->SetDrawFlags(0, FALSE);
        planner->SetDate(kMonday, TRUE);
        editstest::PumpFor(50);
        host.received.clear();
    }

    void TearDown() override
    {
        if (planner != nullptr && planner->GetSafeHwnd() != nullptr)
            planner->DestroyWindow();
        planner.reset();
        host.DestroyWindow();
        editstest::Pump();
    }

    virtual std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner()
    {
        return std::make_unique<CZUVIPlannerManagerCtrl>();
    }

    CZUVIPlannerViewDay& DayView() const { return *static_cast<CZUVIPlannerViewDay*>(planner->GetCurrentView()); }

    // Adds a timed appointment of the day; the planner owns it.
    CZUVIAppointment* Add(int nDay, int nStartHour, int nStartMinute, int nFinishHour, int nFinishMinute,
                          LPCTSTR lpszText = L"")
    {
        auto pApp = MakeAppointment(Date(2024, 4, nDay, nStartHour, nStartMinute),
                                    Date(2024, 4, nDay, nFinishHour, nFinishMinute), lpszText);
        CZUVIAppointment* pRaw = pApp.get();
        return planner->AddAppointment(pApp.release()) ? pRaw : nullptr;
    }

    // The screen point of a client point of the planner.
    CPoint Screen(CPoint point) const
    {
        planner->ClientToScreen(&point);
        return point;
    }

    // Monday 1 April 2024.
    static inline const COleDateTime kMonday = COleDateTime(2024, 4, 1, 0, 0, 0);

    CPlannerHostWnd host;
    std::unique_ptr<CZUVIPlannerManagerCtrl> planner;
};
}  // namespace plannerctrltest
