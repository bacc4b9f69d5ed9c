/*
 * Exchanges messages between the main side and a background worker over named channels. Each
 * channel ID stands for two one-way MessageChannels, which the main side creates and publishes as
 * shared properties of the worker and the worker side looks up by the same names. The main side
 * must therefore create a channel first. After that, send and receive pick the direction from the
 * side they run on, and encode and decode turn payloads into messages and back according to the
 * sharing mode.
 */
#include "quandrel/concurrency/BackgroundCommunicationChannel.h"

#include "orvik/object/RapidJson.h"

#include <utility>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_CLASS(BackgroundCommunicationChannel, "quandrel.concurrency::BackgroundCommunicationChannel",
                   runtime::Object, .implements<ICommunicationChannel>())

using Message = MessageChannel::Message;
using runtime::Value;

namespace {

// Compares identity with the one Serialize instance; a null mode counts as not serializing.
bool isSerialize(const SharingModePtr& mode) noexcept {
    return mode && mode.get() == SharingMode::Serialize().get();
}

// The payload sits under PAYLOAD_KEY in the document, and readPayload looks it up by the same key,
// so the two must change together.
orvik::object::JsonData writePayload(const Value& payload) {
    orvik::object::ObjectOutputStream out;
    out.writeObject(payload, BackgroundCommunicationChannel::PAYLOAD_KEY);
    return out.takeJsonData();
}

Value readPayload(orvik::object::JsonData document) {
    orvik::object::ObjectInputStream in(std::move(document));
    return in.readObject(BackgroundCommunicationChannel::PAYLOAD_KEY);
}

// A document as the plain data it is: objects, arrays, texts, numbers, booleans, null.
Value plainData(const rapidjson::Value& v) {
    // Recurses through members and items. Texts are copied by length, so embedded zero characters
    // survive, and every number becomes a double. What matches no branch is null.
    if (v.IsObject()) {
        auto object = std::make_shared<runtime::PlainObject>();
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            object->set(std::string(it->name.GetString(), it->name.GetStringLength()), plainData(it->value));
        }
        return Value(object);
    }
    if (v.IsArray()) {
        auto array = std::make_shared<runtime::Array>();
        for (const auto& item : v.GetArray()) {
            array->push(plainData(item));
        }
        return Value(array);
    }
    if (v.IsString()) {
        return Value(std::string(v.GetString(), v.GetStringLength()));
    }
    if (v.IsNumber()) {
        return Value(v.GetDouble());
    }
    if (v.IsBool()) {
        return Value(v.GetBool());
    }
    return Value(nullptr);
}

Message encode(const Value& payload, const SharingModePtr& mode) {
    Message m;
    // The kind travels with the message because the receiver chooses its own mode. The number 5
    // goes as a Value without Serialize and as a Document with it; an object is written to a
    // document in either case, and only the kind differs.
    if (isSerialize(mode)) {
        m.kind = Message::Kind::Document;
        m.document = writePayload(payload);
    } else if (payload.isObject()) {
        // An object never crosses itself: the other side gets a copy of the graph.
        m.kind = Message::Kind::CopiedGraph;
        m.document = writePayload(payload);
    } else {
        m.kind = Message::Kind::Value;
        m.value = payload;
    }
    return m;
}

Value decode(Message m, const SharingModePtr& mode) {
    switch (m.kind) {
        case Message::Kind::Value:
            // Sender and receiver modes differ here: the payload came as a bare value, but the
            // receiver asked for a document. Reading from a null document lets the stream raise
            // its own error.
            if (isSerialize(mode)) {
                // A copied primitive is no object stream document: the stream says so.
                orvik::object::JsonData notADocument;
                notADocument.document().SetNull();
                return readPayload(std::move(notADocument));
            }
            return m.value;
        case Message::Kind::CopiedGraph:
            // The mode is not consulted: a copied graph is rebuilt as objects whichever one the
            // receiver names.
            return readPayload(std::move(*m.document));
        case Message::Kind::Document:
            if (isSerialize(mode)) {
                return readPayload(std::move(*m.document));
            }
            // Without Serialize the receiver gets the whole document as plain data, so a 5 sent
            // with Serialize arrives inside an object under PAYLOAD_KEY, not as 5.
            return plainData(m.document->document());
    }
    return Value(nullptr);
}

[[noreturn]] void unknownChannel(const std::string& channelID) {
    throw runtime::error::ArgumentError("channel '" + channelID + "' is does not exist");
}

}  // namespace

BackgroundCommunicationChannel::BackgroundCommunicationChannel(BackgroundWorkerPtr worker) {
    const WorkerContextPtr& running = WorkerContext::current();
    // A handle to the worker this code is already running in means the object is on the worker
    // side. Dropping the handle makes it use the running context; otherwise it would act as the
    // main side inside the worker.
    if (worker && running && worker->context() == running) {
        worker.reset();
    }
    _worker = std::move(worker);
    if (!_worker) {
        _context = running;
    }
}

