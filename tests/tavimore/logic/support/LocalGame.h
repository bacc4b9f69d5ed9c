#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Trace.h"
#include "support/ScratchFolder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/support/RandomSeat.h"

namespace logic_test_support {

// Asked before every answer of a seat of a local test game: true makes the
// seat pause the arbiter instead of answering (the request stays pending).
using Halt = std::function<bool(const quandrel::arbiter::request::Request& asked)>;

// A random seat (seeded from its colour) that halts the game when told.
class HaltingSeat : public RandomSeat {
    ORVIK_CLASS(HaltingSeat)
public:
    HaltingSeat(const std::shared_ptr<tavimore::model::player::PlayerModel>& player, std::shared_ptr<Halt> halt);
    ~HaltingSeat() override;

    runtime::Value processRequest() override;

private:
    std::shared_ptr<Halt> _halt;
};

// The local root with random seats for people and computer players alike,
// kept in `seats`; `halt` (shared by its seats) stops the game.
class RandomSeatRoot : public tavimore::UIGameRootNode {
    ORVIK_CLASS(RandomSeatRoot)
public:
    explicit RandomSeatRoot(tavimore::StorageFolder storage, const GameOptions& options = {},
                            tavimore::model::CataloguePtr catalogue = nullptr, double uiScale = 1);
    ~RandomSeatRoot() override;

    std::shared_ptr<Halt> halt = std::make_shared<Halt>();
    std::vector<std::shared_ptr<HaltingSeat>> seats;

protected:
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override;
    SeatPtr setupAIPlayer(const PlayerModelPtr& playerModel) override;
    std::shared_ptr<tavimore::UIGameRootNode> createFreshRoot() const override;
};

// The same for the tutorial.
class RandomSeatTutorialRoot : public tavimore::TutorialUIGameRootNode {
    ORVIK_CLASS(RandomSeatTutorialRoot)
public:
    explicit RandomSeatTutorialRoot(tavimore::StorageFolder storage);
    ~RandomSeatTutorialRoot() override;

    std::shared_ptr<Halt> halt = std::make_shared<Halt>();
    std::vector<std::shared_ptr<HaltingSeat>> seats;

protected:
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override;
    SeatPtr setupAIPlayer(const PlayerModelPtr& playerModel) override;
    std::shared_ptr<tavimore::UIGameRootNode> createFreshRoot() const override;
};

// A started scene with the object "LocaleService" (the species names
// loaded), a storage folder of its own that goes with it, and quiet traces.
class LocalGameScene {
public:
    LocalGameScene();
    ~LocalGameScene();
    LocalGameScene(const LocalGameScene&) = delete;
    LocalGameScene& operator=(const LocalGameScene&) = delete;

    tavimore::StorageFolder storage() const { return tavimore::StorageFolder(folder); }
    // Adds the root to the scene (its set-up and start-up replay).
    void add(const std::shared_ptr<tavimore::UIGameRootNode>& root);
    // Resumes the live arbiter once and steps the scene until it pauses or
    // stops (a halting seat, the end of the game).
    void play(tavimore::UIGameRootNode& root);
    // The bytes of a file of the folder ("" when there is none).
    std::string fileBytes(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;

private:
    // Before the folder, which lies inside it.
    tavimore::test::ScratchFolder _scratch{"tavimore-local"};

public:
    // Not made until a root writes to it.
    std::filesystem::path folder;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<tavimore::locale::LocaleService> locale;

private:
    runtime::Trace::Sink _previousSink;
};

// The model's stream text, to compare two games.
std::string modelText(const tavimore::UIGameRootNode& root);
// Rows of a game of `count` seats, First onwards, people and computer
// players in turn.
std::vector<tavimore::PlayerRow> mixedRows(size_t count);

}  // namespace logic_test_support
