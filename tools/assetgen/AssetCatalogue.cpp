/*
 * Writes every generated asset into `m_folder`. `WriteAll` creates the folder, then writes
 * pictures, clips and the cursor and icon in that order. Each asset is encoded in memory, and
 * `WriteFile` truncates and writes it under the name the public helpers give, throwing
 * `runtime_error` on failure. Picture kind decides both the extension and the BMP size-field mode.
 * Clips are checked against their declared byte count before encoding, and a mismatch throws
 * `logic_error` with earlier files already on disk.
 */
#include "AssetCatalogue.h"

#include <fstream>
#include <stdexcept>

#include "BitmapFileWriter.h"
#include "Clips.h"
#include "CursorIconWriter.h"
#include "IconPicture.h"
#include "Pictures.h"
#include "WaveFileWriter.h"

std::string AssetCatalogue::PictureFileName(int id) {
    return "picture_" + std::to_string(id) + ".dib";
}

std::string AssetCatalogue::BitmapFileName(int id) {
    return "bitmap_" + std::to_string(id) + ".bmp";
}

std::string AssetCatalogue::ClipFileName(int id) {
    return "clip_" + std::to_string(id) + ".wav";
}

// `WriteFile` does not create folders, so the folder must exist first. `create_directories` also
// makes missing parents and accepts an existing folder.
void AssetCatalogue::WriteAll() const {
    std::filesystem::create_directories(m_folder);
    WritePictures();
    WriteClips();
    WriteCursorAndIcon();
}

void AssetCatalogue::WritePictures() const {
    for (const PictureAsset& picture : Pictures::All()) {
        const IndexedImage image = Pictures::Render(picture);
        // Dib pictures go to ".dib" names with the half-length size field; every other kind goes
        // to ".bmp" with the true length.
        if (picture.kind == PictureAsset::Kind::Dib) {
            WriteFile(PictureFileName(picture.id),
                      BitmapFileWriter::Encode(image, picture.pelsPerMeter,
                                               BitmapFileWriter::SizeField::HalfLength));
        } else {
            WriteFile(BitmapFileName(picture.id),
                      BitmapFileWriter::Encode(image, picture.pelsPerMeter,
                                               BitmapFileWriter::SizeField::TrueLength));
        }
    }
}

void AssetCatalogue::WriteClips() const {
    for (const ClipAsset& clip : Clips::All()) {
        const std::vector<uint8_t> samples = Clips::Samples(clip);
        // Throws before this clip's file is written; files from earlier clips and pictures remain.
        if (samples.size() != clip.dataBytes) {
            throw std::logic_error("clip " + std::to_string(clip.id) + " came out at the wrong length");
        }
        WriteFile(ClipFileName(clip.id), WaveFileWriter::Encode(samples, clip.sampleRate, clip.layout));
    }
}

void AssetCatalogue::WriteCursorAndIcon() const {
    const std::vector<uint8_t> cursor = CursorIconWriter::BlankCursorImage();
    WriteFile(kCursorImageFile, cursor);
    // The group records the image id and the image's byte length, so it is built after the image
    // is encoded.
    WriteFile(kCursorGroupFile,
              CursorIconWriter::CursorGroup(kCursorImageId, static_cast<uint32_t>(cursor.size())));
    WriteFile(kIconFile, CursorIconWriter::IconFile(IconPicture::Draw()));
}

void AssetCatalogue::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path path = m_folder / name;
    // `trunc` drops old contents; `binary` prevents newline translation on the platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers both failures: a failed open sets failbit, and `write` on a failed stream
    // writes nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
