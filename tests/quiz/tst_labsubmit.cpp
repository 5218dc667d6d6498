// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalscript.h"
#include "testregistry.h"

#include "base/codepage.h"
#include "base/datalocations.h"
#include "coder/labwork.h"
#include "quiz/labsubmit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace
{

// The fixed lab work handed in by the tests; only the code word differs between calls, so two
// records in one report can be told apart. The other values must agree with the text in
// recordTail().
coder::LabWork work(const QString &codeWord)
{
    coder::LabWork w;
    w.name = QStringLiteral("Петров П.П.");
    w.group = QStringLiteral("ТК-31");
    w.variant = 12;
    // A negative, fractional level exercises the number format: the record must show it as
    // "-171,5", with a decimal comma.
    w.level = -171.5;
    w.typed[coder::LabWork::CodeWord] = codeWord;
    for (int i = 0; i < 3; ++i)
        w.verdicts.at(std::size_t(i)) = {true, true, {}};
    // Here the second flag is false, unlike in the three entries above, and recordTail()
    // accordingly expects "3 из 5".
    w.verdicts[coder::LabWork::CorrectedError] = {true, false, QStringLiteral("неверно")};
    return w;
}

// The record's lines after its date, as the class's report must hold them.
QStringList recordTail(const QString &codeWord)
{
    // The leading empty string is the blank line between the date and the group. With it the tail
    // has six entries, the number verifyRecord() takes from at + 4.
    return {QString(),
            QStringLiteral("Учебная группа: ТК-31"),
            QStringLiteral("Фамилия, инициалы /или номер бригады/: Петров П.П."),
            QStringLiteral("Лабораторная работа сдана: вариант 12, уровень -171,5 у.е."),
            QStringLiteral("Кодовая комбинация ручного расчета: ") + codeWord,
            QStringLiteral("Верно полей ручного расчета: 3 из 5")};
}

// Reads a report as lines without their CR LF. A file that can't be opened and an empty one both
// give an empty list, so callers check the size.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // An unfinished last line gives a single marker entry instead of the content, so the size
    // checks fail and the cause shows in the list.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return {QStringLiteral("<not ended by CR LF>")};
    QStringList lines = codepage::fromWindows1251(bytes).split(QStringLiteral("\r\n"));
    // Splitting after a final CR LF leaves an empty last piece: "a\r\nb\r\n" gives "a", "b" and
    // "". An empty file gives just "", so removeLast() always has something to take.
    lines.removeLast();
    return lines;
}

// One record's lines from `at`: empty, the equals signs, empty, a date and time, then the tail.
void verifyRecord(const QStringList &lines, int at, const QString &codeWord)
{
    // A record takes 3 + 1 + 6 = 10 lines. The check also keeps the at() call below within the
    // list.
    QVERIFY(lines.size() >= at + 10);
    QCOMPARE(lines.mid(at, 3), (QStringList{QString(), QString(68, u'='), QString()}));
    // The test doesn't set the clock, so only the shape of the date and time is compared; the hour
    // may have one digit or two.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d$"))
                 .match(lines.at(at + 3))
                 .hasMatch(),
             qPrintable(lines.at(at + 3)));
    QCOMPARE(lines.mid(at + 4, 6), recordTail(codeWord));
}

// Gives bare file names, not paths, and an empty list if the folder doesn't exist.
QStringList keptFiles()
{
    return QDir(datalocations::userDataDir()).entryList({QStringLiteral("test-*.ikm")}, QDir::Files);
}

} // namespace

// The hand-in of a lab work into the class's report in the working directory, beside a window.
class LabSubmitTest : public QObject
{
    Q_OBJECT

    QString oldDir;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ModalScript> boxes;

