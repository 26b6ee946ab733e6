#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "platform/memorystatus.h"

Q_DECLARE_METATYPE(std::string)

class MemoryStatusTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TPhysicalMemory::SetHook({}); }

    void meminfoGivesBytesAndLoad_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("load");
        QTest::newRow("typical") << std::string(
                                        "MemTotal:        8000000 kB\n"
                                        "MemFree:         1000000 kB\n"
                                        "MemAvailable:    5200000 kB\n")
                                 << true << quint64{8000000} * 1024 << 35;
        // Beyond 32 bits: 24 GiB.
        QTest::newRow("24 GiB") << std::string("MemTotal: 25165824 kB\nMemAvailable: 25165824 kB\n")
                                << true << quint64{25769803776} << 0;
        QTest::newRow("all in use") << std::string("MemAvailable: 0 kB\nMemTotal: 1024 kB\n")
                                    << true << quint64{1048576} << 100;
        QTest::newRow("rounds to the nearest")
            << std::string("MemTotal: 1000 kB\nMemAvailable: 994 kB\n") << true << quint64{1024000}
            << 1;
        QTest::newRow("no MemAvailable")
            << std::string("MemTotal: 1000 kB\nMemFree: 10 kB\n") << false << quint64{0} << 0;
        QTest::newRow("prefix of another name")
            << std::string("MemTotalX: 1000 kB\nMemAvailable: 10 kB\n") << false << quint64{0} << 0;
        QTest::newRow("zero total")
            << std::string("MemTotal: 0 kB\nMemAvailable: 0 kB\n") << false << quint64{0} << 0;
        QTest::newRow("no digits")
            << std::string("MemTotal: kB\nMemAvailable: 0 kB\n") << false << quint64{0} << 0;
    }
    void meminfoGivesBytesAndLoad() {
        QFETCH(std::string, text);
        QFETCH(bool, found);
        QFETCH(quint64, total);
        QFETCH(int, load);
        const std::optional<TMemoryStatus> status = TPhysicalMemory::FromMeminfo(text);
        QCOMPARE(status.has_value(), found);
        if (!found) return;
        QCOMPARE(status->TotalPhys, total);
        QCOMPARE(status->MemoryLoad, load);
    }

    void readAsksTheSystemUnlessHooked() {
        const TMemoryStatus real = TPhysicalMemory::Read();
        QVERIFY(real.TotalPhys > 0);
        QVERIFY(real.MemoryLoad >= 0 && real.MemoryLoad <= 100);

        TPhysicalMemory::SetHook([] { return TMemoryStatus{std::uint64_t{1} << 40, 12}; });
        QCOMPARE(TPhysicalMemory::Read().TotalPhys, std::uint64_t{1} << 40);
        QCOMPARE(TPhysicalMemory::Read().MemoryLoad, 12);

        TPhysicalMemory::SetHook(
            []() -> TMemoryStatus { throw std::system_error(EIO, std::generic_category()); });
        QVERIFY_THROWS_EXCEPTION(std::system_error, TPhysicalMemory::Read());
    }
};

QTEST_GUILESS_MAIN(MemoryStatusTest)
#include "memorystatus_test.moc"
