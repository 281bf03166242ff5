#include "Win32Api.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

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

// What the framework calls to find the program's name: a path that exists is its own long
// name; the buffer rules are those of Windows.
TEST(Files, LongPathNameIsThePathItselfOnceItExists) {
    const std::string path = ::testing::TempDir() + "port-long-name-test.scr";
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    const DWORD length = static_cast<DWORD>(path.size());

    char buffer[4096] = {};
    EXPECT_EQ(GetLongPathNameA(path.c_str(), buffer, sizeof buffer), length);
    EXPECT_EQ(std::string(buffer), path);

    std::string inPlace = path + std::string(8, '\0');  // the same buffer for both
    EXPECT_EQ(GetLongPathNameA(inPlace.data(), inPlace.data(), static_cast<DWORD>(inPlace.size())), length);
    EXPECT_STREQ(inPlace.c_str(), path.c_str());

    char tooSmall[4] = {};
    EXPECT_EQ(GetLongPathNameA(path.c_str(), tooSmall, sizeof tooSmall), length + 1);
    EXPECT_EQ(GetLongPathNameA(path.c_str(), buffer, length), length + 1);

    DeleteFileA(path.c_str());
    EXPECT_EQ(GetLongPathNameA(path.c_str(), buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetLongPathNameA(nullptr, buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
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
