// Microbenchmarks of the engine's inner loops, each beside a plain loop over a
// std::vector doing the same work, which is the yardstick the engine is held to.
// Sizes are in the benchmark names; items_per_second counts list items or table rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/tablegen.h"
#include "engine/lists.h"
#include "engine/mlb2.h"

namespace {

constexpr int kItems = 100000;
constexpr int kPays = 0;
constexpr int kHva = 3;

// Column `field` of the first `rows` generated rows, as the table holds them (unescaped).
const std::vector<std::string>& Column(int field, int rows) {
    static std::vector<std::vector<std::vector<std::string>>> cache(bench::FieldNames().size());
    for (const auto& column : cache[static_cast<std::size_t>(field)]) {
        if (static_cast<int>(column.size()) == rows) return column;
    }
    bench::TTableGenerator generator;
    bench::TTableGenerator::TRow row;
    std::vector<std::string> column;
    column.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        generator.NextRow(row);
        column.push_back(row[static_cast<std::size_t>(field)]);
    }
    return cache[static_cast<std::size_t>(field)].emplace_back(std::move(column));
}

// The generated table of kItems rows, loaded from a file as the application would.
TMlb2& Table() {
    static const std::unique_ptr<TMlb2> table = [] {
        const auto path = std::filesystem::temp_directory_path() / "kelmorin-micro.csv";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            bench::TTableGenerator generator;
            bench::TTableGenerator::TRow row;
            std::string text = bench::TTableGenerator::HeaderLine();
            for (int i = 0; i < kItems; ++i) {
                generator.NextRow(row);
                bench::TTableGenerator::AppendLine(row, text);
            }
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        auto loaded = std::make_unique<TMlb2>();
        const bool ok = loaded->LoadFromFile(path.string());
        std::filesystem::remove(path);
        if (!ok || loaded->RowCount() != kItems) {
            throw std::runtime_error("cannot load the generated table");
        }
        return loaded;
    }();
    return *table;
}

const std::string kAbsent(bench::kAbsentCountry);
const std::string kAbsentPattern = "atlantide*";

// --- Walks: Get in order over every item.

void BM_StringListWalk(benchmark::State& state) {
    TKStringList list;
    for (const std::string& value : Column(kPays, kItems)) list.Add(value);
    for (auto _ : state) {
        std::size_t total = 0;
        for (int i = 0; i < list.Count(); ++i) total += list.Get(i).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_StringListWalk);

void BM_ListWalk(benchmark::State& state) {
    std::vector<std::string> values = Column(kPays, kItems);
    TKList list;
    for (std::string& value : values) list.Add(&value);
    for (auto _ : state) {
        std::size_t total = 0;
        for (int i = 1; i <= list.Count(); ++i) {
            total += static_cast<const std::string*>(list.Get(i))->size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_ListWalk);

void BM_VectorWalk(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, kItems);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& value : values) total += value.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_VectorWalk);

// --- Building a list by hand: Add of every item, from an empty list.

void BM_StringListAdd(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TKStringList list;
        for (const std::string& value : values) list.Add(value);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringListAdd)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_VectorPushBack(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> list;
        for (const std::string& value : values) list.push_back(value);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorPushBack)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// --- IndexOf of a value that is not there: a full scan.

void BM_StringListIndexOf(benchmark::State& state) {
    TKStringList list;
    for (const std::string& value : Column(kPays, kItems)) list.Add(value);
    for (auto _ : state) benchmark::DoNotOptimize(list.IndexOf(kAbsent));
    state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_StringListIndexOf);

void BM_VectorFind(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, kItems);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find(values.begin(), values.end(), kAbsent));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_VectorFind);

// --- Matches over a column of advice texts, under the options a user can pick.

struct TMatchCase {
    const char* name;
    const char* pattern;
    bool keepSpaces;
    bool caseSensitive;
    bool wildCards;
};

constexpr TMatchCase kMatchCases[] = {
    {"Exact", "Selon s\xE9jour", true, true, false},
    {"NoCase", "selon s\xC9JOUR", true, false, false},
    {"NoSpaces", "Selons\xE9jour", false, true, false},
    {"WildCards", "Sel?n*", true, true, true},
    {"TableDefault", "selon*", true, false, true},
};

void BM_Matches(benchmark::State& state, const TMatchCase& test) {
    const std::vector<std::string>& values = Column(kHva, kItems);
    TConcordances concordances;
    concordances.SetKeepSpaces(test.keepSpaces);
    concordances.SetCaseSensitive(test.caseSensitive);
    concordances.SetWildCards(test.wildCards);
    const std::string pattern = test.pattern;
    for (auto _ : state) {
        int matched = 0;
        for (const std::string& value : values) matched += concordances.Matches(pattern, value);
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_VectorEqual(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kHva, kItems);
    const std::string pattern = "Selon s\xE9jour";
    for (auto _ : state) {
        int matched = 0;
        for (const std::string& value : values) matched += value == pattern;
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_VectorEqual);

// --- Full-table seeks for a country that is not there, from the first row.

void RunSeek(benchmark::State& state, const std::string& op, const std::string& value) {
    TMlb2& table = Table();
    for (auto _ : state) {
        table.GoFirst();
        table.InitSeek(true);
        benchmark::DoNotOptimize(table.SeekData("PAYS", op, value));
    }
    state.SetItemsProcessed(state.iterations() * table.RowCount());
}

void BM_SeekEqual(benchmark::State& state) {
    RunSeek(state, "=", kAbsent);
}
BENCHMARK(BM_SeekEqual)->Unit(benchmark::kMillisecond);

void BM_SeekLike(benchmark::State& state) {
    RunSeek(state, "LIKE", kAbsentPattern);
}
BENCHMARK(BM_SeekLike)->Unit(benchmark::kMillisecond);

// The seek's references: the same comparisons over a column stopping at the first match,
// at the size of the micro table and at that of the big generated file.
void BM_VectorSeekEqual(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto found = values.end();
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (*it == kAbsent) {
                found = it;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorSeekEqual)->Arg(kItems)->Arg(1000000)->Unit(benchmark::kMillisecond);

// "LIKE" goes through a comparer with the table's own options, so the two loops differ
// only in how the rows are walked and the cells reached.
void BM_VectorSeekLike(benchmark::State& state) {
    const std::vector<std::string>& values = Column(kPays, static_cast<int>(state.range(0)));
    const TConcordances& options = Table().Concordances();
    TConcordances concordances;
    concordances.SetKeepSpaces(options.KeepSpaces());
    concordances.SetCaseSensitive(options.CaseSensitive());
    concordances.SetWildCards(options.WildCards());
    for (auto _ : state) {
        auto found = values.end();
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (concordances.Matches(kAbsentPattern, *it)) {
                found = it;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorSeekLike)->Arg(kItems)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (const TMatchCase& test : kMatchCases) {
        benchmark::RegisterBenchmark((std::string("BM_Matches/") + test.name).c_str(), BM_Matches,
                                     test);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
