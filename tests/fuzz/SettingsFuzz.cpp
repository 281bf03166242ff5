// The settings file as anyone may have left it: reading values, and editing them, which must
// keep every line the store does not own byte for byte and read back as made. The edits run
// in memory; one write goes through the file, as the program's own saves do.
#include "FuzzSupport.h"
#include "reg/SettingsFile.h"
#include "reg/SettingsText.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string TextOf(const std::string& path) {
    std::string text;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        return text;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, got);
    std::fclose(in);
    return text;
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

port::SettingsValue Dword(uint32_t number) {
    port::SettingsValue value;
    value.type = port::SettingsValue::Type::Dword;
    value.dword = number;
    return value;
}

// The edits, in memory: each reads back as made and keeps every line it does not own.
void CheckEdits(const std::string& input) {
    port::SettingsText text(input);
    text.Read("Config", "Use Sound");
    text.Read("Config", "Name");
    text.HasSection("Config");
    const std::vector<std::string> before = text.Lines();

    text.Set("Config", "Use Sound", Dword(42));
    auto read = text.Read("Config", "Use Sound");
    if (!read || read->type != port::SettingsValue::Type::Dword || read->dword != 42)
        fuzz::Broken("the value written does not read back");
    if (!KeptInOrder(before, text.Lines()))
        fuzz::Broken("the write lost or changed lines it does not own");

    port::SettingsValue name;
    name.type = port::SettingsValue::Type::String;
    name.text = input.substr(0, 40);
    text.Set("Config", "Name", name);
    auto back = text.Read("Config", "Name");
    if (!back || back->text != name.text)
        fuzz::Broken("the text written does not read back");

    text.Remove("Config", "Use Sound");
    if (text.Read("Config", "Use Sound"))
        fuzz::Broken("a removed value still reads");
}

// One trip through the disk: the file the store writes holds exactly the edit made in memory.
void CheckFile(const std::string& input) {
    const std::string path = fuzz::ScratchPath("varno.conf");
    if (!fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(input.data()), input.size()))
        fuzz::Broken("the scratch file cannot be written");
    port::SettingsFile file(path);
    if (!file.Write("Config", "Use Sound", Dword(42)))
        fuzz::Broken("a readable settings file cannot be written");
    port::SettingsText expected(input);
    expected.Set("Config", "Use Sound", Dword(42));
    if (TextOf(path) != expected.Text())
        fuzz::Broken("the file written is not the text edited");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckEdits(input);
    CheckFile(input);
    return 0;
}
