/*
 * Gives each stream test its own scratch path and carries a writer's document to a new reader in
 * one of three forms. The file form builds on the scratch path: the document is saved there and
 * read back.
 */
#include "StreamTestUtil.h"

#include <unistd.h>

#include <filesystem>

#include "support/ScratchFolder.h"

namespace streamtest {

namespace {
// This run's own folder, removed when the process ends.
struct TempRoot {
    std::filesystem::path dir = tavimore::test::ScratchFolder::fresh("tavimore-streams");
    ~TempRoot() {
        // With an error code passed in, a failed removal does not throw, which inside a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
}  // namespace

std::string tempFile(const std::string& name) {
    namespace fs = std::filesystem;
    // Created on the first call and shared by later ones.
    static const TempRoot root;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    // Parameterised tests have '/' in their names, which would nest folders: "A/B.c/0" becomes
    // "A_B.c_0".
    for (char& c : test) {
        if (c == '/') c = '_';
    }
    fs::path dir = root.dir / test;
    fs::create_directories(dir);
    return (dir / name).string();
}

std::unique_ptr<orvik::object::ObjectInputStream> transfer(orvik::object::ObjectOutputStream& out, Form form) {
    using orvik::object::ObjectInputStream;
    switch (form) {
        case Form::PlainData: return std::make_unique<ObjectInputStream>(out.jsonData());
        case Form::JSONText: return ObjectInputStream::readFromJSONString(out.saveToJSONString());
        case Form::File: {
            std::string path = tempFile("transfer.json");
            out.saveToFile(path);
            return ObjectInputStream::readFromFile(path);
        }
    }
    return nullptr;
}

}  // namespace streamtest
