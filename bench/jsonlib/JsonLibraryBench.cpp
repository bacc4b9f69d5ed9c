// Parse plus print of one object stream document of about 10,000 records, in
// each JSON library the project could use. It decided the library (see
// docs/architecture.md) and stays as the reference for a later review.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include "orvik/object/RapidJson.h"

#include <string>

#include "orvik/object/JsonData.h"

namespace {

// A document shaped like a saved game: records of a few classes with ints,
// reals, texts, markers and references to earlier and later records.
const std::string& documentText() {
    static const std::string text = [] {
        const int n = 10000;
        std::string s = "{\"serializedObjects\":[";
        for (int i = 0; i < n; ++i) {
            if (i) s += ',';
            s += "{\"className\":\"com.veltrane.model.board::HexModel\",\"members\":{";
            s += "\"row\":" + std::to_string(i % 97);
            s += ",\"column\":" + std::to_string(i % 89);
            s += ",\"influence\":" + std::to_string(i * 0.37);
            s += ",\"name\":\"sector-" + std::to_string(i) + "\"";
            s += ",\"owner\":{\"thisIsAnEnum\":\"Third\",\"className\":\"com.veltrane.model.player::PlayerColor\"}";
            s += ",\"ancient\":{\"thisIsANullObject\":true}";
            s += ",\"next\":{\"objectIndex\":" + std::to_string((i + 1) % n) + "}";
            s += ",\"shared\":{\"objectIndex\":" + std::to_string(i / 10) + "}";
            s += ",\"discovered\":" + std::string(i % 3 ? "true" : "false");
            s += "}}";
        }
        s += "],\"globalKeys\":{\"gameModel\":{\"objectIndex\":0}}}";
        return s;
    }();
    return text;
}

void BM_RapidJsonParsePrint(benchmark::State& state) {
    const std::string& text = documentText();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
        rapidjson::StringBuffer buf;
        rapidjson::Writer<rapidjson::StringBuffer> w(buf);
        d.Accept(w);
        benchmark::DoNotOptimize(buf.GetSize());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonParsePrint)->Unit(benchmark::kMillisecond);

// The configuration the streams use: exact numbers, depth limit, our number form.
void BM_JsonDataParsePrint(benchmark::State& state) {
    const std::string& text = documentText();
    for (auto _ : state) {
        orvik::object::JsonData d = orvik::object::JsonData::parse(text);
        benchmark::DoNotOptimize(d.toJSONString().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDataParsePrint)->Unit(benchmark::kMillisecond);

// Member order must survive, so ordered_json is the candidate; json for reference.
void BM_NlohmannOrderedParsePrint(benchmark::State& state) {
    const std::string& text = documentText();
    for (auto _ : state) {
        auto d = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(d.dump().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannOrderedParsePrint)->Unit(benchmark::kMillisecond);

void BM_NlohmannParsePrint(benchmark::State& state) {
    const std::string& text = documentText();
    for (auto _ : state) {
        auto d = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(d.dump().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParsePrint)->Unit(benchmark::kMillisecond);

}  // namespace
