#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavimore {

// The folder where the application keeps its files (settings, saved games,
// crash logs). On Linux it is "$XDG_DATA_HOME/tavimore", or
// "~/.local/share/tavimore" when that variable is unset, empty or not an
// absolute path. Nothing is made until a file is written. Tests give the
// game roots and the settings a folder of their own.
class StorageFolder {
public:
    explicit StorageFolder(std::filesystem::path path);

    // The application's folder, read from the environment at each call.
    static StorageFolder application();

    const std::filesystem::path& path() const noexcept { return _path; }
    // The path of a file of the folder.
    std::filesystem::path file(std::string_view name) const;
    // Whether a regular file of that name exists in the folder.
    bool contains(std::string_view name) const;
    // Makes the folder (and the folders above it) when it is missing; an
    // input-output error naming it when it cannot be made.
    void create() const;
    // Deletes a file of the folder when it exists; an input-output error
    // naming it when it exists and cannot be deleted.
    void remove(std::string_view name) const;
    // Moves a file of the folder over another name of the folder, replacing
    // it; false when there was no file to move.
    bool rename(std::string_view from, std::string_view to) const;
    // The whole content of a regular file of the folder; the input-output
    // errors "Error #3003: File or directory does not exist." for none and
    // "Error #2038: File I/O Error." for one that is no regular file or
    // cannot be read.
    std::string read(std::string_view name) const;
    // Replaces a file of the folder whole with the bytes, through a
    // temporary file renamed over it (the folder is made when missing);
    // input-output errors as ObjectOutputStream::saveToFile's.
    void write(std::string_view name, std::string_view bytes) const;
    // Keeps a damaged file out of the way as "<name>.bad", replacing an
    // older one; the name of the kept file, or empty when there was no file.
    std::string setAside(std::string_view name) const;

private:
    std::filesystem::path _path;
};

}  // namespace tavimore
