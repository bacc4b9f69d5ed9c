#pragma once

#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore {

// The person's settings, stored as the object under "settings" in the
// storage folder's "settings.json". The five switches are required when
// read; the two volumes (0 … 1) are newer and keep their defaults when a
// file lacks them. Equal to another record of the class when all seven
// fields are (volumes compared exactly).
class SettingsData : public orvik::record::Record<SettingsData,
                                                  runtime::Object,
                                                  orvik::object::Serializable,
                                                  orvik::object::Equalable> {
    ORVIK_CLASS(SettingsData)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<SettingsData>& fields();

    SettingsData();

    // Full screen rather than a window (only desktop builds offer the switch).
    bool isFullScreen() const noexcept { return _isFullScreen; }
    void setIsFullScreen(bool value) noexcept { _isFullScreen = value; }
    bool isMusic() const noexcept { return _isMusic; }
    void setIsMusic(bool value) noexcept { _isMusic = value; }
    bool isSfx() const noexcept { return _isSfx; }
    void setIsSfx(bool value) noexcept { _isSfx = value; }
    double musicVolume() const noexcept { return _musicVolume; }
    void setMusicVolume(double value) noexcept { _musicVolume = value; }
    double sfxVolume() const noexcept { return _sfxVolume; }
    void setSfxVolume(double value) noexcept { _sfxVolume = value; }
    // Kept for the files that hold it; nothing reads it.
    bool socialMediaDialogDisplayed() const noexcept { return _socialMediaDialogDisplayed; }
    void setSocialMediaDialogDisplayed(bool value) noexcept { _socialMediaDialogDisplayed = value; }
    // The tutorial has been started at least once.
    bool wasTutorial() const noexcept { return _wasTutorial; }
    void setWasTutorial(bool value) noexcept { _wasTutorial = value; }

private:
    bool _isFullScreen;
    bool _isMusic;
    bool _isSfx;
    bool _socialMediaDialogDisplayed;
    bool _wasTutorial;
    double _musicVolume;
    double _sfxVolume;
};

using SettingsDataPtr = std::shared_ptr<SettingsData>;

}  // namespace tavimore
