#include "about/about.h"

#include <QLabel>
#include <exception>
#include <memory>

#include "about/abouttexts.h"
#include "about/fabout.h"
#include "platform/systembeep.h"
#include "platform/win1252.h"

namespace {

std::string Cut(const std::string& value) {
    return value.substr(0, TAboutBox::kMaxLength);
}

}  // namespace

TAboutBox::TAboutBox(QObject* owner) : TComponent(owner), copyright_(TextBytes(texts::kNotice)) {}

void TAboutBox::SetProductName(const std::string& value) {
    productName_ = Cut(value);
}
void TAboutBox::SetVersion(const std::string& value) {
    version_ = Cut(value);
}
void TAboutBox::SetCopyright(const std::string& value) {
    copyright_ = Cut(value);
}

void TAboutBox::Execute() {
    // Owned here rather than by a window, so that it goes whatever happens while it shows.
    std::unique_ptr<TFAbout> dialog;
    try {
        dialog = std::make_unique<TFAbout>();
    } catch (const std::exception&) {
        TSystemBeep::Beep();
        return;
    }
    dialog->SetCaption(dialog->Label1, win1252::ToUnicode(productName_));
    dialog->SetCaption(dialog->Label2, win1252::ToUnicode(version_));
    dialog->SetCaption(dialog->Label3, win1252::ToUnicode(copyright_));
    dialog->exec();
}
