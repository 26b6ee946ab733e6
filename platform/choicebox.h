// A modal box that says something and offers a short list to choose from, behind one
// function so that tests can answer it (the way TMessageBox is answered).
//
// Choose puts up a box owned by owner (which may be null): the text, the choices in a list
// with the first one selected, a default button that takes the selected choice and one that
// cancels. Texts are shown as plain text, never as markup. While a hook is set, no box
// appears: the hook receives the request and gives the answer.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class TChoiceBox {
public:
    struct TRequest {
        QString text;
        QString title;
        QStringList choices;
    };
    using THook = std::function<int(const TRequest&)>;

    // Returns the index of the choice taken, -1 when the user cancelled or there was none.
    static int Choose(QWidget* owner, const TRequest& request, const QString& takeCaption,
                      const QString& cancelCaption);
    // Answers every later box through hook; an empty hook shows real boxes again.
    static void SetHook(THook hook);
};
