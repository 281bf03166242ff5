// Recordings that fail part of the way: each says why and keeps what it recorded, but no
// frame that is only partly written, and no show window (the sanitizer build's leak check
// sees a show left behind).
#include "ScopedFileSizeLimit.h"
#include "ShowRecorder.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The show looks for the application object it runs in, under the saver's name.
CWinApp theRecorderTestApp("varno");

// A PNG file ends with its IEND chunk; one cut short does not.
bool IsWholePng(const fs::path& file) {
    static const char kEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    std::FILE* in = std::fopen(file.c_str(), "rb");
    char tail[12] = {};
    const bool read = in && std::fseek(in, -12, SEEK_END) == 0 && std::fread(tail, 1, 12, in) == 12;
    if (in)
        std::fclose(in);
    return read && std::equal(tail, tail + 12, kEnd);
}

TEST(ShowRecorder, AFrameThatCannotBeWrittenEndsTheRecordingCleanly) {
    const fs::path out = fs::path(::testing::TempDir()) / ("recorder-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        const char* takenByFolder;  // a frame's name that a folder already has
        rlim_t fileSizeLimit;       // 0: none
    } cases[] = {
        {"the disk fills up during the first frame", nullptr, 4096},
        {"the second frame's name is taken", "frame-000001.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out);
        fs::create_directories(out);
        if (c.takenByFolder)
            fs::create_directory(out / c.takenByFolder);
        RecorderOptions options;
        options.ticks = 4;
        options.outDir = out.string();
        int status = 0;
        ::testing::internal::CaptureStderr();
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.fileSizeLimit)
                limit.emplace(c.fileSizeLimit);
            status = ShowRecorder(options).Run();
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_NE(said.find("varno-record: cannot write frame"), std::string::npos) << said;
        EXPECT_GT(fs::file_size(out / "events.jsonl"), 0u) << "the events so far are kept";
        for (const auto& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            if (name == "events.jsonl" || (c.takenByFolder && name == c.takenByFolder))
                continue;
            EXPECT_EQ(name.rfind("frame-", 0), 0u) << name;
            EXPECT_TRUE(IsWholePng(entry.path())) << name;
        }
    }
    fs::remove_all(out);
}

}  // namespace
