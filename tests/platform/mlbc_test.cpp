#include <gtest/gtest.h>

#include <QObject>

// Through the header callers include, which forwards to platform/mlbc.h.
#include "engine/mlbc.h"
#include "platform/formdescription.h"
#include "tests/support/support.h"

namespace {

class MlbcTest : public ::testing::Test, protected support::TScratchFolder {
protected:
    void SetUp() override { FormDescription::RegisterClass<TMlbc>(); }

    QObject form;
};

TEST_F(MlbcTest, NewComponentShowsTheTableDefaults) {
    TMlbc component(&form);
    EXPECT_EQ(component.CSVSeparator(), ";");
    EXPECT_EQ(component.QuoteSeparator(), "\"");
    EXPECT_FALSE(component.Distinct());
    EXPECT_TRUE(component.BeginningOfFile());
    EXPECT_TRUE(component.EndOfFile());
    EXPECT_EQ(component.FileName(), "");
    EXPECT_EQ(component.Tag(), 0);
}

TEST_F(MlbcTest, FileNameLoadsAndIsKeptWhateverTheLoadGave) {
    TMlbc component(&form);
    component.SetFileName(Path("absent.csv"));
    EXPECT_EQ(component.FileName(), Path("absent.csv"));
    EXPECT_EQ(component.Table().ErrorCode(), 3);
    EXPECT_EQ(component.Table().ErrorMessage(), "1-Unable to open the file for reading");

    component.SetDistinct(true);
    const std::string path = Write("Pays.csv", "PAYS\r\nFRANCE\r\n");
    component.SetFileName(path);
    EXPECT_EQ(component.Table().RowCount(), 1);
    EXPECT_FALSE(component.Distinct());
    EXPECT_EQ(component.Table().ErrorCode(), 0);

    // An empty name loads nothing and leaves the table as it was.
    component.SetFileName("");
    EXPECT_EQ(component.FileName(), "");
    EXPECT_EQ(component.Table().RowCount(), 1);
}

TEST_F(MlbcTest, WrittenFlagHoldsUntilTheNextNavigation) {
    TMlbc component(&form);
    component.SetFileName(Write("Pays.csv", "PAYS\r\nA\r\nB\r\n"));
    component.SetBeginningOfFile(true);
    EXPECT_TRUE(component.BeginningOfFile());
    EXPECT_TRUE(component.Table().BeginningOfFile());
    component.SetEndOfFile(true);
    EXPECT_TRUE(component.EndOfFile());
    component.Table().GoFirst();
    EXPECT_FALSE(component.BeginningOfFile());
    EXPECT_FALSE(component.EndOfFile());
}

TEST_F(MlbcTest, DescriptionStoresEveryBooleanAndNonEmptyStrings) {
    auto* component = new TMlbc(&form);
    component->SetName(QStringLiteral("Mlbc1"));
    EXPECT_EQ(FormDescription::Write(form),
              "[Mlbc1: TMlbc]\n"
              "CSVSeparator = \";\"\n"
              "Distinct = false\n"
              "QuoteSeparator = \"\\\"\"\n"
              "BeginningOfFile = true\n"
              "EndOfFile = true\n");
}

TEST_F(MlbcTest, DescriptionLoadsTheFileWithTheSeparatorsStoredBeforeIt) {
    const std::string path = Write("Pays.csv", "PAYS,NOTE\r\nFRANCE,a;b\r\n");
    const QByteArray description =
        "# a form\n[Mlbc1: TMlbc]\nTag = 7\nCSVSeparator = \",\"\n"
        "FileName = \"" +
        QByteArray::fromStdString(path) + "\"\n";
    QString error;
    ASSERT_TRUE(FormDescription::Read(form, description, &error)) << error.toStdString();
    auto* component = form.findChild<TMlbc*>(QStringLiteral("Mlbc1"));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Tag(), 7);
    EXPECT_EQ(component->FileName(), path);
    EXPECT_EQ(component->Table().FieldCount(), 2);
    EXPECT_EQ(component->Table().GetData("NOTE"), "a;b");
}

TEST_F(MlbcTest, DescriptionRoundTripsEveryValueByteForByte) {
    auto* written = new TMlbc(&form);
    written->SetName(QStringLiteral("Mlbc1"));
    written->SetTag(-3);
    written->SetCSVSeparator("\t\xE9\"\\");
    written->SetQuoteSeparator("'");
    written->SetDistinct(true);
    written->SetEndOfFile(false);
    written->SetFileName(Write("Pays.txt", ""));
    const QByteArray description = FormDescription::Write(form);

    QObject other;
    ASSERT_TRUE(FormDescription::Read(other, description));
    const auto* read = other.findChild<TMlbc*>(QStringLiteral("Mlbc1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Tag(), -3);
    EXPECT_EQ(read->CSVSeparator(), "\t\xE9\"\\");
    EXPECT_EQ(read->QuoteSeparator(), "'");
    EXPECT_EQ(read->FileName(), written->FileName());
    EXPECT_EQ(read->EndOfFile(), written->EndOfFile());
    // Loading the file after the flags resets them, as it does on the written component.
    EXPECT_EQ(read->Distinct(), written->Distinct());
    EXPECT_EQ(FormDescription::Write(other), description);
}

TEST_F(MlbcTest, EmptyStringIsNotStoredAndReadsBackAsTheDefault) {
    auto* written = new TMlbc(&form);
    written->SetName(QStringLiteral("Mlbc1"));
    written->SetQuoteSeparator("");
    EXPECT_FALSE(FormDescription::Write(form).contains("QuoteSeparator"));
    QObject other;
    ASSERT_TRUE(FormDescription::Read(other, FormDescription::Write(form)));
    EXPECT_EQ(other.findChild<TMlbc*>()->QuoteSeparator(), "\"");
}

}  // namespace
