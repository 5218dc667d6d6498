// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "alaworacle.h"
#include "coder/labwork.h"
#include "labreport/labdocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// What a poppler tool prints for the file; fails the test when the tool is missing.
QString run(const QString &tool, const QStringList &arguments)
{
    // Failures come back as text, not as an error, so each caller has to check for something the
    // message cannot satisfy. The single line for a missing tool fails the count of 2 for
    // pdfimages and the "more than 2" for pdffonts.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QStringLiteral("<%1 is missing: scripts/setup.sh installs poppler-utils>").arg(tool);
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not start or ran past 60 seconds; the
    // exit code means something only after it returned true.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Only the variant and the level differ between tests. The typed answers and verdicts stay the
// same for any level, so they need not agree with it: the message about 171 is also printed for
// -100 and 2100.
coder::LabWork work(int variant, double level)
{
    coder::LabWork w;
    w.name = QStringLiteral("Петров П.П.");
    w.group = QStringLiteral("ТК-31");
    w.variant = variant;
    w.level = level;
    w.date = QDateTime(QDate(2027, 1, 3), QTime(10, 15));
    w.typed = {QStringLiteral("11010101"), QStringLiteral("168"), QStringLiteral("-3"), QStringLiteral("172"),
               QStringLiteral("1")};
    // readsBackAsTheLabCodedIt() searches the PDF for a piece of this message, so a change of
    // wording here must be matched there.
    w.verdicts[coder::LabWork::CodeWord] = {
        true, false,
        QStringLiteral("Такт 3 (разряд Р3): эталонный сигнал 512 у.е. больше "
                       "отсчета 171 у.е., поэтому Р3 = 0, а не 1.")};
    w.verdicts[coder::LabWork::Reference] = {true, true, {}};
    w.conclusions =
        QStringLiteral("Кодер с нелинейной шкалой квантования дает ошибку не больше шага сегмента.");
    return w;
}

} // namespace

// The report of the work as PDF, read back as a reader of the file would: its text with
// pdftotext, its fonts with pdffonts, its pictures with pdfimages.
class LabDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void readsBackAsTheLabCodedIt_data()
    {
        QTest::addColumn<double>("level");
        QTest::newRow("positive, segment 4") << 171.0;
        QTest::newRow("negative, segment 3") << -100.0;
        QTest::newRow("overload") << 2100.0;
    }
    void readsBackAsTheLabCodedIt()
    {
        QFETCH(double, level);
        // The rows write to the same name in turn, so each one also replaces the report left by
        // the row before.
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        QVERIFY2(labdocument::writePdf(work(7, level), path, &error), qPrintable(error));

        // -layout keeps the cells of a table row side by side, which the row pattern below depends
        // on; the final "-" sends the text to standard output.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // The pieces are short because a longer sentence may be broken over lines in the extracted
        // text.
        for (const char *literal :
             {"УЧЕБНЫЙ КУРС", "ОТЧЕТ", "Петров П.П.", "ТК-31", "Вариант: 7", "03.01.2027", "1. Цель работы",
              "2. Структурная схема", "3. Ручное преобразование", "4. Программное преобразование",
              "5. Выводы", "Анализ ошибки квантования", "неверно", "эталонный сигнал 512",
              "Кодер с нелинейной шкалой"})
            QVERIFY2(text.contains(QString::fromUtf8(literal)), literal);

        // The table of clock cycles: per cycle its trial reference and its decision, from the oracle.
        const alaworacle::Code code = alaworacle::code(level);
        const QList<int> trials = alaworacle::trials(level);
        // Cycle 1 has reference 0, as it decides the sign. Cycles 2 to 8 take trials 0 to 6, given
        // the sign of the sample: a trial of 512 at index 1 is sought in cycle 3 as 512 for 171
        // but as -512 for -100. The digits are indexed from 0, hence k - 1.
        for (int k = 1; k <= 8; ++k) {
            const int reference = k == 1 ? 0 : (code.sign ? 1 : -1) * trials.at(k - 2);
            // The first digit column is 1 in every row, as each cycle tries its digit as 1; the
            // last column holds the digit decided on. Both places of %1 are filled by the first
            // arg().
            const QRegularExpression row(QStringLiteral("^\\s*%1\\s+Р%1 = 1\\s+%2\\s+.*\\s+Р%1 = %3\\s*$")
                                             .arg(k)
                                             .arg(reference)
                                             .arg(code.word.at(k - 1)),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(row.match(text).hasMatch(), qPrintable(row.pattern()));
        }
        QVERIFY(text.contains(QStringLiteral("Кодовая комбинация: ") + code.word));
    }

    // Every page after the title page carries its number at its foot.
    void pagesAreNumbered()
    {
        const QString path = dir.filePath(QStringLiteral("numbered.pdf"));
        QVERIFY(labdocument::writePdf(work(3, 171), path, nullptr));
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                .match(run(QStringLiteral("pdfinfo"), {path}));
        QVERIFY(pages.hasMatch());
        const int count = pages.captured(1).toInt();
        // With fewer pages the loop would test hardly any numbers, as page 1 is the exception.
        QVERIFY(count >= 3);
        for (int page = 1; page <= count; ++page) {
            const QString number = QString::number(page);
            // Blank lines are dropped so that the last entry is the foot of the page. Trimming
            // also removes the form feed that pdftotext puts after a page, which would otherwise
            // count as a line.
            QStringList lines;
            for (const QString &line :
                 run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                   QStringLiteral("-layout"), path, QStringLiteral("-")})
                     .split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            // last() must not be called on an empty list, so a page without text has to fail here.
            QVERIFY(!lines.isEmpty());
            const QString &last = lines.last();
            if (page == 1)
                QCOMPARE_NE(last, number);
            else
                QCOMPARE(last, number);
        }
    }

    // A4, every font embedded, and the plots and the diagram drawn as vectors: no picture in it.
    void isA4VectorWithEmbeddedFonts()
    {
        const QString path = dir.filePath(QStringLiteral("fonts.pdf"));
        QVERIFY(labdocument::writePdf(work(1, -100), path, nullptr));
        QVERIFY(run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("(A4)")));
        const QStringList fonts =
            run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first two lines are the column titles and a row of dashes, so more than two means at
        // least one font; without this check the loop could pass with nothing to test.
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
        QVERIFY(fonts.at(1).startsWith(QStringLiteral("----")));
        for (const QString &row : fonts.mid(2)) {
            // name, type, [type], encoding, emb, sub, uni, object, generation
            const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The column is counted from the end, because a type such as "CID TrueType" takes two
            // pieces and shifts the count from the left. The last five are emb, sub, uni, object
            // and generation, so with 9 pieces emb is at index 4. The size is tested first to keep
            // the index valid.
            QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                     qPrintable(row));
        }
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the list's two header lines
    }

    void anUnwritablePathIsToldInRussian()
    {
        QString error;
        // The folder is never created, so the file cannot be opened whatever rights the user
        // running the test has.
        const QString path = dir.filePath(QStringLiteral("no such folder/report.pdf"));
        QVERIFY(!labdocument::writePdf(work(1, 171), path, &error));
        QVERIFY2(
            error.startsWith(QStringLiteral("Отчет не сохранен в файл \"") + QDir::toNativeSeparators(path)),
            qPrintable(error));
        // After the quoted path the reason must start with a small Russian letter, so a system
        // message passed on in English would fail. ё is listed separately because it lies outside
        // the range а-я.
        QVERIFY2(QRegularExpression(QStringLiteral("\": [а-яё]")).match(error).hasMatch(), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }
};

IKM_TEST(LabDocumentTest)

#include "tst_labdocument.moc"
