// Write plus read of one object graph of about 10,000 objects with sharing,
// once through plain data and once through JSON text, beside the JSON
// library's bare parse and print of the same text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/Serializable.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"

namespace bench {

using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

// A model record of the usual size: a few numbers, a text, a flag and two
// links into the graph (its predecessor and a hub that ten cells share).
class Cell : public runtime::Object, public orvik::object::Serializable {
    ORVIK_CLASS(Cell)
public:
    int32_t row = 0;
    int32_t column = 0;
    double influence = 0;
    std::string name;
    bool discovered = false;
    std::shared_ptr<Cell> prev;
    std::shared_ptr<Cell> hub;

    void writeObject(ObjectOutputStream& out) const override {
        out.writeInt(row, "row");
        out.writeInt(column, "column");
        out.writeNumber(influence, "influence");
        out.writeString(name, "name");
        out.writeBoolean(discovered, "discovered");
        out.writeObject(prev, "prev");
        out.writeObject(hub, "hub");
    }
    void readObject(ObjectInputStream& in) override {
        row = in.readInt("row");
        column = in.readInt("column");
        influence = in.readNumber("influence");
        name = in.readString("name");
        discovered = in.readBoolean("discovered");
        prev = in.readObjectAs<Cell>("prev");
        hub = in.readObjectAs<Cell>("hub");
    }
};

ORVIK_DEFINE_CLASS(Cell, "tavimore.bench::Cell", runtime::Object, .implements<orvik::object::Serializable>())

namespace {

// 10,000 cells in an array: each links to its predecessor and to the cell
// at a tenth of its index, so most cells are reached two or three times.
// The links point backwards, so the graph has no ownership cycle to leak.
runtime::ArrayPtr makeGraph() {
    const int n = 10000;
    std::vector<std::shared_ptr<Cell>> cells;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<Cell>();
        c->row = i % 97;
        c->column = i % 89;
        c->influence = i * 0.37;
        c->name = "sector-" + std::to_string(i);
        c->discovered = i % 3 != 0;
        cells.push_back(c);
    }
    auto arr = std::make_shared<runtime::Array>();
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            cells[i]->prev = cells[i - 1];
            cells[i]->hub = cells[i / 10];
        }
        arr->push(cells[i]);
    }
    return arr;
}

const runtime::ArrayPtr& graph() {
    static const runtime::ArrayPtr g = makeGraph();
    return g;
}

const std::string& graphText() {
    static const std::string text = [] {
        ObjectOutputStream out;
        out.writeObject(graph(), "gameModel");
        return out.saveToJSONString();
    }();
    return text;
}

void BM_StreamCopyPlainData(benchmark::State& state) {
    for (auto _ : state) {
        ObjectOutputStream out;
        out.writeObject(graph(), "gameModel");
        ObjectInputStream in(out.takeJsonData());
        benchmark::DoNotOptimize(in.readObject("gameModel"));
    }
}
BENCHMARK(BM_StreamCopyPlainData)->Unit(benchmark::kMillisecond);

void BM_StreamCopyJSONText(benchmark::State& state) {
    for (auto _ : state) {
        ObjectOutputStream out;
        out.writeObject(graph(), "gameModel");
        auto in = ObjectInputStream::readFromJSONString(out.saveToJSONString());
        benchmark::DoNotOptimize(in->readObject("gameModel"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * graphText().size()));
}
BENCHMARK(BM_StreamCopyJSONText)->Unit(benchmark::kMillisecond);

// The baseline: the JSON library alone parses and prints the same text.
void BM_BareParsePrint(benchmark::State& state) {
    const std::string& text = graphText();
    for (auto _ : state) {
        auto data = orvik::object::JsonData::parse(text);
        benchmark::DoNotOptimize(data.toJSONString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareParsePrint)->Unit(benchmark::kMillisecond);

// The parts, to see where a copy spends its time.
void BM_StreamWriteOnly(benchmark::State& state) {
    for (auto _ : state) {
        ObjectOutputStream out;
        out.writeObject(graph(), "gameModel");
        benchmark::DoNotOptimize(out.jsonData());
    }
}
BENCHMARK(BM_StreamWriteOnly)->Unit(benchmark::kMillisecond);

// Includes the copy of the document that a worker message makes.
void BM_StreamReadFromCopy(benchmark::State& state) {
    ObjectOutputStream out;
    out.writeObject(graph(), "gameModel");
    const orvik::object::JsonData& data = out.jsonData();
    for (auto _ : state) {
        ObjectInputStream in(data);
        benchmark::DoNotOptimize(in.readObject("gameModel"));
    }
}
BENCHMARK(BM_StreamReadFromCopy)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
