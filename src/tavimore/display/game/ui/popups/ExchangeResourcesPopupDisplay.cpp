/*
 * Draws a resource exchange as a small flow chart: three input tiles on the left, the chosen input
 * in the centre with plus and minus buttons, and two output tiles on the right. createComponents()
 * builds the parts once, and the setters then change only texts, colours, alphas and visibility.
 * The popup does no exchange arithmetic: presses leave as PopupNotice events, and the counts and
 * selection come back through the setters. setExchangeResourceTypes() must be called before the
 * outputs respond, since it is what attaches their listeners.
 */
#include "tavimore/display/game/ui/popups/ExchangeResourcesPopupDisplay.h"

#include <cmath>
#include <cstddef>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ExchangeResourcesPopupDisplay,
                   "com.veltrane.display.game.ui.popups::ExchangeResourcesPopupDisplay", PopupDisplay)

using engine::render::BlendMode;
using orvik::geom::GeomUtil;
using runtime::geom::Point;

namespace {

constexpr double DEGREE = GeomUtil::PI / 180;

// Where the slanted line from `from` at that compass angle meets the
// horizontal through `joint`.
Point bend(const Point& from, double degrees, const Point& joint) {
    // The projected point only gives the line its direction. From (100, 200) at -30 degrees with a
    // joint at height 140, the line rises 60 and moves left by 60 * tan 30, about 34.6, so the
    // bend lies near (65.4, 140).
    Point far;
    GeomUtil::projectPoint(from.x, from.y, degrees * DEGREE, 100, far);
    // Starts from the joint so that the result is a defined point even if no intersection gets
    // written.
    Point result = joint;
    GeomUtil::linesIntersection(from, far, joint, Point(joint.x + 1, joint.y), result);
    return result;
}

}  // namespace

ExchangeResourcesPopupDisplay::ExchangeResourcesPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                             std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)) {
    const locale::LocaleService& text = PopupParts::required(_texts);
    const engine::assets::AssetStore& store = *_assetManager;
    _title = PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(text, UIConst::EXCHANGE_RESOURCES_TITLE_LABEL));
    addChild(_title);
    // Created empty; the text arrives with setExchangeRatio().
    _subtitle = PopupParts::inGameSubtitle(store, WIDTH, "");
    addChild(_subtitle);
    createComponents();
}

