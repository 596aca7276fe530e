/*
 * Reads, lists and writes whole files by path. Both write paths pass the complete content to
 * writeAtomic in one call, so a failure part way leaves the old file in place. Failed writes and
 * failed text reads are logged; the listing, stream and binary reads report a problem through an
 * empty optional or a null pointer instead.
 */
#include "core/services/FileUtils.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ReadCount.h"

namespace fs = std::filesystem;

BinaryFileWriter::~BinaryFileWriter() {
    // A writer that goes out of scope unclosed still writes its file here, but the result is lost,
    // so call close() to learn of a failure.
    if (!mClosed) close();
}

bool BinaryFileWriter::close() {
    // Set before the write, so the destructor does not try again after a failed close().
    mClosed = true;
    std::string why;
    if (engine::files::writeAtomic(mPath, bytes(), &why)) return true;
    engine::log::error("cannot write {}: {}", mPath, why);
    return false;
}

void FileUtils::WriteFileByStr(const std::string& file_path, const std::string& file_name,
                               const std::string& str_data) {
    std::error_code ec;
    fs::create_directories(file_path, ec);
    const fs::path file = file_path + "//" + file_name;
    // Sampled before the write, because afterwards the file exists either way.
    const bool existed = fs::exists(file, ec);
    std::string why;
    if (!engine::files::writeAtomic(file, str_data + "\n", &why)) {
        engine::log::error("cannot write {}: {}", file.string(), why);
        return;
    }
    if (!existed) engine::log::info("文件创建成功！");
}

std::optional<std::vector<std::string>> FileUtils::GetFileListByPath(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return std::nullopt;
    std::vector<std::string> names;
    // increment(ec) reports an error instead of throwing; the loop then ends and keeps the names
    // found so far.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    if (names.empty()) return std::nullopt;
    return names;
}

std::string FileUtils::GetTxtFileContent(const std::string& path) {
    auto text = engine::files::readAll(path);
    if (!text) {
        engine::log::error("cannot read {}", path);
        return {};
    }
    return *text;
}

std::unique_ptr<BinaryFileWriter> FileUtils::CreateFileWithBinary(const std::string& path) {
    return std::make_unique<BinaryFileWriter>(path);
}

std::unique_ptr<std::istream> FileUtils::getFileStream(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    engine::files::countRead(path);
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) return nullptr;
    return in;
}

std::optional<std::string> FileUtils::getFileBinaryData(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    return engine::files::readAll(path);
}
