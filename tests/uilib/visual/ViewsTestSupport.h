/*
 * The host window stands as parent of the container window and takes the views' registered click
 * messages before the framework's own dispatch. Each one becomes a Click record in arrival order,
 * which a test reads after its input has been pumped. The fixture alias puts this host into the
 * shared container fixture.
 */
#pragma once
// What the tag cloud, tree map and tile tests share: a host window that records the click
// notifications with the label of the clicked word, item or element, read while it is handled.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/visual/objects/ZUVITagCloud.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"

#include <vector>

#include <gtest/gtest.h>

namespace viewstest
{
// The label is a copied string because lParam is kept only as a value: the object behind it may be
// gone by the time a test looks.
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
        // The registered message ids are run-time values, not constants, so they are compared with
        // if rather than switch.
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
        for (UINT click : {RUVO_ON_CLICK_WINUI_UI_TILE, RUVO_ON_CLICK_WINUI_GROUP_CAPTION,
                           RUVO_ON_CLICK_WINUI_CAPTION_BUTTON, RUVO_ON_CLICK_WINUI_NAV_BACK_BUTTON})
        {
            if (message != click)
                continue;
            const auto* pElement = reinterpret_cast<CZUVIWinUIBaseObject*>(lParam);
            // A tile message may come with a null lParam; the click is still recorded, with an
            // empty label.
            received.push_back({message, wParam, lParam, pElement != nullptr ? pElement->GetName() : CString()});
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

using ViewsFixture = visualtest::HostedContainerFixture<CViewsHostWnd>;
}  // namespace viewstest
