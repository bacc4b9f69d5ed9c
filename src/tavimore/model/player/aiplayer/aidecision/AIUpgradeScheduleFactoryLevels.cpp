// The eleven level lists of the upgrade schedules. Each row is one level,
// most advanced first; the order of the names within a row is data (the
// ship workshop covers and fits parts in that order). Every call builds a
// new list of new levels.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/Value.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

namespace {

using Levels = AIUpgradeScheduleFactory::Levels;
using ship::ShipPartFactory;
using ship::ShipType;

// The parts the levels name, by the catalogue's names.
enum Part : uint8_t { electron, positron, missile, ion, plasma, hull, improvedHull, nuclear, fusion, gauss, drive };

// Maps the short table names to the catalogue's part names. Some are easy to mix up: missile is
// the plasma missile and plasma the plasma cannon, while fusion is the fusion source and drive the
// fusion drive.
const std::string& partName(Part part) {
    switch (part) {
        case electron: return ShipPartFactory::electronComputerShipPart();
        case positron: return ShipPartFactory::positronComputerShipPart();
        case missile: return ShipPartFactory::plasmaMissileShipPart();
        case ion: return ShipPartFactory::ionCannonShipPart();
        case plasma: return ShipPartFactory::plasmaCannonShipPart();
        case hull: return ShipPartFactory::hullShipPart();
        case improvedHull: return ShipPartFactory::improvedHullShipPart();
        case nuclear: return ShipPartFactory::nuclearSourceShipPart();
        case fusion: return ShipPartFactory::fusionSourceShipPart();
        case gauss: return ShipPartFactory::gaussShieldShipPart();
        case drive: return ShipPartFactory::fusionDriveShipPart();
    }
    // A Part added to the enum without a case above would end here and silently turn into a hull.
    return ShipPartFactory::hullShipPart();  // not reached: every part is listed
}

// Turns a table into level objects, keeping the order of the rows and of the names in each row.
// Duplicates stay, since each one asks for another copy: {hull, hull, hull} becomes a level with
// the hull name three times. An empty row would give a level with no parts.
std::shared_ptr<Levels> levels(const std::shared_ptr<ShipType>& shipType,
                               std::initializer_list<std::initializer_list<Part>> rows) {
    auto list = Levels::create();
    for (const auto& row : rows) {
        // Each row needs its own list. The level keeps the pointer it is given, so one list reused
        // across rows would show the same names in every level.
        auto names = orvik::collection::ArrayList::create();
        for (Part part : row) names->add(runtime::Value(partName(part)));
        list->add(std::make_shared<AIUpgradeLevel>(shipType, names));
    }
    return list;
}

}  // namespace

// Used for Terran and for every species without its own schedule. Rows 1 to 3 are missile ships, 4
// to 7 run on one fusion source, 8 to 11 on two nuclear sources, and 12 to 15 ask for hulls alone.
// In rows 8 to 11 the hull grade outranks the computer: improved hulls with an electron computer
// (9) stand above plain hulls with a positron one (10).
std::shared_ptr<Levels> AIUpgradeScheduleFactory::commonAIUpgradeLevelsForDreadnought() {
    return levels(ShipType::Dreadnought(), {
        {positron, missile, positron, missile, missile, missile},                  // 1
        {electron, missile, electron, missile, missile, missile},                  // 2
        {electron, missile, missile, missile, missile},                            // 3
        {fusion, plasma, plasma, improvedHull, hull, hull},                        // 4
        {fusion, plasma, plasma, hull, hull, hull},                                // 5
        {fusion, plasma, improvedHull, hull, hull},                                // 6
        {fusion, plasma, hull, hull, hull},                                        // 7
        {nuclear, nuclear, positron, plasma, plasma, improvedHull, improvedHull},  // 8
        {nuclear, nuclear, electron, plasma, plasma, improvedHull, improvedHull},  // 9
        {nuclear, nuclear, positron, plasma, plasma, hull, hull},                  // 10
        {nuclear, nuclear, electron, plasma, plasma, hull, hull},                  // 11
        {improvedHull, improvedHull, improvedHull},                                // 12
        {improvedHull, improvedHull, hull},                                        // 13
        {improvedHull, hull, hull},                                                // 14
        {hull, hull, hull},                                                        // 15
    });
}

