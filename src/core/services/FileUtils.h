#pragma once
// Whole files by path: text files, listings, and binary files read as streams or written through a
// little-endian writer. Writes replace a file only once the new one is complete.

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/BinaryWriter.h"

/// A binary writer on a file: the bytes are kept until close(), which replaces the file in one step
/// (a failed write leaves the old file).
class BinaryFileWriter : public zefCommon::BinaryWriter {
public:
    explicit BinaryFileWriter(std::string path) : mPath(std::move(path)) {}
    ~BinaryFileWriter();
    BinaryFileWriter(const BinaryFileWriter&) = delete;
    BinaryFileWriter& operator=(const BinaryFileWriter&) = delete;

    /// Writes the file; false (logged) when it could not be written.
    bool close();
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
    bool mClosed = false;
};

class FileUtils {
public:
    /// Writes `str_data` and a line end to `file_path` + "//" + `file_name`, making the folder if needed.
    static void WriteFileByStr(const std::string& file_path, const std::string& file_name,
                               const std::string& str_data);
    /// The names of the folder's own files in the order the file system lists them; none for a missing
    /// folder or one without files.
    static std::optional<std::vector<std::string>> GetFileListByPath(const std::string& path);
    /// The whole file as text; empty (logged) when it cannot be read.
    static std::string GetTxtFileContent(const std::string& path);
    /// A writer whose close() creates or replaces the file.
    static std::unique_ptr<BinaryFileWriter> CreateFileWithBinary(const std::string& path);
    /// A binary read stream on the file, or none when there is no such file.
    static std::unique_ptr<std::istream> getFileStream(const std::string& path);
    /// The whole file's bytes, or none when there is no such file.
    static std::optional<std::string> getFileBinaryData(const std::string& path);
};