BackgroundCommunicationChannel::~BackgroundCommunicationChannel() = default;

void BackgroundCommunicationChannel::createMessageChannel(const std::string& channelID,
                                                          MessageHandler channelMessageHandler) {
    const std::string w2mName = channelID + WORKER_TO_MAIN;
    const std::string m2wName = channelID + MAIN_TO_WORKER;
    if (isMainSide()) {
        auto workerToMain = std::make_shared<MessageChannel>();
        auto mainToWorker = std::make_shared<MessageChannel>();
        // Both directions are published under names made of the ID and a direction suffix; the
        // worker side builds the same names to find them.
        _worker->setSharedProperty(w2mName, workerToMain);
        _worker->setSharedProperty(m2wName, mainToWorker);
        _workerToMainChannels[channelID] = workerToMain;
        _mainToWorkerChannels[channelID] = mainToWorker;
        if (channelMessageHandler) {
            // Each side listens only on its incoming direction: worker-to-main here,
            // main-to-worker on the worker side.
            attachHandler(workerToMain, std::move(channelMessageHandler));
        }
        return;
    }

    MessageChannelPtr workerToMain = _context ? _context->sharedProperty(w2mName) : nullptr;
    MessageChannelPtr mainToWorker = _context ? _context->sharedProperty(m2wName) : nullptr;
    // Also reached when there is no running worker context at all, since both lookups then give
    // null.
    if (!workerToMain || !mainToWorker) {
        throw runtime::error::ArgumentError("channel '" + channelID + "' not created by the main process");
    }
    bool existed = _workerToMainChannels.count(channelID) != 0 || _mainToWorkerChannels.count(channelID) != 0;
    _workerToMainChannels[channelID] = workerToMain;
    _mainToWorkerChannels[channelID] = mainToWorker;
    if (existed) {
        throw runtime::error::ArgumentError("channel '" + channelID + "' already exists");
    }
    if (channelMessageHandler) {
        attachHandler(mainToWorker, std::move(channelMessageHandler));
    }
}

void BackgroundCommunicationChannel::attachHandler(const MessageChannelPtr& incoming, MessageHandler handler) {
    auto slot = std::make_shared<HandlerSlot>(HandlerSlot{std::move(handler), incoming});
    _handlers.push_back(slot);
    // The notice holds the slot weakly and the slot holds the channel weakly, so neither keeps the
    // other alive. Once this object and its _handlers are gone, a late notice finds no slot and
    // does nothing.
    std::weak_ptr<HandlerSlot> weak = slot;
    incoming->setMessageNotice(NoticeQueue::current(), [weak] {
        // This strong pointer keeps the handler alive during its own call, even if the call
        // destroys the communication channel.
        std::shared_ptr<HandlerSlot> s = weak.lock();
        if (!s) {
            return;
        }
        if (MessageChannelPtr channel = s->channel.lock()) {
            s->handler(*channel);
        }
    });
}

MessageChannelPtr BackgroundCommunicationChannel::channelFor(const std::map<std::string, MessageChannelPtr>& map,
                                                             const std::string& channelID) const {
    // Uses find, so asking for an unknown ID adds no entry to the map.
    auto it = map.find(channelID);
    if (it == map.end() || !it->second) {
        unknownChannel(channelID);
    }
    return it->second;
}

void BackgroundCommunicationChannel::send(const std::string& channelID, const Value& payload,
                                          const SharingModePtr& mode) {
    MessageChannelPtr outgoing = channelFor(isMainSide() ? _mainToWorkerChannels : _workerToMainChannels, channelID);
    // Only the worker side has a context to check. The check follows the channel lookup, so an
    // unknown ID is reported first.
    if (_context) {
        _context->checkRunning();
    }
    // Encoding happens here, on the sender's side, so later changes to a sent object do not reach
    // the receiver.
    outgoing->send(encode(payload, mode));
}

Value BackgroundCommunicationChannel::receive(const std::string& channelID, const SharingModePtr& mode) {
    MessageChannelPtr incoming = channelFor(isMainSide() ? _workerToMainChannels : _mainToWorkerChannels, channelID);
    if (_context) {
        _context->checkRunning();
    }
    std::optional<Message> m = incoming->receive();
    // No message means the exchange is over. The worker side leaves through Termination, which
    // unwinds its code, while the main side gets an ordinary error to handle.
    if (!m) {
        if (_context) {
            throw WorkerContext::Termination{};
        }
        throw runtime::error::IllegalOperationError("worker not running");
    }
    return decode(std::move(*m), mode);
}

}  // namespace quandrel::concurrency
