/*
 * Draws the outline button as a filled rectangle whose corners are rounded by an ellipse 5 units
 * wide and high.
 */
#include "uilib/controls/ZUVIOutlineNode.h"

#include "uilib/drawing/ZUVIGdiSelectors.h"

IMPLEMENT_DYNCREATE(CZUVIOutlineBaseNode, CObject)

void CZUVIOutlineBaseNode::DrawOutlineButton(CDC* pDC, const CRect& rect)
{
    CZUVIBrushSelector brush(*pDC, RGB(0, 255, 255));
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, 5, 5);
}
