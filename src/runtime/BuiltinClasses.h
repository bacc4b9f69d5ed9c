#pragma once

namespace runtime {

class ClassInfo;

// Classes of the value kinds that are not instances: what getClass gives for
// a number, text or boolean, and the class of class handles.
class BuiltinClasses {
public:
    static const ClassInfo& numberClass();
    static const ClassInfo& stringClass();
    static const ClassInfo& booleanClass();
    static const ClassInfo& classClass();
};

}  // namespace runtime
