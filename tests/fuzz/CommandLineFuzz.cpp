// The command lines: the saver's switches and the XScreenSaver entry's options. The input
// is split at NUL bytes into arguments.
#include "CommandLine.h"
#include "FuzzSupport.h"
#include "HackOptions.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What MatchSwitch promises: one optional '-' or '/', then exactly the letter.
bool NamesSwitch(const std::string& arg, char letter) {
    // Strips at most one leading '-' or '/', so "-s", "/S" and "s" name 's' but "--s" does not;
    // the letter is compared lowercased.
    std::string rest = !arg.empty() && (arg[0] == '-' || arg[0] == '/') ? arg.substr(1) : arg;
    return rest.size() == 1 && std::tolower(static_cast<unsigned char>(rest[0])) == letter;
}

// What MatchConfigureWithHandle promises: "c:" and one or more decimal digits, after one
// optional '-' or '/'.
bool NamesConfigureWithHandle(const std::string& arg) {
    // "/c:123" and "C:0" pass; "c:" fails the size check, having no digit after the colon, and
    // "c:12x" fails at the 'x'.
    std::string rest = !arg.empty() && (arg[0] == '-' || arg[0] == '/') ? arg.substr(1) : arg;
    if (rest.size() < 3 || (rest[0] != 'c' && rest[0] != 'C') || rest[1] != ':')
        return false;
    return rest.find_first_not_of("0123456789", 2) == std::string::npos;
}

}  // namespace

// Each NUL byte ends an argument, so "s\0c:5" gives "varno", "s", "c:5"; the loop stops once nine
// entries exist, dropping the rest of the input, and the final push adds an empty tenth.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"varno"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 9; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    // argv points into the strings of `args`, so `args` must not change from here on; the trailing
    // null matches the array main receives.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Every argument after the program name is checked against the reference predicates for 'c',
    // 's' and 'p' and for configure with a handle; an id from ParseWindowId must lie in 1 to
    // 0xFFFFFFFF.
    for (size_t i = 1; i < args.size(); ++i) {
        for (char letter : {'c', 's', 'p'})
            if ((MatchSwitch(argv[i], std::string(1, letter).c_str()) != 0) != NamesSwitch(args[i], letter))
                fuzz::Broken("MatchSwitch disagrees with what it promises");
        if ((MatchConfigureWithHandle(argv[i]) != 0) != NamesConfigureWithHandle(args[i]))
            fuzz::Broken("MatchConfigureWithHandle disagrees with what it promises");
        if (auto id = ParseWindowId(argv[i]); id && (*id == 0 || *id > 0xFFFFFFFFull))
            fuzz::Broken("ParseWindowId took an id no X window can have");
    }
    std::string error;
    const int argc = static_cast<int>(args.size());
    // With more than two entries the last argument doubles as the daemon's window, so inputs cover
    // parsing both with and without one.
    const char* daemonWindow = args.size() > 2 ? argv[argc - 1] : nullptr;
    auto options = ParseHackOptions(argc, argv.data(), daemonWindow, &error);
    // A refusal must carry an error text, and an accepted GivenWindow target must carry a nonzero
    // window.
    if (!options && error.empty())
        fuzz::Broken("ParseHackOptions refused without saying why");
    if (options && options->target == HackTarget::GivenWindow && options->windowId == 0)
        fuzz::Broken("ParseHackOptions gave no window to draw in");
    return 0;
}
