// A fresh, empty folder under the system's temporary folder, for tests that write files.
#pragma once

#include <string>

namespace varno_test {

// Makes "<temp>/<prefix>-XXXXXX" and gives its path. A folder that cannot be made throws
// std::system_error naming the pattern and the cause: every file a test writes afterwards
// would land somewhere unexpected, or nowhere, and fail far from here.
std::string MakeTempFolder(const char* prefix);

}  // namespace varno_test
