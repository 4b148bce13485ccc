// The references between SVG elements: id search from inside a subtree still being built, "use"
// and element copies.
#include "uilib/graphics/svg/ZUVISVGBase.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <memory>

namespace
{
BOOL IsAncestorOrSelf(const CZUVISVGBase* pCandidate, const CZUVISVGBase* pElement)
{
    for (; pElement != nullptr; pElement = pElement->GetParent())
    {
        if (pElement == pCandidate)
            return TRUE;
    }
    return FALSE;
}

// A factor of "use" width or height: a percentage above 1 counts in hundredths.
double ReadUseFraction(CZUVIXmlElement& use, LPCWSTR lpszName, BOOL bFraction, int& bAbsolute)
{
    bAbsolute = 0;
    double value = ReadNumberAttribute(use, lpszName, 0., &bAbsolute, bFraction);
    if (!bAbsolute && value > 1.)
        value *= .01;
    return value;
}
// FindElementByID that gives up once the steps are spent: a document of many references to ids
// that do not exist would otherwise take time by the square of its size.
CZUVISVGBase* SearchSubtree(CZUVISVGBase* pElement, const CString& id, long long& nStepsLeft)
{
    if (--nStepsLeft < 0)
        return nullptr;
    if (!id.IsEmpty() && pElement->m_strID == id)
        return pElement;
    const CZUVISVGGroup* pGroup = DYNAMIC_DOWNCAST(CZUVISVGGroup, pElement);
    for (int i = 0; pGroup != nullptr && i < pGroup->GetChildCount() && nStepsLeft >= 0; i++)
    {
        if (CZUVISVGBase* pFound = SearchSubtree(pGroup->GetChild(i), id, nStepsLeft))
            return pFound;
    }
    return nullptr;
}
}  // namespace

CZUVISVGBase* CZUVISVGBase::FindReference(CZUVISVGBase* pParent, const CString& id)
{
    if (pParent == nullptr)
        return nullptr;
    ZUVISVGLimits unbounded;
    ZUVISVGLimits* pLimits = pParent->GetLimits();
    if (pLimits != nullptr && pLimits->readIDs.count(std::wstring(LPCWSTR(id), size_t(id.GetLength()))) == 0)
        return nullptr;
    long long& nStepsLeft = (pLimits != nullptr ? pLimits : &unbounded)->nSearchStepsLeft;
    CZUVISVGBase* pRoot = pParent->GetRoot();
    CZUVISVGBase* pFound = SearchSubtree(pRoot, id, nStepsLeft);
    // Ancestors not yet attached to the root hold the earlier siblings of what is being built.
    for (CZUVISVGBase* pAncestor = pParent; pFound == nullptr && pAncestor != pRoot; pAncestor = pAncestor->GetParent())
        pFound = SearchSubtree(pAncestor, id, nStepsLeft);
    if (nStepsLeft < 0 && pLimits != nullptr && !pLimits->bSearchLimitReported)
    {
        pLimits->bSearchLimitReported = TRUE;
        pParent->AddMessage(L"CZUVISVGImage: too many references, the rest are not resolved");
    }
    return pFound;
}

CZUVISVGBase* CZUVISVGBase::CreateCopy(CZUVISVGBase* pNewParent) const
{
    if (pNewParent != nullptr)
    {
        // A copy of a deep subtree placed deep again would nest past what the reader allows.
        if (pNewParent->GetDepth() >= ZUVISVGLimits::kMaxDepth)
        {
            pNewParent->AddMessage(L"CZUVISVGImage: elements nested too deeply: copy of " + m_strID);
            return nullptr;
        }
        if (!pNewParent->ConsumeElement() || !pNewParent->ConsumeCopiedBytes(GetCopyWeight()))
            return nullptr;
    }
    const CRuntimeClass* pClass =
        IsKindOf(RUNTIME_CLASS(CZUVISVGSymbol)) ? RUNTIME_CLASS(CZUVISVGViewBox) : GetRuntimeClass();
    std::unique_ptr<CZUVISVGBase> pCopy(CREATE_OBJECT_OF_KIND(CZUVISVGBase, pClass));
    if (pCopy == nullptr)
        return nullptr;
    pCopy->m_pParent = pNewParent;
    pCopy->CopyFrom(*this);
    pCopy->m_pParent = pNewParent;
    return pCopy.release();
}

