// The settings file as anyone may have left it: reading values, and writing one, which must
// keep every line the store does not own byte for byte and read back as written.
#include "FuzzSupport.h"
#include "reg/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The lines of a file's text, without their line feeds, as the store splits them.
std::vector<std::string> LinesOfText(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LinesOf(const std::string& path) {
    std::string text;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        return {};
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, got);
    std::fclose(in);
    return LinesOfText(text);
}

// The write changed one line, inserted one, or appended a section for the value: every
// other line is still there, in its place.
bool KeptInOrder(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    if (after.size() == before.size()) {
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        return changed <= 1;
    }
    if (after.size() == before.size() + 1) {
        size_t i = 0;
        while (i < before.size() && before[i] == after[i])
            ++i;
        return std::equal(before.begin() + static_cast<long>(i), before.end(),
                          after.begin() + static_cast<long>(i) + 1);
    }
    return after.size() <= before.size() + 3 && std::equal(before.begin(), before.end(), after.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchPath("varno.conf");
    if (!fuzz::WriteFile(path, data, size))
        fuzz::Broken("the scratch file cannot be written");
    port::SettingsFile file(path);
    file.Read("Config", "Use Sound");
    file.Read("Config", "Name");
    file.HasSection("Config");
    // The file holds the input as it was written: its lines need no second read.
    const std::vector<std::string> before =
        LinesOfText(std::string(reinterpret_cast<const char*>(data), size));

    port::SettingsValue value;
    value.type = port::SettingsValue::Type::Dword;
    value.dword = 42;
    if (!file.Write("Config", "Use Sound", value))
        fuzz::Broken("a readable settings file cannot be written");
    auto read = file.Read("Config", "Use Sound");
    if (!read || read->type != port::SettingsValue::Type::Dword || read->dword != 42)
        fuzz::Broken("the value written does not read back");
    if (!KeptInOrder(before, LinesOf(path)))
        fuzz::Broken("the write lost or changed lines it does not own");

    port::SettingsValue text;
    text.type = port::SettingsValue::Type::String;
    text.text = std::string(reinterpret_cast<const char*>(data), size < 40 ? size : 40);
    if (file.Write("Config", "Name", text)) {
        auto back = file.Read("Config", "Name");
        if (!back || back->text != text.text)
            fuzz::Broken("the text written does not read back");
    }
    file.Remove("Config", "Use Sound");
    if (file.Read("Config", "Use Sound"))
        fuzz::Broken("a removed value still reads");
    return 0;
}
