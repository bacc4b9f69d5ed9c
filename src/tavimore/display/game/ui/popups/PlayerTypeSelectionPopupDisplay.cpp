/*
 * Lays out a name input above a stack of big buttons. The constructor places caption, frame and
 * input from fixed sizes, then hands over to a running bottom edge, `_nextTop`, from which
 * addButtonAfter places each button and which it moves down. Buttons added later through addButton
 * continue the same stack. No button gets a listener here; the host attaches its own through the
 * getters.
 */
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(PlayerTypeSelectionPopupDisplay,
                   "com.veltrane.display.game.ui.popups::PlayerTypeSelectionPopupDisplay", PopupDisplay)

using navigation::screens::menu::MenuConst;

namespace {
// The big buttons' caption sits in the image's height − 8.
constexpr double kBigCaptionInset = 8;
// The wide gap sets off the human button, the computer levels and the empty seat as groups; the
// narrow one separates buttons within a group.
constexpr double kGroupGap = 50;
constexpr double kButtonGap = 10;
}  // namespace

PlayerTypeSelectionPopupDisplay::PlayerTypeSelectionPopupDisplay(int32_t seatIndex,
                                                                 const std::optional<std::string>& playerName,
                                                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                                                 std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    // Throws for a null service before any child is built.
    const locale::LocaleService& locale = PopupParts::required(texts);
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);

    auto caption = PopupParts::text(store, PopupParts::LABEL_FONT, BUTTON_WIDTH, CAPTION_HEIGHT,
                                    MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_NAME_TEXT),
                                    PopupParts::WHITE, engine::text::HAlign::Left);
    caption->setPosition(LEFT, TOP);
    caption->setTouchable(false);
    addChild(caption);

    const double frameTop = TOP + CAPTION_HEIGHT;
    auto frame = std::make_shared<engine::ui::NineSliceImage>(PopupParts::texture(store, INPUT_FRAME_TEXTURE),
                                                              runtime::geom::Rectangle(10, 10, 5, 5));
    frame->setSize(BUTTON_WIDTH, INPUT_FRAME_HEIGHT);
    frame->setPosition(LEFT, frameTop);
    frame->setTouchable(false);
    addChild(frame);

    // The input is 340 − 2 · 10 = 320 wide and stands (60 − 52) / 2 = 4 below the frame's top, so
    // at (50, 79). It is added after the frame and so is drawn over it.
    _input = std::make_shared<components::NoDiacriticsTextInput>(BUTTON_WIDTH - 2 * INPUT_PADDING, INPUT_HEIGHT,
                                                                 store.font(PopupParts::LABEL_FONT));
    _input->setPosition(LEFT + INPUT_PADDING, frameTop + (INPUT_FRAME_HEIGHT - INPUT_HEIGHT) / 2);
    // Seats count from 0 but are shown from 1: seat 0 gets the number 1 in its prompt.
    _input->setPrompt(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_HUMAN_TEMPLATE,
                                               {runtime::Value(static_cast<double>(seatIndex + 1))}));
    if (playerName) _input->setText(*playerName);
    // The prompt shows dimmed; a typed name at full alpha.
    auto dimPrompt = [input = _input.get()] { input->textField()->setAlpha(input->text().empty() ? PROMPT_ALPHA : 1); };
    // Called once by hand because the listener is added only afterwards and has not seen the
    // initial text. The lambda holds a plain pointer: the input keeps the listener, so a shared
    // pointer in it would keep the input alive for good.
    dimPrompt();
    _input->addNoticeListener(engine::ui::TextInput::CHANGE, [dimPrompt](engine::notice::Notice&) { dimPrompt(); });
    addChild(_input);
    // The stack starts at the frame's bottom edge, 35 + 40 + 60 = 135, which puts the human button
    // at 185.
    _nextTop = frameTop + INPUT_FRAME_HEIGHT;

    _human = addButtonAfter(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_HUMAN_TEXT), kGroupGap);
    _easy = addButtonAfter(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_PEACEFUL_AI_TEXT), kGroupGap);
    _normal = addButtonAfter(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_STANDARD_AI_TEXT), kButtonGap);
    _hard = addButtonAfter(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_STRONG_AI_TEXT), kButtonGap);
    _none = addButtonAfter(MenuPopupParts::menuText(locale, MenuConst::SETUP_PLAYER_NONE_TEXT), kGroupGap);
}

// Falls back to the prompt, so what the player sees in the field is also what the host gets.
std::string PlayerTypeSelectionPopupDisplay::playerName() const {
    return _input->text().empty() ? _input->prompt() : _input->text();
}

std::shared_ptr<components::PanelButton> PlayerTypeSelectionPopupDisplay::addButton(const std::string& text) {
    return addButtonAfter(text, kButtonGap);
}

// `gap` is the space above the new button. From `_nextTop` 135 and gap 50 a button 70 high stands
// at 185 and leaves `_nextTop` at 255.
std::shared_ptr<components::PanelButton> PlayerTypeSelectionPopupDisplay::addButtonAfter(const std::string& text,
                                                                                         double gap) {
    auto button = MenuPopupParts::sliceButton(*_assetManager, MenuPopupParts::BIG_BUTTON_TEXTURE, BUTTON_WIDTH,
                                              PopupParts::TITLE_FONT, kBigCaptionInset, text);
    button->setPosition(LEFT, _nextTop + gap);
    _nextTop += gap + button->buttonHeight();
    addChild(button);
    return button;
}

}  // namespace tavimore::display::game::ui::popups
