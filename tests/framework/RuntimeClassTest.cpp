// Run-time classes: registered during static initialisation, found and created by name.
#include "Afx.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CSerialProbe : public CObject {
    DECLARE_SERIAL(CSerialProbe)
public:
    int m_nValue = 42;
};
// Schema 3 becomes m_wSchema; the serial macros also make the class findable and creatable by
// name.
IMPLEMENT_SERIAL(CSerialProbe, CObject, 3)

class CDynamicProbe : public CSerialProbe {
    // Dynamic only: run-time type information without a factory, so the class is neither creatable
    // by name nor serializable.
    DECLARE_DYNAMIC(CDynamicProbe)
};
IMPLEMENT_DYNAMIC(CDynamicProbe, CSerialProbe)

TEST(RuntimeClassTest, SerialClassIsFoundAndCreatedByName) {
    CRuntimeClass* pClass = CRuntimeClass::FromName("CSerialProbe");
    ASSERT_EQ(pClass, RUNTIME_CLASS(CSerialProbe));
    EXPECT_EQ(pClass->m_wSchema, 3u);

    // CreateObject hands back a new object that the caller owns; the unique_ptr deletes it.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CSerialProbe"));
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CSerialProbe)));
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_TRUE(pObject->IsSerializable());
    // 42 shows that the default constructor ran.
    EXPECT_EQ(static_cast<CSerialProbe*>(pObject.get())->m_nValue, 42);
}

TEST(RuntimeClassTest, DynamicClassKnowsItsBasesButCannotBeCreated) {
    CDynamicProbe probe;
    EXPECT_EQ(probe.GetRuntimeClass(), RUNTIME_CLASS(CDynamicProbe));
    EXPECT_TRUE(probe.IsKindOf(RUNTIME_CLASS(CSerialProbe)));
    EXPECT_FALSE(probe.IsSerializable());
    EXPECT_EQ(CRuntimeClass::CreateObject("CDynamicProbe"), nullptr);

    CSerialProbe base;
    // IsKindOf looks only toward the bases, so a base object is not a kind of its derived class.
    EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CDynamicProbe)));
}

TEST(RuntimeClassTest, FrameworkClassesChainToTheRoot) {
    EXPECT_TRUE(RUNTIME_CLASS(CDialog)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(RUNTIME_CLASS(CWnd)->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(RUNTIME_CLASS(CPalette)->IsDerivedFrom(RUNTIME_CLASS(CGdiObject)));
    // Two classes under the same base are not derived from each other.
    EXPECT_FALSE(RUNTIME_CLASS(CPen)->IsDerivedFrom(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(CRuntimeClass::FromName("CPaintDC"), RUNTIME_CLASS(CPaintDC));
}

TEST(RuntimeClassTest, UnknownNameFindsNothing) {
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    // A null name finds nothing instead of failing.
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

}  // namespace
