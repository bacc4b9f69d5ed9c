#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameModelTestSupport.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Value.h"

// Committed documents of set-up games, compared byte for byte: any change to
// a stored key, its order, a class name or the set-up's draws shows here.
// Regenerate (only for an intended format change) by running the suite with
// TAVIMORE_WRITE_GOLDEN=1.

namespace {

using namespace game_model_test_support;

std::filesystem::path goldenFile(const std::string& name) {
    return std::filesystem::path(TAVIMORE_TESTS_DIR) / "tavimore/model/golden" / name;
}

std::string documentText(const GameModelNodePtr& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "gameModel");
    return output.saveToJSONString();
}

void expectGolden(const std::string& name, const std::string& actual) {
    auto file = goldenFile(name);
    if (std::getenv("TAVIMORE_WRITE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden document " << file;
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != actual) {
        auto written = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(written, std::ios::binary) << actual;
        FAIL() << "document differs from " << file << "; the new one is at " << written;
    }
}

TEST(GoldenDocuments, StandardGameForTwoSeats) {
    Factories factories;
    expectGolden("standard_2_seats.json", documentText(factories.standard(firstSeats(2), 20261228)));
}

TEST(GoldenDocuments, StandardGameForSixSeats) {
    Factories factories;
    expectGolden("standard_6_seats.json", documentText(factories.standard(fullTable(), 424242)));
}

TEST(GoldenDocuments, TutorialGame) {
    Factories factories;
    orvik::random::Random generator(87654321);
    auto seats = std::vector<Seat>{fullTable()[2], fullTable()[0], fullTable()[1]};
    expectGolden("tutorial.json", documentText(factories.tutorial(seats, generator)));
}

// Qualified class names are part of every stored document: a move or rename
// of a class must never change one. Test classes ("tests." names) are left out.
TEST(GoldenDocuments, RegisteredClassNamesAreTheCommittedOnes) {
    std::string actual;
    for (const std::string& name : runtime::ClassRegistry::instance().qualifiedNames()) {
        if (name.rfind("tests.", 0) != 0) actual += name + "\n";
    }
    expectGolden("registered_classes.txt", actual);
}

}  // namespace
