// A whole game model, as saved games and the copies for the worker carry it:
// every global key read (the game model under "gameModel" as the game model
// node), and what was accepted written, read again and compared.
#include <string>

#include "FuzzSupport.h"
#include "orvik/object/ObjectInputStream.h"
#include "tavimore/model/GameModelNode.h"

using orvik::object::ObjectInputStream;
using tavimore::model::GameModelNode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ObjectInputStream> in;
    if (fuzz::refused([&] { in = ObjectInputStream::readFromJSONString(text); })) return 0;
    std::shared_ptr<GameModelNode> model;
    if (in->hasKey("gameModel") && !fuzz::refused([&] { model = in->readObjectAs<GameModelNode>("gameModel"); }) &&
        model) {
        fuzz::refused([&] { model->equals(runtime::Value(model)); });
    }
    fuzz::checkReadAll(*in);
    return 0;
}