void ExchangeResourcesPopupDisplay::createComponents() {
    const engine::assets::AssetStore& store = *_assetManager;
    const engine::texture::TexturePtr thin = PopupParts::texture(store, "ui/thin_edge");
    const engine::texture::TexturePtr arrowTexture = PopupParts::texture(store, "ui/popup/exchange_resources/arrows");
    const auto& types = model::ResourceType::all();

    // The sprite is both stored in the tile slot and wrapped by the button, so later changes to
    // the tile's text or colour show on the button.
    const auto tileButton = [&](uint32_t color, ResourceSpritePtr& tile) {
        tile = std::make_shared<ResourceSprite>(store, color);
        return std::make_shared<components::PanelButton>(tile);
    };
    _centre = std::make_shared<ResourceSprite>(store, types[0]->color);
    // Measures the tile in its own coordinates, so its position plays no part. This one size lays
    // out all the tiles, which therefore have to be equally large.
    const runtime::geom::Rectangle size = _centre->getBounds(_centre.get());
    const double w = size.width;
    const double h = size.height;
    // Joints are where lines attach, just outside a tile at about mid-height. For a 60 by 60 tile
    // at (100, 50) they are (96.5, 81.5) on the left and (162.5, 81.5) on the right.
    const auto leftJoint = [&](double x, double y) { return Point(x - 3.5, y + std::trunc(h / 2) + 1.5); };
    const auto rightJoint = [&](double x, double y) { return Point(x + w + 2.5, y + std::trunc(h / 2) + 1.5); };
    // Centres the arrow between two x values given in either order. With a width of 20, a joint at
    // 100 and the other end at 140 put it at 110; a joint at 400 and the other end at 360 put it
    // at 370.
    const auto arrow = [&](const Point& joint, double otherX) {
        auto image = std::make_shared<engine::displaylist::Image>(arrowTexture);
        image->setBlendMode(BlendMode::Add);
        image->setPosition(joint.x + std::trunc((otherX - joint.x - image->width()) / 2),
                           joint.y - std::trunc(image->height() / 2));
        return image;
    };

    // The centre tile, its buttons and the two stubs that always show.
    const double cx = std::trunc((WIDTH - w) / 2);
    _centre->setPosition(cx, CENTRE_Y);
    const Point centreLeft = leftJoint(cx, CENTRE_Y);
    const Point centreRight = rightJoint(cx, CENTRE_Y);
    // p and q are the outer ends of the stubs and the hubs of the chart: the input lines run to p
    // and the output lines start from q.
    const Point p(centreLeft.x - STUB_LENGTH, centreLeft.y);
    const Point q(centreRight.x + STUB_LENGTH, centreRight.y);
    auto stubs = std::make_shared<engine::displaylist::Sprite>();
    stubs->addChild(ResourceSprite::createEdge(centreLeft, p, thin));
    stubs->addChild(ResourceSprite::createEdge(centreRight, q, thin));
    addChild(stubs);
    addChild(arrow(p, centreLeft.x));
    addChild(arrow(centreRight, q.x));

    const auto plusMinus = [&](const char* name) {
        auto image = PopupParts::image(store, name);
        image->setBlendMode(BlendMode::Add);
        auto button = std::make_shared<components::PanelButton>(image);
        // The same 1.2 appears in the positions below, as the button's width and height are
        // multiplied by it there. Change them together, or the buttons lose their centring and
        // their distance to the tile.
        button->setScale(1.2);
        return button;
    };
    _plus = plusMinus("ui/popup/exchange_resources/plus_button");
    _plus->setPosition(cx + std::trunc((w - _plus->buttonWidth() * 1.2) / 2),
                       CENTRE_Y - 5 - _plus->buttonHeight() * 1.2);
    _minus = plusMinus("ui/popup/exchange_resources/minus_button");
    _minus->setPosition(cx + std::trunc((w - _minus->buttonWidth() * 1.2) / 2), CENTRE_Y + h + 6);
    for (auto* button : {&_plus, &_minus}) {
        // The listener copies this pointer to a constant name, so it does not depend on the loop
        // variable.
        const char* type = button == &_plus ? PLUS_TRIGGERED_EVENT : MINUS_TRIGGERED_EVENT;
        (*button)->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
            PopupNotice notice(type);
            dispatchNotice(notice);
        });
    }

    // Inputs: Money above, Science level with the centre, Materials below.
    const std::array<double, 3> inputY = {CENTRE_Y - SPACING - h, CENTRE_Y, CENTRE_Y + SPACING + h};
    const std::array<double, 3> inputAngle = {-30, 0, 210};
    for (size_t i = 0; i < 3; ++i) {
        auto button = tileButton(types[i]->color, _inputTiles[i]);
        button->setPosition(LEFT_MARGIN, inputY[i]);
        const Point joint = rightJoint(LEFT_MARGIN, inputY[i]);
        auto path = std::make_shared<engine::displaylist::Sprite>();
        // The middle row is already level with p, so one straight edge is enough. A bend would
        // fall on p itself and add an edge of no length.
        if (i == 1) {
            path->addChild(ResourceSprite::createEdge(joint, p, thin));
            _inputArrows[i] = arrow(joint, p.x);
        } else {
            // The line leaves the tile horizontally up to the bend t, then slants to p. The angles
            // -30 and 210 mirror each other about the centre line.
            const Point t = bend(p, inputAngle[i], joint);
            path->addChild(ResourceSprite::createEdge(joint, t, thin));
            path->addChild(ResourceSprite::createEdge(p, t, thin));
            _inputArrows[i] = arrow(joint, t.x);
        }
        path->setTouchable(false);
        addChild(path);
        addChild(_inputArrows[i]);
        const std::shared_ptr<model::ResourceType> type = types[i];
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
            PopupNotice notice(INPUT_RESOURCE_TRIGGERED_EVENT, type);
            dispatchNotice(notice);
        });
        _inputPaths[i] = std::move(path);
        _inputs[i] = std::move(button);
    }

    // Outputs: slot 0 above the centre line, slot 1 below; Money's and
    // Science's colours until the first selection.
    const double ox = WIDTH - RIGHT_MARGIN - w;
    // The outputs sit half a tile closer to the centre line than the outer inputs. With a tile
    // height of 60 and a spacing of 20, the inputs are offset by 80 and the outputs by 50, leaving
    // 40 between the two outputs.
    const std::array<double, 2> outputY = {CENTRE_Y - SPACING - std::trunc(h / 2),
                                           CENTRE_Y + SPACING + std::trunc(h / 2)};
    const std::array<double, 2> outputAngle = {30, 150};
    for (size_t s = 0; s < 2; ++s) {
        auto button = tileButton(types[s]->color, _outputTiles[s]);
        button->setPosition(ox, outputY[s]);
        const Point joint = leftJoint(ox, outputY[s]);
        const Point t = bend(q, outputAngle[s], joint);
        auto path = std::make_shared<engine::displaylist::Sprite>();
        path->addChild(ResourceSprite::createEdge(joint, t, thin));
        path->addChild(ResourceSprite::createEdge(q, t, thin));
        path->setTouchable(false);
        addChild(path);
        _outputArrows[s] = arrow(joint, t.x);
        addChild(_outputArrows[s]);
        _outputPaths[s] = std::move(path);
        _outputs[s] = std::move(button);
    }

    // The tiles and buttons join after the paths and arrows, so they come later in the child order
    // than the lines that lead to them.
    for (const auto& button : _inputs) addChild(button);
    for (const auto& button : _outputs) addChild(button);
    addChild(_centre);
    addChild(_plus);
    addChild(_minus);
}

