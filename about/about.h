// TAboutBox: a component that a window places to offer an About box. It keeps three lines
// of Windows-1252 text, the product name, the version and a notice line, each cut to its
// first 100 bytes on writing (never refused). A new component has an empty product name and
// version and the notice line as Copyright.
//
// Execute builds a TFAbout dialog (about/fabout.h), fills in the three lines, shows it
// modally and destroys it when the user has closed it. When the dialog cannot be created
// (its creation throws), Execute sounds the system beep and returns without showing
// anything. User-interface thread only.
#pragma once

#include <cstddef>
#include <string>

#include "platform/component.h"

class TAboutBox : public TComponent {
    Q_OBJECT
    Q_PROPERTY(std::string ProductName READ ProductName WRITE SetProductName)
    Q_PROPERTY(std::string Version READ Version WRITE SetVersion)
    Q_PROPERTY(std::string Copyright READ Copyright WRITE SetCopyright)
    // The notice line of platform/text.h; moc needs it spelt out (a test holds them together).
    Q_CLASSINFO("Default:Copyright", "(c) 2026 Les Ateliers Kelmorin")

public:
    static constexpr std::size_t kMaxLength = 100;

    // Owned by owner (the form) when there is one.
    Q_INVOKABLE explicit TAboutBox(QObject* owner = nullptr);

    std::string ProductName() const { return productName_; }
    void SetProductName(const std::string& value);
    std::string Version() const { return version_; }
    void SetVersion(const std::string& value);
    std::string Copyright() const { return copyright_; }
    void SetCopyright(const std::string& value);

    // Returns when the user has closed the dialog, or at once when it could not be created.
    virtual void Execute();

private:
    std::string productName_;
    std::string version_;
    std::string copyright_;
};
