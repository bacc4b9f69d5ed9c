#pragma once

#include <functional>
#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/SettingsData.h"
#include "tavimore/StorageFolder.h"

namespace tavimore {

// The one settings record of the running application and its file,
// "settings.json" in the storage folder (an object stream file holding the
// record under "settings"). The start-up loads it before anything else and
// registers the manager on the scene as "SettingsManager"; a screen changes
// a field of settingsData() and calls save() at once, so nothing is saved
// later or in batches. Main thread only.
//
// A file that cannot be read (cut short, not a document, no record under
// "settings", a switch missing or of another kind) never stops the program:
// it is set aside as "settings.json.bad" with a trace line naming the fault,
// and the record keeps its values (the defaults, at start-up), so the next
// save writes a sound file again.
class SettingsManager : public runtime::Object {
    ORVIK_CLASS(SettingsManager)
public:
    static constexpr const char* NAME = "SettingsManager";
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* SETTINGS_KEY = "settings";

    explicit SettingsManager(StorageFolder storage);
    ~SettingsManager() override;

    const StorageFolder& storage() const noexcept { return _storage; }

    // Reads the file into a new record, which replaces the current one only
    // once it has been read whole. No file: nothing changes. True when a
    // record was read.
    bool load();
    // Writes the current record whole, replacing the file through a
    // temporary file. Input-output errors reach the caller; the record keeps
    // its values.
    void save() const;

    // Never null.
    const SettingsDataPtr& settingsData() const noexcept { return _settings; }

    // The switch between full screen and a window, supplied by a build that
    // offers it; none by default.
    void setToggleFullScreenFunction(std::function<void()> action) { _toggleFullScreen = std::move(action); }
    // Runs the installed action, if any.
    void toggleFullScreen();

private:
    StorageFolder _storage;
    SettingsDataPtr _settings;
    std::function<void()> _toggleFullScreen;
};

using SettingsManagerPtr = std::shared_ptr<SettingsManager>;

}  // namespace tavimore