// Rows 1 to 3 keep two missiles and step the computers down one at a time, from two positrons
// through one of each to two electrons. Rows 4 to 6 need a fusion source for two plasma cannons;
// from row 7 on no source is named. Row 11 names the plain hull before the improved one, so the
// plain one is fitted first if both are missing.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::commonAIUpgradeLevelsForCruiser() {
    return levels(ShipType::Cruiser(), {
        {missile, missile, positron, positron},            // 1
        {missile, missile, electron, positron},            // 2
        {missile, missile, electron, electron},            // 3
        {fusion, improvedHull, plasma, plasma, positron},  // 4
        {fusion, hull, plasma, plasma, positron},          // 5
        {fusion, hull, plasma, plasma},                    // 6
        {improvedHull, plasma},                            // 7
        {hull, plasma},                                    // 8
        {gauss, hull},                                     // 9
        {improvedHull, improvedHull},                      // 10
        {hull, improvedHull},                              // 11
        {hull, hull},                                      // 12
        {improvedHull},                                    // 13
    });
}

// Serves both the common and the Zadur schedule, so an edit here changes both. After the missile
// rows, row 3 has one plasma cannon behind three improved hulls, and rows 4 to 7 have two ion
// cannons with two hulls. Rows 6 and 7 are rows 4 and 5 without the positron computer.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::commonAIUpgradeLevelsForStarbase() {
    return levels(ShipType::Starbase(), {
        {missile, missile, missile, positron, positron},               // 1
        {missile, missile, missile, electron, electron},               // 2
        {plasma, improvedHull, improvedHull, improvedHull, positron},  // 3
        {ion, ion, improvedHull, improvedHull, positron},              // 4
        {ion, ion, hull, hull, positron},                              // 5
        {ion, ion, improvedHull, improvedHull},                        // 6
        {ion, ion, hull, hull},                                        // 7
    });
}

// No row names more than one computer: rows 1 and 2 pair it with five missiles, where the common
// list has two computers and four. Rows 5 and 6 are rows 3 and 4 without the fusion source, and
// rows 7 to 10 repeat the common hull rows 12 to 15.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::dazeroAIUpgradeLevelsForDreadnought() {
    return levels(ShipType::Dreadnought(), {
        {positron, missile, missile, missile, missile, missile},         // 1
        {electron, missile, missile, missile, missile, missile},         // 2
        {fusion, electron, plasma, plasma, improvedHull, improvedHull},  // 3
        {fusion, electron, plasma, plasma, hull, hull},                  // 4
        {electron, plasma, plasma, improvedHull, improvedHull},          // 5
        {electron, plasma, plasma, hull, hull},                          // 6
        {improvedHull, improvedHull, improvedHull},                      // 7
        {improvedHull, improvedHull, hull},                              // 8
        {improvedHull, hull, hull},                                      // 9
        {hull, hull, hull},                                              // 10
    });
}

// Only the missile rows 1 and 2 name a computer, and no row names a source. Rows 3 and 4 carry two
// plasma cannons and one hull, rows 5 and 6 turn that into one cannon and two hulls, and rows 7 to
// 10 equal the common rows 10 to 13.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::dazeroAIUpgradeLevelsForCruiser() {
    return levels(ShipType::Cruiser(), {
        {missile, missile, missile, positron},  // 1
        {missile, missile, missile, electron},  // 2
        {improvedHull, plasma, plasma},         // 3
        {hull, plasma, plasma},                 // 4
        {improvedHull, improvedHull, plasma},   // 5
        {hull, hull, plasma},                   // 6
        {improvedHull, improvedHull},           // 7
        {hull, improvedHull},                   // 8
        {hull, hull},                           // 9
        {improvedHull},                         // 10
    });
}

// Rows 1 and 2 name one computer where the common list names two, and they name it before the
// missiles, so it is fitted first. Row 3 has one improved hull fewer than its common counterpart,
// rows 4 to 6 one ion cannon fewer.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::dazeroAIUpgradeLevelsForStarbase() {
    return levels(ShipType::Starbase(), {
        {positron, missile, missile, missile},           // 1
        {electron, missile, missile, missile},           // 2
        {plasma, improvedHull, improvedHull, positron},  // 3
        {ion, improvedHull, improvedHull, positron},     // 4
        {ion, hull, hull, positron},                     // 5
        {ion, improvedHull, improvedHull},               // 6
    });
}

// The missile rows ask for seven parts, two computers and five missiles, one missile more than the
// common list. No row names a source. Row 5 is the last resort and wants two improved hulls; no
// row with plain hulls alone follows it.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::zadurAIUpgradeLevelsForDreadnought() {
    return levels(ShipType::Dreadnought(), {
        {positron, missile, positron, missile, missile, missile, missile},  // 1
        {electron, missile, electron, missile, missile, missile, missile},  // 2
        {electron, plasma, plasma, improvedHull, improvedHull},             // 3
        {electron, plasma, plasma, hull, hull},                             // 4
        {improvedHull, improvedHull},                                       // 5
    });
}

