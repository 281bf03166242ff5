// Writes every file the resource script includes into one folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class AssetCatalogue {
public:
    explicit AssetCatalogue(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void WriteAll() const;

    // The file names the resource script refers to.
    static std::string PictureFileName(int id);
    static std::string BitmapFileName(int id);
    static std::string ClipFileName(int id);
    static constexpr const char* kCursorImageFile = "cursor_image.bin";
    static constexpr const char* kCursorGroupFile = "cursor_group.bin";
    static constexpr const char* kIconFile = "varno.ico";
    static constexpr uint16_t kCursorImageId = 2;

private:
    void WritePictures() const;
    void WriteClips() const;
    void WriteCursorAndIcon() const;
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const;

    std::filesystem::path m_folder;
};
