/*
 * Checks the port's registry calls against a plain text settings file. Each test points
 * XDG_CONFIG_HOME at its own fresh folder, drives RegCreateKeyExA, RegSetValueExA,
 * RegQueryValueExA and RegDeleteValueA, then compares the file byte for byte. The key path maps to
 * a folder and a ".conf" file, with the last component as a section and each value as a
 * "Name=dword:" line of eight hex digits. Writes must keep foreign lines, links, permissions and
 * owner, and must leave no stray file. Unreadable, special or oversized files are refused rather
 * than replaced.
 */
#include "Win32Api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid and the test name keep concurrent runs and different tests out of each other's
        // folders. remove_all clears whatever an interrupted earlier run left there.
        home = fs::path(::testing::TempDir()) /
               ("registry-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        // Overwrite is on, so each test's folder replaces the previous one. File() expects the
        // settings to land under it.
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(home); }

    // The file the tests expect for the key Software\…\varno\Config, relative to the folder set in
    // SetUp.
    fs::path File() const { return home / "Talbek Reredivid" / "varno.conf"; }
    std::string Contents() const {
        std::ifstream in(File());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // ofstream creates no folders, so the settings folder must exist before a file is written.
    void Write(const std::string& text) {
        fs::create_directories(File().parent_path());
        std::ofstream(File()) << text;
    }
    // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. On
    // failure the key stays nullptr and the later calls fail with it.
    HKEY Create(const char* path = "Software\\Talbek Reredivid\\varno\\Config") {
        HKEY key = nullptr;
        EXPECT_EQ(
            RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        return key;
    }
    LSTATUS ReadDword(HKEY key, const char* name, DWORD* value) {
        // size starts at 4 bytes, the DWORD's size. The type is only checked when the read
        // succeeds, since a failed read leaves it meaningless.
        DWORD type = 0, size = sizeof *value;
        LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
        if (status == ERROR_SUCCESS) {
            EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        }
        return status;
    }
    fs::path home;
};

TEST_F(Registry, AMissingStoreHasNoKeysAndNoValues) {
    HKEY key = nullptr;
    EXPECT_EQ(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Talbek Reredivid\\varno\\Config", 0, KEY_READ, &key),
        ERROR_FILE_NOT_FOUND);
    HKEY created = Create();
    DWORD value = 7;
    EXPECT_EQ(ReadDword(created, "Use Sound", &value), ERROR_FILE_NOT_FOUND);
    // Creating a key must not create the file; only a value written does.
    EXPECT_FALSE(fs::exists(File()));  // creating a key alone writes nothing
    RegCloseKey(created);
}

TEST_F(Registry, DwordRoundTripWritesAReadableFile) {
    HKEY key = Create();
    DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_SUCCESS);
    DWORD value = 0;
    // The lowercase name finds the value stored as "Use Sound".
    EXPECT_EQ(ReadDword(key, "use sound", &value), ERROR_SUCCESS);  // names ignore case
    EXPECT_EQ(value, 1u);
    // The value is written as eight hex digits under a section named after the key's last
    // component.
    EXPECT_EQ(Contents(), "[Config]\nUse Sound=dword:00000001\n");
    RegCloseKey(key);
    HKEY reopened = nullptr;
    EXPECT_EQ(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Talbek Reredivid\\varno\\Config", 0, KEY_READ, &reopened),
        ERROR_SUCCESS);
    RegCloseKey(reopened);
}

TEST_F(Registry, WritesKeepEveryOtherLineAndLeaveNoTemporaryFile) {
    Write(
        "; settings of the saver\n[Other]\nUse Sound=dword:00000005\n\n[Config]\nKeep=\"me\"\nUse "
        "Sound=dword:00000001\nnot a value line\n");
    HKEY key = Create();
    DWORD zero = 0;
    ASSERT_EQ(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&zero), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(Contents(),
              "; settings of the saver\n[Other]\nUse Sound=dword:00000005\n\n[Config]\nKeep=\"me\"\n"
              "Use Sound=dword:00000000\nnot a value line\n");
    // Only the settings file may remain in its folder, so no temporary file survives the write.
    for (const auto& entry : fs::directory_iterator(File().parent_path()))
        EXPECT_EQ(entry.path().filename(), "varno.conf");
    RegCloseKey(key);
}

