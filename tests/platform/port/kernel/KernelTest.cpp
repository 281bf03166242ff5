#include "Win32Api.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MulDiv, RoundsToNearestAndReportsOverflowAsMinusOne) {
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {25, 96, 72, 33},  // 33.33
        {8, 96, 72, 11},   // 10.67
        {1, 1, 2, 1},      // halves round away from zero
        {-1, 1, 2, -1},
        {3, -1, 2, -2},
        {7, 1, 0, -1},             // division by zero
        {INT_MAX, 2, 1, -1},       // does not fit
        {INT_MAX, 2, 2, INT_MAX},  // the product may exceed 32 bits
        {-25, 96, 72, -33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST(Strings, CaseInsensitiveComparisonIgnoresLetterCaseOnly) {
    EXPECT_EQ(lstrcmpiA("s", "S"), 0);
    EXPECT_EQ(lstrcmpiA("Config", "CONFIG"), 0);
    EXPECT_NE(lstrcmpiA("s", "s:"), 0);
    EXPECT_NE(lstrcmpiA("-s", "s"), 0);
    EXPECT_LT(lstrcmpiA("a", "B"), 0);
    EXPECT_GT(lstrcmpiA("b", "A"), 0);
}

TEST(Files, WriteSeekReadRoundTripAndErrors) {
    std::string path = ::testing::TempDir() + "port-files-test.bin";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(file, "abcdef", 6, &n, nullptr));
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_BEGIN), 2u);
    char buffer[8] = {};
    ASSERT_TRUE(ReadFile(file, buffer, 8, &n, nullptr));
    EXPECT_EQ(n, 4u);  // a short read at the end is not an error
    EXPECT_STREQ(buffer, "cdef");
    EXPECT_EQ(GetFileSize(file, nullptr), 6u);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(file));  // a closed handle is refused, not reused
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(CreateFileA((path + "/missing/x").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    DeleteFileA(path.c_str());
}

// The count a leak check reads: every live GDI object, a made one and the DC holding it
// alike, until it is deleted. Other counts and other processes are refused.
TEST(GuiResources, CountsGdiObjectsUntilTheyAreDeleted) {
    DeleteDC(CreateCompatibleDC(nullptr));  // what every DC starts with is made on first use
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 2);
    DeleteObject(brush);
    DeleteDC(dc);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), 0u);
    EXPECT_EQ(GetGuiResources(reinterpret_cast<HANDLE>(intptr_t(42)), GR_GDIOBJECTS), 0u);
}