CZUVISVGBase* CZUVISVGBase::ReadUse(CZUVISVGBase* pParent, CZUVIXmlElement& use, CString& hrefText)
{
    hrefText = ReadHrefID(use);
    if (hrefText.IsEmpty())
        return nullptr;
    CZUVISVGBase* pFound = FindReference(pParent, hrefText);
    if (pFound == nullptr)
        return nullptr;
    // A "use" inside the element it copies would copy itself without end.
    if (IsAncestorOrSelf(pFound, pParent))
    {
        pParent->AddMessage(L"CZUVISVGImage: use refers to an element that contains it: " + hrefText);
        return nullptr;
    }
    // The use stands as a group holding the copy: the copy's own properties win, the others it
    // inherits from the use. Owned here until handed over, as reading can run out of memory.
    auto pUse = std::make_unique<CZUVISVGUse>(pParent, use);
    std::unique_ptr<CZUVISVGBase> pCopy(pFound->CreateCopy(pUse.get()));
    if (pCopy == nullptr)
        return nullptr;

    int bAbsolute = 0;
    double x = ReadUseFraction(use, L"x", FALSE, bAbsolute);
    if (!bAbsolute)
        x *= CZUVISVGBase::GetRootSize(pParent, TRUE);
    double y = ReadUseFraction(use, L"y", FALSE, bAbsolute);
    if (!bAbsolute)
        y *= CZUVISVGBase::GetRootSize(pParent, FALSE);
    if (x != 0. || y != 0.)
    {
        CZUVITransformMatrix translation;
        translation.SetTranslate(x, y);
        pUse->m_arTransforms.Add(translation);
    }
    // The width and height of a "use" are those of the viewport it copies, which fits its viewBox
    // into them as its own would be.
    if (auto* pViewport = DYNAMIC_DOWNCAST(CZUVISVGViewBox, pCopy.get()))
        pViewport->SetViewportSize(pParent->ReadLength(use, L"width", TRUE, TRUE, pViewport->m_dblWidth),
                                   pParent->ReadLength(use, L"height", FALSE, TRUE, pViewport->m_dblHeight));
    else
        pUse->AppendUseScale(use, *pFound);
    pUse->AddChild(pCopy.release());
    return pUse.release();
}

double CZUVISVGBase::GetRootSize(CZUVISVGBase* pParent, BOOL bHorizontal)
{
    const CZUVISVGViewBox* pRoot = DYNAMIC_DOWNCAST(CZUVISVGViewBox, pParent->GetRoot());
    if (pRoot == nullptr)
        return 0.;
    return bHorizontal ? pRoot->m_dblWidth : pRoot->m_dblHeight;
}

void CZUVISVGBase::AppendUseScale(CZUVIXmlElement& use, const CZUVISVGBase& found)
{
    int bWidthAbsolute = 0;
    int bHeightAbsolute = 0;
    const double width = ReadUseFraction(use, L"width", TRUE, bWidthAbsolute);
    const double height = ReadUseFraction(use, L"height", TRUE, bHeightAbsolute);
    if (width == 0. && height == 0.)
        return;
    double scaleX = 0.;
    double scaleY = 0.;
    if (bHeightAbsolute)
    {
        const CZUVIRect viewBox = found.GetViewBox();
        if (viewBox.Width() != 0. && viewBox.Height() != 0.)
        {
            scaleX = width != 0. ? width / viewBox.Width() : 1.;
            scaleY = height != 0. ? height / viewBox.Height() : 1.;
        }
    }
    else
    {
        scaleX = width != 0. ? width : 1.;
        scaleY = height != 0. ? height : 1.;
    }
    if (found.IsPreserveAspectRatio())
        scaleX = scaleY = width == 0. ? scaleY : height == 0. ? scaleX : std::min(scaleX, scaleY);
    if (scaleX != 0. && scaleY != 0.)
    {
        CZUVITransformMatrix scale;
        scale.SetScale(scaleX, scaleY);
        m_arTransforms.Add(scale);
    }
}
