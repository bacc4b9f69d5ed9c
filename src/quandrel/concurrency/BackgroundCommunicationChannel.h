#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/concurrency/BackgroundWorker.h"
#include "quandrel/concurrency/ICommunicationChannel.h"
#include "quandrel/concurrency/MessageChannel.h"
#include "quandrel/concurrency/WorkerContext.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::concurrency {

// The worker channels of one side: for each channel id a worker-to-main and
// a main-to-worker message channel, published to the worker as its shared
// properties id + ".workerToMain" and id + ".mainToWorker".
//
// On the main side it is made with the worker; on the worker side (inside a
// worker program, by BackgroundProcess) with none, and it attaches to the
// channels that the main side published. A message crosses as a copy: a
// primitive value as such, an object graph (and every Serialize payload) as
// an object stream document; nothing is shared between the threads.
class BackgroundCommunicationChannel : public runtime::Object, public ICommunicationChannel {
    ORVIK_CLASS(BackgroundCommunicationChannel)
public:
    static constexpr const char* WORKER_TO_MAIN = ".workerToMain";
    static constexpr const char* MAIN_TO_WORKER = ".mainToWorker";
    // The global key a Serialize payload is written under.
    static constexpr const char* PAYLOAD_KEY = "payload";

    // A worker that is the one the code runs in counts as none.
    explicit BackgroundCommunicationChannel(BackgroundWorkerPtr worker = nullptr);
    ~BackgroundCommunicationChannel() override;

    // Argument errors on the worker side: "channel '<id>' not created by the
    // main process", "channel '<id>' already exists" (the maps then keep the
    // channels just read).
    void createMessageChannel(const std::string& channelID, MessageHandler channelMessageHandler = {}) override;
    // Argument error "channel '<id>' is does not exist" for an unknown id.
    // Errors of the object stream pass through.
    void send(const std::string& channelID, const runtime::Value& payload, const SharingModePtr& mode) override;
    // As send. On the main side an illegal-operation error "worker not
    // running" when the worker has terminated and nothing is left to read
    // (nothing can arrive any more).
    runtime::Value receive(const std::string& channelID, const SharingModePtr& mode) override;

    // The worker on the main side; null on the worker side.
    const BackgroundWorkerPtr& worker() const noexcept { return _worker; }

private:
    struct HandlerSlot {
        MessageHandler handler;
        std::weak_ptr<MessageChannel> channel;
    };

    bool isMainSide() const noexcept { return _worker != nullptr; }
    MessageChannelPtr channelFor(const std::map<std::string, MessageChannelPtr>& map,
                                 const std::string& channelID) const;
    void attachHandler(const MessageChannelPtr& incoming, MessageHandler handler);

    BackgroundWorkerPtr _worker;
    std::map<std::string, MessageChannelPtr> _workerToMainChannels;
    std::map<std::string, MessageChannelPtr> _mainToWorkerChannels;
    // The worker side's context, taken at construction (null on the main side).
    WorkerContextPtr _context;
    // Held here, reached weakly by the notices, so that a notice that comes
    // after this object is gone does nothing.
    std::vector<std::shared_ptr<HandlerSlot>> _handlers;
};

}  // namespace quandrel::concurrency