void ExchangeResourcesPopupDisplay::setExchangeRatio(int32_t from, int32_t) {
    _subtitle->setText(
        _texts->getString(UIConst::GAME_UI_BUNDLE, UIConst::EXCHANGE_RESOURCES_DESCRIPTION_LABEL, {from}));
}

void ExchangeResourcesPopupDisplay::setPlusEnabled(bool enabled) { _plus->setEnabled(enabled); }

void ExchangeResourcesPopupDisplay::setMinusEnabled(bool enabled) { _minus->setEnabled(enabled); }

void ExchangeResourcesPopupDisplay::setInputCount(const model::ResourceType& type, int32_t count) {
    // at() throws std::out_of_range for an index past the slots; a negative index becomes a huge
    // size_t and ends the same way.
    _inputTiles.at(static_cast<size_t>(type.index()))->setText(std::to_string(count));
}

void ExchangeResourcesPopupDisplay::setCurrentCount(int32_t count) { _centre->setText(std::to_string(count)); }

void ExchangeResourcesPopupDisplay::setOutputCount(int32_t count) {
    // Both outputs show the same count, whichever is selected.
    for (const auto& tile : _outputTiles) tile->setText(std::to_string(count));
}

// Shows the selection and gives the two output slots to the types other than the input, in the
// order of all(). With input index 1 and output index 2, slot 0 takes type 0 dimmed and slot 1
// takes type 2 at full alpha with its arrow. If both arguments are the same type, neither output
// is highlighted.
void ExchangeResourcesPopupDisplay::setExchangeResourceTypes(const model::ResourceType& inputType,
                                                             const model::ResourceType& outputType) {
    _centre->setImageColor(inputType.color);
    const auto& types = model::ResourceType::all();
    for (size_t i = 0; i < 3; ++i) {
        const bool chosen = static_cast<int32_t>(i) == inputType.index();
        _inputPaths[i]->setAlpha(chosen ? 1 : DIM_ALPHA);
        _inputTiles[i]->setFrameAlpha(chosen ? 1 : DIM_ALPHA);
        _inputArrows[i]->setVisible(chosen);
    }
    size_t slot = 0;
    for (const auto& type : types) {
        // The slot limit keeps the writes within the two output slots even if all() lists more
        // than three types.
        if (type->index() == inputType.index() || slot >= 2) continue;
        const bool chosen = type->index() == outputType.index();
        _outputTiles[slot]->setImageColor(type->color);
        _outputPaths[slot]->setAlpha(chosen ? 1 : DIM_ALPHA);
        _outputTiles[slot]->setFrameAlpha(chosen ? 1 : DIM_ALPHA);
        _outputArrows[slot]->setVisible(chosen);
        // A slot's type can change with each call, so the earlier listener has to go first;
        // otherwise one press would also report the former type. An id of 0 means that none is
        // attached.
        if (_outputListeners[slot] != 0) _outputs[slot]->removeNoticeListener(_outputListeners[slot]);
        // The capture copies the shared_ptr, so the listener keeps its own hold on the type after
        // the loop ends.
        _outputListeners[slot] =
            _outputs[slot]->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
                PopupNotice notice(OUTPUT_RESOURCE_TRIGGERED_EVENT, type);
                dispatchNotice(notice);
            });
        ++slot;
    }
}

}  // namespace tavimore::display::game::ui::popups