    QString reportPath() const { return QDir(dir->path()).filePath(QStringLiteral("test.ikm")); }

private slots:
    void init()
    {
        oldDir = QDir::currentPath();
        dir = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir->path());
        // Records kept by an earlier test would be offered at the next hand-in and upset the box
        // and line counts, so the whole folder goes.
        QDir(datalocations::userDataDir()).removeRecursively();
        window = std::make_unique<QWidget>();
        window->resize(600, 400);
        window->show();
        boxes = std::make_unique<ModalScript>();
    }
    void cleanup()
    {
        boxes.reset();
        window.reset();
        // The working directory must leave the temporary one before that is deleted, since Windows
        // won't remove a process's current directory.
        QDir::setCurrent(oldDir);
        dir.reset();
    }

    // Both hand-ins stay, each a whole record, and nothing is left kept on this computer.
    void handedInTwiceBothStay()
    {
        boxes->pressAlways(QStringLiteral("OK"));
        QVERIFY(labsubmit::submit(window.get(), work(QStringLiteral("01000101"))));
        QVERIFY(labsubmit::submit(window.get(), work(QStringLiteral("0100 0110"))));
        const QStringList lines = fileLines(reportPath());
        QCOMPARE(lines.size(), 20);
        verifyRecord(lines, 0, QStringLiteral("01000101"));
        verifyRecord(lines, 10, QStringLiteral("0100 0110"));
        QCOMPARE(keptFiles(), QStringList());
        QCOMPARE(boxes->texts().size(), 2);
        QVERIFY(boxes->texts().at(0).startsWith(QStringLiteral("Работа сдана")));
        QVERIFY(boxes->texts().at(0).contains(QDir::toNativeSeparators(reportPath())));
        QCOMPARE(boxes->unexpected(), 0);
    }

    // A report that does not take the record: asked again, and mended meanwhile it is written once.
    void triedAgainOnceTheReportIsMended()
    {
        // A directory under the report's name can't be opened as a file for writing, so the
        // hand-in fails without any change to permissions.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("test.ikm")));
        // The callback removes that directory while the box is being answered, so the attempt that
        // follows "Yes" can create the file.
        boxes->press(QStringLiteral("Yes"), [this] { QDir(dir->path()).rmdir(QStringLiteral("test.ikm")); });
        boxes->pressAlways(QStringLiteral("OK"));
        QVERIFY(labsubmit::submit(window.get(), work(QStringLiteral("01000101"))));
        QVERIFY2(boxes->texts().at(0).startsWith(QStringLiteral("Работа не записана в отчет")),
                 qPrintable(boxes->texts().at(0)));
        const QStringList lines = fileLines(reportPath());
        QCOMPARE(lines.size(), 10);
        verifyRecord(lines, 0, QStringLiteral("01000101"));
        QCOMPARE(keptFiles(), QStringList());
        QVERIFY(window->isEnabled());
    }

    // Refused for good: the record stays kept on this computer, where the student is told it is,
    // and the next run's first hand-in offers it to the report before its own.
    void keptWhenTheReportRefuses()
    {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("test.ikm")));
        boxes->press(QStringLiteral("No"));
        boxes->pressAlways(QStringLiteral("OK"));
        QVERIFY(!labsubmit::submit(window.get(), work(QStringLiteral("01000101"))));
        // Checked before at(0) below, which needs an entry.
        QCOMPARE(keptFiles().size(), 1);
        const QString kept = QDir(datalocations::userDataDir()).filePath(keptFiles().at(0));
        QVERIFY(boxes->texts().at(1).contains(QDir::toNativeSeparators(kept)));
        verifyRecord(fileLines(kept), 0, QStringLiteral("01000101"));

        QDir(dir->path()).rmdir(QStringLiteral("test.ikm"));
        QWidget nextRun;
        nextRun.resize(600, 400);
        // Scripted answers come before the standing "OK", so this "Yes" goes to the third box, the
        // offer of the kept record.
        boxes->press(QStringLiteral("Yes"));
        QVERIFY(labsubmit::submit(&nextRun, work(QStringLiteral("01000111"))));
        // Two boxes came from the refused hand-in and two from this one, which puts the offer at
        // index 2.
        QCOMPARE(boxes->texts().size(), 4);
        QVERIFY(boxes->texts().at(2).contains(QDir::toNativeSeparators(kept)));
        QVERIFY2(boxes->texts().at(2).startsWith(
                     QStringLiteral("На этом компьютере остались записи о сданных лабораторных работах")),
                 qPrintable(boxes->texts().at(2)));
        const QStringList lines = fileLines(reportPath());
        QCOMPARE(lines.size(), 20);
        verifyRecord(lines, 0, QStringLiteral("01000101"));
        verifyRecord(lines, 10, QStringLiteral("01000111"));
        QCOMPARE(keptFiles(), QStringList());
    }
};

IKM_TEST(LabSubmitTest)

#include "tst_labsubmit.moc"
