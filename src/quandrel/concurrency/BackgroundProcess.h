#pragma once

#include <memory>
#include <string>

#include "quandrel/concurrency/ICommunicationChannel.h"
#include "quandrel/concurrency/SharingMode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace quandrel::concurrency {

class BackgroundWorker;

// Base of a worker program's main class. The worker's thread makes the
// class without arguments and then calls `run`, the program's entry; the
// program builds its own scene there and reads and writes the channels the
// main side created (attaching to them by id, in any order, at any time).
// `receive` waits, so a program may attach without handlers and read in a
// loop; handlers given to createMessageChannel run on the worker's thread
// once `run` has returned, one call per arrived message.
//
// Made anywhere but in a background worker, it creates no channel object
// and only traces "foreground execution not supported for workers - doing
// nothing"; its channel operations then fail. The channel operations are for
// the subclass and forward to the channel object without checks of their own.
class BackgroundProcess : public runtime::Object {
    ORVIK_CLASS(BackgroundProcess)
public:
    BackgroundProcess();
    ~BackgroundProcess() override;

protected:
    // The program's entry, on the worker's thread; empty here.
    virtual void run();

    // Type error for a process that has no channel object (made outside a worker).
    void createMessageChannel(const std::string& channelID,
                              ICommunicationChannel::MessageHandler channelMessageHandler = {});
    void send(const std::string& channelID, const runtime::Value& payload, const SharingModePtr& sharingMode);
    runtime::Value receive(const std::string& channelID, const SharingModePtr& sharingMode);

    // True when made inside a background worker (it has a channel object).
    bool inBackgroundWorker() const noexcept { return _commChannel != nullptr; }

private:
    friend class BackgroundWorker;
    ICommunicationChannel& channel() const;

    ICommunicationChannelPtr _commChannel;
};

}  // namespace quandrel::concurrency
