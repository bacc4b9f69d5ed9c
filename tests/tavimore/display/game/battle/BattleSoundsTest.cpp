/*
 * Steps battle displays through time by hand and counts the play lines that their sounds leave in
 * a recording device's log. The fixture's sounds and sound manager share that one device, so a
 * test hands a display a sound and the manager, advances it in small steps and compares counts
 * before and after. The last two tests leave sound aside and check an explosion's life cycle and
 * the mirrored layout of a planet group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "orvik/random/Random.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::battle::groups::BattlePlanetDisplay;
using tavimore::display::game::battle::ships::BattleShipDisplay;
using tavimore::display::game::battle::ships::ExplosionDisplay;

namespace {

// Sounds on a recording device: each play is a "play <sound> …" line.
class BattleSounds : public ::testing::Test {
protected:
    // Counts log lines that begin with this sound's device number. The space closing the prefix
    // keeps sound 1 from also matching "play 12 ", and rfind from position 0 matches at the line's
    // start alone.
    int plays(const engine::audio::SoundPtr& sound) const {
        int n = 0;
        const std::string prefix = "play " + std::to_string(sound->deviceSound()) + " ";
        for (const std::string& line : device->log()) {
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Declared ahead of the manager and the sounds because members initialise in declaration order
    // and their initialisers take this pointer.
    std::shared_ptr<engine::audio::RecordingAudioDevice> device = std::make_shared<engine::audio::RecordingAudioDevice>();
    engine::audio::SoundManager audio{device};
    engine::audio::SoundPtr cannon = std::make_shared<engine::audio::Sound>(device, "ion_cannon.wav", engine::audio::SoundKind::Effect);
    engine::audio::SoundPtr rocket = std::make_shared<engine::audio::Sound>(device, "rocket.wav", engine::audio::SoundKind::Effect);
    engine::audio::SoundPtr hit = std::make_shared<engine::audio::Sound>(device, "ship_hit.wav", engine::audio::SoundKind::Effect);
    engine::audio::SoundPtr blast = std::make_shared<engine::audio::Sound>(device, "neutron_bombs.wav", engine::audio::SoundKind::Effect);
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    std::shared_ptr<engine::displaylist::Sprite> layer = std::make_shared<engine::displaylist::Sprite>();
};

TEST_F(BattleSounds, EachShotPlaysItsOwnSoundAsItLeavesAndEachHitAsItLands) {
    auto ship = std::make_shared<BattleShipDisplay>("zadur2", *assets, std::make_shared<orvik::random::Random>(4));
    layer->addChild(ship);
    // Runs parallel to the weapon list below, entry for entry, so two cannon shots around one
    // rocket must give two cannon plays and one rocket play.
    const BattleShipDisplay::SoundList sounds{cannon, rocket, cannon};
    ship->fireSalvo({"ion-cannon", "plasma-missiles", "ion-cannon"}, 400, &sounds, &audio);
    ship->receiveSalvo({"ion-cannon", "ion-cannon"}, 400, hit, &audio);
    // The call itself is silent: a shot sounds when it leaves, during the steps that follow.
    EXPECT_EQ(plays(cannon), 0);
    for (int i = 0; i < 300; ++i) {
        ship->advanceTime(0.01);
    }
    EXPECT_EQ(plays(cannon), 2);
    EXPECT_EQ(plays(rocket), 1);
    EXPECT_EQ(plays(hit), 2);
    // Without a player nothing sounds, and the salvo runs all the same.
    device->clearLog();
    // The log was just emptied, so a line found afterwards could come from this salvo alone.
    ship->receiveSalvo({"ion-cannon"}, 400, hit, nullptr);
    for (int i = 0; i < 200; ++i) {
        ship->advanceTime(0.01);
    }
    EXPECT_TRUE(device->log().empty());
}

TEST_F(BattleSounds, EveryBlastOfADestructionSoundsAsItStarts) {
    auto ship = std::make_shared<BattleShipDisplay>("rerudo2", *assets, std::make_shared<orvik::random::Random>(6));
    layer->addChild(ship);
    ship->destruct(200, false, blast, &audio);
    EXPECT_EQ(plays(blast), 1);
    // Starts at one because the first blast has already sounded inside destruct, before time
    // moves.
    int blasts = 1;
    size_t before = ship->explosions().size();
    for (int i = 0; i < 120; ++i) {
        ship->advanceTime(0.01);
        // A longer list means a blast began in this step. The size is taken again after every
        // step, so explosions that leave the list don't hide later ones.
        if (ship->explosions().size() > before) {
            ++blasts;
        }
        before = ship->explosions().size();
    }
    // Keeps the equality below from passing on the opening blast alone.
    EXPECT_GE(blasts, 3);
    EXPECT_EQ(plays(blast), blasts);
}

TEST_F(BattleSounds, TheNeutronBombsSoundWhenTheGlareRises) {
    auto planet = std::make_shared<BattlePlanetDisplay>(300, 200, "left", *assets, displaytest::battleTexts(),
                                                        std::make_shared<orvik::random::Random>(2));
    planet->setupPlanet(tavimore::model::ResourceType::Money().get(), 1, 1);
    // The leading 0.3 acts as a delay in seconds: silent at 0.25, sounded by 0.35. Time runs
    // through the planet's juggler here.
    planet->receiveNuke(0.3, 0, 1, blast, &audio);
    planet->juggler()->advanceTime(0.25);
    EXPECT_EQ(plays(blast), 0);
    planet->juggler()->advanceTime(0.1);
    EXPECT_EQ(plays(blast), 1);
}

TEST_F(BattleSounds, AnExplosionStartsAtOnceAndLeavesItsRemovalToItsOwner) {
    int started = 0;
    int completed = 0;
    auto burst = std::make_shared<ExplosionDisplay>(ExplosionDisplay::burstId("plasma-cannon"), *assets,
                                                    [&started] { ++started; });
    // The start callback has run inside the constructor, before any time has passed.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(burst->explosionID(), "plasma-cannon-explosion");
    EXPECT_FALSE(burst->meshesEnabled());
    burst->setOnComplete([&completed] { ++completed; });
    layer->addChild(burst);
    // Stops at the first completion; the cap of 300 steps, 3 seconds, turns an explosion that
    // never ends into a failure instead of a hang.
    for (int i = 0; i < 300 && completed == 0; ++i) {
        burst->advanceTime(0.01);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(burst->finished());
    // Completion leaves the burst on its parent, so whoever added it has to take it off.
    EXPECT_EQ(burst->parent(), layer.get());
}

TEST_F(BattleSounds, ARightAlignedPlanetGroupMirrorsItsArt) {
    auto planet = std::make_shared<BattlePlanetDisplay>(400, 200, "right", *assets, displaytest::battleTexts(),
                                                        std::make_shared<orvik::random::Random>(2));
    planet->setupOrbital(1, 1);
    planet->validateLayout();
    // Measured in the planet's own coordinates, where the art must end at the right and bottom
    // edges of the 400 by 200 area.
    const auto art = planet->planetImage()->getBounds(planet.get());
    EXPECT_NEAR(art.x + art.width, 400, 1e-9);
    EXPECT_NEAR(art.y + art.height, 200, 1e-9);
    // The damage point is counted back from the right edge, 114 units of art scaled to its drawn
    // size.
    EXPECT_NEAR(planet->damagePointAt(0).x, 400 - 114 * planet->artScale(), 1e-9);
    EXPECT_EQ(planet->pivotX(), 400);
}

}  // namespace
