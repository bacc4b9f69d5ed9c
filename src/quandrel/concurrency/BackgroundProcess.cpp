/*
 * Decides at construction whether the object lives inside a worker, and forwards channel calls to
 * the channel object made then. The constructor looks at the calling thread's WorkerContext, so
 * that must be set before the object is created, as threadMain does. The three channel operations
 * all go through channel().
 */
#include "quandrel/concurrency/BackgroundProcess.h"

#include "quandrel/concurrency/BackgroundCommunicationChannel.h"
#include "quandrel/concurrency/WorkerContext.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/TypeError.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_CLASS(BackgroundProcess, "quandrel.concurrency::BackgroundProcess", runtime::Object)

BackgroundProcess::BackgroundProcess() {
    if (!WorkerContext::current()) {
        runtime::Trace::line("foreground execution not supported for workers - doing nothing");
        return;
    }
    // Passing no worker makes this the worker side, so it attaches to published channels instead
    // of creating them.
    _commChannel = std::make_shared<BackgroundCommunicationChannel>();
}

BackgroundProcess::~BackgroundProcess() = default;

// A subclass that does not override this goes straight to the notice loop in threadMain.
void BackgroundProcess::run() {}

// Turns a missing channel object into an error before anything is dereferenced.
ICommunicationChannel& BackgroundProcess::channel() const {
    if (!_commChannel) {
        throw runtime::error::TypeError::nullReference();
    }
    return *_commChannel;
}

void BackgroundProcess::createMessageChannel(const std::string& channelID,
                                             ICommunicationChannel::MessageHandler channelMessageHandler) {
    channel().createMessageChannel(channelID, std::move(channelMessageHandler));
}

void BackgroundProcess::send(const std::string& channelID, const runtime::Value& payload,
                             const SharingModePtr& sharingMode) {
    channel().send(channelID, payload, sharingMode);
}

runtime::Value BackgroundProcess::receive(const std::string& channelID, const SharingModePtr& sharingMode) {
    return channel().receive(channelID, sharingMode);
}

}  // namespace quandrel::concurrency
