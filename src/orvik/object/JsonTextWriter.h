#pragma once

#include <string>

#include "orvik/object/RapidJson.h"

namespace orvik::object {

// RapidJSON's compact writer with the system's number form in place of the
// library's ("5.0"): whole values without a fraction, otherwise the shortest
// text that reads back as the same real. Every document text is printed so.
class JsonTextWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;
    using Base::Base;
    bool Double(double d);

private:
    std::string _scratch;
};

}  // namespace orvik::object
