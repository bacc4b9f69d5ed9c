#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/Object.h"

namespace quandrel::arbiter::request {

class RequestLog;

// The text of the object stream document that holds a request log under
// "requests", byte for byte what encoding the whole log gives, made from the
// encoded form of the answers already encoded: each answer is encoded once,
// when it first appears, and every later text only places the records of
// the answers at their positions. A log cut back (or read anew) keeps the
// encoded answers it still begins with.
//
// An answer is encoded as it is when it first appears: the log's answers
// are given once and never change afterwards. Answers that share an object
// with one another would be stored as references between their records, so
// from the first such answer on the encoder encodes the whole log each time.
class RequestLogEncoder {
public:
    RequestLogEncoder();
    ~RequestLogEncoder();
    RequestLogEncoder(const RequestLogEncoder&) = delete;
    RequestLogEncoder& operator=(const RequestLogEncoder&) = delete;

    // The document's text for the log as it is now; valid until the next call.
    const std::string& encode(const RequestLog& log);

private:
    // One answer's records, printed with every reference given relative to
    // the answer's first record.
    struct EncodedEntry {
        int32_t index;
        const runtime::Object* request;
        std::string text;
        std::vector<std::pair<uint32_t, uint32_t>> references;  // (place in text, relative record)
        uint32_t recordCount;
        // Every object with a record here, kept alive so no other takes its address.
        std::vector<runtime::ObjectPtr> objects;
    };
    struct EncodedSeat {
        std::string name;
        std::string keyText;  // the seat's name as a JSON text
        std::vector<EncodedEntry> entries;
    };

    void keepCommonPrefix(const RequestLog& log);
    void dropEntries(EncodedSeat& seat, size_t from);
    bool encodeEntry(int32_t index, const runtime::ObjectPtr& request, EncodedEntry& out);
    void assemble(int32_t requestCount);
    const std::string& encodeWhole(const RequestLog& log);

    std::vector<EncodedSeat> _seats;
    // The objects of every encoded answer, to see two answers share one.
    std::unordered_set<const runtime::Object*> _objects;
    bool _wholeOnly = false;
    std::string _text;
};

}  // namespace quandrel::arbiter::request
