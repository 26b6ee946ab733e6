// Dated outbreak alerts: a line is read or named as damaged, never half read; an alert is
// current up to its review day included and only then.
#include "country/alerts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "tests/support/support.h"

namespace {

const std::string kHeader = std::string(kAlertsHeader) + "\r\n";

TEST(Alerts, ReadsALineOrNamesItDamaged) {
    const TAlerts read = ParseAlerts(
        kHeader +
        "# Alertes en cours\r\n"
        "\r\n"
        "BRESIL;Dengue;\xE9pid\xE9mie en cours;2026-02-01;2026-05-01;OMS-DENGUE (2026-02-01);\n"
        " CUBA ; Chikungunya ; cas signal\xE9s ; 2026-10-01 ; 2026-12-31 ; ; vu \r\n"
        "MALI;Chol\xE9ra;\xE9pid\xE9mie;2026-13-01;2027-01-01;S;\r\n"       // no such day
        "MALI;Chol\xE9ra;\xE9pid\xE9mie;2026-06-01;2026-05-01;S;\r\n"       // review before
        "MALI;;\xE9pid\xE9mie;2026-06-01;2026-09-01;S;\r\n"                 // no disease
        "MALI;Chol\xE9ra;\xE9pid\xE9mie;2026-06-01;2026-09-01;S\r\n"        // six fields
        "MALI;Chol\xE9ra;\xE9pid\xE9mie;2026-06-01;2026-09-01;S;a;b\r\n");  // eight
    EXPECT_FALSE(read.badHeader);
    ASSERT_EQ(read.alerts.size(), 2u);
    EXPECT_EQ(read.alerts[0].pays, "BRESIL");
    EXPECT_EQ(read.alerts[0].line, 4);
    EXPECT_EQ(read.alerts[1].pays, "CUBA");
    EXPECT_EQ(read.alerts[1].situation, "cas signal\xE9s");
    EXPECT_EQ(read.alerts[1].note, "vu");
    EXPECT_EQ(read.alerts[1].review, (TDay{2026, 12, 31}));
    EXPECT_EQ(read.damagedLines, (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(read.Of("CUBA").size(), 1u);
    EXPECT_TRUE(read.Of("PEROU").empty());
}

TEST(Alerts, ABadHeaderReadsNothing) {
    for (const std::string& bytes :
         {std::string(), std::string("PAYS;MALADIE\r\nBRESIL;Dengue\r\n"),
          "\xEF\xBB\xBF" + kHeader + "BRESIL;Dengue;x;2026-01-01;2026-02-01;;\r\n"}) {
        const TAlerts read = ParseAlerts(bytes);
        EXPECT_TRUE(read.badHeader) << bytes;
        EXPECT_TRUE(read.alerts.empty()) << bytes;
    }
    EXPECT_FALSE(
        ParseAlerts(" PAYS ;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\n").badHeader);
}

TEST(Alerts, CurrentUpToItsReviewDayIncluded) {
    const TAlert alert{"BRESIL", "Dengue", "x", {2026, 2, 1}, {2026, 5, 1}, "", "", 2};
    const std::tuple<TDay, bool> cases[] = {
        {{2026, 2, 1}, true},
        {{2026, 5, 1}, true},
        {{2026, 5, 2}, false},
        {{2027, 1, 1}, false},
    };
    for (const auto& [today, current] : cases) {
        EXPECT_EQ(alert.Current(today), current)
            << today.year << "-" << today.month << "-" << today.day;
    }
}

}  // namespace

namespace {

// A release's alerts reach the practitioner's file; what the practitioner wrote, changed or
// removed stays theirs.
TEST(Alerts, AReleaseMergesLineByLine) {
    const std::string h = std::string(kAlertsHeader) + "\r\n";
    const std::string a = "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;\r\n";
    const std::string b = "CUBA;Dengue;x;2026-01-01;2026-04-01;S;\r\n";
    const std::string c = "MALI;Chol\xE9ra;x;2026-11-01;2027-02-01;S;\r\n";
    const std::string own = "PEROU;Dengue;vu en consultation;2026-12-01;2027-03-01;;\r\n";
    const std::string edited = "CUBA;Dengue;x;2026-01-01;2026-06-01;S;moi\r\n";
    const std::tuple<std::string, std::string, std::string, std::string, int, int> cases[] = {
        // base, mine, shipped -> result, added, removed
        {h + a + b, h + a + b, h + a + c, h + a + c, 1, 1},
        {h + a + b, h + a + b + own, h + a + c, h + a + c + own, 1, 1},
        {h + a + b, h + a + edited, h + a + c, h + a + c + edited, 1, 0},
        {h + a + b, h + b, h + a + b + c, h + b + c, 1, 0},  // a removed by the practitioner
        {"", h + own, h + a, h + a + own, 1, 0},             // no base yet
        {"", "", h + a, h + a, 1, 0},                        // no file yet
        {h + a, h + a, h + a, h + a, 0, 0},
    };
    for (const auto& [base, mine, shipped, result, added, removed] : cases) {
        const TAlertsMerge merge = MergeAlertFiles(base, mine, shipped);
        EXPECT_EQ(merge.bytes, result) << mine << " + " << shipped;
        EXPECT_EQ(merge.added, added) << mine << " + " << shipped;
        EXPECT_EQ(merge.removed, removed) << mine << " + " << shipped;
        EXPECT_EQ(merge.changed, result != mine);
    }
}

}  // namespace

namespace {

// One alert per destination and disease: what the practitioner renewed, wrote or ended is
// theirs across a release; the release's alerts under other keys come in.
TEST(Alerts, AReleaseMergesByKeyAndNeverOverTheirs) {
    const std::string h = std::string(kAlertsHeader) + "\r\n";
    const std::string a = "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;\r\n";
    const std::string renewed = "BRESIL;Dengue;x;2026-01-01;2026-12-01;MOI (2026-09-01), S;\r\n";
    const std::string newer = "BRESIL;Dengue;y;2026-08-01;2026-11-01;T;\r\n";
    const std::string c = "MALI;Chol\xE9ra;x;2026-11-01;2027-02-01;S;\r\n";
    const std::string own = "MALI;Chol\xE9ra;vu;2026-11-15;2027-01-15;MOI (2026-11-15);\r\n";
    const std::string comment = "# mes alertes\r\n";
    const std::tuple<const char*, std::string, std::string, std::string, std::string, int, int, int>
        cases[] = {
            // base, mine, shipped -> result, added, removed, kept
            {"renewed, the release changes it", h + a, h + renewed, h + newer, h + renewed, 0, 0,
             1},
            {"untouched, the release changes it", h + a, h + a, h + newer, h + newer, 1, 1, 0},
            {"their own, the release brings one", h + a, h + a + own, h + a + c, h + a + own, 0, 0,
             1},
            {"ended, the same line again", h + a, h, h + a, h, 0, 0, 0},
            {"ended, reported anew", h + a, h, h + newer, h + newer, 1, 0, 0},
            {"no base: all theirs", "", h + renewed, h + newer + c, h + c + renewed, 1, 0, 1},
            {"their comment stays", h + a, h + a + comment, h + newer, h + newer + comment, 1, 1,
             0},
        };
    for (const auto& [name, base, mine, shipped, result, added, removed, kept] : cases) {
        const TAlertsMerge merge = MergeAlertFiles(base, mine, shipped);
        EXPECT_EQ(merge.bytes, result) << name;
        EXPECT_EQ(merge.added, added) << name;
        EXPECT_EQ(merge.removed, removed) << name;
        EXPECT_EQ(merge.kept, kept) << name;
    }
}

// The window's changes touch their own line and no other byte.
TEST(Alerts, ChangesTouchOnlyTheirLine) {
    const std::string comment = "# comment\r\n";
    const std::string a = "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;\r\n";
    const std::string damaged = "CUBA;Dengue;x;pas de date;2026-04-01;S;\n";
    const std::string b = " MALI ; Chol\xE9ra ;x;2026-01-01;2026-04-01;S;n\r\n";
    const std::string file = kHeader + comment + a + damaged + b;
    const TAlerts read = ParseAlerts(file);
    ASSERT_EQ(read.alerts.size(), 2u);
    const TAlert& mali = read.alerts[1];
    TAlert renewed = mali;
    renewed.review = {2026, 9, 1};
    renewed.sources = "MOI (2026-06-01), S";
    EXPECT_EQ(WithAlertReplaced(file, mali, renewed),
              kHeader + comment + a + damaged +
                  "MALI;Chol\xE9ra;x;2026-01-01;2026-09-01;MOI (2026-06-01), S;n\r\n");
    EXPECT_EQ(WithAlertRemoved(file, read.alerts[0]), kHeader + comment + damaged + b);
    // Without its last line end, the file keeps its lines apart.
    EXPECT_EQ(
        WithAlertRemoved(kHeader + "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;", read.alerts[0]),
        kHeader);
    TAlert peru{"PEROU", "Dengue", "cas", {2026, 11, 1}, {2027, 2, 1}, "MOI (2026-11-01)", "", 0};
    EXPECT_EQ(WithAlertAdded(file, peru),
              file + "PEROU;Dengue;cas;2026-11-01;2027-02-01;MOI (2026-11-01);\r\n");
    EXPECT_EQ(
        WithAlertAdded(kHeader + "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;", peru),
        kHeader + "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;\r\n" + AlertFileLine(peru) + "\r\n");
    EXPECT_EQ(WithAlertAdded("", peru), kHeader + AlertFileLine(peru) + "\r\n");
    // One alert per destination and disease; a file that is not the alerts' is not written.
    TAlert again = peru;
    again.pays = "BRESIL";
    EXPECT_EQ(WithAlertAdded(file, again), std::nullopt);
    EXPECT_EQ(WithAlertAdded("PAYS;MALADIE\r\n", peru), std::nullopt);
    // An alert no longer as it was read is not changed.
    TAlert other = mali;
    other.note = "autre";
    EXPECT_EQ(WithAlertReplaced(file, other, renewed), std::nullopt);
    EXPECT_EQ(WithAlertRemoved(file, other), std::nullopt);

    EXPECT_TRUE(FitsAlertField("cas signal\xE9s"));
    for (const char* text : {"a;b", "a\nb", "a\rb", " a", "a "}) EXPECT_FALSE(FitsAlertField(text));
}

std::string FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// The file as a window changes it: what another program wrote meanwhile is kept.
TEST(AlertsFile, AChangeGoesOnTopOfTheFileAsItIsNow) {
    support::TWorkingFolder folder;
    const std::string a = "BRESIL;Dengue;x;2026-01-01;2026-04-01;S;\r\n";
    const std::string b = "MALI;Chol\xE9ra;x;2026-01-01;2026-04-01;S;\r\n";
    TAlertsFile file;
    ASSERT_FALSE(file.Load());
    EXPECT_FALSE(file.Alerts().badHeader);
    TAlert peru{"PEROU", "Dengue", "cas", {2026, 11, 1}, {2027, 2, 1}, "MOI (2026-11-01)", "", 0};
    EXPECT_EQ(file.Add(peru).state, TAlertsFile::TState::Saved);
    const std::string p = AlertFileLine(peru) + "\r\n";
    EXPECT_EQ(FileBytes(kAlertsFile), kHeader + p);
    EXPECT_EQ(file.Add(peru).state, TAlertsFile::TState::Exists);

    // Another program adds two alerts and changes the one this window would end.
    WriteFile(kAlertsFile, kHeader + a + p + b);
    TAlertsFile::TResult result = file.Remove(file.Alerts().alerts[0]);
    EXPECT_EQ(result.state, TAlertsFile::TState::Saved);
    EXPECT_TRUE(result.changedOnDisk);
    EXPECT_EQ(FileBytes(kAlertsFile), kHeader + a + b);
    ASSERT_EQ(file.Alerts().alerts.size(), 2u);

    const TAlert bresil = file.Alerts().alerts[0];
    WriteFile(kAlertsFile, kHeader + "BRESIL;Dengue;x;2026-01-01;2026-05-01;S;\r\n" + b);
    result = file.Remove(bresil);
    EXPECT_EQ(result.state, TAlertsFile::TState::Gone);
    EXPECT_TRUE(result.changedOnDisk);
    EXPECT_EQ(file.Alerts().alerts[0].review, (TDay{2026, 5, 1}));

    WriteFile(kAlertsFile, "PAYS;MALADIE\r\n");
    EXPECT_EQ(file.Add(peru).state, TAlertsFile::TState::BadFile);
    EXPECT_EQ(FileBytes(kAlertsFile), "PAYS;MALADIE\r\n");

    // A file nobody may write stays as it is.
    WriteFile(kAlertsFile, kHeader + a);
    ASSERT_FALSE(file.Load());
    std::filesystem::permissions(kAlertsFile, std::filesystem::perms::owner_read);
    result = file.Remove(file.Alerts().alerts[0]);
    EXPECT_EQ(result.state, TAlertsFile::TState::Failed);
    EXPECT_EQ(result.reason, std::errc::permission_denied);
    EXPECT_EQ(FileBytes(kAlertsFile), kHeader + a);
}

}  // namespace
