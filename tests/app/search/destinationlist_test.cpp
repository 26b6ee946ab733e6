// The list of destinations as the user types into its filter: each keystroke shows the rows
// the finder gives, and the PAYS column keeps the width the view itself would fit, though
// the window narrows the last answer and measures each name once.
#include "app/search/destinationlist.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>
#include <string>
#include <vector>

#include "app/search/destinationsearch.h"

class TDestinationListTest : public QObject {
    Q_OBJECT
private slots:
    void keystrokesShowWhatTheFinderGivesInAFittedColumn() {
        // Names of many widths, so that the widest shown moves as the filter narrows.
        std::vector<std::string> pays;
        std::vector<TCountryRow> rows;
        for (int i = 0; i < 60; ++i) {
            const std::string stem = i % 3 == 0 ? "GUYANE" : i % 3 == 1 ? "GUATEMALA" : "PEROU";
            pays.push_back(stem + std::string(static_cast<std::size_t>(i % 7) * 3, 'W') + "-" +
                           std::to_string(i));
            rows.push_back({pays.back(), {}, {}, {}, {}});
        }
        TDestinationSearch search([&pays] { return pays; });
        search.TakeOtherNames({{{"Cayenne", pays[3]}}, {}, false}, {});
        TfrmDestinations window(nullptr, search);
        window.show();
        window.Reload(rows);
        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("edFiltre"));
        auto* view = window.findChild<QTableView*>(QStringLiteral("tvDestinations"));
        QHeaderView* header = view->horizontalHeader();

        const auto check = [&](const char* typed) {
            filter->setText(QString::fromLatin1(typed));
            std::vector<std::string> shown;
            for (int line = 0; line < view->model()->rowCount(); ++line) {
                shown.push_back(view->model()->index(line, 0).data().toString().toStdString());
            }
            std::vector<std::string> expected;
            for (const int row : search.Finder().Filter(typed)) expected.push_back(pays[row]);
            QCOMPARE(shown, expected);
            const int width = view->columnWidth(0);
            view->resizeColumnToContents(0);
            QVERIFY2(view->columnWidth(0) == width, typed);
        };
        // Narrowed, taken back, other names, nothing, everything; then a precision that
        // leaves lines unmeasured, a scrolled view, a larger font and other rows.
        for (const char* typed : {"g", "gu", "guy", "guyane", "guyane ", "guyane w", "gua", "g", "",
                                  "cay", "xyz", "p"}) {
            check(typed);
        }
        header->setResizeContentsPrecision(4);
        for (const char* typed : {"g", "gu", "", "pe"}) check(typed);
        view->scrollToBottom();
        check("pe");
        QFont larger = window.font();
        larger.setPointSize(larger.pointSize() + 6);
        window.setFont(larger);
        check("g");
        header->setResizeContentsPrecision(1000);
        pays[0] = "GUYANE AVEC UN NOM BIEN PLUS LONG QUE LES AUTRES";
        rows[0].pays = pays[0];
        search.TableChanged();
        window.Reload(rows);
        for (const char* typed : {"", "guyane", "guyane a"}) check(typed);
    }
};

QTEST_MAIN(TDestinationListTest)
#include "destinationlist_test.moc"
