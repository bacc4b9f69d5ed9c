/*
 * Moves one settings record between memory and its file. Loading fills a separate record and swaps
 * it in only on success; an unreadable file is set aside and reported through the trace and a
 * false result. Saving writes whatever the current record holds.
 */
#include "tavimore/SettingsManager.h"

#include <string>
#include <utility>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(SettingsManager, "com.veltrane::SettingsManager", runtime::Object)

SettingsManager::SettingsManager(StorageFolder storage)
    : _storage(std::move(storage)), _settings(std::make_shared<SettingsData>()) {}

SettingsManager::~SettingsManager() = default;

bool SettingsManager::load() {
    if (!_storage.contains(FILE_NAME)) return false;
    SettingsDataPtr read;
    std::string fault;
    try {
        auto input = orvik::object::ObjectInputStream::readFromFile(_storage.file(FILE_NAME));
        read = input->readObject(SETTINGS_KEY).as<SettingsData>();
        // A null record raises no exception, so it gets a fault text of its own for the trace.
        if (!read) fault = std::string("no settings record under \"") + SETTINGS_KEY + "\"";
    } catch (const runtime::error::Error& error) {
        fault = error.toString();
    }
    if (!read) {
        std::string kept;
        // Moving the file can fail as well, and that runtime error must not escape load() either.
        try {
            kept = _storage.setAside(FILE_NAME);
        } catch (const runtime::error::Error& error) {
            kept = error.toString();
        }
        runtime::Trace::line("settings: " + _storage.file(FILE_NAME).string() + " cannot be read (" + fault +
                             "); the settings stay as they were" + (kept.empty() ? "" : ", the file is kept as " + kept));
        return false;
    }
    // Code that copied the old pointer keeps the old record, so fetch settingsData() again after a
    // load.
    _settings = std::move(read);
    return true;
}

void SettingsManager::save() const {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(_settings), SETTINGS_KEY);
    // The folder may not exist before the first save.
    _storage.create();
    output.saveToFile(_storage.file(FILE_NAME));
}

void SettingsManager::toggleFullScreen() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (_toggleFullScreen) _toggleFullScreen();
}

}  // namespace tavimore
