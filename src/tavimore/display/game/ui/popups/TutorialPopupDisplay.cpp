/*
 * Shows a tutorial page beside a species portrait with a continue button under it. The constructor
 * builds the page viewer but leaves it detached; showTutorial() attaches, places and loads it, and
 * hideTutorial() detaches it again. On a stage the page is a child of the stage, not of the popup,
 * so it has to be placed over the popup and removed explicitly.
 */
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Stage.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(TutorialPopupDisplay, "com.veltrane.display.game.ui.popups::TutorialPopupDisplay", PopupDisplay)

TutorialPopupDisplay::TutorialPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                           std::shared_ptr<const locale::LocaleService> texts,
                                           std::filesystem::path storageFolder)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);

    _portrait = PopupParts::image(store, "ui/species/avatars/" + model::Species::TerranFederation()->fullName);
    _portrait->setScale(PORTRAIT_SCALE);
    // The pivot is the texture's lower right corner, so PORTRAIT_X and PORTRAIT_Y give that corner
    // whatever the scale.
    _portrait->setPivotX(_portrait->texture()->width());
    _portrait->setPivotY(_portrait->texture()->height());
    _portrait->setPosition(PORTRAIT_X, PORTRAIT_Y);
    _portrait->setTouchable(false);
    addChild(_portrait);

    _continue = MenuPopupParts::sliceButton(store, MenuPopupParts::NORMAL_BUTTON_TEXTURE, BUTTON_WIDTH,
                                            PopupParts::LABEL_FONT, CAPTION_INSET,
                                            PopupParts::gameText(locale, UIConst::TUTORIAL_CONTINUE_TEXT));
    // Centred under the portrait.
    const runtime::geom::Rectangle p = _portrait->getBounds(this);
    // Uses the portrait's bounds, so it must follow its scaling and placing. For example, bounds
    // from x 20 with width 201 and a button 150 wide give 45.5, cut to 45.
    _continue->setPosition(std::trunc(p.x + p.width / 2 - BUTTON_WIDTH / 2), BUTTON_Y);
    addChild(_continue);

    _page = std::make_shared<components::NativeHTMLViewer>(std::move(storageFolder), store);
}

TutorialPopupDisplay::~TutorialPopupDisplay() = default;

void TutorialPopupDisplay::showTutorial(const std::string& tutorialPartID) {
    _shown = true;
    // Without a stage the page becomes the popup's own child for now.
    if (engine::displaylist::Stage* on = stage()) {
        on->addChild(_page);
    } else {
        // Joins the stage with the popup.
        addChild(_page);
    }
    // Called by hand because showing the page is not a resize, yet the page still needs its place.
    onResize();
    _page->loadLocal(PAGE_FOLDER + tutorialPartID);
}

// Works for either parent, the stage or the popup.
void TutorialPopupDisplay::hideTutorial() {
    _shown = false;
    // Leaving the stage takes the page away at once.
    _page->removeFromParent();
}

void TutorialPopupDisplay::onResize() {
    // The page grows with the popup on high windows; each page is written to
    // fit the panel, so it keeps the popup's own scale and wraps as at 1x.
    _page->placeOver(*this, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT, false);
}

void TutorialPopupDisplay::dispose() {
    // The page may belong to the stage, where disposing of the popup's own children would not
    // reach it.
    hideTutorial();
    PopupDisplay::dispose();
}

}  // namespace tavimore::display::game::ui::popups