// Lines with NUL bytes are not ours, even when they start like our value's line: they come
// back byte for byte.
TEST_F(Registry, LinesWithNulBytesAreKeptWhole) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL bytes; a plain string literal would stop at the first
    // one.
    const std::string foreign = "Use Sound\0tail=dword:00000007\nnote\0\0=\"x\"\n\0\n"s;
    Write("[Config]\n"s + foreign);
    HKEY key = Create();
    DWORD value = 9;
    // The line begins with "Use Sound" but has a NUL before its "=", so it must not be taken as
    // the value.
    EXPECT_EQ(ReadDword(key, "Use Sound", &value), ERROR_FILE_NOT_FOUND);
    DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_SUCCESS);
    // The foreign lines come back unchanged, and the new value gets a line of its own after them.
    EXPECT_EQ(Contents(), "[Config]\n"s + foreign + "Use Sound=dword:00000001\n");
    RegCloseKey(key);
}

// A settings file that is there but cannot be read is never replaced: a write fails and
// the file stays as it was. Permissions do not stop the superuser, so a link that loops
// stands for every file that cannot be opened.
TEST_F(Registry, AFileThatCannotBeReadIsNeverReplaced) {
    fs::create_directories(File().parent_path());
    // The link is named varno.conf and points at varno.conf in the same folder, so resolving it
    // loops and opening it fails.
    fs::create_symlink(File().filename(), File());
    HKEY key = Create();
    DWORD one = 1, value = 9;
    EXPECT_EQ(ReadDword(key, "Use Sound", &value), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_symlink(File()));
    // The failed write left the link as it was, not replaced by a regular file.
    EXPECT_EQ(fs::read_symlink(File()), File().filename());
    RegCloseKey(key);
    // The superuser ignores file permissions, so the unreadable-file case only runs for other
    // users.
    if (geteuid() != 0) {
        fs::remove(File());
        Write("[Config]\nUse Sound=dword:00000000\n");
        fs::permissions(File(), fs::perms::none);
        HKEY again = Create();
        EXPECT_NE(RegSetValueExA(again, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
                  ERROR_SUCCESS);
        // Read permission is restored so Contents() can check that the text is unchanged.
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Contents(), "[Config]\nUse Sound=dword:00000000\n");
        RegCloseKey(again);
    }
}

