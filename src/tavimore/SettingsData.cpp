/*
 * Describes the settings record through one shared field table, which holds the key, the member
 * and the default of each field. The constructor takes its starting values from that table. The
 * two volumes go through a custom entry that tolerates a missing key on reading.
 */
#include "tavimore/SettingsData.h"

#include <string>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(SettingsData, "com.veltrane::SettingsData", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

using Table = orvik::record::FieldTable<SettingsData>;

// A number written always and read only when the file has it, so files
// written before the key existed keep the default.
Table& optionalNumber(Table& table, const std::string& key, double SettingsData::*member, double initial) {
    return table.custom(
        key, [member, key](const SettingsData& r, orvik::object::ObjectOutputStream& out) { out.writeNumber(r.*member, key); },
        [member, key](orvik::object::ObjectInputStream& in) -> Table::Assign {
            // The empty assignment leaves the member at the value the record already has.
            if (!in.hasKey(key)) return [](SettingsData&) {};
            // The number is read from the stream here and captured; the member changes only when
            // the returned assignment is run on a record.
            return [member, v = in.readNumber(key)](SettingsData& r) { r.*member = v; };
        },
        [member](const SettingsData& a, const SettingsData& b) { return a.*member == b.*member; },
        [member, initial](SettingsData& r) { r.*member = initial; });
}

}  // namespace

const Table& SettingsData::fields() {
    // Built on the first call and shared by every later one.
    static const Table table = [] {
        Table t;
        t.boolean("isFullScreen", &SettingsData::_isFullScreen, true)
            .boolean("isMusic", &SettingsData::_isMusic, true)
            .boolean("isSfx", &SettingsData::_isSfx, true)
            .boolean("socialMediaDialogDisplayed", &SettingsData::_socialMediaDialogDisplayed, false)
            .boolean("wasTutorial", &SettingsData::_wasTutorial, false);
        optionalNumber(t, "musicVolume", &SettingsData::_musicVolume, 0.5);
        optionalNumber(t, "sfxVolume", &SettingsData::_sfxVolume, 1);
        return t;
    }();
    return table;
}

// The members have no initialisers of their own, so a field left out of the table would start
// indeterminate.
SettingsData::SettingsData() { fields().setDefaults(*this); }

}  // namespace tavimore
