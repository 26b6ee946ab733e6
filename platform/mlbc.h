// TMlbc: a component that owns one TMlb2 and shows its separators and flags, and a file to
// load, as published properties, so that a form description can carry a table with its
// settings. Writing a non-empty FileName loads that file; the name is kept whatever the
// load gave, and a failed load leaves its error in the table.
//
// Not safe for concurrent use, like the table it owns.
#pragma once

#include <memory>
#include <string>

#include "engine/mlb2.h"
#include "platform/component.h"

class TMlbc : public TComponent {
    Q_OBJECT
    Q_PROPERTY(std::string CSVSeparator READ CSVSeparator WRITE SetCSVSeparator)
    Q_PROPERTY(bool Distinct READ Distinct WRITE SetDistinct)
    Q_PROPERTY(std::string QuoteSeparator READ QuoteSeparator WRITE SetQuoteSeparator)
    Q_PROPERTY(bool BeginningOfFile READ BeginningOfFile WRITE SetBeginningOfFile)
    Q_PROPERTY(bool EndOfFile READ EndOfFile WRITE SetEndOfFile)
    Q_PROPERTY(std::string FileName READ FileName WRITE SetFileName)

public:
    // Owned by owner when there is one. Owns its table.
    Q_INVOKABLE explicit TMlbc(QObject* owner = nullptr);
    ~TMlbc() override;

    // Returns the owned table, for direct use.
    TMlb2& Table() { return *table_; }
    const TMlb2& Table() const { return *table_; }

    std::string CSVSeparator() const { return table_->CSVSeparator(); }
    void SetCSVSeparator(const std::string& value) { table_->SetCSVSeparator(value); }
    bool Distinct() const { return table_->Distinct(); }
    void SetDistinct(bool value) { table_->SetDistinct(value); }
    std::string QuoteSeparator() const { return table_->QuoteSeparator(); }
    void SetQuoteSeparator(const std::string& value) { table_->SetQuoteSeparator(value); }
    bool BeginningOfFile() const { return table_->BeginningOfFile(); }
    void SetBeginningOfFile(bool value) { table_->SetBeginningOfFile(value); }
    bool EndOfFile() const { return table_->EndOfFile(); }
    void SetEndOfFile(bool value) { table_->SetEndOfFile(value); }
    std::string FileName() const { return fileName_; }
    void SetFileName(const std::string& value);

private:
    std::unique_ptr<TMlb2> table_;
    std::string fileName_;
};
