/*
 * Reads an OPENFILENAMEA once into a FileRequest and derives from it the paths that the choosers
 * and the port's dialog use.
 */
#include "FileRequest.h"

#include <cstring>
#include <filesystem>

namespace port::commdlg {
namespace {

bool HasExtension(const std::string& path) {
    // Only the base name is searched, so "/home/a.b/report" has no extension while ".profile"
    // counts as having one.
    return BaseName(path).find('.') != std::string::npos;
}

std::vector<std::string> SplitPatterns(const std::string& patterns) {
    std::vector<std::string> split;
    for (size_t start = 0; start < patterns.size();) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos)
            end = patterns.size();
        // Empty pieces are skipped: "*.bmp;;*.dib;" gives two patterns.
        if (end > start)
            split.push_back(patterns.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

}  // namespace

FileRequest DescribeRequest(const OPENFILENAMEA& ofn, bool save) {
    FileRequest request;
    request.save = save;
    request.title = ofn.lpstrTitle ? ofn.lpstrTitle : (save ? "Save As" : "Open");
    // strnlen stops at nMaxFile because the buffer's content need not end with a null inside it.
    request.initialName = std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    request.initialDir = ofn.lpstrInitialDir ? ofn.lpstrInitialDir : "";
    request.defaultExtension = ofn.lpstrDefExt ? ofn.lpstrDefExt : "";
    // A leading dot is dropped so that adding "." and the extension later does not double it:
    // ".txt" becomes "txt".
    if (!request.defaultExtension.empty() && request.defaultExtension.front() == '.')
        request.defaultExtension.erase(0, 1);
    request.filters = ParseFilterList(ofn.lpstrFilter);
    request.flags = ofn.Flags;
    return request;
}

std::vector<FileFilter> ParseFilterList(LPCSTR filter) {
    std::vector<FileFilter> filters;
    if (filter == nullptr)
        return filters;
    while (*filter != '\0') {
        FileFilter entry;
        entry.description = filter;
        filter += entry.description.size() + 1;
        const std::string patterns = filter;
        // An empty pattern string means the description's null was followed by the list's final
        // null. The pointer then stays put and the loop stops, so "Bitmaps\0\0" gives one filter
        // with no patterns.
        filter += patterns.size() + (patterns.empty() ? 0 : 1);
        entry.patterns = SplitPatterns(patterns);
        filters.push_back(entry);
        if (patterns.empty())
            break;  // a description without patterns ends the list
    }
    return filters;
}

std::string StartPath(const FileRequest& request) {
    if (request.initialDir.empty())
        return request.initialName;
    if (request.initialName.empty())
        return request.initialDir + "/";
    // operator/ replaces the folder when initialName is itself absolute.
    return (std::filesystem::path(request.initialDir) / request.initialName).string();
}

std::string WithDefaultExtension(const std::string& path, const FileRequest& request) {
    if (request.defaultExtension.empty() || HasExtension(path))
        return path;
    // "report" with extension "txt" becomes "report.txt", while "report.old" is left as it is.
    return path + "." + request.defaultExtension;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A path that ends in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace port::commdlg
