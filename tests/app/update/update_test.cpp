// Updates of the table through the window: a new release's corrections are offered at
// start, keep the practitioner's edits, leave a dated copy of the table before, and can be
// put off until the next release.
#include <QAccessible>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QTreeWidget>

#include "app/shell/application.h"
#include "app/update/updatedialog.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Read;
using fixture::Write;

const QByteArray kHeader = support::kHeader;
// Rows of the shipped table's fields, the later advice empty.
const QByteArray kFrance = "FRANCE;Non;\xC0 jour;Non;Non;Non;Non;Non;Non;2026-01-01;S;;;;;;\r\n";
const QByteArray kMali =
    "MALI;Obligatoire;\xC0 jour;Oui;Oui;Oui;Oui;Oui;Non;2026-01-01;S;;;;;;\r\n";
// The malaria fields, the last three of the shipped table.
const QByteArray kMalariaFields = ";PALU;PALU_ZONES;PALU_MEDIC";

// The same header or row as the release before malaria had it.
QByteArray BeforeMalaria(const QByteArray& line) {
    QByteArray before = line;
    before.replace(kMalariaFields, "");
    if (before == line) before.replace(";;;\r\n", "\r\n");
    return before;
}

}  // namespace

class TUpdateTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() {
        EnterFolder();
        QVERIFY(QDir().mkdir(QStringLiteral("livree")));
        qputenv("KELMORIN_SHIPPED_DIR",
                QDir::current().filePath(QStringLiteral("livree")).toLocal8Bit());
        asked_.clear();
        answer_ = std::set<int>{};
        TUpdateDialog::SetHook([this](const std::vector<TTableChange>& changes) {
            asked_.push_back(changes);
            return answer_;
        });
    }
    void cleanup() {
        TUpdateDialog::SetHook({});
        qunsetenv("KELMORIN_SHIPPED_DIR");
        LeaveFolder();
    }

    // A first run takes the shipped table as the base; then the practitioner edits FRANCE
    // and a release corrects MALI: both reach the table, and the table before is kept.
    void releaseChangeKeepsThePractitionersEdit() {
        Ship(kHeader + kFrance + kMali);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance + kMali);
        Start();
        QVERIFY(asked_.empty());
        QCOMPARE(Read(QStringLiteral("Kelmorin-base.csv")), kHeader + kFrance + kMali);
        window_.reset();

        QByteArray edited = kFrance;
        edited.replace("Non;Non;Non;Non;Non;Non", "Non;Non;Non;Mien;Non;Non");
        Write(QStringLiteral("Kelmorin.csv"), kHeader + edited + kMali);
        QByteArray corrected = kMali;
        corrected.replace("Obligatoire",
                          "Recommand\xE9"
                          "e");
        Ship(kHeader + kFrance + corrected);
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(asked_[0].size(), std::size_t{1});
        QVERIFY(asked_[0][0].kind == TTableChange::TKind::Field);
        QCOMPARE(asked_[0][0].pays, std::string("MALI"));
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + edited + corrected);
        QCOMPARE(Read(DatedCopy()), kHeader + edited + kMali);
        QCOMPARE(Read(QStringLiteral("Kelmorin-base.csv")), kHeader + kFrance + corrected);
        QCOMPARE(Field("edJaune"), QStringLiteral("Non"));
        QVERIFY(messages_.empty());
    }

    // The traveller's rules follow a release at start, by their keys: the practitioner's
    // changed row stays theirs, the release's new row comes in, and it is said once.
    void rulesFollowTheRelease() {
        const QByteArray header = "CLE;VACCIN;TEXTE\r\n#VERSION;1\r\n";
        const QByteArray first = header + "A;FIEVREJ;a\r\nB;RAGE;b\r\n";
        Ship(first, "Kelmorin-regles.csv");
        Write(QStringLiteral("Kelmorin-regles.csv"), first);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance);
        Ship(kHeader + kFrance);
        Start();
        QVERIFY(messages_.empty());
        QCOMPARE(Read(QStringLiteral("Kelmorin-regles-base.csv")), first);
        window_.reset();

        Write(QStringLiteral("Kelmorin-regles.csv"), header + "A;FIEVREJ;mine\r\nB;RAGE;b\r\n");
        const QByteArray second =
            "CLE;VACCIN;TEXTE\r\n#VERSION;2\r\nA;FIEVREJ;a2\r\nB;RAGE;b2\r\nC;HVA;c\r\n";
        Ship(second, "Kelmorin-regles.csv");
        Start();
        QCOMPARE(
            Read(QStringLiteral("Kelmorin-regles.csv")),
            QByteArray(
                "CLE;VACCIN;TEXTE\r\n#VERSION;2\r\nA;FIEVREJ;mine\r\nB;RAGE;b2\r\nC;HVA;c\r\n"));
        QCOMPARE(Read(QStringLiteral("Kelmorin-regles-base.csv")), second);
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral(
                     "1 ligne(s) nouvelle(s), 1 modifi\u00E9e(s), 0 retir\u00E9e(s) ; 1 ligne(s)")),
                 qPrintable(messages_[0].text));
        window_.reset();

        // Once taken, the same release changes nothing more.
        messages_.clear();
        Start();
        QVERIFY(messages_.empty());
    }

    // The English of the table's texts follows a release at start, keyed by destination,
    // field and French text: a folder without the file gets the release's; later, the
    // practitioner's edited English and own line stay, the English of a French text the
    // release corrected replaces the old one's, and it is said once.
    void englishTextsFollowTheRelease() {
        const QByteArray header = "PAYS;CHAMP;FR;EN\r\n#VERSION;1\r\n";
        const QByteArray zones = "KENYA;PALU_ZONES;Sous 2 500 m;Below 2,500 m\r\n";
        const QByteArray note = "KENYA;NOTE;Note;Note in English\r\n";
        const QByteArray first = header + zones + note;
        Ship(first, "Kelmorin-anglais.csv");
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance);
        Ship(kHeader + kFrance);
        Start();
        QCOMPARE(Read(QStringLiteral("Kelmorin-anglais.csv")), first);
        QCOMPARE(Read(QStringLiteral("Kelmorin-anglais-base.csv")), first);
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral("2 ligne(s) nouvelle(s)")),
                 qPrintable(messages_[0].text));
        window_.reset();
        messages_.clear();

        const QByteArray mine = "KENYA;PALU_ZONES;Sous 2 500 m;Below 2,500 metres\r\n";
        const QByteArray own = "MALI;NOTE;Ma note;My note\r\n";
        Write(QStringLiteral("Kelmorin-anglais.csv"), header + mine + note + own);
        const QByteArray second = "PAYS;CHAMP;FR;EN\r\n#VERSION;2\r\n" +
                                  QByteArray("KENYA;PALU_ZONES;Sous 2 500 m;Under 2,500 m\r\n") +
                                  "KENYA;NOTE;Note corrig\xE9"
                                  "e;Corrected note\r\n";
        Ship(second, "Kelmorin-anglais.csv");
        Start();
        QCOMPARE(Read(QStringLiteral("Kelmorin-anglais.csv")),
                 "PAYS;CHAMP;FR;EN\r\n#VERSION;2\r\n" + mine +
                     "KENYA;NOTE;Note corrig\xE9"
                     "e;Corrected note\r\n" +
                     own);
        QCOMPARE(Read(QStringLiteral("Kelmorin-anglais-base.csv")), second);
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral(
                     "1 ligne(s) nouvelle(s), 0 modifi\u00E9e(s), 1 retir\u00E9e(s) ; 1 ligne(s)")),
                 qPrintable(messages_[0].text));
        window_.reset();

        // Once taken, the same release changes nothing more.
        messages_.clear();
        Start();
        QVERIFY(messages_.empty());
    }

    // The release that brings the malaria columns, with the shipped table's header: an
    // older table without them opens, and the update adds them after NOTE, every value the
    // practitioner edited kept.
    void releaseAddsColumnsAndKeepsEdits() {
        const QByteArray before = BeforeMalaria(kHeader);
        QVERIFY(before.endsWith(";ENCEPHTIQ;CHOLERA\r\n"));
        const QByteArray france = BeforeMalaria(kFrance);
        const QByteArray mali = BeforeMalaria(kMali);
        Ship(before + france + mali);
        Write(QStringLiteral("Kelmorin.csv"), before + france + mali);
        Start();
        window_.reset();

        QByteArray edited = france;
        edited.replace("Non;Non;Non;Non;Non;Non", "Non;Non;Non;Mien;Non;Non");
        Write(QStringLiteral("Kelmorin.csv"), before + edited + mali);
        Ship(kHeader + france.chopped(2) + ";Non;;\r\n" + mali.chopped(2) +
             ";Chimioprophylaxie recommand\xE9"
             "e;;AP, DOXY, MQ, TQ\r\n");
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + edited.chopped(2) + ";Non;;\r\n" +
                                                           mali.chopped(2) +
                                                           ";Chimioprophylaxie recommand\xE9"
                                                           "e;;AP, DOXY, MQ, TQ\r\n");
        QCOMPARE(Field("edPays"), QStringLiteral("FRANCE"));
        QCOMPARE(Field("edRage"), QStringLiteral("Mien"));
    }

    // The shipped table itself over an installed table of the release before malaria, which
    // the practitioner edited: every destination gets its malaria advice, the edit stays,
    // and nothing else differs from the shipped file.
    void shippedTableReachesAnInstalledOne() {
        const QByteArray shipped = Read(QStringLiteral(KELMORIN_DATA_DIR "/Kelmorin.csv"));
        QVERIFY(shipped.startsWith(kHeader));
        QByteArray before;
        for (const QByteArray& line : shipped.split('\n')) {
            if (line.isEmpty()) continue;
            QList<QByteArray> fields = line.chopped(1).split(';');  // without its CR
            QCOMPARE(fields.size(), 17);
            before += fields.mid(0, 14).join(';') + "\r\n";
        }
        Ship(before);
        Write(QStringLiteral("Kelmorin.csv"), before);
        Start();
        window_.reset();

        // MALI's rabies value, the seventh field, edited by the practitioner.
        const auto edit = [](QByteArray table) {
            const qsizetype at = table.indexOf("\r\nMALI;") + 2;
            qsizetype field = at;
            for (int i = 0; i < 6; ++i) field = table.indexOf(';', field) + 1;
            table.replace(field, table.indexOf(';', field) - field, "Mien");
            return table;
        };
        Write(QStringLiteral("Kelmorin.csv"), edit(before));
        Ship(shipped);
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), edit(shipped));
        QCOMPARE(Read(QStringLiteral("Kelmorin-base.csv")), shipped);
    }

    // A table Kelmorin did not write (LF line ends) is kept byte for byte before the
    // update rewrites it, beside the update's own copy of the table as it was.
    void updateKeepsAFileKelmorinDidNotWrite() {
        Ship(kHeader + kFrance + kMali);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance + kMali);
        Start();
        window_.reset();
        QByteArray theirs = kHeader + kFrance + kMali;
        theirs.replace("\r\n", "\n");
        Write(QStringLiteral("Kelmorin.csv"), theirs);
        QByteArray corrected = kMali;
        corrected.replace("Obligatoire",
                          "Recommand\xE9"
                          "e");
        Ship(kHeader + kFrance + corrected);
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + kFrance + corrected);
        QCOMPARE(Read(DatedCopy()), theirs);
        QCOMPARE(Read(DatedCopy().replace(QStringLiteral(".csv"), QStringLiteral("-2.csv"))),
                 kHeader + kFrance + kMali);
    }

    // Both changed the same field: the conflict is offered and the practitioner's value
    // stays unless taken.
    void conflictKeepsThePractitionersValue_data() {
        QTest::addColumn<bool>("take");
        QTest::newRow("kept") << false;
        QTest::newRow("taken") << true;
    }
    void conflictKeepsThePractitionersValue() {
        QFETCH(bool, take);
        Write(QStringLiteral("Kelmorin-base.csv"), kHeader + kFrance + kMali);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance + "MALI;Mien" + kMali.mid(16));
        Ship(kHeader + kFrance + "MALI;Livr\xE9" + kMali.mid(16));
        if (take) answer_ = std::set<int>{0};
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QVERIFY(asked_[0][0].kind == TTableChange::TKind::Conflict);
        QCOMPARE(asked_[0][0].mine, std::string("Mien"));
        QCOMPARE(asked_[0][0].shipped, std::string("Livr\xE9"));
        QVERIFY(
            Read(QStringLiteral("Kelmorin.csv")).contains(take ? "MALI;Livr\xE9;" : "MALI;Mien;"));
    }

    // Put off: nothing changes, the same release asks no more at start, the menu still
    // offers it, a new release asks again.
    void putOffUntilTheNextRelease() {
        Write(QStringLiteral("Kelmorin-base.csv"), kHeader + kFrance + kMali);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance + kMali);
        Ship(kHeader + kFrance);
        answer_ = std::nullopt;
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + kFrance + kMali);
        window_.reset();
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        Run("Miseajourdelatable1");
        QCOMPARE(asked_.size(), std::size_t{2});
        window_.reset();
        Ship(kHeader + kMali);
        Start();
        QCOMPARE(asked_.size(), std::size_t{3});
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + kFrance + kMali);
    }

    // A folder from before updates has no base: the table as it stands stands for it. A
    // value that differs from the release's may be the practitioner's own, so it is offered
    // as a conflict that keeps theirs unless taken; no destination is removed.
    void withoutABaseDifferencesAreThePractitioners_data() {
        QTest::addColumn<bool>("take");
        QTest::newRow("kept") << false;
        QTest::newRow("taken") << true;
    }
    void withoutABaseDifferencesAreThePractitioners() {
        QFETCH(bool, take);
        const QByteArray mine = QByteArray("ZOO;a;b;c;d;e;f;g;h;2026-01-01;Saisie locale;") +
                                support::kLaterEmpty + "\r\n";
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance + kMali + mine);
        QByteArray corrected = kMali;
        corrected.replace("Obligatoire",
                          "Recommand\xE9"
                          "e");
        Ship(kHeader + kFrance + corrected);
        if (take) answer_ = std::set<int>{0};
        Start();
        QCOMPARE(asked_.size(), std::size_t{1});
        QCOMPARE(asked_[0].size(), std::size_t{1});
        QVERIFY(asked_[0][0].kind == TTableChange::TKind::Conflict);
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")),
                 kHeader + kFrance + (take ? corrected : kMali) + mine);
    }

    // A shipped table or a base that cannot serve skips the update with one message.
    void badFilesSkipTheUpdate_data() {
        QTest::addColumn<QByteArray>("shipped");
        QTest::addColumn<QByteArray>("base");
        QTest::newRow("shipped without the nine fields")
            << QByteArray("NOM;PRIX\r\nA;1\r\n") << QByteArray();
        QTest::newRow("shipped missing") << QByteArray() << QByteArray();
        QTest::newRow("base without the nine fields") << kHeader + kMali << QByteArray("X\r\n");
        // Read as a start reads the table: a file it would refuse is no base to compare with.
        QByteArray bare = kHeader + kMali;
        bare.replace("MALI;", "MALI;Zone; nord;");
        QTest::newRow("base with a bare semicolon") << kHeader + kMali << bare;
        QTest::newRow("shipped in UTF-8") << "\xEF\xBB\xBF" + kHeader + kMali << QByteArray();
    }
    void badFilesSkipTheUpdate() {
        QFETCH(QByteArray, shipped);
        QFETCH(QByteArray, base);
        if (!shipped.isEmpty()) Ship(shipped);
        if (!base.isEmpty()) Write(QStringLiteral("Kelmorin-base.csv"), base);
        Write(QStringLiteral("Kelmorin.csv"), kHeader + kFrance);
        Start();
        QVERIFY(asked_.empty());
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY(messages_[0].text.startsWith(
            QStringLiteral("La mise \u00E0 jour de la table est impossible")));
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader + kFrance);
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/1"));
    }

    // Read by a screen reader: a conflict's box says checked or not, also once Space ticks
    // it; the other rows have no box; each cell is read with its column's name, and an
    // empty one as empty.
    void dialogReadsAsATable() {
        TUpdateDialog::SetHook({});
        const std::vector<TTableChange> changes{
            {TTableChange::TKind::Conflict, "MALI", "RAGE", "", "Mien", "Livr\xE9"},
            {TTableChange::TKind::Field, "TOGO", "HVA", "Oui", "", "Non"},
        };
        std::optional<std::set<int>> taken;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // A failure must not leave the dialog waiting.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible()) dialog->reject();
            });
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("updateChanges"));
            QAccessibleTableInterface* table =
                QAccessible::queryAccessibleInterface(list)->tableInterface();
            QVERIFY(table != nullptr);
            const auto cell = [&](int row, int column) { return table->cellAt(row, column); };
            QVERIFY(cell(0, 0)->state().checkable && !cell(0, 0)->state().checked);
            QVERIFY(!cell(1, 0)->state().checkable);
            const struct {
                int row, column;
                const char16_t* name;
                const char16_t* description;
            } cases[] = {
                {0, 1, u"MALI", u"Destination"},
                {0, 3, u"vide", u"Avant (livr\u00E9e)"},
                {0, 4, u"Livr\u00E9", u"Nouvelle (livr\u00E9e)"},
                {0, 5, u"Mien", u"Votre valeur"},
                {1, 3, u"Oui", u"Avant (livr\u00E9e)"},
                {1, 5, u"vide", u"Votre valeur"},
            };
            for (const auto& c : cases) {
                QCOMPARE(cell(c.row, c.column)->text(QAccessible::Name),
                         QString::fromUtf16(c.name));
                QCOMPARE(cell(c.row, c.column)->text(QAccessible::Description),
                         QString::fromUtf16(c.description));
            }
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Space);
            QVERIFY(cell(0, 0)->state().checked);
            QTest::keyClick(list, Qt::Key_Space);
            QVERIFY(!cell(0, 0)->state().checked);
            QTest::keyClick(list, Qt::Key_Space);
            dialog->accept();
        });
        taken = TUpdateDialog::Ask(nullptr, changes);
        QVERIFY(taken.has_value());
        QCOMPARE(*taken, std::set<int>{0});
    }

private:
    static void Ship(const QByteArray& bytes, const char* file = "Kelmorin.csv") {
        Write(QStringLiteral("livree/") + QLatin1String(file), bytes);
    }
    static QString DatedCopy() {
        return QStringLiteral("Kelmorin-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
    }

    std::vector<std::vector<TTableChange>> asked_;
    std::optional<std::set<int>> answer_;
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TUpdateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "update_test.moc"
