// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The question bank that ships with the program: it builds, it fits the test
// window, and no answer that states a number or a code word is wrong.

#include "alaworacle.h"
#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"
#include "testregistry.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace bank;

namespace
{

// IKM_SOURCE_DIR has to expand to a string literal, because it is joined to the rest of the path
// at compile time.
QString bankPath()
{
    return QStringLiteral(IKM_SOURCE_DIR "/questions/ikm30.txt");
}

// A file that cannot be opened gives an empty bank, and syntax problems are dropped without a
// word. buildsClean() therefore reads the file itself to report both, and other callers have to
// check for an empty bank.
QuestionBank shippedBank()
{
    QFile f(bankPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseQuestionSource(f.readAll()).bank;
}

// Numbers as the bank writes them: an optional minus, a decimal comma; digits
// that belong to a name (Р5, ФЭС-1, А-87,6/13, Н1–Н11) are not numbers.
QList<double> numbersIn(const QString &text)
{
    // The lookbehind refuses a digit run that follows a letter, digit, hyphen, slash, dot or
    // comma. In "А-87,6/13" the 87 follows a hyphen, "-87" follows a letter, 6 follows a comma and
    // 13 a slash, so nothing is found. Without the Unicode option \w would miss the Cyrillic
    // letters. A code word such as 11000101 does count as a number here.
    static const QRegularExpression number(QStringLiteral(R"((?<![\w\-/.,])-?\d+(?:,\d+)?(?!\w))"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QList<double> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured().replace(u',', u'.').toDouble();
    return found;
}

QString codeWordIn(const QString &text)
{
    // Exactly eight binary digits count: nine in a row match nowhere, because each run of eight
    // would touch another digit. Only the first word is returned, or an empty string if there is
    // none.
    static const QRegularExpression word(QStringLiteral(R"((?<!\d)[01]{8}(?!\d))"));
    return word.match(text).captured();
}

QString joined(const BankItem &item)
{
    // The blank keeps figures on neighbouring lines apart: "12" above "5" must not become 125. It
    // also means that two texts differing only in where their lines break compare as equal.
    return item.lines.join(u' ');
}

// What a "#=" note says the correct answer states.
struct Expected {
    // Unknown is the starting value, so a note that nothing recognises stays refused.
    enum Kind { Number, List, CodeWord, EncodesTo, Unknown } kind = Unknown;
    // Holds one value for Number; for List the order matters, as states() compares position by
    // position.
    QList<double> numbers;
    // For CodeWord, the word the answer has to show; for EncodesTo, the word that the answer's
    // number has to be coded into.
    QString code;
    double tolerance = 1e-9;
};

// Figures of the ИКМ-30 system itself, tied together where they depend on one another: 8 kHz
// sampling, 32 channel intervals of 8-bit words.
std::optional<double> systemFact(const QString &name)
{
    // Dependent figures follow from these three: the frame is 1000 / 8 = 125 us and the bit rate 8
    // * 32 * 8 = 2048 kbit/s.
    const double samplingKhz = 8;
    const double intervals = 32;
    const double codeBits = 8;
    const std::map<QString, double> facts{
        {QStringLiteral("sampling-khz"), samplingKhz},
        {QStringLiteral("frame-us"), 1000 / samplingKhz},
        {QStringLiteral("channel-intervals"), intervals},
        {QStringLiteral("bitrate-kbit"), samplingKhz * intervals * codeBits},
        {QStringLiteral("code-bits"), codeBits},
        {QStringLiteral("noise-divisor"), 12}, // the mean square of an error spread evenly over one step
        {QStringLiteral("compression-a"), 87.6},
        // One bit per cycle of the coder's 4096 kHz clock.
        {QStringLiteral("coding-time-us"), codeBits / 4.096},
        // H1..H11: one output per weight 1, 2, 4, ..., 1024 у.е.
        {QStringLiteral("expander-outputs"), 11},
    };
    // An unknown name is no error here: expectedFor() uses the empty result to tell that a note is
    // not a fact.
    const auto it = facts.find(name);
    return it == facts.end() ? std::nullopt : std::optional<double>(it->second);
}

// Notes about the characteristic's segments and steps: "step 5", "main 6", "additional 4", ...
std::optional<QList<double>> characteristic(const QString &kind, int s, int other)
{
    using namespace alaworacle;
    // The bits a uniform scale needs to reach the limit with the step of segment 0 throughout; a
    // ratio of 2048 would give 11.
    if (kind == QLatin1String("uniform-bits"))
        return QList<double>{std::log2(double(limit) / segmentStep(0))};
    // Distinct starting values are counted in a set rather than taken for granted. One start for
    // each of 8 segments gives at most 8, sixteen give at most 128, and two that coincide would
    // lower the count and fail the answer.
    if (kind == QLatin1String("segments") || kind == QLatin1String("levels-per-branch")) {
        std::set<int> edges;
        for (int seg = 0; seg < 8; ++seg)
            for (int l = 0; l < (kind == QLatin1String("segments") ? 1 : 16); ++l)
                edges.insert(levelStart(seg, l));
        return QList<double>{double(edges.size())};
    }
    if (kind == QLatin1String("levels-per-segment"))
        return QList<double>{double(levelStart(4, 16) - levelStart(4, 0)) / segmentStep(4)};
    if (kind == QLatin1String("step"))
        return QList<double>{double(segmentStep(s))};
    if (kind == QLatin1String("step-ratio"))
        return QList<double>{double(segmentStep(s)) / segmentStep(other)};
    if (kind == QLatin1String("main"))
        return QList<double>{double(segmentStart(s))};
    // Levels run from 0 to 15, so level 16 is one past the last and marks the upper edge of the
    // segment.
    if (kind == QLatin1String("upper"))
        return QList<double>{double(levelStart(s, 16))};
    if (kind == QLatin1String("correction"))
        return QList<double>{segmentStep(s) / 2.0};
    // Largest first, the order in which an answer has to list them; a step of 2 gives 16, 8, 4, 2.
    if (kind == QLatin1String("additional"))
        return QList<double>{8.0 * segmentStep(s), 4.0 * segmentStep(s), 2.0 * segmentStep(s),
                             1.0 * segmentStep(s)};
    return std::nullopt;
}

// Notes about coding one sample or one code word: "code 171", "ref 11000101", "bit 1 171", ...
std::optional<QList<double>> coding(const QString &kind, const QString &arg, const QString &other)
{
    // Worked out before the kind is known, and meaningful only where arg is a sample. For "ref"
    // and "decoded" arg is a code word and for "bit" a position, so those branches leave this
    // result alone.
    const alaworacle::Code coded = alaworacle::code(arg.toDouble());
    if (kind == QLatin1String("ref"))
        return QList<double>{double(alaworacle::decode(arg).reference)};
    if (kind == QLatin1String("decoded"))
        return QList<double>{alaworacle::decode(arg).decoded};
    if (kind == QLatin1String("trials")) {
        QList<double> trials;
        for (int t : alaworacle::trials(arg.toDouble()))
            trials << t;
        return trials;
    }
    if (kind == QLatin1String("segment"))
        return QList<double>{double(coded.segment)};
    if (kind == QLatin1String("level"))
        return QList<double>{double(coded.level)};
    // Here the sample is the third word of the note and arg the position counted from 1: "bit 1
    // 171" takes character 0 of the word for 171. The position must lie inside the word, since
    // at() accepts no other index.
    if (kind == QLatin1String("bit"))
        return QList<double>{double(alaworacle::codeWord(other.toDouble()).at(arg.toInt() - 1).digitValue())};
    // The sign is kept as output minus sample, so a sample of 171 with a reference of 168 gives
    // -3, and an answer of 3 is wrong.
    if (kind == QLatin1String("coder-error"))
        return QList<double>{coded.reference - arg.toDouble()};
    if (kind == QLatin1String("codec-error"))
        return QList<double>{coded.decoded - arg.toDouble()};
    return std::nullopt;
}

// Tries code words first, then system facts, then the characteristic and finally the coder. The
// first match decides, so a new note name must not repeat one from an earlier group.
Expected expectedFor(const QString &note)
{
    const QStringList w = note.split(u' ', Qt::SkipEmptyParts);
    const QString kind = w.value(0);
    Expected e;
    if (kind == QLatin1String("code") || kind == QLatin1String("encodes")) {
        e.kind = kind == QLatin1String("code") ? Expected::CodeWord : Expected::EncodesTo;
        e.code = kind == QLatin1String("code") ? alaworacle::codeWord(w.value(1).toDouble()) : w.value(1);
        return e;
    }
    std::optional<QList<double>> numbers;
    // A fact may be written with or without the word "fact" before it. After "fact", an unknown
    // name leaves numbers empty and does not go on to the coder's notes.
    if (kind == QLatin1String("fact") || systemFact(kind)) {
        if (const auto fact = systemFact(kind == QLatin1String("fact") ? w.value(1) : kind))
            numbers = QList<double>{*fact};
    } else {
        numbers = characteristic(kind, w.value(1).toInt(), w.value(2).toInt());
        if (!numbers)
            numbers = coding(kind, w.value(1), w.value(2));
    }
    if (!numbers)
        return e;
    const bool list = kind == QLatin1String("additional") || kind == QLatin1String("trials");
    e.kind = list ? Expected::List : Expected::Number;
    e.numbers = *numbers;
    // 8 / 4.096 is 1.953125, so an answer of 1,95 is off by 0.003125 and needs this wider margin.
    if (kind == QLatin1String("coding-time-us"))
        e.tolerance = 0.005; // rounded as written
    return e;
}

bool sameNumber(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Whether an answer states the expected value; `correct` asks for all of it.
bool states(const Expected &e, const QString &answer)
{
    const QList<double> numbers = numbersIn(answer);
    switch (e.kind) {
    case Expected::Number:
        // Only the first number counts, so an answer may go on to mention others, but the value
        // asked for has to come first.
        return !numbers.isEmpty() && sameNumber(numbers.first(), e.numbers.first(), e.tolerance);
    case Expected::List:
        // A list with a number missing or added does not state the value, even if the rest agrees.
        if (numbers.size() != e.numbers.size())
            return false;
        for (int i = 0; i < numbers.size(); ++i)
            if (!sameNumber(numbers.at(i), e.numbers.at(i), e.tolerance))
                return false;
        return true;
    case Expected::CodeWord:
        return codeWordIn(answer) == e.code;
    case Expected::EncodesTo:
        // Any number that is coded into the word passes, since a whole range of samples may share
        // one code word.
        return !numbers.isEmpty() && alaworacle::codeWord(numbers.first()) == e.code;
    case Expected::Unknown:
        break;
    }
    return false;
}

} // namespace

// Each slot reads the question source afresh, so the tests share no state and can run alone or in
// any order.
class ShippedBankTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsClean()
    {
        QFile f(bankPath());
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(bankPath()));
        const ParseResult parsed = parseQuestionSource(f.readAll());
        QString report;
        // Problems of both stages are gathered before the check, so that one failed run lists
        // every line to correct.
        for (const Problem &p : parsed.problems + validateBank(parsed.bank))
            report += QStringLiteral("line %1: %2\n").arg(p.line).arg(p.message);
        QVERIFY2(report.isEmpty(), qPrintable(report));

        const QuestionBank &b = parsed.bank;
        QVERIFY(b.questions.size() >= 40);
        // The shipped bank has to set its test length itself and not lean on the default.
        QVERIFY(b.askedCount.has_value());
        std::set<QString> texts;
        for (const BankQuestion &q : b.questions) {
            const QString where = QStringLiteral("question at line %1").arg(q.sourceLine);
            QVERIFY2(q.answers.size() >= 3, qPrintable(where + ": fewer than three answers"));
            QVERIFY2(texts.insert(joined(q.text)).second, qPrintable(where + ": asked twice"));
            std::set<QString> answers;
            for (const BankItem &a : q.answers)
                QVERIFY2(answers.insert(joined(a)).second, qPrintable(where + ": the same answer twice"));
        }

        // The files the program reads pass every check of the tool.
        QTemporaryDir dir;
        QVERIFY(writeDatabase(encodeDatabase(b), dir.path()).isEmpty());
        RawDatabase db;
        QVERIFY(readDatabase(dir.path(), db).isEmpty());
        // Notes are tolerated; a problem of any other severity fails the test.
        for (const Problem &p : checkDatabase(db))
            QVERIFY2(p.severity == Problem::Severity::Note, qPrintable(p.message));
    }

    void answersAgreeWithTheCoder_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("answers");
        const QuestionBank b = shippedBank();
        QVERIFY(!b.questions.isEmpty());
        for (int q = 0; q < b.questions.size(); ++q) {
            const BankQuestion &question = b.questions.at(q);
            QStringList answers;
            for (const BankItem &a : question.answers)
                answers << joined(a);
            // The first answer is taken as the correct one. A question whose correct answer states
            // a value gets a row even without a note, so that the test can fail it instead of
            // passing over it.
            const bool statesValue =
                !numbersIn(answers.first()).isEmpty() || !codeWordIn(answers.first()).isEmpty();
            if (question.notes.isEmpty() && !statesValue)
                continue;
            // Only the first note is used, and a question without one passes an empty string.
            QTest::addRow("%d: %s", q + 1, qPrintable(question.text.lines.value(0).left(40)))
                << question.notes.value(0) << answers;
        }
    }

    void answersAgreeWithTheCoder()
    {
        QFETCH(QString, note);
        QFETCH(QStringList, answers);
        QVERIFY2(!note.isEmpty(), "the correct answer states a value but the question has no \"#=\" note");
        const Expected e = expectedFor(note);
        // An empty list has to be stopped here, because states() takes the first expected number
        // without looking.
        QVERIFY2(e.kind != Expected::Unknown && !(e.kind == Expected::Number && e.numbers.isEmpty()),
                 qPrintable("unknown note: " + note));
        QVERIFY2(states(e, answers.first()),
                 qPrintable(QStringLiteral("\"%1\" is wrong for \"%2\"").arg(answers.first(), note)));
        // A wrong answer that states the expected value too would leave the question with two
        // right answers.
        for (int a = 1; a < answers.size(); ++a)
            QVERIFY2(!states(e, answers.at(a)),
                     qPrintable(QStringLiteral("wrong answer \"%1\" is also right").arg(answers.at(a))));
    }

    // The tool measures lines with a table of the window font's advances, so
    // that it answers alike on every machine; it must match the font in use.
    void widthTableMatchesTheWindowFont()
    {
        const QFontMetricsF metrics(fonts::windowFont());
        QStringDecoder decoder("windows-1251");
        QString mismatches;
        for (int b = 0x20; b < 0x100; ++b) {
            // 0x7F is a control character and 0x98 is unassigned in Windows-1251, so neither has a
            // width to compare.
            if (b == 0x7F || b == 0x98)
                continue;
            const char c = char(b);
            const QString ch = decoder.decode(QByteArray(&c, 1));
            // Advances are rounded up to whole pixels, but an excess of up to 1/128 is dropped:
            // 7.005 gives 7, while 7.01 gives 8.
            const int live = int(std::ceil(metrics.horizontalAdvance(ch) - 1.0 / 128));
            if (questionLineWidth(ch) != live)
                mismatches += QStringLiteral("0x%1 \"%2\": table %3, font %4\n")
                                  .arg(b, 2, 16)
                                  .arg(ch)
                                  .arg(questionLineWidth(ch))
                                  .arg(live);
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));

        // Summed advances never fall short of what the font lays out.
        for (const BankQuestion &q : shippedBank().questions)
            for (const QString &line : q.text.lines)
                QVERIFY2(questionLineWidth(line) >= metrics.horizontalAdvance(line) - 0.5, qPrintable(line));
    }
};

IKM_TEST(ShippedBankTest)
#include "tst_bankcontent.moc"
