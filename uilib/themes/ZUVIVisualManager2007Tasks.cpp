// How the Office 2007 theme paints the tasks pane's separators and scroll buttons, the property
// sheet's navigation area and the calculator.

#include "uilib/themes/ZUVIVisualManager2007.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVITasksPane.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

namespace
{
// Values of nState for a calculator button. Other values are drawn as normal, unless the command
// is the always-hot one.
constexpr int kCalculatorPressed = 1;
constexpr int kCalculatorHot = 2;
// The command the calculator shows as always hot.
constexpr int kCalculatorCommandAlwaysHot = 14;

// Operation keys: the first sixteen commands and the memory keys.
BOOL Office2007CalculatorOperation(int nCommandId)
{
    // Both ranges are inclusive, so 16 and 59 count while 17 to 49 do not. The background row and
    // the text colour both ask this test, which keeps them in step.
    return (nCommandId >= 1 && nCommandId <= 16) || (nCommandId >= 50 && nCommandId <= 59);
}
}  // namespace

void CZUVIVisualManager2007::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                        BOOL bSelected)
{
    // Only separators are painted here. A null task goes to the base class too, and the null test
    // must stay ahead of the member access.
    if (!IsStyleInForce() || pTask == nullptr || !pTask->m_bIsSeparator)
    {
        CZUVIVisualManager2003::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
        return;
    }
    // A line that fades out towards both ends.
    CRect line = pTask->m_rect;
    // The line is one pixel high in the middle of the task: a task from 10 to 21 gives a line from
    // 15 to 16.
    line.top = (line.top + line.bottom) / 2;
    line.bottom = line.top + 1;
    CZUVIDrawManager(*pDC).FillGradient2(line, m_clrTaskPaneGroupAreaLight, m_clrTaskPaneGroupBorder,
                                         m_clrTaskPaneGroupBorder, m_clrTaskPaneGroupAreaLight, FALSE, 50);
}

void CZUVIVisualManager2007::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawTasksScrollButton(pDC, rect, bUp, nGlyph, bHighlighted);
        return;
    }
    // The button image starts one pixel above the rectangle, while the glyph below is placed by
    // the unshifted rectangle.
    m_rndTaskScrollBtn.Draw(pDC, CRect(rect.left, rect.top - 1, rect.right, rect.bottom), bHighlighted ? 1 : 0);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager2007::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPropSheetHeaderArea(pDC, pSheet, rect);
        return;
    }
    // Luna Blue borrows the active caption's two colours and the other schemes use the global bar
    // colours. The outer colour lies at both ends and the inner one in the middle.
    const BOOL luna = m_nStyleScheme == VS2007_LunaBlue;
    const COLORREF outer = luna ? m_clrCaptionActiveStart : ZUVIGlobalData.barHighlightColor;
    const COLORREF inner = luna ? m_clrCaptionActiveFinish : ZUVIGlobalData.barLightColor;
    CZUVIDrawManager(*pDC).FillGradient2(rect, outer, inner, inner, outer, TRUE, 50);
}

BOOL CZUVIVisualManager2007::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                    int nCommandId)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    // Pressed wins over hot, so the always-hot command still shows row 2 while it is held down.
    const int stateRow = nState == kCalculatorPressed                                            ? 2
                         : nState == kCalculatorHot || nCommandId == kCalculatorCommandAlwaysHot ? 1
                                                                                                 : 0;
    // Without a calculator image the ribbon push button stands in. Its rows follow stateRow
    // directly, so the kinds of key are not told apart there.
    if (m_rndCalculatorBtn.GetImageCount() == 0)
    {
        m_rndRibbonBtnPush.Draw(pDC, rect, UINT(stateRow));
        return TRUE;
    }
    // Rows 0 to 2 are the normal looks of plain keys, operation keys and commands from 100 up;
    // rows 3 and 4 are hot and pressed for every kind. Command 55 at rest gives row 1, and when
    // hot 1 + 2 = row 3.
    int row = 0;
    if (stateRow > 0)
        row = stateRow + 2;
    else if (nCommandId >= 100)
        row = 2;
    else if (Office2007CalculatorOperation(nCommandId))
        row = 1;
    m_rndCalculatorBtn.Draw(pDC, rect, UINT(row));
    return TRUE;
}

BOOL CZUVIVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawCalculatorDisplay(pDC, rect);
    // The gradient goes first because the one-pixel border is drawn over its edge.
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrRibbonEditHighlighted, m_clrRibbonEdit, TRUE);
    pDC->Draw3dRect(rect, m_clrRibbonEditBorder, m_clrRibbonEditBorder);
    return TRUE;
}

COLORREF CZUVIVisualManager2007::GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetCalculatorButtonTextColor(bUserCommand, nCommandId);
    // A user command takes its own colour whatever its number, so this test comes before the
    // operation ranges.
    if (bUserCommand)
        return m_clrCalculatorBtnTextUser;
    return Office2007CalculatorOperation(nCommandId) ? m_clrCalculatorBtnTextExt : m_clrCalculatorBtnText;
}