// Rows 1 and 2 ask for five parts, three missiles and two computers of one kind. Row 4 is row 3
// without the improved hull. No row names a source or a plain hull, and rows 5, 7 and 8 each want
// a single part.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::zadurAIUpgradeLevelsForCruiser() {
    return levels(ShipType::Cruiser(), {
        {missile, missile, missile, positron, positron},  // 1
        {missile, missile, missile, electron, electron},  // 2
        {improvedHull, plasma, positron},                 // 3
        {plasma, positron},                               // 4
        {plasma},                                         // 5
        {improvedHull, plasma},                           // 6
        {positron},                                       // 7
        {improvedHull},                                   // 8
    });
}

// Rows 1 to 3 are the common rows with a drive added, and rows 12 to 15 equal the common hull
// rows. The drive closes each of rows 1 to 11, so it is fitted after the other missing parts. Here
// the computer outranks the hull grade, the reverse of the common list: in rows 8 to 11 plain
// hulls with a positron computer (9) stand above improved hulls with an electron one (10).
std::shared_ptr<Levels> AIUpgradeScheduleFactory::vedevizAIUpgradeLevelsForDreadnought() {
    return levels(ShipType::Dreadnought(), {
        {positron, missile, positron, missile, missile, missile, drive},                  // 1
        {electron, missile, electron, missile, missile, missile, drive},                  // 2
        {electron, missile, missile, missile, missile, drive},                            // 3
        {fusion, plasma, plasma, positron, gauss, improvedHull, improvedHull, drive},     // 4
        {fusion, plasma, plasma, positron, gauss, hull, hull, drive},                     // 5
        {fusion, plasma, plasma, electron, gauss, improvedHull, improvedHull, drive},     // 6
        {fusion, plasma, plasma, electron, gauss, hull, hull, drive},                     // 7
        {nuclear, nuclear, positron, plasma, plasma, improvedHull, improvedHull, drive},  // 8
        {nuclear, nuclear, positron, plasma, plasma, hull, hull, drive},                  // 9
        {nuclear, nuclear, electron, plasma, plasma, improvedHull, improvedHull, drive},  // 10
        {nuclear, nuclear, electron, plasma, plasma, hull, hull, drive},                  // 11
        {improvedHull, improvedHull, improvedHull},                                       // 12
        {improvedHull, improvedHull, hull},                                               // 13
        {improvedHull, hull, hull},                                                       // 14
        {hull, hull, hull},                                                               // 15
    });
}

// Rows 4 to 7 each pair one plasma cannon with a gauss shield. The fusion source and the drive
// come together in rows 4 and 5, and both are gone in rows 6 and 7. No hull-only rows follow, so
// the simplest level still asks for four parts.
std::shared_ptr<Levels> AIUpgradeScheduleFactory::vedevizAIUpgradeLevelsForCruiser() {
    return levels(ShipType::Cruiser(), {
        {missile, missile, positron, positron},                  // 1
        {missile, missile, electron, electron},                  // 2
        {missile, missile, electron, electron, drive},           // 3
        {fusion, improvedHull, plasma, gauss, positron, drive},  // 4
        {fusion, hull, plasma, gauss, positron, drive},          // 5
        {improvedHull, plasma, gauss, electron},                 // 6
        {hull, plasma, gauss, electron},                         // 7
    });
}

// Rows 1 to 3 equal the common starbase rows. Below them no ion cannon appears: rows 3 to 6 keep
// one plasma cannon and three hulls and vary only the hull grade and the computer, with the
// positron computer on plain hulls (4) ahead of the electron one on improved hulls (5).
std::shared_ptr<Levels> AIUpgradeScheduleFactory::vedevizAIUpgradeLevelsForStarbase() {
    return levels(ShipType::Starbase(), {
        {missile, missile, missile, positron, positron},               // 1
        {missile, missile, missile, electron, electron},               // 2
        {plasma, improvedHull, improvedHull, improvedHull, positron},  // 3
        {plasma, hull, hull, hull, positron},                          // 4
        {plasma, improvedHull, improvedHull, improvedHull, electron},  // 5
        {plasma, hull, hull, hull, electron},                          // 6
    });
}

}  // namespace tavimore::model::player::aiplayer::aidecision
