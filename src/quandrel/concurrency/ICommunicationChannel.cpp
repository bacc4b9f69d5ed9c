/*
 * Defines the runtime class entry of ICommunicationChannel; implementing classes supply its three
 * operations.
 */
#include "quandrel/concurrency/ICommunicationChannel.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_CLASS(ICommunicationChannel, "quandrel.concurrency::ICommunicationChannel", void)

}  // namespace quandrel::concurrency
