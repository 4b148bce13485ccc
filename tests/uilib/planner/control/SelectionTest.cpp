// The order of the selected appointments as they are selected and deselected (also by a host while
// it is asked), what removing the selection leaves in the queried array (series' occurrences among
// them), and the selection a change of view kind restores: each on a table of cases over one work
// week.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <string>
#include <vector>

namespace selection_test
{
using namespace plannerctrltest;
using Labels = std::vector<std::string>;

// A work week from Monday 1 April 2024 with two daily series and plain appointments, two of which
// start with the first series' Wednesday occurrence (equal keys).
class SelectionTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK, FALSE);
        AddSeries(L"early", 9);
        AddSeries(L"late", 15);
        Add(1, 11, 0, 12, 0, L"a");
        Add(2, 11, 0, 12, 0, L"b");
        Add(3, 9, 0, 10, 0, L"c");
        Add(3, 9, 0, 10, 0, L"d");
        host.received.clear();
    }

    // A fresh planner for the next case.
    void Reset()
    {
        TearDown();
        SetUp();
    }

    void AddSeries(LPCTSTR lpszText, int nHour)
    {
        CZUVIRecurrenceRuleDaily rule;
        rule.SetStartDate(Date(2024, 4, 1));
        rule.SetTimeSpans(COleDateTimeSpan(0, nHour, 0, 0), COleDateTimeSpan(0, nHour + 1, 0, 0));
        auto* pRecurrence = new CZUVIRecurrence;
        pRecurrence->SetRule(&rule);
        auto pMaster = MakeAppointment(Date(2024, 4, 1, nHour, 0), Date(2024, 4, 1, nHour + 1, 0), lpszText);
        pMaster->SetRecurrence(pRecurrence);
        ASSERT_TRUE(planner->AddAppointment(pMaster.release()));
    }

    // "text@day", and "-" for an emptied place.
    static std::string Label(const CZUVIAppointment* pApp)
    {
        if (pApp == nullptr)
            return "-";
        return plannertest::Narrow(pApp->GetDescription()) + "@" + std::to_string(pApp->GetStart().GetDay());
    }

    CZUVIAppointment* Queried(const std::string& label) const
    {
        for (INT_PTR i = 0; i < planner->GetQueriedAppointmentsCount(); ++i)
            if (Label(planner->GetQueriedAppointment(i)) == label)
                return planner->GetQueriedAppointment(i);
        ADD_FAILURE() << "not queried: " << label;
        return nullptr;
    }

    Labels QueriedLabels() const
    {
        Labels labels;
        for (INT_PTR i = 0; i < planner->GetQueriedAppointmentsCount(); ++i)
            labels.push_back(Label(planner->GetQueriedAppointment(i)));
        return labels;
    }

    Labels SelectedLabels() const
    {
        Labels labels;
        for (POSITION pos = planner->GetFirstSelectedAppointment(); pos != nullptr;)
        {
            const CZUVIAppointment* pApp = planner->GetNextSelectedAppointment(pos);
            EXPECT_TRUE(pApp->IsSelected()) << Label(pApp);
            labels.push_back(Label(pApp));
        }
        return labels;
    }

    // Selects each label in turn; one starting with '!' is deselected.
    void Select(const Labels& steps) const
    {
        for (const std::string& step : steps)
        {
            const bool bDeselect = step[0] == '!';
            planner->SelectAppointment(Queried(bDeselect ? step.substr(1) : step), !bDeselect, FALSE);
        }
    }
};

TEST_F(SelectionTest, TheQueriedWeekHasItsOccurrencesAndEqualKeysInOrder)
{
    EXPECT_EQ((Labels{"early@1", "a@1", "late@1", "early@2", "b@2", "late@2", "c@3", "d@3", "early@3", "late@3",
                      "early@4", "late@4", "early@5", "late@5"}),
              QueriedLabels());
}

TEST_F(SelectionTest, TheSelectionKeepsTheOrderOfSelecting)
{
    struct XCase
    {
        Labels steps;
        Labels selected;
        size_t nNotified;  // select and deselect messages
    };
    const XCase cases[] = {
        {{"d@3", "a@1", "early@2"}, {"d@3", "a@1", "early@2"}, 3},
        {{"c@3", "d@3", "c@3", "d@3"}, {"c@3", "d@3"}, 2},
        {{"a@1", "b@2", "c@3", "!b@2", "b@2"}, {"a@1", "c@3", "b@2"}, 5},
        {{"a@1", "b@2", "!a@1", "!a@1", "!b@2"}, {}, 4},
        {{"!late@4", "late@4", "early@4", "!late@4", "late@5", "late@4"}, {"early@4", "late@5", "late@4"}, 5},
    };
    for (const XCase& c : cases)
    {
        planner->ClearAppointmentSelection(FALSE);
        host.received.clear();
        Select(c.steps);
        EXPECT_EQ(c.selected, SelectedLabels()) << c.steps.size() << " steps from " << c.steps[0];
        EXPECT_EQ(c.nNotified, host.Count(ZUVI_PLANNER_SELECT_APPOINTMENT)) << c.steps[0];
        for (const std::string& label : QueriedLabels())
            EXPECT_EQ(std::find(c.selected.begin(), c.selected.end(), label) != c.selected.end(),
                      bool(Queried(label)->IsSelected()))
                << label;
    }
}

