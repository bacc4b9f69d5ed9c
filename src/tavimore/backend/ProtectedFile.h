#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tavimore/StorageFolder.h"

namespace tavimore::backend {

// A file of the storage folder kept encrypted at rest (AES-256-GCM), for
// the sign-in records, whose tokens are credentials. The key lives apart
// from the storage folder, in a 0600 file of a 0700 folder of its own (our
// stand-in for a platform's credential store), made at the first write. A
// file found in plain form is still read; the next write protects it.
class ProtectedFile {
public:
    ProtectedFile(StorageFolder storage, std::filesystem::path keyFolder);

    // The default key folder: $XDG_CONFIG_HOME/tavimore/keys, else
    // ~/.config/tavimore/keys.
    static std::filesystem::path defaultKeyFolder();

    // The plain text, or none for no file; the runtime error "could not
    // load, file corrupted" for a sealed file that does not open.
    std::optional<std::string> read(const std::string& name) const;
    // Written whole through a temporary file.
    void write(const std::string& name, const std::string& text) const;

    static constexpr const char* MAGIC = "TAVIMORE-SEALED-1\n";

private:
    std::string key(bool make) const;

    StorageFolder _storage;
    std::filesystem::path _keyFolder;
};

}  // namespace tavimore::backend
