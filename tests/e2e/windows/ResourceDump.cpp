// Writes one resource of a program file to standard output, found as Windows finds it: the
// file loaded as data, the resource looked up by type and numeric name.
//
//   resource-dump.exe FILE TYPE NAME     (TYPE and NAME as decimal numbers)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: resource-dump FILE TYPE NAME\n");
        return 2;
    }
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        std::fprintf(stderr, "cannot load %s as data\n", argv[1]);
        return 1;
    }
    const WORD type = static_cast<WORD>(std::atoi(argv[2]));
    const WORD name = static_cast<WORD>(std::atoi(argv[3]));
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(name), MAKEINTRESOURCEA(type));
    if (info == nullptr) {
        std::fprintf(stderr, "no resource %u of type %u\n", name, type);
        return 1;
    }
    const void* bytes = LockResource(LoadResource(module, info));
    const DWORD size = SizeofResource(module, info);
    if (bytes == nullptr || std::fwrite(bytes, 1, size, stdout) != size) {
        std::fprintf(stderr, "cannot read the resource\n");
        return 1;
    }
    return 0;
}