// Whatever stands in the settings file's place that is no regular file of sane size is
// refused at once, never read into memory, never waited on and never replaced.
TEST_F(Registry, OnlyARegularFileOfSaneSizeIsReadOrReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a named pipe nobody writes to",
         [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a file of more than a megabyte",
         [](const fs::path& file) {
             // The header alone would be a valid file. The 1 << 20 semicolons push it past a
             // megabyte, so size is the only reason to refuse it.
             std::ofstream(file) << "[Config]\nUse Sound=dword:00000000\n"
                                 << std::string(1 << 20, ';') << "\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(File().parent_path());
        c.make(File());
        // symlink_status does not follow links, so the /dev/zero case is compared as a link, not
        // as the device.
        const auto before = fs::symlink_status(File());
        // Only a regular file has a size to compare. The other cases record 0 and their size is
        // never checked.
        const auto size = fs::is_regular_file(before) ? fs::file_size(File()) : 0;
        HKEY key = Create();
        DWORD one = 1, value = 9;
        // Reading a named pipe with no writer would block in open, so this line hanging would show
        // that the pipe was opened.
        EXPECT_EQ(ReadDword(key, "Use Sound", &value), ERROR_FILE_NOT_FOUND);
        EXPECT_NE(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        const auto after = fs::symlink_status(File());
        EXPECT_EQ(after.type(), before.type());
        if (fs::is_regular_file(after)) {
            EXPECT_EQ(fs::file_size(File()), size);
        }
        for (const auto& entry : fs::directory_iterator(File().parent_path()))
            EXPECT_EQ(entry.path().filename(), "varno.conf");
        // Each case starts from an empty settings folder.
        fs::remove_all(File().parent_path());
    }
}

// A save goes to the file the settings path leads to, through any links, and leaves it as
// private as it was: a link kept in a dotfiles folder stays a link.
TEST_F(Registry, SavingKeepsLinksAndPermissions) {
    const fs::path kept = home / "dotfiles";
    struct Case {
        const char* what;
        fs::path link;    // what the settings path is a link to; empty for a plain file
        fs::path target;  // the file that holds the settings
        fs::perms mode;
    } cases[] = {
        {"a private file", {}, File(), fs::perms::owner_read | fs::perms::owner_write},
        {"a file the group may read",
         {},
         File(),
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"a relative link", "../dotfiles/varno.conf", kept / "varno.conf",
         fs::perms::owner_read | fs::perms::owner_write},
        {"a link to a link", kept / "link.conf", kept / "varno.conf", fs::perms::owner_all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(File().parent_path());
        fs::create_directories(kept);
        std::ofstream(c.target) << "[Config]\nUse Sound=dword:00000000\n";
        if (!c.link.empty()) {
            // Only the "link to a link" case needs the middle link, so that File() leads to
            // link.conf and then to varno.conf.
            if (c.link == kept / "link.conf")
                fs::create_symlink(c.target, c.link);
            // The relative link "../dotfiles/varno.conf" resolves from File()'s folder, reaching
            // home/dotfiles/varno.conf.
            fs::create_symlink(c.link, File());
        }
        // The mode is set after the file is written, so the umask used at creation does not affect
        // what is expected.
        fs::permissions(c.target, c.mode);
        HKEY key = Create();
        DWORD one = 1;
        EXPECT_EQ(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        EXPECT_EQ(fs::is_symlink(File()), !c.link.empty());
        if (!c.link.empty()) {
            EXPECT_EQ(fs::read_symlink(File()), c.link);
        }
        // fs::status follows links, so this checks the mode of the file that actually holds the
        // settings.
        EXPECT_EQ(fs::status(c.target).permissions(), c.mode);
        EXPECT_EQ(Contents(), "[Config]\nUse Sound=dword:00000001\n");
        // No file with ".tmp" in its name may be left, either beside the link or beside the
        // target.
        for (const fs::path& folder : {File().parent_path(), kept})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        fs::remove_all(File().parent_path());
        fs::remove_all(kept);
    }
}

// The superuser saving a user's settings (sudo keeps HOME) leaves the file theirs.
TEST_F(Registry, SavingKeepsTheOwner) {
    // Giving a file to another user needs the superuser.
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to someone else";
    Write("[Config]\nUse Sound=dword:00000000\n");
    // The file is given to uid and gid 65534. A save that recreated it as the superuser would
    // leave uid 0 and fail the checks below.
    ASSERT_EQ(chown(File().c_str(), 65534, 65534), 0);
    HKEY key = Create();
    DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(key, "Use Sound", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);
    struct stat info {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(Contents(), "[Config]\nUse Sound=dword:00000001\n");
}

// A value written twice by hand, even in two sections of the same name, is deleted whole:
// reading takes the first line it meets, so a line left behind would come back.
TEST_F(Registry, DeletingAValueRemovesEveryLineOfIt) {
    // Four lines carry the value. Two are in [Config] and differ in case, one is in [Other], and
    // one is in [CONFIG] with spaces around "=". The expected result shows that section names
    // ignore case, and that only the [Other] line is left.
    Write(
        "[Config]\nUse Sound=dword:00000000\nKeep=\"me\"\nuse sound=dword:00000001\n[Other]\n"
        "Use Sound=dword:00000002\n[CONFIG]\nUse Sound = dword:00000003\n");
    HKEY key = Create();
    ASSERT_EQ(RegDeleteValueA(key, "Use Sound"), ERROR_SUCCESS);
    DWORD value = 9;
    EXPECT_EQ(ReadDword(key, "Use Sound", &value), ERROR_FILE_NOT_FOUND);
    // The section headers stay, even [CONFIG] with nothing left under it.
    EXPECT_EQ(Contents(), "[Config]\nKeep=\"me\"\n[Other]\nUse Sound=dword:00000002\n[CONFIG]\n");
    RegCloseKey(key);
}

TEST_F(Registry, MalformedValuesReadAsMissing) {
    for (const char* text :
         {"[Config]\nUse Sound=1\n", "[Config]\nUse Sound=dword:xyz\n", "[Config\nUse Sound=dword:1\n",
          "\x01\x02garbage", "[Config]\nUse Sound=dword:123456789\n"}) {
        Write(text);
        HKEY key = Create();
        DWORD value = 9;
        EXPECT_EQ(ReadDword(key, "Use Sound", &value), ERROR_FILE_NOT_FOUND) << text;
        RegCloseKey(key);
    }
}

TEST_F(Registry, KeysOutsideTheUsersSoftwareAreRefused) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_NOT_SUPPORTED);
    HKEY app = Create("Software\\Talbek Reredivid\\varno");
    DWORD one = 1;
    // Creating the app key itself succeeds, but a value set directly on it is refused.
    EXPECT_EQ(RegSetValueExA(app, "Loose", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_NOT_SUPPORTED);
    // A handle that no call returned is rejected, not dereferenced.
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(uintptr_t(0x1234))), ERROR_INVALID_HANDLE);
    RegCloseKey(app);
}

}  // namespace
