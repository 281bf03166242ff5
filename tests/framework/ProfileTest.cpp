// Profile integers: REG_DWORD values under HKEY_CURRENT_USER\Software\<key>\<app>\<section>.
#include "FrameworkTestApp.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // Every test sets the key again; its text becomes the second part of the path SectionPath
    // builds.
    void SetUp() override { theTestApp.SetRegistryKey("Talbek Reredivid"); }

    // For example, SectionPath("Config") is Software\Talbek
    // Reredivid\varno_framework_tests\Config, with the application name the first test expects.
    std::string SectionPath(const char* section) const {
        return std::string("Software\\Talbek Reredivid\\") + theTestApp.m_pszAppName + "\\" + section;
    }

    // Gives each test an empty settings store and restores the previous one afterwards, so values
    // written here don't reach the next test.
    varno_test::ScopedSettingsHome m_home;
};

TEST_F(ProfileTest, ApplicationNameIsTheExecutablesBaseName) {
    ASSERT_NE(theTestApp.m_pszAppName, nullptr);
    EXPECT_STREQ(theTestApp.m_pszAppName, "varno_framework_tests");
    EXPECT_STREQ(theTestApp.m_pszProfileName, theTestApp.m_pszAppName);
}

TEST_F(ProfileTest, MissingValueGivesTheDefault) {
    EXPECT_EQ(theTestApp.GetProfileInt("Config", "Use Sound", 1), 1u);
    EXPECT_EQ(theTestApp.GetProfileInt("Config", "Use Sound", 7), 7u);
}

TEST_F(ProfileTest, WrittenValuesReadBackAsRegistryDwords) {
    // -1 is stored as the DWORD 0xFFFFFFFF; the casts on both sides make it compare equal.
    for (int value : {0, 1, 5, -1}) {
        ASSERT_TRUE(theTestApp.WriteProfileInt("Config", "Use Sound", value));
        EXPECT_EQ(theTestApp.GetProfileInt("Config", "Use Sound", 1), static_cast<UINT>(value));

        DWORD stored = 0;
        DWORD type = REG_NONE;
        // Read through plain Win32, not the framework, so this checks the stored type as well as
        // the round trip.
        ASSERT_TRUE(varno_test::ReadRegistryDword(SectionPath("Config"), "Use Sound", &stored, &type));
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(stored, static_cast<DWORD>(value));
    }
}

TEST_F(ProfileTest, SectionsAreSeparateKeys) {
    ASSERT_TRUE(theTestApp.WriteProfileInt("Config", "Use Sound", 0));
    // "Other" was never written, so its key is missing and the default 9 comes back.
    EXPECT_EQ(theTestApp.GetProfileInt("Other", "Use Sound", 9), 9u);
}

TEST_F(ProfileTest, ValueOfAnotherTypeGivesTheDefault) {
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath("Config").c_str(), 0, nullptr, 0, KEY_WRITE,
                                nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    // sizeof text is 2, the terminating null included; the text "0" differs from the default 1, so
    // getting 1 shows a string is not read as a number.
    const char text[] = "0";
    ::RegSetValueExA(hKey, "Use Sound", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    ::RegCloseKey(hKey);

    EXPECT_EQ(theTestApp.GetProfileInt("Config", "Use Sound", 1), 1u);
}

// A plain test without the fixture; the statement inside EXPECT_DEATH runs in a child process, so
// clearing the key there leaves the shared application alone.
TEST(ProfileDeathTest, ProfileWithoutRegistryKeyFailsLoudly) {
    CWinApp* pApp = AfxGetApp();
    EXPECT_DEATH(
        {
            pApp->m_pszRegistryKey = nullptr;
            pApp->GetProfileInt("Config", "Use Sound", 1);
        },
        "without SetRegistryKey");
}

}  // namespace
