#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "about/about.h"
#include "about/abouttexts.h"
#include "about/fabout.h"
#include "about/line.h"
#include "platform/systembeep.h"
#include "platform/formdescription.h"
#include "platform/memorystatus.h"

Q_DECLARE_METATYPE(std::string)

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The About dialog that is up, if any.
TFAbout* ModalAbout() {
    return qobject_cast<TFAbout*>(QApplication::activeModalWidget());
}

int AboutDialogsLeft() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TFAbout*>(widget) != nullptr) ++count;
    return count;
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private:
    int beeps = 0;
    int reads = 0;
    TMemoryStatus memory{std::uint64_t{512} << 20, 35};
    std::function<void()> failRead;

private slots:
    void initTestCase() { FormDescription::RegisterClass<TAboutBox>(); }
    void init() {
        beeps = 0;
        reads = 0;
        memory = {std::uint64_t{512} << 20, 35};
        failRead = nullptr;
        TSystemBeep::SetHook([this] { ++beeps; });
        TPhysicalMemory::SetHook([this] {
            ++reads;
            if (failRead) failRead();
            return memory;
        });
    }
    void cleanup() {
        TSystemBeep::SetHook({});
        TPhysicalMemory::SetHook({});
        QLocale::setDefault(QLocale::system());
    }

    void newComponentHoldsOnlyTheNotice() {
        const TAboutBox box;
        QCOMPARE(box.ProductName(), std::string());
        QCOMPARE(box.Version(), std::string());
        QCOMPARE(box.Copyright(), TextBytes(texts::kNotice));
        QCOMPARE(box.Copyright().size(), std::size_t{30});
        // The stored default must be the constructor's, or a description would lose it.
        const QMetaObject& meta = TAboutBox::staticMetaObject;
        QCOMPARE(std::string(meta.classInfo(meta.indexOfClassInfo("Default:Copyright")).value()),
                 TextBytes(texts::kNotice));
    }

    void textsAreCutToTheirFirst100Bytes_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<std::string>("written");
        QTest::addColumn<std::string>("read");
        const std::string long150 = std::string(140, 'a') + "0123456789";
        const std::string accented = std::string(99, 'x') + "\xE9\xE8";
        for (const QByteArray name : {"ProductName", "Version", "Copyright"}) {
            QTest::addRow("%s 150", name.constData()) << name << long150 << long150.substr(0, 100);
            QTest::addRow("%s 100", name.constData())
                << name << std::string(100, 'b') << std::string(100, 'b');
            QTest::addRow("%s 8-bit", name.constData())
                << name << accented << accented.substr(0, 100);
            QTest::addRow("%s empty", name.constData()) << name << std::string() << std::string();
        }
    }
    void textsAreCutToTheirFirst100Bytes() {
        QFETCH(QByteArray, property);
        QFETCH(std::string, written);
        QFETCH(std::string, read);
        TAboutBox box;
        QVERIFY(box.setProperty(property.constData(), QVariant::fromValue(written)));
        QCOMPARE(box.property(property.constData()).value<std::string>(), read);
    }

    void formDescriptionRoundTrip() {
        QObject form;
        auto* box = new TAboutBox(&form);
        box->SetName(QStringLiteral("AboutBox1"));
        box->SetProductName("Kelmorin");
        box->SetVersion("Version 1.00");
        const QByteArray description = FormDescription::Write(form);
        // The default notice is not written out.
        QCOMPARE(description, QByteArray("[AboutBox1: TAboutBox]\n"
                                         "ProductName = \"Kelmorin\"\n"
                                         "Version = \"Version 1.00\"\n"));

        QObject copy;
        QString error;
        QVERIFY2(FormDescription::Read(copy, description, &error), qPrintable(error));
        const auto* read = copy.findChild<TAboutBox*>(QStringLiteral("AboutBox1"));
        QVERIFY(read != nullptr);
        QCOMPARE(read->ProductName(), std::string("Kelmorin"));
        QCOMPARE(read->Version(), std::string("Version 1.00"));
        QCOMPARE(read->Copyright(), TextBytes(texts::kNotice));

        // Another notice, with an 8-bit byte, comes back byte for byte; a long one is cut.
        box->SetCopyright("\xA9 2026 Kelmorin");
        QObject again;
        QVERIFY(FormDescription::Read(again, FormDescription::Write(form)));
        QCOMPARE(again.findChild<TAboutBox*>()->Copyright(), std::string("\xA9 2026 Kelmorin"));
        QObject cut;
        QVERIFY(FormDescription::Read(
            cut, "[B: TAboutBox]\nVersion = \"" + QByteArray(150, 'v') + "\"\n"));
        QCOMPARE(cut.findChild<TAboutBox*>()->Version(), std::string(100, 'v'));
    }

    void memoryLines_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("load");
        QTest::addColumn<QString>("kilobytes");
        QTest::addColumn<QString>("free");
        const QLocale french(QLocale::French, QLocale::France);
        const QString s = french.groupSeparator();
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("0 bytes") << french << quint64{0} << 35 << QString() << QStringLiteral("65");
        QTest::newRow("below half a Ko")
            << french << quint64{511} << 35 << QString() << QStringLiteral("65");
        QTest::newRow("half a Ko rounds up")
            << french << quint64{1536} << 35 << QStringLiteral("2") << QStringLiteral("65");
        QTest::newRow("512 MiB, full")
            << french << quint64{512} * 1024 * 1024 << 100
            << QStringLiteral("524") + s + QStringLiteral("288") << QStringLiteral("0");
        QTest::newRow("24 GiB, idle")
            << french << quint64{24} * 1024 * 1024 * 1024 << 0
            << QStringLiteral("25") + s + QStringLiteral("165") + s + QStringLiteral("824")
            << QStringLiteral("100");
        QTest::newRow("24 GiB, English") << english << quint64{24} * 1024 * 1024 * 1024 << 35
                                         << QStringLiteral("25,165,824") << QStringLiteral("65");
        // The C locale leaves groups out unless asked.
        QTest::newRow("24 GiB, C") << QLocale::c() << quint64{24} * 1024 * 1024 * 1024 << 35
                                   << QStringLiteral("25,165,824") << QStringLiteral("65");
        QTest::newRow("largest count")
            << english << ~quint64{0} << 35 << QStringLiteral("18,014,398,509,481,984")
            << QStringLiteral("65");
    }
    void memoryLines() {
        QFETCH(QLocale, locale);
        QFETCH(quint64, total);
        QFETCH(int, load);
        QFETCH(QString, kilobytes);
        QFETCH(QString, free);
        QLocale::setDefault(locale);
        memory = {total, load};
        const TFAbout dialog;
        QCOMPARE(dialog.lblPhysMem->text(),
                 Utf8("Mémoire physique totale : ") + kilobytes + QStringLiteral(" Ko"));
        QCOMPARE(dialog.lblPhysRes->text(),
                 Utf8("Ressources système      : ") + free + QStringLiteral("% libre."));
        QCOMPARE(beeps, 1);
        QCOMPARE(reads, 1);
    }

    void dialogLayout() {
        memory = {std::uint64_t{24} << 30, 35};
        TFAbout dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("A propos de..."));
        QCOMPARE(dialog.size(), QSize(294, 268));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

        QCOMPARE(dialog.Image1->geometry(), QRect(-4, -4, 298, 81));
        QCOMPARE(dialog.Image1->pixmap().size(), QSize(298, 81));
        QCOMPARE(dialog.Label1->pos(), QPoint(88, 96));
        QVERIFY(dialog.Label1->font().bold());
        QVERIFY(!dialog.Label2->font().bold());
        QCOMPARE(dialog.Label2->pos(), QPoint(88, 120));
        QCOMPARE(dialog.Label3->pos(), QPoint(88, 136));
        QCOMPARE(dialog.lblPhysMem->pos(), QPoint(86, 173));
        QCOMPARE(dialog.lblPhysRes->pos(), QPoint(86, 193));
        QCOMPARE(dialog.Button1->geometry(), QRect(208, 223, 74, 26));
        QCOMPARE(dialog.Button1->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.nextInFocusChain(), dialog.Button1);
        for (const char* name : {"Button1", "Image1", "lblPhysMem", "lblPhysRes", "Line1", "Line2",
                                 "Label1", "Label2", "Label3"})
            QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);

        // The memory line for a large machine still fits the dialog.
        QVERIFY2(dialog.lblPhysMem->geometry().right() < dialog.width(),
                 qPrintable(QString::number(dialog.lblPhysMem->geometry().right())));

        // The engraved rule: black at y 162, white just below, across 196 pixels.
        const QImage image = dialog.grab().toImage();
        for (const int x : {86, 180, 281}) {
            QCOMPARE(image.pixelColor(x, 162), QColor(Qt::black));
            QCOMPARE(image.pixelColor(x, 163), QColor(Qt::white));
        }
        QVERIFY(image.pixelColor(180, 161) != QColor(Qt::black));
        QCOMPARE(dialog.Line1->geometry(), QRect(86, 158, 196, 10));
        QCOMPARE(dialog.Line2->geometry(), QRect(86, 159, 196, 10));
        QCOMPARE(dialog.Line1->FromY(), 4);
        QCOMPARE(dialog.Line1->ToX(), 195);
    }

    void bannerIsA24BitBitmap() {
        QFile file(QStringLiteral(":/about/banner.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 54);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 18), 298);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 22), 81);
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16{24});
    }

    void executeShowsTheLinesAndReturnsOnClose_data() {
        QTest::addColumn<bool>("withOk");
        QTest::newRow("OK button") << true;
        QTest::newRow("close box") << false;
    }
    void executeShowsTheLinesAndReturnsOnClose() {
        QFETCH(bool, withOk);
        TAboutBox box;
        box.SetProductName("Kelmorin \xE9t\xE9");
        box.SetVersion("Version 1.00");
        QStringList seen;
        bool visible = false;
        QTimer::singleShot(0, this, [&] {
            TFAbout* dialog = ModalAbout();
            if (dialog == nullptr) return;
            visible = dialog->isVisible();
            seen << dialog->Label1->text() << dialog->Label2->text() << dialog->Label3->text();
            if (withOk)
                dialog->Button1->click();
            else
                dialog->close();
        });
        box.Execute();
        QVERIFY(visible);
        QCOMPARE(seen, (QStringList{Utf8("Kelmorin été"), QStringLiteral("Version 1.00"),
                                    Text(texts::kNotice)}));
        QCOMPARE(beeps, 1);
        QCOMPARE(reads, 1);
        QApplication::processEvents();
        QCOMPARE(AboutDialogsLeft(), 0);
    }

    void failedCreationBeepsAndShowsNothing() {
        failRead = [] { throw std::system_error(EIO, std::generic_category(), "meminfo"); };
        TAboutBox box;
        bool shown = false;
        // Should a dialog come up after all, note it and close it so that the test ends.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (TFAbout* dialog = ModalAbout()) {
                shown = true;
                dialog->close();
            }
        });
        watch.start(10);
        box.Execute();
        QVERIFY(!shown);
        // The dialog's own beep came before the failure, then the failure's.
        QCOMPARE(beeps, 2);
        QApplication::processEvents();
        QCOMPARE(AboutDialogsLeft(), 0);
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