// A host that makes the same change itself while asked to allow it: each appointment is still
// selected once, and deselecting it twice over removes nothing else.
TEST_F(SelectionTest, AHostChangingTheSelectionWhileAskedLeavesEachAppointmentOnce)
{
    bool bInside = false;
    host.onMessage = [&](const Notification& n)
    {
        if (n.nMessage != ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT || bInside)
            return;
        bInside = true;
        planner->SelectAppointment(reinterpret_cast<CZUVIAppointment*>(n.lParam), BOOL(n.wParam), FALSE);
        bInside = false;
    };
    Select({"a@1", "b@2", "c@3"});
    EXPECT_EQ((Labels{"a@1", "b@2", "c@3"}), SelectedLabels());
    Select({"!b@2", "d@3"});
    EXPECT_EQ((Labels{"a@1", "c@3", "d@3"}), SelectedLabels());
    host.onMessage = nullptr;
    planner->ClearAppointmentSelection(FALSE);
    EXPECT_FALSE(Queried("a@1")->IsSelected());
    EXPECT_TRUE(SelectedLabels().empty());
}

// Without a query, a removed appointment's place stays empty until the next one; an occurrence
// answered 1 takes its whole series, whose other selected occurrences are then removed unasked.
TEST_F(SelectionTest, RemovingTheSelectionEmptiesTheRemovedPlacesAndTakesWholeSeriesWhenAnswered)
{
    struct XCase
    {
        Labels selected;
        LRESULT nAnswer;
        Labels asked;   // the removal messages, in order
        Labels places;  // the queried array right after
        Labels requeried;
    };
    const Labels all = {"early@1", "a@1",     "late@1", "early@2", "b@2",    "late@2",  "c@3",
                        "d@3",     "early@3", "late@3", "early@4", "late@4", "early@5", "late@5"};
    const XCase cases[] = {
        {{"d@3", "a@1"},
         0,
         {"d@3", "a@1"},
         {"early@1", "-", "late@1", "early@2", "b@2", "late@2", "c@3", "-", "early@3", "late@3", "early@4", "late@4",
          "early@5", "late@5"},
         {"early@1", "late@1", "early@2", "b@2", "late@2", "c@3", "early@3", "late@3", "early@4", "late@4", "early@5",
          "late@5"}},
        {{"early@2", "late@4", "early@4"},
         0,
         {"early@2", "late@4", "early@4"},
         {"early@1", "a@1", "late@1", "-", "b@2", "late@2", "c@3", "d@3", "early@3", "late@3", "-", "-", "early@5",
          "late@5"},
         {"early@1", "a@1", "late@1", "b@2", "late@2", "c@3", "d@3", "early@3", "late@3", "early@5", "late@5"}},
        {{"c@3", "early@3", "early@5", "d@3"},
         1,
         {"c@3", "early@3", "d@3"},
         {"early@1", "a@1", "late@1", "early@2", "b@2", "late@2", "-", "-", "early@3", "late@3", "early@4", "late@4",
          "-", "late@5"},
         {"a@1", "late@1", "b@2", "late@2", "late@3", "late@4", "late@5"}},
        {{"b@2", "c@3"}, -1, {"b@2", "c@3"}, all, all},
    };
    for (const XCase& c : cases)
    {
        Select(c.selected);
        std::map<LPARAM, std::string> labels;
        for (const std::string& label : c.selected)
            labels[LPARAM(Queried(label))] = label;
        host.answers[ZUVI_PLANNER_REMOVE_APPOINTMENT] = c.nAnswer;
        host.received.clear();
        planner->RemoveSelectedAppointments(FALSE, FALSE);
        Labels asked;
        for (const Notification& n : host.Received(ZUVI_PLANNER_REMOVE_APPOINTMENT))
            asked.push_back(labels[n.lParam]);
        EXPECT_EQ(c.asked, asked) << c.selected[0];
        EXPECT_EQ(c.places, QueriedLabels()) << c.selected[0];
        EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
        planner->QueryAppointments();
        EXPECT_EQ(c.requeried, QueriedLabels()) << c.selected[0];
        Reset();
    }
}

// A new kind queries its own range: what was selected and is shown again is selected in the order
// of the new query; what the range no longer holds is dropped.
TEST_F(SelectionTest, AChangeOfKindRestoresTheSelectionOfWhatItStillShows)
{
    struct XCase
    {
        int nType;
        Labels selected;
        Labels restored;
    };
    const XCase cases[] = {
        {ZUVI_PLANNER_TYPE_WEEK, {"d@3", "b@2", "c@3", "a@1"}, {"a@1", "b@2", "c@3", "d@3"}},
        {ZUVI_PLANNER_TYPE_DAY, {"d@3", "b@2", "a@1"}, {"a@1"}},
        {ZUVI_PLANNER_TYPE_MONTH, {"c@3"}, {"c@3"}},
        {ZUVI_PLANNER_TYPE_DAY, {"b@2"}, {}},
    };
    for (const XCase& c : cases)
    {
        Select(c.selected);
        host.received.clear();
        planner->SetType(c.nType, FALSE);
        EXPECT_EQ(c.restored, SelectedLabels()) << c.nType;
        EXPECT_EQ(c.restored.size(), host.Count(ZUVI_PLANNER_SELECT_APPOINTMENT) - c.selected.size()) << c.nType;
        Reset();
    }
}
}  // namespace selection_test
