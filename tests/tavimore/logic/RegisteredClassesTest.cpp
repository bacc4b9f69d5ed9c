#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

#include "runtime/ClassRegistry.h"

// Qualified class names are part of every stored document. The names this
// suite registers beyond those of the game model's and the display code's
// suites (whose committed lists tests/tavimore/model/golden/ and
// tests/tavimore/display/golden/registered_classes.txt guard) are
// committed here; regenerate (only for added classes) with
// TAVIMORE_WRITE_GOLDEN=1.

namespace {

std::filesystem::path testsDir() {
    return std::filesystem::path(TAVIMORE_TESTS_DIR);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(RegisteredClasses, TheRulesAndFlowNamesAreTheCommittedOnes) {
    std::set<std::string> knownElsewhere;
    for (const char* list : {"tavimore/model/golden/registered_classes.txt",
                             "tavimore/display/golden/registered_classes.txt"}) {
        std::istringstream names(fileText(testsDir() / list));
        for (std::string line; std::getline(names, line);) knownElsewhere.insert(line);
    }
    ASSERT_FALSE(knownElsewhere.empty());

    std::string actual;
    for (const std::string& name : runtime::ClassRegistry::instance().qualifiedNames()) {
        if (name.rfind("tests.", 0) == 0) continue;
        if (knownElsewhere.count(name)) {
            knownElsewhere.erase(name);
        } else {
            actual += name + "\n";
        }
    }
    // Everything the model and display suites register is linked here too.
    EXPECT_TRUE(knownElsewhere.empty()) << "missing here: " << *knownElsewhere.begin();

    auto file = testsDir() / "tavimore/logic/golden/registered_classes.txt";
    if (std::getenv("TAVIMORE_WRITE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, fileText(file));
}
