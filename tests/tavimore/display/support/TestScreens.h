#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/navigation/screens/BaseScreenNode.h"
#include "tavimore/display/navigation/screens/BaseScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"

namespace displaytest {

namespace screens = tavimore::display::navigation::screens;
namespace menus = tavimore::display::navigation::screens::menu;

// A menu sprite that notes each layout and shows a plate of its internal size.
class CountingMenuSprite : public menus::BaseMenuScreenSprite {
    ORVIK_CLASS(CountingMenuSprite)
public:
    using BaseMenuScreenSprite::BaseMenuScreenSprite;
    std::vector<std::pair<double, double>> layouts;

protected:
    void layoutChildren(double w, double h) override { layouts.emplace_back(w, h); }
};

// A menu screen (not a buttons menu) with a counting sprite.
class TestMenuScreen : public menus::BaseMenuScreenNode {
    ORVIK_CLASS(TestMenuScreen)
public:
    TestMenuScreen(double maxScale, std::shared_ptr<engine::audio::SoundManager> audio, std::string name = "TestMenu")
        : BaseMenuScreenNode(maxScale, 1, std::move(audio), std::move(name)) {}
    int activations = 0;
    int deactivations = 0;

protected:
    std::shared_ptr<screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<CountingMenuSprite>(maxScale(), assetManager(), localeService());
    }
    void onActivated() override { ++activations; }
    void onDeactivated() override { ++deactivations; }
};

// A buttons menu with three buttons, each counting its presses.
class TestButtonsMenu : public menus::ButtonsMenuScreenNode {
    ORVIK_CLASS(TestButtonsMenu)
public:
    TestButtonsMenu(double maxScale, std::shared_ptr<engine::audio::SoundManager> audio)
        : ButtonsMenuScreenNode(maxScale, 1, std::move(audio)) {}
    int presses = 0;

protected:
    std::shared_ptr<screens::BaseScreenSprite> createSprite() override;
};

// A screen that stands for the game screen.
class TestGameScreen : public screens::BaseScreenNode {
    ORVIK_CLASS(TestGameScreen)
public:
    TestGameScreen() : BaseScreenNode("GameScreen") {}
    bool isGameScreen() const override { return true; }

protected:
    std::shared_ptr<screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<screens::BaseScreenSprite>(assetManager(), localeService());
    }
};

// A screen that has no sprite of its own.
class SpritelessScreen : public screens::BaseScreenNode {
    ORVIK_CLASS(SpritelessScreen)
public:
    SpritelessScreen() : BaseScreenNode() {}
};

}  // namespace displaytest
