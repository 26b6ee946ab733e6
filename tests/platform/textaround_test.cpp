// What a screen reader gets when it asks a line edit for the text around an offset: every
// boundary, at every offset from -1 to past the end, on each side, answers; and the answers
// are the pieces a reader expects.
#include <QLineEdit>
#include <QtTest>

#include "platform/accessibility.h"

using accessibility::TextAround;
using accessibility::TSide;
using accessibility::TTextSpan;

class TTextAroundTest : public QObject {
    Q_OBJECT

private slots:
    void everyQuestionIsAnswered() {
        const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::CharBoundary,     QAccessible::WordBoundary,
            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
            QAccessible::LineBoundary,     QAccessible::NoBoundary};
        for (const QString& text :
             {QString(), QStringLiteral("mali"), QStringLiteral("  Costa  Rica. Oui ! "),
              QStringLiteral("2027-01-10"), QStringLiteral("une\nautre\n")}) {
            for (const auto boundary : boundaries) {
                for (int offset = -1; offset <= text.size() + 2; ++offset) {
                    for (const TSide side : {TSide::At, TSide::Before, TSide::After}) {
                        const TTextSpan span = TextAround(text, offset, boundary, side);
                        QVERIFY((span.start == -1) == (span.end == -1));
                        QVERIFY(span.start <= span.end);
                        QVERIFY(span.end <= text.size());
                    }
                }
            }
        }
    }

    void piecesAreThoseAReaderExpects() {
        const QString text = QStringLiteral("mali kenya");
        const auto piece = [&text](int offset, QAccessible::TextBoundaryType boundary, TSide side) {
            const TTextSpan span = TextAround(text, offset, boundary, side);
            return span.start < 0 ? QStringLiteral("<none>")
                                  : text.mid(span.start, span.end - span.start);
        };
        // The word at the end: the last one, which a move by word left asks for.
        QCOMPARE(piece(10, QAccessible::WordBoundary, TSide::At), QStringLiteral("kenya"));
        QCOMPARE(piece(-1, QAccessible::WordBoundary, TSide::At), QStringLiteral("kenya"));
        QCOMPARE(piece(2, QAccessible::WordBoundary, TSide::At), QStringLiteral("mali "));
        QCOMPARE(piece(10, QAccessible::WordBoundary, TSide::Before), QStringLiteral("mali "));
        QCOMPARE(piece(0, QAccessible::WordBoundary, TSide::Before), QStringLiteral("<none>"));
        QCOMPARE(piece(0, QAccessible::WordBoundary, TSide::After), QStringLiteral("kenya"));
        QCOMPARE(piece(9, QAccessible::WordBoundary, TSide::After), QStringLiteral("<none>"));
        QCOMPARE(piece(3, QAccessible::CharBoundary, TSide::At), QStringLiteral("i"));
        QCOMPARE(piece(10, QAccessible::CharBoundary, TSide::At), QString());
        QCOMPARE(piece(10, QAccessible::CharBoundary, TSide::Before), QStringLiteral("a"));
        QCOMPARE(piece(4, QAccessible::LineBoundary, TSide::At), text);
        QCOMPARE(piece(4, QAccessible::NoBoundary, TSide::At), text);
        QCOMPARE(TextAround(QStringLiteral("une\nautre"), 6, QAccessible::LineBoundary, TSide::At),
                 (TTextSpan{4, 9}));
    }

    // Every line edit answers through our interface: the whole text, and the word at its
    // end without looping.
    void aLineEditAnswersWhole() {
        accessibility::Install();
        QLineEdit edit;
        edit.setText(QStringLiteral("2027-01-10"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(face != nullptr);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2027-01-10"));
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("10"));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("2027-01-10"));
        QVERIFY(face->state().editable && !face->state().readOnly);
    }
};

QTEST_MAIN(TTextAroundTest)
#include "textaround_test.moc"
