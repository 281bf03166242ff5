// Links the compiled resource script into the program and hands it to the port's kernel,
// which serves FindResourceA and friends from it.
#include "kernel/ModuleResources.h"

__asm__(
    ".pushsection .rodata\n"
    ".balign 16\n"
    ".global varno_res_begin\n"
    "varno_res_begin:\n"
    ".incbin \"" VARNO_RES_PATH
    "\"\n"
    ".global varno_res_end\n"
    "varno_res_end:\n"
    ".popsection\n");

extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace {
const bool g_registered =
    port::RegisterModuleResources(varno_res_begin, static_cast<size_t>(varno_res_end - varno_res_begin));
}
