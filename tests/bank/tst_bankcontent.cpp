// The question bank that ships with the program: it builds, it fits the test
// window, and no answer that states a number or a code word is wrong.

#include "coder/codermodel.h"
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
#include <set>

using namespace bank;

namespace
{

QString bankPath()
{
    return QStringLiteral(IKM_SOURCE_DIR "/questions/ikm30.txt");
}

QuestionBank shippedBank()
{
    QFile f(bankPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseQuestionSource(f.readAll()).bank;
}

// The coder weighing a sample bit by bit, with the model's expander giving
// every trial reference: what the lab work itself shows.
struct Coded {
    QString code;
    QList<double> trials; // magnitudes of the references of P2..P8
    int reference = 0;    // signed reference of the final code word
    int segment = 0;
    int step = 0;
    double decoded = 0; // with the decoder's half-step correction
};

Coded weigh(double sample)
{
    CoderModel m;
    m.clearRegister();
    m.P(1) = sample >= 0 ? 1 : 0;
    Coded c;
    for (int bit = 2; bit <= 8; ++bit) {
        m.P(bit) = 1;
        m.ReadH();
        c.trials << std::abs(m.ReferenceSignal);
        if (std::abs(m.ReferenceSignal) > std::abs(sample))
            m.P(bit) = 0;
    }
    m.ReadH();
    m.deriveSegment();
    c.code = coder::codeWordText(m.RegisterBits);
    c.reference = m.ReferenceSignal;
    c.segment = m.SegmentNumber;
    c.step = m.QuantStep;
    c.decoded = c.reference + (m.P(1) ? 0.5 : -0.5) * c.step;
    return c;
}

// The register loaded with a code word, after the expander has run.
CoderModel loaded(const QString &code)
{
    CoderModel m;
    for (int i = 0; i < 8; ++i)
        m.P(i + 1) = code.at(i) == u'1' ? 1 : 0;
    m.ReadH();
    m.deriveSegment();
    return m;
}

QString codeOf(int sign, int segment, int level)
{
    QString s = QString::number(sign);
    s += QString::number(segment, 2).rightJustified(3, u'0');
    s += QString::number(level, 2).rightJustified(4, u'0');
    return s;
}

int referenceOf(int segment, int level)
{
    return loaded(codeOf(1, segment, level)).ReferenceSignal;
}
int stepOf(int segment)
{
    return referenceOf(segment, 1) - referenceOf(segment, 0);
}

// Numbers as the bank writes them: an optional minus, a decimal comma; digits
// that belong to a name (Р5, ФЭС-1, А-87,6/13, Н1–Н11) are not numbers.
QList<double> numbersIn(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"((?<![\w\-/.,])-?\d+(?:,\d+)?(?!\w))"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QList<double> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured().replace(u',', u'.').toDouble();
    return found;
}

QString codeWordIn(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(R"((?<!\d)[01]{8}(?!\d))"));
    return word.match(text).captured();
}

QString joined(const BankItem &item)
{
    return item.lines.join(u' ');
}

// What a "#=" note says the correct answer states.
struct Expected {
    enum Kind { Number, List, CodeWord, EncodesTo, Unknown } kind = Unknown;
    QList<double> numbers;
    QString code;
    double tolerance = 1e-9;
};

Expected expectedFor(const QString &note)
{
    const QStringList w = note.split(u' ', Qt::SkipEmptyParts);
    const QString kind = w.value(0);
    const QString arg = w.value(1);
    const double sample = arg.toDouble();
    Expected e;
    auto number = [&](double v) {
        e.kind = Expected::Number;
        e.numbers = {v};
    };
    const int codeBits = int(CoderModel().RegisterBits.size());
    if (kind == QLatin1String("fact")) {
        // Figures of the ИКМ-30 system itself, tied together where they depend
        // on one another: 8 kHz sampling, 32 channel intervals of 8-bit words.
        const double samplingKhz = 8;
        const double intervals = 32;
        if (arg == QLatin1String("sampling-khz"))
            number(samplingKhz);
        else if (arg == QLatin1String("frame-us"))
            number(1000 / samplingKhz);
        else if (arg == QLatin1String("channel-intervals"))
            number(intervals);
        else if (arg == QLatin1String("bitrate-kbit"))
            number(samplingKhz * intervals * codeBits);
        else if (arg == QLatin1String("code-bits"))
            number(codeBits);
        else if (arg == QLatin1String("noise-divisor"))
            number(12); // the mean square of an error spread evenly over one step
        else if (arg == QLatin1String("compression-a"))
            number(87.6);
    } else if (kind == QLatin1String("uniform-bits")) {
        number(std::log2(double(coder::kLimit) / stepOf(0)));
    } else if (kind == QLatin1String("coding-time-us")) {
        // One bit per cycle of the coder's 4096 kHz clock, rounded as written.
        number(codeBits / 4.096);
        e.tolerance = 0.005;
    } else if (kind == QLatin1String("segments")) {
        std::set<int> mains;
        for (int s = 0; s < 8; ++s)
            mains.insert(referenceOf(s, 0));
        number(double(mains.size()));
    } else if (kind == QLatin1String("levels-per-segment") || kind == QLatin1String("levels-per-branch")) {
        std::set<int> levels;
        for (int s = 0; s < 8; ++s)
            for (int l = 0; l < 16; ++l)
                if (kind == QLatin1String("levels-per-branch") || s == 4)
                    levels.insert(referenceOf(s, l));
        number(double(levels.size()));
    } else if (kind == QLatin1String("expander-outputs")) {
        number(double(CoderModel().ExpanderCode.size()));
    } else if (kind == QLatin1String("step")) {
        number(stepOf(arg.toInt()));
    } else if (kind == QLatin1String("step-ratio")) {
        number(double(stepOf(arg.toInt())) / stepOf(w.value(2).toInt()));
    } else if (kind == QLatin1String("main")) {
        number(referenceOf(arg.toInt(), 0));
    } else if (kind == QLatin1String("upper")) {
        number(referenceOf(arg.toInt(), 15) + stepOf(arg.toInt()));
    } else if (kind == QLatin1String("correction")) {
        number(stepOf(arg.toInt()) / 2.0);
    } else if (kind == QLatin1String("additional")) {
        e.kind = Expected::List;
        const int s = arg.toInt();
        for (int l : {8, 4, 2, 1})
            e.numbers << referenceOf(s, l) - referenceOf(s, 0);
    } else if (kind == QLatin1String("ref")) {
        number(loaded(arg).ReferenceSignal);
    } else if (kind == QLatin1String("decoded")) {
        const CoderModel m = loaded(arg);
        number(m.ReferenceSignal + (m.P(1) ? 0.5 : -0.5) * m.QuantStep);
    } else if (kind == QLatin1String("code")) {
        e.kind = Expected::CodeWord;
        e.code = weigh(sample).code;
    } else if (kind == QLatin1String("encodes")) {
        e.kind = Expected::EncodesTo;
        e.code = arg;
    } else if (kind == QLatin1String("trials")) {
        e.kind = Expected::List;
        e.numbers = weigh(sample).trials;
    } else if (kind == QLatin1String("segment")) {
        number(weigh(sample).segment);
    } else if (kind == QLatin1String("level")) {
        number(weigh(sample).code.right(4).toInt(nullptr, 2)); // P5..P8
    } else if (kind == QLatin1String("bit")) {
        number(weigh(w.value(2).toDouble()).code.at(arg.toInt() - 1).digitValue());
    } else if (kind == QLatin1String("coder-error")) {
        number(weigh(sample).reference - sample);
    } else if (kind == QLatin1String("codec-error")) {
        number(weigh(sample).decoded - sample);
    }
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
        return !numbers.isEmpty() && sameNumber(numbers.first(), e.numbers.first(), e.tolerance);
    case Expected::List:
        if (numbers.size() != e.numbers.size())
            return false;
        for (int i = 0; i < numbers.size(); ++i)
            if (!sameNumber(numbers.at(i), e.numbers.at(i), e.tolerance))
                return false;
        return true;
    case Expected::CodeWord:
        return codeWordIn(answer) == e.code;
    case Expected::EncodesTo:
        return !numbers.isEmpty() && weigh(numbers.first()).code == e.code;
    case Expected::Unknown:
        break;
    }
    return false;
}

} // namespace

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
        for (const Problem &p : parsed.problems + validateBank(parsed.bank))
            report += QStringLiteral("line %1: %2\n").arg(p.line).arg(p.message);
        QVERIFY2(report.isEmpty(), qPrintable(report));

        const QuestionBank &b = parsed.bank;
        QVERIFY(b.questions.size() >= 40);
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
            const bool statesValue =
                !numbersIn(answers.first()).isEmpty() || !codeWordIn(answers.first()).isEmpty();
            if (question.notes.isEmpty() && !statesValue)
                continue;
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
        QVERIFY2(e.kind != Expected::Unknown && !(e.kind == Expected::Number && e.numbers.isEmpty()),
                 qPrintable("unknown note: " + note));
        QVERIFY2(states(e, answers.first()),
                 qPrintable(QStringLiteral("\"%1\" is wrong for \"%2\"").arg(answers.first(), note)));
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
            if (b == 0x7F || b == 0x98)
                continue;
            const char c = char(b);
            const QString ch = decoder.decode(QByteArray(&c, 1));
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
