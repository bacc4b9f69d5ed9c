/*
 * Keeps a screen's sprite as large as the stage it is on. Being added to a stage registers one
 * resize listener there, a resize to a different size goes to updateLayout, and leaving the stage
 * or destruction takes the listener away. The stage pointer and the listener id are set and
 * cleared together.
 */
#include "tavimore/display/navigation/screens/BaseScreenSprite.h"

#include "engine/displaylist/Stage.h"
#include "engine/notice/Notice.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens {

ORVIK_DEFINE_CLASS(BaseScreenSprite, "com.veltrane.display.navigation.screens::BaseScreenSprite",
                   components::FixedSizeSprite)

BaseScreenSprite::BaseScreenSprite(std::shared_ptr<engine::assets::AssetStore> assetManager,
                                   std::shared_ptr<locale::LocaleService> localeService)
    : FixedSizeSprite(1024, 768, false),
      _assetManager(std::move(assetManager)),
      _localeService(std::move(localeService)) {
    addNoticeListener(engine::notice::Notice::ADDED_TO_STAGE, [this](engine::notice::Notice&) { onAddedToStage(); });
    addNoticeListener(engine::notice::Notice::REMOVED_FROM_STAGE,
                      [this](engine::notice::Notice&) { onRemovedFromStage(); });
}

BaseScreenSprite::~BaseScreenSprite() {
    // The stage's listener holds a bare this, so it must be gone before the sprite is.
    onRemovedFromStage();
}

void BaseScreenSprite::updateLayout(double w, double h) {
    setW(w);
    setH(h);
}

void BaseScreenSprite::onAddedToStage() {
    engine::displaylist::Stage* stage = this->stage();
    // Already listening to this stage: a second listener would overwrite the first one's id, which
    // could then not be removed.
    if (!stage || _stage.lock().get() == stage) {
        return;
    }
    onRemovedFromStage();
    _stage = stage->selfAs<engine::displaylist::Stage>();
    _resizeListener =
        stage->addNoticeListener(engine::notice::Notice::RESIZE, [this](engine::notice::Notice&) { onStageResize(); });
}

void BaseScreenSprite::onRemovedFromStage() {
    if (std::shared_ptr<engine::displaylist::Stage> stage = _stage.lock()) {
        stage->removeNoticeListener(_resizeListener);
    }
    _stage.reset();
    _resizeListener = 0;
}

void BaseScreenSprite::onStageResize() {
    std::shared_ptr<engine::displaylist::Stage> stage = _stage.lock();
    // From 1024 × 768, a stage of 1280 × 768 differs in width alone and still gives
    // updateLayout(1280, 768); an equal size is skipped.
    if (stage && (stage->stageWidth() != w() || stage->stageHeight() != h())) {
        updateLayout(stage->stageWidth(), stage->stageHeight());
    }
}

}  // namespace tavimore::display::navigation::screens
