#pragma once
// What the tag cloud and tree map tests share: a host window that records the click notifications
// with the label of the clicked word or item, read while the notification is handled.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/visual/ZUVITagCloud.h"
#include "uilib/visual/ZUVITreeMap.h"

#include <vector>

#include <gtest/gtest.h>

namespace viewstest
{
struct Click
{
    UINT message = 0;
    WPARAM id = 0;
    LPARAM lParam = 0;
    CString label;
};

class CViewsHostWnd : public CWnd
{
public:
    BOOL CreateHost(const CRect& rect)
    {
        return editstest::CreateFrontPopup(*this, L"ZUVIViewsTestHost", L"Views host", rect);
    }

    std::vector<Click> received;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_ON_CLICK_TAG_CLOUD)
        {
            received.push_back({message, wParam, lParam, reinterpret_cast<CZUVITagCloudElement*>(lParam)->GetText()});
            *pResult = 0;
            return TRUE;
        }
        if (message == RUVO_ON_CLICK_TREEMAP_NODE)
        {
            received.push_back({message, wParam, lParam, reinterpret_cast<CZUVIBaseTreeMapNode*>(lParam)->GetLabel()});
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

using ViewsFixture = visualtest::HostedContainerFixture<CViewsHostWnd>;
}  // namespace viewstest
