#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/concurrency/SharingMode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::concurrency {

class MessageChannel;

// Both sides' view of the named, two-way channels between the main program
// and its background worker. Implementations derive from runtime::Object too.
class ICommunicationChannel {
    ORVIK_INTERFACE(ICommunicationChannel)
public:
    // Called on the receiving side's thread for each message that arrives on
    // this side's incoming message channel; the argument is that channel (the
    // runtime's message notice).
    using MessageHandler = std::function<void(MessageChannel& channel)>;

    virtual ~ICommunicationChannel() = default;

    // Main side: creates the channel of that id; worker side: attaches to it.
    virtual void createMessageChannel(const std::string& channelID, MessageHandler channelMessageHandler = {}) = 0;
    // One message on this side's outgoing message channel; never waits.
    // A null mode counts as Copy (only Serialize is told apart).
    virtual void send(const std::string& channelID, const runtime::Value& payload, const SharingModePtr& mode) = 0;
    // The oldest message on this side's incoming message channel, waiting
    // until there is one.
    virtual runtime::Value receive(const std::string& channelID, const SharingModePtr& mode) = 0;
};

using ICommunicationChannelPtr = std::shared_ptr<ICommunicationChannel>;

}  // namespace quandrel::concurrency
