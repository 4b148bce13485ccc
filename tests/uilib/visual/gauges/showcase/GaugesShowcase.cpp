// A window for a person to look at the gauges, all read from the embedded description: a round gauge
// with a digital read-out and a red zone, a knob, a clock with its date, a vertical bar gauge, a
// digital counter, progress rings in three shapes, two switches, a lamp and a caption. The knob's
// labels are the library's picture strip, which a description does not carry: the program gives it them.
#include "resources/uilib/uilib_res.h"
#include "tests/support/ShowcaseApp.h"
#include "tests/uilib/visual/gauges/showcase/GaugesShowcaseDescription.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/gauges/circular/ZUVIKnob.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

namespace
{
class CShowcaseFrame : public CWnd
{
public:
    BOOL CreateFrame()
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGaugesShowcase");
        if (!CreateEx(0, strClass, L"Gauges", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 780, 530,
                      nullptr, 0))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        rect.DeflateRect(8, 8);
        if (!m_ctrl.CreateCustomControl(rect, this, 1))
            return FALSE;
        CZUVIVisualContainer* pContainer = m_ctrl.GetVisualContainer();
        if (!pContainer->LoadFromBuffer(gaugesshowcase::kDescription))
            return FALSE;
        for (int i = 0; i < pContainer->GetCount(); ++i)
        {
            if (auto* pKnob = DYNAMIC_DOWNCAST(CZUVIKnob, pContainer->GetAt(i)))
                pKnob->SetLabelImage(CZUVIImage(IDB_ZUVI_KNOB_LABELS, L"PNG"), 24.);
        }
        return TRUE;
    }

private:
    CZUVIVisualContainerCtrl m_ctrl;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
