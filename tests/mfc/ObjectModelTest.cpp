/*
 * Checks the run-time type information that the DECLARE and IMPLEMENT macros give to classes
 * derived from CObject. A small family serves all the tests: CCircle derives from CShape, while
 * CUnrelated shares only CObject with them. CShape is declared dynamic without a factory, so it
 * can be recognised and looked up but not created. The tests go from the class record itself to
 * walking its base chain, creating objects by class or name, and casting with a check.
 */
#include "platform/mfc/MfcObject.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape
{
    DECLARE_DYNCREATE(CCircle)
public:
    // A value other than zero shows that the factory ran the constructor.
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CUnrelated : public CObject
{
    DECLARE_DYNCREATE(CUnrelated)
};
IMPLEMENT_DYNCREATE(CUnrelated, CObject)
}  // namespace

TEST(ObjectModel, RuntimeClassCarriesNameSizeBaseAndSchema)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ(pClass->m_lpszClassName, "CCircle");
    EXPECT_EQ(pClass->m_nObjectSize, int(sizeof(CCircle)));
    EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    // 0xFFFF is the schema of a class not declared serializable, which is also why IsSerializable
    // is false below.
    EXPECT_EQ(pClass->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(ObjectModel, KindFollowsTheBaseChainOnly)
{
    CCircle circle;
    const CObject& object = circle;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CUnrelated)));
    // Derivation is followed only towards the base, so a shape is not a kind of circle.
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
    EXPECT_FALSE(object.IsSerializable());
}

TEST(ObjectModel, DynamicCreationByClassAndByName)
{
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CCircle)->CreateObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_EQ(static_cast<CCircle*>(pObject.get())->m_nRadius, 7);

    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), RUNTIME_CLASS(CCircle));
    EXPECT_EQ(CRuntimeClass::FromName(L"CShape"), RUNTIME_CLASS(CShape));
    // Names are compared with regard to case.
    EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    std::unique_ptr<CObject> pByName(CRuntimeClass::CreateObject(L"CUnrelated"));
    ASSERT_NE(pByName, nullptr);
    EXPECT_TRUE(pByName->IsKindOf(RUNTIME_CLASS(CUnrelated)));
    // a class without a factory is found but cannot be created
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
}

TEST(ObjectModel, DynamicDowncastChecksTheKind)
{
    CCircle circle;
    CUnrelated other;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, &circle), &circle);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, &other), nullptr);
    // A null pointer is allowed and gives null back.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, static_cast<CObject*>(nullptr)), nullptr);
}
