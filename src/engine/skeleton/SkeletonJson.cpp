/*
 * Turns JSON text into checked skeleton data. parse tests the scale, parses the text and hands the
 * document to a Reader, which goes through it section by section, collects the parts in its own
 * lists and moves them into a SkeletonData at the end. The first fault throws an ArgumentError
 * that says where it lies, so a caller gets the whole skeleton or none. Distances are multiplied
 * by the scale as they are read, so the finished data no longer depends on it.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "orvik/object/RapidJson.h"

#include <rapidjson/document.h>

#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/BoneTimeline.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "orvik/object/JsonData.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "runtime/error/SyntaxError.h"

namespace engine::skeleton {

namespace {

using Json = rapidjson::Value;

// Keeps indices within uint16_t: with 65535 vertices the highest index is 65534.
constexpr size_t kMaxMeshVertices = 65535;

// A stream prints 2 as "2" and 1.5 as "1.5", where std::to_string would give "2.000000".
std::string numberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Reads one document and is then used up, because read moves its lists away. The name is held by
// reference and the atlas by plain pointer, so both must outlive the Reader. Most helpers take a
// `where` text that names the place being read, for use in error messages.
class Reader {
public:
    Reader(const std::string& name, double scale, const texture::TextureAtlas* atlas)
        : _name(name), _scale(scale), _atlas(atlas) {}

    SkeletonDataPtr read(const Json& root) {
        if (!root.IsObject()) {
            fail("the document is not an object");
        }
        // The order is fixed by lookups: slots name bones, skins are sized by the slot count and
        // name slots, and animations name bones and slots and check attachment keys against the
        // default skin.
        readHeader(root);
        readBones(root);
        readSlots(root);
        readSkins(root);
        readAnimations(root);
        return std::make_shared<SkeletonData>(_name, std::move(_bones), std::move(_slots), std::move(_skins),
                                              std::move(_animations));
    }

private:
    // Being noreturn, it lets callers use a value right after testing it and lets functions end in
    // a call to it without returning anything.
    [[noreturn]] void fail(const std::string& fault) const {
        throw runtime::error::ArgumentError("malformed skeleton " + _name + ": " + fault);
    }

    // Null means that the key is absent. A JSON null is found like any other value, so each helper
    // decides what to make of it.
    const Json* member(const Json& object, const char* key) const {
        auto it = object.FindMember(key);
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    // Only an absent key gives the fallback; an explicit null is a fault here, unlike in text. The
    // finite test keeps infinity and NaN out of the pose arithmetic.
    double number(const Json& object, const char* key, double fallback, const std::string& where) const {
        const Json* v = member(object, key);
        if (!v) {
            return fallback;
        }
        if (!v->IsNumber() || !std::isfinite(v->GetDouble())) {
            fail(where + ": \"" + key + "\" is not a number");
        }
        return v->GetDouble();
    }

    // An absent key and a JSON null both give no value, so a slot may say "attachment": null to
    // start empty. An empty string is still a value.
    std::optional<std::string> text(const Json& object, const char* key, const std::string& where) const {
        const Json* v = member(object, key);
        if (!v || v->IsNull()) {
            return std::nullopt;
        }
        if (!v->IsString()) {
            fail(where + ": \"" + key + "\" is not a text");
        }
        // The length is passed along so that a text with an embedded NUL character is kept whole.
        return std::string(v->GetString(), v->GetStringLength());
    }

    // An empty string counts as missing too, so no bone or slot gets an empty name.
    std::string requiredText(const Json& object, const char* key, const std::string& where) const {
        std::optional<std::string> v = text(object, key, where);
        if (!v || v->empty()) {
            fail(where + ": \"" + key + "\" is missing");
        }
        return *v;
    }

    // An absent section reads as an empty object, so callers loop over it without a test. That
    // empty value is static because a reference to it is returned. `where` is put straight before
    // the key in the message, so callers supply their own separator.
    const Json& object(const Json& parent, const char* key, const std::string& where) const {
        static const Json empty(rapidjson::kObjectType);
        const Json* v = member(parent, key);
        if (!v) {
            return empty;
        }
        if (!v->IsObject()) {
            fail(where + "\"" + key + "\" is not an object");
        }
        return *v;
    }

    // Follows the same rules as object, for lists: absent gives a static empty list, anything else
    // that is not a list is a fault.
    const Json& array(const Json& parent, const char* key, const std::string& where) const {
        static const Json empty(rapidjson::kArrayType);
        const Json* v = member(parent, key);
        if (!v) {
            return empty;
        }
        if (!v->IsArray()) {
            fail(where + "\"" + key + "\" is not a list");
        }
        return *v;
    }

    // An absent list gives an empty vector, so judging the count is left to the caller. The colon
    // is added here because array puts `where` directly before the key.
    std::vector<double> numbers(const Json& parent, const char* key, const std::string& where) const {
        const Json& list = array(parent, key, where + ": ");
        std::vector<double> out;
        out.reserve(list.Size());
        for (const Json& v : list.GetArray()) {
            if (!v.IsNumber() || !std::isfinite(v.GetDouble())) {
                fail(where + ": \"" + key + "\" holds something that is not a number");
            }
            out.push_back(v.GetDouble());
        }
        return out;
    }

    // An absent colour is the default Rgba, opaque white, which changes nothing when multiplied
    // into a tint. Text that is present but unreadable is a fault and does not fall back to white.
    Rgba color(const Json& object, const char* key, const std::string& where) const {
        std::optional<std::string> v = text(object, key, where);
        if (!v) {
            return Rgba{};
        }
        std::optional<Rgba> c = Rgba::parse(*v);
        if (!c) {
            fail(where + ": \"" + key + "\" is not a colour (rrggbb or rrggbbaa): " + *v);
        }
        return *c;
    }

    // Each entry is optional, so a document without a header passes as version 1. The version is
    // compared as a number: 1.0 passes, 1.5 fails.
    void readHeader(const Json& root) {
        const Json& header = object(root, "skeleton", "");
        if (std::optional<std::string> format = text(header, "format", "skeleton")) {
            if (*format != "tavimore-skeleton") {
                fail("unknown format " + *format);
            }
        }
        double version = number(header, "version", 1, "skeleton");
        if (version != 1) {
            fail("unknown version " + numberText(version));
        }
    }

    void readBones(const Json& root) {
        for (const Json& b : array(root, "bones", "").GetArray()) {
            std::string where = "bone " + std::to_string(_bones.size());
            if (!b.IsObject()) {
                fail(where + " is not an object");
            }
            BoneData bone;
            bone.name = requiredText(b, "name", where);
            where = "bone " + bone.name;
            // The bone is not in the list yet, so this finds only earlier bearers of the name.
            // Names must be unique because parents, slots and animations refer to bones by name.
            if (findBone(bone.name) >= 0) {
                fail(where + " is listed twice");
            }
            // The index is the position in the list; findBone returns it and Skeleton uses it to
            // reach into its own bones.
            bone.index = static_cast<int32_t>(_bones.size());
            if (std::optional<std::string> parent = text(b, "parent", where)) {
                // Only bones read before this one can be found, so a bone cannot be its own parent
                // and no cycle can form. This also guarantees the parents-first order that
                // Skeleton's constructor and its world update rely on.
                bone.parent = findBone(*parent);
                if (bone.parent < 0) {
                    fail(where + ": parent " + *parent + " is not listed before it");
                }
            }
            // Position and length are distances and take the scale: x 10 at scale 0.5 becomes 5.
            // Rotation and the bone's own scale factors do not depend on the unit and stay as
            // written.
            bone.x = number(b, "x", 0, where) * _scale;
            bone.y = number(b, "y", 0, where) * _scale;
            bone.rotation = number(b, "rotation", 0, where);
            bone.scaleX = number(b, "scaleX", 1, where);
            bone.scaleY = number(b, "scaleY", 1, where);
            bone.length = number(b, "length", 0, where) * _scale;
            _bones.push_back(std::move(bone));
        }
        // Refusing an empty list means that Skeleton::rootBone is not null for data read here.
        if (_bones.empty()) {
            fail("no bones");
        }
    }

    void readSlots(const Json& root) {
        for (const Json& s : array(root, "slots", "").GetArray()) {
            std::string where = "slot " + std::to_string(_slots.size());
            if (!s.IsObject()) {
                fail(where + " is not an object");
            }
            SlotData slot;
            slot.name = requiredText(s, "name", where);
            where = "slot " + slot.name;
            if (findSlot(slot.name) >= 0) {
                fail(where + " is listed twice");
            }
            // The list position is both the slot's index and its place in the drawing order; skins
            // and timelines refer to the slot by this number.
            slot.index = static_cast<int32_t>(_slots.size());
            std::string bone = requiredText(s, "bone", where);
            slot.bone = findBone(bone);
            if (slot.bone < 0) {
                fail(where + ": no bone " + bone);
            }
            slot.color = color(s, "color", where);
            // Kept as a bare name for now, since the skins are not read yet; readSkins checks it
            // at its end.
            slot.attachment = text(s, "attachment", where);
            std::optional<std::string> blend = text(s, "blend", where);
            if (!blend || *blend == "normal") {
                // "normal" becomes Auto, so such a slot is drawn with the blend mode in force
                // around the skeleton, not with a fixed one.
                slot.blend = render::BlendMode::Auto;
            } else if (*blend == "add") {
                slot.blend = render::BlendMode::Add;
            } else if (*blend == "multiply") {
                slot.blend = render::BlendMode::Multiply;
            } else if (*blend == "screen") {
                slot.blend = render::BlendMode::Screen;
            } else {
                fail(where + ": unknown blend " + *blend);
            }
            _slots.push_back(std::move(slot));
        }
    }

    // Without an atlas the attachment simply gets no texture, so data can be read for its bones
    // alone. With an atlas, one unknown path fails the whole read.
    texture::TexturePtr textureFor(const std::string& path, const std::string& where) const {
        if (!_atlas) {
            return nullptr;
        }
        texture::TexturePtr t = _atlas->texture(path);
        if (!t) {
            fail(where + ": no texture " + path + " in atlas " + _atlas->name());
        }
        return t;
    }

    AttachmentPtr readAttachment(const std::string& name, const Json& a, const std::string& where) const {
        if (!a.IsObject()) {
            fail(where + " is not an object");
        }
        // The type may be left out for regions, and a region or mesh without a path uses its own
        // name as the texture's.
        std::string type = text(a, "type", where).value_or("region");
        if (type == "region") {
            RegionAttachment::Setup setup;
            setup.path = text(a, "path", where).value_or(name);
            setup.x = number(a, "x", 0, where) * _scale;
            setup.y = number(a, "y", 0, where) * _scale;
            setup.rotation = number(a, "rotation", 0, where);
            setup.scaleX = number(a, "scaleX", 1, where);
            setup.scaleY = number(a, "scaleY", 1, where);
            // Width and height left out stay 0 and give a region without area; the texture's size
            // is not used in their place.
            setup.width = number(a, "width", 0, where) * _scale;
            setup.height = number(a, "height", 0, where) * _scale;
            setup.color = color(a, "color", where);
            texture::TexturePtr t = textureFor(setup.path, where);
            return std::make_shared<RegionAttachment>(name, std::move(setup), std::move(t));
        }
        if (type == "mesh") {
            MeshAttachment::Setup setup;
            setup.path = text(a, "path", where).value_or(name);
            setup.vertices = numbers(a, "vertices", where);
            setup.uvs = numbers(a, "uvs", where);
            // Two numbers make a vertex, so 8 numbers give n = 4. An odd count is refused because
            // the last x would have no y.
            size_t n = setup.vertices.size() / 2;
            if (setup.vertices.size() % 2 != 0 || n < 3) {
                fail(where + ": a mesh needs pairs of vertex coordinates, at least three");
            }
            if (n > kMaxMeshVertices) {
                fail(where + ": more than 65535 vertices");
            }
            // SkeletonDisplay reads the uvs with the same index as the vertices, so a shorter list
            // would be read past its end.
            if (setup.uvs.size() != setup.vertices.size()) {
                fail(where + ": " + std::to_string(setup.uvs.size() / 2) + " texture coordinates for " +
                     std::to_string(n) + " vertices");
            }
            // Only positions take the scale; the uvs are shares of the texture and stay.
            for (double& v : setup.vertices) {
                v *= _scale;
            }
            std::vector<double> triangles = numbers(a, "triangles", where);
            if (triangles.empty() || triangles.size() % 3 != 0) {
                fail(where + ": triangles must be whole triples of vertex indices");
            }
            setup.triangles.reserve(triangles.size());
            for (double t : triangles) {
                // Indices arrive as doubles and are tested before the cast, because converting a
                // double that does not fit the integer type is undefined behaviour. With n = 4,
                // the values 0 to 3 pass, 4 and -1 are out of range, and 1.5 differs from its
                // floor.
                if (t < 0 || t >= static_cast<double>(n) || t != std::floor(t)) {
                    fail(where + ": triangle index " + numberText(t) + " outside the mesh's vertices");
                }
                setup.triangles.push_back(static_cast<uint16_t>(t));
            }
            setup.color = color(a, "color", where);
            texture::TexturePtr t = textureFor(setup.path, where);
            return std::make_shared<MeshAttachment>(name, std::move(setup), std::move(t));
        }
        if (type == "boundingbox") {
            std::vector<double> vertices = numbers(a, "vertices", where);
            // Six numbers are three corners, the least that encloses an area. No texture is looked
            // up for this type.
            if (vertices.size() % 2 != 0 || vertices.size() < 6) {
                fail(where + ": a bounding box needs pairs of coordinates, at least three");
            }
            for (double& v : vertices) {
                v *= _scale;
            }
            return std::make_shared<BoundingBoxAttachment>(name, std::move(vertices));
        }
        fail(where + ": unknown attachment type " + type);
    }

    void readSkins(const Json& root) {
        const Json& skins = object(root, "skins", "");
        for (const auto& s : skins.GetObject()) {
            std::string skinName(s.name.GetString(), s.name.GetStringLength());
            std::string where = "skin " + skinName;
            if (!s.value.IsObject()) {
                fail(where + " is not an object");
            }
            // Takes the number of slots, so all slots must have been read by now.
            auto skin = std::make_unique<Skin>(skinName, static_cast<int32_t>(_slots.size()));
            for (const auto& slotEntry : s.value.GetObject()) {
                std::string slotName(slotEntry.name.GetString(), slotEntry.name.GetStringLength());
                int32_t slot = findSlot(slotName);
                if (slot < 0) {
                    fail(where + ": no slot " + slotName);
                }
                if (!slotEntry.value.IsObject()) {
                    fail(where + " slot " + slotName + " is not an object");
                }
                for (const auto& a : slotEntry.value.GetObject()) {
                    std::string attachmentName(a.name.GetString(), a.name.GetStringLength());
                    // The JSON key is the name under which the attachment is found later, even
                    // where "path" names a different texture.
                    skin->setAttachment(slot, attachmentName,
                                        readAttachment(attachmentName, a.value,
                                                       where + " slot " + slotName + " attachment " + attachmentName));
                }
            }
            _skins.push_back(std::move(skin));
        }
        // Every slot's setup attachment must exist in the default skin.
        const Skin* defaultSkin = nullptr;
        for (const auto& skin : _skins) {
            if (skin->name() == "default") {
                defaultSkin = skin.get();
            }
        }
        // Done after the loop because the default skin may stand anywhere among the skins.
        // Skeleton::setSlotsToSetupPose looks the name up again without reporting a failure, so a
        // wrong name has to be caught here. Without a default skin, a slot that names an
        // attachment fails.
        for (const SlotData& slot : _slots) {
            if (slot.attachment && (!defaultSkin || !defaultSkin->attachment(slot.index, *slot.attachment))) {
                fail("slot " + slot.name + ": no attachment " + *slot.attachment + " in the default skin");
            }
        }
    }

    // An absent curve is linear. Whatever is neither of the two words goes on to numbers, so
    // another word, such as "ease", is refused there for not being a list.
    Curve curve(const Json& key, const std::string& where) const {
        Curve c;
        const Json* v = member(key, "curve");
        if (!v || (v->IsString() && std::string_view(v->GetString()) == "linear")) {
            return c;
        }
        if (v->IsString() && std::string_view(v->GetString()) == "stepped") {
            c.kind = Curve::Kind::Stepped;
            return c;
        }
        std::vector<double> p = numbers(key, "curve", where);
        // p[0] and p[2] are x1 and x2, which must stay in 0 … 1 because Curve::apply bisects on x
        // and needs it to rise steadily. y1 and y2 are free, so a curve may overshoot: a y1 of 1.5
        // can carry the value beyond the next key's before it settles.
        if (p.size() != 4 || p[0] < 0 || p[0] > 1 || p[2] < 0 || p[2] > 1) {
            fail(where + ": \"curve\" is neither linear, stepped nor [x1, y1, x2, y2] with x1, x2 in 0 … 1");
        }
        c.kind = Curve::Kind::Bezier;
        c.x1 = p[0];
        c.y1 = p[1];
        c.x2 = p[2];
        c.y2 = p[3];
        return c;
    }

    // Keys in time order, each checked as an object with a time.
    template <typename F>
    void readKeys(const Json& list, const std::string& where, F&& readKey) const {
        if (!list.IsArray()) {
            fail(where + " is not a list");
        }
        // Starting from 0 makes a negative first time a fault as well. Equal times are allowed and
        // make a jump: with curve keys at 0, 1, 1 and 2, valuesAt(1) starts from the second of the
        // two at 1. The binary search there depends on this order.
        double last = 0;
        size_t index = 0;
        for (const Json& k : list.GetArray()) {
            std::string keyWhere = where + " key " + std::to_string(index++);
            if (!k.IsObject()) {
                fail(keyWhere + " is not an object");
            }
            // A key without a time is at 0, which fits only at the start: after a key at 0.5 it
            // counts as out of order.
            double time = number(k, "time", 0, keyWhere);
            if (time < last) {
                fail(keyWhere + ": keys out of time order");
            }
            last = time;
            // The callback receives the checked time and the key's place, so it needs to read only
            // what is particular to its kind of key.
            readKey(k, time, keyWhere);
        }
    }

    // The kind is settled before any key is read, because it decides how the numbers are read. All
    // three kinds share the four-number key: a rotation fills values[0], a translation or scale
    // values[0] and values[1], and the others stay 0.
    std::unique_ptr<Timeline> boneTimeline(int32_t bone, const std::string& kind, const Json& list,
                                           const std::string& where) const {
        BoneTimeline::Property property;
        if (kind == "rotate") {
            property = BoneTimeline::Property::Rotate;
        } else if (kind == "translate") {
            property = BoneTimeline::Property::Translate;
        } else if (kind == "scale") {
            property = BoneTimeline::Property::Scale;
        } else {
            fail(where + ": unknown bone timeline " + kind);
        }
        std::vector<CurveTimeline::Key> keys;
        readKeys(list, where + " " + kind, [&](const Json& k, double time, const std::string& keyWhere) {
            CurveTimeline::Key key;
            key.time = time;
            key.curve = curve(k, keyWhere);
            if (property == BoneTimeline::Property::Rotate) {
                key.values[0] = number(k, "angle", 0, keyWhere);
            } else {
                // An axis left out is neutral: 1 for scale, 0 for translation. Only a translation
                // is a distance, so at a skeleton scale of 0.5 an x of 20 becomes 10, while a
                // scale key of 2 stays 2.
                double fallback = property == BoneTimeline::Property::Scale ? 1 : 0;
                double factor = property == BoneTimeline::Property::Translate ? _scale : 1;
                key.values[0] = number(k, "x", fallback, keyWhere) * factor;
                key.values[1] = number(k, "y", fallback, keyWhere) * factor;
            }
            keys.push_back(key);
        });
        return std::make_unique<BoneTimeline>(bone, property, std::move(keys));
    }

    std::unique_ptr<Timeline> slotTimeline(int32_t slot, const std::string& kind, const Json& list,
                                           const std::string& where) const {
        if (kind == "color") {
            std::vector<CurveTimeline::Key> keys;
            readKeys(list, where + " color", [&](const Json& k, double time, const std::string& keyWhere) {
                CurveTimeline::Key key;
                key.time = time;
                key.curve = curve(k, keyWhere);
                // A key without a colour means opaque white, not the slot's setup colour.
                Rgba c = color(k, "color", keyWhere);
                key.values = {c.r, c.g, c.b, c.a};
                keys.push_back(key);
            });
            return std::make_unique<ColorTimeline>(slot, std::move(keys));
        }
        if (kind == "attachment") {
            std::vector<AttachmentTimeline::Key> keys;
            // Found once, ahead of the keys, for the check in the callback. It stays null when no
            // skin is called "default", and then a key that names an attachment fails.
            const Skin* skin = nullptr;
            for (const auto& s : _skins) {
                if (s->name() == "default") {
                    skin = s.get();
                }
            }
            readKeys(list, where + " attachment", [&](const Json& k, double time, const std::string& keyWhere) {
                AttachmentTimeline::Key key;
                key.time = time;
                // A null or absent name is accepted as a key without an attachment and skips the
                // check. A "curve" entry is not read for this kind.
                key.name = text(k, "name", keyWhere);
                if (key.name && (!skin || !skin->attachment(slot, *key.name))) {
                    fail(keyWhere + ": no attachment " + *key.name + " in the default skin");
                }
                keys.push_back(std::move(key));
            });
            return std::make_unique<AttachmentTimeline>(slot, std::move(keys));
        }
        fail(where + ": unknown slot timeline " + kind);
    }

    // Resolves the bone and slot names of each animation to indices and gathers both kinds of
    // timelines in one list, the bones' first. An animation without either section is accepted and
    // has no timelines.
    void readAnimations(const Json& root) {
        const Json& animations = object(root, "animations", "");
        for (const auto& a : animations.GetObject()) {
            std::string name(a.name.GetString(), a.name.GetStringLength());
            std::string where = "animation " + name;
            if (!a.value.IsObject()) {
                fail(where + " is not an object");
            }
            std::vector<std::unique_ptr<Timeline>> timelines;
            for (const auto& b : object(a.value, "bones", where + " ").GetObject()) {
                std::string boneName(b.name.GetString(), b.name.GetStringLength());
                int32_t bone = findBone(boneName);
                if (bone < 0 || !b.value.IsObject()) {
                    fail(where + ": no bone " + boneName);
                }
                for (const auto& t : b.value.GetObject()) {
                    timelines.push_back(boneTimeline(bone, t.name.GetString(), t.value, where + " bone " + boneName));
                }
            }
            for (const auto& s : object(a.value, "slots", where + " ").GetObject()) {
                std::string slotName(s.name.GetString(), s.name.GetStringLength());
                int32_t slot = findSlot(slotName);
                if (slot < 0 || !s.value.IsObject()) {
                    fail(where + ": no slot " + slotName);
                }
                for (const auto& t : s.value.GetObject()) {
                    timelines.push_back(slotTimeline(slot, t.name.GetString(), t.value, where + " slot " + slotName));
                }
            }
            // The duration defaults to the latest last key: timelines ending at 0.5 and 1.25 give
            // 1.25, and no timelines give 0. A "duration" in the file wins, even when it is
            // shorter than the keys.
            double latest = 0;
            for (const auto& t : timelines) {
                latest = std::max(latest, t->lastKeyTime());
            }
            double duration = number(a.value, "duration", latest, where);
            if (duration < 0) {
                fail(where + ": negative duration");
            }
            _animations.push_back(std::make_unique<Animation>(name, std::move(timelines), duration));
        }
    }

    // Searches what has been read so far, so -1 stands for a name listed later as well as for an
    // unknown one; the check of a bone's parent relies on that.
    int32_t findBone(std::string_view name) const noexcept {
        for (const BoneData& b : _bones) {
            if (b.name == name) {
                return b.index;
            }
        }
        return -1;
    }

    int32_t findSlot(std::string_view name) const noexcept {
        for (const SlotData& s : _slots) {
            if (s.name == name) {
                return s.index;
            }
        }
        return -1;
    }

    const std::string& _name;
    double _scale;
    // Null when the skeleton is read without textures.
    const texture::TextureAtlas* _atlas;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::unique_ptr<Skin>> _skins;
    std::vector<std::unique_ptr<Animation>> _animations;
};

}  // namespace

SkeletonDataPtr SkeletonJson::parse(std::string_view text, const std::string& name, double scale,
                                    const texture::TextureAtlas* atlas) {
    // The negated comparison catches NaN as well as zero and negative numbers; isfinite catches
    // infinity.
    if (!(scale > 0) || !std::isfinite(scale)) {
        throw runtime::error::ArgumentError("skeleton scale must be a positive number");
    }
    // Declared outside the try block because the document must stay alive while the Reader walks
    // through it.
    std::optional<orvik::object::JsonData> json;
    try {
        json.emplace(orvik::object::JsonData::parse(text));
    } catch (const runtime::error::SyntaxError& e) {
        // Bad JSON is reported as the same error type as bad content, so callers of parse handle
        // one type for both.
        throw runtime::error::ArgumentError("malformed skeleton " + name + ": not a JSON document (" + e.message() +
                                            ")");
    }
    return Reader(name, scale, atlas).read(json->document());
}

SkeletonDataPtr SkeletonJson::readFile(const std::string& path, double scale, const texture::TextureAtlas* atlas) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::IOError("cannot read the skeleton " + path);
    }
    std::ostringstream s;
    // An empty file sets only the string stream's failbit, so it goes on to parse as empty text.
    s << in.rdbuf();
    if (in.bad()) {
        throw runtime::error::IOError("cannot read the skeleton " + path);
    }
    // The name is the file name without its folder and last ending: "ships/scout.v2.json" gives
    // "scout.v2". Requiring dot > 0 keeps a name such as ".json" whole, which would otherwise
    // become empty.
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return parse(s.str(), name, scale, atlas);
}

}  // namespace engine::skeleton
