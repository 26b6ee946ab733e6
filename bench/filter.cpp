// filter ROWS: what one keystroke costs in the destination finder and in the list window,
// with ROWS generated destinations (100,000 by default) and one other name each.
//
// Types "guyane fr" a character at a time, then "P\xC9ROU-4", and prints, per keystroke,
// the finder's Filter and Suggest, and the list window's whole answer (filter, model reset,
// view laid out and painted offscreen). Needs no display.
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/search/destinationlist.h"
#include "app/search/destinationsearch.h"
#include "app/search/names.h"
#include "bench/tablegen.h"

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    bench::TTableGenerator generator;
    std::vector<TCountryRow> rows(static_cast<std::size_t>(count));
    std::vector<std::string> pays;
    TOtherNames others;
    bench::TTableGenerator::TRow row;
    for (TCountryRow& shown : rows) {
        generator.NextRow(row);
        shown.pays = row[0];
        shown.values.assign(row.begin() + 1, row.end());
        pays.push_back(row[0]);
        others.names.push_back({"Other " + row[0], row[0]});
    }
    TDestinationSearch search([&pays] { return pays; });
    search.TakeOtherNames(others, {});
    auto start = TClock::now();
    const TNameFinder& finder = search.Finder();
    std::printf("%d destinations, %zu other names: finder built in %.1f ms\n", count,
                others.names.size(), Milliseconds(TClock::now() - start));

    TfrmDestinations window(nullptr, search);
    window.show();
    start = TClock::now();
    window.Reload(rows);
    QApplication::processEvents();
    std::printf("list window filled in %.1f ms\n\n", Milliseconds(TClock::now() - start));

    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("edFiltre"));
    std::printf("| typed | rows | Filter ms | Suggest(8) ms | list window ms |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    std::vector<double> windowTimes;
    for (const std::string& text : {std::string("guyane fr"), std::string("P\xC9ROU-4")}) {
        filter->clear();
        QApplication::processEvents();
        for (std::size_t n = 1; n <= text.size(); ++n) {
            const std::string typed = text.substr(0, n);
            start = TClock::now();
            const std::size_t found = finder.Filter(typed).size();
            const double filterMs = Milliseconds(TClock::now() - start);
            start = TClock::now();
            finder.Suggest(typed, 8);
            const double suggestMs = Milliseconds(TClock::now() - start);
            start = TClock::now();
            filter->setText(QString::fromLatin1(typed.c_str()));
            window.repaint();
            QApplication::processEvents();
            const double windowMs = Milliseconds(TClock::now() - start);
            windowTimes.push_back(windowMs);
            std::printf("| `%s` | %zu | %.2f | %.2f | %.2f |\n",
                        QString::fromLatin1(typed.c_str()).toUtf8().constData(), found, filterMs,
                        suggestMs, windowMs);
        }
    }
    std::sort(windowTimes.begin(), windowTimes.end());
    std::printf("\nlist window per keystroke: median %.1f ms, worst %.1f ms\n",
                windowTimes[windowTimes.size() / 2], windowTimes.back());
    return 0;
}
