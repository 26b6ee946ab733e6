#include "platform/mlbc.h"

TMlbc::TMlbc(QObject* owner) : TComponent(owner), table_(std::make_unique<TMlb2>()) {}

TMlbc::~TMlbc() = default;

void TMlbc::SetFileName(const std::string& value) {
    // The name is kept whatever the load gives, even an input/output error; the load's
    // result stays in the table's error slots for whoever wants it.
    fileName_ = value;
    if (!value.empty()) table_->LoadFromFile(value);
}
