// The standard modal message box, behind one function so that tests can answer it.
//
// Show puts up a modal box owned by owner (which may be null) and returns the answer. While
// a hook is set, no box appears: the hook receives what would have been shown and gives
// the answer instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

class TMessageBox {
public:
    enum class TKind {
        Stop,         // the stop icon and a single OK button
        Question,     // the question icon, Yes and No, Yes the default
        Information,  // the information icon and a single OK button
    };
    enum class TAnswer { Ok, Yes, No };

    struct TRequest {
        QString text;
        QString title;
        TKind kind;
        // The captions of a question's two buttons; empty for the standard Yes and No.
        QString yes = {};
        QString no = {};
        // A question's default button: No where Yes would lose something.
        TAnswer byDefault = TAnswer::Yes;
    };
    using THook = std::function<TAnswer(const TRequest&)>;

    // Returns Ok for a stop or information box, Yes or No for a question (No when the box is
    // closed); byDefault is the question's default button.
    static TAnswer Show(QWidget* owner, const QString& text, const QString& title, TKind kind,
                        TAnswer byDefault = TAnswer::Yes);
    // Asks a question whose buttons say what they do: yes and no, byDefault the default.
    // Returns Yes or No (No when the box is closed).
    static TAnswer Ask(QWidget* owner, const QString& text, const QString& title,
                       const QString& yes, const QString& no, TAnswer byDefault = TAnswer::Yes);
    // Answers every later box through hook; an empty hook shows real boxes again.
    static void SetHook(THook hook);
};
