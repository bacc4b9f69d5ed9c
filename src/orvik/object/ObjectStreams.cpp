// Placeholder definitions so that code written against the stream interface
// links before the streams themselves exist.
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/IllegalOperationError.h"

namespace orvik::object {

namespace {
// Declared noreturn because the methods below that promise a value have nothing to return: the
// attribute lets their bodies end in this call without a return statement.
[[noreturn]] void missing() {
    throw runtime::error::IllegalOperationError("object streams are not built yet");
}
}  // namespace

// No state is set up, so creating a writer throws nothing; the illegal operation error comes with
// the first write or save to JSON text.
ObjectOutputStream::ObjectOutputStream() : _state(nullptr) {}
ObjectOutputStream::~ObjectOutputStream() = default;
void ObjectOutputStream::writeBoolean(bool, const std::string&) { missing(); }
void ObjectOutputStream::writeInt(int32_t, const std::string&) { missing(); }
void ObjectOutputStream::writeUnsignedInt(uint32_t, const std::string&) { missing(); }
void ObjectOutputStream::writeNumber(double, const std::string&) { missing(); }
void ObjectOutputStream::writeString(const runtime::Value&, const std::string&) { missing(); }
void ObjectOutputStream::writeObject(const runtime::Value&, const std::string&) { missing(); }
std::string ObjectOutputStream::saveToJSONString() const { missing(); }

ObjectInputStream::ObjectInputStream() : _state(nullptr) {}
ObjectInputStream::~ObjectInputStream() = default;
// Throws instead of handing back a null pointer, so a caller never gets a result that it would
// have to test.
std::unique_ptr<ObjectInputStream> ObjectInputStream::readFromJSONString(const std::string&) { missing(); }
// Even this query throws rather than answering false, so a key cannot be taken for absent when
// nothing was looked up.
bool ObjectInputStream::hasKey(const std::string&) const { missing(); }
bool ObjectInputStream::readBoolean(const std::string&) { missing(); }
int32_t ObjectInputStream::readInt(const std::string&) { missing(); }
uint32_t ObjectInputStream::readUnsignedInt(const std::string&) { missing(); }
double ObjectInputStream::readNumber(const std::string&) { missing(); }
std::string ObjectInputStream::readString(const std::string&) { missing(); }
runtime::Value ObjectInputStream::readObject(const std::string&) { missing(); }

}  // namespace orvik::object
