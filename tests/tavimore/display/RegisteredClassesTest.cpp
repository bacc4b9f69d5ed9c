#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "runtime/ClassRegistry.h"

// Qualified class names are part of every stored document. The names this
// suite registers beyond those of the game model's suite (whose committed
// list tests/tavimore/model/golden/registered_classes.txt guards) are
// committed here; regenerate (only for added classes) with
// TAVIMORE_WRITE_GOLDEN=1.

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(RegisteredClasses, TheDisplayNamesAreTheCommittedOnes) {
    const std::filesystem::path tests(TAVIMORE_TESTS_DIR);
    std::set<std::string> modelNames;
    std::istringstream model(fileText(tests / "tavimore/model/golden/registered_classes.txt"));
    for (std::string line; std::getline(model, line);) modelNames.insert(line);
    ASSERT_FALSE(modelNames.empty());

    std::string actual;
    for (const std::string& name : runtime::ClassRegistry::instance().qualifiedNames()) {
        if (name.rfind("tests.", 0) == 0) continue;
        if (modelNames.count(name)) {
            modelNames.erase(name);
        } else {
            actual += name + "\n";
        }
    }
    EXPECT_TRUE(modelNames.empty()) << "missing here: " << *modelNames.begin();

    auto file = tests / "tavimore/display/golden/registered_classes.txt";
    if (std::getenv("TAVIMORE_WRITE_GOLDEN")) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, fileText(file));
}
