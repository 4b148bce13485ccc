/*
 * Fills the container record with element records directly, so a chain of any length exists
 * without description text being parsed.
 */
#include "tests/uilib/visual/DiagramDescriptions.h"

#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"

#include <memory>

void DescribeDiagramChain(CZUVIVisualInfo& info, int shapes)
{
    using Records = CZUVIVisualInfoDiagram;
    for (int i = 0; i < shapes; ++i)
    {
        auto* pShape = new Records::XElementDiagramShape;
        pShape->m_idItem.m_nValue = i + 1;
        // Cells are 40 by 25 with shapes of 28 by 16: i = 250 is column 50 of row 2, at (2000, 50,
        // 2028, 66).
        pShape->m_Rect = CRect(i % 100 * 40, i / 100 * 25, i % 100 * 40 + 28, i / 100 * 25 + 16);
        info.m_Container.m_arElements.Add(pShape);
        if (i == 0)
            continue;
        auto* pConnector = new Records::XElementDiagramConnector;
        pConnector->m_idItem.m_nValue = i;
        // Shapes and connectors number separately, so this flag tells connector 1 from shape 1.
        pConnector->m_idItem.m_bConnector = TRUE;
        for (const int item : {i, i + 1})
        {
            auto pAnchor = std::make_unique<Records::XDiagramAnchorPoint>();
            pAnchor->m_idObject.m_nValue = item;
            pAnchor->m_nConnectionID = item == i ? HTRIGHT : HTLEFT;
            pConnector->m_arAnchors.push_back(std::move(pAnchor));
        }
        info.m_Container.m_arElements.Add(pConnector);
    }
}
